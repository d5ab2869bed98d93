// Pictures of the meal library: a saved meal of five foods with a food of the
// library picked beside it, and the same meal's item chosen for a change.

#include "base/globals.h"
#include "harness.h"
#include "meals/frmMealLibrary.h"
#include "meals/meallibrary.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "shell/frmMain.h"

#include <QApplication>

// Stores a five-food saved meal directly in the databases, then pictures the library with the
// Fruits group open. The first shot has a library food picked, the second a meal item picked.
TEST_F(AppTest, MealLibraryPictures) {
    signIn(addAthlete("Pat Lee", "F"));
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 10));
    const char* foods[] = {"Oats, rolled, dry", "Milk, 2% fat", "Banana, raw", "Egg white, raw", "Honey"};
    const qint64 key = meals::createMealRecord(MainDb, "Race day breakfast");
    // Totals start at zero, and each addToTotals result goes to addMealItem, so every item is
    // stored with the totals that include it.
    std::vector<double> totals(37, 0.0);
    for (const char* name : foods) {
        const qint64 id = MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {QString(name)}).toLongLong();
        const std::optional<nutrition::FoodRow> food = nutrition::loadLibraryFood(MainDb, id);
        ASSERT_TRUE(food) << name;
        totals = meals::addToTotals(totals, *food);
        meals::addMealItem(MainDb, UserDb, {key, "Race day breakfast", CurrentUserID, "2026-03-10", {}}, *food, totals);
    }
    // A second meal gives the meal combo more than one entry.
    meals::createMealRecord(MainDb, "Recovery shake");
    // The responder must be set before ShowMealLibrary, which blocks in the modal dialog until the
    // responder closes it.
    responders.expectModal("frmMealLibrary", [](QDialog* d) {
        auto* f = static_cast<frmMealLibrary*>(d);
        for (int i = 0; i < f->Combo1->listCount(); ++i)
            if (f->Combo1->list(i) == "Fruits") f->Combo1->setListIndex(i);
        f->cboMeals->setListIndex(0);
        f->list1->setListIndex(2);
        // Lets the new selection repaint before the picture is taken.
        QApplication::processEvents();
        saveShot(f, "meal_library");
        f->List2->setListIndex(1);
        QApplication::processEvents();
        saveShot(f, "meal_library_item");
        f->close();
        return int(QDialog::Accepted);
    });
    ShowMealLibrary();
}
