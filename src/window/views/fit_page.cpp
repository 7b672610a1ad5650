// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/views/fit_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/calc/constants.h"
#include "core/calc/errors.h"
#include "core/calc/number_text.h"
#include "window/views/fit_texts.h"
#include "window/views/transport_texts.h"
#include "window/views/view_texts.h"
#include "window/widgets/controls.h"
#include "window/widgets/qt_text.h"
#include "window/widgets/retranslate.h"

namespace fermi::window {
namespace {

// Shows measured carrier data, collects the settings of a parameter fit and presents its outcome
// in a table, a note and three charts. ShowData stores what is needed of the data and enables the
// button, whose click emits FitRequested; Options then turns the table into fit settings, and
// ShowFit takes the report. ShowData and ShowFit both end in ShowTexts, which rebuilds the texts
// and FCCS curves from the stored state, so Retranslate can repeat it. While filling_ is set,
// changes to table cells count as the program's, not the user's.
enum Column { kName, kValue, kError, kFixed, kLower, kUpper, kColumnCount };

// The compensating dopant's level: fixed at its preset unless the user frees it.
constexpr std::size_t kCompensatingEnergy = 5;
// SetParameterRows writes it into the table with the Fixed box checked, and Options passes it on
// from there like any other fixed value.
constexpr double kCompensatingPreset = 45;

// A typed flag on a value cell: the user wrote it, so it starts a free parameter.
constexpr int kTypedRole = Qt::UserRole + 1;

// The FCCS curves drawn: at most this many, one per level found.
constexpr std::size_t kMostFccsCurves = 3;
// The reference energies drawn when no level is found, meV.
constexpr double kFirstLookEnergies[kMostFccsCurves] = {0, 25, 50};
// Indexed by a curve's place among those chosen, as is kFccsColourNames, with which the note names
// the curve; the two must keep the same order.
const QColor kFccsColours[kMostFccsCurves] = {QColor(200, 0, 0), QColor(0, 0, 200),
                                              QColor(0, 130, 0)};

// The suffix of the parameter's name decides how its numbers are written; the comparison is
// case-sensitive.
bool IsEnergy(const QString& name) {
    return name.endsWith(QStringLiteral("_meV"));
}

// 45 for an energy gives "45.00", and 1.5e16 for another parameter "1.500e+16". Options reads this
// text back when the user fixes a fitted value, so the fixed number is the rounded one. A value
// that is not finite leaves the cell empty.
QString ValueText(const QString& name, double v) {
    if (!std::isfinite(v)) return {};
    return IsEnergy(name) ? QString::number(v, 'f', 2) : QString::number(v, 'e', 3);
}

// One decimal is enough for an error outside the energies: 2.34e14 becomes "2.3e+14". A dash marks
// an error that is not finite, unlike the empty cell of a parameter without a result.
QString ErrorText(const QString& name, double v) {
    if (!std::isfinite(v)) return QStringLiteral("-");
    return IsEnergy(name) ? QString::number(v, 'f', 2) : QString::number(v, 'e', 1);
}

ChartView* MakeChart(QWidget* parent, const char* name, const char* title, const char* left,
                     bool temperatureAxis, bool logarithmic) {
    auto* chart = new ChartView(name, parent);
    chart->SetTitle(title, Qt::white, Qt::black);
    // The bottom title and SetTemperatureAxis below must follow the same flag: the chart does not
    // change its title when told that x is in K.
    chart->SetAxisTitles(temperatureAxis ? kTemperatureBottomTitle : kBottomAxisTitle, left);
    if (logarithmic) chart->SetLeftAxis(ChartView::LeftAxis::Logarithmic);
    chart->SetTextFont(MinchoFont(12));
    if (temperatureAxis) chart->SetTemperatureAxis();
    chart->setMinimumSize(100, 80);
    return chart;
}

// The majority density of the data in cm^-3: n or p, or the one-carrier Hall density.
double DensityCm3(const fit::MeasuredData& d, std::size_t i) {
    // Hall data holds coefficients, which are turned into a density with a factor of 1 first; the
    // other quantities are densities already.
    const double v =
        d.quantity == fit::Quantity::Hall ? fit::HallDensity(d.value[i], 1) : d.value[i];
    return v / kPerCubicCentimetre;
}

// Chooses which parameter set the table shows. Hole densities and Hall data starting with a
// positive coefficient mean acceptors; electron densities, and Hall data that is empty or starts
// at zero or below, mean donors. The sign of the first value alone decides.
fit::LevelKind KindOf(const fit::MeasuredData& d) {
    if (d.quantity == fit::Quantity::HoleDensity) return fit::LevelKind::Acceptor;
    if (d.quantity == fit::Quantity::Hall && !d.value.empty() && d.value.front() > 0)
        return fit::LevelKind::Acceptor;
    return fit::LevelKind::Donor;
}

const char* QuantityText(fit::Quantity q) {
    switch (q) {
        case fit::Quantity::ElectronDensity:
            return kQuantityElectrons;
        case fit::Quantity::HoleDensity:
            return kQuantityHoles;
        case fit::Quantity::Hall:
            return kQuantityHall;
    }
    return kQuantityElectrons;
}

// Points against 1000/T ascending (the rows are in rising T).
void AddInverse(ChartView* chart, int series, const std::vector<double>& kelvin,
                const std::vector<double>& y) {
    // Walks from the last row to the first so that 1000/T ascends, and drops points a logarithmic
    // axis cannot show. With 50, 100 and 250 K and y = 1e15, 0 and 3e15, the points are x = 4 and
    // 20. Written as !(y > 0), the test also drops NaN. Both vectors must have the same length.
    std::vector<double> xs, ys;
    for (std::size_t i = kelvin.size(); i-- > 0;) {
        if (!(kelvin[i] > 0) || !(y[i] > 0) || !std::isfinite(y[i])) continue;
        xs.push_back(1000 / kelvin[i]);
        ys.push_back(y[i]);
    }
    chart->AddPoints(series, xs, ys);
}

}  // namespace

// Builds the side column and the charts, then the series, names and table rows, and ends in the
// state without data. The order matters where later steps address series, items or cells by index.
FitPage::FitPage(QWidget* parent)
    : QWidget(parent),
      levels_(new QComboBox(this)),
      fit_(new QPushButton(this)),
      table_(new QTableWidget(0, kColumnCount, this)),
      note_(new QPlainTextEdit(this)),
      data_(
          MakeChart(this, "FitDataChart", kFitDataChartTitle, kFitDataChartLeftTitle, false, true)),
      residuals_(MakeChart(this, "FitResidualChart", kResidualChartTitle, kResidualChartLeftTitle,
                           true, false)),
      fccs_(MakeChart(this, "FitFccsChart", kFccsChartTitle, kFccsChartLeftTitle, true, false)) {
    setObjectName(QStringLiteral("FitPage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(6);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(this);
    SetText(label, TextPlace::Text, kLevelCountLabel);
    label->setObjectName(QStringLiteral("FitLevelLabel"));
    levels_->setObjectName(QStringLiteral("FitLevelBox"));
    // The items are added empty to fix their number; ShowNames writes their texts and rewrites
    // them after a language switch.
    for (std::size_t i = 0; i < std::size(kLevelCountItems); ++i) levels_->addItem(QString());
    // Index 2 is the automatic choice in the list of counts in Options, which has the same order
    // as these items.
    levels_->setCurrentIndex(2);
    SetText(fit_, TextPlace::Text, kFitButtonText);
    fit_->setObjectName(QStringLiteral("FitButton"));
    fit_->setEnabled(false);
    row->addWidget(label);
    row->addWidget(levels_);
    row->addWidget(fit_);
    row->addStretch(1);
    column->addLayout(row);

    table_->setObjectName(QStringLiteral("FitParameterTable"));
    table_->verticalHeader()->setVisible(false);
    table_->setFont(GothicFont(11));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(table_, 2);

    note_->setObjectName(QStringLiteral("FitNote"));
    note_->setReadOnly(true);
    note_->setFont(GothicFont(11));
    note_->setFrameShape(QFrame::NoFrame);
    note_->setBackgroundVisible(false);
    // The text area's viewport paints its own background; switching that off lets the page show
    // through.
    note_->viewport()->setAutoFillBackground(false);
    column->addWidget(note_, 1);
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("FitSide"));
    side->setLayout(column);
    side->setMinimumWidth(250);
    side->setMaximumWidth(420);
    layout->addWidget(side, 2);

    auto* charts = new QGridLayout;
    charts->setSpacing(4);
    // The data chart spans both columns of the grid, and the residuals and FCCS charts share the
    // row below.
    charts->addWidget(data_, 0, 0, 1, 2);
    charts->addWidget(residuals_, 1, 0);
    charts->addWidget(fccs_, 1, 1);
    layout->addLayout(charts, 3);

    // The order of adding sets the indexes used throughout: in the data chart 0 is the fitted
    // curve and 1 the measured points.
    data_->AddSeries("FitCurveSeries", QColor(200, 0, 0));
    data_->AddSeries("FitMeasuredSeries", QColor(0, 0, 190));
    data_->SetSeriesMarkers(1);
    data_->SetLegendVisible(true);
    // The points fall from the top left: the bottom left is free.
    data_->SetLegendPlace(Qt::AlignLeft | Qt::AlignBottom);
    residuals_->AddSeries("FitResidualSeries", QColor(0, 0, 190));
    residuals_->SetSeriesMarkers(0);
    // Half a chart's height: three labels stay apart at any scale.
    residuals_->SetLeftTickCount(3);
    ShowNames();

    // Creates an item in each cell, on which the loops over the table rely: item() gives null for
    // a cell never filled.
    SetParameterRows(kind_);
    connect(fit_, &QPushButton::clicked, this, &FitPage::FitRequested);
    // The signal also comes for changes made by the program, which filling_ shuts out. Setting the
    // flag triggers it once more, but storing the same value again emits nothing, so the recursion
    // ends there.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == kValue) item->setData(kTypedRole, true);
    });
    ShowData(nullptr, {});
}

