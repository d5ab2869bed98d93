// The meal library as an athlete uses it: from the Nutrition menu and from the
// nutrition log's save-meal button, through the name prompt and the Change
// Amount dialog, checked against the rows it writes.

#include "base/globals.h"
#include "harness.h"
#include "meals/frmMealLibrary.h"
#include "meals/meallibrary.h"
#include "nutrition/frmChangeAmt.h"
#include "nutrition/frmMealSave.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The day these tests log on; SetUp also makes it the planner's selected day.
const QDate Day(2026, 3, 10);
const QString DayText = "2026-03-10";
// The group id of the foods the tests add, listed as "A Test Pantry".
constexpr qint64 TestGroup = 90;

using Script = std::function<void(frmMealLibrary*)>;

// Sets up one athlete with Breakfast and Lunch slots and four pantry foods, then signs in with the
// main window made and the day selected.
class MealLibraryTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann");
        user = QString::number(userId);
        // Positions come from the map's size before each insert: Breakfast gets 1 and Lunch gets
        // 2.
        for (const char* meal : {"Breakfast", "Lunch"}) {
            UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                        {userId, meal, int(mealIds.size()) + 1});
            mealIds[meal] = UserDb.lastInsertId();
        }
        MainDb.exec("INSERT INTO food_groups (Group_ID, \"Group\", \"Type\") VALUES (?, 'A Test Pantry', 'Foods')",
                    {TestGroup});
        // calories, protein, fat, carbohydrate, fiber
        oats = addFood("Oats", 307.456, 10.671, 5.285, 54.825, 8.1);
        milk = addFood("Milk", 122.5, 8.05, 4.8, 11.7, 0);
        honey = addFood("Honey", 64, 0.06, 0, 17.3, 0.04);
        water = addFood("Water", 0, 0, 0, 0, 0);
        signIn(userId);
        frmMain::instance();
        SetSelectedDay(Day);
    }
    // Clears the globals the dialogs pass values through, so none carries into the next test.
    void TearDown() override {
        PassedFoodID.clear();
        PassedMealID.clear();
        PassedDate.clear();
        NameDialogMode.clear();
        AppTest::TearDown();
    }

    // Every food is 1 cup worth 2 points in the test group; returns the new Food_ID.
    qint64 addFood(const QString& name, double calories, double protein, double fat, double carbs, double fiber) {
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, points, calories, protein, Fat, Carbs, Fiber) "
                    "VALUES (?, ?, 1, 'cup', 2, ?, ?, ?, ?, ?)",
                    {TestGroup, name, calories, protein, fat, carbs, fiber});
        return MainDb.lastInsertId();
    }

    // ---- opening
    void expectLibrary(const Script& script) {
        // Must be set before whatever opens the library. The dialog is closed after the script and
        // reported as accepted.
        responders.expectModal("frmMealLibrary", [script](QDialog* d) {
            script(static_cast<frmMealLibrary*>(d));
            d->close();
            return int(QDialog::Accepted);
        });
    }
    void openFromMenu(const Script& script) {
        expectLibrary(script);
        // A failing ASSERT here leaves only this helper, not the test.
        QAction* item = frmMain::instance()->action("itmMealLibrary");
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    // An empty name answers with Cancel; any other name is typed and added. The title is checked
    // either way.
    void expectName(const QString& name) {
        responders.expectModal("frmMealSave", [name](QDialog* d) {
            auto* p = static_cast<frmMealSave*>(d);
            EXPECT_EQ(p->windowTitle(), "Save Meal");
            if (name.isEmpty()) {
                p->cmdCancel->click();
                return int(QDialog::Rejected);
            }
            p->txtMealName->setText(name);
            p->cmdAdd->click();
            return int(QDialog::Accepted);
        });
    }
    // Types the amount into the Change Amount dialog and confirms it.
    static void expectAmount(Responders& r, double amount) {
        r.expectModal("frmChangeAmt", [amount](QDialog* d) {
            auto* c = static_cast<frmChangeAmt*>(d);
            c->txtAmt->setValue(amount);
            c->cmdChange->click();
            return int(QDialog::Accepted);
        });
    }

    // ---- the window's controls
    static void choose(lists::ComboBox* combo, const QString& text) {
        // Lines are tab-separated: only the text before the first tab is compared, and the first
        // match wins.
        for (int i = 0; i < combo->listCount(); ++i)
            if (combo->list(i).section('\t', 0, 0) == text) return combo->setListIndex(i);
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    static void pick(lists::ListBox* list, const QString& first) {
        for (int i = 0; i < list->listCount(); ++i)
            if (list->list(i).section('\t', 0, 0) == first) return list->setListIndex(i);
        ADD_FAILURE() << "no line " << first.toStdString();
    }
    static void pickItem(frmMealLibrary* f, const QString& name) {
        // Item lines carry the food name in their second tab column.
        for (int i = 0; i < f->List2->listCount(); ++i)
            if (f->List2->list(i).section('\t', 1, 1) == name) return f->List2->setListIndex(i);
        ADD_FAILURE() << "no item " << name.toStdString();
    }
    // Adds a food of the test pantry to the selected meal.
    static void add(frmMealLibrary* f, const QString& name) {
        choose(f->Combo1, "A Test Pantry");
        pick(f->list1, name);
        ASSERT_TRUE(f->cmdAdd->isEnabled());
        f->cmdAdd->click();
    }
    static QStringList items(frmMealLibrary* f) {
        QStringList names;
        for (int i = 0; i < f->List2->listCount(); ++i) names << f->List2->list(i).section('\t', 1, 1);
        return names;
    }
    // The first three values of column 1. For the meals shown, these are carbohydrate's share,
    // then fat's, then protein's, as the Sweet meal below works out.
    static std::array<double, 3> pie(chart::Chart* c) { return {c->value(1, 1), c->value(2, 1), c->value(3, 1)}; }
    // Names of the enabled buttons in this fixed order, so expectations compare as lists.
    static QStringList enabled(frmMealLibrary* f) {
        QStringList on;
        for (QPushButton* b : {f->cmdNew, f->cmdSave, f->cmdDelete, f->cmdChange, f->cmdClear, f->cmdAdd})
            if (b->isEnabled()) on << b->objectName();
        return on;
    }

    // ---- rows
    db::Rows itemRows(qint64 key) {
        return UserDb.select("SELECT *, rowid FROM daily_nutrition WHERE Meal_ID = 9999 AND \"Type\" = ? ORDER BY rowid",
                             {QString::number(key)});
    }
    // The meal's own record is a foods row of group 65. The result is an invalid QVariant when no
    // such row exists.
    QVariant recorded(qint64 key, const QString& column) {
        return MainDb.scalar(QStringLiteral("SELECT \"%1\" FROM foods WHERE Food_ID = ? AND Group_ID = 65").arg(column),
                             {key});
    }
    qint64 mealKey(const QString& name) {
        return MainDb.scalar("SELECT Food_ID FROM foods WHERE Group_ID = 65 AND Name = ?", {name}).toLongLong();
    }
    // A saved meal made directly in the databases.
    qint64 storedMeal(const QString& name, const QList<qint64>& foods, const QString& by) {
        const qint64 key = meals::createMealRecord(MainDb, name);
        std::vector<double> totals(37, 0.0);
        for (qint64 id : foods) {
            const nutrition::FoodRow food = *nutrition::loadLibraryFood(MainDb, id);
            totals = meals::addToTotals(totals, food);
            meals::addMealItem(MainDb, UserDb, {key, name, by, "2026-01-01", {}}, food, totals);
        }
        return key;
    }

    qint64 userId = 0;
    QString user;
    std::map<QString, qint64> mealIds;
    qint64 oats = 0, milk = 0, honey = 0, water = 0;
};

}  // namespace

