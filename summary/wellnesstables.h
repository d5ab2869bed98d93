#pragma once
// The texts of the daily summary's three wellness grids, from the journal
// days, readings and medication doses the model lists under its filters:
// Feel Well (answers, sleep and wake-up time, with the total and average
// sleep and the average wake-up time), Readings and Medication (one row per
// entry under a Total, an Average/Day and an Average/Item). Numbers are
// written in their shortest form; averages are rounded to one decimal, a
// half to the even digit.

#include "summary/summarymodel.h"
#include "summary/summarytables.h"

#include <vector>

namespace db {
class Database;
}

namespace summary {

struct FeelWellTable {
    std::vector<Cells> rows;  // rows 4 on, columns 1 to 5
    QString totalSleep;       // row 1, column 4
    QString averageSleep;     // row 2, column 4
    QString averageWakeup;    // row 2, column 5; empty without a wake-up time
};
FeelWellTable feelWellTable(const Model& model);

// "Yes, " or "No, " and the reason, or "Yes." / "No." without one.
QString answerText(bool yes, const QString& reason);
// A stored time of day ("6:30 AM") in the regional long time form; a text
// that is no time stays as it is.
QString longTimeText(const QString& stored);
// The minutes after midnight of a stored wake-up time ("h:mm AM" or
// "h:mm PM"; 12 AM is midnight, 12 PM noon); none for an empty or shorter
// text and for a time that reads "00:00".
std::optional<int> wakeupMinutes(const QString& wakeup);
// The average of wake-up times given as their sum of minutes and their
// count, rounded once to whole minutes: "07:00 AM", "12:45 PM", "10:00 PM";
// empty without a time, and for an average of midnight.
QString averageWakeup(qint64 minutes, qint64 count);

struct EntryTable {
    std::vector<Cells> rows;  // rows 5 on, columns 1 to 4
    QString total;            // rows 1 to 3, column 4
    QString perDay;
    QString perItem;
};
// Readings: every value counts (an empty one as 0) and every entry is an item.
EntryTable readingsTable(const Model& model);
// Medication: a dose counts, as a number and as an item, only when its text
// is a number.
EntryTable medicationTable(const Model& model);
// A dose text that is a plain decimal number: an optional sign, digits and
// at most one regional decimal separator, blanks around it allowed.
bool numericDose(const QString& dose, double* value = nullptr);

// The distinct names of the athlete's readings and of the medications (any
// other type), each in ascending order, whatever their dates. Throws db::Error.
struct EntryNames {
    QStringList readings;
    QStringList medications;
};
EntryNames entryNames(const db::Database& user, const QString& athlete);

}  // namespace summary
