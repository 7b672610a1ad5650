// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/views/plot_adapter.h"

#include <qcustomplot.h>

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "core/views/label_placement.h"
#include "core/views/plot_data.h"
#include "window/widgets/qt_text.h"

namespace fermi::window {
namespace {

// Tick labels of the chart's own formats, readable outside drawing too.
class LabelFormat {
  public:
    virtual ~LabelFormat() = default;
    virtual QString Label(double value) const = 0;
};

// Linear density ticks: "###,0.###" for small values, short scientific texts for large ones.
class LinearLabelTicker final : public QCPAxisTicker, public LabelFormat {
  public:
    QString Label(double value) const override { return Q(FormatDensityLabel(value)); }

  protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override { return Label(tick); }
};

// Decade ticks labelled "#E+00".
class LogLabelTicker final : public QCPAxisTickerLog, public LabelFormat {
  public:
    QString Label(double value) const override { return Q(FormatLogLabel(value)); }

  protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override { return Label(tick); }
};

AxisView ViewOf(const QCPAxis& axis) {
    const QCPRange range = axis.range();
    return {range.lower, range.upper, axis.coordToPixel(range.lower),
            axis.coordToPixel(range.upper), axis.scaleType() == QCPAxis::stLogarithmic};
}

SeriesData PointsOf(const QCPGraphDataContainer& data) {
    SeriesData points;
    points.x.reserve(static_cast<std::size_t>(data.size()));
    points.y.reserve(static_cast<std::size_t>(data.size()));
    for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
        points.x.push_back(point->key);
        points.y.push_back(point->value);
    }
    return points;
}

QSharedPointer<QCPGraphDataContainer> ContainerOf(std::span<const double> x,
                                                  std::span<const double> y) {
    QVector<QCPGraphData> points(static_cast<qsizetype>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) {
        points[static_cast<qsizetype>(k)] = QCPGraphData(x[k], y[k]);
    }
    auto data = QSharedPointer<QCPGraphDataContainer>::create();
    data->set(points, true);
    return data;
}

const QString kOverlay = QStringLiteral("overlay");

// The temperature axis along the top: ticks at round temperatures, placed at their 1000/T.
class TemperatureTicker final : public QCPAxisTicker {
  protected:
    QVector<double> createTickVector(double, const QCPRange& range) override {
        // The roundest temperatures first; each other one only where it keeps clear of them.
        static constexpr double kKelvins[] = {1000, 100, 10, 1,   500, 200, 50,  20, 5,
                                              2,    300, 30, 3,   700, 400, 150, 70, 40,
                                              15,   7,   4,  1.5, 600, 250, 60,  25, 6};
        constexpr double kClearance = 0.07;  // of the axis' span
        QVector<double> ticks;
        for (const double kelvin : kKelvins) {
            const double x = 1000 / kelvin;
            if (x < range.lower || x > range.upper) continue;
            const bool clear = std::all_of(ticks.begin(), ticks.end(), [&](double t) {
                return std::abs(t - x) >= kClearance * range.size();
            });
            if (clear) ticks.push_back(x);
        }
        std::sort(ticks.begin(), ticks.end());
        return ticks;
    }
    QVector<double> createSubTickVector(int, const QVector<double>&) override { return {}; }
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        return QString::number(std::round(1000 / tick));
    }
};

// A line series that can be drawn over a wider line of another colour, its outline.
class OutlinedGraph final : public QCPGraph {
  public:
    using QCPGraph::QCPGraph;
    void SetOutline(const QColor& outline) { outline_ = outline; }
    QColor Outline() const { return outline_; }
    /// The legend's picture of the series, for a legend entry of the window's own.
    void DrawIcon(QCPPainter* painter, const QRectF& rect) const { drawLegendIcon(painter, rect); }

  protected:
    void draw(QCPPainter* painter) override {
        if (outline_.isValid()) {
            const QPen own = pen();
            QPen wide(outline_, std::max<qreal>(own.widthF(), 1) + 2);
            wide.setCapStyle(Qt::RoundCap);
            wide.setJoinStyle(Qt::RoundJoin);
            setPen(wide);
            QCPGraph::draw(painter);
            setPen(own);
        }
        QCPGraph::draw(painter);
    }
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override {
        if (outline_.isValid()) {
            painter->setPen(QPen(outline_, std::max<qreal>(pen().widthF(), 1) + 2));
            painter->drawLine(
                QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
        }
        QCPGraph::drawLegendIcon(painter, rect);
    }

  private:
    QColor outline_;
};

// A legend entry whose text is shortened in the middle beyond a width, so that the legend
// of long reference names stays inside the chart; the series keeps its whole name.
class ElidedLegendItem final : public QCPPlottableLegendItem {
  public:
    ElidedLegendItem(QCPLegend* legend, QCPAbstractPlottable* plottable, int* widest)
        : QCPPlottableLegendItem(legend, plottable), widest_(widest) {}

