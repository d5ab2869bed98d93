/*
 * Builds and writes the printable HTML sheet of a workout template. writeTemplateSheet first fills
 * the sheet's unit and one exerciseinfo record per row from the databases. It then picks a file
 * stem that avoids the program's report pages, sets ReportFileName and writes the lines that
 * templateSheetLines builds. Those lines hold the table followed by data records that
 * parseWorkoutPage reads back, so the record names and their column order must stay in step with
 * that parser.
 */
#include "strength/templatesheet.h"

#include "base/globals.h"
#include "base/reports.h"
#include "platform/db/database.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "strength/datatags.h"

namespace strength {

namespace {
// Every template text passes through this before it goes into the HTML.
QString esc(const QString& s) { return txt::htmlEscape(s); }

// Pages of the program's other reports, which a sheet must not replace.
const QStringList ReportStems = {
    QStringLiteral("LogBook"),        QStringLiteral("Total"),          QStringLiteral("tempfile"),
    QStringLiteral("summaryTotal"),   QStringLiteral("nutritionTotal"), QStringLiteral("DailyNutrition"),
    QStringLiteral("ShoppingList"),   QStringLiteral("Weigh In"),       QStringLiteral("Wellness"),
};

// The width is a percentage. The text is inserted unchanged, so callers escape it first.
QString cell(const QString& width, const QString& text) {
    return QStringLiteral("<td width=%1%><font size=\"2\" face=\"Arial\">").arg(width) + text + QStringLiteral("</td>");
}

// "Y" and "N" are the exact values parseWorkoutPage compares the level records against.
QString yn(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }
}  // namespace

// Each checked level adds " Name,", and chop(1) removes only the final comma. Beginner plus
// advanced gives " Beginner, Advanced"; no level gives an empty string.
QString levelText(bool beginner, bool intermediate, bool advanced) {
    QString text;
    if (beginner) text += QStringLiteral(" Beginner,");
    if (intermediate) text += QStringLiteral(" Intermediate,");
    if (advanced) text += QStringLiteral(" Advanced,");
    if (!text.isEmpty()) text.chop(1);
    return text;
}

// The safe stem is compared without case against each report stem. A template named "total"
// becomes "total workout", so its sheet cannot overwrite that report's page.
QString templateSheetStem(const QString& name) {
    const QString stem = SafePageStem(name.trimmed());
    for (const QString& s : ReportStems)
        if (stem.compare(s, Qt::CaseInsensitive) == 0) return stem + QStringLiteral(" workout");
    return stem;
}

QStringList templateSheetLines(const TemplateSheet& s) {
    QStringList out;
    // The page title uses the trimmed name, while the heading below uses the name as typed.
    out << QStringLiteral("<html>") << QStringLiteral("<head>")
        << QStringLiteral("<title>Verbeno - ") + esc(s.name.trimmed()) + QStringLiteral("</title>")
        << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=\"#ffffff\">")
        << QStringLiteral("<p><font color=\"#000000\" size=\"4\" face=\"Arial\">")
        << QStringLiteral("<table border=0 width=100% align=center cellpadding=0>") << QStringLiteral("<tr>")
        << QStringLiteral("<td align=left colspan=6 width=100%>");

    // The sheet header.
    out << QStringLiteral("<p align=\"left\"> <img src=\"workouts.jpg\"></p>")
        << QStringLiteral("<h1 align=center><font size=\"3\">") + esc(s.name) + QStringLiteral(" </h1>")
        << QStringLiteral("<p><font color=\"#000000\" size=\"2\" face=\"Arial \">") << QStringLiteral("<tr >")
        << QStringLiteral("<td valign=top><font size=\"2\">Athlete: </td>")
        << QStringLiteral("<td valign=top colspan=4><font size=\"2\">") + esc(s.athlete) + QStringLiteral("</td>")
        << QStringLiteral("</tr>") << QStringLiteral("<tr >")
        << QStringLiteral("<td valign=top><font size=\"2\">Level: </td>")
        << QStringLiteral("<td valign=top colspan=4><font size=\"2\">")
        << esc(levelText(s.beginner, s.intermediate, s.advanced)) + QStringLiteral("</td>") << QStringLiteral("</tr>")
        << QStringLiteral("<tr >") << QStringLiteral("<td valign=top><font size=\"2\">Description: </td>")
        << QStringLiteral("<td valign=top colspan=4><font size=\"2\">") + esc(s.description) + QStringLiteral("</td>")
        << QStringLiteral("</tr>");

