#pragma once
// "Manage Selection Fields": creates, changes and deletes the selection lists
// that custom fields offer. Opened from the library's field template, which
// sets DialogResult to "ok" and receives the chosen field's name (name, TAB,
// "selection"; "" when the window's close box was used), and from the menu,
// for editing only.

#include "base/forms.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace lists {
class ComboBox;
}

class frmSelections : public Window<frmSelections> {
    Q_OBJECT
public:
    QLabel* lblFieldName = nullptr;
    lists::ComboBox* cboSelect = nullptr;
    QLabel* lblItems = nullptr;
    QPlainTextEdit* txtSelect = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;

    void Form_Load();
    void loadNames();
    void cboSelect_Click();
    void cboSelect_Change();
    void txtSelect_Change();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSlot<frmSelections>;
    frmSelections();
    bool handingOver_ = false;  // OK closes the window: DialogResult holds the answer
};

// Exercise/Sports > Selections Library: shows the lists modally, for editing.
void ShowSelections();
