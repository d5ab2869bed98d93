// The nutrition print dialog, opened from the nutrition log's Print button:
// both reports written and shown in the page viewer, and the nutrient picker.

#include "base/frmWebView.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/browser/pageview.h"
#include "nutrition/frmNutrition.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "reports/frmPrint.h"
#include "shell/frmMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

const QDate Day(2026, 3, 10);

using Script = std::function<void(frmPrint*)>;

class PrintTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann");
        user = QString::number(userId);
        for (const char* meal : {"Breakfast", "Lunch"}) {
            UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                        {userId, meal, int(mealIds.size()) + 1});
            mealIds[meal] = UserDb.lastInsertId();
        }
        signIn(userId);
        frmMain::instance();
        SetSelectedDay(Day.addDays(20));  // the planner is elsewhere: the dialog starts from the log's day
    }
    // Eleven foods a day over the slots from `first` to `last`, as a long log holds them.
    void logDays(const QDate& first, const QDate& last) {
        db::Transaction t(UserDb);
        db::Statement add(UserDb, "INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, "
                                  "amount, Measure, calories, protein, Fat, Carbs, points) "
                                  "VALUES (?, ?, ?, '', 1, ?, ?, 'cup', ?, ?, ?, ?, ?)");
        int n = 0;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            const QString day = d.toString(Qt::ISODate);
            for (int f = 0; f < 11; ++f, ++n)
                add.exec({user, day, mealIds[f < 5 ? "Breakfast" : "Lunch"], QString("Mountain Peak Oats %1").arg(n % 97),
                          0.25 * (1 + n % 7), 100.5 + n % 300, 3.25 + n % 20, 1.5 + n % 9, 20.75 + n % 40, n % 5});
        }
        t.commit();
    }
    void log(const QDate& day, const QString& meal, const QString& name, double calories, double protein) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, Measure, "
                    "calories, protein, Fat, Carbs, points) VALUES (?, ?, ?, '', 1, ?, 1, 'cup', ?, ?, 1, 2, 0)",
                    {user, day.toString(Qt::ISODate), mealIds[meal], name, calories, protein});
    }
    // The log opened on `Day`; its Print button opens the dialog, where `script` runs.
    void printFromLog(const Script& script) {
        responders.expectModal("frmNutrition", [this, script](QDialog* d) {
            auto* f = static_cast<frmNutrition*>(d);
            f->cboDate->setValue(Day);
            EXPECT_TRUE(f->cmdPrint->isEnabled());
            responders.expectModal("frmPrint", [script](QDialog* p) {
                EXPECT_TRUE(ModalCall);
                script(static_cast<frmPrint*>(p));
                p->close();
                return int(QDialog::Rejected);
            });
            f->cmdPrint->click();
            EXPECT_FALSE(ModalCall);
            f->close();
            return int(QDialog::Accepted);
        });
        ShowNutrition();
    }
    // Print is pressed; the viewer shows the page it names, without the exchange buttons.
    QString print(frmPrint* p) {
        QString shown;
        responders.expectModal("frmWebView", [&shown](QDialog* d) {
            auto* v = static_cast<frmWebView*>(d);
            shown = ReportFileName;
            EXPECT_TRUE(ModalCall);
            EXPECT_FALSE(v->cmdSend->isVisible());
            d->close();
            return int(QDialog::Rejected);
        });
        p->Command1->click();
        EXPECT_FALSE(ModalCall);
        return QString::fromUtf8(readFile(file(shown)));
    }
    // A click on one entry of a list that takes several: it alone is selected.
    static void clickEntry(lists::ListBox* list, int i) {
        list->clearSelection();
        list->setSelected(i, true);
        list->setListIndex(i);
    }
    static QStringList entries(lists::ListBox* list) {
        QStringList l;
        for (int i = 0; i < list->listCount(); ++i) l << list->list(i);
        return l;
    }
    db::Rows chosen() {
        return UserDb.select("SELECT Nutrient, Ordered FROM User_Nutrients WHERE User_ID = ? ORDER BY rowid", {user});
    }

    qint64 userId = 0;
    QString user;
    std::map<QString, qint64> mealIds;
};

}  // namespace

