// The per-day table built the long way, one statement per day and column
// with a lookup per weigh-in, must give exactly what the summary's one-pass
// build gives: every cell of `tmpDate` and every text of the Summary grid.

#include "dataharness.h"
#include "platform/db/database.h"
#include "summary/logic/summarylog.h"
#include "platform/text/numtext.h"
#include "summary/summarymodel.h"
#include "summary/summarytables.h"
#include "tools/generate/generator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ISO text is used both to bind dates and to compare them, and ISO text sorts in date order.
QString day(const QDate& d) { return txt::isoDate(d); }

// Blanks become zeros, so " 1:05:00" reads as 1 + 5/60 = 1.083 and rounds to 1.08; seconds count
// only when the text is longer than five characters.
double hoursOf(QString duration) {
    duration.replace(u' ', u'0');
    const double h = txt::val(duration.mid(0, 2));
    const double m = txt::val(duration.mid(3, 2));
    const double s = duration.size() > 5 ? double(txt::toWhole(txt::val(duration.mid(6, 2)))) : 0.0;
    return txt::roundHalfEven(h + m / 60.0 + s / 3600.0, 2);
}

// A number as it goes into a statement: plain decimal notation.
QString sqlNumber(double v) { return QString::number(v, 'g', 15); }

// Rebuilds tmpDate for one athlete and range through many small statements on the same connection,
// so its table can be read and compared before the one-pass build replaces it.
class SlowBuild {
public:
    SlowBuild(db::Database& d, const QString& user, const QDate& from, const QDate& to)
        : db_(d), user_(user), from_(day(from)), to_(day(to)), first_(from), last_(to) {}

    void run() {
        // One transaction only to spare the disk; every statement runs as the long way has it.
        db::Transaction t(db_);
        runStatements();
        t.commit();
    }

    // Counts the BMR lookups that found nothing anywhere; compared with the model's bmrNotFound.
    int notFound = 0;

private:
    void runStatements() {
        db_.exec("CREATE TABLE IF NOT EXISTS tmpDate (dateS TEXT, feelwell INTEGER, sleep DOUBLE, accomplish INTEGER, "
                 "bmr DOUBLE, calories DOUBLE, difference DOUBLE, water DOUBLE, eDuration TEXT, eCals INTEGER, "
                 "eIntensity INTEGER, eComplete INTEGER, sDuration TEXT, sCals DOUBLE, sIntensity INTEGER, "
                 "sComplete INTEGER)");
        // Clears rows left by the previous case before the new days are inserted.
        db_.exec("DELETE FROM tmpDate");
        // The loop stops once the day text passes the last day, giving one row per day; 2 in both
        // completion columns is what a day without workouts keeps.
        for (QDate d = first_; day(d) != day(last_.addDays(1)); d = d.addDays(1))
            db_.exec("INSERT INTO tmpDate (dateS, eComplete, sComplete) VALUES (?, 2, 2)", {day(d)});

        // A nonzero flag becomes -1 and zero becomes 0, the yes/no values of the table.
        for (const db::Row r : db_.select("SELECT \"Date\", FeelWell, sleep, Accomplish FROM Wellness WHERE User_ID = ? "
                                          "AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\"",
                                          {user_, from_, to_}))
            db_.exec("UPDATE tmpDate SET feelwell = ?, sleep = ?, accomplish = ? WHERE dateS = ?",
                     {r.integer(1) != 0 ? -1 : 0, r.number(2), r.integer(3) != 0 ? -1 : 0, r.text(0)});

        // All three reads run before any update touches tmpDate.
        const db::Rows weighIns = db_.select("SELECT \"Date\", BMR FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?",
                                             {user_, from_, to_});
        const db::Rows calories = db_.select("SELECT \"Date\", sum(calories) AS calSum FROM daily_nutrition WHERE "
                                             "User_ID = ? AND \"Date\" BETWEEN ? AND ? AND Meal_ID <> 9999 GROUP BY \"Date\"",
                                             {user_, from_, to_});
        const db::Rows water = db_.select("SELECT \"Date\", water FROM daily_water WHERE User_ID = ? AND \"Date\" "
                                          "BETWEEN ? AND ?",
                                          {user_.toLongLong(), from_, to_});
        // The BMR is placed on its weigh-in days first; walkBmr reads those values to fill the
        // days between.
        for (const db::Row r : weighIns) db_.exec("UPDATE tmpDate SET bmr = ? WHERE dateS = ?", {r.number(1), r.text(0)});
        walkBmr();
        for (const db::Row r : calories)
            db_.exec("UPDATE tmpDate SET calories = ? WHERE dateS = ?", {r.number(1), r.text(0)});
        // A missing BMR or calorie figure counts as 0, so a BMR of 1800 with no food gives 1800.
        db_.exec("UPDATE tmpDate SET difference = coalesce(bmr, 0) - coalesce(calories, 0)");
        for (const db::Row r : water) db_.exec("UPDATE tmpDate SET water = ? WHERE dateS = ?", {r.number(1), r.text(0)});

        // The constant 0 only pads the column count to match the strength query; the endurance
        // update has no completion column and never binds it.
        workouts("SELECT \"Date\", sum(Cals), avg(Intensity), 0 FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" "
                 "BETWEEN ? AND ? GROUP BY \"Date\" ORDER BY \"Date\"",
                 "SELECT \"Date\", duration FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                 "ORDER BY \"Date\"",
                 "UPDATE tmpDate SET eDuration = ?, eCals = ?, eIntensity = ? WHERE dateS = ?");
        workouts("SELECT \"Date\", sum(Cals), avg(Intensity), avg(Complete) FROM calendar WHERE User_ID = ? AND "
                 "\"Date\" BETWEEN ? AND ? AND WorkoutType = 'strength' GROUP BY \"Date\" ORDER BY \"Date\"",
                 "SELECT \"Date\", duration FROM calendar WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND "
                 "WorkoutType = 'strength' ORDER BY \"Date\"",
                 "UPDATE tmpDate SET sDuration = ?, sCals = ?, sIntensity = ?, sComplete = ? WHERE dateS = ?");
    }

