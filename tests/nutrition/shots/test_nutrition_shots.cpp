// Pictures of the nutrition log with a full day, the whole day's tab, and
// the change-amount dialog.

#include "base/globals.h"
#include "harness.h"
#include "nutrition/frmChangeAmt.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

// The athlete gets a 2000 kcal target split 20/30/50, three shown meal slots, a BMR of 1400, and
// nine library foods logged on March 10 through logLibraryFood.
TEST_F(AppTest, NutritionLogPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    const QString user = QString::number(id);
    UserDb.exec("UPDATE User_Info SET TargetCals = 2000, protein = 20, Fat = 30, Carbs = 50 WHERE User_ID = ?", {id});
    std::map<QString, qint64> meals;
    const char* names[] = {"Breakfast", "Lunch", "Supper"};
    for (int i = 0; i < 3; ++i) {
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                    {id, names[i], i + 1});
        // Each slot's insert id becomes the Meal_ID under which its foods are logged.
        meals[names[i]] = UserDb.lastInsertId();
    }
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-01-05', 140, 1400)", {user});
    const char* foods[][2] = {{"Breakfast", "Oats, rolled, dry"}, {"Breakfast", "Milk, 2% fat"},
                              {"Breakfast", "Banana, raw"},       {"Lunch", "Chicken breast, meat only, roasted"},
                              {"Lunch", "Rice, white, long-grain, cooked"}, {"Lunch", "Broccoli, cooked, boiled"},
                              {"Supper", "Salmon, Atlantic, farmed, cooked"}, {"Supper", "Potato, baked, flesh and skin"},
                              {"Supper", "Egg white, raw"}};
    for (const auto& [meal, name] : foods) {
        const qint64 food = MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {QString(name)}).toLongLong();
        const std::optional<nutrition::FoodRow> row = nutrition::loadLibraryFood(MainDb, food);
        // A library food missing from the database stops the test and names the food.
        ASSERT_TRUE(row) << name;
        nutrition::logLibraryFood(UserDb, user, "2026-03-10", meals[meal], *row);
    }
    signIn(id);
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 10));
    // Both responders are queued before ShowNutrition. The second answers the change-amount dialog
    // that cmdChange opens from inside the first.
    responders.expectModal("frmNutrition", [](QDialog* d) {
        auto* f = static_cast<frmNutrition*>(d);
        for (int i = 0; i < f->Combo1->listCount(); ++i)
            if (f->Combo1->list(i) == "Fruits") f->Combo1->setListIndex(i);
        f->list1->setListIndex(2);
        f->List2->setListIndex(1);
        QApplication::processEvents();
        saveShot(f, "nutrition_breakfast");
        // An index equal to tabCount() selects the last tab, captured as the daily totals.
        f->Tab1->setSelectedTab(f->Tab1->tabCount());
        QApplication::processEvents();
        saveShot(f, "nutrition_daily_totals");
        // Back on the first meal tab, the second logged food is chosen before Change is clicked.
        f->Tab1->setSelectedTab(1);
        f->List2->setListIndex(1);
        f->cmdChange->click();
        f->close();
        return int(QDialog::Accepted);
    });
    responders.expectModal("frmChangeAmt", [](QDialog* d) {
        QApplication::processEvents();
        saveShot(d, "nutrition_change_amount");
        static_cast<frmChangeAmt*>(d)->cmdCancel->click();
        return int(QDialog::Rejected);
    });
    ShowNutrition();
}

// The food search of the log: look-alike chicken foods found in every group,
// their names cut at the end (or, where two would then read alike, at the
// words that tell them apart).
TEST_F(AppTest, NutritionFoodSearchPicture) {
    // One shown meal slot and nothing logged. The picture is of a search for "chicken" with its
    // second hit chosen.
    const qint64 id = addAthlete("Pat Lee", "F");
    UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, 'Lunch', -1, 1)", {id});
    signIn(id);
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 10));
    responders.expectModal("frmNutrition", [](QDialog* d) {
        auto* f = static_cast<frmNutrition*>(d);
        f->txtSearch->setText(QStringLiteral("chicken"));
        f->cmdSearch->click();
        f->list1->setListIndex(1);
        QApplication::processEvents();
        saveShot(f, "nutrition_food_search");
        f->close();
        return int(QDialog::Accepted);
    });
    ShowNutrition();
}
