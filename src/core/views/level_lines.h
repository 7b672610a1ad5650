// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/views/plot_data.h"

namespace fermi {

struct CalcRecord;

// A band edge or dopant level as the Fermi-level chart draws it beside the Fermi level:
// its label and its energy in eV above the valence-band edge at each x = 1000 / T.
// The most points a level line gets; longer results give it every k-th row and the last.
inline constexpr std::size_t kMostLevelPoints = 4096;

struct LevelLine {
    std::string label;
    std::vector<double> x;
    std::vector<double> y;
};

/// The conduction-band edge Ec, the valence-band edge Ev (0) and the levels of the dopants
/// that the record's condition uses (a donor's ΔE below Ec, an acceptor's above Ev), at
/// the x of the plotted rows, placed as the sweep places them: Ec and the donor levels
/// follow the band gap's change with temperature. The label of a first dopant names its
/// species by code ("Ed (Sb)"; none for a code without one), and the dopants are numbered
/// when the condition has two of a kind ("Ea1 (B)", "Ea2"). Nothing without rows, a
/// condition 1 to 6 or a band gap.
std::vector<LevelLine> LevelLines(const CalcRecord& s, std::span<const PlotPoint> rows,
                                  std::int32_t donorSpecies, std::int32_t acceptorSpecies);

}  // namespace fermi
