// SPDX-License-Identifier: GPL-3.0-or-later
// The chart toggle and Clear.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>

#include "app/form1.h"
#include "app/qt_text.h"
#include "app/string_grid.h"
#include "calc/kansuu.h"
#include "views/chart.h"
#include "views/diagnostics_page.h"

namespace fermi::window {

void TForm1::ClearAllSeries() {
    Chart1->ClearSeries(0);
    Chart1->ClearSeries(1);
    Chart2->ClearSeries(0);
    Chart3->ClearSeries(0);
    Chart3->ClearSeries(1);
    for (TChart* chart : {Chart1, Chart2, Chart3}) chart->Refresh();
    TabSheet6->Clear();
}

void TForm1::Button3Click() {
    Chart1->hide();
    Chart3->show();
}

void TForm1::Button4Click() {
    Chart1->show();
    Chart3->hide();
}

void TForm1::Button5Click() {
    Memo1->clear();
    RichEdit1->clear();
    ClearAllSeries();
    Edit5->setText(Q(kVerdictUnknown));
    Edit8->setText(Q(kVerdictUnknown));
    ProgressBar1->setValue(0);
    WriteGridHeader(*this);
    // Every data row is emptied, also those beyond the row count, so no old row shows.
    StringGrid1->ClearDataRows();
    State.ClearColumns();
    ShowHeaderLine();
    RefreshDiagnostics();
}

}  // namespace fermi::window
