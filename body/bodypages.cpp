/*
 * Builds the HTML of two report pages: a weigh-in page and a wellness page. For the weigh-in,
 * `writeWeighInPage` reads the day's weigh-in rows and the goal row, opens the report through
 * `WriteReportHeader`, and writes one block from `weighInPageBlock` per row. For wellness,
 * `writeWellnessPage` reads the day's answers and adds reading and medication tables from
 * tab-separated lines. Every database or user text is HTML-escaped before it enters the page. Each
 * writer closes the page before returning `ReportFileName`.
 */
#include "body/bodypages.h"

#include "base/globals.h"
#include "base/procedures.h"
#include "base/reports.h"
#include "platform/text/numtext.h"

namespace body {

namespace {

// The Arial size-3 font tag that starts label and value cells.
const QString Font3 = QStringLiteral("<font face=\"Arial\" size=\"3\">");

// The column name is lower-cased before the lookup, so "BodyFat" and "Hips" find the keys
// "bodyfat" and "hips"; the text found is escaped for HTML.
QString cell(const Cells& cells, const char* column) {
    return txt::htmlEscape(cells.value(QString::fromLatin1(column).toLower()));
}

// With no goal row, every goal cell is empty text, so the goal column keeps its place in the
// table.
QString goalCell(const std::optional<Cells>& goals, const char* column) {
    return goals ? cell(*goals, column) : QString();
}

// The default ending closes only the cell; callers pass a longer ending that also closes the row
// or the table.
QString valueLine(const QString& value, const QString& ending = QStringLiteral("</td>")) {
    return QStringLiteral("<td align=left>") + Font3 + value + ending;
}

// Opens a new table row with its label cell.
QString labelLine(const QString& label) { return QStringLiteral("<tr><td align=left>") + Font3 + label + QStringLiteral("</td>"); }

// The size fills %1 in the font tag, and `rowStart` also opens a row; head(3, "Goal", endHeadRow)
// gives a bold size-3 "Goal" cell ending "</td></b></tr>".
QString head(int size, const QString& text, const QString& ending, bool rowStart = false) {
    return (rowStart ? QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"%1\">")
                     : QStringLiteral("<td align=left><b><font face=\"Arial\" size=\"%1\">"))
               .arg(size) +
           text + ending;
}

}  // namespace

