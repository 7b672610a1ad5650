// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/ke9_file.h"

#include <tuple>
#include <utility>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"
#include "core/conditions/conditions.h"
#include "core/files/file_errors.h"
#include "core/files/file_messages.h"
#include "core/files/pane_file.h"
#include "core/files/read_only_file.h"
#include "core/files/value_checks.h"
#include "core/files/value_scanner.h"

namespace fermi {
namespace {

// The loader discards the rest of a line through its LF, at most this many bytes.
constexpr std::size_t kLineLimit = 49;

class Ke9Reader {
  public:
    Ke9Reader(std::streambuf& in, const std::string& fileName) : scan_(in), fileName_(fileName) {}

    // Reads value after value. The dopant lines and the condition (lines 1 to 9) must be
    // there: values kept from the record would be in m^-3 after a Run. A file that ends
    // after them, as the nine-line files of the earlier form do, leaves the remaining
    // values as given.
    // `lines` gets the line of each value the Run checks that the file holds.
    FileParameters Read(FileParameters p, RunValueLines& lines) {
        for (const auto& [energy, line, concentration] :
             {std::tuple{&p.DeltaEd1, &lines.deltaEd1, &p.Nd1},
              std::tuple{&p.DeltaEd2, &lines.deltaEd2, &p.Nd2},
              std::tuple{&p.DeltaEa1, &lines.deltaEa1, &p.Na1},
              std::tuple{&p.DeltaEa2, &lines.deltaEa2, &p.Na2}}) {
            Required(scan_.ReadDouble(*energy));
            *line = {scan_.Line(), true};
            Discard();
            Required(scan_.ReadDouble(*concentration));
            CheckConcentration(scan_, *concentration, fileName_);
            Discard();
        }
        Required(scan_.ReadInt(p.ConditionKind));
        CheckCondition(scan_, p.ConditionKind, fileName_);
        Discard();
        for (const auto& [v, line] :
             {std::pair{&p.TStart, &lines.tStart}, std::pair{&p.TEnd, &lines.tEnd},
              std::pair{&p.TStep, &lines.tStep}}) {
            if (!Optional(scan_.ReadDouble(*v))) return p;
            *line = {scan_.Line(), true};
            Discard();
        }
        Discard();  // the constant line, whatever it holds
        if (!Optional(scan_.ReadInt(p.DonorSpecies))) return p;
        CheckSpecies(scan_, true, p.DonorSpecies, fileName_);
        Discard();
        if (Optional(scan_.ReadInt(p.AcceptorSpecies))) {
            CheckSpecies(scan_, false, p.AcceptorSpecies, fileName_);
        }
        return p;
    }

  private:
    // A value the file must hold; its end there names the line the value belongs on.
    void Required(ValueScanner::Result r) {
        if (r == ValueScanner::Result::End) {
            const long long line = scan_.AtLineStart() ? scan_.Line() : scan_.Line() + 1;
            throw FileRefused(kMsgFileMissingLine, fileName_, line);
        }
        Optional(r);
    }
    // False at the end of the file.
    bool Optional(ValueScanner::Result r) {
        if (r == ValueScanner::Result::End) return false;
        if (r != ValueScanner::Result::Ok) RefuseScan(scan_, r, fileName_);
        return true;
    }
    void Discard() { Optional(scan_.DiscardLine(kLineLimit)); }

    ValueScanner scan_;
    const std::string& fileName_;
};

}  // namespace

void CheckKe9Parameters(const FileParameters& p, const std::string& fileName) {
    CheckRunValues(p, RunValueLines::Nominal(1, true), fileName);
}

namespace {

FileParameters ReadChecked(std::streambuf& in, const std::string& fileName,
                           const FileParameters& earlier) {
    // Until read, the range is the one kept from the record, on lines the file lacks.
    RunValueLines lines = RunValueLines::Nominal(1, false);
    FileParameters p = Ke9Reader(in, fileName).Read(earlier, lines);
    CheckRunValues(p, lines, fileName);
    return p;
}

}  // namespace

std::vector<std::string> Ke9Lines(const CalcRecord& s) {
    return ParameterLines(s);
}

const Message* Ke9SaveRefusal(const CalcRecord& s) {
    if (const Message* refusal = NoResultRefusal(s)) return refusal;
    // The loader's own checks, so that the two cannot drift apart; a result of either load
    // or a Run passes them.
    try {
        CheckKe9Parameters(FileParameters::From(s), s.ResultFileName);
    } catch (const CommandFailure&) {
        return &kMsgBoxNoResult;
    }
    return nullptr;
}

std::string Ke9FileBytes(CalcRecord& s, const DopantTexts& texts) {
    RefreshDopantValues(s, texts);
    return PlainTextFile(Ke9Lines(s));
}

FileParameters ParseKe9File(std::string_view bytes, const std::string& fileName,
                            const FileParameters& earlier) {
    MemoryBuffer buffer(bytes);
    return ReadChecked(buffer, fileName, earlier);
}

FileParameters ReadKe9File(const std::string& path, const FileParameters& earlier) {
    ReadOnlyFile file(path);
    return ReadChecked(file, path, earlier);
}

void ResetForKe9Load(CalcRecord& s) {
    s.ResultCount = 0;
    s.ElectronDensity = 0;
    s.HoleDensity = 0;
    s.Nd1Ionized = 0;
    s.Nd2Ionized = 0;
    s.Na1Ionized = 0;
    s.Na2Ionized = 0;
    s.ChargeImbalance = 0;
}

LoadedResult ApplyKe9File(CalcRecord& s, const FileParameters& file, SweepObserver* observer) {
    ResetForKe9Load(s);
    file.StoreInto(s);
    // The silicon values unless the base-material choice has stored them; the number of
    // valleys always.
    SetRunConstants(s, s.BaseMaterial != 1);
    s.ValleyCount = kSiliconValleyCount;
    ComputeStepCount(s);
    if (s.StepCount < 0) throw PropertyRangeError(std::string(kProgressBarClass));
    // The recomputed rows replace whatever the columns held.
    s.ClearColumns();
    RunSweep(s, observer);
    LoadedResult result;
    result.recordedRows = s.ResultCount;
    result.verdict = MajorityCarrier(s);
    result.points = PlotRows(s);
    return result;
}

}  // namespace fermi
