// The workout sheet of the open workout, and the exercise information of the
// grid's active row.

#include "strength/frmStrengthLog.h"

#include "base/failure.h"
#include "base/pageviewer.h"
#include "base/globals.h"
#include "planner/planner.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "strength/frmStrengthInfo.h"
#include "strength/workoutsheet.h"

#include <QLabel>

void frmStrengthLog::CreateHTML() {
    strength::WorkoutSheet sheet;
    sheet.name = lblWorkout->text();
    sheet.description = lblDesc->text();
    sheet.athlete = CurrentUserName;
    sheet.day = txt::longDate(SelectedDay());
    sheet.start = txtStartTime->text();
    sheet.end = txtEndTime->text();
    sheet.rows = gridRows();
    ReportFileName = strength::writeWorkoutSheet(paths::programFolder(), sheet, [](const strength::SetRow& row) {
        return strength::catalogueRecord(MainDb, row);
    });
}

void frmStrengthLog::cmdPreviewWeights_Click() {
    try {
        CreateHTML();
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // Without ModalCall: the viewer offers to share the sheet on the web.
    ShowPageModal(ReportFileName, true);
}

void frmStrengthLog::cmdPhoto_Click() {
    const int row = SS1->activeRow();
    if (row < 1) return;
    ShowStrengthInfo(SS1->text(ColExercise, row));
}
