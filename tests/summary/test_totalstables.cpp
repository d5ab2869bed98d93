// The daily summary's Nutrition and Wellness tabs and its Set Fields dialog
// as an athlete uses them: the foods and nutrients of the range under the
// meal filter, the journal days, readings and medications under theirs, and
// the choice of shown columns, which lasts.

#include "base/globals.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "summary/frmFields.h"
#include "summary/logic/summarylog.h"
#include "summary/summarytables.h"
#include "summarywindowtest.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <tuple>

namespace {

// A range from Mon to Tue spans two days, the divisor of every Average/Day footer below.
const QDate Mon(2026, 3, 2);
const QDate Tue(2026, 3, 3);

// Each test starts with two athletes: Ann, who is signed in and whose rows the grids must show,
// and Bob, whose rows must never reach her summary.
class TotalsTablesTest : public SummaryWindowTest {
protected:
    void SetUp() override {
        SummaryWindowTest::SetUp();
        annId = addAthlete("Ann");
        // Ann logs in pounds and Bob in kilograms; Ann's weigh-in falls on Mon, the first day of
        // the ranges below.
        ann = std::make_unique<SummaryLog>(UserDb, annId, "lbs");
        ann->weighIn(Mon, "1800");
        bob = std::make_unique<SummaryLog>(UserDb, addAthlete("Bob"), "kg");
        // Sign-in comes after both athletes exist; Bob's log only adds rows that the grids must
        // leave out.
        signIn(annId);
        // The main window exists before any test opens the summary from it.
        frmMain::instance();
    }
    // Opens Set Fields from the summary and runs the script in it.
    void setFields(frmDailySummary* f, const std::function<void(frmFields*)>& script) {
        // Stays false, failing the check after the click, when the click opens no Set Fields
        // dialog.
        bool ran = false;
        responders.expectModal("frmFields", [&](QDialog* d) {
            script(static_cast<frmFields*>(d));
            ran = true;
            // Save already hides the dialog; a script that ends without Save leaves it open, and
            // closing it here stores nothing. The Accepted result does not save either, as the
            // second Set Fields run of the third test shows.
            if (d->isVisible()) d->close();
            return int(QDialog::Accepted);
        });
        // A disabled button would turn the click into nothing, so the test stops here instead.
        ASSERT_TRUE(f->cmdFields->isEnabled());
        f->cmdFields->click();
        EXPECT_TRUE(ran);
    }
    // Names of the selected entries in list order, which is how the dialog marks a field as shown.
    static QStringList marked(const lists::ListBox* list) {
        QStringList names;
        for (int i = 0; i < list->listCount(); ++i)
            if (list->selected(i)) names << list->list(i);
        return names;
    }

    // Ann's id is kept for sign-in; Bob's is needed only inside his SummaryLog.
    qint64 annId = 0;
    std::unique_ptr<SummaryLog> ann, bob;
};

}  // namespace

