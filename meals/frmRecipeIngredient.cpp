/*
 * Runs the modal "Add/Edit Ingredient" dialog for the recipe book. showModal fills the dialog from
 * the book's current selections through Form_Load, then runs it until it closes. Form_Load chooses
 * editing or adding by whether the book's ingredient list has a selection, and reads the name,
 * amount and preparation from that list's or the food list's tab fields. cmdAdd_Click reads the
 * same selection again to get the food id, so the book's selections must stay unchanged while the
 * dialog is open. OK closes the dialog after the store was tried or refused; only an amount out of
 * range leaves it open.
 */
#include "meals/frmRecipeIngredient.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/numberboxes.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "meals/frmRecipe.h"
#include "meals/recipes.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Keeps only the quantity part of an amount text as splitAmountText splits it; the measure part
// feeds the measure combo separately in Form_Load.
QString beforeFirstBlank(const QString& text) { return meals::splitAmountText(text).quantity; }
}  // namespace

// Form_Load runs before execModal so the dialog shows the book's current selection, not what it
// held when it was last closed.
int frmRecipeIngredient::showModal() {
    frmRecipeIngredient* dialog = instance();
    dialog->Form_Load();
    return msg::execModal(dialog);
}

frmRecipeIngredient::frmRecipeIngredient() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmRecipeIngredient"));
    setWindowTitle(QStringLiteral("Add/Edit Ingredient"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    lblFood = ui::label(this, QStringLiteral("lblFood"), QStringLiteral("Food"), ui::Twips{120, 120, 4200, 420});
    QFont heading = font();
    heading.setPointSize(11);
    heading.setBold(true);
    lblFood->setFont(heading);
    lblAmount = ui::label(this, QStringLiteral("lblAmount"), QStringLiteral("Amount"), ui::Twips{120, 690, 1020, 300});
    txtAmount = ui::make<edits::NumberEdit>(this, QStringLiteral("txtAmount"), ui::Twips{1200, 660, 1140, 330});
    // The amount box takes 0 to 1,000,000; cmdAdd_Click checks this range with NumbersFit before
    // anything is stored.
    txtAmount->setRange(0, 1e6);
    txtAmount->setCaption(QStringLiteral("Amount"));
    txtAmount->setSelectAllOnFocus(true);
    lblAmount->setBuddy(txtAmount);
    cboMeasure = ui::make<lists::ComboBox>(this, QStringLiteral("cboMeasure"), ui::Twips{2400, 660, 1920, 330});
    lblPrep = ui::label(this, QStringLiteral("lblPrep"), QStringLiteral("Preparation"), ui::Twips{120, 1140, 1020, 300});
    txtPrep = ui::textBox(this, QStringLiteral("txtPrep"), meals::MaxPreparationLength, ui::Twips{1200, 1110, 3120, 330});
    txtPrep->setToolTip(QStringLiteral("Enter the preparation for the selected ingredient."));
    lblPrep->setBuddy(txtPrep);
    for (QLabel* l : {lblFood, lblAmount, lblPrep}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("OK    "), ui::Twips{4500, 120, 1140, 375});
    cmdAdd->setDefault(true);
    cmdCancel = ui::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel "), ui::Twips{4500, 570, 1140, 375});
    setTabOrder(txtAmount, cboMeasure);
    setTabOrder(cboMeasure, txtPrep);
    setTabOrder(txtPrep, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);
    setFixedSize(pixels(5790), pixels(1650));

    // Each Form_Load disables OK; the amount box's change signal enables it again.
    connect(txtAmount, &edits::NumberEdit::change, this, &frmRecipeIngredient::txtAmount_Change);
    connect(cmdAdd, &QPushButton::clicked, this, &frmRecipeIngredient::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRecipeIngredient::cmdCancel_Click);
}

void frmRecipeIngredient::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    cmdAdd->setEnabled(false);
    const frmRecipe* book = frmRecipe::instance();
    // A selected ingredient in the book means editing it; otherwise the food selected in the food
    // list is added. Ingredient lines hold amount, food name and preparation in tab fields 1 to 3,
    // while food lines hold the name and then the amount in fields 1 and 2.
    editing_ = book->list1->listIndex() >= 0;
    QString amountText;
    QString preparation;
    if (editing_) {
        const QString line = book->list1->text();
        foodName_ = GetTabField(line, 2);
        preparation = GetTabField(line, 3);
        amountText = GetTabField(line, 1);
        // A stored amount of 0 (or none) is not copied: the box keeps its starting value.
        if (txt::val(amountText) > 0) txtAmount->setText(beforeFirstBlank(amountText));
    } else {
        const QString line = book->FoodList->text();
        foodName_ = GetTabField(line, 1);
        amountText = GetTabField(line, 2);
        txtAmount->setText(beforeFirstBlank(amountText));
    }
    lblFood->setText(foodName_);
    txtPrep->setText(preparation);

    // The measure comes from the same amount text as the quantity. It picks the similar units that
    // fill the combo, and SelectListItem then selects it.
    const QString measure = meals::splitAmountText(amountText).measure;
    cboMeasure->clear();
    // A failed read is reported, and the dialog still opens with an empty or partial measure list.
    try {
        for (const QString& unit : meals::measuresLike(MainDb, measure)) cboMeasure->addItem(unit);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The measures could not be read: "), e);
    }
    SelectListItem(cboMeasure, measure);
    txtAmount->setFocus();
}

void frmRecipeIngredient::txtAmount_Change() { cmdAdd->setEnabled(true); }

void frmRecipeIngredient::cmdAdd_Click() {
    // An amount past the box's range is refused, never stored as typed.
    if (!NumbersFit({txtAmount})) return;
    frmRecipe* book = frmRecipe::instance();
    // With no loaded recipe there is no id; nothing is stored and a message is shown, but the
    // dialog still closes.
    const std::optional<qint64> recipe = book->recipeId();
    // The food id comes from whichever list Form_Load read, at its current selection, so it
    // matches foodName_ only while that selection is unchanged.
    const qint64 foodId = editing_ ? book->list1->itemData(book->list1->listIndex())
                                   : book->FoodList->itemData(book->FoodList->listIndex());
    // Amount and preparation are trimmed; the measure is taken as the combo shows it.
    const meals::Ingredient ingredient{foodId, foodName_, txtAmount->text().trimmed(), cboMeasure->text(),
                                       txtPrep->text().trimmed()};
    try {
        if (!recipe) {
            ShowFailure(QStringLiteral("Please select a recipe first."), Failure::Refusal);
        } else if (editing_) {
            // The list line is rewritten only when the row update reports success. A false result
            // means the ingredient's row is gone, and the list keeps its old line.
            if (meals::updateIngredient(MainDb, *recipe, ingredient))
                book->list1->setList(book->list1->listIndex(), meals::ingredientLine(ingredient));
            else
                ShowFailure(QStringLiteral("This ingredient is no longer in the recipe."), Failure::Refusal);
        } else {
            // On success the list gets the new line with the food id as item data;
            // ingredientEntries later reads that id for the totals.
            if (meals::addIngredient(MainDb, *recipe, book->cboRecipe->text(), ingredient))
                book->list1->addItem(meals::ingredientLine(ingredient), foodId);
            else
                ShowFailure(QStringLiteral("This food is no longer in the foods library."), Failure::Refusal);
        }
    } catch (const std::exception& e) {
        // A thrown failure is reported and the dialog still closes; the book then recomputes
        // totals from its unchanged list.
        ShowFailure(QStringLiteral("The ingredient could not be stored: "), e);
    }
    close();
}

void frmRecipeIngredient::cmdCancel_Click() { close(); }
