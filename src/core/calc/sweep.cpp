// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/sweep.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/language.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"
#include "core/numeric/extended_sum.h"
#include "core/numeric/log_sum.h"
#include "core/numeric/quick_expl.h"
#include "core/numeric/safeguarded_newton.h"
#include "core/numeric/softplus.h"

namespace fermi {
namespace {

using ld = long double;

// Literals of the formulas are double constants, promoted inside extended expressions.
constexpr double kMilli = 0.001;
constexpr double kHalf = 0.5;
constexpr double kSlack = 0.01;
constexpr double kTolerance = 1e8;
constexpr int kMaxEvaluations = 100;

// The charges from their exponentials e, as every solver rounds them: extended products
// and quotients of the double densities, stored as doubles.
// Ionised donor density: N (1 - 1 / (0.5 e + 1)), e = exp((Ed - Ef) q / kT), degeneracy 2.
inline double DonorOf(double n, ld e) {
    return static_cast<double>(n * (1 - 1 / (static_cast<ld>(kHalf) * e + 1)));
}
// Ionised acceptor density: N / (4 e + 1), e = exp((Ea - Ef) q / kT), degeneracy 4.
inline double AcceptorOf(double n, ld e) {
    return static_cast<double>(n / (4 * e + 1));
}
// A free-carrier density: the density of states times e.
inline double CarrierOf(double states, ld e) {
    return static_cast<double>(states * e);
}

// The exponent of a level's term: (level - Ef) q / kT.
inline ld LevelExponent(double level, double ef, ld q, ld kT) {
    return (static_cast<ld>(level) - ef) * q / kT;
}

inline double DonorIonized(double n, double level, double ef, ld q, ld kT) {
    if (n == 0) return 0;
    return DonorOf(n, std::exp(LevelExponent(level, ef, q, kT)));
}

inline double AcceptorIonized(double n, double level, double ef, ld q, ld kT) {
    if (n == 0) return 0;
    return AcceptorOf(n, std::exp(LevelExponent(level, ef, q, kT)));
}

// The next temperature: the sum is formed in extended precision and stored as a double.
inline double NextTemperature(double t, double step) {
    return static_cast<double>(static_cast<ld>(t) + step);
}

}  // namespace

SweepInputs SweepInputs::From(const CalcRecord& s) {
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
                       InCubicMetres(s.Nd1),
                       InCubicMetres(s.Nd2),
                       InCubicMetres(s.Na1),
                       InCubicMetres(s.Na2),
                       s.PlanckH,
                       s.BoltzmannK,
                       s.ElementaryCharge,
                       s.MassElectron,
                       s.MassHole,
                       s.ValleyCount,
                       s.PiValue};
}

namespace {

// One temperature's fixed quantities: the band edges, levels, densities of states and
// the bisection's start, with the two constants of every exponent.
struct Setting {
    SolvedPoint p;
    ld q, kT;
};

}  // namespace

BandLevels PlaceLevels(const SweepInputs& in, double temperature) {
    const ld t = temperature;
    BandLevels l{};
    l.Eg = static_cast<double>(in.Eg0 - (in.VarshniAlpha * t * t) / (t + in.VarshniBeta));
    l.Ec = l.Eg;
    l.Ev = 0;
    l.Ed1 = static_cast<double>(l.Ec - in.DeltaEd1 * static_cast<ld>(kMilli));
    l.Ed2 = static_cast<double>(l.Ec - in.DeltaEd2 * static_cast<ld>(kMilli));
    l.Ea1 = static_cast<double>(in.DeltaEa1 * static_cast<ld>(kMilli));
    l.Ea2 = static_cast<double>(in.DeltaEa2 * static_cast<ld>(kMilli));
    return l;
}

namespace {

Setting Place(const SweepInputs& in, double temperature) {
    SolvedPoint p{};
    const ld t = temperature;
    const BandLevels l = PlaceLevels(in, temperature);
    p.Temperature = temperature;
    p.Eg = l.Eg;
    p.FermiLevel = static_cast<double>(p.Eg * static_cast<ld>(kHalf));
    p.Ec = l.Ec;
    p.Ev = l.Ev;
    p.Ed1 = l.Ed1;
    p.Ed2 = l.Ed2;
    p.Ea1 = l.Ea1;
    p.Ea2 = l.Ea2;
    p.BisectStep = static_cast<double>(p.Eg * static_cast<ld>(kHalf));

    const ld q = in.ElementaryCharge;
    const ld kT = in.BoltzmannK * t;
    // The effective densities of states do not depend on Ef: the same value at every
    // evaluation. The square root takes its argument as a double.
    const ld hh = static_cast<ld>(in.PlanckH) * in.PlanckH;
    const ld xv = 2 * static_cast<ld>(in.PiValue) * in.MassHole * in.BoltzmannK * t / hh;
    p.Nv = static_cast<double>(std::sqrt(static_cast<ld>(static_cast<double>(xv))) * xv * 2);
    const ld xc = 2 * static_cast<ld>(in.PiValue) * in.MassElectron * in.BoltzmannK * t / hh;
    p.Nc = static_cast<double>(std::sqrt(static_cast<ld>(static_cast<double>(xc))) *
                               (2 * static_cast<ld>(in.ValleyCount)) * xc);
    return {p, q, kT};
}

// The charge balance at one Fermi level, computed exactly as the plain loop does.
struct Balance {
    double nd1, na1, nd2, na2, hole, electron;
    ld positive, negative;
    double imbalance;  // |positive - negative|, stored as a double

