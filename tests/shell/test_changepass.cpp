/*
 * Tests the change-password window by signing in a fresh athlete through the fixture, driving the
 * singleton ChangePass with typed keys and clicks, then checking which controls are enabled,
 * whether the window is visible and what User_Info holds. The athlete helper decides whether the
 * window starts with a current password, and stored reads the raw column back for comparison with
 * passwords::verify. Messages and modal dialogs the window raises are queued on responders, with
 * their answers, before the click that causes them.
 */
#include "shell/ChangePass.h"
#include "shell/frmMain.h"
#include "base/globals.h"
#include "base/passwords.h"
#include "base/theme.h"
#include "harness.h"
#include "platform/messages/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class ChangePassTest : public AppTest {
protected:
    // Adds "Pat" and signs in; a non-empty password is hashed into User_Info first, so the window
    // opens with a current password to check, while the empty default leaves the row without one.
    qint64 athlete(const QString& password = {}) {
        const qint64 id = addAthlete("Pat");
        if (!password.isEmpty())
            UserDb.exec("UPDATE User_Info SET Password = ? WHERE User_ID = ?", {passwords::hash(password), id});
        signIn(id);
        return id;
    }
    QString stored(qint64 id) {
        // Reads the raw Password column, so tests can compare the hash itself or see it emptied
        // after removal.
        return UserDb.scalar("SELECT Password FROM User_Info WHERE User_ID = ?", {id}).toString();
    }
    // Types into an entry as the user does.
    static void type(QLineEdit* e, const QString& text) {
        // Clearing first makes each call replace the text; keyClicks sends real key events, so key
        // filters and text-change handlers run as they do for a user, unlike setText.
        e->clear();
        QTest::keyClicks(e, text);
    }
};
}  // namespace

