// The exercise library, its muscle-group dialog and the exercise information
// window, driven as an athlete uses them.

#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "strength/exercisepicture.h"
#include "strength/frmExercise.h"
#include "strength/frmMuscleGroup.h"
#include "strength/frmStrengthInfo.h"
#include "strength_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Returns the first position whose text matches exactly, or -1 when none does; the -1 is what the
// Forearms check in the muscle-group dialog expects.
int indexOf(lists::ListBox* list, const QString& text) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i) == text) return i;
    return -1;
}

// A click on an entry, as the athlete makes it.
void clickEntry(lists::ListBox* list, const QString& text) {
    // The model index is built from the list position so the click can be placed on the row as it
    // is drawn.
    const QModelIndex index = list->model()->index(indexOf(list, text), 0);
    // Scrolling first keeps the row inside the viewport; a row off screen has no visible rect to
    // click on.
    list->scrollTo(index);
    // The click goes to the viewport, which receives the list's mouse events, at the centre of the
    // row's visible rect.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}
}  // namespace

// Opens the library as a newly signed-in athlete sees it: the exercise option is checked, and the
// first exercise is selected with its fields filled in.
TEST_F(StrengthWindowTest, ExerciseLibraryOpensOnTheFirstExercise) {
    signInAthlete("Ann", "F", "lbs");
    frmExercise* w = frmExercise::instance();
    EXPECT_TRUE(w->optExercise[0]->isChecked());
    // ASSERT stops the test here if the count differs, because the checks below depend on this
    // list.
    ASSERT_EQ(w->list1->listCount(), 32);
    EXPECT_EQ(w->list1->list(0), "Barbell Curl");
    EXPECT_EQ(w->list1->listIndex(), 0);
    EXPECT_EQ(w->txtExercise->text(), "Barbell Curl");
    EXPECT_EQ(w->cboMuscleGroup->text(), "Biceps");
    EXPECT_EQ(w->cboType->text(), "Free Weights");
    EXPECT_EQ(w->cboLift->text(), "Bench Press");
    EXPECT_EQ(w->txtLift->text(), "40");
    EXPECT_EQ(w->cboEquipment->currentText(), "EZ Curl Bar");
    EXPECT_TRUE(w->chkBeginner->isChecked() && w->chkAdvanced->isChecked());
    EXPECT_EQ(w->txtImage->text(), "barbell_curl.jpg");
    // The picture is looked up in the Images folder under folder(), using the bare file name held
    // in txtImage.
    EXPECT_EQ(w->browser->picturePath(), QDir(folder()).filePath("Images/barbell_curl.jpg"));
    EXPECT_TRUE(w->browser->hasPicture());
    // Save starts disabled because nothing has been edited since the record loaded, while Delete
    // and Associate need only a selection.
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    EXPECT_TRUE(w->cmdAssociate->isEnabled());
    // An edit enables Save; the stretches are a list of their own.
    w->txtDesc->setPlainText("Curl it.");
    EXPECT_TRUE(w->cmdSave->isEnabled());
    // optExercise[1] switches the list to the stretches and selects the first one, Calf Stretch;
    // loading it resets Save.
    w->optExercise[1]->click();
    EXPECT_EQ(w->list1->listCount(), 6);
    EXPECT_EQ(w->txtExercise->text(), "Calf Stretch");
    EXPECT_FALSE(w->cmdSave->isEnabled());
}

