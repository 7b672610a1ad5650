// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/analysis_input.h"
#include "core/analysis/result_analysis.h"
#include "core/calc/diagnostics.h"
#include "core/calc/sweep.h"
#include "core/files/result_file.h"
#include "core/physics/model_setting.h"
#include "core/physics/neutrality.h"
#include "core/request/run_inputs.h"
#include "core/views/plot_data.h"

namespace fermi {

struct CalcRecord;

// What made a result: a Run, a ".ke9" load (calculated again) or a ".kek" load (read back).
enum class ResultSource { Run, Ke9Load, KekLoad };

// One result as numbers: every row its command recorded, in SI units (temperatures in K,
// the Fermi level in eV above Ev, densities in m^-3), with the diagnostics of the rows and
// the inputs the rows were swept or loaded from. The numbers are exactly the doubles the
// row texts hold, as the charts and the files read them; the temperatures also as swept,
// which a step finer than 0.1 K tells apart where the one-decimal texts repeat.
struct Result {
    ResultSource source = ResultSource::Run;
    // The inputs as the record keeps them: energies in meV, concentrations in cm^-3, the
    // condition, the range and the species codes.
    FileParameters parameters;
    // The species the result is named by: the record's codes, or the selected species
    // where the record has none yet.
    std::int32_t donorSpecies = 0, acceptorSpecies = 0;
    // The inputs of the sweep in SI units with the constants it used; none for a ".kek"
    // load, whose file holds no constants.
    std::optional<SweepInputs> swept;
    // The dopants the condition uses, m^-3 and meV.
    Doping doping;
    Verdict verdict{};
    // Rows 0 to exportedRows - 1 are the rows the charts draw and the text export writes
    // (the row count K); the sweep records a few more, through the end temperature.
    std::size_t exportedRows = 0;

    std::vector<double> temperature;          // K, as swept (a ".kek" load: read from the texts)
    std::vector<double> temperatureText;      // K, the one-decimal texts read back
    std::vector<double> fermiLevel;           // eV above Ev
    std::vector<double> electron, hole;       // m^-3
    std::vector<RowDiagnostics> diagnostics;  // one a row; none for a ".kek" load

    // The model the rows were solved with: the Run's for the Run's own rows and for every
    // load (a result file records no model).
    physics::ModelSetting model;
    // For another model than the Run's: the dopants it solved (ND1, ND2, NA1, NA2, one not in
    // use with density 0) and, one a recorded row, what its solver found beside the row (the
    // gap and narrowing used, each dopant's ionised fraction and effective ionisation
    // energy). The bisection's diagnostics do not apply to these rows, so `diagnostics` is
    // empty. Both are empty for the Run's model.
    physics::Sample sample;
    std::vector<physics::PhysicsRow> physicsRows;

    /// Whether the rows are the Run's model's.
    bool RunModel() const { return model.IsRun(); }

    /// The number of recorded rows.
    std::size_t Rows() const { return temperature.size(); }
    /// Whether the rows' temperatures are those swept (a Run or a ".ke9" load).
    bool SweptTemperatures() const { return source != ResultSource::KekLoad; }
    /// The legend text that names the result ("条件1 Sb 1E16 cm⁻³"); another model than the
    /// Run's is named after it ("条件1 13 meV 1E16 cm⁻³ [フェルミ・ディラック / … / Ge / g 2, 4]"),
    /// its dopants by their energies where the material is not silicon, whose species
    /// the species codes name.
    BilingualText Label() const;
    /// What the analyses find in the rows (regions, activation-energy fits, the intrinsic
    /// gap), made when first asked for.
    const ResultAnalysis& Analysis() const;

  private:
    mutable std::optional<ResultAnalysis> analysis_;
};

/// The result a command has just left in the record: the recorded rows read back from the
/// column texts (ResultCount is then the row count K), the record's swept temperatures and
/// diagnostics, its inputs, and the verdict shown. `recordedRows` bounds the rows read.
Result ResultOf(const CalcRecord& s, ResultSource source, const Verdict& verdict,
                std::size_t recordedRows, const Selections& shown);

/// The legend text of a result's inputs as solved by `model`: Label() is that of its own.
BilingualText LabelWithModel(const Result& r, const physics::ModelSetting& model);

/// The plotted rows of a result: rows K - 1 down to 0 (ascending x = 1000 / T, the
/// temperature as swept where known), leaving out a row without an x.
std::vector<PlotPoint> PlotPoints(const Result& r);

/// The rows of a result as the analyses read them: its first K rows, the temperatures as
/// swept where known.
ResultCurve CurveOf(const Result& r);

}  // namespace fermi
