#pragma once
// Reader of workout pages: the workout sheets that the workout library prints
// and shares, coming back from the web exchange as page source. It reads the
// page's data records (strength/datatags.h) into a plain struct and checks it
// whole before anything is stored; a page it refuses comes back with the
// record at fault (the result's field: "name", "exerciseinfo", ... or "page")
// and the reason (base/readresult.h).
//
// Records read: name, description, beg, int, adv (the first value of each;
// a level is set only by exactly "Y"; a workout log's sheet has no level
// records and its levels are not set), the six row records exercise, set,
// reps, weight, goal, comments (value i of each for row i; the number of rows
// is the number of values of `exercise`; a log's sheet has exercise, set,
// reps, weight, intensity, goal instead), and one exerciseinfo record per row,
// occurrence by occurrence, the search for each starting where the previous
// one ended.

#include "base/readresult.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace strength {

constexpr qsizetype MaxWorkoutPageSize = 1024 * 1024;  // bytes, or characters of a decoded page
constexpr int MaxWorkoutPageRows = 1000;
constexpr int MaxWorkoutNameLength = 50;
constexpr int MaxExerciseNameLength = 50;
constexpr int MaxWorkoutDescriptionLength = 200;
constexpr int MaxExerciseDescriptionLength = 254;

// The catalogue row an exerciseinfo record carries (the first nine columns).
struct PageExercise {
    bool matches = false;  // the record names the row's own exercise; otherwise nothing below is used
    QString muscleGroup;
    QString name;
    bool beginner = false;
    bool intermediate = false;
    bool advanced = false;
    QString type;
    QString description;  // at most 254 characters
    double percLift = 0;  // the number at the start of the field, 0 when none
    QString lift;
};

struct PageRow {
    QString exercise;
    QString set;
    QString reps;
    QString weight;
    QString goal;      // the sheet's Intensity column (`goal`, or a log sheet's `intensity`); not imported
    QString comments;  // the sheet's Goal column (`comments`, or a log sheet's `goal`)
    PageExercise info;
};

struct WorkoutPage {
    QString name;         // trimmed, 1 to 50 characters
    QString description;  // at most 200 characters
    bool beginner = false;
    bool intermediate = false;
    bool advanced = false;
    std::vector<PageRow> rows;
};

using WorkoutPageRead = reader::Read<WorkoutPage>;

WorkoutPageRead parseWorkoutPage(const QString& source);
// The page as bytes (UTF-8); refused above MaxWorkoutPageSize before decoding.
WorkoutPageRead parseWorkoutPage(const QByteArray& bytes);

// True when a page carries workout records at all (the library window imports
// a handed-over page only then).
bool looksLikeWorkoutPage(const QString& source);

}  // namespace strength
