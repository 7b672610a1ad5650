// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/plot_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/calc/calc_record.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"

namespace fermi {

std::vector<PlotPoint> PlotRows(CalcRecord& s) {
    const long long k = RowCount(s.TStart, s.TEnd, s.TStep);
    s.ResultCount = static_cast<std::int32_t>(std::clamp<long long>(
        k, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    std::vector<PlotPoint> points;
    const int rows = std::min(s.ResultCount, s.ColumnRows());
    if (rows <= 0) return points;
    points.reserve(static_cast<std::size_t>(rows));
    for (int i = rows - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        // The text keeps one decimal, which a finer step repeats: the sweep's own number.
        s.Temperature = s.HasSweptTemperature(at) ? s.SweptTemperatures[at]
                                                  : ParseNumber(s.TemperatureColumn.Element(at));
        s.InverseTemperature = static_cast<double>(1000 / static_cast<long double>(s.Temperature));
        s.FermiLevel = ParseNumber(s.FermiColumn.Element(at));
        s.ElectronDensity = ParseNumber(s.ElectronColumn.Element(at));
        s.HoleDensity = ParseNumber(s.HoleColumn.Element(at));
        if (!std::isfinite(s.InverseTemperature)) continue;  // a zero temperature has no x
        points.push_back({s.InverseTemperature, s.ElectronDensity, s.HoleDensity, s.FermiLevel});
    }
    return points;
}

std::string FormatLinearLabel(double value) {
    if (!std::isfinite(value)) return GeneralNumberText(value);
    // A tick value carries the binary noise of the axis steps (a zoomed 1.25E22 arrives as
    // 12499999999999998951424): like the result texts, a label keeps 15 significant
    // digits, and of those at most three decimals, a half rounded away from zero.
    // to_chars, unlike printf, ignores the locale the window switches to.
    char buf[32];
    const char* end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14)
            .ptr;
    const std::string digits = buf[0] + std::string(buf + 2, buf + 16);  // d.dddd...e+x
    const char* exponent = buf + 17;
    if (*exponent == '+') ++exponent;
    int exp10 = 0;
    std::from_chars(exponent, end, exp10);

    std::string whole = "0";
    std::string frac;
    if (exp10 >= 0) {
        const auto wholeDigits = static_cast<std::size_t>(exp10) + 1;
        whole = digits.substr(0, wholeDigits);
        whole.resize(wholeDigits, '0');
        if (wholeDigits < digits.size()) frac = digits.substr(wholeDigits);
    } else if (exp10 >= -4) {  // below 0.0001 nothing reaches the third decimal
        frac = std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    }
    if (frac.size() > 3) {
        const bool up = frac[3] >= '5';
        frac.resize(3);
        if (up) {
            std::string number = whole + frac;
            std::size_t i = number.size();
            while (i > 0 && number[i - 1] == '9') number[--i] = '0';
            if (i == 0) {
                number.insert(number.begin(), '1');
            } else {
                ++number[i - 1];
            }
            whole = number.substr(0, number.size() - 3);
            frac = number.substr(number.size() - 3);
        }
    }
    while (!frac.empty() && frac.back() == '0') frac.pop_back();

    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const bool negative = value < 0 && (grouped != "0" || !frac.empty());
    return (negative ? "-" : "") + grouped + (frac.empty() ? "" : "." + frac);
}

std::string FormatDensityLabel(double value) {
    if (!std::isfinite(value) || std::fabs(value) < 1e7) return FormatLinearLabel(value);
    char buf[32];
    char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 3).ptr;
    const std::string text(static_cast<const char*>(buf), static_cast<const char*>(end));
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    int exp10 = 0;
    const char* exponent = buf + e + 1;
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, static_cast<const char*>(end), exp10);
    return mantissa + "E" + std::to_string(exp10);
}

std::string FormatLogLabel(double value) {
    if (value == 0) return "0E+00";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0E", value);
    return buf;
}

}  // namespace fermi
