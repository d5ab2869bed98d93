/*
 * A chart widget that keeps a shared ChartData (series values with holes, point labels, titles and
 * axis limits) and per-widget view settings, and hands the drawing to a backend that is made on
 * the first drawing: a plain pie widget or a graphics engine. Changes to the data or the view mark
 * the chart dirty and are folded into one queued redraw; batched mode holds redraws until it is
 * switched off. On top of the backend's drawing, an overlay painter adds the turned point labels
 * under the x axis, the empty-chart note and the named Labels. Pie geometry, bar slots, label
 * placement and hit tests are worked out here from the backend's plot area and value mapping, so
 * every query that needs geometry calls ensureDrawn() first. Mouse input comes through an event
 * filter on the backend's surface: a left drag zooms with a rubber band, a right press resets the
 * zoom, and a short left press emits clicked.
 */
#include "platform/chart/chartimpl.h"

#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "platform/text/numtext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QScrollBar>
#include <QGlyphRun>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace chart {

using detail::ChartData;

namespace detail {

// The length of the longest series, 0 when there are no series.
int ChartData::maxPointCount() const {
    size_t n = 0;
    for (const auto& s : values) n = std::max(n, s.size());
    return int(n);
}

// Values at or above Hole are holes; one real value in any series is enough.
bool ChartData::hasPoint() const {
    for (const auto& s : values)
        if (std::any_of(s.begin(), s.end(), [](double v) { return v < Hole; })) return true;
    return false;
}

QString shownNote(const ChartData& data, const ViewSettings& view) {
    // A pie never shows the note; any other kind shows it only when no series has a point.
    return view.kind == Kind::Pie || data.hasPoint() ? QString() : view.emptyNote;
}

namespace {
// The width of the widest point label in a font. Point labels are mostly dates and
// numbers, thousands of them: the width of a text of simple characters is
// the sum of its characters' advances, each character measured once (kerning,
// which only narrows such texts, is left out); a text of other characters is
// measured whole.
int widestLabel(const ChartData& data, const QFont& font) {
    const QFontMetrics fm(font);
    // advances caches one measured width per character code below Simple; -1 means not measured
    // yet.
    constexpr char16_t Simple = 0x250;  // Latin letters, digits, signs
    std::array<int, Simple> advances;
    advances.fill(-1);
    int widest = 0;
    for (int i = 0; i < data.labelCount(); ++i) {
        const QStringView text = data.pointLabel(i);
        int width = 0;
        for (const QChar c : text) {
            if (c.unicode() >= Simple) {
                // The whole text is measured instead, replacing the partial sum built so far.
                width = fm.horizontalAdvance(QString::fromRawData(text.data(), text.size()));
                break;
            }
            int& advance = advances[c.unicode()];
            if (advance < 0) advance = fm.horizontalAdvance(c);
            width += advance;
        }
        // No labels, or only empty ones, give 0.
        widest = std::max(widest, width);
    }
    return widest;
}

// A round number at or above a value (1, 2, 2.5, 5 times a power of ten).
double niceCeil(double v) {
    // Not-positive values give 1. Otherwise 7.3 gives 10 (p = 1, only 10 is large enough), and
    // 0.42 gives 0.5 (p = 0.1, m = 5).
    if (v <= 0) return 1;
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * p >= v) return m * p;
    return 10 * p;
}
}  // namespace

Ranges rangesFor(const ChartData& data, Kind kind) {
    const int n = data.maxPointCount();
    double lo = 0, hi = 0;
    bool any = false;
    for (const auto& s : data.values)
        for (double v : s) {
            // lo and hi cover only real values; `any` stays false when every value is a hole.
            if (v >= Hole) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    Ranges r{};
    const bool bar = kind == Kind::Bar;
    // A NaN limit means automatic: x runs from 0 to the point count, and to at least 1.
    r.xMin = std::isnan(data.mins[0]) ? 0 : data.mins[0];
    r.xMax = std::isnan(data.maxs[0]) ? std::max(1, n) : data.maxs[0];
    if (bar) {
        // Bars stand on their x with half a bar either side.
        r.xMin = std::isnan(data.mins[0]) ? 0.5 : data.mins[0] + 0.5;
        r.xMax += 0.5;
    }
    // The automatic y minimum is 0, or the lowest value when that is negative. The automatic
    // maximum is a round number above the highest value plus 5 %: 73 becomes niceCeil(76.65) =
    // 100. With no positive values the maximum is 1.
    r.yMin = std::isnan(data.mins[1]) ? std::min(0.0, any ? lo : 0.0) : data.mins[1];
    r.yMax = std::isnan(data.maxs[1]) ? (any && hi > 0 ? niceCeil(hi * 1.05) : 1.0) : data.maxs[1];
    // An automatic negative minimum is rounded outwards the same way: a lowest value of -12 gives
    // -niceCeil(12.6) = -20.
    if (std::isnan(data.mins[1]) && r.yMin < 0) r.yMin = -niceCeil(-r.yMin * 1.05);
    // Empty or reversed ranges are widened to one unit above their minimum.
    if (r.xMax <= r.xMin) r.xMax = r.xMin + 1;
    if (r.yMax <= r.yMin) r.yMax = r.yMin + 1;
    // A line with values at one x only (one day, one workout; holes around it
    // do not count) would sit on the plot's edge when the range ends at that
    // x, the usual range from 0 to the point count: half hidden and hard to
    // point at. The range is centred on it instead.
    if (kind == Kind::Line) {
        // lone stays 0 while no value has been seen, holds x while all values share that x, and
        // becomes -1 once two different x are found.
        int lone = 0;
        for (const auto& series : data.values)
            for (std::size_t i = 0; i < series.size(); ++i) {
                if (series[i] >= Hole) continue;
                const int x = int(i) + 1;
                lone = lone == 0 || lone == x ? x : -1;
            }
        // Only a lone x that sits on or outside an edge is centred. One point at x = 1 with the
        // automatic range 0 to 1 gives a range of 0 to 2.
        if (lone > 0 && (r.xMin >= lone || r.xMax <= lone)) {
            r.xMin = lone - 1;
            r.xMax = lone + 1;
        }
    }
    return r;
}

}  // namespace detail

