// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace fermi {

struct CalcRecord;

// One plotted row: x = 1000 / T and the three values read back from the row's texts; T is
// the row's temperature as swept where the record holds it, else read from its text.
struct PlotPoint {
    double x;
    double electron;
    double hole;
    double fermi;
};

/// The plotting pass over the result: sets ResultCount to the row count K, reads rows
/// K - 1 down to 0 back from the column texts (never beyond a column's end; the
/// temperature as swept when the record holds it) and returns
/// them in that order (ascending x). Afterwards Temperature, InverseTemperature,
/// FermiLevel, ElectronDensity and HoleDensity hold row 0's values. A text that is not a
/// number raises the conversion error. Throws DivisionByZero for a step of 0.
std::vector<PlotPoint> PlotRows(CalcRecord& s);

/// Whether a value can be drawn on a logarithmic axis (a density of 0 cannot).
inline bool LogDrawable(double y) {
    return y > 0;
}

/// An axis label in the linear format "###,0.###" of the value rounded to 15 significant
/// digits: thousands grouped with commas, at most three decimals, trailing zeros dropped
/// (12,345.679; 0.5; 0).
std::string FormatLinearLabel(double value);

/// A density axis label: as FormatLinearLabel below 1E+07 in magnitude, above it a short
/// scientific text of at most four significant digits, trailing zeros dropped ("6E24",
/// "1.25E22"), so that a linear axis of densities in m^-3 needs no 30-digit labels.
std::string FormatDensityLabel(double value);

/// An axis label in the format "#E+00": mantissa without decimals, "E", the exponent's
/// sign and at least two digits (1E+16, 5E-03).
std::string FormatLogLabel(double value);

}  // namespace fermi
