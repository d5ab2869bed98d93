// The shopping list's rows: items by row, the build from logged and planned
// days, prices as numbers, one transaction per build, and the printed page.

#include "base/globals.h"
#include "dataharness.h"
#include "meals/shoppinglist.h"

#include <QFile>

namespace {

// Fixture with two athletes: the one under test and another whose rows the tests check stay
// untouched. Their ids are kept as text, the form the queries bind.
class ShoppingListTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        user = QString::number(addAthlete("Ann"));
        other = QString::number(addAthlete("Bob"));
    }
    // Writes one log row with Food_ID always 1, so foods are told apart only by name and measure.
    // An invalid QVariant stores a null amount.
    void logged(const QString& who, const QString& day, qint64 meal, const QString& name, QVariant amount,
                const QString& measure) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, Food_ID, Name, amount, Measure) "
                    "VALUES (?, ?, ?, 1, ?, ?, ?)",
                    {who, day, meal, name, amount, measure});
    }
    // Reads the tested athlete's cart in insertion order as name|amount|price|permanent. Null
    // prints as "null", so a null price or flag is told apart from 0 or an empty text.
    QStringList table() {
        QStringList t;
        for (const db::Row r : UserDb.select("SELECT Food_name, amount, Price, permanent FROM shopping_cart "
                                             "WHERE User_ID = ? ORDER BY rowid",
                                             {user}))
            t << r.text(0) + '|' + r.text(1) + '|' + (r.isNull(2) ? "null" : r.text(2)) + '|' +
                     (r.isNull(3) ? "null" : r.text(3));
        return t;
    }
    // Reduces items to name|amount, the two parts a build decides.
    static QStringList names(const QList<meals::ShoppingItem>& items) {
        QStringList n;
        for (const meals::ShoppingItem& i : items) n << i.name + '|' + i.amount;
        return n;
    }
    QString user, other;
};

}  // namespace

// The range is inclusive at both ends, and log rows with Meal_ID 9999 are saved-meal items, which
// the build skips.
TEST_F(ShoppingListTest, TheBuildSumsEachFoodAndMeasureOfTheRangeAndLeavesSavedMealsOut) {
    logged(user, "2026-03-01", 1, "Oats", 1, "cup");
    logged(user, "2026-03-02", 1, "oats", 1.5, "cup");   // the same food, another day
    logged(user, "2026-03-07", 2, "Oats", 2, "tbsp");   // another measure: its own line
    logged(user, "2026-03-07", 2, "Apple", 1, "medium");
    logged(user, "2026-03-04", 2, "Tea", QVariant(), "bag");  // no amount
    logged(user, "2026-03-05", 9999, "Cake", 1, "slice");   // a saved meal stored that day
    logged(user, "2026-02-28", 1, "Bread", 1, "slice");     // before the range
    logged(user, "2026-03-08", 1, "Bread", 1, "slice");     // after it
    logged(other, "2026-03-03", 1, "Fish", 1, "oz");         // another athlete's
    const QList<meals::ShoppingItem> foods =
        meals::shoppingFoods(UserDb, user, QDate(2026, 3, 1), QDate(2026, 3, 7));
    // Apple sorts before Oats. The two cup rows merge though their names differ in case, 1 + 1.5
    // giving "2.5 cup", while the tbsp row stays apart. Tea's null amount leaves only its measure.
    EXPECT_EQ(names(foods), (QStringList{"Apple|1 medium", "Oats|2.5 cup", "Oats|2 tbsp", "Tea|bag"}));
    // A built item starts at price 0.
    EXPECT_EQ(foods[0].price, 0.0);
    // A start after the end yields nothing; the range is not swapped.
    EXPECT_TRUE(meals::shoppingFoods(UserDb, user, QDate(2026, 3, 7), QDate(2026, 3, 1)).isEmpty());
}

