// The chart's drawing engine on Qt Charts.

#include "platform/chart/chartimpl.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QGraphicsLayout>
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

class QtChartsBackend : public Backend {
public:
    explicit QtChartsBackend(QWidget* parent) : chart_(new QChart()), view_(new QChartView(chart_, parent)) {
        view_->setFrameShape(QFrame::NoFrame);
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setRubberBand(QChartView::NoRubberBand);
        view_->viewport()->setMouseTracking(true);
        chart_->legend()->hide();
        chart_->setBackgroundRoundness(0);
        chart_->layout()->setContentsMargins(0, 0, 0, 0);
        overlay_ = new OverlayItem(chart_);
        chart_->scene()->addItem(overlay_);
        QObject::connect(chart_, &QChart::plotAreaChanged, chart_, [this] {
            overlay_->geometryChanged();
            overlay_->update();
        });
        xAxis_ = new QValueAxis(chart_);
        yAxis_ = new QValueAxis(chart_);
        for (QValueAxis* a : {xAxis_, yAxis_}) {
            a->setLabelFormat(QStringLiteral("%g"));
            QObject::connect(a, &QValueAxis::rangeChanged, chart_, [this] { overlay_->update(); });
        }
        chart_->addAxis(xAxis_, Qt::AlignBottom);
        chart_->addAxis(yAxis_, Qt::AlignLeft);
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
    }

    void draw(const ChartData& data, const ViewSettings& view) override {
        if (chart_->isZoomed()) chart_->zoomReset();
        chart_->removeAllSeries();
        chart_->setTitle(data.title);
        if (view.titleFontSet) chart_->setTitleFont(view.titleFont);
        chart_->setMargins(view.margins);
        chart_->legend()->setVisible(view.legend);
        auto colorOf = [&](int s) {
            const auto it = view.colors.find(s);
            return it != view.colors.end() ? it->second : defaultColor(s);
        };
        const int seriesCount = int(data.values.size());
        const bool pie = view.kind == Kind::Pie;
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
            xAxis_->setRange(r.xMin, r.xMax);
            yAxis_->setRange(r.yMin, r.yMax);
            // As many decimals as the steps between the axis marks need.
            for (QValueAxis* a : {xAxis_, yAxis_}) {
                const double step = (a->max() - a->min()) / std::max(1, a->tickCount() - 1);
                const int decimals = step > 0 ? std::clamp(int(std::ceil(-std::log10(step))) + 1, 0, 6) : 0;
                a->setLabelFormat(QStringLiteral("%.%1f").arg(std::max(0, decimals)));
            }
            xAxis_->setTitleText(data.axisTitles[0]);
            yAxis_->setTitleText(data.axisTitles[1]);
            // Point labels are the overlay's; the numbers show only without them.
            // An axis title keeps the numbers' room (unseen), or the axis squeezes it to nothing.
            const bool numbers = data.pointLabels.isEmpty();
            const bool keepRoom = !numbers && !data.axisTitles[0].isEmpty();
            xAxis_->setLabelsVisible(numbers || keepRoom);
            xAxis_->setLabelsBrush(numbers ? yAxis_->labelsBrush() : QBrush(Qt::transparent));
            if (view.kind == Kind::Line) {
                for (int s = 1; s <= seriesCount; ++s) {
                    const std::vector<double>& v = data.values[s - 1];
                    QList<QPointF> points;
                    points.reserve(qsizetype(v.size()));
                    for (size_t p = 0; p < v.size(); ++p)
                        if (v[p] < Hole) points.append(QPointF(double(p + 1), v[p]));
                    auto* series = new QLineSeries();
                    series->setName(label(data, s));
                    series->setColor(colorOf(s));
                    series->setPointsVisible(points.size() <= 60);
                    series->replace(points);
                    chart_->addSeries(series);
                    series->attachAxis(xAxis_);
                    series->attachAxis(yAxis_);
                }
            } else {
                // Bar i of a set stands at x = i: an empty bar 0 puts point p at x = p.
                auto* series = new QBarSeries();
                series->setBarWidth(0.8);
                for (int s = 1; s <= seriesCount; ++s) {
                    const std::vector<double>& v = data.values[s - 1];
                    QList<qreal> bars;
                    bars.reserve(qsizetype(v.size()) + 1);
                    bars.append(0);
                    for (double x : v) bars.append(x < Hole ? x : 0);
                    auto* set = new QBarSet(label(data, s));
                    set->setColor(colorOf(s));
                    set->setBorderColor(colorOf(s).darker(130));
                    set->append(bars);
                    series->append(set);
                }
                chart_->addSeries(series);
                series->attachAxis(xAxis_);
                series->attachAxis(yAxis_);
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
    void zoomTo(const QRectF& box) override { chart_->zoomIn(box); }
    void resetZoom() override { chart_->zoomReset(); }
    bool isZoomed() const override { return chart_->isZoomed(); }
    void scroll(qreal dx, qreal dy) override { chart_->scroll(dx, dy); }

    void render(QPainter* painter, const QRectF& target) override {
        // The scene draws itself, shown or not.
        chart_->scene()->render(painter, target, chart_->geometry(), Qt::KeepAspectRatio);
    }

private:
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
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    bool axesShown_ = true;
};

}  // namespace

std::unique_ptr<Backend> makeBackend(QWidget* parent) {
    return std::make_unique<QtChartsBackend>(parent);
}

}  // namespace chart::detail
