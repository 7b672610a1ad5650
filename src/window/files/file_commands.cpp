// The save, load and export commands of the File menu. Each save stages the lines of its
// file in a hidden pane, as the panes' save-to-file did, and writes the file whole or not
// at all; each load resets the views, reads and checks the whole file before it changes
// anything, and then restores the result, the selections and the inputs.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/qt_text.h"
#include "calc/kansuu.h"
#include "calc/row_count.h"
#include "conditions/conditions.h"
#include "files/atomic_write.h"
#include "files/file_errors.h"
#include "files/file_messages.h"
#include "files/ke9_file.h"
#include "files/kek_file.h"
#include "files/pane_file.h"
#include "files/text_export.h"

namespace fermi::window {
namespace {

QString Joined(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) list << Q(line);
    return list.join(u'\n');
}

// Replaces the line list of a hidden pane.
void SetLines(QPlainTextEdit& pane, const std::vector<std::string>& lines) {
    pane.setPlainText(Joined(lines));
}
void SetLines(QTextEdit& pane, const std::vector<std::string>& lines) {
    pane.setPlainText(Joined(lines));
}

// Both result-file saves: the dialog starts from ResultFileName and asks before replacing
// a file (the option stays on); on OK the chosen name becomes ResultFileName and the
// staged file is written there.
void SaveResultFile(TForm1& f, TFileDialog& dialog, const std::string& bytes) {
    dialog.FileName = f.State.ResultFileName;
    dialog.Definition.overwritePrompt = true;
    if (const std::optional<std::string> name = dialog.Execute(f.Services())) {
        f.State.ResultFileName = *name;
        WriteFileAtomically(*name, bytes);
    }
}

// The first step of both loads: empty charts, the unknown verdict, the panes holding the
// header line and the progress bar back at 0. The grid and the columns keep their rows.
void ResetViews(TForm1& f) {
    f.ShowHeaderLine();
    f.ProgressBar1->setMinimum(0);
    f.ProgressBar1->setValue(0);
    f.ClearAllSeries();
    f.Edit5->setText(Q(kVerdictUnknown));
    f.Edit8->setText(Q(kVerdictUnknown));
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

// Shows the open dialog from ResultFileName and reads the chosen file, until one opens or
// the dialog or the Retry/Cancel box is cancelled. Retry shows the dialog again, which
// then proposes the name that failed. A damaged file throws.
template <typename Read>
auto OpenAndRead(TForm1& f, TFileDialog& dialog, Read read)
    -> std::optional<decltype(read(std::string()))> {
    for (;;) {
        dialog.FileName = f.State.ResultFileName;
        const std::optional<std::string> name = dialog.Execute(f.Services());
        if (!name) return std::nullopt;
        f.State.ResultFileName = *name;
        try {
            return read(*name);
        } catch (const FileOpenError& e) {
            if (!f.Services().AskRetryCancel(e.what(), kTitleError, MessageIcon::None)) {
                return std::nullopt;
            }
        }
    }
}

// Runs a core step that records rows, showing them in the grid and the progress bar.
template <typename Record>
LoadedResult Recorded(TForm1& f, Record record) {
    SolveAtTemperature recorder(f);
    return record(&recorder);
}

void ShowVerdict(TForm1& f, const Verdict& v) {
    f.Edit5->setText(Q(v.carrier));
    f.Edit8->setText(Q(v.type));
}

// Selecting a button runs its action as a click does; the one already selected runs none.
void Select(TForm1& f, std::string_view button) {
    if (auto* radio = f.findChild<QRadioButton*>(Q(button))) radio->setChecked(true);
}

// The last steps of both loads: the species buttons, then the condition button, from the
// loaded codes; then the loaded values over the texts those actions preset. A code that
// no button has selects none, so its group keeps the button it had: one button of each
// group stays selected, as the window always shows.
void RestoreSelectionsAndInputs(TForm1& f) {
    if (const SpeciesInfo* donor = FindSpecies(true, f.State.DonorSpecies)) {
        Select(f, donor->button);
    }
    if (const SpeciesInfo* acceptor = FindSpecies(false, f.State.AcceptorSpecies)) {
        Select(f, acceptor->button);
    }
    if (const ConditionInfo* condition = FindCondition(f.State.ConditionKind)) {
        Select(f, condition->button);
    }
    const RestoredInputs inputs = RestoredInputTexts(f.State);
    f.SetDopantInputTexts(inputs.dopants);
    f.Edit6->setText(Q(inputs.Edit6));
    f.Edit7->setText(Q(inputs.Edit7));
    if (const int item = f.ComboBox5->findText(Q(inputs.step)); item >= 0) {
        f.ComboBox5->setCurrentIndex(item);
    }
}

// The progress bar's range for a read ".ke9" file, which its checks keep at 0 or above.
int ProgressRange(const FileParameters& p) {
    return static_cast<int>(
        std::clamp<long long>(StepCountFor(p.TStart, p.TEnd, p.TStep), 0, INT_MAX));
}

}  // namespace

void TForm1::N981Click() {
    Memo3->clear();  // 1
    // Only a file that loads again is written: without a condition it would lack its
    // first nine lines, and without a Run its temperatures are none the loader takes.
    if (const Message* refusal = Ke9SaveRefusal(State)) {
        services_->ShowMessage(*refusal);
        return;
    }
    RefreshDopantValues(State, DopantInputTexts());          // 2
    const std::vector<std::string> lines = Ke9Lines(State);  // 2, 3
    SetLines(*Memo3, lines);
    SaveResultFile(*this, SaveDialog3, PlainTextFile(lines));  // 4, 5
    services_->ShowMessage(kMsgBoxSaved);                      // 6
}

void TForm1::NT1Click() {
    // Only a whole result makes a file that loads again; after start-up, Clear, a refused
    // Run or a refused or cancelled .ke9 load the columns hold none.
    if (const Message* refusal = KekSaveRefusal(State)) {
        services_->ShowMessage(*refusal);
        return;
    }
    RefreshDopantValues(State, DopantInputTexts());          // 1
    const std::vector<std::string> lines = KekLines(State);  // 2, 3, 4
    SetLines(*Memo1, lines);
    // 5, 6: every platform family writes the same file, after the overwrite question.
    SaveResultFile(*this, SaveDialog2, PlainTextFile(lines));
    services_->ShowMessage(kMsgBoxSaved);  // 7
}

void TForm1::N982Click() {
    ResetViews(*this);  // 1
    State.ResultCount = 0;
    if (const Message* refusal = ApplyPlatformId(State, services_->PlatformId())) {  // 2
        services_->ShowMessage(*refusal);
        return;
    }
    ResetForKe9Load(State);  // 3
    // 4, 5, and the checks of the values read, before anything is set from them.
    const std::optional<FileParameters> file = OpenAndRead(
        *this, OpenDialog2,
        [this](const std::string& name) { return ReadKe9File(name, FileParameters::From(State)); });
    if (file) {
        ProgressBar1->setMaximum(ProgressRange(*file));  // 8
        const LoadedResult loaded = Recorded(*this, [&](SweepObserver* recorder) {
            return ApplyKe9File(State, *file, recorder);  // 6 to 9
        });
        ShowVerdict(*this, loaded.verdict);  // 10
        PlotResults(*this);                  // 11
        RestoreSelectionsAndInputs(*this);   // 12, 13
    }
    services_->ShowMessage(kMsgBoxLoaded);  // 14
}

void TForm1::NT2Click() {
    ResetViews(*this);  // 1
    Memo3->clear();
    switch (CheckNtFamily(State, services_->PlatformId())) {  // 2
        case NtFamilyCheck::Refuse:
            services_->ShowMessage(kMsgBoxNotNtFamily);
            return;
        case NtFamilyCheck::Complete:
            services_->ShowMessage(kMsgBoxLoaded);
            return;
        case NtFamilyCheck::Load:
            break;
    }
    // 3, 4, and the checks of the whole file, before anything is set from it.
    const std::optional<KekFile> file =
        OpenAndRead(*this, OpenDialog1, [](const std::string& name) { return ReadKekFile(name); });
    if (file) {
        ProgressBar1->setMaximum(file->rowCount);  // 5
        const LoadedResult loaded = Recorded(*this, [&](SweepObserver* recorder) {
            return ApplyKekFile(State, *file, recorder);  // 5, 6
        });
        ShowVerdict(*this, loaded.verdict);  // 7
        PlotResults(*this);                  // 8
        RestoreSelectionsAndInputs(*this);   // 9
    }
    services_->ShowMessage(kMsgBoxLoaded);  // 10
}

void TForm1::Close1Click() {
    Memo1->clear();  // 1
    RichEdit1->clear();
    // 2: from the name last chosen in this dialog, asking before replacing a file.
    SaveDialog1.Definition.overwritePrompt = true;
    if (const std::optional<std::string> name = SaveDialog1.Execute(*services_)) {
        State.ResultFileName = *name;  // 3
        // 4: only the rows the columns still hold (none after Clear).
        const std::vector<std::string> rows = TextExportRows(State);
        if (State.PlatformKind == 1) {
            SetLines(*RichEdit1, rows);
        } else {
            SetLines(*Memo1, rows);
        }
        WriteFileAtomically(*name, TextExportBytes(State));
    }
    services_->ShowMessage(kMsgBoxSaved);  // 5
}

}  // namespace fermi::window