  protected:
    QString Text() const {
        return QFontMetrics(getFont()).elidedText(mPlottable->name(), Qt::ElideMiddle, *widest_);
    }
    QSize minimumOuterSizeHint() const override {
        const QFontMetrics metrics(getFont());
        const QSize icon = mParentLegend->iconSize();
        const QRect text = metrics.boundingRect(0, 0, 0, icon.height(), Qt::TextDontClip, Text());
        return {icon.width() + mParentLegend->iconTextPadding() + text.width() + mMargins.left() +
                    mMargins.right(),
                std::max(text.height(), icon.height()) + mMargins.top() + mMargins.bottom()};
    }
    void draw(QCPPainter* painter) override {
        painter->setFont(getFont());
        painter->setPen(QPen(getTextColor()));
        const QSize icon = mParentLegend->iconSize();
        const QString text = Text();
        const QRect bounds =
            painter->fontMetrics().boundingRect(0, 0, 0, icon.height(), Qt::TextDontClip, text);
        const QRect iconRect(mRect.topLeft(), icon);
        const int height = std::max(bounds.height(), icon.height());
        painter->drawText(mRect.x() + icon.width() + mParentLegend->iconTextPadding(), mRect.y(),
                          bounds.width(), height, Qt::TextDontClip, text);
        painter->save();
        painter->setClipRect(iconRect, Qt::IntersectClip);
        if (auto* graph = dynamic_cast<OutlinedGraph*>(mPlottable))
            graph->DrawIcon(painter, iconRect);
        painter->restore();
    }

  private:
    int* widest_;
};

// The share of the chart's width a legend text may take before it is shortened.
constexpr double kLegendTextShare = 0.3;
int gLegendTextWidth = 160;

// Guides: thin, dark and dashed, readable on every chart background; the labels sit on
// their lines in a pale box, alternately at two distances from the left edge so that
// neighbouring levels do not hide each other's label.
const QColor kGuideColour(40, 40, 40);
constexpr double kGuideLabelPlaces[] = {0.01, 0.14};

// Band labels stand in the lower part of the plot, where the density charts' curves
// rarely run, on three rows so that the labels of narrow neighbouring bands stay apart.
constexpr double kBandLabelRows[] = {0.88, 0.8, 0.72};

// A small label of a guide line or band: its text on a translucent white backdrop in the
// axis labels' font at 10 px, kept inside the plot; x and y measured as the caller places it.
QCPItemText* NewGuideLabel(QCustomPlot* plot, const QString& label, const QColor& ink,
                           int backdropAlpha, QCPItemPosition::PositionType x,
                           QCPItemPosition::PositionType y) {
    auto* text = new QCPItemText(plot);
    text->setText(label);
    text->setColor(ink);
    text->setBrush(QColor(255, 255, 255, backdropAlpha));
    text->setPadding(QMargins(2, 0, 2, 0));
    QFont font = plot->xAxis->tickLabelFont();
    font.setPixelSize(10);
    text->setFont(font);
    text->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->position->setTypeX(x);
    text->position->setTypeY(y);
    text->setClipToAxisRect(true);
    return text;
}

}  // namespace