TEST_F(TotalsTablesTest, TheNutritionTabListsTheFoodsUnderTheMealFilter) {
    const qint64 supper = ann->slot("Supper", 2);
    // The five figures are calories, protein, fat, carb and points in the grid's column order; 11,
    // 12 and 13 end up in the Food_ID column; each pair is a nutrient number and its amount.
    ann->foodRow(Mon, ann->mealId, "Oats", 1.5, "cup", {150, 5, 3, 27, 2}, 11, {{1, 4}, {2, 0.04}, {30, 1.25}});
    ann->foodRow(Mon, supper, "Rice", 2, "", {400, 8, 1, 90, 4}, 12, {{1, 1}});
    ann->foodRow(Tue, supper, "Soup", 1, "bowl", {250.5, 10, 6, 30, 3}, 13);
    // Its 999 calories appear in no footer: the totals below add only the three foods of Ann's two
    // slots.
    ann->foodRow(Tue, LibraryMealID, "Saved lunch", 1, "meal", {999});
    bob->foodRow(Mon, bob->mealId, "Bob's", 1, "cup", {700});
    // The summary opens on Tue; moving the start to Mon makes the range two days and rebuilds
    // every grid.
    open(Tue, [&](frmDailySummary* f) {
        // Filters list only Ann's slots, not the library meal, and both start on their all entry.
        EXPECT_EQ(items(f->cboNutrition), QStringList({"Show all", "Lunch", "Supper"}));
        EXPECT_EQ(f->cboNutrition->listIndex(), 0);
        EXPECT_EQ(items(f->cboMealName), QStringList({"All", "Lunch", "Supper"}));
        EXPECT_EQ(f->cboMealName->listIndex(), 0);
        EXPECT_EQ(f->cboNutritionGraph->text(), "Nutrients");
        EXPECT_EQ(f->cboNutritionChartType->text(), "Line");
        f->txtStartDate->setValue(Mon);

        grid::Grid* g = f->SSNutrition;
        EXPECT_EQ(row(g, grid::HeaderRow),
                  QStringList({"Date", "Food", "Amount", "Calories", "Protein", "Fat", "Carb", "Points", "Food_ID"}));
        // Food_ID has width 0, so it is out of sight, yet each food row still carries its id
        // there.
        EXPECT_EQ(g->colWidth(9), 0);
        EXPECT_NEAR(g->colWidth(2), 3500, 1);
        // Three footer rows and a blank separator sit above one row per food: 4 + 3 = 7.
        ASSERT_EQ(g->maxRows(), 7);
        // 150 + 400 + 250.5 = 800.5 calories, 5 + 8 + 10 = 23 protein and 2 + 4 + 3 = 9 points;
        // neither the library row nor Bob's row is added.
        EXPECT_EQ(row(g, 1), QStringList({"", "", "Total", "800.5", "23.", "10.", "147.", "9.", ""}));
        // Each total is divided by the two days of the range: 800.5 / 2 = 400.25, shown as 400.2,
        // and 147 / 2 = 73.5.
        EXPECT_EQ(row(g, 2), QStringList({"", "", "Average/Day", "400.2", "11.5", "5.", "73.5", "4.5", ""}));
        // Each total is divided by the three foods: 800.5 / 3 = 266.83 gives 266.8, and 23 / 3 =
        // 7.67 gives 7.7.
        EXPECT_EQ(row(g, 3), QStringList({"", "", "Average/Item", "266.8", "7.7", "3.3", "49.", "3.", ""}));
        EXPECT_EQ(row(g, 4), QStringList(9, ""));
        EXPECT_EQ(row(g, 5), QStringList({"3/2/2026", "Oats", "1.5 cup", "150.", "5.", "3.", "27.", "2.", "11"}));
        // Rice was logged with no unit, so its amount shows as the bare number.
        EXPECT_EQ(row(g, 6)[2], "2.");
        EXPECT_EQ(row(g, 7)[1], "Soup");
        // SS2 repeats the same calorie total as the Nutrition footer.
        EXPECT_EQ(f->SS2->text(4, 1), "800.5");

        grid::Grid* n = f->SSNutrients;
        // Date and Food, then one column for each of the 33 nutrients Set Fields marks by default.
        ASSERT_EQ(n->maxCols(), 35);
        EXPECT_EQ(row(n, grid::HeaderRow).mid(0, 4), QStringList({"Date", "Food", "Fiber", "Sodium"}));
        EXPECT_EQ(n->text(9, grid::HeaderRow), "Sugars");
        EXPECT_EQ(n->text(32, grid::HeaderRow), "Pantothenic acid");
        EXPECT_NEAR(n->colWidthChars(32), 12, 0.01);
        // Food and the first data column take their widths from the Nutrition grid.
        EXPECT_EQ(n->colWidth(1), g->colWidth(1));
        EXPECT_EQ(n->colWidth(2), g->colWidth(2));
        ASSERT_EQ(n->maxRows(), 7);
        // Nutrient number n sits in column n + 2, so Oats's nutrient 1 (4) lands in Fiber, column
        // 3. Dates here use the ISO form, not the month/day/year of the Nutrition grid.
        EXPECT_EQ(row(n, 5).mid(0, 5), QStringList({"2026-03-02", "Oats", "4.", "0.", "0"}));
        // Nutrient 30, logged as 1.25, shows to one decimal as 1.3.
        EXPECT_EQ(n->text(32, 5), "1.3");
        // Fiber: 4 + 1 = 5, then 5 / 2 days = 2.5 and 5 / 3 foods = 1.67, shown as 1.7; Sodium's
        // 0.04 shows as 0.
        EXPECT_EQ(row(n, 1).mid(0, 4), QStringList({"", "Total", "5.", "0."}));
        EXPECT_EQ(row(n, 2).mid(0, 4), QStringList({"", "Average/Day", "2.5", "0."}));
        EXPECT_EQ(row(n, 3).mid(0, 4), QStringList({"", "Average/Item", "1.7", "0."}));

        // One meal: its foods, its totals and its intake; the days of the range still divide.
        choose(f->cboNutrition, "Supper");
        // Rice and Soup remain, Rice first: 4 + 2 = 6 rows.
        ASSERT_EQ(g->maxRows(), 6);
        EXPECT_EQ(g->text(2, 5), "Rice");
        // 400 + 250.5 = 650.5, still divided by the two days of the range: 325.25, shown as 325.2.
        EXPECT_EQ(row(g, 1)[3], "650.5");
        EXPECT_EQ(row(g, 2)[3], "325.2");
        EXPECT_EQ(n->maxRows(), 6);
        // Of the supper foods only Rice carries fiber, so the Fiber total is its 1.
        EXPECT_EQ(n->text(3, 1), "1.");
        EXPECT_EQ(f->SS2->text(4, 1), "650.5");
        EXPECT_EQ(f->SS2->text(5, 1), "2,949.5");  // 3,600 burned less the supper

        // A new range keeps the meal.
        f->txtEndDate->setValue(Tue.addDays(6));
        // Mon through Tue + 6 is eight days: 650.5 / 8 = 81.31, shown as 81.3, with the same two
        // supper foods listed.
        EXPECT_EQ(g->maxRows(), 6);
        EXPECT_EQ(row(g, 2)[3], "81.3");  // eight days

        choose(f->cboNutrition, "Show all");
        // Show all brings back all three foods, and SS2 its full total.
        EXPECT_EQ(g->maxRows(), 7);
        EXPECT_EQ(f->SS2->text(4, 1), "800.5");
    });
}

