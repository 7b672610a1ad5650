// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/plot_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "calc/number_text.h"
#include "calc/row_count.h"

namespace fermi {

std::vector<PlotPoint> PlotRows(TCalcState& s) {
    const long long k = RowCount(s.TStart, s.TEnd, s.TStep);
    s.ResultCount = static_cast<std::int32_t>(std::clamp<long long>(
        k, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    std::vector<PlotPoint> points;
    const int rows = std::min(s.ResultCount, s.ColumnRows());
    if (rows <= 0) return points;
    points.reserve(static_cast<std::size_t>(rows));
    for (int i = rows - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        s.Temperature = StrToFloat(s.TemperatureColumn.Element(at));
        s.InverseTemperature = static_cast<double>(1000 / static_cast<long double>(s.Temperature));
        s.FermiLevel = StrToFloat(s.FermiColumn.Element(at));
        s.ElectronDensity = StrToFloat(s.ElectronColumn.Element(at));
        s.HoleDensity = StrToFloat(s.HoleColumn.Element(at));
        if (!std::isfinite(s.InverseTemperature)) continue;  // a zero temperature has no x
        points.push_back({s.InverseTemperature, s.ElectronDensity, s.HoleDensity, s.FermiLevel});
    }
    return points;
}

std::string FormatLinearLabel(double value) {
    // to_chars, unlike printf, ignores the locale the window switches to.
    char buf[400];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 3).ptr;
    std::string text(buf, end);
    std::string whole = text.substr(0, text.find('.'));
    std::string frac = text.substr(text.find('.') + 1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const bool negative = value < 0 && (grouped != "0" || !frac.empty());
    return (negative ? "-" : "") + grouped + (frac.empty() ? "" : "." + frac);
}

std::string FormatLogLabel(double value) {
    if (value == 0) return "0E+00";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0E", value);
    return buf;
}

}  // namespace fermi
