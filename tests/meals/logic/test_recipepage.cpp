// The recipe page (its exact lines, its file, its records) and its way back
// from the web exchange: the reader, the import plan and the stored recipe.

#include "base/globals.h"
#include "dataharness.h"
#include "meals/recipeexchange.h"
#include "meals/recipepage.h"
#include "meals/recipes.h"
#include "platform/text/numtext.h"

#include <QDir>

using namespace meals;

namespace {

// Font tag that opens the text of every cell on the page.
const QString F2 = QStringLiteral("<font face=\"Arial\" size=\"2\">");

// Sample input: instructions with CR LF line ends, ingredient lines as amount, food and
// preparation split by tabs, and a fixed creation date for the "Date Created" row.
RecipePageInput pancakes() {
    RecipePageInput r;
    r.name = "Pancakes";
    r.category = "Breakfasts";
    r.source = "Grandma";
    r.yieldText = "4";
    r.yield = 4;
    r.instructions = "Mix.\r\nFry.";
    r.ingredientLines = {"2 cup\tFlour\tsifted", "1 large\tEgg\t"};
    r.created = QDate(2026, 5, 4);
    return r;
}

// Lines are joined with a bare line feed so that contains() can match across neighbouring lines.
QString joined(const RecipePageInput& r) { return recipePageLines(r).join("\n"); }

}  // namespace

TEST(RecipePage, TheLinesOfAPage) {
    const QStringList lines = recipePageLines(pancakes());
    // The date is produced by the same formatter the page uses, so the expectation does not fix a
    // date format.
    const QString date = txt::longDate(QDate(2026, 5, 4));
    // The comment records at the end carry the data a reader needs. Each RecipeList entry is food,
    // quantity, unit and preparation, each followed by a tab, and the entry is closed by "~". The
    // amount "2 cup" is split there into "2" and "cup".
    const QStringList expected = {
        "<html><head><title>Pancakes</title>",
        "<body bgcolor=\"#ffffff\"><p align=left><img src=\"recipes.jpg\"></p>",
        "<h1 align=center><font color=\"#000000\" size=\"3\" face=\"Arial\">Pancakes</font></h1>",
        "<table border=0 width=90% align=center>",
        "<tr >", "<td valign=top>" + F2 + "Category:  </font></td>",
        "<td valign=top colspan=3>" + F2 + "Breakfasts</font></td>", "</tr>",
        "<tr >", "<td valign=top>" + F2 + "Date Created:  </font></td>",
        "<td valign=top colspan=3>" + F2 + date + "</font></td>", "</tr>",
        "<tr >", "<td valign=top>" + F2 + "Source:  </font></td>",
        "<td valign=top colspan=3>" + F2 + "Grandma</font></td>", "</tr>",
        "<tr >", "<td valign=top>" + F2 + "Serves/Yields:  </font></td>",
        "<td valign=top colspan=3>" + F2 + "4</font></td>", "</tr>",
        "<br>",
        "<tr>", "<td width=20%>  </td>", "<td width=35% >  </td>", "<td width=45% >  </td>", "</tr>",
        "<tr bgcolor=\"#CCCCCC\">", "<td width=20%>" + F2 + "Amount</font></td>",
        "<td width=35% >" + F2 + "Ingredient</font></td>", "<td width=45% >" + F2 + "Preparation</font></td>", "</tr>",
        "<tr>", "<td width=35% >" + F2 + "2 cup</font></td>", "<td width=40% >" + F2 + "Flour</font></td>",
        "<td width=25% >" + F2 + "sifted</font></td>", "</tr>",
        "<tr>", "<td width=35% >" + F2 + "1 large</font></td>", "<td width=40% >" + F2 + "Egg</font></td>",
        "<td width=25% >" + F2 + "</font></td>", "</tr>",
        "</table>", "<p>  </p>",
        "<table border=0 width=90% align=center>", "<tr bgcolor=\"#CCCCCC\">",
        "<td width=100%>" + F2 + "Instructions</font></td></tr>", "<tr><td width=100%> </td></tr>", "<tr><td><ul>",
        "<li>Mix.</li>", "<li>Fry.</li>", "</ul></td></tr>",
        "<!--RecipeList~Flour\t2\tcup\tsifted\t~Egg\t1\tlarge\t\t~-->",
        "<!--Instructions~Mix.~Fry.~-->",
        "</table>", "<br>",
        "<!--yield~4~-->", "<!--source~Grandma~-->", "<!--Category~Breakfasts~-->",
        "</body>", "</html>"};
    // The whole list is compared, so any change to order, spacing or markup fails.
    EXPECT_EQ(lines, expected);
}

