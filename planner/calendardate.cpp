/*
 * Holds one program-wide selected day, today until set; invalid dates are ignored, and its text is
 * the ISO form.
 */
#include "planner/calendardate.h"

#include "platform/text/numtext.h"

namespace {
QDate& selectedDay() {
    static QDate day = QDate::currentDate();
    return day;
}
}  // namespace

QDate SelectedDay() { return selectedDay(); }
void SetSelectedDay(const QDate& day) {
    if (day.isValid()) selectedDay() = day;
}
QString GetCalendarDate() { return txt::isoDate(selectedDay()); }
