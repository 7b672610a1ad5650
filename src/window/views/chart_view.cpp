// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/views/chart_view.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QVBoxLayout>
#include <algorithm>

#include "window/views/chart_tools.h"
#include "window/views/picture_writer.h"
#include "window/views/view_texts.h"
#include "window/widgets/qt_text.h"

namespace fermi::window {

// The size of a measured point's circle, pixels.
constexpr double kMarkerSize = 6;

ChartView::ChartView(std::string_view name, QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      note_(new QLabel(this)),
      plot_(new PlotAdapter(this, Q(name) + QStringLiteral("Plot"))),
      tools_(new ChartTools(*plot_, quantities_, this)) {
    setObjectName(Q(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_->setAlignment(Qt::AlignCenter);
    title_->setAutoFillBackground(true);
    layout->addWidget(title_);
    note_->setObjectName(QStringLiteral("ChartNote"));
    note_->setWordWrap(true);
    note_->setMargin(2);
    note_->setAutoFillBackground(true);
    QPalette yellow = note_->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xF2, 0xA8));
    yellow.setColor(QPalette::WindowText, Qt::black);
    note_->setPalette(yellow);
    note_->hide();
    layout->addWidget(note_);
    layout->addWidget(plot_->Widget(), 1);
    connect(tools_, &ChartTools::FullViewRequested, this, [this] { Replot(); });
    connect(tools_, &ChartTools::WholeViewRequested, this, &ChartView::ShowWholeView);
    connect(tools_, &ChartTools::PictureRequested, this, &ChartView::PictureRequested);
    connect(tools_, &ChartTools::CopyRequested, this, &ChartView::CopyPoints);
    connect(tools_, &ChartTools::TemperatureAxisToggled, this, &ChartView::SetTemperatureAxisShown);
    connect(plot_, &PlotAdapter::Clicked, this, [this](const QPointF& pos) {
        if (const std::optional<double> x = NearestX(pos)) emit PointClicked(*x);
    });
}

std::optional<double> ChartView::NearestX(const QPointF& pos) const {
    const std::vector<SeriesData> data = plot_->Points(true);
    std::vector<SeriesPoints> points;
    points.reserve(data.size());
    for (const SeriesData& series : data) points.push_back({series.x, series.y});
    const std::optional<PointRef> nearest =
        NearestPoint(points, plot_->HorizontalAxis(), plot_->VerticalAxis(), pos.x(), pos.y());
    if (!nearest) return std::nullopt;
    return points[nearest->series].x[nearest->index];
}

// The tools watch the plot's events: they go first, before the plot they watch.
ChartView::~ChartView() {
    delete tools_;
}

void ChartView::SetTitle(const char* text, const QColor& background, const QColor& textColour) {
    titleSource_ = text;
    QPalette palette = title_->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, textColour);
    title_->setPalette(palette);
    ShowTexts();
}

void ChartView::SetAxisTitles(const char* bottom, const char* left, const char* bottomUnit,
                              const char* leftUnit) {
    axisSources_[0] = bottom;
    axisSources_[1] = left;
    axisSources_[2] = bottomUnit;
    axisSources_[3] = leftUnit;
    ShowTexts();
}

void ChartView::ShowTexts() {
    auto text = [](const char* source) { return source ? Tr(source) : QString(); };
    title_->setText(text(titleSource_));
    title_->setAccessibleName(title_->text());
    plot_->Widget()->setAccessibleName(title_->text());
    plot_->Widget()->setAccessibleDescription(Tr(kChartDescription));
    // The left title with its unit on one line while they fit along the axis, else the unit
    // on a line of its own below the title.
    const QString left = text(axisSources_[1]);
    const QString leftUnit = text(axisSources_[3]);
    const QFont font = plot_->TextFont();
    const QFontMetrics metrics(font);
    const int axis = plot_->PlotRect().height();
    const int room = axis > 40 ? axis - 6 : plot_->Widget()->height() - 90;
    const bool oneLine = leftUnit.isEmpty() || metrics.horizontalAdvance(left + leftUnit) <= room;
    const QString shown = oneLine ? left + leftUnit : left + u'\n' + leftUnit.trimmed();
    plot_->SetAxisTitles(text(axisSources_[0]) + text(axisSources_[2]), shown);
    // A title longer than the axis even so is drawn a little smaller, down to 9 pixels.
    int widest = 0;
    for (const QString& line : shown.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    QFont title = font;
    if (widest > room && room > 0 && font.pixelSize() > 0) {
        title.setPixelSize(std::max(9, font.pixelSize() * room / widest));
    }
    plot_->SetLeftTitleFont(title);
    if (plot_->TemperatureAxisShown()) {
        plot_->SetTemperatureAxisShown(true, Tr(kTemperatureAxisTitle));
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowTexts();
}

void ChartView::SetTemperatureAxisShown(bool shown) {
    plot_->SetTemperatureAxisShown(shown, Tr(kTemperatureAxisTitle));
    if (tools_->TemperatureAxisAction()->isChecked() != shown) {
        tools_->TemperatureAxisAction()->setChecked(shown);
    }
    // The top axis takes height from the left one: its title is fitted again.
    plot_->Redraw();
    ShowTexts();
    plot_->Redraw();
}

bool ChartView::TemperatureAxisShown() const {
    return plot_->TemperatureAxisShown();
}

QStringList ChartView::TemperatureAxisLabels() const {
    return plot_->TemperatureAxisLabels();
}

QRect ChartView::LegendRect() const {
    return plot_->LegendRect();
}

bool ChartView::LegendBeside() const {
    return plot_->LegendBeside();
}

std::vector<QRect> ChartView::LabelRects() const {
    return plot_->LabelRects();
}

std::vector<QPointF> ChartView::CurvePixels() const {
    return plot_->CurvePixels();
}

void ChartView::SetNote(const QString& note) {
    if (note == note_->text() && note.isEmpty() == note_->isHidden()) return;
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

QString ChartView::Note() const {
    return note_->isHidden() ? QString() : note_->text();
}

void ChartView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
        plot_->Redraw();
    }
}

void ChartView::SetLeftAxis(LeftAxis kind) {
    plot_->SetLeftAxis(kind);
}

void ChartView::SetBackground(const QColor& from, const QColor& to, Gradient direction) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(direction == Gradient::TopToBottom ? 0 : 1, from);
    gradient.setColorAt(direction == Gradient::TopToBottom ? 1 : 0, to);
    plot_->SetBackground(QBrush(gradient));
}

void ChartView::SetTextFont(const QFont& font) {
    title_->setFont(font);
    plot_->SetTextFont(font);
}

void ChartView::SetTemperatureAxis() {
    xIsTemperature_ = true;
    tools_->SetTemperatureAxis(true);
    // The axis of T along the top reads 1000/T, which this chart's x is not.
    tools_->TemperatureAxisAction()->setVisible(false);
    // Temperatures take three digits a label where 1000/T takes two or three.
    plot_->SetBottomTickCount(4);
}

void ChartView::SetLeftTickCount(int count) {
    plot_->SetLeftTickCount(count);
}

int ChartView::AddSeries(std::string_view name, const QColor& colour) {
    quantities_.push_back({std::string(name), {}, ValueStyle::General});
    return plot_->AddSeries(name, colour);
}

int ChartView::SeriesCount() const {
    return plot_->SeriesCount();
}

void ChartView::ClearSeries(int i) {
    plot_->ClearSeries(i);
    tools_->HideReadout();
}

void ChartView::AddPoints(int i, std::span<const double> x, std::span<const double> y) {
    plot_->AddPoints(i, x, y);
}

int ChartView::PointCount(int i) const {
    return plot_->PointCount(i);
}

double ChartView::PointX(int i, int point) const {
    return plot_->PointX(i, point);
}

double ChartView::PointY(int i, int point) const {
    return plot_->PointY(i, point);
}

QColor ChartView::SeriesColour(int i) const {
    return plot_->SeriesColour(i);
}

void ChartView::SetSeriesOutline(int i, const QColor& outline) {
    plot_->SetSeriesOutline(i, outline);
}

QColor ChartView::SeriesOutline(int i) const {
    return plot_->SeriesOutline(i);
}

void ChartView::SetSeriesQuantity(int i, const SeriesQuantity& quantity) {
    quantities_.at(static_cast<std::size_t>(i)) = quantity;
    plot_->SetSeriesName(i, quantity.name);  // the legend's text
}

void ChartView::SetSeriesLegend(int i, std::string_view legend) {
    const SeriesQuantity& quantity = quantities_.at(static_cast<std::size_t>(i));
    plot_->SetSeriesName(i, legend.empty() ? std::string_view(quantity.name) : legend);
}

void ChartView::SetSeriesShown(int i, bool shown) {
    plot_->SetSeriesShown(i, shown);
}

void ChartView::SetFullVerticalView(const AxisSpan& span) {
    fixedY_ = span;
}

void ChartView::SetViewFloor(double floor) {
    floor_ = floor;
}

void ChartView::SetGuides(std::vector<LevelLine> guides) {
    guides_ = std::move(guides);
    DrawGuides();
}

void ChartView::SetGuidesShown(bool shown) {
    guidesShown_ = shown;
    DrawGuides();
    Refresh();
}

void ChartView::DrawGuides() {
    plot_->ClearGuides();
    if (!guidesShown_) return;
    for (const LevelLine& guide : guides_) plot_->AddGuide(Q(guide.label), guide.x, guide.y);
}

void ChartView::SetBands(std::vector<RegionShade> bands) {
    bands_ = std::move(bands);
    DrawBands();
}

void ChartView::SetBandsShown(bool shown) {
    bandsShown_ = shown;
    DrawBands();
    plot_->Redraw();
}

namespace {

// Pale enough to leave the curves and the background readable: cold blue, saturated
// green, intrinsic magenta.
QColor BandColour(Regime regime) {
    switch (regime) {
        case Regime::FreezeOut:
            return {0, 90, 255, 40};
        case Regime::Extrinsic:
            return {0, 170, 60, 40};
        case Regime::Intrinsic:
            break;
    }
    return {220, 0, 140, 40};
}

}  // namespace

void ChartView::DrawBands() {
    plot_->ClearBands();
    if (!bandsShown_) return;
    for (const RegionShade& band : bands_) {
        plot_->AddBand(Q(band.label), band.xLow, band.xHigh, BandColour(band.regime));
    }
}

int ChartView::BandCount() const {
    return plot_->BandCount();
}

QString ChartView::BandLabel(int i) const {
    return plot_->BandLabel(i);
}

int ChartView::GuideCount() const {
    return plot_->GuideCount();
}

QString ChartView::GuideLabel(int i) const {
    return plot_->GuideLabel(i);
}

void ChartView::SetLegendVisible(bool visible) {
    legendWanted_ = visible;
    plot_->SetLegendVisible(visible || extrasInLegend_);
}

void ChartView::SetSeriesMarkers(int i) {
    plot_->SetSeriesMarkers(i, kMarkerSize);
}

void ChartView::SetExtraSeries(std::vector<ExtraSeries> series) {
    tools_->HideReadout();
    plot_->RemoveLastSeries(extraCount_);
    quantities_.resize(quantities_.size() - static_cast<std::size_t>(extraCount_));
    extraCount_ = 0;
    bool anyInLegend = false;
    for (const ExtraSeries& extra : series) {
        const int i = plot_->AddSeries(extra.legend, extra.colour);
        plot_->SetSeriesStyle(i, extra.style, 1.5);
        plot_->SetSeriesInLegend(i, !extra.legend.empty());
        if (extra.markers) plot_->SetSeriesMarkers(i, kMarkerSize);
        plot_->AddPoints(i, extra.points.x, extra.points.y);
        quantities_.push_back(extra.quantity);
        anyInLegend = anyInLegend || !extra.legend.empty();
        ++extraCount_;
    }
    extrasInLegend_ = anyInLegend;
    plot_->SetLegendVisible(legendWanted_ || anyInLegend);
}

void ChartView::SetLegendPlace(Qt::Alignment place) {
    plot_->SetLegendPlace(place);
}

QStringList ChartView::LegendTexts() const {
    return plot_->LegendTexts();
}

QString ChartView::Title() const {
    return title_->text();
}
QString ChartView::BottomAxisTitle() const {
    return plot_->BottomAxisTitle();
}
QString ChartView::LeftAxisTitle() const {
    return plot_->LeftAxisTitle();
}

bool ChartView::LeftAxisLogarithmic() const {
    return plot_->LeftAxisLogarithmic();
}

QString ChartView::LeftAxisLabel(double value) const {
    return plot_->LeftAxisLabel(value);
}

void ChartView::Refresh() {
    if (isVisible()) {
        Replot();
    } else {
        stale_ = true;
    }
}

QImage ChartView::Picture() {
    if (stale_) Replot();
    return grab().toImage();
}

void ChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) Replot();
}

