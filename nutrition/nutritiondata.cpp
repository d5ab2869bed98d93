/*
 * Reads and writes the foods library and the athlete's log through db::Database, converting
 * between table rows and FoodRow values. Library readers return nutrients, food groups, food list
 * lines, single foods and units. Athlete readers return goals, targets, meal slots, the latest BMR
 * and the day's logged rows. Writers add library foods or saved meals to a day, copy a meal,
 * delete rows and rescale an amount; the writes that add several rows run inside a transaction.
 * Logged rows are matched by User_ID, "Date" and Meal_ID, while saved-meal items sit under Meal_ID
 * 9999 keyed by their "Type" text.
 */
#include "nutrition/nutritiondata.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QStringList>
#include <stdexcept>

namespace nutrition {

namespace {

constexpr qint64 SavedMealRows = 9999;  // Meal_ID of the foods of saved meals
// The library Group_ID to which deleteSavedMeal limits its deletion of foods.
constexpr qint64 SavedMealGroup = 65;

std::optional<double> optionalNumber(const db::Row& r, int column) {
    // A column past the row's end reads as Null, so a short row gives trailing nones instead of an
    // error.
    if (column >= r.columnCount() || r.isNull(column)) return std::nullopt;
    return r.number(column);
}

// An empty QVariant binds as Null, so a Null column stays Null when written.
QVariant variant(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// A daily_nutrition row read with "SELECT *, rowid": 46 columns, then the rowid.
FoodRow dailyRow(const db::Row& r) {
    FoodRow f;
    // The appended rowid is always the last column, so the nutrient loop stops before it.
    const int last = r.columnCount() - 1;
    f.rowId = r.integer(last);
    f.foodId = r.integer(4);
    f.name = r.text(DailyNameColumn);
    f.amount = optionalNumber(r, 6);
    f.measure = r.text(7);
    f.points = optionalNumber(r, 8);
    // Nutrients start right after column DailyNutrientOffset. saveAmountChange writes points to
    // that column and nutrients from the next one on, so both must keep the same offset.
    for (int c = DailyNutrientOffset + 1; c < last; ++c) f.nutrients.push_back(optionalNumber(r, c));
    return f;
}

// A foods row read with "SELECT *": 43 columns.
FoodRow libraryRow(const db::Row& r) {
    FoodRow f;
    f.rowId = r.integer(0);
    // Column 0 serves as both keys of a library food.
    f.foodId = r.integer(0);
    f.name = r.text(FoodsNameColumn);
    f.amount = optionalNumber(r, 3);
    f.measure = r.text(4);
    f.points = optionalNumber(r, 5);
    // Every column after FoodsNutrientOffset, up to the end of the row, is a nutrient.
    for (int c = FoodsNutrientOffset + 1; c < r.columnCount(); ++c) f.nutrients.push_back(optionalNumber(r, c));
    return f;
}

// The values of a new daily_nutrition row in column order.
db::Params newDailyRow(const QString& userId, const QString& date, qint64 mealId, const FoodRow& f) {
    // insertDailyRow names no columns, so this order must match daily_nutrition's column order.
    // storedName keeps TAB, CR and LF out of the stored name.
    db::Params p{userId, date, mealId, QString(), f.foodId, storedName(f.name), variant(f.amount), f.measure,
                 variant(f.points)};
    for (const std::optional<double>& v : f.nutrients) p.push_back(variant(v));
    return p;
}

void insertDailyRow(db::Database& user, const db::Params& values) {
    QString marks = QStringLiteral("?");
    // One placeholder per value, so the number of values must equal the table's column count.
    for (std::size_t i = 1; i < values.size(); ++i) marks += QStringLiteral(", ?");
    user.exec(QStringLiteral("INSERT INTO daily_nutrition VALUES (%1)").arg(marks), values);
}

// The day's rows of one meal, or of the whole day without saved-meal rows.
QString dayCondition(const std::optional<qint64>& mealId) {
    // The placeholders come in the order dayParams pushes them: user, date, then meal when given.
    return mealId ? QStringLiteral("User_ID = ? AND \"Date\" = ? AND Meal_ID = ?")
                  : QStringLiteral("User_ID = ? AND \"Date\" = ? AND Meal_ID <> 9999");
}

db::Params dayParams(const QString& userId, const QString& date, const std::optional<qint64>& mealId) {
    db::Params p{userId, date};
    // The meal id is bound only when the condition has its third placeholder.
    if (mealId) p.push_back(*mealId);
    return p;
}

QString quoted(const QString& column) {
    QString c = column;
    // Inner double quotes are doubled so that any name stays a single SQL identifier.
    c.replace(u'"', QStringLiteral("\"\""));
    return u'"' + c + u'"';
}

}  // namespace

// ---- library

QList<Nutrient> loadNutrients(const db::Database& library) {
    QList<Nutrient> list;
    const db::Rows rows =
        library.select(QStringLiteral("SELECT Nutrient, Measure, RDA FROM Nutrients ORDER BY Nutrient_ID"));
    for (const db::Row r : rows) list.append({r.text(0), r.text(1), optionalNumber(r, 2)});
    return list;
}

QList<FoodGroup> loadFoodGroups(const db::Database& library, const QString& type) {
    QList<FoodGroup> list;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Group_ID, \"Group\" FROM food_groups WHERE \"Type\" = ? ORDER BY \"Group\""), {type});
    for (const db::Row r : rows) list.append({r.integer(0), r.text(1)});
    return list;
}