    // Tries in order: the day's own BMR (when ownDay), the latest table BMR before the day, the
    // first weigh-in with a BMR on or after it, then the last one on or before; if all fail it
    // counts a miss and returns 0.
    double getNextBmr(const QString& d, bool ownDay) {
        QVariant v;
        if (ownDay) v = db_.scalar("SELECT bmr FROM tmpDate WHERE bmr IS NOT NULL AND dateS = ? ORDER BY dateS DESC", {d});
        if (!v.isValid())
            v = db_.scalar("SELECT bmr FROM tmpDate WHERE bmr IS NOT NULL AND dateS < ? ORDER BY dateS DESC", {d});
        if (!v.isValid())
            v = db_.scalar("SELECT BMR FROM WeighIn WHERE User_ID = ? AND BMR IS NOT NULL AND \"Date\" >= ? "
                           "ORDER BY \"Date\"",
                           {user_, d});
        if (!v.isValid())
            v = db_.scalar("SELECT BMR FROM WeighIn WHERE User_ID = ? AND BMR IS NOT NULL AND \"Date\" <= ? "
                           "ORDER BY \"Date\" DESC",
                           {user_, d});
        if (!v.isValid()) {
            ++notFound;
            return 0;
        }
        return v.toDouble();
    }

    // Walks from the last day back; each weigh-in day recomputes the value for the days before it.
    // With weigh-ins on the 3rd (1700) and the 10th (1650) of a range from the 1st to the 15th,
    // the 11th to 15th get 1650, the 4th to 9th get 1700, and the 1st and 2nd get 1700 from the
    // first weigh-in on or after the 3rd.
    void walkBmr() {
        double current = getNextBmr(to_, true);
        const db::Rows rows = db_.select("SELECT dateS, bmr FROM tmpDate ORDER BY dateS DESC");
        for (const db::Row r : rows) {
            if (!r.isNull(1))
                current = getNextBmr(r.text(0), false);
            else
                db_.exec("UPDATE tmpDate SET bmr = ? WHERE dateS = ?", {current, r.text(0)});
            // Stops once the range's first day is handled.
            if (r.text(0) == from_) break;
        }
    }

