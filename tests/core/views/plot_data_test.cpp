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

}  // namespace
}  // namespace fermi
