// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc/sweep.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/number_text.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

RunInputs Range(const char* from, const char* to, const char* step) {
    RunInputs t;
    t.start = from;
    t.end = to;
    t.step = step;
    return t;
}

// Counts what the window would do with the grid and the progress bar.
struct CountingObserver : SweepObserver {
    int rows = 0;
    int lastGridRowCount = 0;
    void GridRowCountChanged(int n) override { lastGridRowCount = n; }
    void RowRecorded(int r) override {
        EXPECT_EQ(r, rows);
        ++rows;
    }
};

struct RangeCase {
    const char* name;
    const char *from, *to, *step;
    int rows;
    int gridRows;
    const char* lastTemperature;
};

class SweepRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(SweepRangeTest, records_rows_and_sizes_the_grid) {
    const RangeCase& c = GetParam();
    CalcRecord s;
    CountingObserver observer;
    ASSERT_EQ(RunCalculation(s, Range(c.from, c.to, c.step), &observer), nullptr);
    EXPECT_EQ(s.ResultCount, c.rows);
    EXPECT_EQ(s.TemperatureColumn.Count(), c.rows);
    EXPECT_EQ(s.HoleColumn.Count(), c.rows);
    EXPECT_EQ(observer.rows, c.rows);
    EXPECT_EQ(s.GridRowCount, c.gridRows);
    EXPECT_EQ(observer.lastGridRowCount, c.gridRows);
    EXPECT_EQ(s.TemperatureColumn.Element(0), std::string(c.from) + ".0");
    EXPECT_EQ(s.TemperatureColumn.Element(static_cast<std::size_t>(c.rows - 1)), c.lastTemperature);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SweepRangeTest,
    testing::Values(RangeCase{"tenth_kelvin", "10", "700", "0.1", 6901, 6902, "700.0"},
                    RangeCase{"one_kelvin", "10", "700", "1", 691, 693, "700.0"},
                    RangeCase{"ten_kelvin", "10", "700", "10", 70, 72, "700.0"},
                    RangeCase{"equal_temperatures", "300", "300", "0.1", 1, 3, "300.0"},
                    RangeCase{"slack_admits_10_5", "10", "10.495", "0.1", 6, 7, "10.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sweep, temperature_drifts_by_repeated_addition) {
    const std::vector<double> t = SweepTemperatures(10, 700, 0.1, 100000);
    ASSERT_EQ(t.size(), 6901u);
    EXPECT_EQ(GeneralNumberText(t.back()), "700.000000000091");
    EXPECT_DOUBLE_EQ(t.back(), 700.0000000000906);
    EXPECT_NE(t.back(), 700.0);
}

// Reference rows of one donor (39 meV, 1e16 cm^-3).
TEST(Sweep, reference_values_of_one_donor) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, RunInputs{}), nullptr);
    auto row = [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        return s.TemperatureColumn.Element(at) + ' ' + s.FermiColumn.Element(at) + ' ' +
               s.ElectronColumn.Element(at) + ' ' + s.HoleColumn.Element(at);
    };
    EXPECT_EQ(row(0), "10.0 1.1488974131 4420509295560.34 0");  // p below a double's range
    EXPECT_EQ(row(2900), "300.0 0.9186616606 9.96855152148878E21 3828560976.7345");
    EXPECT_EQ(row(6900), "700.0 0.4860840706 2.15753629423922E22 1.15834488736016E22");
    // The record keeps the last temperature's values; Temperature has moved one step on.
    EXPECT_EQ(GeneralNumberText(s.ElectronDensity), "2.15753629423922E22");
    EXPECT_EQ(FormatFixed(s.Temperature, 1), "700.1");
}

