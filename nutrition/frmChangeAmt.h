#pragma once
// "Change Amount": the amount and measure of one logged food (or of one food
// of a saved meal). It rescales every value of the food's daily_nutrition row
// to the new quantity and hands the changed list line back in PassedText
// ("" when the row no longer exists; unchanged when nothing was changed).
//
// On entry: PassedText the caller's list line (field 2 the name, field 3 the
// amount and measure), PassedFoodID the food, PassedMealID the meal slot (or
// the saved meal's key), PassedDate the day as a date text (or "0" for a
// saved meal).

#include "base/forms.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace edits { class NumberEdit; }
namespace lists { class ComboBox; }

class frmChangeAmt : public Window<frmChangeAmt> {
    Q_OBJECT
public:
    // Loads the dialog from the hand-over values and shows it modally.
    static int showModal();

    QLabel* lblFood = nullptr;
    QLabel* Label1[2] = {};  // "Original Amount", "New Amount"
    QLabel* lblAmount = nullptr;
    QLabel* lblMeasure = nullptr;
    edits::NumberEdit* txtAmt = nullptr;
    lists::ComboBox* cboMeasure = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void txtAmt_Change();
    void cmdChange_Click();
    void cmdCancel_Click();

private:
    friend class FormSlot<frmChangeAmt>;
    frmChangeAmt();
};
