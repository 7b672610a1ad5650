// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commands/file_commands.h"

#include <algorithm>
#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "core/calc/calc_record.h"
#include "core/calc/row_count.h"
#include "core/commands/run_command.h"
#include "core/conditions/conditions.h"
#include "core/files/file_errors.h"
#include "core/files/file_messages.h"
#include "core/files/ke9_file.h"
#include "core/files/kek_file.h"
#include "core/files/pane_file.h"
#include "core/files/text_export.h"

namespace fermi {
namespace {

// The extension of the files a dialog is for.
std::string_view ExtensionOf(FileRole role) {
    switch (role) {
        case FileRole::KekSave:
        case FileRole::KekLoad:
            return "kek";
        case FileRole::Ke9Save:
        case FileRole::Ke9Load:
            return "ke9";
        case FileRole::TextExport:
        case FileRole::ReferenceLoad:
            break;
    }
    return "txt";
}

// Both result-file saves. Only a file that loads again is written, so the save's refusal
// comes first; then the inputs are read, the file's lines are staged in its pane, and
// the dialog proposes ResultFileName with its own extension; on OK the chosen name
// becomes ResultFileName and the staged file is written there. A cancel says nothing.
void SaveResultFile(CommandContext& c, const DopantTexts& inputs, const Message* refusal, Pane pane,
                    FileRole role, std::vector<std::string> (*linesOf)(const CalcRecord&)) {
    CalcRecord& s = c.record;
    if (refusal) {
        c.host.ShowMessage(*refusal);
        return;
    }
    // A value its load would refuse is refused in the Run's own box, before any dialog.
    try {
        RefreshDopantValues(s, inputs);
    } catch (const BoxedRefusal& refused) {
        c.host.ShowMessage(refused.Box());
        return;
    }
    const std::vector<std::string> lines = linesOf(s);
    c.panes.Set(pane, lines);
    const std::string proposed = ProposedFileName(s.ResultFileName, role);
    if (const std::optional<std::string> name = c.host.AskFileName(role, &proposed)) {
        s.ResultFileName = *name;
        c.host.WriteFile(*name, PlainTextFile(lines));
        c.host.ShowMessage(kMsgBoxSaved);
    }
}

// The first step of both loads: empty charts, the unknown verdict, the panes holding the
// header line and the progress bar back at 0. The grid and the columns keep their rows
// until the load completes or ends without a result.
void ResetViews(CommandContext& c) {
    c.panes.Set(Pane::Result, {std::string(kHeaderLine)});
    c.panes.Set(Pane::RichText, {std::string(kHeaderLine)});
    c.host.ResetProgress();
    c.current.reset();
    c.host.ClearCharts();
    c.host.ShowVerdict({kVerdictUnknown, kVerdictUnknown});
}

// What the NT-family load does after its platform query.
enum class NtFamilyCheck { Load, Refuse };

// Platform id 0 records the 9x family and refuses, 1 and unknown ids refuse, 2 records
// the NT family; a failed query loads only when the NT family was recorded before.
NtFamilyCheck CheckNtFamily(CalcRecord& s, std::optional<int> platformId) {
    if (!platformId) return s.PlatformKind == 2 ? NtFamilyCheck::Load : NtFamilyCheck::Refuse;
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

// Asks for a file, proposing ResultFileName with the dialog's extension, and reads it,
// until one opens or the dialog or the retry question is cancelled. Retry shows the
// dialog again, which then proposes the name that failed. A damaged file throws.
template <typename Read>
auto OpenAndRead(CalcRecord& s, SessionHost& host, FileRole role, Read read)
    -> std::optional<decltype(read(std::string()))> {
    std::string proposed = ProposedFileName(s.ResultFileName, role);
    for (;;) {
        const std::optional<std::string> name = host.AskFileName(role, &proposed);
        if (!name) return std::nullopt;
        s.ResultFileName = *name;
        s.ResultAttempted = true;
        try {
            return read(*name);
        } catch (const FileOpenError& e) {
            if (!host.AskRetryAfter(e)) return std::nullopt;
            proposed = *name;
        }
    }
}

// Puts a read file into the record while the host shows the rows being recorded.
template <typename Apply>
LoadedResult Recorded(SessionHost& host, Apply apply) {
    const std::unique_ptr<SweepObserver> recorder = host.RecordRows();
    return apply(recorder.get());
}

// The last steps of both loads: the verdict, the charts, then the selections from the
// loaded codes and the loaded values over the texts those selections preset.
void ShowLoaded(CommandContext& c, const LoadedResult& loaded, ResultSource source) {
    CalcRecord& s = c.record;
    c.host.ShowVerdict(loaded.verdict);
    c.current = ResultOf(s, source, loaded.verdict, static_cast<std::size_t>(loaded.recordedRows),
                         c.selections.Current());
    c.host.Plot(loaded.points);
    c.selections.RestoreFromRecord(s);
    c.shownInputs.selections = c.selections.Current();
    c.host.ShowSelections(c.selections.Current());
    const RestoredInputs restored = RestoredInputTexts(s);
    c.shownInputs.dopants = restored.dopants;
    c.shownInputs.start = restored.start;
    c.shownInputs.end = restored.end;
    c.shownInputs.step = restored.step;
    c.host.ShowInputs(restored);
}

// The progress bar's range for a read ".ke9" file, which its checks keep at 0 or above.
int ProgressRange(const FileParameters& p) {
    return static_cast<int>(
        std::clamp<long long>(StepCountFor(p.TStart, p.TEnd, p.TStep), 0, INT_MAX));
}

// How a load ended before it loaded anything: the refusal to show, or nothing (a cancel).
struct NotLoaded {
    const Message* refusal = nullptr;
};

// Runs a load after its reset of the views. One that does not complete (refused,
// cancelled, or ended by a damaged file) leaves no result, so that what the window shows
// agrees with what it holds and the saves refuse; its refusal is shown after that, a
// cancel says nothing.
template <typename Load>
std::optional<LoadedResult> LoadOrLeaveNoResult(CommandContext& c, Load load) {
    std::variant<LoadedResult, NotLoaded> outcome;
    try {
        outcome = load();
    } catch (...) {
        DropResult(c);
        throw;
    }
    if (LoadedResult* loaded = std::get_if<LoadedResult>(&outcome)) {
        c.host.ShowMessage(kMsgBoxLoaded);
        return std::move(*loaded);
    }
    DropResult(c);
    if (const Message* refusal = std::get<NotLoaded>(outcome).refusal) {
        c.host.ShowMessage(*refusal);
    }
    return std::nullopt;
}

}  // namespace

std::string ProposedFileName(const std::string& shared, FileRole role) {
    const std::size_t slash = shared.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(shared).substr(nameStart);
    if (name.empty() || name == "." || name == "..") return shared;
    const std::size_t dot = name.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    const std::size_t stem =
        dot == std::string_view::npos || dot == 0 ? shared.size() : nameStart + dot;
    return shared.substr(0, stem) + "." + std::string(ExtensionOf(role));
}

void SaveKe9File(CommandContext& c, const DopantTexts& inputs) {
    c.panes.Clear(Pane::Settings);
    // Only a result's inputs and range make a file that loads again.
    SaveResultFile(c, inputs, Ke9SaveRefusal(c.record), Pane::Settings, FileRole::Ke9Save,
                   &Ke9Lines);
}

void SaveKekFile(CommandContext& c, const DopantTexts& inputs) {
    // Only a whole result makes a file that loads again; after start-up, Clear, a refused
    // or failed Run or a load that did not complete the columns hold none. Every platform
    // family writes the same file.
    SaveResultFile(c, inputs, KekSaveRefusal(c.record), Pane::Result, FileRole::KekSave, &KekLines);
}

std::optional<LoadedResult> LoadKe9File(CommandContext& c) {
    CalcRecord& s = c.record;
    SessionHost& host = c.host;
    ResetViews(c);
    s.ResultCount = 0;
    return LoadOrLeaveNoResult(c, [&]() -> std::variant<LoadedResult, NotLoaded> {
        if (const Message* refusal = ApplyPlatformId(s, c.platform.PlatformId())) {
            return NotLoaded{refusal};
        }
        ResetForKe9Load(s);
        // The values read are checked before anything is set from them.
        const std::optional<FileParameters> file = OpenAndRead(
            s, host, FileRole::Ke9Load,
            [&s](const std::string& name) { return ReadKe9File(name, FileParameters::From(s)); });
        if (!file) return NotLoaded{};
        host.SetProgressRange(ProgressRange(*file));
        LoadedResult loaded = Recorded(
            host, [&](SweepObserver* recorder) { return ApplyKe9File(s, *file, recorder); });
        ShowLoaded(c, loaded, ResultSource::Ke9Load);
        return loaded;
    });
}

std::optional<LoadedResult> LoadKekFile(CommandContext& c) {
    CalcRecord& s = c.record;
    SessionHost& host = c.host;
    ResetViews(c);
    c.panes.Clear(Pane::Settings);
    return LoadOrLeaveNoResult(c, [&]() -> std::variant<LoadedResult, NotLoaded> {
        // Without the NT family, also when the query fails and it was not recorded before:
        // nothing is loaded, so nothing may be reported as loaded.
        if (CheckNtFamily(s, c.platform.PlatformId()) == NtFamilyCheck::Refuse) {
            return NotLoaded{&kMsgBoxNotNtFamily};
        }
        // The whole file is checked before anything is set from it.
        const std::optional<KekFile> file = OpenAndRead(
            s, host, FileRole::KekLoad, [](const std::string& name) { return ReadKekFile(name); });
        if (!file) return NotLoaded{};
        host.SetProgressRange(file->rowCount);
        LoadedResult loaded = Recorded(
            host, [&](SweepObserver* recorder) { return ApplyKekFile(s, *file, recorder); });
        ShowLoaded(c, loaded, ResultSource::KekLoad);
        return loaded;
    });
}

void ExportTextFile(CommandContext& c) {
    CalcRecord& s = c.record;
    // An empty file reported as saved would pass for a result.
    if (const Message* refusal = NoResultRefusal(s)) {
        c.host.ShowMessage(*refusal);
        return;
    }
    c.panes.Clear(Pane::Result);
    c.panes.Clear(Pane::RichText);
    // The dialog starts from the name last chosen in it.
    if (const std::optional<std::string> name = c.host.AskFileName(FileRole::TextExport, nullptr)) {
        s.ResultFileName = *name;
        c.panes.Set(s.PlatformKind == 1 ? Pane::RichText : Pane::Result, TextExportRows(s));
        c.host.WriteFile(*name, TextExportBytes(s));
        c.host.ShowMessage(kMsgBoxSaved);
    }
}

}  // namespace fermi
