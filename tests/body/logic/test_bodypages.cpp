// The weigh-in and wellness pages.

#include "base/globals.h"
#include "body/bodypages.h"
#include "dataharness.h"

namespace {

// Reads a written page back as lines. The page must end in CRLF, so splitting leaves one empty
// last element, which is then dropped. For example, "a\r\nb\r\n" splits into ["a", "b", ""] and
// becomes ["a", "b"]. If the file lacked the final CRLF, a real last line would be dropped, and
// the EXPECT above reports that case.
QStringList pageLines(const QString& path) {
    const QString text = QString::fromUtf8(readFile(path));
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

// Units for the inch and pound tests. The third value, "lbs", shows up in the "Weight -lbs" label,
// and both the measurement heading and the height label read "in.".
const body::BodyUnits Pounds{QStringLiteral("in."), QStringLiteral("in."), QStringLiteral("lbs")};

// Checks fixed positions in the 92-line block. Each measurement gives a label line, a value line
// and a goal line, so Neck's 15.5 is followed by its goal 15. A missing value gives an empty cell,
// and the condition text comes out HTML-escaped. An empty VO2max value gives "&nbsp;" rather than
// the empty cell that Shoulders gets.
TEST(WeighInPage, BlockLinesBesideTheGoals) {
    body::Cells w{{"neck", "15.5"}, {"hips", "40"}, {"bicep_left", "14"}, {"calf_right", "15"},
                  {"weight", "180.5"}, {"height", "70"}, {"bodyfat", "16.67"}, {"condition", "Good <b>"},
                  {"bmr", "2075"}, {"bmi", "25.824"}, {"vo2", ""}};
    body::Cells g{{"neck", "15"}, {"calf_right", "16"}, {"weight", "170"}, {"bodyfat", "12"}};
    const QStringList l = body::weighInPageBlock(w, g, Pounds);
    ASSERT_EQ(l.size(), 92);
    const QString f3 = "<font face=\"Arial\" size=\"3\">";
    EXPECT_EQ(l[0], "<table border=0 width=400 cellpadding=0>");
    EXPECT_EQ(l[4], "<tr><td align=left colspan=3><b>" + f3 + "Measurements - in.</td></b></tr>");
    EXPECT_EQ(l[5], "<tr><td align=left><b>" + f3 + "</td></b>");
    EXPECT_EQ(l[8], "<tr><td align=left>" + f3 + "Neck&nbsp;</td>");
    EXPECT_EQ(l[9], "<td align=left>" + f3 + "15.5</td>");
    EXPECT_EQ(l[10], "<td align=left>" + f3 + "15</td></tr>");
    EXPECT_EQ(l[11], "<tr><td align=left>" + f3 + "Shoulders&nbsp;</td>");
    EXPECT_EQ(l[12], "<td align=left>" + f3 + "</td>");  // no value: an empty cell
    EXPECT_EQ(l[25], "<td align=left>" + f3 + "</td></tr></table>");
    EXPECT_EQ(l[26], "<br>");
    EXPECT_EQ(l[27], "<table Border = 0 Width = 400 cellpadding=0>");
    // The side-by-side table's heading cell uses a size 2 font, while its rows keep size 3.
    EXPECT_EQ(l[28], "<tr><td align=left><b><font face=\"Arial\" size=\"2\">&nbsp;</td></b>");
    EXPECT_EQ(l[34], "<tr><td align=left>" + f3 + "Biceps</td>");
    EXPECT_EQ(l[35], "<td align=left>" + f3 + "14</td>");
    EXPECT_EQ(l[39], "<tr><td align=left>" + f3 + "Forearms</td></b>");
    EXPECT_EQ(l[53], "<td align=left>" + f3 + "16</td></tr></table>");
    EXPECT_EQ(l[60], "<td align=left colspan=4><b>" + f3 + "Conditionning</td></b></tr>");
    EXPECT_EQ(l[69], "<tr><td align=left>" + f3 + "Weight -lbs</td>");
    EXPECT_EQ(l[70], "<td align=left>" + f3 + "180.5</td>");
    EXPECT_EQ(l[71], "<td align=left>" + f3 + "170</td>");
    EXPECT_EQ(l[72], "<tr><td align=left>" + f3 + "Height -in.</td>");
    EXPECT_EQ(l[73], "<td align=left>" + f3 + "70</td>");
    EXPECT_EQ(l[74], "<tr><td align=left>" + f3 + "Bodyfat %</td>");
    EXPECT_EQ(l[78], "<td align=left colspan=3>" + f3 + "Good &lt;b&gt;</td></tr>");
    EXPECT_EQ(l[80], "<td align=left>" + f3 + "2075</td>");
    EXPECT_EQ(l[84], "<td align=Left>" + f3 + "25.824</td>");
    EXPECT_EQ(l[87], "<tr><td align=left>" + f3 + "VO2max</td>");
    EXPECT_EQ(l[90], "<td align=left>" + f3 + "&nbsp;</td></tr></table>");
    EXPECT_EQ(l[91], "</body></html>");

    // Without a goal row the goal cells stay empty.
    const QStringList noGoals = body::weighInPageBlock(w, std::nullopt, Pounds);
    // Even with no goal row, the Neck goal cell still closes the table row.
    EXPECT_EQ(noGoals[10], "<td align=left>" + f3 + "</td></tr>");
}

// Each test signs in a fresh athlete, so CurrentUserID points at a user that pages can name ("Kim
// Lee").
class BodyPages : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        signIn(addAthlete(QStringLiteral("Kim Lee")));
    }
};