TEST_F(TotalsTablesTest, TheWellnessTabFiltersDaysReadingsAndMedications) {
    // After the date come feel well, goals met, hours of sleep and wake-up time, then the note
    // shown after a No to feeling well and the note shown after a No to the goals.
    ann->wellness(Mon, true, false, 8, "6:30 AM", "", "Ran out of time");
    ann->wellness(Tue, false, false, 6.5, "7:45 AM", "Sore legs");
    ann->reading(Mon, "6:30 AM", "Resting Heart Rate - bpm", 58);
    ann->reading(Tue, "6:30 AM", "Resting Heart Rate - bpm", 61);
    ann->reading(Tue, "9:00 PM", "Body Temperature - F", 98.6);
    ann->medication(Mon, "8:00 AM", "Vitamin D", "1000 IU");
    ann->medication(Tue, "9:00 PM", "Ibuprofen", "200");
    ann->medication(QDate(2025, 1, 1), "9:00 PM", "Aspirin", "100");  // long ago: listed all the same
    // In range but Bob's, so it must appear neither among the filter entries nor in any footer.
    bob->reading(Mon, "6:00 AM", "Glucose", 5);
    open(Tue, [&](frmDailySummary* f) {
        // Each filter lists Show all first, then Ann's names in alphabetical order.
        EXPECT_EQ(items(f->cboReadings), QStringList({"Show all", "Body Temperature - F", "Resting Heart Rate - bpm"}));
        EXPECT_EQ(items(f->cboMedication), QStringList({"Show all", "Aspirin", "Ibuprofen", "Vitamin D"}));
        EXPECT_EQ(items(f->cboWellness), QStringList({"Feel Well", "Readings", "Medication"}));
        EXPECT_EQ(f->cboWellness->listIndex(), 0);
        EXPECT_EQ(f->cboWellnessChartType->text(), "Line");
        f->txtStartDate->setValue(Mon);

        grid::Grid* feel = f->SSWellness[0];
        EXPECT_EQ(row(feel, grid::HeaderRow),
                  QStringList({"Date", "Feel Well?", "Accomplish Goals?", "Hours sleep", "Wakeup Time"}));
        ASSERT_EQ(feel->maxRows(), 5);
        // Total and Average come first, then a blank row, then the two days: 8 + 6.5 = 14.5 hours.
        EXPECT_EQ(row(feel, 1), QStringList({"", "", "Total   ", "14.5 hours", ""}));
        // 14.5 / 2 = 7.25, shown as 7.2; the wake-up times 6:30 and 7:45 average to 7:07:30, shown
        // as 07:08 AM.
        EXPECT_EQ(row(feel, 2), QStringList({"", "", "Average   ", "7.2 hours", "07:08 AM"}));
        EXPECT_EQ(feel->hAlign(3, 2), grid::Align::Right);
        EXPECT_EQ(row(feel, 3), QStringList(5, ""));
        // A Yes answer ends in a full stop; a No carries its note after a comma, or just a full
        // stop when it has no note.
        EXPECT_EQ(row(feel, 4), QStringList({"2026-03-02", "Yes.", "No, Ran out of time", "8", "6:30:00 AM"}));
        EXPECT_EQ(row(feel, 5), QStringList({"2026-03-03", "No, Sore legs", "No.", "6.5", "7:45:00 AM"}));

        // Only Tue answered No, so one day remains, and the average wake-up time becomes its own
        // 07:45 AM.
        f->optFeelWell[1]->click();  // "No"
        ASSERT_EQ(feel->maxRows(), 4);
        EXPECT_EQ(feel->text(1, 4), "2026-03-03");
        EXPECT_EQ(feel->text(5, 2), "07:45 AM");
        // The filters combine: Tue did not meet its goals, so no day is left, the average is 0
        // hours and the time is empty.
        f->optAccomp[0]->click();  // and "Yes": no day
        EXPECT_EQ(feel->maxRows(), 3);
        EXPECT_EQ(row(feel, 2), QStringList({"", "", "Average   ", "0 hours", ""}));
        // The third option of each group brings both days back.
        f->optFeelWell[2]->click();
        f->optAccomp[2]->click();
        EXPECT_EQ(feel->maxRows(), 5);

        grid::Grid* readings = f->SSWellness[1];
        EXPECT_EQ(row(readings, grid::HeaderRow), QStringList({"Date", "Time", "Readings", "Value"}));
        // Three of Ann's readings fall in the range: 4 + 3 = 7 rows.
        ASSERT_EQ(readings->maxRows(), 7);
        EXPECT_EQ(row(readings, 5), QStringList({"2026-03-02", "6:30:00 AM", "Resting Heart Rate - bpm", "58"}));
        // 58 + 61 + 98.6 = 217.6; per day 217.6 / 2 = 108.8; per item 217.6 / 3 = 72.53, shown as
        // 72.5.
        EXPECT_EQ(row(readings, 1), QStringList({"", "", "Total   ", "217.6"}));
        EXPECT_EQ(row(readings, 2), QStringList({"", "", "Average/Day   ", "108.8"}));
        EXPECT_EQ(row(readings, 3), QStringList({"", "", "Average/Item   ", "72.5"}));
        choose(f->cboReadings, "Resting Heart Rate - bpm");
        ASSERT_EQ(readings->maxRows(), 6);
        // The two heart-rate readings: (58 + 61) / 2 = 59.5 per item.
        EXPECT_EQ(readings->text(4, 3), "59.5");

        grid::Grid* meds = f->SSWellness[2];
        EXPECT_EQ(row(meds, grid::HeaderRow), QStringList({"Date", "Time", "Medication", "Dosage"}));
        // Aspirin's 2025 row falls outside the range, leaving two medication rows: 4 + 2 = 6.
        ASSERT_EQ(meds->maxRows(), 6);
        EXPECT_EQ(row(meds, 5), QStringList({"2026-03-02", "8:00:00 AM", "Vitamin D", "1000 IU"}));
        // These figures fit adding only the plain-number dosage, Ibuprofen's 200: a total of 200,
        // 200 / 2 days = 100, and 200 for its one item, with 1000 IU adding nothing.
        EXPECT_EQ(QStringList({meds->text(4, 1), meds->text(4, 2), meds->text(4, 3)}),
                  QStringList({"200", "100", "200"}));
        choose(f->cboMedication, "Aspirin");
        // Aspirin is listed but has no row in the range, so only the footers and the separator
        // remain, each footer 0.
        EXPECT_EQ(meds->maxRows(), 4);
        EXPECT_EQ(QStringList({meds->text(4, 1), meds->text(4, 2), meds->text(4, 3)}), QStringList({"0", "0", "0"}));

        // A new range keeps every filter.
        f->txtEndDate->setValue(Mon);
        // Mon alone: one heart-rate reading (4 + 1), still no Aspirin row, and Mon's journal day,
        // since both journal filters were set back to all.
        EXPECT_EQ(readings->maxRows(), 5);
        EXPECT_EQ(meds->maxRows(), 4);
        EXPECT_EQ(feel->maxRows(), 4);
    });
}

