// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/views/diagnostics_page.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "core/calc/calc_record.h"
#include "window/views/chart_view.h"
#include "window/views/model_rows_model.h"
#include "window/views/view_texts.h"
#include "window/widgets/controls.h"
#include "window/widgets/object_names.h"
#include "window/widgets/qt_text.h"
#include "window/widgets/table_copy.h"
#include "window/widgets/text_colours.h"

namespace fermi::window {
namespace {

// The colours of what may make a shown value wrong: the page's sentence and the tab, and
// the table's doubtful cells. A dark palette shows lighter variants of them.
const QColor kWarningColour(0xB0, 0x00, 0x00);
const QColor kDoubtfulCellColour(0xC0, 0x00, 0x00);

}  // namespace

// The diagnostics of the shown rows, copied from the record so that the table stays
// valid whatever later commands do to the record.
class DiagnosticsModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes both vectors by value and swaps them in together between the reset signals. Row count
    // and column set can both change from one result to the next, so the views must drop all their
    // old indexes rather than ask for a cell that no longer exists.
    void SetRows(std::vector<RowDiagnostics> rows, std::vector<DiagnosticsColumn> columns) {
        beginResetModel();
        rows_ = std::move(rows);
        columns_ = std::move(columns);
        endResetModel();
    }
    bool Empty() const { return rows_.empty(); }
    // Called on each status or palette change of the page, so an unchanged colour returns before
    // the view is made to repaint.
    void SetDoubtfulColour(const QColor& colour) {
        if (colour == doubtful_) return;
        doubtful_ = colour;
        // An empty table has no cell (0, 0) to name in the signal; the next SetRows resets the
        // model and the new colour is read then.
        if (rows_.empty() || columns_.empty()) return;
        // Names the whole table from first to last cell, but the foreground role alone, since the
        // texts stay the same.
        emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1),
                         {Qt::ForegroundRole});
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    // The index must be a valid one of this model: row and column go through at(), which throws
    // for anything outside the two vectors.
    QVariant data(const QModelIndex& index, int role) const override {
        const RowDiagnostics& d = rows_.at(static_cast<std::size_t>(index.row()));
        const DiagnosticsColumn& column = columns_.at(static_cast<std::size_t>(index.column()));
        using Kind = DiagnosticsColumn::Kind;
        switch (role) {
            case Qt::DisplayRole:
                // The text is made when the view asks for it, so no strings are kept for rows out
                // of sight.
                return Q(DiagnosticsCell(column, d, index.row()));
            case Qt::TextAlignmentRole:
                return column.kind == Kind::Boltzmann ? QVariant(Qt::AlignCenter)
                                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
            case Qt::ForegroundRole: {
                // A missed tolerance alone is not a fault: only what may make a shown value
                // wrong stands out.
                const bool uncertain = d.Uncertain && column.kind == Kind::Uncertainty;
                // The flag is true while the row is inside the range, so it is negated here. A row
                // with Uncertain and Boltzmann both true colours its Uncertainty cell alone; one
                // with both false colours its Boltzmann cell alone.
                const bool outside = !d.Boltzmann && column.kind == Kind::Boltzmann;
                if (uncertain || outside) return doubtful_;
                // An empty value leaves the cell in the view's own text colour.
                return {};
            }
            default:
                return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            return Q(columns_.at(static_cast<std::size_t>(section)).title);
        }
        return {};
    }

  private:
    std::vector<RowDiagnostics> rows_;
    std::vector<DiagnosticsColumn> columns_;
    // Holds until the page's constructor hands over the variant that suits the palette.
    QColor doubtful_ = kDoubtfulCellColour;
};

namespace {

// One colour per dopant, in the order of kDopantNames; the constructor indexes both with the same
// counter.
const std::array<QColor, 4> kFractionColours{QColor(Qt::red), QColor(0xC0, 0x60, 0x00),
                                             QColor(Qt::blue), QColor(0x00, 0x80, 0x00)};

// Column widths by kind, so that the view never measures 10,000 rows.
int ColumnWidth(DiagnosticsColumn::Kind kind) {
    using Kind = DiagnosticsColumn::Kind;
    // Widths are in pixels and act as minimums: ShowResult widens a column whose header title
    // needs more. The switch has no default, so a compiler can warn when a new kind is added.
    switch (kind) {
        case Kind::Row:
            return 40;
        case Kind::Temperature:
            return 50;
        case Kind::Evaluations:
            return 58;
        case Kind::Imbalance:
            return 74;
        case Kind::Uncertainty:
            return 96;
        case Kind::Fraction:
        case Kind::Boltzmann:
            return 90;
    }
    return 80;
}

}  // namespace

// Returns the colour as stated for a light palette; the page adapts it with TextColourOn before
// drawing its own note in it.
QColor DiagnosticsPage::WarningColour() {
    return kWarningColour;
}