TEST(RecipePage, SourcesInstructionsAndEmptyLists) {
    RecipePageInput r = pancakes();
    r.source = "   ";  // blanks: a row of blanks, the record names the default
    QString page = joined(r);
    // A source of only blanks still gets its row, holding the blanks.
    EXPECT_TRUE(page.contains("<td valign=top colspan=3>" + F2 + "   </font></td>"));
    EXPECT_TRUE(page.contains("<!--source~Verbeno~-->"));
    r.source = "";  // empty: no row
    page = joined(r);
    EXPECT_FALSE(page.contains("Source:"));
    EXPECT_TRUE(page.contains("<!--source~Verbeno~-->"));

    // Leading blanks and the final CR LF are dropped, while the empty middle line is kept, as both
    // the list and the record show.
    r.instructions = "  Mix.\r\n\r\nFry.\r\n";
    EXPECT_EQ(instructionLines(r.instructions), QStringList({"Mix.", "", "Fry."}));
    page = joined(r);
    EXPECT_TRUE(page.contains("<li>Mix.</li>\n<li></li>\n<li>Fry.</li>"));
    EXPECT_TRUE(page.contains("<!--Instructions~Mix.~~Fry.~-->"));
    EXPECT_TRUE(instructionLines("").isEmpty());
    // A bare line feed also splits instructions.
    EXPECT_EQ(instructionLines("a\nb"), QStringList({"a", "b"}));

    r.ingredientLines.clear();
    page = joined(r);
    EXPECT_TRUE(page.contains("<!--RecipeList~-->"));
    EXPECT_EQ(page.count("<tr>"), 3);  // the spacer and two rows of the instructions' table: no ingredient row
    // An amount without a measure: the whole text is the quantity.
    r.ingredientLines = {"3\tEggs\t"};
    // With no blank in the amount, the record holds quantity "3" and an empty unit.
    EXPECT_TRUE(joined(r).contains("<!--RecipeList~Eggs\t3\t\t\t~-->"));
    // An emptied amount keeps its measure: the whole text is the unit, and the page still reads.
    r.ingredientLines = {" fl oz\tMilk\t", "1/2 cup\tFlour\t"};
    // The leading blank leaves an empty quantity and puts "fl oz" in the unit. The reader accepts
    // an empty quantity, as ok() shows.
    EXPECT_TRUE(joined(r).contains("<!--RecipeList~Milk\t\tfl oz\t\t~Flour\t\t1/2 cup\t\t~-->"));
    EXPECT_TRUE(parseRecipePage(joined(r)).ok());
    // So does an amount whose number no page may hold: the page still reads.
    r.ingredientLines = {" -1.\tFlour\t", "1e999 cup\tSugar\t"};
    // "-1." and "1e999" are not split off as quantities, because the reader refuses such
    // quantities. Each whole text goes into the unit, and the quantity stays empty.
    EXPECT_TRUE(joined(r).contains("<!--RecipeList~Flour\t\t-1.\t\t~Sugar\t\t1e999 cup\t\t~-->"));
    EXPECT_TRUE(parseRecipePage(joined(r)).ok());
}