TEST_F(PrintTest, BothReportsForADayAndForAWeekAreShownInTheViewer) {
    log(Day, "Breakfast", "Oats", 300, 10);
    log(Day, "Lunch", "Soup", 150.5, 6.25);
    log(Day, "Lunch", "Bread", 80, 3);
    log(Day.addDays(3), "Breakfast", "Eggs", 140, 12);
    log(Day.addDays(9), "Breakfast", "Beyond the week", 1, 1);
    printFromLog([this](frmPrint* p) {
        EXPECT_EQ(p->windowTitle(), "Print Daily Nutrition");
        EXPECT_EQ(p->txtStartDate->value(), Day);
        EXPECT_EQ(p->txtEndDate->value(), Day);
        ASSERT_EQ(p->Combo1->listCount(), 2);
        EXPECT_EQ(p->Combo1->text(), "Nutrition - Daily Foods");
        EXPECT_EQ(p->Combo1->list(1), "Nutrition - Daily Totals");
        // The picker, below the visible part, starts on the defaults.
        EXPECT_EQ(entries(p->lstIncludedNutrients), QStringList({"Calories\tcal", "Protein\tg", "Fat\tg", "Carbs\tg"}));
        EXPECT_EQ(chosen().size(), 4);
        EXPECT_GE(p->Frame10->geometry().top(), p->height());
        // A chosen nutrient is kept for the athlete; the reports print their own columns.
        clickEntry(p->lstNutrients, 4);  // Iron
        p->cmdAdd->click();
        EXPECT_EQ(chosen().size(), 5);

        // Daily foods of one day: a table per meal, the planner's day in the head.
        const QString foods = print(p);
        EXPECT_EQ(ReportFileName, "DailyNutrition.htm");
        EXPECT_TRUE(foods.contains("<tr><td align=left><b>Date: </td><td align=left>2026-03-30</b></td></tr>"));
        EXPECT_TRUE(foods.contains("<p align=left><strong>Breakfast for Tuesday, March 10, 2026</strong></p>"));
        EXPECT_TRUE(foods.contains("<p align=left><strong>Lunch for Tuesday, March 10, 2026</strong></p>"));
        EXPECT_TRUE(foods.contains("<tr><td align=right width=\"120\"><b><font size=\"1\">Meal Total</font></b></td>\r\n"
                                   "<td align=right width=\"40\"><b><font size=\"1\"></font></b></td>\r\n"
                                   "<td align=right width=\"40\"><b><font size=\"1\">230.5</font></b></td>\r\n"
                                   "<td align=right width=\"40\"><b><font size=\"1\">9.25</font></b></td>\r\n"));
        EXPECT_FALSE(foods.contains("Eggs"));
        EXPECT_FALSE(foods.contains("Iron"));
        EXPECT_TRUE(foods.contains("<td><center><font size=\"1\">Points</font></td>\r\n</tr>"));

        // Day totals of the week: the dialog stayed open for it.
        p->Combo1->setListIndex(1);
        p->txtEndDate->setValue(Day.addDays(6));
        const QString totals = print(p);
        EXPECT_EQ(ReportFileName, "DailyTotals.htm");
        EXPECT_TRUE(totals.contains(">Lunch Tuesday, March 10, 2026</font></b></td>\r\n"
                                    "<td align=right width=\"40\"><b><font size=\"1\">230.5</font></b></td>"));
        EXPECT_TRUE(totals.contains(">Breakfast Friday, March 13, 2026</font></b></td>"));
        EXPECT_TRUE(totals.contains(">Meals Total</font></b></td>\r\n"
                                    "<td align=right width=\"40\"><b><font size=\"1\">670.5</font></b></td>"));
        EXPECT_FALSE(totals.contains("Beyond"));
        EXPECT_EQ(totals.count("<WxPrinter PageBreak>"), 1);
    });
}

