// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

namespace fermi {

struct SweepInputs;
struct SolvedPoint;

/// A row is flagged when its Fermi level is uncertain by more than this many kT (the
/// densities then by more than 0.1 %).
inline constexpr double kUncertaintyLimit = 1e-3;

// How far a recorded row can be trusted: the search's effort and outcome, the ionised
// fraction of each dopant, how well the tolerance pins the Fermi level down, and whether
// Boltzmann statistics hold there.
struct RowDiagnostics {
    double Temperature = 0;
    int Evaluations = 0;         // charge-balance steps of the bisection (1 to 100)
    int ExactEvaluations = 0;    // charge balances actually computed (certificates included)
    double ChargeImbalance = 0;  // m^-3, after the last evaluation
    bool Converged = false;      // the imbalance met the tolerance
    // Nd1, Nd2, Na1, Na2 ionised fractions; NaN for a dopant not in use.
    std::array<double, 4> IonisedFraction{};
    bool Boltzmann = false;  // Ef at least 3 kT from both band edges
    // kT times the charge balance's slope in Ef: n + p + sum of N f (1 - f) over the
    // dopants (f the ionised fraction), m^-3.
    double Sensitivity = 0;
    // How far the Fermi level may lie from the balance's root, in kT: the tolerance (or
    // the larger imbalance left) plus the balance's rounding error, over the sensitivity.
    // The densities are uncertain by the same amount relatively.
    double FermiUncertainty = 0;
    bool Uncertain = false;  // FermiUncertainty above kUncertaintyLimit (or not a number)
};

/// The diagnostics of one solved temperature.
RowDiagnostics Diagnose(const SweepInputs& in, const SolvedPoint& p);

/// One sentence for each kind of doubtful row among the first `count` rows, naming the
/// rows by temperature and saying what the kind means; empty when every row is sound.
std::string DiagnosticsWarning(const std::vector<RowDiagnostics>& rows, int count);

/// One sentence on rows that missed the tolerance but whose Fermi level is still pinned
/// down (not a warning: doubles near a large charge are spaced wider than the tolerance);
/// empty when there are none.
std::string DiagnosticsInformation(const std::vector<RowDiagnostics>& rows, int count);

}  // namespace fermi
