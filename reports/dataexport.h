#pragma once
// The data export: one category of the signed-in athlete's logged rows over a
// range of days, as field names and cell texts for the export window's grid.
//
// The nine categories and their rows:
//   0 "Exercise/Sports"             Daily_Exercise, by date and name
//   1 "Exercise/Sports Psychology"  Daily_Psych rows of the athlete's endurance workouts
//   2 "Nutrition"                   daily_nutrition with the meal slot's name, by date, slot name, food;
//                                   foods of a deleted slot and of saved meals left out
//   3 "Strength Training"           Daily_Weights, by date and name
//   4 "Strength Psychology"         Daily_Psych rows of the athlete's strength workouts
//   5 "Weigh-in"                    WeighIn, by date
//   6 "Wellness - Feel Well"        Wellness, by date
//   7 "Wellness - Medication"       wellness_readings of type 1: Date, Time, Reading, Dose
//   8 "Wellness - Readings"         wellness_readings of type 0: Date, Time, Reading, Value
// The whole-table categories export every column but User_ID under its own
// name. Cell texts: empty for Null, text as stored, numbers in plain decimal
// form, Yes/No columns "True" or "False", dates in the regional short form,
// start and end moments as the short date and the time of day.
// Both ends of the range are included; a start after the end finds nothing.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Database;
}

namespace reports {

// The nine captions, in list order.
const QStringList& exportCategories();

// What a field's cells hold, so that a workbook can hold them as such.
enum class FieldKind {
    General,   // numbers and texts
    Date,      // the day, as the regional short date
    DateTime,  // a start or end: the short date and the time of day
    Time,      // a time of day as the athlete entered it ("7:00 AM")
    Duration,  // "hh:mm:ss"
    YesNo,     // "True" or "False"
};

struct ExportRows {
    QStringList fields;             // one a column
    std::vector<FieldKind> kinds;   // one a field
    std::vector<QStringList> rows;  // cell texts, one list a row
    int frozen = 1;                 // leading columns that stay in place
    bool cancelled = false;         // the reading was stopped: no rows
};

// Told as the rows are read: the days of the range read so far of all its
// days; returning false stops the reading.
using ExportProgress = std::function<bool(int daysDone, int days)>;

// Throws when the rows cannot be read; an index outside 0..8 reads nothing.
ExportRows loadExportRows(const db::Database& user, int category, const QString& userId, const QDate& from,
                          const QDate& to, const ExportProgress& progress = {});

}  // namespace reports
