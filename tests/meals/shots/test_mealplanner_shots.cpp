// Pictures of the meal planner (a planned breakfast with the chosen food's
// days marked) and of the shopping list built from the planned week.

#include "base/globals.h"
#include "harness.h"
#include "meals/frmMealSchedule.h"
#include "meals/frmShop.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "profile/mealslots.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The Monday of the pictured week; every date in this file is an offset from it.
const QDate ShotMonday(2026, 3, 9);

// Breakfast and supper of a week, with an apple on three days.
void planShotWeek(qint64 userId) {
    // Slots are seeded first so their ids can be looked up by meal name. A name with no slot gives
    // 0.
    profile::seedMealSlots(UserDb, userId);
    const QList<profile::MealSlot> mealSlots = profile::loadMealSlots(UserDb, userId);
    auto slot = [&mealSlots](const QString& name) {
        for (const profile::MealSlot& s : mealSlots)
            if (s.meal == name) return s.mealId;
        return qint64(0);
    };
    // Finds a library food by its exact name.
    auto food = [](const char* name) {
        const qint64 id = MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {QString(name)}).toLongLong();
        return *nutrition::loadLibraryFood(MainDb, id);
    };
    QStringList week, someDays;
    // Days 0, 3 and 6, that is Monday, Thursday and Sunday, also go into someDays for the apple.
    for (int d = 0; d < 7; ++d) {
        week << ShotMonday.addDays(d).toString(Qt::ISODate);
        if (d % 3 == 0) someDays << week.last();
    }
    for (const char* name : {"Oats, rolled, dry", "Milk, 2% fat", "Banana, raw", "Honey"})
        nutrition::planLibraryFood(UserDb, CurrentUserID, week, slot("Breakfast"), food(name));
    for (const char* name : {"Chicken breast, meat only, roasted", "Rice, white, long-grain, cooked", "Broccoli, cooked, boiled"})
        nutrition::planLibraryFood(UserDb, CurrentUserID, week, slot("Supper"), food(name));
    nutrition::planLibraryFood(UserDb, CurrentUserID, someDays, slot("Lunch"), food("Apple, raw, with skin"));
}

}  // namespace

TEST_F(AppTest, MealPlannerAndShoppingListPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    // Gives the athlete a 2200-calorie target with protein, fat and carbohydrate values of 20, 30
    // and 50.
    UserDb.exec("UPDATE User_Info SET TargetCals = 2200, protein = 20, Fat = 30, Carbs = 50 WHERE User_ID = ?", {id});
    signIn(id);
    CurrentUserName = "Pat Lee";
    frmMain::instance()->show();
    // The selected day is the Wednesday of the planned week.
    SetSelectedDay(ShotMonday.addDays(2));
    planShotWeek(id);

    responders.expectModal("frmMealSchedule", [](QDialog* d) {
        auto* f = static_cast<frmMealSchedule*>(d);
        // The search fills list1 and its first hit is picked. For the second picture, List2's
        // first entry is picked as well.
        f->txtSearch->setText("apple raw");
        f->cmdSearch->click();
        f->list1->setListIndex(0);
        QApplication::processEvents();
        saveShot(f, "meal_planner");
        f->List2->setListIndex(0);
        QApplication::processEvents();
        saveShot(f, "meal_planner_food");
        f->close();
        return int(QDialog::Accepted);
    });
    ShowMealSchedule();

    responders.expectModal("frmShop", [](QDialog* d) {
        auto* f = static_cast<frmShop*>(d);
        // The list is built from the whole planned week, Monday through Sunday, and its fourth
        // food is selected for the picture.
        f->cboDateStart->setValue(ShotMonday);
        f->cboDateEnd->setValue(ShotMonday.addDays(6));
        f->cmdBuildShoppingList->click();
        f->lstFoods->setListIndex(3);
        QApplication::processEvents();
        saveShot(f, "shopping_list");
        f->close();
        return int(QDialog::Accepted);
    });
    ShowShoppingList();
}
