// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <string_view>

#include "core/result/result.h"
#include "core/views/diagnostics_table.h"

class QLabel;
class QStackedWidget;

namespace fermi {
struct CalcRecord;
}  // namespace fermi

namespace fermi::window {

class DiagnosticsModel;
class ModelRowsModel;
class ChartView;
class CopyableTableView;

// The page "詳細": how far the rows of the current result can be trusted. Sentences
// name, by temperature, the rows whose Fermi level is uncertain in a shown digit or that
// leave the Boltzmann range (and, as information, those that missed the tolerance
// harmlessly), a table lists every row's diagnostics, and a chart draws the ionised
// fractions against 1000/T.
class DiagnosticsPage final : public QWidget {
    Q_OBJECT

  public:
    explicit DiagnosticsPage(QWidget* parent = nullptr);
    ~DiagnosticsPage() override;

    /// The colour of the page's warning sentence, which the page's tab shares; a dark
    /// palette shows a lighter variant of it.
    static QColor WarningColour();

    /// Shows the diagnostics of the record's result, or says why it has none, and after
    /// them the note beside the verdict (empty for none).
    void ShowResult(const CalcRecord& s, std::string_view verdictNote = {});
    /// For a result of another model than the Run's: the line naming the model, and beside
    /// each row what the physics solver found (the gap and its narrowing, each dopant's
    /// ionised fraction and the ionisation energy it used) instead of the bisection's
    /// diagnostics, which do not apply; then the verdict's note.
    void ShowModelResult(const Result& r, std::string_view verdictNote = {});
    /// Empties the page, as when there is no result.
    void Clear();
    /// The line naming the model of the result shown; empty for the Run's model.
    QString ModelLine() const;
    /// A note above everything else (none for an empty one).
    void SetStaleNote(const QString& note);

    DiagnosticsStatus Status() const { return status_; }
    /// The sentence above the table.
    QString Note() const;
    /// The table shown: the Run's diagnostics, or another model's findings.
    CopyableTableView* Table() const;
    ChartView* Chart() const { return chart_; }

  signals:
    /// The status changed; the window marks the page's tab.
    void StatusChanged();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowNames();
    void SetStatus(DiagnosticsStatus status, const QString& note);
    // The warning's stated colours on a light palette, readable variants on a dark one.
    void applyWarningColours();

    // Back to the Run's own diagnostics: their table and no model line.
    void ShowRunModel();

    QLabel* modelLine_;
    QLabel* note_;
    QLabel* staleNote_;
    CopyableTableView* table_;       // the Run's diagnostics
    CopyableTableView* modelTable_;  // another model's findings
    QStackedWidget* tables_;
    DiagnosticsModel* model_;
    ModelRowsModel* modelRows_;
    ChartView* chart_;
    DiagnosticsStatus status_ = DiagnosticsStatus::NoResult;
};

}  // namespace fermi::window