    // Day totals of one kind of workout: the grouped query gives calories,
    // intensity and completion, the n-th day's hours come from the durations.
    void workouts(const QString& grouped, const QString& durations, const QString& update) {
        const db::Rows days = db_.select(grouped, {user_, from_, to_});
        std::vector<double> hours;
        QString previous;
        // Both queries are ordered by date, so the i-th day of the grouped query matches the i-th
        // hours sum: a 00:45 run and a 01:30 swim on one day give 0.75 + 1.5 = 2.25.
        for (const db::Row r : db_.select(durations, {user_, from_, to_})) {
            const double h = hoursOf(r.text(1));
            // Consecutive rows of the same date add to that day's hours.
            if (!hours.empty() && r.text(0) == previous)
                hours.back() += h;
            else
                hours.push_back(h);
            previous = r.text(0);
        }
        for (int i = 0; i < days.size(); ++i) {
            const db::Row r = days[i];
            // Calories and intensity are stored as whole numbers, and the hours as text through
            // sqlNumber.
            db::Params values{sqlNumber(hours[std::size_t(i)]), txt::toWhole(r.number(1)), txt::toWhole(r.number(2))};
            // Only the strength update has a completion column; the date is always bound last,
            // matching the WHERE clause.
            if (update.contains("sComplete")) values.push_back(txt::toWhole(r.number(3)));
            values.push_back(r.text(0));
            db_.exec(update, values);
        }
    }

    db::Database& db_;
    QString user_, from_, to_;
    QDate first_, last_;
};

// The Summary grid as its row-by-row fill writes it from the table.
struct SlowGrid {
    std::vector<QStringList> days;
    QStringList total, average;
};

SlowGrid slowGrid(db::Database& d, const std::vector<summary::DisplayColumn>& columns) {
    SlowGrid g;
    // Every row SlowBuild writes has eComplete 2, so every day of the range passes this filter.
    for (const db::Row r : d.select("SELECT * FROM tmpDate WHERE feelwell IS NOT NULL OR sleep IS NOT NULL OR "
                                    "accomplish IS NOT NULL OR bmr IS NOT NULL OR calories IS NOT NULL OR water IS NOT "
                                    "NULL OR eDuration IS NOT NULL OR eCals IS NOT NULL OR eIntensity IS NOT NULL OR "
                                    "eComplete IS NOT NULL OR sDuration IS NOT NULL OR sCals IS NOT NULL OR sIntensity "
                                    "IS NOT NULL OR sComplete IS NOT NULL ORDER BY dateS")) {
        QStringList cells{r.text(0)};
        for (std::size_t c = 1; c < columns.size(); ++c) {
            // A column's field number is also its index in tmpDate, e.g. 4 is bmr and 8 is
            // eDuration.
            const int k = columns[c].fNumber;
            const QVariant v = r.value(k);
            const bool has = v.isValid() && !v.isNull();
            // Numbers 1, 3, 11 and 15 are yes/no flags: -1 shows "Yes", 0 shows "No", and the 2 of
            // a day without workouts shows empty.
            if (k == 1 || k == 3 || k == 11 || k == 15)
                cells << (has && v.toDouble() == -1 ? "Yes" : has && v.toDouble() == 0 ? "No" : "");
            else
                cells << (has && v.toDouble() > 0 ? txt::numberText(v.toDouble()) : "0");
        }
        g.days.push_back(cells);
    }
    g.total << "Total";
    g.average << "Average";
    for (std::size_t c = 1; c < columns.size(); ++c) {
        double sum = 0;
        bool found = false;
        // Only cells that summary::readNumber accepts add to the sum; a column with none of them
        // gets empty footers.
        for (const QStringList& row : g.days) {
            double v = 0;
            if (summary::readNumber(row[int(c)], &v)) {
                sum += v;
                found = true;
            }
        }
        g.total << (found ? txt::format(sum, "#,##0.#") : "");
        // The average divides by every day shown, not only by days with a number.
        g.average << (found ? txt::format(sum / double(g.days.size()), "#,##0.#") : "");
    }
    return g;
}

