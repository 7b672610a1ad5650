#include "calc/run_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/errors.h"

namespace fermi {
namespace {

std::string& At(RunTexts& t, DopantInput input) {
    return t.dopants[static_cast<std::size_t>(input)];
}

struct RefusalCase {
    const char* name;
    int condition;  // 0: start-up state with RadioButton1 selected
    std::function<void(RunTexts&)> edit;
    const Message* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RunRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RunRefusalTest, refuses_with_its_message_and_leaves_empty_columns) {
    const RefusalCase& c = GetParam();
    TCalcState s;
    s.TemperatureColumn.Append("old");
    s.FermiColumn.Append("old");
    s.ElectronColumn.Append("old");
    s.HoleColumn.Append("old");
    RunTexts t;
    if (c.condition != 0) {
        s.ConditionKind = c.condition;
        t.RadioButton1Selected = false;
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
        RefusalCase{"start_of_0_kelvin", 0, [](RunTexts& t) { t.Edit6 = "0"; }, &kM2},
        RefusalCase{"negative_end", 0, [](RunTexts& t) { t.Edit7 = "-5"; }, &kM2},
        RefusalCase{"end_above_1000_1", 0, [](RunTexts& t) { t.Edit7 = "1000.2"; }, &kM3},
        RefusalCase{"start_above_end", 0,
                    [](RunTexts& t) {
                        t.Edit6 = "300";
                        t.Edit7 = "200";
                    },
                    &kM4},
        RefusalCase{"ed1_of_0", 0, [](RunTexts& t) { At(t, DopantInput::Edit1) = "0"; }, &kM5},
        RefusalCase{"ed1_negative_condition_5", 5,
                    [](RunTexts& t) { At(t, DopantInput::Edit1) = "-1"; }, &kM5},
        RefusalCase{"ea1_of_0_condition_2", 2, [](RunTexts& t) { At(t, DopantInput::Edit2) = "0"; },
                    &kM6},
        RefusalCase{"ed2_of_0_condition_4", 4, [](RunTexts& t) { At(t, DopantInput::Edit3) = "0"; },
                    &kM7},
        RefusalCase{"ea2_of_0_condition_4", 4, [](RunTexts& t) { At(t, DopantInput::Edit4) = "0"; },
                    &kM8},
        RefusalCase{"unknown_condition", 0, [](RunTexts& t) { t.RadioButton1Selected = false; },
                    &kM9},
        // 1e303 cm^-3 is a double; in m^-3 it would be infinite.
        RefusalCase{"nd1_infinite_in_m3", 0,
                    [](RunTexts& t) { At(t, DopantInput::ComboBox1) = "1e303"; }, &kNd1TooLarge},
        RefusalCase{"nd2_infinite_in_m3_condition_4", 4,
                    [](RunTexts& t) { At(t, DopantInput::ComboBox3) = "1.8e302"; }, &kNd2TooLarge},
        RefusalCase{"na1_negative_infinite_in_m3_condition_6", 6,
                    [](RunTexts& t) { At(t, DopantInput::ComboBox2) = "-1e308"; }, &kNa1TooLarge},
        RefusalCase{"na2_infinite_in_m3_condition_3", 3,
                    [](RunTexts& t) { At(t, DopantInput::ComboBox4) = "1e303"; }, &kNa2TooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunInputs, concentrations_up_to_the_largest_finite_in_m3_are_taken) {
    TCalcState s;
    RunTexts t;
    t.Edit7 = "11";
    At(t, DopantInput::ComboBox1) = "1.7e302";
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    EXPECT_TRUE(std::isfinite(s.Nd1));
    EXPECT_GT(s.Nd1, 1.6e308);
}

TEST(RunInputs, messages_carry_their_titles_and_icons) {
    EXPECT_EQ(kM2.title, "注意");
    EXPECT_EQ(kM2.icon, MessageIcon::Warning);
    EXPECT_EQ(kM9.title, "警告");
    EXPECT_EQ(kM9.icon, MessageIcon::Error);
    EXPECT_EQ(kM10.title, "情報");
    EXPECT_EQ(kM10.icon, MessageIcon::Information);
    EXPECT_EQ(kNd1TooLarge.title, "注意");
    EXPECT_EQ(kNd1TooLarge.icon, MessageIcon::Warning);
}

TEST(RunInputs, accepts_the_bounds_of_the_temperature_checks) {
    TCalcState s;
    s.TStart = 300;
    for (double end : {1000.0, 1000.1, 300.0}) {
        s.TEnd = end;
        EXPECT_EQ(CheckTemperatures(s), nullptr) << end;
    }
}

TEST(RunInputs, conversion_error_names_the_text_and_keeps_earlier_fields) {
    TCalcState s;
    RunTexts t;
    t.Edit7 = "7OO";
    try {
        RunCalculation(s, t);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), "7OO");
    }
    EXPECT_EQ(s.TStart, 10);
}

TEST(RunInputs, inputs_a_condition_does_not_use_are_never_read) {
    TCalcState s;
    RunTexts t = RunTexts{};
    t.Edit7 = "20";
    At(t, DopantInput::ComboBox2) = "xyz";
    At(t, DopantInput::Edit3) = "設定なし";
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    EXPECT_EQ(s.ConditionKind, 1);
    EXPECT_EQ(s.Na1, 0);
    EXPECT_EQ(s.DeltaEd2, 0);
    EXPECT_EQ(s.Nd1, 1e22);

    TCalcState acceptorOnly;
    acceptorOnly.ConditionKind = 6;
    t.RadioButton1Selected = false;
    t.dopants = {"設定なし", "abc", "", "", "45", "1e15", "", ""};
    ASSERT_EQ(RunCalculation(acceptorOnly, t), nullptr);
    EXPECT_EQ(acceptorOnly.DeltaEd1, 0);
    EXPECT_EQ(acceptorOnly.Na1, 1e21);
}

TEST(RunInputs, run_constants_and_silicon_values) {
    TCalcState s;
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
    TCalcState noSilicon;
    SetRunConstants(noSilicon, false);
    EXPECT_EQ(noSilicon.Eg0, 0);
    EXPECT_EQ(noSilicon.MassElectron, 0);
}

TEST(RunInputs, verdict_gives_holes_on_equality) {
    TCalcState s;
    s.ElectronDensity = 2;
    s.HoleDensity = 1;
    EXPECT_EQ(MajorityCarrier(s).carrier, "電子");
    EXPECT_EQ(MajorityCarrier(s).type, "n型");
    s.HoleDensity = 2;
    EXPECT_EQ(MajorityCarrier(s).carrier, "正孔");
    EXPECT_EQ(MajorityCarrier(s).type, "p型");
}

TEST(RunInputs, record_starts_at_zero) {
    TCalcState s;
    EXPECT_EQ(s.ConditionKind, 0);
    EXPECT_EQ(s.Eg0, 0);
    EXPECT_EQ(s.ResultCount, 0);
    EXPECT_TRUE(s.ResultFileName.empty());
    EXPECT_EQ(s.ColumnRows(), 0);
}

}  // namespace
}  // namespace fermi