TEST(RecipePage, UserTextIsEscapedAndCannotBreakARecord) {
    RecipePageInput r = pancakes();
    r.name = "Mac & <b>Cheese</b>";
    r.category = "Side~Dishes";
    r.source = "Joe";
    r.instructions = "Boil --> drain ~ serve <!--yield~99~-->";
    r.ingredientLines = {"1 cup\tMacaroni ~ elbow-->\tal dente <i>"};
    const QString page = joined(r);
    // The HTML parts are entity-escaped, so the name's tags show as text.
    EXPECT_TRUE(page.contains("<title>Mac &amp; &lt;b&gt;Cheese&lt;/b&gt;</title>"));
    EXPECT_FALSE(page.contains("<b>Cheese"));
    EXPECT_TRUE(page.contains(F2 + "al dente &lt;i&gt;</font>"));
    EXPECT_TRUE(page.contains("<li>Boil --&gt; drain ~ serve &lt;!--yield~99~--&gt;</li>"));
    // Records are not entity-escaped. Instead "~" becomes "-" and "-->" becomes "-- >", so user
    // text can neither end a record nor close the comment.
    EXPECT_TRUE(page.contains("<!--RecipeList~Macaroni - elbow-- >\t1\tcup\tal dente <i>\t~-->"));
    // "<!--" is also broken up, into "<!- -", so no new record can begin. "~-->" turns into "---
    // >".
    EXPECT_TRUE(page.contains("<!--Instructions~Boil -- > drain - serve <!- -yield-99--- >~-->"));
    // A tilde in the category would split the record, so it becomes a dash.
    EXPECT_TRUE(page.contains("<!--Category~Side-Dishes~-->"));
    // The page's own yield record is the only one a reader finds.
    EXPECT_EQ(page.count("<!--yield~"), 1);
}

TEST(RecipePage, FileNamesAreSafe) {
    // Slashes and backslashes are removed, so the name cannot point into another folder.
    EXPECT_EQ(recipePageFileName("Soup/Stew"), "SoupStew.htm");
    EXPECT_EQ(recipePageFileName("a\\b"), "ab.htm");
    // Dots are kept: "...." plus ".htm" gives five dots before "htm".
    EXPECT_EQ(recipePageFileName("../.."), ".....htm");
    // A name that is empty once cleaned falls back to "page".
    EXPECT_EQ(recipePageFileName("/"), "page.htm");
    EXPECT_EQ(recipePageFileName("Glossary"), "Glossary page.htm");  // never a shipped help page
}

// ---- the way back

TEST(RecipePageReader, AWrittenPageReadsBackWhole) {
    // The apostrophe and ampersand must survive entity escaping and reading.
    RecipePageInput r = pancakes();
    r.name = "Mom's Mac & Cheese";
    r.instructions = "Boil.\r\n\r\nServe.";
    // Joined with CR LF, as a saved file would be.
    const RecipePageRead read = parseRecipePage(recipePageLines(r).join("\r\n"));
    ASSERT_TRUE(read.ok()) << read.result.reason.toStdString();
    EXPECT_EQ(read.value.name, "Mom's Mac & Cheese");
    EXPECT_EQ(read.value.category, "Breakfasts");
    EXPECT_EQ(read.value.yield, 4);
    EXPECT_EQ(read.value.source, "Grandma");
    // Instructions come back with CR LF, and the empty line is kept.
    EXPECT_EQ(read.value.instructions, "Boil.\r\n\r\nServe.");
    ASSERT_EQ(read.value.ingredients.size(), 2u);
    EXPECT_EQ(read.value.ingredients[0].food, "Flour");
    EXPECT_EQ(read.value.ingredients[0].quantity, "2");
    EXPECT_EQ(read.value.ingredients[0].unit, "cup");
    EXPECT_EQ(read.value.ingredients[0].preparation, "sifted");
    EXPECT_EQ(read.value.ingredients[1].preparation, "");
}

