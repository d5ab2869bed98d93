#pragma once
// Date box with a drop-down month calendar.
//
// The box acts on a date once it is finished, never on a half-typed one: the
// athlete typing "17" over the day is not taken for the 1st after the "1".
//
// change() runs on every setValue() from code, at once and also for the date
// already shown (platform/controlevents.h). For the athlete it runs once a
// date is finished and differs from the last one reported: on Enter, on
// leaving the box, on a day picked in the drop-down calendar, on each step of
// the arrows, the Up/Down/Page keys or the wheel, on a shortcut pressed while
// typing, and when a typed day, month or year can take no further digit
// (typedSectionFinished). dateSelected() runs at the same moments, only for
// the athlete's dates, and for a day picked in the calendar even when it is
// the day shown. A box losing the focus as its window closes reports nothing.
//
// value() is the date last set from code or finished by the athlete: the one
// the window acts on, while the text may still hold a date being typed.
//
// The drop-down calendar is made when it is first dropped down (or asked for
// through calendarWidget()): a window of many date boxes opens without
// building a calendar for each.

#include <QDateEdit>

class QCalendarWidget;
class QLocale;

namespace edits {

// Whether the section of a date box's text that holds the character typed at
// `at` is complete for the display format: no further character could make
// a valid day, month or year of it. A day or month is complete at two digits
// or when no digit may follow ("4" as a day; not "1", which may become 10 to
// 19, nor "3" in a month of 30 or 31 days); a year at the format's width;
// a month by name when the whole name is there.
bool typedSectionFinished(QDateTimeEdit::Section section, const QString& text, int at, const QString& format,
                          const QLocale& locale);

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate value() const { return committed_; }
    void setValue(const QDate& day);
    // The drop-down calendar, made now if it was not yet.
    QCalendarWidget* calendarWidget();

    // The widest text the display format shows in any year (the longest
    // weekday and month names of the locale); the box's size hints leave room
    // for it, so a layout never cuts a date.
    QString longestText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void stepBy(int steps) override;

signals:
    void change();
    void dateSelected(const QDate& day);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Reports the date shown when it is new, or when the athlete picked it in
    // the calendar.
    void finish(bool picked = false);

    bool calendarMade_ = false;
    bool goingAway_ = false;
    QDate committed_;  // the date last reported or set from code
};

}  // namespace edits
