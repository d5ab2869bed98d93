// The exercise and sport library window and its field template, driven as a
// user drives them: through the menu, the named controls and the responders.

#include "base/globals.h"
#include "endurance/frmExerciseForms.h"
#include "endurance/frmSelections.h"
#include "harness.h"
#include "planner/frmSched2.h"
#include "planner/pictures.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/entrymodel.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// Fixture for the exercise library window. Its helpers read MainDb directly and drive the window
// through real clicks and keys, so the window's own handlers run rather than its setters.
class LibraryWindow : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The tests build the templates they read; the shipped ones stay out.
        MainDb.exec("DELETE FROM endurance_templates");
    }
    void TearDown() override {
        // DialogResult is cleared before the base teardown, so a value set in one test is never
        // seen by the next. The fifty-row test reads it both inside and after a dialog.
        DialogResult.clear();
        AppTest::TearDown();
    }
    // Copies the list box entries in display order, from index 0 to listCount - 1. An empty list
    // gives an empty QStringList.
    static QStringList names(const lists::ListBox* l) {
        QStringList out;
        for (int i = 0; i < l->listCount(); ++i) out << l->list(i);
        return out;
    }
    // The table and condition are pasted into the SQL text; only params are bound to the ? marks.
    // For example, count("endurance_templates", "Name = 'Walking'") runs "SELECT count(*) FROM
    // endurance_templates WHERE Name = 'Walking'".
    int count(const QString& table, const QString& where, const db::Params& params = {}) {
        return MainDb.scalar("SELECT count(*) FROM " + table + " WHERE " + where, params).toInt();
    }
    // Returns one string per template row, ordered by worder, with the five columns joined by '|'.
    // A NULL column reads "<null>", so a missing Value stays distinct from empty Units.
    // "Pace|<null>|=B2/5||3" means Value NULL, Formula set, Units empty, worder 3.
    QStringList templateRows(const QString& name, const QString& category) {
        QStringList out;
        for (const db::Row r : MainDb.select("SELECT field_name, \"Value\", Formula, Units, worder FROM "
                                             "endurance_templates WHERE Name = ? AND Category = ? ORDER BY worder",
                                             {name, category})) {
            QStringList cells;
            for (int c = 0; c < 5; ++c) cells << (r.isNull(c) ? QStringLiteral("<null>") : r.text(c));
            out << cells.join('|');
        }
        return out;
    }
    static QStringList column(const grid::Grid* g, int col) {
        QStringList out;
        // Grid rows are numbered from 1; the header row is addressed separately through
        // grid::HeaderRow. When maxRows is 0 the result is empty.
        for (int r = 1; r <= g->maxRows(); ++r) out << g->text(col, r);
        return out;
    }
    // Shows the library singleton and waits until it is the active window. EXPECT is used because
    // gtest's ASSERT macros only compile in functions returning void.
    static frmExerciseForms* open() {
        frmExerciseForms* f = frmExerciseForms::instance();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    // Clicks the centre of the entry's rectangle in the viewport, so the list's click handling
    // loads the item. Only the first entry with that name is clicked. An unknown name records a
    // failure and clicks nothing.
    static void pick(lists::ListBox* l, const QString& name) {
        for (int i = 0; i < l->listCount(); ++i)
            if (l->list(i) == name) {
                const QRect r = l->visualRect(l->entries()->index(i, 0));
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
                return;
            }
        ADD_FAILURE() << "no entry " << name.toStdString();
    }
    // Clears the field with select-all and Delete, then types one key at a time, so the name's key
    // filter sees each character. That is how # and , get dropped in the first test.
    static void typeName(frmExerciseForms* f, const QString& text) {
        f->txtExerciseName->selectAll();
        QTest::keyClick(f->txtExerciseName, Qt::Key_Delete);
        QTest::keyClicks(f->txtExerciseName, text);
    }
    // Types into a cell of the template grid as a user does, ending with Enter.
    static void typeInCell(frmExerciseForms* f, int col, int row, const QString& text) {
        // The window must be active before keys are sent, or they go to another window.
        // processEvents lets the activation and the cell change settle.
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        QApplication::processEvents();
        f->SS1->setActiveCell(col, row);
        // Keys go to the grid's inner QTableView, found by its object name. The focus check fails
        // the test if focus did not land there.
        QTableView* view = f->SS1->findChild<QTableView*>(QStringLiteral("gridView"));
        view->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), view);
        // Each character is sent as its Latin-1 key; QChar::toLatin1 gives 0 for characters
        // outside Latin-1. Return then commits the edit, and processEvents lets the grid react
        // before the caller reads cells.
        for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    static void clickCell(frmExerciseForms* f, int col, int row) {
        // mouseClick takes positions local to the widget clicked. The cell centre is therefore
        // found in SS1 coordinates and mapped into the child under it.
        const QPoint p = f->SS1->cellRect(col, row).center();
        QWidget* w = f->SS1->childAt(p);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(f->SS1, p));
    }
    // The selection dialog answers with a list chosen by name, or a name typed.
    void expectFieldChoice(const QString& listName, const QString& typedName = {}) {
        // Registers the answer for the next frmSelections modal. The lambda captures by value
        // because it runs after this function has returned. A list name is picked from cboSelect;
        // otherwise the name is typed into its edit line before OK.
        responders.expectModal("frmSelections", [=](QDialog* d) {
            auto* s = static_cast<frmSelections*>(d);
            if (!listName.isEmpty()) {
                SelectListItem(s->cboSelect, listName);
            } else {
                s->cboSelect->lineEdit()->setFocus();
                QTest::keyClicks(s->cboSelect->lineEdit(), typedName);
            }
            QTest::mouseClick(s->cmdOK, Qt::LeftButton);
            return int(QDialog::Accepted);
        });
    }
    // Template rows put in by hand, `worder` as given.
    void addTemplate(const QString& name, const QString& category, const QStringList& rows) {
        // Each row reads "field|value|formula|units|worder". Empty value or formula is stored as
        // NULL, while units are stored as given, even when empty. "Steps|9000||steps|1" becomes
        // Value '9000', Formula NULL, Units 'steps', worder 1.
        for (const QString& row : rows) {
            const QStringList c = row.split('|');
            MainDb.exec("INSERT INTO endurance_templates (Category, Name, field_name, \"Value\", Formula, Units, worder) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {category, name, c[0], c[1].isEmpty() ? QVariant() : QVariant(c[1]),
                         c[2].isEmpty() ? QVariant() : QVariant(c[2]), c[3], c[4].toInt()});
        }
    }
};

}  // namespace

