// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fit/carrier_model.h"

#include <algorithm>
#include <cmath>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/number_text.h"
#include "core/calc/sweep.h"
#include "core/fit/fit_messages.h"
#include "core/request/run_inputs.h"

namespace fermi::fit {

SweepInputs RunInputsWith(const Doping& d) {
    static const SweepInputs base = [] {
        CalcRecord s;
        SetRunConstants(s, true);
        return SweepInputs::From(s);
    }();
    SweepInputs in = base;
    in.Nd1 = d.density[0];
    in.Nd2 = d.density[1];
    in.Na1 = d.density[2];
    in.Na2 = d.density[3];
    in.DeltaEd1 = d.energy[0];
    in.DeltaEd2 = d.energy[1];
    in.DeltaEa1 = d.energy[2];
    in.DeltaEa2 = d.energy[3];
    return in;
}

CarrierModel RunCarrierModel(CarrierStatistics statistics) {
    return [statistics](const Doping& d, double kelvin) {
        const ReferencePoint p = SolveReference(RunInputsWith(d), kelvin, statistics);
        return CarrierDensities{p.ElectronDensity, p.HoleDensity};
    };
}

double BandDensityCoefficient(bool conduction) {
    CalcRecord s;
    SetRunConstants(s, true);
    constexpr double kAt = 300;
    const SolvedPoint p = PlaceTemperature(SweepInputs::From(s), kAt);
    return (conduction ? p.Nc : p.Nv) / std::pow(kAt, 1.5);
}

HallFactor HallFactor::Constant(double factor) {
    if (!(factor > 0) || !std::isfinite(factor))
        throw InputRefused(std::string(kMsgHallFactorNotPositive.Text()));
    HallFactor h;
    h.constant_ = factor;
    return h;
}

HallFactor HallFactor::Table(std::vector<double> kelvin, std::vector<double> factor) {
    if (kelvin.size() < 2 || kelvin.size() != factor.size())
        throw InputRefused(std::string(kMsgHallFactorTableShort.Text()));
    for (std::size_t i = 0; i < kelvin.size(); ++i) {
        if (!(factor[i] > 0) || !std::isfinite(factor[i]) || !std::isfinite(kelvin[i]) ||
            (i > 0 && !(kelvin[i] > kelvin[i - 1]))) {
            throw InputRefused(std::string(kMsgHallFactorTableOrder.Text()));
        }
    }
    HallFactor h;
    h.kelvin_ = std::move(kelvin);
    h.factor_ = std::move(factor);
    return h;
}

double HallFactor::At(double kelvin) const {
    if (kelvin_.empty()) return constant_;
    if (!(kelvin >= kelvin_.front() && kelvin <= kelvin_.back())) {
        throw InputRefused(Format(kMsgHallFactorTableSpan, {GeneralNumberText(kelvin)}));
    }
    const auto hi = std::lower_bound(kelvin_.begin(), kelvin_.end(), kelvin);
    const std::size_t j = static_cast<std::size_t>(hi - kelvin_.begin());
    if (j == 0) return factor_.front();
    const double w = (kelvin - kelvin_[j - 1]) / (kelvin_[j] - kelvin_[j - 1]);
    return factor_[j - 1] + w * (factor_[j] - factor_[j - 1]);
}

double HallDensity(double hallCoefficient, double hallFactor) {
    return hallFactor / (kElementaryCharge * std::fabs(hallCoefficient));
}

}  // namespace fermi::fit
