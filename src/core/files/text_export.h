#pragma once

#include <string>
#include <vector>

#include "calc/calc_state.h"

namespace fermi {

/// The rows of the text export: rows 0 to ResultCount - 1 (never beyond the columns'
/// end), each "T Ef n p" with single spaces, without line ends.
std::vector<std::string> TextExportRows(const TCalcState& s);

/// Every row the columns hold, in the same form.
std::vector<std::string> AllRows(const TCalcState& s);

}  // namespace fermi
