// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/kek_file.h"

#include <tuple>
#include <utility>

#include "core/calc/calc_record.h"
#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/messages.h"
#include "core/calc/number_text.h"
#include "core/calc/row_count.h"
#include "core/conditions/conditions.h"
#include "core/files/file_errors.h"
#include "core/files/file_messages.h"
#include "core/files/pane_file.h"
#include "core/files/read_only_file.h"
#include "core/files/text_export.h"
#include "core/files/value_checks.h"
#include "core/files/value_scanner.h"

namespace fermi {
namespace {

// The loader discards the rest of a line through its LF, at most this many bytes.
constexpr std::size_t kLineLimit = 499;

// Whether a line holds numbers and nothing else, as a row of the text export does.
bool OnlyNumbers(std::string_view line) {
    bool any = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t end = line.find_first_of(" \t\r\v\f", i);
        const std::string_view word = line.substr(i, end - i);
        if (!word.empty()) {
            double value = 0;
            if (!TryParseNumber(word, value)) return false;
            any = true;
        }
        if (end == std::string_view::npos) break;
        i = end + 1;
    }
    return any;
}

class KekReader {
  public:
    KekReader(std::streambuf& in, const std::string& fileName) : scan_(in), fileName_(fileName) {}

    KekFile Read() {
        KekFile f;
        FileParameters& p = f.parameters;
        // The header line is skipped whatever it holds (its encoding may differ), but a
        // line of numbers alone is a text export or a file that lost its header.
        std::string header;
        Check(scan_.DiscardLine(kLineLimit, &header));
        if (OnlyNumbers(header)) throw FileRefused(kMsgFileNotHeader, fileName_, 1);
        // Each dopant's energy, then its concentration; the lines of the values the Run
        // checks are kept for its checks' messages.
        RunValueLines lines;
        for (const auto& [energy, line, concentration] :
             {std::tuple{&p.DeltaEd1, &lines.deltaEd1, &p.Nd1},
              std::tuple{&p.DeltaEd2, &lines.deltaEd2, &p.Nd2},
              std::tuple{&p.DeltaEa1, &lines.deltaEa1, &p.Na1},
              std::tuple{&p.DeltaEa2, &lines.deltaEa2, &p.Na2}}) {
            Number(*energy);
            *line = {scan_.Line(), true};
            Discard();
            Number(*concentration);
            CheckConcentration(scan_, *concentration, fileName_);
            Discard();
        }
        Integer(p.ConditionKind);
        CheckCondition(scan_, p.ConditionKind, fileName_);
        for (const auto& [v, line] :
             {std::pair{&p.TStart, &lines.tStart}, std::pair{&p.TEnd, &lines.tEnd},
              std::pair{&p.TStep, &lines.tStep}}) {
            Discard();
            Number(*v);
            *line = {scan_.Line(), true};
        }
        Discard();  // the rest of the step's line
        Discard();  // the constant line, whatever it holds
        Integer(p.DonorSpecies);
        CheckSpecies(scan_, true, p.DonorSpecies, fileName_);
        Discard();
        Integer(p.AcceptorSpecies);
        CheckSpecies(scan_, false, p.AcceptorSpecies, fileName_);

        // The values a Run would refuse, a step that goes down or nowhere among them, and a
        // row count beyond the limit, before any row is read.
        CheckRunValues(p, lines, fileName_);
        f.rowCount = static_cast<std::int32_t>(RowCount(p.TStart, p.TEnd, p.TStep));
        f.rows.resize(static_cast<std::size_t>(f.rowCount) + 1);
        for (KekRow& row : f.rows) {
            Discard();
            Number(row.Temperature);
            // The other three on the same line: a row short of a number would otherwise
            // take it from the next row and shift every row after it.
            for (double* v : {&row.FermiLevel, &row.ElectronDensity, &row.HoleDensity}) {
                Check(scan_.ReadDoubleOnLine(*v));
            }
        }
        // The last row ends with a line end too; a file cut inside its last number would
        // otherwise load what is left of that number.
        Discard();
        return f;
    }

  private:
    void Check(ValueScanner::Result r) {
        if (r != ValueScanner::Result::Ok) RefuseScan(scan_, r, fileName_);
    }
    void Discard() { Check(scan_.DiscardLine(kLineLimit)); }
    void Number(double& v) { Check(scan_.ReadDouble(v)); }
    void Integer(std::int32_t& v) { Check(scan_.ReadInt(v)); }

    ValueScanner scan_;
    const std::string& fileName_;
};

}  // namespace

std::vector<std::string> KekLines(const CalcRecord& s) {
    std::vector<std::string> lines{std::string(kHeaderLine)};
    for (std::string& line : ParameterLines(s)) lines.push_back(std::move(line));
    for (std::string& row : ResultFileRows(s)) lines.push_back(std::move(row));
    return lines;
}

const Message* KekSaveRefusal(const CalcRecord& s) {
    return NoResultRefusal(s);
}

std::string KekFileBytes(CalcRecord& s, const DopantTexts& texts) {
    RefreshDopantValues(s, texts);
    return PlainTextFile(KekLines(s));
}

KekFile ParseKekFile(std::string_view bytes, const std::string& fileName) {
    MemoryBuffer buffer(bytes);
    return KekReader(buffer, fileName).Read();
}

KekFile ReadKekFile(const std::string& path) {
    ReadOnlyFile file(path);
    return KekReader(file, path).Read();
}

LoadedResult ApplyKekFile(CalcRecord& s, const KekFile& file, SweepObserver* observer) {
    file.parameters.StoreInto(s);
    const std::int32_t k = file.rowCount;
    s.StepCount = k;
    s.GridRowCount = k;
    if (observer) observer->GridRowCountChanged(k + 3);
    // The file's rows replace the columns; loaded rows carry no solver diagnostics.
    s.ClearColumns();
    for (ResultColumn* column :
         {&s.TemperatureColumn, &s.FermiColumn, &s.ElectronColumn, &s.HoleColumn}) {
        column->Reserve(file.rows.size());
    }
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        const KekRow& row = file.rows[i];
        s.LoopIndex = static_cast<std::int32_t>(i);
        s.Temperature = row.Temperature;
        s.FermiLevel = row.FermiLevel;
        s.ElectronDensity = row.ElectronDensity;
        s.HoleDensity = row.HoleDensity;
        s.TemperatureColumn.Append(GeneralNumberText(row.Temperature));
        s.FermiColumn.Append(GeneralNumberText(row.FermiLevel));
        s.ElectronColumn.Append(GeneralNumberText(row.ElectronDensity));
        s.HoleColumn.Append(GeneralNumberText(row.HoleDensity));
        if (observer) observer->RowRecorded(static_cast<int>(i));
    }
    LoadedResult result;
    result.verdict = MajorityCarrier(s);
    result.recordedRows = static_cast<int>(file.rows.size());
    result.points = PlotRows(s);
    return result;
}

}  // namespace fermi