TEST_F(MealLibraryTest, OpeningFromTheMenuShowsNoMealAndOnlyNew) {
    // Stored in reverse order, so the combo's sorting shows: Apple snack comes first.
    storedMeal("Zucchini dinner", {milk}, user);
    storedMeal("Apple snack", {oats}, user);
    ModalCall = true;  // the menu item clears it: no save mode
    openFromMenu([](frmMealLibrary* f) {
        EXPECT_EQ(f->windowTitle(), "Meals");
        EXPECT_EQ(f->cboMeals->listIndex(), -1);
        ASSERT_EQ(f->cboMeals->listCount(), 2);
        EXPECT_EQ(f->cboMeals->list(0), "Apple snack");
        EXPECT_EQ(f->List2->listCount(), 0);
        EXPECT_EQ(f->Combo1->text(), "Search All Groups");
        EXPECT_EQ(f->list1->listCount(), 0);  // the foods of group 0
        EXPECT_EQ(enabled(f), QStringList{"cmdNew"});
        EXPECT_FALSE(f->cmdSearch->isEnabled());
        EXPECT_EQ(f->SS1->maxRows(), 37);
        EXPECT_EQ(f->SS1->text(1, 1), "Calories (cal)");
        EXPECT_EQ(f->SS1->text(5, 2), "56 g");
        // Only food groups are offered, not saved meals, recipes or menus.
        for (int i = 0; i < f->Combo1->listCount(); ++i)
            for (const char* other : {"Saved Meals", "Breakfasts", "Fast Food"}) EXPECT_NE(f->Combo1->list(i), other);
    });
    EXPECT_FALSE(ModalCall);
}

