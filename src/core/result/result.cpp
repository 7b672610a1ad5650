// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/result/result.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/calc/calc_record.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"
#include "core/compare/references.h"

namespace fermi {
namespace {

double Number(const ResultColumn& column, std::size_t i) {
    return NumberOrNaN(column.Element(i));
}

}  // namespace

BilingualText Result::Label() const {
    return LabelWithModel(*this, model);
}

BilingualText LabelWithModel(const Result& r, const physics::ModelSetting& model) {
    if (model.IsRun()) return ResultLabel(r.parameters, r.donorSpecies, r.acceptorSpecies);
    const bool silicon = model.choice.material == physics::MaterialId::Silicon;
    BilingualText label =
        ResultLabel(r.parameters, silicon ? r.donorSpecies : 0, silicon ? r.acceptorSpecies : 0);
    label.en = std::string(label.In(Language::English)) + " [" +
               physics::SettingLabel(model, Language::English) + "]";
    label.ja += " [" + physics::SettingLabel(model, Language::Japanese) + "]";
    return label;
}

const ResultAnalysis& Result::Analysis() const {
    if (!analysis_) analysis_ = AnalyseResult(CurveOf(*this), doping);
    return *analysis_;
}

Result ResultOf(const CalcRecord& s, ResultSource source, const Verdict& verdict,
                std::size_t recordedRows, const Selections& shown) {
    Result r;
    r.source = source;
    r.parameters = FileParameters::From(s);
    // The record keeps 0 until a species is chosen, while the buttons show the start-up ones.
    r.donorSpecies = s.DonorSpecies != 0 ? s.DonorSpecies : shown.donor;
    r.acceptorSpecies = s.AcceptorSpecies != 0 ? s.AcceptorSpecies : shown.acceptor;
    if (source != ResultSource::KekLoad) r.swept = SweepInputs::From(s);
    r.doping = DopingOf(s);
    r.verdict = verdict;
    const std::size_t rows =
        std::min(recordedRows, static_cast<std::size_t>(std::max(0, s.ColumnRows())));
    const long long k = RowCount(s.TStart, s.TEnd, s.TStep);
    r.exportedRows =
        static_cast<std::size_t>(std::clamp<long long>(k, 0, static_cast<long long>(rows)));
    for (auto* column : {&r.temperature, &r.temperatureText, &r.fermiLevel, &r.electron, &r.hole})
        column->reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const double text = Number(s.TemperatureColumn, i);
        r.temperatureText.push_back(text);
        r.temperature.push_back(source != ResultSource::KekLoad && s.HasSweptTemperature(i)
                                    ? s.SweptTemperatures[i]
                                    : text);
        r.fermiLevel.push_back(Number(s.FermiColumn, i));
        r.electron.push_back(Number(s.ElectronColumn, i));
        r.hole.push_back(Number(s.HoleColumn, i));
    }
    if (source != ResultSource::KekLoad && s.Diagnostics.size() >= rows) {
        r.diagnostics.assign(s.Diagnostics.begin(),
                             s.Diagnostics.begin() + static_cast<std::ptrdiff_t>(rows));
    }
    return r;
}

std::vector<PlotPoint> PlotPoints(const Result& r) {
    std::vector<PlotPoint> points;
    points.reserve(r.exportedRows);
    for (std::size_t i = r.exportedRows; i-- > 0;) {
        const double x = static_cast<double>(1000 / static_cast<long double>(r.temperature[i]));
        if (!std::isfinite(x)) continue;  // a zero temperature has no x
        points.push_back({x, r.electron[i], r.hole[i], r.fermiLevel[i]});
    }
    return points;
}

ResultCurve CurveOf(const Result& r) {
    ResultCurve c;
    const auto n = static_cast<std::ptrdiff_t>(r.exportedRows);
    c.kelvin.assign(r.temperature.begin(), r.temperature.begin() + n);
    c.electron.assign(r.electron.begin(), r.electron.begin() + n);
    c.hole.assign(r.hole.begin(), r.hole.begin() + n);
    if (!r.SweptTemperatures()) c.textStep = r.parameters.TStep;
    return c;
}

}  // namespace fermi
