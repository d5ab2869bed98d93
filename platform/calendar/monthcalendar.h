#pragma once
// Month calendar: a selected day, with several days selectable
// at once, a picture and a colour per day cell, one month or several months.
//
// The value is the selected day. Setting it from code runs beforeChange and
// changed exactly as a click on that day does, also when the day is already
// the value (see platform/controlevents.h). beforeChange fires while value()
// still returns the day being left, so an owner can store what belongs to it.
//
// Mouse: a click selects one day; Ctrl+click adds a day to the selection or
// takes it out again; Shift+click adds the days from the value to the clicked
// day. The value is always one of the selected days. A right click on a day
// that is not selected selects it first, then reports mouseDown and
// contextMenuRequested. Keyboard: arrows move by a day or a week, Page Up and
// Page Down by a month.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QWidget>

namespace calendar {

// Small pictures side by side (picture i at x = i * step, y = 0) in a strip of
// `box` pixels, transparent elsewhere; what lies beyond the box is cut off.
// The default box holds four 18-pixel pictures and part of a fifth.
QPixmap pictureStrip(const QList<QPixmap>& pictures, QSize box = QSize(87, 24), int step = 18);

class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    // View codes as the settings file stores them.
    enum View { SingleMonth = 0, MultiMonth = 3 };

    explicit MonthCalendar(QWidget* parent = nullptr);

    // The selected day. setValue() makes it the only selected day and shows its month.
    QDate value() const { return value_; }
    void setValue(const QDate& day);

    // Selection of several days. setSelected() and clearSelection() run changed().
    bool isSelected(const QDate& day) const { return selected_.contains(day); }
    void setSelected(const QDate& day, bool selected);
    void clearSelection();                 // leaves the value as the only selected day
    QList<QDate> selectedDays() const;     // in date order

    // One picture per day cell, drawn under the day number (beside it when the
    // cell is too low; scaled down only when the cell is too low even for that,
    // and never below 14 pixels; clipped at the cell's right edge).
    void setDayPicture(const QDate& day, const QPixmap& picture);  // a null picture clears
    void setDayPictures(const QDate& day, const QList<QPixmap>& pictures);  // as pictureStrip()
    void clearDayPicture(const QDate& day) { setDayPicture(day, QPixmap()); }
    void clearDayPictures();
    bool hasPicture(const QDate& day) const { return pictures_.contains(day); }
    QPixmap dayPicture(const QDate& day) const { return pictures_.value(day); }

    // Back colour of single day cells; an invalid colour goes back to the plain cell.
    void setDayColor(const QDate& day, const QColor& color);
    QColor dayColor(const QDate& day) const { return colors_.value(day); }
    void clearDayColors();

    // First day of the week, 0 Sunday to 6 Saturday (other values are brought into range).
    int firstDayOfWeek() const { return firstDay_; }
    void setFirstDayOfWeek(int day);

    // SingleMonth (0) or MultiMonth (3): as many months as fit with room for
    // the day pictures at full size, at least one.
    int view() const { return view_; }
    void setView(int view);

    // Colour of the month headings and of the selection.
    QColor themeColor() const { return theme_; }
    void setThemeColor(const QColor& color);

    // Months on screen: the first one (its first day) and how many.
    QDate firstShownMonth() const { return firstMonth_; }
    int monthsShown() const;
    void showMonth(const QDate& anyDayOfMonth);

    // Geometry, in widget pixels: the day under a point (invalid outside day
    // cells) and the cell of a shown day (empty when not shown).
    QDate dayAt(const QPoint& pos) const;
    QRect dayRect(const QDate& day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void beforeChange(const QDate& oldDay, const QDate& newDay);
    // The value or the set of selected days changed (or was set from code).
    void changed();
    void dblClick(const QDate& day);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void contextMenuRequested(const QDate& day, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct MonthBox {
        QDate first;   // first day of the month
        QRect rect;    // whole box
        QRect title;   // heading bar
        QRect names;   // day-name row
        QRect days;    // 7 x 6 cells
    };

    void layoutMonths();
    int columnOf(const QDate& day) const;
    int rowOf(const QDate& day) const;
    QRect cellRect(const MonthBox& box, int column, int row) const;
    void moveValue(const QDate& day, bool keepSelection);
    void ensureShown(const QDate& day);
    void clickDay(const QDate& day, Qt::KeyboardModifiers modifiers);
    void paintMonth(QPainter& p, const MonthBox& box);
    void paintCell(QPainter& p, const QRect& cell, const QDate& day);

    QDate value_;
    QSet<QDate> selected_;
    QHash<QDate, QPixmap> pictures_;
    QHash<QDate, QColor> colors_;
    int firstDay_ = 0;
    int view_ = SingleMonth;
    QColor theme_;
    QDate firstMonth_;
    QList<MonthBox> boxes_;
    QRect prevArrow_;
    QRect nextArrow_;
};

}  // namespace calendar
