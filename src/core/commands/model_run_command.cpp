// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commands/model_run_command.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <thread>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/language.h"
#include "core/calc/row_count.h"
#include "core/conditions/conditions.h"

namespace fermi {
namespace {

using physics::DopantKind;
using physics::MaterialId;

constexpr Phrase kAltermattMaterial{
    "Altermatt 2006 の電離モデルはシリコンだけに使えます（材料は %s です）",
    "Altermatt 2006 ionisation applies to silicon only (the material is %s)"};
constexpr Phrase kAltermattSpecies{
    "Altermatt 2006 の電離モデルはシリコンの P、As（ドナー）と B（アクセプター）だけに使えます"
    "（%sの種類は %s です）",
    "Altermatt 2006 ionisation applies to silicon's P, As (donors) and B (acceptors) only (the "
    "species of %s is %s)"};
constexpr Phrase kAltermattNoSpecies{
    "Altermatt 2006 の電離モデルはシリコンの P、As（ドナー）と B（アクセプター）だけに使えます"
    "（%sには種類がありません）",
    "Altermatt 2006 ionisation applies to silicon's P, As (donors) and B (acceptors) only (%s "
    "has no species)"};
constexpr Phrase kDopantNames[] = {{"ドナー1", "donor 1"},
                                   {"ドナー2", "donor 2"},
                                   {"アクセプター1", "acceptor 1"},
                                   {"アクセプター2", "acceptor 2"}};

// The check the solver makes too, made first with the Run's names of the dopants.
void CheckAltermatt(const physics::ModelSetting& model, const physics::Sample& sample) {
    if (model.choice.ionisation != physics::Ionisation::Altermatt) return;
    bool used = false;
    for (const physics::Dopant& d : sample.dopants) used = used || d.density > 0;
    if (!used) return;
    if (model.choice.material != MaterialId::Silicon) {
        throw InputRefused(
            Format(kAltermattMaterial, {physics::DisplayName(model.choice.material)}));
    }
    for (std::size_t i = 0; i < sample.dopants.size(); ++i) {
        const physics::Dopant& d = sample.dopants[i];
        if (!(d.density > 0)) continue;
        bool known = false;
        for (const physics::AltermattSpecies& a : model.parameters.altermatt) {
            known = known || (a.key == d.species && a.kind == d.kind);
        }
        if (known) continue;
        const std::string_view name = kDopantNames[std::min<std::size_t>(i, 3)].Text();
        if (d.species.empty()) throw InputRefused(Format(kAltermattNoSpecies, {name}));
        throw InputRefused(Format(kAltermattSpecies, {name, d.species}));
    }
}

// Solves the rows in chunks on up to `threads` cores and hands each to `take` in order, on
// the calling thread, as soon as its chunk is done. A refusal of the solver is raised for
// the lowest temperature index it met, whatever the number of cores.
void SolveInOrder(const physics::ModelSetting& model, const physics::Sample& sample,
                  const std::vector<double>& temps, unsigned threads,
                  const std::function<bool()>& stopRequested,
                  const std::function<void(std::size_t, const physics::PhysicsRow&)>& take) {
    const std::size_t n = temps.size();
    constexpr std::size_t kChunk = 64;
    const std::size_t chunks = (n + kChunk - 1) / kChunk;
    std::vector<std::vector<physics::PhysicsRow>> solved(chunks);
    std::vector<std::exception_ptr> failures(chunks);
    const auto done = std::make_unique<std::atomic<bool>[]>(chunks);
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads =
        static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(chunks, 1)));

    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false}, failed{false};
    std::size_t handed = 0;
    auto handSolved = [&] {
        while (handed < n && done[handed / kChunk].load(std::memory_order_acquire) &&
               !failures[handed / kChunk]) {
            take(handed, solved[handed / kChunk][handed % kChunk]);
            ++handed;
        }
    };
    auto work = [&](bool caller) {
        for (std::size_t c = next++; c < chunks; c = next++) {
            if (failed || (stopRequested && stopRequested())) {
                stopped = !failed;
                break;
            }
            const std::size_t end = std::min(n, (c + 1) * kChunk);
            try {
                solved[c].reserve(end - c * kChunk);
                for (std::size_t i = c * kChunk; i < end; ++i) {
                    solved[c].push_back(
                        physics::SolvePhysics(model.choice, model.parameters, sample, temps[i]));
                }
            } catch (...) {
                failures[c] = std::current_exception();
                failed = true;
            }
            done[c].store(true, std::memory_order_release);
            if (caller) handSolved();
        }
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work, false);
        work(true);
    }
    for (std::size_t c = 0; c < chunks; ++c) {
        if (failures[c]) std::rethrow_exception(failures[c]);
    }
    if (stopped) throw CalculationStopped();
    handSolved();
}

// The physics solver's rows, recorded as the Run's sweep records its own.
class PhysicsSolver final : public RowSolver {
  public:
    PhysicsSolver(const physics::ModelSetting& model, const Selections& shown)
        : model_(model), shown_(shown) {}