std::vector<QStringList> tableCells(db::Database& d) {
    std::vector<QStringList> rows;
    for (const db::Row r : d.select("SELECT * FROM tmpDate ORDER BY dateS")) {
        QStringList cells;
        // Nulls are marked as "<null>" so that a Null and an empty text compare as different.
        for (int c = 0; c < r.columnCount(); ++c) cells << (r.isNull(c) ? "<null>" : r.text(c));
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

TEST(SummarySlowBuild, EveryCellAndGridTextEqualsTheOnePassBuild) {
    QTemporaryDir home;
    // A fixed seed, two athletes and one year ending 2025-12-31 make the same data on every run;
    // no library foods are made.
    generate::Options o;
    o.home = home.path();
    o.athletes = 2;
    o.years = 1;
    o.seed = 3;
    o.last = QDate(2025, 12, 31);
    o.libraryFoods = 0;
    generate::run(o);
    db::Database user = db::Database::open(QDir(home.path()).filePath("verbenouser.mdb"), "plumbago");
    summary::prepareDisplayColumns(user);
    // Every column is shown, so the grid covers all 16 fields, the endurance completion included.
    user.exec("UPDATE Summary_Display SET display = -1");  // every column, the endurance "Accomp Goals" too
    const std::vector<summary::DisplayColumn> columns = summary::shownColumns(user);
    ASSERT_EQ(columns.size(), 16u);

    struct Case {
        QDate from, to;
    };
    // Two months with weigh-ins, a range before the first record, a single day, the year's end.
    const std::vector<Case> cases = {{QDate(2025, 3, 3), QDate(2025, 5, 4)},
                                     {QDate(2024, 12, 20), QDate(2025, 1, 10)},
                                     {QDate(2025, 7, 15), QDate(2025, 7, 15)},
                                     {QDate(2025, 12, 1), QDate(2025, 12, 31)}};
    for (const QString& athlete : {QStringLiteral("1"), QStringLiteral("2")}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((athlete + " " + day(c.from) + " " + day(c.to)).toStdString());
            // The slow build runs first and its table is captured before buildModel rewrites
            // tmpDate on the same connection.
            SlowBuild slow(user, athlete, c.from, c.to);
            slow.run();
            const std::vector<QStringList> expected = tableCells(user);
            const SlowGrid grid = slowGrid(user, columns);

            const summary::Model m = summary::buildModel(user, athlete, {c.from, c.to});
            EXPECT_EQ(m.bmrNotFound, slow.notFound);
            const std::vector<QStringList> got = tableCells(user);
            ASSERT_EQ(got.size(), expected.size());
            // Compares row by row; the streamed index names the failing row.
            for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << i;

            const summary::SummaryGrid fast = summary::summaryGrid(m, columns);
            ASSERT_EQ(fast.days.size(), grid.days.size());
            for (std::size_t i = 0; i < grid.days.size(); ++i) EXPECT_EQ(fast.days[i], grid.days[i]) << i;
            EXPECT_EQ(fast.total, grid.total);
            EXPECT_EQ(fast.average, grid.average);
        }
    }
    // The generated weeks hold every kind of record the table counts.
    const summary::Model m = summary::buildModel(user, "1", {QDate(2025, 3, 3), QDate(2025, 5, 4)});
    int foods = 0, endurance = 0, strength = 0, wellness = 0;
    for (const summary::DayRow& d : m.days) {
        foods += d.calories.has_value();
        endurance += d.eDuration.has_value();
        strength += d.sDuration.has_value();
        wellness += d.feelwell.has_value();
    }
    EXPECT_GE(m.weighIns.size(), 8u);
    EXPECT_GT(foods, 40);
    EXPECT_GT(endurance, 10);
    EXPECT_GT(strength, 5);
    EXPECT_GT(wellness, 30);
}
