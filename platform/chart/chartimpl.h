#pragma once
// Inside of the chart: the data set (shared by twin charts), the settings of
// one view, and the drawing engine's interface. Not for forms: they use chart.h.

#include "platform/chart/chart.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

class QRubberBand;

namespace chart::detail {

class ChartData : public QObject {
    Q_OBJECT
public:
    std::vector<std::vector<double>> values;  // [series - 1][point - 1]
    std::vector<QString> seriesLabels;
    // The point labels one after another in one text, label i ending at
    // labelEnds[i]: years of daily labels without a string each.
    QString labelText;
    std::vector<qsizetype> labelEnds;
    // Changes with every change of the point labels (unique among all data
    // sets), so that what is measured of them is measured once per set.
    quint64 labelsStamp = nextStamp();
    QString title;
    QString axisTitles[2];
    double mins[2] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    double maxs[2] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

    int maxPointCount() const;
    bool hasPoint() const;  // any value that is not a hole
    int labelCount() const { return int(labelEnds.size()); }
    QStringView pointLabel(int i) const {
        const qsizetype start = i > 0 ? std::min(labelEnds[size_t(i) - 1], labelText.size()) : 0;
        const qsizetype end = std::clamp(labelEnds[size_t(i)], start, labelText.size());
        return QStringView(labelText).sliced(start, end - start);
    }
    void touch() { emit changed(); }
    void labelsChanged() {
        labelsStamp = nextStamp();
        touch();
    }
    static quint64 nextStamp() {
        static quint64 last = 0;
        return ++last;
    }

signals:
    void changed();
};

struct ViewSettings {
    Kind kind = Kind::Line;
    std::map<int, QColor> colors;
    bool legend = false;
    int xLabelAngle = 90;
    QFont xLabelFont;
    QFont titleFont;  // the engine's own when not set
    bool titleFontSet = false;
    QMargins margins{8, 8, 8, 8};
    QString emptyNote = QStringLiteral("No entries");
};

// The note a view shows in its plot now: its empty note for a line or bar
// chart without any point, else nothing.
QString shownNote(const ChartData& data, const ViewSettings& view);

// The ranges a view shows, with the chart's own choice where the form set none.
struct Ranges {
    double xMin, xMax, yMin, yMax;
};
Ranges rangesFor(const ChartData& data, Kind kind);

// What a drawing engine does for the chart. Positions are pixels of its
// widget, which fills the chart.
class Backend {
public:
    virtual ~Backend() = default;
    virtual QWidget* widget() = 0;
    virtual QWidget* mouseSurface() = 0;  // the widget that receives the pointer
    // Lays the drawing out for a size now, also while the chart is hidden.
    virtual void fitTo(const QSize& size) = 0;
    virtual void draw(const ChartData& data, const ViewSettings& view) = 0;
    // The overlay (point labels under the axis, hover labels) is painted by
    // the chart through this callback, on top of the drawing.
    virtual void setOverlayPainter(std::function<void(QPainter*)> paint) = 0;
    virtual void updateOverlay() = 0;
    virtual QPointF mapValue(const QPointF& value) const = 0;
    virtual QRectF plotArea() const = 0;
    // The colour of the axis numbers, which the point labels share: the
    // drawing's own background, not the window around the chart, is what
    // they are read against.
    virtual QColor labelColor() const = 0;
    virtual void zoomTo(const QRectF& box) = 0;
    virtual void resetZoom() = 0;
    virtual bool isZoomed() const = 0;
    virtual void scroll(qreal dx, qreal dy) = 0;
    virtual void render(QPainter* painter, const QRectF& target) = 0;
};

std::unique_ptr<Backend> makeBackend(QWidget* parent);
// A pie without a legend only (platform/chart/piebackend.cpp).
std::unique_ptr<Backend> makePieBackend(QWidget* parent);

}  // namespace chart::detail