TEST(RecipePageReader, InstructionsReadBackAsTheBookWroteThem) {
    const QString good = recipePageLines(pancakes()).join("\r\n");
    QString page = good;
    // Swaps in a record with bare line feeds, leading blanks and an empty line. The reader trims
    // each line and joins them again with CR LF.
    page.replace("Mix.~Fry.~", "Mix.\n  Stir.\r\n\nFry.~");
    const RecipePageRead read = parseRecipePage(page);
    ASSERT_TRUE(read.ok()) << read.result.reason.toStdString();
    EXPECT_EQ(read.value.instructions, "Mix.\r\nStir.\r\n\r\nFry.");

    // 1,500 characters with a bare line feed are 1,501 once written again: the
    // limit counts them as written, so the book never writes a page it refuses.
    page = good;
    // 749 + 1 + 750 = 1500 characters, but with CR LF this would be 1501, so the record is
    // refused.
    page.replace("Mix.~Fry.~", QString(749, 'a') + "\n" + QString(750, 'b') + "~");
    EXPECT_EQ(parseRecipePage(page).result.field, "Instructions");
    page = good;
    // 748 + 1 + 750 = 1499, which is 1500 once written with CR LF: exactly at the limit, so it is
    // accepted.
    page.replace("Mix.~Fry.~", QString(748, 'a') + "\n" + QString(750, 'b') + "~");
    const RecipePageRead atLimit = parseRecipePage(page);
    ASSERT_TRUE(atLimit.ok());
    RecipePageInput again = pancakes();
    again.instructions = atLimit.value.instructions;
    // Writing the accepted text and reading it again gives the same text.
    EXPECT_EQ(parseRecipePage(recipePageLines(again).join("\r\n")).value.instructions, atLimit.value.instructions);

    // The markers a page breaks up ("-->" written as "-- >") are whole again
    // when read: a text at the limit that holds them reads back as it was.
    RecipePageInput arrows = pancakes();
    // The prefix is 23 characters, so the text is exactly 1500. On the page the two markers grow
    // to "-- >" and "<!- -", but the reader rebuilds them before it counts.
    arrows.instructions = "Boil --> drain <!-- ok " + QString(1500 - 23, 'x');
    const RecipePageRead withArrows = parseRecipePage(recipePageLines(arrows).join("\r\n"));
    ASSERT_TRUE(withArrows.ok()) << withArrows.result.reason.toStdString();
    EXPECT_EQ(withArrows.value.instructions, arrows.instructions);
}

TEST(RecipePageReader, MalformedPagesAreRefusedWithTheRecordAtFault) {
    const QString good = recipePageLines(pancakes()).join("\r\n");
    // Copies the good page with one substitution, so that each case breaks a single record.
    const auto replaced = [&good](const QString& from, const QString& to) {
        QString p = good;
        p.replace(from, to);
        return p;
    };
    using reader::Status;
    // Most cases expect Status::Bad. The reason is matched as a substring, so the wording may add
    // details around it.
    struct Case {
        QString page;
        const char* field;
        const char* reason;
        Status status = Status::Bad;
    } cases[] = {
        {"<html><body>A page of links</body></html>", "RecipeList", "The page holds no recipe.", Status::NotThisKind},
        {replaced("large\t\t~-->", "large\t\t~"), "RecipeList", "not closed"},  // runs into the next record
        {replaced("Fry.~-->", "Fry.~"), "Instructions", "not closed"},
        {replaced("<title>Pancakes</title>", ""), "title", "has no name"},
        {replaced("<title>Pancakes</title>", "<title>  </title>"), "title", "has no name"},
        {replaced("<title>Pancakes</title>", "<title>" + QString(51, 'x') + "</title>"), "title", "longer than 50"},
        {replaced("Flour\t2\t", "Flour\ttwo\t"), "RecipeList", "Ingredient 1 has the quantity \"two\""},
        {replaced("Egg\t1\t", "Egg\t1e999\t"), "RecipeList", "Ingredient 2 has the quantity"},
        {replaced("Egg\t1\t", "Egg\t-1\t"), "RecipeList", "Ingredient 2 has the quantity"},
        {replaced("~Egg\t", "~ \t"), "RecipeList", "Ingredient 2 has no food."},
        {replaced("\tsifted\t", "\t" + QString(51, 'p') + "\t"), "RecipeList", "preparation longer than 50"},
        {replaced("<!--yield~4~-->", "<!--yield~lots~-->"), "yield", "is not a number"},
        {replaced("<!--yield~4~-->", "<!--yield~20000~-->"), "yield", "is not a number from 0 to 10000"},
        {replaced("<!--yield~4~-->", "<!--yield~4~"), "yield", "not closed"},
        {replaced("<!--source~Grandma~-->", "<!--source~" + QString(51, 's') + "~-->"), "source", "longer than 50"},
        {replaced("Mix.~Fry.~", "Mix.~" + QString(1500, 'f') + "~"), "Instructions", "longer than 1500"},
    };
    for (const Case& c : cases) {
        const reader::Result r = parseRecipePage(c.page).result;
        EXPECT_EQ(r.status, c.status) << c.field << " " << c.reason;
        EXPECT_EQ(r.field, c.field) << c.reason;
        EXPECT_TRUE(r.reason.contains(c.reason)) << r.reason.toStdString() << " / " << c.reason;
    }
    // Too many ingredients, and a page too large before it is even decoded.
    QStringList many;
    // The loop runs to MaxRecipePageIngredients inclusive, so the page holds one ingredient over
    // the limit.
    for (int i = 0; i <= MaxRecipePageIngredients; ++i) many << QStringLiteral("Food %1\t1\tcup\t\t").arg(i);
    EXPECT_EQ(parseRecipePage("<title>Big</title><!--RecipeList~" + many.join("~") + "~-->").result.status,
              Status::TooMany);
    // A page of plain x's, one byte over the size limit, must get TooLarge rather than
    // NotThisKind, so size is checked before any record is looked for.
    EXPECT_EQ(parseRecipePage(QByteArray(MaxRecipePageSize + 1, 'x')).result.status, Status::TooLarge);
    // Yield 0 reads as 1; missing optional records read empty.
    const RecipePageRead minimal = parseRecipePage(QByteArray("<title>Toast</title><!--RecipeList~-->"
                                                                "<!--yield~0~-->"));
    ASSERT_TRUE(minimal.ok());
    EXPECT_EQ(minimal.value.yield, 1);
    EXPECT_TRUE(minimal.value.ingredients.empty());
    EXPECT_EQ(minimal.value.source, "");
}

