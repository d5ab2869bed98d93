// The nutrition reports' pages and the print dialog's nutrient choice.

#include "base/globals.h"
#include "dataharness.h"
#include "reports/nutrientchoice.h"
#include "reports/nutritionreports.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString Q = "\"";

// The lines of one report table row, as the pages write them.
QStringList row(const QString& firstAlign, const QStringList& cells, bool bold) {
    // Builds one printed table row as one line per cell. The first cell opens the row with
    // firstAlign and width 120, the others are right aligned at width 40, and the last cell also
    // closes the row. With bold, each text is wrapped in <b> as well. For example, row("left",
    // {"Tea", " cup"}, false) gives two lines: the Tea cell opening <tr>, then the " cup" cell
    // ending in </tr>.
    const QString open = bold ? "><b><font size=\"1\">" : "><font size=\"1\">";
    const QString close = bold ? "</font></b></td>" : "</font></td>";
    QStringList l;
    for (int i = 0; i < cells.size(); ++i)
        l << (i == 0 ? "<tr><td align=" + firstAlign + " width=\"120\"" : QString("<td align=right width=\"40\"")) +
                 open + cells[i] + close + (i == cells.size() - 1 ? "</tr>" : "");
    return l;
}

// The grey caption row: the given text columns come first, then the five nutrient captions that
// every nutrition table carries, each centred. It has one line per caption plus an opening and a
// closing line, so header({"Meal"}) is eight lines.
QStringList header(const QStringList& textColumns) {
    QStringList l{"<tr bgcolor=\"#CCCCCC\">"};
    for (const QString& c : textColumns) l << "<td><font size=\"1\">" + c + "</font></td>";
    for (const char* c : {"Cals", "Protein (g)", "Fat (g)", "Carbs (g)", "Points"})
        l << QString("<td><center><font size=\"1\">") + c + "</font></td>";
    l << "</tr>";
    return l;
}

// The opening line of every report table, both on the foods page and on the totals page.
const QString Table = "<table border=1 CELLSPACING=0 CELLPADDING=0 width=100% align=center >";

class NutritionReportTest : public DataTest {
protected:
    // Each test runs as Ann, with her two meal slots already made.
    void SetUp() override {
        DataTest::SetUp();
        user = QString::number(addAthlete("Ann"));
        // Supper's slot is made first: it comes first in every day, whatever its place.
        supper = addSlot(user, "Supper", 3);
        // Breakfast gets the later Meal_ID but the lower Position (1 against 3). The tests expect
        // Supper before Breakfast, so meals are ordered by slot id and not by Position.
        breakfast = addSlot(user, "Breakfast", 1);
        signIn(user.toLongLong());
    }
    // Returns the new row's id, which the tests then pass as the Meal_ID of logged foods.
    qint64 addSlot(const QString& athlete, const QString& name, int position) {
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                    {athlete.toLongLong(), name, position});
        return UserDb.lastInsertId();
    }
    // A logged food: calories, protein, fat, carbohydrate, points (an invalid value is Null).
    void log(const QString& athlete, const QString& day, qint64 meal, const QString& name, const QVariant& amount,
             const QString& measure, const QVariantList& values) {
        // Type is left empty and Food_ID is fixed at 1, because the reports read only the name,
        // amount, measure and the five values. values must hold at least five entries, indexed 0
        // to 4.
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, Measure, "
                    "calories, protein, Fat, Carbs, points) VALUES (?, ?, ?, '', 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {athlete, day, meal, name, amount, measure, values[0], values[1], values[2], values[3], values[4]});
    }
    // Loads the signed-in athlete's foods for the range. The tests show that both end dates are
    // included.
    std::vector<reports::ReportFood> foods(const QDate& from, const QDate& to) {
        return reports::loadReportFoods(UserDb, user, from, to);
    }

    // Kept as text because the report loaders take the athlete id as a QString.
    QString user;
    // The Meal_IDs of Ann's two slots; they stay 0 until SetUp runs.
    qint64 supper = 0, breakfast = 0;
};

}  // namespace

