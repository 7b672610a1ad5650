// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/request/run_inputs.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"

namespace fermi {
namespace {

const std::string& Text(const DopantTexts& texts, DopantInput input) {
    return texts[static_cast<std::size_t>(input)];
}

std::int32_t ToInt32(long long v) {
    constexpr long long lo = std::numeric_limits<std::int32_t>::min();
    constexpr long long hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

}  // namespace

void ReadTemperatures(CalcRecord& s, std::string_view start, std::string_view end,
                      std::string_view step) {
    s.TStart = ParseNumber(start);
    s.TEnd = ParseNumber(end);
    s.TStep = ParseNumber(step);
}

void ComputeStepCount(CalcRecord& s) {
    s.StepCount = ToInt32(StepCountFor(s.TStart, s.TEnd, s.TStep));
}

const Message* ApplyPlatformId(CalcRecord& s, std::optional<int> platformId) {
    if (!platformId) return nullptr;
    switch (*platformId) {
        case 0:
        case 1:
            s.PlatformKind = 1;
            return nullptr;
        case 2:
            s.PlatformKind = 2;
            return nullptr;
        default:
            return &kMsgBoxNotWindows;
    }
}

const Message* CheckTemperatures(const CalcRecord& s) {
    if (s.TStart <= 0) return &kMsgBoxTemperatureNotPositive;
    if (s.TEnd <= 0) return &kMsgBoxTemperatureNotPositive;
    if (s.TEnd > kMaxEndTemperature) return &kMsgBoxEndAbove1000K;
    if (s.TStart > s.TEnd) return &kMsgBoxStartAboveEnd;
    return nullptr;
}

const Message* CheckIonisationEnergies(CalcRecord& s, const DopantTexts& texts) {
    const int kind = s.ConditionKind;
    if (kind <= 5) {
        s.DeltaEd1 = ParseNumber(Text(texts, DopantInput::Donor1Energy));
        if (!(s.DeltaEd1 > 0)) return &kMsgBoxDonor1EnergyNotPositive;
        s.Nd1 = ParseNumber(Text(texts, DopantInput::Donor1Density));
    }
    if (kind >= 2) {
        s.Na1 = ParseNumber(Text(texts, DopantInput::Acceptor1Density));
        s.DeltaEa1 = ParseNumber(Text(texts, DopantInput::Acceptor1Energy));
        if (!(s.DeltaEa1 > 0)) return &kMsgBoxAcceptor1EnergyNotPositive;
    }
    if (kind == 4 || kind == 5) {
        s.DeltaEd2 = ParseNumber(Text(texts, DopantInput::Donor2Energy));
        if (!(s.DeltaEd2 > 0)) return &kMsgBoxDonor2EnergyNotPositive;
        s.Nd2 = ParseNumber(Text(texts, DopantInput::Donor2Density));
    }
    if (kind == 3 || kind == 4) {
        s.Na2 = ParseNumber(Text(texts, DopantInput::Acceptor2Density));
        s.DeltaEa2 = ParseNumber(Text(texts, DopantInput::Acceptor2Energy));
        if (!(s.DeltaEa2 > 0)) return &kMsgBoxAcceptor2EnergyNotPositive;
    }
    return nullptr;
}

void SetRunConstants(CalcRecord& s, bool silicon) {
    s.ElectronMass = kElectronMass;
    if (silicon) LoadSiliconConstants(s);
    s.PiValue = kPiValue;
    s.PlanckH = kPlanckH;
    s.BoltzmannK = kBoltzmannK;
    s.ElementaryCharge = kElementaryCharge;
    s.MassElectron = static_cast<double>(static_cast<long double>(s.MeRatio) * s.ElectronMass);
    s.MassHole = static_cast<double>(static_cast<long double>(s.MhRatio) * s.ElectronMass);
}

const Message* ReadConditionInputs(CalcRecord& s, const DopantTexts& texts) {
    const ConditionInfo* condition = FindCondition(s.ConditionKind);
    if (!condition) return &kMsgBoxProgramError;
    auto read = [&](bool used, DopantInput energyInput, double& energy, DopantInput concInput,
                    double& conc) {
        if (!used) return;
        energy = ParseNumber(Text(texts, energyInput));
        conc = ParseNumber(Text(texts, concInput));
    };
    // Reading order of the Run: donor 1, donor 2, acceptor 1, acceptor 2.
    read(condition->donor1, DopantInput::Donor1Energy, s.DeltaEd1, DopantInput::Donor1Density,
         s.Nd1);
    read(condition->donor2, DopantInput::Donor2Energy, s.DeltaEd2, DopantInput::Donor2Density,
         s.Nd2);
    read(condition->acceptor1, DopantInput::Acceptor1Energy, s.DeltaEa1,
         DopantInput::Acceptor1Density, s.Na1);
    read(condition->acceptor2, DopantInput::Acceptor2Energy, s.DeltaEa2,
         DopantInput::Acceptor2Density, s.Na2);
    auto zero = [](bool used, double& energy, double& conc) {
        if (!used) energy = conc = 0;
    };
    zero(condition->donor1, s.DeltaEd1, s.Nd1);
    zero(condition->donor2, s.DeltaEd2, s.Nd2);
    zero(condition->acceptor1, s.DeltaEa1, s.Na1);
    zero(condition->acceptor2, s.DeltaEa2, s.Na2);
    // A value beyond about 1.8e302 cm^-3 would be infinite in m^-3 and calculated as such;
    // a negative one would count donors as acceptors and the reverse.
    for (const auto& [n, tooLarge, negative] :
         {std::tuple{s.Nd1, &kMsgBoxDonor1DensityTooLarge, &kMsgBoxDonor1DensityNegative},
          std::tuple{s.Nd2, &kMsgBoxDonor2DensityTooLarge, &kMsgBoxDonor2DensityNegative},
          std::tuple{s.Na1, &kMsgBoxAcceptor1DensityTooLarge, &kMsgBoxAcceptor1DensityNegative},
          std::tuple{s.Na2, &kMsgBoxAcceptor2DensityTooLarge, &kMsgBoxAcceptor2DensityNegative}}) {
        if (!std::isfinite(InCubicMetres(n))) return tooLarge;
        if (n < 0) return negative;
    }
    return nullptr;
}

namespace {

// Whether the condition's donors and acceptors balance exactly, in whichever unit the
// record holds them.
bool NetDopingZero(const CalcRecord& s) {
    const ConditionInfo* condition = FindCondition(s.ConditionKind);
    if (!condition) return false;
    const long double donors =
        (condition->donor1 ? static_cast<long double>(s.Nd1) : 0) + (condition->donor2 ? s.Nd2 : 0);
    const long double acceptors = (condition->acceptor1 ? static_cast<long double>(s.Na1) : 0) +
                                  (condition->acceptor2 ? s.Na2 : 0);
    return donors == acceptors;
}

}  // namespace

Phrase VerdictNote(VerdictDoubt doubt) {
    switch (doubt) {
        case VerdictDoubt::NetDopingZero:
            return kVerdictNoteNetDopingZero;
        case VerdictDoubt::WithinTolerance:
            return kVerdictNoteWithinTolerance;
        case VerdictDoubt::None:
            break;
    }
    return {};
}

Verdict MajorityCarrier(const CalcRecord& s) {
    Verdict v = s.ElectronDensity > s.HoleDensity ? Verdict{kVerdictElectron, kVerdictN}
                                                  : Verdict{kVerdictHole, kVerdictP};
    if (NetDopingZero(s)) {
        v.doubt = VerdictDoubt::NetDopingZero;
    } else if (std::fabs(static_cast<long double>(s.ElectronDensity) - s.HoleDensity) <=
               kChargeTolerance) {
        v.doubt = VerdictDoubt::WithinTolerance;
    }
    return v;
}

}  // namespace fermi
