// Pictures of the foods library (a food loaded, a search), the copy/move
// dialog, the food categories, the name prompt, the search's not-found
// dialog and the nutrition graphs over a month, full and zoomed to a week.

#include "base/globals.h"
#include "harness.h"
#include "nutrition/frmFoodCategories.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmMealSave.h"
#include "nutrition/frmMoveFood.h"
#include "nutrition/frmNutSearch.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {
// Chooses the first entry whose first TAB field is `name`, comparing the whole field. If none
// matches, nothing is chosen.
void selectFood(lists::ListBox* list, const QString& name) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i).section('\t', 0, 0) == name) return list->setListIndex(i);
}
// Like selectFood but compares the whole entry text, for combo boxes.
void selectEntry(lists::ComboBox* list, const QString& text) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i) == text) return list->setListIndex(i);
}
}  // namespace

// Each dialog here runs modally, so its responder is queued with expectModal before the call that
// opens it. The responder's return value is the dialog's result.
TEST_F(AppTest, FoodLibraryPictures) {
    signIn(addAthlete("Pat Lee", "F"));
    frmMain::instance()->show();
    // The food library shown with a meat food chosen, then with a search for "chicken breast" and
    // its second hit chosen.
    responders.expectModal("frmFoods", [this](QDialog* d) {
        auto* f = static_cast<frmFoods*>(d);
        selectEntry(f->cboGroups, "Meat and Poultry");
        selectFood(f->lstFoods, "Chicken breast, meat only, roasted");
        QApplication::processEvents();
        saveShot(f, "foods_library");
        f->txtSearch->setText("chicken breast");
        f->cmdSearch->click();
        f->lstFoods->setListIndex(1);
        QApplication::processEvents();
        saveShot(f, "foods_library_search");
        // Copy opens the move dialog from inside this responder, so the move dialog's responder is
        // queued just before cmdCopy is clicked.
        responders.expectModal("frmMoveFood", [this](QDialog* m) {
            selectEntry(static_cast<frmMoveFood*>(m)->Combo1, "Fast Food");
            QApplication::processEvents();
            saveShot(m, "foods_move_food");
            static_cast<frmMoveFood*>(m)->cmdCancel->click();
            return int(QDialog::Rejected);
        });
        f->cmdCopy->click();
        f->close();
        return int(QDialog::Accepted);
    });
    ShowFoods();

    // The categories dialog with a group chosen and a new name typed but not added.
    responders.expectModal("frmFoodCategories", [this](QDialog* d) {
        auto* c = static_cast<frmFoodCategories*>(d);
        c->lstGroups->setListIndex(3);
        c->txtGroup->setText("Grandma's kitchen");
        QApplication::processEvents();
        saveShot(c, "food_categories");
        c->close();
        return int(QDialog::Accepted);
    });
    ShowFoodCategories();

    // The name prompt takes its mode from the global NameDialogMode, set before each showModal.
    // The shots are named name_prompt, name_prompt_recipe and name_prompt_foods.
    for (const char* mode : {"", "recipe", "foods"}) {
        NameDialogMode = QString::fromLatin1(mode);
        responders.expectModal("frmMealSave", [this, mode](QDialog* d) {
            auto* m = static_cast<frmMealSave*>(d);
            m->txtMealName->setText("Sunday brunch");
            QApplication::processEvents();
            saveShot(m, QStringLiteral("name_prompt%1%2").arg(*mode ? "_" : "", mode));
            m->cmdCancel->click();
            return int(QDialog::Rejected);
        });
        frmMealSave::showModal();
    }

    // The search dialog is captured as soon as it opens for "quinoa salad", then closed.
    responders.expectModal("frmNutSearch", [this](QDialog* d) {
        QApplication::processEvents();
        saveShot(d, "food_not_found");
        d->close();
        return int(QDialog::Rejected);
    });
    frmNutSearch::showModal("quinoa salad");
}

// Three meals a day on every day from March 1 to 31, except where d % 4 == 3 (d = 3, 7, …, 27),
// leaving 24 days logged.
TEST_F(AppTest, NutritionGraphPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    const QString user = QString::number(id);
    // A month of days with something logged; every fourth day left empty.
    const QDate first(2026, 3, 1);
    for (int d = 0; d < 31; ++d) {
        if (d % 4 == 3) continue;
        for (int meal = 0; meal < 3; ++meal)
            UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, "
                        "Measure, calories, protein, Fat, Carbs) VALUES (?, ?, ?, '', 5, 'Food', 1, 'cup', ?, ?, 10, 50)",
                        {user, first.addDays(d).toString(Qt::ISODate), meal + 1, 500 + (d * 37) % 300 + meal * 90,
                         20 + (d * 13) % 25});
    }
    signIn(id);
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 31));
    // The graph starts at March 1 and shows calories and protein.
    responders.expectModal("frmGraphs", [this, first](QDialog* d) {
        auto* g = static_cast<frmGraphs*>(d);
        g->txtStartDate->setValue(first);
        selectEntry(g->cbodisplay[0], "calories");
        selectEntry(g->cbodisplay[1], "protein");
        QApplication::processEvents();
        saveShot(g, "nutrition_graphs");
        // Zooms to a box from point 8 to point 14 of series 1, widened by 4 pixels each side and
        // spanning the plot's full height. The horizontal bar is then moved one page on before the
        // zoomed shot.
        const QPointF a = g->Graph1->pointPosition(1, 8), b = g->Graph1->pointPosition(1, 14);
        const QRect plot = g->Graph1->plotArea();
        g->Graph1->zoomTo(QRect(QPoint(int(a.x()) - 4, plot.top()), QPoint(int(b.x()) + 4, plot.bottom())));
        g->HScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
        saveShot(g, "nutrition_graphs_zoomed");
        // Bar style with the zoom reset, for the third picture.
        selectEntry(g->cboStyle, "Bar");
        g->Graph1->resetZoom();
        QApplication::processEvents();
        saveShot(g, "nutrition_graphs_bars");
        g->close();
        return int(QDialog::Accepted);
    });
    ShowGraphs();
}
