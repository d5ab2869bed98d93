/*
 * Drives the team setup window and the athlete-to-team window through their widgets, checking both
 * what they show and the user_groups and user_associations rows underneath. The fixture's helpers
 * write groups and tags straight into UserDb and read them back in a fixed order. Each test seeds
 * rows first, then opens a window through its instance() accessor, clicks through QTest so the
 * forms' own slots run, and compares screen and tables. Message and modal expectations are
 * registered on responders before the step that raises them.
 */
#include "shell/frmSetupTeams.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/lists/combobox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
class TeamsTest : public AppTest {
protected:
    // Returns the new Group_ID from lastInsertId, read right after the insert, so no other write
    // may come between the two calls.
    qint64 addGroup(const QString& name) {
        UserDb.exec("INSERT INTO user_groups (Name) VALUES (?)", {name});
        return UserDb.lastInsertId();
    }
    // Writes one user_associations row directly; neither id is checked against its table.
    void tag(qint64 user, qint64 group) {
        UserDb.exec("INSERT INTO user_associations (User_ID, Group_ID) VALUES (?, ?)", {user, group});
    }
    // Ordered by Group_ID, which is creation order. The first test therefore expects the added
    // coach after the seeded club, while the window lists them the other way round.
    QStringList groupNames() {
        QStringList out;
        for (const db::Row r : UserDb.select("SELECT Name FROM user_groups ORDER BY Group_ID")) out << r.text(0);
        return out;
    }
    // Ordered by rowid, so a tag that is removed and added again moves to the end of the list.
    QList<qint64> tags(qint64 user) {
        QList<qint64> out;
        for (const db::Row r :
             UserDb.select("SELECT Group_ID FROM user_associations WHERE User_ID = ? ORDER BY rowid", {user}))
            out << r.integer(0);
        return out;
    }
    // With selectedOnly set, only highlighted rows are returned; the tests read an athlete's
    // current teams this way.
    static QStringList items(QListWidget* l, bool selectedOnly = false) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            if (!selectedOnly || l->item(i)->isSelected()) out << l->item(i)->text();
        return out;
    }
    // Clicks a list entry as the user does.
    static void clickItem(QListWidget* l, int row) {
        // Shown first so the item rectangle asked for next matches where the item is drawn, and
        // the click lands on it.
        l->show();
        const QRect r = l->visualItemRect(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clearing first makes the typed name replace any leftover text. Typing key by key runs the
    // box's change handling, which enables Add before the click.
    void addByTyping(frmSetupTeams* f, const QString& name) {
        f->txtTeam->clear();
        QTest::keyClicks(f->txtTeam, name);
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
    }
};
}  // namespace

TEST_F(TeamsTest, AddingCoachesAndTeams) {
    addGroup("Zeta Club");
    frmSetupTeams* f = frmSetupTeams::instance();
    f->show();
    EXPECT_EQ(f->windowTitle(), "Setup Coaches");
    // The ampersand marks the Alt shortcut letter; the leading space is part of the expected
    // caption.
    EXPECT_EQ(f->cmdAdd->text(), " &Add");
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    EXPECT_FALSE(f->cmdDelete->isEnabled());

    responders.expectMessage("Team/Group Added.");
    // The blanks around the name are trimmed before storing, and the apostrophe is kept as typed.
    addByTyping(f, "  Coach O'Brien ");
    EXPECT_EQ(groupNames(), QStringList({"Zeta Club", "Coach O'Brien"}));
    // The window sorts its list by name, unlike groupNames, which is in id order.
    EXPECT_EQ(items(f->lstGroups), QStringList({"Coach O'Brien", "Zeta Club"}));
    EXPECT_EQ(f->txtTeam->text(), "");
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    // Each list item carries its group's id in Qt::UserRole; the literal doubles the apostrophe to
    // match the stored name.
    EXPECT_EQ(f->lstGroups->item(0)->data(Qt::UserRole).toLongLong(),
              UserDb.scalar("SELECT Group_ID FROM user_groups WHERE Name = 'Coach O''Brien'").toLongLong());

    // A name already listed, in any letter case or with blanks around it, is refused.
    responders.expectMessage("This team already exists.");
    // The seeded "Zeta Club" typed in lower case is refused, so the comparison ignores case.
    addByTyping(f, "zeta club");
    responders.expectMessage("This team already exists.");
    addByTyping(f, "Coach O'Brien  ");
    EXPECT_EQ(groupNames().size(), 2);
    // Refusals come up under the title "Message".
    EXPECT_EQ(responders.messages().back().title, "Message");

    // Only blanks still enable Add; the name added is empty.
    f->txtTeam->clear();
    QTest::keyClicks(f->txtTeam, "   ");
    EXPECT_TRUE(f->cmdAdd->isEnabled());
    responders.expectMessage("Team/Group Added.");
    QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
    // Blanks trimmed to nothing are stored as an empty name, so groupNames gains "".
    EXPECT_EQ(groupNames().last(), "");

    // At most 50 characters.
    f->txtTeam->setText(QString(60, 'x'));
    // setText with 60 characters keeps only 50, so the box caps its length at 50.
    EXPECT_EQ(f->txtTeam->text().size(), 50);
    saveShot(f, "frmSetupTeams");
}

