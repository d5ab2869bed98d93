// The daily summary as an athlete uses it: opened from the toolbar or the
// Athlete menu over the selected day, the range boxes with their checks, the
// Summary grid, the calorie balance in pounds and kilograms, the Exercise and
// Strength tables with their filters.

#include "base/globals.h"
#include "base/theme.h"
#include "summarywindowtest.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "summary/logic/summarylog.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

namespace {

const QDate Mon(2026, 3, 2);
const QDate Tue(2026, 3, 3);

class DailySummaryTest : public SummaryWindowTest {
protected:
    void SetUp() override {
        SummaryWindowTest::SetUp();
        annId = addAthlete("Ann");
        ann = std::make_unique<SummaryLog>(UserDb, annId, "lbs");
        ann->weighIn(QDate(2026, 1, 5), "1750");
        bobId = addAthlete("Bob");
        bob = std::make_unique<SummaryLog>(UserDb, bobId, "kg");
        signIn(annId);
        frmMain::instance();
    }

    // Two days of Ann's logs, and Bob's on the same days.
    void logTwoDays() {
        ann->weighIn(Mon, "1800");
        ann->wellness(Mon, true, false, 7.5);
        ann->food(Mon, 1200);
        ann->food(Mon, 300);
        ann->food(Mon, 2000, LibraryMealID);
        ann->food(Tue, 2500);
        ann->water(Mon, 8);
        ann->endurance(Mon, "Run", "01:00:00", 6, 500);
        ann->strength(Tue, "Upper", "00:30:00", 5, 200, true, {10, 8});
        bob->weighIn(Mon, "2500");
        bob->food(Mon, 900);
        bob->endurance(Mon, "Run", "02:00:00", 9, 1000);
    }

    qint64 annId = 0, bobId = 0;
    std::unique_ptr<SummaryLog> ann, bob;
};

}  // namespace

TEST_F(DailySummaryTest, OpensOverTheSelectedDayFromTheToolbarAndTheMenu) {
    ann->weighIn(Mon, "1800");
    open(Tue, [](frmDailySummary* f) {
        EXPECT_EQ(f->windowTitle(), "Daily Summary");
        EXPECT_EQ(f->txtStartDate->value(), Tue);
        EXPECT_EQ(f->txtEndDate->value(), Tue);
        EXPECT_EQ(f->lblDateRange->text(), txt::longDate(Tue));
        EXPECT_EQ(f->tdays(), 1);
        EXPECT_EQ(f->tmpDate->value(), Tue);
        // Fifteen columns under four group captions; one day under Total and Average.
        EXPECT_EQ(f->SS1->maxCols(), 15);
        EXPECT_EQ(f->SS1->maxRows(), 4);
        EXPECT_EQ(f->SS1->text(2, grid::HeaderRow), "Wellness");
        EXPECT_EQ(f->SS1->text(5, grid::HeaderRow), "Nutrition");
        EXPECT_EQ(f->SS1->text(9, grid::HeaderRow), "Exercise/Sports (Average)");
        EXPECT_EQ(f->SS1->text(12, grid::HeaderRow), "Strength Training (Average)");
        EXPECT_EQ(row(f->SS1, grid::HeaderRow2).first(), "Date");
        EXPECT_NEAR(f->SS1->colWidth(1), 1000, 0.5);
        EXPECT_NEAR(f->SS1->colWidth(5), 1000, 0.5);
        EXPECT_NEAR(f->SS1->colWidth(3), 1000, 0.5);  // "Hours Sleep"
        EXPECT_EQ(row(f->SS1, 4).mid(0, 8),
                  QStringList({"2026-03-03", "", "0", "", "1800", "0", "1800", "0"}));
        EXPECT_EQ(f->SS1->text(1, 1), "Total");
        EXPECT_EQ(f->SS1->text(5, 1), f->SS1->text(5, 2));
        EXPECT_EQ(f->SS2->text(6, grid::HeaderRow), "= Net Loss of (lbs)");
        EXPECT_EQ(f->SS1->headerBackColor(), oleColor(FormBackColor));
        // A button works when a part handles it.
        const summary::SummaryWindows& parts = summary::summaryWindows();
        EXPECT_EQ(f->cmdFields->isEnabled(), bool(parts.setFields));
        EXPECT_EQ(f->cmdPrint->isEnabled(), bool(parts.print));
        EXPECT_EQ(f->cmdExport->isEnabled(), bool(parts.exportTable));
    });
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 0);  // emptied on close

    SetSelectedDay(Mon);
    responders.expectModal("frmDailySummary", [](QDialog* d) {
        EXPECT_EQ(static_cast<frmDailySummary*>(d)->txtStartDate->value(), Mon);
        d->close();
        return int(QDialog::Accepted);
    });
    QAction* item = frmMain::instance()->action("itemTotals");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
}

