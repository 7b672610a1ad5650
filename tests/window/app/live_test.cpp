// SPDX-License-Identifier: GPL-3.0-or-later
// Live recalculation: the results follow the user's changes of the inputs, the latest one
// wins, a refused input is shown beside it, and the Run stays as it is.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "core/calc/messages.h"
#include "tests/window/support/ui_fixture.h"
#include "tests/window/support/ui_main.h"
#include "window/app/live_calculation.h"
#include "window/app/live_panel.h"
#include "window/views/chart_view.h"
#include "window/widgets/qt_text.h"
#include "window/widgets/value_slider.h"

using namespace fermi;
using namespace fermi::window;

class LiveTest : public testing::UiFixture {
    Q_OBJECT

    // Waits until the latest request has been shown or refused.
    bool settle() {
        return QTest::qWaitFor([this] { return !form().Live().Pending(); }, testing::kHangBoundMs);
    }

    void switchOn() {
        form().liveAction->setChecked(true);
        QVERIFY(settle());
    }

    // Types a text into an input as the user does (each key an edit).
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    const Result& current() {
        const Result* r = form().CoreSession().Current();
        [&] { QVERIFY(r); }();
        return *r;
    }

  private slots:
    void initTestCase() {
        // The window's tests keep their settings apart from the user's, each process its own.
        const QString file =
            QSettings(QStringLiteral("fermicalc"), QStringLiteral("fermicalc")).fileName();
        QVERIFY2(!file.startsWith(QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                                  QStringLiteral("/.config")),
                 qPrintable(file));
    }

    void is_off_at_first_and_remembered_from_one_start_to_the_next() {
        QVERIFY(!form().liveAction->isChecked());
        QVERIFY(form().livePanel->isHidden());
        switchOn();
        QVERIFY(form().livePanel->isVisible());
        MainWindow next(std::make_unique<testing::ScriptedServices>());
        QVERIFY(next.liveAction->isChecked());
        next.liveAction->setChecked(false);
        MainWindow third(std::make_unique<testing::ScriptedServices>());
        QVERIFY(!third.liveAction->isChecked());
    }

    void switching_on_shows_the_result_of_the_inputs_without_a_box() {
        services().boxes.clear();
        switchOn();
        QVERIFY(services().boxes.empty());
        QCOMPARE(current().Rows(), std::size_t{6901});
        QCOMPARE(form().densityPage->logDensityChart->PointCount(0), 6899);
        QCOMPARE(form().resultPage->carrierEdit->text(), Q(kVerdictElectron));
        // Not a Run: the notice shown until the first Run completes stays.
        QVERIFY(form().importantNotice->isVisibleTo(&form()));
    }

    // A burst of changes, as a drag of a slider gives them: a result shown is always that of
    // the latest change at the time, and the last change's result is the one that stays.
    void a_burst_of_changes_shows_only_the_latest_results() {
        switchOn();
        std::vector<int> shown;
        bool staleShown = false;
        connect(&form().Live(), &LiveCalculation::Shown, this, [&](int generation) {
            shown.push_back(generation);
            staleShown = staleShown || generation != form().Live().Generation();
        });
        ValueSlider* slider = form().livePanel->Slider(0);
        for (int mev = 20; mev <= 200; mev += 5) {
            slider->setValue(mev);
            // Now and then the window gets to show what has arrived, as during a drag.
            if (mev % 40 == 0) QTest::qWait(5);
        }
        QVERIFY(settle());
        QVERIFY(!shown.empty());
        QVERIFY(!staleShown);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        QCOMPARE(shown.back(), form().Live().Generation());
        QCOMPARE(form().dopingPage->donor1EnergyEdit->text(), QStringLiteral("200"));
        QCOMPARE(current().parameters.DeltaEd1, 200.0);
        QCOMPARE(form().CoreSession().Inputs().dopants[0], std::string("200"));
        // The rows are those of a Run of the last inputs.
        const std::vector<double> live = current().fermiLevel;
        QCOMPARE(run().back().text, std::string(kMsgRunFinished.ja));
        QCOMPARE(current().fermiLevel, live);
    }

