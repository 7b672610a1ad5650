// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/chart.h"

#include <qcustomplot.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt_text.h"
#include "views/picture_writer.h"
#include "views/plot_data.h"
#include "views/view_texts.h"

namespace fermi::window {
namespace {

// Tick labels of the chart's own formats, readable outside drawing too.
class LabelFormat {
  public:
    virtual ~LabelFormat() = default;
    virtual QString Label(double value) const = 0;
};

// Linear ticks labelled "###,0.###".
class LinearLabelTicker final : public QCPAxisTicker, public LabelFormat {
  public:
    QString Label(double value) const override { return Q(FormatLinearLabel(value)); }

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

// The readout stands this far right of and below the mouse.
constexpr int kReadoutOffset = 14;

AxisView ViewOf(const QCPAxis& axis) {
    const QCPRange range = axis.range();
    return {range.lower, range.upper, axis.coordToPixel(range.lower),
            axis.coordToPixel(range.upper), axis.scaleType() == QCPAxis::stLogarithmic};
}

}  // namespace

TChart::TChart(std::string_view name, QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      plot_(new QCustomPlot(this)),
      readout_(new QLabel(plot_)),
      tracer_(new QCPItemTracer(plot_)),
      menu_(new QMenu(this)) {
    setObjectName(Q(name));
    plot_->setObjectName(Q(name) + QStringLiteral("Plot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_->setAlignment(Qt::AlignCenter);
    title_->setAutoFillBackground(true);
    layout->addWidget(title_);
    layout->addWidget(plot_, 1);
    plot_->legend->setVisible(false);
    plot_->setNoAntialiasingOnDrag(true);
    plot_->setPlottingHint(QCP::phCacheLabels, true);
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setLabelColor(Qt::black);
        axis->setTickLabelColor(Qt::black);
    }

    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot_->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, [this] { Replot(); });
    // The readout stands where its point was: a zoom moves the point away from it.
    connect(plot_, &QCustomPlot::mouseWheel, this, [this] { HideReadout(); });

    // The marker of the hovered point lives on its own buffered layer, so that following
    // the mouse redraws the marker only.
    plot_->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmBuffered);
    tracer_->setLayer(QStringLiteral("overlay"));
    tracer_->setStyle(QCPItemTracer::tsCircle);
    tracer_->setSize(9);
    tracer_->setPen(QPen(Qt::black, 1.5));
    tracer_->setVisible(false);
    readout_->setObjectName(QStringLiteral("Readout"));
    readout_->setStyleSheet(QStringLiteral(
        "background: rgba(255, 255, 255, 230); color: black; border: 1px solid gray; "
        "padding: 2px"));
    readout_->hide();
    plot_->setMouseTracking(true);
    plot_->installEventFilter(this);
    connect(plot_, &QCustomPlot::mouseMove, this, [this](QMouseEvent* event) {
        if (event->buttons() == Qt::NoButton) {
            ShowReadoutAt(event->position());
        } else {
            HideReadout();
        }
    });

    menu_->setObjectName(QStringLiteral("ChartMenu"));
    QAction* save = menu_->addAction(Q(kSavePictureItem));
    save->setObjectName(QStringLiteral("SavePicture"));
    connect(save, &QAction::triggered, this, &TChart::PictureRequested);
    QAction* copy = menu_->addAction(Q(kCopyPointsItem));
    copy->setObjectName(QStringLiteral("CopyPoints"));
    connect(copy, &QAction::triggered, this, &TChart::CopyPoints);
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        HideReadout();
        menu_->popup(plot_->mapToGlobal(pos));
    });
}

TChart::~TChart() = default;

void TChart::SetTitle(std::string_view text, const QColor& background, const QColor& textColour) {
    title_->setText(Q(text));
    QPalette palette = title_->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, textColour);
    title_->setPalette(palette);
}

void TChart::SetAxisTitles(std::string_view bottom, std::string_view left) {
    plot_->xAxis->setLabel(Q(bottom));
    plot_->yAxis->setLabel(Q(left));
}