void ChartView::ShowWholeView() {
    if (stale_) Replot();
    if (!plot_->AnyPoints()) return;
    tools_->HideReadout();
    FitView();
    plot_->Redraw();
}

void ChartView::FitView() {
    plot_->FitToPoints();
    if (fixedY_) plot_->SetVerticalView(*fixedY_);
    // The guides' labels stand on their lines: the edges at the view's ends need room.
    if (plot_->GuideCount() > 0 && !plot_->LeftAxisLogarithmic()) {
        const AxisSpan y = VerticalView();
        const double margin = 0.05 * (y.upper - y.lower);
        plot_->SetVerticalView({y.lower - margin, y.upper + margin});
    }
}

void ChartView::Replot() {
    stale_ = false;
    tools_->HideReadout();
    if (plot_->AnyPoints()) {
        FitView();
        if (const AxisSpan y = VerticalView(); floor_ && y.lower < *floor_ && y.upper > *floor_) {
            plot_->SetVerticalView({*floor_, y.upper});
        }
        fullX_ = HorizontalView();
        fullY_ = VerticalView();
    } else if (fullX_ && fullY_) {
        // Nothing to fit: the axes stand as the last full view left them.
        plot_->SetHorizontalView(*fullX_);
        plot_->SetVerticalView(*fullY_);
    }
    plot_->Redraw();
}