TEST_F(LibraryWindow, ANewSportWithItsTemplateIsSavedRenamedAndShownInThePlanner) {
    addAthlete("Ann");
    frmMain::instance()->showNormal();
    frmOpen::instance()->Command1->click();
    QApplication::processEvents();
    ASSERT_TRUE(frmMain::instance()->action("itemAerobicList")->isEnabled());

    // The library opens modally from the menu trigger further down, so the whole check runs inside
    // this responder. allUsed afterwards proves it ran.
    responders.expectModal("frmExerciseForms", [this](QDialog* d) {
        auto* f = static_cast<frmExerciseForms*>(d);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(f->windowTitle(), "Exercise/Sports Library");
        EXPECT_TRUE(f->optendurance[0]->isChecked());
        EXPECT_EQ(names(f->lstEndurance).first(), "Intervals");  // stored order at opening
        EXPECT_EQ(f->lstEndurance->listIndex(), -1);
        // The picture list holds every planner picture, with none chosen for the training list at
        // opening.
        EXPECT_EQ(f->cboImage->listCount(), planner::ExercisePictureCount);
        EXPECT_EQ(f->cboImage->listIndex(), -1);
        EXPECT_EQ(f->SS1->text(2, grid::HeaderRow), "Field Information");
        EXPECT_FALSE(f->cmdSave->isEnabled());

        // Sports, sorted by name; the panel starts afresh with the first picture.
        QTest::mouseClick(f->optendurance[1], Qt::LeftButton);
        EXPECT_EQ(names(f->lstEndurance).mid(0, 3), QStringList({"Baseball", "Basketball", "Football"}));
        EXPECT_EQ(f->cboImage->listIndex(), 0);
        EXPECT_FALSE(f->cmdAdd->isEnabled());

        // Blanks alone do not enable Save; the name filter drops # and ,.
        typeName(f, "   ");
        EXPECT_FALSE(f->cmdSave->isEnabled());
        typeName(f, "  Ultimate# Fris,bee ");
        EXPECT_EQ(f->txtExerciseName->text(), "  Ultimate Frisbee ");
        EXPECT_TRUE(f->cmdSave->isEnabled());
        // The picture index is zero-based and Image is stored one-based: index 30 is saved as
        // Image 31. Likewise Image 40 shows as index 39 and index 0 saves as 1.
        f->cboImage->setListIndex(30);
        QTest::keyClicks(f->txtComments, "Seven a side");
        responders.expectMessage("Exercise Information Saved.");
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        EXPECT_EQ(responders.messages().back().title, "Message");
        // The saved name is trimmed, so "  Ultimate Frisbee " is stored as 'Ultimate Frisbee'. The
        // new item is then appended at the end of the list rather than sorted in.
        EXPECT_EQ(count("endurance_exercises", "exercise = 'Ultimate Frisbee' AND Category = 'Sports' AND Image = 31 "
                                               "AND \"Desc\" = 'Seven a side'"),
                  1);
        EXPECT_EQ(names(f->lstEndurance).last(), "Ultimate Frisbee");
        EXPECT_EQ(f->lstEndurance->text(), "Ultimate Frisbee");
        EXPECT_FALSE(f->cmdSave->isEnabled());
        EXPECT_TRUE(f->cmdAdd->isEnabled());
        EXPECT_TRUE(f->cmdDelete->isEnabled());

        // Three fields: a selection list, a value with its unit, a formula.
        expectFieldChoice("Weather");
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        expectFieldChoice({}, "Distance");
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        expectFieldChoice({}, "Pace");
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(column(f->SS1, 1), QStringList({"Weather", "Distance", "Pace"}));
        EXPECT_EQ(f->SS1->cellType(2, 1), grid::CellType::List);
        // A selection-list field gets a List cell whose first choice is empty.
        EXPECT_EQ(f->SS1->listItems(2, 1).mid(0, 3), QStringList({"", "Sunny", "Partly Cloudy"}));
        EXPECT_EQ(f->SS1->cellType(2, 2), grid::CellType::Text);
        EXPECT_EQ(f->SS1->activeRow(), 3);
        EXPECT_TRUE(f->cmdSave->isEnabled());
        // Typing 12 turns the Text cell into a Number cell, while typing into the List cell keeps
        // its kind.
        typeInCell(f, 2, 2, "12");
        EXPECT_EQ(f->SS1->cellType(2, 2), grid::CellType::Number);
        typeInCell(f, 3, 2, "km");
        typeInCell(f, 2, 3, "=B2/5");
        typeInCell(f, 2, 1, "Windy");
        EXPECT_EQ(column(f->SS1, 2), QStringList({"Windy", "12", "=B2/5"}));
        EXPECT_EQ(f->SS1->cellType(2, 1), grid::CellType::List);  // typing keeps the list

        // Rename: the old name's row and template are replaced.
        typeName(f, "Disc Golf");
        responders.expectMessage("Exercise Information Saved.");
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        EXPECT_EQ(count("endurance_exercises", "exercise = 'Ultimate Frisbee'"), 0);
        EXPECT_EQ(count("endurance_templates", "Name = 'Ultimate Frisbee'"), 0);
        // The old name loses both its library row and its template. The new template's worder runs
        // 1 to 3 in grid order, and the formula lands in Formula with Value NULL.
        EXPECT_EQ(templateRows("Disc Golf", "Sports"),
                  QStringList({"Weather|Windy|<null>||1", "Distance|12|<null>|km|2", "Pace|<null>|=B2/5||3"}));
        EXPECT_EQ(names(f->lstEndurance).last(), "Disc Golf");
        EXPECT_EQ(f->lstEndurance->text(), "Disc Golf");

        // A taken name, new or by renaming, is refused and nothing changes.
        QTest::mouseClick(f->cmdNew, Qt::LeftButton);
        // The taken-name check ignores case and the leading blank, for new items and renames
        // alike. The row counts afterwards show that neither refused save changed anything.
        typeName(f, " basketball");
        responders.expectMessage("already exists");
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        pick(f->lstEndurance, "Disc Golf");
        typeName(f, "SOCCER");
        responders.expectMessage("already exists");
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        EXPECT_EQ(count("endurance_exercises", "exercise = 'Basketball'"), 1);
        EXPECT_EQ(count("endurance_exercises", "exercise = 'Soccer'"), 1);
        EXPECT_EQ(count("endurance_templates", "Name = 'Disc Golf'"), 3);
        EXPECT_EQ(names(f->lstEndurance).count("Disc Golf"), 1);
        f->close();
        return int(QDialog::Accepted);
    });
    frmMain::instance()->action("itemAerobicList")->trigger();
    EXPECT_TRUE(responders.allUsed());

    // The planner lists every library item again, the new name included.
    QStringList planned;
    for (int i = 0; i < frmSched2::loadedPlanner()->ListView1->listCount(); ++i)
        planned << frmSched2::loadedPlanner()->ListView1->list(i).trimmed();
    EXPECT_TRUE(planned.contains("Disc Golf"));
    EXPECT_FALSE(planned.contains("Ultimate Frisbee"));
    EXPECT_TRUE(planned.contains("Running"));
}