double axisStep(double min, double max, int most) {
    const double span = max - min;
    // Non-finite, empty or reversed spans and a `most` below 1 give 0, meaning no step.
    if (!std::isfinite(span) || span <= 0 || most < 1) return 0;
    const double least = span / most;
    // A hair under the least step still counts: 1 / 5 is 0.2 however it rounds.
    const double wanted = least * (1 - 1e-9);
    // Starting at the power of ten at or below `least`, the inner loop finds a step within two
    // passes. For 0 to 100 with most 6, least is 16.67, power is 10, and 2 * 10 is the first
    // multiple large enough, so the step is 20.
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (const double m : {1.0, 2.0, 2.5, 5.0})
            if (m * power >= wanted) return m * power;
        power *= 10;
    }
}

std::vector<double> axisTicks(double min, double max, int most) {
    const double step = axisStep(min, max, most);
    // An equal, finite min and max give that single tick; any other case without a step gives no
    // ticks.
    if (step <= 0) return std::isfinite(min) && min == max ? std::vector<double>{min} : std::vector<double>{};
    std::vector<double> ticks;
    const double slack = step * 1e-9;
    // first is the index of the first multiple of step at or above min. For 0 to 100 with step 20
    // that is 0, and the ticks are 0, 20, ... 100; the next multiple, 120, ends the walk.
    const double first = std::ceil((min - slack) / step);
    // At most `most` steps lie in the range; counting them, not the multiples,
    // ends the walk where a multiple too large for its digits would repeat.
    for (int i = 0; i <= most; ++i) {
        const double tick = (first + i) * step;
        if (tick > max + slack) break;
        // Multiples, not sums of steps: no drift, and 0 is written as 0.
        ticks.push_back(std::abs(tick) < slack ? 0.0 : tick);
    }
    return ticks;
}

int stepDecimals(double step) {
    if (!(step > 0) || !std::isfinite(step)) return 0;
    // The first number of decimals that turns the step into an integer, within a relative 1e-6: 20
    // gives 0, 2.5 gives 1 and 0.25 gives 2. Not-positive or non-finite steps give 0, and the
    // count stops at 9.
    for (int d = 0; d < 9; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * scaled) return d;
    }
    return 9;
}

QString noEntriesNote(const QDate& first, const QDate& last) {
    return QStringLiteral("No entries between %1 and %2").arg(txt::shortDate(first), txt::shortDate(last));
}

Anchor anchorFromCode(int code) {
    // Codes 1 and 32 both mean Above; any code not listed gives Center.
    switch (code) {
    case 1:
    case 32: return Anchor::Above;
    case 2: return Anchor::Right;
    case 16: return Anchor::Below;
    case 17: return Anchor::BelowRight;
    default: return Anchor::Center;
    }
}

// ================================================================ Private

struct Chart::Private {
    // Back pointer to the owning widget, used for its size, font, layout and signals.
    Chart* q = nullptr;
    // Shared with other charts by shareDataWith(); each chart keeps its own view settings.
    std::shared_ptr<ChartData> data;
    // Kept so the chart can stop following this data when other data is attached, and when it is
    // destroyed.
    QMetaObject::Connection dataConnection;
    detail::ViewSettings view;
    // Made with the first drawing, for what is drawn then: a pie without a
    // legend is painted by a plain widget, anything else by the graphics
    // engine, which takes over for good when the plain pie no longer does.
    std::unique_ptr<detail::Backend> backend;
    // Whether the current backend is the plain pie widget.
    bool plainPie = false;
    std::vector<std::unique_ptr<Label>> labels;
    // While true, changes only set `dirty`; setBatched(false) draws them.
    bool batched = false;
    // Starts true so that the first ensureDrawn() or queued redraw draws the chart.
    bool dirty = true;
    // At most one queued redraw waits in the event loop at a time.
    bool redrawQueued = false;
    int redraws = 0;
    bool zoomEnabled = true;
    bool zoomed = false;
    // Zoom box being dragged.
    QRubberBand* band = nullptr;
    QPoint bandStart;
    bool dragging = false;
    // A left press that may end as a click.
    std::optional<QPoint> pressedAt;

    void attachData(std::shared_ptr<ChartData> d) {
        // The old data's connection is cut first so that only the new data marks this chart dirty.
        QObject::disconnect(dataConnection);
        data = std::move(d);
        dataConnection = QObject::connect(data.get(), &ChartData::changed, q, [this] { markDirty(); });
        markDirty();
    }

    void markDirty() {
        dirty = true;
        // Any number of changes before the event loop runs end in one redraw. The queued call
        // checks again because batching may have started, or ensureDrawn() may already have drawn
        // the chart, in the meantime.
        if (batched || redrawQueued) return;
        redrawQueued = true;
        QMetaObject::invokeMethod(
            q,
            [this] {
                redrawQueued = false;
                if (!batched && dirty) redraw();
            },
            Qt::QueuedConnection);
    }

    bool wantsPlainPie() const { return view.kind == Kind::Pie && !view.legend; }

