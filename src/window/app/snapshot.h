// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace fermi::window {

class MainWindow;

/// Writes PNG pictures of the window as it stands, of the first settings page, the result
/// page, each chart (both density charts and the Fermi chart), the Fermi chart with its
/// context menu open and the diagnostics page into dir; returns the files written, or an
/// empty list when a picture could not be written. The form is left showing what it showed.
QStringList WriteSnapshots(MainWindow& form, const QString& dir);

/// The program run without a user: builds the window, runs the start-up Run (its boxes
/// are answered at once), writes the pictures into dir and returns the exit status.
int SnapshotMain(const QString& dir);

}  // namespace fermi::window
