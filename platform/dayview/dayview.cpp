/*
 * Draws one day as a scrolling grid of time slots with appointment bars, under a header label that
 * shows the date. The view owns its appointments in items_. Each Appointment setter calls back
 * into changedAppointment, which only marks the layout dirty. layoutDay then lazily rebuilds
 * placements_, the shown day's bars with their columns, and painting, hit testing and
 * appointmentRect all read from it. Mouse press, move and release select a bar or a slot, and drag
 * a bar to move or resize it. While dragging, dragStart_ and dragEnd_ hold preview minutes, which
 * are written into the appointment only on release. The scroll bar works in pixels, and slotHeight
 * and slotMinutes convert between pixels and minutes.
 */
#include "platform/dayview/dayview.h"

#include "platform/dayview/vcalendar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace dayview {

namespace {

constexpr int MinutesPerDay = 24 * 60;
// Indexed by the slot-size code 0..4 that setSlotSize clamps to, so code 2 gives 15-minute rows.
const int SlotMinutes[] = {60, 30, 15, 10, 5};

// Seconds are dropped, so 9:30:45 gives 570.
int minuteOfDay(const QTime& time) { return time.msecsSinceStartOfDay() / 60000; }

QDateTime momentOf(const QDate& day, int minute) {
    // Minute 1440, the end of the day, becomes midnight of the next day, since QTime cannot hold
    // 24:00.
    if (minute >= MinutesPerDay) return QDateTime(day.addDays(1), QTime(0, 0));
    return QDateTime(day, QTime(minute / 60, minute % 60));
}

QString hourLabel(int hour) {
    // Hours 0, 12 and 24 print as 12, and hour 24 counts as AM, so the end of the day reads 12 AM.
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return QString::number(h12) + (hour < 12 || hour == 24 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

}  // namespace

QString timeRangeText(const QTime& start, const QTime& end) {
    // Both ends in the 12-hour form of the hour labels, so "6:30 PM - 7:20 PM"
    // never mixes with a 24-hour start.
    const QString form = QStringLiteral("h:mm AP");
    return QLocale().toString(start, form) + QStringLiteral(" - ") + QLocale().toString(end, form);
}

// ---- Appointment ---------------------------------------------------------------

void Appointment::setText(const QString& text) {
    text_ = text;
    // Each setter only marks the layout dirty and repaints. Unlike add, it does not check the
    // times against the grid.
    view_->changedAppointment();
}

void Appointment::setStart(const QDateTime& start) { setTimes(start, end_); }
void Appointment::setEnd(const QDateTime& end) { setTimes(start_, end); }

// setStart and setEnd both pass the other stored end through here, so either one causes a single
// relayout.
void Appointment::setTimes(const QDateTime& start, const QDateTime& end) {
    start_ = start;
    end_ = end;
    view_->changedAppointment();
}

void Appointment::setBarColor(const QColor& color) {
    barColor_ = color;
    view_->changedAppointment();
}

// ---- DayView -------------------------------------------------------------------

DayView::DayView(QWidget* parent) : QAbstractScrollArea(parent), date_(QDate::currentDate()) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    // The header is a child of the scroll area, not of the viewport, and updateHeader reserves its
    // height as the top viewport margin.
    header_ = new QLabel(this);
    header_->setAlignment(Qt::AlignCenter);
    header_->setAutoFillBackground(true);
    header_->setBackgroundRole(QPalette::Button);
    header_->setFrameShape(QFrame::Panel);
    header_->setFrameShadow(QFrame::Raised);
    // updateHeader runs before updateScrollRange, which reads the viewport height that the header
    // margin reduces.
    updateHeader();
    updateScrollRange();
}

DayView::~DayView() = default;

QSize DayView::sizeHint() const { return QSize(244, 321); }

void DayView::setDate(const QDate& day) {
    // An invalid date is ignored and the current day stays shown.
    if (!day.isValid()) return;
    date_ = day;
    // Only bars whose start falls on date_ are placed, so a new date needs a new layout.
    layoutDirty_ = true;
    updateHeader();
    viewport()->update();
}

void DayView::updateHeader() {
    header_->setText(QLocale().toString(date_, QLocale::LongFormat));
    // The height is the font height plus 8 pixels. This runs again on resize because the label
    // spans the full width.
    const int h = fontMetrics().height() + 8;
    setViewportMargins(0, h, 0, 0);
    const int fw = frameWidth();
    header_->setGeometry(fw, fw, width() - 2 * fw, h);
}

// ---- collection -------------------------------------------------------------

void DayView::clear() {
    // Any drag is dropped before the items it points at are freed.
    cancelDrag();
    items_.clear();
    selected_ = nullptr;
    layoutDirty_ = true;
    viewport()->update();
}

qint64 DayView::newKey() {
    // When a keySource_ callback is set, it supplies the key. Otherwise the key is one more than
    // the largest key ever added; remove and clear never lower largestKey_, so this fallback does
    // not reuse removed keys.
    if (keySource_) return keySource_();
    return largestKey_ + 1;
}

Appointment* DayView::add(const QString& text, const QDateTime& start, const QDateTime& end) {
    return add(text, start, end, newKey());
}

Appointment* DayView::add(const QString& text, const QDateTime& start, const QDateTime& end, qint64 key) {
    // Invalid or reversed times return nullptr, while start equal to end is accepted.
    if (!start.isValid() || !end.isValid() || end < start) return nullptr;
    // An appointment may reach into the next day only by ending exactly at that day's midnight.
    const bool endsAtMidnight = end.date() == start.date().addDays(1) && end.time() == QTime(0, 0);
    if (end.date() != start.date() && !endsAtMidnight) return nullptr;
    const int startMinute = minuteOfDay(start.time());
    // The end rounds up to a whole minute, so 10:20:01 gives 621 and the grid check also covers
    // the partial minute.
    const int endMinute = endsAtMidnight ? MinutesPerDay : (end.time().msecsSinceStartOfDay() + 59999) / 60000;
    // Both ends must lie in the whole-hour grid. For example, a range of 8:30 to 17:10 gives a
    // grid of 480..1080.
    if (startMinute < gridStartMinute() || endMinute > gridEndMinute()) return nullptr;
    // A duplicate key is refused.
    if (appointment(key)) return nullptr;

    auto item = std::unique_ptr<Appointment>(new Appointment(this, key));
    item->text_ = text;
    item->start_ = start;
    item->end_ = end;
    // The bar colour starts as the palette highlight at the time the appointment is added.
    item->barColor_ = palette().highlight().color();
    Appointment* added = item.get();
    // The view owns the appointment, and the returned pointer lives until remove or clear.
    items_.push_back(std::move(item));
    largestKey_ = std::max(largestKey_, key);
    changedAppointment();
    return added;
}

bool DayView::remove(qint64 key) {
    auto it = std::find_if(items_.begin(), items_.end(), [key](const auto& a) { return a->key() == key; });
    if (it == items_.end()) return false;
    // A drag on this item is cancelled first so dragItem_ never dangles. This also suppresses the
    // next click.
    if (dragItem_ == it->get()) cancelDrag();
    if (selected_ == it->get()) selected_ = nullptr;
    items_.erase(it);
    changedAppointment();
    return true;
}

Appointment* DayView::appointment(qint64 key) const {
    for (const auto& a : items_)
        if (a->key() == key) return a.get();
    return nullptr;
}

void DayView::setSelected(Appointment* appointment) {
    selected_ = appointment;
    viewport()->update();
    // Emits click on every call, even for the same appointment or for nullptr.
    emit click();
}

std::vector<Appointment*> DayView::appointments() const {
    std::vector<Appointment*> list;
    for (const auto& a : items_) list.push_back(a.get());
    // The stable sort keeps insertion order among appointments with equal starts.
    std::stable_sort(list.begin(), list.end(), [](const Appointment* x, const Appointment* y) {
        return x->start() < y->start();
    });
    return list;
}

Appointment* DayView::appointmentOn(const QDate& day) const {
    // Returns the earliest appointment starting on that day, or nullptr.
    for (Appointment* a : appointments())
        if (a->start().date() == day) return a;
    return nullptr;
}

Appointment* DayView::appointmentAt(const QPoint& pos) const {
    // Brings placements_ up to date first, since they are rebuilt lazily.
    layoutDay();
    // The last drawn bar lies on top.
    for (auto it = placements_.rbegin(); it != placements_.rend(); ++it)
        if (barRect(*it).contains(pos)) return it->appointment;
    return nullptr;
}

void DayView::changedAppointment() {
    // Only invalidates the layout. layoutDay rebuilds it on the next paint or hit test.
    layoutDirty_ = true;
    viewport()->update();
}

// ---- grid --------------------------------------------------------------------

int DayView::slotMinutes() const { return SlotMinutes[slotSize_]; }

void DayView::setSlotSize(int code) {
    // The top visible time is read before the slot size changes and restored afterwards, so the
    // view stays at the same hour while the pixel offsets change.
    const QTime first = firstVisibleTime();
    // Out-of-range codes are clamped, so 7 becomes 4 (5 minutes).
    slotSize_ = std::clamp(code, 0, 4);
    layoutDirty_ = true;
    updateScrollRange();
    setFirstVisibleTime(first);
    viewport()->update();
}

// Rounds down to the hour, so 8:30 gives 480.
int DayView::gridStartMinute() const { return minuteOfDay(rangeStart_) / 60 * 60; }

int DayView::gridEndMinute() const {
    const int end = minuteOfDay(rangeEnd_);
    // An end of midnight means the end of the day.
    if (end == 0) return MinutesPerDay;
    const int rounded = (end + 59) / 60 * 60;
    // Rounds up to the hour, so 17:10 gives 1080. An end not after the grid start falls back to
    // the end of the day.
    return rounded <= gridStartMinute() ? MinutesPerDay : rounded;
}

void DayView::setTimeRange(const QTime& start, const QTime& end) {
    const QTime first = firstVisibleTime();
    // Invalid times fall back to midnight, so an invalid end shows the day up to its end.
    rangeStart_ = start.isValid() ? start : QTime(0, 0);
    rangeEnd_ = end.isValid() ? end : QTime(0, 0);
    layoutDirty_ = true;
    updateScrollRange();
    setFirstVisibleTime(first);
    viewport()->update();
}

int DayView::slotHeight() const { return fontMetrics().height() + 6; }

int DayView::gutterWidth() const { return fontMetrics().horizontalAdvance(QStringLiteral("12 AM")) + 12; }

int DayView::minuteY(int minute) const {
    // With 30-minute slots, 20-pixel rows and an 8:00 grid start, minute 9:45 lies 105*20/30 = 70
    // pixels down, less the scroll value.
    return (minute - gridStartMinute()) * slotHeight() / slotMinutes() - verticalScrollBar()->value();
}

int DayView::timeY(const QTime& time) const { return minuteY(minuteOfDay(time)); }

void DayView::updateScrollRange() {
    // The grid spans whole hours and every slot size divides 60, so this division is exact.
    const int total = (gridEndMinute() - gridStartMinute()) / slotMinutes() * slotHeight();
    QScrollBar* bar = verticalScrollBar();
    // The maximum leaves the last row at the bottom of the viewport. A grid shorter than the
    // viewport gives range 0.
    bar->setRange(0, std::max(0, total - viewport()->height()));
    bar->setSingleStep(slotHeight());
    bar->setPageStep(std::max(1, viewport()->height()));
}

QTime DayView::firstVisibleTime() const {
    // Turns the scroll value back into minutes and rounds down to a slot boundary. The result is
    // capped at 23:59 because QTime cannot hold 24:00.
    const int minute = gridStartMinute() + verticalScrollBar()->value() * slotMinutes() / slotHeight();
    const int snapped = std::min(minute / slotMinutes() * slotMinutes(), MinutesPerDay - 1);
    return QTime(snapped / 60, snapped % 60);
}

void DayView::setFirstVisibleTime(const QTime& time) {
    if (!time.isValid()) return;
    // Times before the grid scroll to the top, and QScrollBar clamps values past its maximum.
    const int minute = std::max(minuteOfDay(time), gridStartMinute());
    const int rows = (minute - gridStartMinute()) / slotMinutes();
    verticalScrollBar()->setValue(rows * slotHeight());
}

QDateTime DayView::timeAt(const QPoint& pos) const {
    // Points in the hour gutter, above the grid or past its end give an invalid QDateTime.
    if (pos.x() < gutterWidth()) return QDateTime();
    const int y = pos.y() + verticalScrollBar()->value();
    if (y < 0) return QDateTime();
    // Rounds down to the slot that contains the point.
    const int minute = gridStartMinute() + y / slotHeight() * slotMinutes();
    if (minute >= gridEndMinute()) return QDateTime();
    return momentOf(date_, minute);
}

void DayView::setToolTipText(const QString& text) {
    // Unchanged text is skipped, so a visible tooltip is not re-shown on every mouse move.
    if (text == toolTip_) return;
    toolTip_ = text;
    viewport()->setToolTip(text);
    // A tooltip already on screen is updated in place or hidden. Otherwise the viewport's tooltip
    // property shows it on the next hover.
    if (QToolTip::isVisible()) {
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), text, viewport());
    }
}

