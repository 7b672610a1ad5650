// SPDX-License-Identifier: GPL-3.0-or-later
// The largest sweep the window allows: 0.1 K to 1000 K by 0.1 K with all four dopants,
// solved on one core and on all cores. "per_row" is the time per recorded row.
#include <benchmark/benchmark.h>

#include <thread>

#include "calc/run_inputs.h"
#include "commands/run_command.h"

namespace {

fermi::RunInputs AllFourDopants() {
    fermi::RunInputs t;
    t.start = "0.1";
    t.end = "1000";
    t.step = "0.1";
    t.selections.condition = 4;
    t.dopants = {"39", "1e16", "100", "2e15", "45", "1e15", "100", "1e15"};
    return t;
}

void Sweep(benchmark::State& state, unsigned threads) {
    const fermi::RunInputs texts = AllFourDopants();
    int rows = 0;
    for (auto _ : state) {
        fermi::TCalcState s;
        s.ConditionKind = 4;
        fermi::RunCalculation(s, texts, nullptr, threads);
        rows = s.ResultCount;
        benchmark::DoNotOptimize(s.HoleDensity);
    }
    state.counters["rows"] = rows;
    state.counters["per_row"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SweepSerial(benchmark::State& state) {
    Sweep(state, 1);
}
void BM_SweepParallel(benchmark::State& state) {
    Sweep(state, 0);
}

}  // namespace

BENCHMARK(BM_SweepSerial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SweepParallel)->Unit(benchmark::kMillisecond)->UseRealTime();
