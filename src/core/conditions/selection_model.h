// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/conditions/conditions.h"

namespace fermi {

struct CalcRecord;

// The texts a choice presets: one per dopant input, in DopantInput order; an input the
// choice leaves alone holds nothing.
using PresetTexts = std::array<std::optional<std::string>, kDopantInputCount>;

// The user's choices of condition, species and material, and the preset action each
// choice runs when it becomes selected. Choosing what is already selected runs nothing,
// as a selected radio button does nothing when clicked again. The window's buttons and
// the batch tool's options both drive it, so both record the same codes.
class SelectionModel {
  public:
    SelectionModel() = default;
    explicit SelectionModel(const Selections& start) : current_(start) {}

    /// The current choices.
    const Selections& Current() const { return current_; }

    /// Selects a condition (1 to 6): records its ConditionKind and the selected species of
    /// the dopants it uses, and presets all eight inputs from the condition and those
    /// species.
    PresetTexts SelectCondition(std::int32_t kind, CalcRecord& s);
    /// Selects a donor species by code: records it and presets the donor-1 energy unless
    /// the selected condition has no donor.
    PresetTexts SelectDonor(std::int32_t code, CalcRecord& s);
    /// Selects an acceptor species by code: records it and presets the acceptor-1 energy
    /// unless the selected condition has no acceptor.
    PresetTexts SelectAcceptor(std::int32_t code, CalcRecord& s);
    /// Selects silicon as the base material and stores its constants. It is the only
    /// material and selected from start-up, so no selection of the user runs this again.
    void SelectSilicon(CalcRecord& s);

    /// After a load: selects the loaded species, then the loaded condition, running the
    /// actions a user's selection would run. A code that names no choice selects nothing,
    /// so its group keeps the choice it had. The presets are dropped: the loaded inputs
    /// replace them.
    void RestoreFromRecord(CalcRecord& s);

  private:
    PresetTexts SelectSpecies(bool donor, std::int32_t code, CalcRecord& s);

    Selections current_;
};

}  // namespace fermi
