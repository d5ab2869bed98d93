/*
 * A month calendar widget that keeps a value day, a set of selected days and, per day, an optional
 * picture and back colour, and draws one month or a grid of months. layoutMonths() turns the
 * widget size, the view and firstMonth_ into MonthBox rectangles. dayAt(), dayRect(), the month
 * arrows and the painting all read those boxes, so the layout must be redone whenever the size,
 * the view or the first shown month changes. Every change of the value goes through moveValue(),
 * which emits beforeChange while value_ still holds the old day, updates the selection, scrolls
 * the day into view and then emits changed. Mouse and key handlers only turn input into calls of
 * moveValue(), setSelected() and showMonth().
 */
#include "platform/calendar/monthcalendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace calendar {

// Each picture's top-left corner sits at x = i * step. The loop stops at the first picture that
// would start at or beyond the box width; a picture that starts inside but runs over the edge is
// cut off by the strip's size. With the defaults (87, step 18) pictures start at 0, 18, 36, 54 and
// 72, and a sixth would start at 90 and is skipped. An empty list gives a fully transparent strip.
QPixmap pictureStrip(const QList<QPixmap>& pictures, QSize box, int step) {
    QPixmap strip(box);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int i = 0; i < pictures.size(); ++i) {
        const int x = i * step;
        if (x >= box.width()) break;
        p.drawPixmap(x, 0, pictures[i]);
    }
    return strip;
}

namespace {

// Month boxes are matched by this first day, so every month key must come from here.
QDate firstOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }

// Day pictures stay legible: the several-months view shows fewer months
// rather than shrink them below this height, and a cell never draws them smaller.
constexpr int MinPictureHeight = 14;
// The picture height reserved in each cell of the several-months layout, and the most of a strip's
// height that paintCell counts as picture.
constexpr int PictureHeight = 18;

// sRGB relative luminance: each channel is linearised, then weighted, giving 0 for black and 1 for
// white.
double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// A contrast ratio from 1 to 21 that does not depend on the order of the arguments; black against
// white gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` painted with its alpha on `under`.
QColor blended(const QColor& under, const QColor& over) {
    // The result is opaque, and the alpha of `under` is ignored.
    const double a = over.alphaF();
    return QColor::fromRgbF(float(under.redF() * (1 - a) + over.redF() * a),
                            float(under.greenF() * (1 - a) + over.greenF() * a),
                            float(under.blueF() * (1 - a) + over.blueF() * a));
}

// Counts whole calendar months and ignores the day of the month: from November of one year to
// February of the next gives 12 + 2 - 11 = 3.
int monthsBetween(const QDate& from, const QDate& to) {
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

}  // namespace

// Starts with today as the value and the only selected day. boxes_ stays empty until the first
// resizeEvent lays the months out.
MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent), theme_(QColor(0x6f, 0x8f, 0xbf)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    value_ = QDate::currentDate();
    selected_.insert(value_);
    firstMonth_ = firstOfMonth(value_);
}

// ---- value and selection -------------------------------------------------

void MonthCalendar::setValue(const QDate& day) {
    // An invalid day is ignored and emits no signal.
    if (!day.isValid()) return;
    moveValue(day, false);
}

// There is no check for day == value_, so both signals fire even when the day does not change.
// ensureShown() lays the months out again.
void MonthCalendar::moveValue(const QDate& day, bool keepSelection) {
    emit beforeChange(value_, day);
    value_ = day;
    if (!keepSelection) selected_.clear();
    selected_.insert(day);
    ensureShown(day);
    update();
    emit changed();
}

