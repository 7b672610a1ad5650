// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/request/run_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/calc/calc_record.h"
#include "core/calc/errors.h"
#include "core/commands/run_command.h"

namespace fermi {
namespace {

// std::string values: g++ 12 at -O3 warns wrongly (-Wrestrict) on a literal assigned
// inside these lambdas.
using namespace std::string_literals;

std::string& At(RunInputs& t, DopantInput input) {
    return t.dopants[static_cast<std::size_t>(input)];
}

struct RefusalCase {
    const char* name;
    int condition;  // 0: the start-up state, condition 1 selected
    std::function<void(RunInputs&)> edit;
    const Message* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RunRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RunRefusalTest, refuses_with_its_message_and_leaves_empty_columns) {
    const RefusalCase& c = GetParam();
    CalcRecord s;
    s.TemperatureColumn.Append("old");
    s.FermiColumn.Append("old");
    s.ElectronColumn.Append("old");
    s.HoleColumn.Append("old");
    RunInputs t;
    if (c.condition != 0) {
        s.ConditionKind = c.condition;
        t.selections.condition = c.condition;
        t.dopants = {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
    }
    c.edit(t);
    EXPECT_EQ(RunCalculation(s, t), c.message);
    EXPECT_EQ(s.TemperatureColumn.Count(), 0);
    EXPECT_EQ(s.ResultCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RunRefusalTest,
    testing::Values(
        RefusalCase{"start_of_0_kelvin", 0, [](RunInputs& t) { t.start = "0"s; },
                    &kMsgBoxTemperatureNotPositive},
        RefusalCase{"negative_end", 0, [](RunInputs& t) { t.end = "-5"s; },
                    &kMsgBoxTemperatureNotPositive},
        RefusalCase{"end_above_1000_1", 0, [](RunInputs& t) { t.end = "1000.2"s; },
                    &kMsgBoxEndAbove1000K},
        RefusalCase{"start_above_end", 0,
                    [](RunInputs& t) {
                        t.start = "300"s;
                        t.end = "200"s;
                    },
                    &kMsgBoxStartAboveEnd},
        RefusalCase{"ed1_of_0", 0, [](RunInputs& t) { At(t, DopantInput::Donor1Energy) = "0"s; },
                    &kMsgBoxDonor1EnergyNotPositive},
        RefusalCase{"ed1_negative_condition_5", 5,
                    [](RunInputs& t) { At(t, DopantInput::Donor1Energy) = "-1"s; },
                    &kMsgBoxDonor1EnergyNotPositive},
        RefusalCase{"ea1_of_0_condition_2", 2,
                    [](RunInputs& t) { At(t, DopantInput::Acceptor1Energy) = "0"s; },
                    &kMsgBoxAcceptor1EnergyNotPositive},
        RefusalCase{"ed2_of_0_condition_4", 4,
                    [](RunInputs& t) { At(t, DopantInput::Donor2Energy) = "0"s; },
                    &kMsgBoxDonor2EnergyNotPositive},
        RefusalCase{"ea2_of_0_condition_4", 4,
                    [](RunInputs& t) { At(t, DopantInput::Acceptor2Energy) = "0"s; },
                    &kMsgBoxAcceptor2EnergyNotPositive},
        RefusalCase{"unknown_condition", 0, [](RunInputs& t) { t.selections.condition = 0; },
                    &kMsgBoxProgramError},
        // 1e303 cm^-3 is a double; in m^-3 it would be infinite.
        RefusalCase{"nd1_infinite_in_m3", 0,
                    [](RunInputs& t) { At(t, DopantInput::Donor1Density) = "1e303"s; },
                    &kMsgBoxDonor1DensityTooLarge},
        RefusalCase{"nd2_infinite_in_m3_condition_4", 4,
                    [](RunInputs& t) { At(t, DopantInput::Donor2Density) = "1.8e302"s; },
                    &kMsgBoxDonor2DensityTooLarge},
        RefusalCase{"na1_negative_infinite_in_m3_condition_6", 6,
                    [](RunInputs& t) { At(t, DopantInput::Acceptor1Density) = "-1e308"s; },
                    &kMsgBoxAcceptor1DensityTooLarge},
        RefusalCase{"na2_infinite_in_m3_condition_3", 3,
                    [](RunInputs& t) { At(t, DopantInput::Acceptor2Density) = "1e303"s; },
                    &kMsgBoxAcceptor2DensityTooLarge},
        // A negative concentration would count donors as acceptors: a donor-only sample
        // would come out p-type.
        RefusalCase{"nd1_negative", 0,
                    [](RunInputs& t) { At(t, DopantInput::Donor1Density) = "-1e16"s; },
                    &kMsgBoxDonor1DensityNegative},
        RefusalCase{"nd2_negative_condition_5", 5,
                    [](RunInputs& t) { At(t, DopantInput::Donor2Density) = "-1"s; },
                    &kMsgBoxDonor2DensityNegative},
        RefusalCase{"na1_negative_condition_6", 6,
                    [](RunInputs& t) { At(t, DopantInput::Acceptor1Density) = "-1e-300"s; },
                    &kMsgBoxAcceptor1DensityNegative},
        RefusalCase{"na2_negative_condition_4", 4,
                    [](RunInputs& t) { At(t, DopantInput::Acceptor2Density) = "-2e15"s; },
                    &kMsgBoxAcceptor2DensityNegative}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunInputs, concentrations_up_to_the_largest_finite_in_m3_are_taken) {
    CalcRecord s;
    RunInputs t;
    t.end = "11";
    At(t, DopantInput::Donor1Density) = "1.7e302";
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    EXPECT_EQ(s.Nd1, 1.7e302);
    EXPECT_TRUE(std::isfinite(SweepInputs::From(s).Nd1));
    EXPECT_GT(SweepInputs::From(s).Nd1, 1.6e308);
}

// Zero stays allowed, also written with a sign: a dopant of no concentration.
TEST(RunInputs, a_concentration_of_0_is_taken) {
    for (const char* zero : {"0", "-0", "0e5"}) {
        CalcRecord s;
        RunInputs t;
        t.end = "11";
        s.ConditionKind = 2;
        t.selections.condition = 2;
        t.dopants = {"39", "1e16", "", "", "45", zero, "", ""};
        EXPECT_EQ(RunCalculation(s, t), nullptr) << zero;
    }
}

TEST(RunInputs, messages_carry_their_titles_and_icons) {
    EXPECT_EQ(kMsgBoxTemperatureNotPositive.title.ja, "注意");
    EXPECT_EQ(kMsgBoxTemperatureNotPositive.icon, MessageIcon::Warning);
    EXPECT_EQ(kMsgBoxProgramError.title.ja, "警告");
    EXPECT_EQ(kMsgBoxProgramError.icon, MessageIcon::Error);
    EXPECT_EQ(kMsgBoxRunFinished.title.ja, "情報");
    EXPECT_EQ(kMsgBoxRunFinished.icon, MessageIcon::Information);
    EXPECT_EQ(kMsgBoxDonor1DensityTooLarge.title.ja, "注意");
    EXPECT_EQ(kMsgBoxDonor1DensityTooLarge.icon, MessageIcon::Warning);
}

// The texts as the user reads them, written out here so that a wrong text in the code fails.
TEST(RunInputs, messages_have_their_literal_texts_titles_and_icons) {
    struct Row {
        const char* name;
        const Message* message;
        std::string_view text, title;
        MessageIcon icon;
    };
    const Row rows[] = {
        {"NotWindows", &kMsgBoxNotWindows, "windows以外では読み込めません", "エラー",
         MessageIcon::Error},
        {"TemperatureNotPositive", &kMsgBoxTemperatureNotPositive, "絶対温度は正の数字です", "注意",
         MessageIcon::Warning},
        {"EndAbove1000K", &kMsgBoxEndAbove1000K, "終了温度は1000(K)までの間で設定してください",
         "注意", MessageIcon::Warning},
        {"StartAboveEnd", &kMsgBoxStartAboveEnd, "開始温度と終了温度の入力を逆にして下さい", "注意",
         MessageIcon::Warning},
        {"Donor1EnergyNotPositive", &kMsgBoxDonor1EnergyNotPositive, "△ＥＤ１は０以上の値です",
         "注意", MessageIcon::Warning},
        {"Acceptor1EnergyNotPositive", &kMsgBoxAcceptor1EnergyNotPositive,
         "△ＥＡ１は０以上の値です", "注意", MessageIcon::Warning},
        {"Donor2EnergyNotPositive", &kMsgBoxDonor2EnergyNotPositive, "△ＥＤ２は０以上の値です",
         "注意", MessageIcon::Warning},
        {"Acceptor2EnergyNotPositive", &kMsgBoxAcceptor2EnergyNotPositive,
         "△ＥＡ２は０以上の値です", "注意", MessageIcon::Warning},
        {"ProgramError", &kMsgBoxProgramError, "プログラム上にエラーが発生しました", "警告",
         MessageIcon::Error},
        {"RunFinished", &kMsgBoxRunFinished, "計算終了しました", "情報", MessageIcon::Information},
        {"Donor1DensityTooLarge", &kMsgBoxDonor1DensityTooLarge, "ＮＤ１が大きすぎて計算できません",
         "注意", MessageIcon::Warning},
        {"Donor2DensityTooLarge", &kMsgBoxDonor2DensityTooLarge, "ＮＤ２が大きすぎて計算できません",
         "注意", MessageIcon::Warning},
        {"Acceptor1DensityTooLarge", &kMsgBoxAcceptor1DensityTooLarge,
         "ＮＡ１が大きすぎて計算できません", "注意", MessageIcon::Warning},
        {"Acceptor2DensityTooLarge", &kMsgBoxAcceptor2DensityTooLarge,
         "ＮＡ２が大きすぎて計算できません", "注意", MessageIcon::Warning},
        {"Donor1DensityNegative", &kMsgBoxDonor1DensityNegative, "ＮＤ１は０以上の値です", "注意",
         MessageIcon::Warning},
        {"Donor2DensityNegative", &kMsgBoxDonor2DensityNegative, "ＮＤ２は０以上の値です", "注意",
         MessageIcon::Warning},
        {"Acceptor1DensityNegative", &kMsgBoxAcceptor1DensityNegative, "ＮＡ１は０以上の値です",
         "注意", MessageIcon::Warning},
        {"Acceptor2DensityNegative", &kMsgBoxAcceptor2DensityNegative, "ＮＡ２は０以上の値です",
         "注意", MessageIcon::Warning},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.message->text.ja, r.text) << r.name;
        EXPECT_EQ(r.message->title.ja, r.title) << r.name;
        EXPECT_EQ(r.message->icon, r.icon) << r.name;
    }
}

TEST(RunInputs, accepts_the_bounds_of_the_temperature_checks) {
    CalcRecord s;
    s.TStart = 300;
    for (double end : {1000.0, 1000.1, 300.0}) {
        s.TEnd = end;
        EXPECT_EQ(CheckTemperatures(s), nullptr) << end;
    }
}

TEST(RunInputs, conversion_error_names_the_text_and_keeps_earlier_fields) {
    CalcRecord s;
    RunInputs t;
    t.end = "7OO";
    try {
        RunCalculation(s, t);
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Text(), "7OO");
    }
    EXPECT_EQ(s.TStart, 10);
}

TEST(RunInputs, inputs_a_condition_does_not_use_are_never_read) {
    CalcRecord s;
    RunInputs t = RunInputs{};
    t.end = "20";
    At(t, DopantInput::Acceptor1Density) = "xyz";
    At(t, DopantInput::Donor2Energy) = "設定なし";
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    EXPECT_EQ(s.ConditionKind, 1);
    EXPECT_EQ(s.Na1, 0);
    EXPECT_EQ(s.DeltaEd2, 0);
    EXPECT_EQ(s.Nd1, 1e16);  // kept in cm^-3 as typed
    EXPECT_EQ(SweepInputs::From(s).Nd1, 1e22);

    CalcRecord acceptorOnly;
    acceptorOnly.ConditionKind = 6;
    t.selections.condition = 6;
    t.dopants = {"設定なし", "abc", "", "", "45", "1e15", "", ""};
    ASSERT_EQ(RunCalculation(acceptorOnly, t), nullptr);
    EXPECT_EQ(acceptorOnly.DeltaEd1, 0);
    EXPECT_EQ(acceptorOnly.Na1, 1e15);
}

TEST(RunInputs, run_constants_and_silicon_values) {
    CalcRecord s;
    SetRunConstants(s, true);
    EXPECT_EQ(s.Eg0, 1.17);
    EXPECT_EQ(s.VarshniAlpha, 0.000473);
    EXPECT_EQ(s.VarshniBeta, 636);
    EXPECT_EQ(s.ValleyCount, 6);
    EXPECT_EQ(s.PiValue, 3.1415);
    EXPECT_EQ(s.PlanckH, 6.626e-34);
    EXPECT_EQ(s.BoltzmannK, 1.381e-23);
    EXPECT_EQ(s.ElementaryCharge, 1.602e-19);
    EXPECT_EQ(s.MassElectron, 0.33 * 9.109e-31);
    EXPECT_EQ(s.MassHole, 0.55 * 9.109e-31);
    CalcRecord noSilicon;
    SetRunConstants(noSilicon, false);
    EXPECT_EQ(noSilicon.Eg0, 0);
    EXPECT_EQ(noSilicon.MassElectron, 0);
}

TEST(RunInputs, verdict_gives_holes_on_equality) {
    CalcRecord s;
    s.ElectronDensity = 2;
    s.HoleDensity = 1;
    EXPECT_EQ(MajorityCarrier(s).carrier.ja, "電子");
    EXPECT_EQ(MajorityCarrier(s).type.ja, "n型");
    s.HoleDensity = 2;
    EXPECT_EQ(MajorityCarrier(s).carrier.ja, "正孔");
    EXPECT_EQ(MajorityCarrier(s).type.ja, "p型");
}

TEST(RunInputs, record_starts_at_zero) {
    CalcRecord s;
    EXPECT_EQ(s.ConditionKind, 0);
    EXPECT_EQ(s.Eg0, 0);
    EXPECT_EQ(s.ResultCount, 0);
    EXPECT_TRUE(s.ResultFileName.empty());
    EXPECT_EQ(s.ColumnRows(), 0);
}

}  // namespace
}  // namespace fermi
