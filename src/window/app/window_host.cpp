// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the commands: the host they run against, and the handlers of the
// Run button, the File menu and the choice buttons, each of which only calls the core.
#include "app/window_host.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextEdit>

#include "app/form1.h"
#include "app/qt_text.h"
#include "calc/kansuu.h"
#include "commands/file_commands.h"
#include "commands/run_command.h"

namespace fermi::window {
namespace {

QString Joined(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) list << Q(line);
    return list.join(u'\n');
}

// Checks a button without running its action again: the model has run it already.
void Check(QRadioButton* button) {
    if (!button || button->isChecked()) return;
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

}  // namespace

void WindowHost::ShowMessage(const Message& message) {
    form_.Services().ShowMessage(message);
}

bool WindowHost::AskRetry(std::string_view text) {
    return form_.Services().AskRetryCancel(text, kTitleError, MessageIcon::None);
}

TFileDialog& WindowHost::Dialog(FileRole role) {
    switch (role) {
        case FileRole::TextExport:
            return form_.SaveDialog1;
        case FileRole::KekSave:
            return form_.SaveDialog2;
        case FileRole::KekLoad:
            return form_.OpenDialog1;
        case FileRole::Ke9Save:
            return form_.SaveDialog3;
        case FileRole::Ke9Load:
            break;
    }
    return form_.OpenDialog2;
}

std::optional<std::string> WindowHost::AskFileName(FileRole role, const std::string* startName) {
    TFileDialog& dialog = Dialog(role);
    if (startName) dialog.FileName = *startName;
    // Each save switches its dialog's overwrite question on, and it stays on.
    if (role == FileRole::TextExport || role == FileRole::KekSave || role == FileRole::Ke9Save) {
        dialog.Definition.overwritePrompt = true;
    }
    return dialog.Execute(form_.Services());
}

std::optional<int> WindowHost::PlatformId() {
    return form_.Services().PlatformId();
}

RunInputs WindowHost::Inputs() {
    RunInputs inputs;
    inputs.start = U8(form_.Edit6->text());
    inputs.end = U8(form_.Edit7->text());
    inputs.step = U8(form_.ComboBox5->currentText());
    inputs.dopants = form_.DopantInputTexts();
    inputs.selections = form_.SelectionState().Current();
    return inputs;
}

SelectionModel& WindowHost::Selections() {
    return form_.SelectionState();
}

void WindowHost::ShowSelections(const fermi::Selections& selections) {
    // Species first, then the condition, in the order a user's selections would come.
    Check(form_.DonorButton(selections.donor));
    Check(form_.AcceptorButton(selections.acceptor));
    Check(form_.ConditionButton(selections.condition));
}

void WindowHost::ShowInputs(const RestoredInputs& inputs) {
    form_.SetDopantInputTexts(inputs.dopants);
    form_.Edit6->setText(Q(inputs.start));
    form_.Edit7->setText(Q(inputs.end));
    if (const int item = form_.ComboBox5->findText(Q(inputs.step)); item >= 0) {
        form_.ComboBox5->setCurrentIndex(item);
    }
}

void WindowHost::ClearPane(Pane pane) {
    switch (pane) {
        case Pane::Result:
            form_.Memo1->clear();
            return;
        case Pane::RichText:
            form_.RichEdit1->clear();
            return;
        case Pane::Settings:
            form_.Memo3->clear();
            return;
    }
}

void WindowHost::SetPaneLines(Pane pane, const std::vector<std::string>& lines) {
    switch (pane) {
        case Pane::Result:
            form_.Memo1->setPlainText(Joined(lines));
            return;
        case Pane::RichText:
            form_.RichEdit1->setPlainText(Joined(lines));
            return;
        case Pane::Settings:
            form_.Memo3->setPlainText(Joined(lines));
            return;
    }
}

void WindowHost::ClearCharts() {
    form_.ClearAllSeries();
}

void WindowHost::HideStartNotice() {
    form_.Label32->hide();
    form_.Label33->hide();
}

void WindowHost::ResetProgress() {
    form_.ProgressBar1->setMinimum(0);
    form_.ProgressBar1->setValue(0);
}

void WindowHost::SetProgressRange(int maximum) {
    form_.ProgressBar1->setRange(0, maximum);
}

std::unique_ptr<SweepObserver> WindowHost::RecordRows() {
    return std::make_unique<SolveAtTemperature>(form_);
}

void WindowHost::ShowVerdict(const Verdict& verdict) {
    form_.Edit5->setText(Q(verdict.carrier));
    form_.Edit8->setText(Q(verdict.type));
}

void WindowHost::Plot(const std::vector<PlotPoint>& points) {
    PlotResults(form_, points);
}

void TForm1::Button1Click() {
    RunCommand(State, *host_);
}
void TForm1::N981Click() {
    SaveKe9File(State, *host_);
}
void TForm1::NT1Click() {
    SaveKekFile(State, *host_);
}
void TForm1::N982Click() {
    LoadKe9File(State, *host_);
}
void TForm1::NT2Click() {
    LoadKekFile(State, *host_);
}
void TForm1::Close1Click() {
    ExportTextFile(State, *host_);
}

void TForm1::ApplyPresets(const PresetTexts& presets) {
    QLineEdit* energies[] = {Edit1, Edit3, Edit2, Edit4};
    QComboBox* concentrations[] = {ComboBox1, ComboBox3, ComboBox2, ComboBox4};
    for (std::size_t i = 0; i < 4; ++i) {
        if (presets[2 * i]) energies[i]->setText(Q(*presets[2 * i]));
        if (presets[2 * i + 1]) concentrations[i]->setEditText(Q(*presets[2 * i + 1]));
    }
}

void TForm1::SelectCondition(std::int32_t kind) {
    ApplyPresets(selections_.SelectCondition(kind, State));
}
void TForm1::SelectDonor(std::int32_t code) {
    ApplyPresets(selections_.SelectDonor(code, State));
}
void TForm1::SelectAcceptor(std::int32_t code) {
    ApplyPresets(selections_.SelectAcceptor(code, State));
}
void TForm1::RadioButton11Click() {
    selections_.SelectSilicon(State);
}

QRadioButton* TForm1::ConditionButton(std::int32_t kind) const {
    if (kind < 1 || kind > static_cast<std::int32_t>(conditionButtons_.size())) return nullptr;
    return conditionButtons_[static_cast<std::size_t>(kind - 1)];
}
QRadioButton* TForm1::DonorButton(std::int32_t code) const {
    if (code < 1 || code > static_cast<std::int32_t>(donorButtons_.size())) return nullptr;
    return donorButtons_[static_cast<std::size_t>(code - 1)];
}
QRadioButton* TForm1::AcceptorButton(std::int32_t code) const {
    if (code < 1 || code > static_cast<std::int32_t>(acceptorButtons_.size())) return nullptr;
    return acceptorButtons_[static_cast<std::size_t>(code - 1)];
}

}  // namespace fermi::window