// Selecting only adds the day to the set. When the value is the only selected day, deselecting it
// leaves the set as it is, but the repaint and changed still run.
void MonthCalendar::setSelected(const QDate& day, bool selected) {
    if (!day.isValid()) return;
    if (selected) {
        selected_.insert(day);
    } else if (day == value_) {
        // The value stays selected while it is the only selected day; otherwise
        // it moves to the nearest remaining selected day.
        if (selected_.size() > 1) {
            selected_.remove(day);
            // Ties between days equally far away go to whichever one the set yields first, because
            // the comparison below is strict.
            QDate nearest;
            for (const QDate& d : std::as_const(selected_))
                if (!nearest.isValid() || std::abs(d.daysTo(day)) < std::abs(nearest.daysTo(day))) nearest = d;
            // moveValue() emits beforeChange and changed itself, so the early return keeps changed
            // from firing twice.
            moveValue(nearest, true);
            return;
        }
    } else {
        selected_.remove(day);
    }
    update();
    emit changed();
}

// The value always stays selected, so the cleared set holds exactly that one day.
void MonthCalendar::clearSelection() {
    selected_.clear();
    selected_.insert(value_);
    update();
    emit changed();
}

QList<QDate> MonthCalendar::selectedDays() const {
    // QSet has no order, so the list is sorted here to put the days in date order.
    QList<QDate> days(selected_.begin(), selected_.end());
    std::sort(days.begin(), days.end());
    return days;
}

// ---- pictures, colours, settings -------------------------------------------

void MonthCalendar::setDayPicture(const QDate& day, const QPixmap& picture) {
    if (picture.isNull())
        pictures_.remove(day);
    else
        pictures_.insert(day, picture);
    // dayRect() is empty when the day's month is not shown, so no repaint happens then.
    update(dayRect(day));
}

void MonthCalendar::setDayPictures(const QDate& day, const QList<QPixmap>& pictures) {
    // An empty list clears the picture rather than storing a transparent strip.
    setDayPicture(day, pictures.isEmpty() ? QPixmap() : pictureStrip(pictures));
}

void MonthCalendar::clearDayPictures() {
    pictures_.clear();
    update();
}

void MonthCalendar::setDayColor(const QDate& day, const QColor& color) {
    if (color.isValid())
        colors_.insert(day, color);
    else
        colors_.remove(day);
    update(dayRect(day));
}

void MonthCalendar::clearDayColors() {
    colors_.clear();
    update();
}

void MonthCalendar::setFirstDayOfWeek(int day) {
    // Out-of-range days are pinned to the nearest end: 9 becomes 6 and -1 becomes 0.
    firstDay_ = std::clamp(day, 0, 6);
    update();
}

void MonthCalendar::setView(int view) {
    // Any code other than MultiMonth means SingleMonth. The layout runs first so that
    // monthsShown() already reflects the new view when ensureShown() checks the value.
    view_ = view == MultiMonth ? MultiMonth : SingleMonth;
    layoutMonths();
    ensureShown(value_);
    update();
}

void MonthCalendar::setThemeColor(const QColor& color) {
    // An invalid colour keeps the previous theme, but the widget is still repainted.
    if (color.isValid()) theme_ = color;
    update();
}

// Reports at least one month, including before the first layout, when boxes_ is still empty.
int MonthCalendar::monthsShown() const { return std::max<int>(1, boxes_.size()); }

// Only scrolls the view; the value and the selection stay as they are and may fall outside the
// shown months.
void MonthCalendar::showMonth(const QDate& anyDayOfMonth) {
    if (!anyDayOfMonth.isValid()) return;
    firstMonth_ = firstOfMonth(anyDayOfMonth);
    layoutMonths();
    update();
}

// A day before the first shown month becomes the first month, and a day after the last becomes the
// last. With three months shown from January, a day in May gives an offset of 4, which is at least
// 3, so the view starts in March and shows March to May. The layout is always redone because the
// boxes' months follow firstMonth_.
void MonthCalendar::ensureShown(const QDate& day) {
    const int offset = monthsBetween(firstMonth_, day);
    if (offset < 0)
        firstMonth_ = firstOfMonth(day);
    else if (offset >= monthsShown())
        firstMonth_ = firstOfMonth(day).addMonths(-(monthsShown() - 1));
    layoutMonths();
}

