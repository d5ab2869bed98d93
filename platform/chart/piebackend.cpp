// A pie without a legend, painted by the chart's own widget: the graphics
// engine's scene, axes and text items cost many times more to build than a
// few slices cost to paint, and windows show several such pies at once. It
// lays the pie out as the engine does: the title centred at the top, the plot
// below it inside the margins, slices clockwise from 12 o'clock with a white
// rim, 80 % of the plot's short side across.

#include "platform/chart/chartimpl.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace chart::detail {

namespace {

// What the engine's light theme uses.
const QColor TitleColor(0x40, 0x40, 0x44);

class PieWidget : public QWidget {
public:
    explicit PieWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::ClickFocus);
    }
    std::function<void(QPainter*)> paintAll;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (paintAll) paintAll(&p);
    }
};

class PieBackend : public Backend {
public:
    explicit PieBackend(QWidget* parent) : widget_(new PieWidget(parent)) {
        widget_->paintAll = [this](QPainter* p) { paint(p, QRectF(widget_->rect())); };
    }

    QWidget* widget() override { return widget_; }
    QWidget* mouseSurface() override { return widget_; }

    void fitTo(const QSize& size) override {
        if (size.isEmpty()) return;
        if (widget_->size() != size) widget_->resize(size);
        layout(size);
    }

    void draw(const ChartData& data, const ViewSettings& view) override {
        slices_.clear();
        double sum = 0;
        for (const std::vector<double>& v : data.values)
            if (!v.empty() && v[0] < Hole) sum += std::max(0.0, v[0]);
        double angle = 0;
        for (int s = 1; s <= int(data.values.size()); ++s) {
            const std::vector<double>& v = data.values[std::size_t(s - 1)];
            if (v.empty() || v[0] >= Hole) continue;  // a hole: no slice at all
            const double span = sum > 0 ? std::max(0.0, v[0]) / sum * 360.0 : 0.0;
            const auto it = view.colors.find(s);
            slices_.push_back({angle, span, it != view.colors.end() ? it->second : defaultColor(s)});
            angle += span;
        }
        title_ = data.title;
        titleFont_ = view.titleFontSet ? view.titleFont : defaultTitleFont();
        margins_ = view.margins;
        layout(widget_->size());
        widget_->update();
    }

    void setOverlayPainter(std::function<void(QPainter*)> paint) override { overlay_ = std::move(paint); }
    void updateOverlay() override { widget_->update(); }
    QPointF mapValue(const QPointF&) const override { return plot_.center(); }
    QRectF plotArea() const override { return plot_; }
    QColor labelColor() const override { return TitleColor; }
    void zoomTo(const QRectF&) override {}
    void resetZoom() override {}
    bool isZoomed() const override { return false; }
    void scroll(qreal, qreal) override {}

    void render(QPainter* painter, const QRectF& target) override {
        // Scaled into the target keeping its proportions, centred, as the engine's scene renders.
        const QSizeF size = QSizeF(widget_->size());
        if (size.isEmpty() || target.isEmpty()) return;
        const QSizeF fitted = size.scaled(target.size(), Qt::KeepAspectRatio);
        painter->save();
        painter->translate(target.left() + (target.width() - fitted.width()) / 2,
                           target.top() + (target.height() - fitted.height()) / 2);
        painter->scale(fitted.width() / size.width(), fitted.height() / size.height());
        paint(painter, QRectF(QPointF(0, 0), size));
        painter->restore();
    }

private:
    struct Slice {
        double start, span;  // degrees clockwise from 12 o'clock
        QColor color;
    };

    static QFont defaultTitleFont() { return QFont(); }
    static QColor defaultColor(int s) {
        static const QColor palette[] = {QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),
                                         QColor(255, 127, 14), QColor(148, 103, 189), QColor(140, 86, 75)};
        return palette[(std::max(1, s) - 1) % 6];
    }

    // The title's box and the plot below it, placed as the engine places them.
    void layout(const QSize& size) {
        QRectF content = QRectF(QPointF(0, 0), QSizeF(size))
                             .adjusted(margins_.left() + 0.5, margins_.top() + 0.5, -margins_.right() - 0.5,
                                       -margins_.bottom() - 0.5);
        titleBox_ = QRectF();
        if (!title_.isEmpty()) {
            const double height = std::ceil(QFontMetricsF(titleFont_).height()) + 3;
            titleBox_ = QRectF(content.left(), content.top(), content.width(), height);
            content.setTop(content.top() + height);
        }
        plot_ = content.isValid() ? content : QRectF();
    }

    void paint(QPainter* p, const QRectF& area) {
        p->fillRect(area, Qt::white);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (!titleBox_.isEmpty()) {
            p->setFont(titleFont_);
            p->setPen(TitleColor);
            p->drawText(titleBox_, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title_);
        }
        const double radius = 0.8 * std::min(plot_.width(), plot_.height()) / 2;
        if (radius > 0) {
            const QRectF circle(plot_.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            p->setPen(QPen(Qt::white, 1));
            for (const Slice& s : slices_) {
                if (s.span <= 0) continue;
                p->setBrush(s.color);
                // Qt's angles run counter-clockwise from 3 o'clock in sixteenths of a degree.
                p->drawPie(circle, int(std::lround((90.0 - s.start - s.span) * 16)), int(std::lround(s.span * 16)));
            }
        }
        p->restore();
        if (overlay_) overlay_(p);
    }

    PieWidget* widget_;
    std::function<void(QPainter*)> overlay_;
    std::vector<Slice> slices_;
    QString title_;
    QFont titleFont_ = defaultTitleFont();
    QMargins margins_{8, 8, 8, 8};
    QRectF titleBox_;
    QRectF plot_;
};

}  // namespace

std::unique_ptr<Backend> makePieBackend(QWidget* parent) { return std::make_unique<PieBackend>(parent); }

}  // namespace chart::detail