// ---- layout of the shown day --------------------------------------------------

void DayView::layoutDay() const {
    // placements_ and layoutDirty_ are rebuilt from const queries such as appointmentAt and
    // paintEvent.
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    placements_.clear();
    for (const auto& a : items_) {
        if (a->start().date() != date_) continue;
        Placement pl{a.get(), 0, 0, 0, 1};
        // The dragged item is laid out at its preview minutes, so the bar follows the mouse before
        // its times are written.
        if (dragging_ && a.get() == dragItem_) {
            pl.startMinute = dragStart_;
            pl.endMinute = dragEnd_;
        } else {
            pl.startMinute = minuteOfDay(a->start().time());
            // An end on a later date is drawn to the end of the day.
            pl.endMinute = a->end().date() > date_ ? MinutesPerDay : minuteOfDay(a->end().time());
        }
        placements_.push_back(pl);
    }
    std::stable_sort(placements_.begin(), placements_.end(), [](const Placement& x, const Placement& y) {
        // Earlier starts come first. For equal starts the longer bar comes first, so it takes the
        // left column.
        return x.startMinute != y.startMinute ? x.startMinute < y.startMinute : x.endMinute > y.endMinute;
    });
    // Overlapping bars form a group; each takes the first column free at its
    // start, and the whole group shares the width by its number of columns.
    // A bar shorter than a slot still occupies at least one slot's height.
    const int minLength = slotMinutes();
    size_t groupStart = 0;
    int groupEnd = -1;
    std::vector<int> columnEnds;
    // Sets the column count of every placement since the group began to the number of columns the
    // group used.
    auto closeGroup = [&](size_t upto) {
        for (size_t i = groupStart; i < upto; ++i) placements_[i].columns = int(columnEnds.size());
    };
    for (size_t i = 0; i < placements_.size(); ++i) {
        Placement& pl = placements_[i];
        // A short bar counts as one slot long for overlap, matching its drawn height.
        const int shownEnd = std::max(pl.endMinute, pl.startMinute + minLength);
        // A bar starting at or after the group's latest end begins a new group. groupEnd starts at
        // -1, so the first bar always opens one.
        if (pl.startMinute >= groupEnd) {
            closeGroup(i);
            groupStart = i;
            columnEnds.clear();
        }
        size_t column = 0;
        while (column < columnEnds.size() && columnEnds[column] > pl.startMinute) ++column;
        if (column == columnEnds.size())
            columnEnds.push_back(shownEnd);
        else
            columnEnds[column] = shownEnd;
        pl.column = int(column);
        groupEnd = std::max(groupEnd, shownEnd);
    }
    // The last group is closed after the loop.
    closeGroup(placements_.size());
}

