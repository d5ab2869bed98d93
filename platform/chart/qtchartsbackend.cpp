// The chart's drawing engine on Qt Charts.

#include "platform/chart/chartimpl.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace chart::detail {

namespace {

// Paints the chart's overlay above everything the engine draws.
class OverlayItem : public QGraphicsItem {
public:
    explicit OverlayItem(QChart* chart) : chart_(chart) { setZValue(1000); }
    QRectF boundingRect() const override { return chart_->rect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (paint_) paint_(painter);
    }
    void setPainter(std::function<void(QPainter*)> p) { paint_ = std::move(p); }
    void geometryChanged() { prepareGeometryChange(); }

private:
    QChart* chart_;
    std::function<void(QPainter*)> paint_;
};

// Draws the lines or bars of every series in one item, from a copy of the
// chart's values, in the axes' current ranges (zoomed or panned alike). The
// engine's own series make an item of every bar and trace the outline of a
// whole line on each update, which with years of daily points costs far more
// than the drawing itself; this item's cost follows the plot's width:
//  - a line of more points than the plot has pixels keeps, per pixel column,
//    the first, lowest, highest and last point, which draws the same line;
//  - bars narrower than a pixel fill each pixel column from the axis line to
//    the largest and to the smallest bar in it (its minimum and maximum);
//    wider bars are drawn one by one, those in view only.
// Point p of series s of n stands at x = p; a bar is 0.8 wide, split into n
// slots. Holes draw nothing: a line runs on to its next point.
class SeriesItem : public QGraphicsItem {
public:
    SeriesItem(QChart* chart, const QValueAxis* x, const QValueAxis* y)
        : QGraphicsItem(chart), chart_(chart), x_(x), y_(y) {
        setZValue(4);  // above the grid, as the engine's own series
    }
    // The plot, and room around it for a lone point's marker on its edge.
    QRectF boundingRect() const override {
        const double r = LoneMarkerRoom;
        return chart_->plotArea().adjusted(-r, -r, r, r);
    }
    void setSeries(Kind kind, std::vector<std::vector<double>> values, std::vector<QColor> colors) {
        kind_ = kind;
        values_ = std::move(values);
        colors_ = std::move(colors);
        prepareGeometryChange();
        update();
    }
    void clear() { setSeries(Kind::Line, {}, {}); }
    void geometryChanged() { prepareGeometryChange(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (values_.empty()) return;
        const QRectF plot = chart_->plotArea();
        const double xMin = x_->min(), xMax = x_->max(), yMin = y_->min(), yMax = y_->max();
        if (plot.isEmpty() || xMax <= xMin || yMax <= yMin) return;
        Mapping m{plot, xMin, plot.width() / (xMax - xMin), yMin, plot.height() / (yMax - yMin)};
        // The points that can show: those in the x range and one beyond each end.
        const int first = std::max(1, int(std::floor(xMin)) - 1);
        const int last = int(std::ceil(xMax)) + 1;
        painter->save();
        painter->setClipRect(plot);
        for (size_t s = 0; s < values_.size(); ++s) {
            const std::vector<double>& v = values_[s];
            const int end = std::min(last, int(v.size()));
            if (kind_ == Kind::Bar)
                paintBars(painter, m, v, first, end, int(s), int(values_.size()), colors_[s]);
            else
                paintLine(painter, m, v, first, end, colors_[s]);
        }
        painter->restore();
    }

private:
    struct Mapping {
        QRectF plot;
        double xMin, perX, yMin, perY;
        double x(double value) const { return plot.left() + (value - xMin) * perX; }
        double y(double value) const { return plot.bottom() - (value - yMin) * perY; }
    };

    static void paintLine(QPainter* painter, const Mapping& m, const std::vector<double>& v, int first, int end,
                          const QColor& color) {
        int shown = 0;
        for (double value : v) shown += value < Hole ? 1 : 0;
        QList<QPointF> line;
        if (end - first + 1 > 2 * int(m.plot.width())) {
            // Per pixel column: first, lowest, highest, last, in the order they came.
            struct Column {
                int p = -1, lowP = 0, highP = 0, lastP = 0;
            } column;
            double at = -1e300;
            auto flush = [&] {
                if (column.p < 0) return;
                int order[4] = {column.p, column.lowP, column.highP, column.lastP};
                std::sort(order, order + 4);
                int previous = -1;
                for (int p : order) {
                    if (p == previous) continue;
                    previous = p;
                    line.append(QPointF(m.x(p), m.y(v[size_t(p) - 1])));
                }
            };
            for (int p = first; p <= end; ++p) {
                const double value = v[size_t(p) - 1];
                if (value >= Hole) continue;
                const double pixel = std::floor(m.x(p));
                if (pixel != at) {
                    flush();
                    at = pixel;
                    column = {p, p, p, p};
                    continue;
                }
                if (value < v[size_t(column.lowP) - 1]) column.lowP = p;
                if (value > v[size_t(column.highP) - 1]) column.highP = p;
                column.lastP = p;
            }
            flush();
        } else {
            for (int p = first; p <= end; ++p)
                if (v[size_t(p) - 1] < Hole) line.append(QPointF(m.x(p), m.y(v[size_t(p) - 1])));
        }
        painter->setPen(QPen(color, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(line.constData(), int(line.size()));
        if (shown == 1) {
            // One point (one day, one workout) has no line to show it: a
            // marker the eye finds at once, whole even where the point lies
            // on the plot's edge (a ceiling a few pounds above the one
            // workout, a day of 0 on the floor). A point outside the plot
            // stays hidden.
            painter->save();
            const double r = LoneMarkerRoom;
            painter->setClipRect(m.plot.adjusted(-r, -r, r, r));
            painter->setPen(QPen(color.darker(150), 1.5));
            painter->setBrush(color);
            const QRectF inside = m.plot.adjusted(-0.5, -0.5, 0.5, 0.5);
            for (const QPointF& pt : line)
                if (inside.contains(pt)) painter->drawEllipse(pt, LoneMarkerRadius, LoneMarkerRadius);
            painter->restore();
        } else if (shown <= 60) {
            // A short series shows its points.
            painter->setBrush(color);
            for (const QPointF& pt : line) painter->drawEllipse(pt, 1.2, 1.2);
        }
    }
    static constexpr double LoneMarkerRadius = 4.5;
    static constexpr double LoneMarkerRoom = LoneMarkerRadius + 1.5;  // and its outline

    static void paintBars(QPainter* painter, const Mapping& m, const std::vector<double>& v, int first, int end,
                          int series, int seriesCount, const QColor& color) {
        const double slot = 0.8 / seriesCount;
        const double base = m.y(std::clamp(0.0, m.yMin, m.yMin + m.plot.height() / m.perY));
        QList<QRectF> rects;
        if (slot * m.perX >= 1.0) {
            // A border only where it leaves room for the fill.
            painter->setPen(slot * m.perX >= 3.0 ? QPen(color.darker(130)) : QPen(Qt::NoPen));
            for (int p = first; p <= end; ++p) {
                const double value = v[size_t(p) - 1] < Hole ? v[size_t(p) - 1] : 0;
                const double left = p - 0.4 + slot * series;
                rects.append(QRectF(QPointF(m.x(left), m.y(value)), QPointF(m.x(left + slot), base)).normalized());
            }
        } else {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(Qt::NoPen);
            const size_t columns = size_t(std::ceil(m.plot.width())) + 1;
            std::vector<double> high(columns, 0.0), low(columns, 0.0);
            std::vector<bool> used(columns, false);
            for (int p = first; p <= end; ++p) {
                const double value = v[size_t(p) - 1];
                if (value >= Hole) continue;
                const double c = std::floor(m.x(p - 0.4 + slot * (series + 0.5)) - m.plot.left());
                if (c < 0 || c >= double(columns)) continue;
                const size_t i = size_t(c);
                used[i] = true;
                high[i] = std::max(high[i], value);
                low[i] = std::min(low[i], value);
            }
            for (size_t c = 0; c < columns; ++c) {
                if (!used[c]) continue;
                const double top = m.y(high[c]), bottom = m.y(low[c]);
                rects.append(QRectF(std::floor(m.plot.left()) + double(c), std::min(top, bottom), 1.0,
                                    std::max(1.0, std::abs(bottom - top))));
            }
        }
        painter->setBrush(color);
        painter->drawRects(rects);
    }

    QChart* chart_;
    const QValueAxis* x_;
    const QValueAxis* y_;
    Kind kind_ = Kind::Line;
    std::vector<std::vector<double>> values_;
    std::vector<QColor> colors_;
};

class QtChartsBackend : public Backend {
public:
    explicit QtChartsBackend(QWidget* parent) : chart_(new QChart()), view_(new QChartView(chart_, parent)) {
        view_->setFrameShape(QFrame::NoFrame);
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setRubberBand(QChartView::NoRubberBand);
        view_->viewport()->setMouseTracking(true);
        chart_->legend()->hide();
        chart_->setBackgroundRoundness(0);
        // The theme's background is a gradient from white to white: the same
        // white filled plainly, without working out a gradient per pixel.
        if (const QGradient* g = chart_->backgroundBrush().gradient()) {
            const QGradientStops stops = g->stops();
            const bool plain = std::all_of(stops.begin(), stops.end(),
                                           [&](const QGradientStop& stop) { return stop.second == stops.front().second; });
            if (!stops.isEmpty() && plain) chart_->setBackgroundBrush(stops.front().second);
        }
        chart_->layout()->setContentsMargins(0, 0, 0, 0);
        overlay_ = new OverlayItem(chart_);
        chart_->scene()->addItem(overlay_);
        QObject::connect(chart_, &QChart::plotAreaChanged, chart_, [this] {
            overlay_->geometryChanged();
            overlay_->update();
        });
        xAxis_ = new QValueAxis(chart_);
        yAxis_ = new QValueAxis(chart_);
        numberBrush_ = yAxis_->labelsBrush();
        for (QValueAxis* a : {xAxis_, yAxis_}) {
            a->setLabelFormat(QStringLiteral("%g"));
            a->setTickAnchor(0);
            QObject::connect(a, &QValueAxis::rangeChanged, chart_, [this] { overlay_->update(); });
        }
        chart_->addAxis(xAxis_, Qt::AlignBottom);
        chart_->addAxis(yAxis_, Qt::AlignLeft);
        series_ = new SeriesItem(chart_, xAxis_, yAxis_);
        QObject::connect(chart_, &QChart::plotAreaChanged, chart_, [this] {
            series_->geometryChanged();
            series_->update();
        });
        for (QValueAxis* a : {xAxis_, yAxis_})
            QObject::connect(a, &QValueAxis::rangeChanged, chart_, [this] { series_->update(); });
    }

    QWidget* widget() override { return view_; }
    QWidget* mouseSurface() override { return view_->viewport(); }

    void fitTo(const QSize& size) override {
        if (size.isEmpty()) return;
        if (view_->size() != size) view_->resize(size);
        if (chart_->size().toSize() != size) {
            chart_->resize(size);
            view_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
        }
        chart_->layout()->activate();
        // The plot's size decides how many marks its axes have room for; new
        // marks may need other room for their numbers.
        if (updateTicks()) chart_->layout()->activate();
    }

    void draw(const ChartData& data, const ViewSettings& view) override {
        if (chart_->isZoomed()) changeRanges([&] { chart_->zoomReset(); });
        // The series of the last drawing go, but for the empty carrier on the
        // axes: taking it off and on again would lay the chart out anew.
        const bool pie = view.kind == Kind::Pie;
        for (QAbstractSeries* series : chart_->series()) {
            if (series == carrier_ && !pie) continue;
            chart_->removeSeries(series);
            delete series;
        }
        if (pie) carrier_ = nullptr;
        series_->clear();
        // Each of these lays the chart out anew, changed or not.
        if (chart_->title() != data.title) chart_->setTitle(data.title);
        if (view.titleFontSet && chart_->titleFont() != view.titleFont) chart_->setTitleFont(view.titleFont);
        if (chart_->margins() != view.margins) chart_->setMargins(view.margins);
        chart_->legend()->setVisible(view.legend);
        auto colorOf = [&](int s) {
            const auto it = view.colors.find(s);
            return it != view.colors.end() ? it->second : defaultColor(s);
        };
        const int seriesCount = int(data.values.size());
        // A pie has no axes: they give their room back to it.
        if (pie && axesShown_) {
            chart_->removeAxis(xAxis_);
            chart_->removeAxis(yAxis_);
            // Removing an axis hands it back to us: the chart keeps owning it
            // while it is not shown, so it goes with the chart.
            xAxis_->setParent(chart_);
            yAxis_->setParent(chart_);
            axesShown_ = false;
        } else if (!pie && !axesShown_) {
            chart_->addAxis(xAxis_, Qt::AlignBottom);
            chart_->addAxis(yAxis_, Qt::AlignLeft);
            axesShown_ = true;
        }
        if (pie) {
            auto* series = new QPieSeries();
            series->setPieSize(0.8);
            for (int s = 1; s <= seriesCount; ++s) {
                const std::vector<double>& v = data.values[s - 1];
                if (v.empty() || v[0] >= Hole) continue;  // a hole: no slice at all
                QPieSlice* slice = series->append(label(data, s), std::max(0.0, v[0]));
                slice->setColor(colorOf(s));
                slice->setBorderColor(Qt::white);
                slice->setLabelVisible(false);
            }
            chart_->addSeries(series);
        } else {
            const Ranges r = rangesFor(data, view.kind);
            changeRanges([&] {
                xAxis_->setRange(r.xMin, r.xMax);
                yAxis_->setRange(r.yMin, r.yMax);
            });
            xAxis_->setTitleText(data.axisTitles[0]);
            yAxis_->setTitleText(data.axisTitles[1]);
            // Point labels are the overlay's; the numbers show only without them.
            // An axis title keeps the numbers' room (unseen), or the axis squeezes it to nothing.
            // A chart without any point shows its note instead of numbers.
            const bool empty = !shownNote(data, view).isEmpty();
            const bool numbers = data.labelEnds.empty() && !empty;
            const bool keepRoom = !numbers && !data.axisTitles[0].isEmpty();
            xAxis_->setLabelsVisible(numbers || keepRoom);
            xAxis_->setLabelsBrush(numbers ? numberBrush_ : QBrush(Qt::transparent));
            yAxis_->setLabelsVisible(!empty || !data.axisTitles[1].isEmpty());
            yAxis_->setLabelsBrush(empty ? QBrush(Qt::transparent) : numberBrush_);
            // The series are drawn by the item of ours. The engine keeps an
            // empty series on the axes, through which it zooms and pans them,
            // and, with a legend, an empty one per series for its marker.
            std::vector<QColor> colors;
            for (int s = 1; s <= seriesCount; ++s) colors.push_back(colorOf(s));
            series_->setSeries(view.kind, data.values, std::move(colors));
            auto attach = [this](QAbstractSeries* series) {
                chart_->addSeries(series);
                series->attachAxis(xAxis_);
                series->attachAxis(yAxis_);
            };
            if (!carrier_) {
                carrier_ = new QLineSeries();
                carrier_->setPen(Qt::NoPen);
                attach(carrier_);
                for (QLegendMarker* marker : chart_->legend()->markers(carrier_)) marker->setVisible(false);
            }
            if (view.legend) {
                if (view.kind == Kind::Line) {
                    for (int s = 1; s <= seriesCount; ++s) {
                        auto* series = new QLineSeries();
                        series->setName(label(data, s));
                        series->setColor(colorOf(s));
                        attach(series);
                    }
                } else {
                    auto* series = new QBarSeries();
                    for (int s = 1; s <= seriesCount; ++s) {
                        auto* set = new QBarSet(label(data, s));
                        set->setColor(colorOf(s));
                        set->setBorderColor(colorOf(s).darker(130));
                        series->append(set);
                    }
                    attach(series);
                }
            }
        }
        overlay_->update();
    }

    void setOverlayPainter(std::function<void(QPainter*)> paint) override { overlay_->setPainter(std::move(paint)); }
    void updateOverlay() override { overlay_->update(); }

    QPointF mapValue(const QPointF& value) const override {
        const QRectF plot = chart_->plotArea();
        const double x = (value.x() - xAxis_->min()) / std::max(1e-300, xAxis_->max() - xAxis_->min());
        const double y = (value.y() - yAxis_->min()) / std::max(1e-300, yAxis_->max() - yAxis_->min());
        return QPointF(plot.left() + x * plot.width(), plot.bottom() - y * plot.height());
    }

    QRectF plotArea() const override { return chart_->plotArea(); }
    QColor labelColor() const override { return numberBrush_.color(); }
    // A zoom: round steps for the part in view.
    void zoomTo(const QRectF& box) override {
        // A smaller range under the old step has fewer marks meanwhile.
        chart_->zoomIn(box);
        updateTicks();
    }
    void resetZoom() override {
        changeRanges([&] { chart_->zoomReset(); });
    }
    bool isZoomed() const override { return chart_->isZoomed(); }
    void scroll(qreal dx, qreal dy) override {
        // The span stays: so does the step.
        chart_->scroll(dx, dy);
    }

    void render(QPainter* painter, const QRectF& target) override {
        // The scene draws itself, shown or not.
        chart_->scene()->render(painter, target, chart_->geometry(), Qt::KeepAspectRatio);
    }

private:
    // Changes the axes' ranges (a new drawing's, a zoom reset's) with a few
    // plain marks meanwhile, then gives them round steps: the engine lays out
    // the marks of a range as it changes, and the round step of a small range
    // over a large one (0.2 of 0 to 1 over 0 to 3,000 calories) would be
    // thousands of marks.
    template <class Change>
    void changeRanges(Change&& change) {
        for (QValueAxis* a : {xAxis_, yAxis_}) a->setTickType(QValueAxis::TicksFixed);
        change();
        updateTicks();
    }

    // How many steps an axis has room for: one for 70 pixels across, 40 up.
    int mostSteps(const QValueAxis* a) const {
        const QRectF plot = chart_->plotArea();
        const bool x = a == xAxis_;
        const double room = x ? plot.width() : plot.height();
        // Before the first layout the plot has no size: a few marks.
        return std::clamp(int(room / (x ? MinPixelsPerXStep : MinPixelsPerYStep)), 2, 10);
    }

    // Sets each axis's marks to a round step for its range and the room the
    // plot gives it; tells whether any changed.
    bool updateTicks() {
        bool changed = false;
        for (QValueAxis* a : {xAxis_, yAxis_}) {
            const double step = axisStep(a->min(), a->max(), mostSteps(a));
            if (step <= 0) continue;
            if (a->tickInterval() != step) {
                a->setTickInterval(step);
                changed = true;
            }
            if (a->tickType() != QValueAxis::TicksDynamic) {
                a->setTickType(QValueAxis::TicksDynamic);
                changed = true;
            }
            const QString format = QStringLiteral("%.%1f").arg(stepDecimals(step));
            if (a->labelFormat() != format) {
                a->setLabelFormat(format);
                changed = true;
            }
        }
        return changed;
    }
    static constexpr double MinPixelsPerXStep = 70;
    static constexpr double MinPixelsPerYStep = 40;

    static QString label(const ChartData& data, int s) {
        return s - 1 < int(data.seriesLabels.size()) ? data.seriesLabels[s - 1] : QString();
    }
    static QColor defaultColor(int s) {
        static const QColor palette[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),
                                         QColor(255, 127, 14), QColor(148, 103, 189), QColor(140, 86, 75)};
        return palette[(std::max(1, s) - 1) % 6];
    }

    QChart* chart_;
    QChartView* view_;
    OverlayItem* overlay_;
    SeriesItem* series_;
    QLineSeries* carrier_ = nullptr;  // empty: the axes' series (see draw)
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    QBrush numberBrush_;  // the axis numbers' colour, which an empty chart hides
    bool axesShown_ = true;
};

}  // namespace

std::unique_ptr<Backend> makeBackend(QWidget* parent) {
    return std::make_unique<QtChartsBackend>(parent);
}

}  // namespace chart::detail
