// Pictures of the recipe book, the ingredient editor and a recipe page.

#include "base/globals.h"
#include "harness.h"
#include "meals/frmRecipe.h"
#include "meals/frmRecipeIngredient.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Signs in an athlete for each test and shows, settles and photographs a window in one step.
class RecipeShots : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        signIn(addAthlete("Pat Lee", "F"));
    }
    void shoot(QWidget* w, const QString& name) {
        w->show();
        QApplication::processEvents();
        saveShot(w, name);
    }
};
}  // namespace

TEST_F(RecipeShots, RecipeBookEditorAndPage) {
    // The recipe book is not modal, so it is driven directly.
    frmRecipe* w = frmRecipe::instance();
    SelectListItem(w->cboCategory, QStringLiteral("Main Dishes"));
    SelectListItem(w->cboRecipe, QStringLiteral("Lentil Soup"));
    w->txtSearch->setText("lentil");
    w->cmdQuickFind->click();
    w->FoodList->setListIndex(0);
    shoot(w, "meals_recipebook");

    w->list1->setListIndex(1);
    // Each responder is set before the click that opens its modal dialog, because the click blocks
    // until the dialog closes. The editor is only photographed and closed.
    responders.expectModal("frmRecipeIngredient", [this](QDialog* d) {
        shoot(d, "meals_ingredient_editor");
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdEdit->click();

    responders.expectModal("frmWebView", [this](QDialog* d) {
        // A fixed size keeps the page picture the same on every run.
        d->resize(760, 560);
        shoot(d, "meals_recipe_page");
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdPreviewRecipe->click();
}
