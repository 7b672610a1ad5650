// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/diagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

TEST(Diagnostics, agree_with_the_solved_ionised_densities) {
    CalcRecord s;
    RunInputs t;
    t.selections.condition = 2;
    s.ConditionKind = 2;
    t.dopants = {"39", "1e16", "", "", "45", "1e15", "", ""};
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    ASSERT_EQ(s.Diagnostics.size(), 6901u);
    const RowDiagnostics& last = s.Diagnostics.back();
    EXPECT_DOUBLE_EQ(last.Temperature, 700.0000000000906);
    EXPECT_DOUBLE_EQ(last.IonisedFraction[0], s.Nd1Ionized / InCubicMetres(s.Nd1));
    EXPECT_DOUBLE_EQ(last.IonisedFraction[2], s.Na1Ionized / InCubicMetres(s.Na1));
    EXPECT_TRUE(std::isnan(last.IonisedFraction[1]));
    EXPECT_TRUE(std::isnan(last.IonisedFraction[3]));
    EXPECT_TRUE(last.Converged);
    EXPECT_EQ(last.Evaluations, s.LoopIndex);
    EXPECT_LE(last.ChargeImbalance, 1e8);
    // At 300 K the donors are nearly all ionised and the Fermi level is well inside the gap.
    const RowDiagnostics& room = s.Diagnostics[2900];
    EXPECT_GT(room.IonisedFraction[0], 0.99);
    EXPECT_TRUE(room.Boltzmann);
    // Around 60 K one step of the Fermi level in double precision moves the charge by more
    // than the tolerance; the Fermi level is still pinned down, so those rows are named as
    // information, not as a warning.
    EXPECT_FALSE(s.Diagnostics[586].Converged);
    EXPECT_FALSE(s.Diagnostics[586].Uncertain);
    EXPECT_TRUE(DiagnosticsWarning(s.Diagnostics, s.ResultCount).empty());
    EXPECT_NE(DiagnosticsInformation(s.Diagnostics, s.ResultCount).find("100 回の評価で"),
              std::string::npos);
}

// The balance's slope S = n + p + sum N f (1 - f) decides how well the tolerance pins Ef
// down. In freeze-out at the root the ionised donors equal n and are nearly all neutral
// (f (1 - f) = f, f about 1e-5 at 20 K), so S = 2n; at exact compensation n, p and the few
// neutral levels are all small, so 1e8 / S is far above 1. The uncertainty is a bound:
// with u the tolerance over S (the balance's rounding error adds to it), -ln(1 - u) kT,
// and where u reaches 1, the gap Eg/kT, in which the Fermi level lies.
struct UncertaintyCase {
    const char* name;
    int condition;
    DopantTexts dopants;
    const char* temperature;
    double sensitivityOverN;  // S / n expected, 0 to skip
    bool uncertain;
    bool converged;
    UncertaintyForm form = UncertaintyForm::Number;
    bool capped = false;
};

class UncertaintyTest : public ::testing::TestWithParam<UncertaintyCase> {};

