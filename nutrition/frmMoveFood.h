#pragma once
// "Move Food": copies the food chosen in the foods library into another
// category (as a new food named like it with "2" added) or moves it there.
// CopyMode chooses; MoveFoodName holds the food's name going in and
// "complete" after a move.

#include "base/forms.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace lists { class ComboBox; }

class frmMoveFood : public Window<frmMoveFood> {
    Q_OBJECT
public:
    static int showModal();

    QLabel* Label1 = nullptr;
    lists::ComboBox* Combo1 = nullptr;
    QPushButton* command1 = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void Combo1_Click();
    void command1_Click();
    void cmdCancel_Click();

private:
    friend class FormSlot<frmMoveFood>;
    frmMoveFood();
};
