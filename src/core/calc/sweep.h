// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace fermi {

struct CalcRecord;

// The sweep's inputs, copied from the record once so that temperatures can be solved
// independently (and on several cores). The densities are in m^-3.
struct SweepInputs {
    double TStart, TEnd, TStep;
    double Eg0, VarshniAlpha, VarshniBeta;
    double DeltaEd1, DeltaEd2, DeltaEa1, DeltaEa2;  // meV
    double Nd1, Nd2, Na1, Na2;                      // m^-3
    double PlanckH, BoltzmannK, ElementaryCharge, MassElectron, MassHole, ValleyCount, PiValue;

    /// The record's inputs, its concentrations (kept in cm^-3 as typed) converted to m^-3.
    static SweepInputs From(const CalcRecord& s);
};

// Everything the solver leaves in the record's working fields for one temperature.
struct SolvedPoint {
    double Temperature, Eg, Ec, Ev, Ed1, Ed2, Ea1, Ea2;
    double FermiLevel, BisectStep;
    double Nd1Ionized, Nd2Ionized, Na1Ionized, Na2Ionized;
    double Nc, Nv, ElectronDensity, HoleDensity;
    double PositiveCharge, NegativeCharge, ChargeImbalance;
    int LoopIndex;         // value of the loop counter when the search ended (101 when it ran out)
    int Evaluations;       // the bisection's charge-balance steps (1 to 100)
    int ExactEvaluations;  // charge balances actually computed in extended precision
};

// The band edges and dopant levels at one temperature, in eV above the valence-band edge.
struct BandLevels {
    double Eg, Ec, Ev, Ed1, Ed2, Ea1, Ea2;
};

/// The band gap (the Varshni formula), the band edges and the four dopant levels at one
/// temperature, exactly as the solver places them.
BandLevels PlaceLevels(const SweepInputs& in, double temperature);

// Where the previous temperature's search found the charge imbalance at its certificate
// margins; a good start for the next temperature's guesses. Rows do not depend on it.
struct SolverWarmStart {
    double Low = 0, High = 0;
    bool Valid = false;
};

/// Places the band edges, levels and effective densities of states at one temperature as
/// the solvers do, with the Fermi level at its mid-gap start (not solved).
SolvedPoint PlaceTemperature(const SweepInputs& in, double temperature);

/// Places the band edges and levels at one temperature and finds the Fermi level by
/// bisection from mid-gap. Computes only the midpoints whose step is not certain in
/// advance; the result equals SolveTemperaturePlain's in every field but ExactEvaluations.
/// `warm` (optional) carries guesses from one temperature to the next.
SolvedPoint SolveTemperature(const SweepInputs& in, double temperature,
                             SolverWarmStart* warm = nullptr);

/// The same bisection computing the charge balance at every midpoint: the reference the
/// faster solver is checked and measured against.
SolvedPoint SolveTemperaturePlain(const SweepInputs& in, double temperature);

/// The temperatures a sweep visits: tStart, then repeated additions of tStep (each sum
/// rounded to double) while tEnd + 0.01 >= T. Throws InputRefused when the list would
/// exceed maxRows or a step would not advance the temperature.
std::vector<double> SweepTemperatures(double tStart, double tEnd, double tStep, long long maxRows);

/// Receives the window-side effects of recording rows (grid and progress bar).
class SweepObserver {
  public:
    virtual ~SweepObserver() = default;
    /// The grid's row count, set before each row is recorded.
    virtual void GridRowCountChanged(int rowCount) = 0;
    /// Row r was recorded into the columns (grid row r + 1; progress bar one step on).
    virtual void RowRecorded(int r) = 0;
    /// Whether the sweep is to end early (an interrupt). Every solving thread asks it
    /// before each block of 64 temperatures, so it must be safe to call from any thread.
    virtual bool StopRequested() const { return false; }
};

/// Records one solved temperature as row ResultCount: copies the working values into the
/// record, writes the four column texts (appending one element first) and advances
/// ResultCount.
void RecordRow(CalcRecord& s, const SolvedPoint& p);

// Which solver a sweep uses; both record the same rows.
enum class SweepSolver { Certified, Plain };

/// Runs the whole temperature sweep from the record's inputs. Temperatures are solved on
/// up to `threads` cores (0: all) and recorded in increasing order; afterwards the record's
/// working fields hold the last temperature's values, exactly as a serial sweep leaves them.
/// When the observer asks it to stop, it throws CalculationStopped, the rows incomplete.
void RunSweep(CalcRecord& s, SweepObserver* observer = nullptr, unsigned threads = 0,
              SweepSolver solver = SweepSolver::Certified);

}  // namespace fermi
