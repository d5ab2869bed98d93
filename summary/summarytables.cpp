/*
 * Turns the model into the texts of the daily summary's grids and keeps the Summary_Display column
 * choices. prepareDisplayColumns runs before shownColumns, whose result feeds both columnGroups
 * (the top header row) and summaryGrid (the cells). The area tables and the calorie balance read
 * the model's listed workouts and totals directly. Numbers that later sums use are often formatted
 * and then read back with readNumber, so totals add the values the cells show rather than the
 * exact ones.
 */
#include "summary/summarytables.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QLocale>
#include <set>

namespace summary {

namespace {

// Patterns for txt::format. Whole keeps at most one decimal and OneDecimal always keeps one; both
// group thousands.
const QString Whole = QStringLiteral("#,##0.#");
const QString OneDecimal = QStringLiteral("#,##0.0");

// A default row of Summary_Display: the header text, the width in twips, and the per-day field it
// shows (empty for the date).
struct StoredColumn {
    const char* name;
    int width;
    const char* field;
};
// The rows of a new column table, by position; the endurance "Accomp Goals" starts hidden.
const StoredColumn StoredColumns[DayColumns] = {
    {"Date", 750, ""},          {"Feel Well", 750, "feelwell"},      {"Hours Sleep", 1000, "sleep"},
    {"Accomp Goals", 1200, "accomplish"}, {"BMR", 500, "bmr"},      {"Calories Eaten", 1200, "calories"},
    {"Difference", 850, "difference"},    {"Water", 550, "water"},  {"Duration", 750, "eDuration"},
    {"Calories Burned", 1200, "eCals"},   {"Intensity", 700, "eIntensity"},
    {"Accomp Goals", 1200, "eComplete"},  {"Duration", 750, "sDuration"},
    {"Calories Burned", 1200, "sCals"},   {"Intensity", 750, "sIntensity"},
    {"Accomp Goals", 1200, "sComplete"},
};
// Index 11 of StoredColumns, the endurance eComplete column.
constexpr int HiddenAtOpening = 11;

// A caption over the positions from `from` to `to`, both ends included, with two shorter forms for
// narrow groups.
struct Caption {
    int from, to;  // positions
    const char* caption;
    const char* medium;
    const char* shortForm;
};
const Caption Captions[] = {
    {1, 3, "Wellness", "Wellness", "Well"},
    {4, 7, "Nutrition", "Nutrition", "Nutrit"},
    {8, 11, "Exercise/Sports (Average)", "E/S (Average)", "E/S (Avg)"},
    {12, DayColumns - 1, "Strength Training (Average)", "ST (Average)", "ST (Avg)"},
};

// The caption a group of width w (whole characters) gets: the long one when
// it fits, below 11 characters the short form, and in between the medium
// form up to 21 characters.
QString fittedCaption(const Caption& c, qint64 w) {
    // Example with "Exercise/Sports (Average)" (25 characters): a width of 23 still gets the long
    // caption through the last return, 15 gets "E/S (Average)" and 8 gets "E/S (Avg)".
    const QString caption = QString::fromLatin1(c.caption);
    if (w >= caption.size()) return caption;
    if (w < 11) return QString::fromLatin1(c.shortForm);
    if (w < 21) return QString::fromLatin1(c.medium);
    return caption;
}

// A linear search of Captions. It returns null for the date's position 0 and for any position
// outside 1 to 15.
const Caption* captionOf(int fNumber) {
    for (const Caption& c : Captions)
        if (fNumber >= c.from && fNumber <= c.to) return &c;
    return nullptr;
}

// The unit is singular only when the exact value is 1, not the shown one, so 0.96 shown as 1 still
// reads "1 hours". alwaysPlural forces the plural.
QString hoursText(double shown, double exact, bool alwaysPlural = false) {
    return txt::numberText(shown) + (exact == 1 && !alwaysPlural ? QStringLiteral(" hour") : QStringLiteral(" hours"));
}

QString plain(double v) { return txt::numberText(v); }
double round1(double v) { return txt::roundHalfEven(v, 1); }

// A number read back from a cell written in a pattern.
double numberOf(const QString& text) {
    // Stays 0 when readNumber rejects the text, so an empty cell adds nothing.
    double v = 0;
    readNumber(text, &v);
    return v;
}
// x in the pattern "0.0" and read back: one decimal, a half away from zero.
double rounded(double x) { return numberOf(txt::format(x, QStringLiteral("0.0"))); }

}  // namespace

// ---------------------------------------------------------------- columns

void prepareDisplayColumns(db::Database& user) {
    // Only a missing table gets the default rows; existing choices stay as stored.
    if (!user.tableExists(QStringLiteral("Summary_Display"))) {
        db::Transaction t(user);
        user.exec(QStringLiteral("CREATE TABLE Summary_Display (fNumber INTEGER, name TEXT COLLATE NOCASE, "
                                 "display INTEGER, width INTEGER, fname TEXT COLLATE NOCASE)"));
        db::Statement insert(user, QStringLiteral("INSERT INTO Summary_Display (fNumber, name, display, width, fname) "
                                                  "VALUES (?, ?, ?, ?, ?)"));
        // fNumber is the index into StoredColumns; a display of -1 shows the column and 0 hides
        // it.
        for (int i = 0; i < DayColumns; ++i) {
            const StoredColumn& c = StoredColumns[i];
            insert.exec({i, QString::fromLatin1(c.name), i == HiddenAtOpening ? 0 : -1, c.width,
                         QString::fromLatin1(c.field)});
        }
        t.commit();
    }
    // Runs on every call, so the endurance Accomp Goals column is hidden at each opening even
    // after the user has shown it.
    user.exec(QStringLiteral("UPDATE Summary_Display SET display = 0 WHERE fNumber = ?"), {HiddenAtOpening});
}

std::vector<DisplayColumn> shownColumns(db::Database& user) {
    // Written to the table, so these widths persist. The name match ignores letter case because of
    // COLLATE NOCASE.
    for (const char* name : {"Date", "BMR"})
        user.exec(QStringLiteral("UPDATE Summary_Display SET width = 1000 WHERE name = ?"), {QString::fromLatin1(name)});
    std::vector<DisplayColumn> columns;
    std::set<int> seen;
    bool date = false;
    // Ordering by rowid as well means that, when an fNumber is repeated, the earliest row is the
    // one kept.
    for (const db::Row r : user.select(QStringLiteral("SELECT fNumber, name, width, display FROM Summary_Display "
                                                      "ORDER BY fNumber, rowid"))) {
        const int f = int(r.integer(0));
        // The duplicate test comes before the display test, so a hidden first row for a position
        // also drops every later row for that position.
        if (f < 0 || f >= DayColumns || !seen.insert(f).second) continue;
        // The date always leads: every day row starts with it.
        if (f == 0) date = true;
        else if (r.integer(3) == 0) continue;
        columns.push_back({f, r.text(1), r.number(2)});
    }
    // When the table has no date row, a default 1000-twip Date column still leads.
    if (!date) columns.insert(columns.begin(), DisplayColumn{0, QStringLiteral("Date"), 1000});
    return columns;
}

QString groupCaption(int fNumber) {
    const Caption* c = captionOf(fNumber);
    return c ? QString::fromLatin1(c->caption) : QString();
}

// Example: 1200 twips is 10 characters and 750 twips is 6.25.
float charWidth(double twips) { return float(twips / 120.0); }

std::vector<ColumnGroup> columnGroups(const std::vector<DisplayColumn>& columns) {
    std::vector<ColumnGroup> groups;
    qint64 width = 0;
    const Caption* current = nullptr;
    // Index 0, the date, belongs to no group. Grid columns count from 1, so index i is grid column
    // i + 1.
    for (int i = 1; i < int(columns.size()); ++i) {
        const Caption* c = captionOf(columns[std::size_t(i)].fNumber);
        if (!c) continue;
        // A new group starts when the caption changes or when this column does not directly follow
        // the last group. Groups alternate dark and light, beginning with dark.
        if (c != current || groups.empty() || groups.back().firstColumn + groups.back().columns != i + 1) {
            groups.push_back({i + 1, 0, QString(), groups.size() % 2 == 0});
            width = 0;
            current = c;
        }
        ColumnGroup& g = groups.back();
        ++g.columns;
        // After each column the width is rounded to whole characters and the caption is fitted
        // again, so the fit for the final width stands. Example: Duration (750) and Intensity
        // (700) give 6 and then about 12 characters, which selects "E/S (Average)".
        width = txt::toWhole(double(width) + double(charWidth(columns[std::size_t(i)].widthTwips)));
        g.caption = fittedCaption(*c, width);
    }
    return groups;
}

SummaryGrid summaryGrid(const Model& model, const std::vector<DisplayColumn>& columns) {
    SummaryGrid g;
    const int n = int(columns.size());
    std::vector<double> sums(std::size_t(n), 0.0);
    std::vector<bool> found(std::size_t(n), false);
    g.days.reserve(model.days.size());
    for (const DayRow& d : model.days) {
        Cells cells;
        cells.reserve(n);
        cells << txt::isoDate(d.day);
        for (int c = 1; c < n; ++c) {
            const int k = columns[std::size_t(c)].fNumber;
            const std::optional<double> v = d.value(k);
            // An answer cell shows Yes for -1 and No for 0; any other value, including none,
            // leaves it empty. Answer cells never enter the sums, so these columns' Total and
            // Average stay empty.
            if (isAnswerColumn(k)) {
                cells << (v == -1.0 ? QStringLiteral("Yes") : v == 0.0 ? QStringLiteral("No") : QString());
                continue;
            }
            // Zero, negative and missing values all show as 0.
            const QString text = v && *v > 0 ? plain(*v) : QStringLiteral("0");
            cells << text;
            // The totals add what the cells show.
            sums[std::size_t(c)] += numberOf(text);
            found[std::size_t(c)] = true;
        }
        g.days.push_back(std::move(cells));
    }
    g.total << QStringLiteral("Total");
    g.average << QStringLiteral("Average");
    // With no day rows nothing is found, so both rows stay empty and no division by zero happens.
    // Otherwise the average divides by every day row, including days that show 0.
    for (int c = 1; c < n; ++c) {
        const bool has = found[std::size_t(c)];
        g.total << (has ? txt::format(sums[std::size_t(c)], Whole) : QString());
        g.average << (has ? txt::format(sums[std::size_t(c)] / double(g.days.size()), Whole) : QString());
    }
    return g;
}

// ---------------------------------------------------------------- area tables

AreaTable exerciseTable(const Model& model) {
    AreaTable t;
    double hours = 0, intensity = 0, calories = 0;
    qint64 count = 0;
    // A Null intensity or calories value counts as 0 both in its row and in the totals.
    for (const EnduranceWorkout* e : model.listedEndurance()) {
        const double i = e->intensity.value_or(0), c = e->calories.value_or(0);
        t.rows.push_back({txt::isoDate(e->day), e->name, e->duration, plain(i), txt::format(c, Whole)});
        hours += e->hours;
        intensity += i;
        calories += c;
        ++count;
    }
    const double days = double(model.range.days());
    // Row 0 holds the sums; the exact hour total decides between singular and plural.
    t.totals[0] = {hoursText(hours, hours), plain(intensity), txt::format(calories, Whole)};
    // Without workouts the averages are fixed texts instead of a division by a zero count.
    if (count == 0) {
        t.totals[1] = t.totals[2] = {QStringLiteral("0 hours"), QStringLiteral("0"), QStringLiteral("0")};
        return t;
    }
    // Row 1 averages over every day of the range and row 2 over the workouts. Example: three
    // workouts of 4.5 hours in 7 days give 0.6 hours per day and 1.5 hours per workout.
    for (int r = 1; r <= 2; ++r) {
        const double by = r == 1 ? days : double(count);
        t.totals[std::size_t(r)] = {hoursText(round1(hours / by), hours / by), plain(round1(intensity / by)),
                                    txt::format(round1(calories / by), QStringLiteral("#,###"))};
    }
    return t;
}

AreaTable strengthTable(const Model& model) {
    AreaTable t;
    double hours = 0;
    // Whole-number totals: each addition rounded at once.
    qint64 intensity = 0, reps = 0, sets = 0, calories = 0, count = 0;
    // A workout without set rows shows an empty reps cell but still counts in count and in the
    // averages.
    for (const StrengthWorkout* s : model.listedStrength()) {
        const double i = s->intensity.value_or(0), c = s->calories.value_or(0);
        t.rows.push_back({txt::isoDate(s->day), s->name, s->duration, plain(i),
                          s->reps ? txt::format(*s->reps, Whole) : QString(), txt::format(double(s->sets), Whole),
                          txt::format(c, Whole)});
        hours += s->hours;
        // Example: intensities of 5.4 and 5.4 total 10 (5, then 5 + 5.4 rounded), not 10.8.
        intensity = txt::toWhole(double(intensity) + i);
        if (s->reps) reps = txt::toWhole(double(reps) + *s->reps);
        sets += s->sets;
        calories = txt::toWhole(double(calories) + c);
        ++count;
    }
    t.totals[0] = {hoursText(hours, hours), plain(double(intensity)), txt::format(double(reps), Whole),
                   txt::format(double(sets), Whole), txt::format(double(calories), Whole)};
    if (count == 0) {
        t.totals[1] = t.totals[2] = {QStringLiteral("0 hours"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0")};
        return t;
    }
    const double days = double(model.range.days());
    for (int r = 1; r <= 2; ++r) {
        const double by = r == 1 ? days : double(count);
        Cells& cells = t.totals[std::size_t(r)];
        // The average rows always say "hours", even for exactly 1. Calories are averaged as plain
        // text here, not in the "#,###" pattern the exercise table uses.
        cells << hoursText(round1(hours / by), hours / by, true);
        for (qint64 total : {intensity, reps, sets, calories}) cells << plain(round1(double(total) / by));
    }
    return t;
}

// ---------------------------------------------------------------- balance

BalanceCells calorieBalance(double exerciseCalories, double exerciseHours, qint64 days, double bmrTotal,
                            double bmrAverage, double caloriesEaten, bool kilograms) {
    // Column 0 is calories burned by exercise, 1 BMR, 2 their sum, 3 calories eaten, 4 net, 5
    // weight and 6 exercise hours. Row 0 holds totals and row 1 per-day values over the range,
    // which has at least one day when valid. The BMR cell of row 1 is the given average.
    BalanceCells c;
    const double d = double(days);
    auto f = [](double v) { return txt::format(v, OneDecimal); };
    c[0][0] = f(exerciseCalories);
    c[1][0] = f(exerciseCalories / d);
    c[0][1] = f(bmrTotal);
    c[1][1] = f(bmrAverage);
    // A total of exactly 1 hour shows without decimals; any other total gets one decimal.
    c[0][6] = exerciseHours == 1 ? plain(exerciseHours) + QStringLiteral(" hour")
                                 : txt::format(exerciseHours, QStringLiteral("0.0")) + QStringLiteral(" hours");
    const double perDay = exerciseHours / d;
    c[1][6] = f(perDay) + (perDay == 1 ? QStringLiteral(" hour") : QStringLiteral(" hours"));
    // Sums and the net use the cells as shown, read back and rounded to one decimal, so the row
    // adds up on screen. The per-day sum takes the exercise cell as read, without rounding it
    // again.
    c[0][2] = f(rounded(numberOf(c[0][0])) + rounded(numberOf(c[0][1])));
    c[1][2] = f(numberOf(c[1][0]) + rounded(numberOf(c[1][1])));
    c[0][3] = f(caloriesEaten);
    c[1][3] = f(numberOf(c[0][3]) / d);
    const double net = rounded(numberOf(c[0][2])) - rounded(numberOf(c[0][3]));
    c[0][4] = f(net);
    c[1][4] = f(net / d);
    // 3,500 calories to the pound.
    const double pounds = numberOf(f(numberOf(c[0][4]) / 3500));
    c[0][5] = plain(pounds);
    c[1][5] = f(pounds / d);
    if (kilograms)
        for (auto& row : c) row[5] = f(numberOf(row[5]) / 2.2);
    return c;
}

BalanceCells calorieBalance(const Model& model, bool kilograms) {
    // BMR is averaged over the days that have one, not over the range. For example, 1800, 1800 and
    // 1900 on 3 of 7 days give a total of 5500 and an average of 1833.3; no BMR at all gives 0.
    double bmrTotal = 0;
    qint64 bmrDays = 0;
    for (const DayRow& d : model.days) {
        if (!d.bmr) continue;
        bmrTotal += *d.bmr;
        ++bmrDays;
    }
    return calorieBalance(model.exerciseCalories(), model.exerciseHours(), model.range.days(), bmrTotal,
                          bmrDays ? bmrTotal / double(bmrDays) : 0, model.caloriesEaten(), kilograms);
}

std::optional<QString> netWeightCaption(const Model& model) {
    if (!model.measurementUnit) return std::nullopt;
    // Only exactly "lbs", with letter case counted, gets the pounds caption; every other unit
    // reads kg. The kilograms flag of the balance is passed separately.
    return *model.measurementUnit == QStringLiteral("lbs") ? QStringLiteral("= Net Loss of (lbs)")
                                                          : QStringLiteral("= Net Loss of (kg)");
}

bool readNumber(const QString& text, double* value) {
    // The separators come from the default QLocale.
    const QLocale locale;
    QString s = text.trimmed();
    s.remove(locale.groupSeparator());
    const QString point = locale.decimalPoint();
    // Only one trailing separator is dropped, so "12." in a point locale reads as 12.
    if (s.endsWith(point)) s.chop(point.size());
    if (point != QStringLiteral(".")) s.replace(point, QStringLiteral("."));
    bool ok = false;
    const double v = s.toDouble(&ok);
    // On failure *value is left as it was; with a null value the call only tests the text.
    if (ok && value) *value = v;
    return ok;
}

}  // namespace summary