TEST_F(ShoppingListTest, ABuildKeepsWhatIsListedUnlessClearedAndAddsTheRestAtPriceZero) {
    logged(user, "2026-03-01", 1, "Oats", 1, "cup");
    logged(user, "2026-03-01", 1, "Milk", 2, "cup");
    meals::addShoppingItem(UserDb, user, {0, "Milk", "1 gallon", 3.49});
    meals::addShoppingItem(UserDb, user, {0, "oats", "", std::nullopt});  // another name: case counts
    meals::addShoppingItem(UserDb, other, {0, "Rice", "1 bag", 2.0});

    // Without clearing, the typed-in Milk keeps the logged Milk out. The lowercase "oats" does not
    // block "Oats", so Oats alone is new.
    std::optional<QList<meals::ShoppingItem>> added =
        meals::buildShoppingList(UserDb, user, QDate(2026, 3, 1), QDate(2026, 3, 1), false);
    ASSERT_TRUE(added);
    EXPECT_EQ(names(*added), QStringList{"Oats|1 cup"});
    // The returned item carries the id of the row just written.
    EXPECT_GT(added->first().rowId, 0);
    // The kept items keep amount and price and lose the typed-in flag, as a rebuilt list has it.
    EXPECT_EQ(table(), (QStringList{"Milk|1 gallon|3.49|null", "oats||null|null", "Oats|1 cup|0|null"}));

    // Clearing first drops the typed-in rows, so the logged Milk now comes in as 2 cup at price 0.
    added = meals::buildShoppingList(UserDb, user, QDate(2026, 3, 1), QDate(2026, 3, 1), true);
    ASSERT_TRUE(added);
    EXPECT_EQ(names(*added), (QStringList{"Milk|2 cup", "Oats|1 cup"}));
    EXPECT_EQ(table(), (QStringList{"Milk|2 cup|0|null", "Oats|1 cup|0|null"}));

    // Nothing in the range: no items, but the clearing asked for stands.
    EXPECT_FALSE(meals::buildShoppingList(UserDb, user, QDate(2027, 1, 1), QDate(2027, 1, 31), false));
    EXPECT_EQ(table().size(), 2);
    // With clearing, the cart empties even though nothing is built, and the other athlete's Rice
    // survives.
    EXPECT_FALSE(meals::buildShoppingList(UserDb, user, QDate(2027, 1, 1), QDate(2027, 1, 31), true));
    EXPECT_TRUE(table().isEmpty());
    EXPECT_EQ(meals::loadShoppingList(UserDb, other).size(), 1);
}

