#include "views/chart.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QLinearGradient>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt_text.h"
#include "views/plot_data.h"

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

}  // namespace

TChart::TChart(std::string_view name, QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), plot_(new QCustomPlot(this)) {
    setObjectName(Q(name));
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
    return plot_->graphCount() - 1;
}

int TChart::SeriesCount() const {
    return plot_->graphCount();
}

void TChart::ClearSeries(int i) {
    plot_->graph(i)->data()->clear();
}

void TChart::AddPoints(int i, std::span<const double> x, std::span<const double> y) {
    QVector<QCPGraphData> points(static_cast<qsizetype>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) {
        points[static_cast<qsizetype>(k)] = QCPGraphData(x[k], y[k]);
    }
    plot_->graph(i)->data()->add(points, true);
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

void TChart::Replot() {
    stale_ = false;
    plot_->rescaleAxes();
    if (LeftAxisLogarithmic()) FitLogarithmicRange();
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

}  // namespace fermi::window