PlotAdapter::PlotAdapter(QWidget* parent, const QString& objectName)
    : QObject(parent), plot_(new QCustomPlot(parent)), marker_(new QCPItemTracer(plot_)) {
    plot_->setObjectName(objectName);
    plot_->legend->setVisible(false);
    plot_->setAutoAddPlottableToLegend(false);
    plot_->legend->setRowSpacing(0);
    plot_->legend->setIconSize(24, 10);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->setPlottingHint(QCP::phCacheLabels, true);
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setLabelColor(Qt::black);
        axis->setTickLabelColor(Qt::black);
    }

    // The marker of the hovered point lives on its own buffered layer, so that following
    // the mouse redraws the marker only.
    plot_->layer(kOverlay)->setMode(QCPLayer::lmBuffered);
    marker_->setLayer(kOverlay);
    marker_->setStyle(QCPItemTracer::tsCircle);
    marker_->setSize(9);
    marker_->setPen(QPen(Qt::black, 1.5));
    marker_->setVisible(false);

    connect(plot_, &QCustomPlot::mouseDoubleClick, this, &PlotAdapter::DoubleClicked);
    connect(plot_, &QCustomPlot::mouseWheel, this, &PlotAdapter::WheelTurned);
    // A click is a press and release within a few pixels: more is a drag of the view.
    connect(plot_, &QCustomPlot::mousePress, this, [this](QMouseEvent* event) {
        pressedAt_ = event->button() == Qt::LeftButton ? event->position() : QPointF(-1, -1);
    });
    connect(plot_, &QCustomPlot::mouseRelease, this, [this](QMouseEvent* event) {
        constexpr double kClickSlack = 4;
        if (event->button() == Qt::LeftButton && pressedAt_.x() >= 0 &&
            (event->position() - pressedAt_).manhattanLength() <= kClickSlack) {
            emit Clicked(event->position());
        }
        pressedAt_ = QPointF(-1, -1);
    });
    connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        emit MouseMoved(event->position(), event->buttons() != Qt::NoButton);
    });
    connect(plot_, &QCustomPlot::beforeReplot, this, &PlotAdapter::PlaceLegend);
    connect(plot_, &QCustomPlot::afterLayout, this, &PlotAdapter::PlaceLabels);
    // The temperature axis reads the bottom axis' range; it stays hidden until asked for.
    plot_->xAxis2->setTicker(QSharedPointer<QCPAxisTicker>(new TemperatureTicker));
    plot_->xAxis2->setVisible(false);
    connect(plot_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), plot_->xAxis2,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot_, &QWidget::customContextMenuRequested, this, &PlotAdapter::ContextMenuRequested);
}

PlotAdapter::~PlotAdapter() = default;

QWidget* PlotAdapter::Widget() const {
    return plot_;
}

void PlotAdapter::SetAxisTitles(const QString& bottom, const QString& left) {
    plot_->xAxis->setLabel(bottom);
    plot_->yAxis->setLabel(left);
}

void PlotAdapter::SetBottomTickCount(int count) {
    plot_->xAxis->ticker()->setTickCount(count);
}

void PlotAdapter::SetLeftTickCount(int count) {
    leftTickCount_ = count;
    plot_->yAxis->ticker()->setTickCount(count);
}

void PlotAdapter::SetLeftAxis(LeftAxis kind) {
    QCPAxis* axis = plot_->yAxis;
    switch (kind) {
        case LeftAxis::Default:
            axis->setScaleType(QCPAxis::stLinear);
            axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
            break;
        case LeftAxis::Linear:
            axis->setScaleType(QCPAxis::stLinear);
            axis->setTicker(QSharedPointer<QCPAxisTicker>(new LinearLabelTicker));
            break;
        case LeftAxis::Logarithmic:
            axis->setScaleType(QCPAxis::stLogarithmic);
            axis->setTicker(QSharedPointer<QCPAxisTicker>(new LogLabelTicker));
            break;
    }
    if (leftTickCount_ > 0) axis->ticker()->setTickCount(leftTickCount_);
}

void PlotAdapter::SetBackground(const QBrush& brush) {
    plot_->setBackground(brush);
}

void PlotAdapter::SetTextFont(const QFont& font) {
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis, plot_->xAxis2}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
        axis->setLabelColor(Qt::black);
        axis->setTickLabelColor(Qt::black);
    }
    // The legend a little smaller than the axes, so that eight references fit beside them.
    QFont small = font;
    small.setPixelSize(std::max(9, font.pixelSize() > 0 ? font.pixelSize() - 1 : 11));
    plot_->legend->setFont(small);
}

QFont PlotAdapter::TextFont() const {
    return plot_->xAxis->labelFont();
}

void PlotAdapter::SetLeftTitleFont(const QFont& font) {
    plot_->yAxis->setLabelFont(font);
}

void PlotAdapter::SetLegendVisible(bool visible) {
    plot_->legend->setVisible(visible);
    plot_->legend->setBrush(QColor(255, 255, 255, 200));
    if (!beside_) plot_->axisRect()->insetLayout()->setInsetAlignment(0, legendPlace_);
}

bool PlotAdapter::LegendVisible() const {
    return plot_->legend->visible();
}

void PlotAdapter::SetLegendPlace(Qt::Alignment place) {
    legendPlace_ = place;
    if (!beside_) plot_->axisRect()->insetLayout()->setInsetAlignment(0, legendPlace_);
}

QRect PlotAdapter::LegendRect() const {
    return plot_->legend->visible() ? plot_->legend->outerRect() : QRect();
}

bool PlotAdapter::LegendBeside() const {
    return beside_;
}