namespace {
// Needs the database fixture, because import plans look up library foods and categories.
class RecipeImport : public DataTest {};
}  // namespace

TEST_F(RecipeImport, FoodsAreMatchedByNameAndTheMissingOnesNamed) {
    PageRecipe recipe;
    recipe.name = "Shared Oats";
    recipe.category = "desserts";  // the library's category of that name, any case
    recipe.yield = 2;
    recipe.source = "Ann";
    recipe.instructions = "Soak.\r\nEat.";
    // Each entry is food, quantity, unit and preparation. Matching ignores case, and a repeated
    // food is kept once: the first one, with its "1 cup soaked".
    recipe.ingredients = {{"OATS, ROLLED, DRY", "1", "cup", "soaked"},
                          {"Unicorn milk", "1", "cup", ""},
                          {"Honey", "2", "tsp", ""},
                          {"Oats, rolled, dry", "3", "cup", ""},  // the same food again: taken once
                          {"Unicorn milk", "2", "cup", ""}};
    const RecipeImportPlan plan = planRecipeImport(MainDb, recipe);
    EXPECT_FALSE(plan.nameTaken);
    // 43 is the id the library gives to its "Desserts" category. The plan carries the library's
    // spelling of the name.
    EXPECT_EQ(plan.categoryId, 43);
    EXPECT_EQ(plan.categoryName, "Desserts");
    ASSERT_EQ(plan.matched.size(), 2u);
    EXPECT_EQ(plan.matched[0].foodName, "Oats, rolled, dry");
    // "Unicorn milk" is named once, although it appears twice.
    EXPECT_EQ(plan.missingFoods, QStringList{"Unicorn milk"});
    // No refusal: missing foods alone do not stop an import.
    EXPECT_FALSE(recipeImportRefusal(recipe, plan));
    const QString q = recipeImportQuestion("http://127.0.0.1/recipes/oats.htm", recipe, plan);
    EXPECT_EQ(q, "Add the recipe \"Shared Oats\" from http://127.0.0.1/recipes/oats.htm to your recipe book under "
                 "\"Desserts\"?\n\nFoods your foods library lacks are left out: Unicorn milk.");

    const qint64 id = storeRecipeImport(MainDb, recipe);
    const std::optional<RecipeTitle> title = loadRecipeTitle(MainDb, id);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->category, 43);
    EXPECT_EQ(title->yield, 2);
    EXPECT_EQ(title->instructions, "Soak.\r\nEat.");
    const std::vector<Ingredient> items = loadIngredients(MainDb, id);
    ASSERT_EQ(items.size(), 2u);
    // The stored line uses the library's spelling of the food name and the first entry's amount
    // and preparation.
    EXPECT_EQ(ingredientLine(items[0]), "1 cup\tOats, rolled, dry\tsoaked");
    std::vector<IngredientEntry> entries;
    for (const Ingredient& i : items) entries.push_back({i.foodId, i.amount + ' ' + i.measure, i.foodName});
    const RecipeTotals totals = recipeTotals(MainDb, entries);
    // The recipe's food row is filed under the category's group. Its calories must equal freshly
    // computed totals of the stored ingredients, and its amount must equal the yield of 2.
    const db::Rows row = MainDb.select("SELECT calories, amount FROM foods WHERE Group_ID = 43 AND Name = 'Shared Oats'");
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row.first().number(0), totals.totals[valueIndex(6)]);
    EXPECT_EQ(row.first().number(1), 2);

    // The same name again is refused, whatever the case; nothing more is stored.
    recipe.name = "SHARED OATS";
    const RecipeImportPlan again = planRecipeImport(MainDb, recipe);
    EXPECT_TRUE(again.nameTaken);
    EXPECT_TRUE(recipeImportRefusal(recipe, again)->contains("already has a recipe named"));
    EXPECT_THROW(storeRecipeImport(MainDb, recipe), std::runtime_error);
    // Six starter recipes plus the one stored above: the refused store added nothing.
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM recipe_titles").toInt(), 7);
}