// ---- geometry ----------------------------------------------------------------

QSize MonthCalendar::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // Seven columns, each as wide as "00" plus 40 pixels. The height is four font lines for the
    // heading and the day names plus six rows, each one font line plus 30 pixels.
    return QSize(7 * (fm.horizontalAdvance(QStringLiteral("00")) + 40), fm.height() * 4 + 6 * (fm.height() + 30));
}

QSize MonthCalendar::minimumSizeHint() const {
    const QFontMetrics fm = fontMetrics();
    return QSize(7 * (fm.horizontalAdvance(QStringLiteral("00")) + 6), fm.height() * 3 + 6 * (fm.height() + 2));
}

// The layout runs first because the number of months depends on the new size; ensureShown() may
// then move the first month and lay out again.
void MonthCalendar::resizeEvent(QResizeEvent*) {
    layoutMonths();
    ensureShown(value_);
}

void MonthCalendar::layoutMonths() {
    const QFontMetrics fm = fontMetrics();
    const int titleH = fm.height() + 10;
    const int namesH = fm.height() + 4;
    int columns = 1, rows = 1;
    if (view_ == MultiMonth) {
        // Each cell keeps room for its number and, under it, its pictures at a
        // legible size: fewer months are shown rather than specks.
        const int cellW = std::max(fm.horizontalAdvance(QStringLiteral("00")) + 14, PictureHeight + 8);
        const int cellH = fm.height() + 1 + PictureHeight + 2;
        const int minW = 7 * cellW;
        const int minH = titleH + namesH + 6 * cellH;
        // At most 4 columns and 3 rows, so 12 months at most, and at least one of each. A width of
        // 600 with minW 196 gives 3 columns.
        columns = std::clamp(width() / std::max(1, minW), 1, 4);
        rows = std::clamp(height() / std::max(1, minH), 1, 3);
    }
    const int gap = 4;
    // Boxes are equal in size, with 4-pixel gaps around and between them. A width of 600 with 3
    // columns gives (600 - 16) / 3 = 194 pixels per box.
    const int boxW = (width() - gap * (columns + 1)) / columns;
    const int boxH = (height() - gap * (rows + 1)) / rows;
    boxes_.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            MonthBox box;
            // Months run row by row from firstMonth_.
            box.first = firstMonth_.addMonths(r * columns + c);
            box.rect = QRect(gap + c * (boxW + gap), gap + r * (boxH + gap), boxW, boxH);
            box.title = QRect(box.rect.left(), box.rect.top(), boxW, titleH);
            box.names = QRect(box.rect.left(), box.title.bottom() + 1, boxW, namesH);
            // The day grid takes everything from below the name row down to the bottom of the box.
            box.days = QRect(box.rect.left(), box.names.bottom() + 1, boxW, box.rect.bottom() - box.names.bottom());
            boxes_.append(box);
        }
    }
    const int arrowW = titleH;
    // boxes_ is never empty here, since there is at least one row and one column. The back arrow
    // sits at the left of the first heading and the forward arrow at the right of the last heading
    // in the top row.
    prevArrow_ = QRect(boxes_.first().title.left(), boxes_.first().title.top(), arrowW, titleH);
    const QRect lastTitle = boxes_[columns - 1].title;
    nextArrow_ = QRect(lastTitle.right() - arrowW + 1, lastTitle.top(), arrowW, titleH);
}

int MonthCalendar::columnOf(const QDate& day) const {
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday; % 7 turns Sunday into 0 to match
    // firstDay_. With Monday first (1), a Sunday lands in column (0 - 1 + 7) % 7 = 6.
    return (day.dayOfWeek() % 7 - firstDay_ + 7) % 7;
}