TEST_F(ShoppingListTest, AFailedBuildLeavesTheListAsItWas) {
    logged(user, "2026-03-01", 1, "Apple", 1, "medium");
    logged(user, "2026-03-01", 1, "Boom", 1, "each");
    meals::addShoppingItem(UserDb, user, {0, "Milk", "1 gallon", 3.49});
    // The trigger makes the insert of Boom fail partway through the build, after the clearing has
    // been asked for.
    UserDb.exec("CREATE TRIGGER refuse BEFORE INSERT ON shopping_cart WHEN NEW.Food_name = 'Boom' "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(meals::buildShoppingList(UserDb, user, QDate(2026, 3, 1), QDate(2026, 3, 1), true), db::Error);
    // Milk keeps its 'N' flag and price and no Apple row is left, so the clearing and every insert
    // were undone together.
    EXPECT_EQ(table(), QStringList{"Milk|1 gallon|3.49|N"});
}

TEST_F(ShoppingListTest, ItemsOfOneNameAreChangedAndDeletedOneByOne) {
    // Quotes and an apostrophe must survive as data. Two items share this name, so later changes
    // go by row id alone.
    const meals::ShoppingItem first = meals::addShoppingItem(UserDb, user, {0, "Ann's \"bread\"", "1 loaf", 2.5});
    const meals::ShoppingItem second = meals::addShoppingItem(UserDb, user, {0, "Ann's \"bread\"", "2 rolls", 1.25});
    meals::addShoppingItem(UserDb, user, {0, "Apples\tred\n", "3", 0.1 + 0.2});
    // The tab and newline are dropped from the stored name, and the price 0.1 + 0.2 prints as 0.3.
    EXPECT_EQ(table(), (QStringList{"Ann's \"bread\"|1 loaf|2.5|N", "Ann's \"bread\"|2 rolls|1.25|N",
                                    "Applesred|3|0.3|N"}));

    // Replacing writes a new row, so the item gets another id and moves to the end of the rowid
    // order, as the table below shows.
    const meals::ShoppingItem changed = meals::replaceShoppingItem(UserDb, user, first.rowId, {0, "Rye", "1 loaf", 3.0});
    EXPECT_NE(changed.rowId, first.rowId);
    // Deletion matches the owner as well as the row id.
    meals::deleteShoppingItem(UserDb, other, second.rowId);  // not Bob's item: nothing goes
    EXPECT_EQ(table().size(), 3);
    meals::deleteShoppingItem(UserDb, user, second.rowId);
    EXPECT_EQ(table(), (QStringList{"Applesred|3|0.3|N", "Rye|1 loaf|3|N"}));

    const QList<meals::ShoppingItem> listed = meals::loadShoppingList(UserDb, user);
    ASSERT_EQ(listed.size(), 2);
    // The loaded price equals the double sum exactly, not the rounded text the table shows.
    EXPECT_DOUBLE_EQ(*listed[0].price, 0.1 + 0.2);  // the number as typed, not its shown text
    meals::clearShoppingList(UserDb, user);
    EXPECT_TRUE(table().isEmpty());
}

TEST_F(ShoppingListTest, LinesShowPricesInTheRegionalCurrency) {
    // Rounds to cents with the regional currency sign. 0.125 lies exactly between 0.12 and 0.13
    // and goes to the even cent.
    EXPECT_EQ(meals::priceText(3.495), "$3.50");
    EXPECT_EQ(meals::priceText(0.125), "$0.12");  // a half to the even cent
    // No price gives empty text.
    EXPECT_EQ(meals::priceText(std::nullopt), "");
    // In GeneratedPrice mode the line is name, amount and price joined by tabs, and the stored
    // 3.49 is replaced by 0.00 with no currency sign.
    EXPECT_EQ(meals::shoppingLine({0, "Milk", "1 gallon", 3.49}, meals::GeneratedPrice), "Milk\t1 gallon\t0.00");
}

TEST_F(ShoppingListTest, ThePageRepeatsItsHeadingAfterEveryThirtyLines) {
    const QDate today(2026, 12, 14);
    // The heading that opens every page: eight lines, from the table tag through the grey header
    // row to the font lines after it.
    const QStringList head{"<table border=0 width=400 cellpadding=0>",
                           "<tr bgcolor=\"#CCCCCC\">",
                           "<td width=45%>Food Item</td>",
                           "<td width=35% >Amount</td>",
                           "<td width=20% >Price</td>",
                           "</tr>",
                           "</font><p>",
                           "<p><font color=\"#000000\" size=\"3\" face=\"Arial \">"};
    const QStringList tail{"</table>", "</font><p>", "</body>", "</html>"};
    // An empty list gives only the heading and the closing tail.
    EXPECT_EQ(meals::shoppingListBody({}, "Ann", today), head + tail);

    auto lines = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QStringLiteral("Food %1\t1 cup\t$1.00").arg(i);
        return l;
    };
    // 18 lines: the eleven title lines of a continuation (listed below), the five header-row lines
    // and the two font lines of the heading, without its first table tag.
    const int block = 18;  // a continuation block's lines
    struct Case {
        int lines;
        int blocks;
    } cases[] = {{30, 0}, {31, 1}, {32, 1}, {61, 2}};
    for (const Case& c : cases) {
        const QStringList page = meals::shoppingListBody(lines(c.lines), "Ann", today);
        // Each line takes five page lines; for 31 lines the page is 8 + 155 + 18 + 4 = 185 lines.
        EXPECT_EQ(page.size(), head.size() + 5 * c.lines + c.blocks * block + tail.size()) << c.lines;
        EXPECT_EQ(page.count("<h1 align=center>Ann's Shopping List </h1>"), c.blocks) << c.lines;
    }
    // 31 lines: the 31st line, then a continuation block with nothing under it.
    const QStringList page = meals::shoppingListBody(lines(31), "Ann & Bob", today);
    const int last = head.size() + 5 * 30;
    EXPECT_EQ(page.mid(last, 5), (QStringList{"<tr>", "<td width=45% >Food 30</td>", "<td width=35% >1 cup</td>",
                                              "<td width=20% >$1.00</td>", "</tr>"}));
    EXPECT_EQ(page.mid(last + 5),
              (QStringList{"</table>", "</font><p>", "<p><font color=\"#000000\" size=\"4\" face=\"Arial \">",
                           "<table border=0 width=90% align=center>", "<tr>", "<td align=left colspan=2 width=100%>",
                           "<p align=\"left\"> <img src=\"shopping.jpg\"></p>",
                           "<h1 align=center>Ann &amp; Bob's Shopping List </h1>",
                           "<h3 align=center>Monday, December 14, 2026</h3>", "</td>", "</tr>"} +
               head.mid(1, 5) + head.mid(6) + tail));
    // What the athlete typed shows as typed.
    EXPECT_TRUE(meals::shoppingListBody({"<b>Fish</b>\t1 & 2\t"}, "Ann", today)
                    .contains("<td width=45% >&lt;b&gt;Fish&lt;/b&gt;</td>"));
}

TEST_F(ShoppingListTest, ThePageIsWrittenWithTheReportHeadIntoTheProgramFolder) {
    // The page writer takes the signed-in name from this global.
    CurrentUserName = "Ann";
    // The returned file name is also the one recorded in ReportFileName.
    const QString name = meals::WriteShoppingList({"Milk\t1 gallon\t$3.49"}, "Ann", QDate(2026, 12, 14), "2026-03-10");
    EXPECT_EQ(name, "ShoppingList.htm");
    EXPECT_EQ(ReportFileName, name);
    const QString text = QString::fromUtf8(readFile(file(name)));
    EXPECT_TRUE(text.contains("<img src=\"shopping.jpg\">")) << text.toStdString();
    EXPECT_TRUE(text.contains("Shopping List for: </td><td align=left width=250>Ann</b>"));
    EXPECT_TRUE(text.contains("2026-03-10"));
    EXPECT_FALSE(text.contains("Scheduled for"));
    // Lines are written with CRLF endings.
    EXPECT_TRUE(text.contains("<td width=45% >Milk</td>\r\n<td width=35% >1 gallon</td>\r\n"));
    EXPECT_TRUE(text.endsWith("</body>\r\n</html>\r\n"));
}
