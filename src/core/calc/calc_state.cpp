// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_state.h"

#include <algorithm>

namespace fermi {

void TCalcState::ClearColumns() {
    TemperatureColumn.Clear();
    FermiColumn.Clear();
    ElectronColumn.Clear();
    HoleColumn.Clear();
    Diagnostics.clear();
    SweptTemperatures.clear();
}

int TCalcState::ColumnRows() const {
    return std::min({TemperatureColumn.Count(), FermiColumn.Count(), ElectronColumn.Count(),
                     HoleColumn.Count()});
}

}  // namespace fermi
