#pragma once
// Chart: a pie, bar or line chart of numbered series and points, with a
// hover label, a zoom box, panning and printing. The drawing engine stays
// behind this interface.
//
// Data
//   Series and points are counted from 1. A line or bar series of n points
//   puts point p at x = p; the point labels (one text per point, in order)
//   are written under the x axis, turned and in a small font. A pie takes
//   point 1 of each series as one slice. The value Hole draws nothing: no
//   slice, no bar, no point (a 0 is a slice of no size, still there).
//   New points start as Hole.
//
// Drawing
//   Changes are drawn once the calling code returns to the event loop. A
//   batch (setBatched(true) ... setBatched(false)) draws once at its end, at
//   once, however many changes it held.
//   A drawing costs about the plot's width in pixels, not the number of
//   points: with more points than pixels (years of daily values), each pixel
//   column shows the lowest and highest of its points, bars as one filled
//   column from the axis line, a line through its first, lowest, highest and
//   last point, so that no peak is lost. The point labels are measured once
//   per set of labels (not on every redraw: a new kind, colour or size reuses
//   the measure). hitTest(), pointPosition() and the labels always work on
//   the full data, whatever a pixel column drew.
//
// Twin charts
//   shareDataWith(other) makes this chart draw the other chart's data: one
//   data set, two views (each with its own kind, labels, zoom and layout).
//   Fill the data once, through either chart. setValues() and
//   setPointLabels() replace a whole series or label list, so filling both
//   twins with them (as a plot that names both does) leaves each point and
//   label once; addPointLabel() on both would add every label twice.
//
// Pointer
//   The left button drags a zoom box (Esc cancels it while the button is
//   held), the right button returns to the full view; zoomChanged(fullView)
//   tells either. mouseMoved(pos) reports the pointer in pixels of the chart,
//   and hitTest(pos) names the nearest point (a hit is nearer than 5 pixels).
//   clicked(pos) tells a left click: a press and release within 3 pixels
//   (no zoom box), with or without zooming.
//
// Reading at a glance
//   The numbers of a value axis step by a round number (axisStep), whatever
//   ends the form sets: an axis the form fixes keeps its ends, with its marks
//   at the round steps inside them. A line of one point draws it as a marker
//   that shows (a line has nothing else to show of it). A line or bar chart
//   without any point says so in its plot (setEmptyNote) instead of showing
//   numbers that mean nothing.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QScrollBar;

namespace chart {

constexpr double Hole = 1.0e308;

enum class Kind { Line, Bar, Pie };
enum class Axis { X, Y };

// Where a label sits beside its point.
enum class Anchor { Above, Below, Left, Right, AboveLeft, AboveRight, BelowLeft, BelowRight, Center };
// The placement for the classic chart's anchor codes: 1 above, 2 right,
// 16 below, 17 below-right, 32 above; any other code centres the label.
Anchor anchorFromCode(int code);

struct Hit {
    int series = 0;  // 0: no point
    int point = 0;
    double distance = 1e300;  // pixels from the pointer to the point (0 inside a bar or slice)
    bool isHit() const { return series >= 1 && point >= 1 && distance < 5; }
};

// How the nearest point is measured: by the straight distance, or by the
// horizontal distance alone (the point in the column under the pointer).
enum class HitFocus { XY, X };

// The step of a value axis's marks from min to max: the smallest round number
// (1, 2, 2.5 or 5 times a power of ten) that leaves at most `most` steps
// between the ends; 0 when the range is empty or not finite.
double axisStep(double min, double max, int most);
// The marks themselves: every multiple of that step from min to max.
std::vector<double> axisTicks(double min, double max, int most);
// The decimals a mark of that step needs (2.5 needs one, 0.25 two, 200 none).
int stepDecimals(double step);

// The note of a chart of a date range without any entry: "No entries between
// <first> and <last>", the days in the regional short form.
QString noEntriesNote(const QDate& first, const QDate& last);

class Chart;

// A text label attached to a data point (the hover label "OnBar").
class Label {
public:
    QString name() const { return name_; }
    QString text() const { return text_; }
    void setText(const QString& text);
    void attach(int series, int point);
    int series() const { return series_; }
    int point() const { return point_; }
    void setAnchor(Anchor anchor);
    Anchor anchor() const { return anchor_; }
    void setOffset(int pixels);  // distance from the point
    int offset() const { return offset_; }
    void setColors(const QColor& fore, const QColor& back);
    QColor foreColor() const { return fore_; }
    QColor backColor() const { return back_; }
    void setFontSize(double points);
    double fontSize() const { return fontSize_; }
    void setBorder(bool border);
    bool border() const { return border_; }
    // Where the label is drawn, in pixels of the chart; empty while it has no text.
    QRect rect() const;

private:
    friend class Chart;
    Label(Chart* chart, const QString& name) : chart_(chart), name_(name) {}
    void changed();
    Chart* chart_;
    QString name_;
    QString text_;
    int series_ = 1, point_ = 1;
    Anchor anchor_ = Anchor::Above;
    int offset_ = 10;
    QColor fore_ = Qt::black;
    QColor back_ = QColor(255, 255, 192);
    double fontSize_ = 10;
    bool border_ = false;
};

class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // ---- data (shared with a twin)
    int seriesCount() const;
    void setSeriesCount(int count);
    int pointCount(int series) const;
    void setPointCount(int series, int count);
    double value(int series, int point) const;  // Hole when there is none
    void setValue(int series, int point, double value);
    // The whole series at once: point p gets values[p - 1], no point beyond.
    void setValues(int series, const std::vector<double>& values);
    void clearPointLabels();
    void setPointLabels(const QStringList& labels);
    // The same given as one text holding the labels one after another, label
    // i ending at ends[i]: years of daily labels without a string each.
    void setPointLabels(QString texts, std::vector<qsizetype> ends);
    void addPointLabel(const QString& text);
    QStringList pointLabels() const;
    QString seriesLabel(int series) const;
    void setSeriesLabel(int series, const QString& text);
    QString title() const;
    void setTitle(const QString& text);
    QString axisTitle(Axis axis) const;
    void setAxisTitle(Axis axis, const QString& text);
    // Axis ends; NaN (the start) leaves an end to the chart.
    double axisMin(Axis axis) const;
    double axisMax(Axis axis) const;
    void setAxisMin(Axis axis, double value);
    void setAxisMax(Axis axis, double value);
    void shareDataWith(Chart* other);

