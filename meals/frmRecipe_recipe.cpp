// The recipe book: New, Save and Delete of a recipe, its ingredients (Add,
// Edit, Remove), its totals, and its page.

#include "meals/frmRecipe.h"

#include "base/pageviewer.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/numberboxes.h"
#include "base/procedures.h"
#include "meals/frmRecipeIngredient.h"
#include "meals/recipepage.h"
#include "nutrition/nutritionwindows.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Gives the reason, then the skipped ingredient names joined by commas.
QString skippedMessage(const QStringList& names) {
    return QStringLiteral("These ingredients add nothing to the totals: the amount or the measure of their food is 0.\n") +
           names.join(QStringLiteral(", "));
}

}  // namespace

// Builds one entry per ingredient line: the food id from the item data, with tab fields 1 and 2
// (amount text and food name) as the line stores them. An empty list gives no entries.
std::vector<meals::IngredientEntry> frmRecipe::ingredientEntries() const {
    std::vector<meals::IngredientEntry> entries;
    for (int i = 0; i < list1->listCount(); ++i) {
        const QString line = list1->list(i);
        entries.push_back({list1->itemData(i), GetTabField(line, 1), GetTabField(line, 2)});
    }
    return entries;
}

meals::RecipeTitle frmRecipe::shownTitle() const {
    QString instructions = txtInstructions->toPlainText();
    // toPlainText separates lines with a bare LF; the stored instructions use CR LF pairs.
    instructions.replace(u'\n', QStringLiteral("\r\n"));
    // A missing recipe or category becomes 0 in the title, so callers that store check both first.
    return {recipeId().value_or(0), cboRecipe->text(), categoryId().value_or(0), txtYield->value(), txtSource->text(),
            instructions};
}

void frmRecipe::showTotals(const meals::FoodValues& totals) {
    // Points, protein, fat and carbs are rounded half-even to 2 places; calories are shown as a
    // whole number.
    txtPoints->setValue(txt::roundHalfEven(totals[meals::valueIndex(5)], 2));
    txtCals->setValue(static_cast<double>(txt::toWhole(totals[meals::valueIndex(6)])));
    txtProtein->setValue(txt::roundHalfEven(totals[meals::valueIndex(7)], 2));
    txtFat->setValue(txt::roundHalfEven(totals[meals::valueIndex(8)], 2));
    txtCarbs->setValue(txt::roundHalfEven(totals[meals::valueIndex(9)], 2));
}

// The yield as the title rows and the page take it: refused with its range
// when the box holds no number it can take.
bool frmRecipe::yieldFits() { return NumbersFit({txtYield}); }

void frmRecipe::RecipeTotals() {
    // Without a loaded recipe and a category, or with a yield out of range, nothing is stored and
    // the shown totals stay as they were.
    if (!recipeId() || !categoryId()) return;
    if (!yieldFits()) return;
    // A recipe makes at least something: a yield of 0 becomes 1 (an edit of the yield).
    if (txtYield->value() == 0) txtYield->setValue(1);
    meals::RecipeTotals totals;
    try {
        // The recipe's food row is rewritten from the shown title and ingredient list, so each
        // ingredient change stores new totals at once. The result carries the totals and the names
        // of ingredients that added nothing.
        totals = meals::updateRecipeFoodRow(MainDb, shownTitle(), ingredientEntries());
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The recipe's totals could not be stored: "), e);
        return;
    }
    showTotals(totals.totals);
    if (!totals.skipped.isEmpty()) msg::info(skippedMessage(totals.skipped));
}

// Resets the fields to an empty recipe with a yield of 1. The recipe combo, the list's enabled
// state and cmdDelete are left as they are.
void frmRecipe::ClearRecipe() {
    txtSource->clear();
    txtYield->setText(QStringLiteral("1"));
    txtInstructions->clear();
    list1->clear();
    for (QPushButton* b : {cmdSaveRecipe, cmdDeleteRecipe, cmdPreviewRecipe, cmdEdit}) b->setEnabled(false);
    zeroTotals();
}

// ---- New, Save, Delete

void frmRecipe::cmdClear_Click() {
    // The form is cleared before the name prompt, so a cancelled prompt still leaves no recipe
    // loaded and the ingredient list disabled.
    txtYield->setValue(1);
    list1->clear();
    list1->setEnabled(false);
    txtInstructions->clear();
    txtSource->clear();
    cboRecipe->setListIndex(-1);
    lblRecipe->setText(QStringLiteral("Recipe"));
    for (QPushButton* b : {cmdSaveRecipe, cmdDeleteRecipe, cmdPreviewRecipe, cmdEdit, cmdDelete}) b->setEnabled(false);
    zeroTotals();
    txtPoints->setValue(0);

    // The mode is set before the prompt and the typed name is read from PassedText after it; an
    // empty name ends here.
    NameDialogMode = QStringLiteral("recipe");
    nutrition::ShowNamePrompt();
    const QString name = PassedText;
    if (name.isEmpty()) return;
    // The category is checked only after the prompt, so without a category the typed name is
    // dropped.
    const std::optional<qint64> category = categoryId();
    if (!category) {
        msg::info(QStringLiteral("Please add a recipe category first (Nutrition, Manage Categories)."));
        return;
    }
    std::optional<qint64> id;
    try {
        id = meals::addRecipe(MainDb, name, *category);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The recipe could not be added: "), e);
        return;
    }
    // addRecipe returning no id is reported as a duplicate name.
    if (!id) {
        msg::info(QStringLiteral("A recipe named \"%1\" already exists, please choose another name.").arg(name));
        return;
    }
    list1->setEnabled(true);
    msg::info(QStringLiteral("Recipe Added."));
    cmdSaveRecipe->setEnabled(false);
    // The combo item carries the new id as its data, which recipeId reads back once the item is
    // selected.
    cboRecipe->addItem(name, *id);
    SelectListItem(cboRecipe, name);
}

