#pragma once
// Windows of other parts of the program that the planner opens modally: the
// endurance and strength logs, the nutrition log, the weigh-in window and the
// wellness journal. Each part sets its opener when its window exists; until
// then the opener is empty and the planner's controls for it stay disabled.
//
// The logs open for a new workout (NewEntry True, PassedText the exercise or
// workout name) or for an existing entry (NewEntry False, EntryKey and
// EntryName); on saving a new workout they add their appointment with
// AddEntryAppointment and write the calendar row with SaveCalendarEntry
// (planner/planner.h).

#include <functional>

namespace planner {

struct ActivityWindows {
    std::function<void()> exerciseLog;  // frmExerciseLog
    std::function<void()> strengthLog;  // frmStrengthLog
    std::function<void()> nutrition;    // frmNutrition (opens on StartMealName)
    std::function<void()> weighIn;      // frmWeighIn
    std::function<void()> wellness;     // frmWellness
};

ActivityWindows& activityWindows();

}  // namespace planner