    void Sweep(CalcRecord& s, SweepObserver* observer, unsigned threads) override {
        const std::vector<double> temps =
            SweepTemperatures(s.TStart, s.TEnd, s.TStep, kMaxSweepRows);
        const SweepInputs in = SweepInputs::From(s);
        sample_ = physics::SampleFromRun(in, SpeciesOfRun(s, shown_, model_.choice.material));
        try {
            CheckAltermatt(model_, sample_);
        } catch (const InputRefused& e) {
            throw ModelRefusal(e.what());
        }
        const auto first = static_cast<std::size_t>(s.ResultCount);
        if (s.SweptTemperatures.size() < first + temps.size())
            s.SweptTemperatures.resize(first + temps.size());
        std::copy(temps.begin(), temps.end(),
                  s.SweptTemperatures.begin() + static_cast<std::ptrdiff_t>(first));
        const long long rowCount = temps.empty() ? 0 : RowCount(s.TStart, s.TEnd, s.TStep);
        rows_.clear();
        rows_.reserve(temps.size());
        std::function<bool()> stop;
        if (observer) stop = [observer] { return observer->StopRequested(); };
        try {
            SolveInOrder(model_, sample_, temps, threads, stop,
                         [&](std::size_t, const physics::PhysicsRow& row) {
                             s.GridRowCount = static_cast<std::int32_t>(rowCount + 3);
                             if (observer) observer->GridRowCountChanged(s.GridRowCount);
                             RecordRow(s, PointOf(row));
                             rows_.push_back(row);
                             if (observer) observer->RowRecorded(s.ResultCount - 1);
                         });
        } catch (const ModelRefusal&) {
            throw;
        } catch (const InputRefused& e) {
            throw ModelRefusal(e.what());
        }
    }

    // The solver pins the Fermi level down to the last bits of a double: only n and p
    // equal to that precision leave the verdict to rounding.
    Verdict Judge(const CalcRecord& s) override {
        Verdict v = MajorityCarrier(s);
        if (v.doubt == VerdictDoubt::WithinTolerance) {
            const long double n = s.ElectronDensity, p = s.HoleDensity;
            const long double scale = std::max(std::fabs(n), std::fabs(p));
            if (std::fabs(n - p) > 1e-14L * scale) v.doubt = VerdictDoubt::None;
        }
        return v;
    }

    void Describe(Result& r) override {
        r.model = model_;
        r.sample = sample_;
        rows_.resize(std::min(rows_.size(), r.Rows()));
        r.physicsRows = std::move(rows_);
        if (r.swept) {
            // The constants the rows rest on are the material's.
            using ld = long double;
            const physics::MaterialParameters& m = model_.parameters.material;
            r.swept->Eg0 = m.eg0;
            r.swept->VarshniAlpha = m.varshniAlpha;
            r.swept->VarshniBeta = m.varshniBeta;
            r.swept->ValleyCount = m.valleyCount;
            r.swept->MassElectron =
                static_cast<double>(static_cast<ld>(m.electronMassRatio) * kElectronMass);
            r.swept->MassHole =
                static_cast<double>(static_cast<ld>(m.holeMassRatio) * kElectronMass);
        }
    }

  private:
    // The record's working fields of a row, as far as the model knows them.
    SolvedPoint PointOf(const physics::PhysicsRow& row) const {
        SolvedPoint p{};
        p.Temperature = row.temperature;
        p.Eg = row.gap;
        p.Ec = row.gap;
        p.Ev = 0;
        p.FermiLevel = row.fermiLevel;
        p.ElectronDensity = row.electrons;
        p.HoleDensity = row.holes;
        double* levels[] = {&p.Ed1, &p.Ed2, &p.Ea1, &p.Ea2};
        double* ionised[] = {&p.Nd1Ionized, &p.Nd2Ionized, &p.Na1Ionized, &p.Na2Ionized};
        for (std::size_t i = 0; i < 4 && i < row.dopants.size(); ++i) {
            const bool donor = sample_.dopants[i].kind == DopantKind::Donor;
            *levels[i] =
                donor ? row.gap - row.dopants[i].ionisationEnergy : row.dopants[i].ionisationEnergy;
            *ionised[i] = row.dopants[i].ionisedFraction * sample_.dopants[i].density;
        }
        p.PositiveCharge = p.HoleDensity + p.Nd1Ionized + p.Nd2Ionized;
        p.NegativeCharge = p.ElectronDensity + p.Na1Ionized + p.Na2Ionized;
        p.ChargeImbalance = p.PositiveCharge - p.NegativeCharge;
        return p;
    }

    physics::ModelSetting model_;
    Selections shown_;
    physics::Sample sample_;
    std::vector<physics::PhysicsRow> rows_;
};

}  // namespace

physics::RunSpecies SpeciesOfRun(const CalcRecord& s, const Selections& shown,
                                 MaterialId material) {
    physics::RunSpecies species;
    if (material != MaterialId::Silicon) return species;
    const std::int32_t donor = s.DonorSpecies != 0 ? s.DonorSpecies : shown.donor;
    const std::int32_t acceptor = s.AcceptorSpecies != 0 ? s.AcceptorSpecies : shown.acceptor;
    if (const SpeciesInfo* d = FindSpecies(true, donor)) species.donor1 = SpeciesSymbol(*d);
    if (const SpeciesInfo* a = FindSpecies(false, acceptor)) species.acceptor1 = SpeciesSymbol(*a);
    return species;
}

RunOutcome RunModelCommand(CommandContext& c, const RunInputs& inputs,
                           const physics::ModelSetting& model, unsigned threads) {
    PhysicsSolver solver(model, inputs.selections);
    return RunCommand(c, inputs, solver, threads);
}

std::unique_ptr<RowSolver> ModelRowSolver(const physics::ModelSetting& model,
                                          const Selections& shown) {
    return std::make_unique<PhysicsSolver>(model, shown);
}

std::vector<physics::PhysicsRow> SolveModelRows(const physics::ModelSetting& model,
                                                const physics::Sample& sample,
                                                const std::vector<double>& temperatures,
                                                unsigned threads,
                                                const std::function<bool()>& stopRequested) {
    std::vector<physics::PhysicsRow> rows;
    rows.reserve(temperatures.size());
    SolveInOrder(model, sample, temperatures, threads, stopRequested,
                 [&rows](std::size_t, const physics::PhysicsRow& row) { rows.push_back(row); });
    return rows;
}

}  // namespace fermi
