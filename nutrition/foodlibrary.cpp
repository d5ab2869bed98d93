/*
 * Runs the foods library's queries through db::Database with bound parameters. Only column names
 * are spliced into SQL text, and those are read from the foods table and quoted by quotedColumn.
 * Every write of a food goes through foodValues, so addFood and updateFood address the same
 * columns by the same positions. The steps that test and then write (addCategory, deleteCategory,
 * addFood, copyFood) run inside one db::Transaction and return before commit() on their refusal
 * paths.
 */
#include "nutrition/foodlibrary.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

namespace nutrition {

namespace {

// foods positions of the columns the editor writes by position.
constexpr int GroupColumn = 1;
// foodsColumns demands at least CaloriesColumn + 1 columns, so positions 1 through 6 always exist;
// nutrient i goes to position 7 + i.
constexpr int CaloriesColumn = 6;

// Doubles each double quote and wraps the name in double quotes, so a name such as a"b becomes
// "a""b" and stays one identifier.
QString quotedColumn(const QString& column) {
    QString c = column;
    c.replace(u'"', QStringLiteral("\"\""));
    return u'"' + c + u'"';
}

// The column names of foods as the table lists them: the positions the
// editor writes are taken from here, never from what a user typed.
QStringList foodsColumns(const db::Database& library) {
    const QStringList columns = library.columnNames(QStringLiteral("foods"));
    // Throws instead of letting foodValues or copyFood index past the list when a fixed position
    // is missing.
    if (columns.size() <= CaloriesColumn) throw db::Error(0, QStringLiteral("The foods table is incomplete."));
    return columns;
}

// Group_ID, Name, amount, Measure, points, calories, then the nutrients by
// position, as far as the table reaches.
db::Params foodValues(const QStringList& columns, qint64 groupId, const FoodEdit& food, QStringList& names) {
    // names[k] is the quoted column of values[k], and the callers rely on that pairing to build
    // either a column list or SET pairs.
    names.clear();
    db::Params values;
    auto add = [&](int position, const QVariant& value) {
        names << quotedColumn(columns[position]);
        values.push_back(value);
    };
    add(GroupColumn, groupId);
    add(2, foodName(food.name));
    add(3, food.amount);
    // The measure is cut to MeasureLength characters before it is bound.
    add(4, food.measure.left(MeasureLength));
    add(5, food.points);
    add(CaloriesColumn, food.calories);
    for (std::size_t i = 0; i < food.nutrients.size(); ++i) {
        const int position = CaloriesColumn + 1 + int(i);
        // Nutrients beyond the table's last column are dropped. For example, with 10 columns and 5
        // nutrients, positions 7 to 9 take nutrients 0 to 2 and nutrients 3 and 4 are skipped.
        if (position >= columns.size()) break;
        add(position, food.nutrients[i].value_or(0.0));
    }
    return values;
}

// A NULL cell gives none, so a missing amount stays distinct from 0.
std::optional<double> optionalNumberAt(const db::Row& r, int column) {
    if (r.isNull(column)) return std::nullopt;
    return r.number(column);
}

}  // namespace

// ---- search

std::optional<SearchTerms> searchTerms(const QString& typed) {
    const QString text = typed.trimmed();
    // Trimming comes first, so "ab " gives no search at all.
    if (text.size() < 3) return std::nullopt;
    const int blank = text.indexOf(u' ');
    if (blank < 0) return SearchTerms{text, QString()};
    // Example: "rice white long" gives the first word "rice" and the rest "white long".
    return SearchTerms{text.left(blank), text.mid(blank + 1)};
}

QList<FoundFood> searchFoods(const db::Database& library, const SearchTerms& terms, std::optional<qint64> groupId) {
    QString sql = QStringLiteral(
        "SELECT a.Food_ID, a.Group_ID, a.Name, a.amount, a.Measure, b.\"Group\" FROM foods a "
        "JOIN food_groups b ON a.Group_ID = b.Group_ID WHERE a.Name LIKE ? ESCAPE '\\'");
    // Each escaped term is wrapped in %, so it matches anywhere in the name; escapeLike's escaping
    // pairs with the backslash named in ESCAPE.
    db::Params params{u'%' + db::escapeLike(terms.first) + u'%'};
    if (!terms.rest.isEmpty()) {
        sql += QStringLiteral(" AND a.Name LIKE ? ESCAPE '\\'");
        params.push_back(u'%' + db::escapeLike(terms.rest) + u'%');
    }
    // With a category, only its foods are searched; without one, every category but
    // SavedMealsGroup is searched.
    if (groupId) {
        sql += QStringLiteral(" AND a.Group_ID = ?");
        params.push_back(*groupId);
    } else {
        sql += QStringLiteral(" AND a.Group_ID <> ?");
        params.push_back(SavedMealsGroup);
    }
    // Food_ID orders foods of equal name, so the order does not shift between runs.
    sql += QStringLiteral(" ORDER BY a.Name, a.Food_ID");
    const db::Rows rows = library.select(sql, params);
    QList<FoundFood> found;
    found.reserve(rows.size());
    for (const db::Row r : rows)
        found.append({r.integer(0), r.integer(1), r.text(2), optionalNumberAt(r, 3), r.text(4), r.text(5)});
    return found;
}

QString amountText(const std::optional<double>& amount, const QString& measure) {
    // A missing amount still keeps the blank: none and "cup" give " cup".
    return (amount ? txt::numberText(*amount) : QString()) + u' ' + measure;
}

QString foundFoodLine(const FoundFood& food, bool withGroupId) {
    QString line = food.name + u'\t' + amountText(food.amount, food.measure) + u'\t' + food.group;
    if (withGroupId) line += u'\t' + QString::number(food.groupId);
    return line;
}

// ---- categories

QStringList categoryTypes(const db::Database& library) {
    // GROUP BY lists each type once, and MIN(rowid) orders the types by their first row.
    return db::texts(
        library,
        QStringLiteral(
            "SELECT \"Type\" FROM food_groups WHERE \"Type\" IS NOT NULL GROUP BY \"Type\" ORDER BY MIN(rowid)"));
}

QList<FoodGroup> loadCategories(const db::Database& library, const QString& type) {
    QList<FoodGroup> list;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Group_ID, \"Group\" FROM food_groups WHERE \"Type\" = ? ORDER BY rowid"), {type});
    for (const db::Row r : rows) list.append({r.integer(0), r.text(1)});
    return list;
}