// Tables, stack and chart are created without a parent because the stack and the splitter take
// ownership when they are added. From top to bottom the page holds the stale note, the model line,
// the note, and the splitter with tables and chart.
DiagnosticsPage::DiagnosticsPage(QWidget* parent)
    : QWidget(parent),
      modelLine_(new QLabel(this)),
      note_(new QLabel(this)),
      staleNote_(new QLabel(this)),
      table_(new CopyableTableView),
      modelTable_(new CopyableTableView),
      tables_(new QStackedWidget),
      model_(new DiagnosticsModel(this)),
      modelRows_(new ModelRowsModel(this)),
      chart_(new ChartView(object_names::diagnosticsChart)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);

    staleNote_->setObjectName(QStringLiteral("DiagnosticsStaleNote"));
    staleNote_->setWordWrap(true);
    staleNote_->setMargin(2);
    // A label does not paint its background by itself; without this the yellow set below would not
    // show.
    staleNote_->setAutoFillBackground(true);
    QPalette yellow = staleNote_->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xF2, 0xA8));
    // Black is set along with the yellow, as a dark palette's light text would be hard to read on
    // it.
    yellow.setColor(QPalette::WindowText, Qt::black);
    staleNote_->setPalette(yellow);
    staleNote_->hide();
    layout->addWidget(staleNote_);

    modelLine_->setObjectName(QStringLiteral("DiagnosticsModelLine"));
    modelLine_->setWordWrap(true);
    modelLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    modelLine_->hide();
    layout->addWidget(modelLine_);

    note_->setObjectName(QStringLiteral("DiagnosticsNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(note_);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("DiagnosticsSplitter"));
    split->setChildrenCollapsible(false);
    // The splitter alone has a stretch factor, so it takes the height the notes leave.
    layout->addWidget(split, 1);

    // Each table keeps its model: the page shows one or the other.
    table_->setObjectName(QStringLiteral("DiagnosticsTable"));
    table_->setModel(model_);
    modelTable_->setObjectName(QStringLiteral("DiagnosticsModelTable"));
    modelTable_->setModel(modelRows_);
    for (CopyableTableView* table : {table_, modelTable_}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setWordWrap(false);
        table->verticalHeader()->hide();
        // A fixed row height spares the view from measuring the contents of each row.
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(20);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->horizontalHeader()->setFixedHeight(20);
        // The first widget added becomes the stack's current one, so the page starts with table_,
        // as ShowRunModel expects.
        tables_->addWidget(table);
    }
    tables_->setObjectName(QStringLiteral("DiagnosticsTables"));
    split->addWidget(tables_);

    chart_->SetTitle(kDiagnosticsChartTitle, Qt::white, Qt::black);
    chart_->SetAxisTitles(kBottomAxisTitle, kDiagnosticsChartLeftTitle, kInverseTemperatureUnit);
    chart_->SetLeftAxis(ChartView::LeftAxis::Default);
    chart_->SetTextFont(MinchoFont(12));
    for (std::size_t i = 0; i < kDopantNames.size(); ++i) {
        // The chart has no series yet, so series i belongs to dopant i. ShowNames and ShowResult
        // address the series by that number.
        const int series = chart_->AddSeries("Series" + std::to_string(6 + i), kFractionColours[i]);
        chart_->SetSeriesShown(series, false);
    }
    ShowNames();
    chart_->SetLegendVisible(true);
    // Fractions lie between 0 and 1; the margin of 0.05 keeps curves at either end off the frame.
    chart_->SetFullVerticalView({-0.05, 1.05});
    split->addWidget(chart_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setSizes({350, 260});
    // Needs note_ and model_ in place. It sets the colours for the initial status without emitting
    // StatusChanged.
    applyWarningColours();
}

DiagnosticsPage::~DiagnosticsPage() = default;

// Joins each dopant's name with the translated word for the fraction. The series must exist
// already, so the constructor calls this after adding them.
void DiagnosticsPage::ShowNames() {
    for (std::size_t i = 0; i < kDopantNames.size(); ++i) {
        chart_->SetSeriesQuantity(
            static_cast<int>(i),
            {std::string(kDopantNames[i]) + U8(Tr(kFractionName)), {}, ValueStyle::Fraction});
    }
}

// ShowResult and Clear leave this note alone; the caller takes it away with an empty text.
void DiagnosticsPage::SetStaleNote(const QString& note) {
    staleNote_->setText(note);
    staleNote_->setVisible(!note.isEmpty());
}

// Works on a copy of the record's rows: first everything derived from them (columns, widths,
// curves), then the move into the table, then the note and the status.
void DiagnosticsPage::ShowResult(const CalcRecord& s, std::string_view verdictNote) {
    ShowRunModel();
    const DiagnosticsStatus status = StatusOf(s);
    if (status == DiagnosticsStatus::NoResult) {
        Clear();
        return;
    }
    const int count = DiagnosedRows(s);
    std::vector<RowDiagnostics> rows(s.Diagnostics.begin(), s.Diagnostics.begin() + count);
    // Decides both which fraction columns the table gets and which curves the chart shows, so the
    // two agree.
    const std::array<bool, 4> inUse = DopantsInUse(rows);
    std::vector<DiagnosticsColumn> columns = DiagnosticsColumns(inUse, RowKelvinDecimals(rows));
    std::vector<int> widths;
    for (const DiagnosticsColumn& column : columns) widths.push_back(ColumnWidth(column.kind));

    // The fractions against 1000/T: the rows from the highest temperature down.
    std::vector<double> x(rows.size());
    std::vector<double> y(rows.size());
    for (std::size_t d = 0; d < inUse.size(); ++d) {
        const int series = static_cast<int>(d);
        // AddPoints appends, so the earlier result's points go first, for dopants no longer in use
        // as well.
        chart_->ClearSeries(series);
        chart_->SetSeriesShown(series, inUse[d]);
        if (!inUse[d]) continue;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // Read backwards, because AddPoints needs ascending x. Rows at 100, 200 and 500 K give
            // x = 2, 5 and 10.
            const RowDiagnostics& row = rows[rows.size() - 1 - k];
            x[k] = 1000 / row.Temperature;
            y[k] = row.IonisedFraction[d];
        }
        chart_->AddPoints(series, x, y);
    }
    chart_->Refresh();

    // Both vectors are empty-handed after this move, so the curves and widths had to be taken from
    // them before; the note below reads the record instead.
    model_->SetRows(std::move(rows), std::move(columns));
    // Each column as wide as its kind's numbers need, and its title in the header's font.
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // Comes after SetRows because the size hint is measured on the new header titles. A Row
        // column of 40 with a hint of 52 becomes 52 wide.
        table_->setColumnWidth(c, std::max(widths[static_cast<std::size_t>(c)],
                                           table_->horizontalHeader()->sectionSizeHint(c)));
    }
    QString note = status == DiagnosticsStatus::Absent ? Tr(kDiagnosticsAbsent)
                   : status == DiagnosticsStatus::Sound
                       ? Tr(kDiagnosticsSound)
                       : Q(DiagnosticsWarning(s.Diagnostics, count));
    if (status != DiagnosticsStatus::Absent) {
        const QString information = Q(DiagnosticsInformation(s.Diagnostics, count));
        // Sentences follow each other without a space in Japanese, with one in English.
        if (!information.isEmpty() && MessageLanguage() == Language::English) note += u' ';
        note += information;
    }
    // The verdict's note on a line of its own: it is about the verdict, not the rows.
    if (!verdictNote.empty()) note += u'\n' + Q(verdictNote);
    // Last, so that whoever receives StatusChanged finds table and chart already showing this
    // result.
    SetStatus(status, note);
}