TEST_F(TotalsTablesTest, SetFieldsHidesAndShowsColumnsAndTheChoiceLasts) {
    // One food with fiber 4 gives the nutrients grid a single data row.
    ann->foodRow(Mon, ann->mealId, "Oats", 1, "cup", {150}, 11, {{1, 4}});
    open(Mon, [&](frmDailySummary* f) {
        // Every Nutrition field is shown now; hiding Water below takes one column away.
        ASSERT_EQ(f->SS1->maxCols(), 15);
        // The dialog opens on the tab matching the summary's selected one, as the check inside
        // shows.
        f->TotalsTab->setSelectedTab(2);  // Nutrition
        setFields(f, [&](frmFields* d) {
            EXPECT_EQ(d->windowTitle(), "Set Fields");
            EXPECT_EQ(d->tabFields->selectedTab(), 2);
            EXPECT_EQ(marked(d->lstWellness), QStringList({"Feel Well", "Hours Sleep", "Accomp Goals"}));
            EXPECT_EQ(d->lstNutrition->listCount(), 4);
            EXPECT_EQ(marked(d->lstExercise), QStringList({"Duration", "Calories Burned", "Intensity"}));
            EXPECT_EQ(d->lstWorkout->listCount(), 4);
            // All 33 nutrients start marked, matching the 33 data columns of the nutrients grid.
            EXPECT_EQ(marked(d->lstNutrients).size(), 33);
            EXPECT_EQ(d->cmdSelect[10]->text(), "Invert");
            d->cmdSelect[1]->click();  // Deselect All nutrients
            EXPECT_TRUE(marked(d->lstNutrients).isEmpty());
            // List index 29 is the 30th nutrient, which the grid shows in column 32 when every
            // nutrient is shown.
            d->lstNutrients->setSelected(29, true);  // Pantothenic acid
            d->lstNutrition->setSelected(3, false);  // Water
            d->cmdSave->click();
            EXPECT_FALSE(d->isVisible());
        });
        // Save rebuilds the open summary's grids at once: only Date, Food and the one marked
        // nutrient remain, and that nutrient keeps its width of 12 characters.
        EXPECT_EQ(row(f->SSNutrients, grid::HeaderRow), QStringList({"Date", "Food", "Pantothenic acid"}));
        EXPECT_NEAR(f->SSNutrients->colWidthChars(3), 12, 0.01);
        EXPECT_EQ(f->SSNutrients->maxRows(), 5);
        // Oats has no Pantothenic acid, so its total is 0.
        EXPECT_EQ(row(f->SSNutrients, 1), QStringList({"", "Total", "0."}));
        EXPECT_EQ(f->SSNutrition->text(2, 5), "Oats");
        ASSERT_EQ(f->SS1->maxCols(), 14);
        EXPECT_FALSE(row(f->SS1, grid::HeaderRow2).contains("Water"));
        EXPECT_EQ(f->SS1->maxRows(), 4);

        // Closing without Save changes nothing; from the Summary tab the dialog shows its first tab.
        f->TotalsTab->setSelectedTab(1);
        // This script never clicks Save, so setFields closes the dialog and the changes are
        // dropped.
        setFields(f, [&](frmFields* d) {
            EXPECT_EQ(d->tabFields->selectedTab(), 1);
            d->cmdSelect[4]->click();  // Select All of Nutrition
            d->cmdSelect[14]->click();  // Invert the strength columns
            EXPECT_TRUE(marked(d->lstWorkout).isEmpty());
        });
        EXPECT_EQ(f->SS1->maxCols(), 14);
    });
    // The choice lasts: the next opening lays the grids out from it.
    open(Mon, [&](frmDailySummary* f) {
        EXPECT_EQ(f->SS1->maxCols(), 14);
        EXPECT_EQ(f->SSNutrients->maxCols(), 3);
        setFields(f, [&](frmFields* d) {
            // Only the nutrient saved earlier comes back marked.
            EXPECT_EQ(marked(d->lstNutrients), QStringList({"Pantothenic acid"}));
            d->cmdSelect[0]->click();   // Select All nutrients
            d->cmdSelect[12]->click();  // Invert Nutrition: only Water shown
            d->cmdSelect[12]->click();  // and back
            // Select All of Nutrition brings Water back, so the Summary grid has 15 columns again.
            d->cmdSelect[4]->click();
            d->cmdSave->click();
        });
        EXPECT_EQ(f->SS1->maxCols(), 15);
        EXPECT_EQ(f->SSNutrients->maxCols(), 35);
        // Column 3 is Fiber once more, holding Oats's 4.
        EXPECT_EQ(f->SSNutrients->text(3, 5), "4.");
    });
}

