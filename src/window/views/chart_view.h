// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/views/analysis_guides.h"
#include "core/views/chart_readout.h"
#include "core/views/level_lines.h"
#include "window/views/plot_adapter.h"

class QLabel;
class QMenu;

namespace fermi::window {

class ChartTools;

// A series drawn after the chart's own in a colour and dash of its own (a result being
// compared): read out and copied like the chart's own, named in the legend by `legend`
// (no entry when empty).
struct ExtraSeries {
    SeriesQuantity quantity;
    std::string legend;
    QColor colour;
    Qt::PenStyle style = Qt::DashLine;
    SeriesData points;
    bool markers = false;  // drawn as points without a line (measured data)
};

// A line chart with a title bar, two axis titles and series addressed by index; the
// window speaks to charts through it. The plot itself is drawn by its PlotAdapter, the
// mouse is handled by its ChartTools, and pictures go through the picture writer.
class ChartView final : public QWidget {
    Q_OBJECT

  public:
    using AxisSpan = PlotAdapter::AxisSpan;
    using LeftAxis = PlotAdapter::LeftAxis;
    // Which way a background gradient runs from its first to its second colour.
    enum class Gradient { TopToBottom, BottomToTop };

    explicit ChartView(std::string_view name, QWidget* parent = nullptr);
    ~ChartView() override;

    /// The title bar: a window text (QT_TRANSLATE_NOOP) in the language chosen, again after
    /// a switch.
    void SetTitle(const char* text, const QColor& background, const QColor& textColour);
    /// The axis titles, window texts, each with its unit after it when one is given (a
    /// window text too, such as "（m⁻³）"): the unit is added beside the title, which stays
    /// as it is.
    void SetAxisTitles(const char* bottom, const char* left, const char* bottomUnit = nullptr,
                       const char* leftUnit = nullptr);
    /// A note in a band under the title (none for an empty one): the result shown belongs
    /// to earlier inputs, say. Pictures leave it out.
    void SetNote(const QString& note);
    QString Note() const;
    void SetLeftAxis(LeftAxis kind);
    void SetBackground(const QColor& from, const QColor& to, Gradient direction);
    /// Font of the title, the axis titles and the axis labels.
    void SetTextFont(const QFont& font);
    /// The points' x is the temperature in K instead of 1000/T (the bottom axis' title
    /// says so); the readout and the copy write T and 1000/T either way.
    void SetTemperatureAxis();
    /// About how many labelled ticks the left axis has, for a chart too low for the
    /// library's five.
    void SetLeftTickCount(int count);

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
    /// Draws series i as points without a line (measured data).
    void SetSeriesMarkers(int i);
    /// Draws series i over a wider line of the outline colour, keeping its own colour.
    void SetSeriesOutline(int i, const QColor& outline);
    /// The outline of series i; invalid when it has none.
    QColor SeriesOutline(int i) const;
    /// How series i is named (also in the legend) and written in the readout and the copy.
    void SetSeriesQuantity(int i, const SeriesQuantity& quantity);
    /// Names series i in the legend apart from its quantity's name, which the readout and
    /// the copy keep (empty: the name again).
    void SetSeriesLegend(int i, std::string_view legend);
    /// Shows or hides series i together with its legend entry.
    void SetSeriesShown(int i, bool shown);
    void SetLegendVisible(bool visible);
    /// Where in the plot the legend stands (the right side's middle unless set).
    void SetLegendPlace(Qt::Alignment place);
    /// The left axis' range in the full view; without one the view fits the points.
    void SetFullVerticalView(const AxisSpan& span);
    /// The full view's left axis starts no lower than floor (the points below stay, a
    /// zoom-out or the whole view away).
    void SetViewFloor(double floor);

