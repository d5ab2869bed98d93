// The trend charts as a new athlete meets them over a generated month: each
// area's chart for its measures, the filters and limits, the chart types, the
// Graph tab's four twins and their clicks, the tabs that redraw, and the
// chart date ranges with their links; another athlete's rows stay as they were.

#include "base/globals.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "summary/summarywindowtest.h"
#include "tools/generate/generator.h"
#include "trends/trendcharts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using trends::TrendCharts;

namespace {

// The generated data ends at Last, so March 2026 is the final month of the generated year. Its 31
// days are what the calories check counts on.
const QDate First(2026, 3, 1), Last(2026, 3, 31);

// Each test works on the first of two generated athletes. TearDown then requires the second
// athlete's calendar to match, column for column, the snapshot taken in SetUp, so every chart edit
// must stay within the signed-in user's rows.
class TrendChartsTest : public SummaryWindowTest {
protected:
    void SetUp() override {
        SummaryWindowTest::SetUp();
        generate::Options o;
        o.home = folder();
        o.athletes = 2;
        o.years = 1;
        // The fixed seed makes the generated logs the same on every run, so counts and limits read
        // back from the database match what the charts draw.
        o.seed = 5;
        o.last = Last;
        o.libraryFoods = 0;
        generate::run(o);
        // With two athletes generated, the signed-in one is taken as max(User_ID) - 1 and the
        // other as max(User_ID).
        id = UserDb.scalar("SELECT max(User_ID) - 1 FROM User_Info").toString();
        other = UserDb.scalar("SELECT max(User_ID) FROM User_Info").toString();
        signIn(id.toLongLong());
        frmMain::instance();
        // The snapshot comes after frmMain::instance(), so anything that opening the main window
        // writes is not counted against the tests.
        otherBefore = otherRows();
    }
    void TearDown() override {
        EXPECT_EQ(otherRows(), otherBefore);
        SummaryWindowTest::TearDown();
    }
    // The other athlete's calendar, every column.
    QStringList otherRows() const {
        // All columns of all rows go into one flat list in rowid order, so any changed value,
        // added row or removed row makes the TearDown comparison fail.
        QStringList all;
        for (const db::Row r : UserDb.select("SELECT * FROM calendar WHERE User_ID = ? ORDER BY rowid", {other}))
            for (int c = 0; c < r.columnCount(); ++c) all << r.text(c);
        return all;
    }
    // Opens the summary over March and runs the script with its chart part.
    void openMonth(const std::function<void(frmDailySummary*, TrendCharts*)>& script) {
        // The summary opens on Last, and its start is then moved to First. The charts' start boxes
        // take that start from the summary, which the first nutrition check asserts.
        open(Last, [&](frmDailySummary* f) {
            f->txtStartDate->setValue(First);
            TrendCharts* t = TrendCharts::of(*f);
            // A fatal assertion inside the lambda only returns from the lambda, so the script is
            // skipped rather than run with a null chart part.
            ASSERT_NE(t, nullptr);
            script(f, t);
        });
    }
    // Points are numbered from 1 through pointCount inclusive, and only series 1 is read.
    static std::vector<double> values(const chart::Chart* c) {
        std::vector<double> v;
        for (int p = 1; p <= c->pointCount(1); ++p) v.push_back(c->value(1, p));
        return v;
    }
    std::vector<double> column(const QString& sql, const db::Params& params) const {
        std::vector<double> v;
        // Each first-column number is rounded half-even to one decimal. Exact equality with chart
        // values therefore holds only if the chart keeps the same one-decimal values.
        for (const db::Row r : UserDb.select(sql, params)) v.push_back(txt::roundHalfEven(r.number(0), 1));
        return v;
    }
    // Looks for an exact text match and selects the first one. On a miss it records a non-fatal
    // failure and leaves the selection as it was, so the test goes on.
    static void pick(lists::ListBox* list, const QString& text) {
        for (int i = 0; i < list->listCount(); ++i)
            if (list->list(i) == text) return list->setListIndex(i);
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    QString id, other;
    QStringList otherBefore;
};

}  // namespace

TEST_F(TrendChartsTest, NutritionMeasuresFilterAndChartTypes) {
    openMonth([&](frmDailySummary* f, TrendCharts* t) {
        chart::Chart* area = t->chrt[TrendCharts::Nutrition];
        chart::Chart* twin = t->Chart[0];
        // Opened: Nutrients, all meals, Points, over the month the summary range wrote.
        EXPECT_EQ(t->startBox[0]->value(), First);
        EXPECT_EQ(area->title(), "Nutrients - Points - All meals");
        // The generated foods carry no points: no day has a total, so no point.
        EXPECT_EQ(area->pointCount(1),
                  UserDb.scalar("SELECT count(DISTINCT \"Date\") FROM daily_nutrition WHERE User_ID = ? AND \"Date\" "
                                "BETWEEN '2026-03-01' AND '2026-03-31' AND Meal_ID <> 9999 AND points IS NOT NULL", {id})
                      .toInt());
        // A month without a point says so on both charts.
        EXPECT_EQ(area->pointCount(1), 0);
        // The note writes both range ends in month/day/year form without leading zeros.
        EXPECT_EQ(area->shownNote(), "No entries between 3/1/2026 and 3/31/2026");
        EXPECT_EQ(twin->shownNote(), area->shownNote());
        pick(t->lstNutritionDetail, "Calories");
        // Choosing a measure that has values clears the note.
        EXPECT_EQ(area->shownNote(), "");
        // Daily calories are summed per date with Meal_ID 9999 left out, in date order, which is
        // the order the chart's points must follow.
        const std::vector<double> calories =
            column("SELECT sum(calories) FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND "
                   "Meal_ID <> 9999 GROUP BY \"Date\" ORDER BY \"Date\"",
                   {id, "2026-03-01", "2026-03-31"});
        EXPECT_EQ(values(area), calories);
        EXPECT_EQ(values(twin), calories);
        // The month has one point per day, so every March day must carry nutrition rows.
        EXPECT_EQ(calories.size(), 31);
        // Point labels are day-month-two-digit-year, so March 1 2026 reads "01-03-26".
        EXPECT_EQ(area->pointLabels().first(), "01-03-26");
        EXPECT_EQ(twin->pointLabels().size(), 31);
        EXPECT_EQ(area->title(), "Nutrients - Calories - All meals");
        // The Y axis tops out at 10% above the largest value. For example, a largest day of 2500
        // calories gives an axis maximum of 2750.
        EXPECT_DOUBLE_EQ(area->axisMax(chart::Axis::Y), 1.1 * *std::max_element(calories.begin(), calories.end()));
        // The X axis runs to the point count, here 31.
        EXPECT_EQ(area->axisMax(chart::Axis::X), 31);
        // A meal keeps the nutrient.
        choose(t->cboMealName, "Breakfast");
        EXPECT_EQ(t->lstNutritionDetail->text(), "Calories");
        EXPECT_EQ(area->title(), "Nutrients - Calories - Breakfast");
        // std::vector's operator< compares lexicographically, so this only requires the first day
        // that differs to be smaller for breakfast alone.
        EXPECT_LT(values(area), calories);

        // Water: the filter column replaces the list, its boxes hold the month's limits.
        t->cboNutritionGraph->setListIndex(1);
        EXPECT_TRUE(t->lstNutritionDetail->isHidden());
        EXPECT_FALSE(t->cmdNutRestore->isHidden());
        EXPECT_FALSE(t->cboMealName->isEnabled());
        const db::Params water{id.toLongLong(), "2026-03-01", "2026-03-31"};
        const double least = UserDb.scalar("SELECT min(water) FROM daily_water WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?", water).toDouble();
        const double most = UserDb.scalar("SELECT max(water) FROM daily_water WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?", water).toDouble();
        // Both limit boxes start at the month's lowest and highest daily water.
        EXPECT_EQ(t->txtWater[0]->text(), txt::numberText(least));
        EXPECT_EQ(t->txtWater[1]->text(), txt::numberText(most));
        // Water has no detail entry, so the middle part of the title is empty and leaves a doubled
        // space.
        EXPECT_EQ(area->title(), "Water Intake -  - Breakfast");
        const int all = area->pointCount(1);
        EXPECT_GT(all, 20);
        // A typed non-digit and the decimal point are dropped. For example, "x2.5" would leave
        // "25".
        t->txtWater[0]->setText("x" + txt::numberText(most));  // typed: only its digits stay
        EXPECT_EQ(t->txtWater[0]->text(), txt::numberText(most).remove(u'.'));
        t->txtWater[0]->setText(txt::numberText(most));
        // With the lower limit at the month's highest value, the filter keeps only days at that
        // value, so at least one point must remain.
        t->optNut[1]->click();
        EXPECT_LT(area->pointCount(1), all);
        EXPECT_GE(area->pointCount(1), 1);
        for (double v : values(area)) EXPECT_GE(v, most);
        // Switching back to all values restores the full point count.
        t->optNut[0]->click();
        EXPECT_EQ(area->pointCount(1), all);
        // Back to nutrients: Points again.
        t->cboNutritionGraph->setListIndex(0);
        // Returning to nutrients resets the detail to Points rather than keeping Calories.
        EXPECT_EQ(t->lstNutritionDetail->text(), "Points");

        // Chart types: the area's own combo, and one for the four twins.
        choose(t->cboChartType[0], "Bar");
        EXPECT_EQ(area->kind(), chart::Kind::Bar);
        EXPECT_EQ(twin->kind(), chart::Kind::Line);
        // The Graph tab's combo changes all four twins together, while the area charts keep their
        // own type.
        choose(f->cboGraphChartType, "Bar");
        for (chart::Chart* c : t->Chart) EXPECT_EQ(c->kind(), chart::Kind::Bar);
        EXPECT_EQ(t->chrt[1]->kind(), chart::Kind::Line);
    });
}

TEST_F(TrendChartsTest, ExerciseAndStrengthMeasures) {
    openMonth([&](frmDailySummary*, TrendCharts* t) {
        chart::Chart* exercise = t->chrt[TrendCharts::Exercise];
        EXPECT_EQ(exercise->title(), "All exercises - Average Heart Rate");
        const int workouts = UserDb.scalar("SELECT count(*) FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" "
                                           "BETWEEN '2026-03-01' AND '2026-03-31'", {id}).toInt();
        // Exercise plots one point per workout row, not one per day.
        EXPECT_EQ(exercise->pointCount(1), workouts);
        EXPECT_FALSE(t->cboSpeedUnitExercise->isEnabled());
        pick(t->lstExerciseDetail, "Distance - Actual");
        // The speed-unit combo is disabled for heart rate and enabled once a distance measure is
        // picked. The unit then appears in parentheses in the title.
        EXPECT_TRUE(t->cboSpeedUnitExercise->isEnabled());
        EXPECT_EQ(exercise->title(), "All exercises - Distance - Actual (" + t->cboSpeedUnitExercise->text() + ")");
        ASSERT_GT(t->cboExercise->listCount(), 1);
        // Index 1 holds a single exercise name, since the count below matches Name against its
        // text.
        t->cboExercise->setListIndex(1);
        const int named = UserDb.scalar("SELECT count(*) FROM Daily_Exercise WHERE User_ID = ? AND Name = ? AND \"Date\" "
                                        "BETWEEN '2026-03-01' AND '2026-03-31'", {id, t->cboExercise->text()}).toInt();
        EXPECT_EQ(exercise->pointCount(1), named);

        chart::Chart* strength = t->chrt[TrendCharts::Strength];
        EXPECT_EQ(strength->title(), "All strength workouts - Calories Burned - All Calories Burned");
        EXPECT_FALSE(t->optStr[1]->isHidden());
        EXPECT_EQ(t->label14[1]->text(), " Cals Burned");
        const int days = UserDb.scalar("SELECT count(DISTINCT \"Date\") FROM calendar WHERE User_ID = ? AND "
                                       "WorkoutType = 'Strength' AND \"Date\" BETWEEN '2026-03-01' AND '2026-03-31'", {id}).toInt();
        // Strength plots one point per distinct date with a strength workout.
        EXPECT_EQ(strength->pointCount(1), days);
        // Use Filter with the upper limit at the month's smallest day: that day alone (or its equals).
        t->txtStr[1]->setText(t->txtStr[0]->text());
        t->optStr[1]->click();
        EXPECT_GE(strength->pointCount(1), 1);
        EXPECT_LT(strength->pointCount(1), days);
        t->optStr[0]->click();

        // Duration: each workout's hours written for this athlete's month only.
        choose(t->cboStrengthGraph, "Duration");
        // Duration swaps the numeric limit boxes for time boxes.
        EXPECT_FALSE(t->txtStrTime[0]->isHidden());
        EXPECT_TRUE(t->txtStr[0]->isHidden());
        EXPECT_EQ(t->label14[3]->text(), " hours");
        // Every March strength workout must have a positive Duration2, while earlier dates must
        // have none. Durations are thus written only for the charted month.
        EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM calendar WHERE User_ID = ? AND WorkoutType = 'Strength' AND "
                                "\"Date\" BETWEEN '2026-03-01' AND '2026-03-31' AND Duration2 > 0", {id}).toInt(),
                  UserDb.scalar("SELECT count(*) FROM calendar WHERE User_ID = ? AND WorkoutType = 'Strength' AND "
                                "\"Date\" BETWEEN '2026-03-01' AND '2026-03-31'", {id}).toInt());
        EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM calendar WHERE User_ID = ? AND \"Date\" < '2026-03-01' AND "
                                "Duration2 IS NOT NULL", {id}).toInt(), 0);
        EXPECT_EQ(strength->pointCount(1), days);
        // The time box's raw text is four digits.
        EXPECT_EQ(t->txtStrTime[0]->rawText().size(), 4);
        // The default limits span the month's shortest and longest durations, so filtering keeps
        // every day.
        t->optStr[1]->click();  // the limits of the month keep every day
        EXPECT_EQ(strength->pointCount(1), days);
        t->txtStrTime[1]->setText("0075");
        // The time box must turn a typed "0075" into "0055".
        EXPECT_EQ(t->txtStrTime[1]->rawText(), "0055");
        t->optStr[0]->click();

        choose(t->cboStrengthGraph, "Completed");
        // Completed hides the filter options and lists the three choices below.
        EXPECT_TRUE(t->optStr[0]->isHidden());
        QStringList items;
        for (int i = 0; i < t->lstStrengthDetail->listCount(); ++i) items << t->lstStrengthDetail->list(i);
        EXPECT_EQ(items, QStringList({"All", "Only completed", "Only uncompleted"}));
        EXPECT_EQ(t->lstStrengthDetail->text(), "All");
        pick(t->lstStrengthDetail, "Only completed");
        EXPECT_EQ(strength->title(), "All strength workouts - Completed - Only completed");
        // With only completed workouts shown, each point is 1.
        for (double v : values(strength)) EXPECT_EQ(v, 1);

        choose(t->cboStrengthGraph, "Total Reps by Muscle Grp");
        ASSERT_GT(t->lstStrengthDetail->listCount(), 0);
        const QString group = t->lstStrengthDetail->text();
        // The muscle-group measure fills the detail list and preselects one group, which the title
        // ends with.
        EXPECT_EQ(strength->title(), "All strength workouts - Total Reps by Muscle Grp - " + group);
        // The muscle group stays chosen for the weights of that group.
        choose(t->cboStrengthGraph, "Weight Lftd by Muscle Grp");
        EXPECT_EQ(t->lstStrengthDetail->text(), group);
        choose(t->cboStrengthGraph, "Total Reps by Workout");
        // By workout has no detail list. It plots one point per distinct Key in Daily_Weights over
        // the month.
        EXPECT_EQ(t->lstStrengthDetail->listCount(), 0);
        EXPECT_EQ(strength->pointCount(1),
                  UserDb.scalar("SELECT count(DISTINCT \"Key\") FROM Daily_Weights WHERE User_ID = ? AND \"Date\" "
                                "BETWEEN '2026-03-01' AND '2026-03-31'", {id}).toInt());
    });
}