    bool Stops() const { return imbalance <= kTolerance; }
    bool StepsDown() const {
        return static_cast<double>(negative) >= static_cast<double>(positive);
    }
};

// A charge f(expl(x)) as Evaluate computes it, from the quicker QuickExpl where that pins
// it down. f rises or falls with its exponential (each extended operation and rounding
// keeps the order), so where f at both ends of an interval holding expl's value rounds to
// one double, f at expl's value is that double. The interval: QuickExpl's error, 2^-62,
// and expl's, about 2^-63, with room for eight times that.
constexpr ld kPinnedWidth = 0x1p-59L;

template <class Charge>
double Pinned(ld x, Charge f) {
    if (std::fabs(x) <= numeric::kQuickExplLimit) {
        const ld e = numeric::QuickExpl(x);
        const double low = f(e * (1 - kPinnedWidth));
        const double high = f(e * (1 + kPinnedWidth));
        if (std::bit_cast<std::uint64_t>(low) == std::bit_cast<std::uint64_t>(high)) return low;
    }
    return f(std::exp(x));
}

Balance Evaluate(const SweepInputs& in, const Setting& at, double ef) {
    const SolvedPoint& p = at.p;
    const ld q = at.q;
    const ld kT = at.kT;
    auto donor = [](double n) { return [n](ld e) { return DonorOf(n, e); }; };
    auto acceptor = [](double n) { return [n](ld e) { return AcceptorOf(n, e); }; };
    auto carrier = [](double states) { return [states](ld e) { return CarrierOf(states, e); }; };
    Balance b;
    b.nd1 = in.Nd1 == 0 ? 0 : Pinned(LevelExponent(p.Ed1, ef, q, kT), donor(in.Nd1));
    b.na1 = in.Na1 == 0 ? 0 : Pinned(LevelExponent(p.Ea1, ef, q, kT), acceptor(in.Na1));
    b.nd2 = in.Nd2 == 0 ? 0 : Pinned(LevelExponent(p.Ed2, ef, q, kT), donor(in.Nd2));
    b.na2 = in.Na2 == 0 ? 0 : Pinned(LevelExponent(p.Ea2, ef, q, kT), acceptor(in.Na2));
    b.hole = Pinned(-(static_cast<ld>(ef) - p.Ev) * q / kT, carrier(p.Nv));
    b.electron = Pinned(-(static_cast<ld>(p.Ec) - ef) * q / kT, carrier(p.Nc));
    b.positive = static_cast<ld>(b.nd1) + b.nd2 + b.hole;
    b.negative = static_cast<ld>(b.electron) + b.na1 + b.na2;
    b.imbalance = static_cast<double>(std::fabs(b.positive - b.negative));
    return b;
}

// Why a step can be decided without computing it.
//
// Let P and N be the real-number values of the positive and negative charge formulas,
// with the same double and extended inputs (levels, Nc, Nv, densities, q, kT). As Ef rises
// holes and ionised donors fall and electrons and ionised acceptors rise, so D = P - N
// falls strictly. Each computed density differs from its real value by at most
// e = 2.2e-15 of it: 2^-53 for the rounding to double, and the three extended roundings
// of the exponent's argument, amplified by |argument| <= 11400 wherever expl's result is a
// normal number (elsewhere the error is below 1e-4000 m^-3); expl's own error, about
// 2^-63, and the other extended roundings are far smaller. A donor also loses up to
// 2^-62 Nd absolutely to the cancellation in 1 - 1/(0.5 exp + 1).
//
// Suppose the balance computed at x gives d = pos - neg > M, with
//     M = 1e8 + rho (pos + neg) + 2^-55 (Nd1 + Nd2),  rho = 1e-12.
// Then D(x) >= d - 1.01 e (pos + neg) - 2^-62 (Nd1 + Nd2). For a midpoint y <= x,
// D(y) >= D(x) and P(y) + N(y) <= P(x) + N(x) + D(y) - D(x), so the difference computed
// at y is at least (1 - e) D(y) + e D(x) - e (P(x) + N(x)) - 2^-62 (Nd1 + Nd2)
//     >= d - 2.02 e (pos + neg) - 2^-61 (Nd1 + Nd2) > 1e8 + 0.99 rho (pos + neg),
// which exceeds the tolerance by at least 1e-4 (pos + neg >= d > 1e8), so the stored
// imbalance, rounded to double, is above it: the plain loop does not stop at y. Nor does
// it step down: the difference also exceeds the 2^-52 relative gap at which pos and neg
// could round to the same double. Symmetrically, d < -M at x means every midpoint y >= x
// steps down without stopping (there even equal doubles step down). The margin leaves
// room for about 4e6 ulp of error in expl, whose error here is about 1 ulp. The balance
// at x is also checked to decide its own step the same way.
constexpr ld kMarginRelative = 1e-12L;
constexpr ld kMarginCancellation = 0x1p-55L;

ld Margin(const SweepInputs& in, const Balance& b) {
    return kTolerance + kMarginRelative * (b.positive + b.negative) +
           kMarginCancellation * (static_cast<ld>(in.Nd1) + in.Nd2);
}

// Every midpoint at or below this balance's Fermi level certainly steps up.
bool CertifiesUp(const SweepInputs& in, const Balance& b) {
    return b.positive - b.negative > Margin(in, b) && !b.Stops() && !b.StepsDown();
}

// Every midpoint at or above this balance's Fermi level certainly steps down.
bool CertifiesDown(const SweepInputs& in, const Balance& b) {
    return b.negative - b.positive > Margin(in, b) && !b.Stops() && b.StepsDown();
}

// The argument above holds where every density is finite and each term moves the right
// way: positive constants and densities of states, densities not negative, a gap above 0
// (so that midpoints stay inside it), and charges far from a double's range. A gap of at
// least 2^-900 eV also keeps every midpoint and step a normal double, as the double
// arithmetic of the steps needs.
bool Certifiable(const SweepInputs& in, const Setting& at) {
    const SolvedPoint& p = at.p;
    auto finite = [](double v) { return std::isfinite(v); };
    const bool constants = at.q > 0 && at.kT > 0 && std::isfinite(at.q / at.kT) &&
                           p.Eg >= 0x1p-900 && finite(p.Eg) && p.Nc > 0 && finite(p.Nc) &&
                           p.Nv > 0 && finite(p.Nv) && finite(p.Ed1) && finite(p.Ed2) &&
                           finite(p.Ea1) && finite(p.Ea2);
    const bool densities = in.Nd1 >= 0 && in.Nd2 >= 0 && in.Na1 >= 0 && in.Na2 >= 0;
    const ld total = static_cast<ld>(in.Nd1) + in.Nd2 + in.Na1 + in.Na2 + p.Nc + p.Nv;
    return constants && densities && total < 1e300L;
}

// The guesses of where to certify: a model of the charges in double precision and in
// logarithms (no overflow at any temperature). A poor guess costs exact evaluations, never
// a different row. They aim where |D| = 1.25 M, to a twentieth of the half width 2M / |D'|
// of the band where steps are uncertain: further out fewer midpoints would be certain,
// further in the certificate could fail.
constexpr double kGuideTarget = 1.25;
constexpr double kBandAccuracy = 0.05;

using LogValue = numeric::ValueSlope<double>;  // the log of a charge and its slope in Ef

class ChargeModel {
  public:
    ChargeModel(const SweepInputs& in, const Setting& at)
        : kTe_(static_cast<double>(at.kT / at.q)),
          ec_(at.p.Ec),
          ev_(at.p.Ev),
          logNc_(std::log(at.p.Nc)),
          logNv_(std::log(at.p.Nv)) {
        AddDopant(donors_, donorCount_, in.Nd1, at.p.Ed1);
        AddDopant(donors_, donorCount_, in.Nd2, at.p.Ed2);
        AddDopant(acceptors_, acceptorCount_, in.Na1, at.p.Ea1);
        AddDopant(acceptors_, acceptorCount_, in.Na2, at.p.Ea2);
        fixed_ = static_cast<double>(kTolerance) +
                 static_cast<double>(kMarginCancellation) * (in.Nd1 + in.Nd2);
        logTargetFixed_ = std::log(kGuideTarget * fixed_);
    }

