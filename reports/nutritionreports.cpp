#include "reports/nutritionreports.h"

#include "base/globals.h"
#include "base/reports.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QStringList>

namespace reports {

namespace {

constexpr qint64 SavedMealRows = LibraryMealID;
constexpr int ValueCount = 5;

const QString Picture = QStringLiteral("nutrition.jpg");
const QString Title = QStringLiteral("Nutrition");

const QString TableOpening = QStringLiteral("<table border=1 CELLSPACING=0 CELLPADDING=0 width=100% align=center >");
const QString HeaderRowOpening = QStringLiteral("<tr bgcolor=\"#CCCCCC\">");
const QStringList NumberCaptions = {QStringLiteral("Cals"), QStringLiteral("Protein (g)"), QStringLiteral("Fat (g)"),
                                    QStringLiteral("Carbs (g)"), QStringLiteral("Points")};

QString textHeader(const QString& caption) {
    return QStringLiteral("<td><font size=\"1\">") + caption + QStringLiteral("</font></td>");
}
QString numberHeader(const QString& caption) {
    return QStringLiteral("<td><center><font size=\"1\">") + caption + QStringLiteral("</font></td>");
}

void headerRow(QStringList& l, const QStringList& textColumns) {
    l << HeaderRowOpening;
    for (const QString& c : textColumns) l << textHeader(c);
    for (const QString& c : NumberCaptions) l << numberHeader(c);
    l << QStringLiteral("</tr>");
}

// One table row, a line per cell: the first cell `firstAlign`ed and 120 wide,
// the others right-aligned and 40 wide; bold cells for meal and total rows.
void tableRow(QStringList& l, const QString& firstAlign, const QStringList& cells, bool bold) {
    const QString open = bold ? QStringLiteral("><b><font size=\"1\">") : QStringLiteral("><font size=\"1\">");
    const QString close = bold ? QStringLiteral("</font></b></td>") : QStringLiteral("</font></td>");
    for (int i = 0; i < cells.size(); ++i) {
        QString line = i == 0 ? QStringLiteral("<tr><td align=%1 width=\"120\"").arg(firstAlign)
                              : QStringLiteral("<td align=right width=\"40\"");
        line += open + cells[i] + close;
        if (i == cells.size() - 1) line += QStringLiteral("</tr>");
        l << line;
    }
}

QString shown(const std::optional<double>& v) { return v ? txt::numberText(*v) : QString(); }

QString longDate(const QString& stored) {
    const QDate d = txt::parseIsoDate(stored);
    return d.isValid() ? txt::longDate(d) : txt::htmlEscape(stored);
}

struct Sums {
    double v[ValueCount] = {0, 0, 0, 0, 0};
    void add(const ReportFood& f) {
        for (int i = 0; i < ValueCount; ++i) v[i] += f.values[i].value_or(0);
    }
    QStringList cells() const {
        QStringList c;
        for (double x : v) c << txt::numberText(x);
        return c;
    }
};

bool sameGroup(const ReportFood& a, const ReportFood& b) { return a.date == b.date && a.mealId == b.mealId; }

QString writePage(const QString& stem, const QStringList& body, const QString& day) {
    std::unique_ptr<ReportPage> page = WriteReportHeader(stem, Picture, Title, QString(), QString(), day);
    // One write of the whole body: a long range has hundreds of thousands of lines.
    page->write(body.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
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
    for (const db::Row r : rows) {
        ReportFood f;
        f.date = r.text(0);
        f.mealId = r.integer(1);
        f.meal = r.text(2);
        f.name = r.text(3);
        if (!r.isNull(4)) f.amount = r.number(4);
        f.measure = r.text(5);
        for (int i = 0; i < ValueCount; ++i)
            if (!r.isNull(6 + i)) f.values[i] = r.number(6 + i);
        foods.push_back(std::move(f));
    }
    return foods;
}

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
        for (int i = 0; i < ValueCount; ++i) m.sums[i] = r.number(3 + i);
        meals.push_back(std::move(m));
    }
    return meals;
}

QStringList dailyNutritionBody(const std::vector<ReportFood>& foods) {
    QStringList l;
    for (std::size_t i = 0; i < foods.size();) {
        const ReportFood& first = foods[i];
        l << QStringLiteral("<p align=left><strong>") + txt::htmlEscape(first.meal) + QStringLiteral(" for ") +
                 longDate(first.date) + QStringLiteral("</strong></p>");
        l << TableOpening;
        headerRow(l, {QStringLiteral("Food"), QStringLiteral("Amount")});
        Sums sums;
        for (; i < foods.size() && sameGroup(foods[i], first); ++i) {
            const ReportFood& f = foods[i];
            QStringList cells{txt::htmlEscape(f.name), txt::htmlEscape(shown(f.amount) + u' ' + f.measure)};
            for (const std::optional<double>& v : f.values) cells << shown(v);
            tableRow(l, QStringLiteral("left"), cells, false);
            sums.add(f);
        }
        tableRow(l, QStringLiteral("right"), QStringList{QStringLiteral("Meal Total"), QString()} + sums.cells(), true);
        l << QStringLiteral("</table>");
    }
    l << QStringLiteral("</body></html>");
    return l;
}

QStringList dailyTotalsBody(const std::vector<MealTotals>& meals) {
    QStringList l;
    l << TableOpening;
    headerRow(l, {QStringLiteral("Meal")});
    Sums range;
    for (const MealTotals& m : meals) {
        Sums group;
        for (int i = 0; i < ValueCount; ++i) {
            group.v[i] = m.sums[i];
            range.v[i] += m.sums[i];
        }
        const QString label = txt::htmlEscape(m.meal) + u' ' + longDate(m.date);
        tableRow(l, QStringLiteral("left"), QStringList{label} + group.cells(), true);
    }
    tableRow(l, QStringLiteral("right"), QStringList{QStringLiteral("Meals Total")} + range.cells(), true);
    l << QStringLiteral("</table>");
    l << QStringLiteral("<WxPrinter PageBreak>");
    l << QStringLiteral("</body></html>");
    return l;
}

QString DailyNutritionReport(const db::Database& user, const QString& userId, const QDate& from, const QDate& to,
                             const QString& day) {
    // Read before the page is made: a failed read leaves the last page as it was.
    const QStringList body = dailyNutritionBody(loadReportFoods(user, userId, from, to));
    return writePage(QStringLiteral("DailyNutrition"), body, day);
}

QString DailyTotalsReport(const db::Database& user, const QString& userId, const QDate& from, const QDate& to,
                          const QString& day) {
    const QStringList body = dailyTotalsBody(loadMealTotals(user, userId, from, to));
    return writePage(QStringLiteral("DailyTotals"), body, day);
}

}  // namespace reports
