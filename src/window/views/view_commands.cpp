// SPDX-License-Identifier: GPL-3.0-or-later
// The chart toggle and Clear.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/string_grid.h"
#include "calc/result_display.h"
#include "views/chart.h"
#include "views/diagnostics_page.h"

namespace fermi::window {

void MainWindow::ClearAllSeries() {
    linearDensityChart->ClearSeries(0);
    linearDensityChart->ClearSeries(1);
    fermiChart->ClearSeries(0);
    logDensityChart->ClearSeries(0);
    logDensityChart->ClearSeries(1);
    for (TChart* chart : {linearDensityChart, fermiChart, logDensityChart}) chart->Refresh();
    diagnosticsPage->Clear();
}

void MainWindow::showLogDensityChart() {
    linearDensityChart->hide();
    logDensityChart->show();
}

void MainWindow::showLinearDensityChart() {
    linearDensityChart->show();
    logDensityChart->hide();
}

void MainWindow::clearResult() {
    resultPane->clear();
    richTextPane->clear();
    ClearAllSeries();
    carrierEdit->setText(Q(kVerdictUnknown));
    typeEdit->setText(Q(kVerdictUnknown));
    progressBar->setValue(0);
    WriteGridHeader(*this);
    // Every data row is emptied, also those beyond the row count, so no old row shows.
    resultGrid->ClearDataRows();
    State.ClearColumns();
    ShowHeaderLine();
    RefreshDiagnostics();
}

}  // namespace fermi::window
