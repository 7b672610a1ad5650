// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up state, layout names, menus, help panels, the About box and Exit.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "app/form_texts.h"
#include "app/help_panel.h"
#include "app/qt_text.h"
#include "app/services.h"
#include "app/string_grid.h"
#include "app/unit1.h"
#include "support/ui_fixture.h"
#include "views/chart.h"

using namespace fermi;
using namespace fermi::window;

namespace {

QStringList ActionNames(const QWidget* menu) {
    QStringList names;
    for (const QAction* a : menu->actions()) names << a->objectName();
    return names;
}

}  // namespace

class StartupTest : public testing::UiFixture {
    Q_OBJECT

  private slots:
    void start_up_shows_second_settings_page_with_default_inputs() {
        QCOMPARE(form().PageControl1->currentWidget(), form().TabSheet2);
        QCOMPARE(form().Edit6->text(), QStringLiteral("10"));
        QCOMPARE(form().Edit7->text(), QStringLiteral("700"));
        QCOMPARE(form().ComboBox5->currentText(), QStringLiteral("0.1"));
        QCOMPARE(form().Edit1->text(), QStringLiteral("39"));
        QCOMPARE(form().ComboBox1->currentText(), QStringLiteral("1e16"));
        QCOMPARE(form().ComboBox3->currentText(), QStringLiteral("2e15"));
        QCOMPARE(form().ComboBox2->currentText(), QStringLiteral("1e15"));
        QCOMPARE(form().ComboBox4->currentText(), QStringLiteral("1e15"));
        QVERIFY(form().Edit2->text().isEmpty());
        QVERIFY(form().Edit3->text().isEmpty());
        QVERIFY(form().Edit4->text().isEmpty());
        QCOMPARE(form().Edit5->text(), Q(kVerdictUnknown));
        QCOMPARE(form().Edit8->text(), Q(kVerdictUnknown));
        QVERIFY(form().Label32->isVisible());
        QVERIFY(form().Label33->isVisible());
    }

    void start_up_runs_no_preset_and_leaves_the_record_at_zero() {
        const TCalcState& s = form().State;
        QVERIFY(form().RadioButton1->isChecked());
        QVERIFY(form().RadioButton9->isChecked());
        QVERIFY(form().RadioButton10->isChecked());
        QVERIFY(form().RadioButton11->isChecked());
        QCOMPARE(s.ConditionKind, 0);
        QCOMPARE(s.DonorSpecies, 0);
        QCOMPARE(s.AcceptorSpecies, 0);
        QCOMPARE(s.BaseMaterial, 0);
        QCOMPARE(s.PlatformKind, 0);
        QCOMPARE(s.RunCount, 0);
        QCOMPARE(s.Eg0, 0.0);
        QCOMPARE(s.TemperatureColumn.Count(), 0);
        QVERIFY(s.ResultFileName.empty());
    }

