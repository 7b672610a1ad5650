// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace fermi {

/// A number to `digits` significant digits for the analysis texts: fixed notation for
/// decimal exponents -4 to 5, otherwise mantissa, "E" and exponent (1.5E22, 6.18E-3),
/// trailing zeros dropped.
std::string FormatSignificant(double value, int digits);

/// A temperature with one decimal and its unit ("119.4 K").
std::string FormatKelvin(double kelvin);

}  // namespace fermi