TEST_F(LibraryWindow, DeletingAnItemAsksAndLeavesTheReservedOneAlone) {
    // A logged Walking workout in UserDb. The delete further down leaves it in place and only
    // removes the library row and its template.
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\") VALUES ('1', '2026-03-10', 'Walking', '4')");
    addTemplate("Walking", "Training", {"Steps|9000||steps|1"});
    frmExerciseForms* f = open();

    // Nothing chosen: Delete does nothing.
    f->cmdDelete->setEnabled(true);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);

    pick(f->lstEndurance, "Intervals");
    responders.expectMessage("Intervals are a reserved exercise and cannot be deleted.");
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);

    pick(f->lstEndurance, "Walking");
    // Answering No keeps the row. The question is titled "Action" and asks Yes/No with a question
    // icon.
    responders.expectMessage("Delete this Exercise/Sport?", msg::No);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Walking'"), 1);
    EXPECT_EQ(responders.messages().back().title, "Action");
    EXPECT_EQ(responders.messages().back().buttons, msg::YesNo | msg::Question);

    responders.expectMessage("Delete this Exercise/Sport?", msg::Yes);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Walking'"), 0);
    EXPECT_EQ(count("endurance_templates", "Name = 'Walking'"), 0);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Exercise WHERE Name = 'Walking'").toInt(), 1);
    EXPECT_FALSE(names(f->lstEndurance).contains("Walking"));
    // The first remaining entry is loaded.
    EXPECT_EQ(f->lstEndurance->listIndex(), 0);
    EXPECT_EQ(f->txtExerciseName->text(), names(f->lstEndurance).first());
    EXPECT_TRUE(f->cmdDelete->isEnabled());

    // The last item of a category: an empty list and a cleared panel.
    MainDb.exec("DELETE FROM endurance_exercises WHERE Category = 'Sports' AND exercise <> 'Golf'");
    QTest::mouseClick(f->optendurance[1], Qt::LeftButton);
    pick(f->lstEndurance, "Golf");
    responders.expectMessage("Delete this Exercise/Sport?", msg::Yes);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(f->lstEndurance->listCount(), 0);
    EXPECT_EQ(f->txtExerciseName->text(), "");
    EXPECT_EQ(f->txtComments->toPlainText(), "");
    EXPECT_FALSE(f->cmdDelete->isEnabled());
    EXPECT_FALSE(f->cmdSave->isEnabled());
    EXPECT_TRUE(responders.allUsed());
}

