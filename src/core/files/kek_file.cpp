#include "files/kek_file.h"

#include <sys/stat.h>

#include <fstream>

#include "calc/constants.h"
#include "calc/errors.h"
#include "calc/messages.h"
#include "calc/number_text.h"
#include "calc/row_count.h"
#include "conditions/conditions.h"
#include "files/file_errors.h"
#include "files/file_messages.h"
#include "files/pane_file.h"
#include "files/text_export.h"
#include "files/value_scanner.h"

namespace fermi {
namespace {

// The loader discards the rest of a line through its LF, at most this many bytes.
constexpr std::size_t kLineLimit = 499;

class KekReader {
  public:
    KekReader(std::streambuf& in, const std::string& fileName) : scan_(in), fileName_(fileName) {}

    KekFile Read() {
        KekFile f;
        FileParameters& p = f.parameters;
        Discard();  // the header line
        Number(p.DeltaEd1);
        for (double* v : {&p.Nd1, &p.DeltaEd2, &p.Nd2, &p.DeltaEa1, &p.Na1, &p.DeltaEa2, &p.Na2}) {
            Discard();
            Number(*v);
        }
        Discard();
        Integer(p.ConditionKind);
        for (double* v : {&p.TStart, &p.TEnd, &p.TStep}) {
            Discard();
            Number(*v);
        }
        Discard();  // the rest of the step's line
        Discard();  // the constant line, whatever it holds
        Integer(p.DonorSpecies);
        Discard();
        Integer(p.AcceptorSpecies);

        const long long k = RowCount(p.TStart, p.TEnd, p.TStep);  // EZeroDivide for a step of 0
        if (k < 0) throw ERangeError(std::string(kProgressBarClass));
        if (k > kMaxSweepRows) throw FileRefused(kMsgFileTooManyRows, fileName_, kMaxSweepRows);
        f.rowCount = static_cast<std::int32_t>(k);
        f.rows.resize(static_cast<std::size_t>(k) + 1);
        for (KekRow& row : f.rows) {
            Discard();
            Number(row.Temperature);
            Number(row.FermiLevel);
            Number(row.ElectronDensity);
            Number(row.HoleDensity);
        }
        return f;
    }

  private:
    void Check(ValueScanner::Result r) {
        if (r == ValueScanner::Result::Ok) return;
        const std::string_view pattern =
            r == ValueScanner::Result::LineTooLong ? kMsgFileLineTooLong : kMsgFileUnreadable;
        throw FileRefused(pattern, fileName_, scan_.Line());
    }
    void Discard() { Check(scan_.DiscardLine(kLineLimit)); }
    void Number(double& v) { Check(scan_.ReadDouble(v)); }
    void Integer(std::int32_t& v) { Check(scan_.ReadInt(v)); }

    ValueScanner scan_;
    const std::string& fileName_;
};

}  // namespace

std::vector<std::string> KekLines(const TCalcState& s) {
    std::vector<std::string> lines{std::string(kHeaderLine)};
    for (std::string& line : ParameterLines(s)) lines.push_back(std::move(line));
    for (std::string& row : ResultFileRows(s)) lines.push_back(std::move(row));
    return lines;
}

const Message* KekSaveRefusal(const TCalcState& s) {
    if (!FindCondition(s.ConditionKind) || !(s.TStep > 0)) return &kMsgBoxNothingToSave;
    const long long k = RowCount(s.TStart, s.TEnd, s.TStep);
    if (k < 0 || k > kMaxSweepRows || s.ResultCount != k || s.ColumnRows() <= k) {
        return &kMsgBoxNothingToSave;
    }
    return nullptr;
}

std::string KekFileBytes(TCalcState& s, const DopantTexts& texts) {
    RefreshDopantValues(s, texts);
    return PlainTextFile(KekLines(s));
}

KekFile ParseKekFile(std::string_view bytes, const std::string& fileName) {
    MemoryBuffer buffer(bytes);
    return KekReader(buffer, fileName).Read();
}

KekFile ReadKekFile(const std::string& path) {
    struct stat st {};
    std::filebuf file;
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode) ||
        !file.open(path, std::ios::in | std::ios::binary)) {
        throw FileOpenError(path);
    }
    return KekReader(file, path).Read();
}

LoadedResult ApplyKekFile(TCalcState& s, const KekFile& file, SweepObserver* observer) {
    file.parameters.StoreInto(s);
    const std::int32_t k = file.rowCount;
    s.StepCount = k;
    s.GridRowCount = k;
    if (observer) observer->GridRowCountChanged(k + 3);
    // Loaded rows carry no solver diagnostics; old ones would describe other rows.
    s.Diagnostics.clear();
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        const KekRow& row = file.rows[i];
        s.LoopIndex = static_cast<std::int32_t>(i);
        s.Temperature = row.Temperature;
        s.FermiLevel = row.FermiLevel;
        s.ElectronDensity = row.ElectronDensity;
        s.HoleDensity = row.HoleDensity;
        const std::string placeholder = IntToStr(s.LoopIndex);
        s.TemperatureColumn.Append(placeholder);
        s.FermiColumn.Append(placeholder);
        s.ElectronColumn.Append(placeholder);
        s.HoleColumn.Append(placeholder);
        s.TemperatureColumn.Element(i) = FloatToStr(row.Temperature);
        s.FermiColumn.Element(i) = FloatToStr(row.FermiLevel);
        s.ElectronColumn.Element(i) = FloatToStr(row.ElectronDensity);
        s.HoleColumn.Element(i) = FloatToStr(row.HoleDensity);
        if (observer) observer->RowRecorded(static_cast<int>(i));
    }
    LoadedResult result;
    result.verdict = MajorityCarrier(s);
    result.recordedRows = static_cast<int>(file.rows.size());
    result.points = PlotRows(s);
    return result;
}

}  // namespace fermi
