// The Run command: throws the last result away, reads and checks the inputs, runs the
// sweep, shows the verdict and the charts and reports completion.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextEdit>

#include "app/form1.h"
#include "app/qt_text.h"
#include "calc/kansuu.h"
#include "calc/run_inputs.h"

namespace fermi::window {

void TForm1::Button1Click() {
    // A refusal ends the command with its box; what was changed before it stays changed.
    auto refused = [this](const Message* m) {
        if (m) services_->ShowMessage(*m);
        return m != nullptr;
    };

    State.ClearColumns();  // 1
    ClearAllSeries();      // 2
    Memo1->clear();        // 3
    RichEdit1->clear();
    ProgressBar1->setValue(0);
    ShowHeaderLine();                                              // 4
    ReadTemperatures(State, U8(Edit6->text()), U8(Edit7->text()),  // 5
                     U8(ComboBox5->currentText()));
    ComputeStepCount(State);    // 6
    if (State.RunCount >= 1) {  // 8
        Label32->hide();
        Label33->hide();
    }
    if (refused(ApplyPlatformId(State, services_->PlatformId()))) return;  // 9
    if (refused(CheckTemperatures(State))) return;                         // 10
    ProgressBar1->setRange(0, State.StepCount);                            // 7
    if (RadioButton1->isChecked()) State.ConditionKind = 1;                // 11
    const DopantTexts dopants = DopantInputTexts();
    if (refused(CheckIonisationEnergies(State, dopants))) return;  // 12
    SetRunConstants(State, RadioButton11->isChecked());            // 13
    if (refused(ReadConditionInputs(State, dopants))) return;      // 14
    ConvertConcentrations(State);                                  // 15
    State.ResultCount = 0;                                         // 16
    RunSweep(*this);
    const Verdict verdict = MajorityCarrier(State);  // 17
    Edit5->setText(Q(verdict.carrier));
    Edit8->setText(Q(verdict.type));
    PlotResults(*this);            // 18
    services_->ShowMessage(kM10);  // 19
    ++State.RunCount;              // 20
}

}  // namespace fermi::window