TEST(Sweep, acceptor_only_settles_below_mid_gap_without_donors) {
    CalcRecord s;
    RunInputs t;
    t.selections.condition = 6;
    s.ConditionKind = 6;
    t.dopants = {"設定なし", "設定なし", "", "", "45", "1e15", "", ""};
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    EXPECT_EQ(s.Nd1Ionized, 0);
    EXPECT_EQ(s.Nd2Ionized, 0);
    EXPECT_LT(s.FermiLevel, s.Eg / 2);
    const std::size_t last = static_cast<std::size_t>(s.ResultCount - 1);
    EXPECT_EQ(s.TemperatureColumn.Element(last), "700.0");
    EXPECT_EQ(s.FermiColumn.Element(last), "0.4654170003");
    EXPECT_EQ(s.ElectronColumn.Element(last), "1.53184904809829E22");
    EXPECT_EQ(s.HoleColumn.Element(last), "1.63147350506147E22");
}

TEST(Sweep, parallel_sweep_records_the_same_texts_as_a_serial_one) {
    RunInputs t = Range("0.1", "1000", "0.1");
    t.selections.condition = 4;
    t.dopants = {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
    CalcRecord serial;
    CalcRecord parallel;
    serial.ConditionKind = parallel.ConditionKind = 4;
    ASSERT_EQ(RunCalculation(serial, t, nullptr, 1), nullptr);
    ASSERT_EQ(RunCalculation(parallel, t, nullptr, 4), nullptr);
    ASSERT_EQ(serial.ResultCount, 10000);
    ASSERT_EQ(parallel.ResultCount, serial.ResultCount);
    for (std::size_t i = 0; i < 10000; ++i) {
        ASSERT_EQ(parallel.TemperatureColumn.Element(i), serial.TemperatureColumn.Element(i));
        ASSERT_EQ(parallel.FermiColumn.Element(i), serial.FermiColumn.Element(i)) << i;
        ASSERT_EQ(parallel.ElectronColumn.Element(i), serial.ElectronColumn.Element(i)) << i;
        ASSERT_EQ(parallel.HoleColumn.Element(i), serial.HoleColumn.Element(i)) << i;
    }
    EXPECT_EQ(parallel.Temperature, serial.Temperature);
    EXPECT_EQ(parallel.FermiLevel, serial.FermiLevel);
    EXPECT_EQ(parallel.LoopIndex, serial.LoopIndex);
    EXPECT_EQ(parallel.ChargeImbalance, serial.ChargeImbalance);
    EXPECT_EQ(parallel.InverseTemperature, serial.InverseTemperature);
}

TEST(Sweep, recording_into_longer_columns_overwrites_from_row_0) {
    CalcRecord s;
    ASSERT_EQ(RunCalculation(s, Range("10", "700", "1")), nullptr);
    ASSERT_EQ(s.TemperatureColumn.Count(), 691);
    const std::string old201 = s.TemperatureColumn.Element(201);
    // A second sweep of 201 rows without emptying the columns first.
    s.TStart = 500;
    s.TEnd = 700;
    s.ResultCount = 0;
    RunSweep(s);
    EXPECT_EQ(s.ResultCount, 201);
    EXPECT_EQ(s.TemperatureColumn.Count(), 892);
    EXPECT_EQ(s.FermiColumn.Count(), 892);
    EXPECT_EQ(s.TemperatureColumn.Element(0), "500.0");
    EXPECT_EQ(s.TemperatureColumn.Element(200), "700.0");
    EXPECT_EQ(s.TemperatureColumn.Element(201), old201);
    EXPECT_EQ(s.TemperatureColumn.Element(691), "0");
    EXPECT_EQ(s.HoleColumn.Element(891), "200");
}

TEST(Sweep, refuses_a_sweep_that_cannot_end_or_is_too_long) {
    EXPECT_THROW(SweepTemperatures(10, 10, 1e-30, 100000), InputRefused);
    EXPECT_THROW(SweepTemperatures(10, 20, -1, 100000), InputRefused);
    EXPECT_THROW(SweepTemperatures(1, 1000, 0.001, 100000), InputRefused);
    EXPECT_EQ(SweepTemperatures(300, 200, 0.1, 100000).size(), 0u);
}

// Bit-for-bit equality, NaN included.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Everything the certified solver must share with the plain one: every field but the
// count of exact evaluations.
void ExpectSamePoint(const SolvedPoint& a, const SolvedPoint& b) {
    const double SolvedPoint::*fields[] = {&SolvedPoint::Temperature,
                                           &SolvedPoint::Eg,
                                           &SolvedPoint::Ec,
                                           &SolvedPoint::Ev,
                                           &SolvedPoint::Ed1,
                                           &SolvedPoint::Ed2,
                                           &SolvedPoint::Ea1,
                                           &SolvedPoint::Ea2,
                                           &SolvedPoint::FermiLevel,
                                           &SolvedPoint::BisectStep,
                                           &SolvedPoint::Nd1Ionized,
                                           &SolvedPoint::Nd2Ionized,
                                           &SolvedPoint::Na1Ionized,
                                           &SolvedPoint::Na2Ionized,
                                           &SolvedPoint::Nc,
                                           &SolvedPoint::Nv,
                                           &SolvedPoint::ElectronDensity,
                                           &SolvedPoint::HoleDensity,
                                           &SolvedPoint::PositiveCharge,
                                           &SolvedPoint::NegativeCharge,
                                           &SolvedPoint::ChargeImbalance};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        ASSERT_TRUE(Same(a.*fields[i], b.*fields[i]))
            << "field " << i << " at T = " << a.Temperature << ": " << a.*fields[i] << " vs "
            << b.*fields[i];
    }
    ASSERT_EQ(a.LoopIndex, b.LoopIndex) << "T = " << a.Temperature;
    ASSERT_EQ(a.Evaluations, b.Evaluations) << "T = " << a.Temperature;
}

