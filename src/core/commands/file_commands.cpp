// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/file_commands.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "calc/row_count.h"
#include "conditions/conditions.h"
#include "files/file_errors.h"
#include "files/file_messages.h"
#include "files/ke9_file.h"
#include "files/kek_file.h"
#include "files/pane_file.h"
#include "files/text_export.h"

namespace fermi {
namespace {

// Both result-file saves. Only a file that loads again is written, so the save's refusal
// comes first; then the inputs are read, the file's lines are staged in its pane, and
// the dialog starts from ResultFileName; on OK the chosen name becomes ResultFileName and
// the staged file is written there.
void SaveResultFile(TCalcState& s, CommandHost& host, const Message* refusal, Pane pane,
                    FileRole role, std::vector<std::string> (*linesOf)(const TCalcState&)) {
    if (refusal) {
        host.ShowMessage(*refusal);
        return;
    }
    RefreshDopantValues(s, host.Inputs().dopants);
    const std::vector<std::string> lines = linesOf(s);
    host.SetPaneLines(pane, lines);
    if (const std::optional<std::string> name = host.AskFileName(role, &s.ResultFileName)) {
        s.ResultFileName = *name;
        host.WriteFile(*name, PlainTextFile(lines));
    }
    host.ShowMessage(kMsgBoxSaved);
}

// The first step of both loads: empty charts, the unknown verdict, the panes holding the
// header line and the progress bar back at 0. The grid and the columns keep their rows.
void ResetViews(CommandHost& host) {
    host.SetPaneLines(Pane::Result, {std::string(kHeaderLine)});
    host.SetPaneLines(Pane::RichText, {std::string(kHeaderLine)});
    host.ResetProgress();
    host.ClearCharts();
    host.ShowVerdict({kVerdictUnknown, kVerdictUnknown});
}

// What the NT-family load does after its platform query.
enum class NtFamilyCheck { Load, Refuse, Complete };

// Platform id 0 records the 9x family and refuses, 1 and unknown ids refuse, 2 records
// the NT family; a failed query loads only when the NT family was recorded before.
NtFamilyCheck CheckNtFamily(TCalcState& s, std::optional<int> platformId) {
    if (!platformId) return s.PlatformKind == 2 ? NtFamilyCheck::Load : NtFamilyCheck::Complete;
    switch (*platformId) {
        case 0:
            s.PlatformKind = 1;
            return NtFamilyCheck::Refuse;
        case kPlatformIdNT:
            s.PlatformKind = 2;
            return NtFamilyCheck::Load;
        default:
            return NtFamilyCheck::Refuse;
    }
}

// Asks for a file from ResultFileName and reads it, until one opens or the dialog or the
// retry question is cancelled. Retry shows the dialog again, which then proposes the name
// that failed. A damaged file throws.
template <typename Read>
auto OpenAndRead(TCalcState& s, CommandHost& host, FileRole role, Read read)
    -> std::optional<decltype(read(std::string()))> {
    for (;;) {
        const std::optional<std::string> name = host.AskFileName(role, &s.ResultFileName);
        if (!name) return std::nullopt;
        s.ResultFileName = *name;
        try {
            return read(*name);
        } catch (const FileOpenError& e) {
            if (!host.AskRetryAfter(e)) return std::nullopt;
        }
    }
}

// Puts a read file into the record while the host shows the rows being recorded.
template <typename Apply>
LoadedResult Recorded(CommandHost& host, Apply apply) {
    const std::unique_ptr<SweepObserver> recorder = host.RecordRows();
    return apply(recorder.get());
}

// The last steps of both loads: the verdict, the charts, then the selections from the
// loaded codes and the loaded values over the texts those selections preset.
void ShowLoaded(TCalcState& s, CommandHost& host, const LoadedResult& loaded) {
    host.ShowVerdict(loaded.verdict);
    host.Plot(PlotRows(s));
    SelectionModel& selections = host.Selections();
    selections.RestoreFromRecord(s);
    host.ShowSelections(selections.Current());
    host.ShowInputs(RestoredInputTexts(s));
}

// The progress bar's range for a read ".ke9" file, which its checks keep at 0 or above.
int ProgressRange(const FileParameters& p) {
    return static_cast<int>(
        std::clamp<long long>(StepCountFor(p.TStart, p.TEnd, p.TStep), 0, INT_MAX));
}

}  // namespace

void SaveKe9File(TCalcState& s, CommandHost& host) {
    host.ClearPane(Pane::Settings);
    // Without a condition the file would lack its first nine lines, and without a Run its
    // temperatures are none the loader takes.
    SaveResultFile(s, host, Ke9SaveRefusal(s), Pane::Settings, FileRole::Ke9Save, &Ke9Lines);
}

void SaveKekFile(TCalcState& s, CommandHost& host) {
    // Only a whole result makes a file that loads again; after start-up, Clear, a refused
    // Run or a refused or cancelled .ke9 load the columns hold none. Every platform family
    // writes the same file.
    SaveResultFile(s, host, KekSaveRefusal(s), Pane::Result, FileRole::KekSave, &KekLines);
}

std::optional<LoadedResult> LoadKe9File(TCalcState& s, CommandHost& host) {
    ResetViews(host);
    s.ResultCount = 0;
    if (const Message* refusal = ApplyPlatformId(s, host.PlatformId())) {
        host.ShowMessage(*refusal);
        return std::nullopt;
    }
    ResetForKe9Load(s);
    // The values read are checked before anything is set from them.
    const std::optional<FileParameters> file = OpenAndRead(
        s, host, FileRole::Ke9Load,
        [&s](const std::string& name) { return ReadKe9File(name, FileParameters::From(s)); });
    std::optional<LoadedResult> loaded;
    if (file) {
        host.SetProgressRange(ProgressRange(*file));
        loaded = Recorded(
            host, [&](SweepObserver* recorder) { return ApplyKe9File(s, *file, recorder); });
        ShowLoaded(s, host, *loaded);
    }
    host.ShowMessage(kMsgBoxLoaded);
    return loaded;
}

std::optional<LoadedResult> LoadKekFile(TCalcState& s, CommandHost& host) {
    ResetViews(host);
    host.ClearPane(Pane::Settings);
    switch (CheckNtFamily(s, host.PlatformId())) {
        case NtFamilyCheck::Refuse:
            host.ShowMessage(kMsgBoxNotNtFamily);
            return std::nullopt;
        case NtFamilyCheck::Complete:
            host.ShowMessage(kMsgBoxLoaded);
            return std::nullopt;
        case NtFamilyCheck::Load:
            break;
    }
    // The whole file is checked before anything is set from it.
    const std::optional<KekFile> file = OpenAndRead(
        s, host, FileRole::KekLoad, [](const std::string& name) { return ReadKekFile(name); });
    std::optional<LoadedResult> loaded;
    if (file) {
        host.SetProgressRange(file->rowCount);
        loaded = Recorded(
            host, [&](SweepObserver* recorder) { return ApplyKekFile(s, *file, recorder); });
        ShowLoaded(s, host, *loaded);
    }
    host.ShowMessage(kMsgBoxLoaded);
    return loaded;
}

void ExportTextFile(TCalcState& s, CommandHost& host) {
    host.ClearPane(Pane::Result);
    host.ClearPane(Pane::RichText);
    // The dialog starts from the name last chosen in it.
    if (const std::optional<std::string> name = host.AskFileName(FileRole::TextExport, nullptr)) {
        s.ResultFileName = *name;
        // Only the rows the columns still hold (none after Clear).
        const std::vector<std::string> rows = TextExportRows(s);
        host.SetPaneLines(s.PlatformKind == 1 ? Pane::RichText : Pane::Result, rows);
        host.WriteFile(*name, TextExportBytes(s));
    }
    host.ShowMessage(kMsgBoxSaved);
}

}  // namespace fermi