    detail::Backend* be() {
        // The current backend is kept unless it is the plain pie and the view now needs a legend
        // or another kind; the engine, once made, is kept for every later view.
        if (backend && (!plainPie || wantsPlainPie())) return backend.get();
        if (backend) {
            // The overlay painter is cleared before the old widget is deleted, because it captures
            // this Private.
            backend->setOverlayPainter({});
            delete backend->widget();
        }
        plainPie = wantsPlainPie();
        backend = plainPie ? detail::makePieBackend(q) : detail::makeBackend(q);
        QWidget* w = backend->widget();
        q->layout()->addWidget(w);
        q->setFocusProxy(w);
        backend->setOverlayPainter([this](QPainter* p) { paintOverlay(p); });
        // Both the mouse surface and the widget are filtered: mouse input comes from the surface,
        // and the Escape key from the focused widget.
        backend->mouseSurface()->installEventFilter(q);
        w->installEventFilter(q);
        w->show();
        return backend.get();
    }

    void redraw() {
        // dirty is cleared first, so changes made during the draw queue a new redraw.
        dirty = false;
        const bool wasZoomed = zoomed;
        be()->draw(*data, effectiveView());
        backend->fitTo(q->size());
        ++redraws;
        zoomed = false;
        // A drawing reset the zoom, and a rubber band from the old drawing would no longer match,
        // so it is cancelled.
        if (dragging) cancelBand();
        // A new drawing starts at the full view.
        if (wasZoomed) emit q->zoomChanged(true);
    }

    // The view as drawn: the room under the plot holds the turned point labels.
    detail::ViewSettings effectiveView() const {
        detail::ViewSettings v = view;
        if (v.kind == Kind::Pie || data->labelEnds.empty()) return v;
        const QFontMetrics fm(v.xLabelFont);
        const double rad = std::abs(v.xLabelAngle) * M_PI / 180.0;
        // A label of length L turned by angle a needs L * sin(a) + height * cos(a) pixels, plus 8.
        // A 60-pixel label at 90 degrees with a 10-pixel font gives 60 + 0 + 8 = 68. The margin
        // the caller set is never made smaller.
        const int need = int(std::ceil(longestPointLabel() * std::sin(rad) + fm.height() * std::cos(rad))) + 8;
        v.margins.setBottom(std::max(v.margins.bottom(), need));
        return v;
    }

    // The width of the longest point label in this view's font, measured once
    // per set of labels and font: redraws (a new kind, colour, zoom) reuse it.
    mutable struct {
        quint64 stamp = 0;
        QFont font;
        int width = 0;
    } longestLabel;
    int longestPointLabel() const {
        // Measured again only when the labels' stamp or the font has changed.
        if (longestLabel.stamp != data->labelsStamp || longestLabel.font != view.xLabelFont) {
            longestLabel.stamp = data->labelsStamp;
            longestLabel.font = view.xLabelFont;
            longestLabel.width = detail::widestLabel(*data, view.xLabelFont);
        }
        return longestLabel.width;
    }

    void ensureDrawn() {
        // Pending changes are drawn now, unless batched, so geometry queries see them. be() makes
        // a backend if there is none yet.
        if (dirty && !batched) redraw();
        be()->fitTo(q->size());
    }

    void overlayChanged() {
        // Repaints only the overlay; nothing happens before the first backend exists or while
        // batched.
        if (!batched && backend) backend->updateOverlay();
    }

    double valueAt(int s, int p) const {
        // Series and points are counted from 1; anything out of range reads as a hole.
        if (s < 1 || s > int(data->values.size())) return Hole;
        const auto& v = data->values[s - 1];
        return p >= 1 && p <= int(v.size()) ? v[p - 1] : Hole;
    }

    void ensureSeries(int s) {
        // Values and series labels grow together and are never shrunk here.
        if (s >= 1 && int(data->values.size()) < s) {
            data->values.resize(s);
            data->seriesLabels.resize(s);
        }
    }
    void ensurePoint(int s, int p) {
        if (s < 1 || p < 1) return;
        ensureSeries(s);
        // New points are filled with holes.
        if (int(data->values[s - 1].size()) < p) data->values[s - 1].resize(p, Hole);
    }

    // ---- pie geometry (as the engine lays it out: 80 % of the plot's short side)
    struct Slice {
        int series;
        double start, span;  // degrees clockwise from 12 o'clock
    };
    std::vector<Slice> slices() const {
        std::vector<Slice> out;
        double sum = 0;
        for (int s = 1; s <= int(data->values.size()); ++s) {
            const double v = valueAt(s, 1);
            // Negative values count as 0 and holes are left out of the sum.
            if (v < Hole) sum += std::max(0.0, v);
        }
        double angle = 0;
        for (int s = 1; s <= int(data->values.size()); ++s) {
            const double v = valueAt(s, 1);
            if (v >= Hole) continue;
            // Only each series' first point counts. Values 1 and 3 give slices of 90 and 270
            // degrees, the second starting at 90. A zero sum gives every slice a span of 0.
            const double span = sum > 0 ? std::max(0.0, v) / sum * 360.0 : 0;
            out.push_back({s, angle, span});
            angle += span;
        }
        return out;
    }
    QPointF pieCentre() const { return backend->plotArea().center(); }
    double pieRadius() const {
        const QRectF a = backend->plotArea();
        return 0.8 * std::min(a.width(), a.height()) / 2;
    }
    static QPointF onCircle(QPointF c, double r, double degrees) {
        const double rad = degrees * M_PI / 180.0;
        // 0 degrees points straight up and angles grow clockwise, because screen y grows
        // downwards.
        return {c.x() + r * std::sin(rad), c.y() - r * std::cos(rad)};
    }

