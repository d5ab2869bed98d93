#pragma once
// The endurance report: a page of the program folder with the common report
// head, then for every workout of the range its details, its performance
// (actual against planned), its heart-rate zone times, its custom fields and
// its interval plan. Every value is shown as stored, HTML-escaped.

#include <QString>

namespace db { class Database; }

namespace endurance {

struct ReportRequest {
    QString from, to;  // "YYYY-MM-DD", both included
    QString key;       // the workout's calendar key; one that reads as 0: every workout of the range
    QString stem;      // the page's name and description
    QString scheduledFrom, scheduledTo;  // the workout's start and end times as shown
};

// The workout's name as a page stem: without "/" and "\".
QString reportStem(const QString& workoutName);

// Writes the page of the signed-in athlete's workouts and returns its file
// name (also left in ReportFileName). Throws when the page cannot be written.
QString ExerciseReport(const db::Database& user, const QString& userId, const ReportRequest& request);

}  // namespace endurance
