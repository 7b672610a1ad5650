// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conditions/selection_model.h"

#include "core/calc/calc_record.h"

namespace fermi {
namespace {

// The species selected in a group; a code no species has falls back to the group's first.
const SpeciesInfo& Selected(bool donor, std::int32_t code) {
    if (const SpeciesInfo* species = FindSpecies(donor, code)) return *species;
    return *FindSpecies(donor, 1);
}

}  // namespace

PresetTexts SelectionModel::SelectCondition(std::int32_t kind, CalcRecord& s) {
    PresetTexts presets;
    const ConditionInfo* condition = FindCondition(kind);
    if (!condition || kind == current_.condition) return presets;
    current_.condition = kind;
    const SpeciesInfo& donor = Selected(true, current_.donor);
    const SpeciesInfo& acceptor = Selected(false, current_.acceptor);
    s.ConditionKind = condition->kind;
    const DopantTexts texts = ConditionTexts(*condition, donor.preset, acceptor.preset);
    for (std::size_t i = 0; i < texts.size(); ++i) presets[i] = texts[i];
    if (condition->donor1) s.DonorSpecies = donor.code;
    if (condition->acceptor1) s.AcceptorSpecies = acceptor.code;
    return presets;
}

PresetTexts SelectionModel::SelectDonor(std::int32_t code, CalcRecord& s) {
    return SelectSpecies(true, code, s);
}

PresetTexts SelectionModel::SelectAcceptor(std::int32_t code, CalcRecord& s) {
    return SelectSpecies(false, code, s);
}

PresetTexts SelectionModel::SelectSpecies(bool donor, std::int32_t code, CalcRecord& s) {
    PresetTexts presets;
    const SpeciesInfo* species = FindSpecies(donor, code);
    std::int32_t& selected = donor ? current_.donor : current_.acceptor;
    if (!species || code == selected) return presets;
    selected = code;
    // Tested by the selected condition rather than by ConditionKind, which is still 0
    // after start-up.
    const ConditionInfo* condition = FindCondition(current_.condition);
    if (!condition || (donor ? condition->donor1 : condition->acceptor1)) {
        const DopantInput energy = donor ? DopantInput::Donor1Energy : DopantInput::Acceptor1Energy;
        presets[static_cast<std::size_t>(energy)] = std::string(species->preset);
    }
    (donor ? s.DonorSpecies : s.AcceptorSpecies) = species->code;
    return presets;
}

void SelectionModel::SelectSilicon(CalcRecord& s) {
    current_.silicon = true;
    LoadSiliconConstants(s);
    s.BaseMaterial = 1;
}

void SelectionModel::RestoreFromRecord(CalcRecord& s) {
    SelectDonor(s.DonorSpecies, s);
    SelectAcceptor(s.AcceptorSpecies, s);
    SelectCondition(s.ConditionKind, s);
}

}  // namespace fermi
