/*
 * Reads a shared recipe page back into a PageRecipe and stores it in the foods library. The reader
 * checks the records in a fixed order: the RecipeList's presence, the title, the ingredients,
 * Instructions, yield, source and Category. It stops at the first fault with a refusal naming that
 * record. Storing recomputes the import plan inside one transaction, refuses a taken name or a
 * missing category, and then writes the recipe, its matched ingredients and its title data.
 */
#include "meals/recipeexchange.h"

#include "meals/recipepage.h"
#include "meals/recipes.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"
#include "strength/datatags.h"

#include <QSet>
#include <cmath>
#include <stdexcept>

namespace meals {

namespace {

// Limits checked by the reader; a longer food name or measure is refused, not cut.
constexpr int MaxFoodNameLength = 255;
constexpr int MaxUnitLength = 50;
constexpr int ListedFoods = 10;  // foods named in the question; more are counted

// Builds a read that holds only a refusal for `field`; the status is Bad unless the caller names
// another.
RecipePageRead refuse(const QString& field, const QString& reason, reader::Status status = reader::Status::Bad) {
    RecipePageRead r;
    r.result = reader::Result::refused(status, reason, 0, field);
    return r;
}

// Used whenever a record's opening is on the page but findTag yields no closed record for it.
QString notClosed(const QString& tag) {
    return QStringLiteral("The \"%1\" record of the page is not closed with \"-->\".").arg(tag);
}

// A record that runs to its own "-->" (another record's opening before it
// means its close is missing); none when the page lacks it.
struct Record {
    // True when "<!--name~" occurs anywhere on the page, closed or not.
    bool present = false;
    // True only when findTag found the record and no second "<!--" occurs inside its text.
    bool closed = false;
    QStringList values;
};
// A record that is present but unclosed comes back with no values, and the callers refuse it. An
// absent record also has no values, which the optional records read as empty.
Record readRecord(const QString& page, const QString& name) {
    Record r;
    r.present = page.contains(QStringLiteral("<!--") + name + u'~');
    const std::optional<strength::FoundTag> found = strength::findTag(page, name);
    // The search starts at 4, past the record's own "<!--", so only a later opening counts as a
    // missing close.
    if (!found || found->text.indexOf(QStringLiteral("<!--"), 4) >= 0) return r;
    r.closed = true;
    // Values as written: a RecipeList field may start with an empty food, whose
    // TAB must stay; the markers the writer broke up are whole again, so a
    // limit counts a text at the length it had before it was written.
    const QStringList parts = found->text.split(u'~');
    // The first part (the opening and name) and the last part (after the final "~") are skipped.
    // For a record text such as "<!--yield~4~-->", the values are ["4"].
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) r.values << strength::untagField(parts[i]);
    return r;
}

// The text of an HTML element as the page writer escaped it.
QString unescapeHtml(const QString& s) {
    QString t = s;
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // "&amp;" is replaced last so that an escaped "&amp;lt;" becomes the text "&lt;" instead of
    // "<".
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

// Names are kept on one line: list lines carry them in TAB-separated fields.
QString oneLine(const QString& s) {
    QString t;
    t.reserve(s.size());
    // Control characters such as TAB, CR and LF become blanks, and simplified() then collapses
    // runs and trims. For example, " a\t\nb " gives "a b".
    for (const QChar c : s) t += (c.category() == QChar::Other_Control) ? u' ' : c;
    return t.simplified();
}

std::optional<QString> pageTitle(const QString& page) {
    // Only the first title counts, and both tags are matched in any case. The 7 below is the
    // length of "<title>". A missing open or close tag gives none.
    const qsizetype open = page.indexOf(QStringLiteral("<title>"), 0, Qt::CaseInsensitive);
    if (open < 0) return std::nullopt;
    const qsizetype close = page.indexOf(QStringLiteral("</title>"), open, Qt::CaseInsensitive);
    if (close < 0) return std::nullopt;
    return oneLine(unescapeHtml(page.mid(open + 7, close - open - 7)));
}

QString listed(const QStringList& names) {
    // With 13 names, the first 10 are joined with ", " and " and 3 more" follows.
    QString text = names.mid(0, ListedFoods).join(QStringLiteral(", "));
    if (names.size() > ListedFoods) text += QStringLiteral(" and %1 more").arg(names.size() - ListedFoods);
    return text;
}

}  // namespace

RecipePageRead parseRecipePage(const QByteArray& bytes) {
    // The byte count is checked before decoding, so an oversized input is never turned into a
    // string.
    if (bytes.size() > MaxRecipePageSize)
        return refuse(QStringLiteral("page"), QStringLiteral("The page is larger than 1 MB."), reader::Status::TooLarge);
    return parseRecipePage(QString::fromUtf8(bytes));
}

RecipePageRead parseRecipePage(const QString& source) {
    // A decoded page is checked again in characters, for callers that pass text directly.
    if (source.size() > MaxRecipePageSize)
        return refuse(QStringLiteral("page"), QStringLiteral("The page is larger than 1 MB."), reader::Status::TooLarge);
    PageRecipe recipe;

    const Record list = readRecord(source, QStringLiteral("RecipeList"));
    // The RecipeList decides whether this is a recipe page at all, so its absence gives
    // NotThisKind before any other check.
    if (!list.present)
        return refuse(QStringLiteral("RecipeList"), QStringLiteral("The page holds no recipe."), reader::Status::NotThisKind);
    if (!list.closed) return refuse(QStringLiteral("RecipeList"), notClosed(QStringLiteral("RecipeList")));

    const std::optional<QString> title = pageTitle(source);
    if (!title || title->isEmpty())
        return refuse(QStringLiteral("title"), QStringLiteral("The recipe on the page has no name."));
    if (title->size() > MaxRecipeNameLength)
        return refuse(QStringLiteral("title"),
                      QStringLiteral("The recipe name is longer than %1 characters.").arg(MaxRecipeNameLength));
    recipe.name = *title;

    // The ingredient count is refused as a whole before any ingredient is read.
    if (list.values.size() > MaxRecipePageIngredients)
        return refuse(QStringLiteral("RecipeList"),
                      QStringLiteral("The page has more than %1 ingredients.").arg(MaxRecipePageIngredients),
                      reader::Status::TooMany);
    for (qsizetype i = 0; i < list.values.size(); ++i) {
        // A copy, so chopping its closing TABs leaves the record's values unchanged.
        QString field = list.values[i];
        while (field.endsWith(u'\t')) field.chop(1);  // the TAB that closes each value
        const QStringList parts = field.split(u'\t');
        // A missing part reads as empty. A field holding only a food therefore has an empty
        // quantity, unit and preparation, and an empty quantity passes isPageQuantity.
        const auto part = [&parts](int k) { return k < parts.size() ? parts[k].trimmed() : QString(); };
        // The quantity is only trimmed, not passed through oneLine, because it must be a number or
        // empty anyway.
        PageIngredient ingredient{oneLine(part(0)), part(1), oneLine(part(2)), oneLine(part(3))};
        // Ingredients are numbered from 1 in the messages.
        const QString where = QStringLiteral("Ingredient %1 ").arg(i + 1);
        if (ingredient.food.isEmpty())
            return refuse(QStringLiteral("RecipeList"), where + QStringLiteral("has no food."));
        if (ingredient.food.size() > MaxFoodNameLength)
            return refuse(QStringLiteral("RecipeList"),
                          where + QStringLiteral("has a food name longer than %1 characters.").arg(MaxFoodNameLength));
        if (!isPageQuantity(ingredient.quantity))
            return refuse(QStringLiteral("RecipeList"),
                          where + QStringLiteral("has the quantity \"%1\", which is not a number.").arg(ingredient.quantity.left(20)));
        if (ingredient.unit.size() > MaxUnitLength)
            return refuse(QStringLiteral("RecipeList"),
                          where + QStringLiteral("has a measure longer than %1 characters.").arg(MaxUnitLength));
        if (ingredient.preparation.size() > MaxPreparationLength)
            return refuse(QStringLiteral("RecipeList"),
                          where + QStringLiteral("has a preparation longer than %1 characters.").arg(MaxPreparationLength));
        recipe.ingredients.push_back(ingredient);
    }

    // Instructions are optional: without the record the values are empty and the instructions are
    // empty text.
    const Record steps = readRecord(source, QStringLiteral("Instructions"));
    if (steps.present && !steps.closed)
        return refuse(QStringLiteral("Instructions"), notClosed(QStringLiteral("Instructions")));
    // A value may hold line breaks of its own; each is a line as the recipe book
    // writes them, so the limit counts the text as it would be written again.
    QStringList lines;
    for (const QString& value : steps.values)
        for (QString line : value.split(u'\n')) lines << line.remove(u'\r').trimmed();
    recipe.instructions = lines.join(QStringLiteral("\r\n"));
    if (recipe.instructions.size() > MaxInstructionsLength)
        return refuse(QStringLiteral("Instructions"),
                      QStringLiteral("The instructions are longer than %1 characters.").arg(MaxInstructionsLength));

    // A missing or empty yield keeps the default of 1.
    const Record yield = readRecord(source, QStringLiteral("yield"));
    if (yield.present && !yield.closed) return refuse(QStringLiteral("yield"), notClosed(QStringLiteral("yield")));
    const QString yieldText = yield.values.value(0).trimmed();
    if (!yieldText.isEmpty()) {
        const double y = txt::val(yieldText);
        if (!txt::isNumeric(yieldText) || !std::isfinite(y) || y < 0 || y > MaxRecipeYield)
            return refuse(QStringLiteral("yield"),
                          QStringLiteral("The yield \"%1\" is not a number from 0 to %2.")
                              .arg(yieldText.left(20))
                              .arg(MaxRecipeYield));
        // A yield of 0 passes the range check above and is stored as 1.
        recipe.yield = y == 0 ? 1 : y;
    }

    // The trailing underscore keeps this record apart from the `source` parameter.
    const Record source_ = readRecord(source, QStringLiteral("source"));
    if (source_.present && !source_.closed) return refuse(QStringLiteral("source"), notClosed(QStringLiteral("source")));
    // A missing source reads as empty text and passes the length check.
    recipe.source = oneLine(source_.values.value(0));
    if (recipe.source.size() > MaxSourceLength)
        return refuse(QStringLiteral("source"),
                      QStringLiteral("The source is longer than %1 characters.").arg(MaxSourceLength));

    const Record category = readRecord(source, QStringLiteral("Category"));
    if (category.present && !category.closed)
        return refuse(QStringLiteral("Category"), notClosed(QStringLiteral("Category")));
    // Unlike the source, an overlong category is cut to MaxRecipeNameLength instead of refused.
    recipe.category = oneLine(category.values.value(0)).left(MaxRecipeNameLength);

    RecipePageRead read;
    // Only a page that passed every check reaches this point and carries a value.
    read.value = std::move(recipe);
    return read;
}

RecipeImportPlan planRecipeImport(const db::Database& library, const PageRecipe& recipe) {
    RecipeImportPlan plan;
    // recipeNameTaken decides whether the name is in use; the plan only records the answer.
    plan.nameTaken = recipeNameTaken(library, recipe.name);
    const db::Rows named = library.select(
        QStringLiteral("SELECT Group_ID, \"Group\" FROM food_groups WHERE \"Type\" = 'Recipes' AND \"Group\" = ? "
                       "ORDER BY Group_ID LIMIT 1"),
        {recipe.category});
    // With no 'Recipes' group of the page's category name, the alphabetically first 'Recipes'
    // group is taken. With none at all, categoryId stays 0 and recipeImportRefusal refuses the
    // import.
    const db::Rows first = named.empty() ? library.select(QStringLiteral(
                                               "SELECT Group_ID, \"Group\" FROM food_groups WHERE \"Type\" = 'Recipes' "
                                               "ORDER BY \"Group\" LIMIT 1"))
                                         : named;
    if (!first.empty()) {
        plan.categoryId = first.first().integer(0);
        // The name comes from the library row, so the question shows the library's spelling.
        plan.categoryName = first.first().text(1);
    }
    QSet<qint64> taken;
    QSet<QString> missing;
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
        const QString& food = recipe.ingredients[i].food;
        // The lookup takes the food with the lowest Food_ID among those of exactly this name
        // outside group 65.
        const db::Rows rows = library.select(
            QStringLiteral("SELECT Food_ID, Name FROM foods WHERE Name = ? AND Group_ID <> 65 ORDER BY Food_ID LIMIT 1"),
            {food});
        if (rows.empty()) {
            // Missing foods are deduplicated ignoring case, and the first spelling seen is kept.
            if (!missing.contains(food.toLower())) plan.missingFoods << food;
            missing.insert(food.toLower());
            continue;
        }
        const qint64 id = rows.first().integer(0);
        // Two page ingredients that resolve to the same food keep only the first, with its
        // quantity, unit and preparation.
        if (taken.contains(id)) continue;
        taken.insert(id);
        plan.matched.push_back({id, rows.first().text(1), i});
    }
    return plan;
}