QRect DayView::barRect(const Placement& pl) const {
    const int left = gutterWidth() + 2;
    const int width = viewport()->width() - left - 3;
    // Integer division splits the width, and one column's x1 equals the next column's x0. The
    // 2-pixel trim below leaves a gap between them.
    const int x0 = left + pl.column * width / pl.columns;
    const int x1 = left + (pl.column + 1) * width / pl.columns;
    const int y0 = minuteY(pl.startMinute);
    // Bars are at least one slot tall.
    const int y1 = std::max(minuteY(pl.endMinute), y0 + slotHeight());
    return QRect(x0, y0 + 1, x1 - x0 - 2, y1 - y0 - 2);
}

QRect DayView::appointmentRect(const Appointment* appointment) const {
    layoutDay();
    for (const Placement& pl : placements_)
        if (pl.appointment == appointment) return barRect(pl);
    // An appointment not on the shown day gives an empty rect.
    return QRect();
}

// ---- painting ----------------------------------------------------------------

void DayView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    const int gutter = gutterWidth();
    const int slot = slotMinutes();
    const QFontMetrics fm = fontMetrics();
    p.fillRect(area, palette().base());
    p.fillRect(QRect(0, 0, gutter, area.height()), palette().window());

    // Slot rows, the chosen slot, and the times before or after the range.
    const int rangeFrom = minuteOfDay(rangeStart_);
    // A rangeEnd_ of midnight means the end of the day. The range is not rounded to hours, so a
    // row before 8:30 on an 8:00 grid is tinted as outside.
    const int rangeTo = minuteOfDay(rangeEnd_) == 0 ? MinutesPerDay : minuteOfDay(rangeEnd_);
    const QColor outside = palette().window().color().lighter(104);
    for (int minute = gridStartMinute(); minute < gridEndMinute(); minute += slot) {
        const int y = minuteY(minute);
        const int y2 = minuteY(minute + slot);
        // Rows wholly above or below the viewport are skipped.
        if (y2 < 0 || y > area.height()) continue;
        const QRect row(gutter, y, area.width() - gutter, y2 - y);
        if (minute + slot <= rangeFrom || minute >= rangeTo) p.fillRect(row, outside);
        // The chosen slot is tinted only while no appointment is selected.
        if (selectedTime_.isValid() && selectedTime_.date() == date_ &&
            minuteOfDay(selectedTime_.time()) == minute && !selected_) {
            QColor chosen = palette().highlight().color();
            chosen.setAlpha(70);
            p.fillRect(row, chosen);
        }
        const bool hour = minute % 60 == 0;
        p.setPen(hour ? palette().mid().color() : palette().midlight().color());
        // Hour lines cross the gutter, while slot lines start at it.
        p.drawLine(hour ? 0 : gutter, y, area.width(), y);
        p.setPen(palette().text().color());
        if (hour) {
            p.drawText(QRect(2, y + 1, gutter - 6, fm.height()), Qt::AlignRight | Qt::AlignTop, hourLabel(minute / 60));
        } else if (slot >= 15) {
            QFont small = font();
            // The size is at least 6 points. A font set in pixels reports a point size of -1,
            // which also falls back to 6.
            small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
            p.setFont(small);
            p.setPen(palette().placeholderText().color());
            p.drawText(QRect(2, y + 1, gutter - 6, fm.height()), Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral(":%1").arg(minute % 60, 2, 10, QLatin1Char('0')));
            p.setFont(font());
        }
    }
    p.setPen(palette().mid().color());
    p.drawLine(gutter - 1, 0, gutter - 1, area.height());

    // Bars are drawn after the grid and in placement order, so later bars lie on top, as
    // appointmentAt assumes.
    layoutDay();
    for (const Placement& pl : placements_) paintAppointment(p, pl);
}

