// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/sweep.h"

#include <gtest/gtest.h>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/run_inputs.h"
#include "commands/run_command.h"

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
    TCalcState s;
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
    EXPECT_EQ(FloatToStr(t.back()), "700.000000000091");
    EXPECT_DOUBLE_EQ(t.back(), 700.0000000000906);
    EXPECT_NE(t.back(), 700.0);
}

// Reference rows of one donor (39 meV, 1e16 cm^-3).
TEST(Sweep, reference_values_of_one_donor) {
    TCalcState s;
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
    EXPECT_EQ(FloatToStr(s.ElectronDensity), "2.15753629423922E22");
    EXPECT_EQ(FormatFixed(s.Temperature, 1), "700.1");
}

TEST(Sweep, acceptor_only_settles_below_mid_gap_without_donors) {
    TCalcState s;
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
    TCalcState serial;
    TCalcState parallel;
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
    TCalcState s;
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

}  // namespace
}  // namespace fermi
