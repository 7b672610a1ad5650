// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <exception>

#include "app/controls.h"
#include "app/form_texts.h"
#include "app/help_panel.h"
#include "app/progress_bar.h"
#include "app/qt_text.h"
#include "app/unit1.h"
#include "app/window_host.h"

namespace fermi::window {

TForm1::TForm1(std::unique_ptr<PlatformServices> services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    // Guarded reports through services_ without a null check, so the fallback has to be in place
    // before any handler can run.
    if (!services_) services_ = std::make_unique<QtServices>(this);
    host_ = std::make_unique<WindowHost>(*this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ProgramTitle());
    // Set before the pages are built: child controls inherit this font, and createPages copies
    // font() to derive its bold and larger variants.
    setFont(GothicFont(12));
    setGeometry(258, 156, 675, 514);

    // The order matters. createPanels needs the central widget and the geometry of PageControl1,
    // and createConnections needs the buttons and menu items that the three steps before it
    // create; until then those pointers are null.
    createPages();
    createPanels();
    createMenus();
    createConnections();
    createChartTools();

    // MakeComboBox leaves a box that is not editable at index -1, with nothing selected, so a
    // first choice has to be made in code.
    ComboBox5->setCurrentIndex(0);
    AboutBox = new TAboutBox(this);
}

// Members go in reverse order of declaration, host_ before services_; the child controls are
// deleted after them, by the base class.
TForm1::~TForm1() = default;

void TForm1::createPages() {
    auto* face = new QWidget(this);
    face->setObjectName(QStringLiteral("Face"));
    setCentralWidget(face);

    Label32 = MakeLabel(face, "Label32", kLabel32, {12, 2, 48, 26});
    QFont notice = font();
    notice.setPixelSize(19);
    notice.setBold(true);
    Label32->setFont(notice);
    Label32->setStyleSheet(QStringLiteral("color: red"));
    Label33 = MakeLabel(face, "Label33", kLabel33, {64, 6, 580, 20});
    QFont mincho = MinchoFont(15);
    mincho.setBold(true);
    Label33->setFont(mincho);
    Label33->setStyleSheet(QStringLiteral("color: blue"));

    PageControl1 = new QTabWidget(face);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 30, 625, 361);
    createTabSheet1();
    createTabSheet2();
    createTabSheet3();
    createTabSheet4();
    createTabSheet5();
    createTabSheet6();
    // Has to follow the createTabSheet calls, since a tab widget can only switch to a page it
    // already holds.
    PageControl1->setCurrentWidget(TabSheet2);

    QFont bold = font();
    bold.setBold(true);
    Button1 = MakeButton(face, "Button1", kButton1, kButton1Hint, {16, 402, 104, 30});
    Button1->setFont(bold);
    Button5 = MakeButton(face, "Button5", kButton5, kButton5Hint, {134, 402, 120, 30});
    Button5->setFont(bold);
    Label24 = MakeLabel(face, "Label24", kLabel24, {270, 398, 200, 16});
    ProgressBar1 = new TProgressBar(face);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(270, 416, 362, 16);
    // QProgressBar ignores values outside its range, so progress has to be reported on a scale of
    // 0 to 400.
    ProgressBar1->setRange(0, 400);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

// The panels are children of the central widget made after the tab pages, so they float above them
// instead of taking part in a layout. Memo2, Button2, Memo4 and Button8 are only shortcuts to
// parts the panels made.
void TForm1::createPanels() {
    QWidget* face = centralWidget();
    Panel1 = new THelpPanel(face,
                            {"Panel1",
                             "Memo2",
                             "Button2",
                             {481, 297},
                             {40, 16, 401, 217},
                             {190, 250, 100, 30},
                             QPalette::Button},
                            kUsageHelpLines, kButton2, kButton2Hint);
    Panel1->move(0, 0);
    Memo2 = Panel1->Memo();
    Button2 = Panel1->Button();

    Panel3 = new THelpPanel(face,
                            {"Panel3",
                             "Memo4",
                             "Button8",
                             {385, 209},
                             {24, 12, 337, 145},
                             {142, 168, 100, 30},
                             QPalette::ToolTipBase},
                            kUpdateHistoryLines, kButton8, kButton8Hint);
    // Puts the panel into the lower right corner of PageControl1. QRect::right() and bottom() name
    // the last pixel inside, hence the + 1: x = 632 + 1 - 385 = 248 and y = 390 + 1 - 209 = 182.
    // The 385 and 209 repeat the panel size given above and have to change with it.
    Panel3->move(PageControl1->geometry().right() + 1 - 385,
                 PageControl1->geometry().bottom() + 1 - 209);
    Memo4 = Panel3->Memo();
    Button8 = Panel3->Button();
}

void TForm1::createMenus() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // A submenu is both a QMenu and the QAction that stands for it in its parent; both get the
    // name, so a lookup by object name finds either.
    auto menu = [](QMenu* parent, std::string_view name, std::string_view caption) {
        QMenu* m = parent->addMenu(Q(caption));
        m->setObjectName(Q(name));
        m->menuAction()->setObjectName(Q(name));
        return m;
    };
    auto item = [](QMenu* parent, std::string_view name, std::string_view caption) {
        QAction* a = parent->addAction(Q(caption));
        a->setObjectName(Q(name));
        return a;
    };

