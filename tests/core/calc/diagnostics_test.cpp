// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagnostics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/run_inputs.h"
#include "commands/run_command.h"

namespace fermi {
namespace {

TEST(Diagnostics, agree_with_the_solved_ionised_densities) {
    TCalcState s;
    RunInputs t;
    t.selections.condition = 2;
    s.ConditionKind = 2;
    t.dopants = {"39", "1e16", "", "", "45", "1e15", "", ""};
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    ASSERT_EQ(s.Diagnostics.size(), 6901u);
    const RowDiagnostics& last = s.Diagnostics.back();
    EXPECT_DOUBLE_EQ(last.Temperature, 700.0000000000906);
    EXPECT_DOUBLE_EQ(last.IonisedFraction[0], s.Nd1Ionized / s.Nd1);
    EXPECT_DOUBLE_EQ(last.IonisedFraction[2], s.Na1Ionized / s.Na1);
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
    // than the tolerance: those rows are named.
    EXPECT_FALSE(s.Diagnostics[586].Converged);
    EXPECT_EQ(DiagnosticsWarning(s.Diagnostics, s.ResultCount).rfind("100 回の評価で", 0), 0u);
}

TEST(Diagnostics, flag_rows_that_cannot_meet_the_tolerance) {
    TCalcState s;
    RunInputs t{"300", "310", "1"};
    // 1e26 m^-3: one double step of the charge exceeds the tolerance.
    t.dopants = {"39", "1e20", "", "2e15", "", "1e15", "", "1e15"};
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    ASSERT_EQ(s.Diagnostics.size(), 11u);
    EXPECT_FALSE(s.Diagnostics[0].Converged);
    EXPECT_EQ(s.Diagnostics[0].Evaluations, 100);
    EXPECT_EQ(s.LoopIndex, 101);
    const std::string warning = DiagnosticsWarning(s.Diagnostics, s.ResultCount);
    // So many donors also push the Fermi level into the conduction band's reach.
    EXPECT_EQ(warning,
              "100 回の評価で許容誤差に届かなかった行が 11 行（0〜10）、フェルミ準位がバンド端から "
              "3kT 以内でボルツマン近似の範囲外の行が 11 行（0〜10）あります。");
}

TEST(Diagnostics, emptied_with_the_columns) {
    TCalcState s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    s.ClearColumns();
    EXPECT_TRUE(s.Diagnostics.empty());
    EXPECT_TRUE(DiagnosticsWarning(s.Diagnostics, s.ResultCount).empty());
}

}  // namespace
}  // namespace fermi
