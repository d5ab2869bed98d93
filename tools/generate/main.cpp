// verbeno-generate: fills a program folder with a generated data set.
//
//   verbeno-generate --home DIR [--athletes N] [--years Y] [--seed S]
//                    [--last YYYY-MM-DD] [--foods N] [--ingredients N]
//                    [--foods-per-day N] [--strength-days N] [--strength-sets N]
//                    [--weigh-ins N] [--readings N] [--exercises N] [--strength-goals]

#include "tools/generate/generator.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

// Reads the command line into generate::Options, runs the generator and prints the rows added to
// each table, the total with the seconds taken, and the names of the new athletes. Every default
// given to the parser matches the default of its Options field, so an option left out keeps the
// everyday athlete. A value that does not parse, a --last that is not an ISO date, or a missing
// --home prints the help text and exits with 2. An exception from the generator prints its message
// and exits with 1, and success exits with 0.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("verbeno-generate"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fills a Verbeno program folder with a generated, repeatable data set: athletes with years of daily "
        "records and a library of foods. Athletes are added to what the folder holds."));
    parser.addHelpOption();
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    const QCommandLineOption athletes(QStringLiteral("athletes"), QStringLiteral("Athletes to add (default 2)."),
                                      QStringLiteral("N"), QStringLiteral("2"));
    const QCommandLineOption years(QStringLiteral("years"), QStringLiteral("Years of records (default 10)."),
                                   QStringLiteral("Y"), QStringLiteral("10"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the generator (default 1)."),
                                  QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption last(QStringLiteral("last"), QStringLiteral("Last day with records (default today)."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption foods(QStringLiteral("foods"),
                                   QStringLiteral("Foods the library is grown to (default 20000)."), QStringLiteral("N"),
                                   QStringLiteral("20000"));
    const QCommandLineOption ingredients(QStringLiteral("ingredients"),
                                         QStringLiteral("Of the foods added, how many are cooking ingredients."),
                                         QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption foodsPerDay(QStringLiteral("foods-per-day"),
                                         QStringLiteral("Foods each day over three meals (default: about ten)."),
                                         QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption strengthDays(
        QStringLiteral("strength-days"),
        QStringLiteral("Strength workouts on this many days of each week (default: most Mondays and Fridays)."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption strengthSets(QStringLiteral("strength-sets"),
                                          QStringLiteral("Sets of each strength workout (default: 12 to 18)."),
                                          QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption weighIns(QStringLiteral("weigh-ins"),
                                      QStringLiteral("Weigh-ins on this many days of each week (default 1)."),
                                      QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption readings(QStringLiteral("readings"),
                                      QStringLiteral("Readings and medications of each wellness day (default: a few)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption exercises(QStringLiteral("exercises"),
                                       QStringLiteral("Exercises the strength catalogue is grown to (default: as shipped)."),
                                       QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption strengthGoals(QStringLiteral("strength-goals"),
                                           QStringLiteral("Give each athlete lifts and strength goals."));
    parser.addOptions({home, athletes, years, seed, last, foods, ingredients, foodsPerDay, strengthDays, strengthSets,
                       weighIns, readings, exercises, strengthGoals});
    // process() answers --help itself and ends the program on an unknown option or one missing its
    // value, so only the values of known options remain to be checked below.
    parser.process(app);

    generate::Options options;
    // Each conversion overwrites `each`, while `ok` keeps any failure. So "--years ten" makes
    // toInt report false, `ok` stays false through the later options, and the run stops with the
    // help text.
    bool ok = true, each = true;
    options.home = parser.value(home);
    options.athletes = parser.value(athletes).toInt(&each);
    ok = ok && each;
    options.years = parser.value(years).toInt(&each);
    ok = ok && each;
    // The seed is read as an unsigned 64-bit number to fill quint64, so a negative seed fails to
    // parse.
    options.seed = parser.value(seed).toULongLong(&each);
    ok = ok && each;
    options.libraryFoods = parser.value(foods).toInt(&each);
    ok = ok && each;
    // The table pairs each plain int option with its field, so all seven are parsed and checked in
    // the same way.
    for (const auto& [option, field] :
         std::initializer_list<std::pair<const QCommandLineOption*, int*>>{
             {&ingredients, &options.ingredientFoods},
             {&foodsPerDay, &options.foodsPerDay},
             {&strengthDays, &options.strengthDaysPerWeek},
             {&strengthSets, &options.strengthSets},
             {&weighIns, &options.weighInsPerWeek},
             {&readings, &options.readingsPerDay},
             {&exercises, &options.strengthExercises}}) {
        *field = parser.value(*option).toInt(&each);
        ok = ok && each;
    }
    // A flag with no value: naming it sets the goals and leaving it out keeps false.
    options.strengthGoals = parser.isSet(strengthGoals);
    // Without --last the date stays invalid, which run() takes as today. A given date must be
    // valid, so "2024-02-30" fails.
    if (parser.isSet(last)) {
        options.last = QDate::fromString(parser.value(last), Qt::ISODate);
        ok = ok && options.last.isValid();
    }
    // Only whether each value parses is checked here, so a number such as a negative count reaches
    // run() as written.
    if (!ok || options.home.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    try {
        // The timer covers run() alone, not the parsing above.
        QElapsedTimer timer;
        timer.start();
        const generate::Report report = generate::run(options);
        // rows is a std::map, so the tables print in key order. Each name is padded to 20 columns
        // and each count is right-aligned in 9, which keeps the total line below in the same
        // columns.
        for (const auto& [table, rows] : report.rows) std::printf("%-20s %9lld\n", qPrintable(table), rows);
        // elapsed() counts milliseconds, so 12345 prints as 12.3 s.
        std::printf("%-20s %9lld rows in %.1f s\n", "total", report.totalRows(), timer.elapsed() / 1000.0);
        std::printf("athletes: %s\n", qPrintable(report.athletes.join(QStringLiteral(", "))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verbeno-generate: %s\n", e.what());
        return 1;
    }
    return 0;
}
