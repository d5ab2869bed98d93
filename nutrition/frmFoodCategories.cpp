/*
 * A modal dialog that lists, adds and deletes food categories for each library type. Form_Load
 * fills cboType with the types, and choosing a type fills lstGroups with its categories. Each list
 * item carries its Group_ID, and deleting uses that ID rather than the shown name. Add is enabled
 * only while txtGroup holds text and Delete only after a category is clicked. After an add the
 * list is reloaded; after a delete the item is removed in place.
 */
#include "nutrition/frmFoodCategories.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/foodlibrary.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void ShowFoodCategories() {
    frmFoodCategories* form = nullptr;
    {
        // The busy cursor's scope closes before execModal, so the modal loop runs without it.
        msg::BusyCursor busy;
        form = frmFoodCategories::instance();
        form->Form_Load();
    }
    msg::execModal(form);
}

frmFoodCategories::frmFoodCategories() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmFoodCategories"));
    setWindowTitle(QStringLiteral("Food Categories"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);

    QLabel* library = ui::label(this, QStringLiteral("Label1"), QStringLiteral("Library"), ui::Twips{120, 165, 840, 255});
    cboType = ui::make<lists::ComboBox>(this, QStringLiteral("cboType"), ui::Twips{1005, 120, 3255, 315});
    lstGroups = ui::make<lists::ListBox>(this, QStringLiteral("lstGroups"), ui::Twips{120, 555, 4140, 3465});
    QLabel* category = ui::label(this, QStringLiteral("Label2"), QStringLiteral("Category"),
                                 ui::Twips{4440, 555, 2460, 255});
    txtGroup = ui::textBox(this, QStringLiteral("txtGroup"), 50, ui::Twips{4440, 840, 2460, 315});
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral(" &Add"), ui::Twips{4440, 1290, 1170, 375});
    cmdDel = ui::button(this, QStringLiteral("cmdDel"), QStringLiteral("&Delete"), ui::Twips{5730, 1290, 1170, 375});
    for (QLabel* l : {library, category}) l->setPalette(white);
    cmdAdd->setEnabled(false);
    cmdDel->setEnabled(false);
    setFixedSize(pixels(7020), pixels(4185));

    connect(cboType, &lists::ComboBox::click, this, &frmFoodCategories::cboType_Click);
    connect(txtGroup, &QLineEdit::textChanged, this, &frmFoodCategories::txtGroup_Change);
    connect(lstGroups, &lists::ListBox::click, this, &frmFoodCategories::lstGroups_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmFoodCategories::cmdAdd_Click);
    connect(cmdDel, &QPushButton::clicked, this, &frmFoodCategories::cmdDel_Click);
}

void frmFoodCategories::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    cboType->clear();
    try {
        for (const QString& type : nutrition::categoryTypes(MainDb)) cboType->addItem(type);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Selects the first type when any exist.
    if (cboType->listCount() > 0) cboType->setListIndex(0);
    QApplication::restoreOverrideCursor();
}

void frmFoodCategories::cboType_Click() {
    // Clearing drops the selection, so Delete stays disabled until a category is clicked again.
    lstGroups->clear();
    cmdDel->setEnabled(false);
    if (cboType->listIndex() < 0) return;
    try {
        for (const nutrition::FoodGroup& g : nutrition::loadCategories(MainDb, cboType->text()))
            lstGroups->addItem(g.group, g.groupId);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmFoodCategories::txtGroup_Change() { cmdAdd->setEnabled(!txtGroup->text().isEmpty()); }

void frmFoodCategories::lstGroups_Click() { cmdDel->setEnabled(lstGroups->listIndex() >= 0); }

void frmFoodCategories::cmdAdd_Click() {
    // No chosen type or empty text adds nothing, even if the button was reached.
    if (cboType->listIndex() < 0 || txtGroup->text().isEmpty()) return;
    // A category name is one field of the lists that show it.
    const QString name = nutrition::storedName(txtGroup->text());
    try {
        if (nutrition::addCategory(MainDb, name, cboType->text()) == nutrition::CategoryAdd::Exists) {
            msg::info(QStringLiteral("This food group already exists."));
            return;
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    txtGroup->clear();
    // Reloading shows the new category in table order and disables Delete again.
    cboType_Click();
    msg::info(QStringLiteral("Food Group Added."));
}

void frmFoodCategories::cmdDel_Click() {
    // With fewer than two categories listed, the delete is refused so the type keeps at least one.
    if (lstGroups->listCount() < 2) {
        msg::info(QStringLiteral("You must have at least one category for the program to function."));
        return;
    }
    const int chosen = lstGroups->listIndex();
    if (chosen < 0) {
        cmdDel->setEnabled(false);
        return;
    }
    // Delete works on the Group_ID stored with the item, not on its shown name.
    const qint64 group = lstGroups->itemData(chosen);
    try {
        // Refused before the question: nothing would be deleted.
        switch (nutrition::checkCategoryDelete(MainDb, group)) {
        case nutrition::CategoryDelete::SavedMeals:
            msg::info(QStringLiteral("This category holds the saved meals and cannot be deleted."));
            return;
        case nutrition::CategoryDelete::HoldsRecipes:
            msg::info(QStringLiteral("This category still holds recipes. Delete or move its recipes first."));
            return;
        case nutrition::CategoryDelete::Ok: break;
        }
        // deleteCategory checks again inside its transaction; a refusal at that point returns
        // silently and leaves the list as it is.
        if (!msg::askYesNo(QStringLiteral("Delete this food group and all associated foods?"))) return;
        if (nutrition::deleteCategory(MainDb, group) != nutrition::CategoryDelete::Ok) return;
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    lstGroups->setListIndex(-1);
    // The row is removed in place at the index read before the question, without reloading the
    // list.
    lstGroups->removeItem(chosen);
    cmdDel->setEnabled(false);
}
