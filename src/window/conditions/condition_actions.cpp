// The condition presets and the species and material choices: each action runs when its
// button becomes selected and only writes input texts and codes of the record.
#include <QLineEdit>
#include <QRadioButton>

#include "app/form1.h"
#include "app/qt_text.h"
#include "conditions/conditions.h"

namespace fermi::window {
namespace {

// The species whose button is selected in the donor or the acceptor group.
const SpeciesInfo& SelectedSpecies(const TForm1& f, bool donor) {
    for (const SpeciesInfo& species : Species()) {
        if (species.donor != donor) continue;
        const auto* button = f.findChild<const QRadioButton*>(Q(species.button));
        if (button && button->isChecked()) return species;
    }
    // A group with no selection (which the window never shows) falls back to its first.
    return *FindSpecies(donor, 1);
}

// The condition buttons that use donor 1 and acceptor 1, tested by selection rather than
// by ConditionKind (which is still 0 right after start-up).
bool DonorConditionSelected(const TForm1& f) {
    return !f.RadioButton2->isChecked();
}
bool AcceptorConditionSelected(const TForm1& f) {
    return !f.RadioButton1->isChecked();
}

void SelectCondition(TForm1& f, std::int32_t kind) {
    const ConditionInfo& condition = *FindCondition(kind);
    const SpeciesInfo& donor = SelectedSpecies(f, true);
    const SpeciesInfo& acceptor = SelectedSpecies(f, false);
    f.State.ConditionKind = condition.kind;
    f.SetDopantInputTexts(ConditionTexts(condition, donor.preset, acceptor.preset));
    if (condition.donor1) f.State.DonorSpecies = donor.code;
    if (condition.acceptor1) f.State.AcceptorSpecies = acceptor.code;
}

void SelectDonor(TForm1& f, std::int32_t code) {
    const SpeciesInfo& species = *FindSpecies(true, code);
    if (DonorConditionSelected(f)) f.Edit1->setText(Q(species.preset));
    f.State.DonorSpecies = species.code;
}

void SelectAcceptor(TForm1& f, std::int32_t code) {
    const SpeciesInfo& species = *FindSpecies(false, code);
    if (AcceptorConditionSelected(f)) f.Edit2->setText(Q(species.preset));
    f.State.AcceptorSpecies = species.code;
}

}  // namespace

void TForm1::RadioButton1Click() {
    SelectCondition(*this, 1);
}
void TForm1::RadioButton3Click() {
    SelectCondition(*this, 2);
}
void TForm1::RadioButton5Click() {
    SelectCondition(*this, 3);
}
void TForm1::RadioButton4Click() {
    SelectCondition(*this, 4);
}
void TForm1::RadioButton6Click() {
    SelectCondition(*this, 5);
}
void TForm1::RadioButton2Click() {
    SelectCondition(*this, 6);
}

void TForm1::RadioButton9Click() {
    SelectDonor(*this, 1);
}
void TForm1::RadioButton12Click() {
    SelectDonor(*this, 2);
}
void TForm1::RadioButton13Click() {
    SelectDonor(*this, 3);
}
void TForm1::RadioButton10Click() {
    SelectAcceptor(*this, 1);
}
void TForm1::RadioButton14Click() {
    SelectAcceptor(*this, 2);
}
void TForm1::RadioButton15Click() {
    SelectAcceptor(*this, 3);
}
void TForm1::RadioButton16Click() {
    SelectAcceptor(*this, 4);
}

void TForm1::RadioButton11Click() {
    LoadSiliconConstants(State);
    State.BaseMaterial = 1;
}

}  // namespace fermi::window
