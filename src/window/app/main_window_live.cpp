// SPDX-License-Identifier: GPL-3.0-or-later
// Live recalculation: the menu item "自動計算", the user's edits that ask for a calculation,
// the sliders' panel, and the refusal shown beside the input it names.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include "core/request/request.h"
#include "window/app/live_calculation.h"
#include "window/app/live_panel.h"
#include "window/app/live_texts.h"
#include "window/app/main_window.h"
#include "window/widgets/qt_text.h"
#include "window/widgets/retranslate.h"
#include "window/widgets/value_slider.h"

namespace fermi::window {
namespace {

// Where the choice is remembered from one start to the next.
const QString kSettingsOrganisation = QStringLiteral("fermicalc");
const QString kSettingsApplication = QStringLiteral("fermicalc");
const QString kLiveSetting = QStringLiteral("calculation/live");

// How a refused input and its message look: red on a pale ground.
const QString kRefusedStyle = QStringLiteral("border: 2px solid #d00000;");
const QString kRefusalStyle = QStringLiteral(
    "background: #fff0f0; color: #b00000; border: 1px solid #d00000; padding: 1px 3px;");

}  // namespace

void MainWindow::createLive() {
    live_ = std::make_unique<LiveCalculation>(*session_, [this] { return Inputs(); });
    connect(live_.get(), &LiveCalculation::Shown, this, [this] { clearLiveRefusal(); });
    connect(live_.get(), &LiveCalculation::Refused, this,
            [this](int, const QString& message, int role) { showLiveRefusal(message, role); });

    // Between the File menu and the Help menu.
    calculationMenu = new QMenu(Tr(kCalculationMenuText), mainMenu);
    mainMenu->insertMenu(helpMenu->menuAction(), calculationMenu);
    calculationMenu->setObjectName(QStringLiteral("CalculationMenu"));
    calculationMenu->menuAction()->setObjectName(QStringLiteral("CalculationMenu"));
    liveAction = calculationMenu->addAction(Tr(kLiveActionText));
    liveAction->setObjectName(QStringLiteral("LiveAction"));
    liveAction->setCheckable(true);
    SetText(liveAction, TextPlace::ToolTip, kLiveActionHint);
    liveAction->setStatusTip(Tr(kLiveActionHint));
    calculationMenu->setToolTipsVisible(true);

    livePanel = new LivePanel(this);
    connect(livePanel, &LivePanel::TextChosen, this, [this](int input, const QString& text) {
        Guarded([this, input, text] {
            QWidget* control = InputControl(static_cast<int>(InputRole::Ed1) + input);
            if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
            if (auto* box = qobject_cast<QComboBox*>(control)) box->setEditText(text);
            InputEdited();
        });
    });

    liveRefusalLabel = new QLabel(this);
    liveRefusalLabel->setObjectName(QStringLiteral("LiveRefusal"));
    liveRefusalLabel->setStyleSheet(kRefusalStyle);
    // A note over the inputs below: clicks go through to them.
    liveRefusalLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    liveRefusalLabel->hide();

    // The user's own changes only: a load or a preset writes texts too, and a load's
    // result must stay the one it read.
    auto edited = [this] { Guarded([this] { InputEdited(); }); };
    for (QLineEdit* edit :
         {dopingPage->donor1EnergyEdit, dopingPage->donor2EnergyEdit,
          dopingPage->acceptor1EnergyEdit, dopingPage->acceptor2EnergyEdit,
          temperaturePage->startTemperatureEdit, temperaturePage->endTemperatureEdit}) {
        connect(edit, &QLineEdit::textEdited, this, edited);
    }
    for (QComboBox* box : {dopingPage->donor1DensityBox, dopingPage->donor2DensityBox,
                           dopingPage->acceptor1DensityBox, dopingPage->acceptor2DensityBox}) {
        connect(box->lineEdit(), &QLineEdit::textEdited, this, edited);
        connect(box, &QComboBox::activated, this, edited);
    }
    connect(temperaturePage->stepBox, &QComboBox::activated, this, edited);
    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        connect(button, &QRadioButton::clicked, this, edited);
    }

    const QSettings settings(kSettingsOrganisation, kSettingsApplication);
    liveAction->setChecked(settings.value(kLiveSetting, false).toBool());
    connect(liveAction, &QAction::toggled, this, [this](bool on) {
        QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kLiveSetting, on);
        Guarded([this, on] { setLive(on); });
    });
    // Once the window is built and placed: its inputs hold their start-up texts then.
    if (liveAction->isChecked()) {
        QMetaObject::invokeMethod(
            this, [this] { Guarded([this] { setLive(liveAction->isChecked()); }); },
            Qt::QueuedConnection);
    }
}

