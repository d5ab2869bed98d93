#pragma once
// Conditioning Test: the 12-minute distance test. The row chosen when the
// window closes sets the athlete's condition in the athlete window's list.

#include "base/forms.h"
#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QTreeWidget;
namespace lists { class ComboBox; }

class frmCondition : public Window<frmCondition> {
    Q_OBJECT
public:

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Shape1[3] = {};
    QGroupBox* Frame1 = nullptr;
    QTreeWidget* FitnessList = nullptr;  // columns "Distance", "Level", "Description"

    // The condition list that the chosen row sets (the athlete window's cboFitness).
    QPointer<lists::ComboBox> fitnessTarget;

    void Form_Load();
    // The selected row of FitnessList, -1 when none.
    int listIndex() const;
    void setListIndex(int row);

    // Every way of closing the window ends here.
    void done(int result) override;

private:
    friend class FormSlot<frmCondition>;
    frmCondition();
};

// The athlete window's "Test..." button: shows the test modally; on closing,
// the chosen row selects its level in `cboFitness` (running its click handling).
void ShowConditionTest(lists::ComboBox* cboFitness);
