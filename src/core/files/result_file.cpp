// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/result_file.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/messages.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"
#include "core/conditions/conditions.h"
#include "core/files/file_messages.h"

namespace fermi {

FileParameters FileParameters::From(const CalcRecord& s) {
    return FileParameters{s.DeltaEd1,      s.Nd1,
                          s.DeltaEd2,      s.Nd2,
                          s.DeltaEa1,      s.Na1,
                          s.DeltaEa2,      s.Na2,
                          s.ConditionKind, s.TStart,
                          s.TEnd,          s.TStep,
                          s.DonorSpecies,  s.AcceptorSpecies};
}

void FileParameters::StoreInto(CalcRecord& s) const {
    s.DeltaEd1 = DeltaEd1;
    s.Nd1 = Nd1;
    s.DeltaEd2 = DeltaEd2;
    s.Nd2 = Nd2;
    s.DeltaEa1 = DeltaEa1;
    s.Na1 = Na1;
    s.DeltaEa2 = DeltaEa2;
    s.Na2 = Na2;
    s.ConditionKind = ConditionKind;
    s.TStart = TStart;
    s.TEnd = TEnd;
    s.TStep = TStep;
    s.DonorSpecies = DonorSpecies;
    s.AcceptorSpecies = AcceptorSpecies;
}

std::optional<ResultFileForm> ResultFileFormOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string ext(path.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "kek") return ResultFileForm::Kek;
    if (ext == "ke9") return ResultFileForm::Ke9;
    return std::nullopt;
}

bool HoldsWholeResult(const CalcRecord& s) {
    if (!FindCondition(s.ConditionKind) || !(s.TStep > 0)) return false;
    const long long k = RowCount(s.TStart, s.TEnd, s.TStep);
    return k >= 0 && k <= kMaxSweepRows && s.ResultCount == k && s.ColumnRows() > k;
}

const Message* NoResultRefusal(const CalcRecord& s) {
    if (HoldsWholeResult(s)) return nullptr;
    return s.ResultAttempted ? &kMsgBoxNoResult : &kMsgBoxNothingToSave;
}

void RefreshDopantValues(CalcRecord& s, const DopantTexts& texts) {
    // The saves read the inputs in the Run's order and zero the same fields. A value the
    // loads would refuse is not written.
    const ConditionInfo* condition = FindCondition(s.ConditionKind);
    if (!condition) return;
    if (const Message* refusal = ReadConditionInputs(s, texts)) throw BoxedRefusal(*refusal);
    // An energy of 0 or below, with the Run's message; a dopant of no concentration, which
    // the loads show as not set, takes no part and is written as it is.
    for (const auto& [used, energy, concentration, message] :
         {std::tuple{condition->donor1, s.DeltaEd1, s.Nd1, &kMsgBoxDonor1EnergyNotPositive},
          std::tuple{condition->acceptor1, s.DeltaEa1, s.Na1, &kMsgBoxAcceptor1EnergyNotPositive},
          std::tuple{condition->donor2, s.DeltaEd2, s.Nd2, &kMsgBoxDonor2EnergyNotPositive},
          std::tuple{condition->acceptor2, s.DeltaEa2, s.Na2,
                     &kMsgBoxAcceptor2EnergyNotPositive}}) {
        if (used && concentration != 0 && !(energy > 0)) throw BoxedRefusal(*message);
    }
}

std::vector<std::string> ParameterLines(const CalcRecord& s) {
    std::vector<std::string> lines;
    lines.reserve(15);
    if (FindCondition(s.ConditionKind)) {
        for (double v :
             {s.DeltaEd1, s.Nd1, s.DeltaEd2, s.Nd2, s.DeltaEa1, s.Na1, s.DeltaEa2, s.Na2}) {
            lines.push_back(GeneralNumberText(v));
        }
        lines.push_back(DecimalText(s.ConditionKind));
    }
    lines.push_back(GeneralNumberText(s.TStart));
    lines.push_back(GeneralNumberText(s.TEnd));
    lines.push_back(GeneralNumberText(s.TStep));
    lines.push_back("1");
    lines.push_back(DecimalText(s.DonorSpecies));
    lines.push_back(DecimalText(s.AcceptorSpecies));
    return lines;
}

RestoredInputs RestoredInputTexts(const CalcRecord& s) {
    RestoredInputs r;
    auto set = [&](DopantInput input, double value) {
        r.dopants[static_cast<std::size_t>(input)] = GeneralNumberText(value);
    };
    set(DopantInput::Donor1Energy, s.DeltaEd1);
    set(DopantInput::Donor2Energy, s.DeltaEd2);
    set(DopantInput::Acceptor1Energy, s.DeltaEa1);
    set(DopantInput::Acceptor2Energy, s.DeltaEa2);
    set(DopantInput::Donor1Density, s.Nd1);
    set(DopantInput::Donor2Density, s.Nd2);
    set(DopantInput::Acceptor1Density, s.Na1);
    set(DopantInput::Acceptor2Density, s.Na2);
    r.start = GeneralNumberText(s.TStart);
    r.end = GeneralNumberText(s.TEnd);
    r.step = GeneralNumberText(s.TStep);
    auto absent = [&](double concentration, DopantInput energy, DopantInput input) {
        if (concentration != 0) return;
        r.dopants[static_cast<std::size_t>(energy)] = std::string(kNotSet.Text());
        r.dopants[static_cast<std::size_t>(input)] = std::string(kNotSet.Text());
    };
    absent(s.Nd1, DopantInput::Donor1Energy, DopantInput::Donor1Density);
    absent(s.Na1, DopantInput::Acceptor1Energy, DopantInput::Acceptor1Density);
    absent(s.Nd2, DopantInput::Donor2Energy, DopantInput::Donor2Density);
    absent(s.Na2, DopantInput::Acceptor2Energy, DopantInput::Acceptor2Density);
    return r;
}

}  // namespace fermi
