// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of the largest sweep's result (10,000 rows): reading the rows back from
// their texts, the regions, the activation-energy fits and the intrinsic region's
// Arrhenius gap, as the window does after every Run.
#include <benchmark/benchmark.h>

#include "bench/largest_sweep.h"
#include "core/analysis/result_analysis.h"
#include "core/calc/calc_record.h"
#include "core/commands/run_command.h"

namespace {

const fermi::CalcRecord& LargestResult() {
    static const fermi::CalcRecord record = [] {
        fermi::CalcRecord s;
        s.ConditionKind = 4;
        fermi::RunCalculation(s, fermi::bench::LargestSweepInputs());
        return s;
    }();
    return record;
}

void BM_AnalyseResult(benchmark::State& state) {
    const fermi::CalcRecord& s = LargestResult();
    for (auto _ : state) {
        const fermi::ResultAnalysis a = fermi::AnalyseResult(s);
        benchmark::DoNotOptimize(a.fit.freezeOutRows);
    }
    state.counters["rows"] = static_cast<double>(s.ResultCount);
}
BENCHMARK(BM_AnalyseResult)->Unit(benchmark::kMillisecond);

// The reading of the rows alone, the larger part of the analysis.
void BM_ReadRows(benchmark::State& state) {
    const fermi::CalcRecord& s = LargestResult();
    for (auto _ : state) {
        const fermi::ResultCurve curve = fermi::CurveOf(s);
        benchmark::DoNotOptimize(curve.kelvin.data());
    }
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

}  // namespace
