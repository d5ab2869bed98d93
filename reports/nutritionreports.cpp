/*
 * Reads an athlete's logged foods for a date range from the user database and writes them as an
 * HTML report page under the common report head, either food by food or summed per day and meal
 * slot. Both loaders share one FROM/WHERE clause and one parameter list, so the two reports always
 * cover the same rows. The body writers emit into PageLines through the header, row and sums
 * helpers, and share a Texts cache for number and date texts. They call the ReportSteps callback
 * every 64 groups or meals, and a false reply stops them. writePage writes the head first and runs
 * a body; only when the body finishes does it flush and close the page and return ReportFileName.
 */
#include "reports/nutritionreports.h"

#include "base/globals.h"
#include "base/reports.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QHash>
#include <QStringList>
#include <cstring>

namespace reports {

namespace {

// Rows logged under this Meal_ID are excluded by the range query through its last parameter
// (a.Meal_ID <> ?).
constexpr qint64 SavedMealRows = LibraryMealID;
// The five number columns are calories, protein, fat, carbohydrate and points, in the order of
// NumberCaptions, ReportFood::values and MealTotals::sums.
constexpr int ValueCount = 5;

const QString Picture = QStringLiteral("nutrition.jpg");
const QString Title = QStringLiteral("Nutrition");

const char* const TableOpening = "<table border=1 CELLSPACING=0 CELLPADDING=0 width=100% align=center >";
const char* const HeaderRowOpening = "<tr bgcolor=\"#CCCCCC\">";
const char* const NumberCaptions[] = {"Cals", "Protein (g)", "Fat (g)", "Carbs (g)", "Points"};

// The texts of values and dates, made once each: a long range shows the same
// values again and again, and a day's meals one date.
class Texts {
public:
    // The key is the double's bit pattern, copied with memcpy, so each distinct bit pattern is
    // formatted by txt::numberText only once; 0.0 and -0.0 get separate entries.
    QByteArray number(double v) {
        quint64 key;
        std::memcpy(&key, &v, sizeof key);
        auto it = numbers_.constFind(key);
        if (it == numbers_.constEnd()) it = numbers_.insert(key, txt::numberText(v).toUtf8());
        return *it;
    }
    // A Null value gives an empty text, which shows as an empty cell.
    QByteArray number(const std::optional<double>& v) { return v ? number(*v) : QByteArray(); }
    // Only the last date is remembered. Foods come sorted by date, so all meal groups of one day
    // reuse a single formatted text. A stored date that does not parse is shown escaped, as it was
    // stored.
    const QByteArray& longDate(const QString& stored) {
        if (stored != date_) {
            date_ = stored;
            const QDate d = txt::parseIsoDate(stored);
            dateText_ = (d.isValid() ? txt::longDate(d) : txt::htmlEscape(stored)).toUtf8();
        }
        return dateText_;
    }
    static QByteArray escaped(const QString& text) { return txt::htmlEscape(text).toUtf8(); }

private:
    QHash<quint64, QByteArray> numbers_;
    QString date_;
    QByteArray dateText_;
};

// The given text captions come first, then the five number captions, each cell on its own line.
void headerRow(PageLines& out, std::initializer_list<const char*> textColumns) {
    out << HeaderRowOpening;
    out.endLine();
    for (const char* c : textColumns) {
        out << "<td><font size=\"1\">" << c << "</font></td>";
        out.endLine();
    }
    for (const char* c : NumberCaptions) {
        out << "<td><center><font size=\"1\">" << c << "</font></td>";
        out.endLine();
    }
    out << "</tr>";
    out.endLine();
}

// One table row, a line per cell: the first cell `firstAlign`ed and 120 wide,
// the others right-aligned and 40 wide; bold cells for meal and total rows.
void tableRow(PageLines& out, const char* firstAlign, std::initializer_list<const QByteArray*> cells, bool bold) {
    const char* open = bold ? "><b><font size=\"1\">" : "><font size=\"1\">";
    const char* close = bold ? "</font></b></td>" : "</font></td>";
    int i = 0;
    for (const QByteArray* cell : cells) {
        if (i == 0)
            out << "<tr><td align=" << firstAlign << " width=\"120\"";
        else
            out << "<td align=right width=\"40\"";
        out << open << *cell << close;
        // The row's closing tag goes on the last cell's line. An empty cell list would write
        // nothing, but every caller passes at least six cells.
        if (++i == int(cells.size())) out << "</tr>";
        out.endLine();
    }
}

// Adds a Null value as 0, matching how TOTAL treats Null in loadMealTotals.
struct Sums {
    double v[ValueCount] = {0, 0, 0, 0, 0};
    void add(const ReportFood& f) {
        for (int i = 0; i < ValueCount; ++i) v[i] += f.values[i].value_or(0);
    }
};

// A row of a label, `blanks` empty cells and the five sums.
void sumsRow(PageLines& out, Texts& texts, const char* align, const QByteArray& label, int blanks, const Sums& sums) {
    // This is the blank cell under the Amount column in a Meal Total row.
    static const QByteArray none;
    QByteArray s[ValueCount];
    for (int i = 0; i < ValueCount; ++i) s[i] = texts.number(sums.v[i]);
    // Only zero versus nonzero matters here: any nonzero `blanks` yields exactly one empty cell.
    // The foods table has Food and Amount before the numbers, while the totals table has only
    // Meal.
    if (blanks)
        tableRow(out, align, {&label, &none, &s[0], &s[1], &s[2], &s[3], &s[4]}, true);
    else
        tableRow(out, align, {&label, &s[0], &s[1], &s[2], &s[3], &s[4]}, true);
}

// Rows come ordered by date, Meal_ID and rowid, so one group is a run of adjacent foods.
bool sameGroup(const ReportFood& a, const ReportFood& b) { return a.date == b.date && a.mealId == b.mealId; }

// How often the writers say how far they have come.
constexpr int StepEvery = 64;

// The outer loop never advances `i` itself; the inner loop consumes one whole group. Steps are
// reported before the 1st, 65th, 129th… group, with `done` set to the index of that group's first
// food. With 3 groups the calls are steps(0, n) and then steps(n, n). A false reply returns at
// once, leaving the table and page unclosed.
bool writeFoodsBody(const std::vector<ReportFood>& foods, PageLines& out, const ReportSteps& steps) {
    Texts texts;
    const QByteArray mealTotal = QByteArrayLiteral("Meal Total");
    const int total = int(foods.size());
    int groups = 0;
    for (std::size_t i = 0; i < foods.size();) {
        if (steps && groups++ % StepEvery == 0 && !steps(int(i), total)) return false;
        const ReportFood& first = foods[i];
        out << "<p align=left><strong>" << Texts::escaped(first.meal) << " for " << texts.longDate(first.date)
            << "</strong></p>";
        out.endLine();
        out << TableOpening;
        out.endLine();
        headerRow(out, {"Food", "Amount"});
        Sums sums;
        for (; i < foods.size() && sameGroup(foods[i], first); ++i) {
            const ReportFood& f = foods[i];
            const QByteArray name = Texts::escaped(f.name);
            // A Null amount leaves only the space and the measure.
            const QByteArray amount = texts.number(f.amount) + ' ' + Texts::escaped(f.measure);
            QByteArray v[ValueCount];
            for (int k = 0; k < ValueCount; ++k) v[k] = texts.number(f.values[k]);
            tableRow(out, "left", {&name, &amount, &v[0], &v[1], &v[2], &v[3], &v[4]}, false);
            sums.add(f);
        }
        // The label is right-aligned, with one blank cell under Amount, so the sums stand under
        // the number columns.
        sumsRow(out, texts, "right", mealTotal, 1, sums);
        out << "</table>";
        out.endLine();
    }
    out << "</body></html>";
    out.endLine();
    return !steps || steps(total, total);
}

// The range sums add each meal's stored sums in report order. Steps are checked before meal 0, 64,
// 128 and so on.
bool writeTotalsBody(const std::vector<MealTotals>& meals, PageLines& out, const ReportSteps& steps) {
    Texts texts;
    out << TableOpening;
    out.endLine();
    headerRow(out, {"Meal"});
    Sums range;
    const int total = int(meals.size());
    for (int m = 0; m < total; ++m) {
        if (steps && m % StepEvery == 0 && !steps(m, total)) return false;
        const MealTotals& meal = meals[std::size_t(m)];
        Sums group;
        for (int i = 0; i < ValueCount; ++i) {
            group.v[i] = meal.sums[i];
            range.v[i] += meal.sums[i];
        }
        // The row label is the escaped meal slot name, a space, and the long date of that day.
        sumsRow(out, texts, "left", Texts::escaped(meal.meal) + ' ' + texts.longDate(meal.date), 0, group);
    }
    sumsRow(out, texts, "right", QByteArrayLiteral("Meals Total"), 0, range);
    out << "</table>";
    out.endLine();
    out << "<WxPrinter PageBreak>";
    out.endLine();
    out << "</body></html>";
    out.endLine();
    return !steps || steps(total, total);
}

// Writes the page under the head; an empty name when `body` was stopped, the
// earlier page and ReportFileName then as they were.
template <class Write>
QString writePage(const QString& stem, const QString& day, const Write& body) {
    // On success the name is read back from ReportFileName after the head is written, so a stop
    // has to put the earlier value back.
    const QString earlierName = ReportFileName;
    std::unique_ptr<ReportPage> page = WriteReportHeader(stem, Picture, Title, QString(), QString(), day);
    PageLines out(page.get());
    // A stopped page is neither flushed nor closed here.
    if (!body(out)) {
        ReportFileName = earlierName;
        return QString();
    }
    out.flush();
    page->close();
    return ReportFileName;
}

}  // namespace

namespace {
// The logged foods of the range with their meal slot's name: saved-meal rows
// and rows whose slot is gone are left out.
const QString FoodsOfRange = QStringLiteral(
    "FROM daily_nutrition a JOIN setup_meals b ON a.Meal_ID = b.Meal_ID "
    "WHERE a.User_ID = ? AND a.\"Date\" BETWEEN ? AND ? AND a.Meal_ID <> ? ");

// The order matches the four placeholders of FoodsOfRange: the user, the ISO start date, the ISO
// end date, and the excluded Meal_ID.
db::Params rangeParams(const QString& userId, const QDate& from, const QDate& to) {
    return {userId, txt::isoDate(from), txt::isoDate(to), SavedMealRows};
}
}  // namespace

std::vector<ReportFood> loadReportFoods(const db::Database& user, const QString& userId, const QDate& from,
                                        const QDate& to) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT a.\"Date\", a.Meal_ID, b.meal, a.Name, a.amount, a.Measure, a.calories, a.protein, "
                       "a.Fat, a.Carbs, a.points ") +
            FoodsOfRange + QStringLiteral("ORDER BY a.\"Date\", a.Meal_ID, a.rowid"),
        rangeParams(userId, from, to));
    std::vector<ReportFood> foods;
    foods.reserve(std::size_t(rows.size()));
    // Columns are read by position in the SELECT list. The values run from column 6 to column 10,
    // in ValueCount order.
    for (const db::Row r : rows) {
        ReportFood f;
        f.date = r.text(0);
        f.mealId = r.integer(1);
        f.meal = r.text(2);
        f.name = r.text(3);
        // A Null amount or value leaves its optional empty, rather than reading it as 0.
        if (!r.isNull(4)) f.amount = r.number(4);
        f.measure = r.text(5);
        for (int i = 0; i < ValueCount; ++i)
            if (!r.isNull(6 + i)) f.values[i] = r.number(6 + i);
        foods.push_back(std::move(f));
    }
    return foods;
}

