#include "files/ke9_file.h"

#include <sys/stat.h>

#include <fstream>

#include "calc/constants.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/row_count.h"
#include "conditions/conditions.h"
#include "files/file_errors.h"
#include "files/file_messages.h"
#include "files/pane_file.h"
#include "files/value_scanner.h"

namespace fermi {
namespace {

// The loader discards the rest of a line through its LF, at most this many bytes.
constexpr std::size_t kLineLimit = 49;

class Ke9Reader {
  public:
    Ke9Reader(std::streambuf& in, const std::string& fileName) : scan_(in), fileName_(fileName) {}

    // Reads value after value; at the end of the file the remaining values stay as given.
    FileParameters Read(FileParameters p) {
        for (double* v :
             {&p.DeltaEd1, &p.Nd1, &p.DeltaEd2, &p.Nd2, &p.DeltaEa1, &p.Na1, &p.DeltaEa2, &p.Na2}) {
            if (!Number(*v)) return p;
            Discard();
        }
        if (!Integer(p.ConditionKind)) return p;
        Discard();
        for (double* v : {&p.TStart, &p.TEnd, &p.TStep}) {
            if (!Number(*v)) return p;
            Discard();
        }
        Discard();  // the constant line, whatever it holds
        if (!Integer(p.DonorSpecies)) return p;
        Discard();
        Integer(p.AcceptorSpecies);
        return p;
    }

  private:
    // False at the end of the file.
    bool Check(ValueScanner::Result r) {
        switch (r) {
            case ValueScanner::Result::Ok:
                return true;
            case ValueScanner::Result::End:
                return false;
            case ValueScanner::Result::LineTooLong:
                throw FileRefused(kMsgFileLineTooLong, fileName_, scan_.Line());
            case ValueScanner::Result::NotANumber:
                break;
        }
        throw FileRefused(kMsgFileUnreadable, fileName_, scan_.Line());
    }
    void Discard() { Check(scan_.DiscardLine(kLineLimit)); }
    bool Number(double& v) { return Check(scan_.ReadDouble(v)); }
    bool Integer(std::int32_t& v) { return Check(scan_.ReadInt(v)); }

    ValueScanner scan_;
    const std::string& fileName_;
};

}  // namespace

void CheckKe9Parameters(const FileParameters& p, const std::string& fileName) {
    if (p.TStep < 0) throw FileRefused(kMsgFileNegativeStep, fileName);
    if (!(p.TStart > 0)) throw FileRefused(kMsgFileStartNotPositive, fileName);
    // The progress bar's range, as the load sets it: a step of 0 divides by zero.
    if (StepCountFor(p.TStart, p.TEnd, p.TStep) < 0) {
        throw ERangeError(std::string(kProgressBarClass));
    }
    // The row count first, so that no temperature list is built for an absurd range.
    if (RowCount(p.TStart, p.TEnd, p.TStep) > kMaxSweepRows) {
        throw FileRefused(kMsgFileTooManyRows, fileName, kMaxSweepRows);
    }
    try {
        SweepTemperatures(p.TStart, p.TEnd, p.TStep, kMaxSweepRows);
    } catch (const InputRefused&) {
        throw FileRefused(kMsgFileTooManyRows, fileName, kMaxSweepRows);
    }
}

namespace {

FileParameters ReadChecked(std::streambuf& in, const std::string& fileName,
                           const FileParameters& earlier) {
    FileParameters p = Ke9Reader(in, fileName).Read(earlier);
    CheckKe9Parameters(p, fileName);
    return p;
}

}  // namespace

std::vector<std::string> Ke9Lines(const TCalcState& s) {
    return ParameterLines(s);
}

const Message* Ke9SaveRefusal(const TCalcState& s) {
    if (!FindCondition(s.ConditionKind)) return &kMsgBoxNothingToSave;
    // The loader's own checks, so that the two cannot drift apart.
    try {
        CheckKe9Parameters(FileParameters::From(s), s.ResultFileName);
    } catch (const InputRefused&) {
        return &kMsgBoxNothingToSave;
    } catch (const PlatformError&) {
        return &kMsgBoxNothingToSave;
    }
    return nullptr;
}

std::string Ke9FileBytes(TCalcState& s, const DopantTexts& texts) {
    RefreshDopantValues(s, texts);
    return PlainTextFile(Ke9Lines(s));
}

FileParameters ParseKe9File(std::string_view bytes, const std::string& fileName,
                            const FileParameters& earlier) {
    MemoryBuffer buffer(bytes);
    return ReadChecked(buffer, fileName, earlier);
}

FileParameters ReadKe9File(const std::string& path, const FileParameters& earlier) {
    struct stat st {};
    std::filebuf file;
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode) ||
        !file.open(path, std::ios::in | std::ios::binary)) {
        throw FileOpenError(path);
    }
    return ReadChecked(file, path, earlier);
}

void ResetForKe9Load(TCalcState& s) {
    s.ResultCount = 0;
    s.ElectronDensity = 0;
    s.HoleDensity = 0;
    s.Nd1Ionized = 0;
    s.Nd2Ionized = 0;
    s.Na1Ionized = 0;
    s.Na2Ionized = 0;
    s.ChargeImbalance = 0;
}

LoadedResult ApplyKe9File(TCalcState& s, const FileParameters& file, SweepObserver* observer) {
    ResetForKe9Load(s);
    file.StoreInto(s);
    // The silicon values unless the base-material choice has stored them; the number of
    // valleys always.
    SetRunConstants(s, s.BaseMaterial != 1);
    s.ValleyCount = kSiliconValleyCount;
    ConvertConcentrations(s);
    ComputeStepCount(s);
    if (s.StepCount < 0) throw ERangeError(std::string(kProgressBarClass));
    RunSweep(s, observer);
    LoadedResult result;
    result.recordedRows = s.ResultCount;
    result.verdict = MajorityCarrier(s);
    result.points = PlotRows(s);
    for (double* n : {&s.Nd1, &s.Nd2, &s.Na1, &s.Na2}) {
        *n = static_cast<double>(static_cast<long double>(*n) * 0.000001);
    }
    return result;
}

}  // namespace fermi