TEST_F(DailySummaryTest, ARangeOfMoreThan31DaysAsksFirst) {
    const QDate last(2026, 3, 31);
    open(last, [&](frmDailySummary* f) {
        f->txtStartDate->setValue(QDate(2026, 3, 25));  // a week: no question
        EXPECT_EQ(f->SS1->maxRows(), 3 + 7);
        EXPECT_EQ(f->lblDateRange->text(), "Mar 25, 2026  to  Mar 31, 2026");
        EXPECT_EQ(f->txtNutStartDate->value(), QDate(2026, 3, 25));
        f->txtStartDate->setValue(QDate(2026, 2, 28));  // 31 days later: still none
        EXPECT_EQ(f->SS1->maxRows(), 3 + 32);
        EXPECT_EQ(f->tdays(), 32);

        responders.expectMessage("Warning, this date range may take a while to calculate, do you wish to continue?",
                                 msg::No);
        f->txtStartDate->setValue(QDate(2026, 2, 27));
        EXPECT_EQ(responders.messages().back().title, "");
        // The box shows again the start of what the tables show.
        EXPECT_EQ(f->txtStartDate->value(), QDate(2026, 2, 28));
        EXPECT_EQ(f->lblDateRange->text(), "Feb 28, 2026  to  Mar 31, 2026");
        EXPECT_EQ(f->SS1->maxRows(), 3 + 32);
        EXPECT_EQ(f->SS1->text(1, 4), "2026-02-28");
        EXPECT_EQ(f->txtExeStartDate->value(), QDate(2026, 2, 28));

        responders.expectMessage("Warning, this date range", msg::Yes);
        f->txtStartDate->setValue(QDate(2026, 2, 27));
        EXPECT_EQ(f->SS1->maxRows(), 3 + 33);
        EXPECT_EQ(f->SS1->text(1, 4), "2026-02-27");
        for (edits::DateEdit* box : {f->txtNutStartDate, f->txtExeStartDate, f->txtStrStartDate, f->txtWelStartDate})
            EXPECT_EQ(box->value(), QDate(2026, 2, 27));

        // The end box asks nothing, however long the range.
        f->txtEndDate->setValue(QDate(2026, 12, 31));
        EXPECT_EQ(f->SS1->maxRows(), 3 + 308);
        EXPECT_EQ(f->txtWelEndDate->value(), QDate(2026, 12, 31));

        // No over a range that was itself long: the box goes back without a second question.
        responders.expectMessage("Warning, this date range", msg::No);
        const size_t asked = responders.messages().size();
        f->txtStartDate->setValue(QDate(2025, 1, 1));
        EXPECT_EQ(responders.messages().size(), asked + 1);
        EXPECT_EQ(f->txtStartDate->value(), QDate(2026, 2, 27));
        EXPECT_EQ(f->txtStrStartDate->value(), QDate(2026, 2, 27));
        EXPECT_EQ(f->SS1->maxRows(), 3 + 308);
    });
}

