#pragma once
// Fills a program folder with a realistic data set for benchmarks and trials:
// athletes with years of daily records (foods over the meal slots with some
// saved meals, water, endurance and strength workouts with their detail rows
// and calendar entries, weekly weigh-ins, daily wellness with readings and
// medications, day logs) and a shared library grown to a given number of
// foods. Options make heavier users for the benchmarks (more foods a day,
// daily weigh-ins, many readings, more strength work, a large exercise
// catalogue with goals). Everything is drawn from one seeded generator, so the
// same options give the same data on every machine.
//
// The files are made and opened by the program's own code, so they carry its
// schema and key. Athletes are added to what the folder already holds; the
// library is topped up to the number of foods asked for.

#include <QDate>
#include <QString>
#include <functional>
#include <map>

namespace generate {

struct Options {
    QString home;              // the program folder
    int athletes = 2;          // the first in pounds, the second in kilograms, and so on
    int years = 10;            // of records, ending on `last`
    quint64 seed = 1;
    QDate last;                // the last day with records; today when invalid
    int libraryFoods = 20000;  // foods of the library (saved meals not counted)

    // Heavier users than the everyday athlete above, for benchmarks; the
    // defaults keep the everyday athlete.
    int ingredientFoods = 0;      // of the foods added, how many are cooking ingredients (one large category)
    int foodsPerDay = 0;          // foods each day over breakfast, lunch and supper; 0: about ten, snacks too
    int strengthDaysPerWeek = 0;  // strength workouts on this many days of every week from Monday;
                                  // 0: most Mondays and Fridays
    int strengthSets = 0;         // sets of each strength workout, five to an exercise; 0: four to six
                                  // exercises of three sets
    int weighInsPerWeek = 1;      // weigh-ins on this many days of every week from Monday (7: every morning)
    int readingsPerDay = 0;       // each wellness day's readings and medications made up to this many with
                                  // other kinds (glucose, temperature, cholesterol, ...); 0: the usual few
    int strengthExercises = 0;    // the strength catalogue grown to this many exercises; 0: as shipped
    bool strengthGoals = false;   // each athlete's maximum lifts and a strength goal for every listed exercise

    bool operator==(const Options&) const = default;
};

struct Report {
    std::map<QString, qint64> rows;  // rows added, by table
    QStringList athletes;            // the names of the athletes added
    qint64 totalRows() const;
};

// Throws db::Error or std::runtime_error; on failure nothing is added. The
// library is committed before the user file, so a stop between the two leaves
// no record pointing at a library row that was never saved.
Report run(const Options& options);

// Runs between the two commits of run(), where a test stands in a stop; none
// by default.
void setBetweenCommits(std::function<void()> hook);

}  // namespace generate
