// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/diagnostics.h"

namespace fermi {

struct CalcRecord;

// What the diagnostics of the current result can tell.
enum class DiagnosticsStatus {
    NoResult,  // no result rows
    Absent,    // a result without diagnostics (read from a file, not computed)
    Sound,     // every row's Fermi level is pinned down within the Boltzmann range
    Warning,   // some rows are uncertain in a shown digit or leave the Boltzmann range
};

// One column of the diagnostics table.
struct DiagnosticsColumn {
    enum class Kind { Row, Temperature, Evaluations, Imbalance, Uncertainty, Fraction, Boltzmann };
    Kind kind;
    int dopant = -1;  // for Fraction: 0 Nd1, 1 Nd2, 2 Na1, 3 Na2
    std::string title;
    int decimals = 1;  // for Temperature: more for a step finer than 0.1 K
};

/// The names of the four dopants in RowDiagnostics::IonisedFraction order.
inline constexpr std::array<const char*, 4> kDopantNames{"ND1", "ND2", "NA1", "NA2"};

/// The number of result rows that have diagnostics (row r of the result with entry r).
int DiagnosedRows(const CalcRecord& s);

/// The status of the current result's diagnostics.
DiagnosticsStatus StatusOf(const CalcRecord& s);

/// Which dopants the result uses: those with an ionised fraction in the first row.
std::array<bool, 4> DopantsInUse(const std::vector<RowDiagnostics>& rows);

/// The table's columns: row, T (with `kelvinDecimals` decimals), evaluations, imbalance,
/// the Fermi level's uncertainty, one ionised fraction per dopant in use, Boltzmann.
std::vector<DiagnosticsColumn> DiagnosticsColumns(const std::array<bool, 4>& inUse,
                                                  int kelvinDecimals = 1);

/// The text of one cell of row r; an uncertainty above 0.5 kT is "> 0.5 kT" or "> Eg".
std::string DiagnosticsCell(const DiagnosticsColumn& column, const RowDiagnostics& d, int r);

}  // namespace fermi
