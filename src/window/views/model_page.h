// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "analysis/model_table.h"

class QPlainTextEdit;
class QTableWidget;

namespace fermi::window {

// The page "モデル": what the numbers rest on. The constants a Run uses, the gap, the band
// densities of states and the intrinsic density at fixed temperatures against the
// measured intrinsic density of silicon, and sentences on the 300 K comparison and the
// gap an Arrhenius plot yields.
class TModelPage final : public QWidget {
    Q_OBJECT

  public:
    explicit TModelPage(QWidget* parent = nullptr);

    /// Adds the Arrhenius gap of the current result's intrinsic rows to the sentences, or
    /// takes it away (none).
    void ShowResultGap(const std::optional<GapFit>& gap);

    QTableWidget* ConstantsTable() const { return constants_; }
    QTableWidget* ValuesTable() const { return values_; }
    /// The sentences under the tables, one a line.
    QString Notes() const;

  private:
    QTableWidget* constants_;
    QTableWidget* values_;
    QPlainTextEdit* notes_;
    NiComparison ni_;
    GapFit modelGap_;
};

}  // namespace fermi::window
