#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <span>
#include <string_view>

class QCustomPlot;
class QLabel;

namespace fermi::window {

// A line chart with a title bar, two axis titles and series addressed by index. This is the
// only class that knows the plotting library; the window speaks to charts through it.
class TChart final : public QWidget {
    Q_OBJECT

  public:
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

    QString Title() const;
    QString BottomAxisTitle() const;
    QString LeftAxisTitle() const;
    bool LeftAxisLogarithmic() const;
    /// The text of a left-axis label at value, as the chart draws it.
    QString LeftAxisLabel(double value) const;

    /// Fits the axes to the points and redraws; a hidden chart redraws when next shown.
    void Refresh();
    /// The chart as drawn now, at its current size.
    QImage Picture();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Replot();
    void FitLogarithmicRange();

    QLabel* title_;
    QCustomPlot* plot_;
    bool stale_ = false;
};

}  // namespace fermi::window