// Writes the texts that do not depend on data or fit. The table's cells are not touched, so what
// the user typed survives a language switch.
void FitPage::ShowNames() {
    for (int i = 0; i < levels_->count(); ++i) levels_->setItemText(i, Tr(kLevelCountItems[i]));
    QStringList headers;
    for (const char* h : kParameterColumns) headers << Tr(h);
    table_->setHorizontalHeaderLabels(headers);
    data_->SetSeriesQuantity(0, {U8(Tr(kFittedName)), U8(Tr(kDensityUnitCm3))});
    data_->SetSeriesQuantity(1, {U8(Tr(kMeasuredName)), U8(Tr(kDensityUnitCm3))});
    residuals_->SetSeriesQuantity(0, {U8(Tr(kResidualName)), {}});
}

// ShowTexts also recreates the FCCS curves, whose names are translated, so the charts are
// refreshed after it.
void FitPage::Retranslate() {
    ShowNames();
    ShowTexts();
    for (ChartView* chart : Charts()) chart->Refresh();
}

// Rebuilds the table for the other kind's parameters. The new items replace the old ones, so typed
// values, bounds and checked boxes are lost; callers do this only when the kind changes.
void FitPage::SetParameterRows(fit::LevelKind kind) {
    kind_ = kind;
    // Without this guard the preset written below would be marked as typed by the user.
    filling_ = true;
    const auto names = fit::ParameterNames(kind);
    table_->setRowCount(static_cast<int>(names.size()));
    for (std::size_t r = 0; r < names.size(); ++r) {
        const int row = static_cast<int>(r);
        auto* name = new QTableWidgetItem(Q(names[r]));
        // Enabled but neither editable nor selectable: the name is the key under which Options and
        // the fit's results find the parameter.
        name->setFlags(Qt::ItemIsEnabled);
        table_->setItem(row, kName, name);
        const bool compensating = r == kCompensatingEnergy;
        table_->setItem(
            row, kValue,
            new QTableWidgetItem(compensating ? ValueText(name->text(), kCompensatingPreset)
                                              : QString()));
        auto* error = new QTableWidgetItem;
        error->setFlags(Qt::ItemIsEnabled);
        table_->setItem(row, kError, error);
        auto* fixed = new QTableWidgetItem;
        // Lacking the editable flag, the cell reacts to its check box but takes no text.
        fixed->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        fixed->setCheckState(compensating ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, kFixed, fixed);
        table_->setItem(row, kLower, new QTableWidgetItem);
        table_->setItem(row, kUpper, new QTableWidgetItem);
    }
    filling_ = false;
}

