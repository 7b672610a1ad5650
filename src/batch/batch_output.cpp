// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calc/number_text.h"

namespace fermi::batch {
namespace {

constexpr std::array<const char*, 4> kRowFields{"T", "Ef", "n", "p"};
constexpr std::array<const char*, 9> kDiagnosticFields{
    "evaluations", "imbalance",   "converged",   "boltzmann",        "ionised_nd1",
    "ionised_nd2", "ionised_na1", "ionised_na2", "exact_evaluations"};

// The diagnostic values of row i as texts; `none` where the row has none (a loaded
// result) or a dopant is not in use.
std::array<std::string, kDiagnosticFields.size()> DiagnosticTexts(const TCalcState& s,
                                                                  std::size_t i,
                                                                  const std::string& none,
                                                                  const char* yes, const char* no) {
    std::array<std::string, kDiagnosticFields.size()> t;
    t.fill(none);
    if (i >= s.Diagnostics.size()) return t;
    const RowDiagnostics& d = s.Diagnostics[i];
    t[0] = IntToStr(d.Evaluations);
    t[1] = FloatToStr(d.ChargeImbalance);
    t[2] = d.Converged ? yes : no;
    t[3] = d.Boltzmann ? yes : no;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!std::isnan(d.IonisedFraction[k])) t[4 + k] = FloatToStr(d.IonisedFraction[k]);
    }
    t[8] = IntToStr(d.ExactEvaluations);
    return t;
}

std::array<std::string, 4> RowTexts(const TCalcState& s, std::size_t i) {
    return {s.TemperatureColumn.Element(i), s.FermiColumn.Element(i), s.ElectronColumn.Element(i),
            s.HoleColumn.Element(i)};
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

void WriteRows(std::ostream& out, const TCalcState& s, const OutputChoice& choice,
               std::string_view carrier, std::string_view type) {
    const int rows = choice.allRows ? s.ColumnRows() : std::min(s.ResultCount, s.ColumnRows());
    switch (choice.format) {
        case Format::Text:
            for (int r = 0; r < rows; ++r) {
                const auto i = static_cast<std::size_t>(r);
                const auto row = RowTexts(s, i);
                out << row[0] << ' ' << row[1] << ' ' << row[2] << ' ' << row[3];
                if (choice.diagnostics) {
                    for (const std::string& t : DiagnosticTexts(s, i, "-", "1", "0"))
                        out << ' ' << t;
                }
                out << '\n';
            }
            return;
        case Format::Csv: {
            std::vector<std::string> header(kRowFields.begin(), kRowFields.end());
            if (choice.diagnostics)
                header.insert(header.end(), kDiagnosticFields.begin(), kDiagnosticFields.end());
            for (std::size_t k = 0; k < header.size(); ++k) out << (k ? "," : "") << header[k];
            out << '\n';
            for (int r = 0; r < rows; ++r) {
                const auto i = static_cast<std::size_t>(r);
                const auto row = RowTexts(s, i);
                out << row[0] << ',' << row[1] << ',' << row[2] << ',' << row[3];
                if (choice.diagnostics) {
                    for (const std::string& t : DiagnosticTexts(s, i, "", "true", "false"))
                        out << ',' << t;
                }
                out << '\n';
            }
            return;
        }
        case Format::Json: {
            out << "{\"verdict\": {\"carrier\": " << JsonString(carrier)
                << ", \"type\": " << JsonString(type) << "},\n \"diagnostics\": "
                << (choice.diagnostics ? (s.Diagnostics.empty() ? "\"absent\"" : "\"present\"")
                                       : "\"not requested\"")
                << ",\n \"rows\": [";
            for (int r = 0; r < rows; ++r) {
                const auto i = static_cast<std::size_t>(r);
                const auto row = RowTexts(s, i);
                out << (r ? ",\n  {" : "\n  {");
                for (std::size_t k = 0; k < 4; ++k) {
                    out << (k ? ", " : "") << '"' << kRowFields[k] << "\": " << row[k];
                }
                if (choice.diagnostics) {
                    const auto d = DiagnosticTexts(s, i, "null", "true", "false");
                    for (std::size_t k = 0; k < d.size(); ++k) {
                        out << ", \"" << kDiagnosticFields[k] << "\": " << d[k];
                    }
                }
                out << '}';
            }
            out << (rows ? "\n ]}\n" : "]}\n");
            return;
        }
    }
}

}  // namespace fermi::batch
