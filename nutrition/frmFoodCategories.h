#pragma once
// "Food Categories": lists the categories of one library type, adds a
// category to it and deletes a category together with its foods. Every
// change is written at once.

#include "base/forms.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

// Opens the dialog modally.
void ShowFoodCategories();

class frmFoodCategories : public Window<frmFoodCategories> {
    Q_OBJECT
public:
    lists::ComboBox* cboType = nullptr;
    lists::ListBox* lstGroups = nullptr;
    QLineEdit* txtGroup = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;

    void Form_Load();
    void cboType_Click();
    void txtGroup_Change();
    void lstGroups_Click();
    void cmdAdd_Click();
    void cmdDel_Click();

private:
    friend class FormSlot<frmFoodCategories>;
    frmFoodCategories();
};