void TChart::SetLeftAxis(LeftAxis kind) {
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
}

void TChart::SetBackground(const QColor& from, const QColor& to, Gradient direction) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(direction == Gradient::TopToBottom ? 0 : 1, from);
    gradient.setColorAt(direction == Gradient::TopToBottom ? 1 : 0, to);
    plot_->setBackground(QBrush(gradient));
}

void TChart::SetTextFont(const QFont& font) {
    title_->setFont(font);
    for (QCPAxis* axis : {plot_->xAxis, plot_->yAxis}) {
        axis->setLabelFont(font);
        axis->setTickLabelFont(font);
    }
}

int TChart::AddSeries(std::string_view name, const QColor& colour) {
    QCPGraph* graph = plot_->addGraph();
    graph->setName(Q(name));
    graph->setObjectName(Q(name));
    graph->setPen(QPen(colour));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle::ssNone);
    graph->setAdaptiveSampling(true);
    xs_.emplace_back();
    ys_.emplace_back();
    quantities_.push_back({std::string(name), {}, ValueStyle::General});
    return plot_->graphCount() - 1;
}

int TChart::SeriesCount() const {
    return plot_->graphCount();
}

void TChart::ClearSeries(int i) {
    plot_->graph(i)->data()->clear();
    xs_.at(static_cast<std::size_t>(i)).clear();
    ys_.at(static_cast<std::size_t>(i)).clear();
    HideReadout();
}

void TChart::AddPoints(int i, std::span<const double> x, std::span<const double> y) {
    QVector<QCPGraphData> points(static_cast<qsizetype>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) {
        points[static_cast<qsizetype>(k)] = QCPGraphData(x[k], y[k]);
    }
    plot_->graph(i)->data()->add(points, true);
    std::vector<double>& xs = xs_.at(static_cast<std::size_t>(i));
    std::vector<double>& ys = ys_.at(static_cast<std::size_t>(i));
    xs.insert(xs.end(), x.begin(), x.end());
    ys.insert(ys.end(), y.begin(), y.begin() + static_cast<std::ptrdiff_t>(x.size()));
}

int TChart::PointCount(int i) const {
    return plot_->graph(i)->data()->size();
}

double TChart::PointX(int i, int point) const {
    return plot_->graph(i)->data()->at(point)->key;
}

double TChart::PointY(int i, int point) const {
    return plot_->graph(i)->data()->at(point)->value;
}

QColor TChart::SeriesColour(int i) const {
    return plot_->graph(i)->pen().color();
}

void TChart::SetSeriesQuantity(int i, const SeriesQuantity& quantity) {
    quantities_.at(static_cast<std::size_t>(i)) = quantity;
    plot_->graph(i)->setName(Q(quantity.name));  // the legend's text
}

void TChart::SetSeriesShown(int i, bool shown) {
    QCPGraph* graph = plot_->graph(i);
    graph->setVisible(shown);
    if (shown) {
        graph->addToLegend();
    } else {
        graph->removeFromLegend();
    }
}

void TChart::SetFullVerticalView(const AxisSpan& span) {
    fixedY_ = span;
}

void TChart::SetLegendVisible(bool visible) {
    plot_->legend->setVisible(visible);
    plot_->legend->setBrush(QColor(255, 255, 255, 200));
    // Curves run along the top and the bottom; the middle of the right side stays freest.
    plot_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

QString TChart::Title() const {
    return title_->text();
}
QString TChart::BottomAxisTitle() const {
    return plot_->xAxis->label();
}
QString TChart::LeftAxisTitle() const {
    return plot_->yAxis->label();
}

bool TChart::LeftAxisLogarithmic() const {
    return plot_->yAxis->scaleType() == QCPAxis::stLogarithmic;
}

QString TChart::LeftAxisLabel(double value) const {
    if (const auto* format = dynamic_cast<const LabelFormat*>(plot_->yAxis->ticker().data())) {
        return format->Label(value);
    }
    return QLocale().toString(value, 'g');
}

void TChart::Refresh() {
    if (isVisible()) {
        Replot();
    } else {
        stale_ = true;
    }
}

QImage TChart::Picture() {
    if (stale_) Replot();
    return grab().toImage();
}

void TChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) Replot();
}

