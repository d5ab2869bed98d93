#pragma once
// "Quick Pick": what to do with the selected day when the user double-clicks
// an empty part of the planner. Each choice closes the dialog first, then
// opens its window (or switches the planner's tab).

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

class frmQuickPick : public QDialog {
    Q_OBJECT
public:
    static int showModal();

    QToolButton* cmdPick[6] = {};
    QPushButton* Label1[6] = {};  // the captions, clickable like the pictures
    QLabel* Label2 = nullptr;

    void cmdPick_Click(int index);

private:
    frmQuickPick();
};