// The first date picks the weigh-in row to print, and the second date is the one printed in the
// "Date:" line. The returned file name is the title plus ".htm".
TEST_F(BodyPages, WeighInPageOfTheWindowsDayUnderThePlannersDay) {
    body::WeighInEntry e;
    e.weight = 80;
    e.bmrText = QStringLiteral("1850");
    body::saveWeighIn(UserDb, CurrentUserID, QDate(2025, 3, 1), e, {});
    const body::BodyUnits metric{QStringLiteral("cm"), QStringLiteral("cm"), QStringLiteral("kg")};

    EXPECT_EQ(body::writeWeighInPage(UserDb, CurrentUserID, QDate(2025, 3, 1), QDate(2025, 3, 9),
                                     QStringLiteral("Weigh In"), metric),
              "Weigh In.htm");
    QStringList l = pageLines(file("Weigh In.htm"));
    EXPECT_TRUE(l.contains("<tr><td align=left><b>Date: </td><td align=left>2025-03-09</b></td></tr>"));
    EXPECT_TRUE(l.contains("<div align=center> <img src=\"WeighIn.jpg\">"));
    EXPECT_TRUE(l.contains("<tr><td align=left width=150><b>WeighIn for: </td><td align=left width=250>Kim Lee</b></td></tr>"));
    EXPECT_TRUE(l.contains("<tr><td align=left><font face=\"Arial\" size=\"3\">Weight -kg</td>"));
    // The stored BMR text is printed as it was saved.
    EXPECT_TRUE(l.contains("<td align=left><font face=\"Arial\" size=\"3\">1850</td>"));
    EXPECT_EQ(l.last(), "</body></html>");

    // A day without a weigh-in: the head alone, printed over the last page.
    body::writeWeighInPage(UserDb, CurrentUserID, QDate(2025, 3, 2), QDate(2025, 3, 9), QStringLiteral("Weigh In"),
                           metric);
    l = pageLines(file("Weigh In.htm"));
    EXPECT_EQ(l.last(), "<br>");
    // The conditioning section is only written when the day has a weigh-in.
    EXPECT_FALSE(l.join("").contains("Conditionning"));
}