TEST_F(TrendChartsTest, WellnessMeasuresAndLimits) {
    openMonth([&](frmDailySummary*, TrendCharts* t) {
        chart::Chart* wellness = t->chrt[TrendCharts::Wellness];
        EXPECT_EQ(t->cboWellnessGraph->text(), "Accomplish Goals");
        EXPECT_EQ(t->lstWellnessDetail->text(), "All");
        EXPECT_EQ(wellness->title(), "Feel Well - Accomplish Goals - All");
        const int days = UserDb.scalar("SELECT count(*) FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN "
                                       "'2026-03-01' AND '2026-03-31'", {id}).toInt();
        // Wellness starts with one point per Wellness row in the month. Its yes/no answers put the
        // Y axis maximum at 1.
        EXPECT_EQ(wellness->pointCount(1), days);
        EXPECT_EQ(wellness->axisMax(chart::Axis::Y), 1);
        pick(t->lstWellnessDetail, "No");
        choose(t->cboWellnessGraph, "Feel Well");
        // The chosen detail "No" stays when switching to another yes/no measure, so each value is
        // 0.
        EXPECT_EQ(t->lstWellnessDetail->text(), "No");
        for (double v : values(wellness)) EXPECT_EQ(v, 0);

        choose(t->cboWellnessGraph, "Hours of sleep");
        // Hours of sleep is numeric, so the detail list hides and the limit boxes show, the upper
        // one holding the month's most sleep.
        EXPECT_TRUE(t->lstWellnessDetail->isHidden());
        EXPECT_EQ(t->Label12[1]->text(), " hours of sleep");
        EXPECT_EQ(wellness->title(), "Feel Well - Hours of sleep");
        const double most = UserDb.scalar("SELECT max(sleep) FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN "
                                          "'2026-03-01' AND '2026-03-31'", {id}).toDouble();
        EXPECT_EQ(t->txtWellness[1]->text(), txt::numberText(most));
        t->txtWellness[0]->setText(txt::numberText(most));
        t->optWel[1]->click();
        // A lower limit at the month's most sleep leaves only points equal to it.
        for (double v : values(wellness)) EXPECT_EQ(v, most);
        t->optWel[0]->click();

        choose(t->cboWellnessGraph, "Wakeup Time");
        EXPECT_FALSE(t->txtWellnessTime[0]->isHidden());
        // Wakeup times use a five-character raw text: four digits and an A or P.
        EXPECT_EQ(t->txtWellnessTime[0]->rawText().size(), 5);
        EXPECT_GT(wellness->pointCount(1), 10);
        t->txtWellnessTime[1]->setText("2130A");
        // A typed 21 with A must end up as 11 with P.
        EXPECT_EQ(t->txtWellnessTime[1]->rawText(), "1130P");

        choose(t->cboWellness, "Readings");
        // The combo shows the short name, while the database stores the reading as 'Resting Heart
        // Rate - bpm'. The count below relies on that mapping.
        EXPECT_EQ(t->cboWellnessGraph->list(t->cboWellnessGraph->findText("RHR - bpm")), "RHR - bpm");
        choose(t->cboWellnessGraph, "RHR - bpm");
        EXPECT_EQ(wellness->title(), "Readings - RHR - bpm - Individual");
        EXPECT_EQ(wellness->pointCount(1),
                  UserDb.scalar("SELECT count(*) FROM wellness_readings WHERE User_ID = ? AND Reading = "
                                "'Resting Heart Rate - bpm' AND \"Date\" BETWEEN '2026-03-01' AND '2026-03-31'",
                                {id.toLongLong()}).toInt());
        choose(t->cboWellness, "Medication");
        // Medication fills the graph combo with medication names.
        EXPECT_GT(t->cboWellnessGraph->listCount(), 0);
        // Doses with a unit ("1000 IU") are no numbers: no point.
        EXPECT_EQ(wellness->pointCount(1), 0);
    });
}

