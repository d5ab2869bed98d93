#pragma once
// The sign-in window: lists the athletes and opens, creates or removes one, or
// points the program at a database folder elsewhere.

#include "base/forms.h"
#include <QDialog>

class QAbstractButton;
class QLabel;
class QGroupBox;
class QPushButton;
namespace lists { class ComboBox; }

class frmOpen : public Window<frmOpen> {
    Q_OBJECT
public:

    // Unloads the window from code: the normal end of a sign-in (no settings
    // written, the program goes on).
    void unloadFromCode();
    // Starts drawing the window's banner on a thread of its own, to be taken
    // by the next sign-in window (the start-up builds the main window meanwhile).
    static void prepareBanner();

    void LoadUsers();
    void UpdateDatabase();

    lists::ComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* command4 = nullptr;  // New
    QPushButton* command3 = nullptr;  // Delete
    QPushButton* Command5 = nullptr;  // Locate Database
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Picture1 = nullptr;
    QGroupBox* Frame3D1 = nullptr;

    void Form_Load();
    // Opens the databases and lists their athletes, once; a failure is shown.
    void listAthletes();
    // A click that comes before the athletes are listed waits for them and then
    // acts on the window as listed: a button the listing disabled does nothing.
    // True when the click is to go on.
    bool athletesListedFor(const QAbstractButton* clicked);
    void Combo1_Click();
    void Command1_Click();
    void command4_Click();
    void command3_Click();
    void Command5_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class FormSlot<frmOpen>;
    frmOpen();
    bool unloadingFromCode_ = false;
    bool athletesListed_ = false;
};
