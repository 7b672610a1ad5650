// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "views/chart_readout.h"

class QAction;
class QCPItemTracer;
class QCPPainter;
class QCustomPlot;
class QLabel;
class QMenu;

namespace fermi::window {

// A line chart with a title bar, two axis titles and series addressed by index. This is the
// only class that knows the plotting library; the window speaks to charts through it.
// Beyond drawing: the wheel zooms and a drag pans both axes, a double-click restores the
// full view, hovering shows the nearest point, and a context menu saves a picture or
// copies the points.
class TChart final : public QWidget {
    Q_OBJECT

  public:
    // The value range an axis shows.
    struct AxisSpan {
        double lower = 0;
        double upper = 0;
        bool operator==(const AxisSpan&) const = default;
    };

    // How the left axis is scaled and labelled.
    enum class LeftAxis {
        Default,      // linear, the library's own labels
        Linear,       // linear, labels "###,0.###"
        Logarithmic,  // logarithmic, labels "#E+00"
    };
    // Which way a background gradient runs from its first to its second colour.
    enum class Gradient { TopToBottom, BottomToTop };

    explicit TChart(std::string_view name, QWidget* parent = nullptr);
    ~TChart() override;

    void SetTitle(std::string_view text, const QColor& background, const QColor& textColour);
    void SetAxisTitles(std::string_view bottom, std::string_view left);
    void SetLeftAxis(LeftAxis kind);
    void SetBackground(const QColor& from, const QColor& to, Gradient direction);
    /// Font of the title, the axis titles and the axis labels.
    void SetTextFont(const QFont& font);

    /// Adds a line series drawn in colour; returns its index.
    int AddSeries(std::string_view name, const QColor& colour);
    int SeriesCount() const;
    /// Removes all points of series i.
    void ClearSeries(int i);
    /// Adds points to series i in one step; x must be ascending, y has x's length.
    void AddPoints(int i, std::span<const double> x, std::span<const double> y);
    int PointCount(int i) const;
    double PointX(int i, int point) const;
    double PointY(int i, int point) const;
    QColor SeriesColour(int i) const;
    /// How series i is named (also in the legend) and written in the readout and the copy.
    void SetSeriesQuantity(int i, const SeriesQuantity& quantity);
    /// Shows or hides series i together with its legend entry.
    void SetSeriesShown(int i, bool shown);
    void SetLegendVisible(bool visible);
    /// The left axis' range in the full view; without one the view fits the points.
    void SetFullVerticalView(const AxisSpan& span);

    QString Title() const;
    QString BottomAxisTitle() const;
    QString LeftAxisTitle() const;
    bool LeftAxisLogarithmic() const;
    /// The text of a left-axis label at value, as the chart draws it.
    QString LeftAxisLabel(double value) const;

    /// Fits the axes to the points (the full view) and redraws; a hidden chart redraws
    /// when next shown. Without points the axes return to the last full view.
    void Refresh();
    /// The chart as drawn now, at its current size.
    QImage Picture();

    /// The ranges the axes show now.
    AxisSpan HorizontalView() const;
    AxisSpan VerticalView() const;
    /// The readout of the point nearest the mouse; empty when none is shown.
    QString Readout() const;
    /// The points of all series as tab-separated lines with a header line.
    QString PointsText() const;
    /// Puts PointsText on the clipboard.
    void CopyPoints();
    /// Writes the chart with its title as a picture, PNG, SVG or PDF by the name's
    /// extension, at twice the chart's size for PNG and at its size for the others.
    /// False when the extension is none of these or the file cannot be written.
    bool SavePicture(const QString& fileName);
    /// Whether a file name's extension names a picture kind SavePicture writes.
    static bool IsPictureName(const QString& fileName);
    /// The context menu with its two commands.
    QMenu* ContextMenu() const { return menu_; }
    /// The plotting area, which takes the mouse.
    QWidget* PlotArea() const;
    /// The rectangle inside the axes, in PlotArea's coordinates.
    QRect PlotRect() const;
    /// Where point `point` of series i is drawn now, in PlotArea's coordinates.
    QPointF PointPosition(int i, int point) const;

  signals:
    /// The context menu's "save as picture" was chosen; the window asks for a file name.
    void PictureRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Replot();
    void FitLogarithmicRange();
    void ShowReadoutAt(const QPointF& pos);
    void HideReadout();
    void Paint(QCPPainter& painter, const QSize& size);
    std::vector<SeriesPoints> Points() const;

    QLabel* title_;
    QCustomPlot* plot_;
    QLabel* readout_;
    QCPItemTracer* tracer_;
    QMenu* menu_;
    bool stale_ = false;
    // Every series' points again, as plain arrays for the readout and the copy.
    std::vector<std::vector<double>> xs_, ys_;
    std::vector<SeriesQuantity> quantities_;
    std::optional<AxisSpan> fullX_, fullY_, fixedY_;
};

}  // namespace fermi::window
