// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sweep.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "calc/constants.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/row_count.h"

namespace fermi {
namespace {

using ld = long double;

// Literals of the formulas are double constants, promoted inside extended expressions.
constexpr double kMilli = 0.001;
constexpr double kHalf = 0.5;
constexpr double kSlack = 0.01;
constexpr double kTolerance = 1e8;
constexpr int kMaxEvaluations = 100;

// Ionised donor density: N (1 - 1 / (0.5 exp((Ed - Ef) q / kT) + 1)), degeneracy 2.
inline double DonorIonized(double n, double level, double ef, ld q, ld kT) {
    if (n == 0) return 0;
    return static_cast<double>(
        n *
        (1 - 1 / (static_cast<ld>(kHalf) * std::exp((static_cast<ld>(level) - ef) * q / kT) + 1)));
}

// Ionised acceptor density: N / (4 exp((Ea - Ef) q / kT) + 1), degeneracy 4.
inline double AcceptorIonized(double n, double level, double ef, ld q, ld kT) {
    if (n == 0) return 0;
    return static_cast<double>(n / (4 * std::exp((static_cast<ld>(level) - ef) * q / kT) + 1));
}

// The next temperature: the sum is formed in extended precision and stored as a double.
inline double NextTemperature(double t, double step) {
    return static_cast<double>(static_cast<ld>(t) + step);
}

}  // namespace

SweepInputs SweepInputs::From(const TCalcState& s) {
    return SweepInputs{s.TStart,
                       s.TEnd,
                       s.TStep,
                       s.Eg0,
                       s.VarshniAlpha,
                       s.VarshniBeta,
                       s.DeltaEd1,
                       s.DeltaEd2,
                       s.DeltaEa1,
                       s.DeltaEa2,
                       s.Nd1,
                       s.Nd2,
                       s.Na1,
                       s.Na2,
                       s.PlanckH,
                       s.BoltzmannK,
                       s.ElementaryCharge,
                       s.MassElectron,
                       s.MassHole,
                       s.ValleyCount,
                       s.PiValue};
}

SolvedPoint SolveTemperature(const SweepInputs& in, double temperature) {
    SolvedPoint p{};
    const ld t = temperature;
    p.Temperature = temperature;
    p.Eg = static_cast<double>(in.Eg0 - (in.VarshniAlpha * t * t) / (t + in.VarshniBeta));
    p.FermiLevel = static_cast<double>(p.Eg * static_cast<ld>(kHalf));
    p.Ec = p.Eg;
    p.Ev = 0;
    p.Ed1 = static_cast<double>(p.Ec - in.DeltaEd1 * static_cast<ld>(kMilli));
    p.Ed2 = static_cast<double>(p.Ec - in.DeltaEd2 * static_cast<ld>(kMilli));
    p.Ea1 = static_cast<double>(in.DeltaEa1 * static_cast<ld>(kMilli));
    p.Ea2 = static_cast<double>(in.DeltaEa2 * static_cast<ld>(kMilli));
    p.BisectStep = static_cast<double>(p.Eg * static_cast<ld>(kHalf));

    const ld q = in.ElementaryCharge;
    const ld kT = in.BoltzmannK * t;
    // The effective densities of states do not depend on Ef: the same value at every
    // evaluation. The square root takes its argument as a double.
    const ld hh = static_cast<ld>(in.PlanckH) * in.PlanckH;
    const ld xv = 2 * static_cast<ld>(in.PiValue) * in.MassHole * in.BoltzmannK * t / hh;
    const double nv =
        static_cast<double>(std::sqrt(static_cast<ld>(static_cast<double>(xv))) * xv * 2);
    const ld xc = 2 * static_cast<ld>(in.PiValue) * in.MassElectron * in.BoltzmannK * t / hh;
    const double nc = static_cast<double>(std::sqrt(static_cast<ld>(static_cast<double>(xc))) *
                                          (2 * static_cast<ld>(in.ValleyCount)) * xc);
    p.Nv = nv;
    p.Nc = nc;

    double ef = p.FermiLevel;
    int loop = 1;
    int evaluations = 0;
    while (loop <= kMaxEvaluations) {
        ++evaluations;
        p.Nd1Ionized = DonorIonized(in.Nd1, p.Ed1, ef, q, kT);
        p.Na1Ionized = AcceptorIonized(in.Na1, p.Ea1, ef, q, kT);
        p.Nd2Ionized = DonorIonized(in.Nd2, p.Ed2, ef, q, kT);
        p.Na2Ionized = AcceptorIonized(in.Na2, p.Ea2, ef, q, kT);
        p.HoleDensity = static_cast<double>(nv * std::exp(-(static_cast<ld>(ef) - p.Ev) * q / kT));
        p.ElectronDensity =
            static_cast<double>(nc * std::exp(-(static_cast<ld>(p.Ec) - ef) * q / kT));
        const ld positive = static_cast<ld>(p.Nd1Ionized) + p.Nd2Ionized + p.HoleDensity;
        const ld negative = static_cast<ld>(p.ElectronDensity) + p.Na1Ionized + p.Na2Ionized;
        p.ChargeImbalance = static_cast<double>(std::fabs(positive - negative));
        p.PositiveCharge = static_cast<double>(positive);
        p.NegativeCharge = static_cast<double>(negative);
        if (p.ChargeImbalance <= kTolerance) break;
        p.BisectStep = static_cast<double>(p.BisectStep * static_cast<ld>(kHalf));
        if (p.NegativeCharge >= p.PositiveCharge) {
            ef = static_cast<double>(static_cast<ld>(ef) - p.BisectStep);
        } else {
            ef = static_cast<double>(static_cast<ld>(ef) + p.BisectStep);
        }
        ++loop;
    }
    p.FermiLevel = ef;
    p.LoopIndex = loop;
    p.Evaluations = evaluations;
    return p;
}

std::vector<double> SweepTemperatures(double tStart, double tEnd, double tStep, long long maxRows) {
    std::vector<double> temps;
    double t = tStart;
    const ld last = static_cast<ld>(tEnd) + kSlack;
    while (last >= t) {
        if (static_cast<long long>(temps.size()) >= maxRows) {
            throw InputRefused("計算する温度の数が " + IntToStr(maxRows) +
                               " を超えます。温度範囲か温度間隔を見直してください");
        }
        temps.push_back(t);
        const double next = NextTemperature(t, tStep);
        if (!(next > t)) {
            throw InputRefused("温度間隔が小さすぎるため、温度が進みません");
        }
        t = next;
    }
    return temps;
}

void RecordRow(TCalcState& s, const SolvedPoint& p) {
    s.Temperature = p.Temperature;
    s.Eg = p.Eg;
    s.Ec = p.Ec;
    s.Ev = p.Ev;
    s.Ed1 = p.Ed1;
    s.Ed2 = p.Ed2;
    s.Ea1 = p.Ea1;
    s.Ea2 = p.Ea2;
    s.FermiLevel = p.FermiLevel;
    s.BisectStep = p.BisectStep;
    s.Nd1Ionized = p.Nd1Ionized;
    s.Nd2Ionized = p.Nd2Ionized;
    s.Na1Ionized = p.Na1Ionized;
    s.Na2Ionized = p.Na2Ionized;
    s.Nc = p.Nc;
    s.Nv = p.Nv;
    s.ElectronDensity = p.ElectronDensity;
    s.HoleDensity = p.HoleDensity;
    s.PositiveCharge = p.PositiveCharge;
    s.NegativeCharge = p.NegativeCharge;
    s.ChargeImbalance = p.ChargeImbalance;
    s.LoopIndex = p.LoopIndex;

    const int r = s.ResultCount;
    const std::string index = IntToStr(r);
    s.TemperatureColumn.Append(index);
    s.FermiColumn.Append(index);
    s.ElectronColumn.Append(index);
    s.HoleColumn.Append(index);
    s.TemperatureColumn.Element(r) = FormatFixed(p.Temperature, 1);
    s.FermiColumn.Element(r) = FormatFixed(p.FermiLevel, 10);
    s.ElectronColumn.Element(r) = FloatToStr(p.ElectronDensity);
    s.HoleColumn.Element(r) = FloatToStr(p.HoleDensity);
    s.InverseTemperature = static_cast<double>(1000 / static_cast<ld>(p.Temperature));
    s.ResultCount = r + 1;
}

void RunSweep(TCalcState& s, SweepObserver* observer, unsigned threads) {
    const std::vector<double> temps = SweepTemperatures(s.TStart, s.TEnd, s.TStep, kMaxSweepRows);
    const SweepInputs in = SweepInputs::From(s);
    std::vector<SolvedPoint> solved(temps.size());
    std::vector<RowDiagnostics> diagnostics(temps.size());

    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    constexpr std::size_t kChunk = 64;
    const std::size_t chunks = (temps.size() + kChunk - 1) / kChunk;
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, chunks));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t c = next++; c < chunks; c = next++) {
            const std::size_t end = std::min(temps.size(), (c + 1) * kChunk);
            for (std::size_t i = c * kChunk; i < end; ++i) {
                solved[i] = SolveTemperature(in, temps[i]);
                diagnostics[i] = Diagnose(in, solved[i]);
            }
        }
    };
    if (threads <= 1) {
        work();
    } else {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
        work();
    }

    const long long rows = temps.empty() ? 0 : RowCount(s.TStart, s.TEnd, s.TStep);
    for (std::size_t i = 0; i < solved.size(); ++i) {
        s.GridRowCount = static_cast<std::int32_t>(rows + 3);
        if (observer) observer->GridRowCountChanged(s.GridRowCount);
        const auto r = static_cast<std::size_t>(s.ResultCount);
        if (s.Diagnostics.size() <= r) s.Diagnostics.resize(r + 1);
        s.Diagnostics[r] = diagnostics[i];
        RecordRow(s, solved[i]);
        if (observer) observer->RowRecorded(s.ResultCount - 1);
    }
    s.Temperature = temps.empty() ? s.TStart : NextTemperature(temps.back(), s.TStep);
}

}  // namespace fermi