void DiagnosticsPage::Clear() {
    ShowRunModel();
    // A page already empty is left as it is and StatusChanged is not repeated. ShowRunModel has
    // run before this, so another model's line and table are put away even then.
    if (status_ == DiagnosticsStatus::NoResult && model_->Empty()) return;
    model_->SetRows({}, {});
    for (int i = 0; i < chart_->SeriesCount(); ++i) {
        chart_->ClearSeries(i);
        chart_->SetSeriesShown(i, false);
    }
    chart_->Refresh();
    SetStatus(DiagnosticsStatus::NoResult, {});
}

// May be called repeatedly: the other model's rows are dropped only when their table was the one
// in view.
void DiagnosticsPage::ShowRunModel() {
    modelLine_->clear();
    modelLine_->hide();
    if (tables_->currentWidget() != table_) {
        tables_->setCurrentWidget(table_);
        modelRows_->Clear();
    }
}

// The cast holds because both widgets added to the stack are CopyableTableViews; a page of another
// type must not be added.
CopyableTableView* DiagnosticsPage::Table() const {
    return static_cast<CopyableTableView*>(tables_->currentWidget());
}

QString DiagnosticsPage::Note() const {
    return note_->text();
}

// status_ is set before the colours, which depend on it, and the signal goes out last. It is
// emitted even when the status stays the same, as the note may have changed.
void DiagnosticsPage::SetStatus(DiagnosticsStatus status, const QString& note) {
    note_->setText(note);
    status_ = status;
    applyWarningColours();
    emit StatusChanged();
}

void DiagnosticsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A desktop switching between light and dark changes the page's palette.
    if (event->type() == QEvent::PaletteChange) applyWarningColours();
    if (event->type() == QEvent::LanguageChange) ShowNames();
}

// Runs after each status change and palette change. Setting the label's palette sends the change
// event to the label, not to this page, so changeEvent does not call it again.
void DiagnosticsPage::applyWarningColours() {
    // The note keeps only its text colour and weight; the rest it takes from the page.
    const bool warning = status_ == DiagnosticsStatus::Warning;
    // A default palette and font carry no settings of their own, so assigning them undoes an
    // earlier warning's red and bold.
    QPalette own;
    QFont bold;
    if (warning) {
        own.setColor(QPalette::WindowText, TextColourOn(kWarningColour, palette()));
        bold.setBold(true);
    }
    note_->setPalette(own);
    note_->setFont(bold);
    // Independent of the status, since the table picks its doubtful cells row by row. The page's
    // palette is used, not the note's altered one.
    model_->SetDoubtfulColour(TextColourOn(kDoubtfulCellColour, palette()));
}

}  // namespace fermi::window