// Returns the lines of one weigh-in as three 400-wide tables: trunk girths, limb girths and
// conditioning. The unit texts appear escaped in the headings.
QStringList weighInPageBlock(const Cells& w, const std::optional<Cells>& g, const BodyUnits& units) {
    const QString endHead = QStringLiteral("</td></b>");
    const QString endHeadRow = QStringLiteral("</td></b></tr>");
    const QString nbsp = QStringLiteral("&nbsp;");
    QStringList l;

    // Trunk girths.
    l << QStringLiteral("<table border=0 width=400 cellpadding=0>");
    // A spacer row of three blank size-1 headings above the measurements title.
    l << head(1, nbsp, endHead, true) << head(1, nbsp, endHead) << head(1, nbsp, endHeadRow);
    l << QStringLiteral("<tr><td align=left colspan=3><b>") + Font3 + QStringLiteral("Measurements - ") +
             txt::htmlEscape(units.girth) + endHeadRow;
    l << head(3, QString(), endHead, true) << head(3, QStringLiteral("Actual"), endHead)
      << head(3, QStringLiteral("Goal"), endHeadRow);
    // The array order is the row order; the entry named "Hips" closes the table, so it has to stay
    // last.
    const char* trunk[] = {"Neck", "Shoulders", "Chest", "Stomach", "Waist", "Hips"};
    for (const char* girth : trunk) {
        const bool last = QLatin1String(girth) == QLatin1String("Hips");
        l << labelLine(QString::fromLatin1(girth) + nbsp);
        l << valueLine(cell(w, girth));
        l << valueLine(goalCell(g, girth), last ? QStringLiteral("</td></tr></table>") : QStringLiteral("</td></tr>"));
    }

    // Limb girths, left and right.
    l << QStringLiteral("<br>") << QStringLiteral("<table Border = 0 Width = 400 cellpadding=0>");
    l << head(2, nbsp, endHead, true) << head(3, QStringLiteral("Left"), endHead) << head(3, QStringLiteral("Goal"), endHead)
      << head(3, QStringLiteral("Right"), endHead) << head(3, QStringLiteral("Goal"), endHead) << head(3, nbsp, endHeadRow);
    // Each limb has one label and the left and right column names, giving a row of four cells:
    // left actual, left goal, right actual, right goal.
    const struct {
        const char* label;
        const char* left;
        const char* right;
    } limbs[] = {{"Biceps", "Bicep_Left", "Bicep_Right"},
                 {"Forearms", "Forearm_Left", "Forearm_Right"},
                 {"Thighs", "Thigh_Left", "Thigh_Right"},
                 {"Calves", "Calf_Left", "Calf_Right"}};
    for (const auto& limb : limbs) {
        const QString label = QString::fromLatin1(limb.label);
        // The first limb row ends its label cell with "</td>", and the others with "</td></b>".
        const bool first = label == QStringLiteral("Biceps");
        const bool last = label == QStringLiteral("Calves");
        l << QStringLiteral("<tr><td align=left>") + Font3 + label +
                 (first ? QStringLiteral("</td>") : QStringLiteral("</td></b>"));
        l << valueLine(cell(w, limb.left)) << valueLine(goalCell(g, limb.left)) << valueLine(cell(w, limb.right));
        l << valueLine(goalCell(g, limb.right), last ? QStringLiteral("</td></tr></table>") : QStringLiteral("</td></tr>"));
    }

    // Conditioning.
    l << QStringLiteral("<br>") << QStringLiteral("<table Border = 0 Width = 400 cellpadding=0>");
    // Four blank headings, then the section title spanning all four columns.
    l << head(2, nbsp, endHead, true) << head(2, nbsp, endHead) << head(2, nbsp, endHead) << head(2, nbsp, endHeadRow);
    l << QStringLiteral("<td align=left colspan=4><b>") + Font3 + QStringLiteral("Conditionning") + endHeadRow;
    l << head(3, nbsp, endHead, true) << head(3, nbsp, endHead) << head(3, nbsp, endHead) << head(3, nbsp, endHeadRow);
    l << head(3, nbsp, endHead, true) << head(3, QStringLiteral("Actual"), endHead)
      << head(3, QStringLiteral("Goal"), endHead) << head(3, nbsp, endHeadRow);
    // Weight has an actual and a goal cell; height below has only the actual.
    l << labelLine(QStringLiteral("Weight -") + txt::htmlEscape(units.weight));
    l << valueLine(cell(w, "weight")) << valueLine(goalCell(g, "weight"));
    l << labelLine(QStringLiteral("Height -") + txt::htmlEscape(units.height));
    l << valueLine(cell(w, "Height"));
    l << labelLine(QStringLiteral("Bodyfat %"));
    l << valueLine(cell(w, "BodyFat")) << valueLine(goalCell(g, "BodyFat"));
    l << labelLine(QStringLiteral("Condition"));
    // Condition has no goal, so its one cell spans the three value columns.
    l << QStringLiteral("<td align=left colspan=3>") + Font3 + cell(w, "Condition") + QStringLiteral("</td></tr>");
    l << labelLine(QStringLiteral("BMR"));
    // BMR, BMI and VO2max show only the actual value, with two blank cells to fill out the row;
    // the VO2max row closes the table.
    l << valueLine(cell(w, "BMR")) << valueLine(nbsp) << valueLine(nbsp, QStringLiteral("</td></tr>"));
    l << labelLine(QStringLiteral("BMI"));
    l << QStringLiteral("<td align=Left>") + Font3 + cell(w, "BMI") + QStringLiteral("</td>");
    l << valueLine(nbsp) << valueLine(nbsp, QStringLiteral("</td></tr>"));
    l << labelLine(QStringLiteral("VO2max"));
    l << valueLine(cell(w, "Vo2")) << valueLine(nbsp) << valueLine(nbsp, QStringLiteral("</td></tr></table>"));
    // Each block ends with the closing body and html tags, and they are written once per weigh-in
    // row.
    l << QStringLiteral("</body></html>");
    return l;
}

// Writes the page for the weigh-ins of `day`, with `headerDay` in the header as an ISO date. With
// no rows, the page holds only the header. The goal row is read once and shared by every block.
QString writeWeighInPage(const db::Database& user, const QString& userId, const QDate& day, const QDate& headerDay,
                         const QString& stem, const BodyUnits& units) {
    const std::vector<Cells> rows = weighInPageRows(user, userId, day);
    const std::optional<Cells> goals = goalPageRow(user, userId);
    auto page = WriteReportHeader(stem, QStringLiteral("WeighIn.jpg"), QStringLiteral("WeighIn"), QString(), QString(),
                                  txt::isoDate(headerDay));
    for (const Cells& row : rows)
        for (const QString& line : weighInPageBlock(row, goals, units)) page->writeLine(line);
    // Closed before the name is returned, so the file is complete when the caller opens it.
    page->close();
    return ReportFileName;
}