TEST_F(LibraryWindow, AnItemIsLoadedFromItsOwnCategory) {
    // A sports item sharing its name with a training item. Each category loads its own
    // description, picture and template.
    MainDb.exec("INSERT INTO endurance_exercises (exercise, Category, \"Desc\", History, Image) "
                "VALUES ('Running', 'Sports', 'Relay races', 'Since 1990', 40)");
    addTemplate("Running", "Training", {"Shoes|Trail|||1"});
    addTemplate("Running", "Sports", {"Leg|2|||1"});
    frmExerciseForms* f = open();
    pick(f->lstEndurance, "Running");
    EXPECT_EQ(f->txtComments->toPlainText(), "Running outdoors or on a track.");
    EXPECT_EQ(f->cboImage->listIndex(), 3);
    EXPECT_EQ(column(f->SS1, 1), QStringList({"Shoes"}));

    QTest::mouseClick(f->optendurance[1], Qt::LeftButton);
    pick(f->lstEndurance, "Running");
    EXPECT_EQ(f->txtComments->toPlainText(), "Relay races");
    EXPECT_EQ(f->txtHistory->toPlainText(), "Since 1990");
    EXPECT_EQ(f->cboImage->listIndex(), 39);
    EXPECT_EQ(column(f->SS1, 1), QStringList({"Leg"}));
    // Saving the sport copies nothing of the training item.
    typeName(f, "Running ");
    responders.expectMessage("Exercise Information Saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Running' AND Category = 'Sports' AND \"Desc\" = 'Relay races' "
                                           "AND Image = 40"),
              1);
    EXPECT_EQ(templateRows("Running", "Training"), QStringList({"Shoes|Trail|<null>||1"}));
    EXPECT_EQ(templateRows("Running", "Sports"), QStringList({"Leg|2|<null>||1"}));
}

