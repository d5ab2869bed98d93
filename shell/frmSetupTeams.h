#pragma once
// Coaches and teams: frmSetupTeams edits the installation's list of coaches
// and teams (user_groups); frmManageTeams tags an athlete with any of them
// (user_associations), writing through at every click.

#include "base/forms.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace lists { class ComboBox; }

class frmSetupTeams : public Window<frmSetupTeams> {
    Q_OBJECT
public:

    QLabel* Label2 = nullptr;
    QLineEdit* txtTeam = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QListWidget* lstGroups = nullptr;  // item data (Qt::UserRole) = Group_ID

    void Form_Load();
    void loadGroups();
    void txtTeam_Change();
    void lstGroups_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();

private:
    friend class FormSlot<frmSetupTeams>;
    frmSetupTeams();
};

class frmManageTeams : public Window<frmManageTeams> {
    Q_OBJECT
public:

    QLabel* Label3 = nullptr;
    lists::ComboBox* combo1 = nullptr;  // the athletes; item data = User_ID
    QListWidget* lstGroups = nullptr;   // several selectable; item data = Group_ID
    QLabel* Label2 = nullptr;
    QLineEdit* txtTeam = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;

    void Form_Load();
    void combo1_Click();
    void lstGroups_Click();

private:
    friend class FormSlot<frmManageTeams>;
    frmManageTeams();
    bool loading_ = false;  // the window itself is selecting list items
};

// Athlete > Setup Teams...
void ShowSetupTeams();
// Athlete > Manage Teams...
void ShowManageTeams();