// "17" typed over the start's day: after the "1" the range would be 47 days
// long and ask, but the box waits for the finished day, and 31 days ask nothing.
// A day finished short ("1" and Enter) asks once, for the day typed.
TEST_F(DailySummaryTest, ADayTypedDigitByDigitIsTakenWhenFinished) {
    const QDate last(2026, 4, 17);
    open(last, [&](frmDailySummary* f) {
        f->txtStartDate->setValue(QDate(2026, 3, 20));
        const size_t asked = responders.messages().size();
        // The day of "Fri, March 20, 2026": the third section from the start.
        const auto toDay = [f] {
            for (Qt::Key key : {Qt::Key_Home, Qt::Key_Tab, Qt::Key_Tab}) QTest::keyClick(f->txtStartDate, key);
        };
        f->txtStartDate->setFocus();
        toDay();
        QTest::keyClicks(f->txtStartDate, "1");
        EXPECT_EQ(f->lblDateRange->text(), "Mar 20, 2026  to  Apr 17, 2026");
        QTest::keyClicks(f->txtStartDate, "7");
        EXPECT_EQ(responders.messages().size(), asked);
        EXPECT_EQ(f->txtStartDate->value(), QDate(2026, 3, 17));
        EXPECT_EQ(f->lblDateRange->text(), "Mar 17, 2026  to  Apr 17, 2026");
        EXPECT_EQ(f->SS1->maxRows(), 3 + 32);
        EXPECT_EQ(f->txtNutStartDate->value(), QDate(2026, 3, 17));

        responders.expectMessage("Warning, this date range may take a while", msg::No);
        toDay();
        QTest::keyClicks(f->txtStartDate, "1");
        QTest::keyClick(f->txtStartDate, Qt::Key_Return);
        EXPECT_EQ(responders.messages().size(), asked + 1);
        EXPECT_EQ(f->txtStartDate->value(), QDate(2026, 3, 17));
        EXPECT_EQ(f->txtStartDate->text(), "Tue, March 17, 2026");
        EXPECT_EQ(f->lblDateRange->text(), "Mar 17, 2026  to  Apr 17, 2026");
    });
}

TEST_F(DailySummaryTest, ReversedDatesAreRefusedAndTheTablesKeepTheirRange) {
    ann->endurance(Mon, "Run", "01:00:00", 6, 500);
    ann->endurance(Tue, "Swim", "00:30:00", 4, 300);
    open(Tue, [&](frmDailySummary* f) {
        f->txtStartDate->setValue(Mon);
        ASSERT_EQ(f->SSExercise->maxRows(), 6);

        responders.expectMessage("Please select a start date before the end date");
        f->txtStartDate->setValue(QDate(2026, 3, 5));
        EXPECT_EQ(f->txtStartDate->value(), QDate(2026, 3, 5));
        EXPECT_EQ(f->lblDateRange->text(), "Mar 02, 2026  to  Mar 03, 2026");
        EXPECT_EQ(f->SS1->maxRows(), 5);
        // The area charts take the refused date all the same.
        EXPECT_EQ(f->txtStrStartDate->value(), QDate(2026, 3, 5));

        // A filter while the boxes disagree works on the range the tables show.
        choose(f->cboExerciseSports, "Swim");
        EXPECT_EQ(f->SSExercise->maxRows(), 5);
        EXPECT_EQ(f->SSExercise->text(2, 5), "Swim");

        responders.expectMessage("Please select an end date after the start date");
        f->txtEndDate->setValue(QDate(2026, 3, 4));
        EXPECT_EQ(f->lblDateRange->text(), "Mar 02, 2026  to  Mar 03, 2026");
        EXPECT_EQ(f->txtWelEndDate->value(), QDate(2026, 3, 4));

        f->txtStartDate->setValue(Mon);  // in order again: the range reloads with the filter
        EXPECT_EQ(f->lblDateRange->text(), "Mar 02, 2026  to  Mar 04, 2026");
        EXPECT_EQ(f->SS1->maxRows(), 6);
        EXPECT_EQ(f->SSExercise->maxRows(), 5);
    });
    EXPECT_EQ(responders.messages().size(), 2u);
}