    bool Usable() const { return kTe_ > 0 && std::isfinite(1 / kTe_); }

    // Logarithms of the positive and negative charge at ef.
    void Charges(double ef, LogValue& positive, LogValue& negative) const {
        // A carrier and up to two dopants a side.
        numeric::LogSum<double, 3> pos, neg;
        pos.Add(logNv_ - (ef - ev_) / kTe_, -1 / kTe_);
        for (int i = 0; i < donorCount_; ++i) {
            // N / (1 + 2 exp((Ef - Ed) / kT))
            const LogValue sp = numeric::SoftplusWithSlope(kLog2 + (ef - donors_[i].level) / kTe_);
            pos.Add(donors_[i].logDensity - sp.value, -sp.slope / kTe_);
        }
        neg.Add(logNc_ - (ec_ - ef) / kTe_, 1 / kTe_);
        for (int i = 0; i < acceptorCount_; ++i) {
            // N / (1 + 4 exp((Ea - Ef) / kT))
            const LogValue sp =
                numeric::SoftplusWithSlope(kLog4 + (acceptors_[i].level - ef) / kTe_);
            neg.Add(acceptors_[i].logDensity - sp.value, sp.slope / kTe_);
        }
        positive = pos.Sum();
        negative = neg.Sum();
    }

    // log((1 - k rho) a) - log((1 + k rho) b + k (M's fixed part)): zero where a - b = k M,
    // k = kGuideTarget.
    LogValue Gap(const LogValue& a, const LogValue& b) const {
        numeric::LogSum<double, 2> rest;
        rest.Add(b.value + kLogWide, b.slope);
        rest.Add(logTargetFixed_, 0);
        const LogValue r = rest.Sum();
        return {a.value + kLogNarrow - r.value, a.slope - r.slope};
    }

