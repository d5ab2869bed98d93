// Opening, creating and removing athletes from the sign-in window.

#include "base/databases.h"
#include "shell/frmCreateAthelete1.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "shell/frmPassword.h"
#include "base/globals.h"
#include "base/passwords.h"
#include "harness.h"
#include "planner/frmSched2.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

namespace {

// Fixture helpers that seed hashed passwords, pick athletes in frmOpen and script frmPassword on
// top of AppTest.
class AthletesTest : public AppTest {
protected:
    // Stores passwords::hash of the text, as the program does, so sign-in has to go through
    // passwords::verify.
    void setPassword(qint64 id, const QString& plain) {
        UserDb.exec("UPDATE User_Info SET Password = ? WHERE User_ID = ?", {passwords::hash(plain), id});
    }
    // Selects by exact name; with duplicates the last match wins, and with no match the selection
    // is unchanged.
    void selectAthlete(const QString& name) {
        frmOpen* f = frmOpen::instance();
        for (int i = 0; i < f->Combo1->listCount(); ++i)
            if (f->Combo1->list(i) == name) f->Combo1->setListIndex(i);
    }
    // Scripts the password dialog: types each entry in turn and presses OK; the
    // last entry of an empty string means Cancel.
    void expectPassword(QStringList entries) {
        // Only a null QString(), as in expectPassword({QString()}), means Cancel; an empty ""
        // would be typed and OK pressed. The loop stops as soon as an accepted entry hides the
        // dialog, and the dialog's own result is returned.
        responders.expectModal("frmPassword", [entries](QDialog* d) {
            auto* p = static_cast<frmPassword*>(d);
            for (const QString& e : entries) {
                if (e.isNull()) {
                    p->cmdCancel->click();
                    break;
                }
                p->Text1->setText(e);
                p->command1->click();
                if (!p->isVisible()) break;
            }
            return p->result();
        });
    }
    // The table name is formatted into the SQL; the id is bound as text.
    int rowsOf(db::Database& d, const QString& table, const QString& id) {
        return d.scalar(QString("SELECT count(*) FROM %1 WHERE User_ID = ?").arg(table), {id}).toInt();
    }
};

}  // namespace

TEST_F(AthletesTest, OpeningWithoutPasswordSignsInAndShowsThePlanner) {
    // The apostrophe in the name checks quoting, and Workout_In becomes WeightUnit at sign-in.
    const qint64 id = addAthlete("O'Neil", "F");
    UserDb.exec("UPDATE User_Info SET Workout_In = 'kg', age = 41 WHERE User_ID = ?", {id});
    frmMain::instance()->show();
    frmOpen* f = frmOpen::instance();
    f->show();
    // Opening without a password unloads frmOpen and loads the planner window frmSched2.
    f->Command1->click();
    EXPECT_FALSE(frmOpen::isLoaded());
    EXPECT_EQ(CurrentUserID, QString::number(id));
    EXPECT_EQ(CurrentUserName, "O'Neil");
    EXPECT_EQ(UserSex, "F");
    EXPECT_EQ(WeightUnit, "kg");
    EXPECT_EQ(frmMain::instance()->windowTitle(), "Verbeno - O'Neil");
    EXPECT_TRUE(frmMain::instance()->Picture1->isVisible());
    EXPECT_TRUE(frmSched2::isLoaded());
    EXPECT_FALSE(StartupInProgress);
}

TEST_F(AthletesTest, NullColumnsSignInAsEmptyTexts) {
    // Only Name is set, so every other column is NULL. The globals are preset so the test can see
    // them overwritten with empty texts rather than kept.
    UserDb.exec("INSERT INTO User_Info (Name) VALUES ('Bare')");
    CurrentUserName = "previous";
    UserSex = "M";
    frmOpen::instance()->Command1->click();
    EXPECT_EQ(CurrentUserName, "Bare");
    EXPECT_EQ(UserSex, "");
    EXPECT_EQ(WeightUnit, "");
}

