// The selection-list dialog: editing lists, its refusals and what it hands back.

#include "base/globals.h"
#include "endurance/frmSelections.h"
#include "harness.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Exercises the selection-list dialog, whose lists are DefaultUnits rows in MainDb: one row per
// item, grouped by list name. Tests open the dialog's single instance and type a list name into
// the combo's line edit and items into the text box, as a user would. They then check which
// buttons are enabled, the rows written, the messages expected through responders, and the
// DialogResult left by OK. A refused save leaves the stored list unchanged, while a confirmed
// delete removes every row of the list.
class SelectionsWindow : public AppTest {
protected:
    // DialogResult is a global that OK writes; clearing it here keeps one test's hand-over from
    // showing up in the next test.
    void TearDown() override {
        DialogResult.clear();
        AppTest::TearDown();
    }
    QStringList units(const QString& name) {
        QStringList out;
        // Items come back in rowid order, which is the order they were saved in. Every row of the
        // name is counted, including a row with no unit.
        for (const db::Row r : MainDb.select("SELECT unit FROM DefaultUnits WHERE name = ? ORDER BY rowid", {name}))
            out << r.text(0);
        return out;
    }
    static QStringList names(const lists::ComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->listCount(); ++i) out << c->list(i);
        return out;
    }
    // instance() returns the one dialog, and showing it lets the visibility checks see whether OK
    // or Esc closes it.
    static frmSelections* open() {
        frmSelections* f = frmSelections::instance();
        f->show();
        return f;
    }
    static void typeListName(frmSelections* f, const QString& name) {
        // Clearing with select-all and Delete goes through key events, so the dialog reacts to
        // each edit as it would for a user.
        f->cboSelect->lineEdit()->selectAll();
        QTest::keyClick(f->cboSelect->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(f->cboSelect->lineEdit(), name);
    }
    static void typeItems(frmSelections* f, const QString& text) {
        f->txtSelect->selectAll();
        QTest::keyClick(f->txtSelect, Qt::Key_Delete);
        f->txtSelect->insertPlainText(text);
    }
};

}  // namespace

