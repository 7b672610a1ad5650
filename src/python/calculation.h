// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/request/model_request.h"
#include "core/request/request.h"
#include "core/request/run_inputs.h"
#include "core/result/result.h"
#include "core/session/session.h"
#include "core/session/viewless_host.h"

// The Python module's work without Python: the calculations, loads and saves go through the
// same commands as the window and the batch tool, so that the module's numbers are theirs.
namespace fermi {
struct CalcRecord;
}  // namespace fermi

namespace fermi::python {

// A refusal of the inputs, with the program's message.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A refusal of a file (damaged, missing, not writable, or a save the program refuses), with
// the program's message and, when the system refused it, the system's error number.
class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& message, int error = 0)
        : std::runtime_error(message), errno_(error) {}
    int Errno() const { return errno_; }

  private:
    int errno_;
};

// The keyword arguments of a calculation as texts, named as the batch tool's options.
struct Keywords {
    std::optional<std::string> condition;  // the digits of the integer given
    std::optional<std::string> donor, acceptor;
    std::optional<std::string> ed1, nd1, ed2, nd2, ea1, na1, ea2, na2;
    std::optional<std::string> start, end, step;
    GivenModel model;  // none given: the Run's model
};

// The eight dopant keywords, in DopantInput order; the ones a scan may vary.
inline constexpr std::array<const char*, 8> kDopantKeywords{"ed1", "nd1", "ed2", "nd2",
                                                            "ea1", "na1", "ea2", "na2"};

/// The dopant keyword of that name, or nullptr when there is none.
std::optional<std::string> Keywords::*DopantKeyword(std::string_view name);

/// What a caller that may interrupt a calculation shares with it: the request to stop, and
/// the rows recorded so far (by every calculation of a scan together), which tell how far
/// the work had come when it stopped.
struct Interruption {
    std::atomic<bool> stop{false};
    std::atomic<long long> rowsRecorded{0};
};

// The session's host of the module: the file dialogs answer with the path given, and the
// first warning or error is kept as the refusal. Once the interruption asks it to, a sweep
// ends early; each row recorded is counted there.
class ModuleHost final : public UnattendedHost {
  public:
    /// The file the next dialog answers with.
    void Answer(std::optional<std::string> file) { file_ = std::move(file); }
    /// What may stop the next sweep; null for nothing.
    void StopOn(Interruption* interruption) { interruption_ = interruption; }

    std::optional<std::string> AskFileName(FileRole, const std::string*) override { return file_; }
    std::unique_ptr<SweepObserver> RecordRows() override;

  private:
    std::optional<std::string> file_;
    Interruption* interruption_ = nullptr;
};

// One calculation or load of the module: a session of its own and its host.
struct Calculation {
    ModuleHost host;
    Session session{host};
};

/// Checks the keywords by the request rules every front end shares, naming the keywords in
/// its messages; a species of a kind the condition does not use is recorded, as a result
/// may be saved afterwards. The model's keywords are checked as ResolveModelRequest does.
/// Throws InputError.
ModelRequest ResolveKeywords(const Keywords& k);

/// Runs the request through a new session with the module's host (the NT family, nothing
/// shown); throws InputError with the refusal's message. The sweep uses up to `threads`
/// cores (0: all). Once `interruption` (optional) asks it to stop, the sweep ends early and
/// throws CalculationStopped; each row recorded is counted there.
std::unique_ptr<Calculation> Calculate(const ModelRequest& request, unsigned threads,
                                       Interruption* interruption = nullptr);

/// Loads a ".kek" or ".ke9" file as the batch tool does; throws FileError. `interruption`
/// ends the calculation of a ".ke9" file early and counts its rows, as for Calculate.
std::unique_ptr<Calculation> Load(const std::string& path, Interruption* interruption = nullptr);

// The three files a result writes.
enum class SavedFile { Kek, Ke9, TextExport };

/// Writes one of the result's files as the File menu does; throws FileError.
void Save(Calculation& c, SavedFile file, const std::string& path);

// The result's rows as numbers: exactly the doubles their texts hold, and the diagnostics.
struct RowArrays {
    std::vector<double> T, inverseT, Ef, n, p;
    bool hasDiagnostics = false;
    std::vector<std::int32_t> evaluations, exactEvaluations;
    std::vector<double> imbalance;
    std::vector<std::uint8_t> converged, boltzmann;  // 0 or 1, for NumPy's bool
    std::vector<double> ionised;           // four a row: Nd1, Nd2, Na1, Na2; NaN for one not in use
    std::vector<double> sensitivity;       // m^-3
    std::vector<double> fermiUncertainty;  // kT
    std::vector<std::uint8_t> uncertain;
    std::vector<std::uint8_t> uncertaintyCapped;  // fermiUncertainty is Eg/kT
    // Another model than the Run's has no solver diagnostics but its own ionised fractions
    // (in `ionised`), the gap it used and each dopant's effective ionisation energy.
    bool hasModelRows = false;
    std::vector<double> gap;               // eV
    std::vector<double> ionisationEnergy;  // four a row, eV; NaN for a dopant not in use
};

/// The rows of the text export as numbers, exactly the doubles of their texts.
RowArrays ArraysOf(const Result& r);

/// Every row the sweep recorded, through the end temperature, in the same form.
RowArrays AllRowArrays(const Result& r);

/// The first `count` rows of `all` (all of them when it has fewer): ArraysOf's arrays of a
/// result whose AllRowArrays are `all` and whose text export holds `count` rows, without
/// reading them again. A result's diagnostics cover all its rows or none.
RowArrays FirstRows(const RowArrays& all, std::size_t count);

// One scan: the points' inputs and, per point, its rows or the row nearest `at`.
struct ScanPoint {
    ModelRequest options;
    std::string label;  // the varied keywords, for a refusal's message
};
struct ScanRows {
    std::vector<double> T, Ef, n, p;
    std::optional<std::string> refusal;
};

/// Calculates every point on up to `threads` cores (0: all), each sweep on one core. With
/// `at`, keeps of each point the row whose temperature is nearest to it (a refusal when none
/// is within half a step); otherwise every row of the text export, or with `throughEnd`
/// every row recorded (`at` then also chooses among all of them). Once `interruption`
/// (optional) asks it to stop, no calculation starts and the running ones end early; the
/// rows are then incomplete.
std::vector<ScanRows> Scan(const std::vector<ScanPoint>& points, std::optional<double> at,
                           unsigned threads, Interruption* interruption = nullptr,
                           bool throughEnd = false);

// The i-th point of a scan, made when its block is calculated.
using ScanPointMaker = std::function<ScanPoint(std::size_t)>;
// Receives a finished block: the index of its first point and the rows of each of its
// points; returns false to end the scan there.
using ScanBlockDone = std::function<bool(std::size_t, std::vector<ScanRows>&)>;

/// Scan in blocks: calculates the points [first, last) `block` at a time, as Scan does, and
/// hands each finished block to `done` in order, on the calling thread, so that only one
/// block's points and rows are held at once. Once the interruption asks it to stop, no
/// further block is handed over (the one being calculated is dropped).
void ScanInBlocks(std::size_t first, std::size_t last, std::size_t block,
                  const ScanPointMaker& point, std::optional<double> at, bool throughEnd,
                  unsigned threads, const ScanBlockDone& done,
                  Interruption* interruption = nullptr);

}  // namespace fermi::python
