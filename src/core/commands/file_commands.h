// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "calc/calc_state.h"
#include "commands/command_host.h"
#include "files/result_file.h"

namespace fermi {

// The File menu's commands. Each save stages the lines of its file in a hidden pane, as
// the panes' save-to-file did, and writes the file whole or not at all; each load resets
// the views, reads and checks the whole file before it changes anything, and then
// restores the result, the selections and the inputs. A save is refused with a caution
// box, before its dialog, when its file would not load again. Conversion errors, damaged
// files and files that cannot be written propagate as exceptions; a file that is not a
// regular one is refused at its load, through the Retry/Cancel box.

/// The 9x-family save (".ke9"): refused (Ke9SaveRefusal) unless the file would load
/// again, so without a recorded condition or the range of a Run; otherwise the parameters
/// from the inputs, written to the file chosen from ResultFileName.
void SaveKe9File(TCalcState& s, CommandHost& host);

/// The NT-family save (".kek"): refused (KekSaveRefusal) unless the columns hold the whole
/// result of the recorded range; otherwise the parameters from the inputs and the recorded
/// rows, written to the file chosen from ResultFileName; the same on every platform family.
void SaveKekFile(TCalcState& s, CommandHost& host);

/// The 9x-family load (".ke9"): the file's parameters, recalculated. Returns what was
/// loaded, or nothing when the platform refused it or the user cancelled.
std::optional<LoadedResult> LoadKe9File(TCalcState& s, CommandHost& host);

/// The NT-family load (".kek"): the file's parameters and rows as saved. Returns what was
/// loaded, or nothing when the platform refused it or the user cancelled.
std::optional<LoadedResult> LoadKekFile(TCalcState& s, CommandHost& host);

/// The text export: the rows the columns still hold, in the chosen file (rich text on
/// the 9x family, plain text otherwise).
void ExportTextFile(TCalcState& s, CommandHost& host);

}  // namespace fermi
