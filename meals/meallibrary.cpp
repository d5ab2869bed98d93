/*
 * Reads and writes saved meals across two databases: each meal record in the library's foods
 * table, and its item rows in the user database's daily_nutrition table. Column positions come
 * from the fixed constants at the top. Item lines are parsed by tab field number when they are
 * written back as rows. Each writer that touches both databases opens the library transaction
 * before the user one, and it commits the user one before the library one.
 */
#include "meals/meallibrary.h"

#include "base/procedures.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutritiondata.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QLocale>

namespace meals {

namespace {

// Field positions of an item line (from 1).
constexpr int NameField = 2;
constexpr int AmountField = 3;
// Fields 4 to 7 hold calories to carbohydrate and field 8 holds points, so replaceItems reads
// points first and then 4 up to 7.
constexpr int FirstValueField = 4;  // calories, protein, fat, carbohydrate, then points
constexpr int PointsField = 8;
// Fields 9 to 41 give 33 further nutrients.
constexpr int FirstOtherField = 9;  // the nutrients after carbohydrate
constexpr int LastField = 41;
// daily_nutrition positions of what a line stores.
constexpr int DailyColumns = 46;
// In daily_nutrition, points comes before the nutrients: column 8, then the nutrients from column
// 9.
constexpr int DailyPoints = 8;
constexpr int FirstDailyNutrient = 9;
// foods positions of the meal record's values.
constexpr int FirstFoodsNutrient = 6;
// In foods, points is column 5 and the nutrients start at column 6.
constexpr int FoodsPoints = 5;

std::optional<double> optionalNumber(const db::Row& r, int column) {
    // A column past the row's end reads the same as a Null, so short rows give missing values
    // instead of failing.
    if (column >= r.columnCount() || r.isNull(column)) return std::nullopt;
    return r.number(column);
}

QVariant variant(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// Makes an SQL identifier: a column named a"b becomes "a""b".
QString quoted(const QString& column) {
    QString c = column;
    c.replace(u'"', QStringLiteral("\"\""));
    return u'"' + c + u'"';
}

// Each field ends with its own TAB, the last one too.
QString field(const QString& number) { return number + u'\t'; }
QString numberField(const std::optional<double>& v) { return field(v ? txt::numberText(*v) : QString()); }

// A daily_nutrition row read with "SELECT *, rowid".
nutrition::FoodRow dailyRow(const db::Row& r) {
    nutrition::FoodRow f;
    // The rowid that the query adds is the last column, so the nutrients run from column 9 up to,
    // but not including, it.
    const int last = r.columnCount() - 1;
    f.rowId = r.integer(last);
    f.foodId = r.integer(4);
    f.name = r.text(5);
    f.amount = optionalNumber(r, 6);
    f.measure = r.text(7);
    f.points = optionalNumber(r, DailyPoints);
    for (int c = FirstDailyNutrient; c < last; ++c) f.nutrients.push_back(optionalNumber(r, c));
    return f;
}

// Adds one item row of the meal: User_ID, Date, 9999, the key, then the food's
// values by position.
void insertItemRow(db::Statement& insert, const QString& userId, const QString& day, qint64 key, qint64 foodId,
                   const QVariant& name, const QVariant& amount, const QVariant& measure, db::Params values) {
    // The eight leading values are User_ID, Date, the saved-meal Meal_ID, the key as digits for
    // Type, Food_ID, name, amount and measure. resize then pads with default (Null) values, or
    // drops the extra ones, to give exactly 46.
    db::Params p{userId, day, SavedMealRows, QString::number(key), foodId, name, amount, measure};
    for (QVariant& v : values) p.push_back(std::move(v));
    p.resize(DailyColumns);
    insert.exec(p);
}

QString insertSql() {
    QString marks = QStringLiteral("?");
    // One mark plus 45 more gives the 46 placeholders.
    for (int i = 1; i < DailyColumns; ++i) marks += QStringLiteral(", ?");
    return QStringLiteral("INSERT INTO daily_nutrition VALUES (%1)").arg(marks);
}

// Replaces the meal's item rows by the lines: the name as it stands, the
// amount and measure split at the first blank of field 3 (both Null without
// one), calories to points as written (Null when empty), the other nutrients
// as numbers.
void replaceItems(db::Database& user, const MealSave& meal) {
    // Deleting first turns the save into a replace: every old item row of this key goes, whoever
    // stored it.
    user.exec(QStringLiteral("DELETE FROM daily_nutrition WHERE Meal_ID = ? AND \"Type\" = ?"),
              {SavedMealRows, QString::number(meal.key)});
    db::Statement insert(user, insertSql());
    for (const ItemLine& item : meal.items) {
        const QString amountMeasure = GetTabField(item.line, AmountField);
        // Only the first blank splits: "2 cups sliced" gives amount 2 and measure "cups sliced".
        const int blank = amountMeasure.indexOf(u' ');
        QVariant amount, measure;
        if (blank >= 0) {
            amount = numberIn(amountMeasure.left(blank));
            measure = amountMeasure.mid(blank + 1);
        }
        // points lies before calories in the table, after carbohydrate in the line.
        db::Params values;
        const QString pointsText = GetTabField(item.line, PointsField);
        values.push_back(pointsText.isEmpty() ? QVariant() : QVariant(numberIn(pointsText)));
        for (int f = FirstValueField; f < PointsField; ++f) {
            const QString text = GetTabField(item.line, f);
            values.push_back(text.isEmpty() ? QVariant() : QVariant(numberIn(text)));
        }
        // These nutrients never become Null, because an empty field reads as 0 through numberIn.
        for (int f = FirstOtherField; f <= LastField; ++f) values.push_back(numberIn(GetTabField(item.line, f)));
        insertItemRow(insert, meal.userId, meal.day, meal.key, item.foodId, GetTabField(item.line, NameField), amount,
                      measure, std::move(values));
    }
}

// The record's value columns from the totals, points 0; with a name also the
// name, amount 1 and "meal(s)". False when the record no longer exists.
bool writeRecord(db::Database& library, qint64 key, const std::optional<QString>& name,
                 const std::vector<double>& totals) {
    // Column names are read from the table, so the value columns are addressed by position.
    const QStringList columns = library.columnNames(QStringLiteral("foods"));
    QStringList sets;
    db::Params values;
    if (name) {
        sets << QStringLiteral("Group_ID = ?") << QStringLiteral("Name = ?") << QStringLiteral("amount = ?")
             << QStringLiteral("Measure = ?");
        values.insert(values.end(), {SavedMealGroup, *name, 1, QStringLiteral("meal(s)")});
    }
    sets << quoted(columns.value(FoodsPoints)) + QStringLiteral(" = ?");
    values.push_back(0);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const int column = FirstFoodsNutrient + int(i);
        // Totals past the table's last column are dropped.
        if (column >= columns.size()) break;
        sets << quoted(columns[column]) + QStringLiteral(" = ?");
        values.push_back(totals[i]);
    }
    // The key and the group come last, matching the order of the WHERE placeholders.
    values.push_back(key);
    values.push_back(SavedMealGroup);
    // No changed row, and so false, when no record with that key exists in the saved meals' group.
    return library.exec(QStringLiteral("UPDATE foods SET %1 WHERE Food_ID = ? AND Group_ID = ?")
                            .arg(sets.join(QStringLiteral(", "))),
                        values) > 0;
}

std::vector<double> totalsOf(const std::vector<nutrition::FoodRow>& items, int rows) {
    // Entry r - 1 sums nutrient(r) over every item; a negative row count gives an empty vector.
    std::vector<double> totals(std::size_t(std::max(rows, 0)), 0.0);
    for (const nutrition::FoodRow& item : items)
        for (int r = 1; r <= rows; ++r) totals[std::size_t(r - 1)] += item.nutrient(r);
    return totals;
}

}  // namespace

// ---- item lines

QString itemLine(const nutrition::FoodRow& row) { return nutrition::changedFoodLine(row); }

QString addedItemLine(const nutrition::FoodRow& food) {
    const auto rounded = [](const std::optional<double>& v) -> std::optional<double> {
        if (!v) return std::nullopt;
        return txt::roundHalfEven(*v, 2);
    };
    QString line = field(QString::number(food.foodId)) + field(food.name) +
                   field(nutrition::amountText(food.amount, food.measure));
    // The first four nutrients come before points in the line; a missing one becomes an empty
    // field.
    for (std::size_t i = 0; i < 4; ++i)
        line += numberField(rounded(i < food.nutrients.size() ? food.nutrients[i] : std::nullopt));
    line += numberField(rounded(food.points));
    // The remaining nutrients are written unrounded.
    for (std::size_t i = 4; i < food.nutrients.size(); ++i) line += numberField(food.nutrients[i]);
    return line;
}

double numberIn(const QString& text) {
    bool ok = false;
    // The current locale's reading of the trimmed text wins; with a comma decimal locale, "1,5"
    // gives 1.5. Otherwise txt::val reads the number at the start.
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? v : txt::val(text);
}

MacroGrams itemMacros(const QList<ItemLine>& items) {
    MacroGrams g;
    for (const ItemLine& item : items) {
        // Fields 5, 6 and 7 hold protein, fat and carbohydrate.
        g.protein += numberIn(GetTabField(item.line, 5));
        g.fat += numberIn(GetTabField(item.line, 6));
        g.carbs += numberIn(GetTabField(item.line, 7));
    }
    return g;
}

std::vector<double> addToTotals(const std::vector<double>& totals, const nutrition::FoodRow& food) {
    std::vector<double> sum = totals;
    // Entry i takes nutrient i + 1 and goes through addToAmount, which rounds at each step.
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = nutrition::addToAmount(sum[i], food.nutrient(int(i) + 1));
    return sum;
}

// ---- reading

QList<SavedMeal> loadSavedMeals(const db::Database& library) {
    QList<SavedMeal> meals;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Food_ID, Name FROM foods WHERE Group_ID = ? ORDER BY Name, Food_ID"), {SavedMealGroup});
    for (const db::Row r : rows) meals.append({r.integer(0), r.text(1)});
    return meals;
}

std::optional<nutrition::FoodRow> loadMealRecord(const db::Database& library, qint64 key) {
    const db::Rows rows =
        library.select(QStringLiteral("SELECT * FROM foods WHERE Group_ID = ? AND Food_ID = ?"), {SavedMealGroup, key});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    nutrition::FoodRow f;
    // Both rowId and foodId take the Food_ID; columns 2 to 4 give the name, amount and measure.
    f.rowId = f.foodId = r.integer(0);
    f.name = r.text(2);
    f.amount = optionalNumber(r, 3);
    f.measure = r.text(4);
    f.points = optionalNumber(r, FoodsPoints);
    // Every column from 6 to the end becomes a nutrient.
    for (int c = FirstFoodsNutrient; c < r.columnCount(); ++c) f.nutrients.push_back(optionalNumber(r, c));
    return f;
}

std::vector<nutrition::FoodRow> loadMealItems(const db::Database& user, qint64 key) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE Meal_ID = ? AND \"Type\" = ? ORDER BY rowid"),
        {SavedMealRows, QString::number(key)});
    std::vector<nutrition::FoodRow> items;
    items.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) items.push_back(dailyRow(r));
    return items;
}