    // How close to its target a guess must be: a twentieth of the uncertain band's half
    // width 2M / |D'| at a Fermi level with these charges, and never more than kT / 20
    // (far from the root D' says nothing about the band).
    double Accuracy(const LogValue& positive, const LogValue& negative) const {
        const double pos = std::exp(positive.value);
        const double neg = std::exp(negative.value);
        const double m = fixed_ + static_cast<double>(kMarginRelative) * (pos + neg);
        const double halfBand = 2 * m / (pos * -positive.slope + neg * negative.slope);
        return kBandAccuracy * std::min(halfBand, kTe_);
    }

  private:
    struct Dopant {
        double logDensity, level;
    };
    static void AddDopant(std::array<Dopant, 2>& list, int& count, double n, double level) {
        if (n > 0) list[static_cast<std::size_t>(count++)] = {std::log(n), level};
    }
    static constexpr double kLog2 = 0.69314718055994531;
    static constexpr double kLog4 = 1.3862943611198906;
    static constexpr double kLogNarrow = -kGuideTarget * static_cast<double>(kMarginRelative);
    static constexpr double kLogWide = kGuideTarget * static_cast<double>(kMarginRelative);

    double kTe_, ec_, ev_, logNc_, logNv_;
    double fixed_ = 0, logTargetFixed_ = 0;  // M's part that does not scale with the charges
    std::array<Dopant, 2> donors_{}, acceptors_{};
    int donorCount_ = 0, acceptorCount_ = 0;
};

// The guesses are roots of falling functions of Ef on the gap, which may lie beyond it.
constexpr numeric::NewtonRules<double> kGuideRules{.maxEvaluations = 200,
                                                   .relativeTolerance = 0,
                                                   .scaleFloor = 0,
                                                   .requireHalving = false,
                                                   .endsBracketRoot = false};

struct Guides {
    double low, high;  // certify at these Fermi levels; -inf / +inf: not on that side
};

Guides FindGuides(const SweepInputs& in, const Setting& at, SolverWarmStart* warm) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    Guides g{-kInf, kInf};
    const ChargeModel model(in, at);
    if (!model.Usable()) return g;
    const double lo = 0, hi = at.p.Eg;

    // Each search ends within the accuracy its guess needs there.
    auto lowGap = [&](double ef) {
        LogValue pos{}, neg{};
        model.Charges(ef, pos, neg);
        const LogValue v = model.Gap(pos, neg);
        return numeric::NewtonValue<double>{v.value, v.slope, model.Accuracy(pos, neg)};
    };
    auto highGap = [&](double ef) {
        LogValue pos{}, neg{};
        model.Charges(ef, pos, neg);
        const LogValue v = model.Gap(neg, pos);
        return numeric::NewtonValue<double>{-v.value, -v.slope, model.Accuracy(pos, neg)};
    };
    using numeric::NewtonOutcome;