TEST_F(PrintTest, TheChosenNutrientsAreAtMostEightAndStoredInTheirOrder) {
    printFromLog([this](frmPrint* p) {
        EXPECT_FALSE(p->cmdAdd->isEnabled());
        // Two more by double-click and by Add: six chosen.
        clickEntry(p->lstNutrients, 0);  // Fiber
        EXPECT_TRUE(p->cmdAdd->isEnabled());
        emit p->lstNutrients->dblClick();
        clickEntry(p->lstNutrients, 0);  // Sodium
        p->cmdAdd->click();
        EXPECT_FALSE(p->cmdAdd->isEnabled());
        ASSERT_EQ(p->lstIncludedNutrients->listCount(), 6);

        // Three selected: the first two in list order go, the third stays.
        p->lstNutrients->clearSelection();
        for (int i : {4, 1, 2}) p->lstNutrients->setSelected(i, true);
        const QStringList picked{p->lstNutrients->list(1), p->lstNutrients->list(2), p->lstNutrients->list(4)};
        p->cmdAdd->click();
        EXPECT_EQ(entries(p->lstIncludedNutrients).mid(6), picked.mid(0, 2));
        EXPECT_TRUE(entries(p->lstNutrients).contains(picked[2]));
        for (const QString& e : entries(p->lstIncludedNutrients)) EXPECT_FALSE(entries(p->lstNutrients).contains(e));
        // Full: Add moves nothing and says nothing, and the rows stay as they were.
        clickEntry(p->lstNutrients, 0);
        p->cmdAdd->click();
        EXPECT_EQ(p->lstIncludedNutrients->listCount(), 8);
        db::Rows rows = chosen();
        ASSERT_EQ(rows.size(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i].integer(1), i);
        EXPECT_EQ(rows[4].text(0), "Fiber");

        // Remove takes the selected ones back to the end of the available list.
        clickEntry(p->lstIncludedNutrients, 0);
        p->lstIncludedNutrients->setSelected(5, true);
        ASSERT_TRUE(p->cmdRemove->isEnabled());
        p->cmdRemove->click();
        EXPECT_FALSE(p->cmdRemove->isEnabled());
        EXPECT_EQ(entries(p->lstNutrients).mid(p->lstNutrients->listCount() - 2),
                  QStringList({"Calories\tcal", "Sodium\tmg"}));
        rows = chosen();
        ASSERT_EQ(rows.size(), 6);
        EXPECT_EQ(rows[0].text(0), "Protein");
        EXPECT_EQ(rows[5].integer(1), 5);
    });
    // The next opening shows the choice as it was left.
    printFromLog([](frmPrint* p) {
        EXPECT_EQ(p->lstIncludedNutrients->listCount(), 6);
        EXPECT_EQ(p->lstIncludedNutrients->list(0), "Protein\tg");
    });
}

TEST_F(PrintTest, AReportThatCannotBeReadIsReportedAndNoPageIsShown) {
    printFromLog([this](frmPrint* p) {
        UserDb.exec("DROP TABLE setup_meals");
        responders.expectMessage("setup_meals");
        p->Command1->click();
        EXPECT_FALSE(ModalCall);
        EXPECT_TRUE(p->isVisible());
    });
}

TEST_F(PrintTest, ARangeEndingBeforeItStartsIsSaidAndNoPageIsWritten) {
    log(Day, "Breakfast", "Oats", 300, 10);
    printFromLog([this](frmPrint* p) {
        p->txtStartDate->setValue(Day);
        p->txtEndDate->setValue(Day.addDays(-1));
        for (int kind : {0, 1}) {
            p->Combo1->setListIndex(kind);
            responders.expectMessage("Please select an end date after the start date");
            p->Command1->click();
            EXPECT_TRUE(responders.allUsed());
            EXPECT_TRUE(p->isVisible());
        }
        EXPECT_FALSE(QFile::exists(file("DailyNutrition.htm")));
        EXPECT_FALSE(QFile::exists(file("DailyTotals.htm")));
        // One day (the end on the start) prints.
        p->txtEndDate->setValue(Day);
        p->Combo1->setListIndex(0);
        EXPECT_TRUE(print(p).contains("Oats"));
    });
}

