// The nutrition log's food search (with its not-found dialog and the way to
// the foods library) and the meal clipboard of its pop-up menu.

#include "base/globals.h"
#include "harness.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmChangeAmt.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmNutSearch.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/entrymodel.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace {

const QDate March3(2026, 3, 3);
const QDate March5(2026, 3, 5);

class LogSearchTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // copiedMeal is static on frmNutrition and outlives each form, so it is cleared here and
        // in TearDown; otherwise a copy made in one test would still be there in the next.
        frmNutrition::copiedMeal.reset();
        userId = addAthlete("Ann");
        user = QString::number(userId);
        const char* names[] = {"Breakfast", "Lunch", "Supper"};
        for (int i = 0; i < 3; ++i) {
            // Show -1 and Position 1 to 3 give the meals the order Breakfast, Lunch, Supper. The
            // new ids are kept by name so logRow and mealNames can look a meal up.
            UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                        {userId, names[i], i + 1});
            mealIds[names[i]] = UserDb.lastInsertId();
        }
        signIn(userId);
        frmMain::instance();
    }
    void TearDown() override {
        // popupRunner is static and popup() leaves its lambda installed, so it must be reset
        // before the next test.
        frmNutrition::popupRunner = nullptr;
        frmNutrition::copiedMeal.reset();
        PassedText.clear();
        AppTest::TearDown();
    }
    // The log, open on a day; it stays open until the test closes it.
    frmNutrition* openLog(const QDate& day) {
        // The responder returns Accepted without closing the dialog, so ShowNutrition returns and
        // the test drives the still-open form through frmNutrition::instance().
        responders.expectModal("frmNutrition", [](QDialog*) { return int(QDialog::Accepted); });
        SetSelectedDay(day);
        ShowNutrition();
        return frmNutrition::instance();
    }
    static void chooseGroup(frmNutrition* f, const QString& group) {
        // Picks the group by caption, not by position. An unknown caption records a failure but
        // lets the test go on.
        for (int i = 0; i < f->Combo1->listCount(); ++i)
            if (f->Combo1->list(i) == group) return f->Combo1->setListIndex(i);
        ADD_FAILURE() << "no group " << group.toStdString();
    }
    static void search(frmNutrition* f, const QString& text) {
        f->txtSearch->setText(text);
        // An ASSERT in a void helper only leaves the helper, so a failed check here does not stop
        // the calling test.
        ASSERT_TRUE(f->cmdSearch->isEnabled());
        f->cmdSearch->click();
    }
    static QStringList lines(lists::ListBox* list) {
        QStringList all;
        for (int i = 0; i < list->listCount(); ++i) all << list->list(i);
        return all;
    }
    static void selectTab(frmNutrition* f, const QString& caption) {
        // Tab numbers start at 1 here, while the list indexes above start at 0.
        for (int t = 1; t <= f->Tab1->tabCount(); ++t)
            if (f->Tab1->tabCaption(t) == caption) return f->Tab1->setSelectedTab(t);
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    // The pop-up menu of the logged-food list, and one of its items.
    void popup(frmNutrition* f, QAction* item) {
        // The runner stays installed after this returns: it must not point into this frame.
        auto shown = std::make_shared<bool>(false);
        // No real menu is shown; the runner only records that one was asked for. The flag is
        // shared so the lambda never refers to a local of this frame.
        frmNutrition::popupRunner = [shown](QMenu*, const QPoint&) { *shown = true; };
        f->List2_MouseDown(Qt::RightButton, {5, 5});
        ASSERT_TRUE(*shown);
        // Checking that the item is enabled makes a greyed item fail the test with its text,
        // rather than the trigger running unnoticed.
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }
    qint64 logRow(const QDate& day, const QString& meal, qint64 foodId, const QString& name, double calories,
                  double protein) {
        // Only calories and protein vary: each row is amount 1 cup, Fat 1, Carbs 2, empty Type.
        // For example, Oats on the list reads "5\tOats\t1 cup\t150\t5\t1\t2\t0".
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, "
                    "Measure, calories, protein, Fat, Carbs) VALUES (?, ?, ?, '', ?, ?, 1, 'cup', ?, ?, 1, 2)",
                    {user, day, mealIds[meal], foodId, name, calories, protein});
        return UserDb.lastInsertId();
    }
    QStringList mealNames(const QDate& day, const QString& meal) {
        QStringList names;
        // ORDER BY rowid gives insertion order, so pasted foods come after the ones already
        // logged.
        for (const db::Row r : UserDb.select("SELECT Name FROM daily_nutrition WHERE User_ID = ? AND \"Date\" = ? "
                                             "AND Meal_ID = ? ORDER BY rowid",
                                             {user, day, mealIds[meal]}))
            names << r.text(0);
        return names;
    }

    qint64 userId = 0;
    QString user;
    // Meal name to its setup_meals id, filled in SetUp.
    std::map<QString, qint64> mealIds;
};

}  // namespace