// The whole life of a saved meal, as a new athlete lives it.
TEST_F(MealLibraryTest, AMealSavedFromTheLogIsEditedLoggedOnAnotherDayAndDeleted) {
    // Two foods are logged in Lunch and one in Breakfast; only Lunch is to be saved.
    nutrition::logLibraryFood(UserDb, user, DayText, mealIds["Lunch"], *nutrition::loadLibraryFood(MainDb, oats));
    nutrition::logLibraryFood(UserDb, user, DayText, mealIds["Lunch"], *nutrition::loadLibraryFood(MainDb, milk));
    nutrition::logLibraryFood(UserDb, user, DayText, mealIds["Breakfast"], *nutrition::loadLibraryFood(MainDb, honey));
    SetSelectedDay(Day.addDays(5));  // the planner shows another day than the log

    responders.expectModal("frmNutrition", [this](QDialog* d) -> int {
        auto* log = static_cast<frmNutrition*>(d);
        log->cboDate->setValue(Day);
        log->Tab1->setSelectedTab(2);  // Lunch
        EXPECT_TRUE(log->cmdSaveMeal->isEnabled());
        // The name prompt and then the library are queued in the order the save button opens them.
        expectName("Race lunch");
        expectLibrary([this](frmMealLibrary* f) {
            // The log's Lunch is the new meal, selected and stored.
            EXPECT_EQ(f->cboMeals->text(), "Race lunch");
            EXPECT_EQ(items(f), QStringList({"Oats", "Milk"}));
            EXPECT_EQ(f->SS1->text(2, 1), "429.96");  // 307.46 + 122.5, rounded at each food
            EXPECT_TRUE(f->cmdDelete->isEnabled());
            EXPECT_FALSE(ModalCall);

            // Add a food: stored at once, the totals with it.
            add(f, "Honey");
            EXPECT_EQ(items(f), QStringList({"Oats", "Milk", "Honey"}));
            EXPECT_EQ(f->SS1->text(2, 1), "493.96");
            // The new item is left selected, which turns on Change.
            EXPECT_EQ(f->List2->listIndex(), 2);
            EXPECT_TRUE(f->cmdChange->isEnabled());

            // Double the milk through the Change Amount dialog.
            pickItem(f, "Milk");
            expectAmount(responders, 2);
            f->cmdChange->click();
            // The milk line shows 2 cup and 245 calories, which is 2 × 122.5.
            EXPECT_EQ(f->List2->list(1).section('\t', 2, 3), "2 cup\t245");
            EXPECT_EQ(f->SS1->text(2, 1), "616.456");  // totalled again from the stored items, unrounded
            EXPECT_TRUE(f->cmdSave->isEnabled());

            // Remove the oats.
            pickItem(f, "Oats");
            f->cmdClear->click();
            EXPECT_EQ(items(f), QStringList({"Milk", "Honey"}));
            // After the oats go, the total is 245 + 64 = 309.
            EXPECT_EQ(f->SS1->text(2, 1), "309");
            EXPECT_TRUE(f->cmdSave->isEnabled());
            EXPECT_FALSE(f->cmdClear->isEnabled());
            f->cmdSave->click();
            EXPECT_FALSE(f->cmdSave->isEnabled());
        });
        log->cmdSaveMeal->click();
        EXPECT_FALSE(ModalCall);

        const qint64 key = mealKey("Race lunch");
        const db::Rows stored = itemRows(key);
        EXPECT_EQ(stored.size(), 2);
        // Stops on a wrong count so the indexed reads below cannot run past the rows.
        if (stored.size() != 2) return int(QDialog::Rejected);
        EXPECT_EQ(stored[0].text("Name"), "Milk");
        EXPECT_EQ(stored[0].number("amount"), 2);
        EXPECT_EQ(stored[0].number("calories"), 245);
        EXPECT_EQ(stored[0].text("Date"), Day.addDays(5).toString(Qt::ISODate));  // the planner's day
        EXPECT_EQ(recorded(key, "calories").toDouble(), 309);
        // The meal records 0 points, though each of its foods has 2.
        EXPECT_EQ(recorded(key, "points").toDouble(), 0);

        // Log the saved meal on the next day's breakfast.
        log->cmdDatePlus->click();
        log->Tab1->setSelectedTab(1);
        log->SSRibbon1[1]->click();
        // The saved meal is offered in the log's food list under its name.
        pick(log->list1, "Race lunch");
        log->cmdAdd->click();
        log->close();
        return int(QDialog::Accepted);
    });
    ShowNutrition();
    const db::Rows logged = UserDb.select("SELECT Name, calories FROM daily_nutrition WHERE \"Date\" = ? AND Meal_ID = ?",
                                          {Day.addDays(1).toString(Qt::ISODate), mealIds["Breakfast"]});
    // Each remaining item, Milk and Honey, is logged as its own row; Milk keeps its 245 calories.
    ASSERT_EQ(logged.size(), 2);
    EXPECT_EQ(logged[0].number(1), 245);

    // Delete it: No keeps it, Yes removes the meal but not what was logged from it.
    const qint64 key = mealKey("Race lunch");
    openFromMenu([this](frmMealLibrary* f) {
        choose(f->cboMeals, "Race lunch");
        EXPECT_EQ(items(f), QStringList({"Milk", "Honey"}));
        // The answer 7 keeps the meal, so the combo still lists it; the answer 6 below removes it.
        responders.expectMessage("Delete this meal?", 7);
        f->cmdDelete->click();
        EXPECT_EQ(f->cboMeals->listCount(), 1);
        responders.expectMessage("Delete this meal?", 6);
        f->cmdDelete->click();
        EXPECT_EQ(f->cboMeals->listCount(), 0);
        EXPECT_EQ(f->List2->listCount(), 0);
        EXPECT_EQ(enabled(f), QStringList{"cmdNew"});
        EXPECT_EQ(responders.messages().back().title, "Message");
    });
    EXPECT_FALSE(recorded(key, "Name").isValid());
    EXPECT_EQ(itemRows(key).size(), 0);
    // The three foods logged on the day and the two logged from the meal on the next day all
    // remain: 5 rows.
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE Meal_ID <> 9999").toInt(), 5);
}