    void controls_carry_their_names_and_start_visibility_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("visible");
        auto row = [](const char* name, const char* kind, bool visible) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                << visible;
        };
        row("Label32", "QLabel", true);
        row("Label33", "QLabel", true);
        row("Button1", "QPushButton", true);
        row("Button5", "QPushButton", true);
        row("Label24", "QLabel", true);
        row("ProgressBar1", "QProgressBar", true);
        row("PageControl1", "QTabWidget", true);
        row("TabSheet2", "QWidget", true);
        row("GroupBox3", "QGroupBox", true);
        row("Edit6", "QLineEdit", true);
        row("ComboBox5", "QComboBox", true);
        row("RadioGroup2", "QGroupBox", false);
        row("RadioButton7", "QRadioButton", false);
        row("RadioButton8", "QRadioButton", false);
        row("GroupBox6", "QGroupBox", true);
        row("RadioButton11", "QRadioButton", true);
        row("Memo1", "QPlainTextEdit", false);
        row("RichEdit1", "QTextEdit", false);
        row("Memo3", "QPlainTextEdit", false);
        row("StringGrid1", "fermi::window::TStringGrid", false);  // on a page not shown
        row("Chart1", "fermi::window::TChart", false);
        row("Chart3", "fermi::window::TChart", false);
        row("Panel1", "fermi::window::THelpPanel", false);
        row("Panel3", "fermi::window::THelpPanel", false);
        row("AboutBox", "fermi::window::TAboutBox", false);
    }
    void controls_carry_their_names_and_start_visibility() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, visible);
        const QList<QWidget*> found = form().findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString::fromLatin1(found.front()->metaObject()->className()), kind);
        QCOMPARE(found.front()->isVisible(), visible);
    }

    void inputs_offer_their_items_and_only_the_step_list_is_closed() {
        QCOMPARE(form().ComboBox5->count(), 3);
        QCOMPARE(form().ComboBox5->itemText(2), QStringLiteral("10"));
        QVERIFY(!form().ComboBox5->isEditable());
        for (QComboBox* box :
             {form().ComboBox1, form().ComboBox2, form().ComboBox3, form().ComboBox4}) {
            QVERIFY(box->isEditable());
            QCOMPARE(box->count(), 4);
        }
        QCOMPARE(form().ComboBox3->itemText(0), QStringLiteral("2e15"));
    }

    void grid_and_progress_bar_start_empty() {
        QCOMPARE(form().StringGrid1->RowCount(), 15);
        QCOMPARE(form().StringGrid1->ColCount(), 4);
        QVERIFY(form().StringGrid1->Cell(0, 0).empty());
        QCOMPARE(form().ProgressBar1->minimum(), 0);
        QCOMPARE(form().ProgressBar1->maximum(), 400);
        QCOMPARE(form().ProgressBar1->value(), 0);
        QCOMPARE(form().RichEdit1->toPlainText(), Q(kRichEdit1));
        QVERIFY(form().Memo1->toPlainText().isEmpty());
    }

    void window_has_its_size_and_japanese_fonts() {
        QCOMPARE(form().size(), QSize(675, 514));
        QCOMPARE(form().font().pixelSize(), 12);
        QVERIFY(form().font().families().contains(QStringLiteral("IPAPGothic")));
        QVERIFY(form().Label33->font().families().contains(QStringLiteral("IPAPMincho")));
        QCOMPARE(form().Label32->font().pixelSize(), 19);
        QVERIFY(form().Label32->font().bold());
    }

    void menus_hold_their_items_in_order() {
        QCOMPARE(ActionNames(form().MainMenu1),
                 (QStringList{QStringLiteral("FileF1"), QStringLiteral("H1")}));
        QCOMPARE(ActionNames(form().FileF1),
                 (QStringList{QStringLiteral("Save1"), QStringLiteral("N1"),
                              QStringLiteral("Close1"), QStringLiteral("Exit1")}));
        QCOMPARE(ActionNames(form().Save1),
                 (QStringList{QStringLiteral("N981"), QStringLiteral("NT1")}));
        QCOMPARE(ActionNames(form().N1),
                 (QStringList{QStringLiteral("N982"), QStringLiteral("NT2")}));
        QCOMPARE(
            ActionNames(form().H1),
            (QStringList{QStringLiteral("U1"), QStringLiteral("About1"), QStringLiteral("K1")}));
        QCOMPARE(form().FileF1->title(), Q(kFileF1));
        QCOMPARE(form().NT2->text(), Q(kNT2));
    }

    void usage_help_opens_with_its_lines_and_closes() {
        form().U1->trigger();
        QVERIFY(form().Panel1->isVisible());
        QCOMPARE(form().Memo2->document()->blockCount(), 45);
        QCOMPARE(form().Memo2->document()->findBlockByNumber(44).text(), Q(kUsageHelpLines.back()));
        QVERIFY(!form().Memo2->isReadOnly());
        form().U1->trigger();
        QVERIFY(form().Panel1->isVisible());
        click(form().Button2);
        QVERIFY(!form().Panel1->isVisible());
    }

    void update_history_opens_with_its_lines_and_closes() {
        form().K1->trigger();
        QVERIFY(form().Panel3->isVisible());
        QCOMPARE(form().Memo4->document()->blockCount(), 8);
        QVERIFY(form().Memo4->document()->firstBlock().text().endsWith(u' '));
        click(form().Button8);
        QVERIFY(!form().Panel3->isVisible());
    }

    void about_twice_shows_one_box_and_ok_hides_it() {
        TAboutBox* box = form().AboutBox;
        QVERIFY(!box->isVisible());
        form().About1->trigger();
        form().About1->trigger();
        QCOMPARE(form().findChildren<TAboutBox*>().size(), 1);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), Q(kAboutCaption));
        QCOMPARE(box->Version->text(), Q(kAboutVersion));
        QVERIFY(!box->ProgramIcon->pixmap().isNull());
        click(box->OKButton);
        QVERIFY(!box->isVisible());
        form().About1->trigger();
        QVERIFY(box->isVisible());
        QCOMPARE(form().AboutBox, box);
    }

    void exit_closes_the_window_without_a_question() {
        form().Exit1->trigger();
        QVERIFY(!form().isVisible());
        QVERIFY(services().boxes.empty());
    }

    void alt_r_runs_the_calculation_and_alt_c_clears() {
        form().Edit7->setText(QStringLiteral("20"));
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // A mnemonic presses its button the way a click does, after a short animation.
        QTest::keyClick(form().windowHandle(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(services().boxes.size(), std::size_t{1});
        QCOMPARE(services().boxes.front().text, std::string(kMsgRunFinished));
        QTest::keyClick(form().windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(form().Edit5->text(), Q(kVerdictUnknown));
    }

    // Qt reads a filter's patterns from ASCII parentheses at its end: a description that
    // already has them is used as it is, one with a full-width parenthesis gets them added.
    void dialog_filters_become_qt_filters() {
        QCOMPARE(QtFilter(kSaveDialog2.filter), Q(kSaveDialog2.filter).section(u'|', 0, 0));
        QVERIFY(QtFilter(kOpenDialog1.filter).endsWith(QStringLiteral(" (*.kek)")));
        QCOMPARE(QtFilter(kSaveDialog2.filter).count(QStringLiteral("*.kek")), 1);
        QCOMPARE(QtFilter(kOpenDialog1.filter).count(QStringLiteral("*.kek")), 2);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
