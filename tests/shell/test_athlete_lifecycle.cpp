// A new user's first hours, one behaviour a test: create an athlete from an
// empty folder, sign in with a password, change it, back up, remove the athlete.

#include "shell/ChangePass.h"
#include "shell/frmCreateAthelete1.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "shell/frmPassword.h"
#include "base/globals.h"
#include "base/passwords.h"
#include "shell/startup.h"
#include "harness.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
// Fixture for the first-run tests. It starts without prepared databases and drives the program
// through Main() and scripted modal responders.
class LifecycleTest : public AppTest {
protected:
    void SetUp() override {
        createDatabases_ = false;  // the start-up makes the folder
        // The flag is set before the base SetUp runs, so it takes effect there.
        AppTest::SetUp();
    }
    // Queues an answer for the next frmPassword: it types the text, presses OK and returns the
    // dialog's result.
    void answerPassword(const QString& typed) {
        responders.expectModal("frmPassword", [typed](QDialog* d) {
            auto* p = static_cast<frmPassword*>(d);
            p->Text1->setText(typed);
            p->command1->click();
            return p->result();
        });
    }
    // Looked up by name; each test creates only one Maria.
    QString storedPassword() {
        return UserDb.scalar("SELECT Password FROM User_Info WHERE Name = 'Maria'").toString();
    }
    // Starts the program on an empty folder and creates Maria through the wizard.
    void startWithNewAthlete() {
        // Expectations are queued in nesting order. The frmOpen handler registers the wizard's
        // answers before command4 opens the wizard. The empty list proves that the start-up made a
        // fresh folder.
        responders.expectModal("frmOpen", [this](QDialog* d) {
            auto* f = static_cast<frmOpen*>(d);
            EXPECT_EQ(f->Combo1->listCount(), 0);
            responders.expectMessage("Do you want to add a new athlete?", msg::Yes);
            responders.expectModal("frmCreateAthelete1", [this](QDialog* w) {
                auto* c = static_cast<frmCreateAthelete1*>(w);
                c->Text1->setText("Maria");
                // Option1[1] is the sex later stored as "F". The first Command1[0] click moves to
                // step two; after a purpose is picked in Combo1, the second click finishes.
                c->Option1[1]->click();
                c->Command1[0]->click();
                c->Combo1->setListIndex(1);
                c->Command1[0]->click();
                // The athlete window opens with its note for first-time users; closed unsaved.
                responders.expectModal("frmNewUser", [](QDialog* note) {
                    note->close();
                    return int(QDialog::Rejected);
                });
                responders.expectModal("frmUserInfo", [](QDialog* info) {
                    info->close();
                    return int(QDialog::Rejected);
                });
                responders.expectMessage("Welcome to the Verbeno Maria.");
                return int(QDialog::Accepted);
            });
            f->command4->click();
            return int(QDialog::Accepted);
        });
        // ASSERT stops the test unless Main reports Running, since every later step needs the main
        // window.
        ASSERT_EQ(Main(), StartResult::Running);
    }
    // With no current password, the current box must be disabled and is left untouched. Otherwise
    // it is filled. Text1 and Text2 get the same new text, so the confirmation matches.
    void setPassword(const QString& current, const QString& next) {
        responders.expectModal("ChangePass", [current, next](QDialog* d) {
            auto* c = static_cast<ChangePass*>(d);
            EXPECT_EQ(c->txtCurrent->isEnabled(), !current.isEmpty());
            if (!current.isEmpty()) c->txtCurrent->setText(current);
            c->Text1->setText(next);
            c->Text2->setText(next);
            c->command1->click();
            return int(QDialog::Accepted);
        });
        // The itemPassword action opens ChangePass, which the queued handler answers.
        frmMain::instance()->action("itemPassword")->trigger();
        // The closed window goes, as it does when the event loop runs between two menu clicks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
}  // namespace

TEST_F(LifecycleTest, AnAthleteCreatedFromAnEmptyFolderIsSignedIn) {
    startWithNewAthlete();
    EXPECT_EQ(CurrentUserName, "Maria");
    // Signed in before the sign-in window was first painted: the main window shows all the same.
    EXPECT_TRUE(frmMain::instance()->isVisible());
    // An enabled itemClose shows the menus are in their signed-in state.
    EXPECT_TRUE(frmMain::instance()->action("itemClose")->isEnabled());
    EXPECT_FALSE(StartupInProgress);
    EXPECT_EQ(UserDb.scalar("SELECT sex FROM User_Info WHERE Name = 'Maria'").toString(), "F");
}

TEST_F(LifecycleTest, APasswordIsStoredHashedAndAskedForAtTheNextSignIn) {
    startWithNewAthlete();
    setPassword("", "run4fun");
    // The stored value is not the plain text, yet passwords::verify accepts it.
    EXPECT_NE(storedPassword(), "run4fun");
    EXPECT_TRUE(passwords::verify(storedPassword(), "run4fun"));

    // itemClose signs out and brings frmOpen back. Its handler tries a password that differs only
    // in case, which is refused, and then the right one.
    responders.expectModal("frmOpen", [this](QDialog* d) {
        auto* f = static_cast<frmOpen*>(d);
        EXPECT_EQ(f->Combo1->text(), "Maria");
        responders.expectMessage("Wrong Password, Please Try Again.");
        // Each Command1 click opens a fresh frmPassword, so an answer is queued before each click.
        answerPassword("Run4fun");
        f->Command1->click();
        answerPassword("run4fun");
        f->Command1->click();
        return int(QDialog::Accepted);
    });
    frmMain::instance()->action("itemClose")->trigger();
    EXPECT_EQ(frmMain::instance()->windowTitle(), "Verbeno - Maria");
}

TEST_F(LifecycleTest, ChangingThePasswordNeedsTheCurrentOne) {
    startWithNewAthlete();
    setPassword("", "run4fun");
    // The second change must give the password set by the first.
    setPassword("run4fun", "swim2");
    EXPECT_TRUE(passwords::verify(storedPassword(), "swim2"));
    EXPECT_FALSE(passwords::verify(storedPassword(), "run4fun"));
}

TEST_F(LifecycleTest, ABackupCopyOpensAndHoldsTheAthlete) {
    startWithNewAthlete();
    // The folder is removed when target goes out of scope. The file dialog is answered with
    // verbeno.mdb inside it, and the backup's verbenouser.mdb is then opened from the same folder.
    QTemporaryDir target;
    responders.expectFile(target.filePath("verbeno.mdb"));
    responders.expectMessage("Backup Complete.");
    frmMain::instance()->action("itmBackupDatabase")->trigger();
    EXPECT_EQ(db::Database::open(target.filePath("verbenouser.mdb"), "plumbago")
                  .scalar("SELECT count(*) FROM User_Info WHERE Name = 'Maria'")
                  .toInt(),
              1);
}

TEST_F(LifecycleTest, RemovingAnAthleteAfterSignOutLeavesNothingOfHers) {
    startWithNewAthlete();
    setPassword("", "swim2");
    // The id is captured while Maria is signed in, since the removal signs her out.
    const QString id = CurrentUserID;
    // A daily_log row checks that the removal reaches her diary data and not only User_Info.
    UserDb.exec("INSERT INTO daily_log (User_ID, Date, Log) VALUES (?, '2026-12-14', 'easy day')", {id});
    responders.expectModal("frmOpen", [this](QDialog* d) {
        auto* f = static_cast<frmOpen*>(d);
        answerPassword("swim2");
        responders.expectMessage("Do you want to permanently remove Maria from your system?", msg::Yes);
        responders.expectMessage("Last chance", msg::Yes);
        responders.expectMessage("User has been removed and all data has been deleted.");
        // command3 asks for her password first, then for two confirmations, then reports the
        // removal.
        f->command3->click();
        EXPECT_EQ(f->Combo1->listCount(), 0);
        f->close();  // the user closes the window: the program ends
        return int(QDialog::Rejected);
    });
    frmMain::instance()->action("itemClose")->trigger();
    // Closing frmOpen with no athlete left ends the program exactly once.
    EXPECT_EQ(responders.endProgramCalls(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info").toInt(), 0);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_log WHERE User_ID = ?", {id}).toInt(), 0);
}