// Reads each row into a setting and stops with InputRefused at the first cell that cannot be used.
// A typed start of 1e16 with a lower bound of 1e15 and no check gives a free parameter with both;
// a row without any setting gets no entry.
fit::FitOptions FitPage::Options() const {
    fit::FitOptions o;
    static constexpr fit::LevelCount kCounts[] = {fit::LevelCount::One, fit::LevelCount::Two,
                                                  fit::LevelCount::Auto};
    // A box with no current item reports -1, which the clamp turns into the first choice.
    o.levels = kCounts[std::clamp(levels_->currentIndex(), 0, 2)];
    o.kind = kind_;
    auto number = [](const QString& name, const QString& text, const char* refusal) {
        double v = 0;
        // Text that parses but is infinite or NaN is refused like text that is no number; the
        // message names the parameter and repeats the text.
        if (!TryParseNumber(U8(text), v) || !std::isfinite(v)) {
            throw InputRefused(U8(Tr(refusal).arg(name, text)));
        }
        return v;
    };
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QString name = table_->item(row, kName)->text();
        const QTableWidgetItem* value = table_->item(row, kValue);
        const QString text = value->text().trimmed();
        const bool fixed = table_->item(row, kFixed)->checkState() == Qt::Checked;
        const QString lower = table_->item(row, kLower)->text().trimmed();
        const QString upper = table_->item(row, kUpper)->text().trimmed();
        fit::ParameterSetting s;
        bool set = false;
        // A fixed row takes the text in the cell whether the user typed it or a fit wrote it. A
        // free row uses it as a start only with the typed flag set, so an earlier fit's results do
        // not steer the next one.
        if (fixed) {
            if (text.isEmpty()) throw InputRefused(U8(Tr(kFixedWithoutValue).arg(name)));
            s.fixed = true;
            s.value = number(name, text, kCellNotANumber);
            set = true;
        } else if (value->data(kTypedRole).toBool() && !text.isEmpty()) {
            s.value = number(name, text, kCellNotANumber);
            set = true;
        }
        if (!lower.isEmpty()) {
            s.lower = number(name, lower, kBoundNotANumber);
            set = true;
        }
        if (!upper.isEmpty()) {
            s.upper = number(name, upper, kBoundNotANumber);
            set = true;
        }
        // The compensating level is fixed unless a setting frees it.
        if (static_cast<std::size_t>(row) == kCompensatingEnergy && !fixed) set = true;
        if (set) o.parameters[U8(name)] = s;
    }
    return o;
}