std::optional<QString> recipeImportRefusal(const PageRecipe& recipe, const RecipeImportPlan& plan) {
    // A taken name is reported before a missing category.
    if (plan.nameTaken)
        return QStringLiteral("Your recipe book already has a recipe named \"%1\". Nothing was added.").arg(recipe.name);
    if (plan.categoryId == 0)
        return QStringLiteral("Your recipe book has no recipe category to file the recipe under. Nothing was added.");
    return std::nullopt;
}

QString recipeImportQuestion(const QString& address, const PageRecipe& recipe, const RecipeImportPlan& plan) {
    QString q = QStringLiteral("Add the recipe \"%1\" from %2 to your recipe book under \"%3\"?")
                    .arg(recipe.name, address, plan.categoryName);
    // Missing foods are listed after a blank line, at most ten by name.
    if (!plan.missingFoods.isEmpty())
        q += QStringLiteral("\n\nFoods your foods library lacks are left out: ") + listed(plan.missingFoods) + u'.';
    return q;
}

qint64 storeRecipeImport(db::Database& library, const PageRecipe& recipe) {
    // The plan is built again inside the transaction, so its checks see the same library state as
    // the writes below.
    db::Transaction t = library.transaction();
    const RecipeImportPlan plan = planRecipeImport(library, recipe);
    // Throwing here or below happens before commit(), so the transaction is never committed.
    if (const std::optional<QString> why = recipeImportRefusal(recipe, plan))
        throw std::runtime_error(why->toStdString());
    const std::optional<qint64> id = addRecipe(library, recipe.name, plan.categoryId);
    // addRecipe can still return no id after the plan's name check, and that case also throws.
    if (!id) throw std::runtime_error("The recipe name is taken.");
    std::vector<IngredientEntry> entries;
    for (const RecipeImportPlan::Match& m : plan.matched) {
        const PageIngredient& p = recipe.ingredients[m.ingredient];
        addIngredient(library, *id, recipe.name, {m.foodId, m.foodName, p.quantity, p.unit, p.preparation});
        // The recipe list's amount text is the quantity and unit joined by a blank, or the
        // quantity alone when there is no unit. For example, "2" and "cups" give "2 cups".
        entries.push_back({m.foodId, p.unit.isEmpty() ? p.quantity : p.quantity + u' ' + p.unit, m.foodName});
    }
    RecipeTitle title{*id, recipe.name, plan.categoryId, recipe.yield, recipe.source, recipe.instructions};
    // saveRecipe receives the ingredients in plan order, after each one was added separately.
    saveRecipe(library, title, entries);
    t.commit();
    return *id;
}

}  // namespace meals
