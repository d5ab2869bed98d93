#pragma once
// The nutrition log's food search and the small dialog that a search which
// found nothing in one category shows: search all categories, or add the food
// to the foods library. The answer comes back in NutSearchAllGroups and
// NutSearchAddFood (both False after the close box).

#include "base/forms.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Runs the search of the open nutrition log: its search box's words in the
// category chosen in its group list (or in every category but the saved
// meals), listed in its food list. When nothing is found it offers to widen
// the search or to add the food to the foods library.
void SearchFoods();

class frmNutSearch : public Window<frmNutSearch> {
    Q_OBJECT
public:
    // Loads the dialog for the searched text and shows it modally.
    static int showModal(const QString& searched);

    QLabel* Label1 = nullptr;
    QPushButton* cmdButton[2] = {};  // "Search all Categories", "Add to Foods Library"

    void Form_Load(const QString& searched);
    void cmdButton_Click(int index);

private:
    friend class FormSlot<frmNutSearch>;
    frmNutSearch();
};
