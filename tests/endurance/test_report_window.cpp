// The endurance log's Print button: the saved workout's page in the viewer.

#include "exerciselog_support.h"

#include "base/frmWebView.h"
#include "platform/browser/pageview.h"

namespace {
// Checks the endurance log's Print button. A workout not yet saved is refused with a message and
// no page is written. A saved workout is written as an HTML page in the program folder and shown
// in the frmWebView modal with its send button hidden. The stored workout has a slash, angle
// brackets and an ampersand in its fields, so the expected page shows the slash dropped from the
// file name and those characters escaped.
class ReportWindowTest : public ExerciseLogTest {};
}  // namespace

TEST_F(ReportWindowTest, PrintShowsTheSavedWorkoutsPageWithoutExchangeButtons) {
    signInAthlete();
    const QDate day(2026, 3, 10);
    // The extra column list and the values pair up one to one: distance, unit, event name and the
    // Zone1 time.
    storeWorkout(user, day, "Run/Walk <easy>", 7, "2026-03-10 07:00:00", "2026-03-10 07:50:00",
                 ", Distance, DistanceUnit, EventName, Zone1", {6.2, "miles", "Spring & Fall 10K", "00:12:30"});
    pickDay(day);

    // A new workout is saved first.
    frmExerciseLog* fresh = openLog(true, "Running");
    responders.expectMessage("You must Save this Exercise/Sport before printing.");
    fresh->cmdPreviewExercise->click();
    EXPECT_EQ(responders.messages().back().title, "Message");
    fresh->close();
    EXPECT_FALSE(QFileInfo::exists(file("Running.htm")));

    frmExerciseLog* w = openLog(false, "Run/Walk <easy>", "7");
    bool hidden = false;
    QString shown;
    // The viewer runs as a modal. The responder reads ModalCall and the send button while the
    // viewer is open, records the page path, then closes it.
    responders.expectModal("frmWebView", [&](QDialog* d) {
        auto* viewer = static_cast<frmWebView*>(d);
        hidden = ModalCall && viewer->cmdSend->isHidden();
        shown = frmWebView::pagePath();
        d->close();
        return int(QDialog::Accepted);
    });
    w->cmdPreviewExercise->click();
    EXPECT_TRUE(hidden);
    // ModalCall is false again once the viewer has returned.
    EXPECT_FALSE(ModalCall);
    // The name without its slash, the page in the program folder.
    EXPECT_EQ(ReportFileName, "RunWalk <easy>.htm");
    EXPECT_EQ(shown, file("RunWalk <easy>.htm"));
    const QString page = QString::fromUtf8(readFile(file("RunWalk <easy>.htm")));
    EXPECT_TRUE(page.contains("<b>Description: </td><td align=left>RunWalk &lt;easy&gt;</b>"));
    // The stored start and end times are shown in 12-hour form.
    EXPECT_TRUE(page.contains("<b>Scheduled for: </td><td align=left>7:00 AM to 7:50 AM</b>"));
    EXPECT_TRUE(page.contains("&nbsp;Spring &amp; Fall 10K</font>"));
    EXPECT_TRUE(page.contains("<b>&nbsp;miles</b>"));
    EXPECT_TRUE(page.contains("size=2>00:12:30</font>"));
    EXPECT_TRUE(page.contains("<b>Date: </td><td align=left>2026-03-10</b>"));
}
