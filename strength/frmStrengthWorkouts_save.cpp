// The workout library's writes: saving a template, printing its sheet and
// importing a downloaded workout page.

#include "strength/frmStrengthWorkouts.h"

#include "base/failure.h"
#include "base/pageviewer.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "strength/templatesheet.h"
#include "strength/workoutimport.h"
#include "strength/workoutpage.h"
#include "strength/workouts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
void report(const QString& what, const std::exception& e) {
    // Reported with the information sign, as this window always did.
    ShowFailure(what, e, QStringLiteral("Message"), Failure::Refusal);
}

// The template's name, notes, group and levels as the window shows them.
strength::TemplateHeader headerShown(const frmStrengthWorkouts& f) {
    // The three level check boxes are read on their own, so any mix of them, or none, is passed
    // on.
    strength::TemplateHeader h;
    h.name = f.txtWorkout->text();
    h.description = f.txtComments->toPlainText();
    h.muscleGroup = f.cboMuscleGroup->text();
    h.beginner = f.chkBeginner->isChecked();
    h.intermediate = f.chkIntermediate->isChecked();
    h.advanced = f.chkAdvanced->isChecked();
    return h;
}
}  // namespace

// A muscle group is required first. With a workout selected in the list the loaded template is
// updated through SaveWeights, which needs a non-blank name; otherwise a new template is created,
// empty unless an imported workout is waiting to be saved under a new name.
void frmStrengthWorkouts::cmdSave_Click() {
    const strength::TemplateHeader h = headerShown(*this);
    if (h.muscleGroup.isEmpty()) {
        msg::info(strength::templateRefusalMessage(strength::TemplateRefusal::NoMuscleGroup));
        return;
    }
    const int selected = lstWorkouts->listIndex();
    if (selected >= 0) {
        if (h.name.trimmed().isEmpty()) {
            msg::info(strength::templateRefusalMessage(strength::TemplateRefusal::NoName));
            return;
        }
        SaveWeights();
        return;
    }
    strength::CreateOutcome made;
    try {
        // An imported workout that had to be renamed keeps its rows.
        made = strength::createTemplate(MainDb, h, cboType->listIndex() != 0,
                                        importedUnsaved_ ? gridRows() : std::vector<strength::SetRow>{});
    } catch (const std::exception& e) {
        report(QStringLiteral("The workout could not be saved: "), e);
        return;
    }
    // A refusal shows its message and leaves the list and importedUnsaved_ as they were.
    if (made.refusal != strength::TemplateRefusal::None) {
        msg::info(strength::templateRefusalMessage(made.refusal));
        return;
    }
    importedUnsaved_ = false;
    // The new template's id is stored as the item's data, which SaveWeights later reads back
    // through itemData.
    const int position = lstWorkouts->addItem(txtWorkout->text(), made.id);
    lstWorkouts->setListIndex(position);
    msg::info(QStringLiteral("New Workout Saved."));
}

// Writes the loaded template's row and its set rows (all of them, none when
// the grid is empty) in one transaction.
void frmStrengthWorkouts::SaveWeights() {
    // Blank weights are written as "0" into the grid itself before the rows are read, so the grid
    // shows what is stored.
    for (int r = 1; r <= SS1->maxRows(); ++r)
        if (SS1->text(5, r).trimmed().isEmpty()) SS1->setText(5, r, QStringLiteral("0"));
    const strength::TemplateHeader h = headerShown(*this);
    // The loaded position is used while it still indexes the list; otherwise the current selection
    // is used. Example: a loaded position of 3 in a list of 2 items falls back to listIndex().
    const qint64 id = lstWorkouts->itemData(loadedPosition_ < lstWorkouts->listCount() ? loadedPosition_
                                                                                        : lstWorkouts->listIndex());
    try {
        const strength::TemplateRefusal refusal = strength::updateTemplate(MainDb, id, h, gridRows());
        if (refusal != strength::TemplateRefusal::None) {
            msg::info(strength::templateRefusalMessage(refusal));
            return;
        }
    } catch (const std::exception& e) {
        report(QStringLiteral("The workout could not be saved: "), e);
        return;
    }
    // The list's text is renamed only after a write without refusal or error.
    lstWorkouts->setList(lstWorkouts->listIndex(), txtWorkout->text());
    msg::info(QStringLiteral("Workout updated."));
}

void frmStrengthWorkouts::cmdPrint_Click() {
    CreateHTML();
    // A failed sheet write clears ReportFileName, so in that case no page is shown.
    if (ReportFileName.isEmpty()) return;
    ShowPageModal(ReportFileName, true);
}

void frmStrengthWorkouts::CreateHTML() {
    strength::TemplateSheet sheet;
    sheet.name = txtWorkout->text();
    sheet.description = txtComments->toPlainText();
    sheet.beginner = chkBeginner->isChecked();
    sheet.intermediate = chkIntermediate->isChecked();
    sheet.advanced = chkAdvanced->isChecked();
    // The sheet carries the current user's name with the window's template fields and grid rows.
    sheet.athlete = CurrentUserName;
    sheet.rows = gridRows();
    try {
        strength::writeTemplateSheet(MainDb, UserDb, CurrentUserID, sheet);
    } catch (const std::exception& e) {
        ReportFileName.clear();
        report(QStringLiteral("The workout sheet could not be written: "), e);
    }
}

void frmStrengthWorkouts::ImportWorkout() {
    const strength::WorkoutPageRead parsed = strength::parseWorkoutPage(PassedText);
    // A page that cannot be parsed is reported with the parse result, and nothing is stored.
    if (!parsed.ok()) {
        ShowFailure(QStringLiteral("This workout cannot be imported. "), parsed.result);
        return;
    }
    const strength::WorkoutPage& page = parsed.value;
    strength::ImportResult stored;
    try {
        const strength::ImportPlan plan = strength::planWorkoutImport(MainDb, page);
        // Answering No returns before storeWorkoutPage, so nothing is written.
        if (!msg::askYesNo(strength::workoutImportQuestion(page, plan))) return;
        stored = strength::storeWorkoutPage(MainDb, page);
    } catch (const std::exception& e) {
        report(QStringLiteral("The workout could not be imported: "), e);
        return;
    }
    // New exercises may have joined the catalogue.
    Loadexercises(optExercise[0]->isChecked() ? 0 : 1);
    txtWorkout->setText(page.name);
    txtComments->setPlainText(page.description);
    chkBeginner->setChecked(page.beginner);
    chkIntermediate->setChecked(page.intermediate);
    chkAdvanced->setChecked(page.advanced);
    showRows(stored.rows);
    // When the name is taken the page's rows stay in the grid, unsaved, with muscle group "Total
    // Body" and importedUnsaved_ set, so the next cmdSave_Click creates a template with these
    // rows; Save is enabled only if both the name and the muscle group are non-blank.
    if (stored.nameExists) {
        msg::info(strength::templateRefusalMessage(strength::TemplateRefusal::NameExists));
        // Renamed and saved, the workout keeps these rows.
        SelectListItem(cboMuscleGroup, QStringLiteral("Total Body"));
        SS1->setEnabled(true);
        importedUnsaved_ = true;
        cmdSave->setEnabled(!txtWorkout->text().isEmpty() && !cboMuscleGroup->text().isEmpty());
        return;
    }
    // A stored page is added to the list with its new id and selected.
    const int position = lstWorkouts->addItem(page.name, stored.id);
    lstWorkouts->setListIndex(position);
}
