// Printing the workout sheet of the open workout, and the exercise information button.

#include "base/frmWebView.h"
#include "platform/browser/pageview.h"
#include "strength/datatags.h"
#include "strengthlog_support.h"

#include <QLabel>

namespace {
const QDate Day(2026, 3, 10);
}

// Schedules a template with three sets of a catalogued exercise and one uncatalogued set, prints
// it from the log window, and checks both the viewer and the written page.
TEST_F(StrengthLogTest, PrintWritesTheSheetAndShowsItWithTheWebButtons) {
    CurrentUserName = "Ann";
    // The slash and backslash feed the file name check below; the ampersand and angle brackets
    // feed the escaping check on the description line.
    const qint64 id = addTemplate("Upper/Lower \\ A", "Pull & <push>");
    for (int set = 1; set <= 3; ++set) addTemplateSet(id, "Back", "Farmer's Walk", set, 10, 22.5, "7", "Grip", "chalk");
    addTemplateSet(id, "Arms", "Mystery Curl", 1, 8, 0);  // not in the catalogue
    openPlanner();
    pickDay(Day);
    pickSlot(QTime(9, 0));
    addWorkout("Upper/Lower \\ A", [this](frmStrengthLog* f) {
        // Registered before the Preview click, since the viewer is shown as a modal dialog during
        // that click.
        responders.expectModal("frmWebView", [this](QDialog* d) {
            auto* v = qobject_cast<frmWebView*>(d);
            EXPECT_FALSE(v->cmdSend->isHidden());  // a sheet can be shared
            v->show();
            // Showing the viewer and running pending events lets the browser load the page before
            // its text is read.
            QApplication::processEvents();
            EXPECT_TRUE(v->browser->toPlainText().contains("Farmer's Walk"));
            d->close();
            return int(QDialog::Rejected);
        });
        f->cmdPreviewWeights->click();
        f->close();
    });
    EXPECT_FALSE(ModalCall);
    // The slash and backslash are dropped but both spaces around the backslash stay, hence two
    // spaces before "A".
    EXPECT_EQ(ReportFileName, "UpperLower  A.htm");
    const QString page = QString::fromUtf8(readFile(file(ReportFileName)));
    EXPECT_TRUE(page.contains("<h2 align=center>Upper/Lower \\ A </h2>\r\n"));
    EXPECT_TRUE(page.contains("<td valign=top colspan=4>Pull &amp; &lt;push&gt;</b></td></tr>\r\n"));
    EXPECT_TRUE(page.contains("colspan=4>9:00 AM to 9:29 AM</b>"));
    EXPECT_TRUE(page.contains("colspan=4>Tuesday, March 10, 2026</b>"));

    // The tags read back: the catalogue rows in set order, the sets, the names.
    QList<QStringList> infos;
    // Each search resumes at the end of the previous match, so the loop collects every
    // exerciseinfo record in page order.
    for (auto t = strength::findTag(page, "exerciseinfo"); t; t = strength::findTag(page, "exerciseinfo", t->end))
        infos << strength::tagValues(t->text);
    ASSERT_EQ(infos.size(), 4);
    EXPECT_EQ(infos[0].mid(0, 3), (QStringList{"Back", "Farmer's Walk", "Y"}));
    EXPECT_EQ(infos[0][7], "0.5");
    EXPECT_EQ(infos[3].mid(0, 2), (QStringList{"Arms", "Mystery Curl"}));  // its own group and name, nothing else
    EXPECT_EQ(infos[3][5], "");
    // The uncatalogued record is padded to a catalogue row's field count.
    EXPECT_EQ(infos[3].size(), infos[0].size());
    EXPECT_EQ(strength::tagValues(strength::findTag(page, "name")->text), QStringList{"Upper/Lower \\ A"});
    EXPECT_EQ(strength::tagValues(strength::findTag(page, "description")->text), QStringList{"Pull & <push>"});
    // A found tag's text ends at the last separator; the closing mark is not part of it.
    EXPECT_EQ(strength::findTag(page, "exercise")->text,
              "<!--exercise~Farmer's Walk~Farmer's Walk~Farmer's Walk~Mystery Curl~");
    EXPECT_EQ(strength::findTag(page, "set")->text, "<!--set~1~2~3~1~");
    EXPECT_EQ(strength::findTag(page, "weight")->text, "<!--weight~22.5~22.5~22.5~0~");
    // The fourth set has no intensity, leaving an empty last field.
    EXPECT_EQ(strength::findTag(page, "intensity")->text, "<!--intensity~7~7~7~~");
    EXPECT_EQ(strength::findTag(page, "goal")->text, "<!--goal~Grip~Grip~Grip~~");
    EXPECT_FALSE(page.contains("<!--comments~"));
}

TEST_F(StrengthLogTest, PhotoButtonShowsTheActiveRowsExercise) {
    openPlanner();
    pickDay(Day);
    addWorkout("Leg Day", [this](frmStrengthLog* f) {
        EXPECT_TRUE(f->cmdPhoto->isEnabled());
        f->cmdPhoto->click();  // no active row: nothing
        f->SS1->setActiveCell(frmStrengthLog::ColSet, 3);
        emit f->SS1->click(frmStrengthLog::ColSet, 3);
        // Registered only after the first click, so any dialog from that click would be
        // unexpected.
        responders.expectModal("frmStrengthInfo", [](QDialog* d) {
            EXPECT_EQ(PassedText, "Bench Press");
            EXPECT_EQ(d->windowTitle(), "Exercise Information for Bench Press");
            return int(QDialog::Rejected);
        });
        f->cmdPhoto->click();
        f->close();
    });
}
