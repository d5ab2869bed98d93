// The workout library as an athlete uses it: building a template and saving
// it, editing its sets, printing its sheet, importing that sheet under
// another name and refusing a malformed page; and the menu that opens it.

#include "base/frmWebView.h"
#include "planner/frmSched2.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "strength/frmStrengthWorkouts.h"
#include "strength_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Linear search over the shown texts; returns -1 when the text is absent.
int indexOf(lists::ListBox* list, const QString& text) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i) == text) return i;
    return -1;
}

// Reads data rows 1 to maxRows, leaving out the header row; an empty grid gives an empty list.
QStringList column(grid::Grid* g, int col) {
    QStringList texts;
    for (int r = 1; r <= g->maxRows(); ++r) texts << g->text(col, r);
    return texts;
}

// Every helper works on w, so open() must run first in each test.
class WorkoutLibraryTest : public StrengthWindowTest {
protected:
    frmStrengthWorkouts* w = nullptr;

    void open() { w = frmStrengthWorkouts::instance(); }
    // Selects the exercise in the exercise list by its text; the ASSERT here ends only this
    // helper, not the calling test.
    void addExercise(const QString& name) {
        w->list1->setListIndex(indexOf(w->list1, name));
        ASSERT_TRUE(w->cmdAdd->isEnabled()) << name.toStdString();
        w->cmdAdd->click();
    }
    // A click on a grid cell: it becomes the active cell, then the grid's Click runs.
    void clickCell(int col, int row) {
        w->SS1->setActiveCell(col, row);
        emit w->SS1->click(col, row);
    }
    // A new template as a new user makes it: name, group, level, Save.
    void createTemplate(const QString& name, const QString& group) {
        w->cmdClear->click();
        w->txtWorkout->setText(name);
        SelectListItem(w->cboMuscleGroup, group);
        w->chkBeginner->setChecked(true);
        ASSERT_TRUE(w->cmdSave->isEnabled());
        responders.expectMessage("New Workout Saved.");
        w->cmdSave->click();
    }
    // Rows come back ordered by rowid; the tests index the columns as 0 group, 1 exercise, 2 set,
    // 3 reps, 4 weight, 5 intensity, 6 goal, 7 comments.
    db::Rows storedRows(const QString& workout) {
        return MainDb.select("SELECT e.muscle_group, e.exercise, e.Sets, e.Reps, e.weight, e.Intensity, e.Goal, "
                             "e.Comments FROM Workout_exercises e JOIN workouts w ON w.Workout_ID = e.Workout_ID "
                             "WHERE w.Workout_Name = ? ORDER BY e.rowid",
                             {workout});
    }
};
}  // namespace

// Checks the window on opening, after selecting a template, and after switching to sports
// workouts.
TEST_F(WorkoutLibraryTest, OpensWithTheStrengthTemplatesAndNothingSelected) {
    signInAthlete("Ann", "F", "lbs");
    open();
    EXPECT_EQ(w->windowTitle(), "Workout Library");
    EXPECT_EQ(w->cboType->text(), "Workouts");
    EXPECT_EQ(column(w->SS1, 2), QStringList());
    QStringList names;
    for (int i = 0; i < w->lstWorkouts->listCount(); ++i) names << w->lstWorkouts->list(i);
    EXPECT_EQ(names, (QStringList{"Beginner Full Body", "Lower Body", "Stretch Routine", "Upper Body"}));
    EXPECT_EQ(w->lstWorkouts->listIndex(), -1);
    EXPECT_TRUE(w->optExercise[0]->isChecked());
    EXPECT_EQ(w->list1->list(0), "Barbell Curl");
    // The weight header carries the unit the athlete signed in with.
    EXPECT_EQ(w->SS1->text(5, grid::HeaderRow), "Weight (lbs)");
    for (QPushButton* b : {w->cmdAdd, w->cmdSave, w->cmdDeleteWorkout, w->cmdPrint, w->cmdUp, w->cmdDown,
                           w->cmdAddSet, w->cmdRemoveSet})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->cmdNewExercise->isEnabled() && w->cmdClear->isEnabled() && w->cmdPhoto->isEnabled());

    // Selecting loads the name, group, level boxes and six rows; Save stays disabled while Print
    // and Delete become enabled.
    w->lstWorkouts->setListIndex(indexOf(w->lstWorkouts, "Stretch Routine"));
    EXPECT_EQ(w->txtWorkout->text(), "Stretch Routine");
    EXPECT_EQ(w->cboMuscleGroup->text(), "Stretching");
    EXPECT_TRUE(w->chkBeginner->isChecked() && w->chkIntermediate->isChecked() && w->chkAdvanced->isChecked());
    EXPECT_EQ(column(w->SS1, 2).size(), 6);
    EXPECT_EQ(w->SS1->text(7, 1), "Hold 30 seconds");
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled() && w->cmdDeleteWorkout->isEnabled());

    // Sports workouts keep the name and the group shown, nothing else.
    w->cboType->setListIndex(1);
    EXPECT_EQ(w->lstWorkouts->listCount(), 1);
    EXPECT_EQ(w->lstWorkouts->list(0), "Soccer Strength");
    EXPECT_EQ(w->txtWorkout->text(), "Stretch Routine");
    EXPECT_EQ(w->txtComments->toPlainText(), "");
    // The grid is emptied rather than keeping the strength rows.
    EXPECT_EQ(w->SS1->maxRows(), 0);
}