    // The Weight heading carries the unit that writeTemplateSheet fills in.
    out << QStringLiteral("</td>") << QStringLiteral("</tr>") << QStringLiteral("</font><p>") << QStringLiteral("<br>")
        << QStringLiteral("<tr bgcolor=\"#CCCCCC\">") << cell(QStringLiteral("26"), QStringLiteral("Exercise"))
        << cell(QStringLiteral("6"), QStringLiteral("Set")) << cell(QStringLiteral("7"), QStringLiteral("Reps"))
        << cell(QStringLiteral("20"), QStringLiteral("Weight (") + esc(s.unit) + u')')
        << cell(QStringLiteral("6"), QStringLiteral("Intensity")) << cell(QStringLiteral("20"), QStringLiteral("Goal"))
        << cell(QStringLiteral("20"), QStringLiteral("Notes")) << QStringLiteral("</tr>")
        << QStringLiteral("</font><p>") << QStringLiteral("<p><font color=\"#000000\" size=\"1\" face=\"Arial \">");

    // These lists collect each row's texts while the table is written, for the data records that
    // follow the table.
    QStringList columns[6];
    // Each table row is followed by the exerciseinfo record at the same index. If exerciseInfo is
    // shorter than rows, an empty line is written instead.
    for (qsizetype i = 0; i < qsizetype(s.rows.size()); ++i) {
        const SetRow& r = s.rows[i];
        out << QStringLiteral("<tr>") << cell(QStringLiteral("26"), esc(r.exercise))
            << cell(QStringLiteral("6"), esc(r.set)) << cell(QStringLiteral("7"), esc(r.reps))
            << cell(QStringLiteral("20"), esc(r.weight)) << cell(QStringLiteral("6"), esc(r.intensity))
            << cell(QStringLiteral("20"), esc(r.goal)) << cell(QStringLiteral("20"), esc(r.notes))
            << QStringLiteral("</tr>") << (i < s.exerciseInfo.size() ? s.exerciseInfo[i] : QString());
        columns[0] << r.exercise;
        columns[1] << r.set;
        columns[2] << r.reps;
        columns[3] << r.weight;
        // Intensity is collected into column 4 and the goal into column 5. The notes are not
        // collected, so they appear only in the table.
        columns[4] << r.intensity;
        columns[5] << r.goal;
    }
    out << QStringLiteral("</table>") << QStringLiteral("</font><p>");
    out << dataTag(QStringLiteral("name"), {s.name}) << dataTag(QStringLiteral("description"), {s.description})
        << dataTag(QStringLiteral("beg"), {yn(s.beginner)}) << dataTag(QStringLiteral("int"), {yn(s.intermediate)})
        << dataTag(QStringLiteral("adv"), {yn(s.advanced)});
    // Under these names, "goal" carries the Intensity column and "comments" the Goal column,
    // matching librarySheetTags in parseWorkoutPage.
    const char* const rowTags[6] = {"exercise", "set", "reps", "weight", "goal", "comments"};
    for (int i = 0; i < 6; ++i) out << dataTag(QString::fromLatin1(rowTags[i]), columns[i]);
    out << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

// The user id is bound trimmed. A missing row or a NULL Workout_In gives "lbs", unlike
// athleteSettings, which falls back to "kg". A non-NULL blank value is returned as it is.
QString sheetLiftingUnit(const db::Database& users, const QString& userId) {
    const db::Rows rows =
        users.select(QStringLiteral("SELECT Workout_In FROM User_Info WHERE User_ID = ?"), {userId.trimmed()});
    if (rows.empty() || rows.first().isNull(0)) return QStringLiteral("lbs");
    return rows.first().text(0);
}

// The sheet is taken by value, so filling its unit and records leaves the caller's copy untouched.
QString writeTemplateSheet(const db::Database& library, const db::Database& users, const QString& userId,
                           TemplateSheet sheet) {
    sheet.unit = sheetLiftingUnit(users, userId);
    // The records are cleared and rebuilt one per row, so exerciseInfo[i] lines up with row i in
    // templateSheetLines.
    sheet.exerciseInfo.clear();
    for (const SetRow& r : sheet.rows) sheet.exerciseInfo << exerciseInfoTag(library, r.exercise);
    const QString fileName = templateSheetStem(sheet.name) + QStringLiteral(".htm");
    // ReportFileName gets the bare file name, while ReportPage is given the full path in the
    // program folder.
    ReportFileName = fileName;
    ReportPage page(paths::inProgramFolder(fileName));
    for (const QString& line : templateSheetLines(sheet)) page.writeLine(line);
    page.close();
    return fileName;
}

}  // namespace strength
