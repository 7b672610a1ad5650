// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/request/run_inputs.h"
#include "core/views/plot_data.h"

namespace fermi {

struct CalcRecord;

// The fourteen values both result files keep, named as their CalcRecord fields:
// concentrations in cm^-3 and energies in meV, as typed into the inputs.
struct FileParameters {
    double DeltaEd1 = 0, Nd1 = 0, DeltaEd2 = 0, Nd2 = 0;
    double DeltaEa1 = 0, Na1 = 0, DeltaEa2 = 0, Na2 = 0;
    std::int32_t ConditionKind = 0;
    double TStart = 0, TEnd = 0, TStep = 0;
    std::int32_t DonorSpecies = 0, AcceptorSpecies = 0;

    /// The record's current values of the fourteen fields.
    static FileParameters From(const CalcRecord& s);
    /// Stores the fourteen values into the record.
    void StoreInto(CalcRecord& s) const;

    bool operator==(const FileParameters&) const = default;
};

// What a load leaves for the window besides the record: the verdict from the last row
// and the points to draw.
struct LoadedResult {
    Verdict verdict;
    std::vector<PlotPoint> points;
    int recordedRows = 0;  // rows put into the columns
};

// The input texts a load leaves in the window.
struct RestoredInputs {
    DopantTexts dopants;  // in DopantInput order
    std::string start, end;
    std::string step;  // the step list selects the item with this text, if it has one
};

// The two result files, told apart by their extensions.
enum class ResultFileForm { Kek, Ke9 };

/// The form of a file by its extension (".kek" or ".ke9", in any case), or none.
std::optional<ResultFileForm> ResultFileFormOf(std::string_view path);

/// Whether the record holds the whole result of its recorded range: a condition 1 to 6,
/// K from TStart, TEnd and TStep within the loaders' limit, ResultCount equal to K and rows
/// 0 to K in the columns. A Run or a load leaves one; start-up, Clear, a refused or failed
/// Run and a load that did not complete leave none.
bool HoldsWholeResult(const CalcRecord& s);

/// The refusal of every save and of the text export without a whole result:
/// kMsgBoxNothingToSave while nothing has been run or loaded since start-up, kMsgBoxNoResult
/// after that; nullptr when the record holds one.
const Message* NoResultRefusal(const CalcRecord& s);

/// The first step of both saves: converts the inputs that the recorded condition uses
/// (ParseNumber, each stored at once, so a text that is no number throws ConversionError
/// with the fields before it already changed) and sets the unused dopants to 0; throws
/// BoxedRefusal with the Run's message box for what the loads would refuse: a concentration
/// that would not be finite in m^-3 or is negative, an energy the condition uses at 0 or
/// below (of a dopant whose concentration is not 0). For a ConditionKind outside 1 to 6
/// nothing is read or set.
void RefreshDopantValues(CalcRecord& s, const DopantTexts& texts);

/// The parameter lines both files share, from the record: the eight dopant values and the
/// condition when ConditionKind is 1 to 6, then TStart, TEnd, TStep, "1" and the species.
std::vector<std::string> ParameterLines(const CalcRecord& s);

/// The inputs as a load leaves them: each the GeneralNumberText text of its field, and both
/// inputs of a dopant whose concentration is exactly 0 showing kNotSet.
RestoredInputs RestoredInputTexts(const CalcRecord& s);

}  // namespace fermi
