// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calc/messages.h"
#include "core/calc/sweep.h"
#include "core/commands/command_context.h"
#include "core/request/run_inputs.h"
#include "core/result/result.h"

namespace fermi {

struct CalcRecord;

// How a Run ended: the refusal it showed, or the rows it recorded and its verdict.
struct RunOutcome {
    const Message* refusal = nullptr;
    int recordedRows = 0;
    Verdict verdict{};
};

/// The Run command: throws the last result away, reads and checks the inputs, runs the
/// sweep, shows the verdict and the charts and reports completion. A refusal is shown and
/// ends the command; what was changed before it stays changed, and no result is shown
/// (ShowNoResult, also before a conversion or arithmetic error propagates as an exception).
/// The sweep uses up to `threads` cores (0: all).
RunOutcome RunCommand(CommandContext& c, const RunInputs& inputs, unsigned threads = 0);

// How a Run solves its rows once its checks have passed: the Run's own sweep, or another
// model's solver, which records its rows into the record's columns as the sweep does.
class RowSolver {
  public:
    virtual ~RowSolver() = default;
    /// Records the rows of the record's inputs, as RunSweep does.
    virtual void Sweep(CalcRecord& s, SweepObserver* observer, unsigned threads) = 0;
    /// The verdict of the recorded rows.
    virtual Verdict Judge(const CalcRecord& s) { return MajorityCarrier(s); }
    /// Adds to the result what the solver knows beside its rows.
    virtual void Describe(Result&) {}
};

/// The Run command with the rows solved by `solver`: the same steps, checks and messages.
RunOutcome RunCommand(CommandContext& c, const RunInputs& inputs, RowSolver& solver,
                      unsigned threads = 0);

/// Leaves no result: the record's rows and ResultCount, the current result, and the grid's
/// rows. What a command that threw the last result away and then did not complete leaves,
/// so that what the window shows agrees with what the record holds and every save refuses.
void DropResult(CommandContext& c);

/// DropResult, and the verdict unknown.
void ShowNoResult(CommandContext& c);

/// The Clear button: empties the panes (but for the header line), the charts, the verdict,
/// the progress bar, the grid and the result columns; ResultCount keeps its value.
void ClearCommand(CommandContext& c);

/// The calculation of a Run without a front end: the Run's steps up to and including the
/// sweep, with the given inputs, no platform query and nothing shown. Returns the refusal
/// message, or nullptr when the sweep ran.
const Message* RunCalculation(CalcRecord& s, const RunInputs& inputs,
                              SweepObserver* observer = nullptr, unsigned threads = 0);

/// The same with the rows solved by `solver`.
const Message* RunCalculation(CalcRecord& s, const RunInputs& inputs, RowSolver& solver,
                              SweepObserver* observer = nullptr, unsigned threads = 0);

}  // namespace fermi