std::vector<double> itemTotals(const db::Database& user, qint64 key, int rows) {
    return totalsOf(loadMealItems(user, key), rows);
}

// ---- writing

qint64 createMealRecord(db::Database& library, const QString& name) {
    library.exec(QStringLiteral("INSERT INTO foods (Group_ID, Name, amount, Measure) VALUES (?, ?, 1, 'meal(s)')"),
                 {SavedMealGroup, name});
    return library.lastInsertId();
}

bool storeMealTotals(db::Database& library, qint64 key, const std::vector<double>& totals) {
    return writeRecord(library, key, std::nullopt, totals);
}

bool saveMeal(db::Database& library, db::Database& user, const MealSave& meal, const std::vector<double>& totals) {
    db::Transaction records = library.transaction();
    // A false result returns with the library transaction uncommitted and the item rows untouched.
    if (!writeRecord(library, meal.key, meal.name, totals)) return false;
    db::Transaction items = user.transaction();
    replaceItems(user, meal);
    items.commit();
    records.commit();
    return true;
}

std::vector<double> saveRemainingItems(db::Database& library, db::Database& user, const MealSave& meal, int rows) {
    db::Transaction records = library.transaction();
    // When the record is gone, the totals of the rows as still stored are returned and nothing is
    // written.
    if (!loadMealRecord(library, meal.key)) return itemTotals(user, meal.key, rows);
    db::Transaction items = user.transaction();
    replaceItems(user, meal);
    // The totals are read back from the rows just written, so they match what replaceItems stored.
    const std::vector<double> totals = itemTotals(user, meal.key, rows);
    writeRecord(library, meal.key, meal.name, totals);
    items.commit();
    records.commit();
    return totals;
}