TEST_P(UncertaintyTest, follows_the_balance_slope) {
    const UncertaintyCase& c = GetParam();
    CalcRecord s;
    s.ConditionKind = c.condition;
    RunInputs t{c.temperature, c.temperature, "1"};
    t.selections.condition = c.condition;
    t.dopants = c.dopants;
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    ASSERT_EQ(s.Diagnostics.size(), 1u);
    const RowDiagnostics& d = s.Diagnostics[0];
    if (c.sensitivityOverN > 0) {
        EXPECT_NEAR(d.Sensitivity / s.ElectronDensity, c.sensitivityOverN, 1e-4);
    }
    // The balance left: the tolerance (or the imbalance) and the balance's rounding error.
    const double rounding =
        2.2e-15 * (s.PositiveCharge + s.NegativeCharge) + 0x1p-62 * InCubicMetres(s.Nd1);
    const double u = (std::max(1e8, d.ChargeImbalance) + rounding) / d.Sensitivity;
    const double gap = s.Eg * s.ElementaryCharge / (s.BoltzmannK * d.Temperature);
    EXPECT_EQ(d.UncertaintyCapped, c.capped);
    EXPECT_EQ(StatedForm(d), c.form);
    if (c.capped) {
        EXPECT_GE(u, 1);
        EXPECT_NEAR(d.FermiUncertainty, gap, 1e-12 * gap);
    } else {
        EXPECT_GE(d.FermiUncertainty, -std::log1p(-u));
        EXPECT_LE(d.FermiUncertainty, -std::log1p(-u) * (1 + 1e-9));
    }
    EXPECT_EQ(d.UncertaintyBeyondGap, u > gap);
    EXPECT_EQ(d.Uncertain, c.uncertain);
    EXPECT_EQ(d.Converged, c.converged);
    EXPECT_EQ(DiagnosticsWarning(s.Diagnostics, 1).empty(), !c.uncertain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UncertaintyTest,
    ::testing::Values(
        // The tolerance is met at n = 2e4 m^-3, far from the root (0.45 m^-3).
        UncertaintyCase{"phosphorus_at_5_K",
                        1,
                        {"45", "1e16", "", "", "", "", "", ""},
                        "5",
                        0,
                        true,
                        true,
                        UncertaintyForm::AboveGap,
                        true},
        // u = 24: nothing is bounded below the gap, yet the estimate lies inside it.
        UncertaintyCase{"phosphorus_at_7_K",
                        1,
                        {"45", "1e16", "", "", "", "", "", ""},
                        "7",
                        0,
                        true,
                        true,
                        UncertaintyForm::AboveHalfKT,
                        true},
        // u = 0.88: the linear estimate would state 0.88 kT, the bound is 2.1 kT.
        UncertaintyCase{"phosphorus_at_7_7_K",
                        1,
                        {"45", "1e16", "", "", "", "", "", ""},
                        "7.7",
                        0,
                        true,
                        true,
                        UncertaintyForm::AboveHalfKT,
                        false},
        UncertaintyCase{
            "phosphorus_at_20_K", 1, {"45", "1e16", "", "", "", "", "", ""}, "20", 2, false, true},
        UncertaintyCase{"exact_compensation_at_150_K",
                        2,
                        {"45", "1e16", "", "", "45", "1e16", "", ""},
                        "150",
                        0,
                        true,
                        true,
                        UncertaintyForm::AboveGap,
                        true},
        UncertaintyCase{"start_up_doping_at_66_7_K_misses_the_tolerance_harmlessly", 1,
                        RunInputs{}.dopants, "66.7", 0, false, false}),
    [](const ::testing::TestParamInfo<UncertaintyCase>& info) { return info.param.name; });

// The warning states the widest uncertainty of its rows: a number up to 0.5 kT, then
// "> 0.5 kT", and "> Eg" where even the estimate exceeds the gap.
TEST(Diagnostics, warning_states_no_number_above_half_a_kt) {
    struct Case {
        const char *from, *to, *reach;
    };
    for (const Case& c :
         {Case{"8", "9", "最大 3.4E-01 kT しか定まらず"},
          Case{"7", "8", "0.5 kT の幅にも定まらないことがあり（不確かさ > 0.5 kT）"},
          Case{"2", "8",
               "バンドギャップの中のどこにあるかも定まらないことがあり（不確かさ "
               "> Eg）"}}) {
        CalcRecord s;
        RunInputs t{c.from, c.to, "0.1"};
        t.dopants = {"45", "1e16", "", "", "", "", "", ""};
        ASSERT_EQ(RunCalculation(s, t), nullptr);
        const std::string warning = DiagnosticsWarning(s.Diagnostics, s.ResultCount);
        EXPECT_NE(warning.find(std::string("許容誤差 1E+08 m⁻³ ではフェルミ準位が") + c.reach),
                  std::string::npos)
            << warning;
    }
}

TEST(Diagnostics, flag_rows_that_cannot_meet_the_tolerance) {
    CalcRecord s;
    RunInputs t{"300", "310", "1"};
    // 1e26 m^-3: one double step of the charge exceeds the tolerance.
    t.dopants = {"39", "1e20", "", "2e15", "", "1e15", "", "1e15"};
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    ASSERT_EQ(s.Diagnostics.size(), 11u);
    EXPECT_FALSE(s.Diagnostics[0].Converged);
    EXPECT_EQ(s.Diagnostics[0].Evaluations, 100);
    EXPECT_EQ(s.LoopIndex, 101);
    // So many donors also push the Fermi level into the conduction band's reach: that is
    // the warning; the missed tolerance is not (S is about 1e26 m^-3).
    EXPECT_FALSE(s.Diagnostics[0].Uncertain);
    EXPECT_EQ(DiagnosticsWarning(s.Diagnostics, s.ResultCount),
              "11 行（300.0〜310.0 K）は、フェルミ準位がバンド端から 3kT 以内にあり、ボルツマン"
              "近似が成り立ちません。");
    EXPECT_EQ(DiagnosticsInformation(s.Diagnostics, s.ResultCount)
                  .rfind("11 行（300.0〜310.0 K）は 100 回の評価で許容誤差に届きませんでしたが", 0),
              0u);
}

TEST(Diagnostics, emptied_with_the_columns) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    s.ClearColumns();
    EXPECT_TRUE(s.Diagnostics.empty());
    EXPECT_TRUE(DiagnosticsWarning(s.Diagnostics, s.ResultCount).empty());
}

}  // namespace
}  // namespace fermi