// Deleting a group removes its user_groups row but leaves the user_associations rows that point at
// it. The manage window still shows only groups that exist.
TEST_F(TeamsTest, DeletingATeamLeavesItsTagsUnseen) {
    const qint64 ann = addAthlete("Ann");
    const qint64 a = addGroup("Alpha");
    const qint64 b = addGroup("Beta");
    tag(ann, a);
    tag(ann, b);
    frmSetupTeams* f = frmSetupTeams::instance();
    f->show();
    // Row 0 is Alpha, which sorts first by name.
    clickItem(f->lstGroups, 0);
    EXPECT_TRUE(f->cmdDelete->isEnabled());
    responders.expectMessage("Team/Group Deleted.");
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(groupNames(), QStringList({"Beta"}));
    EXPECT_EQ(items(f->lstGroups), QStringList({"Beta"}));
    // After the deletion no row is selected, so Delete turns off again.
    EXPECT_FALSE(f->cmdDelete->isEnabled());
    // Nothing selected: Delete does nothing.
    f->cmdDelete->setEnabled(true);
    // The slot is called directly, with Delete forced on, to run the path where nothing is
    // selected.
    f->cmdDelete_Click();
    EXPECT_EQ(groupNames(), QStringList({"Beta"}));
    f->close();

    // Both tags remain, including the one that points at the deleted Alpha.
    EXPECT_EQ(tags(ann), QList<qint64>({a, b}));
    frmManageTeams* m = frmManageTeams::instance();
    EXPECT_EQ(items(m->lstGroups), QStringList({"Beta"}));
    // The dangling tag to Alpha shows nowhere; only Beta is listed and selected.
    EXPECT_EQ(items(m->lstGroups, true), QStringList({"Beta"}));
}

// Each click in the manage window writes or removes a tag at once, for the athlete chosen in
// combo1 rather than the signed-in one.
TEST_F(TeamsTest, TicksAreStoredForTheAthleteChosenInTheList) {
    const qint64 ann = addAthlete("Ann");
    const qint64 bob = addAthlete("Bob");
    signIn(bob);  // the signed-in athlete does not matter
    const qint64 t1 = addGroup("Harriers");
    const qint64 t2 = addGroup("Coach Lee");
    const qint64 t3 = addGroup("Masters");
    tag(ann, t3);

    frmManageTeams* m = frmManageTeams::instance();
    m->show();
    EXPECT_EQ(m->windowTitle(), "Manage Athletes");
    EXPECT_EQ(m->combo1->list(0), "Ann");
    EXPECT_EQ(m->combo1->listIndex(), 0);
    // Here the teams are listed in Group_ID order, not by name as in the setup window.
    EXPECT_EQ(items(m->lstGroups), QStringList({"Harriers", "Coach Lee", "Masters"}));
    EXPECT_EQ(items(m->lstGroups, true), QStringList({"Masters"}));
    EXPECT_EQ(tags(ann), QList<qint64>({t3}));  // showing writes nothing

    // Ticking Harriers appends t1 after the existing t3, in rowid order.
    clickItem(m->lstGroups, 0);
    EXPECT_EQ(tags(ann), QList<qint64>({t1, t3}));
    // Clicking the already selected Masters toggles it off and deletes that tag.
    clickItem(m->lstGroups, 2);  // deselects
    EXPECT_EQ(tags(ann), QList<qint64>({t1}));

    // Switching to Bob reloads the selection from his tags, of which he has none.
    m->combo1->setListIndex(1);
    EXPECT_EQ(items(m->lstGroups, true), QStringList());
    clickItem(m->lstGroups, 1);
    // Row 1 is Coach Lee, stored for Bob; Ann's tags are untouched.
    EXPECT_EQ(tags(bob), QList<qint64>({t2}));
    EXPECT_EQ(tags(ann), QList<qint64>({t1}));

    m->combo1->setListIndex(0);
    EXPECT_EQ(items(m->lstGroups, true), QStringList({"Harriers"}));
    saveShot(m, "frmManageTeams");
}

TEST_F(TeamsTest, WithoutTeamsTheAthletesStillFill) {
    addAthlete("Ann");
    addAthlete("Bob");
    frmManageTeams* m = frmManageTeams::instance();
    EXPECT_EQ(m->combo1->listCount(), 2);
    EXPECT_EQ(m->lstGroups->count(), 0);
    // With an empty group list, a direct call of the click handler writes no tag.
    m->lstGroups_Click();
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM user_associations").toInt(), 0);
}

// Each opener shows its window modally. The registered handler closes the dialog and returns
// Rejected so the opener's call returns.
TEST_F(TeamsTest, MenuOpenersShowTheWindowsModally) {
    responders.expectModal("frmSetupTeams", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    ShowSetupTeams();
    responders.expectModal("frmManageTeams", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    ShowManageTeams();
}
