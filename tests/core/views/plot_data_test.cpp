// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/plot_data.h"

#include <gtest/gtest.h>

#include "core/calc/calc_record.h"
#include "core/calc/number_text.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

TEST(PlotRows, plots_k_rows_in_ascending_x_and_leaves_row_0) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    const std::vector<PlotPoint> points = PlotRows(s);
    EXPECT_EQ(s.ResultCount, 6899);
    ASSERT_EQ(points.size(), 6899u);
    // At the temperature as swept, a few ulps from its text's 699.8 K.
    EXPECT_EQ(points.front().x,
              static_cast<double>(1000 / static_cast<long double>(s.SweptTemperatures[6898])));
    EXPECT_NEAR(points.front().x, 1000 / 699.8, 1e-12);
    EXPECT_EQ(points.back().x, 1000 / 10.0);
    for (std::size_t i = 1; i < points.size(); ++i) ASSERT_LT(points[i - 1].x, points[i].x);
    EXPECT_EQ(s.Temperature, 10.0);
    EXPECT_EQ(s.HoleDensity, 0);
    EXPECT_EQ(s.FermiLevel, 1.1488974131);
}

TEST(PlotRows, plot_a_finer_step_at_its_swept_temperatures) {
    for (const char* step : {"0.05", "0.01"}) {
        SCOPED_TRACE(step);
        CalcRecord s;
        ASSERT_EQ(RunCalculation(s, RunInputs{"10", "12", step}), nullptr);
        const std::vector<PlotPoint> points = PlotRows(s);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(s.ResultCount));
        for (std::size_t k = 0; k < points.size(); ++k) {
            const std::size_t row = points.size() - 1 - k;
            ASSERT_EQ(points[k].x, static_cast<double>(
                                       1000 / static_cast<long double>(s.SweptTemperatures[row])))
                << row;
            if (k > 0) {
                ASSERT_LT(points[k - 1].x, points[k].x) << row;
            }
        }
    }
}

TEST(PlotRows, plot_a_result_without_swept_temperatures_from_its_texts) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{"10", "12", "0.05"}), nullptr);
    s.SweptTemperatures.clear();  // as a loaded .kek result holds them
    const std::vector<PlotPoint> points = PlotRows(s);
    ASSERT_FALSE(points.empty());
    std::size_t repeated = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t row = points.size() - 1 - k;
        ASSERT_EQ(points[k].x, 1000 / ParseNumber(s.TemperatureColumn.Element(row))) << row;
        if (k > 0 && points[k].x == points[k - 1].x) ++repeated;
    }
    EXPECT_GT(repeated, 10u);  // 10.05 and 10.1 both read "10.1"
}

TEST(PlotRows, never_reads_beyond_the_columns) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    s.ClearColumns();
    EXPECT_TRUE(PlotRows(s).empty());
    EXPECT_EQ(s.ResultCount, 6899);  // the count is kept for the writers to bound again
}

TEST(PlotRows, equal_temperatures_plot_nothing) {
    CalcRecord s;
    RunInputs t;
    t.start = t.end = "300";
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    EXPECT_TRUE(PlotRows(s).empty());
    EXPECT_EQ(s.ResultCount, 0);
}

TEST(AxisLabels, linear_and_logarithmic_formats) {
    EXPECT_EQ(FormatLinearLabel(0), "0");
    EXPECT_EQ(FormatLinearLabel(12345.6789), "12,345.679");
    EXPECT_EQ(FormatLinearLabel(0.5), "0.5");
    EXPECT_EQ(FormatLinearLabel(2e22), "20,000,000,000,000,000,000,000");
    EXPECT_EQ(FormatLinearLabel(-1500), "-1,500");
    EXPECT_EQ(FormatLogLabel(1e16), "1E+16");
    EXPECT_EQ(FormatLogLabel(0.005), "5E-03");
    EXPECT_EQ(FormatLogLabel(1e100), "1E+100");
}

struct DensityLabelCase {
    const char* name;
    double value;
    const char* label;
};

class DensityLabels : public testing::TestWithParam<DensityLabelCase> {};

TEST_P(DensityLabels, are_short_scientific_texts_above_ten_million) {
    EXPECT_EQ(FormatDensityLabel(GetParam().value), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DensityLabels,
    testing::Values(DensityLabelCase{"zero", 0, "0"},
                    DensityLabelCase{"small_as_the_linear_format", 12345.6789, "12,345.679"},
                    DensityLabelCase{"just_below_ten_million", 9999999, "9,999,999"},
                    DensityLabelCase{"ten_million", 1e7, "1E7"},
                    DensityLabelCase{"a_whole_mantissa", 6e24, "6E24"},
                    DensityLabelCase{"a_decimal_mantissa", 2.5e21, "2.5E21"},
                    // The binary noise of a zoomed tick, as FormatLinearLabel meets it.
                    DensityLabelCase{"tick_noise", 12499999999999998951424.0, "1.25E22"},
                    DensityLabelCase{"negative", -3e22, "-3E22"},
                    DensityLabelCase{"largest_double", 1.7976931348623157e308, "1.798E308"}),
    [](const auto& info) { return std::string(info.param.name); });

// Zoomed axes step in binary fractions; the labels show the decimal value the tick stands
// for, to 15 significant digits, and then round to three decimals.
TEST(AxisLabels, linear_labels_keep_15_significant_digits) {
    EXPECT_EQ(FormatLinearLabel(12499999999999998951424.0), "12,500,000,000,000,000,000,000");
    EXPECT_EQ(FormatLinearLabel(-12499999999999998951424.0), "-12,500,000,000,000,000,000,000");
    EXPECT_EQ(FormatLinearLabel(123456789012345678.0), "123,456,789,012,346,000");
    EXPECT_EQ(FormatLinearLabel(1234.5678901234567), "1,234.568");
    EXPECT_EQ(FormatLinearLabel(2.0004999999999997), "2.001");
    EXPECT_EQ(FormatLinearLabel(999.99950000000001), "1,000");
    EXPECT_EQ(FormatLinearLabel(0.0015), "0.002");
    EXPECT_EQ(FormatLinearLabel(0.00049999), "0");
    EXPECT_EQ(FormatLinearLabel(-0.0004), "0");
    EXPECT_EQ(FormatLinearLabel(1e-300), "0");
    EXPECT_EQ(FormatLinearLabel(1.7976931348623157e308).substr(0, 23), "179,769,313,486,232,000");
}

}  // namespace
}  // namespace fermi
