/*
 * Builds the endurance HTML report. It first selects the athlete's workouts in a date range,
 * optionally narrowed to one calendar key. For each workout it writes a details table, a table of
 * actual against planned figures, a heart-rate zone table, and grids of that workout's custom
 * fields and interval rows. Stored rows are read by column position, so the enum and arrays at the
 * top must follow the table layouts. Every stored value passes through shown(), which HTML-escapes
 * it. The page object comes from WriteReportHeader and is closed before its file name is returned.
 */
#include "endurance/workoutreport.h"

#include "base/reports.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QFileInfo>

namespace endurance {

namespace {

// Column positions the page reads: Daily_Exercise ...
enum ExerciseColumn {
    // These are positions in a SELECT * row of Daily_Exercise, so any change to that table's
    // column order moves them.
    Key = 3,
    EventName = 4,
    Route = 8,
    Facility = 9,
    Equipment = 10,
    Comments = 11,
    Distance = 12,
    PlannedDistance = 13,
    DistanceUnit = 14,
    Duration = 15,
    PlannedDuration = 16,
    Speed = 17,
    PlannedSpeed = 18,
    SpeedUnit = 19,
    Intensity = 23,
    Zone1 = 26,
};
// ... Daily_Templates (name, value, unit, note) and Daily_Intervals (set to intensity).
constexpr int FieldColumns[] = {5, 6, 8, 10};
// writeGrid reads one position per column head, so these arrays must hold at least as many entries
// as their grids have heads: four for the fields grid and five for the interval grid.
constexpr int IntervalColumns[] = {4, 5, 6, 7, 8};

// Each %1 takes text that is already escaped or fixed markup, filled in with arg().
const QString Label = QStringLiteral("<font face=\"Arial\" size=2><b>%1</b></font>");
const QString Plain = QStringLiteral("<font face=\"Arial\" size=2>%1</font>");
const QString Heading = QStringLiteral("<font face=\"Arial\" size=4><b>%1</b></font>");

// A stored value as the page shows it.
QString shown(const db::Row& r, int column) {
    // A column past the row's end gives an empty cell instead of a read out of range.
    return column < r.columnCount() ? txt::htmlEscape(r.text(column)) : QString();
}

void writeDetails(ReportPage& page, const db::Row& r) {
    page.writeLine(QStringLiteral("<table border=0 width=700 cellpadding=0>"));
    // Pairs each label with its Daily_Exercise position; the ASCII labels become QStrings through
    // fromLatin1.
    const struct {
        const char* label;
        int column;
    } rows[] = {{"Competition:", EventName},
                {"Location:", Route},
                {"Facility/Course:", Facility},
                {"Equipment:", Equipment},
                {"Notes:", Comments}};
    for (const auto& d : rows)
        page.writeLine(QStringLiteral("<tr><td align=right width=\"10%\" nowrap>") +
                       Label.arg(QString::fromLatin1(d.label) + QStringLiteral("&nbsp;")) +
                       QStringLiteral("</td><td align=left width=\"85%\">") +
                       Plain.arg(QStringLiteral("&nbsp;") + shown(r, d.column)) + QStringLiteral("</td></tr>"));
    page.writeLine(QStringLiteral("</table>"));
    page.writeLine(QStringLiteral("<br>"));
}

void writePerformance(ReportPage& page, const db::Row& r) {
    const auto cell = [](const QString& align, const QString& text) {
        return QStringLiteral("<td align=%1>").arg(align) + text + QStringLiteral("</td>");
    };
    page.writeLine(QStringLiteral("<table border=0 width=700 cellpadding=0>"));
    page.writeLine(QStringLiteral("<tr><td colspan=4>") + Heading.arg(QStringLiteral("Performance")) +
                   QStringLiteral("</td></tr>"));
    page.writeLine(QStringLiteral("<tr><td colspan=4>&nbsp;</td></tr>"));
    // Warmup and recovery appear as labels only; no stored value is written beside them.
    for (const QString& label : {QStringLiteral("Warmup:"), QStringLiteral("Recovery:")})
        page.writeLine(QStringLiteral("<tr><td align=left colspan=2>") + Label.arg(label) +
                       QStringLiteral("</td><td colspan=2>&nbsp;</td></tr>"));
    page.writeLine(QStringLiteral("<tr><td width=\"14%\">&nbsp;</td><td align=left width=\"14%\">") +
                   Label.arg(QStringLiteral("Actual")) + QStringLiteral("</td><td align=left width=\"14%\">") +
                   Label.arg(QStringLiteral("Planned")) + QStringLiteral("</td><td width=\"58%\">&nbsp;</td></tr>"));
    // Duration's unit is the fixed text hh:mm:ss, while distance and speed take their escaped
    // units from the row itself.
    const struct {
        const char* label;
        int actual, planned;
        QString unit;
    } figures[] = {{"Distance:", Distance, PlannedDistance, shown(r, DistanceUnit)},
                   {"Duration:", Duration, PlannedDuration, QStringLiteral("hh:mm:ss")},
                   {"Speed:", Speed, PlannedSpeed, shown(r, SpeedUnit)}};
    for (const auto& f : figures)
        page.writeLine(QStringLiteral("<tr>") + cell(QStringLiteral("right"), Label.arg(QString::fromLatin1(f.label))) +
                       cell(QStringLiteral("left"), Label.arg(shown(r, f.actual))) +
                       cell(QStringLiteral("left"), Label.arg(shown(r, f.planned))) +
                       cell(QStringLiteral("left"), Label.arg(QStringLiteral("&nbsp;") + f.unit)) +
                       QStringLiteral("</tr>"));
    page.writeLine(QStringLiteral("<tr>") + cell(QStringLiteral("right"), Label.arg(QStringLiteral("Intensity:"))) +
                   QStringLiteral("<td align=left colspan=3>") + Label.arg(shown(r, Intensity)) +
                   QStringLiteral("</td></tr>"));
    page.writeLine(QStringLiteral("</table>"));
    page.writeLine(QStringLiteral("<br>"));
}

void writeHeartRate(ReportPage& page, const db::Row& r) {
    page.writeLine(QStringLiteral("<table border=0 width=700 cellpadding=0>"));
    // A blank row in size-1 type fixes the two column widths at 10% and 60%.
    page.writeLine(QStringLiteral("<tr><td width=\"10%\"><font face=\"Arial\" size=1>&nbsp;</font></td>"
                                  "<td width=\"60%\"><font face=\"Arial\" size=1>&nbsp;</font></td></tr>"));
    page.writeLine(QStringLiteral("<tr><td colspan=2>") + Heading.arg(QStringLiteral("Heart Rate")) +
                   QStringLiteral("</td></tr>"));
    page.writeLine(QStringLiteral("<tr><td colspan=2>&nbsp;</td></tr>"));
    // Zones are read at positions Zone1 + 0 to Zone1 + 4, so the five zone columns must stay next
    // to each other.
    for (int k = 0; k < 5; ++k)
        page.writeLine(QStringLiteral("<tr><td align=right>") + Label.arg(QStringLiteral("Zone %1:").arg(k + 1)) +
                       QStringLiteral("</td><td align=left>") + Plain.arg(shown(r, Zone1 + k)) +
                       QStringLiteral("</td></tr>"));
    page.writeLine(QStringLiteral("</table>"));
    page.writeLine(QStringLiteral("<br>"));
}

// A table of stored rows under grey column heads (with their widths in percent).
void writeGrid(ReportPage& page, const QString& heading, const QStringList& heads, const QList<int>& widths,
               const db::Rows& rows, const int* columns) {
    // writeGrid writes the heading and the open table but leaves the table open; ExerciseReport
    // writes the closing tag.
    page.writeLine(QStringLiteral("<p>") + Heading.arg(heading) + QStringLiteral("</p>"));
    page.writeLine(QStringLiteral("<table border=1 width=600 cellpadding=0>"));
    QString head = QStringLiteral("<tr bgcolor=\"#CCCCCC\">");
    // widths[i] and columns[i] are read for each head; e.g. the interval grid has five heads with
    // widths 5, 40, 25, 20 and 10, which add up to 100.
    for (int i = 0; i < heads.size(); ++i)
        head += QStringLiteral("<td align=center width=\"%1%\">").arg(widths[i]) + Label.arg(heads[i]) +
                QStringLiteral("</td>");
    page.writeLine(head + QStringLiteral("</tr>"));
    for (const db::Row r : rows) {
        QString line = QStringLiteral("<tr>");
        for (int i = 0; i < heads.size(); ++i)
            line += QStringLiteral("<td align=left width=\"%1%\">").arg(widths[i]) + Label.arg(shown(r, columns[i])) +
                    QStringLiteral("</td>");
        page.writeLine(line + QStringLiteral("</tr>"));
    }
}

}  // namespace

QString reportStem(const QString& workoutName) {
    QString stem = workoutName;
    // Removes every slash and backslash, e.g. "Bike/Run" becomes "BikeRun"; all other characters
    // stay.
    stem.remove(u'/');
    stem.remove(u'\\');
    return stem;
}

QString ExerciseReport(const db::Database& user, const QString& userId, const ReportRequest& request) {
    QString sql = QStringLiteral("SELECT * FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?");
    db::Params params = {userId, request.from, request.to};
    // A key whose txt::val is 0 adds no key condition, so every workout of the date range is
    // listed.
    if (txt::val(request.key) != 0) {
        sql += QStringLiteral(" AND \"Key\" = ?");
        params.push_back(request.key);
    }
    // Workouts come out by date, then start time, then end time.
    sql += QStringLiteral(" ORDER BY \"Date\", StartTime, EndTime");
    const db::Rows workouts = user.select(sql, params);

    std::unique_ptr<ReportPage> page = WriteReportHeader(request.stem, QStringLiteral("training.jpg"),
                                                         QStringLiteral("Exercise/Sports"), request.scheduledFrom,
                                                         request.scheduledTo, request.from);
    for (const db::Row w : workouts) {
        writeDetails(*page, w);
        writePerformance(*page, w);
        writeHeartRate(*page, w);
        // Each workout's own fields and intervals.
        const QString key = w.text(Key);
        const db::Rows fields = user.select(
            QStringLiteral("SELECT * FROM Daily_Templates WHERE User_ID = ? AND \"Key\" = ? ORDER BY worder, rowid"),
            {userId, key});
        // The Fields grid appears only for workouts that have stored fields; the same holds for
        // the Intervals grid below.
        if (!fields.empty())
            writeGrid(*page, QStringLiteral("Fields"),
                      {QStringLiteral("Name"), QStringLiteral("Field Information"), QStringLiteral("Unit of Measure"),
                       QStringLiteral("Notes")},
                      {30, 20, 20, 30}, fields, FieldColumns);
        page->writeLine(QStringLiteral("</table>"));
        const db::Rows intervals = user.select(
            QStringLiteral("SELECT * FROM Daily_Intervals WHERE User_ID = ? AND \"Key\" = ? ORDER BY rowid"),
            {userId, key});
        if (!intervals.empty())
            writeGrid(*page, QStringLiteral("Intervals"),
                      {QStringLiteral("Set"), QStringLiteral("Description"), QStringLiteral("Instruction"),
                       QStringLiteral("Recovery"), QStringLiteral("Intensity")},
                      {5, 40, 25, 20, 10}, intervals, IntervalColumns);
        page->writeLine(QStringLiteral("</table>"));
    }
    page->writeLine(QStringLiteral("</body>"));
    page->writeLine(QStringLiteral("</html>"));
    // The page is closed before its path is read; only the file name, without folders, is
    // returned.
    page->close();
    return QFileInfo(page->path()).fileName();
}

}  // namespace endurance