    // Where a point's label is attached: the point of a line, the end of a
    // bar, the middle of a slice's rim.
    std::optional<QPointF> anchorPoint(int s, int p) const {
        const double v = valueAt(s, p);
        if (v >= Hole) return std::nullopt;
        if (view.kind == Kind::Pie) {
            for (const Slice& sl : slices())
                if (sl.series == s) return onCircle(pieCentre(), pieRadius() * 0.9, sl.start + sl.span / 2);
            return std::nullopt;
        }
        if (view.kind == Kind::Bar) {
            const int n = int(data->values.size());
            // A point's bars share 0.8 of a unit centred on x = p, one slot each. With two series
            // each slot is 0.4, so series 1 is centred at p - 0.2 and series 2 at p + 0.2.
            const double slot = 0.8 / std::max(1, n);
            return backend->mapValue(QPointF(p - 0.4 + slot * (s - 0.5), v));
        }
        return backend->mapValue(QPointF(p, v));
    }

    QRect labelRect(const Label& l) const {
        // An empty text or a hole gives an empty rect, which paintOverlay() skips.
        if (l.text().isEmpty()) return {};
        const std::optional<QPointF> at = anchorPoint(l.series(), l.point());
        if (!at) return {};
        QFont f = q->font();
        f.setPointSizeF(l.fontSize());
        const QFontMetrics fm(f);
        // The text's bounding box in the label's own font, plus 8 pixels of width and 4 of height
        // in total.
        const QSize size = fm.boundingRect(QRect(0, 0, 1000, 1000), 0, l.text()).size() + QSize(8, 4);
        const QPointF pt = *at;
        const double o = l.offset();
        // Diagonal anchors move 0.7 of the offset along each axis, which puts the corner close to
        // `offset` away from the point.
        const double d = o * 0.7;
        QPointF topLeft;
        const double w = size.width(), h = size.height();
        switch (l.anchor()) {
        case Anchor::Above: topLeft = {pt.x() - w / 2, pt.y() - o - h}; break;
        case Anchor::Below: topLeft = {pt.x() - w / 2, pt.y() + o}; break;
        case Anchor::Left: topLeft = {pt.x() - o - w, pt.y() - h / 2}; break;
        case Anchor::Right: topLeft = {pt.x() + o, pt.y() - h / 2}; break;
        case Anchor::AboveLeft: topLeft = {pt.x() - d - w, pt.y() - d - h}; break;
        case Anchor::AboveRight: topLeft = {pt.x() + d, pt.y() - d - h}; break;
        case Anchor::BelowLeft: topLeft = {pt.x() - d - w, pt.y() + d}; break;
        case Anchor::BelowRight: topLeft = {pt.x() + d, pt.y() + d}; break;
        case Anchor::Center: topLeft = {pt.x() - w / 2, pt.y() - h / 2}; break;
        }
        QRect r(topLeft.toPoint(), size);
        // Never cut off at the chart's edges.
        r.moveLeft(std::clamp(r.left(), 0, std::max(0, q->width() - r.width())));
        r.moveTop(std::clamp(r.top(), 0, std::max(0, q->height() - r.height())));
        return r;
    }

    void paintOverlay(QPainter* p) {
        // The named labels are painted last, in the order they were added, so they lie over the
        // point labels and the note.
        paintPointLabels(p);
        paintEmptyNote(p);
        for (const auto& l : labels) {
            const QRect r = labelRect(*l);
            if (r.isEmpty()) continue;
            QFont f = q->font();
            f.setPointSizeF(l->fontSize());
            p->setFont(f);
            p->setPen(l->border() ? QPen(l->foreColor()) : QPen(Qt::NoPen));
            p->setBrush(l->backColor());
            // The rectangle is shrunk by one pixel so its right and bottom border lines stay
            // inside r.
            p->drawRect(r.adjusted(0, 0, -1, -1));
            p->setPen(l->foreColor());
            p->drawText(r, Qt::AlignCenter, l->text());
        }
    }

    // An empty chart's note, in the middle of its plot, wrapped when the plot
    // is narrower than the note.
    void paintEmptyNote(QPainter* p) {
        const QString note = detail::shownNote(*data, view);
        if (note.isEmpty()) return;
        p->save();
        QFont f = q->font();
        f.setBold(false);
        p->setFont(f);
        p->setPen(backend->labelColor());
        // The note is wrapped within the plot area, inset by 6 pixels.
        p->drawText(backend->plotArea().adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWordWrap, note);
        p->restore();
    }

    // The point labels under the x axis, turned; a label that would run into
    // the one before it is left out, so a long series stays readable.
    void paintPointLabels(QPainter* p) {
        if (view.kind == Kind::Pie || data->labelEnds.empty()) return;
        const QRectF plot = backend->plotArea();
        p->save();
        p->setFont(view.xLabelFont);
        p->setPen(backend->labelColor());
        const QFontMetrics fm(view.xLabelFont);
        const int angle = view.xLabelAngle;
        const double rad = std::abs(angle) * M_PI / 180.0;
        // For turned labels, the horizontal distance at which neighbours stop overlapping is the
        // font height divided by sin(angle): one height at 90 degrees, two at 30. The sine is
        // floored at 0.2 to bound this for small angles. Flat labels use each label's width
        // instead.
        const double step = angle == 0 ? 0 : fm.height() / std::max(0.2, std::sin(rad));
        // x follows the point number in a straight line: mapped twice, not
        // once per label (years of daily labels, few of them drawn).
        const double x0 = backend->mapValue(QPointF(0, 0)).x();
        const double perPoint = backend->mapValue(QPointF(1, 0)).x() - x0;
        const QTransform base = p->worldTransform();
        double lastX = -1e9;
        for (int i = 0; i < data->labelCount(); ++i) {
            if (data->pointLabel(i).isEmpty()) continue;
            // Label i belongs to point i + 1.
            const double x = x0 + (i + 1) * perPoint;
            // Labels whose point lies outside the plot horizontally are skipped, with half a pixel
            // of slack.
            if (x < plot.left() - 0.5 || x > plot.right() + 0.5) continue;
            // Turned labels that are too close to the last one drawn are skipped without being
            // laid out; flat labels always need their laid-out width.
            const LaidOutLabel* laid = angle == 0 || x - lastX >= step ? &laidOutLabel(i, p->device(), fm) : nullptr;
            const double need = angle == 0 ? laid->width + 4 : step;
            // Distances are taken from the last label actually drawn, not from the label just
            // before.
            if (x - lastX < need) continue;
            lastX = x;
            // Only the transformation changes from label to label.
            QTransform at = base;
            // Each label's origin lies at its point's x, 4 pixels below the plot.
            at.translate(x, plot.bottom() + 4);
            // Text ends at the axis and runs away from it, upwards to the left.
            if (angle != 0) at.rotate(-std::abs(angle));
            p->setWorldTransform(at);
            // Flat labels are centred under the point with the baseline one ascent down. Turned
            // labels end at the origin, with the baseline half an ascent below it.
            const QPointF start = angle == 0 ? QPointF(-laid->width / 2.0, fm.ascent())
                                             : QPointF(-laid->width, fm.ascent() / 2.0);
            // No glyph runs means the label has characters outside the simple range and is drawn
            // as a text.
            if (laid->runs.isEmpty()) {
                p->drawText(start, data->pointLabel(i).toString());
            } else {
                for (const QGlyphRun& run : laid->runs) p->drawGlyphRun(start, run);
            }
        }
        p->restore();
    }

