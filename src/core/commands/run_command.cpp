// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commands/run_command.h"

#include "core/calc/calc_record.h"
#include "core/calc/messages.h"
#include "core/session/viewless_host.h"
#include "core/views/plot_data.h"

namespace fermi {
namespace {

// The Run's steps up to the end of the sweep; the refusal it found, or nullptr.
const Message* CalculationSteps(CommandContext& c, const RunInputs& inputs, RowSolver& solver,
                                unsigned threads) {
    CalcRecord& s = c.record;
    s.ClearColumns();
    c.current.reset();
    c.host.ClearCharts();
    c.panes.Clear(Pane::Result);
    c.panes.Clear(Pane::RichText);
    c.host.ResetProgress();
    c.panes.Set(Pane::Result, {std::string(kHeaderLine)});
    c.panes.Set(Pane::RichText, {std::string(kHeaderLine)});
    ReadTemperatures(s, inputs.start, inputs.end, inputs.step);
    ComputeStepCount(s);
    if (s.RunCount >= 1) c.host.HideStartNotice();
    if (const Message* m = ApplyPlatformId(s, c.platform.PlatformId())) return m;
    if (const Message* m = CheckTemperatures(s)) return m;
    c.host.SetProgressRange(s.StepCount);
    if (inputs.selections.condition == 1) s.ConditionKind = 1;
    if (const Message* m = CheckIonisationEnergies(s, inputs.dopants)) return m;
    SetRunConstants(s, inputs.selections.silicon);
    if (const Message* m = ReadConditionInputs(s, inputs.dopants)) return m;
    s.ResultCount = 0;
    const std::unique_ptr<SweepObserver> recorder = c.host.RecordRows();
    solver.Sweep(s, recorder.get(), threads);
    return nullptr;
}

// The Run's own rows: the sweep of the Run's model.
class RunModelSolver final : public RowSolver {
  public:
    void Sweep(CalcRecord& s, SweepObserver* observer, unsigned threads) override {
        RunSweep(s, observer, threads);
    }
};

// The Run up to the end of the sweep; the refusal it showed, or nullptr. A Run that ends
// early, refused or by an error, has thrown the last result away: the window then shows
// none, before the refusal is shown.
const Message* Calculate(CommandContext& c, const RunInputs& inputs, RowSolver& solver,
                         unsigned threads) {
    c.record.ResultAttempted = true;
    c.shownInputs = inputs;
    const Message* refusal = nullptr;
    try {
        refusal = CalculationSteps(c, inputs, solver, threads);
    } catch (...) {
        ShowNoResult(c);
        throw;
    }
    if (refusal) {
        ShowNoResult(c);
        c.host.ShowMessage(*refusal);
    }
    return refusal;
}

// Hands the rows to an observer the caller owns.
class Forwarder final : public SweepObserver {
  public:
    explicit Forwarder(SweepObserver& to) : to_(to) {}
    void GridRowCountChanged(int rowCount) override { to_.GridRowCountChanged(rowCount); }
    void RowRecorded(int r) override { to_.RowRecorded(r); }
    bool StopRequested() const override { return to_.StopRequested(); }

  private:
    SweepObserver& to_;
};

// A host that shows nothing but the rows to an observer.
class SilentHost final : public ViewlessHost {
  public:
    explicit SilentHost(SweepObserver* observer) : observer_(observer) {}
    void ShowMessage(const Message&) override {}
    bool AskRetry(std::string_view) override { return false; }
    std::optional<std::string> AskFileName(FileRole, const std::string*) override {
        return std::nullopt;
    }
    std::unique_ptr<SweepObserver> RecordRows() override {
        if (!observer_) return nullptr;
        return std::make_unique<Forwarder>(*observer_);
    }

  private:
    SweepObserver* observer_;
};

// A query that fails, so that the recorded platform family stays as it was.
class NoPlatform final : public PlatformQuery {
  public:
    std::optional<int> PlatformId() override { return std::nullopt; }
};

}  // namespace

void DropResult(CommandContext& c) {
    c.record.ClearColumns();
    c.record.ResultCount = 0;
    c.current.reset();
    c.host.ClearGrid();
}

void ShowNoResult(CommandContext& c) {
    DropResult(c);
    c.host.ShowVerdict({kVerdictUnknown, kVerdictUnknown});
}

void ClearCommand(CommandContext& c) {
    c.panes.Clear(Pane::Result);
    c.panes.Clear(Pane::RichText);
    c.current.reset();
    c.host.ClearCharts();
    c.host.ShowVerdict({kVerdictUnknown, kVerdictUnknown});
    c.host.ResetProgress();
    c.host.ClearGrid();
    c.record.ClearColumns();
    c.panes.Set(Pane::Result, {std::string(kHeaderLine)});
    c.panes.Set(Pane::RichText, {std::string(kHeaderLine)});
}

RunOutcome RunCommand(CommandContext& c, const RunInputs& inputs, unsigned threads) {
    RunModelSolver solver;
    return RunCommand(c, inputs, solver, threads);
}

RunOutcome RunCommand(CommandContext& c, const RunInputs& inputs, RowSolver& solver,
                      unsigned threads) {
    RunOutcome outcome;
    outcome.refusal = Calculate(c, inputs, solver, threads);
    if (outcome.refusal) return outcome;
    CalcRecord& s = c.record;
    outcome.recordedRows = s.ResultCount;
    outcome.verdict = solver.Judge(s);
    c.host.ShowVerdict(outcome.verdict);
    const std::vector<PlotPoint> points = PlotRows(s);
    c.current = ResultOf(s, ResultSource::Run, outcome.verdict,
                         static_cast<std::size_t>(outcome.recordedRows), inputs.selections);
    solver.Describe(*c.current);
    c.host.Plot(points);
    c.host.ShowMessage(kMsgBoxRunFinished);
    ++s.RunCount;
    return outcome;
}

const Message* RunCalculation(CalcRecord& s, const RunInputs& inputs, SweepObserver* observer,
                              unsigned threads) {
    RunModelSolver solver;
    return RunCalculation(s, inputs, solver, observer, threads);
}

const Message* RunCalculation(CalcRecord& s, const RunInputs& inputs, RowSolver& solver,
                              SweepObserver* observer, unsigned threads) {
    SilentHost host(observer);
    SelectionModel selections(inputs.selections);
    RunInputs shown = inputs;
    Panes panes;
    NoPlatform platform;
    std::optional<Result> current;
    CommandContext c{s, selections, shown, panes, platform, current, host};
    return Calculate(c, inputs, solver, threads);
}

}  // namespace fermi
