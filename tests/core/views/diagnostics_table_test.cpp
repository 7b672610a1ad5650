// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/diagnostics_table.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/calc/calc_record.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

struct StatusCase {
    const char* name;
    RunInputs texts;
    int condition;
    bool clearDiagnostics;
    bool clearColumns;
    DiagnosticsStatus expected;
};

class StatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTest, follows_the_result_and_its_diagnostics) {
    const StatusCase& c = GetParam();
    CalcRecord s;
    s.ConditionKind = c.condition;
    ASSERT_EQ(RunCalculation(s, c.texts), nullptr);
    if (c.clearDiagnostics) s.Diagnostics.clear();
    if (c.clearColumns) s.ClearColumns();
    EXPECT_EQ(StatusOf(s), c.expected);
}

RunInputs Range(const char* start, const char* end, const char* step) {
    RunInputs t;
    t.start = start;
    t.end = end;
    t.step = step;
    return t;
}

RunInputs Crowded() {
    RunInputs t = Range("300", "310", "1");
    t.dopants = {"39", "1e20", "", "2e15", "", "1e15", "", "1e15"};
    return t;
}

RunInputs Compensated() {
    RunInputs t = Range("140", "160", "1");
    t.selections.condition = 2;
    t.dopants = {"45", "1e16", "", "", "45", "1e16", "", ""};
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusTest,
    ::testing::Values(
        // Its rows near 60 K miss the tolerance, but their Fermi level is pinned down.
        StatusCase{"start_up_run_is_sound", RunInputs{}, 1, false, false, DiagnosticsStatus::Sound},
        StatusCase{"exact_compensation_warns", Compensated(), 2, false, false,
                   DiagnosticsStatus::Warning},
        StatusCase{"room_temperature_is_sound", Range("290", "310", "1"), 1, false, false,
                   DiagnosticsStatus::Sound},
        StatusCase{"crowded_donors_warn", Crowded(), 1, false, false, DiagnosticsStatus::Warning},
        StatusCase{"loaded_result_has_none", RunInputs{}, 1, true, false,
                   DiagnosticsStatus::Absent},
        StatusCase{"cleared_result_is_no_result", RunInputs{}, 1, false, true,
                   DiagnosticsStatus::NoResult}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST(DiagnosticsStatus, of_a_fresh_record_is_no_result) {
    EXPECT_EQ(StatusOf(CalcRecord{}), DiagnosticsStatus::NoResult);
}

struct ColumnsCase {
    const char* name;
    int condition;
    std::vector<std::string> titles;
};

class ColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(ColumnsTest, show_the_dopants_the_condition_uses) {
    const ColumnsCase& c = GetParam();
    CalcRecord s;
    RunInputs t = Range("290", "300", "10");
    t.selections.condition = c.condition;
    t.dopants = {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
    s.ConditionKind = c.condition;
    ASSERT_EQ(RunCalculation(s, t), nullptr);
    std::vector<std::string> titles;
    for (const DiagnosticsColumn& column : DiagnosticsColumns(DopantsInUse(s.Diagnostics))) {
        titles.push_back(column.title);
    }
    EXPECT_EQ(titles, c.titles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnsTest,
    ::testing::Values(ColumnsCase{"donor_only",
                                  1,
                                  {"行", "T (K)", "評価回数", "残差 (m⁻³)", "Ef 不確かさ (kT)",
                                   "ND1 イオン化率", "ボルツマン近似"}},
                      ColumnsCase{"acceptor_only",
                                  6,
                                  {"行", "T (K)", "評価回数", "残差 (m⁻³)", "Ef 不確かさ (kT)",
                                   "NA1 イオン化率", "ボルツマン近似"}},
                      ColumnsCase{"all_four",
                                  4,
                                  {"行", "T (K)", "評価回数", "残差 (m⁻³)", "Ef 不確かさ (kT)",
                                   "ND1 イオン化率", "ND2 イオン化率", "NA1 イオン化率",
                                   "NA2 イオン化率", "ボルツマン近似"}}),
    [](const ::testing::TestParamInfo<ColumnsCase>& info) { return info.param.name; });

TEST(DiagnosticsCell, writes_each_column_of_a_row) {
    RowDiagnostics d;
    d.Temperature = 59.99999999999;
    d.Evaluations = 100;
    d.ChargeImbalance = 123456789.0;
    d.IonisedFraction = {0.5, std::numeric_limits<double>::quiet_NaN(), 0.0123456789, 1};
    d.Boltzmann = false;
    d.FermiUncertainty = 2.25e-14;
    const std::vector<DiagnosticsColumn> columns = DiagnosticsColumns({true, false, true, true});
    std::vector<std::string> cells;
    for (const DiagnosticsColumn& column : columns)
        cells.push_back(DiagnosticsCell(column, d, 500));
    EXPECT_EQ(cells, (std::vector<std::string>{"500", "60.0", "100", "1.235E+08", "2.250E-14",
                                               "0.5", "0.0123457", "1", "いいえ"}));
    // Above 0.5 kT no number is stated; where even the estimate exceeds the gap, "> Eg".
    struct Form {
        double uncertainty;
        bool capped, beyondGap;
        const char* text;
    };
    for (const Form& f :
         {Form{0.5, false, false, "5.000E-01"}, Form{0.51, false, false, "> 0.5 kT"},
          Form{4000, true, false, "> 0.5 kT"}, Form{4000, true, true, "> Eg"}}) {
        d.FermiUncertainty = f.uncertainty;
        d.UncertaintyCapped = f.capped;
        d.UncertaintyBeyondGap = f.beyondGap;
        EXPECT_EQ(DiagnosticsCell(columns[4], d, 500), f.text) << f.uncertainty;
    }
}

TEST(DiagnosticsCell, temperature_shows_the_decimals_of_a_finer_step) {
    RowDiagnostics d;
    d.Temperature = 10.049999999999999;
    const std::vector<DiagnosticsColumn> columns =
        DiagnosticsColumns({true, false, false, false}, 2);
    EXPECT_EQ(DiagnosticsCell(columns[1], d, 1), "10.05");
    std::vector<RowDiagnostics> rows(3);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Temperature = 10 + 0.01 * i;
    EXPECT_EQ(RowKelvinDecimals(rows), 2);
    rows[1].Temperature = 10.1;
    EXPECT_EQ(RowKelvinDecimals(rows), 1);
}

}  // namespace
}  // namespace fermi