TEST_F(TotalsTablesTest, AFailedSaveKeepsTheChoicesAndTheDialogOpen) {
    open(Mon, [&](frmDailySummary* f) {
        setFields(f, [&](frmFields* d) {
            d->cmdSelect[3]->click();  // Deselect All of Wellness
            // Renaming a table Save works with makes Save fail after the lists were loaded; the
            // name is restored inside the script, before the summary and teardown use the table
            // again.
            UserDb.exec("ALTER TABLE Nutrient_Display RENAME TO Elsewhere");
            // Queued before the click, so the responder can check the text of the failure message.
            responders.expectMessage("The fields could not be saved: ");
            d->cmdSave->click();
            // The dialog stays open with its choices, ready for another try.
            EXPECT_TRUE(d->isVisible());
            UserDb.exec("ALTER TABLE Elsewhere RENAME TO Nutrient_Display");
        });
        // Nothing of the failed choice reached the summary's layout.
        EXPECT_EQ(f->SS1->maxCols(), 15);
    });
    // Read after the summary has closed, so the count reflects only what the failed Save left
    // stored.
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Summary_Display WHERE display = 0").toInt(), 1);
}

// A new athlete's month of generated logs: every grid agrees with the rows stored.
TEST_F(SummaryWindowTest, AMonthOfGeneratedLogsInTheNutritionAndWellnessTabs) {
    const qint64 id = signInGenerated(1, 11);
    // The same range is bound twice, once with the id as text and once as a number; only the
    // readings count uses the numeric form.
    const db::Params month{QString::number(id), "2026-03-01", "2026-03-31"};
    const db::Params monthByNumber{id, "2026-03-01", "2026-03-31"};
    // The foods of the month the grid should list, leaving out rows with Meal_ID 9999.
    const int foods = UserDb.scalar("SELECT count(*) FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? "
                                    "AND ? AND Meal_ID <> 9999",
                                    month)
                          .toInt();
    const double calories = UserDb.scalar("SELECT sum(calories) FROM daily_nutrition WHERE User_ID = ? AND \"Date\" "
                                          "BETWEEN ? AND ? AND Meal_ID <> 9999",
                                          month)
                                .toDouble();
    const int days = UserDb.scalar("SELECT count(*) FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?", month)
                         .toInt();
    auto entries = [&](int type) {
        return UserDb
            .scalar("SELECT count(*) FROM wellness_readings WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND "
                    "\"Type\" = " + QString::number(type),
                    monthByNumber)
            .toInt();
    };
    // These floors make sure the month holds enough data for the checks below to compare real
    // rows, not empty grids.
    ASSERT_GT(foods, 60);
    ASSERT_GT(days, 20);
    ASSERT_GT(entries(1), 5);

    // Queued before the tool button is clicked, because the summary opens as a modal inside that
    // click.
    responders.expectModal("frmDailySummary", [&](QDialog* d) {
        auto* f = static_cast<frmDailySummary*>(d);
        f->txtStartDate->setValue(QDate(2026, 3, 1));
        // Three footer rows and a separator sit above one row per food in both nutrition grids.
        EXPECT_EQ(f->SSNutrition->maxRows(), 4 + foods);
        EXPECT_EQ(f->SSNutrients->maxRows(), 4 + foods);
        // The same calorie sum in two formats: the footer drops a zero decimal, while SS2 always
        // keeps one.
        EXPECT_EQ(f->SSNutrition->text(4, 1), txt::format(calories, "#,##0.#"));
        EXPECT_EQ(f->SS2->text(4, 1), txt::format(calories, "#,##0.0"));
        // Each nutrient's footer adds the cells shown above it.
        for (int c = 3; c <= f->SSNutrients->maxCols(); ++c) {
            double sum = 0;
            for (int r = 5; r <= f->SSNutrients->maxRows(); ++r) {
                double v = 0;
                EXPECT_TRUE(summary::readNumber(f->SSNutrients->text(c, r), &v)) << c << " " << r;
                sum += v;
            }
            EXPECT_EQ(f->SSNutrients->text(c, 1), txt::format(txt::roundHalfEven(sum, 1), "#,##0.#")) << c;
        }
        // The journal: its answers as sentences, wake-up times in the long form, an average time.
        grid::Grid* feel = f->SSWellness[0];
        // The journal has two footer rows and a separator above one row per stored day.
        EXPECT_EQ(feel->maxRows(), 3 + days);
        // A No may add a note after a comma; a wake-up time must show seconds as :00.
        const QRegularExpression answer(QStringLiteral("^(Yes|No)(\\.|, \\S.*)$"));
        const QRegularExpression longTime(QStringLiteral("^\\d{1,2}:\\d{2}:00\\s?[AP]M$"));
        for (int r = 4; r <= feel->maxRows(); ++r) {
            EXPECT_TRUE(answer.match(feel->text(2, r)).hasMatch()) << feel->text(2, r).toStdString();
            EXPECT_TRUE(answer.match(feel->text(3, r)).hasMatch()) << feel->text(3, r).toStdString();
            EXPECT_TRUE(longTime.match(feel->text(5, r)).hasMatch()) << feel->text(5, r).toStdString();
        }
        // The average wake-up time uses the short form with a leading zero, and for this data
        // falls in the morning.
        EXPECT_TRUE(QRegularExpression("^0\\d:\\d\\d AM$").match(feel->text(5, 2)).hasMatch())
            << feel->text(5, 2).toStdString();
        EXPECT_TRUE(feel->text(4, 1).endsWith(" hours"));
        // Type 0 rows are the readings and type 1 rows the medications, each grid with three
        // footers and a separator.
        EXPECT_EQ(f->SSWellness[1]->maxRows(), 4 + entries(0));
        EXPECT_EQ(f->SSWellness[2]->maxRows(), 4 + entries(1));
        f->close();
        return int(QDialog::Accepted);
    });
    // Tool button 9 brings up the summary whose modal the queued script handles.
    frmMain::instance()->toolButton(9)->click();
}