TEST_F(MealLibraryTest, NewMealsAreNamedOnceAndAddRefusesAFoodOfTheSameName) {
    storedMeal("Kept", {milk}, user);
    openFromMenu([this](frmMealLibrary* f) {
        // Esc is New; a cancelled prompt makes nothing.
        expectName("");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f, &esc);
        // Esc does not close the library.
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->cboMeals->listCount(), 1);

        // A taken name is refused by the prompt; "Ann's" with its apostrophe is found by its key.
        responders.expectModal("frmMealSave", [this](QDialog* d) {
            auto* p = static_cast<frmMealSave*>(d);
            p->txtMealName->setText("Kept");
            // The message is expected before the click. The prompt stays open and takes the next
            // name, trimming its spaces.
            responders.expectMessage("Meal already exists, please choose another name.");
            p->cmdAdd->click();
            p->txtMealName->setText("  Ann's oats  ");
            p->cmdAdd->click();
            return int(QDialog::Accepted);
        });
        f->cmdNew->click();
        EXPECT_EQ(f->cboMeals->text(), "Ann's oats");
        // The combo's item data is the meal key.
        const qint64 key = f->cboMeals->itemData(f->cboMeals->listIndex());
        EXPECT_EQ(recorded(key, "Name").toString(), "Ann's oats");
        // A meal without items offers only New and Delete.
        EXPECT_EQ(enabled(f), QStringList({"cmdNew", "cmdDelete"}));

        add(f, "Oats");
        // The same name again, even of another food, is refused; another letter case is not.
        const qint64 twin = addFood("oats", 100, 1, 1, 1, 0);
        responders.expectMessage("You can't add duplicate foods to the same meal.  Try increasing the food amount.");
        add(f, "Oats");
        EXPECT_EQ(items(f), QStringList{"Oats"});
        add(f, "oats");
        EXPECT_EQ(items(f), QStringList({"Oats", "oats"}));
        EXPECT_EQ(itemRows(key).size(), 2);
        EXPECT_EQ(itemRows(key)[1].integer("Food_ID"), twin);
        // Adding rounds each food's calories before summing: 307.46 + 100 = 407.46. Fiber is 8.1 +
        // 0.
        EXPECT_EQ(recorded(key, "calories").toDouble(), 407.46);
        EXPECT_EQ(recorded(key, "Fiber").toDouble(), 8.1);
        EXPECT_FALSE(f->cmdAdd->isEnabled());
        // Without a chosen food Add does nothing; nor for a food deleted from the library meanwhile.
        f->list1->setListIndex(-1);
        f->cmdAdd->click();
        EXPECT_EQ(f->List2->listCount(), 2);
        pick(f->list1, "Honey");
        // The picked food's library row is removed before Add is clicked.
        MainDb.exec("DELETE FROM foods WHERE Name = 'Honey'");
        f->cmdAdd->click();
        EXPECT_EQ(f->List2->listCount(), 2);
        EXPECT_EQ(itemRows(key).size(), 2);
    });
}

