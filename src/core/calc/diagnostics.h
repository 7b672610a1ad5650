// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

namespace fermi {

struct SweepInputs;
struct SolvedPoint;

// How far a recorded row can be trusted: the search's effort and outcome, the ionised
// fraction of each dopant, and whether Boltzmann statistics hold there.
struct RowDiagnostics {
    double Temperature = 0;
    int Evaluations = 0;         // charge-balance steps of the bisection (1 to 100)
    int ExactEvaluations = 0;    // charge balances actually computed (certificates included)
    double ChargeImbalance = 0;  // m^-3, after the last evaluation
    bool Converged = false;      // the imbalance met the tolerance
    // Nd1, Nd2, Na1, Na2 ionised fractions; NaN for a dopant not in use.
    std::array<double, 4> IonisedFraction{};
    bool Boltzmann = false;  // Ef at least 3 kT from both band edges
};

/// The diagnostics of one solved temperature.
RowDiagnostics Diagnose(const SweepInputs& in, const SolvedPoint& p);

/// One sentence naming the rows (by index) that missed the tolerance or leave the
/// Boltzmann range; empty when every row is sound.
std::string DiagnosticsWarning(const std::vector<RowDiagnostics>& rows, int count);

}  // namespace fermi
