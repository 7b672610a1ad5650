// SPDX-License-Identifier: GPL-3.0-or-later
// The generalised neutrality solver: the Run's model gives the reference solver's answer,
// and each added term does what its physics says. Its agreement with a 50-digit solution
// of the same equations is checked by tests/tools/physics_mpmath.py.
#include "core/physics/neutrality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/reference_solver.h"
#include "core/calc/sweep.h"
#include "core/physics/band_model.h"
#include "core/request/run_inputs.h"

namespace fermi::physics {
namespace {

constexpr double kCm3 = 1e6;  // m^-3 per cm^-3

Dopant Donor(double cm3, double meV, std::string species) {
    return {DopantKind::Donor, cm3 * kCm3, meV, std::move(species)};
}
Dopant Acceptor(double cm3, double meV, std::string species) {
    return {DopantKind::Acceptor, cm3 * kCm3, meV, std::move(species)};
}

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    if (expected == 0) {
        EXPECT_EQ(actual, 0) << what;
        return;
    }
    EXPECT_LE(std::fabs(actual / expected - 1), tolerance)
        << what << ": " << actual << " against " << expected;
}

// A Run-like sample: up to two donors and two acceptors, in cm^-3 and meV.
struct RunSample {
    const char* name;
    double nd1, ed1, nd2, ed2, na1, ea1, na2, ea2;
};

SweepInputs RunInputsOf(const RunSample& c) {
    CalcRecord s;  // concentrations in cm^-3, as the record keeps them
    SetRunConstants(s, true);
    s.Nd1 = c.nd1;
    s.DeltaEd1 = c.ed1;
    s.Nd2 = c.nd2;
    s.DeltaEd2 = c.ed2;
    s.Na1 = c.na1;
    s.DeltaEa1 = c.ea1;
    s.Na2 = c.na2;
    s.DeltaEa2 = c.ea2;
    return SweepInputs::From(s);
}

Sample SampleOf(const RunSample& c) {
    return SampleFromRun(RunInputsOf(c), {});
}

class RunModel : public ::testing::TestWithParam<RunSample> {};

// With the default choice the solution is the reference solver's, for either statistics.
TEST_P(RunModel, default_choice_gives_the_reference_solution) {
    const RunSample& c = GetParam();
    const SweepInputs in = RunInputsOf(c);
    for (Statistics statistics : kAllStatistics) {
        ModelChoice choice;
        choice.statistics = statistics;
        const CarrierStatistics reference = statistics == Statistics::FermiDirac
                                                ? CarrierStatistics::FermiDirac
                                                : CarrierStatistics::Boltzmann;
        for (double t : {2.0, 10.0, 50.0, 150.0, 300.0, 700.0, 1000.0}) {
            const ReferencePoint r = SolveReference(in, t, reference);
            const PhysicsRow p = SolvePhysics(choice, SampleOf(c), t);
            const std::string at = std::string(Key(statistics)) + " " + std::to_string(t) + " K";
            ExpectRelative(p.fermiLevel, r.FermiLevel, 1e-15, "Ef at " + at);
            ExpectRelative(p.electrons, r.ElectronDensity, 1e-15, "n at " + at);
            ExpectRelative(p.holes, r.HoleDensity, 1e-15, "p at " + at);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, RunModel,
    ::testing::Values(RunSample{"phosphorus", 1e16, 45, 0, 0, 0, 0, 0, 0},
                      RunSample{"exactly_compensated", 1e16, 45, 0, 0, 1e16, 45, 0, 0},
                      RunSample{"all_four", 1e16, 39, 2e15, 100, 1e15, 45, 1e15, 100},
                      RunSample{"acceptor_only", 0, 0, 0, 0, 1e15, 45, 0, 0},
                      RunSample{"heavy_phosphorus", 1e20, 45, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The charge of a solved row: holes and ionised donors against electrons and ionised
// acceptors, relative to the largest term.
double Imbalance(const Sample& s, const PhysicsRow& r) {
    double positive = r.holes, negative = r.electrons, largest = std::max(r.holes, r.electrons);
    for (std::size_t i = 0; i < s.dopants.size(); ++i) {
        const double ionised = s.dopants[i].density * r.dopants[i].ionisedFraction;
        (s.dopants[i].kind == DopantKind::Donor ? positive : negative) += ionised;
        largest = std::max(largest, ionised);
    }
    return std::fabs(positive - negative) / largest;
}

struct NeutralCase {
    const char* name;
    ModelChoice choice;
    Sample sample;
};

class Neutrality : public ::testing::TestWithParam<NeutralCase> {};

TEST_P(Neutrality, solved_rows_balance_their_charges) {
    const NeutralCase& c = GetParam();
    for (double t : {10.0, 77.0, 300.0, 1000.0}) {
        const PhysicsRow r = SolvePhysics(c.choice, c.sample, t);
        ASSERT_EQ(r.dopants.size(), c.sample.dopants.size());
        EXPECT_LE(Imbalance(c.sample, r), 1e-12) << t << " K";
        for (const DopantRow& d : r.dopants) {
            EXPECT_GE(d.ionisedFraction, 0) << t;
            EXPECT_LE(d.ionisedFraction, 1) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Neutrality,
    ::testing::Values(
        NeutralCase{"tcad_compensated",
                    {.ionisation = Ionisation::Tcad},
                    {{Donor(3e17, 45, "P"), Acceptor(1e17, 45, "B")}}},
        NeutralCase{"altermatt_compensated_fermi_dirac",
                    {.statistics = Statistics::FermiDirac, .ionisation = Ionisation::Altermatt},
                    {{Donor(2e18, 45, "P"), Donor(1e18, 54, "As"), Acceptor(5e17, 45, "B")}}},
        NeutralCase{
            "germanium_bennett_wilson",
            {.gapNarrowing = GapNarrowing::BennettWilson, .material = MaterialId::Germanium},
            {{Donor(1e19, 13, "P"), Acceptor(1e18, 11, "B")}}},
        NeutralCase{"silicon_carbide_two_nitrogen_sites",
                    {.material = MaterialId::SiliconCarbide4H},
                    {{Donor(5e15, 61, "N-h"), Donor(5e15, 126, "N-k"), Acceptor(1e15, 200, "Al")}}},
        NeutralCase{"gallium_nitride_slotboom_degeneracies",
                    {.gapNarrowing = GapNarrowing::SlotboomDeGraaff,
                     .material = MaterialId::GalliumNitride,
                     .donorDegeneracy = 1,
                     .acceptorDegeneracy = 6},
                    {{Donor(1e17, 15, "Si"), Acceptor(1e19, 170, "Mg")}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Neutrality, ionised_fractions_follow_the_occupancy_of_their_levels) {
    const ModelChoice choice{.donorDegeneracy = 3, .acceptorDegeneracy = 5};
    const Sample s{{Donor(1e17, 45, "P"), Acceptor(4e16, 67, "Al")}};
    const double t = 60;
    const PlacedModel at = PlaceModel(choice, ModelParameters::For(MaterialId::Silicon), s, t);
    const PhysicsRow r = SolvePhysics(choice, s, t);
    const long double kT = at.kT;
    const long double donor =
        1 / (1 + 3 * std::exp((r.fermiLevel - static_cast<long double>(at.dopants[0].level)) / kT));
    const long double acceptor =
        1 / (1 + 5 * std::exp((at.dopants[1].level - static_cast<long double>(r.fermiLevel)) / kT));
    ExpectRelative(r.dopants[0].ionisedFraction, static_cast<double>(donor), 1e-12, "donor");
    ExpectRelative(r.dopants[1].ionisedFraction, static_cast<double>(acceptor), 1e-12, "acceptor");
    EXPECT_DOUBLE_EQ(at.dopants[0].level, at.ec - 0.045);
    EXPECT_DOUBLE_EQ(at.dopants[1].level, 0.067);
}

// GaN's Mg acceptor, 170 meV deep: at 300 K p^2 / (Na - p) = (Nv / 4) exp(-Ea / kT) (the
// electrons negligible), which leaves only a few percent ionised.
TEST(Neutrality, magnesium_in_gallium_nitride_is_a_few_percent_ionised_at_300_k) {
    const ModelChoice choice{.material = MaterialId::GalliumNitride};
    const Sample s{{Acceptor(1e19, 170, "Mg")}};
    const PhysicsRow r = SolvePhysics(choice, s, 300);
    const BandPoint b = PlaceBands(DefaultMaterialParameters(MaterialId::GalliumNitride), 300);
    const long double k = b.nv / 4.0L * std::exp(-0.170L / b.kT);
    const long double na = 1e19L * kCm3;
    const long double p = 2 * k * na / (k + std::sqrt(k * k + 4 * k * na));
    ExpectRelative(r.holes, static_cast<double>(p), 1e-9, "p");
    ExpectRelative(r.dopants[0].ionisedFraction, static_cast<double>(p / na), 1e-9, "fraction");
    EXPECT_GT(r.dopants[0].ionisedFraction, 0.01);
    EXPECT_LT(r.dopants[0].ionisedFraction, 0.05);
}

// F_1/2 by quadrature, independent of GSL: (2 / sqrt(pi)) int_0^inf sqrt(x) / (1 + e^(x - eta)),
// with x = u^2 to smooth the root (Simpson's rule on u from 0 to 12).
double FermiDiracHalfByQuadrature(double eta) {
    const int steps = 20000;
    const long double h = 12.0L / steps;
    long double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const long double u = i * h;
        const long double f = 2 * u * u / (1 + std::exp(u * u - eta));
        sum += f * (i == 0 || i == steps ? 1 : (i % 2 ? 4 : 2));
    }
    return static_cast<double>(sum * h / 3 * 2 / std::sqrt(3.14159265358979323846L));
}

TEST(Neutrality, fermi_dirac_phosphorus_at_1e19_differs_from_boltzmann_as_f_half_predicts) {
    const Sample s{{Donor(1e19, 45, "P")}};
    const ModelChoice fd{.statistics = Statistics::FermiDirac};
    const PhysicsRow b = SolvePhysics(ModelChoice{}, s, 300);
    const PhysicsRow f = SolvePhysics(fd, s, 300);
    const PlacedModel at = PlaceModel(fd, ModelParameters::For(MaterialId::Silicon), s, 300);
    const double etaF = (f.fermiLevel - at.ec) / at.kT;
    const double etaB = (b.fermiLevel - at.ec) / at.kT;
    // n = Nc F_1/2(eta) at the Fermi-Dirac solution, Nc e^eta at the Boltzmann one.
    ExpectRelative(f.electrons, at.nc * FermiDiracHalfByQuadrature(etaF), 1e-9, "n (FD)");
    ExpectRelative(b.electrons, at.nc * std::exp(etaB), 1e-13, "n (Boltzmann)");
    // Near the band F_1/2 < e^eta: the Fermi level rises to hold the electrons, which
    // ionises fewer donors, so there are fewer electrons.
    EXPECT_GT(etaF, etaB);
    EXPECT_LT(f.electrons, b.electrons);
    EXPECT_LT(f.dopants[0].ionisedFraction, b.dopants[0].ionisedFraction);
    EXPECT_LT(FermiDiracHalfByQuadrature(etaF), std::exp(etaF));
    EXPECT_LE(Imbalance(s, f), 1e-12);
}

struct NarrowingCase {
    const char* name;
    GapNarrowing narrowing;
};

class GapNarrowingOfFullyIonised : public ::testing::TestWithParam<NarrowingCase> {};

// With every donor ionised the majority carriers stay and the minority ones grow by
// exp(dEg / kT), the narrowed ni^2.
TEST_P(GapNarrowingOfFullyIonised, raises_the_minority_carriers_by_exp_dEg_over_kT) {
    const Sample s{{Donor(1e20, 45, "P")}};
    const ModelChoice plain{.ionisation = Ionisation::Tcad};
    ModelChoice narrowed = plain;
    narrowed.gapNarrowing = GetParam().narrowing;
    const PhysicsRow a = SolvePhysics(plain, s, 300);
    const PhysicsRow b = SolvePhysics(narrowed, s, 300);
    EXPECT_GT(b.gapNarrowing, 0.05);
    EXPECT_DOUBLE_EQ(b.gap, a.gap - b.gapNarrowing);
    EXPECT_EQ(b.dopants[0].ionisedFraction, 1);
    EXPECT_EQ(b.dopants[0].ionisationEnergy, 0);
    ExpectRelative(b.electrons, a.electrons, 1e-14, "n");
    const double kT = PlaceBands(DefaultMaterialParameters(MaterialId::Silicon), 300).kT;
    ExpectRelative(b.holes / a.holes, std::exp(b.gapNarrowing / kT), 1e-12, "p ratio");
}

INSTANTIATE_TEST_SUITE_P(
    Models, GapNarrowingOfFullyIonised,
    ::testing::Values(NarrowingCase{"slotboom", GapNarrowing::SlotboomDeGraaff},
                      NarrowingCase{"bennett_wilson", GapNarrowing::BennettWilson}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Neutrality, tcad_level_reaching_zero_counts_as_fully_ionised_even_in_deep_cold) {
    const Sample s{{Donor(5e19, 45, "P"), Acceptor(1e18, 45, "B")}};
    const PhysicsRow r = SolvePhysics({.ionisation = Ionisation::Tcad}, s, 5);
    EXPECT_EQ(r.dopants[0].ionisedFraction, 1);
    EXPECT_EQ(r.dopants[1].ionisedFraction, 1);
    ExpectRelative(r.electrons, 4.9e19 * kCm3, 1e-12, "n = Nd - Na");
}

TEST(Neutrality, altermatt_keeps_the_delocalised_share_ionised_when_cold) {
    const Sample s{{Donor(3e18, 45, "P")}};
    const ModelChoice choice{.ionisation = Ionisation::Altermatt};
    const ModelParameters p = ModelParameters::For(MaterialId::Silicon);
    const LocalisedShare share = AltermattLocalisedShare(p.altermatt[0], 3e18);
    const PhysicsRow cold = SolvePhysics(choice, s, 10);
    ExpectRelative(cold.dopants[0].ionisedFraction, share.delocalised, 1e-6, "10 K");
    EXPECT_DOUBLE_EQ(cold.dopants[0].ionisationEnergy,
                     AltermattIonisationEnergy(0.045, p.altermatt[0], 3e18));
    // The constant model freezes nearly every donor out.
    EXPECT_LT(SolvePhysics(ModelChoice{}, s, 10).dopants[0].ionisedFraction, 1e-6);
}

TEST(Neutrality, doping_dependent_models_take_the_total_doping_of_compensated_samples) {
    const Sample s{{Donor(1e17, 45, "P"), Acceptor(7e17, 45, "B")}};
    for (Ionisation ionisation : {Ionisation::Tcad, Ionisation::Altermatt}) {
        const PlacedModel at = PlaceModel({.ionisation = ionisation},
                                          ModelParameters::For(MaterialId::Silicon), s, 300);
        EXPECT_DOUBLE_EQ(at.totalDoping, 8e17);
        const ModelParameters p = ModelParameters::For(MaterialId::Silicon);
        const double expected = ionisation == Ionisation::Tcad
                                    ? TcadIonisationEnergy(0.045, 3.037e-8, 8e17)
                                    : AltermattIonisationEnergy(0.045, p.altermatt[2], 8e17);
        EXPECT_DOUBLE_EQ(at.dopants[1].ionisationEnergy, expected) << Key(ionisation);
    }
}

TEST(Neutrality, sweep_gives_one_row_per_temperature_in_order) {
    const Sample s{{Donor(1e16, 45, "P")}};
    const ModelChoice choice{.statistics = Statistics::FermiDirac, .ionisation = Ionisation::Tcad};
    const std::vector<double> temperatures{300, 10, 1000, 77.5};
    const std::vector<PhysicsRow> rows =
        SweepPhysics(choice, ModelParameters::For(MaterialId::Silicon), s, temperatures);
    ASSERT_EQ(rows.size(), temperatures.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PhysicsRow one = SolvePhysics(choice, s, temperatures[i]);
        EXPECT_EQ(rows[i].temperature, temperatures[i]);
        EXPECT_EQ(rows[i].fermiLevel, one.fermiLevel);
        EXPECT_EQ(rows[i].electrons, one.electrons);
    }
}

struct RefusedCase {
    const char* name;
    ModelChoice choice;
    Sample sample;
    double temperature;
    const char* message;  // a part of the message that names what is wrong
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, input_is_refused_with_a_message_naming_it) {
    const RefusedCase& c = GetParam();
    try {
        SolvePhysics(c.choice, c.sample, c.temperature);
        FAIL() << "not refused";
    } catch (const InputRefused& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refused,
    ::testing::Values(
        RefusedCase{"zero_kelvin", {}, {{Donor(1e16, 45, "P")}}, 0, "0 K"},
        RefusedCase{"negative_density", {}, {{Donor(-1, 45, "P")}}, 300, "ドナー 1（P）の濃度"},
        RefusedCase{"density_not_a_number",
                    {},
                    {{Donor(1e16, 45, "P"), Acceptor(kNaN, 45, "B")}},
                    300,
                    "アクセプター 1（B）の濃度"},
        RefusedCase{"zero_energy", {}, {{Donor(1e16, 0, "P")}}, 300, "電離エネルギー"},
        RefusedCase{
            "zero_degeneracy", {.donorDegeneracy = 0}, {{Donor(1e16, 45, "P")}}, 300, "縮退因子"},
        RefusedCase{"altermatt_antimony",
                    {.ionisation = Ionisation::Altermatt},
                    {{Donor(1e16, 39, "Sb")}},
                    300,
                    "ドナー 1（Sb）：Altermatt"},
        RefusedCase{"altermatt_phosphorus_as_acceptor",
                    {.ionisation = Ionisation::Altermatt},
                    {{Acceptor(1e16, 45, "P")}},
                    300,
                    "アクセプター 1（P）"},
        RefusedCase{"altermatt_germanium",
                    {.ionisation = Ionisation::Altermatt, .material = MaterialId::Germanium},
                    {{Donor(1e16, 13, "P")}},
                    300,
                    "シリコンだけ"},
        RefusedCase{
            "nine_dopants", {}, {std::vector<Dopant>(9, Donor(1e15, 45, "P"))}, 300, "8 種類まで"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Refused, narrowing_that_closes_the_gap_is_refused) {
    ModelParameters p = ModelParameters::For(MaterialId::Germanium);
    p.slotboom.v1 = 0.1;
    try {
        SolvePhysics(
            {.gapNarrowing = GapNarrowing::SlotboomDeGraaff, .material = MaterialId::Germanium}, p,
            {{Donor(1e20, 13, "P")}}, 1000);
        FAIL() << "not refused";
    } catch (const InputRefused& e) {
        EXPECT_NE(std::string(e.what()).find("ギャップ"), std::string::npos) << e.what();
    }
}

TEST(Refused, material_without_usable_masses_is_refused) {
    ModelParameters p = ModelParameters::For(MaterialId::Silicon);
    p.material.holeMassRatio = 0;
    EXPECT_THROW(SolvePhysics({}, p, {{Donor(1e16, 45, "P")}}, 300), InputRefused);
}

TEST(Neutrality, run_dopants_keep_their_order_species_and_units) {
    const RunSample c{"all_four", 1e16, 39, 2e15, 100, 1e15, 45, 3e15, 160};
    const Sample s = SampleFromRun(RunInputsOf(c), {"Sb", "", "B", "In"});
    ASSERT_EQ(s.dopants.size(), 4u);
    EXPECT_EQ(s.dopants[0].kind, DopantKind::Donor);
    EXPECT_EQ(s.dopants[0].density, 1e16 * kCm3);
    EXPECT_EQ(s.dopants[1].energyMilli, 100);
    EXPECT_EQ(s.dopants[2].kind, DopantKind::Acceptor);
    EXPECT_EQ(s.dopants[3].species, "In");
    EXPECT_EQ(s.dopants[3].density, 3e15 * kCm3);
}

TEST(Neutrality, undoped_sample_is_intrinsic) {
    const PhysicsRow r = SolvePhysics({.material = MaterialId::Germanium}, Sample{}, 300);
    const MaterialModelRow m =
        MaterialModelAt(DefaultMaterialParameters(MaterialId::Germanium), 300);
    ExpectRelative(r.electrons, m.ni, 1e-13, "n");
    ExpectRelative(r.holes, m.ni, 1e-13, "p");
}

}  // namespace
}  // namespace fermi::physics
