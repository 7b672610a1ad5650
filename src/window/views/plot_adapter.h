// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>
#include <vector>

#include "core/views/chart_readout.h"

class QCPGraph;
class QCPItemRect;
class QCPItemText;
class QCPItemTracer;
class QCPLayoutGrid;
class QCustomPlot;
class QPaintDevice;
class QWidget;

namespace fermi::window {

// The plotting library behind one chart, and the only file that knows it: axes, line
// series and a marker, in the chart's own terms. Each point is held once, by the
// library's series; the readout, the copy and the pictures read the points back here.
class PlotAdapter final : public QObject {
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
        Linear,       // linear densities: "###,0.###", short scientific texts from 1E7 on
        Logarithmic,  // logarithmic, labels "#E+00"
    };

    // The band drawn above the plot in a picture, as the window shows the chart's title.
    struct TitleBand {
        QString text;
        QColor background;
        QColor textColour;
        QFont font;
        int height = 0;
    };

    /// The plot is a child widget of parent, named objectName.
    PlotAdapter(QWidget* parent, const QString& objectName);
    ~PlotAdapter() override;

    /// The plotting area, which takes the mouse.
    QWidget* Widget() const;

    void SetAxisTitles(const QString& bottom, const QString& left);
    void SetLeftAxis(LeftAxis kind);
    /// About how many labelled ticks the bottom axis has (the library's choice unless set).
    void SetBottomTickCount(int count);
    /// The same for the left axis, kept when SetLeftAxis changes its kind.
    void SetLeftTickCount(int count);
    void SetBackground(const QBrush& brush);
    void SetTextFont(const QFont& font);
    /// The font of the axis titles (as SetTextFont gave it).
    QFont TextFont() const;
    /// The left axis title's own font, for a title that needs a smaller one.
    void SetLeftTitleFont(const QFont& font);
    void SetLegendVisible(bool visible);
    bool LegendVisible() const;
    /// Where in the plot the legend stands first (the right side's middle unless set): it
    /// takes the first corner or side, that one first, that leaves every curve uncovered,
    /// and stands beside the plot when none does. Its texts are shortened in the middle to
    /// keep it inside the chart.
    void SetLegendPlace(Qt::Alignment place);
    QStringList LegendTexts() const;
    /// The legend's box as drawn, in Widget's coordinates; empty while hidden.
    QRect LegendRect() const;
    /// Whether the legend stands beside the plot rather than in it.
    bool LegendBeside() const;
    /// A second axis along the top that reads the temperature in K at the places of 1000/T.
    void SetTemperatureAxisShown(bool shown, const QString& title);
    bool TemperatureAxisShown() const;
    /// The labels of the top axis' ticks, in K.
    QStringList TemperatureAxisLabels() const;
    /// Zooms both axes about the view's middle: a factor above 1 shows more.
    void ZoomBy(double factor);
    /// Moves the view by the fractions of its width and height given.
    void PanBy(double dx, double dy);
    /// Lets the wheel zoom and a drag pan both axes.
    void EnableZoomAndPan();

    int AddSeries(std::string_view name, const QColor& colour);
    /// Removes the last count series.
    void RemoveLastSeries(int count);
    /// Draws series i in a dash pattern and width of its own.
    void SetSeriesStyle(int i, Qt::PenStyle style, double width);
    /// Draws series i as open circles of `size` pixels without a line (measured points).
    void SetSeriesMarkers(int i, double size);
    /// Whether series i has an entry in the legend (while shown).
    void SetSeriesInLegend(int i, bool inLegend);
    /// Draws series i over a wider line of the outline colour, so that it stands out on
    /// any background while keeping its own colour.
    void SetSeriesOutline(int i, const QColor& outline);
    QColor SeriesOutline(int i) const;
    int SeriesCount() const;
    void ClearSeries(int i);
    void AddPoints(int i, std::span<const double> x, std::span<const double> y);
    int PointCount(int i) const;
    double PointX(int i, int point) const;
    double PointY(int i, int point) const;
    QColor SeriesColour(int i) const;
    /// The series' name in the legend.
    void SetSeriesName(int i, std::string_view name);
    void SetSeriesShown(int i, bool shown);
    bool SeriesShown(int i) const;
    bool AnyPoints() const;
    /// The points of every series, read back from the plot; a hidden series' are left
    /// empty when shownOnly.
    std::vector<SeriesData> Points(bool shownOnly) const;