TEST_F(DailySummaryTest, TwoDaysOfLogsInPounds) {
    logTwoDays();
    open(Tue, [&](frmDailySummary* f) {
        f->txtStartDate->setValue(Mon);
        EXPECT_EQ(row(f->SS1, 4), QStringList({"2026-03-02", "Yes", "7.5", "No", "1800", "1500", "300", "8", "1", "500",
                                               "6", "0", "0", "0", ""}));
        EXPECT_EQ(row(f->SS1, 5), QStringList({"2026-03-03", "", "0", "", "1800", "2500", "0", "0", "0", "0", "0",
                                               "0.5", "200", "5", "Yes"}));
        EXPECT_EQ(row(f->SS1, 1), QStringList({"Total", "", "7.5", "", "3,600.", "4,000.", "300.", "8.", "1.", "500.",
                                               "6.", "0.5", "200.", "5.", ""}));
        EXPECT_EQ(row(f->SS1, 2), QStringList({"Average", "", "3.8", "", "1,800.", "2,000.", "150.", "4.", "0.5",
                                               "250.", "3.", "0.3", "100.", "2.5", ""}));
        EXPECT_EQ(row(f->SS2, 1), QStringList({"700.0", "3,600.0", "4,300.0", "4,000.0", "300.0", "0.1", "1.5 hours"}));
        EXPECT_EQ(row(f->SS2, 2), QStringList({"350.0", "1,800.0", "2,150.0", "2,000.0", "150.0", "0.1", "0.8 hours"}));
        EXPECT_EQ(row(f->SS2, grid::HeaderRow, 0),
                  QStringList({"", "Calories Burned Exercising", "+ BMR", "= Total Calories Burned",
                               "- Total Caloric Intake", "= Net Loss of (Calories)", "= Net Loss of (lbs)",
                               "Time Spent Exercising"}));
        EXPECT_EQ(f->SS2->text(0, 1), "Total");

        EXPECT_EQ(f->SSExercise->maxRows(), 5);
        EXPECT_EQ(row(f->SSExercise, 5), QStringList({"2026-03-02", "Run", "01:00:00", "6", "500."}));
        EXPECT_EQ(row(f->SSExercise, 1), QStringList({"", "Total   ", "1 hour", "6", "500."}));
        EXPECT_EQ(row(f->SSExercise, 2), QStringList({"", "Average/Day   ", "0.5 hours", "3", "250"}));
        EXPECT_EQ(row(f->SSExercise, 3), QStringList({"", "Average/Exercise   ", "1 hour", "6", "500"}));
        EXPECT_EQ(row(f->SSStrength, 5), QStringList({"2026-03-03", "Upper", "00:30:00", "5", "18.", "2.", "200."}));
        EXPECT_EQ(row(f->SSStrength, 1), QStringList({"", "Total   ", "0.5 hours", "5", "18.", "2.", "200."}));
        EXPECT_EQ(row(f->SSStrength, 2), QStringList({"", "Average/Day   ", "0.2 hours", "2.5", "9", "1", "100"}));
        EXPECT_EQ(row(f->SSStrength, 3), QStringList({"", "Average/Workout   ", "0.5 hours", "5", "18", "2", "200"}));
        EXPECT_EQ(f->SSStrength->hAlign(2, 1), grid::Align::Right);
    });
}

TEST_F(DailySummaryTest, TheBalanceOfAnAthleteInKilograms) {
    logTwoDays();
    signIn(bobId);
    open(Tue, [&](frmDailySummary* f) {
        f->txtStartDate->setValue(Mon);
        EXPECT_EQ(f->SS2->text(6, grid::HeaderRow), "= Net Loss of (kg)");
        EXPECT_EQ(row(f->SS2, 1),
                  QStringList({"1,000.0", "5,000.0", "6,000.0", "900.0", "5,100.0", "0.7", "2.0 hours"}));
        EXPECT_EQ(row(f->SS2, 2), QStringList({"500.0", "2,500.0", "3,000.0", "450.0", "2,550.0", "0.4", "1.0 hour"}));
        // Ann's rows count nowhere.
        EXPECT_EQ(f->SSExercise->maxRows(), 5);
        EXPECT_EQ(f->SSStrength->maxRows(), 4);
        EXPECT_EQ(f->SS1->text(5, 4), "2500");
    });
}