    // The point labels drawn, laid out once per set of labels, font and
    // resolution: shaping a text is the dear part of drawing it, and repaints
    // (the hover label, the same days drawn again) only place them. Texts of
    // other than simple characters (another script, right to left) are
    // measured here and drawn as texts.
    struct LaidOutLabel {
        QList<QGlyphRun> runs;  // the baseline at y = 0; none: drawn as a text
        int width = 0;          // as the font's metrics give it
    };
    mutable struct {
        quint64 stamp = 0;
        QFont font;
        int dpiX = 0, dpiY = 0;
        std::unordered_map<int, LaidOutLabel> labels;
    } laidOut;
    const LaidOutLabel& laidOutLabel(int i, QPaintDevice* device, const QFontMetrics& fm) const {
        // Without a device the resolution reads as 0. A change of labels, font or resolution, for
        // example drawing on a printer, clears every cached layout.
        const int dpiX = device ? device->logicalDpiX() : 0, dpiY = device ? device->logicalDpiY() : 0;
        if (laidOut.stamp != data->labelsStamp || laidOut.font != view.xLabelFont || laidOut.dpiX != dpiX ||
            laidOut.dpiY != dpiY) {
            laidOut.stamp = data->labelsStamp;
            laidOut.font = view.xLabelFont;
            laidOut.dpiX = dpiX;
            laidOut.dpiY = dpiY;
            laidOut.labels.clear();
        }
        if (const auto it = laidOut.labels.find(i); it != laidOut.labels.end()) return it->second;
        const QString text = data->pointLabel(i).toString();
        LaidOutLabel laid;
        // The font-metrics width sets the spacing both for laid-out labels and for those drawn as
        // texts.
        laid.width = fm.horizontalAdvance(text);
        const bool simple = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
        if (simple) {
            // The layout uses the paint device, so glyph positions match its resolution. The one
            // unwrapped line is shifted up by its ascent so its baseline lies at y = 0, where the
            // start points in paintPointLabels() expect it.
            QTextLayout layout(text, view.xLabelFont, device);
            QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(0);
            layout.endLayout();
            for (QGlyphRun run : layout.glyphRuns()) {
                QList<QPointF> positions = run.positions();
                for (QPointF& at : positions) at.ry() -= line.ascent();
                run.setPositions(positions);
                laid.runs.append(run);
            }
        }
        return laidOut.labels.emplace(i, std::move(laid)).first->second;
    }

    void cancelBand() {
        // The rubber band is only hidden and is reused by the next drag.
        dragging = false;
        if (band) band->hide();
    }

    Hit hit(const QPointF& pos, HitFocus focus) const {
        Hit best;
        if (view.kind == Kind::Pie) {
            const QPointF c = pieCentre();
            const double r = pieRadius();
            const double dx = pos.x() - c.x(), dy = pos.y() - c.y();
            const double dist = std::hypot(dx, dy);
            // The angle is measured as in onCircle(), clockwise from 12 o'clock. A hit inside the
            // pie has distance 0; outside it, the distance is the gap to the rim.
            double ang = std::atan2(dx, -dy) * 180.0 / M_PI;
            if (ang < 0) ang += 360;
            for (const Slice& sl : slices()) {
                if (sl.span <= 0) continue;
                if (ang >= sl.start && ang < sl.start + sl.span) {
                    best = {sl.series, 1, std::max(0.0, dist - r)};
                    break;
                }
            }
            return best;
        }
        // The mapping is a straight line on each axis: taken once, not asked
        // of the engine for each of thousands of points.
        const QPointF origin = backend->mapValue(QPointF(0, 0));
        const double perX = backend->mapValue(QPointF(1, 0)).x() - origin.x();
        const double perY = backend->mapValue(QPointF(0, 1)).y() - origin.y();
        // The local linear mapping gives the same result as backend->mapValue() for each point.
        auto mapValue = [&](const QPointF& value) {
            return QPointF(origin.x() + value.x() * perX, origin.y() + value.y() * perY);
        };
        const int n = int(data->values.size());
        for (int s = 1; s <= n; ++s) {
            const auto& v = data->values[s - 1];
            for (int p = 1; p <= int(v.size()); ++p) {
                if (v[p - 1] >= Hole) continue;
                double dist;
                if (view.kind == Kind::Bar) {
                    const double slot = 0.8 / std::max(1, n);
                    // The bar's left edge, matching the slots used in anchorPoint(). The bar runs
                    // from the value down to 0, and a point inside it has distance 0.
                    const double left = p - 0.4 + slot * (s - 1);
                    QRectF bar(mapValue(QPointF(left, v[p - 1])), mapValue(QPointF(left + slot, 0)));
                    bar = bar.normalized();
                    const double ddx = std::max({bar.left() - pos.x(), 0.0, pos.x() - bar.right()});
                    const double ddy = std::max({bar.top() - pos.y(), 0.0, pos.y() - bar.bottom()});
                    // HitFocus::X uses only the horizontal distance; any other focus uses the
                    // distance on both axes.
                    dist = focus == HitFocus::X ? ddx : std::hypot(ddx, ddy);
                } else {
                    const QPointF at = mapValue(QPointF(p, v[p - 1]));
                    dist = focus == HitFocus::X ? std::abs(at.x() - pos.x()) : std::hypot(at.x() - pos.x(), at.y() - pos.y());
                }
                // The comparison is strict, so on a tie the earlier series and point win.
                if (dist < best.distance) best = {s, p, dist};
            }
        }
        return best;
    }
};

