// SPDX-License-Identifier: GPL-3.0-or-later
// The reference solver against the Run's own rows and its two kinds of statistics against
// each other. Its agreement with a 50-digit solution is checked end to end through the
// batch tool (tests/tools/model_mpmath.py).
#include "core/calc/reference_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/calc/calc_record.h"
#include "core/calc/diagnostics.h"
#include "core/calc/sweep.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

struct Case {
    const char* name;
    int condition;
    DopantTexts dopants;
    const char* start;
    const char* end;
    const char* step;
};

CalcRecord Ran(const Case& c) {
    CalcRecord s;
    s.ConditionKind = c.condition;
    RunInputs t{c.start, c.end, c.step};
    t.selections.condition = c.condition;
    t.dopants = c.dopants;
    EXPECT_EQ(RunCalculation(s, t), nullptr) << c.name;
    return s;
}

const DopantTexts kPhosphorus{"45", "1e16", "", "", "", "", "", ""};
const DopantTexts kCompensated{"45", "1e16", "", "", "45", "1e16", "", ""};
const DopantTexts kAllFour{"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
const DopantTexts kHeavyPhosphorus{"45", "1e20", "", "", "", "", "", ""};

// The distance from the root, in kT, that a row's stated uncertainty allows: the number is
// the bound itself (the gap's width where it is capped).
double Allowed(double u) {
    return u * (1 + 1e-12);
}

class AgainstTheRun : public ::testing::TestWithParam<Case> {};

// Every recorded row lies within the uncertainty its diagnostics state, measured against
// the reference; the rows beyond 1e-3 kT are exactly the flagged ones' kind.
TEST_P(AgainstTheRun, rows_lie_within_their_stated_uncertainty) {
    const Case& c = GetParam();
    const CalcRecord s = Ran(c);
    const ReferenceResult r =
        SolveReferenceSweep(SweepInputs::From(s), CarrierStatistics::Boltzmann);
    ASSERT_EQ(r.Rows(), static_cast<int>(s.Diagnostics.size()));
    const SweepInputs in = SweepInputs::From(s);
    int flagged = 0;
    for (int i = 0; i < r.Rows(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const RowDiagnostics& d = s.Diagnostics[k];
        ASSERT_EQ(r.Temperature[k], d.Temperature);
        ASSERT_EQ(r.InverseTemperature[k],
                  static_cast<double>(1000 / static_cast<long double>(d.Temperature)));
        const double n = std::stod(s.ElectronColumn.Element(k));
        const double kT = in.BoltzmannK * d.Temperature / in.ElementaryCharge;
        if (n > 1e-290 && r.ElectronDensity[k] > 1e-290) {
            const double off = std::fabs(std::log(n / r.ElectronDensity[k]));
            EXPECT_LE(off, Allowed(d.FermiUncertainty) + 1e-12) << c.name << " row " << i;
            if (!d.Uncertain) {
                EXPECT_LE(off, kUncertaintyLimit) << c.name << " row " << i;
            }
        }
        const double ef = std::stod(s.FermiColumn.Element(k));
        EXPECT_LE(std::fabs(ef - r.FermiLevel[k]),
                  Allowed(d.FermiUncertainty) * kT + 0.51e-10)  // 10 decimals shown
            << c.name << " row " << i;
        flagged += d.Uncertain;
    }
    const bool hard = c.dopants == kPhosphorus || c.dopants == kCompensated;
    EXPECT_EQ(flagged > 0, hard) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgainstTheRun,
    ::testing::Values(Case{"start_up", 1, RunInputs{}.dopants, "10", "700", "0.1"},
                      Case{"deep_freeze_out", 1, kPhosphorus, "2", "20", "0.1"},
                      Case{"exact_compensation", 2, kCompensated, "50", "400", "0.5"},
                      Case{"all_four", 4, kAllFour, "5", "1000", "1"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Far from both bands F_1/2(eta) = e^eta (1 - e^eta / 2^1.5 + ...): below eta = -22 the two
// statistics agree to 1e-10 and the roots to the same. (At 5 kT they still differ by
// e^-5 / 2^1.5 = 2.4e-3, so 5 kT is not the limit of agreement at 1e-9.) Near or inside a
// band Boltzmann counts too many carriers for a Fermi level, so the Fermi-Dirac root lies
// higher (n-type) or lower (p-type).
TEST(ReferenceStatistics, agree_far_from_the_bands_and_part_where_degenerate) {
    const Case cases[] = {
        {"start_up", 1, RunInputs{}.dopants, "2", "1000", "1"},
        {"all_four", 4, kAllFour, "2", "1000", "1"},
        {"heavy_donors", 1, kHeavyPhosphorus, "2", "1000", "1"},
        {"heavy_acceptors", 6, {"", "", "", "", "45", "1e20", "", ""}, "2", "1000", "1"}};
    for (const Case& c : cases) {
        const CalcRecord s = Ran(c);
        const SweepInputs in = SweepInputs::From(s);
        const ReferenceResult b =
            SolveReferenceSweep(SweepInputs::From(s), CarrierStatistics::Boltzmann);
        const ReferenceResult f =
            SolveReferenceSweep(SweepInputs::From(s), CarrierStatistics::FermiDirac);
        ASSERT_EQ(b.Rows(), f.Rows());
        int far = 0, degenerate = 0;
        for (int i = 0; i < b.Rows(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            const SolvedPoint at = PlaceTemperature(in, b.Temperature[k]);
            const double kT = in.BoltzmannK * b.Temperature[k] / in.ElementaryCharge;
            const double fromBands =
                std::min(at.Ec - b.FermiLevel[k], b.FermiLevel[k] - at.Ev) / kT;
            // Densities that underflow to subnormal doubles keep fewer digits.
            auto relative = [](double x, double y) {
                return std::fabs(y) < 1e-290 ? 0 : std::fabs(x / y - 1);
            };
            if (fromBands > 22) {
                ++far;
                EXPECT_LE(relative(f.FermiLevel[k], b.FermiLevel[k]), 1e-9) << c.name << i;
                EXPECT_LE(relative(f.ElectronDensity[k], b.ElectronDensity[k]), 1e-9) << c.name;
                EXPECT_LE(relative(f.HoleDensity[k], b.HoleDensity[k]), 1e-9) << c.name << i;
            } else if (fromBands < 1) {
                ++degenerate;
                const bool nType = at.Ec - b.FermiLevel[k] < b.FermiLevel[k] - at.Ev;
                const double shift = (f.FermiLevel[k] - b.FermiLevel[k]) / kT;
                EXPECT_GT(nType ? shift : -shift, 0.05) << c.name << " row " << i;
            }
        }
        EXPECT_GT(far, 0) << c.name;
        if (c.dopants[1] == "1e20" || c.dopants[5] == "1e20") {
            EXPECT_GT(degenerate, 0) << c.name;
        }
    }
}

}  // namespace
}  // namespace fermi