TEST_F(DailySummaryTest, FiltersNarrowTheirTableAndTheBalance) {
    ann->endurance(Mon, "Run", "01:00:00", 6, 500);
    ann->endurance(Tue, "Swim", "00:30:00", 4, 300);
    ann->strength(Mon, "Upper", "01:00:00", 5, 200, true, {10});
    ann->strength(Tue, "Lower", "00:30:00", 5, 100, false, {12});
    ann->strength(QDate(2025, 1, 1), "Core", "00:30:00", 5, 100, false, {12});  // long ago: offered all the same
    open(Tue, [&](frmDailySummary* f) {
        EXPECT_EQ(f->cboExerciseSports->listCount(), 3);
        EXPECT_EQ(f->cboExerciseSports->list(0), "Show All");
        EXPECT_EQ(f->cboStrength->listCount(), 4);
        EXPECT_EQ(f->cboStrength->list(1), "Core");
        EXPECT_EQ(f->cboWorkoutName->list(0), "All");
        EXPECT_EQ(f->cboStrengthChartType->text(), "Line");
        EXPECT_EQ(f->cboExerciseChartType->text(), "Line");
        f->txtStartDate->setValue(Mon);
        EXPECT_EQ(f->SS2->text(1, 1), "1,100.0");

        choose(f->cboExerciseSports, "Swim");
        EXPECT_EQ(f->SSExercise->maxRows(), 5);
        EXPECT_EQ(row(f->SSExercise, 1), QStringList({"", "Total   ", "0.5 hours", "4", "300."}));
        EXPECT_EQ(f->SS2->text(1, 1), "600.0");
        EXPECT_EQ(f->SS2->text(7, 1), "2.0 hours");

        choose(f->cboStrength, "Lower");
        EXPECT_EQ(f->SSStrength->maxRows(), 5);
        EXPECT_EQ(f->SS2->text(1, 1), "400.0");
        EXPECT_EQ(f->SS2->text(7, 1), "1 hour");
        EXPECT_EQ(f->SS2->text(6, grid::HeaderRow), "= Net Loss of (lbs)");

        // A new range keeps both filters.
        f->txtEndDate->setValue(QDate(2026, 3, 10));
        EXPECT_EQ(f->SSExercise->maxRows(), 5);
        EXPECT_EQ(f->SSStrength->maxRows(), 5);
        EXPECT_EQ(f->SS2->text(1, 1), "400.0");

        choose(f->cboExerciseSports, "Show All");
        choose(f->cboStrength, "Show all");
        EXPECT_EQ(f->SSExercise->maxRows(), 6);
        EXPECT_EQ(f->SSStrength->maxRows(), 6);
        EXPECT_EQ(f->SS2->text(1, 1), "1,100.0");
    });
}

TEST_F(DailySummaryTest, AnAthleteWhoNeverWeighedInIsToldOnceAReload) {
    bob->food(Mon, 400);
    signIn(bobId);
    responders.expectMessage("No BMR found");
    open(Mon, [&](frmDailySummary* f) {
        EXPECT_EQ(f->SS1->text(5, 4), "0");
        EXPECT_EQ(f->SS1->text(6, 4), "400");
        EXPECT_EQ(f->SS1->text(7, 4), "0");  // eaten more than the BMR
        responders.expectMessage("No BMR found");
        f->txtEndDate->setValue(Tue);
        EXPECT_EQ(f->SS1->maxRows(), 5);

        // Cancelled once the summary of a new range is filled, the reload puts
        // the earlier range back without telling of it again.
        responders.cancelProgress("Totalling the days...", 4);
        responders.expectMessage("No BMR found");
        f->txtEndDate->setValue(Tue.addDays(1));
        EXPECT_EQ(f->txtEndDate->value(), Tue);
        EXPECT_EQ(f->SS1->maxRows(), 5);
    });
    EXPECT_EQ(responders.messages().size(), 3u);
}

TEST_F(DailySummaryTest, PartsHookedInFillTheirTabsAndButtons) {
    ann->weighIn(Mon, "1800");
    int printed = 0;
    summary::SummaryWindows& parts = summary::summaryWindows();
    parts.print = [&](summary::SummaryWindow& w) {
        ++printed;
        ASSERT_NE(w.model(), nullptr);
        EXPECT_EQ(w.model()->range.start, Mon);
    };
    QStringList steps;
    parts.nutrition.layout = [&](summary::SummaryWindow& w) {
        steps << "nutrition layout";
        EXPECT_TRUE(w.formLoading());
    };
    parts.nutrition.reload = [&](summary::SummaryWindow& w) {
        steps << "nutrition reload";
        w.setCaloriesEaten(1234);
    };
    parts.wellness.reload = [&](summary::SummaryWindow&) { steps << "wellness reload"; };
    parts.charts.layout = [&](summary::SummaryWindow& w) {
        steps << "charts layout";
        EXPECT_TRUE(w.summaryDialog()->findChild<QWidget*>("chrtExercise"));
    };
    open(Mon, [&](frmDailySummary* f) {
        EXPECT_EQ(steps, QStringList({"nutrition layout", "nutrition reload", "wellness reload", "charts layout"}));
        EXPECT_EQ(f->SS2->text(4, 1), "1,234.0");
        EXPECT_EQ(f->SS2->text(5, 1), "566.0");
        ASSERT_TRUE(f->cmdPrint->isEnabled());
        f->cmdPrint->click();
        EXPECT_EQ(printed, 1);
        EXPECT_EQ(f->cmdExport->isEnabled(), bool(parts.exportTable));
    });
}