TEST_F(TrendChartsTest, GraphTabTwinsTabsAndLinkedRanges) {
    openMonth([&](frmDailySummary* f, TrendCharts* t) {
        pick(t->lstNutritionDetail, "Calories");
        f->TotalsTab->setSelectedTab(6);
        QApplication::processEvents();
        for (int a = 0; a < 4; ++a) {
            // On the Graph tab each twin copies its area chart's title, values and labels.
            EXPECT_EQ(t->Chart[a]->title(), t->chrt[a]->title());
            EXPECT_EQ(values(t->Chart[a]), values(t->chrt[a]));
            EXPECT_EQ(t->Chart[a]->pointLabels(), t->chrt[a]->pointLabels());
        }
        EXPECT_EQ(t->Label1[2]->text(), "Strenth");
        // A click on the wellness twin opens the wellness Graph sub-tab.
        chart::Chart* twin = t->Chart[3];
        // The click goes to whichever child widget lies under the plot area's centre.
        QWidget* surface = twin->childAt(twin->plotArea().center());
        ASSERT_NE(surface, nullptr);
        QTest::mouseClick(surface, Qt::LeftButton, {}, twin->plotArea().center());
        EXPECT_EQ(f->TotalsTab->selectedCaption(), "Wellness");
        EXPECT_EQ(f->tabWellness->selectedCaption(), "Graph");
        // The click switches to the wellness Graph sub-tab without zooming the twin.
        EXPECT_FALSE(twin->isZoomed());

        // The meal filter of the tables never lies over the graph's controls.
        f->TotalsTab->setSelectedTab(2);
        f->tabNutrition->setSelectedTab(2);
        // The meal filter shows on nutrition sub-tab 2 and hides on sub-tab 3, the Graph sub-tab.
        EXPECT_FALSE(f->cboNutrition->isHidden());
        f->tabNutrition->setSelectedTab(3);
        EXPECT_TRUE(f->cboNutrition->isHidden());
        // Leaving the Strength tab on its Graph and coming back redraws it; the main Graph tab redraws nothing.
        f->TotalsTab->setSelectedTab(4);
        f->tabStrength->setSelectedTab(2);
        // The baseline is taken after the strength Graph sub-tab is showing.
        const int before = t->chrt[2]->redrawCount();
        f->TotalsTab->setSelectedTab(6);
        QApplication::processEvents();
        // Moving to the main Graph tab must not redraw the strength area chart; returning to the
        // Strength tab must.
        EXPECT_EQ(t->chrt[2]->redrawCount(), before);
        f->TotalsTab->setSelectedTab(4);
        QApplication::processEvents();
        EXPECT_GT(t->chrt[2]->redrawCount(), before);

        // Nutrition linked to exercise, exercise to strength: one step only.
        t->dateLink[TrendCharts::Nutrition][0]->setChecked(true);  // chkNutExe
        ASSERT_EQ(t->dateLink[TrendCharts::Nutrition][0]->objectName(), "chkNutExe");
        t->dateLink[TrendCharts::Exercise][1]->setChecked(true);  // chkExeStr
        ASSERT_EQ(t->dateLink[TrendCharts::Exercise][1]->objectName(), "chkExeStr");
        // The new nutrition end reaches exercise, but it does not pass on through exercise's link
        // to strength, whose end stays Last.
        t->endBox[TrendCharts::Nutrition]->setValue(QDate(2026, 3, 10));
        EXPECT_EQ(t->startBox[TrendCharts::Exercise]->value(), First);
        EXPECT_EQ(t->endBox[TrendCharts::Exercise]->value(), QDate(2026, 3, 10));
        EXPECT_EQ(t->endBox[TrendCharts::Strength]->value(), Last);
        // March 1 to 10 gives ten daily calorie points.
        EXPECT_EQ(t->chrt[0]->pointCount(1), 10);
        // The first two characters of a label are the day, so the last exercise point must fall on
        // or before the 10th.
        EXPECT_LE(t->chrt[1]->pointLabels().last().left(2).toInt(), 10);
        // The summary's start reaches all four charts.
        f->txtStartDate->setValue(QDate(2026, 3, 5));
        for (int a = 0; a < 4; ++a) EXPECT_EQ(t->startBox[a]->value(), QDate(2026, 3, 5)) << a;
        // From the 5th to the 10th is six days, so six calorie points.
        EXPECT_EQ(t->chrt[0]->pointCount(1), 6);
        // A range without logs: no point, the axis 0 to 1, the title set.
        t->startBox[TrendCharts::Wellness]->setValue(QDate(2027, 1, 1));
        t->endBox[TrendCharts::Wellness]->setValue(QDate(2027, 1, 2));
        EXPECT_EQ(t->chrt[3]->pointCount(1), 0);
        EXPECT_EQ(t->Chart[3]->pointLabels().size(), 0);
        EXPECT_EQ(t->chrt[3]->axisMax(chart::Axis::Y), 1);
        EXPECT_FALSE(t->chrt[3]->title().isEmpty());
    });
}
