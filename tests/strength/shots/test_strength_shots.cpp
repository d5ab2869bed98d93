// Pictures of the strength library's windows and of a workout sheet.

#include "base/frmWebView.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "strength/frmExercise.h"
#include "strength/frmMuscleGroup.h"
#include "strength/frmStrengthGoals.h"
#include "strength/frmStrengthInfo.h"
#include "strength/frmStrengthWorkouts.h"

#include <QApplication>
#include <QPushButton>

namespace {
// Linear search over the list's entries; returns -1 when no entry has that text.
int indexOf(lists::ListBox* list, const QString& text) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i) == text) return i;
    return -1;
}

class StrengthShots : public AppTest {
protected:
    // Every test runs as a freshly added athlete whose Workout_In is set to lbs before signing in.
    void SetUp() override {
        AppTest::SetUp();
        const qint64 id = addAthlete("Pat Lee", "F");
        UserDb.exec("UPDATE User_Info SET Workout_In = 'lbs' WHERE User_ID = ?", {id});
        signIn(id);
    }
    // Events are processed after show so the window is laid out and painted before it is saved.
    void shoot(QWidget* w, const QString& name) {
        w->show();
        QApplication::processEvents();
        saveShot(w, name);
    }
};
}  // namespace

TEST_F(StrengthShots, ExerciseLibraryMuscleGroupsAndInformation) {
    frmExercise* w = frmExercise::instance();
    w->list1->setListIndex(indexOf(w->list1, "Incline Dumbbell Press"));
    shoot(w, "strength_exercise_description");
    w->list1->setListIndex(indexOf(w->list1, "Lat Pulldown"));
    // Tab 2 is chosen before the second shot.
    w->Tab1->setSelectedTab(2);
    shoot(w, "strength_exercise_picture");
    PassedText = "exercise";
    frmMuscleGroup* m = frmMuscleGroup::instance();
    shoot(m, "strength_musclegroups");
    // The muscle group and exercise windows are closed before the information window is opened and
    // shot.
    m->close();
    w->close();
    PassedText = "Bench Press";
    shoot(frmStrengthInfo::instance(), "strength_info");
}

TEST_F(StrengthShots, GoalBuilder) {
    frmStrengthGoals* w = frmStrengthGoals::instance();
    SelectListItem(w->cboStrengthLevel, QStringLiteral("Extremely Strong"));
    SelectListItem(w->cboLevel, QStringLiteral("Intermediate"));
    w->cmdGoals->click();
    shoot(w, "strength_goalbuilder");
}

TEST_F(StrengthShots, WorkoutLibraryAndSheet) {
    frmStrengthWorkouts* w = frmStrengthWorkouts::instance();
    w->lstWorkouts->setListIndex(indexOf(w->lstWorkouts, "Beginner Full Body"));
    // Texts typed into column 4 of rows 7 and 8 of the grid, so the shot has those cells filled.
    w->SS1->setText(7, 4, "Touch the chest lightly");
    w->SS1->setText(8, 4, "Spotter");
    shoot(w, "strength_workoutlibrary");
    // Registered before the click because the click opens a modal dialog; the responder takes the
    // shot, closes the dialog and answers Rejected.
    responders.expectModal("frmWebView", [this](QDialog* d) {
        d->resize(760, 560);
        shoot(d, "strength_workout_sheet");
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdPrint->click();
}