bool TChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Leave) HideReadout();
    return QWidget::eventFilter(watched, event);
}

void TChart::Replot() {
    stale_ = false;
    HideReadout();
    const bool any = std::any_of(xs_.begin(), xs_.end(), [](const auto& x) { return !x.empty(); });
    if (any) {
        plot_->rescaleAxes();
        if (LeftAxisLogarithmic()) FitLogarithmicRange();
        if (fixedY_) plot_->yAxis->setRange(fixedY_->lower, fixedY_->upper);
        fullX_ = HorizontalView();
        fullY_ = VerticalView();
    } else if (fullX_ && fullY_) {
        // Nothing to fit: the axes stand as the last full view left them.
        plot_->xAxis->setRange(fullX_->lower, fullX_->upper);
        plot_->yAxis->setRange(fullY_->lower, fullY_->upper);
    }
    plot_->replot();
}

// Densities reach far below a double's decade span of the largest one; the library keeps
// its old range when the ratio of the ends overflows, so the lower end is held within it.
void TChart::FitLogarithmicRange() {
    QCPRange range;
    bool any = false;
    for (int i = 0; i < plot_->graphCount(); ++i) {
        bool found = false;
        const QCPRange r = plot_->graph(i)->getValueRange(found, QCP::sdPositive);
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

TChart::AxisSpan TChart::HorizontalView() const {
    return {plot_->xAxis->range().lower, plot_->xAxis->range().upper};
}

TChart::AxisSpan TChart::VerticalView() const {
    return {plot_->yAxis->range().lower, plot_->yAxis->range().upper};
}

QWidget* TChart::PlotArea() const {
    return plot_;
}

QRect TChart::PlotRect() const {
    return plot_->axisRect()->rect();
}

QPointF TChart::PointPosition(int i, int point) const {
    return {plot_->xAxis->coordToPixel(PointX(i, point)),
            plot_->yAxis->coordToPixel(PointY(i, point))};
}

QString TChart::Readout() const {
    return readout_->isVisible() ? readout_->text() : QString();
}

std::vector<SeriesPoints> TChart::Points() const {
    std::vector<SeriesPoints> points;
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        // A hidden series is not drawn, so it is not read out either.
        if (plot_->graph(static_cast<int>(i))->visible()) {
            points.push_back({xs_[i], ys_[i]});
        } else {
            points.push_back({});
        }
    }
    return points;
}

void TChart::ShowReadoutAt(const QPointF& pos) {
    const std::vector<SeriesPoints> points = Points();
    const std::optional<PointRef> nearest =
        NearestPoint(points, ViewOf(*plot_->xAxis), ViewOf(*plot_->yAxis), pos.x(), pos.y());
    // The points on the view's edges lie on the axis rect's border: a little margin.
    const QRectF inside = QRectF(plot_->axisRect()->rect()).adjusted(-3, -3, 3, 3);
    if (!nearest || !inside.contains(pos)) {
        HideReadout();
        return;
    }
    const double x = points[nearest->series].x[nearest->index];
    const double y = points[nearest->series].y[nearest->index];
    readout_->setText(Q(ReadoutText(quantities_[nearest->series], x, y)));
    readout_->adjustSize();
    // Beside the mouse, turned back inside the plot near its right and bottom edges.
    QPoint at = pos.toPoint() + QPoint(kReadoutOffset, kReadoutOffset);
    if (at.x() + readout_->width() > plot_->width()) {
        at.setX(std::max(0, pos.toPoint().x() - kReadoutOffset - readout_->width()));
    }
    if (at.y() + readout_->height() > plot_->height()) {
        at.setY(std::max(0, pos.toPoint().y() - kReadoutOffset - readout_->height()));
    }
    readout_->move(at);
    readout_->show();
    readout_->raise();
    tracer_->position->setCoords(x, y);
    tracer_->setVisible(true);
    plot_->layer(QStringLiteral("overlay"))->replot();
}

void TChart::HideReadout() {
    readout_->hide();
    if (tracer_->visible()) {
        tracer_->setVisible(false);
        plot_->layer(QStringLiteral("overlay"))->replot();
    }
}

QString TChart::PointsText() const {
    std::vector<SeriesQuantity> quantities;
    std::vector<SeriesPoints> points;
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        if (!plot_->graph(static_cast<int>(i))->visible()) continue;
        quantities.push_back(quantities_[i]);
        points.push_back({xs_[i], ys_[i]});
    }
    return Q(PointsTable(quantities, points));
}

