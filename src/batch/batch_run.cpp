#include "batch_run.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "batch_files.h"
#include "calc/errors.h"
#include "files/ke9_file.h"
#include "files/kek_file.h"
#include "files/text_export.h"
#include "views/plot_data.h"

namespace fermi::batch {

RunTexts TextsFor(const Options& o) {
    RunTexts t;
    const SpeciesInfo* donor = FindSpeciesBySymbol(o.donor.value_or("Sb"));
    const SpeciesInfo* acceptor = FindSpeciesBySymbol(o.acceptor.value_or("B"));
    const int kind = o.condition.value_or(1);
    const ConditionInfo& condition = *FindCondition(kind);
    if (o.condition) {
        t.dopants = ConditionTexts(condition, donor->preset, acceptor->preset);
        t.RadioButton1Selected = kind == 1;
    } else {
        // The start-up inputs; a species choice presets donor 1 as in the window.
        if (o.donor) t.dopants[static_cast<std::size_t>(DopantInput::Edit1)] = donor->preset;
    }
    if (o.acceptor && condition.acceptor1) {
        t.dopants[static_cast<std::size_t>(DopantInput::Edit2)] = acceptor->preset;
    }
    auto set = [&](const std::optional<std::string>& v, DopantInput input) {
        if (v) t.dopants[static_cast<std::size_t>(input)] = *v;
    };
    set(o.ed1, DopantInput::Edit1);
    set(o.nd1, DopantInput::ComboBox1);
    set(o.ed2, DopantInput::Edit3);
    set(o.nd2, DopantInput::ComboBox3);
    set(o.ea1, DopantInput::Edit2);
    set(o.na1, DopantInput::ComboBox2);
    set(o.ea2, DopantInput::Edit4);
    set(o.na2, DopantInput::ComboBox4);
    if (o.from) t.Edit6 = *o.from;
    if (o.to) t.Edit7 = *o.to;
    if (o.step) t.ComboBox5 = *o.step;
    return t;
}

namespace {

// The selections a load finds in the window right after start-up: the button of condition 1,
// Sb and B selected, no action run. Selecting the loaded species buttons leaves the codes as
// loaded; selecting another condition button runs its action, which records the selected species of
// each kind the condition uses (so a code of 0 becomes Sb's or B's 1).
void RestoreSelections(TCalcState& s) {
    const ConditionInfo* condition = FindCondition(s.ConditionKind);
    if (!condition || condition->kind == 1) return;
    const SpeciesInfo* donor = FindSpecies(true, s.DonorSpecies);
    const SpeciesInfo* acceptor = FindSpecies(false, s.AcceptorSpecies);
    if (condition->donor1) s.DonorSpecies = donor ? donor->code : 1;
    if (condition->acceptor1) s.AcceptorSpecies = acceptor ? acceptor->code : 1;
}

// The load command of the window for the file's form.
LoadedResult Load(const std::string& path, TCalcState& s) {
    if (LoadedForm(path) == ResultFileForm::Kek) return ApplyKekFile(s, ReadKekFile(path));
    ResetForKe9Load(s);
    return ApplyKe9File(s, ReadKe9File(path, FileParameters::From(s)));
}

}  // namespace

int Run(const Options& o, TCalcState& s, std::ostream& out, std::ostream& err) {
    s.PlatformKind = 2;
    if (o.condition) s.ConditionKind = *o.condition;
    if (o.donor) s.DonorSpecies = FindSpeciesBySymbol(*o.donor)->code;
    if (o.acceptor) s.AcceptorSpecies = FindSpeciesBySymbol(*o.acceptor)->code;
    // The outputs written so far, named when a later step fails.
    std::vector<std::string> written;
    try {
        // The texts in the dopant inputs, which the saves read again.
        DopantTexts inputs;
        int recorded = 0;
        Verdict v;
        if (o.load) {
            const LoadedResult loaded = Load(*o.load, s);
            RestoreSelections(s);
            inputs = RestoredInputTexts(s).dopants;
            recorded = loaded.recordedRows;
            v = loaded.verdict;
        } else {
            const RunTexts texts = TextsFor(o);
            if (const Message* m = RunCalculation(s, texts)) {
                err << m->text << '\n';
                return 2;
            }
            inputs = texts.dopants;
            recorded = s.ResultCount;
            v = MajorityCarrier(s);
            PlotRows(s);
        }
        const bool writesFiles = o.saveKek || o.saveKe9 || o.exportFile;
        if (!writesFiles) {
            WriteRows(out, s, {o.format, o.allRows, o.diagnostics}, v.carrier, v.type);
            FlushOrThrow(out, "standard output");
        }
        // Every file is built and checked before the first is written, so that only a
        // failing write can leave some written and others not.
        const Message* refusal = o.saveKek ? KekSaveRefusal(s) : nullptr;
        if (!refusal && o.saveKe9) refusal = Ke9SaveRefusal(s);
        if (refusal) {
            err << refusal->text << '\n';
            return 2;
        }
        std::vector<std::pair<std::string, std::string>> files;
        if (o.saveKek) files.emplace_back(*o.saveKek, KekFileBytes(s, inputs));
        if (o.saveKe9) files.emplace_back(*o.saveKe9, Ke9FileBytes(s, inputs));
        if (o.exportFile) files.emplace_back(*o.exportFile, TextExportBytes(s));
        for (const auto& [path, bytes] : files) {
            WriteOutput(path, bytes, out, err);
            written.push_back(path);
        }
        if (o.diagnostics && s.Diagnostics.empty() && s.ResultCount > 0) {
            err << "diagnostics: absent for a loaded .kek result (a run or a .ke9 load "
                   "recomputes them)\n";
        } else if (o.diagnostics) {
            const std::string warning = DiagnosticsWarning(s.Diagnostics, s.ResultCount);
            if (!warning.empty()) err << "diagnostics: " << warning << '\n';
        }
        err << "verdict: " << v.carrier << ' ' << v.type << '\n'
            << "rows recorded: " << recorded << ", rows exported: " << s.ResultCount << '\n';
        return 0;
    } catch (const PlatformError& e) {
        err << e.what() << '\n';
    } catch (const InputRefused& e) {
        err << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "fermicalc-batch: " << e.what() << '\n';
    } catch (...) {
        // Nothing of ours throws anything else; still no failure may pass unreported.
        err << "fermicalc-batch: unknown error\n";
    }
    for (const std::string& path : written) err << "already written: " << path << '\n';
    return 2;
}

}  // namespace fermi::batch