TEST_F(NutritionReportTest, AMealsFoodsAndItsTotalRowAsTheyAreWritten) {
    // The name holds HTML characters, which must come out escaped. The amount 2 and measure
    // "large" print as "2 large", and the Null points print as an empty cell.
    log(user, "2026-03-10", breakfast, "Eggs <fried> & toast", 2, "large", {12.5, 12, 10.1, 0.2, QVariant()});
    // A Null amount prints as nothing, leaving " cup" with its separating space. The Null
    // carbohydrate prints as an empty cell.
    log(user, "2026-03-10", breakfast, "Tea", QVariant(), "cup", {7.25, 8, 0.2, QVariant(), 1});
    const QStringList body = reports::dailyNutritionBody(foods(QDate(2026, 3, 10), QDate(2026, 3, 10)));

    // Each meal of each day gets its own heading and table, naming the meal and the long form of
    // the date.
    QStringList expected{"<p align=left><strong>Breakfast for Tuesday, March 10, 2026</strong></p>", Table};
    expected << header({"Food", "Amount"});
    expected << row("left", {"Eggs &lt;fried&gt; &amp; toast", "2 large", "12.5", "12", "10.1", "0.2", ""}, false);
    expected << row("left", {"Tea", " cup", "7.25", "8", "0.2", "", "1"}, false);
    // Totals unrounded; a Null counts 0; 10.1 + 0.2 is written with at most 15 significant digits.
    expected << row("right", {"Meal Total", "", "19.75", "20", "10.3", "0.2", "1"}, true);
    // The foods page closes the table and the document without a page break.
    expected << "</table>" << "</body></html>";
    EXPECT_EQ(body, expected);
    // The day totals add up alike.
    const QStringList totals =
        reports::dailyTotalsBody(reports::loadMealTotals(UserDb, user, QDate(2026, 3, 10), QDate(2026, 3, 10)));
    // The first nine lines are the table tag plus the eight-line header({"Meal"}), so mid(9, 6) is
    // exactly the six-cell row for the first meal of the day.
    EXPECT_EQ(totals.mid(9, 6), row("left", {"Breakfast Tuesday, March 10, 2026", "19.75", "20", "10.3", "0.2", "1"}, true));
}

TEST_F(NutritionReportTest, DaysInOrderMealsBySlotNumberAndOnlyTheAthletesLoggedFoods) {
    // Bob's foods share the day and the tables, so they check that loading filters by athlete.
    const QString other = QString::number(addAthlete("Bob"));
    const qint64 bobsLunch = addSlot(other, "Lunch", 2);
    // Brunch is deleted below after a food is logged in it; that food must then drop out of the
    // report.
    const qint64 gone = addSlot(user, "Brunch", 2);
    log(user, "2026-03-11", breakfast, "Oats", 1, "cup", {300, 10, 5, 54, 2});
    log(user, "2026-03-10", breakfast, "Toast", 1, "slice", {80, 3, 1, 15, 1});
    log(user, "2026-03-10", supper, "Rice", 1, "cup", {200, 4, 0.5, 44, 3});
    log(user, "2026-03-10", supper, "Fish", 1, "fillet", {250, 30, 12, 0, 4});
    // No slot has this Meal_ID, so the food has no meal to belong to and is left out.
    log(user, "2026-03-10", 9999, "A saved meal's item", 1, "cup", {999, 9, 9, 9, 9});
    log(other, "2026-03-10", bobsLunch, "Bob's soup", 1, "bowl", {150, 5, 5, 20, 2});
    log(user, "2026-03-10", gone, "From a deleted slot", 1, "cup", {50, 1, 1, 1, 1});
    UserDb.exec("DELETE FROM setup_meals WHERE Meal_ID = ?", {gone});
    // These two foods sit one day past each end of the range and must not show.
    log(user, "2026-03-12", breakfast, "After the range", 1, "cup", {1, 1, 1, 1, 1});
    log(user, "2026-03-09", breakfast, "Before the range", 1, "cup", {1, 1, 1, 1, 1});

    const std::vector<reports::ReportFood> range = foods(QDate(2026, 3, 10), QDate(2026, 3, 11));
    QStringList names;
    for (const reports::ReportFood& f : range) names << f.name;
    // Days come in date order. Within a day, Supper (the lower slot id) comes before Breakfast,
    // and foods stay in the order they were logged.
    EXPECT_EQ(names, (QStringList{"Rice", "Fish", "Toast", "Oats"}));

    const QStringList foodsPage = reports::dailyNutritionBody(range);
    // The heading lines alone, one for each day and meal that has foods.
    EXPECT_EQ(foodsPage.filter("<p align=left>"),
              (QStringList{"<p align=left><strong>Supper for Tuesday, March 10, 2026</strong></p>",
                           "<p align=left><strong>Breakfast for Tuesday, March 10, 2026</strong></p>",
                           "<p align=left><strong>Breakfast for Wednesday, March 11, 2026</strong></p>"}));
    // One table for each heading.
    EXPECT_EQ(foodsPage.count("</table>"), 3);
    // Only the totals page ends with a page break.
    EXPECT_FALSE(foodsPage.contains("<WxPrinter PageBreak>"));

    QStringList expected{Table};
    expected << header({"Meal"});
    // Supper sums Rice and Fish: 200 + 250 = 450, 4 + 30 = 34, 0.5 + 12 = 12.5, 44 + 0 = 44, 3 + 4
    // = 7.
    expected << row("left", {"Supper Tuesday, March 10, 2026", "450", "34", "12.5", "44", "7"}, true);
    expected << row("left", {"Breakfast Tuesday, March 10, 2026", "80", "3", "1", "15", "1"}, true);
    expected << row("left", {"Breakfast Wednesday, March 11, 2026", "300", "10", "5", "54", "2"}, true);
    // Grand total over the three meal rows: 450 + 80 + 300 = 830, 34 + 3 + 10 = 47, 12.5 + 1 + 5 =
    // 18.5, 44 + 15 + 54 = 113, 7 + 1 + 2 = 10.
    expected << row("right", {"Meals Total", "830", "47", "18.5", "113", "10"}, true);
    expected << "</table>" << "<WxPrinter PageBreak>" << "</body></html>";
    EXPECT_EQ(reports::dailyTotalsBody(reports::loadMealTotals(UserDb, user, QDate(2026, 3, 10), QDate(2026, 3, 11))),
              expected);
}

