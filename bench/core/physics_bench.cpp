// SPDX-License-Identifier: GPL-3.0-or-later
// The physics models' solver over the Run's default sweep (10 K to 700 K by 0.1 K, 6901
// temperatures), beside the reference solver over the same temperatures.
#include <benchmark/benchmark.h>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/reference_solver.h"
#include "core/calc/sweep.h"
#include "core/physics/neutrality.h"
#include "core/request/run_inputs.h"

namespace {

using namespace fermi;
using namespace fermi::physics;

const std::vector<double>& Temperatures() {
    static const std::vector<double> t = SweepTemperatures(10, 700, 0.1, kMaxSweepRows);
    return t;
}

const Sample kCompensated{
    {{DopantKind::Donor, 1e22, 45, "P"}, {DopantKind::Acceptor, 2e21, 45, "B"}}};

void Sweep(benchmark::State& state, const ModelChoice& choice) {
    const ModelParameters p = ModelParameters::For(choice.material);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SweepPhysics(choice, p, kCompensated, Temperatures()));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Temperatures().size()));
}

void BM_PhysicsRunModel(benchmark::State& state) {
    Sweep(state, {});
}

void BM_PhysicsFermiDiracTcadBennettWilson(benchmark::State& state) {
    Sweep(state, {.statistics = Statistics::FermiDirac,
                  .ionisation = Ionisation::Tcad,
                  .gapNarrowing = GapNarrowing::BennettWilson});
}

void BM_PhysicsFermiDiracAltermatt(benchmark::State& state) {
    Sweep(state, {.statistics = Statistics::FermiDirac, .ionisation = Ionisation::Altermatt});
}

void BM_ReferenceBoltzmann(benchmark::State& state) {
    CalcRecord s;
    SetRunConstants(s, true);
    s.Nd1 = 1e16;  // cm^-3, as the record keeps them
    s.DeltaEd1 = 45;
    s.Na1 = 2e15;
    s.DeltaEa1 = 45;
    const SweepInputs in = SweepInputs::From(s);
    for (auto _ : state) {
        for (double t : Temperatures()) {
            benchmark::DoNotOptimize(SolveReference(in, t, CarrierStatistics::Boltzmann));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Temperatures().size()));
}

}  // namespace

BENCHMARK(BM_PhysicsRunModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsFermiDiracTcadBennettWilson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsFermiDiracAltermatt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceBoltzmann)->Unit(benchmark::kMillisecond);
