#pragma once
// Date box with a drop-down month calendar.
//
// change() runs whenever the date changes (typing, stepping, picking) and on
// every setValue() from code, also for the date already shown
// (platform/controlevents.h). dateSelected() runs only for the user's picks:
// a day chosen in the drop-down calendar, or a typed date when the box is left.

#include <QDateEdit>

namespace edits {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate value() const { return date(); }
    void setValue(const QDate& day);

signals:
    void change();
    void dateSelected(const QDate& day);

private:
    bool quiet_ = false;
    QDate committed_;  // the date last reported by dateSelected or set from code
};

}  // namespace edits