TEST_F(SelectionsWindow, AListIsSavedTrimmedInOrderAndATooLongItemChangesNothing) {
    frmSelections* f = open();
    EXPECT_EQ(f->windowTitle(), "Manage Selection Fields");
    EXPECT_TRUE(names(f->cboSelect).contains("Weather"));
    EXPECT_EQ(f->cboSelect->currentText(), "");
    EXPECT_FALSE(f->cmdOK->isEnabled());
    EXPECT_FALSE(f->cmdSave->isEnabled());

    // Two lines with a blank line between, the second with blanks around.
    typeListName(f, " Effort ");
    EXPECT_TRUE(f->cmdOK->isEnabled());
    EXPECT_FALSE(f->cmdSave->isEnabled());
    // Blank lines are dropped and items are trimmed. The list name, however, is stored with its
    // surrounding blanks, as units(" Effort ") shows.
    typeItems(f, "Easy\n\n   Hard  ");
    EXPECT_TRUE(f->cmdSave->isEnabled());
    responders.expectMessage("Selection Field information saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(units(" Effort "), QStringList({"Easy", "Hard"}));
    EXPECT_EQ(f->cboSelect->currentText(), " Effort ");
    EXPECT_EQ(f->txtSelect->toPlainText(), "Easy\nHard\n");
    EXPECT_FALSE(f->cmdSave->isEnabled());
    EXPECT_TRUE(f->cmdDelete->isEnabled());
    EXPECT_TRUE(f->cmdOK->isEnabled());

    // A 16-character item, on the last line, is refused before anything is deleted;
    // 15 characters are accepted.
    typeItems(f, "Easy\n123456789012345\n1234567890123456");
    responders.expectMessage("1234567890123456 is too long.  Items cannot be longer than 15 characters.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(units(" Effort "), QStringList({"Easy", "Hard"}));
    EXPECT_TRUE(responders.messages().back().text.startsWith("1234567890123456 is too long."));

    typeItems(f, "Easy\n123456789012345");
    responders.expectMessage("Selection Field information saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(units(" Effort "), QStringList({"Easy", "123456789012345"}));
    // Saving again under the same name replaces the items without adding the name to the combo a
    // second time.
    EXPECT_EQ(names(f->cboSelect).count(" Effort "), 1);

    // Only blanks in the items box: Save does nothing, without a message.
    typeItems(f, "  \n ");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(units(" Effort ").size(), 2);
    EXPECT_TRUE(responders.allUsed());
}

TEST_F(SelectionsWindow, OKHandsOverTheChosenNameOnlyWhenNothingIsUnsaved) {
    frmSelections* f = open();
    SelectListItem(f->cboSelect, "Terrain");
    EXPECT_EQ(f->txtSelect->toPlainText(), "Flat\nRolling\nHilly\nMountainous\n");
    EXPECT_FALSE(f->cmdSave->isEnabled());
    EXPECT_TRUE(f->cmdOK->isEnabled());

    // Edited items must be saved first.
    f->txtSelect->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->txtSelect, "Steep");
    responders.expectMessage("Please save selection field before adding it to the exercise/sport form.");
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    // OK is refused with a message while the text box differs from what is saved, and the dialog
    // stays open.
    EXPECT_TRUE(f->isVisible());

    // Esc starts a new list; it does not close the window.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->cboSelect->currentText(), "");
    EXPECT_EQ(f->txtSelect->toPlainText(), "");
    EXPECT_FALSE(f->cmdDelete->isEnabled());
    EXPECT_EQ(units("Terrain").size(), 4);

    SelectListItem(f->cboSelect, "Terrain");
    // The hand-over is the list name, a tab, and the word selection.
    DialogResult = "ok";
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(DialogResult, "Terrain\tselection");
}

TEST_F(SelectionsWindow, AListNamedWithAnApostropheIsDeletedWithAllItsRows) {
    // The third row has no unit. Delete must remove all three rows, and it has to match a name
    // that contains an apostrophe.
    MainDb.exec("INSERT INTO DefaultUnits (name, unit) VALUES ('Coach''s Call', 'Go')");
    MainDb.exec("INSERT INTO DefaultUnits (name, unit) VALUES ('Coach''s Call', 'Stop')");
    MainDb.exec("INSERT INTO DefaultUnits (name) VALUES ('Coach''s Call')");
    frmSelections* f = open();
    SelectListItem(f->cboSelect, "Coach's Call");
    // The row without a unit adds no line to the text box.
    EXPECT_EQ(f->txtSelect->toPlainText(), "Go\nStop\n");

    responders.expectMessage("Delete this selection field?", msg::No);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(units("Coach's Call").size(), 3);
    responders.expectMessage("Delete this selection field?", msg::Yes);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    EXPECT_TRUE(units("Coach's Call").isEmpty());
    EXPECT_FALSE(names(f->cboSelect).contains("Coach's Call"));
    EXPECT_EQ(f->cboSelect->currentText(), "");
    EXPECT_FALSE(f->cmdDelete->isEnabled());
    EXPECT_FALSE(f->cmdSave->isEnabled());
}

TEST_F(SelectionsWindow, TheMenuOpensTheListsForEditing) {
    addAthlete("Ann");
    QAction* item = frmMain::instance()->action("itemManageFields");
    ASSERT_TRUE(item->isEnabled());
    // The menu runs the dialog modally; the responder picks a list and presses OK while the dialog
    // is open.
    responders.expectModal("frmSelections", [](QDialog* d) {
        auto* f = static_cast<frmSelections*>(d);
        SelectListItem(f->cboSelect, "Weather");
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        return int(QDialog::Accepted);
    });
    item->trigger();
    EXPECT_TRUE(responders.allUsed());
    // After OK the instance is gone, so the next use of the menu builds a fresh dialog.
    EXPECT_FALSE(frmSelections::isLoaded());
}