TEST_F(RecipeImport, AnUnknownCategoryFilesUnderTheFirstAndNoCategoryRefuses) {
    PageRecipe recipe;
    recipe.name = "Toast";
    recipe.category = "Snacks";
    RecipeImportPlan plan = planRecipeImport(MainDb, recipe);
    // A category the library lacks falls back to the first recipe category by name.
    EXPECT_EQ(plan.categoryName, "Breakfasts");  // the first recipe category by name
    // Retypes every recipe category as a food group, leaving the library with no recipe category
    // at all.
    MainDb.exec("UPDATE food_groups SET \"Type\" = 'Foods' WHERE \"Type\" = 'Recipes'");
    plan = planRecipeImport(MainDb, recipe);
    // With no category found, the id is 0 and the plan must be refused.
    EXPECT_EQ(plan.categoryId, 0);
    EXPECT_TRUE(recipeImportRefusal(recipe, plan)->contains("no recipe category"));
}

TEST(RecipePageReader, TheSampleFilesReadOrAreRefused) {
    const QDir samples(fixture("recipepages"));
    const QStringList names = samples.entryList({"*.htm"}, QDir::Files);
    // Guards against an empty or wrongly placed fixture folder passing without checking anything.
    ASSERT_GE(names.size(), 10);
    for (const QString& name : names) {
        const RecipePageRead r = parseRecipePage(readFile(samples.filePath(name)));
        // A sample file must read if and only if its name starts with "good_".
        EXPECT_EQ(r.ok(), name.startsWith("good_")) << name.toStdString() << ": " << r.result.reason.toStdString();
    }
    const RecipePageRead escaped = parseRecipePage(readFile(samples.filePath("good_escaped_title.htm")));
    // Entities in the sample's title are decoded when it is read.
    EXPECT_EQ(escaped.value.name, "Mac & Cheese <baked>");
    const RecipePageRead pancakes = parseRecipePage(readFile(samples.filePath("good_pancakes.htm")));
    // The sample's instructions come back with CR LF line ends and the empty line kept.
    EXPECT_EQ(pancakes.value.instructions, "Whisk into a batter.\r\n\r\nCook until golden.");
    ASSERT_EQ(pancakes.value.ingredients.size(), 2u);
    EXPECT_EQ(pancakes.value.ingredients[0].preparation, "");
    EXPECT_EQ(pancakes.value.ingredients[1].preparation, "mashed");
}
