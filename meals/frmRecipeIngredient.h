#pragma once
// "Add/Edit Ingredient": the amount, measure and preparation of one
// ingredient of the recipe loaded in the recipe book. It edits the
// ingredient selected in the book's ingredient list, or else adds the food
// selected in its food list. OK stores the ingredient's row first and changes
// the book's ingredient list only when the row was stored; Cancel changes
// nothing. The book recomputes the recipe's totals when the dialog closes.

#include "base/forms.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace edits { class NumberEdit; }
namespace lists { class ComboBox; }

class frmRecipeIngredient : public Window<frmRecipeIngredient> {
    Q_OBJECT
public:
    QLabel* lblFood = nullptr;
    QLabel* lblAmount = nullptr;
    edits::NumberEdit* txtAmount = nullptr;
    lists::ComboBox* cboMeasure = nullptr;
    QLabel* lblPrep = nullptr;
    QLineEdit* txtPrep = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Loads the dialog from the recipe book and shows it modally.
    static int showModal();

    void Form_Load();
    void txtAmount_Change();
    void cmdAdd_Click();
    void cmdCancel_Click();

    bool editing() const { return editing_; }

private:
    friend class FormSlot<frmRecipeIngredient>;
    frmRecipeIngredient();

    bool editing_ = false;
    QString foodName_;
};