    const double lowStart = warm && warm->Valid ? warm->Low : at.p.FermiLevel;
    const numeric::NewtonRoot<double> low =
        numeric::SafeguardedNewton(lowGap, lo, hi, lowStart, kGuideRules);
    // Each guess moves outwards by its accuracy and one double, so that it errs away from
    // the root (below the spacing of doubles the band may lie between two of them).
    if (low.outcome == NewtonOutcome::RootAbove) g.low = hi;
    if (low.outcome == NewtonOutcome::Converged) {
        g.low = std::nextafter(low.x - low.tolerance, -kInf);
    }
    // The band is narrow: the high guess lies about k half widths above the low one.
    double highStart = warm && warm->Valid ? warm->High : at.p.FermiLevel;
    if (low.outcome == NewtonOutcome::Converged) {
        highStart = low.x + kGuideTarget * low.tolerance / kBandAccuracy;
    }
    const numeric::NewtonRoot<double> high =
        numeric::SafeguardedNewton(highGap, lo, hi, highStart, kGuideRules);
    if (high.outcome == NewtonOutcome::RootBelow) g.high = lo;
    if (high.outcome == NewtonOutcome::Converged) {
        g.high = std::nextafter(high.x + high.tolerance, kInf);
    }
    if (warm) {
        warm->Valid =
            low.outcome == NewtonOutcome::Converged && high.outcome == NewtonOutcome::Converged;
        warm->Low = low.x;
        warm->High = high.x;
    }
    return g;
}

// A side of the bisection that may be decided without computing: not yet tried, proven
// by an exact balance at its guess, or refused (then every midpoint there is computed).
enum class Side { Untried, Certain, Refused };

// The charge balance in double precision, from double exponentials, with a bound on how far
// its difference of the two sides may lie from the one Evaluate computes at the same level.
// Where the bound leaves no doubt, it decides what Evaluate's balance would, in a fraction
// of the time: whether the search stops there, which way it steps, whether a certificate
// holds. Evaluate's balance is still computed wherever the bound leaves a doubt and for
// every balance a row records.
//
// Each charge here lies within 6.7e-16 of itself from the real value of its formula at its
// own argument x (exp within an ulp, three roundings). That argument, formed in double with
// q / kT as one factor, lies within 3.4e-16 |x| of the extended one Evaluate forms, and no
// charge is more sensitive to x than e^x. Evaluate's charges lie within 2^-53 (the rounding
// to double) and expl's error of the real value at its argument, a donor's also within
// 2^-62 Nd absolutely; a charge whose |x| exceeds 700 lies within 1e-3 m^-3 of its limit,
// which both take. With the roundings of the sums, the two differences of the sides lie
// within 1.0e-15 (pos + neg) + 3.4e-16 sum |x| charge + 2^-61 (Nd1 + Nd2) + 0.01 of each
// other; the bound allows twice that, room for an error of expl up to 2^-54 (it is about
// 2^-63).
constexpr double kQuickArgumentLimit = 700;
constexpr double kQuickRelative = 2e-15;
constexpr double kQuickArgument = 8e-16;
constexpr double kQuickCancellation = 0x1p-60;
constexpr double kQuickAbsolute = 0.02;

struct QuickBalance {
    double positive, negative;
    double error;  // bound on the distance of positive - negative from Evaluate's

    double Difference() const { return positive - negative; }
};

class QuickCharges {
  public:
    QuickCharges(const SweepInputs& in, const Setting& at)
        : beta_(static_cast<double>(at.q / at.kT)),
          p_(at.p),
          nd1_(in.Nd1),
          nd2_(in.Nd2),
          na1_(in.Na1),
          na2_(in.Na2),
          fixedError_(kQuickCancellation * (in.Nd1 + in.Nd2) + kQuickAbsolute) {}

    QuickBalance At(double ef) const {
        double spread = 0;  // the sum of |x| times each charge
        const double hole = Carrier(p_.Nv, -(ef - p_.Ev) * beta_, spread);
        const double electron = Carrier(p_.Nc, -(p_.Ec - ef) * beta_, spread);
        const double nd1 = Donor(nd1_, (p_.Ed1 - ef) * beta_, spread);
        const double nd2 = Donor(nd2_, (p_.Ed2 - ef) * beta_, spread);
        const double na1 = Acceptor(na1_, (p_.Ea1 - ef) * beta_, spread);
        const double na2 = Acceptor(na2_, (p_.Ea2 - ef) * beta_, spread);
        QuickBalance b;
        b.positive = nd1 + nd2 + hole;
        b.negative = electron + na1 + na2;
        b.error =
            kQuickRelative * (b.positive + b.negative) + kQuickArgument * spread + fixedError_;
        return b;
    }

