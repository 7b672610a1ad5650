// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/diagnostics_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/calc/calc_record.h"
#include "core/calc/language.h"
#include "core/calc/number_text.h"
#include "core/views/chart_readout.h"

namespace fermi {
namespace {

// Four significant digits in scientific notation ("1.235E+08"), whatever the C locale.
std::string ScientificText(double value) {
    std::array<char, 64> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 3);
    std::string text(buf.data(), res.ptr);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int DiagnosedRows(const CalcRecord& s) {
    return std::min(static_cast<int>(s.Diagnostics.size()), s.ColumnRows());
}

DiagnosticsStatus StatusOf(const CalcRecord& s) {
    if (s.ColumnRows() <= 0) return DiagnosticsStatus::NoResult;
    const int rows = DiagnosedRows(s);
    if (rows <= 0) return DiagnosticsStatus::Absent;
    return DiagnosticsWarning(s.Diagnostics, rows).empty() ? DiagnosticsStatus::Sound
                                                           : DiagnosticsStatus::Warning;
}

std::array<bool, 4> DopantsInUse(const std::vector<RowDiagnostics>& rows) {
    std::array<bool, 4> inUse{};
    if (rows.empty()) return inUse;
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        inUse[i] = !std::isnan(rows.front().IonisedFraction[i]);
    }
    return inUse;
}

std::vector<DiagnosticsColumn> DiagnosticsColumns(const std::array<bool, 4>& inUse,
                                                  int kelvinDecimals) {
    constexpr Phrase kRow{"行", "Row"};
    constexpr Phrase kEvaluations{"評価回数", "Evaluations"};
    constexpr Phrase kImbalance{"残差 (m⁻³)", "Imbalance (m⁻³)"};
    constexpr Phrase kUncertainty{"Ef 不確かさ (kT)", "Ef uncertainty (kT)"};
    constexpr Phrase kFraction{"%s イオン化率", "%s ionised"};
    constexpr Phrase kBoltzmann{"ボルツマン近似", "Boltzmann valid"};
    using Kind = DiagnosticsColumn::Kind;
    std::vector<DiagnosticsColumn> columns{
        {Kind::Row, -1, std::string(kRow.Text())},
        {Kind::Temperature, -1, "T (K)", kelvinDecimals},
        {Kind::Evaluations, -1, std::string(kEvaluations.Text())},
        {Kind::Imbalance, -1, std::string(kImbalance.Text())},
        {Kind::Uncertainty, -1, std::string(kUncertainty.Text())}};
    for (int i = 0; i < 4; ++i) {
        if (inUse[static_cast<std::size_t>(i)]) {
            columns.push_back({Kind::Fraction, i, Format(kFraction, {kDopantNames[i]})});
        }
    }
    columns.push_back({Kind::Boltzmann, -1, std::string(kBoltzmann.Text())});
    return columns;
}

std::string DiagnosticsCell(const DiagnosticsColumn& column, const RowDiagnostics& d, int r) {
    using Kind = DiagnosticsColumn::Kind;
    switch (column.kind) {
        case Kind::Row:
            return DecimalText(r);
        case Kind::Temperature:
            return FormatFixed(d.Temperature, column.decimals);
        case Kind::Evaluations:
            return DecimalText(d.Evaluations);
        case Kind::Imbalance:
            return ScientificText(d.ChargeImbalance);
        case Kind::Uncertainty:
            switch (StatedForm(d)) {
                case UncertaintyForm::AboveGap:
                    return std::string(kUncertaintyAboveGap);
                case UncertaintyForm::AboveHalfKT:
                    return std::string(kUncertaintyAboveHalfKT);
                case UncertaintyForm::Number:
                    break;
            }
            return std::isfinite(d.FermiUncertainty) ? ScientificText(d.FermiUncertainty) : "∞";
        case Kind::Fraction:
            return ValueText(ValueStyle::Fraction,
                             d.IonisedFraction[static_cast<std::size_t>(column.dopant)]);
        case Kind::Boltzmann:
            return std::string(
                (d.Boltzmann ? Phrase{"はい", "yes"} : Phrase{"いいえ", "no"}).Text());
    }
    return {};
}

}  // namespace fermi
