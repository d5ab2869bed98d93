// The "Print" button: the saved workout's page in the page viewer.

#include "base/pageviewer.h"
#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/workoutreport.h"
#include "planner/planner.h"
#include "platform/edits/timeedit.h"
#include "platform/messages/messages.h"

#include <QLabel>

void frmExerciseLog::cmdPreviewExercise_Click() {
    if (newEntry_) {
        msg::msgBox(QStringLiteral("You must Save this Exercise/Sport before printing."), msg::OkOnly | msg::Information,
                    QStringLiteral("Message"));
        return;
    }
    endurance::ReportRequest r;
    r.from = r.to = GetCalendarDate();
    r.key = EntryKey;
    r.stem = endurance::reportStem(lblExercise->text());
    r.scheduledFrom = txtStartTime->text();
    r.scheduledTo = txtEndTime->text();
    try {
        endurance::ExerciseReport(UserDb, CurrentUserID, r);
    } catch (const std::exception& e) {
        msg::msgBox(QStringLiteral("The report could not be written: ") + QString::fromStdString(e.what()),
                    msg::OkOnly | msg::Critical, QStringLiteral("Message"));
        return;
    }
    // Shown without the web-exchange buttons.
    ShowPageModal(ReportFileName, false);
}
