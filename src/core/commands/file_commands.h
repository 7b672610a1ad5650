// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "core/commands/command_context.h"
#include "core/files/result_file.h"

namespace fermi {

struct CalcRecord;

// The File menu's commands. Each save stages the lines of its file in a hidden pane, as
// the panes' save-to-file did, and writes the file whole or not at all; each load resets
// the views, reads and checks the whole file before it changes anything, and then
// restores the result, the selections and the inputs. A save and the export are refused
// with a caution box, before their dialog, without a result or when their file would not
// load again. A load that does not complete leaves no result. A cancelled dialog says
// nothing. Conversion errors, damaged files and files that cannot be written propagate
// as exceptions; a file that is not a regular one is refused at its load, through the
// Retry/Cancel box.

/// The name a result-file dialog proposes: the name last chosen in any dialog, with the
/// dialog's own extension (".kek" or ".ke9") in place of its own, or added when it has
/// none; empty when no name was chosen yet.
std::string ProposedFileName(const std::string& shared, FileRole role);

/// The 9x-family save (".ke9"): refused (Ke9SaveRefusal) unless the file would load
/// again, so without a result; otherwise the parameters from the dopant inputs, written to
/// the file chosen from ResultFileName.
void SaveKe9File(CommandContext& c, const DopantTexts& inputs);

/// The NT-family save (".kek"): refused (KekSaveRefusal) unless the columns hold the whole
/// result of the recorded range; otherwise the parameters from the dopant inputs and the
/// recorded rows, written to the file chosen from ResultFileName; the same on every
/// platform family.
void SaveKekFile(CommandContext& c, const DopantTexts& inputs);

/// The 9x-family load (".ke9"): the file's parameters, recalculated. Returns what was
/// loaded, or nothing when the platform refused it or the user cancelled; then, and when a
/// damaged file throws, no result is left.
std::optional<LoadedResult> LoadKe9File(CommandContext& c);

/// The NT-family load (".kek"): the file's parameters and rows as saved. Returns what was
/// loaded, or nothing when the platform refused it (also when the query fails without
/// the NT family recorded) or the user cancelled; then, and when a damaged file throws, no
/// result is left.
std::optional<LoadedResult> LoadKekFile(CommandContext& c);

/// The text export: refused without a result (NoResultRefusal); otherwise the result's
/// rows in the chosen file (rich text on the 9x family, plain text otherwise).
void ExportTextFile(CommandContext& c);

}  // namespace fermi