    // The top-level menus hang on the menu bar, which is no QMenu, so the helper above cannot make
    // them.
    FileF1 = MainMenu1->addMenu(Q(kFileF1));
    FileF1->setObjectName(QStringLiteral("FileF1"));
    FileF1->menuAction()->setObjectName(QStringLiteral("FileF1"));
    Save1 = menu(FileF1, "Save1", kSave1);
    N981 = item(Save1, "N981", kN981);
    NT1 = item(Save1, "NT1", kNT1);
    N1 = menu(FileF1, "N1", kN1);
    N982 = item(N1, "N982", kN982);
    NT2 = item(N1, "NT2", kNT2);
    Close1 = item(FileF1, "Close1", kClose1);
    Exit1 = item(FileF1, "Exit1", kExit1);

    H1 = MainMenu1->addMenu(Q(kH1));
    H1->setObjectName(QStringLiteral("H1"));
    H1->menuAction()->setObjectName(QStringLiteral("H1"));
    U1 = item(H1, "U1", kU1);
    About1 = item(H1, "About1", kAbout1);
    K1 = item(H1, "K1", kK1);
}

// Radio buttons that were checked before this point have run no handler, because nothing was
// connected yet. From here on a selection made by code runs its handler like a click.
void TForm1::createConnections() {
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button3, &TForm1::Button3Click);
    onClick(Button4, &TForm1::Button4Click);
    onClick(Button5, &TForm1::Button5Click);
    onClick(Button8, &TForm1::Button8Click);

    // The order is that of the condition kinds, not of the button numbers: the index plus 1 is the
    // kind, so RadioButton3 is condition 2 and RadioButton2 is condition 6. Reordering the list
    // changes what each button selects.
    conditionButtons_ = {RadioButton1, RadioButton3, RadioButton5,
                         RadioButton4, RadioButton6, RadioButton2};
    donorButtons_ = {RadioButton9, RadioButton12, RadioButton13};
    acceptorButtons_ = {RadioButton10, RadioButton14, RadioButton15, RadioButton16};
    for (std::size_t i = 0; i < conditionButtons_.size(); ++i) {
        // Captured by value, so each button keeps its own number after the loop has moved on.
        const auto kind = static_cast<std::int32_t>(i + 1);
        onSelect(conditionButtons_[i], [this, kind] { SelectCondition(kind); });
    }
    for (std::size_t i = 0; i < donorButtons_.size(); ++i) {
        const auto code = static_cast<std::int32_t>(i + 1);
        onSelect(donorButtons_[i], [this, code] { SelectDonor(code); });
    }
    for (std::size_t i = 0; i < acceptorButtons_.size(); ++i) {
        const auto code = static_cast<std::int32_t>(i + 1);
        onSelect(acceptorButtons_[i], [this, code] { SelectAcceptor(code); });
    }
    onSelect(RadioButton7, &TForm1::RadioButton7Click);
    onSelect(RadioButton8, &TForm1::RadioButton8Click);
    onSelect(RadioButton11, &TForm1::RadioButton11Click);

    onTrigger(N981, &TForm1::N981Click);
    onTrigger(NT1, &TForm1::NT1Click);
    onTrigger(N982, &TForm1::N982Click);
    onTrigger(NT2, &TForm1::NT2Click);
    onTrigger(Close1, &TForm1::Close1Click);
    onTrigger(Exit1, &TForm1::Exit1Click);
    onTrigger(U1, &TForm1::U1Click);
    onTrigger(About1, &TForm1::About1Click);
    onTrigger(K1, &TForm1::K1Click);
}

