// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/plot_data.h"

#include <gtest/gtest.h>

#include "calc/run_inputs.h"
#include "commands/run_command.h"

namespace fermi {
namespace {

TEST(PlotRows, plots_k_rows_in_ascending_x_and_leaves_row_0) {
    TCalcState s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    const std::vector<PlotPoint> points = PlotRows(s);
    EXPECT_EQ(s.ResultCount, 6899);
    ASSERT_EQ(points.size(), 6899u);
    EXPECT_EQ(points.front().x, 1000 / 699.8);
    EXPECT_EQ(points.back().x, 1000 / 10.0);
    for (std::size_t i = 1; i < points.size(); ++i) ASSERT_LT(points[i - 1].x, points[i].x);
    EXPECT_EQ(s.Temperature, 10.0);
    EXPECT_EQ(s.HoleDensity, 0);
    EXPECT_EQ(s.FermiLevel, 1.1488974131);
}

TEST(PlotRows, never_reads_beyond_the_columns) {
    TCalcState s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    s.ClearColumns();
    EXPECT_TRUE(PlotRows(s).empty());
    EXPECT_EQ(s.ResultCount, 6899);  // the count is kept for the writers to bound again
}

TEST(PlotRows, equal_temperatures_plot_nothing) {
    TCalcState s;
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
