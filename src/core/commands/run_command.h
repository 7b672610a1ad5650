// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calc_state.h"
#include "calc/messages.h"
#include "calc/run_inputs.h"
#include "calc/sweep.h"
#include "commands/command_host.h"
#include "commands/run_command.h"

namespace fermi {

// How a Run ended: the refusal it showed, or the rows it recorded and its verdict.
struct RunOutcome {
    const Message* refusal = nullptr;
    int recordedRows = 0;
    Verdict verdict{};
};

/// The Run command: throws the last result away, reads and checks the inputs, runs the
/// sweep, shows the verdict and the charts and reports completion. A refusal is shown and
/// ends the command; what was changed before it stays changed. Conversion and arithmetic
/// errors propagate as exceptions. The sweep uses up to `threads` cores (0: all).
RunOutcome RunCommand(TCalcState& s, CommandHost& host, unsigned threads = 0);

/// The calculation of a Run without a front end: the Run's steps up to and including the
/// sweep, with the given inputs, no platform query and nothing shown. Returns the refusal
/// message, or nullptr when the sweep ran.
const Message* RunCalculation(TCalcState& s, const RunInputs& inputs,
                              SweepObserver* observer = nullptr, unsigned threads = 0);

}  // namespace fermi
