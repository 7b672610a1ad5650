// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "analysis/activation_fit.h"
#include "analysis/analysis_input.h"
#include "analysis/model_table.h"
#include "analysis/regimes.h"

namespace fermi {

// Everything the analyses find in one result: the regions, the activation-energy fits and
// the intrinsic rows' Arrhenius gap. The charts draw RegimeBands(regimes) and the FitLine
// of each fit; the pages list their sentences.
struct ResultAnalysis {
    RegimeAnalysis regimes;
    ActivationAnalysis fit;
    std::optional<GapFit> intrinsicGap;
};

/// Analyses the record's result, whose concentrations are in `unit`.
ResultAnalysis AnalyseResult(const TCalcState& s, RecordedUnit unit);

}  // namespace fermi