    /// Replaces the extra series drawn after the chart's own; the legend shows while any
    /// has an entry in it. Call Refresh to fit the view to them.
    void SetExtraSeries(std::vector<ExtraSeries> series);
    int ExtraSeriesCount() const { return extraCount_; }
    /// The texts of the legend's entries, in order.
    QStringList LegendTexts() const;
    /// The legend's box, in PlotArea's coordinates; empty while hidden.
    QRect LegendRect() const;
    /// Whether the legend stands beside the plot, no place in it leaving the curves free.
    bool LegendBeside() const;
    /// Where the guides' and then the bands' labels are drawn, in PlotArea's coordinates.
    std::vector<QRect> LabelRects() const;
    /// Where the shown series' points are drawn, in PlotArea's coordinates (sampled).
    std::vector<QPointF> CurvePixels() const;

    /// The temperature axis in K along the top (the context menu's switch).
    void SetTemperatureAxisShown(bool shown);
    bool TemperatureAxisShown() const;
    QStringList TemperatureAxisLabels() const;

    /// Lines drawn beside the series as thin labelled dashes (levels, edges): no series,
    /// so neither read out nor copied. They replace the earlier ones; shown when the
    /// guides are switched on.
    void SetGuides(std::vector<LevelLine> guides);
    void SetGuidesShown(bool shown);
    bool GuidesShown() const { return guidesShown_; }
    /// The guides drawn now and their labels.
    int GuideCount() const;
    QString GuideLabel(int i) const;

    /// Regions shaded behind the series, each in its own pale colour and named: no series,
    /// so neither read out nor copied. They replace the earlier ones; shown when the bands
    /// are switched on. Call Refresh (or redraw otherwise) to see them.
    void SetBands(std::vector<RegionShade> bands);
    void SetBandsShown(bool shown);
    bool BandsShown() const { return bandsShown_; }
    /// The bands drawn now and their labels.
    int BandCount() const;
    QString BandLabel(int i) const;

    QString Title() const;
    QString BottomAxisTitle() const;
    QString LeftAxisTitle() const;
    bool LeftAxisLogarithmic() const;
    /// The text of a left-axis label at value, as the chart draws it.
    QString LeftAxisLabel(double value) const;

    /// Fits the axes to every point, below the view floor too, and redraws.
    void ShowWholeView();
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
    /// False when the extension is none of these or the file cannot be written; then
    /// the file is as it was.
    bool SavePicture(const QString& fileName);
    /// Whether a file name's extension names a picture kind SavePicture writes.
    static bool IsPictureName(const QString& fileName);
    /// The context menu with its commands; the window may add its own.
    QMenu* ContextMenu() const;
    /// The plotting area, which takes the mouse.
    QWidget* PlotArea() const;
    /// The rectangle inside the axes, in PlotArea's coordinates.
    QRect PlotRect() const;
    /// Where point `point` of series i is drawn now, in PlotArea's coordinates.
    QPointF PointPosition(int i, int point) const;
    /// The x of the shown point drawn nearest pos (PlotArea's coordinates); none when no
    /// point is in view.
    std::optional<double> NearestX(const QPointF& pos) const;

  signals:
    /// The context menu's "save as picture" was chosen; the window asks for a file name.
    void PictureRequested();
    /// A click chose the point nearest it (among the points in view); x of that point.
    void PointClicked(double x);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowTexts();
    void Replot();
    void FitView();
    void DrawGuides();
    void DrawBands();

    QLabel* title_;
    QLabel* note_;
    PlotAdapter* plot_;
    const char* titleSource_ = nullptr;
    const char* axisSources_[4] = {nullptr, nullptr, nullptr, nullptr};  // bottom, left, units
    std::vector<SeriesQuantity> quantities_;
    ChartTools* tools_;
    bool stale_ = false;
    std::optional<AxisSpan> fullX_, fullY_, fixedY_;
    std::optional<double> floor_;
    std::vector<LevelLine> guides_;
    bool guidesShown_ = true;
    std::vector<RegionShade> bands_;
    bool bandsShown_ = true;
    int extraCount_ = 0;
    bool legendWanted_ = false;
    bool xIsTemperature_ = false;
    bool extrasInLegend_ = false;
};

}  // namespace fermi::window