bool addMealItem(db::Database& library, db::Database& user, const MealSave& meal, const nutrition::FoodRow& food,
                 const std::vector<double>& totals) {
    db::Transaction records = library.transaction();
    // The update's result is only reported; the item row is inserted either way.
    const bool stored = writeRecord(library, meal.key, std::nullopt, totals);
    db::Transaction items = user.transaction();
    db::Statement insert(user, insertSql());
    // Points goes first and the nutrients follow, in the table's column order.
    db::Params values{variant(food.points)};
    for (const std::optional<double>& v : food.nutrients) values.push_back(variant(v));
    insertItemRow(insert, meal.userId, meal.day, meal.key, food.foodId, nutrition::storedName(food.name),
                  variant(food.amount), food.measure, std::move(values));
    items.commit();
    records.commit();
    return stored;
}

void deleteMeal(db::Database& library, db::Database& user, qint64 key, const QString& name) {
    db::Transaction records = library.transaction();
    // The record is deleted only when both the key and the name match.
    library.exec(QStringLiteral("DELETE FROM foods WHERE Group_ID = ? AND Name = ? AND Food_ID = ?"),
                 {SavedMealGroup, name, key});
    db::Transaction items = user.transaction();
    user.exec(QStringLiteral("DELETE FROM daily_nutrition WHERE Meal_ID = ? AND \"Type\" = ?"),
              {SavedMealRows, QString::number(key)});
    items.commit();
    records.commit();
}

qint64 saveLoggedMeal(db::Database& library, db::Database& user, const QString& name, const QString& userId,
                      const LoggedMeal& from, const QString& day, int rows) {
    const std::vector<nutrition::FoodRow> logged = nutrition::loadMealFoods(user, userId, from.date, from.mealId);
    MealSave meal{0, name, userId, day, {}};
    std::vector<double> totals(std::size_t(std::max(rows, 0)), 0.0);
    for (nutrition::FoodRow f : logged) {
        // Names are trimmed before their lines are built.
        f.name = f.name.trimmed();
        meal.items.append({f.foodId, itemLine(f)});
        totals = addToTotals(totals, f);
    }
    db::Transaction records = library.transaction();
    // The new record's key becomes the Type of every item row written below.
    meal.key = createMealRecord(library, name);
    storeMealTotals(library, meal.key, totals);
    db::Transaction items = user.transaction();
    replaceItems(user, meal);
    items.commit();
    records.commit();
    return meal.key;
}

}  // namespace meals