  private:
    static double Carrier(double states, double x, double& spread) {
        if (x < -kQuickArgumentLimit) return 0;
        const double v = states * std::exp(x);
        spread -= v * x;
        return v;
    }
    // N (1 - 1 / (0.5 e^x + 1)) as N t / (1 + t), t = 0.5 e^x, which does not cancel.
    static double Donor(double n, double x, double& spread) {
        if (n == 0 || x < -kQuickArgumentLimit) return 0;
        if (x > kQuickArgumentLimit) return n;
        const double t = 0.5 * std::exp(x);
        const double v = n * (t / (1 + t));
        spread += v * std::fabs(x);
        return v;
    }
    static double Acceptor(double n, double x, double& spread) {
        if (n == 0 || x > kQuickArgumentLimit) return 0;
        if (x < -kQuickArgumentLimit) return n;
        const double v = n / (4 * std::exp(x) + 1);
        spread += v * std::fabs(x);
        return v;
    }

    double beta_;
    const SolvedPoint& p_;
    double nd1_, nd2_, na1_, na2_;
    double fixedError_;
};

// What a quick balance proves of Evaluate's at the same level.
enum class Proof { Up, Down, Unsure };

// The step: a difference beyond the tolerance by more than the bound neither stops nor
// rounds both sides to one double (the bound exceeds 2^-51 of either side).
Proof QuickStep(const QuickBalance& b) {
    const double d = b.Difference();
    const double beyond = kTolerance * (1 + 0x1p-50) + b.error;
    if (d > beyond) return Proof::Up;
    if (-d > beyond) return Proof::Down;
    return Proof::Unsure;
}

// Whether a side's certificate (CertifiesUp, or CertifiesDown) holds: a difference beyond
// the margin by more than the bound holds it, one short of it by more refuses it. The
// margin moves with the sides by 1e-12 of the bound.
enum class Holds { Yes, No, Unsure };

Holds QuickCertificate(const SweepInputs& in, const QuickBalance& b, bool up) {
    const double d = up ? b.Difference() : -b.Difference();
    const double margin = static_cast<double>(kTolerance) +
                          static_cast<double>(kMarginRelative) * (b.positive + b.negative) +
                          static_cast<double>(kMarginCancellation) * (in.Nd1 + in.Nd2);
    const double slack = b.error * (1 + 1e-11) + 0x1p-48 * margin;
    if (d > margin + slack) return Holds::Yes;
    if (d < margin - slack) return Holds::No;
    return Holds::Unsure;
}

// A side's certificate at its guess, from the quick balance where it decides.
bool Certifies(const SweepInputs& in, const Setting& at, const QuickCharges& quick, double ef,
               bool up) {
    switch (QuickCertificate(in, quick.At(ef), up)) {
        case Holds::Yes:
            return true;
        case Holds::No:
            return false;
        case Holds::Unsure:
            break;
    }
    const Balance b = Evaluate(in, at, ef);
    return up ? CertifiesUp(in, b) : CertifiesDown(in, b);
}

}  // namespace

SolvedPoint PlaceTemperature(const SweepInputs& in, double temperature) {
    return Place(in, temperature).p;
}

