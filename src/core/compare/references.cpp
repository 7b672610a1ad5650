// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/compare/references.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/calc/calc_record.h"
#include "core/calc/number_text.h"
#include "core/conditions/conditions.h"
#include "core/files/file_errors.h"
#include "core/files/ke9_file.h"
#include "core/files/kek_file.h"
#include "core/result/result_carriers.h"
#include "core/transport/forward_model.h"

namespace fermi {
namespace {

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Reference MakeReference(std::string label, std::span<const double> temperature,
                        std::span<const double> fermi, std::span<const double> electron,
                        std::span<const double> hole) {
    Reference r{std::move(label), {}, {}};
    const std::size_t n =
        std::min({temperature.size(), fermi.size(), electron.size(), hole.size()});
    r.points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!(temperature[i] > 0) || !std::isfinite(temperature[i])) continue;
        r.points.push_back({1000 / temperature[i], electron[i], hole[i], fermi[i]});
    }
    std::stable_sort(r.points.begin(), r.points.end(),
                     [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
    return r;
}

Reference SolvedReference(const SweepInputs& in, CarrierStatistics statistics,
                          const BilingualText& resultLabel) {
    const ReferenceResult solved = SolveReferenceSweep(in, statistics);
    const Phrase kind = ReferenceLabel(statistics);
    Reference r =
        MakeReference(resultLabel.ja + " (" + std::string(kind.ja) + ")", solved.Temperature,
                      solved.FermiLevel, solved.ElectronDensity, solved.HoleDensity);
    r.englishLabel =
        std::string(resultLabel.In(Language::English)) + " (" + std::string(kind.en) + ")";
    transport::CarrierColumns carriers;
    for (int i = 0; i < solved.Rows(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        transport::CarrierRow row =
            transport::IonisationAt(in, solved.Temperature[k], solved.FermiLevel[k]);
        row.Electrons = solved.ElectronDensity[k];
        row.Holes = solved.HoleDensity[k];
        carriers.Append(row);
    }
    r.carriers = std::move(carriers);
    return r;
}

bool ReferenceList::Add(Reference reference) {
    if (Full()) return false;
    std::size_t slot = 0;
    while (std::any_of(entries_.begin(), entries_.end(),
                       [slot](const Entry& e) { return e.slot == slot; })) {
        ++slot;
    }
    entries_.push_back({std::move(reference), slot});
    return true;
}

void ReferenceList::Remove(std::size_t i) {
    if (i < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

SeriesData ColumnPoints(const Reference& reference, ReferenceColumn column, bool logarithmic) {
    SeriesData data;
    data.x.reserve(reference.points.size());
    data.y.reserve(reference.points.size());
    for (const PlotPoint& p : reference.points) {
        const double y = column == ReferenceColumn::Electron ? p.electron
                         : column == ReferenceColumn::Hole   ? p.hole
                                                             : p.fermi;
        if (logarithmic && !LogDrawable(y)) continue;
        data.x.push_back(p.x);
        data.y.push_back(y);
    }
    return data;
}

namespace {

// A concentration as the labels write it: mantissa and exponent, at most six significant
// digits, whatever its size ("1E14", "2.5E15").
std::string LabelDensity(double density) {
    if (density == 0 || !std::isfinite(density)) return GeneralNumberText(density);
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), density,
                                   std::chars_format::scientific, 5);
    std::string text(buf.data(), res.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + "E" + std::to_string(std::stoi(text.substr(e + 1)));
}

std::string LabelIn(Language language, const FileParameters& p, std::int32_t donorSpecies,
                    std::int32_t acceptorSpecies) {
    constexpr Phrase kNoCondition{"条件なし", "no condition"};
    constexpr Phrase kCondition{"条件%s ", "condition %s "};
    const ConditionInfo* condition = FindCondition(p.ConditionKind);
    if (!condition) return std::string(kNoCondition.In(language));
    std::vector<std::string> dopants;
    auto first = [&](bool donor, std::int32_t code, double energy, double density) {
        const SpeciesInfo* species = FindSpecies(donor, code);
        const std::string name =
            species ? std::string(SpeciesSymbol(*species)) : GeneralNumberText(energy) + " meV";
        dopants.push_back(name + " " + LabelDensity(density));
    };
    auto second = [&](double energy, double density) {
        dopants.push_back(GeneralNumberText(energy) + " meV " + LabelDensity(density));
    };
    if (condition->donor1) first(true, donorSpecies, p.DeltaEd1, p.Nd1);
    if (condition->donor2) second(p.DeltaEd2, p.Nd2);
    if (condition->acceptor1) first(false, acceptorSpecies, p.DeltaEa1, p.Na1);
    if (condition->acceptor2) second(p.DeltaEa2, p.Na2);
    std::string label = Format(kCondition, language, {std::to_string(p.ConditionKind)});
    for (std::size_t i = 0; i < dopants.size(); ++i) {
        if (i > 0) label += ", ";
        label += dopants[i];
    }
    return label + " cm⁻³";
}

}  // namespace

BilingualText ResultLabel(const FileParameters& p, std::int32_t donorSpecies,
                          std::int32_t acceptorSpecies) {
    return {LabelIn(Language::Japanese, p, donorSpecies, acceptorSpecies),
            LabelIn(Language::English, p, donorSpecies, acceptorSpecies)};
}

Reference ReadReferenceFile(const std::string& path, const CalcRecord& current) {
    // The file is put into a record of its own, so the current result stays as it is.
    CalcRecord scratch;
    scratch.BaseMaterial = current.BaseMaterial;
    scratch.Eg0 = current.Eg0;
    scratch.VarshniAlpha = current.VarshniAlpha;
    scratch.VarshniBeta = current.VarshniBeta;
    scratch.MeRatio = current.MeRatio;
    scratch.MhRatio = current.MhRatio;
    LoadedResult loaded;
    FileParameters parameters;
    std::optional<transport::CarrierColumns> carriers;
    if (ResultFileFormOf(path) == ResultFileForm::Ke9) {
        parameters = ReadKe9File(path, FileParameters::From(current));
        loaded = ApplyKe9File(scratch, parameters);
        const Result rows =
            ResultOf(scratch, ResultSource::Ke9Load, loaded.verdict,
                     static_cast<std::size_t>(std::max(0, loaded.recordedRows)), Selections{});
        carriers = CarrierColumnsOf(rows, rows.exportedRows);
    } else {
        const KekFile file = ReadKekFile(path);
        parameters = file.parameters;
        loaded = ApplyKekFile(scratch, file);
    }
    const BilingualText label =
        ResultLabel(parameters, parameters.DonorSpecies, parameters.AcceptorSpecies);
    const std::string file = " (" + BaseName(path) + ")";
    return {label.ja + file, std::move(loaded.points), label.en + file, std::move(carriers)};
}

}  // namespace fermi
