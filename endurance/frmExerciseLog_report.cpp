// The "Print" button: the saved workout's page in the page viewer.

#include "base/pageviewer.h"
#include "base/failure.h"
#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/workoutreport.h"
#include "planner/planner.h"
#include "platform/edits/timeedit.h"
#include "platform/messages/messages.h"

#include <QLabel>

// Builds a one-day report request for the saved workout and shows the written page. An unsaved
// entry has no stored row to report on, so it is refused before anything is written.
void frmExerciseLog::cmdPreviewExercise_Click() {
    if (newEntry_) {
        msg::msgBox(QStringLiteral("You must Save this Exercise/Sport before printing."), msg::OkOnly | msg::Information,
                    QStringLiteral("Message"));
        return;
    }
    endurance::ReportRequest r;
    // The same date is used for both ends, so the report covers only the calendar day the log
    // shows.
    r.from = r.to = GetCalendarDate();
    r.key = EntryKey;
    r.stem = endurance::reportStem(lblExercise->text());
    r.scheduledFrom = txtStartTime->text();
    r.scheduledTo = txtEndTime->text();
    try {
        endurance::ExerciseReport(UserDb, CurrentUserID, r);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The report could not be written: "), e);
        return;
    }
    // Shown without the web-exchange buttons.
    ShowPageModal(ReportFileName, false);
}