TEST_F(NutritionReportTest, AnEmptyRangeShowsTheHeadAloneOrAZeroTotal) {
    log(user, "2026-03-10", breakfast, "Oats", 1, "cup", {300, 10, 5, 54, 2});
    // A range that starts after it ends holds nothing either.
    for (const auto& [from, to] : {std::pair{QDate(2026, 3, 1), QDate(2026, 3, 9)},
                                   std::pair{QDate(2026, 3, 11), QDate(2026, 3, 10)}}) {
        const std::vector<reports::ReportFood> none = foods(from, to);
        EXPECT_TRUE(none.empty());
        // With no foods the page body is only the closing line, with no heading or table.
        EXPECT_EQ(reports::dailyNutritionBody(none), QStringList{"</body></html>"});
        QStringList expected{Table};
        // The totals page still draws its table, with a total row of zeros.
        expected << header({"Meal"}) << row("right", {"Meals Total", "0", "0", "0", "0", "0"}, true);
        expected << "</table>" << "<WxPrinter PageBreak>" << "</body></html>";
        EXPECT_TRUE(reports::loadMealTotals(UserDb, user, from, to).empty());
        // Built from an empty list, which the check above shows is what the load returns for these
        // ranges.
        EXPECT_EQ(reports::dailyTotalsBody({}), expected);
    }
}

