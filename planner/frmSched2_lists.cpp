// The day-item list and the activity lists of the planner's tabs.

#include "planner/frmSched2.h"

#include "base/failure.h"
#include "base/globals.h"
#include "planner/activitywindows.h"
#include "planner/pictures.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace planner {

// A registry that lives for the program's run. Sources are added to it from outside this file.
std::vector<DayItemsSource>& dayItemsSources() {
    static std::vector<DayItemsSource> sources;
    return sources;
}

// Collects the items of every non-empty source in registration order, so one source's items are
// never mixed into another's.
QList<DayItem> dayItems(const QString& userId, const QDate& day) {
    QList<DayItem> items;
    for (const DayItemsSource& source : dayItemsSources())
        if (source) items += source(userId, day);
    return items;
}

// Same pattern: one shared set of workout callbacks, whose members may be empty.
WorkoutSources& workoutSources() {
    static WorkoutSources sources;
    return sources;
}

}  // namespace planner

void frmSched2::LoadDayItems() {
    lstItems->clear();
    for (const planner::DayItem& item : planner::dayItems(CurrentUserID, CalView->value())) {
        // The row's data is the item's number. lstItems_DblClick tests it to tell meal rows from
        // others.
        const int row = lstItems->addItem(item.text, item.number);
        lstItems->setItemPicture(row, planner::itemPicture(item.picture));
    }
}

// "Wellness" and "Weigh In" are matched by exact text. Any other row opens nutrition only when its
// data is not 0, with its text as the meal to start on. A window that is not registered makes the
// double-click do nothing.
void frmSched2::lstItems_DblClick() {
    const int i = lstItems->listIndex();
    if (i < 0) return;
    const planner::ActivityWindows& w = planner::activityWindows();
    const QString text = lstItems->list(i);
    msg::BusyCursor busy;
    if (text == QStringLiteral("Wellness")) {
        if (w.wellness) w.wellness();
    } else if (text == QStringLiteral("Weigh In")) {
        if (w.weighIn) w.weighIn();
    } else if (lstItems->itemData(i) != 0) {
        StartMealName = text;
        if (w.nutrition) w.nutrition();
    }
}

// ---- exercise list

void frmSched2::fillExerciseList(const QString& category) {
    // The list is cleared first, so a missing exercises source leaves it empty. Each name is
    // stored after a tab, and readers take the text after the first tab.
    ListView1->clear();
    const planner::WorkoutSources& w = planner::workoutSources();
    if (!w.exercises) return;
    for (const planner::ListedExercise& e : w.exercises(category)) {
        const int row = ListView1->addItem(u'\t' + e.name);
        ListView1->setItemPicture(row, planner::exercisePicture(e.picture));
    }
}

void frmSched2::setEnduranceFilter(int index) {
    // Out-of-range indices are pulled into 0..2: 7 chooses "All" and -1 chooses "Training". The
    // click handler is then run directly to refill the list.
    const int i = std::clamp(index, 0, 2);
    optendurance[i]->setChecked(true);
    optendurance_Click(i);
}

void frmSched2::optendurance_Click(int index) {
    // Add stays disabled until a row is picked in the refilled list.
    cmdAddEndurance->setEnabled(false);
    // The library compares the category in any letter case: 'training' finds "Training".
    const QString category = index == 0   ? QStringLiteral("training")
                             : index == 1 ? QStringLiteral("sports")
                                          : QString();
    try {
        fillExerciseList(category);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::setAddEnduranceEnabled() {
    // Needs both a selected row and a registered exercise log window.
    cmdAddEndurance->setEnabled(ListView1->listIndex() >= 0 && bool(planner::activityWindows().exerciseLog));
}

void frmSched2::ListView1_Click() {
    lblDesc2->clear();
    setAddEnduranceEnabled();
    const int i = ListView1->listIndex();
    if (i < 0) return;
    try {
        const planner::WorkoutSources& w = planner::workoutSources();
        // The description is looked up by the name after the tab, as in cmdAddEndurance_Click.
        if (w.exerciseDescription) lblDesc2->setText(w.exerciseDescription(ListView1->list(i).section(u'\t', 1).trimmed()));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// ---- strength workout list

void frmSched2::fillWorkoutList(const QString& type, const QString& muscleGroup, bool trimNames) {
    lstWorkouts->clear();
    const planner::WorkoutSources& w = planner::workoutSources();
    if (w.workouts)
        for (const QString& name : w.workouts(type, muscleGroup)) lstWorkouts->addItem(trimNames ? name.trimmed() : name);
    // The first workout is preselected whenever the list has any, but no click handler runs for it
    // here.
    if (lstWorkouts->listCount() > 0) lstWorkouts->setListIndex(0);
}

void frmSched2::cboMuscleGroup_Click() {
    if (cboMuscleGroup->listIndex() < 0) return;
    cmdAddWorkout->setEnabled(false);
    lblDescription->clear();
    const QString group = cboMuscleGroup->text();
    // "All" becomes an empty group, meaning every strength workout. An empty combo text refills
    // nothing.
    if (group.isEmpty()) return;
    try {
        fillWorkoutList(QStringLiteral("strength"), group == QStringLiteral("All") ? QString() : group, false);
    } catch (const std::exception&) {
        // A group whose workouts cannot be read leaves the list empty.
    }
    // The group's workouts are strength workouts: show that option without
    // listing every strength workout again.
    optType[0]->setChecked(true);
}

void frmSched2::optType_Click(int index) {
    cmdAddWorkout->setEnabled(false);
    try {
        // Option 0 lists strength workouts and any other option lists sports. These names are
        // trimmed, while the muscle-group listing keeps them as stored.
        fillWorkoutList(index == 0 ? QStringLiteral("strength") : QStringLiteral("sports"), {}, true);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::lstWorkouts_Click() {
    lblDescription->clear();
    const int i = lstWorkouts->listIndex();
    // Add is enabled only for a selected workout when a strength log window is registered.
    cmdAddWorkout->setEnabled(i >= 0 && bool(planner::activityWindows().strengthLog));
    if (i < 0) return;
    try {
        const planner::WorkoutSources& w = planner::workoutSources();
        if (w.workoutDescription) lblDescription->setText(w.workoutDescription(lstWorkouts->text()));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::reloadExercises() {
    cmdAddWorkout->setEnabled(false);
    try {
        // An empty category refills the list with every exercise, whatever option is checked.
        fillExerciseList({});
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::refreshWorkouts(bool everyStrengthWorkout) {
    const QString group = cboMuscleGroup->text();
    try {
        // true or the "All" group lists every strength workout. A named group relists that group,
        // and an empty group text leaves the list untouched.
        if (everyStrengthWorkout || group == QStringLiteral("All"))
            fillWorkoutList(QStringLiteral("strength"), {}, false);
        else if (!group.isEmpty())
            fillWorkoutList(QStringLiteral("strength"), group, false);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}