// The grouping and ordering keys are the same as those of loadReportFoods, so each MealTotals row
// matches one group that writeFoodsBody would print.
std::vector<MealTotals> loadMealTotals(const db::Database& user, const QString& userId, const QDate& from,
                                       const QDate& to) {
    // TOTAL adds in the order the rows were logged and counts a Null as 0.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT a.\"Date\", a.Meal_ID, b.meal, TOTAL(a.calories), TOTAL(a.protein), TOTAL(a.Fat), "
                       "TOTAL(a.Carbs), TOTAL(a.points) ") +
            FoodsOfRange + QStringLiteral("GROUP BY a.\"Date\", a.Meal_ID ORDER BY a.\"Date\", a.Meal_ID"),
        rangeParams(userId, from, to));
    std::vector<MealTotals> meals;
    meals.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) {
        MealTotals m;
        m.date = r.text(0);
        m.mealId = r.integer(1);
        m.meal = r.text(2);
        // TOTAL always yields a number, so no Null check is needed here, unlike in
        // loadReportFoods.
        for (int i = 0; i < ValueCount; ++i) m.sums[i] = r.number(3 + i);
        meals.push_back(std::move(m));
    }
    return meals;
}

// With no steps the writer can never be stopped, so its result is ignored.
QStringList dailyNutritionBody(const std::vector<ReportFood>& foods) {
    PageLines out;
    writeFoodsBody(foods, out, {});
    return out.lines();
}

QStringList dailyTotalsBody(const std::vector<MealTotals>& meals) {
    PageLines out;
    writeTotalsBody(meals, out, {});
    return out.lines();
}

QString DailyNutritionReport(const db::Database& user, const QString& userId, const QDate& from, const QDate& to,
                             const QString& day, const ReportSteps& steps) {
    // Read before the page is made: a failed read leaves the last page as it was.
    const std::vector<ReportFood> foods = loadReportFoods(user, userId, from, to);
    return writePage(QStringLiteral("DailyNutrition"), day,
                     [&foods, &steps](PageLines& out) { return writeFoodsBody(foods, out, steps); });
}

// As in DailyNutritionReport, the rows are read before writePage makes the page.
QString DailyTotalsReport(const db::Database& user, const QString& userId, const QDate& from, const QDate& to,
                          const QString& day, const ReportSteps& steps) {
    const std::vector<MealTotals> meals = loadMealTotals(user, userId, from, to);
    return writePage(QStringLiteral("DailyTotals"), day,
                     [&meals, &steps](PageLines& out) { return writeTotalsBody(meals, out, steps); });
}

}  // namespace reports