TEST_F(NutritionReportTest, ThePageHasTheHeadOfTheWorkingDayAndASecondRunReplacesIt) {
    log(user, "2026-03-10", breakfast, "Oats", 1, "cup", {300, 10, 5, 54, 2});
    log(user, "2026-03-12", breakfast, "Toast", 1, "slice", {80, 3, 1, 15, 1});
    // The range covers both logged days. The last argument is printed as the page's Date line, not
    // the range. The call returns the page's file name and also stores it in ReportFileName.
    EXPECT_EQ(reports::DailyTotalsReport(UserDb, user, QDate(2026, 3, 9), QDate(2026, 3, 15), "2026-04-01"),
              "DailyTotals.htm");
    EXPECT_EQ(ReportFileName, "DailyTotals.htm");
    const QString week = QString::fromUtf8(readFile(file("DailyTotals.htm")));
    // The page opens with the UTF-8 declaration ahead of the head.
    EXPECT_TRUE(week.startsWith("<meta charset=\"utf-8\">\r\n<html><head>\r\n"));
    EXPECT_TRUE(week.contains("<tr><td align=left width=150><b>Nutrition for: </td><td align=left width=250>Ann"));
    EXPECT_TRUE(week.contains("<tr><td align=left><b>Date: </td><td align=left>2026-04-01</b></td></tr>\r\n"));
    EXPECT_TRUE(week.contains("<img src=\"nutrition.jpg\">"));
    EXPECT_FALSE(week.contains("Scheduled for"));
    EXPECT_TRUE(week.contains("Breakfast Thursday, March 12, 2026"));
    EXPECT_TRUE(week.endsWith("<WxPrinter PageBreak>\r\n</body></html>\r\n"));
    EXPECT_FALSE(week.contains(QRegularExpression("[^\r]\n")));  // every line ends in CR LF

    // A second run over one day writes to the same file name.
    reports::DailyTotalsReport(UserDb, user, QDate(2026, 3, 10), QDate(2026, 3, 10), "2026-04-01");
    const QString day = QString::fromUtf8(readFile(file("DailyTotals.htm")));
    // The file is replaced, not appended to: the later day is gone and there is a single page
    // break.
    EXPECT_FALSE(day.contains("March 12"));
    EXPECT_EQ(day.count("<WxPrinter PageBreak>"), 1);

    EXPECT_EQ(reports::DailyNutritionReport(UserDb, user, QDate(2026, 3, 10), QDate(2026, 3, 10), "2026-04-01"),
              "DailyNutrition.htm");
    EXPECT_TRUE(readFile(file("DailyNutrition.htm")).contains("<p align=left><strong>Breakfast for Tuesday"));
}

TEST_F(NutritionReportTest, AFailedReadLeavesThePageOfTheLastRun) {
    log(user, "2026-03-10", breakfast, "Oats", 1, "cup", {300, 10, 5, 54, 2});
    reports::DailyNutritionReport(UserDb, user, QDate(2026, 3, 10), QDate(2026, 3, 10), "2026-04-01");
    const QByteArray before = readFile(file("DailyNutrition.htm"));
    // Without the slots table the load query fails, so no new page can be built.
    UserDb.exec("DROP TABLE setup_meals");
    EXPECT_THROW(reports::DailyNutritionReport(UserDb, user, QDate(2026, 3, 10), QDate(2026, 3, 10), "2026-04-01"),
                 db::Error);
    // The page is written only after the data has been read, so the earlier file stays byte for
    // byte.
    EXPECT_EQ(readFile(file("DailyNutrition.htm")), before);
}

TEST_F(NutritionReportTest, AStoppedPageLeavesTheEarlierOneAndReportFileName) {
    log(user, "2026-03-10", breakfast, "Oats", 1, "cup", {300, 10, 5, 54, 2});
    using Writer = QString (*)(const db::Database&, const QString&, const QDate&, const QDate&, const QString&,
                               const reports::ReportSteps&);
    const struct {
        Writer write;
        const char* page;
    } writers[] = {{reports::DailyNutritionReport, "DailyNutrition.htm"}, {reports::DailyTotalsReport, "DailyTotals.htm"}};
    const QDate day(2026, 3, 10);
    for (const auto& w : writers) {
        // Told from nothing done to all done.
        std::vector<std::pair<int, int>> told;
        // Records each (done, total) report and returns true so that the run goes on.
        const auto count = [&told](int done, int total) {
            told.emplace_back(done, total);
            return true;
        };
        EXPECT_EQ(w.write(UserDb, user, day, day, "2026-04-01", count), w.page);
        ASSERT_GE(told.size(), 2u);
        // For this one-day range the progress runs from (0, 1) to (1, 1).
        EXPECT_EQ(told.front(), std::make_pair(0, 1));
        EXPECT_EQ(told.back(), std::make_pair(1, 1));
        const QByteArray before = readFile(file(w.page));

        // A new food means a finished run would change the page, so an unchanged file shows the
        // run stopped before writing.
        log(user, "2026-03-10", breakfast, "Toast", 1, "slice", {80, 3, 1, 15, 1});
        // A marker value that a stopped run must leave alone.
        ReportFileName = "Other.htm";
        int calls = 0;
        // The first call sets calls to 1 and returns true; the second sets it to 2 and returns
        // false. The run stops there and returns an empty name.
        EXPECT_EQ(w.write(UserDb, user, day, day, "2026-04-01", [&calls](int, int) { return ++calls < 2; }), "");
        EXPECT_EQ(readFile(file(w.page)), before) << w.page;
        EXPECT_EQ(ReportFileName, "Other.htm");
        // Among the Daily* files, only the page itself has this stem, so a stopped run leaves no
        // second file beside it.
        EXPECT_EQ(QDir(folder()).entryList({"Daily*"}, QDir::Files).filter(QString(w.page).section('.', 0, 0)),
                  QStringList{w.page});
    }
}

