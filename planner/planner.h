#pragma once
// What the rest of the program uses of the day planner. Every procedure that
// works on the planner's controls loads (and so shows) the planner first.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace dayview {
class Appointment;
}

// The working day of every log: the day the planner shows. The planner sets it
// whenever its calendar's day changes (the calendar shows the value, it does
// not hold it); every other window only reads it. Today while the planner has
// not set a day.
QDate SelectedDay();
// The working day as "YYYY-MM-DD".
QString GetCalendarDate();
// Moves the planner to a day (loading it for the signed-in athlete), as a
// click on that day does; the planner then sets the working day.
void SetSelectedDay(const QDate& day);

// Shows the planner (the main window's only child window) for the signed-in athlete.
void ShowPlanner();
// Closes the planner; its close stores an unsaved day log and its settings.
void UnloadPlanner();
bool PlannerLoaded();
// Stores the planner's day log when it holds unsaved changes (before the program ends).
void SavePlannerLog();

// Recomputes the selected day's calorie balance.
void UpdateDayBalance();
// Refills the planner's list of the day's items (weigh-in, wellness, meals).
void LoadDayItems();
// Rebuilds the day view from the selected day's calendar rows.
void LoadDayView();
// Re-marks one day (mode 1) or every day of the athlete (any other mode) in
// the planner's month calendar.
void LoadCalendarImages(const QDate& day, int mode);
// Calories of the selected day's calendar entries.
qint64 GetDayCaloriesOut();

// The days selected in the planner's month calendar (a new workout is saved
// on each of them), in date order.
QList<QDate> SelectedCalendarDays();
// Shows one of the planner's list tabs, counted from 1 ("Schedule").
void ShowPlannerTab(int tab);

// Adding a new entry: adds its appointment to the planner's day view under a
// new key (unique among the athlete's entries), puts the key into EntryKey and
// sets the appointment's item data (type TAB key) and bar colour. Returns
// nullptr when the day view refuses the times; the caller then reports its
// own "out of range" message and saves nothing.
dayview::Appointment* AddEntryAppointment(const QString& text, const QDateTime& start, const QDateTime& end,
                                          const QString& workoutType);

// What a calendar write came to. On failure nothing was stored (an earlier
// row of the entry stays as it was), the day's mark is unchanged, and `error`
// holds the database's description for the caller to report.
struct CalendarSave {
    bool saved = false;
    QString error;
    explicit operator bool() const { return saved; }
};

// Writes (replaces) the athlete's calendar row of that day, EntryKey and type,
// and re-marks the day. start and end are date-and-time texts; they are
// stored in the program's own form. Shows nothing: a caller that added an
// appointment for the entry reports the error and calls
// DiscardEntryAppointment, so that no bar stands for a row never stored.
[[nodiscard]] CalendarSave SaveCalendarEntry(const QString& name, const QString& workoutType, const QDate& day,
                                             const QString& start, const QString& end, int image);

// Takes back an appointment that AddEntryAppointment added when its entry
// could not be saved: removes its bar from the day view and clears EntryKey.
void DiscardEntryAppointment(dayview::Appointment* appointment);

namespace planner {

// One entry of the planner's day-item list.
struct DayItem {
    QString text;
    qint64 number = 0;  // a meal slot's Meal_ID; 0 for the other items
    int picture = 0;    // item picture (planner/pictures.h)
};
// What one part of the program has on an athlete's day (the weigh-ins, the
// wellness entries, the meal slots). The planner runs no query on other
// parts' tables: the shell registers one source per part, in the order their
// items are listed, and LoadDayItems lists what they give.
using DayItemsSource = std::function<QList<DayItem>(const QString& userId, const QDate& day)>;
std::vector<DayItemsSource>& dayItemsSources();
// The items of every registered source, in order.
QList<DayItem> dayItems(const QString& userId, const QDate& day);

// One line of the exercise list.
struct ListedExercise {
    QString name;
    int picture = 0;  // exercise picture, 0: none
};
// The activity lists of the Exercise/Sports and Strength Training tabs, read
// from the endurance and strength libraries through what those parts
// register. An unregistered list stays empty.
struct WorkoutSources {
    // category "training", "sports" or empty for every exercise.
    std::function<std::vector<ListedExercise>(const QString& category)> exercises;
    std::function<QString(const QString& exercise)> exerciseDescription;
    std::function<QStringList()> muscleGroups;
    // type "strength" or "sports"; every group when the group is empty. Names as stored.
    std::function<QStringList(const QString& type, const QString& muscleGroup)> workouts;
    std::function<QString(const QString& workout)> workoutDescription;
};
WorkoutSources& workoutSources();

}  // namespace planner
