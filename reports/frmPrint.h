#pragma once
// "Print Daily Nutrition": the nutrition log's print dialog. The athlete picks
// one of the two nutrition reports and a date range; Print writes the page and
// shows it in the page viewer, and the dialog stays open for the next one.
// Below the visible area lies the nutrient picker (up to eight nutrients to
// print, kept per athlete); every opening loads it, and it stores the
// defaults for an athlete without a choice.

#include "base/forms.h"

#include <QDate>
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
namespace edits { class DateEdit; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

// Opens the dialog modally with both dates on the nutrition log's day.
void ShowNutritionPrint(const QDate& logDay);

class frmPrint : public Window<frmPrint> {
    Q_OBJECT
public:
    QLabel* Label2 = nullptr;
    lists::ComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QGroupBox* Frame3D1 = nullptr;
    QLabel* lblStartDate = nullptr;
    edits::DateEdit* txtStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    edits::DateEdit* txtEndDate = nullptr;
    QGroupBox* Frame10 = nullptr;
    lists::ListBox* lstNutrients = nullptr;
    lists::ListBox* lstIncludedNutrients = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;

    void Form_Load(const QDate& logDay);
    void Command1_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void lstNutrients_Click();
    void lstIncludedNutrients_Click();
    void LoadNutrients();
    void savenutrients();

private:
    friend class FormSlot<frmPrint>;
    frmPrint();
};