void DayView::paintAppointment(QPainter& p, const Placement& pl) {
    const Appointment* a = pl.appointment;
    const QRect bar = barRect(pl);
    // Bars wholly outside the viewport are skipped.
    if (bar.bottom() < 0 || bar.top() > viewport()->height()) return;
    const bool isSelected = a == selected_;
    // An invalid bar colour falls back to the highlight.
    const QColor color = a->barColor().isValid() ? a->barColor() : palette().highlight().color();

    p.save();
    // White goes under the translucent wash, so the tint does not depend on the palette's base
    // colour.
    p.fillRect(bar, QColor(Qt::white));
    QColor wash = color;
    wash.setAlpha(45);
    p.fillRect(bar, wash);
    p.fillRect(QRect(bar.left(), bar.top(), 6, bar.height()), color);
    p.setPen(QPen(isSelected ? palette().highlight().color().darker(150) : QColor(Qt::darkGray), isSelected ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar.adjusted(0, 0, -1, -1));

    const QRect textRect = bar.adjusted(9, 1, -3, -1);
    p.setClipRect(textRect);
    p.setPen(Qt::black);
    const QFontMetrics fm = fontMetrics();
    // The text first; the times under it when the bar has room for them.
    QString label = a->text();
    // The times come from the placement, so a dragged bar shows its preview times, and minute 1440
    // prints as 12:00 AM.
    const QString times = timeRangeText(momentOf(date_, pl.startMinute).time(), momentOf(date_, pl.endMinute).time());
    const QRect needed = fm.boundingRect(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    // The times go on their own line only if the wrapped text leaves a full line free and the
    // times fit the width.
    if (needed.height() + fm.height() <= textRect.height() && fm.horizontalAdvance(times) <= textRect.width())
        label += QLatin1Char('\n') + times;
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    p.restore();

    // Drawn after restore, so the grips are not clipped to the text area.
    if (isSelected) {
        // Grips on the edges that change the length.
        const QColor grip = palette().highlight().color().darker(150);
        const int cx = bar.center().x();
        p.fillRect(QRect(cx - 3, bar.top() - 1, 7, 4), grip);
        p.fillRect(QRect(cx - 3, bar.bottom() - 2, 7, 4), grip);
    }
}

// ---- mouse and keys --------------------------------------------------------------

DayView::Drag DayView::dragZone(const Appointment* appointment, const QPoint& pos) const {
    const QRect bar = appointmentRect(appointment);
    if (bar.isEmpty()) return Drag::None;
    // The grip band is 5 pixels, or a quarter of the height for bars under 20 pixels. The end is
    // tested first, so a tiny bar resizes its end.
    const int grip = std::min(5, bar.height() / 4);
    if (pos.y() >= bar.bottom() - grip) return Drag::ResizeEnd;
    if (pos.y() <= bar.top() + grip) return Drag::ResizeStart;
    return Drag::Move;
}

void DayView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Each press clears any click suppression left by an earlier double-click or cancelled drag.
    suppressClick_ = false;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        Appointment* hit = appointmentAt(pos);
        if (hit) {
            // Selects directly without emitting click; the click, if any, comes on release.
            selected_ = hit;
            if (event->button() == Qt::LeftButton) {
                // Only the left button arms a drag, and dragging_ stays false until the mouse has
                // moved far enough.
                drag_ = dragZone(hit, pos);
                dragItem_ = hit;
                pressPos_ = pos;
                dragging_ = false;
            }
        } else {
            selected_ = nullptr;
            const QDateTime slot = timeAt(pos);
            if (slot.isValid()) {
                // A press on an empty slot records that slot and emits timeSelected at once.
                selectedTime_ = slot;
                viewport()->update();
                emit timeSelected(slot);
            }
        }
        viewport()->update();
    }
}