TEST_F(ChangePassTest, NewPasswordIsStoredAsAHashAndCaseMustMatch) {
    const qint64 id = athlete();
    ChangePass* f = ChangePass::instance();
    EXPECT_EQ(f->windowTitle(), "Change Password");
    EXPECT_EQ(f->command1->text(), "OK    ");
    EXPECT_EQ(f->Label1->text(), "&Password");
    EXPECT_EQ(f->Label2->text(), "&Confirm Password");
    // No password yet: nothing to confirm, nothing to ask for.
    EXPECT_FALSE(f->txtCurrent->isEnabled());
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_TRUE(f->command1->isEnabled());

    type(f->Text1, "secret");
    // Once the first entry has text, the confirmation opens and OK waits until both entries match.
    EXPECT_TRUE(f->Text2->isEnabled());
    EXPECT_FALSE(f->command1->isEnabled());
    type(f->Text2, "SECRET");  // the confirmation must match letter for letter
    EXPECT_FALSE(f->command1->isEnabled());
    type(f->Text2, "secret");
    EXPECT_TRUE(f->command1->isEnabled());

    // Shown here so the isVisible check after the click proves OK hid the window.
    f->show();
    QTest::mouseClick(f->command1, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    const QString hash = stored(id);
    EXPECT_NE(hash, "secret");
    EXPECT_FALSE(hash.contains("secret"));
    EXPECT_TRUE(passwords::verify(hash, "secret"));
    EXPECT_FALSE(passwords::verify(hash, "SECRET"));
    // The global UserPassword is expected to carry the same hash the table now holds.
    EXPECT_EQ(UserPassword, hash);
}

TEST_F(ChangePassTest, OkIsEnabledOnlyForAPasswordThatSignInAccepts) {
    athlete();
    ChangePass* f = ChangePass::instance();
    struct Case {
        const char* first;
        const char* confirm;
        bool ok;
    } cases[] = {
        {"ab", "ab", false},      // sign-in needs 3 characters
        {"abc", "", false},       // an emptied confirmation removes nothing
        {"abc", "abcd", false},
        {"abc", "abc ", false},
        {"abc", "abc", true},
        {"12345678", "12345678", true},
        {"", "", true},           // no password
    };
    for (const Case& c : cases) {
        type(f->Text1, c.first);
        // The confirmation is typed only when enabled; for an empty first entry it stays disabled
        // and OK is still expected on.
        if (f->Text2->isEnabled()) type(f->Text2, c.confirm);
        // The pair is streamed so a failing row names its own case.
        EXPECT_EQ(f->command1->isEnabled(), c.ok) << c.first << " / " << c.confirm;
    }
    // Typing a new first entry empties the confirmation again.
    type(f->Text1, "abc");
    type(f->Text2, "abc");
    // keyClicks without clearing appends, so the first entry becomes "abcd" and the earlier
    // confirmation no longer applies.
    QTest::keyClicks(f->Text1, "d");
    EXPECT_EQ(f->Text2->text(), "");
    EXPECT_FALSE(f->command1->isEnabled());
    // Blanks cannot be typed into the first entry; at most 8 characters.
    type(f->Text1, " a b c ");
    EXPECT_EQ(f->Text1->text(), "abc");
    // The ninth character is refused, so "123456789" ends as "12345678".
    type(f->Text1, "123456789");
    EXPECT_EQ(f->Text1->text(), "12345678");
}

TEST_F(ChangePassTest, ChangingAPasswordNeedsTheCurrentOne) {
    const qint64 id = athlete("oldpw");
    const QString before = stored(id);
    ChangePass* f = ChangePass::instance();
    f->show();
    EXPECT_TRUE(f->txtCurrent->isEnabled());
    EXPECT_EQ(f->Text1->text(), "");  // the stored password is never shown
    EXPECT_FALSE(f->command1->isEnabled());
    type(f->Text1, "newpw");
    type(f->Text2, "newpw");
    // With a stored password, matching new entries are not enough: OK stays off until the current
    // password is typed.
    EXPECT_FALSE(f->command1->isEnabled());

    // Wrong case of the current password is refused with a message; the window stays, the current
    // entry is emptied for a retry and the stored hash is untouched.
    type(f->txtCurrent, "OLDPW");
    responders.expectMessage("Wrong Password, Please Try Again.");
    QTest::mouseClick(f->command1, Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtCurrent->text(), "");
    EXPECT_EQ(stored(id), before);

    type(f->txtCurrent, "oldpw");
    QTest::keyClick(f->txtCurrent, Qt::Key_Return);  // OK is the default button
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(passwords::verify(stored(id), "newpw"));
    EXPECT_FALSE(passwords::verify(stored(id), "oldpw"));
}

TEST_F(ChangePassTest, RemovingAPasswordIsAskedFirst) {
    const qint64 id = athlete("oldpw");
    const QString before = stored(id);
    ChangePass* f = ChangePass::instance();
    f->show();
    type(f->txtCurrent, "oldpw");
    EXPECT_TRUE(f->command1->isEnabled());  // an empty new password removes it

    // Answering No keeps the window and the hash; the Yes below empties the column and is followed
    // by a message titled "Action".
    responders.expectMessage("Remove the password?", msg::No);
    QTest::mouseClick(f->command1, Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(stored(id), before);

    responders.expectMessage("Remove the password?", msg::Yes);
    QTest::mouseClick(f->command1, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(stored(id), "");
    EXPECT_EQ(responders.messages().back().title, "Action");
}

TEST_F(ChangePassTest, MissingAthleteRowIsReportedAndTheWindowStays) {
    const qint64 id = athlete();
    UserDb.exec("DELETE FROM User_Info WHERE User_ID = ?", {id});
    ChangePass* f = ChangePass::instance();
    f->show();
    type(f->Text1, "abc");
    type(f->Text2, "abc");
    responders.expectMessage("Can't update user password.");
    QTest::mouseClick(f->command1, Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    // A count of zero shows the failed update did not put a row back.
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM User_Info").toInt(), 0);
}

TEST_F(ChangePassTest, OpenedModallyInTheThemeColour) {
    athlete("oldpw");
    frmMain::instance();       // its load reads the theme from the settings
    FormBackColor = 10066227;  // Green
    // Runs while ShowChangePassword holds the dialog open: checks the window colour, that every
    // child fits inside the dialog, saves a picture and rejects.
    responders.expectModal("ChangePass", [](QDialog* d) {
        auto* f = static_cast<ChangePass*>(d);
        EXPECT_EQ(f->palette().color(QPalette::Window), oleColor(10066227));
        for (QWidget* w : f->findChildren<QWidget*>()) EXPECT_TRUE(f->rect().contains(w->geometry())) << w->objectName().toStdString();
        saveShot(f, "ChangePass");
        f->close();
        return int(QDialog::Rejected);
    });
    ShowChangePassword();
}

TEST_F(ChangePassTest, APastedPasswordWithOuterBlanksIsStoredAsTheSignInWillCompareIt) {
    const qint64 id = athlete();
    ChangePass* f = ChangePass::instance();
    f->Text1->setText(" abc ");  // pasted: the key filter only stops typed blanks
    f->Text2->setText(" abc ");
    ASSERT_TRUE(f->command1->isEnabled());
    f->command1->click();
    // The hash matches " abc " with its blanks and not "abc", so the text is stored exactly as
    // pasted.
    EXPECT_TRUE(passwords::verify(stored(id), " abc "));
    EXPECT_FALSE(passwords::verify(stored(id), "abc"));
}