ChartView::AxisSpan ChartView::HorizontalView() const {
    return plot_->HorizontalView();
}

ChartView::AxisSpan ChartView::VerticalView() const {
    return plot_->VerticalView();
}

QWidget* ChartView::PlotArea() const {
    return plot_->Widget();
}

QRect ChartView::PlotRect() const {
    return plot_->PlotRect();
}

QPointF ChartView::PointPosition(int i, int point) const {
    return plot_->PointPosition(i, point);
}

QString ChartView::Readout() const {
    return tools_->Readout();
}

QMenu* ChartView::ContextMenu() const {
    return tools_->ContextMenu();
}

QString ChartView::PointsText() const {
    std::vector<SeriesQuantity> quantities;
    std::vector<SeriesData> data = plot_->Points(true);
    std::vector<SeriesPoints> points;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!plot_->SeriesShown(static_cast<int>(i))) continue;
        // The table runs in ascending 1000/T: a chart against T is turned round first.
        if (xIsTemperature_) {
            for (double& x : data[i].x) x = 1000 / x;
            std::reverse(data[i].x.begin(), data[i].x.end());
            std::reverse(data[i].y.begin(), data[i].y.end());
        }
        quantities.push_back(quantities_[i]);
        points.push_back({data[i].x, data[i].y});
    }
    return Q(PointsTable(quantities, points));
}