void PlotAdapter::AddToLegend(QCPGraph* graph) {
    if (!plot_->legend->hasItemWithPlottable(graph)) {
        plot_->legend->addItem(new ElidedLegendItem(plot_->legend, graph, &gLegendTextWidth));
    }
}

std::vector<QPointF> PlotAdapter::CurvePixels() const {
    constexpr int kMostPerSeries = 3000;
    std::vector<QPointF> pixels;
    const QCPRange x = plot_->xAxis->range();
    for (const QCPGraph* graph : series_) {
        if (!graph->visible()) continue;
        const QCPGraphDataContainer& data = *graph->data();
        const auto first = data.findBegin(x.lower, true);
        const auto last = data.findEnd(x.upper, true);
        const auto count = static_cast<int>(last - first);
        const int stride = std::max(1, count / kMostPerSeries);
        for (auto at = first; at < last; at += stride) {
            if (LeftAxisLogarithmic() && !(at->value > 0)) continue;
            const double px = plot_->xAxis->coordToPixel(at->key);
            const double py = plot_->yAxis->coordToPixel(at->value);
            if (std::isfinite(px) && std::isfinite(py)) pixels.emplace_back(px, py);
        }
    }
    return pixels;
}

void PlotAdapter::PlaceLegend() {
    QCPLegend* legend = plot_->legend;
    QCPAxisRect* axes = plot_->axisRect();
    gLegendTextWidth = std::max(60, static_cast<int>(plot_->width() * kLegendTextShare));
    if (!legend->visible()) return;
    // The plot as it would be with the legend inside it; the curves at the same fractions of it.
    QRect area = axes->rect();
    if (beside_ && side_) area.setRight(area.right() + side_->outerRect().width());
    if (area.width() <= 0 || area.height() <= 0) return;
    const QRect now = axes->rect();
    std::vector<PixelPoint> curves;
    for (const QPointF& p : CurvePixels()) {
        const double fx = now.width() > 0 ? (p.x() - now.left()) / now.width() : 0;
        curves.push_back({area.left() + fx * area.width(), p.y()});
    }
    const QSize size = legend->minimumOuterSizeHint();
    constexpr int kMargin = 7;
    const Qt::Alignment order[] = {legendPlace_,
                                   Qt::AlignRight | Qt::AlignTop,
                                   Qt::AlignLeft | Qt::AlignTop,
                                   Qt::AlignRight | Qt::AlignBottom,
                                   Qt::AlignLeft | Qt::AlignBottom,
                                   Qt::AlignRight | Qt::AlignVCenter,
                                   Qt::AlignLeft | Qt::AlignVCenter,
                                   Qt::AlignHCenter | Qt::AlignTop,
                                   Qt::AlignHCenter | Qt::AlignBottom};
    std::vector<PixelRect> places;
    for (const Qt::Alignment a : order) {
        const double left = a & Qt::AlignLeft    ? area.left() + kMargin
                            : a & Qt::AlignRight ? area.right() - kMargin - size.width()
                                                 : area.center().x() - size.width() / 2.0;
        const double top = a & Qt::AlignTop      ? area.top() + kMargin
                           : a & Qt::AlignBottom ? area.bottom() - kMargin - size.height()
                                                 : area.center().y() - size.height() / 2.0;
        places.push_back(
            {left, top, static_cast<double>(size.width()), static_cast<double>(size.height())});
    }
    const bool fits =
        size.width() + 2 * kMargin < area.width() && size.height() + 2 * kMargin < area.height();
    const int free = fits ? EmptiestPlace(places, curves) : -1;
    if (free >= 0) {
        if (beside_) {
            side_->take(legend);
            side_->simplify();
            plot_->plotLayout()->take(side_);
            plot_->plotLayout()->simplify();
            delete side_;
            side_ = nullptr;
            axes->insetLayout()->addElement(legend, order[free]);
            beside_ = false;
        }
        axes->insetLayout()->setInsetAlignment(0, order[free]);
        return;
    }
    if (beside_) return;
    // No place in the plot leaves the curves free: the legend stands beside it, at the top.
    axes->insetLayout()->take(legend);
    axes->insetLayout()->simplify();
    side_ = new QCPLayoutGrid;
    plot_->plotLayout()->addElement(0, 1, side_);
    plot_->plotLayout()->setColumnStretchFactor(1, 0.001);
    side_->addElement(0, 0, legend);
    side_->addElement(1, 0, new QCPLayoutElement(plot_));
    side_->setRowStretchFactor(0, 0.001);
    side_->setMargins(QMargins(0, axes->margins().top(), 4, 0));
    beside_ = true;
}

