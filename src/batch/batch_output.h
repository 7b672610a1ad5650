// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc/reference_solver.h"
#include "core/physics/model_setting.h"
#include "core/request/run_inputs.h"
#include "core/result/result.h"
#include "core/transport/transport.h"

namespace fermi {
struct CalcRecord;
}  // namespace fermi

namespace fermi::batch {

enum class Format { Text, Csv, Json };

// What to print of a result and how.
struct OutputChoice {
    Format format = Format::Text;
    bool allRows = false;      // every recorded row, not only the rows the export holds
    bool diagnostics = false;  // add the solver's diagnostics to every row
    bool densityCm3 = false;   // csv and json densities in cm^-3 instead of m^-3
};

/// A number text as json writes it: null for a text that is not a finite number (INF,
/// NAN), which no json reader takes.
std::string JsonNumber(const std::string& text);

/// A text as a json string.
std::string JsonString(std::string_view text);

/// Prints the rows. Text: the text export's rows ("T Ef n p"), diagnostics appended as
/// further space-separated columns ("-" where none). Csv: a header row, then one row a
/// line. Json: an object with the verdict (and its note) and an array of named rows, null
/// for a value that is not a finite number. Csv and json name every field with its unit
/// (T_K, Ef_eV_above_Ev, n_m3 or n_cm3, ...). The rows of another model than the Run's
/// (`current`, the session's result) are named by it: csv starts with "#" comment lines, json
/// has a "model" object, and the diagnostics are the physics solver's findings. With
/// `transport` (one element a recorded row), its columns follow (transport::OutputFields,
/// then the flags: "-" in text where none applies, empty in csv, a string in json).
void WriteRows(std::ostream& out, const CalcRecord& s, const OutputChoice& choice,
               const Verdict& verdict, const Result* current = nullptr,
               const transport::TransportColumns* transport = nullptr);

/// Prints the first `rows` rows of a reference solution: text (space separated, no
/// header), csv (a header of unit-named fields) or json (statistics, label and rows).
/// The reference of another model than the Run's (`model`) is named by it as the rows are.
void WriteReferenceRows(std::ostream& out, const ReferenceResult& r, int rows,
                        const OutputChoice& choice,
                        const std::optional<physics::ModelSetting>& model = std::nullopt);

}  // namespace fermi::batch