void frmRecipe::cmdSaveRecipe_Click() {
    if (cboRecipe->text().isEmpty() || !recipeId()) {
        msg::info(QStringLiteral("Please enter a recipe name."));
        return;
    }
    if (!categoryId()) return;
    if (!yieldFits()) return;
    meals::SavedRecipe saved;
    try {
        msg::BusyCursor busy;
        // The busy cursor lasts only for the store and ends with the try block, even when
        // saveRecipe throws.
        saved = meals::saveRecipe(MainDb, shownTitle(), ingredientEntries());
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The recipe was not saved: "), e);
        return;
    }
    // The box changes only when the stored yield differs from the one shown.
    if (txtYield->value() != saved.title.yield) txtYield->setValue(saved.title.yield);
    list1->setEnabled(true);
    showTotals(saved.totals.totals);
    if (!saved.totals.skipped.isEmpty()) msg::info(skippedMessage(saved.totals.skipped));
    msg::info(QStringLiteral("Recipe Saved."));
    cmdSaveRecipe->setEnabled(false);
}

void frmRecipe::cmdDeleteRecipe_Click() {
    // The question comes before the id check, so with no recipe loaded it is still asked and then
    // nothing happens.
    if (!msg::askYesNo(QStringLiteral("Delete Recipe?"))) return;
    const std::optional<qint64> id = recipeId();
    if (!id) return;
    try {
        meals::deleteRecipe(MainDb, *id, categoryId().value_or(0), cboRecipe->text());
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The recipe was not deleted: "), e);
        return;
    }
    cboRecipe->removeItem(cboRecipe->listIndex());
    // Nothing stays selected in its place.
    cboRecipe->setCurrentIndex(-1);
    cmdDeleteRecipe->setEnabled(false);
    ClearRecipe();
    list1->setEnabled(false);
    lblRecipe->setText(QStringLiteral("Recipe"));
    msg::info(QStringLiteral("Recipe Deleted."));
}

// ---- ingredients

void frmRecipe::cmdAdd_Click() {
    // Needs a selected food and a loaded recipe. A food already in the recipe, matched by name or
    // by id, is refused before the dialog opens.
    if (FoodList->listIndex() < 0 || !recipeLoaded()) return;
    const QString food = GetTabField(FoodList->text(), 1);
    const qint64 foodId = FoodList->itemData(FoodList->listIndex());
    for (int i = 0; i < list1->listCount(); ++i) {
        if (GetTabField(list1->list(i), 2) == food || list1->itemData(i) == foodId) {
            msg::info(QStringLiteral("Ingredient is already in recipe."));
            return;
        }
    }
    // Totals are recomputed after the dialog closes whether it stored, failed or was cancelled,
    // and Save is enabled in every case.
    frmRecipeIngredient::showModal();
    RecipeTotals();
    cmdSaveRecipe->setEnabled(true);
}

void frmRecipe::cmdEdit_Click() {
    if (list1->listIndex() < 0) return;
    frmRecipeIngredient::showModal();
    RecipeTotals();
    cmdSaveRecipe->setEnabled(true);
}

void frmRecipe::cmdDelete_Click() {
    const int i = list1->listIndex();
    const std::optional<qint64> id = recipeId();
    if (i < 0 || !id) return;
    try {
        // The row goes first; the list line is removed only after that succeeds, and the totals
        // are then recomputed from the shorter list.
        meals::removeIngredient(MainDb, *id, list1->itemData(i));
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The ingredient was not removed: "), e);
        return;
    }
    list1->removeItem(i);
    list1->setListIndex(-1);
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    RecipeTotals();
    cmdSaveRecipe->setEnabled(true);
}

// ---- the page

void frmRecipe::SaveHTML() {
    // The page is built from what the form shows rather than from stored rows, so unsaved edits
    // appear on it. ReportFileName is set from the recipe name and recorded here, and
    // cmdPreviewRecipe_Click then opens that file.
    meals::RecipePageInput page;
    page.name = cboRecipe->text();
    page.category = cboCategory->text();
    page.source = txtSource->text();
    page.yieldText = txtYield->text();
    page.yield = txtYield->value();
    page.instructions = txtInstructions->toPlainText();
    for (int i = 0; i < list1->listCount(); ++i) page.ingredientLines << list1->list(i);
    page.created = QDate::currentDate();
    ReportFileName = meals::recipePageFileName(page.name);
    meals::writeRecipePage(page);
    meals::recordRecipePage(MainDb, ReportFileName);
    cmdPreviewRecipe->setEnabled(true);
    cmdDeleteRecipe->setEnabled(true);
}

void frmRecipe::cmdPreviewRecipe_Click() {
    if (!recipeLoaded()) {
        msg::info(QStringLiteral("Please select a recipe to print."));
        return;
    }
    // The yield must fit before the page is written; if writing fails, the message is shown and no
    // page opens.
    if (!yieldFits()) return;
    try {
        SaveHTML();
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The recipe page could not be written: "), e);
        return;
    }
    ShowPageModal(ReportFileName, false);
}
