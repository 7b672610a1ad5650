// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_model.h"
#include "batch/batch_transport.h"
#include "core/calc/calc_record.h"
#include "core/calc/number_text.h"
#include "core/result/result.h"

namespace fermi::batch {

std::string JsonNumber(const std::string& text) {
    double v = 0;
    return TryParseNumber(text, v) ? text : "null";
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

namespace {

// The field names carry their units; the densities (and the charge imbalance, a density)
// end in the unit chosen.
std::array<std::string, 4> RowFields(bool cm3) {
    const std::string unit = cm3 ? "_cm3" : "_m3";
    return {"T_K", "Ef_eV_above_Ev", "n" + unit, "p" + unit};
}
std::array<std::string, 13> DiagnosticFields(bool cm3) {
    const std::string unit = cm3 ? "_cm3" : "_m3";
    return {"evaluations",          "imbalance" + unit,   "converged",         "boltzmann",
            "ionised_nd1",          "ionised_nd2",        "ionised_na1",       "ionised_na2",
            "exact_evaluations",    "sensitivity" + unit, "ef_uncertainty_kT", "uncertain",
            "ef_uncertainty_capped"};
}
constexpr std::size_t kDiagnosticCount = 13;
// The fields that are densities, printed in the unit chosen.
constexpr std::array<std::size_t, 2> kDiagnosticDensities{1, 9};

// A density text of the rows in cm^-3: the stored m^-3 value over 1e6, written as the
// rows write their numbers.
std::string PerCubicCentimetre(const std::string& perCubicMetre) {
    char* end = nullptr;
    const double v = std::strtod(perCubicMetre.c_str(), &end);
    if (end == perCubicMetre.c_str() || *end != '\0') return perCubicMetre;
    return GeneralNumberText(v / 1e6);
}

// The diagnostic values of row i as texts; `none` where the row has none (a loaded
// result) or a dopant is not in use.
std::array<std::string, kDiagnosticCount> DiagnosticTexts(const CalcRecord& s, std::size_t i,
                                                          const std::string& none, const char* yes,
                                                          const char* no) {
    std::array<std::string, kDiagnosticCount> t;
    t.fill(none);
    if (i >= s.Diagnostics.size()) return t;
    const RowDiagnostics& d = s.Diagnostics[i];
    t[0] = DecimalText(d.Evaluations);
    t[1] = GeneralNumberText(d.ChargeImbalance);
    t[2] = d.Converged ? yes : no;
    t[3] = d.Boltzmann ? yes : no;
    for (std::size_t k = 0; k < 4; ++k) {
        if (!std::isnan(d.IonisedFraction[k])) t[4 + k] = GeneralNumberText(d.IonisedFraction[k]);
    }
    t[8] = DecimalText(d.ExactEvaluations);
    t[9] = GeneralNumberText(d.Sensitivity);
    t[10] = GeneralNumberText(d.FermiUncertainty);
    t[11] = d.Uncertain ? yes : no;
    t[12] = d.UncertaintyCapped ? yes : no;
    return t;
}

std::array<std::string, 4> RowTexts(const CalcRecord& s, std::size_t i, bool cm3 = false) {
    if (cm3) {
        return {s.TemperatureColumn.Element(i), s.FermiColumn.Element(i),
                PerCubicCentimetre(s.ElectronColumn.Element(i)),
                PerCubicCentimetre(s.HoleColumn.Element(i))};
    }
    return {s.TemperatureColumn.Element(i), s.FermiColumn.Element(i), s.ElectronColumn.Element(i),
            s.HoleColumn.Element(i)};
}

// The transport values of row i as texts, the flags last; `none` for every value of a row
// beyond the columns.
std::vector<std::string> TransportTexts(const transport::TransportColumns& c, std::size_t i,
                                        const std::string& none) {
    if (i >= static_cast<std::size_t>(c.Rows())) {
        return std::vector<std::string>(TransportFieldNames().size(), none);
    }
    return TransportValueTexts(c.Row(static_cast<int>(i)));
}

// The verdict's members: the carrier, the type and the note beside a verdict that
// rounding decided (null when there is none).
// The json is data, the same in every language: the program's own Japanese texts.
std::string JsonVerdict(const Verdict& verdict) {
    const std::string_view note = VerdictNote(verdict.doubt).ja;
    return "{\"carrier\": " + JsonString(verdict.carrier.ja) +
           ", \"type\": " + JsonString(verdict.type.ja) +
           ", \"note\": " + (note.empty() ? "null" : JsonString(note)) + "}";
}

}  // namespace

void WriteRows(std::ostream& out, const CalcRecord& s, const OutputChoice& choice,
               const Verdict& verdict, const Result* current,
               const transport::TransportColumns* transport) {
    const int rows = choice.allRows ? s.ColumnRows() : std::min(s.ResultCount, s.ColumnRows());
    const std::optional<physics::ModelSetting> model = ModelOf(current);
    switch (choice.format) {
        case Format::Text:
            for (int r = 0; r < rows; ++r) {
                const auto i = static_cast<std::size_t>(r);
                const auto row = RowTexts(s, i);
                out << row[0] << ' ' << row[1] << ' ' << row[2] << ' ' << row[3];
                if (choice.diagnostics && model) {
                    for (const std::string& t : ModelDiagnosticTexts(*current, i, "-"))
                        out << ' ' << t;
                } else if (choice.diagnostics) {
                    for (const std::string& t : DiagnosticTexts(s, i, "-", "1", "0"))
                        out << ' ' << t;
                }
                if (transport) {
                    for (const std::string& t : TransportTexts(*transport, i, "-"))
                        out << ' ' << (t.empty() ? "-" : t);
                }
                out << '\n';
            }
            return;
        case Format::Csv: {
            if (model) WriteModelComments(out, *model);
            const auto rowFields = RowFields(choice.densityCm3);
            const auto diagnosticFields = DiagnosticFields(choice.densityCm3);
            std::vector<std::string> header(rowFields.begin(), rowFields.end());
            if (choice.diagnostics && model) {
                for (const std::string& f : ModelDiagnosticFields()) header.push_back(f);
            } else if (choice.diagnostics) {
                header.insert(header.end(), diagnosticFields.begin(), diagnosticFields.end());
            }
            if (transport) {
                const std::vector<std::string> fields = TransportFieldNames();
                header.insert(header.end(), fields.begin(), fields.end());
            }
            for (std::size_t k = 0; k < header.size(); ++k) out << (k ? "," : "") << header[k];
            out << '\n';
            for (int r = 0; r < rows; ++r) {
                const auto i = static_cast<std::size_t>(r);
                const auto row = RowTexts(s, i, choice.densityCm3);
                out << row[0] << ',' << row[1] << ',' << row[2] << ',' << row[3];
                if (choice.diagnostics && model) {
                    for (const std::string& t : ModelDiagnosticTexts(*current, i, ""))
                        out << ',' << t;
                } else if (choice.diagnostics) {
                    auto d = DiagnosticTexts(s, i, "", "true", "false");
                    for (std::size_t k : kDiagnosticDensities) {
                        if (choice.densityCm3 && !d[k].empty()) d[k] = PerCubicCentimetre(d[k]);
                    }
                    for (const std::string& t : d) out << ',' << t;
                }
                if (transport) {
                    for (const std::string& t : TransportTexts(*transport, i, "")) out << ',' << t;
                }
                out << '\n';
            }
            return;
        }
        case Format::Json: {
            const auto rowFields = RowFields(choice.densityCm3);
            const auto diagnosticFields = DiagnosticFields(choice.densityCm3);
            out << "{\"verdict\": " << JsonVerdict(verdict);
            if (model) out << ",\n \"model\": " << ModelJsonObject(*model);
            out << ",\n \"diagnostics\": "
                << (!choice.diagnostics     ? "\"not requested\""
                    : model                 ? "\"model solver\""
                    : s.Diagnostics.empty() ? "\"absent\""
                                            : "\"present\"")
                << ",\n \"rows\": [";
            for (int r = 0; r < rows; ++r) {
                const auto i = static_cast<std::size_t>(r);
                const auto row = RowTexts(s, i, choice.densityCm3);
                out << (r ? ",\n  {" : "\n  {");
                for (std::size_t k = 0; k < 4; ++k) {
                    out << (k ? ", " : "") << '"' << rowFields[k] << "\": " << JsonNumber(row[k]);
                }
                if (choice.diagnostics && model) {
                    const std::vector<std::string> fields = ModelDiagnosticFields();
                    const std::vector<std::string> d = ModelDiagnosticTexts(*current, i, "null");
                    for (std::size_t k = 0; k < d.size(); ++k) {
                        out << ", \"" << fields[k] << "\": " << JsonNumber(d[k]);
                    }
                } else if (choice.diagnostics) {
                    auto d = DiagnosticTexts(s, i, "null", "true", "false");
                    for (std::size_t k : kDiagnosticDensities) {
                        if (choice.densityCm3 && d[k] != "null") d[k] = PerCubicCentimetre(d[k]);
                    }
                    for (std::size_t k = 0; k < d.size(); ++k) {
                        const bool flag = d[k] == "true" || d[k] == "false";
                        out << ", \"" << diagnosticFields[k]
                            << "\": " << (flag ? d[k] : JsonNumber(d[k]));
                    }
                }
                if (transport) {
                    const std::vector<std::string> fields = TransportFieldNames();
                    const std::vector<std::string> t = TransportTexts(*transport, i, "null");
                    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
                        out << ", \"" << fields[k] << "\": " << JsonNumber(t[k]);
                    }
                    const bool beyond = i >= static_cast<std::size_t>(transport->Rows());
                    out << ", \"" << fields.back()
                        << "\": " << (beyond ? "null" : JsonString(t.back()));
                }
                out << '}';
            }
            out << (rows ? "\n ]}\n" : "]}\n");
            return;
        }
    }
}

void WriteReferenceRows(std::ostream& out, const ReferenceResult& r, int rows,
                        const OutputChoice& choice,
                        const std::optional<physics::ModelSetting>& model) {
    const std::string unit = choice.densityCm3 ? "_cm3" : "_m3";
    const std::array<std::string, 5> fields{"T_K", "1000_over_T_per_K", "Ef_eV_above_Ev",
                                            "n" + unit, "p" + unit};
    const double scale = choice.densityCm3 ? 1e-6 : 1;
    auto texts = [&](std::size_t i) {
        return std::array<std::string, 5>{
            FormatFixed(r.Temperature[i], 1), GeneralNumberText(r.InverseTemperature[i]),
            GeneralNumberText(r.FermiLevel[i]), GeneralNumberText(r.ElectronDensity[i] * scale),
            GeneralNumberText(r.HoleDensity[i] * scale)};
    };
    rows = std::clamp(rows, 0, r.Rows());
    const char* separator = choice.format == Format::Csv ? "," : " ";
    if (choice.format == Format::Csv) {
        if (model) WriteModelComments(out, *model);
        for (std::size_t k = 0; k < fields.size(); ++k) out << (k ? "," : "") << fields[k];
        out << '\n';
    }
    if (choice.format != Format::Json) {
        for (int row = 0; row < rows; ++row) {
            const auto t = texts(static_cast<std::size_t>(row));
            for (std::size_t k = 0; k < t.size(); ++k) out << (k ? separator : "") << t[k];
            out << '\n';
        }
        return;
    }
    const bool fermiDirac = r.Statistics == CarrierStatistics::FermiDirac;
    out << "{\"reference\": {\"statistics\": "
        << JsonString(fermiDirac ? "fermi-dirac" : "boltzmann")
        << ", \"label\": " << JsonString(ReferenceLabel(r.Statistics).ja);
    if (model) out << ", \"model\": " << ModelJsonObject(*model);
    out << "},\n \"rows\": [";
    for (int row = 0; row < rows; ++row) {
        const auto t = texts(static_cast<std::size_t>(row));
        out << (row ? ",\n  {" : "\n  {");
        for (std::size_t k = 0; k < t.size(); ++k) {
            out << (k ? ", " : "") << '"' << fields[k] << "\": " << JsonNumber(t[k]);
        }
        out << '}';
    }
    out << (rows ? "\n ]}\n" : "]}\n");
}

}  // namespace fermi::batch