// Lays out the day's answers in one 700-wide table. The reasons, sleep and wake-up texts are
// escaped; the two flags become Yes or No.
QStringList wellnessPageTable(const WellnessPageRow& r) {
    const QString font2 = QStringLiteral("<tr><td align=left><font face=\"Arial\" size=\"2\">");
    const QString end = QStringLiteral("</td></tr>");
    QStringList l;
    l << QStringLiteral("<table border=0 width=700 cellpadding=0>");
    l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"3\">Wellness</td></b></tr>");
    l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"1\">&nbsp;</td></b></tr>");
    // " Yes" and " No" both carry a leading space here, but the accomplish answer below gives "No"
    // without one.
    l << font2 + QStringLiteral("Did you feel well today? &nbsp;") +
             (r.feelWell ? QStringLiteral(" Yes") : QStringLiteral(" No")) + end;
    l << font2 + QStringLiteral("Reason: &nbsp;") + txt::htmlEscape(r.feelWellReason) + end;
    l << font2 + QStringLiteral("Did you accomplish your goals? &nbsp;") +
             (r.accomplish ? QStringLiteral(" Yes") : QStringLiteral("No")) + end;
    l << font2 + QStringLiteral("if no, why not?&nbsp;") + txt::htmlEscape(r.accomplishReason) + end;
    l << font2 + QStringLiteral("Hours of Sleep? &nbsp;") + txt::htmlEscape(r.sleep) + end;
    l << font2 + QStringLiteral("When did you wake up? &nbsp;") + txt::htmlEscape(r.wakeup) +
             QStringLiteral("</td></tr></table>");
    return l;
}

// Lays out reading or medication lines in a table whose heading and column titles follow `type`.
// Fields 1 to 3 of each tab-separated line go into three 30%-wide cells. An empty list gives the
// headings alone.
QStringList wellnessListTable(const QStringList& lines, EntryType type) {
    QStringList l;
    l << QStringLiteral("<table border=0 width=700 cellpadding=0>");
    l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td></b></tr>");
    if (type == EntryType::Reading) {
        l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"3\">Readings</td></b></tr>");
        l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td>");
        l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"2\">Reading</b></td>");
        l << QStringLiteral("<td align=left><b><font face=\"Arial\" size=\"2\">Time</b></td>");
        l << QStringLiteral("<td align=left><b><font face=\"Arial\" size=\"2\">Value</b></td></tr>");
    } else {
        l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"3\">Medicatons</td></b></tr>");
        l << QStringLiteral("<tr><td align=left><b><font face=\"Arial\" size=\"1\"></td></b></tr>");
        l << QStringLiteral("</tr><td align=left><b><font face=\"Arial\" size=\"2\">Medication</b></td>");
        l << QStringLiteral("<td align=left><b><font face=\"Arial\" size=\"2\">Time</b></td>");
        l << QStringLiteral("<td align=left><b><font face=\"Arial\" size=\"2\">Dose</b></td></tr>");
    }
    const QString cellHead = QStringLiteral("<td align=left width=30%><font face=\"Arial\" size=\"2\">");
    for (const QString& line : lines) {
        l << QStringLiteral("<tr>") + cellHead + txt::htmlEscape(GetTabField(line, 1)) + QStringLiteral("</td>");
        l << cellHead + txt::htmlEscape(GetTabField(line, 2)) + QStringLiteral("</td>");
        l << cellHead + txt::htmlEscape(GetTabField(line, 3)) + QStringLiteral("</td></tr>");
    }
    l << QStringLiteral("</table><br>");
    return l;
}

QString writeWellnessPage(const db::Database& user, const QString& userId, const QDate& day, const QDate& headerDay,
                          const QString& stem, const QStringList& readingLines, const QStringList& medicationLines) {
    // Without a wellness row the answers table is left out, but the header and any lists are still
    // written.
    const std::optional<WellnessPageRow> row = wellnessPageRow(user, userId, day);
    auto page = WriteReportHeader(stem, QStringLiteral("wellness.jpg"), QStringLiteral("Wellness"), QString(),
                                  QString(), txt::isoDate(headerDay));
    QStringList lines;
    if (row) lines << wellnessPageTable(*row);
    // Lists are added only when they have lines, so the page never shows a heading with no entries
    // under it.
    if (!readingLines.isEmpty()) lines << wellnessListTable(readingLines, EntryType::Reading);
    if (!medicationLines.isEmpty()) lines << wellnessListTable(medicationLines, EntryType::Medication);
    lines << QStringLiteral("</body></html>");
    // All lines are gathered first and then written in one pass, ending with the closing tags.
    for (const QString& line : lines) page->writeLine(line);
    page->close();
    return ReportFileName;
}

}  // namespace body