    // ---- this view
    Kind kind() const;
    void setKind(Kind kind);  // the data stays
    void setSeriesColor(int series, const QColor& color);
    QColor seriesColor(int series) const;
    void setLegendVisible(bool visible);
    // The title's font (small charts need a small one).
    void setTitleFont(const QFont& font);
    QFont titleFont() const;
    // Point labels under the x axis: angle (90: upright, -45: slanting) and font.
    void setXLabelStyle(int angle, const QFont& font);
    // Room between the chart's edges and the plot, in pixels.
    void setPlotMargins(const QMargins& margins);
    QMargins plotMargins() const;
    // What a line or bar chart without any point shows in its plot (the axes
    // then show no numbers): "No entries" unless set.
    void setEmptyNote(const QString& text);
    QString emptyNote() const;
    // The note as the chart shows it now: empty while it has a point, and for a pie.
    QString shownNote() const;
    void setBatched(bool batched);
    bool isBatched() const;
    int redrawCount() const;  // how often the chart was drawn (for tests)

    // ---- labels
    Label* addLabel(const QString& name);
    Label* label(const QString& name) const;
    void removeLabel(const QString& name);

    // ---- pointer, zoom and panning (pixels of the chart)
    Hit hitTest(const QPoint& pos, HitFocus focus = HitFocus::XY) const;
    QPointF pointPosition(int series, int point) const;  // where a point is drawn
    QRect plotArea() const;
    void zoomTo(const QRect& box);
    void resetZoom();
    bool isZoomed() const;
    void setZoomEnabled(bool enabled);  // pies never zoom
    // Moves the view by pixels (positive: towards larger x, smaller y).
    void panBy(int dx, int dy);
    // Makes a scroll bar pan the chart: its range is the plot's pixels, a
    // step 5, a page 30; it is enabled while the chart is zoomed in.
    void attachScrollBar(QScrollBar* bar, Qt::Orientation orientation = Qt::Horizontal);

    // ---- output
    void render(QPainter* painter, const QRectF& target);
    QImage toImage(const QSize& size = {});
    // The whole chart on one page of the printer; false when it cannot print.
    bool print(QPrinter* printer);
    // Asks with the print dialog first (through the program's modal dialogs);
    // false when cancelled.
    bool printWithDialog(QPrinter* printer);

signals:
    void zoomChanged(bool fullView);
    void mouseMoved(const QPoint& pos);
    void clicked(const QPoint& pos);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Label;
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace chart
