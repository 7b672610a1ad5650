// SPDX-License-Identifier: GPL-3.0-or-later
// The five pages of the main window: their controls, texts and start-up values.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

#include "app/controls.h"
#include "app/form1.h"
#include "app/form_texts.h"
#include "app/qt_text.h"
#include "app/string_grid.h"
#include "conditions/conditions.h"
#include "views/chart.h"

namespace fermi::window {
namespace {

// The widest text of a density cell.
constexpr std::string_view kWidestDensity = "-8.88888888888888E-308";
// Grid rows in view at the start size, the header row included.
constexpr int kGridVisibleRows = 14;

// Rows of label, input and unit inside a group box.
constexpr int kRowTop = 22;
constexpr int kRowPitch = 26;
QRect LabelCell(int row) {
    return {10, kRowTop + row * kRowPitch + 3, 62, 18};
}
QRect InputCell(int row) {
    return {76, kRowTop + row * kRowPitch, 120, 22};
}
QRect UnitCell(int row) {
    return {202, kRowTop + row * kRowPitch + 3, 60, 18};
}

std::string_view ConditionCaption(std::string_view button) {
    for (const ConditionInfo& c : Conditions()) {
        if (c.button == button) return c.caption;
    }
    return {};
}

std::string_view SpeciesCaption(std::string_view button) {
    for (const SpeciesInfo& s : Species()) {
        if (s.button == button) return s.caption;
    }
    return {};
}

QPlainTextEdit* MakeMemo(QWidget* parent, std::string_view name, QRect place) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(Q(name));
    memo->setGeometry(place);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

QWidget* AddPage(QTabWidget* pages, std::string_view name, std::string_view caption) {
    auto* page = new QWidget;
    page->setObjectName(Q(name));
    pages->addTab(page, Q(caption));
    return page;
}

}  // namespace

void TForm1::createTabSheet1() {
    TabSheet1 = AddPage(PageControl1, "TabSheet1", kTabSheet1);

    RadioGroup1 = MakeGroupBox(TabSheet1, "RadioGroup1", kRadioGroup1, {8, 8, 250, 212});
    QRadioButton** conditionButtons[] = {&RadioButton1, &RadioButton2, &RadioButton3,
                                         &RadioButton4, &RadioButton5, &RadioButton6};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "RadioButton" + std::to_string(i + 1);
        *conditionButtons[i] = MakeRadioButton(RadioGroup1, name, ConditionCaption(name), i == 0,
                                               {14, 24 + i * 30, 230, 22});
    }
    MakeExclusiveGroup(RadioGroup1);

    GroupBox1 = MakeGroupBox(TabSheet1, "GroupBox1", kGroupBox1, {270, 8, 335, 130});
    Label1 = MakeLabel(GroupBox1, "Label1", kLabel1, LabelCell(0));
    Edit1 = MakeEdit(GroupBox1, "Edit1", kEdit1, InputCell(0));
    Label2 = MakeLabel(GroupBox1, "Label2", kLabel2, UnitCell(0));
    Label3 = MakeLabel(GroupBox1, "Label3", kLabel3, LabelCell(1));
    ComboBox1 =
        MakeComboBox(GroupBox1, "ComboBox1", kComboBox1Items, kComboBox1, true, InputCell(1));
    Label4 = MakeLabel(GroupBox1, "Label4", kLabel4, UnitCell(1));
    Label9 = MakeLabel(GroupBox1, "Label9", kLabel9, LabelCell(2));
    Edit3 = MakeEdit(GroupBox1, "Edit3", kEdit3, InputCell(2));
    Label11 = MakeLabel(GroupBox1, "Label11", kLabel11, UnitCell(2));
    Label10 = MakeLabel(GroupBox1, "Label10", kLabel10, LabelCell(3));
    ComboBox3 =
        MakeComboBox(GroupBox1, "ComboBox3", kComboBox3Items, kComboBox3, true, InputCell(3));
    Label12 = MakeLabel(GroupBox1, "Label12", kLabel12, UnitCell(3));

    GroupBox2 = MakeGroupBox(TabSheet1, "GroupBox2", kGroupBox2, {270, 146, 335, 130});
    Label5 = MakeLabel(GroupBox2, "Label5", kLabel5, LabelCell(0));
    Edit2 = MakeEdit(GroupBox2, "Edit2", kEdit2, InputCell(0));
    Label7 = MakeLabel(GroupBox2, "Label7", kLabel7, UnitCell(0));
    Label6 = MakeLabel(GroupBox2, "Label6", kLabel6, LabelCell(1));
    ComboBox2 =
        MakeComboBox(GroupBox2, "ComboBox2", kComboBox2Items, kComboBox2, true, InputCell(1));
    Label8 = MakeLabel(GroupBox2, "Label8", kLabel8, UnitCell(1));
    Label13 = MakeLabel(GroupBox2, "Label13", kLabel13, LabelCell(2));
    Edit4 = MakeEdit(GroupBox2, "Edit4", kEdit4, InputCell(2));
    Label14 = MakeLabel(GroupBox2, "Label14", kLabel14, UnitCell(2));
    Label15 = MakeLabel(GroupBox2, "Label15", kLabel15, LabelCell(3));
    ComboBox4 =
        MakeComboBox(GroupBox2, "ComboBox4", kComboBox4Items, kComboBox4, true, InputCell(3));
    Label16 = MakeLabel(GroupBox2, "Label16", kLabel16, UnitCell(3));