// Every recorded text, every diagnostic and the working fields the sweep leaves behind.
void ExpectSameSweep(const CalcRecord& certified, const CalcRecord& plain) {
    ASSERT_EQ(certified.ResultCount, plain.ResultCount);
    ASSERT_EQ(certified.Diagnostics.size(), plain.Diagnostics.size());
    for (std::size_t i = 0; i < static_cast<std::size_t>(plain.ResultCount); ++i) {
        ASSERT_EQ(certified.TemperatureColumn.Element(i), plain.TemperatureColumn.Element(i));
        ASSERT_EQ(certified.FermiColumn.Element(i), plain.FermiColumn.Element(i)) << i;
        ASSERT_EQ(certified.ElectronColumn.Element(i), plain.ElectronColumn.Element(i)) << i;
        ASSERT_EQ(certified.HoleColumn.Element(i), plain.HoleColumn.Element(i)) << i;
        const RowDiagnostics& c = certified.Diagnostics[i];
        const RowDiagnostics& p = plain.Diagnostics[i];
        ASSERT_TRUE(Same(c.Temperature, p.Temperature)) << i;
        ASSERT_EQ(c.Evaluations, p.Evaluations) << i;
        ASSERT_TRUE(Same(c.ChargeImbalance, p.ChargeImbalance)) << i;
        ASSERT_EQ(c.Converged, p.Converged) << i;
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_TRUE(Same(c.IonisedFraction[k], p.IonisedFraction[k])) << i;
        }
        ASSERT_EQ(c.Boltzmann, p.Boltzmann) << i;
        ASSERT_EQ(p.ExactEvaluations, p.Evaluations) << i;
        // At most the two certificates besides the midpoints.
        ASSERT_GE(c.ExactEvaluations, 1) << i;
        ASSERT_LE(c.ExactEvaluations, c.Evaluations + 2) << i;
    }
    const double CalcRecord::*fields[] = {&CalcRecord::Temperature,
                                          &CalcRecord::Eg,
                                          &CalcRecord::FermiLevel,
                                          &CalcRecord::BisectStep,
                                          &CalcRecord::Nd1Ionized,
                                          &CalcRecord::Nd2Ionized,
                                          &CalcRecord::Na1Ionized,
                                          &CalcRecord::Na2Ionized,
                                          &CalcRecord::Nc,
                                          &CalcRecord::Nv,
                                          &CalcRecord::ElectronDensity,
                                          &CalcRecord::HoleDensity,
                                          &CalcRecord::PositiveCharge,
                                          &CalcRecord::NegativeCharge,
                                          &CalcRecord::ChargeImbalance,
                                          &CalcRecord::InverseTemperature};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_TRUE(Same(certified.*fields[i], plain.*fields[i])) << "field " << i;
    }
    EXPECT_EQ(certified.LoopIndex, plain.LoopIndex);
}