// ================================================================ Label

void Label::changed() { chart_->d->overlayChanged(); }

void Label::setText(const QString& text) {
    text_ = text;
    changed();
}

void Label::attach(int series, int point) {
    series_ = series;
    point_ = point;
    changed();
}

void Label::setAnchor(Anchor anchor) {
    anchor_ = anchor;
    changed();
}

void Label::setOffset(int pixels) {
    offset_ = pixels;
    changed();
}

void Label::setColors(const QColor& fore, const QColor& back) {
    fore_ = fore;
    back_ = back;
    changed();
}

void Label::setFontSize(double points) {
    // Sizes of zero or below become 10 points.
    fontSize_ = points > 0 ? points : 10;
    changed();
}

void Label::setBorder(bool border) {
    border_ = border;
    changed();
}

QRect Label::rect() const {
    // The chart is drawn first so that the plot mapping behind the rectangle is current.
    chart_->d->ensureDrawn();
    return chart_->d->labelRect(*this);
}

// ================================================================ Chart

Chart::Chart(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    d->q = this;
    // The layout, without margins, will hold the backend widget once it is made.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::ClickFocus);
    d->view.xLabelFont = font();
    // Point labels default to the widget's font at 7 points.
    d->view.xLabelFont.setPointSizeF(7);
    // The empty data marks the chart dirty, which queues the first drawing.
    d->attachData(std::make_shared<ChartData>());
}

Chart::~Chart() {
    QObject::disconnect(d->dataConnection);
    // The overlay painter captures Private, so it is cleared while d still exists.
    if (d->backend) d->backend->setOverlayPainter({});
}

// ---- data

int Chart::seriesCount() const { return int(d->data->values.size()); }

void Chart::setSeriesCount(int count) {
    // Negative counts become 0; values and series labels are resized together.
    count = std::max(0, count);
    d->data->values.resize(count);
    d->data->seriesLabels.resize(count);
    d->data->touch();
}

int Chart::pointCount(int series) const {
    return series >= 1 && series <= seriesCount() ? int(d->data->values[series - 1].size()) : 0;
}

void Chart::setPointCount(int series, int count) {
    if (series < 1) return;
    // Makes the series if it is missing; then the series is cut or padded with holes to `count`,
    // and a count of 0 leaves it empty.
    d->ensurePoint(series, 1);
    d->data->values[series - 1].resize(std::max(0, count), Hole);
    d->data->touch();
}

double Chart::value(int series, int point) const { return d->valueAt(series, point); }

void Chart::setValue(int series, int point, double value) {
    if (series < 1 || point < 1) return;
    d->ensurePoint(series, point);
    // NaN and infinite values are stored as holes.
    d->data->values[series - 1][point - 1] = std::isfinite(value) ? value : Hole;
    d->data->touch();
}

void Chart::setValues(int series, const std::vector<double>& values) {
    if (series < 1) return;
    d->ensureSeries(series);
    std::vector<double>& v = d->data->values[series - 1];
    // The whole series is replaced and takes the length of `values`.
    v.resize(values.size());
    std::transform(values.begin(), values.end(), v.begin(), [](double x) { return std::isfinite(x) ? x : Hole; });
    d->data->touch();
}

void Chart::setPointLabels(const QStringList& labels) {
    QString texts;
    std::vector<qsizetype> ends;
    ends.reserve(size_t(labels.size()));
    // All labels go into one text, with the end offset of each one; label i runs from the previous
    // end to ends[i]. "Mo" and "Tue" give "MoTue" with ends 2 and 5.
    for (const QString& label : labels) {
        texts += label;
        ends.push_back(texts.size());
    }
    setPointLabels(std::move(texts), std::move(ends));
}

void Chart::setPointLabels(QString texts, std::vector<qsizetype> ends) {
    // The same labels again (a redraw of the same days) are no change: nothing
    // to measure again.
    if (ends == d->data->labelEnds && texts == d->data->labelText) return;
    d->data->labelText = std::move(texts);
    d->data->labelEnds = std::move(ends);
    d->data->labelsChanged();
}

void Chart::clearPointLabels() {
    d->data->labelText.clear();
    d->data->labelEnds.clear();
    d->data->labelsChanged();
}

void Chart::addPointLabel(const QString& text) {
    d->data->labelText += text;
    // Appends one label after the existing ones, with its end offset.
    d->data->labelEnds.push_back(d->data->labelText.size());
    d->data->labelsChanged();
}

QStringList Chart::pointLabels() const {
    QStringList labels;
    labels.reserve(d->data->labelCount());
    // Each label is copied out of the shared text.
    for (int i = 0; i < d->data->labelCount(); ++i) labels.append(d->data->pointLabel(i).toString());
    return labels;
}

