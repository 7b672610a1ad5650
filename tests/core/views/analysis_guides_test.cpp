// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/analysis_guides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/analysis/result_analysis.h"
#include "core/calc/calc_record.h"
#include "core/commands/run_command.h"

namespace fermi {
namespace {

// The start-up Run (one Sb donor, 39 meV, 1e16 cm^-3, 10 K to 700 K): saturation from
// 119.4 K to 618.0 K, the intrinsic region from 673.9 K (the analysis' own tests derive
// these), freeze-out below; one uncompensated fit.
class StartupGuides : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(RunCalculation(s_, RunInputs{}), nullptr);
        analysis_ = AnalyseResult(s_);
    }
    CalcRecord s_;
    ResultAnalysis analysis_;
};

TEST_F(StartupGuides, shade_the_three_regions_from_hot_to_cold_on_the_charts_axis) {
    const std::vector<RegionShade> shades = RegionShades(analysis_.regimes);
    ASSERT_EQ(shades.size(), 3u);
    EXPECT_EQ(shades[0].label, "真性領域");
    EXPECT_EQ(shades[1].label, "飽和領域");
    EXPECT_EQ(shades[2].label, "凍結領域");
    // x = 1000 / T: the intrinsic region from the range's end at 700 K, the freeze-out one
    // to its start at 10 K.
    EXPECT_EQ(shades[0].xLow, 1000 / s_.SweptTemperatures[6900]);  // 700 K as swept
    EXPECT_NEAR(shades[0].xLow, 1000.0 / 700, 1e-12);
    EXPECT_NEAR(shades[0].xHigh, 1000 / 673.93, 1e-3);
    EXPECT_NEAR(shades[1].xLow, 1000 / 617.99, 1e-3);
    EXPECT_NEAR(shades[1].xHigh, 1000 / 119.38, 1e-3);
    EXPECT_DOUBLE_EQ(shades[2].xLow, shades[1].xHigh);
    EXPECT_DOUBLE_EQ(shades[2].xHigh, 1000.0 / 10);
}

// The line must lie on the curve it was fitted to, in the chart's units: x = 1000 / T and
// the density itself in m^-3 (not its logarithm, nor divided by a power of T, either of
// which would be off by orders of magnitude). Near 10 K the Run's rows scatter by several
// per cent about the line (its tolerance leaves the Fermi level loose there).
TEST_F(StartupGuides, fit_line_lies_on_the_fitted_densities) {
    const std::vector<LevelLine> guides = FitGuides(analysis_.fit);
    ASSERT_EQ(guides.size(), 1u);
    // Named after its limit, with the energy it gives: back the 39 meV typed, within the
    // 0.3 meV that the rows' distance from the limit leaves.
    const std::string& label = guides[0].label;
    const std::string prefix = "非補償 ΔE = ", suffix = " meV";
    ASSERT_EQ(label.rfind(prefix, 0), 0u) << label;
    ASSERT_EQ(label.substr(label.size() - suffix.size()), suffix) << label;
    EXPECT_NEAR(std::stod(label.substr(prefix.size())), 39, 0.3) << label;
    ASSERT_GE(guides[0].x.size(), 2u);
    const ResultCurve curve = CurveOf(s_);
    for (std::size_t k = 0; k < guides[0].x.size(); ++k) {
        const double t = 1000 / guides[0].x[k];
        const auto row = std::lower_bound(curve.kelvin.begin(), curve.kelvin.end(), t - 0.05);
        ASSERT_NE(row, curve.kelvin.end());
        const double n = curve.electron[static_cast<std::size_t>(row - curve.kelvin.begin())];
        EXPECT_NEAR(std::log(guides[0].y[k] / n), 0, 0.2) << "at " << t << " K";
        if (k > 0) {
            EXPECT_GT(guides[0].x[k], guides[0].x[k - 1]);
        }
    }
}

TEST(AnalysisGuides, none_without_regions_or_a_fit) {
    EXPECT_TRUE(RegionShades(RegimeAnalysis{}).empty());
    EXPECT_TRUE(FitGuides(ActivationAnalysis{}).empty());
}

}  // namespace
}  // namespace fermi
