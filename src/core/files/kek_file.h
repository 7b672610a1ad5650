// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/messages.h"
#include "core/calc/sweep.h"
#include "core/files/result_file.h"
#include "core/request/run_inputs.h"

namespace fermi {

struct CalcRecord;

// The NT-family result file (".kek"): the header line in Shift-JIS, the parameter lines
// and every result row as the columns hold it, each line ended by CR LF.

// One result row of the file, as numbers.
struct KekRow {
    double Temperature, FermiLevel, ElectronDensity, HoleDensity;
    bool operator==(const KekRow&) const = default;
};

// A whole ".kek" file, read and checked.
struct KekFile {
    FileParameters parameters;
    std::int32_t rowCount = 0;  // K, from the temperature range; rows holds K + 1 rows
    std::vector<KekRow> rows;
};

/// The lines the save stages: the header line, the parameter lines and rows 0 to
/// ResultCount inclusive (never beyond the shortest column).
std::vector<std::string> KekLines(const CalcRecord& s);

/// Whether the NT-family save may write: only a file that loads again, so only with the
/// whole result of the recorded range (NoResultRefusal). Returns the message of the
/// refusal, nullptr when it may.
const Message* KekSaveRefusal(const CalcRecord& s);

/// The save: refreshes the dopant values from the inputs (conversion errors are thrown
/// before anything is built) and returns the file's bytes. The same on every platform
/// family.
std::string KekFileBytes(CalcRecord& s, const DopantTexts& texts);

/// Reads and checks a whole ".kek" file held in memory; fileName is for messages. Throws
/// FileRefused, naming the line, for a first line of numbers alone (no header), a line
/// that cannot be read, is too long (a number of more than 499 bytes too), is missing or
/// cut off (the last row too must end with its line end), a row line short of its four
/// numbers, a number followed by a decimal comma, a condition, species code or
/// concentration out of its range (a negative one too), a value the Run would refuse (a
/// step of 0 or below among them: CheckRunValues), or a range of more than kMaxSweepRows
/// rows.
KekFile ParseKekFile(std::string_view bytes, const std::string& fileName);

/// Opens and reads the file at path as ParseKekFile does; FileOpenError when it cannot be
/// opened or is not a regular file.
KekFile ReadKekFile(const std::string& path);

/// Puts a read file into the record: the parameters, StepCount and GridRowCount (K), and
/// rows 0 to K as GeneralNumberText texts in place of whatever the columns held. Returns the
/// verdict of the last row and the plotted points (ResultCount becomes K). The observer
/// hears the grid size (K + 3) once and each row. Nothing here can fail on a read file.
LoadedResult ApplyKekFile(CalcRecord& s, const KekFile& file, SweepObserver* observer = nullptr);

}  // namespace fermi
