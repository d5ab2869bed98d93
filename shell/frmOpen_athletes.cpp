// The sign-in window's athlete buttons: open, create and remove an athlete.

#include "shell/athletedata.h"
#include "base/failure.h"
#include "base/forms.h"
#include "shell/frmCreateAthelete1.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "shell/frmPassword.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "planner/planner.h"
#include "profile/frmUserInfo.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QToolBar>

namespace {

// This is called after takeSignInState, so the caption uses the newly signed-in athlete's name.
void showAthleteInMainWindow() {
    frmMain* main = frmMain::instance();
    main->showToolbar();
    main->setWindowTitle(QStringLiteral("Verbeno - ") + CurrentUserName);
}

// These globals are what the rest of the program reads for the signed-in athlete. The 64-bit age
// is cast down to int.
void takeSignInState(const db::Row& r) {
    CurrentUserName = r.text(QStringLiteral("Name"));
    UserSex = r.text(QStringLiteral("sex"));
    WeightUnit = r.text(QStringLiteral("Workout_In"));
    UserAge = static_cast<int>(r.integer(QStringLiteral("age")));
}

// Reads the athlete's row by User_ID or Name and asks for the password when
// one is set. No rows: the athlete is not to be opened (the reason was shown).
db::Rows lookUpAthlete(const QString& column, const QVariant& value) {
    db::Rows rows;
    try {
        // "Name" searches by name; any other column searches by id, taken as a 64-bit integer.
        rows = column == QStringLiteral("Name") ? athletes::findByName(UserDb, value.toString())
                                                : athletes::findById(UserDb, value.toLongLong());
    } catch (const db::Error& e) {
        // Only db::Error is caught here; the message is shown and no rows come back.
        ShowFailure(QStringLiteral("Problem opening athlete file:"), e, QStringLiteral("Message"), Failure::Refusal);
        return {};
    }
    if (rows.empty()) {
        msg::info(QStringLiteral("Problem opening athlete file:"));
        return {};
    }
    // The id and password are set before the prompt because AskAthletePassword checks against
    // UserPassword. They stay set even when the password is refused.
    CurrentUserID = QString::number(rows.first().integer(QStringLiteral("User_ID")));
    UserPassword = rows.first().text(QStringLiteral("Password"));
    // An empty stored password skips the prompt.
    if (!UserPassword.isEmpty() && !AskAthletePassword()) return {};
    return rows;
}

}  // namespace

void frmOpen::Command1_Click() {
    if (!athletesListedFor(Command1)) return;
    msg::BusyCursor busy;
    if (Combo1->listIndex() < 0) {
        msg::info(QStringLiteral("Please select an athlete."));
        return;
    }
    // The item data is the athlete id stored by LoadUsers.
    const db::Rows rows = lookUpAthlete(QStringLiteral("User_ID"), Combo1->itemData(Combo1->listIndex()));
    if (rows.empty()) return;
    const db::Row r = rows.first();

    // The sign-in window is unloaded before the globals change. processEvents handles the pending
    // close before the planner opens.
    unloadFromCode();
    QApplication::processEvents();
    takeSignInState(r);
    showAthleteInMainWindow();
    ShowPlanner();
    StartupInProgress = false;
}

void frmOpen::command4_Click() {
    if (!athletesListedFor(command4)) return;
    if (msg::msgBox(QStringLiteral("Do you want to add a new athlete?"), msg::YesNo | msg::Question,
                    QStringLiteral("Action")) != msg::Yes)
        return;
    // The flag covers both modal windows and is cleared on every path out.
    NewAthleteMode = true;
    msg::execModal(frmCreateAthelete1::instance());
    // A cancel in the first creation step creates nothing, and the sign-in window stays open.
    if (DialogCancelled) {
        NewAthleteMode = false;
        return;
    }
    try {
        // The profile is completed in the athlete window; its save signs the
        // new athlete in and shows the planner.
        msg::execModal(frmUserInfo::instance());
        // The new athlete is the signed-in one from here on, also for the
        // windows that read the name before the profile is saved.
        const db::Rows rows = athletes::findById(UserDb, CurrentUserID.toLongLong());
        if (!rows.empty()) {
            takeSignInState(rows.first());
            UserPassword = rows.first().text(QStringLiteral("Password"));
        }
        UpdateDayBalance();
    } catch (const std::exception& e) {
        // Any std::exception is only reported; the steps below still run and finish the sign-in.
        ShowFailure(QStringLiteral("Problem opening athlete file:"), e, QStringLiteral("Message"), Failure::Refusal);
    }
    NewAthleteMode = false;
    frmMain::instance()->showToolbar();  // the caption is the athlete window's save
    // The window is unloaded only if it is still loaded, so one already closed is not closed
    // again.
    if (isLoaded()) unloadFromCode();
    QApplication::processEvents();
    // With an athlete signed in, Open is disabled and Close enabled.
    frmMain::instance()->action(QStringLiteral("itemOpen"))->setEnabled(false);
    frmMain::instance()->action(QStringLiteral("itemClose"))->setEnabled(true);
    forms::keepSpares(true);
    msg::msgBox(QStringLiteral("Welcome to the ") + QStringLiteral("Verbeno") + QStringLiteral(" ") + CurrentUserName +
                    QStringLiteral(".  We hope that this software will help you achieve and maintain your fitness goals."),
                msg::OkOnly | msg::Information, QStringLiteral("Welcome"));
    StartupInProgress = false;
}

void frmOpen::command3_Click() {
    if (!athletesListedFor(command3)) return;
    const QString name = Combo1->text();
    // The lookup also asks for the athlete's password, so removing a protected athlete needs it.
    if (lookUpAthlete(QStringLiteral("Name"), name).empty()) return;

    if (!msg::askYesNo(QStringLiteral("Do you want to permanently remove ") + name +
                       QStringLiteral(" from your system?")))
        return;
    if (!msg::askYesNo(QStringLiteral("Last chance: Are you sure that you want to permanently remove ") + name +
                       QStringLiteral(" from your system?")))
        return;

    try {
        // The athlete is read again by name after the two prompts; if no row matches, nothing is
        // removed.
        const db::Rows again = athletes::findByName(UserDb, name);
        if (again.empty()) return;
        const qint64 id = again.first().integer(QStringLiteral("User_ID"));
        // CurrentUserID holds the removed athlete's id during the removal and is reset to "0" once
        // it succeeds.
        CurrentUserID = QString::number(id);
        athletes::remove(UserDb, MainDb, id);
    } catch (const db::Error& e) {
        ShowFailure(QStringLiteral("The athlete could not be removed completely: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
        // After a partial removal the list is reloaded to show what remains. A second failure is
        // ignored, since one message was already shown.
        try {
            LoadUsers();
        } catch (const db::Error&) {
        }
        return;
    }
    CurrentUserID = QStringLiteral("0");

    Combo1->clear();
    try {
        // This relists the athletes ordered by id, whereas LoadUsers orders them by name.
        for (const athletes::Athlete& a : athletes::listById(UserDb)) Combo1->addItem(a.name, a.id);
    } catch (const db::Error& e) {
        ShowFailure(QStringLiteral("Problem opening athlete file:"), e, QStringLiteral("Message"), Failure::Refusal);
    }
    msg::info(QStringLiteral("User has been removed and all data has been deleted."));
    // Nothing is selected afterwards, so Delete is disabled. OK stays enabled while athletes
    // remain, and Command1_Click then asks for a choice.
    Combo1->setCurrentIndex(-1);
    if (Combo1->listCount() == 0) Command1->setEnabled(false);
    command3->setEnabled(false);
}
