// verbeno-starter-recipes: the starter recipes of every new library, as the
// SQL script resources/schema/library_recipes.sql. Each recipe is built in a
// scratch library made from the schema scripts, by the same calls the recipe
// book makes, so its food row holds the program's own totals.
//
//   verbeno-starter-recipes resources/schema > resources/schema/library_recipes.sql

#include "meals/recipes.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

namespace {

// One ingredient line. food has to equal a Name in the foods table, or run() throws. amount and
// measure are kept as the text written here, and an empty preparation is passed on as it is.
struct Item {
    const char* food;
    const char* amount;
    const char* measure;
    const char* preparation;
};

// One recipe to build. category has to name a food group whose Type is 'Recipes', and the
// instruction lines are saved with CR LF between them.
struct Recipe {
    const char* name;
    const char* category;
    double yield;
    const char* instructions;  // lines separated by "\n"
    std::vector<Item> items;
};

// Saved as the Source of every recipe built here, then read back from recipe_titles into the
// script.
const char* const Source = "Verbeno starter recipes";

// Handled front to back, so the recipes are added to the scratch library and written to the script
// in this order.
const std::vector<Recipe> Recipes = {
    {"Overnight Oats", "Breakfasts", 2,
     "Stir the oats, milk and chia seeds together in a jar.\n"
     "Cover and leave in the refrigerator overnight.\n"
     "Top with the blueberries and the honey before serving.",
     {{"Oats, rolled, dry", "1", "cup", ""},
      {"Milk, 2% fat", "1", "cup", ""},
      {"Chia seeds, dried", "0.5", "oz", ""},
      {"Blueberries, raw", "0.5", "cup", "rinsed"},
      {"Honey", "1", "tbsp", ""}}},
    {"Banana Pancakes", "Breakfasts", 4,
     "Whisk the flour, bananas, eggs and milk into a smooth batter.\n"
     "Heat a pan over medium heat and brush it with the butter.\n"
     "Cook a quarter cup of batter per pancake until bubbles form, then turn it and cook until golden.",
     {{"Flour, wheat, white, all-purpose, enriched", "1", "cup", ""},
      {"Banana, raw", "2", "medium", "mashed"},
      {"Egg, whole, raw", "2", "large", "beaten"},
      {"Milk, 1% fat", "0.75", "cup", ""},
      {"Butter, salted", "1", "tbsp", "melted"}}},
    {"Chicken Rice Bowl", "Main Dishes", 2,
     "Share the rice between two bowls.\n"
     "Lay the chicken and the broccoli over the rice.\n"
     "Stir the soy sauce and the sesame oil together and pour over each bowl.",
     {{"Rice, brown, long-grain, cooked", "2", "cup", "warm"},
      {"Chicken breast, meat only, roasted", "1", "each", "sliced"},
      {"Broccoli, cooked, boiled", "1", "cup", "in florets"},
      {"Soy sauce", "2", "tbsp", ""},
      {"Sesame oil", "1", "tsp", ""}}},
    {"Lentil Soup", "Main Dishes", 6,
     "Warm the olive oil in a large pot and soften the onion and carrots for five minutes.\n"
     "Add the tomatoes, the lentils and the broth and bring to a boil.\n"
     "Simmer for twenty minutes, then season to taste.",
     {{"Olive oil", "1", "tbsp", ""},
      {"Onion, raw", "1", "medium", "diced"},
      {"Carrot, raw", "2", "medium", "diced"},
      {"Tomato, red, raw", "2", "medium", "chopped"},
      {"Lentils, cooked", "3", "cup", "drained"},
      {"Chicken broth, ready-to-serve", "1", "quart", ""}}},
    {"Roasted Vegetables", "Side Dishes", 4,
     "Heat the oven to 425 F.\n"
     "Toss the vegetables with the olive oil on a baking sheet.\n"
     "Roast for 25 minutes, turning them once.",
     {{"Sweet potato, baked in skin", "2", "medium", "cubed"},
      {"Broccoli, raw, chopped", "2", "cup", ""},
      {"Bell pepper, red, raw, chopped", "1", "cup", ""},
      {"Onion, raw", "1", "medium", "cut in wedges"},
      {"Olive oil", "2", "tbsp", ""}}},
    {"Yogurt Parfait", "Desserts", 1,
     "Spoon half of the yogurt into a glass.\n"
     "Add half of the strawberries and half of the granola, then repeat the layers.\n"
     "Drizzle the honey over the top.",
     {{"Yogurt, Greek, plain, nonfat", "1", "container", ""},
      {"Strawberries, raw", "0.5", "cup", "sliced"},
      {"Granola, homemade", "0.25", "cup", ""},
      {"Honey", "1", "tsp", ""}}},
};

// Quotes a value as an SQL string literal, doubling each single quote inside it: Mom's becomes
// 'Mom''s'.
QString text(const QString& value) { return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\''; }

// Lines joined with CR LF, written as SQL.
QString multiline(const QString& value) {
    QStringList parts;
    // Splits on CR LF because run() saves the instructions with CR LF line breaks. "Stir\r\nCover"
    // becomes 'Stir' || char(13, 10) || 'Cover', so the script stores the same breaks, and text
    // without a break stays one literal.
    for (const QString& line : value.split(QStringLiteral("\r\n"))) parts << text(line);
    return parts.join(QStringLiteral(" || char(13, 10) || "));
}

QString number(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// Builds every recipe in a fresh scratch library and collects the script. Any failure throws
// std::runtime_error, which main reports.
void run(const QString& schemaFolder) {
    // Declared before the database, so the database object is destroyed first and the folder,
    // removed with the QTemporaryDir, outlives it.
    QTemporaryDir scratch;
    db::Database library =
        db::Database::open(QDir(scratch.path()).filePath(QStringLiteral("library.mdb")), QStringLiteral("scratch"),
                           db::Database::OpenMode::CreateIfMissing);
    // Run in this order before any recipe is added, since the lookups below need the recipe food
    // groups and the starter foods. A script that cannot be opened stops the run.
    for (const char* script : {"library.sql", "library_reference.sql", "library_foods.sql"}) {
        QFile f(QDir(schemaFolder).filePath(QString::fromLatin1(script)));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + f.fileName().toStdString());
        library.execScript(QString::fromUtf8(f.readAll()));
    }

    // The whole script is held here and printed only at the end, so a run that throws writes
    // nothing to standard output.
    QString out;
    out += QStringLiteral("-- Starter recipes: six recipes of the starter foods in the shipped recipe\n"
                          "-- categories, with their ingredients and their food rows (the totals of the\n"
                          "-- whole recipe, as the recipe book computes them). Generated by\n"
                          "-- tools/starter_recipes; runs after library_foods.sql.\n");
    for (const Recipe& r : Recipes) {
        // An invalid result is taken as no such recipe category.
        const QVariant group = library.scalar(
            QStringLiteral("SELECT Group_ID FROM food_groups WHERE \"Group\" = ? AND \"Type\" = 'Recipes'"),
            {QString::fromUtf8(r.category)});
        if (!group.isValid()) throw std::runtime_error(std::string("no recipe category ") + r.category);
        const QString name = QString::fromUtf8(r.name);
        // An empty result is reported as a second recipe of the same name.
        const std::optional<qint64> id = meals::addRecipe(library, name, group.toLongLong());
        if (!id) throw std::runtime_error(std::string("two recipes named ") + r.name);
        std::vector<meals::IngredientEntry> entries;
        for (const Item& item : r.items) {
            // Looked up by Name alone, so the item's food text must match a starter food exactly.
            const QVariant food = library.scalar(QStringLiteral("SELECT Food_ID FROM foods WHERE Name = ?"),
                                                 {QString::fromUtf8(item.food)});
            if (!food.isValid()) throw std::runtime_error(std::string("no starter food ") + item.food);
            meals::Ingredient ingredient{food.toLongLong(), QString::fromUtf8(item.food), QString::fromUtf8(item.amount),
                                         QString::fromUtf8(item.measure), QString::fromUtf8(item.preparation)};
            meals::addIngredient(library, *id, name, ingredient);
            // The saved entry gets the food's id and name, plus the amount and measure as one
            // text, such as "0.5 cup" for the chia seeds of the oats.
            entries.push_back({ingredient.foodId, ingredient.amount + u' ' + ingredient.measure, ingredient.foodName});
        }
        // Saved with the calls the recipe book makes, so the recipe's food row gets the program's
        // own totals. The instructions go in with CR LF between lines.
        const meals::SavedRecipe saved = meals::saveRecipe(
            library,
            {*id, name, group.toLongLong(), r.yield, QString::fromUtf8(Source),
             QString::fromUtf8(r.instructions).replace(u'\n', QStringLiteral("\r\n"))},
            entries);
        // A food the totals had to skip would leave the food row short, so the run stops instead
        // of writing incomplete totals.
        if (!saved.totals.skipped.isEmpty()) throw std::runtime_error(std::string("unscaled food in ") + r.name);

        out += QStringLiteral("\n-- %1\n").arg(name);
        // The title row is read back rather than rebuilt from Recipes. Its columns are taken by
        // position: 1 name, 2 category, 3 yield, 4 source, 5 instructions.
        const db::Rows titles = library.select(QStringLiteral("SELECT * FROM recipe_titles WHERE recipe_id = ?"), {*id});
        const db::Row t = titles.first();
        out += QStringLiteral("INSERT INTO recipe_titles (recipe_id, Recipe_name, Category, yield, Source, Instructions) "
                              "VALUES (%1, %2, %3, %4, %5, %6);\n")
                   .arg(QString::number(*id), text(t.text(1)), QString::number(t.integer(2)), number(t.value(3)),
                        text(t.text(4)), multiline(t.text(5)));
        // rowid order keeps the ingredients in the order addIngredient stored them.
        const db::Rows items = library.select(
            QStringLiteral("SELECT i.Food_ID, f.Group_ID, i.Name, i.Food_name, i.amount, i.Measure, i.Preparation "
                           "FROM Recipe_Ingredients i JOIN foods f ON f.Food_ID = i.Food_ID WHERE i.recipe_id = ? "
                           "ORDER BY i.rowid"),
            {*id});
        // Food_ID is written as a lookup by group and food name, not as the scratch library's
        // number. %3 fills both that lookup and the Food_name column, while %4 is the Name column.
        for (const db::Row i : items)
            out += QStringLiteral("INSERT INTO Recipe_Ingredients (recipe_id, Food_ID, Name, Food_name, amount, Measure, "
                                  "Preparation) VALUES (%1, (SELECT Food_ID FROM foods WHERE Group_ID = %2 AND Name = %3), "
                                  "%4, %3, %5, %6, %7);\n")
                       .arg(QString::number(*id), QString::number(i.integer(1)), text(i.text(3)), text(i.text(2)),
                            text(i.text(4)), text(i.text(5)), text(i.text(6)));
        // The recipe's own food row, found by its recipe category as Group_ID and the recipe name.
        const db::Rows food = library.select(
            QStringLiteral("SELECT * FROM foods WHERE Group_ID = ? AND Name = ?"), {group.toLongLong(), name});
        QStringList columns, values;
        const QStringList names = food.columnNames();
        // Column 0 is left out of both lists, so the script never gives it a value.
        for (int c = 1; c < food.columnCount(); ++c) {
            columns << u'"' + names[c] + u'"';
            const QVariant v = food.first().value(c);
            // Columns 2 and 4 are written as quoted text and every other column through number(),
            // so a null column stays NULL. Each column name is double-quoted.
            values << (c == 2 || c == 4 ? text(v.toString()) : number(v));
        }
        out += QStringLiteral("INSERT INTO foods (%1) VALUES (%2);\n")
                   .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
    // Converted to UTF-8 for standard output.
    std::fputs(out.toUtf8().constData(), stdout);
}

}  // namespace

// Exits with 2 on a wrong argument count, with 1 when run throws a std::exception (its message
// goes to standard error), and with 0 otherwise.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: verbeno-starter-recipes SCHEMA-FOLDER > library_recipes.sql\n", stderr);
        return 2;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verbeno-starter-recipes: %s\n", e.what());
        return 1;
    }
    return 0;
}