    void a_refused_input_shows_its_message_beside_it_and_keeps_the_result() {
        switchOn();
        const std::vector<double> before = current().fermiLevel;
        services().boxes.clear();
        QLineEdit* edit = form().dopingPage->donor1EnergyEdit;
        type(edit, QStringLiteral("0"));
        QVERIFY(settle());
        QVERIFY(services().boxes.empty());
        QCOMPARE(form().LiveRefusal(), Q(kMsgDonor1EnergyNotPositive));
        QVERIFY(form().liveRefusalLabel->isVisibleTo(form().dopingPage));
        QCOMPARE(form().liveRefusalLabel->parentWidget(), form().dopingPage);
        // Just below the input it names.
        const QPoint below = edit->mapTo(form().dopingPage, QPoint(0, edit->height()));
        QVERIFY(std::abs(form().liveRefusalLabel->y() - below.y()) <= 4);
        QVERIFY(!edit->styleSheet().isEmpty());
        QCOMPARE(current().fermiLevel, before);

        // A text being typed is refused as the Run would refuse it, naming the text.
        QComboBox* density = form().dopingPage->donor1DensityBox;
        density->lineEdit()->selectAll();
        QTest::keyClicks(density->lineEdit(), QStringLiteral("1e"));
        type(edit, QStringLiteral("45"));
        QVERIFY(settle());
        QCOMPARE(form().LiveRefusal(), QStringLiteral("'1e' は浮動小数点数ではありません"));
        QCOMPARE(form().liveRefusalLabel->parentWidget(), form().dopingPage);

        // Mended, the message goes and the result follows.
        QTest::keyClicks(density->lineEdit(), QStringLiteral("17"));
        QVERIFY(settle());
        QCOMPARE(form().LiveRefusal(), QString());
        QVERIFY(edit->styleSheet().isEmpty());
        QCOMPARE(current().parameters.DeltaEd1, 45.0);
        QCOMPARE(current().parameters.Nd1, 1e17);
        QVERIFY(services().boxes.empty());
    }

    void a_refused_temperature_is_shown_on_its_page() {
        switchOn();
        type(form().temperaturePage->endTemperatureEdit, QStringLiteral("1000.2"));
        QVERIFY(settle());
        QCOMPARE(form().LiveRefusal(), Q(kMsgEndAbove1000K));
        QCOMPARE(form().liveRefusalLabel->parentWidget(), form().temperaturePage);
        QVERIFY(services().boxes.empty());
    }

    void the_run_button_keeps_its_messages_in_live_mode() {
        switchOn();
        form().dopingPage->donor1EnergyEdit->setText(QStringLiteral("0"));
        const std::vector<testing::ShownBox> boxes = run();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, std::string(kMsgDonor1EnergyNotPositive.ja));
        form().dopingPage->donor1EnergyEdit->setText(QStringLiteral("39"));
        QCOMPARE(run().back().text, std::string(kMsgRunFinished.ja));
    }

    void a_command_drops_the_calculation_under_way() {
        switchOn();
        type(form().dopingPage->donor1EnergyEdit, QStringLiteral("60"));
        // Clear before the calculation arrives: nothing comes back afterwards.
        form().clearButton->click();
        QVERIFY(!form().Live().Pending());
        QTest::qWait(50);
        QCOMPARE(form().CoreSession().Current(), nullptr);
    }

    void the_panel_stands_inside_the_screen_and_leaves_the_tabs_free() {
        // A window that fills the screen leaves the panel no room beside it.
        const QRect room = form().screen()->availableGeometry();
        form().setGeometry(room.adjusted(0, 0, 0, -40));
        switchOn();
        const QRect panel = form().livePanel->frameGeometry();
        QVERIFY2(room.contains(panel), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(panel.x())
                                                      .arg(panel.y())
                                                      .arg(panel.width())
                                                      .arg(panel.height())));
        const QTabBar* tabs = form().pages->tabBar();
        QVERIFY(!panel.intersects(QRect(tabs->mapToGlobal(QPoint(0, 0)), tabs->size())));
    }

    void switched_off_nothing_follows_the_inputs() {
        switchOn();
        form().liveAction->setChecked(false);
        QVERIFY(form().livePanel->isHidden());
        type(form().dopingPage->donor1EnergyEdit, QStringLiteral("80"));
        QTest::qWait(50);
        QVERIFY(!form().Live().Pending());
        QCOMPARE(current().parameters.DeltaEd1, 39.0);
    }
};

FERMI_UI_TEST(LiveTest)
#include "live_test.moc"