// Years of logs: every date of the Nutrition tab and every total shows whole,
// under a regional date that names its month ("28 Dec 2017", the C locale's)
// too, and the calorie balance shows both its rows.
TEST_F(DailySummaryTest, ColumnsHoldTheirLongestTextsOverNineYears) {
    const QDate first(2017, 4, 1), last(2026, 3, 31);
    for (const QDate& day : {first, QDate(2017, 12, 28), QDate(2021, 9, 30), last}) {
        ann->food(day, 2.5e8);
        ann->water(day, 9999);
        ann->wellness(day, true, true, 23.9);
        ann->endurance(day, "Run", "99:59:59", 6, 250000000000LL);
    }
    struct Regional {
        Regional() { QLocale::setDefault(QLocale::c()); }
        ~Regional() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    } regional;
    open(last, [&](frmDailySummary* f) {
        responders.expectMessage("Warning, this date range may take a while", 6);
        f->txtStartDate->setValue(first);
        QApplication::processEvents();
        // A cell shows its text whole when the text and the cell's margins
        // (the style's focus margin and the grid line) fit its column.
        auto whole = [](grid::Grid* g, int col, int lastRow) {
            const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
            for (int r = 1; r <= lastRow; ++r)
                EXPECT_LE(g->textWidth(g->text(col, r)) + (2 * margin + 2) * 15.0, g->colWidth(col))
                    << g->objectName().toStdString() << " (" << col << ", " << r << "): " << g->text(col, r).toStdString();
        };
        grid::Grid* foods = f->findChild<grid::Grid*>("SSNutrition");
        grid::Grid* nutrients = f->findChild<grid::Grid*>("SSNutrients");
        ASSERT_EQ(foods->maxRows(), 8);
        EXPECT_EQ(foods->text(1, 6), "28 Dec 2017");
        whole(foods, 1, foods->maxRows());
        whole(nutrients, 1, nutrients->maxRows());
        EXPECT_EQ(nutrients->colWidth(1), foods->colWidth(1));
        for (int c = 4; c <= 8; ++c) whole(foods, c, 3);
        EXPECT_EQ(foods->text(4, 1), "1,000,000,000.");
        for (int c = 1; c <= f->SS1->maxCols(); ++c) whole(f->SS1, c, 2);
        EXPECT_EQ(f->SS1->text(8, 1), "39,996.");  // the water
        for (int c = 1; c <= 7; ++c) whole(f->SS2, c, 2);
        EXPECT_EQ(f->SS2->text(7, 1), "400.0 hours");
        // Both rows of the balance stand in its view, not under a scroll bar.
        for (int r : {1, 2}) {
            const QRect cell = f->SS2->cellRect(1, r);
            QWidget* at = f->SS2->childAt(cell.left() + 2, cell.bottom() - 1);
            ASSERT_NE(at, nullptr) << r;
            EXPECT_NE(qobject_cast<QAbstractItemView*>(at->parentWidget()), nullptr)
                << r << ": " << at->metaObject()->className();
        }
        // A text the column was not fitted to (written after the load) shows whole in its tip.
        f->SS1->setText(7, 4, "30.070000000000164");
        EXPECT_EQ(f->SS1->textTip(7, 4), "30.070000000000164");
        EXPECT_EQ(f->SS1->textTip(7, 1), std::nullopt);
    });
}