QList<FoodListEntry> loadFoodList(const db::Database& library, qint64 groupId) {
    QList<FoodListEntry> list;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Food_ID, Name, amount, Measure FROM foods WHERE Group_ID = ? ORDER BY Name"), {groupId});
    list.reserve(rows.size());
    for (const db::Row r : rows) {
        const std::optional<double> amount = optionalNumber(r, 2);
        // The line is name, TAB, amount, blank, measure. A Null amount leaves the TAB followed
        // directly by the blank and the measure.
        list.append({r.integer(0), r.text(1) + u'\t' + (amount ? txt::numberText(*amount) : QString()) + u' ' +
                                       r.text(3)});
    }
    return list;
}

std::optional<FoodRow> loadLibraryFood(const db::Database& library, qint64 foodId) {
    const db::Rows rows = library.select(QStringLiteral("SELECT * FROM foods WHERE Food_ID = ?"), {foodId});
    // A missing food gives none rather than an empty row.
    if (rows.empty()) return std::nullopt;
    return libraryRow(rows.first());
}

std::optional<std::array<double, 3>> libraryFoodPie(const db::Database& library, qint64 foodId) {
    const std::optional<FoodRow> food = loadLibraryFood(library, foodId);
    if (!food) return std::nullopt;
    const std::optional<MacroPercent> split = macroSplit(food->protein(), food->fat(), food->carbs());
    // A food without macronutrient energy gives none, not three zeros.
    if (!split) return std::nullopt;
    return pieValues(split);
}

void deleteSavedMeal(db::Database& library, db::Database& user, qint64 foodId, const QString& name) {
    {
        // The library deletions commit at the end of this block, before the user database is
        // touched. The user deletion is outside this transaction.
        db::Transaction t = library.transaction();
        // Ingredient rows are matched by name with recipe_id 0. The food itself is matched by
        // Food_ID, and only within the saved-meal group.
        library.exec(QStringLiteral("DELETE FROM Recipe_Ingredients WHERE Name = ? AND recipe_id = 0"), {name});
        library.exec(QStringLiteral("DELETE FROM foods WHERE Food_ID = ? AND Group_ID = ?"), {foodId, SavedMealGroup});
        t.commit();
    }
    // Then every stored item of that saved meal is removed: Meal_ID 9999 with Type holding the
    // food id as text, whichever athlete stored it.
    user.exec(QStringLiteral("DELETE FROM daily_nutrition WHERE Meal_ID = ? AND \"Type\" = ?"),
              {SavedMealRows, QString::number(foodId)});
}

QString unitKind(const db::Database& library, const QString& unit) {
    // A unit listed more than once takes its first row by rowid. An unknown unit gives an empty
    // kind.
    const db::Rows rows =
        library.select(QStringLiteral("SELECT \"type\" FROM units WHERE Name = ? ORDER BY rowid LIMIT 1"), {unit});
    return rows.empty() ? QString() : rows.first().text(0);
}

QStringList unitsOfKind(const db::Database& library, const QString& kind) {
    return db::texts(library,
                     QStringLiteral("SELECT Name FROM units WHERE \"type\" = ? AND Name IS NOT NULL ORDER BY rowid"),
                     {kind});
}

// ---- the athlete