// An apostrophe in both the athlete's and the template's names passes through the database, the
// file name, the page and the import.
TEST_F(WorkoutLibraryTest, BuildSavePrintAndImportAsANewUser) {
    signInAthlete("Mike O'Neil", "M", "lbs");
    open();
    // After the first save the new template is selected, the grid is enabled but empty, and Save
    // is disabled until something changes.
    createTemplate("Mike's Arms", "Biceps");
    EXPECT_EQ(w->lstWorkouts->text(), "Mike's Arms");
    EXPECT_TRUE(w->SS1->isEnabled());
    EXPECT_EQ(w->SS1->maxRows(), 0);
    EXPECT_FALSE(w->cmdSave->isEnabled());

    // Exercises: a second add of one exercise extends its block.
    addExercise("Barbell Curl");
    addExercise("Crunch");
    addExercise("Barbell Curl");
    // The second Barbell Curl lands as set 2 right after set 1, ahead of Crunch; each new row gets
    // its exercise's group and 10 reps.
    EXPECT_EQ(column(w->SS1, 2), (QStringList{"Barbell Curl", "Barbell Curl", "Crunch"}));
    EXPECT_EQ(column(w->SS1, 3), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(column(w->SS1, 1), (QStringList{"Biceps", "Biceps", "Abdominals"}));
    EXPECT_EQ(column(w->SS1, 4), (QStringList{"10", "10", "10"}));
    // Only row 1 gets a weight and texts in columns 6 to 8; row 2's weight stays empty.
    w->SS1->setText(5, 1, "45");
    w->SS1->setText(6, 1, "Hard");
    w->SS1->setText(7, 1, "Strict form");
    w->SS1->setText(8, 1, "Use the EZ bar");
    // Insert a set after the active row's block.
    clickCell(2, 3);
    EXPECT_TRUE(w->cmdAddSet->isEnabled());
    w->cmdAddSet->click();
    EXPECT_EQ(column(w->SS1, 2), (QStringList{"Barbell Curl", "Barbell Curl", "Crunch", "Crunch"}));
    EXPECT_EQ(w->SS1->text(3, 4), "2");
    EXPECT_EQ(w->SS1->activeRow(), 4);

    responders.expectMessage("Workout updated.");
    w->cmdSave->click();
    const db::Rows rows = storedRows("Mike's Arms");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].text(1), "Barbell Curl");
    // Row 2's empty weight is stored as 0, and the grid shows 0 after the save.
    EXPECT_EQ(rows[0].number(4), 45);
    // Grid columns 6, 7 and 8 land in Intensity, Goal and Comments.
    EXPECT_EQ(rows[0].text(5) + "|" + rows[0].text(6) + "|" + rows[0].text(7), "Hard|Strict form|Use the EZ bar");
    EXPECT_EQ(rows[1].number(4), 0);
    EXPECT_EQ(w->SS1->text(5, 2), "0");
    EXPECT_EQ(rows[3].integer(2), 2);
    // Unlike after the first save, Save stays enabled after an update.
    EXPECT_TRUE(w->cmdSave->isEnabled());

    // The sheet: the page, its records, and the viewer with its exchange buttons.
    responders.expectModal("frmWebView", [](QDialog* d) {
        // The apostrophe stays in the file name.
        EXPECT_EQ(ReportFileName, "Mike's Arms.htm");
        EXPECT_TRUE(static_cast<frmWebView*>(d)->cmdSend->isVisibleTo(d));
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdPrint->click();
    const QString sheet = QString::fromUtf8(readFile(file("Mike's Arms.htm")));
    EXPECT_TRUE(
        sheet.startsWith("<meta charset=\"utf-8\">\r\n<html>\r\n<head>\r\n<title>Verbeno - Mike's Arms</title>\r\n"));
    // Only the text before the apostrophe is checked, so how the apostrophe is written is not
    // fixed here.
    EXPECT_TRUE(sheet.contains("<td valign=top colspan=4><font size=\"2\">Mike O"));
    EXPECT_TRUE(sheet.contains("<!--name~Mike's Arms~-->\r\n<!--description~~-->\r\n<!--beg~Y~-->\r\n<!--int~N~-->"));
    EXPECT_TRUE(sheet.contains("<!--exercise~Barbell Curl~Barbell Curl~Crunch~Crunch~-->"));
    // Grid column 6 ("Hard") goes into the goal record and column 7 into the comments record;
    // column 8 appears only in a table cell, checked below.
    EXPECT_TRUE(sheet.contains("<!--goal~Hard~~~~-->"));
    EXPECT_TRUE(sheet.contains("<!--comments~Strict form~~~~-->"));
    EXPECT_TRUE(sheet.contains("<!--exerciseinfo~Biceps~Barbell Curl~Y~Y~Y~Free Weights~"));
    EXPECT_TRUE(sheet.contains("<td width=20%><font size=\"2\" face=\"Arial\">Use the EZ bar</td>"));
    w->close();

    // Imported under the same name: the catalogue is kept, the rename message
    // shown; saved under another name, the workout keeps its rows.
    const int workouts = static_cast<int>(libraryCount("SELECT count(*) FROM workouts"));
    responders.expectMessage("Add the workout \"Mike's Arms\" with 4 exercise rows", msg::Yes);
    // The name is taken, so after this message the library opens with the imported rows unsaved
    // and nothing selected in the list.
    responders.expectMessage("A workout with this name already exists.  Please rename your workout.");
    responders.expectModal("frmStrengthWorkouts", [this](QDialog* d) {
        auto* lib = static_cast<frmStrengthWorkouts*>(d);
        EXPECT_EQ(lib->txtWorkout->text(), "Mike's Arms");
        EXPECT_EQ(lib->lstWorkouts->listIndex(), -1);
        EXPECT_EQ(column(lib->SS1, 2).size(), 4);
        // After import, row 1 holds only "Strict form", in column 7; columns 6 and 8 are empty.
        EXPECT_EQ(lib->SS1->text(7, 1), "Strict form");
        EXPECT_EQ(lib->SS1->text(6, 1), "");
        EXPECT_EQ(lib->SS1->text(8, 1), "");
        // Renaming and saving stores the rows as a new template.
        lib->txtWorkout->setText("Mike's Arms (shared)");
        responders.expectMessage("New Workout Saved.");
        lib->cmdSave->click();
        EXPECT_EQ(lib->lstWorkouts->text(), "Mike's Arms (shared)");
        EXPECT_EQ(lib->SS1->maxRows(), 4);
        d->close();
        return int(QDialog::Rejected);
    });
    ImportWorkoutPage(sheet);
    EXPECT_TRUE(PassedText.isEmpty());
    EXPECT_EQ(libraryCount("SELECT count(*) FROM workouts"), workouts + 1);
    const db::Rows copy = storedRows("Mike's Arms (shared)");
    ASSERT_EQ(copy.size(), 4);
    EXPECT_EQ(copy[0].text(6), "Strict form");
    EXPECT_EQ(copy[0].text(5) + copy[0].text(7), "");
    EXPECT_EQ(copy[0].number(4), 45);
    // The copy's group is stored as "Total Body", not the original "Biceps".
    EXPECT_EQ(MainDb.scalar("SELECT muscle_group FROM workouts WHERE Workout_Name = 'Mike''s Arms (shared)'").toString(),
              "Total Body");

    // Imported afresh into a library without that name: stored at once.
    MainDb.exec("DELETE FROM Workout_exercises WHERE Workout_Name = 'Mike''s Arms'");
    MainDb.exec("DELETE FROM workouts WHERE Workout_Name = 'Mike''s Arms'");
    responders.expectMessage("Add the workout", msg::Yes);
    // Without a clash the workout is stored at once and the library opens on it, with its levels
    // taken from the beg and int records.
    responders.expectModal("frmStrengthWorkouts", [](QDialog* d) {
        auto* lib = static_cast<frmStrengthWorkouts*>(d);
        EXPECT_EQ(lib->lstWorkouts->text(), "Mike's Arms");
        EXPECT_TRUE(lib->chkBeginner->isChecked());
        EXPECT_FALSE(lib->chkIntermediate->isChecked());
        d->close();
        return int(QDialog::Rejected);
    });
    ImportWorkoutPage(sheet);
    EXPECT_EQ(storedRows("Mike's Arms").size(), 4);

    // A malformed page is refused with its reason; nothing is stored.
    const qint64 before = libraryCount("SELECT count(*) FROM workouts") + libraryCount("SELECT count(*) FROM strength_exercises");
    QString broken = sheet;
    // Four rows but a reps record of two fields: the page is refused with a message naming the
    // record and both counts, and the library still opens, empty.
    broken.replace("<!--reps~10~10~10~10~-->", "<!--reps~10~10~-->");
    responders.expectMessage("This workout cannot be imported. The \"reps\" record has 2 fields for 4 exercise rows.");
    responders.expectModal("frmStrengthWorkouts", [](QDialog* d) {
        EXPECT_EQ(static_cast<frmStrengthWorkouts*>(d)->txtWorkout->text(), "");
        d->close();
        return int(QDialog::Rejected);
    });
    ImportWorkoutPage(broken);
    EXPECT_EQ(libraryCount("SELECT count(*) FROM workouts") + libraryCount("SELECT count(*) FROM strength_exercises"),
              before);
    // Answering No stores nothing either.
    broken = sheet;
    // Every occurrence is renamed, so no clash arises before the No answer.
    broken.replace("Mike's Arms", "Other Arms");
    responders.expectMessage("Add the workout \"Other Arms\"", msg::No);
    responders.expectModal("frmStrengthWorkouts", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    ImportWorkoutPage(broken);
    EXPECT_EQ(libraryCount("SELECT count(*) FROM workouts WHERE Workout_Name = 'Other Arms'"), 0);
}

TEST_F(WorkoutLibraryTest, RemovingMovingRefusalsAndDeleting) {
    signInAthlete("Ann", "F", "kg");
    open();
    EXPECT_EQ(w->SS1->text(5, grid::HeaderRow), "Weight (kg)");
    w->lstWorkouts->setListIndex(indexOf(w->lstWorkouts, "Upper Body"));
    ASSERT_EQ(w->SS1->maxRows(), 16);
    // Up from the first row and down from the last are refused.
    clickCell(2, 1);
    EXPECT_FALSE(w->cmdUp->isEnabled());
    EXPECT_TRUE(w->cmdDown->isEnabled());
    responders.expectMessage("Can't move selected exercise(s) up.");
    w->cmdUp_Click();
    clickCell(2, 16);
    EXPECT_FALSE(w->cmdDown->isEnabled());
    responders.expectMessage("Can't move selected exercise(s) down.");
    w->cmdDown_Click();
    // One set moved past another exercise splits its block.
    clickCell(2, 3);
    w->cmdDown->click();
    EXPECT_EQ(column(w->SS1, 2).mid(0, 5),
              (QStringList{"Bench Press", "Bench Press", "Bent-Over Row", "Bench Press", "Bent-Over Row"}));
    EXPECT_EQ(w->SS1->selTop(), 4);
    w->cmdUp->click();
    EXPECT_EQ(w->SS1->text(2, 3), "Bench Press");
    // Removing set 2 of 1..3 leaves 1 and 3; "-" in the grid removes too.
    clickCell(2, 2);
    w->cmdRemoveSet->click();
    EXPECT_EQ(column(w->SS1, 3).mid(0, 2), (QStringList{"1", "3"}));
    EXPECT_TRUE(ChangesPending);
    ChangesPending = false;
    clickCell(2, 1);
    // The minus key on row 1 removes one more row, taking 15 rows down to 14.
    int minus = '-';
    emit w->SS1->keyPress(minus);
    EXPECT_EQ(w->SS1->maxRows(), 14);

    // An empty name is refused; an empty grid empties the stored template.
    w->txtWorkout->setText("");
    responders.expectMessage("Please enter a name for this workout.");
    w->cmdSave_Click();
    w->txtWorkout->setText("Upper Body");
    // Row 1 is clicked before each removal so a row is always active; once the grid is empty, Add
    // Set, Remove Set and Up are disabled.
    while (w->SS1->maxRows() > 0) {
        clickCell(2, 1);
        w->cmdRemoveSet->click();
    }
    EXPECT_FALSE(w->cmdAddSet->isEnabled() || w->cmdRemoveSet->isEnabled() || w->cmdUp->isEnabled());
    responders.expectMessage("Workout updated.");
    w->cmdSave->click();
    // Saving the empty grid leaves the template with no stored rows.
    EXPECT_EQ(storedRows("Upper Body").size(), 0);
    // No muscle group: refused for a new template too.
    w->cmdClear->click();
    w->txtWorkout->setText("Nameless Group");
    responders.expectMessage("Please select a mucle group to save this workout.");
    w->cmdSave_Click();
    // A taken name (as the database compares names) is refused.
    SelectListItem(w->cboMuscleGroup, QStringLiteral("Back"));
    // Outer blanks and letter case differ from "Lower Body", yet the save is refused.
    w->txtWorkout->setText("  lower body ");
    responders.expectMessage("A workout with this name already exists.  Please rename your workout.");
    w->cmdSave->click();

    // Delete: No keeps it; Yes removes it and loads the first one left.
    w->lstWorkouts->setListIndex(indexOf(w->lstWorkouts, "Lower Body"));
    responders.expectMessage("Delete this workout?", msg::No);
    w->cmdDeleteWorkout->click();
    // Answering No leaves all 16 rows.
    EXPECT_EQ(storedRows("Lower Body").size(), 16);
    responders.expectMessage("Delete this workout?", msg::Yes);
    w->cmdDeleteWorkout->click();
    EXPECT_EQ(libraryCount("SELECT count(*) FROM workouts WHERE Workout_Name = 'Lower Body'"), 0);
    EXPECT_EQ(storedRows("Lower Body").size(), 0);
    EXPECT_EQ(w->lstWorkouts->listIndex(), 0);
    EXPECT_EQ(w->txtWorkout->text(), "Beginner Full Body");
    EXPECT_EQ(w->lblWorkout->text(), "Workout");
}

TEST_F(WorkoutLibraryTest, PhotoButtonShowsTheActiveRowsExercise) {
    signInAthlete("Ann", "F", "lbs");
    open();
    w->cmdPhoto->click();  // no active row: nothing
    w->lstWorkouts->setListIndex(indexOf(w->lstWorkouts, "Beginner Full Body"));
    // Row 4 of Beginner Full Body is Bench Press.
    clickCell(2, 4);
    responders.expectModal("frmStrengthInfo", [](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Exercise Information for Bench Press");
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdPhoto->click();
}

// Opening the planner through the open window's first command enables the strength menu items; a
// template made through the menu then shows up in the planner's list.
TEST_F(WorkoutLibraryTest, MenuItemsOpenTheWindowsAndThePlannerListFollows) {
    addAthlete("Ann");
    frmMain* m = frmMain::instance();
    frmOpen::instance()->Command1->click();
    ASSERT_TRUE(frmSched2::isLoaded());
    for (const char* item : {"itemExcercises", "itemStrengthGoals", "itemManageWorkout"})
        EXPECT_TRUE(m->action(item)->isEnabled()) << item;
    EXPECT_TRUE(m->action("mnuWebWorkout")->isEnabled());

    frmSched2* planner = frmSched2::loadedPlanner();
    // With the filter on All, the new Back template counts whatever its group.
    SelectListItem(planner->cboMuscleGroup, QStringLiteral("All"));
    const int before = planner->lstWorkouts->listCount();
    responders.expectModal("frmStrengthWorkouts", [this](QDialog* d) {
        w = static_cast<frmStrengthWorkouts*>(d);
        createTemplate("Zeta Day", "Back");
        d->close();
        return int(QDialog::Rejected);
    });
    m->action("itemManageWorkout")->trigger();
    // After the menu action returns, the planner lists one more workout.
    EXPECT_EQ(planner->lstWorkouts->listCount(), before + 1);

    // Each remaining menu item opens its own modal dialog, which the responders close.
    responders.expectModal("frmExercise", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    m->action("itemExcercises")->trigger();
    responders.expectModal("frmStrengthGoals", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    m->action("itemStrengthGoals")->trigger();
}