QString Chart::seriesLabel(int series) const {
    return series >= 1 && series <= int(d->data->seriesLabels.size()) ? d->data->seriesLabels[series - 1] : QString();
}

void Chart::setSeriesLabel(int series, const QString& text) {
    if (series < 1) return;
    // Naming a series gives it no point.
    d->ensureSeries(series);
    d->data->seriesLabels[series - 1] = text;
    d->data->touch();
}

QString Chart::title() const { return d->data->title; }

void Chart::setTitle(const QString& text) {
    d->data->title = text;
    d->data->touch();
}

QString Chart::axisTitle(Axis axis) const { return d->data->axisTitles[int(axis)]; }

void Chart::setAxisTitle(Axis axis, const QString& text) {
    d->data->axisTitles[int(axis)] = text;
    d->data->touch();
}

double Chart::axisMin(Axis axis) const { return d->data->mins[int(axis)]; }
double Chart::axisMax(Axis axis) const { return d->data->maxs[int(axis)]; }

void Chart::setAxisMin(Axis axis, double value) {
    d->data->mins[int(axis)] = value;
    d->data->touch();
}

void Chart::setAxisMax(Axis axis, double value) {
    d->data->maxs[int(axis)] = value;
    d->data->touch();
}

void Chart::shareDataWith(Chart* other) {
    // A null chart or this chart itself is ignored. Afterwards a change made through either chart
    // marks both of them dirty.
    if (!other || other == this) return;
    d->attachData(other->d->data);
}

// ---- view

Kind Chart::kind() const { return d->view.kind; }

void Chart::setKind(Kind kind) {
    d->view.kind = kind;
    d->markDirty();
}

void Chart::setSeriesColor(int series, const QColor& color) {
    // The colour map is keyed by series number, with no range check.
    d->view.colors[series] = color;
    d->markDirty();
}

QColor Chart::seriesColor(int series) const {
    const auto it = d->view.colors.find(series);
    return it != d->view.colors.end() ? it->second : QColor();
}

void Chart::setLegendVisible(bool visible) {
    d->view.legend = visible;
    d->markDirty();
}

void Chart::setTitleFont(const QFont& font) {
    d->view.titleFont = font;
    // Records that a title font was set explicitly.
    d->view.titleFontSet = true;
    d->markDirty();
}

QFont Chart::titleFont() const { return d->view.titleFont; }

void Chart::setXLabelStyle(int angle, const QFont& font) {
    d->view.xLabelAngle = angle;
    d->view.xLabelFont = font;
    d->markDirty();
}

void Chart::setPlotMargins(const QMargins& margins) {
    d->view.margins = margins;
    d->markDirty();
}

QMargins Chart::plotMargins() const { return d->view.margins; }

void Chart::setEmptyNote(const QString& text) {
    // The same text again causes no redraw.
    if (d->view.emptyNote == text) return;
    d->view.emptyNote = text;
    d->markDirty();
}

QString Chart::emptyNote() const { return d->view.emptyNote; }

QString Chart::shownNote() const { return detail::shownNote(*d->data, d->view); }

void Chart::setBatched(bool batched) {
    if (batched == d->batched) return;
    d->batched = batched;
    if (!batched) {
        // Turning batching off draws pending changes at once rather than queueing them; with none
        // pending, label changes made while batched are shown through the overlay.
        if (d->dirty) d->redraw();
        else d->overlayChanged();
    }
}

bool Chart::isBatched() const { return d->batched; }
int Chart::redrawCount() const { return d->redraws; }

// ---- labels

Label* Chart::addLabel(const QString& name) {
    // A name that already exists returns that label, so a name is never duplicated.
    if (Label* l = label(name)) return l;
    d->labels.push_back(std::unique_ptr<Label>(new Label(this, name)));
    return d->labels.back().get();
}

Label* Chart::label(const QString& name) const {
    for (const auto& l : d->labels)
        if (l->name() == name) return l.get();
    return nullptr;
}

void Chart::removeLabel(const QString& name) {
    // Removes every label with that name and destroys it; a pointer to it from addLabel() or
    // label() must not be used afterwards.
    std::erase_if(d->labels, [&](const std::unique_ptr<Label>& l) { return l->name() == name; });
    d->overlayChanged();
}

// ---- pointer, zoom and panning

Hit Chart::hitTest(const QPoint& pos, HitFocus focus) const {
    d->ensureDrawn();
    return d->hit(QPointF(pos), focus);
}

QPointF Chart::pointPosition(int series, int point) const {
    d->ensureDrawn();
    // A hole or a missing point gives a point with NaN coordinates.
    return d->anchorPoint(series, point).value_or(QPointF(qQNaN(), qQNaN()));
}

QRect Chart::plotArea() const {
    d->ensureDrawn();
    return d->be()->plotArea().toRect();
}

void Chart::zoomTo(const QRect& box) {
    d->ensureDrawn();
    if (!d->zoomEnabled || d->view.kind == Kind::Pie) return;
    // The box is clipped to the plot area, and boxes narrower or lower than 3 pixels are ignored.
    const QRect r = box.normalized().intersected(plotArea());
    if (r.width() < 3 || r.height() < 3) return;
    d->be()->zoomTo(r);
    const bool was = d->zoomed;
    d->zoomed = true;
    // zoomChanged(false) fires only on the first zoom out of the full view, not on a zoom within a
    // zoom.
    if (!was) emit zoomChanged(false);
}

void Chart::resetZoom() {
    // Does nothing and emits nothing when not zoomed.
    if (!d->zoomed) return;
    d->be()->resetZoom();
    d->zoomed = false;
    emit zoomChanged(true);
}

