// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/activation_fit.h"
#include "core/analysis/analysis_input.h"
#include "core/analysis/model_table.h"
#include "core/analysis/regimes.h"
#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/commands/run_command.h"
#include "core/files/kek_file.h"
#include "core/request/run_inputs.h"
#include "core/views/plot_data.h"

namespace fermi {
namespace {

// The expected temperatures below come from solving the model's charge balance with
// 40-digit arithmetic (mpmath) and the same constants: Nc = 12 (2 pi' 0.33 m0 kT/h^2)^1.5,
// Nv = 2 (2 pi' 0.55 m0 kT/h^2)^1.5 (pi' = 3.1415), Eg = 1.17 - 4.73e-4 T^2/(T + 636),
// donors with degeneracy 2 and acceptors with 4, the threshold crossed found by bisection
// in T. The closed forms they refine:
// - saturation starts where the majority density reaches 0.9 N; for one donor,
//   n (n + NA) / (ND - NA - n) = (Nc/2) exp(-dE/kT) with n = 0.9 N (119.4 K for 1e16 Sb);
// - saturation ends where it passes 1.1 N; with every dopant ionised n - ni^2/n = N, so
//   ni = sqrt(1.1 * 0.1) N = 0.332 N (618 K for N = 1e22 m^-3);
// - the intrinsic region starts at ni(T) = N (673.9 K for N = 1e22 m^-3);
// - the crossover of the compensated and uncompensated limits is where n = NA:
//   NA (2 NA) / (ND - 2 NA) = (Nc/2) exp(-dE/kT) (54.0 K for NA = 1e15, 27.0 K for 1e13).
// The fitted energies must give back the ionisation energy typed, within the curvature
// that the rows' distance from either limit leaves (under 0.3 meV).
struct Case {
    const char* name;
    int condition;
    DopantTexts dopants;
    const char* from;
    const char* to;
    RegimeStatus status;
    Carrier majority;
    double netDoping;  // m^-3
    // Region edges: a temperature for a boundary, the range end (false) or none (NaN)
    // where the region lies outside the range.
    std::array<RegionPlace, 3> places;
    double saturationStart, saturationEnd, intrinsicStart;
    std::optional<double> uncompensatedDeltaE, compensatedDeltaE;  // meV
    std::optional<double> crossover;                               // K
};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr auto kIn = RegionPlace::InRange;
constexpr auto kBelow = RegionPlace::BelowRange;
constexpr auto kAbove = RegionPlace::AboveRange;

const Case kCases[] = {
    {"single_donor_uncompensated",
     1,
     {"39", "1e16", "", "", "", "", "", ""},
     "10",
     "700",
     RegimeStatus::Found,
     Carrier::Electron,
     1e22,
     {kIn, kIn, kIn},
     119.3804,
     617.9860,
     673.9279,
     39.0,
     std::nullopt,
     std::nullopt},
    {"donor_compensated_by_an_acceptor",
     2,
     {"39", "1e16", "", "", "45", "1e15", "", ""},
     "10",
     "700",
     RegimeStatus::Found,
     Carrier::Electron,
     9e21,
     {kIn, kIn, kIn},
     119.6302,
     613.0720,
     668.1790,
     std::nullopt,
     39.0,
     53.9868},
    {"donor_with_both_limits_in_freeze_out",
     2,
     {"39", "1e16", "", "", "45", "1e13", "", ""},
     "10",
     "700",
     RegimeStatus::Found,
     Carrier::Electron,
     9.99e21,
     {kIn, kIn, kIn},
     119.3829,
     617.9390,
     673.8729,
     39.0,
     39.0,
     26.9761},
    {"acceptor_only",
     6,
     {"", "", "", "", "45", "1e16", "", ""},
     "10",
     "700",
     RegimeStatus::Found,
     Carrier::Hole,
     1e22,
     {kIn, kIn, kIn},
     189.0812,
     618.6361,
     673.9279,
     45.0,
     std::nullopt,
     std::nullopt},
    {"exact_compensation",
     2,
     {"39", "1e16", "", "", "45", "1e16", "", ""},
     "10",
     "700",
     RegimeStatus::NetDopingZero,
     Carrier::Electron,
     0,
     {kAbove, kAbove, kAbove},
     kNone,
     kNone,
     kNone,
     std::nullopt,
     std::nullopt,
     std::nullopt},
    {"range_that_never_leaves_freeze_out",
     1,
     {"39", "1e16", "", "", "", "", "", ""},
     "10",
     "40",
     RegimeStatus::Found,
     Carrier::Electron,
     1e22,
     {kIn, kAbove, kAbove},
     kNone,
     kNone,
     kNone,
     39.0,
     std::nullopt,
     std::nullopt},
    {"range_that_starts_saturated",
     1,
     {"39", "1e16", "", "", "", "", "", ""},
     "300",
     "700",
     RegimeStatus::Found,
     Carrier::Electron,
     1e22,
     {kBelow, kIn, kIn},
     kNone,
     617.9860,
     673.9279,
     std::nullopt,
     std::nullopt,
     std::nullopt},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class RegimesAndFits : public testing::TestWithParam<Case> {};

TEST_P(RegimesAndFits, match_the_hand_checked_values) {
    const Case& c = GetParam();
    CalcRecord s;
    RunInputs inputs{c.from, c.to, "0.1"};
    inputs.selections.condition = c.condition;
    s.ConditionKind = c.condition;
    inputs.dopants = c.dopants;
    ASSERT_EQ(RunCalculation(s, inputs), nullptr);
    const ResultCurve curve = CurveOf(s);
    const Doping doping = DopingOf(s);
    const RegimeAnalysis a = FindRegimes(curve, doping);

    ASSERT_EQ(a.status, c.status);
    EXPECT_DOUBLE_EQ(a.netDoping, c.netDoping);
    const ActivationAnalysis fit = FitActivation(curve, doping, a);
    if (c.status != RegimeStatus::Found) {
        EXPECT_EQ(fit.status, FitStatus::NoRegimes);
        EXPECT_TRUE(RegimeBands(a).empty());
        return;
    }
    EXPECT_EQ(a.majority, c.majority);
    constexpr double kBoundaryTolerance = 0.02;  // K
    const Region& freezeOut = a.Of(Regime::FreezeOut);
    const Region& extrinsic = a.Of(Regime::Extrinsic);
    const Region& intrinsic = a.Of(Regime::Intrinsic);
    EXPECT_EQ(freezeOut.place, c.places[0]);
    EXPECT_EQ(extrinsic.place, c.places[1]);
    EXPECT_EQ(intrinsic.place, c.places[2]);
    if (freezeOut.place == kIn) {
        EXPECT_FALSE(freezeOut.low.boundary);
        EXPECT_DOUBLE_EQ(freezeOut.low.kelvin, curve.kelvin.front());
        EXPECT_EQ(freezeOut.high.boundary, !std::isnan(c.saturationStart));
        if (freezeOut.high.boundary) {
            EXPECT_NEAR(freezeOut.high.kelvin, c.saturationStart, kBoundaryTolerance);
        }
    }
    if (extrinsic.place == kIn) {
        EXPECT_EQ(extrinsic.low.boundary, !std::isnan(c.saturationStart));
        if (extrinsic.low.boundary) {
            EXPECT_NEAR(extrinsic.low.kelvin, c.saturationStart, kBoundaryTolerance);
        }
        ASSERT_TRUE(extrinsic.high.boundary);
        EXPECT_NEAR(extrinsic.high.kelvin, c.saturationEnd, kBoundaryTolerance);
    }
    if (intrinsic.place == kIn) {
        ASSERT_TRUE(intrinsic.low.boundary);
        EXPECT_NEAR(intrinsic.low.kelvin, c.intrinsicStart, kBoundaryTolerance);
        EXPECT_FALSE(intrinsic.high.boundary);
    }

    constexpr double kEnergyTolerance = 0.3;  // meV
    EXPECT_EQ(fit.uncompensated.has_value(), c.uncompensatedDeltaE.has_value());
    EXPECT_EQ(fit.compensated.has_value(), c.compensatedDeltaE.has_value());
    if (fit.uncompensated && c.uncompensatedDeltaE) {
        EXPECT_NEAR(fit.uncompensated->deltaE, *c.uncompensatedDeltaE, kEnergyTolerance);
        // The factor of two the uncompensated slope hides.
        EXPECT_DOUBLE_EQ(fit.uncompensated->deltaE, 2 * fit.uncompensated->slopeEnergy);
        EXPECT_GT(fit.uncompensated->line.rSquared, 0.9998);
    }
    if (fit.compensated && c.compensatedDeltaE) {
        EXPECT_NEAR(fit.compensated->deltaE, *c.compensatedDeltaE, kEnergyTolerance);
        EXPECT_DOUBLE_EQ(fit.compensated->deltaE, fit.compensated->slopeEnergy);
        EXPECT_GT(fit.compensated->line.rSquared, 0.9998);
    }
    EXPECT_EQ(fit.crossoverKelvin.has_value(), c.crossover.has_value());
    if (fit.crossoverKelvin && c.crossover) {
        EXPECT_NEAR(*fit.crossoverKelvin, *c.crossover, kBoundaryTolerance);
    }
    if (freezeOut.place != kIn) {
        EXPECT_EQ(fit.status, FitStatus::NoFreezeOut);
    }
}

INSTANTIATE_TEST_SUITE_P(Analysis, RegimesAndFits, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A step finer than the 0.1 K of the temperature texts repeats them (10.0, 10.1, 10.1,
// 10.2, ...); the analyses read each row's temperature as swept, so the regions and fits
// come out as for 0.1 K, from more rows.
struct FineStep {
    const char* name;
    const char* step;
    std::size_t caseIndex;  // the row of kCases swept by 0.1 K
};

class FinerSteps : public testing::TestWithParam<FineStep> {};

RegimeAnalysis RegimesOf(const CalcRecord& s) {
    return FindRegimes(CurveOf(s), DopingOf(s));
}

TEST_P(FinerSteps, give_the_regions_and_fits_of_the_tenth_of_a_kelvin_sweep) {
    const FineStep& f = GetParam();
    const Case& c = kCases[f.caseIndex];
    CalcRecord tenth, fine;
    for (auto [state, step] : {std::pair{&tenth, "0.1"}, std::pair{&fine, f.step}}) {
        RunInputs inputs{c.from, c.to, step};
        inputs.selections.condition = c.condition;
        state->ConditionKind = c.condition;
        inputs.dopants = c.dopants;
        ASSERT_EQ(RunCalculation(*state, inputs), nullptr);
    }
    // The texts repeat ...
    ASSERT_EQ(fine.TemperatureColumn.Element(1), fine.TemperatureColumn.Element(2));
    const ResultCurve curve = CurveOf(fine);
    ASSERT_EQ(CheckCurve(curve), CurveStatus::Readable);
    // ... the temperatures read are the sweep's.
    EXPECT_EQ(curve.kelvin[1], fine.SweptTemperatures[1]);
    const RegimeAnalysis a = RegimesOf(tenth), b = RegimesOf(fine);
    ASSERT_EQ(b.status, RegimeStatus::Found);
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const Region &x = a.regions[r], &y = b.regions[r];
        ASSERT_EQ(y.place, x.place);
        EXPECT_EQ(y.low.boundary, x.low.boundary);
        EXPECT_EQ(y.high.boundary, x.high.boundary);
        EXPECT_NEAR(y.low.kelvin, x.low.kelvin, 0.01);
        EXPECT_NEAR(y.high.kelvin, x.high.kelvin, 0.1);
    }
    const Doping doping = DopingOf(fine);
    const ActivationAnalysis fa = FitActivation(CurveOf(tenth), doping, a);
    const ActivationAnalysis fb = FitActivation(curve, doping, b);
    ASSERT_EQ(fb.status, fa.status);
    ASSERT_EQ(fb.uncompensated.has_value(), fa.uncompensated.has_value());
    ASSERT_EQ(fb.compensated.has_value(), fa.compensated.has_value());
    if (fa.uncompensated) {
        EXPECT_NEAR(fb.uncompensated->deltaE, fa.uncompensated->deltaE, 0.05);
    }
    if (fa.compensated) {
        EXPECT_NEAR(fb.compensated->deltaE, fa.compensated->deltaE, 0.05);
    }
    ASSERT_EQ(fb.crossoverKelvin.has_value(), fa.crossoverKelvin.has_value());
    if (fa.crossoverKelvin) {
        EXPECT_NEAR(*fb.crossoverKelvin, *fa.crossoverKelvin, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Analysis, FinerSteps,
                         testing::Values(FineStep{"single_donor_by_0_05_K", "0.05", 0},
                                         FineStep{"single_donor_by_0_01_K", "0.01", 0},
                                         FineStep{"compensated_donor_by_0_05_K", "0.05", 1},
                                         FineStep{"compensated_donor_by_0_01_K", "0.01", 1}),
                         [](const testing::TestParamInfo<FineStep>& info) {
                             return std::string(info.param.name);
                         });

// A .kek result keeps only the one-decimal texts: with a finer step they repeat, and the
// page says why no region can be found.
TEST(Regimes, a_kek_result_finer_than_its_texts_says_so) {
    CalcRecord run;
    ASSERT_EQ(RunCalculation(run, RunInputs{"10", "20", "0.05"}), nullptr);
    PlotRows(run);  // as after a Run: the rows the file keeps
    const std::string bytes = KekFileBytes(run, RunInputs{}.dopants);
    CalcRecord loaded;
    ApplyKekFile(loaded, ParseKekFile(bytes, "fine.kek"));
    EXPECT_TRUE(loaded.SweptTemperatures.empty());
    const ResultCurve curve = CurveOf(loaded);
    EXPECT_EQ(curve.textStep, 0.05);
    EXPECT_EQ(CheckCurve(curve), CurveStatus::StepFinerThanTexts);
    const RegimeAnalysis a = FindRegimes(curve, DopingOf(loaded));
    EXPECT_EQ(a.status, RegimeStatus::Unreadable);
    const std::vector<std::string> lines = RegimeLines(a);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("この結果の温度間隔 0.05 K は、記録された温度の文字の分解能 0.1 K "
                             "より細かいため",
                             0),
              0u)
        << lines[0];
    // The same file's rows by 0.1 K are read as before.
    CalcRecord tenth;
    ASSERT_EQ(RunCalculation(tenth, RunInputs{"10", "20", "0.1"}), nullptr);
    PlotRows(tenth);
    CalcRecord tenthLoaded;
    ApplyKekFile(tenthLoaded, ParseKekFile(KekFileBytes(tenth, RunInputs{}.dopants), "t.kek"));
    EXPECT_EQ(CheckCurve(CurveOf(tenthLoaded)), CurveStatus::Readable);
}

TEST(Regimes, say_plainly_what_the_range_does_not_reach) {
    CalcRecord s;
    RunInputs inputs{"10", "40", "0.1"};
    ASSERT_EQ(RunCalculation(s, inputs), nullptr);
    const auto lines = RegimeLines(FindRegimes(CurveOf(s), DopingOf(s)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "凍結領域：10.0 K（範囲の始め）〜40.0 K（範囲の終わり）");
    EXPECT_EQ(lines[2],
              "飽和領域：計算範囲（10.0 K〜40.0 K）の中では達しません（40.0 K より高温側）");
}

TEST(Regimes, bands_span_each_region_on_the_inverse_temperature_axis) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    const RegimeAnalysis a = FindRegimes(CurveOf(s), DopingOf(s));
    const auto bands = RegimeBands(a);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_DOUBLE_EQ(bands[0].xHigh, 1000 / s.TStart);
    EXPECT_DOUBLE_EQ(bands[0].xLow, a.Of(Regime::Extrinsic).low.InverseK());
    for (const RegimeBand& b : bands) EXPECT_LT(b.xLow, b.xHigh);
}

TEST(Regimes, read_the_rows_as_the_charts_read_them) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{"0.1", "1000", "0.1"}), nullptr);
    // The plotting pass sets ResultCount to the rows it draws, as after every Run.
    const std::vector<PlotPoint> plotted = PlotRows(s);  // descending temperature
    const ResultCurve curve = CurveOf(s);
    ASSERT_EQ(curve.Size(), plotted.size());
    ASSERT_EQ(CheckCurve(curve), CurveStatus::Readable);
    for (std::size_t i = 0; i < curve.Size(); ++i) {
        const PlotPoint& p = plotted[plotted.size() - 1 - i];
        ASSERT_EQ(curve.electron[i], p.electron) << i;
        ASSERT_EQ(curve.hole[i], p.hole) << i;
    }
}

TEST(Regimes, a_loaded_result_in_cubic_centimetres_gives_the_same_doping) {
    CalcRecord s;
    s.ConditionKind = 2;
    s.Nd1 = 1e16;
    s.Na1 = 1e15;
    s.Nd2 = 5e15;  // not used by condition 2
    const Doping d = DopingOf(s);
    EXPECT_DOUBLE_EQ(d.Donors(), 1e22);
    EXPECT_DOUBLE_EQ(d.Acceptors(), 1e21);
}

// Hand-checked from the constants: Nc(300 K) = 12 (2 pi' 0.33 m0 k 300 / h^2)^1.5
// = 2.8551e25 m^-3, Nv = 1.0239e25 m^-3, Eg = 1.17 - 4.73e-4 * 90000/936 = 1.124519 eV,
// ni = sqrt(Nc Nv) exp(-Eg q / 2k 300) = 6.1778e15 m^-3 = 6.18e9 cm^-3; the measured fit
// gives 5.29e19 exp(-6726/300) = 9.6956e9 cm^-3 (the paper quotes 9.65e9).
TEST(Model, intrinsic_density_at_300_K_against_the_measured_curve) {
    const ModelPoint m = ModelAt(300);
    EXPECT_NEAR(m.eg, 1.1245192307692, 1e-12);
    EXPECT_NEAR(m.nc / 2.8551366826526e25, 1, 1e-12);
    EXPECT_NEAR(m.nv / 1.0238793354685e25, 1, 1e-12);
    EXPECT_NEAR(m.ni / 6.177799555646e15, 1, 1e-12);
    ASSERT_TRUE(m.measuredNi.has_value());
    EXPECT_NEAR(*m.measuredNi / 9.695570927400e15, 1, 1e-12);
    const NiComparison c = CompareAt300K();
    EXPECT_NEAR(c.ratio, 0.63718, 1e-5);
    EXPECT_NEAR(c.matchingHoleMass, 1.0031, 1e-4);
    EXPECT_FALSE(ModelAt(77).measuredNi.has_value());
    EXPECT_FALSE(ModelAt(341).measuredNi.has_value());
}

// The charts' curves are the table's model: at the table's temperatures that fall on the
// curve (1000/T evenly from 1 to 10 in steps of 0.05) the values are the table's to the
// bit, and a curve ending at 300 K gives there the values `fermicalc-batch --model`
// prints (Eg 1.12452 eV, Nc 2.85514e19 cm^-3, Nv 1.02388e19 cm^-3).
TEST(Model, chart_curves_follow_the_table) {
    const std::vector<ModelPoint> curve = ModelCurve();
    ASSERT_EQ(curve.size(), std::size_t{181});
    EXPECT_EQ(curve.front().kelvin, 1000);
    EXPECT_EQ(curve.back().kelvin, 100);
    for (std::size_t i = 1; i < curve.size(); ++i) EXPECT_LT(curve[i].kelvin, curve[i - 1].kelvin);
    struct OnCurve {
        std::size_t index;
        double kelvin;
    };
    for (const OnCurve& on : {OnCurve{0, 1000}, {20, 500}, {60, 250}, {80, 200}, {180, 100}}) {
        SCOPED_TRACE(on.kelvin);
        const ModelPoint& c = curve[on.index];
        const ModelPoint t = ModelAt(on.kelvin);
        EXPECT_EQ(c.kelvin, on.kelvin);
        EXPECT_EQ(c.eg, t.eg);
        EXPECT_EQ(c.nc, t.nc);
        EXPECT_EQ(c.nv, t.nv);
        EXPECT_EQ(c.ni, t.ni);
    }
    const ModelPoint at300 = ModelCurve(300, 1000, 11).back();
    EXPECT_EQ(at300.kelvin, 300);
    EXPECT_NEAR(at300.eg, 1.12452, 5e-6);
    EXPECT_NEAR(at300.nc / kPerCubicCentimetre / 2.85514e19, 1, 5e-6);
    EXPECT_NEAR(at300.nv / kPerCubicCentimetre / 1.02388e19, 1, 5e-6);
}

// The slope of ln(ni T^-3/2) against 1/T measures Eg - T dEg/dT = Eg0 + alpha beta T^2 /
// (T + beta)^2: 1.2661 eV over 700 K to 1000 K (61 points evenly in 1/T, mpmath), against
// Eg0 = 1.17 eV and Eg = 0.950 eV at the range's middle in 1/T (823.5 K).
TEST(Model, arrhenius_gap_is_the_extrapolated_varshni_gap) {
    const GapFit g = ModelArrheniusGap();
    EXPECT_NEAR(g.gap, 1.266127, 2e-6);
    EXPECT_NEAR(g.tangentGap, g.gap, 0.003);
    EXPECT_LT(g.egMiddle, 0.96);
}

}  // namespace
}  // namespace fermi
