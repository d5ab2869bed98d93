// The endurance report page without a window: which workouts, which rows, and
// the page's text.

#include "base/globals.h"
#include "base/reports.h"
#include "dataharness.h"
#include "endurance/workoutreport.h"
#include "platform/db/database.h"

using namespace endurance;

// Shows a QString between quotes in googletest failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ReportTest : public DataTest {
protected:
    // The athlete's name holds angle brackets so the page can be checked for escaping. The
    // signed-in user's ID is kept for the inserts.
    void SetUp() override {
        DataTest::SetUp();
        signIn(addAthlete("Ann <Lee>"));
        user = CurrentUserID;
    }
    // Inserts a fully filled Run/Walk row whose texts carry <, & and quotes to test escaping. An
    // empty user_ means the signed-in athlete, and EndTime is always 23:00 of the day.
    void workout(const QString& day, const QString& key, const QString& start, const QString& event,
                 const QString& user_ = {}) {
        UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", EventName, StartTime, EndTime, "
                    "Warmup, Route, facility, Equipment, Comments, Distance, PlannedDistance, DistanceUnit, duration, "
                    "PlannedDuration, Speed, PlannedSpeed, SpeedUnit, Recovery, Intensity, Zone1, Zone2, Zone3, Zone4, "
                    "Zone5) VALUES (?, ?, 'Run/Walk', ?, ?, ?, ?, 'easy 10', 'River <loop>', 'Track & Field', "
                    "'Shoes', 'Felt \"strong\"', 6.2, 6, 'miles', '00:50:00', '00:48:00', 7.44, 7.5, 'mph', 'walk', 5, "
                    "'00:05:00', '00:20:00', '00:15:00', '00:10:00', '00:00:00')",
                    {user_.isEmpty() ? user : user_, day, key, event, day + " " + start, day + " 23:00:00"});
    }
    // The report is written to a file. Its returned name must equal the global ReportFileName, and
    // the file is read back as UTF-8.
    QString page(const ReportRequest& r) {
        const QString name = ExerciseReport(UserDb, user, r);
        EXPECT_EQ(name, ReportFileName);
        return QString::fromUtf8(readFile(file(name)));
    }
    QString user;
};

// A one-day range for the given key, with the stem made from the exercise name and the scheduled
// start and end times.
ReportRequest request(const QString& key) {
    return {"2026-03-10", "2026-03-10", key, reportStem("Run/Walk"), "7:00 AM", "7:50 AM"};
}

}  // namespace

