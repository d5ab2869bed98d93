#pragma once
// The workout sheet of a template: an HTML page in the program folder that
// shows the template as a printable table and carries it a second time as
// data records (strength/datatags.h), so that the page, shared on the web
// exchange, can become a template again (strength/workoutpage.h).
//
// Records, after the table: name, description, beg, int, adv (one field
// each, "Y" or "N" for the levels), then one field per grid row in exercise,
// set, reps, weight, goal (the Intensity column) and comments (the Goal
// column); after each table row the exerciseinfo record of its exercise.
// The Notes column is only in the table. Shown texts are HTML-escaped.

#include "strength/workouts.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db { class Database; }

namespace strength {

struct TemplateSheet {
    QString name;         // as typed; the file name and the shown name use it trimmed
    QString description;
    bool beginner = false;
    bool intermediate = false;
    bool advanced = false;
    QString unit;         // lifting unit in the weight heading
    QString athlete;      // the signed-in athlete's name
    std::vector<SetRow> rows;
    QStringList exerciseInfo;  // the exerciseinfo record line of each row
};

// The page's lines, in order (without line ends).
QStringList templateSheetLines(const TemplateSheet& sheet);
// " Beginner, Intermediate" ...: the checked levels, each after a blank, with commas between.
QString levelText(bool beginner, bool intermediate, bool advanced);
// File stem of a template's sheet: the trimmed name made safe for a file
// name; never the name of a help page or of another report of the program.
QString templateSheetStem(const QString& name);
// The athlete's lifting unit for the sheet: Workout_In, "lbs" without a row or value.
QString sheetLiftingUnit(const db::Database& users, const QString& userId);

// Fills the unit and the exerciseinfo records from the databases, writes the
// page to the program folder, sets ReportFileName and returns the file name.
// Throws std::runtime_error when the file cannot be written, db::Error on a
// failing query.
QString writeTemplateSheet(const db::Database& library, const db::Database& users, const QString& userId,
                           TemplateSheet sheet);

}  // namespace strength
