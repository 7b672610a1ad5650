// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tools: readout quantities, the context menu's picture command and the
// diagnostics page's updates.
#include <QTabWidget>
#include <string>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "calc/messages.h"
#include "views/chart_view.h"
#include "views/diagnostics_page.h"
#include "views/picture_dialog.h"
#include "views/view_texts.h"

namespace fermi::window {

void MainWindow::createChartTools() {
    const SeriesQuantity electron{std::string(kElectronName), std::string(kDensityUnit)};
    const SeriesQuantity hole{std::string(kHoleName), std::string(kDensityUnit)};
    for (ChartView* chart : {densityPage->linearDensityChart, densityPage->logDensityChart}) {
        chart->SetSeriesQuantity(0, electron);
        chart->SetSeriesQuantity(1, hole);
    }
    fermiPage->fermiChart->SetSeriesQuantity(
        0, {std::string(kFermiName), std::string(kEnergyUnit), ValueStyle::Fixed10});
    for (ChartView* chart : {densityPage->linearDensityChart, fermiPage->fermiChart,
                             densityPage->logDensityChart, diagnosticsPage->Chart()}) {
        connect(chart, &ChartView::PictureRequested, this,
                [this, chart] { Guarded([this, chart] { saveChartPicture(*chart); }); });
    }
}

void MainWindow::saveChartPicture(ChartView& chart) {
    const std::string startName = U8(chart.objectName()) + "." + std::string(kPictureDialogExt);
    const std::optional<std::string> name = services_->SaveFileName(kSavePictureDialog, startName);
    if (!name) return;
    if (chart.SavePicture(Q(*name))) return;
    const std::string_view why =
        ChartView::IsPictureName(Q(*name)) ? kPictureNotWritten : kPictureKinds;
    services_->ShowMessage(std::string(why) + *name, kTitleError, MessageIcon::Error);
}

}  // namespace fermi::window