TEST_F(MealLibraryTest, ItemsStoredByOneAthleteAreEveryAthletes) {
    // The items are stored under another User_ID, 99.
    const qint64 key = storedMeal("Shared", {oats, milk}, "99");
    openFromMenu([this, key](frmMealLibrary* f) {
        choose(f->cboMeals, "Shared");
        EXPECT_EQ(items(f), QStringList({"Oats", "Milk"}));
        // Ann's amount change finds the row the other athlete stored, and the totals follow it.
        pickItem(f, "Milk");
        expectAmount(responders, 3);
        f->cmdChange->click();
        // The new amount gives 3 × 122.5 = 367.5.
        EXPECT_EQ(f->List2->list(1).section('\t', 2, 3), "3 cup\t367.5");
        EXPECT_EQ(itemRows(key)[1].number("amount"), 3);
        EXPECT_EQ(itemRows(key)[1].text("User_ID"), "99");
        // 307.456 + 367.5 = 674.956, left unrounded because a change totals from the stored items.
        EXPECT_EQ(f->SS1->text(2, 1), "674.956");
        EXPECT_EQ(recorded(key, "calories").toDouble(), 674.956);
        // Her save rewrites every item as hers, dated with the planner's day.
        f->cmdSave->click();
        for (const db::Row r : itemRows(key)) {
            EXPECT_EQ(r.text("User_ID"), user);
            EXPECT_EQ(r.text("Date"), DayText);
        }
        // Removing the last foods leaves no item rows and totals of 0.
        for (int i = 0; i < 2; ++i) {
            f->List2->setListIndex(0);
            f->cmdClear->click();
        }
        EXPECT_EQ(itemRows(key).size(), 0);
        EXPECT_EQ(recorded(key, "calories").toDouble(), 0);
        EXPECT_EQ(f->SS1->text(2, 1), "0");
        EXPECT_FALSE(f->cmdSave->isEnabled());
        // With no items every slice is 0, unlike a food without macros, whose pie is all Hole.
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{0, 0, 0}));
        EXPECT_EQ(f->SS1->text(4, 1), "");
    });
}

TEST_F(MealLibraryTest, TheMealsPieAndRdaFollowItsFoods) {
    storedMeal("Sweet", {honey, milk}, user);
    openFromMenu([](frmMealLibrary* f) {
        choose(f->cboMeals, "Sweet");
        // protein 8.11 g, fat 4.8 g, carbohydrate 29 g: 32.44 + 43.2 + 116 kcal
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{61, 23, 17}));
        EXPECT_EQ(f->SS1->text(4, 1), "9");  // 186.5 of 2000 calories
        EXPECT_EQ(f->SS1->text(4, 12), "");  // caffeine has no RDA
        // A food without protein, fat or carbohydrate keeps an empty pie, and can be added all the same.
        choose(f->Combo1, "A Test Pantry");
        pick(f->list1, "Water");
        // A food whose three values are all zero gets Hole in every slice.
        EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{chart::Hole, chart::Hole, chart::Hole}));
        EXPECT_TRUE(f->cmdAdd->isEnabled());
        pick(f->list1, "Oats");
        // Oats gives 219.3, 47.565 and 42.684 kcal of 309.549, which round to 71, 15 and 14.
        EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{71, 15, 14}));
    });
}

