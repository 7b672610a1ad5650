// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "core/analysis/analysis_input.h"
#include "core/calc/reference_solver.h"

namespace fermi::fit {

// The free carriers at one temperature, m^-3.
struct CarrierDensities {
    double electrons = 0, holes = 0;
};

// The forward model a fit adjusts: from a sample's dopants (Doping: m^-3 and meV, in the
// order ND1, ND2, NA1, NA2) and a temperature (K) to its free carriers. A fit calls it from
// several threads at once, so it must not change shared state. Other physics (ionisation
// energies that depend on the doping, band-gap narrowing) plug in as another function.
using CarrierModel = std::function<CarrierDensities(const Doping& doping, double kelvin)>;

/// The Run's inputs of silicon (its constants and levels) with a fit's dopants in place of
/// the Run's: the sample every forward model starts from.
SweepInputs RunInputsWith(const Doping& doping);

/// The Run's model of silicon (its constants, levels and densities of states), solved to
/// full double accuracy by the reference solver, with the carriers counted by `statistics`.
CarrierModel RunCarrierModel(CarrierStatistics statistics);

/// The Run's silicon effective density of states over T^(3/2), m^-3 K^-3/2: of the
/// conduction band (Nc) or of the valence band (Nv).
double BandDensityCoefficient(bool conduction);

// The Hall coefficient (m^3/C, negative for electrons) and the resistivity (ohm m) that a
// transport model gives.
struct HallQuantities {
    double hallCoefficient = 0, resistivity = 0;
};

// From a sample's dopants, a temperature and the free carriers there to what a Hall
// measurement reads (through a mobility model and a Hall factor). Like CarrierModel, it
// is called from several threads at once.
using TransportModel =
    std::function<HallQuantities(const Doping& doping, double kelvin, const CarrierDensities& c)>;

// The Hall factor r_H = mu_H / mu: 1, a constant, or a table against temperature
// (interpolated linearly; refused outside the table).
class HallFactor {
  public:
    /// r_H = 1.
    HallFactor() = default;
    /// A constant r_H > 0.
    static HallFactor Constant(double factor);
    /// A table of (K, r_H), at least two rows; throws InputRefused unless the temperatures
    /// rise strictly and every factor is a positive number.
    static HallFactor Table(std::vector<double> kelvin, std::vector<double> factor);

    /// r_H at one temperature; throws InputRefused outside a table's temperatures.
    double At(double kelvin) const;
    bool IsTable() const { return !kelvin_.empty(); }

  private:
    double constant_ = 1;
    std::vector<double> kelvin_, factor_;
};

/// The density of the one carrier a Hall coefficient stands for: r_H / (q |R_H|), m^-3.
double HallDensity(double hallCoefficient, double hallFactor);

}  // namespace fermi::fit