// A day typed and not yet finished ("3", which may become 30 or 31) is the one
// printed, however Print is pressed.
TEST_F(PrintTest, PrintTakesTheDayBeingTyped) {
    log(Day.addDays(-7), "Breakfast", "Oats", 300, 10);
    struct Case { const char* press; std::function<void(frmPrint*)> print; };
    const Case cases[] = {
        {"Enter", [](frmPrint* p) { QTest::keyClick(p->txtStartDate, Qt::Key_Return); }},
        {"a click", [](frmPrint* p) { QTest::mouseClick(p->Command1, Qt::LeftButton); }},
        {"Alt+P", [](frmPrint* p) { QTest::keyClick(p->txtStartDate, Qt::Key_P, Qt::AltModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        QFile::remove(file("DailyNutrition.htm"));
        printFromLog([&](frmPrint* p) {
            p->show();
            p->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(p));
            p->txtStartDate->setFocus();
            QTest::keyClick(p->txtStartDate, Qt::Key_Home);
            QTest::keyClick(p->txtStartDate, Qt::Key_Tab);  // the day of "3/10/2026"
            QTest::keyClicks(p->txtStartDate, "3");
            ASSERT_EQ(p->txtStartDate->text(), "3/3/2026");
            bool shown = false;
            responders.expectModal("frmWebView", [&](QDialog* d) {
                shown = true;
                d->close();
                return int(QDialog::Rejected);
            });
            c.print(p);
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }));  // a shortcut clicks a moment later
            EXPECT_EQ(p->txtStartDate->value(), Day.addDays(-7));
            EXPECT_TRUE(QString::fromUtf8(readFile(file("DailyNutrition.htm"))).contains("Oats"));
        });
    }
}

TEST_F(PrintTest, TenYearsOfDailyFoodsAreWrittenAndShownInTheViewer) {
    const QDate first = Day.addYears(-10).addDays(1);
    logDays(first, Day);
    printFromLog([&](frmPrint* p) {
        p->txtStartDate->setValue(first);
        responders.expectModal("frmWebView", [&](QDialog* d) {
            browser::PageView* view = static_cast<frmWebView*>(d)->browser;
            EXPECT_EQ(view->status(), browser::PageView::Status::Loaded) << view->errorText().toStdString();
            // The whole page is the viewer's, and it lays out a part of it at a time.
            EXPECT_EQ(view->contentSize(), QString::fromUtf8(readFile(file("DailyNutrition.htm"))).size());
            EXPECT_GT(view->contentSize(), 16 * 1024 * 1024);
            EXPECT_GT(view->partCount(), 100);
            EXPECT_TRUE(view->toPlainText().contains("Breakfast for " + QLocale().toString(first, QLocale::LongFormat)));
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::sendEvent(view, &end);
            EXPECT_TRUE(view->toPlainText().contains("Lunch for Tuesday, March 10, 2026"));
            EXPECT_TRUE(view->toPlainText().contains("Meal Total"));
            d->close();
            return int(QDialog::Rejected);
        });
        p->Command1->click();
        EXPECT_FALSE(ModalCall);
    });
    // Both the writing and the viewer's reading show how far they have come.
    EXPECT_EQ(responders.progressLabels(),
              (std::vector<QString>{"Writing Nutrition - Daily Foods...", "Reading DailyNutrition.htm..."}));
}

TEST_F(PrintTest, ACancelledReportLeavesTheEarlierPageAndShowsNone) {
    log(Day, "Breakfast", "Oats", 300, 10);
    log(Day, "Lunch", "Soup", 150, 6);
    printFromLog([this](frmPrint* p) {
        // No page yet: a cancel leaves none.
        responders.cancelProgress("Daily Foods", 2);
        p->Command1->click();
        EXPECT_FALSE(QFile::exists(file("DailyNutrition.htm")));
        EXPECT_FALSE(ModalCall);
        EXPECT_TRUE(p->isVisible());

        const QString before = print(p);
        ASSERT_TRUE(before.contains("Soup"));
        log(Day, "Lunch", "Bread", 80, 3);
        responders.cancelProgress("Daily Foods", 2);
        p->Command1->click();
        EXPECT_EQ(QString::fromUtf8(readFile(file("DailyNutrition.htm"))), before);
        // Nothing half written beside it.
        EXPECT_EQ(QDir(folder()).entryList({"DailyNutrition*"}, QDir::Files), QStringList{"DailyNutrition.htm"});
        EXPECT_TRUE(print(p).contains("Bread"));

        p->Combo1->setListIndex(1);
        responders.cancelProgress("Daily Totals", 1);
        p->Command1->click();
        EXPECT_FALSE(QFile::exists(file("DailyTotals.htm")));
    });
}
