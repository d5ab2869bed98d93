#pragma once
// "Shopping List": the signed-in athlete's shopping list (meals/shoppinglist.h).
// Items are typed in (name, amount, price) or built from the foods logged or
// planned between two days, changed by clicking them, deleted one by one or
// all at once, and printed as ShoppingList.htm in the page viewer. Every
// change is written at once; each line keeps the row it shows.

#include "base/forms.h"

#include <QDialog>
#include <QHash>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
namespace edits {
class DateEdit;
class NumberEdit;
}  // namespace edits
namespace lists { class ListBox; }

// Opens the shopping list modally.
void ShowShoppingList();

class frmShop : public Window<frmShop> {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;  // "Shopping List"
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    lists::ListBox* lstFoods = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdAdd = nullptr;
    QLabel* lblAmount = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLabel* lblPrice = nullptr;
    edits::NumberEdit* txtPrice = nullptr;
    QLabel* Label2 = nullptr;  // "Generate Shopping List"
    QLabel* lblStart = nullptr;
    edits::DateEdit* cboDateStart = nullptr;
    QLabel* lblEnd = nullptr;
    edits::DateEdit* cboDateEnd = nullptr;
    QPushButton* cmdBuildShoppingList = nullptr;

    void Form_Load();

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdClear_Click();
    void cmdBuildShoppingList_Click();
    void cmdPrint_Click();
    void lstFoods_Click();
    void txtName_Change();
    void txtAmount_Change();
    void txtPrice_Change();

    // The price a line stands for (none: no price), by its position.
    std::optional<double> linePrice(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormSlot<frmShop>;
    frmShop();
    void connectHandlers();
    void addLine(qint64 rowId, const QString& line, const std::optional<double>& price);
    void removeLine(int index);

    QHash<qint64, std::optional<double>> prices_;  // by the line's row
};