// Builds a new exercise field by field, checking when Save turns on. It then saves the exercise,
// sets its minor groups and opens its information window.
TEST_F(StrengthWindowTest, NewExerciseWithMinorGroupsPictureAndInformation) {
    signInAthlete("Ann", "F", "lbs");
    frmExercise* w = frmExercise::instance();
    w->cmdNew->click();
    // New clears the selection to -1 and starts with Beginner as the only level checked.
    EXPECT_EQ(w->list1->listIndex(), -1);
    EXPECT_TRUE(w->chkBeginner->isChecked());
    EXPECT_FALSE(w->chkIntermediate->isChecked() || w->chkAdvanced->isChecked());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled() || w->cmdAssociate->isEnabled());
    w->txtExercise->setText("Farmer's Walk");
    SelectListItem(w->cboType, QStringLiteral("Free Weights"));
    EXPECT_FALSE(w->cmdSave->isEnabled());  // no muscle group yet
    SelectListItem(w->cboMuscleGroup, QStringLiteral("Forearms"));
    EXPECT_TRUE(w->cmdSave->isEnabled());
    w->txtDesc->setPlainText("  Walking with heavy weights.  ");
    w->txtInstruction->setPlainText("Hold the dumbbells at your sides and walk.");
    // setEditText types into the editable combo, so equipment that is not in its list can still be
    // saved, as the Equipment check after saving shows.
    w->cboEquipment->setEditText("Trap Bar");
    SelectListItem(w->cboLift, QStringLiteral("Deadlift"));
    w->txtLift->setText("45");
    // A picture from anywhere is stored by its full path.
    const QString picture = QDir(folder()).filePath("Images/deadlift.jpg");
    // The file responder answers the next file dialog with this path, so clicking Command1 on tab
    // 2 gets it back as the chosen file.
    responders.expectFile(picture);
    w->Tab1->setSelectedTab(2);
    w->Command1->click();
    EXPECT_EQ(w->txtImage->text(), picture);
    EXPECT_TRUE(w->browser->hasPicture());

    // The message is queued before the click because it appears during the save.
    responders.expectMessage("Exercise Saved.");
    w->cmdSave->click();
    EXPECT_EQ(w->list1->text(), "Farmer's Walk");
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdAssociate->isEnabled());
    // Reads the saved row back: the description trimmed of its spaces, equipment as typed,
    // Perc_Lift 45 from txtLift, the full picture path, and Beginner stored as -1 with
    // Intermediate as 0.
    const db::Rows row = MainDb.select("SELECT muscle_group, \"Type\", Description, Equipment, Perc_Lift, lift, Image, "
                                       "Beginner, Intermediate FROM strength_exercises WHERE exercise = ?",
                                       {"Farmer's Walk"});
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row[0].text(0), "Forearms");
    EXPECT_EQ(row[0].text(2), "Walking with heavy weights.");
    EXPECT_EQ(row[0].text(3), "Trap Bar");
    EXPECT_EQ(row[0].number(4), 45);
    EXPECT_EQ(row[0].text(6), picture);
    EXPECT_EQ(row[0].integer(7), -1);
    EXPECT_EQ(row[0].integer(8), 0);
    // Saving a new exercise leaves exactly one association row for it.
    EXPECT_EQ(libraryCount("SELECT count(*) FROM muscle_associations WHERE exercise = 'Farmer''s Walk'"), 1);

    // Minor groups: the dialog starts on the exercise; each click rewrites its rows.
    responders.expectModal("frmMuscleGroup", [this](QDialog* d) {
        auto* m = static_cast<frmMuscleGroup*>(d);
        EXPECT_EQ(m->cboExercise->text(), "Farmer's Walk");
        EXPECT_EQ(m->lblMainAss->text(), "Forearms");
        // The main group is left out of the minor list, so its index is -1, and no minor group
        // starts selected.
        EXPECT_EQ(indexOf(m->lstMuscleList, "Forearms"), -1);
        EXPECT_EQ(m->lstMuscleList->selCount(), 0);
        // The dialog is shown so that the mouse clicks reach its list.
        m->show();
        clickEntry(m->lstMuscleList, "Back");
        clickEntry(m->lstMuscleList, "Shoulders");
        // Each click has already rewritten the rows, so the table holds both groups in row order
        // before the dialog closes; the single row counted after the save is no longer among them.
        EXPECT_EQ(MainDb.scalar("SELECT group_concat(muscle_group, ',') FROM muscle_associations WHERE exercise = ?",
                                {"Farmer's Walk"}).toString(),
                  "Back,Shoulders");
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdAssociate->click();
    EXPECT_TRUE(PassedText.isEmpty());

    // Its information window.
    responders.expectModal("frmStrengthInfo", [this, picture](QDialog* d) {
        auto* info = static_cast<frmStrengthInfo*>(d);
        // The title joins a fixed prefix to the exercise name.
        EXPECT_EQ(info->windowTitle(), "Exercise Information for Farmer's Walk");
        EXPECT_EQ(info->lblDescription->text(), "Walking with heavy weights.");
        EXPECT_EQ(info->lblInstruction->text(), "Hold the dumbbells at your sides and walk.");
        EXPECT_EQ(info->browser->picturePath(), picture);
        EXPECT_TRUE(info->browser->hasPicture());
        d->close();
        return int(QDialog::Rejected);
    });
    // ShowStrengthInfo opens the window modally for the named exercise, so the responder queued
    // above handles it.
    ShowStrengthInfo("Farmer's Walk");
}

// Renames an exercise, then checks the save refusals for no level and for a blank name, then
// declines a delete and accepts it.
TEST_F(StrengthWindowTest, ExerciseLibraryRenamesRefusesAndDeletes) {
    signInAthlete("Ann", "F", "lbs");
    frmExercise* w = frmExercise::instance();
    w->list1->setListIndex(indexOf(w->list1, "Hammer Curl"));
    // Saving an edited name for the selected exercise renames that row rather than adding a new
    // one.
    w->txtExercise->setText("Neutral Curl");
    responders.expectMessage("Exercise Saved.");
    w->cmdSave->click();
    EXPECT_EQ(w->list1->text(), "Neutral Curl");
    EXPECT_EQ(libraryCount("SELECT count(*) FROM strength_exercises WHERE exercise = 'Hammer Curl'"), 0);
    // The associations keep the old name.
    EXPECT_EQ(libraryCount("SELECT count(*) FROM muscle_associations WHERE exercise = 'Hammer Curl'"), 2);

    // With no level checked, Save turns off.
    w->chkBeginner->setChecked(false);
    w->chkIntermediate->setChecked(false);
    w->chkAdvanced->setChecked(false);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    // A chosen picture enables Save whatever the rule says; the save itself refuses.
    responders.expectFile(QDir(folder()).filePath("Images/crunch.jpg"));
    w->Command1->click();
    ASSERT_TRUE(w->cmdSave->isEnabled());
    responders.expectMessage("Please select at least one exercise level for this exercise before saving.");
    w->cmdSave->click();
    // Two spaces count as no name, so this save refuses with the name message; the picture pick
    // enables Save again first.
    w->txtExercise->setText("  ");
    responders.expectFile(QDir(folder()).filePath("Images/crunch.jpg"));
    w->Command1->click();
    responders.expectMessage("Please enter a name.");
    w->cmdSave->click();

    // The count taken before deleting lets the checks below expect unchanged after No and exactly
    // one fewer after Yes.
    const int before = w->list1->listCount();
    w->list1->setListIndex(indexOf(w->list1, "Bench Press"));
    responders.expectMessage("Deleting it will remove all of these associations.", msg::No);
    w->cmdDelete->click();
    EXPECT_EQ(w->list1->listCount(), before);
    responders.expectMessage("Deleting it will remove all of these associations.", msg::Yes);
    w->cmdDelete->click();
    EXPECT_EQ(w->list1->listCount(), before - 1);
    // After the delete, the selection goes back to the first entry.
    EXPECT_EQ(w->list1->listIndex(), 0);
    EXPECT_EQ(libraryCount("SELECT count(*) FROM strength_exercises WHERE exercise = 'Bench Press'"), 0);
    EXPECT_EQ(libraryCount("SELECT count(*) FROM muscle_associations WHERE exercise = 'Bench Press'"), 0);
    // Template rows keep the name.
    EXPECT_GT(libraryCount("SELECT count(*) FROM Workout_exercises WHERE exercise = 'Bench Press'"), 0);

    // With nothing selected Delete is disabled; its handler still refuses.
    w->cmdNew->click();
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    // Both messages are queued in the order they appear: the confirmation is answered Yes before
    // the handler reports that nothing is selected.
    responders.expectMessage("Deleting it", msg::Yes);
    responders.expectMessage("No exercise selected to delete.");
    // Calling the handler directly bypasses the disabled button.
    w->cmdDelete_Click();
}

// Opens the information window for an exercise that has no picture, and for a name that has no
// library row.
TEST_F(StrengthWindowTest, InformationWindowWithoutPictureOrRow) {
    signInAthlete("Ann", "F", "lbs");
    responders.expectModal("frmStrengthInfo", [](QDialog* d) {
        auto* info = static_cast<frmStrengthInfo*>(d);
        EXPECT_EQ(info->lblDescription->text(), "A stretch of the calves against a wall.");
        EXPECT_FALSE(info->browser->hasPicture());
        d->close();
        return int(QDialog::Rejected);
    });
    // The lower-case name still finds Calf Stretch's description, so the lookup does not depend on
    // case.
    ShowStrengthInfo("calf stretch");
    responders.expectModal("frmStrengthInfo", [](QDialog* d) {
        auto* info = static_cast<frmStrengthInfo*>(d);
        // With no row, the title still names the exercise and both labels stay empty.
        EXPECT_EQ(info->windowTitle(), "Exercise Information for Nobody's Lift");
        EXPECT_EQ(info->lblDescription->text(), "");
        EXPECT_EQ(info->lblInstruction->text(), "");
        d->close();
        return int(QDialog::Rejected);
    });
    ShowStrengthInfo("Nobody's Lift");
}
