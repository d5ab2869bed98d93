// The sign-in window's athlete buttons: open, create and remove an athlete.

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

void showAthleteInMainWindow() {
    frmMain* main = frmMain::instance();
    main->Picture1->show();
    main->setWindowTitle(QStringLiteral("Verbeno - ") + CurrentUserName);
}

void takeSignInState(const db::Row& r) {
    CurrentUserName = r.text(QStringLiteral("Name"));
    UserSex = r.text(QStringLiteral("sex"));
    WeightUnit = r.text(QStringLiteral("Workout_In"));
    UserAge = static_cast<int>(r.integer(QStringLiteral("age")));
}

// Every per-athlete table of the user database with the form of its User_ID column.
struct AthleteTable {
    const char* name;
    bool textKey;
};
const AthleteTable UserTables[] = {
    {"User_Info", false},        {"daily_nutrition", true},    {"daily_exercise", true},
    {"daily_log", true},         {"daily_weights", true},      {"setup_meals", false},
    {"strength_goals", false},   {"strength_progression", true}, {"user_muscle_groups", true},
    {"user_nutrients", true},    {"WeighIn", true},            {"WeighIn_goals", true},
    {"calendar", true},          {"daily_psych", true},        {"Daily_Intervals", true},
    {"daily_templates", true},   {"HRM", true},                {"HRM_info", true},
    {"nutrient_goals", true},    {"shopping_cart", true},      {"wellness", true},
    {"Intensity", false},        {"daily_water", false},       {"wellness_readings", false},
    {"daily_totals", false},     {"user_associations", false},
};

// Reads the athlete's row by User_ID or Name and asks for the password when
// one is set. No rows: the athlete is not to be opened (the reason was shown).
db::Rows lookUpAthlete(const QString& column, const QVariant& value) {
    db::Rows rows;
    try {
        rows = UserDb.select(QStringLiteral("SELECT * FROM User_Info WHERE %1 = ?").arg(column), {value});
    } catch (const db::Error& e) {
        msg::info(QStringLiteral("Problem opening athlete file:") + e.message());
        return {};
    }
    if (rows.empty()) {
        msg::info(QStringLiteral("Problem opening athlete file:"));
        return {};
    }
    CurrentUserID = QString::number(rows.first().integer(QStringLiteral("User_ID")));
    UserPassword = rows.first().text(QStringLiteral("Password"));
    if (!UserPassword.isEmpty() && !AskAthletePassword()) return {};
    return rows;
}

}  // namespace

void frmOpen::Command1_Click() {
    msg::BusyCursor busy;
    if (Combo1->listIndex() < 0) {
        msg::info(QStringLiteral("Please select an athlete."));
        return;
    }
    const db::Rows rows = lookUpAthlete(QStringLiteral("User_ID"), Combo1->itemData(Combo1->listIndex()));
    if (rows.empty()) return;
    const db::Row r = rows.first();

    unloadFromCode();
    QApplication::processEvents();
    takeSignInState(r);
    showAthleteInMainWindow();
    ShowPlanner();
    StartupInProgress = false;
}

void frmOpen::command4_Click() {
    if (msg::msgBox(QStringLiteral("Do you want to add a new athlete?"), msg::YesNo | msg::Question,
                    QStringLiteral("Action")) != msg::Yes)
        return;
    NewAthleteMode = true;
    msg::execModal(frmCreateAthelete1::instance());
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
        const db::Rows rows =
            UserDb.select(QStringLiteral("SELECT * FROM User_Info WHERE User_ID = ?"), {CurrentUserID.toLongLong()});
        if (!rows.empty()) {
            takeSignInState(rows.first());
            UserPassword = rows.first().text(QStringLiteral("Password"));
        }
        UpdateDayBalance();
    } catch (const std::exception& e) {
        msg::info(QStringLiteral("Problem opening athlete file:") + QString::fromUtf8(e.what()));
    }
    NewAthleteMode = false;
    frmMain::instance()->Picture1->show();  // the caption is the athlete window's save
    if (isLoaded()) unloadFromCode();
    QApplication::processEvents();
    frmMain::instance()->action(QStringLiteral("itemOpen"))->setEnabled(false);
    frmMain::instance()->action(QStringLiteral("itemClose"))->setEnabled(true);
    msg::msgBox(QStringLiteral("Welcome to the ") + QStringLiteral("Verbeno") + QStringLiteral(" ") + CurrentUserName +
                    QStringLiteral(".  We hope that this software will help you achieve and maintain your fitness goals."),
                msg::OkOnly | msg::Information, QStringLiteral("Welcome"));
    StartupInProgress = false;
}

void frmOpen::command3_Click() {
    const QString name = Combo1->text();
    if (lookUpAthlete(QStringLiteral("Name"), name).empty()) return;

    if (!msg::askYesNo(QStringLiteral("Do you want to permanently remove ") + name +
                       QStringLiteral(" from your system?")))
        return;
    if (!msg::askYesNo(QStringLiteral("Last chance: Are you sure that you want to permanently remove ") + name +
                       QStringLiteral(" from your system?")))
        return;

    try {
        const db::Rows again = UserDb.select(QStringLiteral("SELECT User_ID FROM User_Info WHERE Name = ?"), {name});
        if (again.empty()) return;
        const qint64 id = again.first().integer(0);
        CurrentUserID = QString::number(id);
        // Each database loses all of the athlete's rows or none of them.
        {
            db::Transaction t = UserDb.transaction();
            for (const AthleteTable& table : UserTables) {
                UserDb.exec(QStringLiteral("DELETE FROM %1 WHERE User_ID = ?").arg(QString::fromLatin1(table.name)),
                            {table.textKey ? QVariant(CurrentUserID) : QVariant(id)});
            }
            t.commit();
        }
        {
            db::Transaction t = MainDb.transaction();
            MainDb.exec(QStringLiteral("DELETE FROM web WHERE User_ID = ?"), {CurrentUserID});
            t.commit();
        }
    } catch (const db::Error& e) {
        msg::info(QStringLiteral("The athlete could not be removed completely: ") + e.message());
        try {
            LoadUsers();
        } catch (const db::Error&) {
        }
        return;
    }
    CurrentUserID = QStringLiteral("0");

    Combo1->clear();
    try {
        for (const db::Row r : UserDb.select(QStringLiteral("SELECT * FROM User_Info")))
            Combo1->addItem(r.text(QStringLiteral("Name")), r.integer(QStringLiteral("User_ID")));
    } catch (const db::Error& e) {
        msg::info(QStringLiteral("Problem opening athlete file:") + e.message());
    }
    msg::info(QStringLiteral("User has been removed and all data has been deleted."));
    Combo1->setCurrentIndex(-1);
    if (Combo1->listCount() == 0) Command1->setEnabled(false);
    command3->setEnabled(false);
}