std::vector<std::optional<double>> loadNutrientGoals(const db::Database& user, const QString& userId) {
    std::vector<std::optional<double>> goals;
    // Only the athlete's first goals row by rowid is read.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM Nutrient_Goals WHERE User_ID = ? ORDER BY rowid LIMIT 1"), {userId});
    // No row gives an empty vector, which FormatNutrientGrid treats as no goals at all.
    if (rows.empty()) return goals;
    const db::Row r = rows.first();
    // The placeholder at index 0 makes goals[c] hold column c, lining it up with nutrient grid row
    // c. Column 0 itself is not read.
    goals.push_back(std::nullopt);
    for (int c = 1; c < r.columnCount(); ++c) goals.push_back(optionalNumber(r, c));
    return goals;
}

std::optional<Targets> loadTargets(const db::Database& user, const QString& userId) {
    // User_ID is bound here as an integer converted from the text id.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT TargetCals, protein, Fat, Carbs FROM User_Info WHERE User_ID = ?"), {userId.toLongLong()});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    // Each of the four values may be Null on its own.
    return Targets{optionalNumber(r, 0), optionalNumber(r, 1), optionalNumber(r, 2), optionalNumber(r, 3)};
}

QList<MealSlot> shownMealSlots(const db::Database& user, const QString& userId) {
    QList<MealSlot> meals;
    // Slots with Show 0 are left out, and rowid breaks ties in Position.
    for (const db::Row r : user.select(QStringLiteral("SELECT Meal_ID, meal FROM setup_meals WHERE User_ID = ? "
                                                      "AND Show <> 0 ORDER BY \"Position\", rowid"),
                                       {userId.toLongLong()}))
        meals.append({r.integer(0), r.text(1)});
    return meals;
}

QList<MealSlot> loadMealTabs(const db::Database& user, const QString& userId) {
    QList<MealSlot> meals = shownMealSlots(user, userId);
    // An athlete who hides every slot still gets them all.
    if (meals.empty())
        for (const db::Row r : user.select(QStringLiteral("SELECT Meal_ID, meal FROM setup_meals WHERE User_ID = ? "
                                                          "ORDER BY \"Position\", rowid"),
                                           {userId.toLongLong()}))
            meals.append({r.integer(0), r.text(1)});
    // Names are trimmed after whichever query filled the list.
    for (MealSlot& m : meals) m.meal = m.meal.trimmed();
    return meals;
}

std::optional<double> latestBmr(const db::Database& user, const QString& userId) {
    // The newest Date wins, and among rows of the same date the last one stored.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT BMR FROM WeighIn WHERE User_ID = ? ORDER BY \"Date\" DESC, rowid DESC LIMIT 1"),
        {userId});
    if (rows.empty()) return std::nullopt;
    // A latest weigh-in with a Null BMR gives none, the same as no weigh-in. No older BMR is
    // looked for.
    return optionalNumber(rows.first(), 0);
}

// ---- the day's foods

std::vector<FoodRow> loadMealFoods(const db::Database& user, const QString& userId, const QString& date,
                                   std::optional<qint64> mealId) {
    // Stored order: the index on meal slots would otherwise sort the whole day by slot.
    const db::Rows rows =
        user.select(QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE %1 ORDER BY rowid").arg(dayCondition(mealId)),
                    dayParams(userId, date, mealId));
    std::vector<FoodRow> foods;
    foods.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) foods.push_back(dailyRow(r));
    return foods;
}

MacroSums sumMealFoods(const db::Database& user, const QString& userId, const QString& date,
                       std::optional<qint64> mealId) {
    // TOTAL gives 0.0 over no rows or only Nulls. An aggregate without GROUP BY returns one row,
    // so rows.first() always has a row to read.
    const db::Rows rows = user.select(QStringLiteral("SELECT TOTAL(calories), TOTAL(protein), TOTAL(Fat), TOTAL(Carbs) "
                                                     "FROM daily_nutrition WHERE %1")
                                          .arg(dayCondition(mealId)),
                                      dayParams(userId, date, mealId));
    const db::Row r = rows.first();
    return {r.number(0), r.number(1), r.number(2), r.number(3)};
}

std::optional<FoodRow> loadLoggedFood(const db::Database& user, const QString& userId, const QString& date,
                                      std::optional<qint64> mealId, qint64 foodId) {
    // Unlike dayCondition, the day-wide form here does not exclude Meal_ID 9999.
    const QString condition = mealId ? QStringLiteral("User_ID = ? AND \"Date\" = ? AND Meal_ID = ?")
                                     : QStringLiteral("User_ID = ? AND \"Date\" = ?");
    db::Params p = dayParams(userId, date, mealId);
    p.push_back(foodId);
    const db::Rows rows = user.select(
        QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE %1 AND Food_ID = ? ORDER BY rowid LIMIT 1")
            .arg(condition),
        p);
    if (rows.empty()) return std::nullopt;
    // When several rows match, only the first stored one is returned.
    return dailyRow(rows.first());
}

