// SPDX-License-Identifier: GPL-3.0-or-later
// The coloured texts on a light and a dark desktop: the first-use notice and the legend of
// the density charts keep their stated colours on a light palette and stay readable on a
// dark one, also when the desktop switches while the window is open.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "app/text_colours.h"
#include "support/ui_fixture.h"

using namespace fermi::window;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
        dark.setColor(role, window);
    }
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
        dark.setColor(role, Qt::white);
    }
    return dark;
}

struct StatedText {
    const char* name;
    QColor colour;
};
const StatedText kStatedTexts[] = {{"Label32", QColor(0xFF, 0x00, 0x00)},
                                   {"Label33", QColor(0x00, 0x00, 0xFF)},
                                   {"Label25", QColor(0x00, 0x80, 0x00)},
                                   {"Label26", QColor(0xFF, 0x00, 0x00)}};

// Puts the desktop's palette back when a test ends, however it ends.
class PaletteRestorer {
  public:
    PaletteRestorer() : saved_(QApplication::palette()) {}
    ~PaletteRestorer() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

}  // namespace

class DarkPaletteTest : public testing::UiFixture {
    Q_OBJECT

    void checkReadable(MainWindow& form) {
        for (const StatedText& text : kStatedTexts) {
            const auto* label = form.findChild<QLabel*>(QString::fromLatin1(text.name));
            QVERIFY(label);
            const QPalette& p = label->palette();
            const QColor shown = p.color(QPalette::WindowText);
            for (QPalette::ColorRole background : {QPalette::Window, QPalette::Button}) {
                const double contrast = ContrastRatio(shown, p.color(background));
                QVERIFY2(contrast >= 4.5,
                         qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                        .arg(QString::fromLatin1(text.name), shown.name(),
                                             p.color(background).name())
                                        .arg(contrast)));
            }
            // A lighter variant of the stated colour, not some other colour.
            QCOMPARE(shown.hue(), text.colour.hue());
        }
    }

    void checkStated(MainWindow& form) {
        for (const StatedText& text : kStatedTexts) {
            const auto* label = form.findChild<QLabel*>(QString::fromLatin1(text.name));
            QVERIFY(label);
            QCOMPARE(label->palette().color(QPalette::WindowText), text.colour);
        }
    }

  private slots:
    void light_palette_keeps_the_stated_colours() {
        QVERIFY(!IsDarkPalette(form().palette()));
        checkStated(form());
    }

    // A desktop's switch reaches the window as a change of its palette. (Qt passes an
    // application palette on to open windows only from its event loop, which a test does
    // not run, so the test changes the window's palette.)
    void switch_to_a_dark_palette_and_back_keeps_the_texts_readable() {
        form().setPalette(DarkPalette());
        QVERIFY(IsDarkPalette(form().palette()));
        checkReadable(form());
        form().setPalette(QPalette());
        QVERIFY(!IsDarkPalette(form().palette()));
        checkStated(form());
    }

    void window_opened_on_a_dark_palette_has_readable_texts() {
        const PaletteRestorer restore;
        QApplication::setPalette(DarkPalette());
        MainWindow dark(std::make_unique<testing::ScriptedServices>());
        checkReadable(dark);
    }

    // The stated colours themselves fail on the dark palette; the test above would pass
    // for any colours if the contrast were measured wrongly.
    void stated_colours_are_unreadable_on_the_dark_palette() {
        const QColor window = DarkPalette().color(QPalette::Window);
        for (const StatedText& text : kStatedTexts) {
            QVERIFY2(ContrastRatio(text.colour, window) < 4.5, text.name);
        }
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
