// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/level_lines.h"

#include <cmath>

#include "core/calc/calc_record.h"
#include "core/calc/sweep.h"
#include "core/conditions/conditions.h"

namespace fermi {
namespace {

// "Ed", "Ed1 (Sb)", "Ed2": the species is known for the first dopant of a kind only.
std::string LevelLabel(std::string_view level, int number, bool numbered,
                       const SpeciesInfo* species) {
    std::string label(level);
    if (numbered) label += std::to_string(number);
    if (species && number == 1) label += " (" + std::string(SpeciesSymbol(*species)) + ")";
    return label;
}

}  // namespace

std::vector<LevelLine> LevelLines(const CalcRecord& s, std::span<const PlotPoint> rows,
                                  std::int32_t donorSpecies, std::int32_t acceptorSpecies) {
    const ConditionInfo* condition = FindCondition(s.ConditionKind);
    if (!condition || rows.empty() || !(s.Eg0 > 0)) return {};
    const SweepInputs in = SweepInputs::From(s);
    const SpeciesInfo* donor = FindSpecies(true, donorSpecies);
    const SpeciesInfo* acceptor = FindSpecies(false, acceptorSpecies);
    const bool twoDonors = condition->donor1 && condition->donor2;
    const bool twoAcceptors = condition->acceptor1 && condition->acceptor2;

    // Drawn from the top of the gap down, so that the labels read in the order the levels lie.
    std::vector<LevelLine> lines;
    std::vector<double BandLevels::*> fields;
    auto add = [&](std::string label, double BandLevels::*field) {
        lines.push_back({std::move(label), {}, {}});
        fields.push_back(field);
    };
    add("Ec", &BandLevels::Ec);
    if (condition->donor1) add(LevelLabel("Ed", 1, twoDonors, donor), &BandLevels::Ed1);
    if (condition->donor2) add(LevelLabel("Ed", 2, twoDonors, donor), &BandLevels::Ed2);
    if (condition->acceptor2) add(LevelLabel("Ea", 2, twoAcceptors, acceptor), &BandLevels::Ea2);
    if (condition->acceptor1) add(LevelLabel("Ea", 1, twoAcceptors, acceptor), &BandLevels::Ea1);
    add("Ev", &BandLevels::Ev);

    for (LevelLine& line : lines) {
        line.x.reserve(rows.size());
        line.y.reserve(rows.size());
    }
    // The levels are smooth in 1000/T: a few thousand points draw them as exactly as the
    // rows would, and a result of 100,000 rows does not place them 100,000 times.
    const std::size_t stride = rows.size() / kMostLevelPoints + 1;
    for (std::size_t r = 0; r < rows.size(); r += stride) {
        // The last row always ends the lines, so that they span the whole result.
        const PlotPoint& row = rows[r + stride < rows.size() ? r : rows.size() - 1];
        const BandLevels levels = PlaceLevels(in, 1000 / row.x);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double y = levels.*fields[i];
            if (!std::isfinite(y)) continue;
            lines[i].x.push_back(row.x);
            lines[i].y.push_back(y);
        }
    }
    return lines;
}

}  // namespace fermi
