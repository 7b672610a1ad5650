// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/language.h"

namespace fermi {

struct CalcRecord;

// The eight impurity inputs (ionisation energy in meV, concentration in cm^-3 of each
// dopant), in the order of the condition preset table.
enum class DopantInput {
    Donor1Energy,
    Donor1Density,
    Donor2Energy,
    Donor2Density,
    Acceptor1Energy,
    Acceptor1Density,
    Acceptor2Energy,
    Acceptor2Density,
};
inline constexpr int kDopantInputCount = 8;

// The texts of the eight impurity inputs, in DopantInput order.
using DopantTexts = std::array<std::string, kDopantInputCount>;

// What the user has selected: the doping condition (1 to 6, 0 for none), the donor and
// acceptor species by code, and whether silicon is the base material. The start-up
// selection is condition 1, Sb, B and silicon.
struct Selections {
    std::int32_t condition = 1;
    std::int32_t donor = 1;
    std::int32_t acceptor = 1;
    bool silicon = true;
    bool operator==(const Selections&) const = default;
};

// One doping condition: its value of ConditionKind, caption, the dopants it
// uses and the texts its action writes (the species preset goes where `species` stands,
// the text of an unused input, kNotSet, in the messages' language where `-` stands).
struct ConditionInfo {
    std::int32_t kind;
    Phrase caption;
    bool donor1, donor2, acceptor1, acceptor2;
    std::array<std::string_view, kDopantInputCount> presets;
};

// One dopant species: donor or acceptor, its code, caption and preset ΔE in meV.
struct SpeciesInfo {
    bool donor;
    std::int32_t code;
    Phrase caption;
    std::string_view preset;
};

/// The six conditions in ConditionKind order (index kind - 1).
const std::array<ConditionInfo, 6>& Conditions();
/// The condition with this ConditionKind, or nullptr outside 1 to 6.
const ConditionInfo* FindCondition(std::int32_t kind);

/// The donor species (Sb, P, As) then the acceptor species (B, Al, Ga, In).
const std::array<SpeciesInfo, 7>& Species();
/// The species of that kind with this code, or nullptr when there is none.
const SpeciesInfo* FindSpecies(bool donor, std::int32_t code);
/// Whether a species code may stand in the record and its files: a button's code, or 0,
/// which the record holds until a species or condition button has been chosen.
bool IsSpeciesCode(bool donor, std::int32_t code);
/// The species named by its element symbol (Sb, P, As, B, Al, Ga, In), or nullptr.
const SpeciesInfo* FindSpeciesBySymbol(std::string_view symbol);

/// The element symbol of a species of the table (Sb, P, As, B, Al, Ga, In).
std::string_view SpeciesSymbol(const SpeciesInfo& species);

/// The eight texts a condition action writes, with the selected species' presets and the
/// unused inputs' text in the messages' language.
DopantTexts ConditionTexts(const ConditionInfo& condition, std::string_view donorPreset,
                           std::string_view acceptorPreset);

/// Stores the silicon material constants (the base-material action also sets BaseMaterial).
void LoadSiliconConstants(CalcRecord& s);

}  // namespace fermi