// ---- the nutrient choice

class NutrientChoiceTest : public DataTest {
protected:
    // Rows in the order they were inserted. Column 0 is Nutrient, 1 Measure, 2 used and 3 Ordered.
    db::Rows stored(const QString& userId) {
        return UserDb.select("SELECT Nutrient, Measure, used, Ordered FROM User_Nutrients WHERE User_ID = ? "
                             "ORDER BY rowid",
                             {userId});
    }
};

TEST_F(NutrientChoiceTest, AnAthleteWithoutAChoiceGetsTheFourDefaultsStoredOnce) {
    // Athlete "5" has no stored rows yet. Each entry is the nutrient name and its measure joined
    // by a tab.
    const reports::NutrientChoice c = reports::loadNutrientChoice(UserDb, MainDb, "5");
    EXPECT_EQ(c.chosen, (QStringList{"Calories\tcal", "Protein\tg", "Fat\tg", "Carbs\tg"}));
    EXPECT_EQ(c.available.size(), 33);
    EXPECT_EQ(c.available.first(), "Fiber\tg");
    EXPECT_EQ(c.available.last(), "Chloride\tmg");
    db::Rows rows = stored("5");
    ASSERT_EQ(rows.size(), 4);
    for (const db::Row r : rows) {
        EXPECT_EQ(r.text(2), "Y");
        EXPECT_TRUE(r.isNull(3));  // no place written for the defaults
    }
    // A second load finds the stored defaults and adds no more rows.
    reports::loadNutrientChoice(UserDb, MainDb, "5");
    EXPECT_EQ(stored("5").size(), 4);
    EXPECT_EQ(stored("6").size(), 0);  // only the athlete asked for
}

TEST_F(NutrientChoiceTest, ASavedChoiceKeepsItsOrderAndNothingIsOnBothSides) {
    // The save keeps the given order, written as Ordered 0, 1 and 2.
    reports::saveNutrientChoice(UserDb, "5", {"Iron\tmg", "Calories\tcal", "Vitamin C\tmg"});
    const db::Rows rows = stored("5");
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].integer(3), i);
    // A row without a nutrient is skipped; a repeated row counts once; another
    // athlete's rows and unused rows are not this athlete's choice.
    UserDb.exec("INSERT INTO User_Nutrients (User_ID, Nutrient, Measure, used, Ordered) VALUES ('5', NULL, 'g', 'Y', 3)");
    // Iron again, which is already chosen.
    UserDb.exec("INSERT INTO User_Nutrients (User_ID, Nutrient, Measure, used, Ordered) VALUES ('5', 'Iron', 'mg', 'Y', 0)");
    UserDb.exec("INSERT INTO User_Nutrients (User_ID, Nutrient, Measure, used, Ordered) VALUES ('6', 'Zinc', 'mg', 'Y', 0)");
    // Zinc marked 'N', so it is stored but not chosen, and it stays among the available nutrients.
    UserDb.exec("INSERT INTO User_Nutrients (User_ID, Nutrient, Measure, used, Ordered) VALUES ('5', 'Zinc', 'mg', 'N', 4)");
    // A master nutrient with a Null name.
    MainDb.exec("INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure) VALUES (99, NULL, 'g')");
    const reports::NutrientChoice c = reports::loadNutrientChoice(UserDb, MainDb, "5");
    EXPECT_EQ(c.chosen, (QStringList{"Iron\tmg", "Calories\tcal", "Vitamin C\tmg"}));
    // One more available than with the four defaults, matching three chosen taken out of the same
    // full list.
    EXPECT_EQ(c.available.size(), 34);
    for (const QString& e : c.chosen) EXPECT_FALSE(c.available.contains(e));
    EXPECT_TRUE(c.available.contains("Zinc\tmg"));

    // Saving an empty choice removes all of the athlete's rows, so the next load falls back to the
    // defaults and stores them again.
    reports::saveNutrientChoice(UserDb, "5", {});
    EXPECT_EQ(stored("5").size(), 0);
    EXPECT_EQ(reports::loadNutrientChoice(UserDb, MainDb, "5").chosen.size(), 4);  // the defaults again
}
