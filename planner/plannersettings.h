#pragma once
// The planner's keys of section "Program" in the settings file, read with
// their fallbacks: a value the controls would not take gives the default.

#include <QString>

namespace planner {

// "Tab": tab 1 ("Schedule") to 4 ("Log Book"); anything else gives 1.
int tabSetting(const QString& stored);
// "FirstDay": 0 Sunday to 6 Saturday; above 6 counts as 6; empty, negative or
// no number gives 0.
int firstDaySetting(const QString& stored);
// "Cal": 0 one month, 3 several months; empty or any other value gives `designed`.
int calendarViewSetting(const QString& stored, int designed = 0);
// "Interval": list position 0 ("Hourly") to 4 ("5 Minutes"); empty or out of
// range gives 1 ("Half Hour").
int intervalSetting(const QString& stored);

}  // namespace planner
