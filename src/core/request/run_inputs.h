// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/messages.h"
#include "core/calc/sweep.h"
#include "core/conditions/conditions.h"

namespace fermi {

struct CalcRecord;

// Everything a Run reads, as the user typed and selected it: the start and end
// temperatures and the step in K, the eight dopant inputs, and the selections. The
// defaults are the window's start-up values.
struct RunInputs {
    std::string start = "10", end = "700", step = "0.1";
    DopantTexts dopants{"39", "1e16", "", "2e15", "", "1e15", "", "1e15"};
    Selections selections{};
    bool operator==(const RunInputs&) const = default;
};

// Why a verdict tells nothing of the sample: n and p at the last temperature are equal,
// or differ by no more than the charge tolerance, so rounding picked the carrier.
enum class VerdictDoubt { None, NetDopingZero, WithinTolerance };

// The majority-carrier verdict: the carrier and the conduction type in both languages, and
// whether rounding decided it.
struct Verdict {
    Phrase carrier;
    Phrase type;
    VerdictDoubt doubt = VerdictDoubt::None;
};

/// The note shown beside a verdict that rounding decided; empty for none.
Phrase VerdictNote(VerdictDoubt doubt);

/// TStart, TEnd and TStep from their texts, in that order (conversion errors propagate).
void ReadTemperatures(CalcRecord& s, std::string_view start, std::string_view end,
                      std::string_view step);

/// StepCount, the progress-bar range: throws DivisionByZero for a step of 0.
void ComputeStepCount(CalcRecord& s);

/// Records the platform family of an operating-system platform id: 1 for ids 0 and 1
/// (Win32s, the 9x family), 2 for id 2 (the NT family); kMsgBoxNotWindows for any other id. Without
/// an id (the query failed) PlatformKind keeps its value.
const Message* ApplyPlatformId(CalcRecord& s, std::optional<int> platformId);

/// The temperature checks, in order: start or end not above 0 K, end above 1000.1 K,
/// start above end. nullptr when all pass.
const Message* CheckTemperatures(const CalcRecord& s);

/// The ionisation-energy checks of the condition (a value of 0 or below is refused),
/// reading the inputs in the Run's order. nullptr when all pass.
const Message* CheckIonisationEnergies(CalcRecord& s, const DopantTexts& texts);

/// The physical constants of every Run; the silicon values too when silicon is selected;
/// then the two masses.
void SetRunConstants(CalcRecord& s, bool silicon);

/// The inputs of the selected condition, unused dopants set to 0; kMsgBoxProgramError for an
/// unknown condition, or the message naming the first concentration (ND1, ND2, NA1, NA2)
/// that would not be finite in m^-3 or is negative (nullptr otherwise).
const Message* ReadConditionInputs(CalcRecord& s, const DopantTexts& texts);

/// "電子"/"n型" when n > p at the last temperature, otherwise "正孔"/"p型"; doubtful when
/// the condition's donors and acceptors balance exactly (none at all included) or when
/// |n - p| is within the charge tolerance.
Verdict MajorityCarrier(const CalcRecord& s);

}  // namespace fermi
