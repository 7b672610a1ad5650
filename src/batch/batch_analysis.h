// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "batch/batch_output.h"
#include "core/analysis/result_analysis.h"
#include "core/physics/model_setting.h"

namespace fermi {
struct CalcRecord;
}  // namespace fermi

namespace fermi::batch {

// Which analyses of the result to print, instead of the rows, and how.
struct AnalysisChoice {
    bool regimes = false;  // --regimes: the three temperature regions
    bool fit = false;      // --fit: the activation-energy fits of the freeze-out rows
    bool model = false;    // --model: the model's constants, table and ni comparison
    Format format = Format::Text;
    bool densityCm3 = false;  // densities in cm^-3 instead of m^-3

    bool Any() const { return regimes || fit || model; }
};

/// Prints the analyses asked for of a result. Text: one labelled line per finding, in English like
/// the summary on standard error; json: one object with the verdict (and its note) and a member per
/// analysis, every field named with its unit, null for a value that is not a finite number.
/// The analyses of another model than the Run's (`model`) are named by it: a first "model:"
/// line, a json "model" object; --model then gives that model's material table with every
/// parameter and its source instead of the Run's.
void WriteAnalysis(std::ostream& out, const ResultAnalysis& analysis, const AnalysisChoice& choice,
                   const Verdict& verdict,
                   const std::optional<physics::ModelSetting>& model = std::nullopt);

}  // namespace fermi::batch