// Replaces whatever was shown, a fit included. A null pointer empties the page and disables the
// button. Nothing points into the data afterwards: points, source and quantity are copied.
void FitPage::ShowData(const fit::MeasuredData* data, const fit::FccsView& fccs) {
    for (ChartView* chart : Charts()) {
        for (int i = 0; i < chart->SeriesCount(); ++i) chart->ClearSeries(i);
    }
    measuredKelvin_.clear();
    measuredDensity_.clear();
    fit_->setEnabled(data != nullptr);
    // Reset before ShowTexts, which would otherwise describe the old fit. The FCCS view is kept
    // because ShowTexts draws it again after a language switch.
    fitShown_.reset();
    fccsShown_ = fccs;
    if (!data) {
        dataShown_.reset();
        ShowTexts();
        for (ChartView* chart : Charts()) chart->Refresh();
        return;
    }
    dataShown_ = DataShown{Q(data->source), static_cast<int>(data->Size()), data->quantity};
    // With the kind unchanged the table stays, so typed starts, fixed values and bounds carry over
    // to the new data.
    if (KindOf(*data) != kind_) SetParameterRows(KindOf(*data));
    filling_ = true;
    // The errors belong to the previous fit. The value column keeps its texts.
    for (int row = 0; row < table_->rowCount(); ++row) table_->item(row, kError)->setText({});
    filling_ = false;
    for (std::size_t i = 0; i < data->Size(); ++i) {
        measuredKelvin_.push_back(data->kelvin[i]);
        measuredDensity_.push_back(DensityCm3(*data, i));
    }
    AddInverse(data_, 1, measuredKelvin_, measuredDensity_);
    ShowTexts();
    for (ChartView* chart : Charts()) chart->Refresh();
}

