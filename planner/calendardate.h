#pragma once
#include <QDate>
#include <QString>

// The selected day of the planner's calendar, the working day of every log,
// as "YYYY-MM-DD".
QString GetCalendarDate();
// The selected day as a date; set by the planner's calendar.
QDate SelectedDay();
void SetSelectedDay(const QDate& day);
