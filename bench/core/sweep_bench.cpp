// SPDX-License-Identifier: GPL-3.0-or-later
// The largest sweep the window allows: 0.1 K to 1000 K by 0.1 K with all four dopants
// (condition 4), solved and recorded with the plain solver on one core and with the
// certified solver on one core, on two and on all cores. "per_row" is the time per recorded row,
// "steps" and "exact" the bisection steps and the charge balances computed per row.
#include <benchmark/benchmark.h>

#include "bench/largest_sweep.h"
#include "core/calc/calc_record.h"
#include "core/calc/sweep.h"
#include "core/commands/run_command.h"
#include "core/request/run_inputs.h"

namespace {

// The record of that Run, ready for its sweep (inputs read and converted, no rows).
const fermi::CalcRecord& LargestSweep() {
    static const fermi::CalcRecord record = [] {
        const fermi::RunInputs t = fermi::bench::LargestSweepInputs();
        fermi::CalcRecord s;
        s.ConditionKind = 4;
        fermi::RunCalculation(s, t, nullptr, 1);
        s.ClearColumns();
        s.ResultCount = 0;
        return s;
    }();
    return record;
}

void Sweep(benchmark::State& state, fermi::SweepSolver solver, unsigned threads) {
    long long rows = 0, steps = 0, exact = 0;
    for (auto _ : state) {
        fermi::CalcRecord s = LargestSweep();
        fermi::RunSweep(s, nullptr, threads, solver);
        benchmark::DoNotOptimize(s.HoleDensity);
        state.PauseTiming();
        rows = s.ResultCount;
        steps = exact = 0;
        for (const fermi::RowDiagnostics& d : s.Diagnostics) {
            steps += d.Evaluations;
            exact += d.ExactEvaluations;
        }
        state.ResumeTiming();
    }
    const double perRow = static_cast<double>(rows);
    state.counters["rows"] = perRow;
    state.counters["steps"] = static_cast<double>(steps) / perRow;
    state.counters["exact"] = static_cast<double>(exact) / perRow;
    state.counters["per_row"] =
        benchmark::Counter(perRow * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainSerial(benchmark::State& state) {
    Sweep(state, fermi::SweepSolver::Plain, 1);
}
void BM_CertifiedSerial(benchmark::State& state) {
    Sweep(state, fermi::SweepSolver::Certified, 1);
}
// The figure the README states: two threads, run under `taskset -c 0,1` for two cores.
void BM_CertifiedTwoCores(benchmark::State& state) {
    Sweep(state, fermi::SweepSolver::Certified, 2);
}
void BM_CertifiedAllCores(benchmark::State& state) {
    Sweep(state, fermi::SweepSolver::Certified, 0);
}

}  // namespace

BENCHMARK(BM_PlainSerial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CertifiedSerial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CertifiedTwoCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CertifiedAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();