// Sweeps the same record with both solvers.
void SweepBoth(const CalcRecord& record, CalcRecord& certified, CalcRecord& plain,
               unsigned threads = 0) {
    certified = record;
    plain = record;
    RunSweep(certified, nullptr, threads, SweepSolver::Certified);
    RunSweep(plain, nullptr, threads, SweepSolver::Plain);
}

struct SolverCase {
    const char* name;
    int condition;
    DopantTexts dopants;  // ΔEd1, Nd1, ΔEd2, Nd2, ΔEa1, Na1, ΔEa2, Na2
    const char *from, *to, *step;
};

class SolverComparisonTest : public testing::TestWithParam<SolverCase> {};

TEST_P(SolverComparisonTest, certified_solver_records_the_plain_rows) {
    const SolverCase& c = GetParam();
    CalcRecord record;
    record.ConditionKind = c.condition;
    RunInputs t = Range(c.from, c.to, c.step);
    t.selections.condition = c.condition;
    t.dopants = c.dopants;
    ASSERT_EQ(RunCalculation(record, t), nullptr);
    record.ClearColumns();
    record.ResultCount = 0;
    CalcRecord certified, plain;
    SweepBoth(record, certified, plain);
    ASSERT_GT(plain.ResultCount, 0);
    ExpectSameSweep(certified, plain);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, SolverComparisonTest,
    testing::Values(
        SolverCase{"one_donor", 1, {"39", "1e16", "", "", "", "", "", ""}, "0.1", "1000", "0.9"},
        SolverCase{"donor_and_acceptor",
                   2,
                   {"45", "1e16", "", "", "45", "1e15", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"one_donor_two_acceptors",
                   3,
                   {"54", "1e16", "", "", "67", "2e16", "160", "2e16"},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"two_of_each_largest_sweep",
                   4,
                   {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"},
                   "0.1",
                   "1000",
                   "0.1"},
        SolverCase{"two_donors_one_acceptor",
                   5,
                   {"39", "1e16", "100", "1e16", "45", "1e16", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{
            "one_acceptor", 6, {"", "", "", "", "160", "1e16", "", ""}, "0.1", "1000", "0.9"},
        SolverCase{"lowest_temperatures",
                   4,
                   {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"},
                   "0.1",
                   "5",
                   "0.01"},
        SolverCase{"exact_compensation",
                   2,
                   {"45", "1e16", "", "", "45", "1e16", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"exact_compensation_of_four",
                   4,
                   {"39", "1e16", "100", "2e15", "45", "1e16", "100", "2e15"},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"donors_above_the_band_densities",
                   1,
                   {"45", "1e21", "", "", "", "", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"acceptors_above_the_band_densities",
                   6,
                   {"", "", "", "", "45", "1e21", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"compensated_above_the_band_densities",
                   5,
                   {"45", "1e21", "54", "5e20", "45", "1.5e21", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"densities_below_the_tolerance",
                   2,
                   {"39", "1e5", "", "", "45", "1e3", "", ""},
                   "0.1",
                   "1000",
                   "0.9"},
        SolverCase{"deep_levels",
                   4,
                   {"500", "1e17", "300", "1e16", "400", "1e17", "600", "1e15"},
                   "0.1",
                   "1000",
                   "0.9"}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside what the certificate covers, every midpoint is computed. No door lets a negative
// concentration in (the Run refuses it), so the record of a Run is given one.
TEST(SolverComparison, a_negative_concentration_is_solved_the_plain_way) {
    CalcRecord record;
    record.ConditionKind = 2;
    RunInputs t = Range("1", "1000", "9");
    t.selections.condition = 2;
    t.dopants = {"39", "1e16", "", "", "45", "1e15", "", ""};
    ASSERT_EQ(RunCalculation(record, t), nullptr);
    record.Nd1 = -record.Nd1;
    record.ClearColumns();
    record.ResultCount = 0;
    CalcRecord certified, plain;
    SweepBoth(record, certified, plain);
    ASSERT_GT(plain.ResultCount, 0);
    ExpectSameSweep(certified, plain);
}

TEST(SolverComparison, certificates_spare_most_evaluations_of_the_largest_sweep) {
    RunInputs t = Range("0.1", "1000", "0.1");
    t.selections.condition = 4;
    t.dopants = {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
    CalcRecord s;
    s.ConditionKind = 4;
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    long long steps = 0, exact = 0;
    for (const RowDiagnostics& d : s.Diagnostics) {
        steps += d.Evaluations;
        exact += d.ExactEvaluations;
    }
    // About 55 steps a row, of which about 11 are computed.
    EXPECT_GT(steps, 50 * s.ResultCount);
    EXPECT_LT(exact, 13 * s.ResultCount);
}

// A random record: dopants (some absent, sometimes exactly compensated), often silicon,
// otherwise another material, and a short temperature range anywhere from 0.1 K to 1000 K.
CalcRecord RandomRecord(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    auto logUniform = [&](double lo, double hi) {
        return std::exp(std::log(lo) + unit(rng) * (std::log(hi) - std::log(lo)));
    };
    CalcRecord s;
    const bool silicon = unit(rng) < 0.8;
    if (!silicon) {
        s.Eg0 = 0.2 + 2.8 * unit(rng);
        s.VarshniAlpha = 1e-3 * unit(rng);
        s.VarshniBeta = 1000 * unit(rng);
        s.MeRatio = logUniform(0.02, 3);
        s.MhRatio = logUniform(0.02, 3);
        s.ValleyCount = static_cast<double>(1 + rng() % 6);
    }
    SetRunConstants(s, silicon);
    double* densities[] = {&s.Nd1, &s.Nd2, &s.Na1, &s.Na2};
    double* energies[] = {&s.DeltaEd1, &s.DeltaEd2, &s.DeltaEa1, &s.DeltaEa2};
    for (int i = 0; i < 4; ++i) {
        if (unit(rng) < 0.6) {
            *densities[i] = logUniform(1e5, 1e22);  // cm^-3, as the record keeps them
            *energies[i] = logUniform(1, 600);
        }
    }
    if (unit(rng) < 0.15) {
        s.Na1 = s.Nd1;
        s.Na2 = s.Nd2;
        s.DeltaEa1 = s.DeltaEd1;
        s.DeltaEa2 = s.DeltaEd2;
    }
    s.TStart = logUniform(0.1, 1000);
    s.TStep = logUniform(0.01, 100);
    s.TEnd = std::min(1000.0, s.TStart + s.TStep * static_cast<double>(rng() % 16));
    return s;
}

// FERMI_SOLVER_CASES sets how many records (the labelled long test runs many more).
int CaseCount() {
    const char* text = std::getenv("FERMI_SOLVER_CASES");
    return text ? std::atoi(text) : 300;
}

TEST(SolverDifferential, random_records_match_the_plain_solver) {
    std::mt19937_64 rng(13);
    const int cases = CaseCount();
    for (int n = 0; n < cases; ++n) {
        const CalcRecord record = RandomRecord(rng);
        SCOPED_TRACE(testing::Message() << "case " << n << ", T from " << record.TStart);
        const SweepInputs in = SweepInputs::From(record);
        ASSERT_NO_FATAL_FAILURE(ExpectSamePoint(SolveTemperature(in, record.TStart),
                                                SolveTemperaturePlain(in, record.TStart)));
        CalcRecord certified, plain;
        SweepBoth(record, certified, plain, 1);
        ASSERT_NO_FATAL_FAILURE(ExpectSameSweep(certified, plain));
    }
}

}  // namespace
}  // namespace fermi
