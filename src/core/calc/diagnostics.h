// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fermi {

struct SweepInputs;
struct SolvedPoint;

/// A row is flagged when its Fermi level is uncertain by more than this many kT (the
/// densities then by more than 0.1 %).
inline constexpr double kUncertaintyLimit = 1e-3;

/// The largest uncertainty the texts state as a number, kT; a larger one they state as
/// "> 0.5 kT" (or "> Eg" where even the estimate exceeds the gap).
inline constexpr double kStatedUncertaintyLimit = 0.5;
inline constexpr std::string_view kUncertaintyAboveHalfKT = "> 0.5 kT";
inline constexpr std::string_view kUncertaintyAboveGap = "> Eg";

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
    // How far the Fermi level may lie from the balance's root, in kT: a bound. With u the
    // balance left (the tolerance or the larger imbalance, plus its rounding error) over
    // the sensitivity, every term of the slope keeps at least exp(-d) of itself over a
    // distance of d kT, so the root lies within -ln(1 - u) kT. Where u reaches 1 nothing
    // is bounded but the gap: the Fermi level lies in it, so the bound is capped at Eg/kT.
    // The densities are uncertain by the same amount relatively.
    double FermiUncertainty = 0;
    bool UncertaintyCapped = false;     // FermiUncertainty is Eg/kT: no smaller bound is known
    bool UncertaintyBeyondGap = false;  // even u exceeds Eg/kT (or is not a number)
    bool Uncertain = false;             // FermiUncertainty above kUncertaintyLimit
};

// How the texts state a row's uncertainty.
enum class UncertaintyForm { Number, AboveHalfKT, AboveGap };

/// The diagnostics of one solved temperature.
RowDiagnostics Diagnose(const SweepInputs& in, const SolvedPoint& p);

/// A number up to kStatedUncertaintyLimit; above it "> 0.5 kT", or "> Eg" where even the
/// estimate exceeds the gap.
UncertaintyForm StatedForm(const RowDiagnostics& d);

/// The decimals that tell the rows' temperatures apart: one, or more for a step finer
/// than 0.1 K.
int RowKelvinDecimals(const std::vector<RowDiagnostics>& rows);

/// One sentence for each kind of doubtful row among the first `count` rows, naming the
/// rows by temperature and saying what the kind means; empty when every row is sound.
std::string DiagnosticsWarning(const std::vector<RowDiagnostics>& rows, int count);

/// One sentence on rows that missed the tolerance but whose Fermi level is still pinned
/// down (not a warning: doubles near a large charge are spaced wider than the tolerance);
/// empty when there are none.
std::string DiagnosticsInformation(const std::vector<RowDiagnostics>& rows, int count);

}  // namespace fermi
