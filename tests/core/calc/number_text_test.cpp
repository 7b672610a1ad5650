// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/errors.h"

namespace fermi {
namespace {

struct FloatCase {
    const char* name;
    double value;
    const char* text;
};

class FloatToStrTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrTest, gives_the_general_text) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToStrTest,
    testing::Values(FloatCase{"zero", 0.0, "0"}, FloatCase{"negative_zero", -0.0, "0"},
                    FloatCase{"density_1e16", 1e16, "1E16"},
                    FloatCase{"small_2_5e_5", 2.5e-5, "2.5E-5"},
                    FloatCase{"fixed_636_25", 636.25, "636.25"},
                    FloatCase{"mantissa_1_234e22", 1.234e22, "1.234E22"},
                    FloatCase{"one_e_minus_5", 0.00001, "1E-5"},
                    FloatCase{"fixed_lowest_exponent", 0.0001, "0.0001"},
                    FloatCase{"fixed_0_000123", 0.000123, "0.000123"},
                    FloatCase{"fixed_largest_1e14", 1e14, "100000000000000"},
                    FloatCase{"scientific_from_1e15", 1e15, "1E15"},
                    FloatCase{"mantissa_1_5e22", 1.5e22, "1.5E22"},
                    FloatCase{"negative", -2.5, "-2.5"},
                    FloatCase{"fifteen_digits", 123456789012345678.0, "1.23456789012346E17"},
                    FloatCase{"exact_half_rounds_away", 219881212359210.5, "219881212359211"},
                    FloatCase{"carry_into_new_digit", 9.9999999999999999e22, "1E23"},
                    FloatCase{"carry_to_scientific", 999999999999999.9, "1E15"},
                    FloatCase{"tenth", 0.1, "0.1"}, FloatCase{"integer", 39.0, "39"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    double value;
};

class StrToFloatTest : public testing::TestWithParam<ParseCase> {};

TEST_P(StrToFloatTest, reads_a_number) {
    EXPECT_EQ(StrToFloat(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, StrToFloatTest,
    testing::Values(ParseCase{"integer", "39", 39}, ParseCase{"exponent", "1e16", 1e16},
                    ParseCase{"capital_exponent", "2.5E15", 2.5e15},
                    ParseCase{"spaces_around", "  12  ", 12}, ParseCase{"plus_sign", "+5", 5},
                    ParseCase{"minus_sign", "-3.5", -3.5}, ParseCase{"lone_point", ".", 0},
                    ParseCase{"trailing_point", "5.", 5}, ParseCase{"leading_point", ".5", 0.5},
                    ParseCase{"signed_exponent", "1e-3", 0.001},
                    ParseCase{"underflow_is_zero", "1e-400", 0}, ParseCase{"step", "0.1", 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

class NotANumberTest : public testing::TestWithParam<const char*> {};

TEST_P(NotANumberTest, raises_the_conversion_error_with_the_text) {
    const std::string text = GetParam();
    try {
        StrToFloat(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), text);
        EXPECT_EQ(std::string(e.what()), "'" + text + "' は浮動小数点数ではありません");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, NotANumberTest,
                         testing::Values("", "   ", "inf", "nan", "0x10", "1e", "1e+", "1.2.3",
                                         "設定なし", "1,5", "1e400", "- 5", "5 5", "\t5", "e5", "+",
                                         "12abc"));

TEST(FormatFixed, uses_a_full_stop_and_the_given_decimals) {
    EXPECT_EQ(FormatFixed(0.585, 10), "0.5850000000");
    EXPECT_EQ(FormatFixed(700.0000000000906, 1), "700.0");
    EXPECT_EQ(FormatFixed(10.0, 1), "10.0");
}

}  // namespace
}  // namespace fermi