void DayView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (dragItem_ && drag_ != Drag::None && (event->buttons() & Qt::LeftButton)) {
        // Dragging begins once the mouse has moved the platform's drag distance.
        if (!dragging_ && (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
        if (dragging_) {
            const int slot = slotMinutes();
            const int startMinute = minuteOfDay(dragItem_->start().time());
            const int endMinute =
                dragItem_->end().date() > dragItem_->start().date() ? MinutesPerDay : minuteOfDay(dragItem_->end().time());
            // Converts the pixel offset to minutes. With 15-minute slots and 20-pixel rows, 45
            // pixels down from 9:10 gives 550 + 33.75, which lround snaps to 585 (9:45).
            const double shift = double(pos.y() - pressPos_.y()) * slot / slotHeight();
            auto snap = [slot](double minute) { return int(std::lround(minute / slot)) * slot; };
            const int lo = gridStartMinute(), hi = gridEndMinute();
            if (drag_ == Drag::Move) {
                const int length = endMinute - startMinute;
                // A move keeps the length in whole minutes and stays inside the grid. The upper
                // bound never drops below lo, even for a bar longer than the grid.
                dragStart_ = std::clamp(snap(startMinute + shift), lo, std::max(lo, hi - length));
                dragEnd_ = dragStart_ + length;
            } else if (drag_ == Drag::ResizeEnd) {
                dragStart_ = startMinute;
                // A resized end stays at least one slot past the slot boundary of the start.
                dragEnd_ = std::clamp(snap(endMinute + shift), startMinute / slot * slot + slot, hi);
            } else {
                dragEnd_ = endMinute;
                // A resized start stays before the end, at most at the last slot boundary before
                // it.
                dragStart_ = std::clamp(snap(startMinute + shift), lo, (endMinute - 1) / slot * slot);
            }
            // Only the preview minutes change here; the appointment keeps its times until release.
            layoutDirty_ = true;
            viewport()->update();
        }
    } else if (event->buttons() == Qt::NoButton) {
        Appointment* hit = appointmentAt(pos);
        const Drag zone = hit ? dragZone(hit, pos) : Drag::None;
        viewport()->setCursor(zone == Drag::ResizeStart || zone == Drag::ResizeEnd ? Qt::SizeVerCursor
                                                                                  : Qt::ArrowCursor);
    }
    // mouseMove is emitted for every move, whether or not a drag is running.
    emit mouseMove(event->buttons(), event->modifiers(), pos);
}

void DayView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    Appointment* moved = nullptr;
    if (event->button() == Qt::LeftButton && dragging_ && dragItem_) {
        const int startMinute = minuteOfDay(dragItem_->start().time());
        const int endMinute =
            dragItem_->end().date() > dragItem_->start().date() ? MinutesPerDay : minuteOfDay(dragItem_->end().time());
        // Nothing is written when the drop lands on the original minutes, and that drag then emits
        // neither timeChanged nor click.
        if (dragStart_ != startMinute || dragEnd_ != endMinute) {
            const QDate day = dragItem_->start().date();
            // momentOf maps minute 1440 to the next day's midnight.
            QDateTime start = momentOf(day, dragStart_);
            QDateTime end = momentOf(day, dragEnd_);
            // A move keeps the exact length, seconds included.
            if (drag_ == Drag::Move) {
                // A move that lands on the same start minute keeps the original seconds.
                if (dragStart_ == startMinute) start = dragItem_->start();
                // The end is the new start plus the original length in milliseconds.
                end = start.addMSecs(dragItem_->start().msecsTo(dragItem_->end()));
            } else if (drag_ == Drag::ResizeEnd) {
                // Resizing one edge leaves the other edge exactly as it was.
                start = dragItem_->start();
            } else {
                end = dragItem_->end();
            }
            // The fields are written directly, without changedAppointment; layoutDirty_ is set
            // just below instead.
            dragItem_->start_ = start;
            dragItem_->end_ = end;
            moved = dragItem_;
        }
    }
    const bool wasDrag = dragging_;
    drag_ = Drag::None;
    dragging_ = false;
    dragItem_ = nullptr;
    layoutDirty_ = true;
    viewport()->update();

    // mouseUp is emitted before timeChanged or click.
    emit mouseUp(event->button(), event->modifiers(), pos);
    if (moved)
        emit timeChanged(moved);
    else if (!wasDrag && !suppressClick_ && event->button() == Qt::LeftButton)
        emit click();
    suppressClick_ = false;
}

