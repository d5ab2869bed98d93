#pragma once
// Change Password: sets, changes or removes the signed-in athlete's password.
// An athlete who has a password must type it first; the stored value is a
// hash, so the window never shows a password.

#include "base/forms.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class ChangePass : public Window<ChangePass> {
    Q_OBJECT
public:

    QLabel* lblCurrent = nullptr;
    QLineEdit* txtCurrent = nullptr;  // the present password, when the athlete has one
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;  // the new password
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;  // its confirmation
    QLabel* lblHint = nullptr;
    QPushButton* command1 = nullptr;  // OK

    void Form_Load();
    void Text1_Change();
    void Text2_Change();
    void txtCurrent_Change();
    void command1_Click();

private:
    friend class FormSlot<ChangePass>;
    ChangePass();
    void updateOk();

    QString storedHash_;  // the athlete's stored password hash; empty for none
};

// Athlete > Password...
void ShowChangePassword();