TEST_F(ReportTest, PageOfOneWorkoutWithFieldsAndIntervals) {
    workout("2026-03-10", "7", "07:00:00", "Spring 10K");
    workout("2026-03-10", "8", "18:00:00", "Evening jog");
    // Same day and key as the first workout, but another user, so it must not appear.
    workout("2026-03-10", "7", "07:00:00", "Not mine", "99");
    // The template rows are inserted with worder 2 before worder 1; the page shows them in worder
    // order.
    UserDb.exec("INSERT INTO Daily_Templates (User_ID, \"Date\", Name, \"Key\", worder, field_name, \"Value\", "
                "Formula, Units, Notes) VALUES (?, '2026-03-10', 'Run/Walk', '7', 2, 'Temp', '68', '', '°F', 'cool'), "
                "(?, '2026-03-10', 'Run/Walk', '7', 1, 'Weather', 'Sun & wind', '', '', NULL)",
                {user, user});
    // The interval row has another Name but the same user, day and key, and its rest text still
    // shows on the page.
    UserDb.exec("INSERT INTO Daily_Intervals (User_ID, \"Date\", Name, \"Key\", \"Set\", Description, Instruction, "
                "Rest, Intensity) VALUES (?, '2026-03-10', 'Hills', '7', '1', '60 s uphill', 'tall', 'jog <down>', '8')",
                {user});
    const QString html = page(request("7"));
    // The stem drops the slash, so the page is RunWalk.htm.
    EXPECT_EQ(ReportFileName, "RunWalk.htm");
    // The page is split on CR LF so whole table rows can be matched line by line.
    const QStringList lines = html.split("\r\n");
    // The common head: the athlete, the day, the times, the description.
    EXPECT_TRUE(html.contains("<img src=\"training.jpg\">"));
    EXPECT_TRUE(html.contains("<b>Exercise/Sports for: </td><td align=left width=250>Ann &lt;Lee&gt;</b>"));
    EXPECT_TRUE(html.contains("<b>Date: </td><td align=left>2026-03-10</b>"));
    EXPECT_TRUE(html.contains("<b>Scheduled for: </td><td align=left>7:00 AM to 7:50 AM</b>"));
    EXPECT_TRUE(html.contains("<b>Description: </td><td align=left>RunWalk</b>"));

    // One workout, its details escaped.
    EXPECT_EQ(html.count("<b>Performance</b>"), 1);
    EXPECT_TRUE(lines.contains("<tr><td align=right width=\"10%\" nowrap><font face=\"Arial\" size=2><b>Competition:&nbsp;"
                               "</b></font></td><td align=left width=\"85%\"><font face=\"Arial\" size=2>&nbsp;Spring "
                               "10K</font></td></tr>"));
    EXPECT_TRUE(html.contains("&nbsp;River &lt;loop&gt;</font>"));
    EXPECT_TRUE(html.contains("&nbsp;Track &amp; Field</font>"));
    EXPECT_TRUE(html.contains("&nbsp;Felt &quot;strong&quot;</font>"));
    EXPECT_FALSE(html.contains("Evening jog"));
    EXPECT_FALSE(html.contains("Not mine"));
    // Performance: actual, planned and the unit; warm-up and recovery rows stay empty.
    EXPECT_TRUE(lines.contains(
        "<tr><td align=right><font face=\"Arial\" size=2><b>Distance:</b></font></td><td align=left><font "
        "face=\"Arial\" size=2><b>6.2</b></font></td><td align=left><font face=\"Arial\" size=2><b>6</b></font></td>"
        "<td align=left><font face=\"Arial\" size=2><b>&nbsp;miles</b></font></td></tr>"));
    EXPECT_TRUE(html.contains("<b>00:50:00</b></font></td><td align=left><font face=\"Arial\" size=2><b>00:48:00</b>"));
    EXPECT_TRUE(html.contains("<b>&nbsp;hh:mm:ss</b>"));
    EXPECT_TRUE(html.contains("<b>7.44</b>"));
    EXPECT_TRUE(html.contains("<td align=left colspan=3><font face=\"Arial\" size=2><b>5</b></font></td>"));
    // The warm-up text "easy 10" and the recovery text "walk" were stored but are not printed.
    EXPECT_FALSE(html.contains("easy 10"));
    EXPECT_FALSE(html.contains(">walk<"));
    // Zone times, then the fields in their order and the interval plan.
    EXPECT_TRUE(html.contains("<b>Zone 2:</b></font></td><td align=left><font face=\"Arial\" size=2>00:20:00</font>"));
    const int fields = html.indexOf("<b>Fields</b>");
    const int intervals = html.indexOf("<b>Intervals</b>");
    // The Fields section must exist and come before the Intervals section.
    ASSERT_GT(fields, 0);
    ASSERT_GT(intervals, fields);
    EXPECT_TRUE(html.contains("<tr bgcolor=\"#CCCCCC\"><td align=center width=\"30%\"><font face=\"Arial\" size=2>"
                              "<b>Name</b></font></td><td align=center width=\"20%\"><font face=\"Arial\" size=2><b>"
                              "Field Information</b>"));
    EXPECT_LT(html.indexOf("Sun &amp; wind"), html.indexOf("<b>68</b>"));
    EXPECT_TRUE(html.contains("<b>°F</b></font></td><td align=left width=\"30%\"><font face=\"Arial\" size=2><b>cool"));
    EXPECT_TRUE(html.contains("<b>jog &lt;down&gt;</b>"));
    EXPECT_TRUE(html.endsWith("</table>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(ReportTest, WorkoutsWithoutSheetsAndRangesWithoutWorkouts) {
    workout("2026-03-10", "8", "18:00:00", "Evening jog");
    workout("2026-03-10", "7", "07:00:00", "Morning run");
    workout("2026-03-11", "9", "07:00:00", "Next day");
    const QString one = page(request("8"));
    // Key 8 has no template or interval rows, so neither section is written and the page closes
    // with two tables.
    EXPECT_FALSE(one.contains("<b>Fields</b>"));
    EXPECT_FALSE(one.contains("<b>Intervals</b>"));
    EXPECT_TRUE(one.endsWith("</table>\r\n</table>\r\n</body>\r\n</html>\r\n"));

    // Key 0: every workout of the range, by start time.
    const QString all = page(request("0"));
    EXPECT_EQ(all.count("<b>Performance</b>"), 2);
    // Morning run starts at 07:00 and comes before Evening jog at 18:00, although it was inserted
    // after it.
    EXPECT_LT(all.indexOf("Morning run"), all.indexOf("Evening jog"));
    // The next day's workout lies outside the one-day range.
    EXPECT_FALSE(all.contains("Next day"));

    // A key without a workout: the head alone.
    const QString none = page(request("42"));
    EXPECT_TRUE(none.contains("Description: "));
    EXPECT_FALSE(none.contains("Performance"));

    // A name of separators only still makes a page in the program folder; no schedule row without a start.
    ReportRequest odd = request("8");
    // Removing the separators leaves an empty stem, and the page falls back to page.htm. With no
    // scheduled start, the schedule row is left out.
    odd.stem = reportStem("//\\");
    odd.scheduledFrom.clear();
    const QString page2 = page(odd);
    EXPECT_EQ(ReportFileName, "page.htm");
    EXPECT_FALSE(page2.contains("Scheduled for:"));
    EXPECT_EQ(reportStem("a/b\\c"), "abc");

    // A 300-character name still makes its page, under a shortened file name.
    ReportRequest longName = request("8");
    longName.stem = reportStem(QString(300, u'x'));
    const QString page3 = page(longName);
    // The file name keeps only MaxPageStemBytes characters of the 300-character stem.
    EXPECT_EQ(ReportFileName, QString(MaxPageStemBytes, u'x') + ".htm");
    EXPECT_TRUE(page3.contains(QString(300, u'x')));  // the description keeps the whole name
}
