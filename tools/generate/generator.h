#pragma once
// Fills a program folder with a realistic data set for benchmarks and trials:
// athletes with years of daily records (foods over the meal slots with some
// saved meals, water, endurance and strength workouts with their detail rows
// and calendar entries, weekly weigh-ins, daily wellness with readings and
// medications, day logs) and a shared library grown to a given number of
// foods. Everything is drawn from one seeded generator, so the same options
// give the same data on every machine.
//
// The files are made and opened by the program's own code, so they carry its
// schema and key. Athletes are added to what the folder already holds; the
// library is topped up to the number of foods asked for.

#include <QDate>
#include <QString>
#include <map>

namespace generate {

struct Options {
    QString home;              // the program folder
    int athletes = 2;          // the first in pounds, the second in kilograms, and so on
    int years = 10;            // of records, ending on `last`
    quint64 seed = 1;
    QDate last;                // the last day with records; today when invalid
    int libraryFoods = 20000;  // foods of the library (saved meals not counted)
};

struct Report {
    std::map<QString, qint64> rows;  // rows added, by table
    QStringList athletes;            // the names of the athletes added
    qint64 totalRows() const;
};

// Throws db::Error or std::runtime_error; on failure nothing is added.
Report run(const Options& options);

}  // namespace generate
