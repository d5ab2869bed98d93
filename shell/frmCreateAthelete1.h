#pragma once
// Create Athlete: a two-step wizard (name and sex, then the main purpose) that
// writes the new User_Info row. DialogCancelled is False and CurrentUserID
// holds the new key when it finished.

#include "base/forms.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace lists { class ComboBox; }

class frmCreateAthelete1 : public Window<frmCreateAthelete1> {
    Q_OBJECT
public:

    QLabel* Label1[3] = {};
    QLineEdit* Text1 = nullptr;
    QRadioButton* Option1[2] = {};
    lists::ComboBox* Combo1 = nullptr;
    QPushButton* Command1[3] = {};   // Next/Finish, Cancel, Back

    bool onStepTwo() const { return stepTwo_; }

    void Form_Load();
    void Text1_Change();
    void Option1_Click();
    void Combo1_Click();
    void Command1_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class FormSlot<frmCreateAthelete1>;
    frmCreateAthelete1();
    void showStep(bool two);
    void updateNext();
    void nextOrFinish(const QString& name);

    bool stepTwo_ = false;
};

// The purposes offered for using the program, in the wizard's order.
QStringList AthletePurposes();
