// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/analysis_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/number_text.h"
#include "core/conditions/conditions.h"
#include "core/request/run_inputs.h"

namespace fermi {
namespace {

double Number(const ResultColumn& column, std::size_t i) {
    return NumberOrNaN(column.Element(i));
}

}  // namespace

ResultCurve CurveOf(const CalcRecord& s) {
    const int rows = std::max(0, std::min(s.ResultCount, s.ColumnRows()));
    ResultCurve c;
    c.kelvin.reserve(static_cast<std::size_t>(rows));
    c.electron.reserve(static_cast<std::size_t>(rows));
    c.hole.reserve(static_cast<std::size_t>(rows));
    bool fromTexts = false;
    for (int r = 0; r < rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        fromTexts = fromTexts || !s.HasSweptTemperature(i);
        c.kelvin.push_back(s.HasSweptTemperature(i) ? s.SweptTemperatures[i]
                                                    : Number(s.TemperatureColumn, i));
        c.electron.push_back(Number(s.ElectronColumn, i));
        c.hole.push_back(Number(s.HoleColumn, i));
    }
    if (fromTexts) c.textStep = s.TStep;
    return c;
}

CurveStatus CheckCurve(const ResultCurve& c) {
    if (c.Size() == 0) return CurveStatus::NoRows;
    for (std::size_t i = 0; i < c.Size(); ++i) {
        const double t = c.kelvin[i], n = c.electron[i], p = c.hole[i];
        if (!std::isfinite(t) || !std::isfinite(n) || !std::isfinite(p) || n < 0 || p < 0 ||
            !(t > 0)) {
            return CurveStatus::NotANumber;
        }
        if (i > 0 && !(t > c.kelvin[i - 1])) {
            return c.textStep > 0 && c.textStep < kTemperatureTextResolution
                       ? CurveStatus::StepFinerThanTexts
                       : CurveStatus::TemperatureNotRising;
        }
    }
    return CurveStatus::Readable;
}

Doping DopingOf(const CalcRecord& s) {
    Doping d;
    const ConditionInfo* condition = FindCondition(s.ConditionKind);
    if (!condition) return d;
    const std::array<bool, 4> used{condition->donor1, condition->donor2, condition->acceptor1,
                                   condition->acceptor2};
    const std::array<double, 4> density{s.Nd1, s.Nd2, s.Na1, s.Na2};
    const std::array<double, 4> energy{s.DeltaEd1, s.DeltaEd2, s.DeltaEa1, s.DeltaEa2};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!used[k]) continue;
        d.density[k] = InCubicMetres(density[k]);
        d.energy[k] = energy[k];
    }
    return d;
}

}  // namespace fermi