SolvedPoint SolveTemperaturePlain(const SweepInputs& in, double temperature) {
    const Setting at = Place(in, temperature);
    SolvedPoint p = at.p;
    const ld q = at.q;
    const ld kT = at.kT;
    const double nv = p.Nv;
    const double nc = p.Nc;

    double ef = p.FermiLevel;
    int loop = 1;
    int evaluations = 0;
    while (loop <= kMaxEvaluations) {
        ++evaluations;
        p.Nd1Ionized = DonorIonized(in.Nd1, p.Ed1, ef, q, kT);
        p.Na1Ionized = AcceptorIonized(in.Na1, p.Ea1, ef, q, kT);
        p.Nd2Ionized = DonorIonized(in.Nd2, p.Ed2, ef, q, kT);
        p.Na2Ionized = AcceptorIonized(in.Na2, p.Ea2, ef, q, kT);
        p.HoleDensity = CarrierOf(nv, std::exp(-(static_cast<ld>(ef) - p.Ev) * q / kT));
        p.ElectronDensity = CarrierOf(nc, std::exp(-(static_cast<ld>(p.Ec) - ef) * q / kT));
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
    p.ExactEvaluations = evaluations;
    return p;
}

SolvedPoint SolveTemperature(const SweepInputs& in, double temperature, SolverWarmStart* warm) {
    const Setting at = Place(in, temperature);
    if (!Certifiable(in, at)) {
        if (warm) warm->Valid = false;
        return SolveTemperaturePlain(in, temperature);
    }
    SolvedPoint p = at.p;
    const Guides guides = FindGuides(in, at, warm);

    // The same steps as the plain loop; a midpoint is computed unless a certificate
    // decides it, and a repeated midpoint (once the step is below the spacing of doubles)
    // reuses its balance. The last iteration is never decided by a certificate, so the row
    // comes from a computed balance, as in the plain loop. A balance is computed quickly
    // first and exactly (Evaluate) where the quick one leaves a doubt, where the search
    // may stop and for the last iteration: the row's values are always Evaluate's.
    const QuickCharges quick(in, at);
    Side low = Side::Untried;
    Side high = Side::Untried;
    int exact = 0;
    Balance last{};
    Proof lastStep = Proof::Unsure;  // the step of the balance at lastEf; Unsure: `last` holds it
    double lastEf = 0;
    bool haveLast = false;
    double ef = p.FermiLevel;
    int loop = 1;
    int evaluations = 0;
    while (loop <= kMaxEvaluations) {
        ++evaluations;
        bool certain = false;
        bool down = false;
        const bool final = loop == kMaxEvaluations;
        if (!final) {
            if (ef <= guides.low && low != Side::Refused) {
                if (low == Side::Untried) {
                    ++exact;
                    low =
                        Certifies(in, at, quick, guides.low, true) ? Side::Certain : Side::Refused;
                }
                certain = low == Side::Certain;
            } else if (ef >= guides.high && high != Side::Refused) {
                if (high == Side::Untried) {
                    ++exact;
                    high = Certifies(in, at, quick, guides.high, false) ? Side::Certain
                                                                        : Side::Refused;
                }
                certain = high == Side::Certain;
                down = true;
            }
        }
        if (!certain) {
            if (!haveLast || ef != lastEf) {
                lastStep = final ? Proof::Unsure : QuickStep(quick.At(ef));
                if (lastStep == Proof::Unsure) last = Evaluate(in, at, ef);
                lastEf = ef;
                haveLast = true;
                ++exact;
            } else if (final && lastStep != Proof::Unsure) {
                // The row records this midpoint's balance, which only the quick one decided.
                last = Evaluate(in, at, ef);
                lastStep = Proof::Unsure;
            }
            if (lastStep == Proof::Unsure) {
                if (last.Stops()) break;
                down = last.StepsDown();
            } else {
                down = lastStep == Proof::Down;
            }
        }
        // Halving is exact in both precisions; the sum rounds twice as the plain loop's.
        p.BisectStep *= kHalf;
        ef = numeric::ExtendedSum(ef, down ? -p.BisectStep : p.BisectStep);
        ++loop;
    }
    p.Nd1Ionized = last.nd1;
    p.Na1Ionized = last.na1;
    p.Nd2Ionized = last.nd2;
    p.Na2Ionized = last.na2;
    p.HoleDensity = last.hole;
    p.ElectronDensity = last.electron;
    p.ChargeImbalance = last.imbalance;
    p.PositiveCharge = static_cast<double>(last.positive);
    p.NegativeCharge = static_cast<double>(last.negative);
    p.FermiLevel = ef;
    p.LoopIndex = loop;
    p.Evaluations = evaluations;
    p.ExactEvaluations = exact;
    return p;
}

std::vector<double> SweepTemperatures(double tStart, double tEnd, double tStep, long long maxRows) {
    std::vector<double> temps;
    double t = tStart;
    const ld last = static_cast<ld>(tEnd) + kSlack;
    while (last >= t) {
        if (static_cast<long long>(temps.size()) >= maxRows) {
            constexpr Phrase kTooMany{
                "計算する温度の数が %s を超えます。温度範囲か温度間隔を見直してください",
                "More than %s temperatures to calculate. Narrow the temperature range or widen "
                "the step"};
            throw InputRefused(Format(kTooMany, {DecimalText(maxRows)}));
        }
        temps.push_back(t);
        const double next = NextTemperature(t, tStep);
        if (!(next > t)) {
            constexpr Phrase kNoProgress{"温度間隔が小さすぎるため、温度が進みません",
                                         "The temperature step is too small to advance the "
                                         "temperature"};
            throw InputRefused(std::string(kNoProgress.Text()));
        }
        t = next;
    }
    return temps;
}

namespace {

// The four column texts of a row, made where the row is solved (on any core).
struct RowTexts {
    std::string temperature, fermi, electron, hole;
};

RowTexts FormatRow(const SolvedPoint& p) {
    return {FormatFixed(p.Temperature, 1), FormatFixed(p.FermiLevel, 10),
            GeneralNumberText(p.ElectronDensity), GeneralNumberText(p.HoleDensity)};
}

// The working fields a recorded row leaves in the record.
void SetWorkingFields(CalcRecord& s, const SolvedPoint& p) {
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
    s.InverseTemperature = static_cast<double>(1000 / static_cast<ld>(p.Temperature));
}

// Records the texts as row ResultCount: one element is appended to each column and then
// element r is written (the two differ when the columns are longer than the result).
void AppendTexts(CalcRecord& s, RowTexts texts) {
    const int r = s.ResultCount;
    const auto at = static_cast<std::size_t>(r);
    const std::string index = DecimalText(r);
    s.TemperatureColumn.Append(index);
    s.FermiColumn.Append(index);
    s.ElectronColumn.Append(index);
    s.HoleColumn.Append(index);
    s.TemperatureColumn.Element(at) = std::move(texts.temperature);
    s.FermiColumn.Element(at) = std::move(texts.fermi);
    s.ElectronColumn.Element(at) = std::move(texts.electron);
    s.HoleColumn.Element(at) = std::move(texts.hole);
    s.ResultCount = r + 1;
}

}  // namespace

void RecordRow(CalcRecord& s, const SolvedPoint& p) {
    SetWorkingFields(s, p);
    AppendTexts(s, FormatRow(p));
}

void RunSweep(CalcRecord& s, SweepObserver* observer, unsigned threads, SweepSolver solver) {
    const std::vector<double> temps = SweepTemperatures(s.TStart, s.TEnd, s.TStep, kMaxSweepRows);
    const SweepInputs in = SweepInputs::From(s);
    const std::size_t n = temps.size();
    // Little memory is new to each sweep: diagnostics go straight to their rows, the texts
    // wait in one small block per chunk, and of the solved points only the last is kept
    // (the working fields end with its values, as if every row had set them).
    const auto first = static_cast<std::size_t>(s.ResultCount);
    if (n > 0 && s.Diagnostics.size() < first + n) s.Diagnostics.resize(first + n);
    if (n > 0) {
        if (s.SweptTemperatures.size() < first + n) s.SweptTemperatures.resize(first + n);
        std::copy(temps.begin(), temps.end(),
                  s.SweptTemperatures.begin() + static_cast<std::ptrdiff_t>(first));
    }
    SolvedPoint last{};

    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // Chunks are fixed by index, so each temperature gets the same warm start (and the
    // same count of exact evaluations) however many cores share the work.
    constexpr std::size_t kChunk = 64;
    const std::size_t chunks = (n + kChunk - 1) / kChunk;
    std::vector<std::vector<RowTexts>> texts(chunks);
    const auto done = std::make_unique<std::atomic<bool>[]>(chunks);
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, chunks));

    const long long rows = temps.empty() ? 0 : RowCount(s.TStart, s.TEnd, s.TStep);
    for (ResultColumn* column :
         {&s.TemperatureColumn, &s.FermiColumn, &s.ElectronColumn, &s.HoleColumn}) {
        column->Reserve(static_cast<std::size_t>(column->Count()) + n);
    }
    // Rows are recorded in order by the calling thread, as soon as their chunk is solved.
    std::size_t recorded = 0;
    auto recordSolved = [&] {
        while (recorded < n && done[recorded / kChunk].load(std::memory_order_acquire)) {
            s.GridRowCount = static_cast<std::int32_t>(rows + 3);
            if (observer) observer->GridRowCountChanged(s.GridRowCount);
            AppendTexts(s, std::move(texts[recorded / kChunk][recorded % kChunk]));
            if (observer) observer->RowRecorded(s.ResultCount - 1);
            ++recorded;
        }
    };

    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    auto work = [&](bool caller) {
        for (std::size_t c = next++; c < chunks; c = next++) {
            if (observer && observer->StopRequested()) {
                stopped = true;
                break;
            }
            const std::size_t end = std::min(n, (c + 1) * kChunk);
            std::vector<RowTexts>& out = texts[c];
            out.reserve(end - c * kChunk);
            SolverWarmStart warm;
            for (std::size_t i = c * kChunk; i < end; ++i) {
                const SolvedPoint p = solver == SweepSolver::Plain
                                          ? SolveTemperaturePlain(in, temps[i])
                                          : SolveTemperature(in, temps[i], &warm);
                s.Diagnostics[first + i] = Diagnose(in, p);
                out.push_back(FormatRow(p));
                if (i + 1 == n) last = p;
            }
            done[c].store(true, std::memory_order_release);
            if (caller) recordSolved();
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work, false);
        work(true);
    }
    if (stopped) throw CalculationStopped();
    recordSolved();
    if (n > 0) SetWorkingFields(s, last);
    s.Temperature = temps.empty() ? s.TStart : NextTemperature(temps.back(), s.TStep);
}

}  // namespace fermi
