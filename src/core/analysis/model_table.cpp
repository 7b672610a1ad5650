// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/model_table.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/analysis_text.h"
#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/language.h"
#include "core/calc/number_text.h"
#include "core/calc/sweep.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

using ld = long double;

// The record of a silicon Run without dopants, with the constants the Run sets.
CalcRecord SiliconRun() {
    CalcRecord s;
    SetRunConstants(s, true);
    return s;
}

double ModelNi(const SolvedPoint& p, const SweepInputs& in) {
    const ld kT = static_cast<ld>(in.BoltzmannK) * p.Temperature;
    return static_cast<double>(std::sqrt(static_cast<ld>(p.Nc) * p.Nv) *
                               std::exp(-static_cast<ld>(p.Eg) * in.ElementaryCharge / (2 * kT)));
}

double VarshniGap(const ModelConstants& m, double t) {
    return m.eg0 - m.varshniAlpha * t * t / (t + m.varshniBeta);
}

// Eg - T dEg/dT of the Varshni gap: Eg0 + alpha beta T^2 / (T + beta)^2.
double TangentGap(const ModelConstants& m, double t) {
    const double d = t + m.varshniBeta;
    return m.eg0 + m.varshniAlpha * m.varshniBeta * t * t / (d * d);
}

GapFit FitGap(const std::vector<double>& kelvin, const std::vector<double>& ni) {
    GapFit g;
    std::vector<double> x, y;
    for (std::size_t i = 0; i < kelvin.size(); ++i) {
        x.push_back(1 / kelvin[i]);
        y.push_back(std::log(ni[i]) - 1.5 * std::log(kelvin[i]));
    }
    g.rows = kelvin.size();
    g.lowKelvin = kelvin.front();
    g.highKelvin = kelvin.back();
    g.line = FitStraightLine(x, y);
    g.gap =
        static_cast<double>(-2 * static_cast<ld>(g.line.slope) * kBoltzmannK / kElementaryCharge);
    const ModelConstants m = RunModelConstants();
    const double middle = 2 / (1 / g.lowKelvin + 1 / g.highKelvin);
    g.egMiddle = VarshniGap(m, middle);
    g.tangentGap = TangentGap(m, middle);
    return g;
}

}  // namespace

ModelConstants RunModelConstants() {
    const CalcRecord s = SiliconRun();
    return {s.Eg0, s.VarshniAlpha, s.VarshniBeta, s.MeRatio, s.MhRatio, s.ValleyCount};
}

ModelPoint ModelAt(double kelvin) {
    static const SweepInputs in = SweepInputs::From(SiliconRun());
    const SolvedPoint p = SolveTemperature(in, kelvin);
    ModelPoint m;
    m.kelvin = kelvin;
    m.eg = p.Eg;
    m.nc = p.Nc;
    m.nv = p.Nv;
    m.ni = ModelNi(p, in);
    if (kelvin >= kMeasuredNiLowKelvin && kelvin <= kMeasuredNiHighKelvin)
        m.measuredNi = MeasuredIntrinsicDensity(kelvin);
    return m;
}

const std::vector<double>& ModelTableTemperatures() {
    static const std::vector<double> kelvin{50,  78,  100, 150, 200, 250, 300,
                                            340, 400, 500, 600, 700, 800, 1000};
    return kelvin;
}

std::vector<ModelPoint> ModelCurve(double lowKelvin, double highKelvin, int points) {
    std::vector<ModelPoint> curve;
    const double first = 1000 / highKelvin, last = 1000 / lowKelvin;
    for (int k = 0; k < points; ++k) {
        // The ends exactly, so that the curve starts and stops at the span's temperatures.
        const double kelvin = k == 0 ? highKelvin
                              : k == points - 1
                                  ? lowKelvin
                                  : 1000 / (first + (last - first) * k / (points - 1));
        curve.push_back(ModelAt(kelvin));
    }
    return curve;
}

double MeasuredIntrinsicDensity(double kelvin) {
    const ld t = kelvin;
    return static_cast<double>(5.29e19L * std::pow(t / 300, 2.54L) * std::exp(-6726 / t) *
                               kPerCubicCentimetre);
}

NiComparison CompareAt300K() {
    NiComparison c;
    c.model = ModelAt(300).ni;
    c.measured = MeasuredIntrinsicDensity(300);
    c.quoted = kMeasuredNi300Quoted;
    c.ratio = c.model / c.measured;
    // ni grows as (me mh)^(3/4): the hole mass alone would have to grow by ratio^(-4/3).
    c.matchingHoleMass = RunModelConstants().mhRatio * std::pow(c.ratio, -4.0 / 3.0);
    return c;
}