TEST_F(LogSearchTest, AllGroupsFindBothWordsAndTypedWildcardsMatchThemselves) {
    MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure) VALUES (65, 'Chicken breast supper', 1, 'serving')");
    frmNutrition* f = openLog(March3);
    ASSERT_EQ(f->Combo1->text(), "Search All Groups");
    // The two words are given in the opposite order to the food names and still match.
    search(f, "breast chicken");
    EXPECT_EQ(lines(f->list1).join("|").toStdString(), QStringList({"Chicken breast tenders, breaded, cooked\t4 piece\tMeat and Poultry",
                                            "Chicken breast, meat and skin, roasted\t0.5 each\tMeat and Poultry",
                                            "Chicken breast, meat only, roasted\t0.5 each\tMeat and Poultry",
                                            "Rotisserie chicken breast, meat only\t3 oz\tMeat and Poultry"}).join("|").toStdString());
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    // The % is a SQL LIKE wildcard. The search must treat it as a literal character, so only the
    // name that contains "2%" is found.
    search(f, "2% fat");
    EXPECT_EQ(lines(f->list1), QStringList({"Milk, 2% fat\t1 cup\tDairy and Eggs"}));

    // A found food is added like any other.
    f->list1->setListIndex(0);
    ASSERT_TRUE(f->cmdAdd->isEnabled());
    // Cancelling the amount dialog still leaves the food in the log. It goes to Breakfast, the
    // first meal, as checked below.
    responders.expectModal("frmChangeAmt", [](QDialog* d) {
        static_cast<frmChangeAmt*>(d)->cmdCancel->click();
        return int(QDialog::Rejected);
    });
    f->cmdAdd->click();
    EXPECT_EQ(mealNames(March3, "Breakfast"), QStringList({"Milk, 2% fat"}));
}

TEST_F(LogSearchTest, FoundFoodsReadFromTheirBeginningAndShowWholeAsATip) {
    frmNutrition* f = openLog(March3);
    search(f, "breast chicken");
    lists::ListBox* list = f->list1;
    // Lets the list lay itself out, so the shown text is elided to its real width before it is
    // read.
    QApplication::processEvents();
    ASSERT_EQ(list->listCount(), 4);
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
    const QString dots = QStringLiteral("\u2026");
    QStringList shown;
    for (int i = 0; i < list->listCount(); ++i) shown << list->shownText(i, 0);
    // No two names may look alike after cutting: all four shown texts must differ.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 4) << shown.join(" | ").toStdString();
    // "Chicken brea…aded, cooked" told nothing of what it is: a name that no
    // other one's cut resembles reads from its beginning.
    for (const int row : {0, 3}) {
        const QString whole = list->entries()->index(row, 0).data().toString();
        // If the list were wide enough, nothing would be cut and the check below would test
        // nothing, so that case stops the test.
        ASSERT_NE(shown[row], whole) << "the list is wide enough for every name: nothing to check";
        // chopped(1) drops the ellipsis; what is left must be the start of the whole name.
        EXPECT_TRUE(shown[row].endsWith(dots) && whole.startsWith(shown[row].chopped(1))) << shown[row].toStdString();
        // Pointing at it shows it whole.
        const QPoint at = list->visualRect(list->entries()->index(row, 0)).center();
        // A tooltip event is built at the centre of the row, with its global position mapped from
        // the viewport, as a hovering mouse would produce.
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), whole);
        QToolTip::hideText();
    }
    f->close();
}

