// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace fermi {

struct CalcRecord;

/// The rows of the text export: rows 0 to ResultCount - 1 (never beyond the columns'
/// end), each "T Ef n p" with single spaces, without line ends.
std::vector<std::string> TextExportRows(const CalcRecord& s);

/// The rows of the NT-family result file: rows 0 to ResultCount inclusive, never beyond
/// the columns' end, in the same form.
std::vector<std::string> ResultFileRows(const CalcRecord& s);

/// Every row the columns hold, in the same form.
std::vector<std::string> AllRows(const CalcRecord& s);

/// The export file: on the 9x family (PlatformKind 1) a Rich Text Format document with
/// one paragraph per row, otherwise plain text with CR LF after every row.
std::string TextExportBytes(const CalcRecord& s);

}  // namespace fermi
