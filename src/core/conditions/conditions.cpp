// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conditions/conditions.h"

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/messages.h"

namespace fermi {
namespace {

// Marks the place of the selected species' preset in a condition's texts, and of the text
// of an input the condition does not use.
constexpr std::string_view kSpecies = "*";
constexpr std::string_view kUnused = "-";

const std::array<ConditionInfo, 6> kConditions{{
    {1,
     {"ドナー1個の時", "One donor"},
     true,
     false,
     false,
     false,
     {kSpecies, "1e16", kUnused, kUnused, kUnused, kUnused, kUnused, kUnused}},
    {2,
     {"ドナー、アクセプタ1個ずつの時", "One donor and one acceptor"},
     true,
     false,
     true,
     false,
     {kSpecies, "1e16", kUnused, kUnused, kSpecies, "1e15", kUnused, kUnused}},
    {3,
     {"ドナー1個、アクセプタ２個の時", "One donor and two acceptors"},
     true,
     false,
     true,
     true,
     {kSpecies, "1e16", kUnused, kUnused, kSpecies, "2e16", "100", "2e16"}},
    {4,
     {"ドナー、アクセプタ2個ずつの時", "Two donors and two acceptors"},
     true,
     true,
     true,
     true,
     {kSpecies, "1e16", "100", "2e15", kSpecies, "1e15", "100", "1e15"}},
    {5,
     {"ドナー２個、アクセプタ1個の時", "Two donors and one acceptor"},
     true,
     true,
     true,
     false,
     {kSpecies, "1e16", "100", "1e16", kSpecies, "1e16", kUnused, kUnused}},
    {6,
     {"アクセプタ1個の時", "One acceptor"},
     false,
     false,
     true,
     false,
     {kUnused, kUnused, kUnused, kUnused, kSpecies, "1e16", kUnused, kUnused}},
}};

const std::array<SpeciesInfo, 7> kSpeciesTable{{
    {true, 1, {"Ｓｂ（アンチモン）", "Sb (antimony)"}, "39"},
    {true, 2, {"Ｐ（リン） ", "P (phosphorus)"}, "45"},
    {true, 3, {"Ａｓ（ヒ素）", "As (arsenic)"}, "54"},
    {false, 1, {"B（ホウ素 ）", "B (boron)"}, "45"},
    {false, 2, {"Al（アルミ）", "Al (aluminium)"}, "67"},
    {false, 3, {"Ga（ガリウム）", "Ga (gallium)"}, "72"},
    {false, 4, {"In（インジウム）", "In (indium)"}, "160"},
}};

constexpr std::array<std::string_view, 7> kSymbols{"Sb", "P", "As", "B", "Al", "Ga", "In"};

}  // namespace

const std::array<ConditionInfo, 6>& Conditions() {
    return kConditions;
}

const ConditionInfo* FindCondition(std::int32_t kind) {
    if (kind < 1 || kind > 6) return nullptr;
    return &kConditions[static_cast<std::size_t>(kind - 1)];
}

const std::array<SpeciesInfo, 7>& Species() {
    return kSpeciesTable;
}

const SpeciesInfo* FindSpecies(bool donor, std::int32_t code) {
    for (const SpeciesInfo& s : kSpeciesTable) {
        if (s.donor == donor && s.code == code) return &s;
    }
    return nullptr;
}

bool IsSpeciesCode(bool donor, std::int32_t code) {
    return code == 0 || FindSpecies(donor, code) != nullptr;
}

const SpeciesInfo* FindSpeciesBySymbol(std::string_view symbol) {
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        if (kSymbols[i] == symbol) return &kSpeciesTable[i];
    }
    return nullptr;
}

std::string_view SpeciesSymbol(const SpeciesInfo& species) {
    return kSymbols[static_cast<std::size_t>(&species - kSpeciesTable.data())];
}

DopantTexts ConditionTexts(const ConditionInfo& condition, std::string_view donorPreset,
                           std::string_view acceptorPreset) {
    DopantTexts texts;
    for (int i = 0; i < kDopantInputCount; ++i) {
        std::string_view preset = condition.presets[static_cast<std::size_t>(i)];
        if (preset == kSpecies) {
            preset =
                i == static_cast<int>(DopantInput::Donor1Energy) ? donorPreset : acceptorPreset;
        } else if (preset == kUnused) {
            preset = kNotSet.Text();
        }
        texts[static_cast<std::size_t>(i)] = std::string(preset);
    }
    return texts;
}

void LoadSiliconConstants(CalcRecord& s) {
    s.VarshniAlpha = kSiliconVarshniAlpha;
    s.VarshniBeta = kSiliconVarshniBeta;
    s.Eg0 = kSiliconEg0;
    s.MeRatio = kSiliconMeRatio;
    s.MhRatio = kSiliconMhRatio;
    s.ValleyCount = kSiliconValleyCount;
}

}  // namespace fermi