QList<FoodGroup> moveTargets(const db::Database& library) {
    QList<FoodGroup> list;
    const db::Rows rows = library.select(QStringLiteral(
        "SELECT Group_ID, \"Group\" FROM food_groups WHERE \"Type\" IN ('Menus', 'Foods') ORDER BY \"Group\", rowid"));
    for (const db::Row r : rows) list.append({r.integer(0), r.text(1)});
    return list;
}

std::optional<qint64> firstCategory(const db::Database& library, const QString& type) {
    const QVariant id = library.scalar(
        QStringLiteral("SELECT Group_ID FROM food_groups WHERE \"Type\" = ? ORDER BY rowid LIMIT 1"), {type});
    // An invalid value means no row was found and a null value means a NULL Group_ID; both give
    // none.
    if (!id.isValid() || id.isNull()) return std::nullopt;
    return id.toLongLong();
}

CategoryAdd addCategory(db::Database& library, const QString& name, const QString& type) {
    // The existence test and the insert share this transaction; returning Exists leaves before
    // commit().
    db::Transaction t = library.transaction();
    const QVariant taken = library.scalar(
        QStringLiteral("SELECT 1 FROM food_groups WHERE \"Group\" = ? AND \"Type\" = ? LIMIT 1"), {name, type});
    // Any row found makes the scalar valid.
    if (taken.isValid()) return CategoryAdd::Exists;
    library.exec(QStringLiteral("INSERT INTO food_groups (\"Group\", \"Type\") VALUES (?, ?)"), {name, type});
    t.commit();
    return CategoryAdd::Added;
}

CategoryDelete checkCategoryDelete(const db::Database& library, qint64 groupId) {
    // Refused before any query is run.
    if (groupId == SavedMealsGroup) return CategoryDelete::SavedMeals;
    // Any recipe title whose Category is this Group_ID keeps the category.
    if (library.scalar(QStringLiteral("SELECT 1 FROM recipe_titles WHERE Category = ? LIMIT 1"), {groupId}).isValid())
        return CategoryDelete::HoldsRecipes;
    return CategoryDelete::Ok;
}

CategoryDelete deleteCategory(db::Database& library, qint64 groupId) {
    db::Transaction t = library.transaction();
    // The check runs again inside the transaction, since the dialog's own check happens before its
    // question is answered.
    const CategoryDelete refusal = checkCategoryDelete(library, groupId);
    if (refusal != CategoryDelete::Ok) return refusal;
    library.exec(QStringLiteral("DELETE FROM food_groups WHERE Group_ID = ?"), {groupId});
    // The category's foods are deleted in the same transaction as the category.
    library.exec(QStringLiteral("DELETE FROM foods WHERE Group_ID = ?"), {groupId});
    t.commit();
    return CategoryDelete::Ok;
}

// ---- measures

QStringList foodMeasures(const db::Database& library) {
    // Sorted by type descending, then by table order within a type.
    return db::texts(
        library,
        QStringLiteral(
            "SELECT Name FROM units WHERE \"type\" <> 'distance' AND Name IS NOT NULL ORDER BY \"type\" DESC, rowid"));
}