    Memo3 = MakeMemo(TabSheet1, "Memo3", {8, 230, 120, 60});
    Memo3->hide();
}

void TForm1::createTabSheet2() {
    TabSheet2 = AddPage(PageControl1, "TabSheet2", kTabSheet2);

    GroupBox3 = MakeGroupBox(TabSheet2, "GroupBox3", kGroupBox3, {8, 8, 270, 104});
    Label17 = MakeLabel(GroupBox3, "Label17", kLabel17, LabelCell(0));
    Edit6 = MakeEdit(GroupBox3, "Edit6", kEdit6, InputCell(0));
    Label18 = MakeLabel(GroupBox3, "Label18", kLabel18, UnitCell(0));
    Label19 = MakeLabel(GroupBox3, "Label19", kLabel19, LabelCell(1));
    Edit7 = MakeEdit(GroupBox3, "Edit7", kEdit7, InputCell(1));
    Label20 = MakeLabel(GroupBox3, "Label20", kLabel20, UnitCell(1));
    Label29 = MakeLabel(GroupBox3, "Label29", kLabel29, LabelCell(2));
    ComboBox5 = MakeComboBox(GroupBox3, "ComboBox5", kComboBox5Items, {}, false, InputCell(2));
    Label30 = MakeLabel(GroupBox3, "Label30", kLabel30, UnitCell(2));

    // The platform choice stays hidden: the Run asks the system instead.
    RadioGroup2 = MakeGroupBox(TabSheet2, "RadioGroup2", kRadioGroup2, {290, 160, 315, 80});
    RadioButton7 =
        MakeRadioButton(RadioGroup2, "RadioButton7", kRadioButton7, true, {14, 22, 290, 22});
    RadioButton8 =
        MakeRadioButton(RadioGroup2, "RadioButton8", kRadioButton8, false, {14, 48, 290, 22});
    MakeExclusiveGroup(RadioGroup2);
    RadioGroup2->hide();

    GroupBox4 = MakeGroupBox(TabSheet2, "GroupBox4", kGroupBox4, {290, 8, 150, 112});
    RadioButton9 = MakeRadioButton(GroupBox4, "RadioButton9", SpeciesCaption("RadioButton9"), true,
                                   {14, 22, 130, 22});
    RadioButton12 = MakeRadioButton(GroupBox4, "RadioButton12", SpeciesCaption("RadioButton12"),
                                    false, {14, 50, 130, 22});
    RadioButton13 = MakeRadioButton(GroupBox4, "RadioButton13", SpeciesCaption("RadioButton13"),
                                    false, {14, 78, 130, 22});
    MakeExclusiveGroup(GroupBox4);

    GroupBox5 = MakeGroupBox(TabSheet2, "GroupBox5", kGroupBox5, {452, 8, 153, 140});
    RadioButton10 = MakeRadioButton(GroupBox5, "RadioButton10", SpeciesCaption("RadioButton10"),
                                    true, {14, 22, 135, 22});
    RadioButton14 = MakeRadioButton(GroupBox5, "RadioButton14", SpeciesCaption("RadioButton14"),
                                    false, {14, 50, 135, 22});
    RadioButton15 = MakeRadioButton(GroupBox5, "RadioButton15", SpeciesCaption("RadioButton15"),
                                    false, {14, 78, 135, 22});
    RadioButton16 = MakeRadioButton(GroupBox5, "RadioButton16", SpeciesCaption("RadioButton16"),
                                    false, {14, 106, 135, 22});
    MakeExclusiveGroup(GroupBox5);

    GroupBox6 = MakeGroupBox(TabSheet2, "GroupBox6", kGroupBox6, {8, 124, 270, 56});
    RadioButton11 =
        MakeRadioButton(GroupBox6, "RadioButton11", kRadioButton11, true, {14, 24, 200, 22});
    MakeExclusiveGroup(GroupBox6);
}