TEST_F(AthletesTest, PasswordIsCheckedExactlyAndCancelKeepsTheSignInWindow) {
    const qint64 id = addAthlete("Ann");
    setPassword(id, "Secret");
    frmOpen* f = frmOpen::instance();

    // OK before typing, the wrong case and a trailing blank are all wrong; then cancel.
    for (int i = 0; i < 3; ++i) responders.expectMessage("Wrong Password, Please Try Again.");
    responders.expectModal("frmPassword", [](QDialog* d) {
        auto* p = static_cast<frmPassword*>(d);
        p->command1->click();
        for (const char* typed : {"secret", "Secret "}) {
            p->Text1->setText(typed);
            p->command1->click();
            EXPECT_EQ(p->Text1->text(), "");
        }
        p->cmdCancel->click();
        return p->result();
    });
    // The preset name proves that Cancel signs no one in. CurrentUserID still changes to the
    // selected athlete.
    CurrentUserName = "before";
    f->Command1->click();
    EXPECT_TRUE(frmOpen::isLoaded());
    EXPECT_EQ(CurrentUserID, QString::number(id));
    EXPECT_EQ(CurrentUserName, "before");
    EXPECT_EQ(f->Combo1->text(), "Ann");

    expectPassword({"Secret"});
    f->Command1->click();
    EXPECT_FALSE(frmOpen::isLoaded());
    EXPECT_EQ(CurrentUserName, "Ann");
}

TEST_F(AthletesTest, PasswordOkNeedsThreeCharactersAfterTrimming) {
    // UserPassword is set before the dialog is created, so it has a hash to check against.
    UserPassword = passwords::hash("abc");
    frmPassword* p = frmPassword::instance();
    EXPECT_TRUE(p->command1->isEnabled());  // enabled when the dialog opens
    // DialogCancelled stays true until an accepted OK.
    EXPECT_TRUE(DialogCancelled);
    p->Text1->setText("ab");
    EXPECT_FALSE(p->command1->isEnabled());
    // The text is trimmed before its length is counted: "  ab  " counts as two characters.
    p->Text1->setText("  ab  ");
    EXPECT_FALSE(p->command1->isEnabled());
    p->Text1->setText("abc");
    EXPECT_TRUE(p->command1->isEnabled());
    p->Text1->setText("ab");
    QTest::keyClick(p->Text1, Qt::Key_Return);  // Enter with OK disabled does nothing
    EXPECT_TRUE(frmPassword::instance() == p);
    EXPECT_TRUE(DialogCancelled);
    p->close();
    EXPECT_TRUE(DialogCancelled);  // closing by the window button is a cancel
}

TEST_F(AthletesTest, NoSelectionAndVanishedRowAreReported) {
    const qint64 id = addAthlete("Gone");
    frmOpen* f = frmOpen::instance();
    // Index -1 clears the selection and disables Open. Command1_Click is called directly because
    // clicking a disabled button would do nothing.
    f->Combo1->setListIndex(-1);
    EXPECT_FALSE(f->Command1->isEnabled());
    responders.expectMessage("Please select an athlete.");
    f->Command1_Click();
    f->Combo1->setListIndex(0);
    UserDb.exec("DELETE FROM User_Info WHERE User_ID = ?", {id});  // removed from another computer
    responders.expectMessage("Problem opening athlete file:");
    f->Command1->click();
    EXPECT_TRUE(frmOpen::isLoaded());
}