// Has three states: nothing loaded, data without a fit, and a fit, which takes precedence. It
// changes no stored data and may be run again at any time, but it leaves refreshing the charts to
// its callers.
void FitPage::ShowTexts() {
    if (!dataShown_ && !fitShown_) {
        note_->setPlainText(Tr(kFitNoData));
        // An empty view takes the earlier curves and guides off the chart.
        ShowFccs({});
        return;
    }
    if (!fitShown_) {
        // Called for its drawing as much as for its text: it sets the chart's curves and returns
        // the line naming them.
        const QString curves = ShowFccs(fccsShown_);
        note_->setPlainText(Tr(kFitDataNote)
                                .arg(dataShown_->source)
                                .arg(dataShown_->points)
                                .arg(Tr(QuantityText(dataShown_->quantity))) +
                            (dataShown_->quantity == fit::Quantity::Hall
                                 ? u'\n' + Tr(kHallThroughTransport)
                                 : QString()) +
                            (curves.isEmpty() ? QString() : u'\n' + curves));
        return;
    }
    const fit::FitReport& report = *fitShown_;
    const fit::LevelFit& c = report.Chosen();
    filling_ = true;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QString name = table_->item(row, kName)->text();
        const fit::ParameterValue* p = c.Find(U8(name));
        QTableWidgetItem* error = table_->item(row, kError);
        // The chosen fit may lack a parameter the table lists, such as those of a second level;
        // its error and tooltip are emptied.
        if (!p) {
            error->setText({});
            error->setToolTip({});
            continue;
        }
        // A fixed parameter shows the heading of the Fixed column, one stopped at a bound says so,
        // and only a free one inside its bounds shows an error.
        error->setText(!p->free     ? Tr(kParameterColumns[kFixed])
                       : p->atBound ? Tr(kParameterAtBound)
                                    : ErrorText(name, p->error));
        error->setToolTip(p->free ? Tr(kParameterFree) : QString());
    }
    filling_ = false;

    QStringList lines;
    // Either fit may be absent, for instance when the user asked for one level count; each one
    // present gets a line with its criteria.
    for (const std::optional<fit::LevelFit>* f : {&report.one, &report.two}) {
        if (!*f) continue;
        lines << Tr(kCriteriaLine)
                     .arg((*f)->levels)
                     .arg(QString::number((*f)->reducedChiSquare, 'g', 4))
                     .arg(QString::number((*f)->aic, 'f', 2))
                     .arg(QString::number((*f)->bic, 'f', 2))
                     .arg((*f)->freeParameters);
    }
    lines << Tr(kChosenLine)
                 .arg(report.chosenLevels)
                 .arg(Tr(report.chosenBy == "BIC" ? kChosenByCriterion : kChosenByUser));
    if (report.one && report.two) {
        // The first number goes by AIC and needs a strictly lower value for two levels: 120.4
        // against 118.9 gives 2, a tie gives 1. The second comes from PreferredLevels, so the two
        // can differ.
        lines << Tr(kPreferLine)
                     .arg(report.two->aic < report.one->aic ? 2 : 1)
                     .arg(fit::PreferredLevels(*report.one, *report.two));
    }
    if (!c.converged) lines << Tr(kNotConverged);
    if (!report.sigmaGiven) lines << Tr(kNoSigma);
    QStringList levels;
    for (const fit::FccsLevel& l : report.fccs.levels)
        levels << QStringLiteral("%1 meV").arg(l.energy, 0, 'f', 1);
    lines << (levels.isEmpty() ? Tr(kFccsNoLevel)
                               : Tr(kFccsLevelsLine).arg(levels.join(QStringLiteral(", "))));
    // The call stands in the condition but runs in any case, so the chart is updated even when
    // there is no line to add.
    if (const QString curves = ShowFccs(report.fccs); !curves.isEmpty()) lines << curves;
    for (const BilingualText& n : report.notes) lines << Q(n.Text());
    note_->setPlainText(lines.join(u'\n'));
}

