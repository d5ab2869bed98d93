/*
 * Reads and writes recipes in the shared library database and keeps each recipe's foods row in
 * step with its ingredients. recipeTotals looks up each ingredient's food, scales its value
 * columns through ingredientShare by unit conversion factors, and sums them. writeRecipeFoodRow
 * stores those sums on the foods row found by category and recipe name. saveRecipe and
 * updateRecipeFoodRow run the two in sequence, so a changed title or ingredient list needs one of
 * them afterwards for the food row to match.
 */
#include "meals/recipes.h"

#include "base/globals.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QHash>

#include <cmath>

namespace meals {

namespace {

// Measure written on every recipe food row, so its amount reads as a number of servings.
const QString ServingMeasure = QStringLiteral("serving(s)");

// The foods columns by position, quoted for SQL ("Fat-Saturated" and the like).
QStringList foodsColumns(const db::Database& library) {
    QStringList quoted;
    for (const QString& c : library.columnNames(QStringLiteral("foods"))) quoted << u'"' + c + u'"';
    return quoted;
}

QString amountOf(const db::Row& r, int column) {
    return r.isNull(column) ? QString() : txt::numberText(r.number(column));
}

QList<FoodLine> foodLines(const db::Rows& rows) {
    QList<FoodLine> lines;
    lines.reserve(rows.size());
    for (const db::Row r : rows) lines.append({r.integer(0), r.text(1) + u'\t' + amountOf(r, 2) + u' ' + r.text(3)});
    return lines;
}

// Zero, infinity and NaN all become 1 (NaN passes the == 0 test but fails isfinite), so the stored
// yield is finite and nonzero.
double storedYield(double yield) { return yield == 0 || !std::isfinite(yield) ? 1 : yield; }

}  // namespace

// ---- totals

std::optional<FoodValues> ingredientShare(const IngredientShareInput& in) {
    // Example: a food listed as 4 of a measure with factor 1, with an ingredient of 2 at factor 1,
    // gives scale 2 x 1 / (4 x 1) = 0.5, so a value of 150 adds 75.
    const double base = in.foodAmount * in.foodFactor;
    // A zero or non-finite base would divide to infinity or NaN; the caller names such an
    // ingredient in skipped.
    if (base == 0 || !std::isfinite(base)) return std::nullopt;
    const double scale = in.quantity * in.unitFactor / base;
    // Catches a huge quantity or factor overflowing even when the base is finite.
    if (!std::isfinite(scale)) return std::nullopt;
    FoodValues share{};
    for (int j = 0; j < ValueCount; ++j) {
        const double v = txt::roundHalfEven(scale * in.values[j], 2);
        // One non-finite value, from a stored infinity or NaN, counts as 0 instead of spoiling
        // that total.
        share[j] = std::isfinite(v) ? v : 0;
    }
    return share;
}

AmountText splitAmountText(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    if (blank < 0) return {t, QString()};
    // Only the first blank splits: "1  large egg" gives "1" and "large egg" after the inner trims;
    // "3" gives "3" and an empty measure.
    return {t.left(blank).trimmed(), t.mid(blank + 1).trimmed()};
}

RecipeTotals recipeTotals(const db::Database& library, const std::vector<IngredientEntry>& ingredients) {
    RecipeTotals result;
    // The units once, as the database compares their names (letter case aside).
    QHash<QString, double> factors;
    // Rows come newest first and QHash::insert replaces, so among unit names that differ only in
    // case, the one with the lowest rowid wins.
    for (const db::Row u : library.select(QStringLiteral("SELECT Name, Conversion FROM units ORDER BY rowid DESC")))
        factors.insert(u.text(0).toLower(), u.isNull(1) ? 1.0 : u.number(1));
    const auto unitFactor = [&factors](const QString& unit) { return factors.value(unit.toLower(), 1.0); };
    for (const IngredientEntry& e : ingredients) {
        const AmountText amount = splitAmountText(e.amountText);
        // SELECT * is read by position: column 3 is the food's amount, 4 its measure, 5 onward its
        // values.
        const db::Rows rows = library.select(QStringLiteral("SELECT * FROM foods WHERE Food_ID = ?"), {e.foodId});
        // Unlike an unscalable food, a vanished one is not listed in skipped.
        if (rows.empty()) continue;
        const db::Row food = rows.first();
        IngredientShareInput in;
        in.quantity = txt::val(amount.quantity);
        in.foodAmount = food.number(3);
        in.foodFactor = unitFactor(food.text(4));
        // A quantity without a measure is taken in the food's own measure.
        in.unitFactor = amount.measure.isEmpty() ? in.foodFactor : unitFactor(amount.measure);
        // A foods table with fewer columns leaves the remaining values at 0; columns past 42 are
        // not read.
        for (int c = FirstValueColumn; c < std::min(food.columnCount(), FoodsColumnCount); ++c)
            in.values[valueIndex(c)] = food.number(c);
        const std::optional<FoodValues> share = ingredientShare(in);
        if (!share) {
            result.skipped << e.foodName;
            continue;
        }
        for (int j = 0; j < ValueCount; ++j) result.totals[j] += (*share)[j];
    }
    return result;
}

void writeRecipeFoodRow(db::Database& library, qint64 groupId, const QString& name, double yield,
                        const FoodValues& totals) {
    const QStringList columns = foodsColumns(library);
    db::Transaction t = library.transaction();
    // Only the lowest Food_ID of that group and name is written; loadRecipeFoodTotals reads the
    // same row by the same ordering.
    const QVariant found = library.scalar(
        QStringLiteral("SELECT Food_ID FROM foods WHERE Group_ID = ? AND Name = ? ORDER BY Food_ID LIMIT 1"),
        {groupId, name});
    qint64 foodId = 0;
    if (found.isValid()) {
        foodId = found.toLongLong();
    } else {
        // The new row gets only group and name here; the UPDATE below fills the other written
        // columns.
        library.exec(QStringLiteral("INSERT INTO foods (Group_ID, Name) VALUES (?, ?)"), {groupId, name});
        foodId = library.lastInsertId();
    }
    QStringList sets{QStringLiteral("Group_ID = ?"), QStringLiteral("Name = ?"), QStringLiteral("amount = ?"),
                     QStringLiteral("Measure = ?")};
    // Parameter order must match sets: the four fixed columns, one total per value column, then
    // the Food_ID for WHERE.
    db::Params values{groupId, name, yield, ServingMeasure};
    // Bounded by both the table's column count and FoodsColumnCount, so columns[c] always pairs
    // with totals[valueIndex(c)].
    for (int c = FirstValueColumn; c < std::min<qsizetype>(columns.size(), FoodsColumnCount); ++c) {
        sets << columns[c] + QStringLiteral(" = ?");
        values.push_back(totals[valueIndex(c)]);
    }
    values.push_back(foodId);
    library.exec(QStringLiteral("UPDATE foods SET %1 WHERE Food_ID = ?").arg(sets.join(QStringLiteral(", "))), values);
    t.commit();
}

// ---- recipes

QList<RecipeEntry> recipesOfCategory(const db::Database& library, qint64 groupId) {
    QList<RecipeEntry> list;
    // DISTINCT covers name and id together, so two same-named recipes of one category both appear,
    // ordered by recipe_id.
    const db::Rows rows = library.select(
        QStringLiteral("SELECT DISTINCT Recipe_name, recipe_id FROM recipe_titles WHERE Category = ? "
                       "ORDER BY Recipe_name, recipe_id"),
        {groupId});
    for (const db::Row r : rows) list.append({r.integer(1), r.text(0)});
    return list;
}

std::optional<RecipeTitle> loadRecipeTitle(const db::Database& library, qint64 recipeId) {
    const db::Rows rows = library.select(
        QStringLiteral("SELECT recipe_id, Recipe_name, Category, yield, Source, Instructions FROM recipe_titles "
                       "WHERE recipe_id = ?"),
        {recipeId});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    return RecipeTitle{r.integer(0), r.text(1), r.integer(2), r.number(3), r.text(4), r.text(5)};
}

QString instructionsForDisplay(const QString& stored) {
    // Works on a copy because QString::replace changes its string in place; "Mix~Bake" becomes
    // "Mix", CR LF, "Bake".
    QString text = stored;
    return text.replace(u'~', QStringLiteral("\r\n"));
}

std::vector<Ingredient> loadIngredients(const db::Database& library, qint64 recipeId) {
    std::vector<Ingredient> list;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Food_ID, Food_name, amount, Measure, Preparation FROM Recipe_Ingredients "
                       "WHERE recipe_id = ? ORDER BY rowid"),
        {recipeId});
    for (const db::Row r : rows) list.push_back({r.integer(0), r.text(1), r.text(2), r.text(3), r.text(4)});
    return list;
}

