#pragma once
// Date box with a drop-down month calendar.
//
// change() runs whenever the date changes (typing, stepping, picking) and on
// every setValue() from code, also for the date already shown
// (platform/controlevents.h). dateSelected() runs only for the user's picks:
// a day chosen in the drop-down calendar, or a typed date when the box is left.
//
// The drop-down calendar is made when it is first dropped down (or asked for
// through calendarWidget()): a window of many date boxes opens without
// building a calendar for each.

#include <QDateEdit>

class QCalendarWidget;

namespace edits {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate value() const { return date(); }
    void setValue(const QDate& day);
    // The drop-down calendar, made now if it was not yet.
    QCalendarWidget* calendarWidget();

    // The widest text the display format shows in any year (the longest
    // weekday and month names of the locale); the box's size hints leave room
    // for it, so a layout never cuts a date.
    QString longestText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void change();
    void dateSelected(const QDate& day);

protected:
    bool event(QEvent* event) override;

private:
    bool quiet_ = false;
    bool calendarMade_ = false;
    QDate committed_;  // the date last reported by dateSelected or set from code
};

}  // namespace edits