QStringList PlotAdapter::LegendTexts() const {
    QStringList texts;
    if (!plot_->legend->visible()) return texts;
    for (int i = 0; i < plot_->legend->itemCount(); ++i) {
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot_->legend->item(i))) {
            texts << item->plottable()->name();
        }
    }
    return texts;
}

void PlotAdapter::EnableZoomAndPan() {
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot_->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

int PlotAdapter::AddSeries(std::string_view name, const QColor& colour) {
    QCPGraph* graph = new OutlinedGraph(plot_->xAxis, plot_->yAxis);
    AddToLegend(graph);
    graph->setName(Q(name));
    graph->setObjectName(Q(name));
    graph->setPen(QPen(colour));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle::ssNone);
    graph->setAdaptiveSampling(true);
    series_.push_back(graph);
    return static_cast<int>(series_.size()) - 1;
}

void PlotAdapter::RemoveLastSeries(int count) {
    for (; count > 0 && !series_.empty(); --count) {
        plot_->removeGraph(series_.back());
        series_.pop_back();
    }
}

void PlotAdapter::SetSeriesStyle(int i, Qt::PenStyle style, double width) {
    QCPGraph* graph = series_.at(static_cast<std::size_t>(i));
    QPen pen = graph->pen();
    pen.setStyle(style);
    pen.setWidthF(width);
    graph->setPen(pen);
}

void PlotAdapter::SetSeriesMarkers(int i, double size) {
    QCPGraph* graph = series_.at(static_cast<std::size_t>(i));
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, size));
    graph->setAdaptiveSampling(false);
}

void PlotAdapter::SetSeriesInLegend(int i, bool inLegend) {
    QCPGraph* graph = series_.at(static_cast<std::size_t>(i));
    if (inLegend) {
        AddToLegend(graph);
    } else {
        graph->removeFromLegend();
    }
}

void PlotAdapter::SetSeriesOutline(int i, const QColor& outline) {
    static_cast<OutlinedGraph*>(series_.at(static_cast<std::size_t>(i)))->SetOutline(outline);
}

QColor PlotAdapter::SeriesOutline(int i) const {
    return static_cast<const OutlinedGraph*>(series_.at(static_cast<std::size_t>(i)))->Outline();
}

int PlotAdapter::SeriesCount() const {
    return static_cast<int>(series_.size());
}

void PlotAdapter::ClearSeries(int i) {
    series_.at(static_cast<std::size_t>(i))->data()->clear();
}

void PlotAdapter::AddPoints(int i, std::span<const double> x, std::span<const double> y) {
    QVector<QCPGraphData> points(static_cast<qsizetype>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) {
        points[static_cast<qsizetype>(k)] = QCPGraphData(x[k], y[k]);
    }
    series_.at(static_cast<std::size_t>(i))->data()->add(points, true);
}

int PlotAdapter::PointCount(int i) const {
    return series_.at(static_cast<std::size_t>(i))->data()->size();
}

double PlotAdapter::PointX(int i, int point) const {
    return series_.at(static_cast<std::size_t>(i))->data()->at(point)->key;
}

double PlotAdapter::PointY(int i, int point) const {
    return series_.at(static_cast<std::size_t>(i))->data()->at(point)->value;
}

QColor PlotAdapter::SeriesColour(int i) const {
    return series_.at(static_cast<std::size_t>(i))->pen().color();
}

void PlotAdapter::SetSeriesName(int i, std::string_view name) {
    series_.at(static_cast<std::size_t>(i))->setName(Q(name));
}

void PlotAdapter::SetSeriesShown(int i, bool shown) {
    QCPGraph* graph = series_.at(static_cast<std::size_t>(i));
    graph->setVisible(shown);
    if (shown) {
        AddToLegend(graph);
    } else {
        graph->removeFromLegend();
    }
}

bool PlotAdapter::SeriesShown(int i) const {
    return series_.at(static_cast<std::size_t>(i))->visible();
}

bool PlotAdapter::AnyPoints() const {
    for (const QCPGraph* graph : series_) {
        if (!graph->data()->isEmpty()) return true;
    }
    return false;
}

std::vector<SeriesData> PlotAdapter::Points(bool shownOnly) const {
    std::vector<SeriesData> points;
    for (const QCPGraph* graph : series_) {
        if (shownOnly && !graph->visible()) {
            points.emplace_back();
        } else {
            points.push_back(PointsOf(*graph->data()));
        }
    }
    return points;
}