QString ingredientLine(const QString& amount, const QString& measure, const QString& foodName,
                       const QString& preparation) {
    // Example: "2", "cup", "Flour", "sifted" gives "2 cup", TAB, "Flour", TAB, "sifted"; an empty
    // measure leaves a trailing blank after the amount.
    return amount + u' ' + measure + u'\t' + foodName + u'\t' + preparation;
}

QString ingredientLine(const Ingredient& i) { return ingredientLine(i.amount, i.measure, i.foodName, i.preparation); }

std::optional<StoredTotals> loadRecipeFoodTotals(const db::Database& library, qint64 groupId, const QString& name) {
    // Same first-row ordering as writeRecipeFoodRow, so it reads the row that function writes.
    const db::Rows rows = library.select(
        QStringLiteral("SELECT points, calories, protein, Fat, Carbs FROM foods WHERE Group_ID = ? AND Name = ? "
                       "ORDER BY Food_ID LIMIT 1"),
        {groupId, name});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    return StoredTotals{r.number(0), r.number(1), r.number(2), r.number(3), r.number(4)};
}

bool recipeNameTaken(const db::Database& library, const QString& name) {
    // Both sides are trimmed and compared NOCASE, so " Chili " matches a stored "chili".
    return library
        .scalar(QStringLiteral("SELECT 1 FROM recipe_titles WHERE trim(Recipe_name) = ? COLLATE NOCASE LIMIT 1"),
                {name.trimmed()})
        .isValid();
}