void TForm1::createTabSheet3() {
    TabSheet3 = AddPage(PageControl1, "TabSheet3", kTabSheet3);

    StringGrid1 = new TStringGrid(TabSheet3);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->SetRowCount(15);
    // The density columns are widened until their longest text, 15 significant digits and
    // a three-digit exponent, shows whole: cut short, E21 and E-272 would look alike. The
    // grid is as wide as its columns and a vertical scroll bar.
    for (int col : {2, 3}) {
        StringGrid1->setColumnWidth(col, std::max(StringGrid1->columnWidth(col),
                                                  StringGrid1->ColumnWidthFor(kWidestDensity)));
    }
    const int frame = 2 * StringGrid1->frameWidth();
    const int scrollBar =
        StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1);
    StringGrid1->setGeometry(8, 8, StringGrid1->horizontalHeader()->length() + frame + scrollBar,
                             kGridVisibleRows * 20 + frame);

    Memo1 = MakeMemo(TabSheet3, "Memo1", {540, 200, 70, 60});
    Memo1->hide();
    RichEdit1 = new QTextEdit(TabSheet3);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(540, 200, 70, 60);
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setPlainText(Q(kRichEdit1));
    RichEdit1->hide();

    // The verdict stands in one line below the grid, which takes the page's width.
    const int verdictTop = StringGrid1->geometry().bottom() + 10;
    Label21 = MakeLabel(TabSheet3, "Label21", kLabel21, {8, verdictTop + 3, 80, 18});
    Edit5 = MakeEdit(TabSheet3, "Edit5", kVerdictUnknown, {90, verdictTop, 76, 22});
    Label22 = MakeLabel(TabSheet3, "Label22", kLabel22, {190, verdictTop + 3, 70, 18});
    Edit8 = MakeEdit(TabSheet3, "Edit8", kVerdictUnknown, {262, verdictTop, 76, 22});
}

void TForm1::createTabSheet4() {
    TabSheet4 = AddPage(PageControl1, "TabSheet4", kTabSheet4);

    Label25 = MakeLabel(TabSheet4, "Label25", kLabel25, {6, 90, 156, 20});
    Label25->setFont(GothicFont(16));
    Label25->setStyleSheet(QStringLiteral("color: green"));
    Label26 = MakeLabel(TabSheet4, "Label26", kLabel26, {6, 120, 156, 20});
    Label26->setFont(GothicFont(16));
    Label26->setStyleSheet(QStringLiteral("color: red"));

    const QRect chartPlace{164, 4, 448, 290};
    Chart1 = new TChart("Chart1", TabSheet4);
    Chart1->setGeometry(chartPlace);
    Chart1->SetTitle(kChart1Title, QColor(0xFF, 0x80, 0xC0), Qt::black);
    Chart1->SetAxisTitles(kBottomAxisTitle, kChart1LeftTitle);
    Chart1->SetLeftAxis(TChart::LeftAxis::Linear);
    Chart1->SetBackground(QColor(0xFF, 0x80, 0xFF), QColor(0xFF, 0x80, 0xC0),
                          TChart::Gradient::TopToBottom);
    Chart1->SetTextFont(MinchoFont(12));
    Chart1->AddSeries("Series1", Qt::red);
    Chart1->AddSeries("Series2", Qt::green);

    Chart3 = new TChart("Chart3", TabSheet4);
    Chart3->setGeometry(chartPlace);
    Chart3->SetTitle(kChart3Title, QColor(0x80, 0xFF, 0xFF), Qt::black);
    Chart3->SetAxisTitles(kBottomAxisTitle, kChart3LeftTitle);
    Chart3->SetLeftAxis(TChart::LeftAxis::Logarithmic);
    Chart3->SetBackground(QColor(0x80, 0xFF, 0xFF), QColor(0x80, 0x80, 0xFF),
                          TChart::Gradient::BottomToTop);
    Chart3->SetTextFont(MinchoFont(12));
    Chart3->AddSeries("Series4", Qt::red);
    Chart3->AddSeries("Series5", Qt::green);
    Chart3->hide();

    Button3 = MakeButton(TabSheet4, "Button3", kButton3, {}, {250, 300, 96, 26});
    Button4 = MakeButton(TabSheet4, "Button4", kButton4, {}, {360, 300, 96, 26});
}

void TForm1::createTabSheet5() {
    TabSheet5 = AddPage(PageControl1, "TabSheet5", kTabSheet5);

    Chart2 = new TChart("Chart2", TabSheet5);
    Chart2->setGeometry(8, 4, 600, 322);
    Chart2->SetTitle(kChart2Title, Qt::red, Qt::white);
    Chart2->SetAxisTitles(kBottomAxisTitle, kChart2LeftTitle);
    Chart2->SetLeftAxis(TChart::LeftAxis::Default);
    Chart2->SetBackground(QColor(0xFF, 0xFF, 0x80), Qt::red, TChart::Gradient::TopToBottom);
    Chart2->SetTextFont(MinchoFont(12));
    Chart2->AddSeries("Series3", Qt::white);
}

}  // namespace fermi::window