void MainWindow::setLive(bool on) {
    if (!on) {
        live_->Cancel();
        clearLiveRefusal();
        livePanel->hide();
        return;
    }
    syncLivePanel();
    // Beside the window, where it hides none of the charts: on its right, below it, on its
    // left or above it, the first place the screen has room for. Without one, in the
    // screen's lower right corner, over the window's foot rather than its tabs.
    if (!livePanel->isVisible()) {
        livePanel->adjustSize();
        const QRect frame = frameGeometry();
        QPoint at = frame.topRight() + QPoint(8, 0);
        if (const QScreen* screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            const QSize size = livePanel->frameSize();
            constexpr int kGap = 8;
            const QPoint places[] = {
                frame.topRight() + QPoint(kGap, 0),
                frame.bottomLeft() + QPoint(0, kGap),
                frame.topLeft() - QPoint(size.width() + kGap, 0),
                frame.topLeft() - QPoint(0, size.height() + kGap),
            };
            // (The frame's own margins are known only once it is shown: a gap's margin.)
            at = QPoint(std::max(room.left(), room.right() - size.width() - kGap),
                        std::max(room.top(), room.bottom() - size.height() - kGap));
            for (const QPoint& place : places) {
                if (room.contains(QRect(place, size))) {
                    at = place;
                    break;
                }
            }
        }
        livePanel->move(at);
        livePanel->show();
    }
    live_->Request();
}

void MainWindow::retranslateLive() {
    liveAction->setStatusTip(Tr(kLiveActionHint));
    // The sliders' values show the inputs' texts, "設定なし" among them.
    syncLivePanel();
    // A refusal shown is asked again, and so said in the language chosen now.
    if (liveAction->isChecked() && !liveRefusalLabel->text().isEmpty()) live_->Request();
}

void MainWindow::InputEdited() {
    syncLivePanel();
    if (liveAction->isChecked()) live_->Request();
}

void MainWindow::syncLivePanel() {
    const DopantTexts texts = DopantInputTexts();
    std::array<QString, 8> shown;
    for (std::size_t i = 0; i < texts.size(); ++i) shown[i] = Q(texts[i]);
    livePanel->Sync(shown, session_->Selections().Current().condition);
}

QWidget* MainWindow::InputControl(int role) const {
    switch (static_cast<InputRole>(role)) {
        case InputRole::Condition:
            return dopingPage->conditionGroup;
        case InputRole::Donor:
            return temperaturePage->donorSpeciesGroup;
        case InputRole::Acceptor:
            return temperaturePage->acceptorSpeciesGroup;
        case InputRole::Ed1:
            return dopingPage->donor1EnergyEdit;
        case InputRole::Nd1:
            return dopingPage->donor1DensityBox;
        case InputRole::Ed2:
            return dopingPage->donor2EnergyEdit;
        case InputRole::Nd2:
            return dopingPage->donor2DensityBox;
        case InputRole::Ea1:
            return dopingPage->acceptor1EnergyEdit;
        case InputRole::Na1:
            return dopingPage->acceptor1DensityBox;
        case InputRole::Ea2:
            return dopingPage->acceptor2EnergyEdit;
        case InputRole::Na2:
            return dopingPage->acceptor2DensityBox;
        case InputRole::Start:
            return temperaturePage->startTemperatureEdit;
        case InputRole::End:
            return temperaturePage->endTemperatureEdit;
        case InputRole::Step:
            return temperaturePage->stepBox;
    }
    return nullptr;
}

void MainWindow::showLiveRefusal(const QString& message, int role) {
    clearLiveRefusal();
    QWidget* control = role >= 0 ? InputControl(role) : nullptr;
    if (!control) control = runButton;
    refusedControl_ = control;
    control->setStyleSheet(kRefusedStyle);
    // Just below the input, on the page that holds it, above the controls there.
    QWidget* holder = centralWidget();
    for (QWidget* page :
         {static_cast<QWidget*>(dopingPage), static_cast<QWidget*>(temperaturePage)}) {
        if (page->isAncestorOf(control)) holder = page;
    }
    liveRefusalLabel->setParent(holder);
    liveRefusalLabel->setText(message);
    liveRefusalLabel->adjustSize();
    QPoint at = control->mapTo(liveRefusalLabel->parentWidget(), QPoint(0, control->height() + 2));
    const int room = liveRefusalLabel->parentWidget()->width() - liveRefusalLabel->width() - 4;
    at.setX(std::max(2, std::min(at.x(), room)));
    liveRefusalLabel->move(at);
    liveRefusalLabel->setToolTip(message);
    liveRefusalLabel->show();
    liveRefusalLabel->raise();
}

void MainWindow::clearLiveRefusal() {
    if (refusedControl_) refusedControl_->setStyleSheet(QString());
    refusedControl_ = nullptr;
    liveRefusalLabel->hide();
    liveRefusalLabel->clear();
}

QString MainWindow::LiveRefusal() const {
    return liveRefusalLabel->text();
}

}  // namespace fermi::window
