/*
 * Turns the model's listed foods into the text cells of the Nutrition and Nutrients grids, and
 * reads the meal names for the filters. Both builders walk Model::listedFoods() once and write
 * each number through a Writer, which formats each distinct value only once. The Nutrition footers
 * sum the stored values. The Nutrients footers sum the values as their cells show them, read back
 * by shownTenths. Averages go through averageText, which rounds before it formats.
 */
#include "summary/nutritiontables.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QHash>
#include <QLocale>

namespace summary {

namespace {

// One decimal at most, with group separators: shownTenths reads cells in this shape and stops
// after the first decimal digit.
const QString Pattern = QStringLiteral("#,##0.#");

// Years of foods repeat a few thousand values: each is written once.
class Writer {
public:
    // Keyed by the exact double. Each caller uses the returned text before its next call, since a
    // later insert may rehash the table.
    const QString& operator()(double v) {
        auto found = texts_.constFind(v);
        if (found == texts_.constEnd()) found = texts_.insert(v, txt::format(v, Pattern));
        return *found;
    }

private:
    QHash<double, QString> texts_;
};

// The tenths a cell written in the pattern shows (group separators skipped),
// a whole number held exactly in a double far beyond any nutrient's amount.
double shownTenths(const QString& text, QChar point) {
    // With point '.': "1,234.5" gives 12345, "12" gives 120 (a whole number is scaled by ten), and
    // "-0.5" gives -5.
    double n = 0;
    // Counts the digits read after the point; -1 means no point yet.
    int decimals = -1;
    bool negative = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            if (decimals >= 1) break;  // the pattern writes one decimal at most
            n = n * 10 + c.digitValue();
            if (decimals >= 0) ++decimals;
        } else if (c == point) {
            decimals = 0;
        } else if (c == u'-') {
            negative = true;
        }
    }
    if (decimals < 1) n *= 10;
    return negative ? -n : n;
}

// Rounds to one decimal, a half going to even, before formatting: a sum of 0.5 over 2 gives 0.25,
// which shows as 0.2.
QString averageText(double sum, double by) { return txt::format(txt::roundHalfEven(sum / by, 1), Pattern); }

}  // namespace

// A Null amount reads as 0. A measure of only blanks counts as none, so the cell takes the grouped
// pattern. Otherwise the cell is the number's plain text, a blank and the measure, e.g. 1.5 and
// "cup".
QString amountText(const std::optional<double>& amount, const QString& measure) {
    const double a = amount.value_or(0);
    if (measure.trimmed().isEmpty()) return txt::format(a, Pattern);
    return txt::numberText(a) + u' ' + measure;
}

NutritionTable nutritionTable(const Model& model) {
    NutritionTable t;
    // Raw sums, in the order calories, protein, fat, carbohydrate, points; a Null value shows as 0
    // and adds 0.
    std::array<double, 5> sums{};
    qint64 count = 0;
    Writer write;
    QDate day;
    QString dayText;
    const std::vector<const FoodRow*> foods = model.listedFoods();
    t.rows.reserve(foods.size());
    for (const FoodRow* f : foods) {
        // The foods come grouped by day, so the date is formatted once per day.
        if (f->day != day) {
            day = f->day;
            dayText = txt::shortDate(day);
        }
        const std::array<double, 5> values = {f->calories.value_or(0), f->protein.value_or(0), f->fat.value_or(0),
                                              f->carbs.value_or(0), f->points.value_or(0)};
        Cells cells;
        cells.reserve(9);
        cells << dayText << f->name << amountText(f->amount, f->measure);
        for (std::size_t i = 0; i < values.size(); ++i) {
            cells << write(values[i]);
            sums[i] += values[i];
        }
        // A food without a key shows 0.
        cells << QString::number(f->foodId.value_or(0));
        t.rows.push_back(std::move(cells));
        ++count;
    }
    const double days = double(model.range.days());
    for (const double sum : sums) {
        t.totals[0] << txt::format(sum, Pattern);
        // Average/Day divides by every day of the range, days without foods included. With no
        // listed foods, both averages are written as "0".
        t.totals[1] << (count ? averageText(sum, days) : QStringLiteral("0"));
        t.totals[2] << (count ? averageText(sum, double(count)) : QStringLiteral("0"));
    }
    // The meal filter applies here, unlike in Model::caloriesEaten.
    t.calories = sums[0];
    return t;
}

NutrientsTable nutrientsTable(const Model& model, const std::vector<FieldChoice>& shown) {
    NutrientsTable t;
    const QChar point = QLocale().decimalPoint().front();
    // Sums in tenths as shown: three cells showing 0.3 total 0.9 whatever their stored values, and
    // whole numbers of tenths add exactly.
    std::vector<double> tenths(shown.size(), 0);
    Writer write;
    const QString zero = QStringLiteral("0");
    const std::vector<const FoodRow*> foods = model.listedFoods();
    t.rows.reserve(foods.size());
    QDate day;
    QString dayText;
    for (const FoodRow* f : foods) {
        if (f->day != day) {
            day = f->day;
            dayText = txt::isoDate(day);
        }
        Cells cells;
        cells.reserve(qsizetype(shown.size()) + 2);
        cells << dayText << f->name;
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const std::optional<double> v = f->nutrient(shown[c].fNumber);
            // A missing nutrient shows 0 and adds nothing, yet its food still counts in
            // Average/Item.
            if (!v) {
                cells << zero;
                continue;
            }
            const QString& text = write(*v);
            cells << text;
            tenths[c] += shownTenths(text, point);
        }
        t.rows.push_back(std::move(cells));
    }
    t.totals[0] << QStringLiteral("Total");
    t.totals[1] << QStringLiteral("Average/Day");
    t.totals[2] << QStringLiteral("Average/Item");
    const double days = double(model.range.days());
    const double items = double(foods.size());
    for (const double n : tenths) {
        const double sum = n / 10;
        t.totals[0] << txt::format(txt::roundHalfEven(sum, 1), Pattern);
        t.totals[1] << averageText(sum, days);
        // No listed foods: 0 in the pattern, with no division by zero.
        t.totals[2] << (items > 0 ? averageText(sum, items) : txt::format(0, Pattern));
    }
    return t;
}

QStringList mealNames(const db::Database& user, const QString& athlete, bool byPosition) {
    // The athlete key is bound as an integer; Meal_ID orders slots of equal position or name.
    return db::texts(user,
                     byPosition ? QStringLiteral("SELECT meal FROM setup_meals WHERE User_ID = ? "
                                                 "ORDER BY \"Position\", Meal_ID")
                                : QStringLiteral("SELECT meal FROM setup_meals WHERE User_ID = ? "
                                                 "ORDER BY meal, Meal_ID"),
                     {athlete.toLongLong()});
}

}  // namespace summary