bool Chart::isZoomed() const { return d->zoomed; }

void Chart::setZoomEnabled(bool enabled) { d->zoomEnabled = enabled; }

void Chart::panBy(int dx, int dy) {
    d->ensureDrawn();
    if (d->view.kind == Kind::Pie || (dx == 0 && dy == 0)) return;
    // The y change is passed inverted to the backend's scroll().
    d->be()->scroll(dx, -dy);
}

void Chart::attachScrollBar(QScrollBar* bar, Qt::Orientation orientation) {
    if (!bar) return;
    const QRect plot = plotArea();
    // The bar's range covers the plot's pixel extent along the bar, taken once when the bar is
    // attached. The value starts in the middle, and the bar is enabled only while zoomed.
    const int min = orientation == Qt::Horizontal ? plot.left() : plot.top();
    const int max = min + (orientation == Qt::Horizontal ? plot.width() : plot.height()) - 1;
    auto middle = [min, max] { return min + (max - min) / 2; };
    bar->setRange(min, std::max(min, max));
    bar->setSingleStep(5);
    bar->setPageStep(30);
    bar->setValue(middle());
    bar->setEnabled(d->zoomed);
    // The bar's value is a pointer position: each move pans by its change.
    auto last = std::make_shared<int>(bar->value());
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, last, orientation](int v) {
        // While the bar is disabled, moves only track the value and do not pan.
        if (!bar->isEnabled()) {
            *last = v;
            return;
        }
        const int delta = v - *last;
        *last = v;
        if (orientation == Qt::Horizontal) panBy(delta, 0);
        else panBy(0, delta);
    });
    connect(this, &Chart::zoomChanged, bar, [bar, last, middle](bool fullView) {
        bar->setEnabled(!fullView);
        if (fullView) {
            // Recentring is blocked from emitting valueChanged, so it does not pan.
            QSignalBlocker block(bar);
            bar->setValue(middle());
            *last = bar->value();
        }
    });
}

// ---- output

void Chart::render(QPainter* painter, const QRectF& target) {
    d->ensureDrawn();
    d->be()->render(painter, target);
}

QImage Chart::toImage(const QSize& size) {
    d->ensureDrawn();
    // An invalid or empty size means the widget's own size.
    const QSize s = size.isValid() && !size.isEmpty() ? size : this->size();
    QImage image(s, QImage::Format_ARGB32_Premultiplied);
    // The image starts white, so transparent parts of the drawing end up white.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    render(&p, QRectF(QPointF(0, 0), QSizeF(s)));
    return image;
}

bool Chart::print(QPrinter* printer) {
    if (!printer) return false;
    d->ensureDrawn();
    QPainter p;
    if (!printing::startPrinting(p, *printer)) return false;
    // The drawing is fitted to the page's printable area in device pixels.
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    render(&p, QRectF(QPointF(0, 0), page.size()));
    return p.end();
}

bool Chart::printWithDialog(QPrinter* printer) {
    if (!printer) return false;
    QPrintDialog dialog(printer, this);
    dialog.setObjectName(QStringLiteral("chartPrintDialog"));
    // A cancelled dialog returns false without printing.
    if (msg::execModal(&dialog) != QDialog::Accepted) return false;
    return print(printer);
}

// ---- events

bool Chart::eventFilter(QObject* object, QEvent* event) {
    if (d->backend && object == d->backend->mouseSurface()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint pos = me->position().toPoint();
            // The rubber band follows the pointer during a drag; mouseMoved is emitted for every
            // move.
            if (d->dragging) d->band->setGeometry(QRect(d->bandStart, pos).normalized());
            emit mouseMoved(pos);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            // Focus goes to the backend widget so a later Escape reaches this filter.
            d->backend->widget()->setFocus();
            if (me->button() == Qt::RightButton) {
                d->cancelBand();
                // A right press cancels any drag, resets the zoom and is consumed.
                resetZoom();
                return true;
            }
            // The press is recorded for every left press, including when zooming is off or the
            // chart is a pie, so a click can still be reported.
            if (me->button() == Qt::LeftButton) d->pressedAt = me->position().toPoint();
            if (me->button() == Qt::LeftButton && d->zoomEnabled && d->view.kind != Kind::Pie) {
                if (!d->band) d->band = new QRubberBand(QRubberBand::Rectangle, d->backend->mouseSurface());
                d->bandStart = me->position().toPoint();
                d->band->setGeometry(QRect(d->bandStart, QSize()));
                d->band->show();
                d->dragging = true;
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() != Qt::LeftButton) break;
            const QPoint pos = me->position().toPoint();
            const std::optional<QPoint> pressed = std::exchange(d->pressedAt, std::nullopt);
            // A release within 3 pixels (Manhattan distance) of the press counts as a click: 2
            // across and 1 down still does.
            const bool click = pressed && (pos - *pressed).manhattanLength() <= 3;
            if (d->dragging) {
                const QRect box = QRect(d->bandStart, pos).normalized();
                d->cancelBand();
                // A drag that ended as a click does not zoom; zoomTo() also ignores boxes that are
                // too small.
                if (!click) zoomTo(box);
            }
            // Last: a click's handler may change what the chart shows, or close it.
            if (click) emit clicked(pos);
            // Every left release on the surface is consumed.
            return true;
        }
        default: break;
        }
    }
    // Escape during a drag cancels the rubber band without zooming.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && d->dragging) {
        d->cancelBand();
        return true;
    }
    return QWidget::eventFilter(object, event);
}

void Chart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before the first backend exists there is nothing to fit. Afterwards a resize only refits the
    // backend and repaints the overlay, without a redraw.
    if (!d->backend) return;
    d->backend->fitTo(size());
    d->backend->updateOverlay();
}

}  // namespace chart