QString PlotAdapter::BottomAxisTitle() const {
    return plot_->xAxis->label();
}

QString PlotAdapter::LeftAxisTitle() const {
    return plot_->yAxis->label();
}

bool PlotAdapter::LeftAxisLogarithmic() const {
    return plot_->yAxis->scaleType() == QCPAxis::stLogarithmic;
}

QString PlotAdapter::LeftAxisLabel(double value) const {
    if (const auto* format = dynamic_cast<const LabelFormat*>(plot_->yAxis->ticker().data())) {
        return format->Label(value);
    }
    return QLocale().toString(value, 'g');
}

void PlotAdapter::AddGuide(const QString& label, std::span<const double> x,
                           std::span<const double> y) {
    auto* line = new QCPGraph(plot_->xAxis, plot_->yAxis);
    line->setName(label);
    line->removeFromLegend();
    line->setPen(QPen(kGuideColour, 1, Qt::DashLine));
    line->setLineStyle(QCPGraph::lsLine);
    line->setScatterStyle(QCPScatterStyle::ssNone);
    line->setAdaptiveSampling(true);
    line->setData(ContainerOf(x, y));
    auto* text = NewGuideLabel(plot_, label, kGuideColour, 200, QCPItemPosition::ptPlotCoords,
                               QCPItemPosition::ptPlotCoords);
    guides_.push_back({line, text});
}

void PlotAdapter::ClearGuides() {
    for (const Guide& guide : guides_) {
        plot_->removeItem(guide.label);
        plot_->removeGraph(guide.line);
    }
    guides_.clear();
}

int PlotAdapter::GuideCount() const {
    return static_cast<int>(guides_.size());
}

QString PlotAdapter::GuideLabel(int i) const {
    return guides_.at(static_cast<std::size_t>(i)).label->text();
}

void PlotAdapter::AddBand(const QString& label, double xLow, double xHigh, const QColor& fill) {
    auto* area = new QCPItemRect(plot_);
    // Behind the series and the guides, above the chart's background.
    area->setLayer(QStringLiteral("grid"));
    area->setClipToAxisRect(true);
    for (QCPItemPosition* corner : {area->topLeft, area->bottomRight}) {
        corner->setTypeX(QCPItemPosition::ptPlotCoords);
        corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
    }
    area->topLeft->setCoords(xLow, 0);
    area->bottomRight->setCoords(xHigh, 1);
    area->setBrush(fill);
    QColor edge = fill;
    edge.setAlpha(std::min(255, fill.alpha() * 3));
    area->setPen(QPen(edge, 1));

    QColor ink = fill.darker(250);
    ink.setAlpha(255);
    auto* text = NewGuideLabel(plot_, label, ink, 170, QCPItemPosition::ptPlotCoords,
                               QCPItemPosition::ptAxisRectRatio);
    bands_.push_back({area, text, xLow});
}

void PlotAdapter::ClearBands() {
    for (const Band& band : bands_) {
        plot_->removeItem(band.label);
        plot_->removeItem(band.area);
    }
    bands_.clear();
}

int PlotAdapter::BandCount() const {
    return static_cast<int>(bands_.size());
}

QString PlotAdapter::BandLabel(int i) const {
    return bands_.at(static_cast<std::size_t>(i)).label->text();
}

std::vector<QRect> PlotAdapter::LabelRects() const {
    std::vector<QRect> rects;
    auto rectOf = [](const QCPItemText* label) {
        const QPointF at = label->position->pixelPosition();
        const QFontMetrics metrics(label->font());
        const QMargins pad = label->padding();
        const int width = metrics.horizontalAdvance(label->text()) + pad.left() + pad.right();
        const int height = metrics.height() + pad.top() + pad.bottom();
        return QRect(static_cast<int>(at.x()), static_cast<int>(at.y() - height / 2.0), width,
                     height);
    };
    for (const Guide& guide : guides_) rects.push_back(rectOf(guide.label));
    for (const Band& band : bands_) rects.push_back(rectOf(band.label));
    return rects;
}