std::optional<qint64> addRecipe(db::Database& library, const QString& name, qint64 category) {
    db::Transaction t = library.transaction();
    // The check and the insert share one transaction; a taken name returns before commit.
    if (recipeNameTaken(library, name)) return std::nullopt;
    library.exec(QStringLiteral("INSERT INTO recipe_titles (Recipe_name, Category, yield, Source, Instructions) "
                                "VALUES (?, ?, 1, '', '')"),
                 {name.trimmed(), category});
    const qint64 id = library.lastInsertId();
    t.commit();
    return id;
}

RecipeTotals updateRecipeFoodRow(db::Database& library, const RecipeTitle& title,
                                 const std::vector<IngredientEntry>& ingredients) {
    // Totals are computed before anything is written; writeRecipeFoodRow then opens its own
    // transaction.
    RecipeTotals totals = recipeTotals(library, ingredients);
    writeRecipeFoodRow(library, title.category, title.name, storedYield(title.yield), totals.totals);
    return totals;
}

SavedRecipe saveRecipe(db::Database& library, RecipeTitle title, const std::vector<IngredientEntry>& ingredients) {
    title.yield = storedYield(title.yield);
    title.source = title.source.trimmed().left(MaxSourceLength);
    title.instructions = title.instructions.trimmed().left(MaxInstructionsLength);
    db::Transaction t = library.transaction();
    // One parameter list serves both the UPDATE and the INSERT, since each puts recipe_id last.
    const db::Params values{title.name, title.category, title.yield, title.source, title.instructions, title.recipeId};
    const int changed = library.exec(QStringLiteral("UPDATE recipe_titles SET Recipe_name = ?, Category = ?, yield = ?, "
                                                    "Source = ?, Instructions = ? WHERE recipe_id = ?"),
                                     values);
    if (changed == 0)
        library.exec(QStringLiteral("INSERT INTO recipe_titles (Recipe_name, Category, yield, Source, Instructions, "
                                    "recipe_id) VALUES (?, ?, ?, ?, ?, ?)"),
                     values);
    // The food row is rewritten with the normalized yield before this transaction commits.
    SavedRecipe saved{title, updateRecipeFoodRow(library, title, ingredients)};
    t.commit();
    return saved;
}