void FitPage::ShowFit(const fit::FitReport& report) {
    // Must come before values are written, as it replaces the table's items.
    if (report.kind != kind_) SetParameterRows(report.kind);
    const fit::LevelFit& c = report.Chosen();
    const bool electrons = report.kind == fit::LevelKind::Donor;

    std::vector<double> kelvin, density;
    for (const fit::CurvePoint& p : c.curve) {
        kelvin.push_back(p.kelvin);
        // The curve holds both carriers; the majority one is drawn, in the same unit as the
        // measured points.
        density.push_back((electrons ? p.electrons : p.holes) / kPerCubicCentimetre);
    }
    // Series 0 alone is replaced; the measured points stay beneath the new curve's data.
    data_->ClearSeries(0);
    AddInverse(data_, 0, kelvin, density);

    std::vector<double> t, r;
    for (const fit::ResidualPoint& p : c.residuals) {
        t.push_back(p.kelvin);
        r.push_back(p.residual);
    }
    // The residuals of a Hall fit alternate R_H and rho at one T: drawn in rising T each.
    std::vector<std::size_t> order(t.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes, not points, so that temperature and residual stay paired. Temperatures 100,
    // 300, 100, 300 give the order 0, 2, 1, 3; being stable, the sort keeps equal temperatures in
    // the report's order.
    std::stable_sort(order.begin(), order.end(),
                     [&t](std::size_t a, std::size_t b) { return t[a] < t[b]; });
    std::vector<double> ts, rs;
    for (std::size_t i : order) {
        ts.push_back(t[i]);
        rs.push_back(r[i]);
    }
    residuals_->ClearSeries(0);
    residuals_->AddPoints(0, ts, rs);
    // Symmetric about 0 with room above the largest, so that no point sits on an edge.
    double largest = 0;
    for (double v : rs) {
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    }
    // A largest residual of 2 gives the range -2.3 to 2.3. With no finite residual other than 0
    // the range would have no height, so none is set.
    if (largest > 0) residuals_->SetFullVerticalView({-1.15 * largest, 1.15 * largest});

    filling_ = true;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QString name = table_->item(row, kName)->text();
        const fit::ParameterValue* p = c.Find(U8(name));
        QTableWidgetItem* value = table_->item(row, kValue);
        // Marks the value as the fit's, not the user's, so Options does not take it as a start.
        // The guard above keeps the text change below from setting the flag again.
        value->setData(kTypedRole, false);
        // A parameter the chosen count has none of (the second level of one) shows none.
        value->setText(p ? ValueText(name, p->value) : QString());
    }
    filling_ = false;
    // Stored before ShowTexts, which fills the error column, the note and the FCCS chart from it.
    fitShown_ = report;
    ShowTexts();
    for (ChartView* chart : Charts()) chart->Refresh();
}

