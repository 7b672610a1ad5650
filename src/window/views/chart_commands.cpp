// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tools: readout quantities, the views' settings, the band edges and levels,
// the context menu's picture command and the diagnostics page's updates.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <string>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "calc/messages.h"
#include "views/chart_view.h"
#include "views/diagnostics_page.h"
#include "views/level_lines.h"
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
    ChartView* fermiChart = fermiPage->fermiChart;
    fermiChart->SetSeriesQuantity(
        0, {std::string(kFermiName), std::string(kEnergyUnit), ValueStyle::Fixed10});
    // The white line would vanish on the pale end of the chart's gradient.
    fermiChart->SetSeriesOutline(0, QColor(40, 40, 40));
    // Hole densities reach 1E-270 m⁻³ at the lowest temperatures: a view from there would
    // flatten every other curve.
    densityPage->logDensityChart->SetViewFloor(1);

    fermiChart->ContextMenu()->addSeparator();
    showLevelsAction = fermiChart->ContextMenu()->addAction(Q(kShowLevelsItem));
    showLevelsAction->setObjectName(QStringLiteral("ShowLevels"));
    showLevelsAction->setCheckable(true);
    showLevelsAction->setChecked(true);
    connect(showLevelsAction, &QAction::toggled, fermiChart, &ChartView::SetGuidesShown);

    for (ChartView* chart : {densityPage->linearDensityChart, fermiPage->fermiChart,
                             densityPage->logDensityChart, diagnosticsPage->Chart()}) {
        connect(chart, &ChartView::PictureRequested, this,
                [this, chart] { Guarded([this, chart] { saveChartPicture(*chart); }); });
    }
}

void MainWindow::ShowLevelLines(const std::vector<PlotPoint>& rows) {
    // The species of the result: the record's, which a load restores; the record keeps 0
    // until a species is chosen, while the buttons show the start-up species.
    const Selections& shown = selections_.Current();
    const std::int32_t donor = State.DonorSpecies != 0 ? State.DonorSpecies : shown.donor;
    const std::int32_t acceptor =
        State.AcceptorSpecies != 0 ? State.AcceptorSpecies : shown.acceptor;
    fermiPage->fermiChart->SetGuides(LevelLines(State, rows, donor, acceptor));
}

void MainWindow::saveChartPicture(ChartView& chart) {
    // The proposed name is the chart's object name with the default extension, so renaming a chart
    // object also changes the name offered here.
    const std::string startName = U8(chart.objectName()) + "." + std::string(kPictureDialogExt);
    const std::optional<std::string> name = services_->SaveFileName(kSavePictureDialog, startName);
    // Without a name there is nothing to save, and the command ends without a message.
    if (!name) return;
    if (chart.SavePicture(Q(*name))) return;
    // SavePicture returns false both for an unknown extension and for a failed write. Asking
    // IsPictureName again tells them apart: a known extension means that the writing failed.
    const std::string_view why =
        ChartView::IsPictureName(Q(*name)) ? kPictureNotWritten : kPictureKinds;
    services_->ShowMessage(std::string(why) + *name, kTitleError, MessageIcon::Error);
}

}  // namespace fermi::window