void DayView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    Appointment* hit = appointmentAt(pos);
    selected_ = hit;
    const QDateTime slot = timeAt(pos);
    if (!hit && slot.isValid()) selectedTime_ = slot;
    viewport()->update();
    // The release that follows a double-click does not emit click.
    suppressClick_ = true;
    // dblClick carries the slot time even when a bar was hit, and that time is invalid outside the
    // grid.
    emit dblClick(slot);
}

void DayView::keyPressEvent(QKeyEvent* event) {
    // Escape during an armed or running drag restores the bar. Other keys go to the scroll area.
    if (event->key() == Qt::Key_Escape && dragItem_) {
        cancelDrag();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void DayView::cancelDrag() {
    // suppressClick_ is set only when a drag was armed, so the following release emits no click.
    if (dragItem_) suppressClick_ = true;
    drag_ = Drag::None;
    dragging_ = false;
    dragItem_ = nullptr;
    layoutDirty_ = true;
    viewport()->update();
}

void DayView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateHeader();
    updateScrollRange();
}

// Scrolling only repaints, because minuteY reads the scroll value on each paint.
void DayView::scrollContentsBy(int, int) { viewport()->update(); }

// ---- export -------------------------------------------------------------------------

bool DayView::exportVCalendar(const QString& fileName, int range, QString* error) const {
    QList<CalendarEvent> events;
    for (const Appointment* a : appointments()) {
        // Range 1 limits the export to the shown day. Any other value exports all appointments,
        // sorted by start.
        if (range == 1 && a->start().date() != date_) continue;
        events.append({a->text(), a->start(), a->end()});
    }
    return writeVCalendar(fileName, events, error);
}

}  // namespace dayview