void deleteRecipe(db::Database& library, qint64 recipeId, qint64 groupId, const QString& name) {
    db::Transaction t = library.transaction();
    // Ingredient rows go first, then every foods row of that group and name, then the title.
    library.exec(QStringLiteral("DELETE FROM Recipe_Ingredients WHERE recipe_id = ?"), {recipeId});
    library.exec(QStringLiteral("DELETE FROM foods WHERE Group_ID = ? AND Name = ?"), {groupId, name});
    library.exec(QStringLiteral("DELETE FROM recipe_titles WHERE recipe_id = ?"), {recipeId});
    t.commit();
}

// ---- ingredients

bool addIngredient(db::Database& library, qint64 recipeId, const QString& recipeName, const Ingredient& i) {
    db::Transaction t = library.transaction();
    // A missing food returns false before commit, so the insert never runs.
    if (!library.scalar(QStringLiteral("SELECT 1 FROM foods WHERE Food_ID = ?"), {i.foodId}).isValid()) return false;
    // Name holds the recipe's name on each ingredient row; the preparation is trimmed and cut to
    // its limit, the amount trimmed, the measure kept as given.
    library.exec(QStringLiteral("INSERT INTO Recipe_Ingredients (recipe_id, Preparation, Food_ID, Name, Food_name, "
                                "amount, Measure) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {recipeId, i.preparation.trimmed().left(MaxPreparationLength), i.foodId, recipeName, i.foodName,
                  i.amount.trimmed(), i.measure});
    t.commit();
    return true;
}

bool updateIngredient(db::Database& library, qint64 recipeId, const Ingredient& i) {
    // Rows match by food and recipe, so a food listed twice in one recipe has both rows updated.
    return library.exec(QStringLiteral("UPDATE Recipe_Ingredients SET amount = ?, Measure = ?, Preparation = ? "
                                       "WHERE Food_ID = ? AND recipe_id = ?"),
                        {i.amount.trimmed(), i.measure, i.preparation.trimmed().left(MaxPreparationLength), i.foodId,
                         recipeId}) > 0;
}

void removeIngredient(db::Database& library, qint64 recipeId, qint64 foodId) {
    // Removes every row of that food in the recipe; the recipe's food row totals are left as they
    // were.
    library.exec(QStringLiteral("DELETE FROM Recipe_Ingredients WHERE recipe_id = ? AND Food_ID = ?"),
                 {recipeId, foodId});
}

QStringList measuresLike(const db::Database& library, const QString& measure) {
    const QString kind = nutrition::unitKind(library, measure);
    if (kind.isEmpty()) return {};
    QStringList names = nutrition::unitsOfKind(library, kind);
    names.removeAll(QString());
    return names;
}

// ---- the food browser

QList<FoodLine> searchFoodsByName(const db::Database& library, const QString& text) {
    const QString t = text.trimmed();
    // "ab" returns nothing without a query; "egg" becomes the pattern "%egg%".
    if (t.size() < 3) return {};
    return foodLines(library.select(
        QStringLiteral("SELECT Food_ID, Name, amount, Measure FROM foods WHERE Name LIKE ? ESCAPE '\\' "
                       "AND Group_ID <> ? ORDER BY Name"),
        {u'%' + db::escapeLike(t) + u'%', qint64(LibraryMealGroupID)}));
}

QList<FoodLine> foodsOfCategory(const db::Database& library, qint64 groupId) {
    return nutrition::loadFoodList(library, groupId);
}

// ---- pages

void recordRecipePage(db::Database& library, const QString& fileName) {
    db::Transaction t = library.transaction();
    // Delete then insert keeps a single row per file name, with Data left empty.
    library.exec(QStringLiteral("DELETE FROM HTML WHERE FileName = ?"), {fileName});
    library.exec(QStringLiteral("INSERT INTO HTML (FileName, Data) VALUES (?, '')"), {fileName});
    t.commit();
}

}  // namespace meals