FoodRow logLibraryFood(db::Database& user, const QString& userId, const QString& date, qint64 mealId,
                       const FoodRow& food) {
    db::Transaction t = user.transaction();
    // A row with the same stored name in the same slot is removed first, so logging a food again
    // replaces it instead of adding a second row.
    user.exec(QStringLiteral("DELETE FROM daily_nutrition WHERE User_ID = ? AND \"Date\" = ? AND Meal_ID = ? "
                             "AND Name = ?"),
              {userId, date, mealId, storedName(food.name)});
    insertDailyRow(user, newDailyRow(userId, date, mealId, food));
    FoodRow stored = food;
    stored.name = storedName(food.name);
    // The new rowid is read right after its insert, before the commit.
    stored.rowId = user.lastInsertId();
    t.commit();
    return stored;
}

void planLibraryFood(db::Database& user, const QString& userId, const QStringList& dates, qint64 mealId,
                     const FoodRow& food) {
    db::Transaction t = user.transaction();
    for (const QString& date : dates) {
        // Here the previous row is matched by Food_ID, not by name as in logLibraryFood. One
        // transaction covers every date.
        deleteLoggedFood(user, userId, date, mealId, food.foodId);
        insertDailyRow(user, newDailyRow(userId, date, mealId, food));
    }
    t.commit();
}

std::vector<FoodRow> logSavedMeal(db::Database& user, const QString& userId, const QString& date, qint64 mealId,
                                  qint64 savedMealId) {
    // Saved-meal items are read for any athlete, and before the transaction starts.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE Meal_ID = ? AND \"Type\" = ? ORDER BY rowid"),
        {SavedMealRows, QString::number(savedMealId)});
    std::vector<FoodRow> foods;
    db::Transaction t = user.transaction();
    for (const db::Row r : rows) {
        FoodRow f = dailyRow(r);
        // Each item is copied into the given day and meal. The returned rows carry the new rowids
        // but keep their names as read.
        insertDailyRow(user, newDailyRow(userId, date, mealId, f));
        f.rowId = user.lastInsertId();
        foods.push_back(f);
    }
    t.commit();
    return foods;
}

int deleteLoggedFood(db::Database& user, const QString& userId, const QString& date, qint64 mealId, qint64 foodId) {
    return user.exec(QStringLiteral("DELETE FROM daily_nutrition WHERE User_ID = ? AND \"Date\" = ? AND Meal_ID = ? "
                                    "AND Food_ID = ?"),
                     {userId, date, mealId, foodId});
}

int deleteMealFoods(db::Database& user, const QString& userId, const QString& date, qint64 mealId) {
    return user.exec(QStringLiteral("DELETE FROM daily_nutrition WHERE User_ID = ? AND \"Date\" = ? AND Meal_ID = ?"),
                     {userId, date, mealId});
}

std::vector<FoodRow> pasteMealFoods(db::Database& user, const QString& userId, const QString& fromDate,
                                    qint64 fromMealId, const QString& toDate, qint64 toMealId) {
    // fromMealId converts to a set optional, so dayCondition always limits the source to that one
    // meal.
    db::Transaction t = user.transaction();
    // Read in full before the first copy goes in: a meal pasted onto itself doubles once.
    const db::Rows rows = user.select(QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE %1 ORDER BY rowid")
                                          .arg(dayCondition(fromMealId)),
                                      dayParams(userId, fromDate, fromMealId));
    std::vector<FoodRow> pasted;
    pasted.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) {
        FoodRow f = dailyRow(r);
        insertDailyRow(user, newDailyRow(userId, toDate, toMealId, f));
        // Names are cleaned in the returned rows too; newDailyRow already cleaned the stored ones.
        f.name = storedName(f.name);
        f.rowId = user.lastInsertId();
        pasted.push_back(f);
    }
    t.commit();
    return pasted;
}

// ---- graphs

namespace {
constexpr int FirstGraphColumn = 8;
// Positions 8 to 41 of the table's column list, both included: 34 columns.
constexpr int LastGraphColumn = 41;
}  // namespace

QStringList graphColumns(const db::Database& user) {
    // mid takes up to 34 names starting at position 8, so a table with fewer columns gives fewer
    // names.
    return user.columnNames(QStringLiteral("daily_nutrition")).mid(FirstGraphColumn, LastGraphColumn - FirstGraphColumn + 1);
}