// A reload shows its progress over a long range. Cancelled, or failing to
// read, it leaves every table showing the range it showed: cancelled while
// reading, the grids are never touched; cancelled while they fill, they are
// filled again from the figures they showed. Nothing is read again (a workout
// logged meanwhile on a shown day stays out of the tables), the per-day table
// keeps its days, the boxes show the range again, and the area charts keep
// their dates.
TEST_F(DailySummaryTest, ACancelledReloadLeavesTheTablesAsTheyWere) {
    logTwoDays();
    ann->reading(Mon, "07:00", "Pulse", 52);
    auto everything = [](frmDailySummary* f) {
        QStringList cells;
        for (grid::Grid* g : {f->SS1, f->SS2, f->SSNutrition, f->SSNutrients, f->SSExercise, f->SSStrength,
                              f->SSWellness[0], f->SSWellness[1], f->SSWellness[2]}) {
            cells << QString::number(g->maxRows());
            for (int r = g->colHeaderRows() == 2 ? grid::HeaderRow2 : grid::HeaderRow; r <= g->maxRows(); ++r)
                cells << row(g, r, 0);
        }
        for (const db::Row r : UserDb.select("SELECT * FROM tmpDate ORDER BY dateS"))
            for (int c = 0; c < 16; ++c) cells << r.value(c).toString();
        return cells;
    };
    // The step of the reload at which the athlete cancels (0: none): 1 and 2
    // read, 3 to 6 fill the tables; the reading fails instead when
    // "daily_water" is gone.
    const struct {
        const char* name;
        int cancelAt;
        bool failing;
    } cases[] = {{"cancelled after the logs", 1, false},
                 {"cancelled after the foods", 2, false},
                 {"cancelled after the first table", 3, false},
                 {"cancelled before the last table", 6, false},
                 {"failing", 0, true}};
    open(Tue, [&](frmDailySummary* f) {
        f->txtStartDate->setValue(Mon);
        const QStringList shown = everything(f);
        ASSERT_EQ(f->SS1->text(1, 5), "2026-03-03");
        ASSERT_EQ(f->SSExercise->maxRows(), 5);
        ASSERT_EQ(f->SSWellness[1]->maxRows(), 5);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            int steps = 0;
            msg::setProgressResponder([&](const QString& label, int, int) {
                EXPECT_EQ(label, "Totalling the days...");
                if (++steps != c.cancelAt) return false;
                if (steps <= 2) {
                    EXPECT_EQ(everything(f), shown);
                }
                ann->endurance(Mon, "Swim", "00:30:00", 5, 300);
                return true;
            });
            if (c.failing) UserDb.exec("ALTER TABLE daily_water RENAME TO water_elsewhere");
            for (bool end : {false, true}) {
                steps = 0;
                if (!end) responders.expectMessage("Warning, this date range", msg::Yes);
                if (c.failing) responders.expectMessage("no such table: daily_water");
                (end ? f->txtEndDate : f->txtStartDate)->setValue(end ? Tue.addYears(1) : Tue.addYears(-2));
                EXPECT_TRUE(responders.allUsed());
                EXPECT_EQ(steps, c.cancelAt);
                EXPECT_EQ(f->txtStartDate->value(), Mon);
                EXPECT_EQ(f->txtEndDate->value(), Tue);
                EXPECT_EQ(f->lblDateRange->text(), "Mar 02, 2026  to  Mar 03, 2026");
                EXPECT_EQ(everything(f), shown);
                EXPECT_EQ(f->txtNutStartDate->value(), Mon);
                EXPECT_EQ(f->txtWelEndDate->value(), Tue);
                EXPECT_EQ(f->tdays(), 2);
            }
            if (c.failing) UserDb.exec("ALTER TABLE water_elsewhere RENAME TO daily_water");
            UserDb.exec("DELETE FROM Daily_Exercise WHERE Name = 'Swim'");
        }
        // Read whole, the new range takes the tables' place.
        responders.install();
        f->txtEndDate->setValue(Tue.addDays(7));
        EXPECT_EQ(f->SS1->maxRows(), 3 + 9);
        EXPECT_EQ(f->txtWelEndDate->value(), Tue.addDays(7));
        EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 9);
    });
    const auto& labels = responders.progressLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), QStringLiteral("Totalling the days...")), labels.end());
}