void ChartView::CopyPoints() {
    QGuiApplication::clipboard()->setText(PointsText());
}

bool ChartView::SavePicture(const QString& fileName) {
    if (!IsPictureName(fileName)) return false;
    if (stale_) Replot();
    tools_->HideReadout();
    const QSize size = this->size();
    // The title bar as the window shows it, then the plot below it.
    const PlotAdapter::TitleBand band{title_->text(), title_->palette().color(QPalette::Window),
                                      title_->palette().color(QPalette::WindowText), title_->font(),
                                      title_->isVisible() ? title_->height() : 0};
    const PictureSource source{
        size, title_->text(), [&](QPaintDevice& device, double scale, PictureKind kind) {
            // This SVG engine ignores clipping: the lines are cut at the view's edges.
            return plot_->PaintOn(device, scale, band, size, kind == PictureKind::Svg);
        }};
    // A picture explains itself: without references, the chart's own series get a legend.
    const bool ownLegend = !plot_->LegendVisible();
    if (ownLegend) {
        plot_->SetLegendVisible(true);
        plot_->Redraw();
    }
    const bool written = WritePicture(fileName, source);
    if (ownLegend) plot_->SetLegendVisible(false);
    // Drawing at another size left the layout of that size; the window's comes back.
    plot_->RedrawLater();
    return written;
}

bool ChartView::IsPictureName(const QString& fileName) {
    return PictureKindOf(fileName) != PictureKind::None;
}

}  // namespace fermi::window