TEST_F(LogSearchTest, ACategoryThatLacksTheFoodOffersToSearchThemAll) {
    frmNutrition* f = openLog(March3);
    chooseGroup(f, "Fruits");
    responders.expectModal("frmNutSearch", [](QDialog* d) {
        auto* s = static_cast<frmNutSearch*>(d);
        // The message repeats the search text as typed, trailing blank included, hence the two
        // spaces before "is".
        EXPECT_EQ(s->Label1->text(), "chicken breast  is not found in this category.\n\nWould you like to add it to the "
                                     "Foods Database or\nwould you like to search for it in all the categories?");
        // Button 0 answers "search all". The group then goes back to index 0 and the same four
        // chicken foods are listed.
        s->cmdButton[0]->click();
        return int(QDialog::Accepted);
    });
    search(f, "chicken breast ");
    EXPECT_EQ(f->Combo1->listIndex(), 0);
    EXPECT_EQ(f->list1->listCount(), 4);

    // The close box: neither answer.
    chooseGroup(f, "Fruits");
    responders.expectModal("frmNutSearch", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    search(f, "chicken breast");
    // Closing the dialog leaves both answer flags false, and the chosen group stays as it was.
    EXPECT_FALSE(NutSearchAllGroups || NutSearchAddFood);
    EXPECT_EQ(f->Combo1->text(), "Fruits");
}

TEST_F(LogSearchTest, AFoodFoundNowhereIsAddedToTheLibraryInARealCategory) {
    frmNutrition* f = openLog(March3);
    chooseGroup(f, "Fruits");
    // Not in the category, and not in any: the question follows the dialog.
    responders.expectModal("frmNutSearch", [](QDialog* d) {
        static_cast<frmNutSearch*>(d)->cmdButton[0]->click();
        return int(QDialog::Accepted);
    });
    // The search across all groups also fails, so the question comes next. Yes opens the foods
    // library.
    responders.expectMessage("Food not found, add it to the foods database?", msg::Yes);
    responders.expectModal("frmFoods", [this](QDialog* d) {
        auto* foods = static_cast<frmFoods*>(d);
        EXPECT_EQ(foods->txtFood->text(), "Quinoa salad red");  // the comma removed, the blank kept
        // No food is selected in the library, so saving adds a new food named after the typed
        // text.
        EXPECT_EQ(foods->lstFoods->listIndex(), -1);
        EXPECT_TRUE(foods->cmdSave->isEnabled());
        foods->txtAmount->setValue(1);
        foods->cboMeasure->setListIndex(foods->cboMeasure->findText("cup"));
        foods->txtData[1]->setValue(220);
        responders.expectMessage("Food saved.");
        foods->cmdSave->click();
        foods->close();
        return int(QDialog::Accepted);
    });
    search(f, "Quinoa salad, red");
    // The optional is dereferenced without a check; these two words are expected to give terms.
    const std::optional<nutrition::SearchTerms> terms = nutrition::searchTerms("quinoa red");
    const QList<nutrition::FoundFood> added = nutrition::searchFoods(MainDb, *terms);
    ASSERT_EQ(added.size(), 1);
    // The saved food belongs to the group that firstCategory returns for "Foods", which must be a
    // real id above 0.
    EXPECT_EQ(added[0].groupId, nutrition::firstCategory(MainDb, "Foods"));
    EXPECT_GT(added[0].groupId, 0);
    // The log's result list is not searched again after the save.
    EXPECT_EQ(f->list1->listCount(), 0);  // not refreshed

    // "Add to Foods Library" opens the library at once; No to the question does nothing.
    chooseGroup(f, "Fruits");
    responders.expectModal("frmNutSearch", [](QDialog* d) {
        // Button 1 opens the library directly with the typed text, and no question is asked.
        static_cast<frmNutSearch*>(d)->cmdButton[1]->click();
        return int(QDialog::Accepted);
    });
    responders.expectModal("frmFoods", [](QDialog* d) {
        EXPECT_EQ(static_cast<frmFoods*>(d)->txtFood->text(), "Dragon fruit");
        d->close();
        return int(QDialog::Rejected);
    });
    search(f, "Dragon fruit");
    // Back to all groups: now the first search finds nothing and asks the shorter question. No is
    // answered, so no library window is expected.
    f->Combo1->setListIndex(0);
    responders.expectMessage("Food not found", msg::No);
    search(f, "Dragon fruit");
}

// ---- the meal clipboard

TEST_F(LogSearchTest, AMealCopiedOnOneDayIsPastedIntoAnotherMealOfAnotherDay) {
    logRow(March3, "Breakfast", 5, "Oats", 150, 5);
    logRow(March3, "Breakfast", 6, "Milk", 120, 8);
    logRow(March5, "Lunch", 7, "Soup", 200, 10);
    frmNutrition* f = openLog(March3);
    // Only the two March 3 Breakfast rows are shown.
    ASSERT_EQ(f->List2->listCount(), 2);
    popup(f, f->mnuCopy);
    f->close();

    // The copy outlives the window.
    f = openLog(March5);
    selectTab(f, "Lunch");
    // Before pasting, the cell holds only Soup's 200 calories.
    ASSERT_EQ(f->SS1->text(2, 1), "200");
    popup(f, f->mnuPaste);
    EXPECT_EQ(mealNames(March5, "Lunch"), QStringList({"Soup", "Oats", "Milk"}));
    EXPECT_EQ(mealNames(March3, "Breakfast"), QStringList({"Oats", "Milk"}));  // the copied day keeps its rows
    ASSERT_EQ(f->List2->listCount(), 3);
    EXPECT_EQ(f->List2->list(1), "5\tOats\t1 cup\t150\t5\t1\t2\t0");
    // 200 + 150 + 120 = 470 calories, and protein 10 + 5 + 8 = 23 in the next cell.
    EXPECT_EQ(f->SS1->text(2, 1), "470");  // the calories of the three foods
    EXPECT_EQ(f->SS1->text(2, 2), "23");

    // Into the same meal of the same day: every food twice.
    popup(f, f->mnuCopy);
    popup(f, f->mnuPaste);
    EXPECT_EQ(mealNames(March5, "Lunch").size(), 6);
    EXPECT_EQ(f->List2->listCount(), 6);

    // Copy, delete the copied meal through the pop-up, paste: nothing to add.
    popup(f, f->mnuDelete);
    EXPECT_TRUE(mealNames(March5, "Lunch").isEmpty());
    EXPECT_EQ(f->List2->listCount(), 0);
    selectTab(f, "Supper");
    // With the copied rows gone, pasting adds nothing, and Supper's calories stay 0.
    popup(f, f->mnuPaste);
    EXPECT_TRUE(mealNames(March5, "Supper").isEmpty());
    EXPECT_EQ(f->SS1->text(2, 1), "0");

    // Copying an empty meal empties the clipboard.
    f->mnuCopy_Click();
    EXPECT_FALSE(frmNutrition::copiedMeal.has_value());
    // After a fresh right click on the empty meal, Paste stays disabled.
    f->List2_MouseDown(Qt::RightButton, {5, 5});
    EXPECT_FALSE(f->mnuPaste->isEnabled());
}
