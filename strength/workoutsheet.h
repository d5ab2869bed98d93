#pragma once
// The workout sheet of a logged strength workout: an HTML page that shows the
// sets as a printable table and carries them a second time as data tags
// (strength/datatags.h) for the workout import:
//
//   exerciseinfo  after each table row: the catalogue row of the row's exercise
//   name, description                 one value each
//   exercise, set, reps, weight, intensity, goal
//                 one value per set, in row order
//
// Shown texts are HTML-escaped; the records are written by the strength
// library's dataTag() (strength/datatags.h), which keeps every value from
// breaking its record.

#include "strength/setrow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db { class Database; }

namespace strength {

// One set as the log shows it (the cells' texts).
struct WorkoutSheet {
    QString name;
    QString description;
    QString athlete;
    QString day;    // the day as shown (long date)
    QString start;  // times as shown
    QString end;
    std::vector<SetRow> rows;
};

// The values of the exerciseinfo record of one set.
using CatalogueRecord = std::function<QStringList(const SetRow& row)>;

// The exerciseinfo values of a set from the catalogue: the exercise's row, or,
// for an exercise the catalogue lacks, a record of the set's own muscle group
// and name with nothing else, so that the k-th record still belongs to the
// k-th set and carries no other exercise's data.
QStringList catalogueRecord(const db::Database& library, const SetRow& row);

// The page's lines (without line ends).
QStringList workoutSheetLines(const WorkoutSheet& sheet, const CatalogueRecord& catalogue);

// The page's file name: the workout name made a safe file stem, with ".htm".
QString workoutSheetFileName(const QString& workoutName);

// Writes the page into `folder` (replacing an older one) and returns its file
// name. Throws std::runtime_error when the file cannot be written.
QString writeWorkoutSheet(const QString& folder, const WorkoutSheet& sheet, const CatalogueRecord& catalogue);

}  // namespace strength