// Each call rewrites "Wellness.htm", so every check reads the file again after its own call.
TEST_F(BodyPages, WellnessPageTables) {
    const QDate day(2025, 5, 10);
    const QString f2 = "<font face=\"Arial\" size=\"2\">";
    // Neither record nor lines: the head and the end.
    body::writeWellnessPage(UserDb, CurrentUserID, day, day, QStringLiteral("Wellness"), {}, {});
    QStringList l = pageLines(file("Wellness.htm"));
    // With no record and no lines, the page's last two lines are the break and the closing tags.
    EXPECT_EQ(l.mid(l.size() - 2), QStringList({"<br>", "</body></html>"}));

    body::WellnessRecord r;
    r.feelWell = false;
    r.feelWellReason = QStringLiteral("a cold & cough");
    r.sleep = 7.5;
    r.wakeup = QStringLiteral("6:30 AM");
    body::saveWellness(UserDb, CurrentUserID, day, r);
    // Once Accomplish is NULL, the answer prints as "&nbsp;No" without a leading space. A stored
    // false FeelWell prints as "&nbsp; No" with the space.
    UserDb.exec("UPDATE Wellness SET Accomplish = NULL");
    body::writeWellnessPage(UserDb, CurrentUserID, day, QDate(2025, 5, 12), QStringLiteral("Wellness"),
                            {"Resting Heart Rate - bpm\t6:35 AM\t52", "PSA"}, {"Vitamin D\t9:00 AM\t1 <tablet>"});
    l = pageLines(file("Wellness.htm"));
    // ASSERT_GT keeps the head lines before the first wellness table. From that table on, the
    // whole rest of the page must match the expected lines exactly.
    const int start = l.indexOf("<table border=0 width=700 cellpadding=0>");
    ASSERT_GT(start, 0);
    const QStringList expected = {
        "<table border=0 width=700 cellpadding=0>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"3\">Wellness</td></b></tr>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"1\">&nbsp;</td></b></tr>",
        "<tr><td align=left>" + f2 + "Did you feel well today? &nbsp; No</td></tr>",
        "<tr><td align=left>" + f2 + "Reason: &nbsp;a cold &amp; cough</td></tr>",
        "<tr><td align=left>" + f2 + "Did you accomplish your goals? &nbsp;No</td></tr>",
        "<tr><td align=left>" + f2 + "if no, why not?&nbsp;</td></tr>",
        "<tr><td align=left>" + f2 + "Hours of Sleep? &nbsp;7.5</td></tr>",
        "<tr><td align=left>" + f2 + "When did you wake up? &nbsp;6:30 AM</td></tr></table>",
        "<table border=0 width=700 cellpadding=0>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td></b></tr>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"3\">Readings</td></b></tr>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td>",
        "<tr><td align=left><b>" + f2 + "Reading</b></td>",
        "<td align=left><b>" + f2 + "Time</b></td>",
        "<td align=left><b>" + f2 + "Value</b></td></tr>",
        "<tr><td align=left width=30%>" + f2 + "Resting Heart Rate - bpm</td>",
        "<td align=left width=30%>" + f2 + "6:35 AM</td>",
        "<td align=left width=30%>" + f2 + "52</td></tr>",
        "<tr><td align=left width=30%>" + f2 + "PSA</td>",  // a short line gives empty cells
        "<td align=left width=30%>" + f2 + "</td>",
        "<td align=left width=30%>" + f2 + "</td></tr>",
        "</table><br>",
        "<table border=0 width=700 cellpadding=0>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td></b></tr>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"3\">Medicatons</td></b></tr>",
        "<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td></b></tr>",
        "</tr><td align=left><b>" + f2 + "Medication</b></td>",
        "<td align=left><b>" + f2 + "Time</b></td>",
        "<td align=left><b>" + f2 + "Dose</b></td></tr>",
        "<tr><td align=left width=30%>" + f2 + "Vitamin D</td>",
        "<td align=left width=30%>" + f2 + "9:00 AM</td>",
        "<td align=left width=30%>" + f2 + "1 &lt;tablet&gt;</td></tr>",
        "</table><br>",
        "</body></html>",
    };
    // Reading lines split on tabs into name, time and value, and the medication dose is
    // HTML-escaped like the other text.
    EXPECT_EQ(l.mid(start), expected);
    // The record comes from May 10, but the header shows the second date, May 12.
    EXPECT_TRUE(l.contains("<tr><td align=left><b>Date: </td><td align=left>2025-05-12</b></td></tr>"));

    // A "Yes" answer reads " Yes" in both questions.
    UserDb.exec("UPDATE Wellness SET FeelWell = -1, Accomplish = -1");
    body::writeWellnessPage(UserDb, CurrentUserID, day, day, QStringLiteral("Wellness"), {}, {});
    l = pageLines(file("Wellness.htm"));
    // Both columns set to -1 print as " Yes" with the same spacing.
    EXPECT_TRUE(l.contains("<tr><td align=left>" + f2 + "Did you feel well today? &nbsp; Yes</td></tr>"));
    EXPECT_TRUE(l.contains("<tr><td align=left>" + f2 + "Did you accomplish your goals? &nbsp; Yes</td></tr>"));
}

}  // namespace
