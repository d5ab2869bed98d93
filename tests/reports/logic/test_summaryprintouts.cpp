// The daily summary's printout pages, written from the texts of its grids.

#include "base/globals.h"
#include "dataharness.h"
#include "reports/summaryprintouts.h"

namespace {

// Every cell's text is wrapped in bold Arial at size 2.
const QString Font = "<b><font face=\"Arial\" size=\"2\">";
const QString End = "</font></b>";
// A non-breaking space that data cells append after their text, so that even an empty cell holds
// something.
const QString Nbsp = QString(QChar(0xA0));
// Light shading, used for caption cells.
const QString Grey = " bgcolor=\"#CCCCCC\"";
// Darker shading, which alternates with Grey between runs of group captions.
const QString Dark = " bgcolor=\"#AAAAAA\"";

// One printed cell as three lines: the opening td, the wrapped text, and the closing td.
QStringList cell(const QString& open, const QString& text, bool nbsp = false) {
    return {open, Font + text + (nbsp ? Nbsp : QString()) + End, "</td>"};
}

// The athlete and the description contain & and <, so every page built from this head checks
// escaping.
reports::PrintHead head(bool wide = false) {
    reports::PrintHead h;
    h.picture = "totals.jpg";
    h.wide = wide;
    h.title = "Summary Totals";
    h.athlete = "Ann & <Co>";
    h.from = QDate(2026, 3, 2);
    h.to = QDate(2026, 3, 12);
    h.descriptionRows << reports::descriptionRow("Lunch & <snacks>");
    return h;
}

TEST(SummaryPrintouts, HeadNamesAthleteRangeAndDescriptionEscaped) {
    const QStringList l = reports::printHead(head(true));
    // The head is nine lines. The athlete and description are escaped, the dates use the short
    // month form, and the description row closes the inner table before one more </table> follows.
    EXPECT_EQ(l, QStringList({
                     "<html><head>",
                     "<body bgcolor=\"#ffffff\">",
                     "<font color=\"#000000\" size=\"3\" face=\"Arial\">",
                     "<div align=center> <img src=\"totals.jpg\">",
                     "<table border=0 width=450 cellpadding=0>",
                     "<tr><td align=left width=200><b>Summary Totals for: </td><td align=left width=250>Ann &amp; "
                     "&lt;Co&gt;</b></td></tr>",
                     "<tr><td align=left><b>Date: </td><td align=left>Mar 2, 2026 to Mar 12, 2026</b></td></tr>",
                     "<tr><td align=left><b>Description: </td><td align=left>Lunch &amp; &lt;snacks&gt;</b></td></tr></table>",
                     "</table>",
                 }));
}

TEST(SummaryPrintouts, SummaryPageGroupsRunsOfCaptionsAndTurnsTheBalance) {
    // The date, two Wellness columns, one Nutrition, one Wellness again: three runs.
    reports::GridTexts s(5, 2);
    const char* groups[] = {"", "", "Wellness", "Wellness", "Nutrition", "Wellness"};
    const char* fields[] = {"", "Date", "Sleep", "Feel", "Calories", "Water"};
    for (int c = 1; c <= 5; ++c) {
        s.set(c, 0, groups[c]);
        s.set(c, -1, fields[c]);
    }
    s.set(1, 1, "Total");
    // Must print escaped as &lt;3.
    s.set(4, 1, "<3");
    s.set(1, 2, "Average");
    // The balance grid: row 0 holds each column's caption, and rows 1 and 2 its Total and Average
    // values. Column 0 holds the row labels.
    reports::GridTexts b(7, 2);
    b.set(0, 1, "Total");
    b.set(0, 2, "Average");
    for (int c = 1; c <= 7; ++c) {
        b.set(c, 0, QString("Caption %1").arg(c));
        b.set(c, 1, QString::number(c * 10));
        b.set(c, 2, QString::number(c));
    }
    const QStringList l = reports::summaryPageLines(head(), s, b);
    // Skips the nine head lines.
    QStringList body = l.mid(9);
    QStringList expected = {"<table width = 450 border = 0><tr><td>", "<table border=1 cellpadding=0>", "<tr>"};
    // The Date column's group cell is left blank.
    expected << "<td align=center width=90" + Grey + ">" << Font << "</td>";
    // Runs are formed by adjacent equal captions. The two Wellness columns become one cell with
    // colspan 2 and width 2 × 90 = 180. Shading alternates by run, Dark then Grey then Dark, so
    // the second Wellness run is a separate cell.
    expected << cell("<td align=center colspan = 2 width= 180" + Dark + ">", "Wellness");
    expected << cell("<td align=center colspan = 1 width= 90" + Grey + ">", "Nutrition");
    expected << cell("<td align=center colspan = 1 width= 90" + Dark + ">", "Wellness");
    expected << "</tr><tr>";
    for (int c = 1; c <= 5; ++c) expected << cell("<td align=center width=90" + Grey + ">", fields[c]);
    expected << "</tr>";
    for (int r = 1; r <= 2; ++r) {
        expected << "<tr>";
        for (int c = 1; c <= 5; ++c)
            expected << cell("<td align=left>", c == 1 ? (r == 1 ? "Total" : "Average") : (r == 1 && c == 4 ? "&lt;3" : ""), true);
        expected << "</tr>";
    }
    expected << "</table>" << "</td></tr></table>" << "<br><br>";
    // The balance table is 500 wide: a blank 250 corner over the labels, then the Total and
    // Average columns at 125 each.
    expected << "<table width=500 border=1>" << "<tr>" << "<td align=left width=250" + Grey + ">" << "</td>";
    expected << cell("<td align=left width=125" + Grey + ">", "Total") << cell("<td align=left width=125" + Grey + ">", "Average");
    // Turned: each balance column prints as one row, with its caption and then its Total and
    // Average.
    for (int c = 1; c <= 7; ++c) {
        expected << "<tr>";
        expected << cell("<td align=left" + Grey + ">", QString("Caption %1").arg(c), true);
        expected << cell("<td align=left>", QString::number(c * 10), true);
        expected << cell("<td align=left>", QString::number(c), true);
    }
    expected << "</tr></table>" << "</body></html>";
    EXPECT_EQ(body, expected);
}

TEST(SummaryPrintouts, AreaPagesByTheirLayouts) {
    // An exercise grid with one workout: totals in rows 1 to 3, the item in row 5.
    reports::GridTexts g(5, 5);
    for (int c = 1; c <= 5; ++c) g.set(c, 5, QString("w%1").arg(c));
    for (int k = 1; k <= 3; ++k)
        for (int c = 3; c <= 5; ++c) g.set(c, k, QString("t%1%2").arg(k).arg(c));
    // An empty description gives the default text, and the Exercise area uses its own picture.
    const reports::PrintHead h = reports::areaHead(reports::Area::Exercise, "Ann", QDate(2026, 3, 2), QDate(2026, 3, 2), "");
    EXPECT_EQ(h.descriptionRows, QStringList{reports::descriptionRow("All exercise/sports")});
    EXPECT_EQ(h.picture, "training.jpg");
    const QStringList l = reports::areaPageLines(reports::Area::Exercise, h, g);
    QStringList expected = {"<table border=1 width=700 cellpadding=0>", "<tr bgcolor=\"#CCCCCC\">"};
    // The widths add up to 90 + 280 + 80 + 60 + 190 = 700, the table's width.
    const std::pair<const char*, int> headers[] = {{"Date", 90}, {"Exercise", 280}, {"Duration", 80}, {"Intensity", 60},
                                                   {"Calories Burned", 190}};
    for (const auto& [caption, width] : headers) expected << cell(QString("<td align=center width=%1>").arg(width), caption);
    expected << "</tr>" << "<tr>";
    // Date and Exercise are left aligned; the numbers are right aligned.
    for (int c = 1; c <= 5; ++c) expected << cell(c <= 2 ? "<td align=left>" : "<td align=right>", QString("w%1").arg(c));
    expected << "</tr>";
    const char* labels[] = {"Total", "Average/Day", "Average/Exercise"};
    const int widths[] = {80, 60, 200};
    // Totals follow the items. Each starts with an empty cell under Date and puts its label in the
    // grey Exercise column. Only the first total row carries the widths.
    for (int k = 1; k <= 3; ++k) {
        expected << "<tr>" << "<td></td>";
        expected << cell(k == 1 ? "<td align=left width=80" + Grey + ">" : "<td align=left" + Grey + ">", labels[k - 1]);
        for (int c = 3; c <= 5; ++c)
            expected << cell(k == 1 ? QString("<td align=right width=%1>").arg(widths[c - 3]) : QString("<td align=right>"),
                             QString("t%1%2").arg(k).arg(c));
        expected << "</tr>";
    }
    expected << "</table></body></html>";
    EXPECT_EQ(l.mid(9), expected);

    // Names of the pages, and the Feel Well head's two choice rows instead of a description.
    EXPECT_EQ(reports::areaPageStem(reports::Area::FeelWell), "FeelwellTotal");
    EXPECT_EQ(reports::areaPageStem(reports::Area::Strength), "StrengthTotal");
    // The row built with true is the one that closes the head's table.
    const QStringList choices = {reports::choiceRow("Feel Well", "No", false),
                                 reports::choiceRow("Accomplished Goals", "All", true)};
    const reports::PrintHead feel =
        reports::areaHead(reports::Area::FeelWell, "Ann", QDate(2026, 3, 2), QDate(2026, 3, 2), "", choices);
    const QStringList fl = reports::printHead(feel);
    // Index 5 is the title line; the two choice rows take indexes 7 and 8.
    EXPECT_EQ(fl[5], "<tr><td align=left width=200><b>Feel well Totals for: </td><td align=left width=250>Ann</b></td></tr>");
    EXPECT_EQ(fl[7], "<tr><td align=left><b>Feel Well: </td><td align=left>No</b></td></tr>");
    EXPECT_EQ(fl[8], "<tr><td align=left><b>Accomplished Goals: </td><td align=left>All</b></td></tr></table>");
    // A strength page closes an extra table before the document.
    const QStringList sl = reports::areaPageLines(reports::Area::Strength,
                                                  reports::areaHead(reports::Area::Strength, "Ann", {}, {}, "Legs"),
                                                  reports::GridTexts(7, 4));
    EXPECT_EQ(sl.mid(sl.size() - 2), QStringList({"</td></table>", "</table></body></html>"}));
    EXPECT_TRUE(sl.contains(reports::descriptionRow("Legs")));
}

class PrintoutFileTest : public DataTest {};

TEST_F(PrintoutFileTest, NutritionPageIsWrittenUnderItsName) {
    // The foods grid is 9 columns and the nutrients grid is 4, both with rows up to 5.
    reports::GridTexts foods(9, 5), nutrients(4, 5);
    foods.set(2, 5, "Oats & <milk>");
    nutrients.set(3, 0, "Iron");
    nutrients.set(4, 0, "Zinc");
    // The stem gains ".htm", and the name is also stored in ReportFileName.
    EXPECT_EQ(reports::WritePrintout("nutritionTotal", reports::nutritionPageLines(head(), foods, nutrients)),
              "nutritionTotal.htm");
    EXPECT_EQ(ReportFileName, "nutritionTotal.htm");
    const QString page = QString::fromUtf8(readFile(file("nutritionTotal.htm")));
    // 480 + 68 x 6 + 68 x 1 wide; the food row escaped; the footer rows; the page ends there.
    EXPECT_TRUE(page.contains("<table border=0 cellpadding=0 cellspacing=0 width = 956>\r\n"));
    EXPECT_TRUE(page.contains(Font + "Oats &amp; &lt;milk&gt;" + End));
    // Footer rows start with two empty cells, then a grey centred label such as Average/Items.
    EXPECT_TRUE(page.contains("<tr><TD></TD><TD></TD>\r\n<td align=center" + Grey + ">\r\n" + Font + "Average/Items" + End));
    EXPECT_TRUE(page.endsWith("</tr>\r\n</td></table>\r\n"));
}

}  // namespace