void TForm1::onClick(QAbstractButton* button, Handler handler) {
    // Passing this as the context object ends the connection together with the window. The inner
    // lambda binds the member function so that Guarded can take it as a plain callable.
    connect(button, &QAbstractButton::clicked, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

// A selection handler runs when its button becomes selected, by a click or by code.
void TForm1::onSelect(QRadioButton* button, Handler handler) {
    onSelect(button, [this, handler] { (this->*handler)(); });
}

void TForm1::onSelect(QRadioButton* button, std::function<void()> action) {
    // toggled also reports the button that is being switched off. Going from RadioButton9 to
    // RadioButton12 gives false for the first, which is skipped, and true for the second, which
    // runs SelectDonor(2). Checking a button that is already checked emits nothing and so runs
    // nothing.
    connect(button, &QRadioButton::toggled, this, [this, action](bool selected) {
        if (selected) Guarded(action);
    });
}

void TForm1::onTrigger(QAction* action, Handler handler) {
    connect(action, &QAction::triggered, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

// Calls can nest: a handler that selects a radio button in code starts a second Guarded inside its
// own. A failure in there is shown by the inner call, and the outer handler carries on.
void TForm1::Guarded(const std::function<void()>& handler) {
    // No exception may leave a handler into the event loop: the conversion and other
    // platform errors, refused inputs and anything else end the command with their text.
    try {
        handler();
    } catch (const std::exception& e) {
        services_->ShowMessage(e.what(), kTitleError, MessageIcon::Error);
    }
}

DopantTexts TForm1::DopantInputTexts() const {
    // DopantInput order: Edit1, ComboBox1, Edit3, ComboBox3, Edit2, ComboBox2, Edit4, ComboBox4.
    return {U8(Edit1->text()), U8(ComboBox1->currentText()),
            U8(Edit3->text()), U8(ComboBox3->currentText()),
            U8(Edit2->text()), U8(ComboBox2->currentText()),
            U8(Edit4->text()), U8(ComboBox4->currentText())};
}

// The inverse of DopantInputTexts; both lists have to keep its order. Even places hold energies
// and odd ones concentrations: i = 2 writes texts[4] to Edit2 and texts[5] to ComboBox2.
void TForm1::SetDopantInputTexts(const DopantTexts& texts) {
    QLineEdit* energies[] = {Edit1, Edit3, Edit2, Edit4};
    QComboBox* concentrations[] = {ComboBox1, ComboBox3, ComboBox2, ComboBox4};
    for (std::size_t i = 0; i < 4; ++i) {
        energies[i]->setText(Q(texts[2 * i]));
        // Changes the shown text only and leaves the item list alone; Qt ignores this call on a
        // box that is not editable.
        concentrations[i]->setEditText(Q(texts[2 * i + 1]));
    }
}

void TForm1::ShowHeaderLine() {
    // Both panes are replaced, whichever is showing, so a later switch between them does not bring
    // back old text.
    Memo1->setPlainText(Q(kHeaderLine));
    RichEdit1->setPlainText(Q(kHeaderLine));
}

void TForm1::U1Click() {
    Panel1->ShowOnTop();
}
void TForm1::Button2Click() {
    Panel1->hide();
}
void TForm1::K1Click() {
    Panel3->ShowOnTop();
}
void TForm1::Button8Click() {
    Panel3->hide();
}
void TForm1::About1Click() {
    AboutBox->ShowBox();
}
void TForm1::Exit1Click() {
    // Takes the same route as the window's own close button, through the close event.
    close();
}

// The platform choice is hidden and so never made by the user; kept for the record.
void TForm1::RadioButton7Click() {
    State.PlatformKind = 1;
    RichEdit1->show();
    Memo1->hide();
}

// The counterpart of RadioButton7Click. Each of the two handlers sets both panes, so the result
// does not depend on which one was showing before.
void TForm1::RadioButton8Click() {
    State.PlatformKind = 2;
    RichEdit1->hide();
    Memo1->show();
}

}  // namespace fermi::window