GapFit ModelArrheniusGap(double lowKelvin, double highKelvin, int points) {
    std::vector<double> kelvin, ni;
    for (int k = 0; k < points; ++k) {
        const double x = 1 / highKelvin + (1 / lowKelvin - 1 / highKelvin) * k / (points - 1);
        kelvin.push_back(1 / x);
    }
    std::reverse(kelvin.begin(), kelvin.end());
    for (double t : kelvin) ni.push_back(ModelAt(t).ni);
    return FitGap(kelvin, ni);
}

std::optional<GapFit> IntrinsicRegionGap(const ResultCurve& c, const RegimeAnalysis& regimes) {
    if (regimes.status != RegimeStatus::Found) return std::nullopt;
    const Region& r = regimes.Of(Regime::Intrinsic);
    if (r.place != RegionPlace::InRange) return std::nullopt;
    std::vector<double> kelvin, ni;
    for (std::size_t i = 0; i < c.Size(); ++i) {
        if (c.kelvin[i] < r.low.kelvin) continue;
        const double v = std::sqrt(c.electron[i]) * std::sqrt(c.hole[i]);
        if (!(v > 0)) continue;
        kelvin.push_back(c.kelvin[i]);
        ni.push_back(v);
    }
    if (kelvin.size() < kMinFitRows) return std::nullopt;
    return FitGap(kelvin, ni);
}

namespace {

constexpr Phrase kGapSentence{
    "%s（%s〜%s）の ln(ni·T^−3/2) を 1/T に当てはめた傾きのギャップは %s eV。これは Eg(T) − "
    "T·dEg/dT（中央の温度で %s eV）、つまり Varshni のギャップの接線を 0 K へ延ばした値で、その"
    "温度の Eg(T) = %s eV でも Eg0 でもありません。",
    "The gap of the slope of ln(ni·T^−3/2) fitted against 1/T for %s (%s–%s) is %s eV. This is "
    "Eg(T) − T·dEg/dT (%s eV at the middle temperature), the tangent of the Varshni gap carried "
    "to 0 K: neither Eg(T) = %s eV at that temperature nor Eg0."};

std::string GapSentence(const GapFit& g, std::string_view what) {
    return Format(kGapSentence, {what, FormatKelvin(g.lowKelvin), FormatKelvin(g.highKelvin),
                                 FormatSignificant(g.gap, 4), FormatSignificant(g.tangentGap, 4),
                                 FormatSignificant(g.egMiddle, 4)});
}

}  // namespace

std::vector<std::string> ModelLines(const NiComparison& ni, const GapFit& modelGap,
                                    const std::optional<GapFit>& resultGap) {
    constexpr Phrase kAt300K{
        "300 K の真性キャリア密度：モデル %s cm⁻³、実測（Misiakos・Tsamakis の式）%s cm⁻³（論文の"
        "値 %s cm⁻³）、比 %s。",
        "Intrinsic carrier density at 300 K: model %s cm⁻³, measured (Misiakos and Tsamakis' "
        "formula) %s cm⁻³ (value in the paper %s cm⁻³), ratio %s."};
    constexpr Phrase kHoleMass{
        "モデルの有効質量、とくに正孔の質量比 %s が小さいため、300 K の ni はおよそ %s cm⁻³ に"
        "なります（実測に合わせるには正孔の質量比がおよそ %s 必要です）。",
        "The model's effective masses, above all the hole mass ratio %s, are small, so ni at "
        "300 K comes out near %s cm⁻³ (matching the measurement would take a hole mass ratio of "
        "about %s)."};
    constexpr Phrase kModelNi{"モデルの ni", "the model's ni"};
    constexpr Phrase kResultIntrinsic{"この結果の真性領域", "the intrinsic region of this result"};
    const double cm3 = kPerCubicCentimetre;
    std::vector<std::string> lines;
    lines.push_back(Format(
        kAt300K, {FormatSignificant(ni.model / cm3, 4), FormatSignificant(ni.measured / cm3, 4),
                  FormatSignificant(ni.quoted / cm3, 3), FormatSignificant(ni.ratio, 3)}));
    lines.push_back(Format(
        kHoleMass, {FormatSignificant(RunModelConstants().mhRatio, 3),
                    FormatSignificant(ni.model / cm3, 2), FormatFixed(ni.matchingHoleMass, 2)}));
    lines.push_back(GapSentence(modelGap, kModelNi.Text()));
    if (resultGap) lines.push_back(GapSentence(*resultGap, kResultIntrinsic.Text()));
    return lines;
}

}  // namespace fermi