int MonthCalendar::rowOf(const QDate& day) const {
    const int lead = columnOf(firstOfMonth(day));
    // lead is how many cells come before day 1 in the first row. For a month starting in column 5,
    // day 3 gives (5 + 2) / 7 = 1, the second row. The largest possible value is (6 + 30) / 7 = 5,
    // so six rows always suffice.
    return (lead + day.day() - 1) / 7;
}

QRect MonthCalendar::cellRect(const MonthBox& box, int column, int row) const {
    const QRect& d = box.days;
    // Each edge is computed from the whole grid size rather than by adding cell widths, so cells
    // tile without gaps and the pixels left over from the division are spread across the grid.
    // Column c's right edge equals column c + 1's left edge.
    const int x0 = d.left() + column * d.width() / 7;
    const int x1 = d.left() + (column + 1) * d.width() / 7;
    const int y0 = d.top() + row * d.height() / 6;
    const int y1 = d.top() + (row + 1) * d.height() / 6;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QDate MonthCalendar::dayAt(const QPoint& pos) const {
    for (const MonthBox& box : boxes_) {
        if (!box.days.contains(pos)) continue;
        const int column = std::clamp((pos.x() - box.days.left()) * 7 / std::max(1, box.days.width()), 0, 6);
        const int row = std::clamp((pos.y() - box.days.top()) * 6 / std::max(1, box.days.height()), 0, 5);
        // Cells before day 1 or after the last day give numbers outside the month and return an
        // invalid date. For a month starting in column 3, row 0 column 1 gives 0 + 1 - 3 + 1 = -1.
        const int dayNumber = row * 7 + column - columnOf(box.first) + 1;
        if (dayNumber < 1 || dayNumber > box.first.daysInMonth()) return QDate();
        return box.first.addDays(dayNumber - 1);
    }
    return QDate();
}

QRect MonthCalendar::dayRect(const QDate& day) const {
    if (!day.isValid()) return QRect();
    for (const MonthBox& box : boxes_)
        if (box.first == firstOfMonth(day)) return cellRect(box, columnOf(day), rowOf(day));
    return QRect();
}

// ---- painting ----------------------------------------------------------------

void MonthCalendar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The widget is marked as opaque-painting, so its whole area must be filled here.
    p.fillRect(rect(), palette().window());
    for (const MonthBox& box : boxes_) paintMonth(p, box);

    // Month arrows.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Black on a light theme, otherwise white, by the same rule as the month heading text.
    p.setBrush(theme_.lightness() > 150 ? QColor(Qt::black) : QColor(Qt::white));
    auto arrow = [&](const QRect& r, bool left) {
        const QPointF c = QRectF(r).center();
        // The triangle's half-height is a fifth of the arrow's height; a 25-pixel heading gives s
        // = 5.
        const qreal s = r.height() / 5.0;
        QPolygonF tri;
        if (left)
            tri << QPointF(c.x() - s, c.y()) << QPointF(c.x() + s, c.y() - s) << QPointF(c.x() + s, c.y() + s);
        else
            tri << QPointF(c.x() + s, c.y()) << QPointF(c.x() - s, c.y() - s) << QPointF(c.x() - s, c.y() + s);
        p.drawPolygon(tri);
    };
    arrow(prevArrow_, true);
    arrow(nextArrow_, false);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MonthCalendar::paintMonth(QPainter& p, const MonthBox& box) {
    const QLocale locale;
    p.fillRect(box.rect, palette().base());
    p.fillRect(box.title, theme_);
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(theme_.lightness() > 150 ? Qt::black : Qt::white);
    p.drawText(box.title, Qt::AlignCenter,
               locale.standaloneMonthName(box.first.month()) + QLatin1Char(' ') + QString::number(box.first.year()));
    p.setFont(font());

    p.fillRect(box.names, theme_.lighter(170));
    p.setPen(palette().text().color());
    // Short day names are used when a column is wider than "Wed" plus 4 pixels, otherwise narrow
    // ones.
    const QLocale::FormatType nameFormat =
        box.names.width() / 7 > fontMetrics().horizontalAdvance(QStringLiteral("Wed")) + 4 ? QLocale::ShortFormat
                                                                                           : QLocale::NarrowFormat;
    for (int c = 0; c < 7; ++c) {
        const int weekday = (firstDay_ + c) % 7;  // 0 Sunday
        const QRect cell = cellRect(box, c, 0);
        const QRect nameRect(cell.left(), box.names.top(), cell.width(), box.names.height());
        // QLocale counts days from 1 for Monday to 7 for Sunday, so Sunday's 0 is turned into 7.
        p.drawText(nameRect, Qt::AlignCenter, locale.standaloneDayName(weekday == 0 ? 7 : weekday, nameFormat));
    }

    // Only the month's own days are painted; the leading and trailing cells keep the base fill.
    for (int d = 0; d < box.first.daysInMonth(); ++d) {
        const QDate day = box.first.addDays(d);
        paintCell(p, cellRect(box, columnOf(day), rowOf(day)), day);
    }
    // Grid lines.
    p.setPen(palette().mid().color());
    for (int c = 0; c <= 7; ++c) {
        // The closing lines use days.right() and days.bottom(), because the next cell's edge would
        // fall one pixel outside the grid.
        const int x = c == 7 ? box.days.right() : cellRect(box, c, 0).left();
        p.drawLine(x, box.days.top(), x, box.days.bottom());
    }
    for (int r = 0; r <= 6; ++r) {
        const int y = r == 6 ? box.days.bottom() : cellRect(box, 0, r).top();
        p.drawLine(box.days.left(), y, box.days.right(), y);
    }
}

void MonthCalendar::paintCell(QPainter& p, const QRect& cell, const QDate& day) {
    // The layers go from bottom to top: own colour, selection tint, number, picture, selection
    // frame, value frame. `background` follows what the number will actually stand on.
    const QColor own = colors_.value(day);
    QColor background = own.isValid() ? own : palette().base().color();
    if (own.isValid()) p.fillRect(cell, own);
    const bool selected = selected_.contains(day);
    if (selected) {
        QColor tint = palette().highlight().color();
        // The tint is fainter over a cell's own colour so that colour still shows through.
        tint.setAlpha(own.isValid() ? 90 : 150);
        p.fillRect(cell, tint);
        background = blended(background, tint);
    }

    const QFontMetrics fm = fontMetrics();
    const QRect numberRect(cell.left() + 3, cell.top() + 1, cell.width() - 6, fm.height());
    QFont f = font();
    if (day == QDate::currentDate()) {
        f.setBold(true);
        f.setUnderline(true);
    }
    p.setFont(f);
    // The number in whichever text colour stands out more from the cell.
    const QColor text = palette().text().color(), highlightedText = palette().highlightedText().color();
    // On equal contrast the normal text colour wins.
    p.setPen(contrast(text, background) >= contrast(highlightedText, background) ? text : highlightedText);
    p.drawText(numberRect, Qt::AlignLeft | Qt::AlignTop, QString::number(day.day()));
    p.setFont(font());

    const QPixmap picture = pictures_.value(day);
    if (!picture.isNull()) {
        // The room under the number. When it is shorter than 14 pixels, the picture moves beside
        // the number and gets the full cell height.
        QRect area(cell.left() + 2, numberRect.bottom() + 1, cell.width() - 4, cell.bottom() - numberRect.bottom() - 2);
        // Too low under the number: beside it.
        if (area.height() < MinPictureHeight)
            area = QRect(cell.left() + fm.horizontalAdvance(QString::number(day.day())) + 6, cell.top() + 1,
                         cell.width(), cell.height() - 2);
        p.save();
        p.setClipRect(area.intersected(cell.adjusted(1, 1, -1, -1)));
        // Shrunk only as far as the cell needs, never below a legible size
        // (a strip's pictures are its top 18 pixels; the rest is transparent).
        QSize size = picture.size();
        // Scaling happens only when the picture part is taller than the area, and its target
        // height never goes below 14. An area 10 pixels high gives a scale of 14 / 18, so an 87 x
        // 24 strip is drawn at 68 x 19, and the clip cuts what falls outside the area.
        const int shown = std::min(size.height(), PictureHeight);
        if (shown > area.height()) {
            const double scale = double(std::max(area.height(), MinPictureHeight)) / shown;
            size = QSize(int(size.width() * scale + 0.5), int(size.height() * scale + 0.5));
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(area.topLeft(), size), picture);
        p.restore();
    }

    if (selected) {
        p.setPen(QPen(palette().highlight().color().darker(130), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell.adjusted(1, 1, -1, -1));
    }
    if (day == value_) {
        p.setPen(QPen(theme_.darker(160), 1, Qt::DashLine));
        // The value's dashed frame sits inside the 2-pixel selection frame, so both stay visible
        // on a selected value.
        p.drawRect(cell.adjusted(3, 3, -4, -4));
    }
}

// ---- input ---------------------------------------------------------------------

void MonthCalendar::clickDay(const QDate& day, Qt::KeyboardModifiers modifiers) {
    // Ctrl on a day that is not selected adds it and makes it the value. Ctrl on a selected day
    // takes it out, except when it is the value and the only selected day.
    if (modifiers & Qt::ControlModifier) {
        if (!selected_.contains(day)) {
            moveValue(day, true);
        } else if (day != value_ || selected_.size() > 1) {
            setSelected(day, false);
        }
    } else if (modifiers & Qt::ShiftModifier) {
        // Every day from the value to the clicked day, both ends included, is added to the current
        // selection, and the clicked day becomes the value.
        const QDate from = std::min(value_, day), to = std::max(value_, day);
        for (QDate d = from; d <= to; d = d.addDays(1)) selected_.insert(d);
        moveValue(day, true);
    } else if (day != value_ || selected_.size() != 1) {
        moveValue(day, false);
    }
}

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Arrow presses only scroll the months and emit no mouseDown.
    if (event->button() == Qt::LeftButton && prevArrow_.contains(pos)) {
        showMonth(firstMonth_.addMonths(-1));
        return;
    }
    if (event->button() == Qt::LeftButton && nextArrow_.contains(pos)) {
        showMonth(firstMonth_.addMonths(1));
        return;
    }
    const QDate day = dayAt(pos);
    if (day.isValid()) {
        if (event->button() == Qt::LeftButton)
            clickDay(day, event->modifiers());
        else if (event->button() == Qt::RightButton && !selected_.contains(day))
            moveValue(day, false);
    }
    // Emitted for every press that misses the arrows, including presses outside day cells, after
    // any change of selection.
    emit mouseDown(event->button(), event->modifiers(), pos);
    if (event->button() == Qt::RightButton && day.isValid())
        emit contextMenuRequested(day, event->globalPosition().toPoint());
}

void MonthCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    const QDate day = dayAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && day.isValid()) emit dblClick(day);
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
    QDate target;
    switch (event->key()) {
    case Qt::Key_Left: target = value_.addDays(-1); break;
    case Qt::Key_Right: target = value_.addDays(1); break;
    case Qt::Key_Up: target = value_.addDays(-7); break;
    case Qt::Key_Down: target = value_.addDays(7); break;
    // QDate::addMonths() keeps the day number where the target month has it, and otherwise moves
    // to that month's last day.
    case Qt::Key_PageUp: target = value_.addMonths(-1); break;
    case Qt::Key_PageDown: target = value_.addMonths(1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    // With Shift, the target day is added to the selection without filling the days in between.
    moveValue(target, event->modifiers() & Qt::ShiftModifier);
}

}  // namespace calendar
