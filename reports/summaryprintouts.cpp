/*
 * Turns grid texts taken from the summary window into printouts: HTML lines for a page, and
 * PrintSheet tables for the printer. GridTexts holds a grid's cells, with rows -1 and 0 as the
 * header rows. Each page-lines function starts with printHead's lines and reads cells at fixed
 * grid positions. summarySheet and nutritionSheet lay out the same cells as PrintTables. The area
 * layouts give each area its picture, captions, widths, first body row and footer labels.
 * WritePrintout writes the lines to a page in the program folder while reporting progress, and
 * only when it is not stopped does it close the page and record it in ReportFileName.
 */
#include "reports/summaryprintouts.h"

#include "base/globals.h"
#include "base/reports.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"

#include <QLocale>

namespace reports {

namespace {

// This opens bold Arial size 2; valueLine, valueLineNbsp and captionLine each close it again.
const QString CellFont = QStringLiteral("<b><font face=\"Arial\" size=\"2\">");
const QString Grey = QStringLiteral(" bgcolor=\"#CCCCCC\"");
const QString DarkGrey = QStringLiteral(" bgcolor=\"#AAAAAA\"");
// valueLineNbsp adds this after the escaped text, so the cell always holds at least one character.
const QChar Nbsp(0xA0);

QString esc(const QString& s) { return txt::htmlEscape(s); }
QString valueLine(const QString& text) { return CellFont + esc(text) + QStringLiteral("</font></b>"); }
QString valueLineNbsp(const QString& text) { return CellFont + esc(text) + Nbsp + QStringLiteral("</font></b>"); }
// Unlike valueLine, the caption is not escaped. Every caller passes a fixed caption or an area
// name.
QString captionLine(const QString& caption) { return CellFont + caption + QStringLiteral("</font></b>"); }
// Formats the abbreviated month, the day without a leading zero and a four-digit year; the month
// name follows the default QLocale.
QString headDate(const QDate& d) { return QLocale().toString(d, QStringLiteral("MMM d, yyyy")); }

// A cell of three lines: its opening tag, the line, "</td>".
void cell(QStringList& l, const QString& open, const QString& line) { l << open << line << QStringLiteral("</td>"); }

// `firstRow` is the first grid row printed as a body row. Grid rows 1 to `footerRows` feed the
// footer rows, one per entry of `labels`. `wide` picks the wider head table in printHead.
struct AreaLayout {
    const char* name;
    const char* picture;
    bool wide;
    const char* all;  // the description of the list's first entry
    const char* table;
    std::vector<std::pair<const char*, int>> headers;  // nullptr: the area name
    int firstRow;
    int footerRows;
    std::vector<const char*> labels;
};

// The layouts are built once each. Medication is reached through the final return, which also
// covers any value outside the enumeration.
const AreaLayout& layout(Area a) {
    static const AreaLayout exercise{"Exercise", "training.jpg", false, "All exercise/sports",
                                     "<table border=1 width=700 cellpadding=0>",
                                     {{"Date", 90}, {nullptr, 280}, {"Duration", 80}, {"Intensity", 60},
                                      {"Calories Burned", 190}},
                                     5, 3, {"Total", "Average/Day", "Average/Exercise"}};
    static const AreaLayout strength{"Strength", "zodazevod.jpg", false, "All Strength Training",
                                     "<table border=1 width=700 cellpadding=0>",
                                     {{"Date", 90}, {nullptr, 160}, {"Duration", 80}, {"Intensity", 60}, {"Reps", 60},
                                      {"Sets", 60}, {"Calories Burned", 190}},
                                     5, 3, {"Total", "Average/Day", "Average/Workout"}};
    // Its empty `all` text is not read, because areaHead gives FeelWell its choice rows instead of
    // a description row.
    static const AreaLayout feelWell{"Feel well", "wellness.jpg", true, "",
                                     "<table border=1 width=700 cellpadding=0>",
                                     {{"Date", 100}, {nullptr, 175}, {"Accomplish Goals?", 175},
                                      {"Hours of Sleep", 125}, {"Wakeup Time", 125}},
                                     4, 2, {"Total", "Average"}};
    static const AreaLayout readings{"Readings", "wellness.jpg", true, "All Readings",
                                     "<table border=1 width=600 cellpadding=0>",
                                     {{"Date", 100}, {"Time", 100}, {nullptr, 250}, {"Value", 125}},
                                     5, 3, {"Total", "Average/Day", "Average/Item"}};
    static const AreaLayout medication{"Medication", "wellness.jpg", true, "All Medication",
                                       "<table border=1 width=600 cellpadding=0>",
                                       {{"Date", 100}, {"Time", 100}, {nullptr, 250}, {"Dosage", 125}},
                                       5, 3, {"Total", "Average/Day", "Average/Item"}};
    switch (a) {
    case Area::Exercise: return exercise;
    case Area::Strength: return strength;
    case Area::FeelWell: return feelWell;
    case Area::Readings: return readings;
    case Area::Medication: break;
    }
    return medication;
}

}  // namespace

// Negative sizes are clamped to 0. Columns run from 0 to cols and rows from -1 to rows, so cols 3
// and rows 2 give 4 × 4 = 16 cells.
GridTexts::GridTexts(int cols, int rows)
    : cols_(std::max(cols, 0)), rows_(std::max(rows, 0)), cells_(std::size_t(rows_ + 2) * std::size_t(cols_ + 1)) {}

// An out-of-range read returns an empty text. This is why the page writers can read fixed columns,
// such as 4 to 8, whatever the grid's size.
QString GridTexts::cell(int col, int row) const {
    if (col < 0 || col > cols_ || row < -1 || row > rows_) return {};
    return cells_[std::size_t(index(col, row))];
}

// Out-of-range writes are ignored.
void GridTexts::set(int col, int row, const QString& text) {
    if (col < 0 || col > cols_ || row < -1 || row > rows_) return;
    cells_[std::size_t(index(col, row))] = text;
}

// The athlete's name is escaped, but the title is not. The description rows go inside the head
// table, before its closing tag.
QStringList printHead(const PrintHead& h) {
    QStringList l;
    l << QStringLiteral("<html><head>");
    l << QStringLiteral("<body bgcolor=\"#ffffff\">");
    l << QStringLiteral("<font color=\"#000000\" size=\"3\" face=\"Arial\">");
    l << QStringLiteral("<div align=center> <img src=\"") + h.picture + QStringLiteral("\">");
    l << (h.wide ? QStringLiteral("<table border=0 width=450 cellpadding=0>")
                 : QStringLiteral("<table border=0 width=400 cellpadding=0>"));
    l << (h.wide ? QStringLiteral("<tr><td align=left width=200><b>") : QStringLiteral("<tr><td align=left width=150><b>")) +
             h.title + QStringLiteral(" for: </td><td align=left width=250>") + esc(h.athlete) +
             QStringLiteral("</b></td></tr>");
    l << QStringLiteral("<tr><td align=left><b>Date: </td><td align=left>") + headDate(h.from) +
             QStringLiteral(" to ") + headDate(h.to) + QStringLiteral("</b></td></tr>");
    l << h.descriptionRows;
    l << QStringLiteral("</table>");
    return l;
}

// The text is HTML-escaped and the row ends with a closing table tag.
QString descriptionRow(const QString& text) {
    return QStringLiteral("<tr><td align=left><b>Description: </td><td align=left>") + esc(text) +
           QStringLiteral("</b></td></tr></table>");
}

// Neither the caption nor the choice is escaped; only the row passed `last` adds the closing table
// tag.
QString choiceRow(const QString& caption, const QString& choice, bool last) {
    return QStringLiteral("<tr><td align=left><b>") + caption + QStringLiteral(": </td><td align=left>") + choice +
           QStringLiteral("</b></td></tr>") + (last ? QStringLiteral("</table>") : QString());
}

// `s` is the summary grid, printed in columns 1 to cols at 90 wide each: row 0 holds the group
// captions, row -1 the column captions, and rows 1 onward the values. With 5 columns the outer
// table is 450 wide.
QStringList summaryPageLines(const PrintHead& head, const GridTexts& s, const GridTexts& b) {
    QStringList l = printHead(head);
    const int cols = s.cols();
    l << QStringLiteral("<table width = %1 border = 0><tr><td>").arg(90 * cols);
    l << QStringLiteral("<table border=1 cellpadding=0>");
    // The group captions: one cell per run of adjacent columns with the same caption.
    l << QStringLiteral("<tr>");
    // This empty grey cell heads column 1, which is not part of any caption run.
    cell(l, QStringLiteral("<td align=center width=90") + Grey + u'>', CellFont);
    int run = 0;
    // A run grows while the next column's row-0 text equals the run's first caption. The colours
    // start dark and then alternate. Captions A, A, B, B in columns 2 to 5 give two cells, each
    // with colspan 2 and width 180, first DarkGrey and then Grey.
    for (int first = 2; first <= cols;) {
        int last = first;
        while (last < cols && s.cell(last + 1, 0) == s.cell(first, 0)) ++last;
        const int n = last - first + 1;
        cell(l,
             QStringLiteral("<td align=center colspan = %1 width= %2").arg(n).arg(90 * n) +
                 (run % 2 == 0 ? DarkGrey : Grey) + u'>',
             valueLine(s.cell(first, 0)));
        ++run;
        first = last + 1;
    }
    l << QStringLiteral("</tr><tr>");
    for (int c = 1; c <= cols; ++c)
        cell(l, QStringLiteral("<td align=center width=90") + Grey + u'>', valueLine(s.cell(c, -1)));
    l << QStringLiteral("</tr>");
    for (int r = 1; r <= s.rows(); ++r) {
        l << QStringLiteral("<tr>");
        for (int c = 1; c <= cols; ++c) cell(l, QStringLiteral("<td align=left>"), valueLineNbsp(s.cell(c, r)));
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("</td></tr></table>") << QStringLiteral("<br><br>");
    // The calorie balance on its side: its columns become rows.
    l << QStringLiteral("<table width=500 border=1>") << QStringLiteral("<tr>");
    l << QStringLiteral("<td align=left width=250") + Grey + u'>' << QStringLiteral("</td>");
    for (int r = 1; r <= b.rows(); ++r)
        cell(l, QStringLiteral("<td align=left width=125") + Grey + u'>', valueLine(b.cell(0, r)));
    for (int c = 1; c <= b.cols(); ++c) {
        l << QStringLiteral("<tr>");
        for (int r = 0; r <= b.rows(); ++r)
            cell(l, r == 0 ? QStringLiteral("<td align=left") + Grey + u'>' : QStringLiteral("<td align=left>"),
                 valueLineNbsp(b.cell(c, r)));
    }
    l << QStringLiteral("</tr></table>") << QStringLiteral("</body></html>");
    return l;
}

// `f` is the foods grid and `n` the nutrients grid. Progress is reported against f.rows(): first
// at 0, then at every row index that is a multiple of 256. A stop returns an empty list, and
// WritePrintout treats an empty list as nothing to write.
QStringList nutritionPageLines(const PrintHead& head, const GridTexts& f, const GridTexts& n,
                               const ReportSteps& steps) {
    constexpr int StepEvery = 256;  // rows
    if (steps && !steps(0, f.rows())) return {};
    QStringList l = printHead(head);
    // The width is 480 plus 68 for each column beyond the third in each grid. With f.cols() 8 and
    // n.cols() 5 that is 480 + 340 + 136 = 956.
    const int width = qint16(480 + 68 * (f.cols() - 3) + 68 * (n.cols() - 3));
    l << QStringLiteral("<table border=0 cellpadding=0 cellspacing=0 width = %1>").arg(width);
    l << QStringLiteral("<tr><td>") << QStringLiteral("<table border=1 cellpadding=0>")
      << QStringLiteral("<tr bgcolor=\"#CCCCCC\">");
    cell(l, QStringLiteral("<td align=center width=90>"), captionLine(QStringLiteral("Date")));
    cell(l, QStringLiteral("<td align=center width=250>"), captionLine(QStringLiteral("Food")));
    cell(l, QStringLiteral("<td align=center width=140>"), captionLine(QStringLiteral("Amount")));
    // The five value captions come from row 0 of foods columns 4 to 8, and any extra nutrient
    // captions from row 0 of nutrients column 3 onward.
    for (int c = 4; c <= 8; ++c) cell(l, QStringLiteral("<td align=center width=68>"), valueLine(f.cell(c, 0)));
    for (int c = 3; c <= n.cols(); ++c) cell(l, QStringLiteral("<td align=center width=68>"), valueLine(n.cell(c, 0)));
    l << QStringLiteral("</tr>");
    // Body rows start at grid row 5, while rows 1 to 3 hold the Total and Average values read by
    // the footer loop.
    for (int r = 5; r <= f.rows(); ++r) {
        if (steps && r % StepEvery == 0 && !steps(r, f.rows())) return {};
        l << QStringLiteral("<tr>");
        for (int c = 1; c <= 8; ++c) cell(l, QStringLiteral("<td align=left>"), valueLine(f.cell(c, r)));
        for (int c = 3; c <= n.cols(); ++c) cell(l, QStringLiteral("<td align=left>"), valueLine(n.cell(c, r)));
        l << QStringLiteral("</tr>");
    }
    const char* labels[] = {"Total", "Average/Day", "Average/Items"};
    for (int k = 1; k <= 3; ++k) {
        // Two empty cells sit under Date and Food, so the label stands in the Amount column.
        l << (k == 1 ? QStringLiteral("<tr><td></td><td></td>") : QStringLiteral("<tr><TD></TD><TD></TD>"));
        cell(l, QStringLiteral("<td align=center") + Grey + u'>', captionLine(QString::fromLatin1(labels[k - 1])));
        for (int c = 4; c <= 8; ++c) cell(l, QStringLiteral("<td align=left>"), valueLine(f.cell(c, k)));
        for (int c = 3; c <= n.cols(); ++c) cell(l, QStringLiteral("<td align=left>"), valueLine(n.cell(c, k)));
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</td></table>");
    return l;
}

namespace {

// These are plain-text head lines; nothing in them is escaped.
QStringList sheetHead(const PrintHead& head, const QString& description) {
    return {head.title + QStringLiteral(" for: ") + head.athlete,
            QStringLiteral("Date: ") + headDate(head.from) + QStringLiteral(" to ") + headDate(head.to),
            QStringLiteral("Description: ") + description};
}

}  // namespace

// Builds the same caption runs as summaryPageLines, here by comparing each column with the one
// before it. The flag is true for each entry pushed when `groups` has an odd size, meaning the
// 1st, 3rd… captioned run, which are the runs the page shades DarkGrey.
PrintSheet summarySheet(const PrintHead& head, const QString& description, const GridTexts& s,
                        const GridTexts& b) {
    PrintSheet sheet;
    sheet.head = sheetHead(head, description);
    PrintTable grid;
    // The group captions over runs of columns, dark and light in turn, as on the page.
    std::vector<PrintTable::HeaderCell> groups{{QString(), 1, false}};
    for (int c = 2; c <= s.cols(); ++c) {
        if (c > 2 && s.cell(c, 0) == s.cell(c - 1, 0)) {
            ++groups.back().span;
            continue;
        }
        groups.push_back({s.cell(c, 0), 1, groups.size() % 2 == 1});
    }
    std::vector<PrintTable::HeaderCell> captions;
    for (int c = 1; c <= s.cols(); ++c) captions.push_back({s.cell(c, -1)});
    grid.header = {groups, captions};
    for (int r = 1; r <= s.rows(); ++r) {
        QStringList row;
        for (int c = 1; c <= s.cols(); ++c) row << s.cell(c, r);
        grid.rows.push_back(row);
    }
    grid.boldRows = {0, 1};  // Total and Average
    sheet.tables.push_back(grid);

    PrintTable balance;
    // This is transposed like the page's balance table: grid column 0 forms the header, and each
    // grid column becomes a row.
    std::vector<PrintTable::HeaderCell> sides{{QString()}};
    for (int r = 1; r <= b.rows(); ++r) sides.push_back({b.cell(0, r)});
    balance.header = {sides};
    for (int c = 1; c <= b.cols(); ++c) {
        QStringList row;
        for (int r = 0; r <= b.rows(); ++r) row << b.cell(c, r);
        balance.rows.push_back(row);
    }
    sheet.tables.push_back(balance);
    return sheet;
}

PrintSheet nutritionSheet(const PrintHead& head, const QString& description, const GridTexts& f,
                          const GridTexts& n) {
    PrintSheet sheet;
    sheet.head = sheetHead(head, description);
    PrintTable foods;
    std::vector<PrintTable::HeaderCell> captions{{QStringLiteral("Date")}, {QStringLiteral("Food")},
                                                 {QStringLiteral("Amount")}};
    for (int c = 4; c <= 8; ++c) captions.push_back({f.cell(c, 0)});
    for (int c = 3; c <= n.cols(); ++c) captions.push_back({n.cell(c, 0)});
    foods.header = {captions};
    // Body rows begin at grid row 5 and join foods columns 1 to 8 with nutrients column 3 onward,
    // as on the page.
    for (int r = 5; r <= f.rows(); ++r) {
        QStringList row;
        for (int c = 1; c <= 8; ++c) row << f.cell(c, r);
        for (int c = 3; c <= n.cols(); ++c) row << n.cell(c, r);
        foods.rows.push_back(row);
    }
    // The total rows' labels stand in the date column, which every part
    // across repeats: a part's page names its days and totals on its own.
    const char* labels[] = {"Total", "Average/Day", "Average/Items"};
    for (int k = 1; k <= 3; ++k) {
        QStringList row{QString::fromLatin1(labels[k - 1]), QString(), QString()};
        for (int c = 4; c <= 8; ++c) row << f.cell(c, k);
        for (int c = 3; c <= n.cols(); ++c) row << n.cell(c, k);
        // The size before push_back is the index of the row about to be added.
        foods.boldRows.push_back(int(foods.rows.size()));
        foods.rows.push_back(row);
    }
    foods.keyColumns = 2;  // date and food
    sheet.tables.push_back(foods);
    return sheet;
}

QString areaName(Area area) { return QString::fromLatin1(layout(area).name); }

// Spaces are removed before "Total" is appended, so "Feel well" becomes "FeelwellTotal".
QString areaPageStem(Area area) { return areaName(area).remove(u' ') + QStringLiteral("Total"); }

// For FeelWell the choice rows are the whole description. Every other area gets one description
// row, which falls back to the layout's `all` text when no filter is set; an empty Exercise filter
// gives "All exercise/sports".
PrintHead areaHead(Area area, const QString& athlete, const QDate& from, const QDate& to,
                   const QString& description, const QStringList& choiceRows) {
    const AreaLayout& a = layout(area);
    PrintHead h;
    h.picture = QString::fromLatin1(a.picture);
    h.wide = a.wide;
    h.title = areaName(area) + QStringLiteral(" Totals");
    h.athlete = athlete;
    h.from = from;
    h.to = to;
    if (area == Area::FeelWell)
        h.descriptionRows = choiceRows;
    else
        h.descriptionRows << descriptionRow(description.isEmpty() ? QString::fromLatin1(a.all) : description);
    return h;
}

// Wellness areas print every grid column, while Exercise and Strength print as many columns as
// they have captions and right-align columns 3 onward. Footer rows read grid rows 1 to footerRows.
QStringList areaPageLines(Area area, const PrintHead& head, const GridTexts& g) {
    const AreaLayout& a = layout(area);
    const bool wellness = area == Area::FeelWell || area == Area::Readings || area == Area::Medication;
    QStringList l = printHead(head);
    l << QString::fromLatin1(a.table) << QStringLiteral("<tr bgcolor=\"#CCCCCC\">");
    for (const auto& [caption, width] : a.headers)
        cell(l, QStringLiteral("<td align=center width=%1>").arg(width),
             captionLine(caption ? QString::fromLatin1(caption) : areaName(area)));
    l << QStringLiteral("</tr>");
    const int lastCol = wellness ? g.cols() : int(a.headers.size());
    for (int r = a.firstRow; r <= g.rows(); ++r) {
        l << QStringLiteral("<tr>");
        for (int c = 1; c <= lastCol; ++c)
            cell(l, !wellness && c > 2 ? QStringLiteral("<td align=right>") : QStringLiteral("<td align=left>"),
                 valueLine(g.cell(c, r)));
        l << QStringLiteral("</tr>");
    }
    // Only the first footer row gets widths, indexed by c - 3. Exercise prints columns 3 to 5
    // (three widths) and Strength columns 3 to 7 (five widths).
    static const int exerciseWidths[] = {80, 60, 200};
    static const int strengthWidths[] = {80, 60, 60, 60, 190};
    for (int k = 1; k <= a.footerRows; ++k) {
        const QString label = captionLine(QString::fromLatin1(a.labels[std::size_t(k - 1)]));
        l << QStringLiteral("<tr>");
        if (wellness) {
            l << QStringLiteral("<td></td><td></td>");
            cell(l, QStringLiteral("<td align=left width=100") + Grey + u'>', label);
            // Wellness footers show only column 4, plus column 5 for FeelWell.
            cell(l, QStringLiteral("<td align=left width=125>"), valueLine(g.cell(4, k)));
            if (area == Area::FeelWell) cell(l, QStringLiteral("<td align=left width=125>"), valueLineNbsp(g.cell(5, k)));
        } else {
            l << QStringLiteral("<td></td>");
            cell(l, (k == 1 ? QStringLiteral("<td align=left width=80") : QStringLiteral("<td align=left")) + Grey + u'>',
                 label);
            const int* widths = area == Area::Exercise ? exerciseWidths : strengthWidths;
            for (int c = 3; c <= lastCol; ++c)
                cell(l, k == 1 ? QStringLiteral("<td align=right width=%1>").arg(widths[c - 3]) : QStringLiteral("<td align=right>"),
                     valueLine(g.cell(c, k)));
        }
        l << QStringLiteral("</tr>");
    }
    if (area == Area::Strength) l << QStringLiteral("</td></table>");
    l << QStringLiteral("</table></body></html>");
    return l;
}

// Empty lines return an empty name and write nothing. Progress is reported after each line for
// which endLine returns true, and a stop returns before the page is closed, leaving ReportFileName
// unchanged.
QString WritePrintout(const QString& stem, const QStringList& lines, const ReportSteps& steps) {
    if (lines.isEmpty()) return {};
    const QString name = SafePageStem(stem) + QStringLiteral(".htm");
    ReportPage page(paths::inProgramFolder(name));
    PageLines out(&page);
    const int total = int(lines.size());
    for (int i = 0; i < total; ++i) {
        out << lines[i];
        if (out.endLine() && steps && !steps(i + 1, total)) return {};
    }
    out.flush();
    // The last word before the page takes the earlier one's place.
    if (steps && !steps(total, total)) return {};
    page.close();
    // ReportFileName is set only after the page has been fully written and closed.
    ReportFileName = name;
    return name;
}

}  // namespace reports
