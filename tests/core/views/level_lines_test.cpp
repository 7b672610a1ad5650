// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/level_lines.h"

#include <gtest/gtest.h>

#include "core/calc/calc_record.h"
#include "core/conditions/conditions.h"

namespace fermi {
namespace {

struct LevelCase {
    const char* name;
    std::int32_t condition;
    std::vector<std::string> labels;
};

class LevelLinesByCondition : public testing::TestWithParam<LevelCase> {};

CalcRecord Silicon(std::int32_t condition) {
    CalcRecord s;
    LoadSiliconConstants(s);
    s.ConditionKind = condition;
    s.DeltaEd1 = 45;
    s.DeltaEd2 = 100;
    s.DeltaEa1 = 45;
    s.DeltaEa2 = 160;
    return s;
}

// Species P (code 2) and B (code 1), with ΔEd1 = ΔEa1 = 45 meV.
TEST_P(LevelLinesByCondition, names_the_edges_and_the_dopants_the_condition_uses) {
    const CalcRecord s = Silicon(GetParam().condition);
    const std::vector<PlotPoint> rows{{1000.0 / 300, 0, 0, 0}};
    std::vector<std::string> labels;
    for (const LevelLine& line : LevelLines(s, rows, 2, 1)) labels.push_back(line.label);
    EXPECT_EQ(labels, GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, LevelLinesByCondition,
    testing::Values(LevelCase{"one_donor", 1, {"Ec", "Ed (P)", "Ev"}},
                    LevelCase{"donor_and_acceptor", 2, {"Ec", "Ed (P)", "Ea (B)", "Ev"}},
                    LevelCase{"two_acceptors", 3, {"Ec", "Ed (P)", "Ea2", "Ea1 (B)", "Ev"}},
                    LevelCase{"two_of_each", 4, {"Ec", "Ed1 (P)", "Ed2", "Ea2", "Ea1 (B)", "Ev"}},
                    LevelCase{"acceptor_only", 6, {"Ec", "Ea (B)", "Ev"}}),
    [](const testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

// Eg(T) = 1.17 - 4.73e-4 T^2 / (T + 636) eV: at 300 K 1.17 - 42.57 / 936 = 1.124519231 eV,
// at 10 K 1.17 - 0.0473 / 646 = 1.169926780 eV. The donor level lies 45 meV below Ec at
// every temperature, the acceptor level 45 meV above Ev = 0.
TEST(LevelLines, follow_the_band_gap_with_temperature) {
    const CalcRecord s = Silicon(2);
    const std::vector<PlotPoint> rows{{1000.0 / 300, 0, 0, 0}, {1000.0 / 10, 0, 0, 0}};
    const std::vector<LevelLine> lines = LevelLines(s, rows, 2, 1);
    ASSERT_EQ(lines.size(), 4u);
    for (const LevelLine& line : lines) {
        ASSERT_EQ(line.x.size(), 2u);
        EXPECT_EQ(line.x[0], rows[0].x);
        EXPECT_EQ(line.x[1], rows[1].x);
    }
    EXPECT_NEAR(lines[0].y[0], 1.124519231, 1e-9);  // Ec
    EXPECT_NEAR(lines[0].y[1], 1.169926780, 1e-9);
    EXPECT_NEAR(lines[1].y[0], 1.079519231, 1e-9);  // Ed (P)
    EXPECT_NEAR(lines[1].y[1], 1.124926780, 1e-9);
    EXPECT_NEAR(lines[2].y[0], 0.045, 1e-12);  // Ea (B)
    EXPECT_NEAR(lines[2].y[1], 0.045, 1e-12);
    EXPECT_EQ(lines[3].y[0], 0);  // Ev
    EXPECT_EQ(lines[3].y[1], 0);
}

TEST(LevelLines, none_without_rows_condition_or_band_gap) {
    const std::vector<PlotPoint> rows{{1000.0 / 300, 0, 0, 0}};
    EXPECT_TRUE(LevelLines(Silicon(1), {}, 2, 1).empty());
    EXPECT_TRUE(LevelLines(Silicon(0), rows, 2, 1).empty());
    EXPECT_TRUE(LevelLines(CalcRecord{}, rows, 2, 1).empty());
}

TEST(LevelLines, a_species_code_without_a_species_names_none) {
    const std::vector<PlotPoint> rows{{1000.0 / 300, 0, 0, 0}};
    const std::vector<LevelLine> lines = LevelLines(Silicon(2), rows, 0, 9);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].label, "Ed");
    EXPECT_EQ(lines[2].label, "Ea");
}

}  // namespace
}  // namespace fermi
