// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/chart_readout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "core/calc/calc_record.h"
#include "core/calc/number_text.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"
#include "core/views/plot_data.h"

namespace fermi {
namespace {

// Two series on a 100 x 100 pixel plot: x 0 to 10 left to right, y 0 to 1000 bottom to top.
const std::vector<double> kX{1, 2, 3, 4};
const std::vector<double> kRising{100, 400, 700, 1000};
const std::vector<double> kFalling{900, 600, 300, 0};

struct NearestCase {
    const char* name;
    AxisView x, y;
    double px, py;
    std::optional<PointRef> expected;
};

class NearestPointTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestPointTest, finds_the_point_drawn_nearest_the_cursor) {
    const NearestCase& c = GetParam();
    const SeriesPoints series[] = {{kX, kRising}, {kX, kFalling}};
    EXPECT_EQ(NearestPoint(series, c.x, c.y, c.px, c.py), c.expected);
}

constexpr AxisView kFullX{0, 10, 0, 100};
constexpr AxisView kFullY{0, 1000, 100, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestPointTest,
    ::testing::Values(
        NearestCase{"on_a_point", kFullX, kFullY, 20, 60, PointRef{0, 1}},
        NearestCase{"the_other_series_below", kFullX, kFullY, 20, 42, PointRef{1, 1}},
        // Close in x to point 2 but far below it: point 1 of the falling series is nearer.
        NearestCase{"pixels_not_x_decide", kFullX, kFullY, 26, 42, PointRef{1, 1}},
        // Point 1 of the rising series lies just left of the view, level with the cursor.
        NearestCase{
            "zoomed_in_skips_points_out_of_view", {2.5, 10, 0, 100}, kFullY, 0, 60, PointRef{1, 2}},
        NearestCase{"nothing_in_view", {5, 10, 0, 100}, kFullY, 50, 50, std::nullopt},
        // On a logarithmic axis the density 0 under the cursor has no place; 1000 lies at
        // the top and 100 a third of the way up.
        NearestCase{
            "logarithmic_skips_zero", kFullX, {1, 1000, 100, 0, true}, 40, 100, PointRef{0, 0}},
        NearestCase{
            "logarithmic_distance", kFullX, {1, 1000, 100, 0, true}, 40, 0, PointRef{0, 3}}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return info.param.name; });

struct ClipCase {
    const char* name;
    std::vector<double> x, y;
    AxisView yAxis;
    std::vector<double> clippedX, clippedY;  // NaN in y: a gap
};

class ClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, cuts_the_line_at_the_view) {
    const ClipCase& c = GetParam();
    const SeriesData out = ClipToView({c.x, c.y}, {0, 10, 0, 100}, c.yAxis);
    ASSERT_EQ(out.x.size(), c.clippedX.size());
    ASSERT_EQ(out.y.size(), c.clippedY.size());
    for (std::size_t i = 0; i < out.x.size(); ++i) {
        EXPECT_NEAR(out.x[i], c.clippedX[i], 1e-12) << i;
        if (std::isnan(c.clippedY[i])) {
            EXPECT_TRUE(std::isnan(out.y[i])) << i;
        } else {
            EXPECT_NEAR(out.y[i], c.clippedY[i], 1e-9 * std::fabs(c.clippedY[i])) << i;
        }
    }
}

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();
constexpr AxisView kTenY{0, 10, 100, 0};
constexpr AxisView kLogY{1, 1e10, 100, 0, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTest,
    ::testing::Values(
        ClipCase{"inside_unchanged", {1, 2, 3}, {1, 2, 3}, kTenY, {1, 2, 3}, {1, 2, 3}},
        ClipCase{"peak_above_is_cut",
                 {1, 2, 3},
                 {5, 15, 5},
                 kTenY,
                 {1, 1.5, 2.5, 2.5, 3},
                 {5, 10, kGap, 10, 5}},
        ClipCase{"segment_outside_is_dropped",
                 {1, 2, 3, 4},
                 {5, 15, 15, 5},
                 kTenY,
                 {1, 1.5, 3.5, 3.5, 4},
                 {5, 10, kGap, 10, 5}},
        ClipCase{"beyond_the_right_edge", {8, 12}, {0, 4}, kTenY, {8, 10}, {0, 2}},
        ClipCase{"logarithmic_fall_below_the_view",
                 {1, 2},
                 {1e5, 1e-10},
                 kLogY,
                 {1, 1 + 1.0 / 3},
                 {1e5, 1}},
        ClipCase{"zero_on_a_logarithmic_axis_breaks",
                 {1, 2, 3, 4},
                 {10, 0, 10, 100},
                 kLogY,
                 {1, 3, 3, 4},
                 {10, kGap, 10, 100}},
        ClipCase{"nothing_in_view", {1, 2}, {20, 30}, kTenY, {}, {}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

struct ReadoutCase {
    const char* name;
    SeriesQuantity quantity;
    double x, y;
    const char* expected;
    int decimals = 1;
};

class ReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutTest, names_temperature_inverse_and_value_with_unit) {
    const ReadoutCase& c = GetParam();
    EXPECT_EQ(ReadoutText(c.quantity, c.x, c.y, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutTest,
    ::testing::Values(ReadoutCase{"density",
                                  {"電子密度", "m⁻³", ValueStyle::General},
                                  1000 / 300.0,
                                  1.2345e22,
                                  "T = 300.0 K　1000/T = 3.3333　電子密度 = 1.2345E22 m⁻³"},
                      ReadoutCase{"fermi_level",
                                  {"フェルミ準位", "eV", ValueStyle::Fixed10},
                                  1000 / 699.8,
                                  0.5612345678,
                                  "T = 699.8 K　1000/T = 1.4290　フェルミ準位 = 0.5612345678 eV"},
                      ReadoutCase{"fraction_without_unit",
                                  {"ND1 イオン化率", "", ValueStyle::Fraction},
                                  100,
                                  0.25,
                                  "T = 10.0 K　1000/T = 100.0000　ND1 イオン化率 = 0.25"},
                      ReadoutCase{"small_fraction",
                                  {"NA2 イオン化率", "", ValueStyle::Fraction},
                                  50,
                                  1.23456789e-9,
                                  "T = 20.0 K　1000/T = 50.0000　NA2 イオン化率 = 1.23457E-09"},
                      ReadoutCase{"point_of_a_step_finer_than_the_texts",
                                  {"電子密度", "m⁻³", ValueStyle::General},
                                  1000 / 10.05,
                                  4e12,
                                  "T = 10.05 K　1000/T = 99.5025　電子密度 = 4000000000000 m⁻³",
                                  2}),
    [](const ::testing::TestParamInfo<ReadoutCase>& info) { return info.param.name; });

// The texts read back from the plotted numbers are the texts of the table's rows.
TEST(ChartTexts, give_back_the_texts_of_every_plotted_row) {
    CalcRecord s;
    RunInputs t;
    t.step = "0.1";
    t.selections.condition = 4;
    s.ConditionKind = 4;
    t.dopants = {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    const std::vector<PlotPoint> points = PlotRows(s);
    ASSERT_EQ(points.size(), 6899u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t row = points.size() - 1 - k;
        const PlotPoint& p = points[k];
        ASSERT_EQ(TemperatureText(p.x), s.TemperatureColumn.Element(row)) << row;
        ASSERT_EQ(ValueText(ValueStyle::Fixed10, p.fermi), s.FermiColumn.Element(row)) << row;
        ASSERT_EQ(ValueText(ValueStyle::General, p.electron), s.ElectronColumn.Element(row));
        ASSERT_EQ(ValueText(ValueStyle::General, p.hole), s.HoleColumn.Element(row));
    }
}

// A step finer than the texts' 0.1 K: each point sits at its temperature as swept, and its
// text shows as many decimals as tell it from its neighbours.
TEST(ChartTexts, name_the_swept_temperature_of_a_finer_step) {
    for (const char* step : {"0.05", "0.01"}) {
        SCOPED_TRACE(step);
        CalcRecord s;
        ASSERT_EQ(RunCalculation(s, RunInputs{"10", "30", step}), nullptr);
        const std::vector<PlotPoint> points = PlotRows(s);
        ASSERT_GE(points.size(), 399u);
        std::vector<double> x;
        for (const PlotPoint& p : points) x.push_back(p.x);
        constexpr int decimals = 2;  // 0.05 K and 0.01 K alike
        for (std::size_t k = 0; k < points.size(); ++k) {
            const std::size_t row = points.size() - 1 - k;
            const double kelvin = s.SweptTemperatures[row];
            ASSERT_EQ(points[k].x, static_cast<double>(1000 / static_cast<long double>(kelvin)));
            ASSERT_EQ(KelvinDecimals(KelvinSpacing(x, k)), decimals) << row;
            ASSERT_EQ(TemperatureText(points[k].x, decimals), FormatFixed(kelvin, decimals)) << row;
        }
        EXPECT_EQ(TemperatureText(points.back().x, decimals), "10.00");
        EXPECT_EQ(TemperatureText(points[points.size() - 2].x, decimals),
                  std::string(step) == "0.05" ? "10.05" : "10.01");
    }
}

TEST(PointsTable, shows_the_decimals_a_finer_step_needs_and_joins_curves_at_one_temperature) {
    // A result by 0.05 K and a reference by 0.1 K swept from elsewhere: at 10.1 K the two
    // temperatures differ in their last bits and still make one line.
    const std::vector<double> resultX{1000 / 10.1, 1000 / 10.05, 1000 / 10.0};
    const std::vector<double> result{3, 2, 1};
    const std::vector<double> referenceX{1000 / std::nextafter(10.1, 11.0), 1000 / 10.0};
    const std::vector<double> reference{30, 10};
    const SeriesQuantity quantities[] = {{"電子密度", "m⁻³", ValueStyle::General},
                                         {"参照", "m⁻³", ValueStyle::General}};
    const SeriesPoints series[] = {{resultX, result}, {referenceX, reference}};
    const std::string table = PointsTable(quantities, series);
    EXPECT_EQ(table.substr(table.find('\n') + 1, 5), "10.00");
    EXPECT_NE(table.find("\n10.05\t"), std::string::npos) << table;
    EXPECT_NE(table.find("\n10.10\t"), std::string::npos) << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4) << table;
}

TEST(PointsTable, lists_lowest_temperature_first_and_leaves_missing_points_empty) {
    // As on the logarithmic chart: the hole density 0 at 10 K is not drawn.
    const std::vector<double> electronX{1000 / 20.0, 1000 / 10.0};
    const std::vector<double> electron{3e20, 1e19};
    const std::vector<double> holeX{1000 / 20.0};
    const std::vector<double> hole{2.5e-7};
    const SeriesQuantity quantities[] = {{"電子密度", "m⁻³", ValueStyle::General},
                                         {"正孔密度", "m⁻³", ValueStyle::General}};
    const SeriesPoints series[] = {{electronX, electron}, {holeX, hole}};
    EXPECT_EQ(PointsTable(quantities, series),
              "T (K)\t1000/T\t電子密度 (m⁻³)\t正孔密度 (m⁻³)\n"
              "10.0\t100\t1E19\t\n"
              "20.0\t50\t3E20\t2.5E-7\n");
}

TEST(PointsTable, of_empty_series_is_the_header) {
    const SeriesQuantity quantities[] = {{"フェルミ準位", "eV", ValueStyle::Fixed10}};
    const SeriesPoints series[] = {{{}, {}}};
    EXPECT_EQ(PointsTable(quantities, series), "T (K)\t1000/T\tフェルミ準位 (eV)\n");
}

}  // namespace
}  // namespace fermi