// After the layout, when the axes' pixels are known: each guide's label on its line and each
// band's label inside its band, wherever they hide neither each other nor the curves.
void PlotAdapter::PlaceLabels() {
    if (guides_.empty() && bands_.empty()) return;
    static constexpr double kAlongLine[] = {0.01, 0.13, 0.25, 0.37, 0.49, 0.61, 0.73, 0.85};
    static constexpr double kRows[] = {0.88, 0.8,  0.72, 0.64, 0.56, 0.48, 0.4,
                                       0.32, 0.24, 0.16, 0.96, 0.08, 0.04};
    // A narrow band's label may start a little right of its left edge, where the curves leave
    // room; each step this many pixels.
    constexpr int kBandSteps = 6;
    constexpr double kBandStep = 12;
    const QRect plot = plot_->axisRect()->rect();
    const QCPRange view = plot_->xAxis->range();
    if (plot.width() <= 0 || plot.height() <= 0 || !(view.size() > 0)) return;
    auto sizeOf = [](const QCPItemText* label) {
        const QFontMetrics metrics(label->font());
        return QSizeF(metrics.horizontalAdvance(label->text()) + 4, metrics.height());
    };
    std::vector<std::vector<PixelRect>> candidates;
    // Each candidate's place in plot coordinates: x, and y (a value, or a fraction of the
    // plot's height for a band).
    std::vector<std::vector<QPointF>> coords;
    for (const Guide& guide : guides_) {
        candidates.emplace_back();
        coords.emplace_back();
        const QCPGraphDataContainer& data = *guide.line->data();
        if (data.isEmpty()) continue;
        const QSizeF size = sizeOf(guide.label);
        // On the line first, then just above or below it (a fitted line runs along the
        // curve it was fitted to), along the line from the left.
        const double offsets[] = {0, -0.5 - 2.0 / size.height(), 0.5 + 2.0 / size.height(), -1.6,
                                  1.6};
        for (const double offset : offsets) {
            for (const double along : kAlongLine) {
                const double x = view.lower + along * view.size();
                auto at = data.findBegin(x, false);
                if (at == data.constEnd()) at = data.constEnd() - 1;
                const double key = std::max(x, at->key);
                const double px = plot_->xAxis->coordToPixel(key);
                const double py = plot_->yAxis->coordToPixel(at->value) + offset * size.height();
                if (!std::isfinite(py)) continue;
                candidates.back().push_back(
                    {px, py - size.height() / 2, size.width(), size.height()});
                coords.back().emplace_back(key, plot_->yAxis->pixelToCoord(py));
            }
        }
    }
    for (const Band& band : bands_) {
        candidates.emplace_back();
        coords.emplace_back();
        const QSizeF size = sizeOf(band.label);
        const double left =
            plot_->xAxis->coordToPixel(std::max(band.xLow, view.lower + 0.005 * view.size()));
        for (int step = 0; step < kBandSteps; ++step) {
            const double px = left + step * kBandStep;
            for (const double row : kRows) {
                const double py = plot.top() + row * plot.height();
                candidates.back().push_back(
                    {px, py - size.height() / 2, size.width(), size.height()});
                coords.back().emplace_back(plot_->xAxis->pixelToCoord(px), row);
            }
        }
    }
    std::vector<PixelPoint> curves;
    for (const QPointF& p : CurvePixels()) curves.push_back({p.x(), p.y()});
    const PixelRect bounds{static_cast<double>(plot.left()), static_cast<double>(plot.top()),
                           static_cast<double>(plot.width()), static_cast<double>(plot.height())};
    const std::vector<int> chosen = ChooseLabelPlaces(candidates, curves, bounds);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (chosen[i] < 0) continue;
        const QPointF at = coords[i][static_cast<std::size_t>(chosen[i])];
        QCPItemText* label =
            i < guides_.size() ? guides_[i].label : bands_[i - guides_.size()].label;
        label->position->setCoords(at);
    }
}

void PlotAdapter::SetTemperatureAxisShown(bool shown, const QString& title) {
    plot_->xAxis2->setVisible(shown);
    plot_->xAxis2->setTickLabels(shown);
    plot_->xAxis2->setLabel(title);
    plot_->xAxis2->setRange(plot_->xAxis->range());
}

bool PlotAdapter::TemperatureAxisShown() const {
    return plot_->xAxis2->visible();
}

QStringList PlotAdapter::TemperatureAxisLabels() const {
    QStringList labels;
    if (!plot_->xAxis2->visible()) return labels;
    for (const double tick : plot_->xAxis2->tickVector()) {
        labels << QString::number(std::round(1000 / tick));
    }
    return labels;
}

void PlotAdapter::ZoomBy(double factor) {
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->scaleRange(factor, axis->range().center());
    }
}

void PlotAdapter::PanBy(double dx, double dy) {
    const QCPRange x = plot_->xAxis->range();
    plot_->xAxis->setRange(x.lower + dx * x.size(), x.upper + dx * x.size());
    QCPAxis* y = plot_->yAxis;
    if (y->scaleType() == QCPAxis::stLogarithmic) {
        const double ratio = std::pow(y->range().upper / y->range().lower, dy);
        y->setRange(y->range().lower * ratio, y->range().upper * ratio);
    } else {
        y->setRange(y->range().lower + dy * y->range().size(),
                    y->range().upper + dy * y->range().size());
    }
}