TEST_F(MealLibraryTest, SearchFindsTheWordsAndNeverASavedMeal) {
    storedMeal("Zorbly and milk", {oats}, user);
    // The foods sit in groups 40, 90 and 7, so a search of all groups spans several groups while
    // the pantry search sees only group 90. The doubled apostrophe is SQL quoting.
    MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure) VALUES (40, 'Baked zorbly pudding', 1, 'serving'), "
                "(90, 'Rolled zorbly, quick', 1, 'cup'), (90, 'Quick rolled zorbly', 1, 'cup'), (90, 'Zorbly', 1, 'cup'), "
                "(7, 'Ann''s zorbly cake', 1, 'piece')");
    openFromMenu([this](frmMealLibrary* f) {
        const auto search = [f](const QString& text) {
            f->txtSearch->setText(text);
            f->cmdSearch->click();
            QStringList names;
            for (int i = 0; i < f->list1->listCount(); ++i) names << f->list1->list(i).section('\t', 0, 0);
            return names;
        };
        // Search is on only from three characters.
        f->txtSearch->setText("zo");
        EXPECT_FALSE(f->cmdSearch->isEnabled());
        f->txtSearch->setText("zor");
        EXPECT_TRUE(f->cmdSearch->isEnabled());
        // Every group but the saved meals: a recipe is found, the meal of the same word is not.
        EXPECT_EQ(search("zorbly"), QStringList({"Ann's zorbly cake", "Baked zorbly pudding", "Quick rolled zorbly",
                                                 "Rolled zorbly, quick", "Zorbly"}));
        // Each hit also shows its amount and measure, then its group's name.
        EXPECT_EQ(f->list1->list(1).section('\t', 1, 2), "1 serving\tBreakfasts");
        // After the first word the rest of the text is one piece, found anywhere.
        EXPECT_EQ(search("rolled zorbly, quick"), QStringList{"Rolled zorbly, quick"});
        EXPECT_EQ(search("zorbly quick"), QStringList({"Quick rolled zorbly", "Rolled zorbly, quick"}));
        // An apostrophe in the search text matches as a plain character.
        EXPECT_EQ(search("Ann's"), QStringList{"Ann's zorbly cake"});
        // Enter in the search box searches too.
        f->txtSearch->setText("baked zorbly");
        QTest::keyClick(f->txtSearch, Qt::Key_Return);
        EXPECT_EQ(f->list1->list(0).section('\t', 0, 0), "Baked zorbly pudding");
        // Within a group only that group; nothing found keeps the list and says so.
        choose(f->Combo1, "A Test Pantry");
        EXPECT_EQ(search("zorbly"), QStringList({"Quick rolled zorbly", "Rolled zorbly, quick", "Zorbly"}));
        responders.expectMessage("Food not found.");
        EXPECT_EQ(search("pudding").size(), 3);
        // A food picked while no meal is chosen cannot be added.
        f->list1->setListIndex(0);
        EXPECT_FALSE(f->cmdAdd->isEnabled());
    });
}

TEST_F(MealLibraryTest, TheLogsMealIsNotStoredWhenTheNameIsCancelled) {
    // One breakfast food is logged, so Save Meal has something to store.
    nutrition::logLibraryFood(UserDb, user, DayText, mealIds["Breakfast"], *nutrition::loadLibraryFood(MainDb, oats));
    responders.expectModal("frmNutrition", [this](QDialog* d) {
        auto* log = static_cast<frmNutrition*>(d);
        expectName("");
        expectLibrary([](frmMealLibrary* f) {
            // The library opens with no meal chosen.
            EXPECT_EQ(f->cboMeals->listIndex(), -1);
            EXPECT_EQ(f->List2->listCount(), 0);
        });
        log->cmdSaveMeal->click();
        log->close();
        return int(QDialog::Accepted);
    });
    ShowNutrition();
    // Neither a saved meal nor any item row was written.
    EXPECT_TRUE(meals::loadSavedMeals(MainDb).isEmpty());
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE Meal_ID = 9999").toInt(), 0);
}
