#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_state.h"
#include "calc/messages.h"
#include "calc/sweep.h"
#include "conditions/conditions.h"

namespace fermi {

// The texts of the eight impurity inputs, in DopantInput order.
using DopantTexts = std::array<std::string, kDopantInputCount>;

// Everything the Run reads from the window.
struct RunTexts {
    std::string Edit6 = "10", Edit7 = "700", ComboBox5 = "0.1";
    DopantTexts dopants{"39", "1e16", "", "2e15", "", "1e15", "", "1e15"};
    bool RadioButton1Selected = true;
    bool RadioButton11Selected = true;
};

// The majority-carrier verdict shown in Edit5 and Edit8.
struct Verdict {
    std::string_view carrier;
    std::string_view type;
};

/// TStart, TEnd and TStep from their texts, in that order (conversion errors propagate).
void ReadTemperatures(TCalcState& s, std::string_view edit6, std::string_view edit7,
                      std::string_view comboBox5);

/// StepCount, the progress-bar range: throws EZeroDivide for a step of 0.
void ComputeStepCount(TCalcState& s);

/// Records the platform family of an operating-system platform id: 1 for ids 0 and 1
/// (Win32s, the 9x family), 2 for id 2 (the NT family); M1 for any other id. Without an id
/// (the query failed) PlatformKind keeps its value.
const Message* ApplyPlatformId(TCalcState& s, std::optional<int> platformId);

/// The temperature checks, in order: M2 (start or end not above 0 K), M3 (end above
/// 1000.1 K), M4 (start above end). nullptr when all pass.
const Message* CheckTemperatures(const TCalcState& s);

/// The ionisation-energy checks of the condition (M5 to M8, a value of 0 refused),
/// reading the inputs in the Run's order. nullptr when all pass.
const Message* CheckIonisationEnergies(TCalcState& s, const DopantTexts& texts);

/// The physical constants of every Run; the silicon values too when silicon is selected;
/// then the two masses.
void SetRunConstants(TCalcState& s, bool silicon);

/// The inputs of the selected condition, unused dopants set to 0; M9 for an unknown
/// condition, or the message naming the first concentration (ND1, ND2, NA1, NA2) that
/// would not be finite in m^-3 (nullptr otherwise).
const Message* ReadConditionInputs(TCalcState& s, const DopantTexts& texts);

/// A concentration in cm^-3 as ConvertConcentrations gives it in m^-3.
double InCubicMetres(double concentration);

/// Converts the four concentrations from cm^-3 to m^-3.
void ConvertConcentrations(TCalcState& s);

/// "電子"/"n型" when n > p at the last temperature, otherwise "正孔"/"p型".
Verdict MajorityCarrier(const TCalcState& s);

/// The calculation of a Run without a window: clears the columns, reads and checks the
/// inputs as the Run does and runs the sweep. Returns the refusal message, or nullptr
/// when the sweep ran. Conversion and arithmetic errors propagate as exceptions. The sweep
/// uses up to `threads` cores (0: all).
const Message* RunCalculation(TCalcState& s, const RunTexts& texts,
                              SweepObserver* observer = nullptr, unsigned threads = 0);

}  // namespace fermi
