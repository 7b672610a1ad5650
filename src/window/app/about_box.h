// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace fermi::window {

// The About box: program picture, title, version and credits. It is created hidden once
// and shown again and again without being modal.
class AboutBoxDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit AboutBoxDialog(QWidget* parent = nullptr);

    /// Shows the box centred on the screen, or raises it when it is already shown.
    void ShowBox();
    void closeBox();

    QLabel* pictureLabel;
    QLabel* titleLabel;
    QLabel* versionLabel;
    QLabel* copyrightLabel;
    QLabel* commentsLabel;
    QPushButton* okButton;
};

/// The program's title, shown in the main window's caption and in the About box.
QString ProgramTitle();

/// The program's picture: a band diagram with the Fermi level, drawn at the given size.
QPixmap ProgramPicture(QSize size);

}  // namespace fermi::window