// Years of generated logs: every date, time and figure of every grid shows
// whole (the Summary grid's unrounded day values, the hours of years of
// sleep), measured with the grid font's own metrics; a name column keeps its
// designed room and shows a long name whole in its tip.
TEST_F(SummaryWindowTest, EveryDateAndFigureShowsWholeOverYearsOfGeneratedLogs) {
    signInGenerated(3, 7);
    // Whether every text of the grid's columns but the name columns fits its
    // column inside the cell's margins (the style's focus margin each side and
    // the grid line); the widest text of each column is reported.
    auto expectWhole = [](grid::Grid* g, const QList<int>& names) {
        const QFontMetricsF metrics(g->font());
        const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
        for (int c = 1; c <= g->maxCols(); ++c) {
            if (names.contains(c) || g->colWidth(c) == 0) continue;
            double widest = 0;
            QString text;
            for (int r = 1; r <= g->maxRows(); ++r) {
                const double w = metrics.horizontalAdvance(g->text(c, r));
                // Keeps the widest text so the failure message can name it.
                if (w > widest) std::tie(widest, text) = std::pair{w, g->text(c, r)};
            }
            EXPECT_LE(widest + 2 * margin + 2, g->cellRect(c, 1).width())
                << g->objectName().toStdString() << " column " << c << ": \"" << text.toStdString() << "\"";
        }
    };
    open(QDate(2026, 3, 31), [&](frmDailySummary* f) {
        // Queued before the start date moves three years back, answered with 6 each time.
        responders.expectMessage("Warning, this date range may take a while to calculate", 6);
        f->txtStartDate->setValue(QDate(2023, 4, 1));
        // Lets queued events run before the grids are read.
        QApplication::processEvents();
        // More than 1000 rows: roughly three years of days.
        ASSERT_GT(f->SS1->maxRows(), 1000);
        // The faults seen: a day's difference of many decimals, and the hours of years of sleep.
        const int difference = int(row(f->SS1, grid::HeaderRow2).indexOf("Difference")) + 1;
        ASSERT_GT(difference, 0);
        bool decimals = false;
        // Searches for a Difference cell longer than 12 characters; without one, the width check
        // below would never meet that case.
        for (int r = 4; r <= f->SS1->maxRows() && !decimals; ++r) decimals = f->SS1->text(difference, r).size() > 12;
        EXPECT_TRUE(decimals) << "no day value of many decimals to fit";
        // The total hours of years of sleep must be a long text, so measuring it means something.
        EXPECT_GT(f->SSWellness[0]->text(4, 1).size(), 10) << f->SSWellness[0]->text(4, 1).toStdString();

        const struct {
            grid::Grid* grid;
            QList<int> names;
        } grids[] = {{f->SS1, {}},
                     {f->SS2, {}},
                     {f->SSExercise, {2}},
                     {f->SSStrength, {2}},
                     {f->SSNutrition, {2}},
                     {f->SSNutrients, {2}},
                     {f->SSWellness[0], {2, 3}},
                     {f->SSWellness[1], {3}},
                     {f->SSWellness[2], {3}}};
        for (const auto& g : grids) {
            ASSERT_NE(g.grid, nullptr);
            expectWhole(g.grid, g.names);
        }
    });
}