TEST_F(AthletesTest, WizardCreatesTheRowAndSignsTheNewAthleteIn) {
    addAthlete("Zed");
    frmMain::instance()->show();
    frmOpen* f = frmOpen::instance();
    f->show();
    responders.expectMessage("Do you want to add a new athlete?", msg::Yes);
    responders.expectModal("frmCreateAthelete1", [this](QDialog* d) {
        auto* w = static_cast<frmCreateAthelete1*>(d);
        EXPECT_FALSE(w->Command1[0]->isEnabled());
        EXPECT_FALSE(w->Command1[2]->isVisible());
        // The surrounding blanks are trimmed and the case ignored, so "  zed  " matches the
        // existing Zed and the wizard stays on step one.
        w->Text1->setText("  zed  ");
        EXPECT_FALSE(w->Command1[0]->isEnabled());  // no sex chosen yet
        w->Option1[1]->click();
        EXPECT_TRUE(w->Command1[0]->isEnabled());
        responders.expectMessage("This user already exists.  Please try another name or remove existing athlete.");
        w->Command1[0]->click();  // differs from "Zed" only in case
        EXPECT_FALSE(w->onStepTwo());
        w->Text1->setText(" O'Neil ");
        w->Command1[0]->click();
        EXPECT_TRUE(w->onStepTwo());
        EXPECT_EQ(w->Command1[0]->text(), "&Finish");
        // On step two, Finish stays disabled until a purpose is chosen in Combo1.
        EXPECT_FALSE(w->Command1[0]->isEnabled());
        w->Command1[2]->click();  // back keeps the name and sex
        // Back returns the name as typed, blanks and all; the trim happens only when the row is
        // written.
        EXPECT_EQ(w->Text1->text(), " O'Neil ");
        EXPECT_TRUE(w->Command1[0]->isEnabled());
        w->Command1[0]->click();
        EXPECT_FALSE(w->Command1[0]->isEnabled());
        // Index 2 is the purpose stored as "Sports Training", in both Purpose and Fitness_Goals.
        w->Combo1->setListIndex(2);
        w->Command1[0]->click();
        // The athlete window opens for the new athlete, with its note, and is closed unsaved.
        responders.expectModal("frmNewUser", [](QDialog* note) {
            note->close();
            return int(QDialog::Rejected);
        });
        responders.expectModal("frmUserInfo", [](QDialog* info) {
            EXPECT_TRUE(NewAthleteMode);
            info->close();
            return int(QDialog::Rejected);
        });
        responders.expectMessage("Welcome to the Verbeno O'Neil.  We hope that this software will help you achieve");
        return int(QDialog::Accepted);
    });
    f->command4->click();

    // The name matches exactly without blanks, so the stored name was trimmed.
    const db::Rows rows = UserDb.select("SELECT * FROM User_Info WHERE Name = 'O''Neil'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().text("sex"), "F");
    EXPECT_EQ(rows.first().text("Purpose"), "Sports Training");
    EXPECT_EQ(rows.first().text("Fitness_Goals"), "Sports Training");
    EXPECT_EQ(CurrentUserID, rows.first().text("User_ID"));
    EXPECT_EQ(CurrentUserName, "O'Neil");
    EXPECT_FALSE(frmOpen::isLoaded());
    EXPECT_FALSE(NewAthleteMode);
    EXPECT_FALSE(StartupInProgress);
    EXPECT_TRUE(frmMain::instance()->action("itemClose")->isEnabled());
    EXPECT_EQ(responders.messages().back().title, "Welcome");
}

TEST_F(AthletesTest, DecliningOrCancellingTheWizardWritesNothing) {
    frmOpen* f = frmOpen::instance();
    // Answering No opens no wizard. The second attempt closes the wizard in step two, after a
    // purpose was picked, and still writes no row.
    responders.expectMessage("Do you want to add a new athlete?", msg::No);
    f->command4->click();
    responders.expectMessage("Do you want to add a new athlete?", msg::Yes);
    responders.expectModal("frmCreateAthelete1", [](QDialog* d) {
        auto* w = static_cast<frmCreateAthelete1*>(d);
        w->Text1->setText("Kim");
        w->Option1[0]->click();
        w->Command1[0]->click();
        w->Combo1->setListIndex(0);
        w->close();  // the close box in step 2
        return int(QDialog::Rejected);
    });
    f->command4->click();
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info").toInt(), 0);
    EXPECT_TRUE(frmOpen::isLoaded());
    EXPECT_TRUE(DialogCancelled);
}

TEST_F(AthletesTest, RemovalDeletesEveryRowOfTheAthleteInOneGo) {
    const qint64 keep = addAthlete("Keep");
    const qint64 gone = addAthlete("O'Neil");
    setPassword(gone, "pass1");
    const QString g = QString::number(gone), k = QString::number(keep);
    // One row per per-athlete table for both athletes.
    const char* textTables[] = {"daily_nutrition", "Daily_Exercise", "daily_log", "Daily_Weights",
                                "strength_progression", "user_muscle_groups", "User_Nutrients", "WeighIn",
                                "WeighIn_Goals", "calendar", "Daily_Psych", "Daily_Intervals", "Daily_Templates",
                                "HRM", "hrm_info", "Nutrient_Goals", "shopping_cart", "Wellness"};
    const char* numberTables[] = {"setup_meals", "strength_goals", "Intensity", "daily_water", "wellness_readings",
                                  "daily_totals", "user_associations"};
    for (const QString& id : {g, k}) {
        for (const char* t : textTables) UserDb.exec(QString("INSERT INTO %1 (User_ID) VALUES (?)").arg(t), {id});
        for (const char* t : numberTables)
            UserDb.exec(QString("INSERT INTO %1 (User_ID) VALUES (?)").arg(t), {id.toLongLong()});
        MainDb.exec("INSERT INTO web (User_ID) VALUES (?)", {id});
    }
    // A team row without a User_ID checks that removal leaves shared team definitions alone.
    UserDb.exec("INSERT INTO user_groups (Name) VALUES ('Team A')");

    frmOpen* f = frmOpen::instance();
    selectAthlete("O'Neil");
    expectPassword({"pass1"});
    responders.expectMessage("Do you want to permanently remove O'Neil from your system?", msg::Yes);
    responders.expectMessage("Last chance: Are you sure that you want to permanently remove O'Neil", msg::Yes);
    responders.expectMessage("User has been removed and all data has been deleted.");
    f->command3->click();

    // After removal the current id falls back to "0".
    EXPECT_EQ(CurrentUserID, "0");
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info WHERE User_ID = ?", {gone}).toInt(), 0);
    for (const char* t : textTables) {
        EXPECT_EQ(rowsOf(UserDb, t, g), 0) << t;
        EXPECT_EQ(rowsOf(UserDb, t, k), 1) << t;
    }
    for (const char* t : numberTables) {
        EXPECT_EQ(rowsOf(UserDb, t, g), 0) << t;
        EXPECT_EQ(rowsOf(UserDb, t, k), 1) << t;
    }
    EXPECT_EQ(rowsOf(MainDb, "web", g), 0);
    EXPECT_EQ(rowsOf(MainDb, "web", k), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM user_groups").toInt(), 1);
    // The survivor stays listed with nothing selected. Remove is disabled until a pick, while Open
    // stays enabled.
    EXPECT_EQ(f->Combo1->listCount(), 1);
    EXPECT_EQ(f->Combo1->listIndex(), -1);
    EXPECT_FALSE(f->command3->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
}

TEST_F(AthletesTest, RemovalStopsOnCancelOrNoAndEmptiesTheListForTheLastAthlete) {
    const qint64 id = addAthlete("Solo");
    setPassword(id, "abc");
    frmOpen* f = frmOpen::instance();
    // Cancelling the password stops the removal. In the next attempt, answering No at the last
    // confirmation also leaves the row.
    expectPassword({QString()});
    f->command3->click();
    expectPassword({"abc"});
    responders.expectMessage("Do you want to permanently remove Solo", msg::Yes);
    responders.expectMessage("Last chance", msg::No);
    f->command3->click();
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info").toInt(), 1);

    // With a NULL password no password dialog is queued, and the removal goes ahead on the two
    // confirmations alone.
    UserDb.exec("UPDATE User_Info SET Password = NULL");
    responders.expectMessage("Do you want to permanently remove Solo", msg::Yes);
    responders.expectMessage("Last chance", msg::Yes);
    responders.expectMessage("User has been removed");
    f->command3->click();
    // With the last athlete gone, only the button that adds an athlete stays enabled.
    EXPECT_EQ(f->Combo1->listCount(), 0);
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_FALSE(f->command3->isEnabled());
    EXPECT_TRUE(f->command4->isEnabled());
}

TEST_F(AthletesTest, StoredPasswordIsNeverTheTypedOne) {
    const qint64 id = addAthlete("Pat");
    setPassword(id, "hunter2");
    const QString stored = UserDb.scalar("SELECT Password FROM User_Info WHERE User_ID = ?", {id}).toString();
    EXPECT_NE(stored, "hunter2");
    // Not even a substring of the stored text is the plain password.
    EXPECT_FALSE(stored.contains("hunter2"));
    EXPECT_TRUE(passwords::verify(stored, "hunter2"));
}

// The sign-in window stays usable when the databases could not be opened; the
// wizard then reports the failure instead of taking the program down.
TEST_F(AthletesTest, WizardReportsADatabaseThatCannotBeReached) {
    // The wizard is used without being shown. UserDb is closed before Next, so the create step
    // fails.
    frmCreateAthelete1* w = frmCreateAthelete1::instance();
    w->Text1->setText("Kim");
    w->Option1[0]->click();
    UserDb.close();
    responders.expectMessage("The athlete could not be created");
    EXPECT_NO_THROW(w->Command1[0]->click());
    EXPECT_FALSE(w->onStepTwo());

    // The same on Finish: nothing claims the athlete was made.
    UserDb = db::Database::open(file("verbenouser.mdb"), DatabasePassword());
    w->Command1[0]->click();
    ASSERT_TRUE(w->onStepTwo());
    w->Combo1->setListIndex(0);
    UserDb.close();
    responders.expectMessage("The athlete could not be created");
    EXPECT_NO_THROW(w->Command1[0]->click());
    EXPECT_TRUE(w->onStepTwo());
    w->close();
    // Closing the wizard counts as a cancel.
    EXPECT_TRUE(DialogCancelled);
}