// ---- one food

std::optional<LibraryFood> loadFoodById(const db::Database& library, qint64 foodId) {
    std::optional<FoodRow> row = loadLibraryFood(library, foodId);
    if (!row) return std::nullopt;
    // A second query reads Group_ID; a missing or NULL value gives 0 through toLongLong.
    const QVariant group = library.scalar(QStringLiteral("SELECT Group_ID FROM foods WHERE Food_ID = ?"), {foodId});
    return LibraryFood{std::move(*row), group.toLongLong()};
}

QString foodName(const QString& typed) { return storedName(typed).trimmed(); }

std::optional<QString> checkFood(const FoodEdit& food) {
    if (foodName(food.name).isEmpty()) return QStringLiteral("Please enter a name.");
    // Written as !(amount > 0), so NaN is refused along with 0 and negative amounts.
    if (!(food.amount > 0)) return QStringLiteral("Please enter an amount.");
    if (food.measure.isEmpty()) return QStringLiteral("Please select a measure.");
    return std::nullopt;
}

std::optional<qint64> addFood(db::Database& library, qint64 groupId, const FoodEdit& food) {
    // Read before the transaction starts, so a short table throws before anything is written.
    const QStringList columns = foodsColumns(library);
    db::Transaction t = library.transaction();
    // The name test covers every category, not only groupId's.
    if (library.scalar(QStringLiteral("SELECT 1 FROM foods WHERE Name = ? LIMIT 1"), {foodName(food.name)}).isValid())
        return std::nullopt;
    QStringList names;
    const db::Params values = foodValues(columns, groupId, food, names);
    QString marks = QStringLiteral("?");
    // One placeholder per value; for example, six fixed values and three nutrients give nine
    // marks.
    for (std::size_t i = 1; i < values.size(); ++i) marks += QStringLiteral(", ?");
    library.exec(QStringLiteral("INSERT INTO foods (%1) VALUES (%2)").arg(names.join(QStringLiteral(", ")), marks),
                 values);
    const qint64 id = library.lastInsertId();
    t.commit();
    return id;
}

bool updateFood(db::Database& library, qint64 foodId, qint64 groupId, const FoodEdit& food) {
    const QStringList columns = foodsColumns(library);
    QStringList names;
    db::Params values = foodValues(columns, groupId, food, names);
    // Each name becomes a "column" = ? pair, and foodId is bound last for the WHERE clause.
    for (QString& n : names) n += QStringLiteral(" = ?");
    values.push_back(foodId);
    return library.exec(
               QStringLiteral("UPDATE foods SET %1 WHERE Food_ID = ?").arg(names.join(QStringLiteral(", "))), values) > 0;
}

std::optional<qint64> copyFood(db::Database& library, qint64 foodId, qint64 groupId) {
    const QStringList columns = foodsColumns(library);
    // Every column from Group_ID on, by position: the copy differs only in
    // its category and its name.
    QStringList targets, sources;
    // Group_ID is bound as a parameter, position 2 gets '2' appended, and every other column is
    // copied unchanged; position 0 is not copied.
    for (int c = GroupColumn; c < columns.size(); ++c) {
        targets << quotedColumn(columns[c]);
        sources << (c == GroupColumn ? QStringLiteral("?")
                    : c == 2         ? quotedColumn(columns[c]) + QStringLiteral(" || '2'")
                                     : quotedColumn(columns[c]));
    }
    db::Transaction t = library.transaction();
    // Bound in order: groupId for the first ?, then foodId for the WHERE clause.
    const int added = library.exec(QStringLiteral("INSERT INTO foods (%1) SELECT %2 FROM foods WHERE Food_ID = ?")
                                       .arg(targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", "))),
                                   {groupId, foodId});
    // No source row means nothing was copied; returns before commit().
    if (added == 0) return std::nullopt;
    const qint64 id = library.lastInsertId();
    t.commit();
    return id;
}

bool moveFood(db::Database& library, qint64 foodId, qint64 groupId) {
    return library.exec(QStringLiteral("UPDATE foods SET Group_ID = ? WHERE Food_ID = ?"), {groupId, foodId}) > 0;
}

bool deleteFood(db::Database& library, qint64 foodId) {
    return library.exec(QStringLiteral("DELETE FROM foods WHERE Food_ID = ?"), {foodId}) > 0;
}

// ---- saved meals

bool savedMealExists(const db::Database& library, const QString& name) {
    // Unlike addFood's test across the whole library, this matches the name only within
    // SavedMealsGroup.
    return library
        .scalar(QStringLiteral("SELECT 1 FROM foods WHERE Group_ID = ? AND Name = ? LIMIT 1"), {SavedMealsGroup, name})
        .isValid();
}

}  // namespace nutrition