bool hasLoggedFoods(const db::Database& user, const QString& userId) {
    // isValid is true only when a row came back.
    return user.scalar(QStringLiteral("SELECT 1 FROM daily_nutrition WHERE User_ID = ? LIMIT 1"), {userId}).isValid();
}

std::vector<DaySums> dailyColumnSums(const db::Database& user, const QString& userId, const QString& from,
                                     const QString& to, const QStringList& columns) {
    // Column names go into the statement only from the table's own list.
    const QStringList allowed = graphColumns(user);
    QStringList sums;
    for (const QString& c : columns) {
        // One unknown name throws before any statement runs.
        if (!allowed.contains(c)) throw std::invalid_argument("not a column of the nutrition graphs");
        sums << QStringLiteral("TOTAL(%1)").arg(quoted(c));
    }
    // An empty column list returns no days without querying.
    if (sums.isEmpty()) return {};
    // BETWEEN includes both ends and saved-meal rows are excluded. A day without rows in the range
    // is absent from the result, not a day of zeros.
    const db::Rows rows = user.select(QStringLiteral("SELECT \"Date\", %1 FROM daily_nutrition WHERE User_ID = ? "
                                                     "AND \"Date\" BETWEEN ? AND ? AND Meal_ID <> ? "
                                                     "GROUP BY \"Date\" ORDER BY \"Date\"")
                                          .arg(sums.join(QStringLiteral(", "))),
                                      {userId, from, to, SavedMealRows});
    std::vector<DaySums> days;
    days.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) {
        DaySums d{r.text(0), {}};
        // Result column 0 is the date, so result column c holds the sum of columns[c - 1].
        for (int c = 1; c <= int(columns.size()); ++c) d.sums.push_back(r.number(c));
        days.push_back(std::move(d));
    }
    return days;
}

// ---- amount change

std::optional<FoodRow> findAmountRow(const db::Database& user, const AmountTarget& target) {
    db::Rows rows;
    // A saved meal's item is found by its Type key and food alone; a logged food is found by user,
    // meal, date and food.
    if (target.savedMeal)
        // A saved meal's items belong to every athlete, whoever stored them.
        rows = user.select(QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE Meal_ID = ? "
                                          "AND \"Type\" = ? AND Food_ID = ? ORDER BY rowid LIMIT 1"),
                           {SavedMealRows, *target.savedMeal, target.foodId});
    else
        rows = user.select(QStringLiteral("SELECT *, rowid FROM daily_nutrition WHERE User_ID = ? AND Meal_ID = ? "
                                          "AND \"Date\" = ? AND Food_ID = ? ORDER BY rowid LIMIT 1"),
                           {target.userId, target.mealId, target.date, target.foodId});
    // Only the first stored match is used.
    if (rows.empty()) return std::nullopt;
    return dailyRow(rows.first());
}

FoodRow saveAmountChange(db::Database& user, const FoodRow& row, double newAmount, const QString& newMeasure,
                         const QuantityChange& change) {
    FoodRow changed = row;
    changed.amount = newAmount;
    changed.measure = newMeasure;
    // Points and each nutrient scale by the quantity ratio, while amount and measure take the new
    // values as given.
    changed.points = scaleValue(row.points, change);
    for (std::optional<double>& v : changed.nutrients) v = scaleValue(v, change);

    // Points and the nutrients are written by position: the column names come
    // from the table itself.
    const QStringList columns = user.columnNames(QStringLiteral("daily_nutrition"));
    QStringList sets{QStringLiteral("amount = ?"), QStringLiteral("Measure = ?")};
    db::Params values{newAmount, newMeasure};
    // Points go to the column at DailyNutrientOffset, and nutrient i to the column
    // DailyNutrientOffset + 1 + i, matching where dailyRow reads nutrients.
    sets << quoted(columns.value(DailyNutrientOffset)) + QStringLiteral(" = ?");
    values.push_back(variant(changed.points));
    for (std::size_t i = 0; i < changed.nutrients.size(); ++i) {
        const int column = DailyNutrientOffset + 1 + int(i);
        // Nutrients beyond the table's last column are not written.
        if (column >= columns.size()) break;
        sets << quoted(columns[column]) + QStringLiteral(" = ?");
        values.push_back(variant(changed.nutrients[i]));
    }
    // The rowid is the last parameter, after every SET value, for the WHERE clause.
    values.push_back(row.rowId);
    user.exec(QStringLiteral("UPDATE daily_nutrition SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))),
              values);
    // The returned row keeps the original rowId and name.
    return changed;
}

}  // namespace nutrition
