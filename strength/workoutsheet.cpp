/*
 * Builds the HTML workout sheet of a logged workout and writes it to a folder. workoutSheetLines
 * emits a heading table and then one table row per set. Each row is followed at once by that set's
 * exerciseinfo record from the CatalogueRecord callback. After the table come the name and
 * description records and the six column records gathered in the same loop. catalogueRecord
 * supplies those exerciseinfo values from the library's catalogue, and writeWorkoutSheet builds
 * every line before it opens the page.
 */
#include "strength/workoutsheet.h"

#include "base/reports.h"
#include "strength/datatags.h"
#include "platform/text/numtext.h"

#include <QDir>

namespace strength {

namespace {
// Opening font tag shared by every header and data cell of the set table.
const QString Font2 = QStringLiteral("<font face=\"Arial\" size=\"2\">");
QString esc(const QString& s) { return txt::htmlEscape(s); }
}  // namespace

QStringList catalogueRecord(const db::Database& library, const SetRow& row) {
    // A blank exercise name skips the catalogue lookup and goes straight to the fallback record.
    if (!row.exercise.trimmed().isEmpty()) {
        if (std::optional<QStringList> known = exerciseInfoFields(library, row.exercise)) return *known;
    }
    // Only a non-empty fallback has its first value replaced by the set's own muscle group; an
    // empty list is returned as it came.
    QStringList values = unknownExerciseInfoFields(library, row.exercise);
    if (!values.isEmpty()) values[0] = row.muscleGroup;  // the catalogue's first column
    return values;
}

QStringList workoutSheetLines(const WorkoutSheet& sheet, const CatalogueRecord& catalogue) {
    QStringList lines;
    lines << QStringLiteral("<html>") << QStringLiteral("<body bgcolor=\"#ffffff\">")
          << QStringLiteral("<font color=\"#000000\" size=\"3\" face=\"Arial\">")
          << QStringLiteral("<div align=center> <img src=\"zodazevod.jpg\">")
          << QStringLiteral("<h2 align=center>") + esc(sheet.name) + QStringLiteral(" </h2>")
          << QStringLiteral("<table border=0 width=100% align=center cellpadding=0>")
          << QStringLiteral("<tr><td align=left colspan=6 width=100%>")
          << QStringLiteral("<tr><td valign=top><b>Workout for: </td><td valign=top colspan=4>") + esc(sheet.athlete) +
                 QStringLiteral("</b></td></tr>")
          << QStringLiteral("<tr><td valign=top><b>Scheduled on: </td><td valign=top colspan=4>") + esc(sheet.day) +
                 QStringLiteral("</b></td></tr>")
          << QStringLiteral("<tr><td valign=top><b>Scheduled for: </td><td valign=top colspan=4>") + esc(sheet.start) +
                 QStringLiteral(" to ") + esc(sheet.end) + QStringLiteral("</b></td></tr>")
          << QStringLiteral("<tr><td valign=top><b>Description: </td><td valign=top colspan=4>") +
                 esc(sheet.description) + QStringLiteral("</b></td></tr>")
          << QStringLiteral("<br>") << QStringLiteral("<tr bgcolor=\"#CCCCCC\">")
          << QStringLiteral("<td width=25%><b>") + Font2 + QStringLiteral("Exercise</td></b>")
          << QStringLiteral("<td align=center width=5%><b>") + Font2 + QStringLiteral("Set</td></b>")
          << QStringLiteral("<td align=center width=5%><b>") + Font2 + QStringLiteral("Reps</td></b>")
          << QStringLiteral("<td align=center width=13%><b>") + Font2 + QStringLiteral("Weight</td></b>")
          << QStringLiteral("<td align=center width=20%><b>") + Font2 + QStringLiteral("Intensity</td></b>")
          << QStringLiteral("<td align=center width=30%>") + Font2 + QStringLiteral("<b>Goal</b></td>")
          << QStringLiteral("<td align=center width=30%>") + Font2 + QStringLiteral("<b>Notes</b></td>")
          << QStringLiteral("</tr>");

    // These lists collect each column's values in row order for the records after the table. The
    // Notes cell is shown in the table but goes into no record.
    QStringList exercises, sets, reps, weights, intensities, goals;
    for (const SetRow& r : sheet.rows) {
        exercises << r.exercise;
        sets << r.set;
        reps << r.reps;
        weights << r.weight;
        intensities << r.intensity;
        goals << r.goal;
        // Each shown value is HTML-escaped before its closing tag is appended.
        const auto cell = [](const QString& prefix, const QString& text) {
            return prefix + esc(text) + QStringLiteral("</td>");
        };
        // The exerciseinfo record follows the row's closing tag directly, so the k-th such record
        // in the page belongs to the k-th set.
        lines << QStringLiteral("<tr>") << cell(QStringLiteral("<td width=25%>") + Font2, r.exercise)
              << cell(QStringLiteral("<td width=5%>") + Font2, r.set)
              << cell(QStringLiteral("<td width=5%>") + Font2, r.reps)
              << cell(QStringLiteral("<td width=13%>") + Font2, r.weight)
              << cell(QStringLiteral("<td width=20% align=center>") + Font2, r.intensity)
              << cell(QStringLiteral("<td width=30%>") + Font2, r.goal)
              << cell(QStringLiteral("<td width=30%>") + Font2, r.notes) << QStringLiteral("</tr>")
              << dataTag(QStringLiteral("exerciseinfo"), catalogue(r));
    }
    // The column records come after the table, each with one value per set; name and description
    // carry a single value each.
    lines << QStringLiteral("</table>") << QStringLiteral("</font><p>")
          << dataTag(QStringLiteral("name"), {sheet.name})
          << dataTag(QStringLiteral("description"), {sheet.description})
          << dataTag(QStringLiteral("exercise"), exercises) << dataTag(QStringLiteral("set"), sets)
          << dataTag(QStringLiteral("reps"), reps) << dataTag(QStringLiteral("weight"), weights)
          << dataTag(QStringLiteral("intensity"), intensities) << dataTag(QStringLiteral("goal"), goals)
          << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

// Names whose safe stems coincide map to the same file name, so writing one sheet replaces the
// other.
QString workoutSheetFileName(const QString& workoutName) { return SafePageStem(workoutName) + QStringLiteral(".htm"); }

QString writeWorkoutSheet(const QString& folder, const WorkoutSheet& sheet, const CatalogueRecord& catalogue) {
    const QString fileName = workoutSheetFileName(sheet.name);
    const QStringList lines = workoutSheetLines(sheet, catalogue);
    // The path joins the folder with the file name. The lines go out in order, and close() ends
    // the page before the name is returned.
    ReportPage page(QDir(folder).filePath(fileName));
    for (const QString& line : lines) page.writeLine(line);
    page.close();
    return fileName;
}

}  // namespace strength