void PlotAdapter::FitToPoints() {
    plot_->rescaleAxes();
    if (LeftAxisLogarithmic()) FitLogarithmicRange();
}

// Densities reach far below a double's decade span of the largest one; the library keeps
// its old range when the ratio of the ends overflows, so the lower end is held within it.
void PlotAdapter::FitLogarithmicRange() {
    QCPRange range;
    bool any = false;
    for (const QCPGraph* graph : series_) {
        bool found = false;
        const QCPRange r = graph->getValueRange(found, QCP::sdPositive);
        if (!found) continue;
        range = any ? QCPRange(std::min(range.lower, r.lower), std::max(range.upper, r.upper)) : r;
        any = true;
    }
    if (!any) return;
    constexpr double kWidestRatio = 1e300;
    range.lower = std::max(range.lower, range.upper / kWidestRatio);
    if (!(range.upper > range.lower)) range = QCPRange(range.lower / 10, range.upper * 10);
    plot_->yAxis->setRange(range);
}

PlotAdapter::AxisSpan PlotAdapter::HorizontalView() const {
    return {plot_->xAxis->range().lower, plot_->xAxis->range().upper};
}

PlotAdapter::AxisSpan PlotAdapter::VerticalView() const {
    return {plot_->yAxis->range().lower, plot_->yAxis->range().upper};
}

void PlotAdapter::SetHorizontalView(const AxisSpan& span) {
    plot_->xAxis->setRange(span.lower, span.upper);
}

void PlotAdapter::SetVerticalView(const AxisSpan& span) {
    plot_->yAxis->setRange(span.lower, span.upper);
}

AxisView PlotAdapter::HorizontalAxis() const {
    return ViewOf(*plot_->xAxis);
}

AxisView PlotAdapter::VerticalAxis() const {
    return ViewOf(*plot_->yAxis);
}

QRect PlotAdapter::PlotRect() const {
    return plot_->axisRect()->rect();
}

QPointF PlotAdapter::PointPosition(int i, int point) const {
    return {plot_->xAxis->coordToPixel(PointX(i, point)),
            plot_->yAxis->coordToPixel(PointY(i, point))};
}

void PlotAdapter::Redraw() {
    plot_->replot();
}

void PlotAdapter::RedrawLater() {
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

void PlotAdapter::ShowMarker(double x, double y) {
    marker_->position->setCoords(x, y);
    marker_->setVisible(true);
    plot_->layer(kOverlay)->replot();
}

void PlotAdapter::HideMarker() {
    if (marker_->visible()) {
        marker_->setVisible(false);
        plot_->layer(kOverlay)->replot();
    }
}

bool PlotAdapter::PaintOn(QPaintDevice& device, double scale, const TitleBand& band, QSize size,
                          bool cutLines) {
    // The series get their own points back however the drawing ends.
    std::vector<QSharedPointer<QCPGraphDataContainer>> kept;
    struct Restore {
        QCustomPlot* plot;
        std::vector<QSharedPointer<QCPGraphDataContainer>>& kept;
        ~Restore() {
            for (std::size_t i = 0; i < kept.size(); ++i) {
                plot->graph(static_cast<int>(i))->setData(kept[i]);
            }
        }
    } restore{plot_, kept};
    if (cutLines) {
        const AxisView x = HorizontalAxis();
        const AxisView y = VerticalAxis();
        for (int i = 0; i < plot_->graphCount(); ++i) {
            QSharedPointer<QCPGraphDataContainer> data = plot_->graph(i)->data();
            kept.push_back(data);
            const SeriesData points = PointsOf(*data);
            const SeriesData cut = ClipToView({points.x, points.y}, x, y);
            plot_->graph(i)->setData(ContainerOf(cut.x, cut.y));
        }
    }
    QCPPainter painter;
    if (!painter.begin(&device)) return false;
    painter.scale(scale, scale);
    const QRect title(0, 0, size.width(), band.height);
    painter.fillRect(title, band.background);
    painter.setPen(band.textColour);
    painter.setFont(band.font);
    painter.drawText(title, Qt::AlignCenter, band.text);
    painter.save();
    painter.translate(0, band.height);
    plot_->toPainter(&painter, size.width(), size.height() - band.height);
    painter.restore();
    return painter.end();
}

}  // namespace fermi::window
