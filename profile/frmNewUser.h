#pragma once
// Note to first-time users, shown while a new athlete's information window
// loads; "Read Help" opens the help contents in the HTML viewer.

#include "base/forms.h"
#include <QDialog>

class QLabel;
class QPushButton;

class frmNewUser : public Window<frmNewUser> {
    Q_OBJECT
public:
    ~frmNewUser() override;

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // Read Help
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void Command1_Click();
    void cmdClose_Click();
    // Every way of closing the note ends here.
    void done(int result) override;

private:
    friend class FormSlot<frmNewUser>;
    frmNewUser();
    void restorePointer();
    bool arrowPushed_ = false;
};

// The athlete window's load for a new athlete.
void ShowNewUserNote();