    QString BottomAxisTitle() const;
    QString LeftAxisTitle() const;
    bool LeftAxisLogarithmic() const;
    QString LeftAxisLabel(double value) const;

    /// Adds a guide: a thin dashed line that is no series (neither read out nor copied),
    /// labelled on the line, as far left as its label is free of the curves and of the other
    /// labels. x ascends; y has x's length.
    void AddGuide(const QString& label, std::span<const double> x, std::span<const double> y);
    void ClearGuides();
    int GuideCount() const;
    QString GuideLabel(int i) const;

    /// Adds a band: a pale rectangle of the fill colour behind the series over the whole
    /// height from xLow to xHigh, named at its left edge by the label (or where it enters
    /// the view); like a guide, neither read out nor copied, and the view is not fitted
    /// to it.
    void AddBand(const QString& label, double xLow, double xHigh, const QColor& fill);
    void ClearBands();
    int BandCount() const;
    QString BandLabel(int i) const;
    /// Where each guide's and then each band's label is drawn now, in Widget's coordinates.
    std::vector<QRect> LabelRects() const;

    /// Fits both axes to the points and guides (on a logarithmic axis, to the drawable
    /// points).
    void FitToPoints();
    AxisSpan HorizontalView() const;
    AxisSpan VerticalView() const;
    void SetHorizontalView(const AxisSpan& span);
    void SetVerticalView(const AxisSpan& span);
    /// The axes as drawn, for finding the point under the mouse.
    AxisView HorizontalAxis() const;
    AxisView VerticalAxis() const;
    /// The rectangle inside the axes, in Widget's coordinates.
    QRect PlotRect() const;
    QPointF PointPosition(int i, int point) const;

    /// Draws everything now.
    void Redraw();
    /// Draws everything when the event loop comes back.
    void RedrawLater();
    /// Marks the point (x, y), redrawing the marker only.
    void ShowMarker(double x, double y);
    void HideMarker();

    /// Draws the title band and the plot below it onto device at scale; with
    /// cutLines the lines are cut at the view's edges first, for engines that cannot clip.
    bool PaintOn(QPaintDevice& device, double scale, const TitleBand& band, QSize size,
                 bool cutLines);

    /// Where the points of the shown series are drawn now, in Widget's coordinates (at most
    /// a few thousand of each series).
    std::vector<QPointF> CurvePixels() const;

  signals:
    void WheelTurned();
    void DoubleClicked();
    /// The left button went down and up at pos without dragging the view.
    void Clicked(const QPointF& pos);
    /// The mouse moved to pos; buttonsHeld when a button is down (a drag).
    void MouseMoved(const QPointF& pos, bool buttonsHeld);
    void ContextMenuRequested(const QPoint& pos);

  private:
    void FitLogarithmicRange();
    // The left axis' tick count that SetLeftTickCount chose; 0 for the library's.
    int leftTickCount_ = 0;
    // Before each drawing: the legend in the emptiest place; after the layout: the labels
    // of the guides and bands where they hide neither each other nor the curves.
    void PlaceLegend();
    void PlaceLabels();
    void AddToLegend(QCPGraph* graph);

    // A guide's line and its label.
    struct Guide {
        QCPGraph* line;
        QCPItemText* label;
    };

    QCustomPlot* plot_;
    QCPItemTracer* marker_;
    QPointF pressedAt_{-1, -1};  // where the left button went down
    // Curves run along the top and the bottom; the middle of the right side stays freest.
    Qt::Alignment legendPlace_ = Qt::AlignRight | Qt::AlignVCenter;
    // The column beside the plot that holds the legend when no place in the plot is free.
    QCPLayoutGrid* side_ = nullptr;
    bool beside_ = false;
    std::vector<QCPGraph*> series_;
    std::vector<Guide> guides_;
    // A band's area, its label and its left end.
    struct Band {
        QCPItemRect* area;
        QCPItemText* label;
        double xLow;
    };
    std::vector<Band> bands_;
};

}  // namespace fermi::window