// Draws the chosen curves and returns the line that names them with their colours, empty when none
// is drawn. The pointers below lead into the view passed in, which has to last for this call only.
QString FitPage::ShowFccs(const fit::FccsView& fccs) {
    // One curve per level found, at the lowest reference energy whose peak is consistent
    // with it; without levels, the curves of a few reference energies, each scaled to its
    // own largest value.
    std::vector<const fit::FccsCurve*> shown;
    // Runs parallel to shown: each curve has an entry here, null when there is no peak to mark.
    std::vector<const fit::FccsPeak*> peaks;
    for (const fit::FccsLevel& level : fccs.levels) {
        // The colours and their names are indexed by curve, so no more than this many may be
        // chosen.
        if (shown.size() >= kMostFccsCurves) break;
        // Stops at the first curve that matches; that this is the lowest reference energy rests on
        // the curves being in rising order.
        for (const fit::FccsCurve& curve : fccs.curves) {
            const auto peak = std::find_if(
                curve.peaks.begin(), curve.peaks.end(), [&level](const fit::FccsPeak& p) {
                    // A level of 50 with a spread of 2 accepts peaks from 48 to 52. The tiny
                    // addition absorbs rounding, which matters when the spread is 0.
                    return p.consistent &&
                           std::fabs(p.levelEnergy - level.energy) <= level.spread + 1e-9;
                });
            if (peak == curve.peaks.end()) continue;
            shown.push_back(&curve);
            peaks.push_back(&*peak);
            break;
        }
    }
    if (shown.empty()) {
        for (double energy : kFirstLookEnergies) {
            const auto curve = std::find_if(fccs.curves.begin(), fccs.curves.end(),
                                            [energy](const fit::FccsCurve& c) {
                                                // Compares with a tolerance instead of exactly: 25.2
                                                // counts as 25, 25.6 does not. An energy without a
                                                // curve is passed over.
                                                return std::fabs(c.referenceEnergy - energy) < 0.5;
                                            });
            if (curve == fccs.curves.end()) continue;
            shown.push_back(&*curve);
            const auto peak = std::find_if(curve->peaks.begin(), curve->peaks.end(),
                                           [](const fit::FccsPeak& p) { return p.consistent; });
            peaks.push_back(peak == curve->peaks.end() ? nullptr : &*peak);
        }
    }
    std::vector<ExtraSeries> curves;
    std::vector<LevelLine> guides;
    QStringList named;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const fit::FccsCurve& curve = *shown[k];
        // The smoothed curve is preferred; the values at the data's own temperatures serve when
        // there is none.
        const bool smooth = !curve.smoothKelvin.empty();
        const std::vector<double>& xs = smooth ? curve.smoothKelvin : curve.kelvin;
        const std::vector<double>& ys = smooth ? curve.smoothValue : curve.value;
        double top = 0;
        for (double y : ys) {
            if (std::isfinite(y)) top = std::max(top, y);
        }
        // Since top starts at 0, a curve without a positive finite value ends here and is never
        // divided by 0. Colours stay with the index: if the second curve is skipped, the third
        // still has the third colour.
        if (!(top > 0)) continue;
        SeriesData points;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (!std::isfinite(ys[i])) continue;
            points.x.push_back(xs[i]);
            // With a largest value of 4e20, a point at 1e20 is drawn at 0.25, so curves of very
            // different size share one axis.
            points.y.push_back(ys[i] / top);
        }
        const std::string name = U8(Tr(kFccsCurveName).arg(curve.referenceEnergy, 0, 'f', 0));
        // Named in the note, not in a legend, which would cover the small chart.
        curves.push_back({{name, {}}, {}, kFccsColours[k], Qt::SolidLine, std::move(points)});
        named << Tr(kFccsColourNames[k]) + QStringLiteral(" ") + Q(name);
        if (peaks[k]) {
            // Both ends of the guide have the peak's temperature, and its height from 0 to 1 is
            // that of the scaled curves.
            const double x = peaks[k]->kelvin;
            guides.push_back(
                {U8(Tr(kFccsPeakGuide).arg(peaks[k]->levelEnergy, 0, 'f', 1)), {x, x}, {0, 1}});
        }
    }
    // Set even when empty, which removes the curves and guides of the previous call. They become
    // visible with the Refresh that ShowData, ShowFit and Retranslate run afterwards.
    fccs_->SetExtraSeries(std::move(curves));
    fccs_->SetGuides(std::move(guides));
    return named.isEmpty() ? QString() : Tr(kFccsCurvesLine).arg(named.join(Tr(kListSeparator)));
}

QString FitPage::Note() const {
    return note_->toPlainText();
}

}  // namespace fermi::window
