// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fit/model_carriers.h"

#include <string>

#include "core/calc/errors.h"
#include "core/calc/language.h"
#include "core/calc/sweep.h"
#include "core/fit/carrier_model.h"
#include "core/physics/neutrality.h"

namespace fermi::fit {

namespace {

constexpr Phrase kAltermattUnfit{
    "Altermatt 2006 の電離モデルは準位ごとの不純物の種類が要るため、フィットには使えません"
    "（一定か TCAD の電離を選んでください）",
    "Altermatt 2006 ionisation needs each level's species, which a fit does not know, so it "
    "cannot be fitted (choose constant or TCAD ionisation)"};

}  // namespace

CarrierModel ModelCarrierModel(const physics::ModelSetting& model) {
    if (model.choice.ionisation == physics::Ionisation::Altermatt) {
        throw InputRefused(std::string(kAltermattUnfit.Text()));
    }
    // The Run's inputs carry the dopants to the sample; the material's own constants are
    // the model's.
    return [model](const Doping& d, double kelvin) {
        const physics::Sample sample = physics::SampleFromRun(RunInputsWith(d), {});
        const physics::PhysicsRow row =
            physics::SolvePhysics(model.choice, model.parameters, sample, kelvin);
        return CarrierDensities{row.electrons, row.holes};
    };
}

}  // namespace fermi::fit
