// A new user's first hours: create an athlete, sign out and in with a password,
// change it, back up, and remove the athlete again.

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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
class LifecycleTest : public AppTest {
protected:
    void SetUp() override {
        createDatabases_ = false;  // the start-up makes the folder
        AppTest::SetUp();
    }
    void answerPassword(const QString& typed) {
        responders.expectModal("frmPassword", [typed](QDialog* d) {
            auto* p = static_cast<frmPassword*>(d);
            p->Text1->setText(typed);
            p->command1->click();
            return p->result();
        });
    }
    QString storedPassword() {
        return UserDb.scalar("SELECT Password FROM User_Info WHERE Name = 'Maria'").toString();
    }
};
}  // namespace

TEST_F(LifecycleTest, CreateSignOutSignInChangePasswordBackUpAndRemove) {
    // Start with an empty program folder: the sign-in window comes up with no athletes.
    responders.expectModal("frmOpen", [this](QDialog* d) {
        auto* f = static_cast<frmOpen*>(d);
        EXPECT_EQ(f->Combo1->listCount(), 0);
        responders.expectMessage("Do you want to add a new athlete?", msg::Yes);
        responders.expectModal("frmCreateAthelete1", [this](QDialog* w) {
            auto* c = static_cast<frmCreateAthelete1*>(w);
            c->Text1->setText("Maria");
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
    ASSERT_TRUE(Main());
    EXPECT_EQ(CurrentUserName, "Maria");
    frmMain* main = frmMain::instance();
    EXPECT_TRUE(main->action("itemClose")->isEnabled());
    EXPECT_FALSE(StartupInProgress);

    // Give her a password.
    responders.expectModal("ChangePass", [](QDialog* d) {
        auto* c = static_cast<ChangePass*>(d);
        c->Text1->setText("run4fun");
        c->Text2->setText("run4fun");
        c->command1->click();
        return int(QDialog::Accepted);
    });
    main->action("itemPassword")->trigger();
    EXPECT_NE(storedPassword(), "run4fun");
    EXPECT_TRUE(passwords::verify(storedPassword(), "run4fun"));

    // Sign out and back in with the password.
    responders.expectModal("frmOpen", [this](QDialog* d) {
        auto* f = static_cast<frmOpen*>(d);
        EXPECT_EQ(f->Combo1->text(), "Maria");
        responders.expectMessage("Wrong Password, Please Try Again.");
        answerPassword("Run4fun");
        f->Command1->click();
        answerPassword("run4fun");
        f->Command1->click();
        return int(QDialog::Accepted);
    });
    main->action("itemClose")->trigger();
    EXPECT_EQ(main->windowTitle(), "Verbeno - Maria");

    // Change the password: the old one is asked for first.
    responders.expectModal("ChangePass", [](QDialog* d) {
        auto* c = static_cast<ChangePass*>(d);
        EXPECT_TRUE(c->txtCurrent->isEnabled());
        c->txtCurrent->setText("run4fun");
        c->Text1->setText("swim2");
        c->Text2->setText("swim2");
        c->command1->click();
        return int(QDialog::Accepted);
    });
    main->action("itemPassword")->trigger();
    EXPECT_TRUE(passwords::verify(storedPassword(), "swim2"));
    EXPECT_FALSE(passwords::verify(storedPassword(), "run4fun"));

    // Back up to another folder; the copy opens and holds her.
    QTemporaryDir target;
    responders.expectFile(target.filePath("verbeno.mdb"));
    responders.expectMessage("Backup Complete.");
    main->action("itmBackupDatabase")->trigger();
    EXPECT_EQ(db::Database::open(target.filePath("verbenouser.mdb"), "plumbago")
                  .scalar("SELECT count(*) FROM User_Info WHERE Name = 'Maria'")
                  .toInt(),
              1);

    // Sign out and remove her; nothing of hers is left.
    const QString id = CurrentUserID;
    UserDb.exec("INSERT INTO daily_log (User_ID, Date, Log) VALUES (?, '2026-12-14', 'easy day')", {id});
    responders.expectModal("frmOpen", [this](QDialog* d) {
        auto* f = static_cast<frmOpen*>(d);
        answerPassword("swim2");
        responders.expectMessage("Do you want to permanently remove Maria from your system?", msg::Yes);
        responders.expectMessage("Last chance", msg::Yes);
        responders.expectMessage("User has been removed and all data has been deleted.");
        f->command3->click();
        EXPECT_EQ(f->Combo1->listCount(), 0);
        f->close();  // the user closes the window: the program ends
        return int(QDialog::Rejected);
    });
    main->action("itemClose")->trigger();
    EXPECT_EQ(responders.endProgramCalls(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info").toInt(), 0);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_log WHERE User_ID = ?", {id}).toInt(), 0);
}
