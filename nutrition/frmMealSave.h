#pragma once
// The name prompt: asks for the name of something new (a saved meal, a
// recipe, a workout or a food group, by NameDialogMode) and refuses a name
// that a saved meal already has. The accepted name, trimmed, comes back in
// both PassedText and NameDialogMode; both are "" after Cancel or the close box.

#include "base/forms.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmMealSave : public Window<frmMealSave> {
    Q_OBJECT
public:
    // Loads the dialog for the mode in NameDialogMode and shows it modally.
    static int showModal();

    QLabel* lblName = nullptr;
    QLineEdit* txtMealName = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void txtMealName_Change();
    void cmdAdd_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class FormSlot<frmMealSave>;
    frmMealSave();
    void cancelAnswer();
    bool answered_ = false;
};
