#pragma once
// Enter Password: checks a typed password against the athlete's stored one.
// DialogCancelled is False afterwards only when the password was right.

#include "base/forms.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPassword : public Window<frmPassword> {
    Q_OBJECT
public:

    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* command1 = nullptr;   // OK
    QPushButton* cmdCancel = nullptr;

    void Form_Load();
    void Text1_Change();
    void command1_Click();
    void cmdCancel_Click();

private:
    friend class FormSlot<frmPassword>;
    frmPassword();
};

// Shows the dialog modally for the password in UserPassword; true when the
// right password was typed.
bool AskAthletePassword();