TEST_F(LibraryWindow, TemplateRowsShowTheirKindAndMoveOneAtATime) {
    // Rows are inserted out of worder order, and the grid shows them sorted by worder. A number
    // gives a Number cell, other text or a formula gives Text, Weather gives a List cell, and
    // Zero's unit 5 makes its column-3 cell a Number cell.
    addTemplate("Running", "Training",
                {"Second|abc|||2", "First|12|||1", "Pace||=B1/60|min|3", "Weather|Sunny|||4", "Zero|0||5|5"});
    frmExerciseForms* f = open();
    pick(f->lstEndurance, "Running");
    EXPECT_EQ(column(f->SS1, 1), QStringList({"First", "Second", "Pace", "Weather", "Zero"}));
    EXPECT_EQ(f->SS1->cellType(2, 1), grid::CellType::Number);
    EXPECT_EQ(f->SS1->cellType(2, 2), grid::CellType::Text);
    EXPECT_EQ(f->SS1->text(2, 3), "=B1/60");
    EXPECT_EQ(f->SS1->cellType(2, 3), grid::CellType::Text);
    EXPECT_EQ(f->SS1->cellType(2, 4), grid::CellType::List);
    EXPECT_EQ(f->SS1->cellType(3, 5), grid::CellType::Number);
    EXPECT_FALSE(f->cmdUp->isEnabled());

    // Moves: the first row cannot go up, the last cannot go down.
    clickCell(f, 1, 1);
    EXPECT_TRUE(f->cmdDeleteField->isEnabled());
    EXPECT_FALSE(f->cmdUp->isEnabled());
    responders.expectMessage("Can't move selected exercise(s) up.");
    f->cmdUp_Click();
    clickCell(f, 1, 5);
    EXPECT_FALSE(f->cmdDown->isEnabled());
    responders.expectMessage("Can't move selected exercise(s) down.");
    f->cmdDown_Click();
    clickCell(f, 1, 3);
    EXPECT_TRUE(f->cmdUp->isEnabled());
    EXPECT_TRUE(f->cmdDown->isEnabled());
    // The active row follows the moved row, from 3 to 2. The next Up therefore moves Pace again,
    // to row 1.
    QTest::mouseClick(f->cmdUp, Qt::LeftButton);
    EXPECT_EQ(column(f->SS1, 1), QStringList({"First", "Pace", "Second", "Weather", "Zero"}));
    EXPECT_EQ(f->SS1->activeRow(), 2);
    QTest::mouseClick(f->cmdUp, Qt::LeftButton);  // the same row again
    EXPECT_EQ(column(f->SS1, 1), QStringList({"Pace", "First", "Second", "Weather", "Zero"}));
    EXPECT_FALSE(f->cmdUp->isEnabled());
    QTest::mouseClick(f->cmdDown, Qt::LeftButton);
    EXPECT_EQ(column(f->SS1, 1), QStringList({"First", "Pace", "Second", "Weather", "Zero"}));
    EXPECT_EQ(f->SS1->cellType(2, 2), grid::CellType::Text);  // cells move with their rows
    EXPECT_EQ(f->SS1->cellType(2, 4), grid::CellType::List);

    // Typing a letter into a number cell makes it a text cell.
    typeInCell(f, 2, 1, "x");
    EXPECT_EQ(f->SS1->cellType(2, 1), grid::CellType::Text);
    EXPECT_EQ(f->SS1->text(2, 1), "x");

    responders.expectMessage("Exercise Information Saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    // The save renumbers worder 1 to 5 in grid order and stores the "x" typed into First.
    EXPECT_EQ(templateRows("Running", "Training"),
              QStringList({"First|x|<null>||1", "Pace|<null>|=B1/60|min|2", "Second|abc|<null>||3",
                           "Weather|Sunny|<null>||4", "Zero|0|<null>|5|5"}));

    // Deleting every row leaves nothing to delete; the save drops the old rows.
    for (int i = 0; i < 5; ++i) {
        // Row 1 is clicked each time, since the rows below shift up after every delete.
        clickCell(f, 1, 1);
        QTest::mouseClick(f->cmdDeleteField, Qt::LeftButton);
    }
    EXPECT_EQ(f->SS1->maxRows(), 0);
    EXPECT_FALSE(f->cmdDeleteField->isEnabled());
    EXPECT_FALSE(f->cmdUp->isEnabled());
    EXPECT_FALSE(f->cmdDown->isEnabled());
    // With no rows left to edit, a History edit is what enables Save. The save then removes the
    // stored template rows.
    f->txtHistory->setPlainText("Deleted the fields");  // any edit enables Save
    responders.expectMessage("Exercise Information Saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(count("endurance_templates", "Name = 'Running'"), 0);
}

TEST_F(LibraryWindow, AddingAFieldStopsAtFiftyAndAClosedDialogAddsNothing) {
    QStringList rows;
    // Builds fields F1 to F49 with values and worder 1 to 49, one row short of the limit.
    for (int i = 1; i <= 49; ++i) rows << QStringLiteral("F%1|%1|||%1").arg(i);
    addTemplate("Rowing", "Training", rows);
    frmExerciseForms* f = open();
    pick(f->lstEndurance, "Rowing");
    ASSERT_EQ(f->SS1->maxRows(), 49);

    // The close box hands back nothing.
    responders.expectModal("frmSelections", [](QDialog* d) {
        // While the dialog is open DialogResult reads "ok". Closing with the close box leaves it
        // empty, and no row is added.
        EXPECT_EQ(DialogResult, "ok");
        d->close();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(f->SS1->maxRows(), 49);
    EXPECT_EQ(DialogResult, "");

    expectFieldChoice("Terrain");
    QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(f->SS1->maxRows(), 50);
    EXPECT_EQ(f->SS1->text(1, 50), "Terrain");

    // The fiftieth row is the last: no dialog opens.
    responders.expectMessage("Maximum of 50 rows per template.");
    QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(f->SS1->maxRows(), 50);
    EXPECT_TRUE(responders.allUsed());
}

TEST_F(LibraryWindow, PastedNamesLoseControlCharactersAndThePictureFollowsNew) {
    frmExerciseForms* f = open();
    // Typed right after opening: no picture chosen, none stored.
    f->txtExerciseName->setText("  Kite\tSurf\n");  // pasted, past the key filter
    // Comments are cut to 250 characters and the name to 50; the name is then set back before
    // saving.
    f->txtComments->setPlainText(QString(300, 'x'));
    EXPECT_EQ(f->txtComments->toPlainText().size(), 250);
    f->txtExerciseName->setText(f->txtExerciseName->text() + QString(60, 'y'));
    EXPECT_EQ(f->txtExerciseName->text().size(), 50);
    f->txtExerciseName->setText("  Kite\tSurf\n");
    responders.expectMessage("Exercise Information Saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    const db::Rows rows =
        MainDb.select("SELECT exercise, Image, length(\"Desc\") FROM endurance_exercises WHERE exercise LIKE 'Kite%'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().text(0), "KiteSurf");
    // Nothing was picked from the picture list after opening, so Image is stored as NULL.
    EXPECT_TRUE(rows.first().isNull(1));
    EXPECT_EQ(rows.first().integer(2), 250);
    EXPECT_EQ(f->lstEndurance->text(), "KiteSurf");

    // After New the first picture is chosen.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->lstEndurance->listIndex(), -1);
    EXPECT_EQ(f->cboImage->listIndex(), 0);
    typeName(f, "Kayak");
    responders.expectMessage("Exercise Information Saved.");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    EXPECT_EQ(count("endurance_exercises", "exercise = 'Kayak' AND Category = 'Training' AND Image = 1"), 1);
}
