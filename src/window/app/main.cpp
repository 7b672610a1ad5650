// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the main window, the hidden About box and the message loop. With
// --snapshot DIR the program writes pictures of the window after a Run and exits.
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "app/main_window.h"
#include "app/snapshot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fermicalc"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    // The window speaks Japanese, so Qt's own dialogs (the overwrite question, the file
    // dialogs' buttons) should too.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption snapshot(
        QStringLiteral("snapshot"),
        QStringLiteral("Run once with the start-up inputs, write PNG pictures of the window "
                       "and its chart pages into <dir>, and exit."),
        QStringLiteral("dir"));
    parser.addOption(snapshot);
    parser.process(app);
    if (parser.isSet(snapshot)) return fermi::window::SnapshotMain(parser.value(snapshot));

    try {
        fermi::window::MainWindow window;
        window.show();
        QApplication::exec();
    } catch (const std::exception& e) {
        fermi::window::QtServices(nullptr).ShowMessage(e.what(), fermi::kTitleError,
                                                       fermi::MessageIcon::Error);
    }
    return 0;
}
