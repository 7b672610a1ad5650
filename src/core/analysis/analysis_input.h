// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

namespace fermi {

struct CalcRecord;

// The rows of a result as numbers: temperature in K, electron and hole densities in m^-3,
// in increasing temperature.
struct ResultCurve {
    std::vector<double> kelvin, electron, hole;
    // The result's step, K, when the temperatures had to be read from their one-decimal
    // texts (a loaded .kek result); 0 when they are the sweep's own.
    double textStep = 0;
    /// The number of rows.
    std::size_t Size() const { return kelvin.size(); }
};

// The resolution of a recorded temperature text ("%.1f"), K.
inline constexpr double kTemperatureTextResolution = 0.1;

// Why a result's rows cannot be analysed; Readable when they can. StepFinerThanTexts: the
// temperatures repeat because they were read from texts of 0.1 K while the step is finer.
enum class CurveStatus { Readable, NoRows, NotANumber, TemperatureNotRising, StepFinerThanTexts };

/// The rows of the record's result (ResultCount rows, never beyond a column's end), as the
/// charts read them: the densities from the column texts, the temperatures as swept where
/// the record holds them (a Run or a .ke9 load), else from their texts.
ResultCurve CurveOf(const CalcRecord& s);

/// Whether the rows can be analysed: at least one row, every value a finite number,
/// densities not negative and temperatures above 0 and strictly rising.
CurveStatus CheckCurve(const ResultCurve& curve);

// The dopants of a result: densities in m^-3 (0 for a dopant the condition does not use)
// and ionisation energies in meV, in the order ND1, ND2, NA1, NA2.
struct Doping {
    std::array<double, 4> density{};
    std::array<double, 4> energy{};

    double Donors() const { return density[0] + density[1]; }
    double Acceptors() const { return density[2] + density[3]; }
};

/// The dopants that the record's condition uses, in m^-3 and meV.
Doping DopingOf(const CalcRecord& s);

/// The names of the four dopants as the window labels them.
inline constexpr std::array<const char*, 4> kDopingNames{"ND1", "ND2", "NA1", "NA2"};

}  // namespace fermi