namespace {

using Header = std::vector<PrintTable::HeaderCell>;
// Each header cell as text/span, with "d" added when it is dark. For example, two dark Wellness
// columns give "Wellness/2d".
QStringList texts(const Header& row) {
    QStringList l;
    for (const PrintTable::HeaderCell& c : row) l << QStringLiteral("%1/%2%3").arg(c.text).arg(c.span).arg(c.dark ? "d" : "");
    return l;
}

}  // namespace

// What the printer lays out for the Summary and Nutrition pages: the same
// texts as tables, the date (and the food) kept at the left of every part.
TEST(SummaryPrintouts, PrintedSheetsHoldTheGridsTexts) {
    // Row 3 is one day's data row, following the Total and Average rows.
    reports::GridTexts s(5, 3);
    const char* groups[] = {"", "", "Wellness", "Wellness", "Nutrition", "Wellness"};
    const char* fields[] = {"", "Date", "Sleep", "Feel", "Calories", "Water"};
    for (int c = 1; c <= 5; ++c) {
        s.set(c, 0, groups[c]);
        s.set(c, -1, fields[c]);
        s.set(c, 3, QStringLiteral("d%1").arg(c));
    }
    s.set(1, 1, "Total");
    s.set(1, 2, "Average");
    // Two balance columns, each with its caption in row 0 and values in rows 1 and 2.
    reports::GridTexts b(2, 2);
    b.set(0, 1, "Total");
    b.set(0, 2, "Average");
    b.set(1, 0, "+ BMR");
    b.set(1, 1, "3,500.0");
    b.set(2, 0, "Time Spent Exercising");
    b.set(2, 2, "1.9 hours");
    const PrintSheet sheet = reports::summarySheet(head(), "Summary", s, b);
    // The head lines are plain text, so & and < stay unescaped, and the given description replaces
    // the head's own.
    EXPECT_EQ(sheet.head, QStringList({"Summary Totals for: Ann & <Co>", "Date: Mar 2, 2026 to Mar 12, 2026",
                                       "Description: Summary"}));
    ASSERT_EQ(sheet.tables.size(), 2u);
    const PrintTable& grid = sheet.tables[0];
    ASSERT_EQ(grid.header.size(), 2u);
    // The same runs and shading as the HTML page: blank over Date, Wellness spanning two dark,
    // Nutrition light, Wellness dark again.
    EXPECT_EQ(texts(grid.header[0]), QStringList({"/1", "Wellness/2d", "Nutrition/1", "Wellness/1d"}));
    EXPECT_EQ(texts(grid.header[1]), QStringList({"Date/1", "Sleep/1", "Feel/1", "Calories/1", "Water/1"}));
    EXPECT_EQ(grid.rows.size(), 3u);
    EXPECT_EQ(grid.rows[0].first(), "Total");
    EXPECT_EQ(grid.rows[2], QStringList({"d1", "d2", "d3", "d4", "d5"}));
    // The Total and Average rows are bold. The first column, the date, is repeated at the left of
    // every part of the table.
    EXPECT_EQ(grid.boldRows, std::vector<int>({0, 1}));
    EXPECT_EQ(grid.keyColumns, 1);
    const PrintTable& balance = sheet.tables[1];
    EXPECT_EQ(texts(balance.header[0]), QStringList({"/1", "Total/1", "Average/1"}));
    // As on the HTML page, each balance column becomes a row, and missing values are empty
    // strings.
    EXPECT_EQ(balance.rows, std::vector<QStringList>({{"+ BMR", "3,500.0", ""}, {"Time Spent Exercising", "", "1.9 hours"}}));

    reports::GridTexts foods(9, 6), nutrients(4, 6);
    // Food captions come from columns 4 to 8 and nutrient captions from columns 3 and 4. Only rows
    // 1, 5 and 6 get values.
    for (int c = 4; c <= 8; ++c) foods.set(c, 0, QStringLiteral("F%1").arg(c));
    for (int c = 3; c <= 4; ++c) nutrients.set(c, 0, QStringLiteral("N%1").arg(c));
    for (int r : {1, 5, 6}) {
        for (int c = 1; c <= 9; ++c) foods.set(c, r, QStringLiteral("f%1.%2").arg(r).arg(c));
        for (int c = 1; c <= 4; ++c) nutrients.set(c, r, QStringLiteral("n%1.%2").arg(r).arg(c));
    }
    const PrintSheet food = reports::nutritionSheet(head(), "Lunch", foods, nutrients);
    ASSERT_EQ(food.tables.size(), 1u);
    const PrintTable& t = food.tables[0];
    // Date, Food and Amount lead, then the five food columns, then nutrient columns 3 and 4.
    EXPECT_EQ(texts(t.header[0]), QStringList({"Date/1", "Food/1", "Amount/1", "F4/1", "F5/1", "F6/1", "F7/1", "F8/1",
                                               "N3/1", "N4/1"}));
    // The foods from rows 5 and 6 come first, then the totals. The first total is grid row 1, with
    // its first cell labelled "Total" and the Food and Amount cells blank.
    ASSERT_EQ(t.rows.size(), 5u);  // two foods, three total rows
    EXPECT_EQ(t.rows[0], QStringList({"f5.1", "f5.2", "f5.3", "f5.4", "f5.5", "f5.6", "f5.7", "f5.8", "n5.3", "n5.4"}));
    EXPECT_EQ(t.rows[2], QStringList({"Total", "", "", "f1.4", "f1.5", "f1.6", "f1.7", "f1.8", "n1.3", "n1.4"}));
    EXPECT_EQ(t.rows[4][0], "Average/Items");
    EXPECT_EQ(t.boldRows, std::vector<int>({2, 3, 4}));
    // The three total rows are bold, and both the date and the food are kept at the left of every
    // part.
    EXPECT_EQ(t.keyColumns, 2);
    EXPECT_EQ(food.head.last(), "Description: Lunch");
}