void TChart::CopyPoints() {
    QGuiApplication::clipboard()->setText(PointsText());
}

// The title bar as the window shows it, then the plot below it.
void TChart::Paint(QCPPainter& painter, const QSize& size) {
    const int titleHeight = title_->isVisible() ? title_->height() : 0;
    const QRect band(0, 0, size.width(), titleHeight);
    painter.fillRect(band, title_->palette().color(QPalette::Window));
    painter.setPen(title_->palette().color(QPalette::WindowText));
    painter.setFont(title_->font());
    painter.drawText(band, Qt::AlignCenter, title_->text());
    painter.save();
    painter.translate(0, titleHeight);
    plot_->toPainter(&painter, size.width(), size.height() - titleHeight);
    painter.restore();
}

bool TChart::SavePicture(const QString& fileName) {
    if (!IsPictureName(fileName)) return false;
    if (stale_) Replot();
    HideReadout();
    const QSize size = this->size();
    PictureSource source{
        size, title_->text(), [&](QPaintDevice& device, double scale, PictureKind kind) {
            // This SVG engine ignores clipping: the lines are cut at the view's edges first,
            // and the series get their own points back however the drawing ends.
            std::vector<QSharedPointer<QCPGraphDataContainer>> kept;
            struct Restore {
                QCustomPlot* plot;
                std::vector<QSharedPointer<QCPGraphDataContainer>>& kept;
                ~Restore() {
                    for (std::size_t i = 0; i < kept.size(); ++i)
                        plot->graph(static_cast<int>(i))->setData(kept[i]);
                }
            } restore{plot_, kept};
            if (kind == PictureKind::Svg) {
                for (int i = 0; i < plot_->graphCount(); ++i) {
                    kept.push_back(plot_->graph(i)->data());
                    const std::size_t at = static_cast<std::size_t>(i);
                    const SeriesData cut = ClipToView({xs_[at], ys_[at]}, ViewOf(*plot_->xAxis),
                                                      ViewOf(*plot_->yAxis));
                    QVector<QCPGraphData> points(static_cast<qsizetype>(cut.x.size()));
                    for (std::size_t k = 0; k < cut.x.size(); ++k) {
                        points[static_cast<qsizetype>(k)] = QCPGraphData(cut.x[k], cut.y[k]);
                    }
                    auto data = QSharedPointer<QCPGraphDataContainer>::create();
                    data->set(points, true);
                    plot_->graph(i)->setData(data);
                }
            }
            QCPPainter painter;
            if (!painter.begin(&device)) return false;
            painter.scale(scale, scale);
            Paint(painter, size);
            return painter.end();
        }};
    const bool written = WritePicture(fileName, source);
    // Drawing at another size left the layout of that size; the window's comes back.
    plot_->replot(QCustomPlot::rpQueuedReplot);
    return written;
}

bool TChart::IsPictureName(const QString& fileName) {
    return PictureKindOf(fileName) != PictureKind::None;
}

}  // namespace fermi::window
