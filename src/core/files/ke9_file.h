// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/calc/messages.h"
#include "core/calc/sweep.h"
#include "core/files/result_file.h"
#include "core/request/run_inputs.h"

namespace fermi {

struct CalcRecord;

// The 9x-family result file (".ke9"): the fourteen parameters and the constant line, one
// ASCII value a line, CR LF after each; no result rows. A load recomputes the result.

/// The lines the save stages: fifteen, or only those from TStart on when ConditionKind
/// is not 1 to 6.
std::vector<std::string> Ke9Lines(const CalcRecord& s);

/// Whether the 9x-family save may write: only a file that loads again, so only with a
/// result (NoResultRefusal) whose range CheckKe9Parameters accepts. Returns the message
/// of the refusal, nullptr when it may.
const Message* Ke9SaveRefusal(const CalcRecord& s);

/// The save: refreshes the dopant values from the inputs (conversion errors are thrown
/// before anything is built) and returns the file's bytes.
std::string Ke9FileBytes(CalcRecord& s, const DopantTexts& texts);

/// Reads a ".ke9" file held in memory; fileName is for messages. A file that ends after
/// its condition (line 9) leaves the missing values as `earlier` has them
/// (FileParameters::From the record). FileRefused, naming the line, for a file that ends
/// before that, a line that cannot be read or is too long (a number of more than 499
/// bytes too), a number followed by a decimal comma, or a condition, species code or
/// concentration out of its range (a negative one too). Then checks the values as the Run
/// would before anything is computed (CheckRunValues): a value it refuses, from a line the
/// file lacks, names that line as missing.
FileParameters ParseKe9File(std::string_view bytes, const std::string& fileName,
                            const FileParameters& earlier);

/// The checks ParseKe9File makes of the values it read, with the lines a whole file has.
void CheckKe9Parameters(const FileParameters& p, const std::string& fileName);

/// Opens and reads the file at path as ParseKe9File does; FileOpenError when it cannot be
/// opened or is not a regular file.
FileParameters ReadKe9File(const std::string& path, const FileParameters& earlier);

/// What the load resets in the record before it reads anything (also when its dialog is
/// cancelled): ResultCount and the working densities to 0.
void ResetForKe9Load(CalcRecord& s);

/// Recomputes a read file: stores the values, sets the constants (silicon unless the
/// base material is already loaded), converts the concentrations to m^-3, sets
/// StepCount, runs the sweep from row 0 without the Run's checks, takes the verdict,
/// plots, and turns the concentrations back to cm^-3. The recomputed rows replace the
/// columns.
LoadedResult ApplyKe9File(CalcRecord& s, const FileParameters& file,
                          SweepObserver* observer = nullptr);

}  // namespace fermi
