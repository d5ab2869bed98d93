// The History tab of the endurance log, read as an athlete does: the range,
// the unit, the totals and the chart of one exercise.

#include "exerciselog_support.h"

#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/text/numtext.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>

namespace {

const QDate Day(2026, 3, 10);

class HistoryWindowTest : public ExerciseLogTest {
protected:
    // A logged workout of the athlete (without its calendar entry unless asked).
    void logged(const QString& name, const QDate& day, const QString& start, double distance, const QString& unit,
                const QString& duration, int intensity, int heart = 0, int key = 0) {
        if (key)
            UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime) "
                        "VALUES (?, ?, ?, ?, 'Exercise', ?, ?)",
                        {user, day, key, name, day.toString(Qt::ISODate) + " " + start,
                         day.toString(Qt::ISODate) + " 23:00:00"});
        UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, Distance, DistanceUnit, "
                    "duration, Intensity, StartHeart) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {user, day, name, QString::number(key), day.toString(Qt::ISODate) + " " + start, distance, unit,
                     duration, intensity, heart});
    }
    static QStringList totals(frmExerciseLog* w) {
        return {w->txtWorkouts->text(), w->txtTTime->text(), w->txtDist->text(), w->txtAvgSpeed->text(),
                w->txtInt->text()};
    }
    static void pickRange(frmExerciseLog* w, const QDate& from, const QDate& to) {
        w->txtStart->setValue(from);
        emit w->txtStart->dateSelected(from);
        w->txtEnd->setValue(to);
        emit w->txtEnd->dateSelected(to);
    }
};

}  // namespace

TEST_F(HistoryWindowTest, TotalsAndChartOfAnExerciseLoggedInMilesAndKilometres) {
    signInAthlete();
    logged("Running", Day, "07:00:00", 10, "miles", "01:00:00", 3, 148, 5);
    logged("Running", Day.addDays(-3), "18:00:00", 8, "km", "00:40:00", 4, 152);
    logged("Running", Day.addDays(-3), "06:30:00", 5, "km", "00:30:00", 4, 139);
    logged("Running", Day.addDays(-20), "07:00:00", 4, "", "00:20:00", 5);
    logged("Swimming", Day, "12:00:00", 2000, "meters", "00:45:00", 6);
    pickDay(Day);
    frmExerciseLog* w = openLog(false, "Running", "5");
    // The tab's controls, made before it is chosen.
    ASSERT_EQ(w->Graph1, nullptr);
    w->historyTab();
    chart::Chart* g = w->Graph1;

    // Only the units of this exercise; the first is chosen; nothing is worked out off the tab.
    EXPECT_EQ(w->cboHistUnit->listCount(), 2);
    EXPECT_EQ(w->cboHistUnit->text(), "km");
    EXPECT_EQ(w->lblAvgSpeed->text(), "km/h");
    EXPECT_EQ(w->txtStart->value(), Day);
    EXPECT_EQ(w->txtWorkouts->text(), "");
    EXPECT_EQ(w->cboGraph->listIndex(), -1);
    EXPECT_EQ(g->pointCount(1), 0);

    // The tab: the selected day alone, read in km, with Distance drawn.
    w->Tab1->setSelectedTab(3);
    EXPECT_EQ(totals(w), QStringList({"1", "1", "16.0934449789256", "16.09", "3"}));
    EXPECT_EQ(w->cboGraph->text(), "Distance");
    ASSERT_EQ(g->pointCount(1), 1);
    EXPECT_EQ(g->title(), "Running - Distance(km)");
    EXPECT_EQ(g->seriesLabel(1), "Distance");

    // Miles: the line reads 10 and the totals follow.
    w->cboHistUnit->setListIndex(1);
    EXPECT_EQ(w->lblAvgSpeed->text(), "miles/h");
    EXPECT_EQ(totals(w), QStringList({"1", "1", "10", "10", "3"}));
    EXPECT_EQ(g->value(1, 1), 10);
    EXPECT_EQ(g->title(), "Running - Distance(miles)");
    EXPECT_NEAR(g->axisMax(chart::Axis::Y), 11, 1e-9);

    // Three weeks: four workouts, the one without a unit adds time and intensity only.
    pickRange(w, Day.addDays(-21), Day);
    EXPECT_EQ(totals(w), QStringList({"4", "2.5", "18.077823", "7.23", "4"}));
    ASSERT_EQ(g->pointCount(1), 4);
    EXPECT_EQ(g->pointLabels(), QStringList({"18-02-26", "07-03-26", "07-03-26", "10-03-26"}));
    EXPECT_NEAR(g->value(1, 2), 5 * 0.621371, 1e-9);  // the morning run first
    EXPECT_EQ(g->value(1, 1), 0);
    EXPECT_EQ(g->axisMax(chart::Axis::X), 4);

    // Speed leaves out nothing here; heart rate reads the average of each workout.
    w->cboGraph->setListIndex(1);
    EXPECT_EQ(g->title(), "Running - Speed(miles/h)");
    EXPECT_NEAR(g->value(1, 3), 8 * 0.621371 * 1.5, 1e-9);
    w->cboGraph->setListIndex(4);
    EXPECT_EQ(g->title(), "Running - Average Heart Rate");
    EXPECT_EQ(g->value(1, 4), 148);
    EXPECT_NEAR(g->axisMax(chart::Axis::Y), 152 * 1.1, 1e-9);

    // Bar and line keep the points.
    w->cboStyle_0->setListIndex(0);
    EXPECT_EQ(g->kind(), chart::Kind::Bar);
    EXPECT_EQ(g->pointCount(1), 4);
    w->cboStyle_0->setListIndex(1);
    EXPECT_EQ(g->kind(), chart::Kind::Line);

    // A range without workouts: zeros and no averages, an empty chart of 0 to 1.
    pickRange(w, Day.addDays(1), Day.addDays(5));
    EXPECT_EQ(totals(w), QStringList({"0", "0", "0", "", ""}));
    EXPECT_EQ(g->pointCount(1), 0);
    EXPECT_TRUE(g->pointLabels().isEmpty());
    EXPECT_EQ(g->axisMax(chart::Axis::Y), 1);
    EXPECT_EQ(g->title(), "Running - Average Heart Rate");
    EXPECT_FALSE(g->isBatched());
}

TEST_F(HistoryWindowTest, TipScrollBarAndPrintOfTheChart) {
    signInAthlete();
    logged("Running", Day, "07:00:00", 12.345678, "miles", "01:00:00", 3, 0, 5);
    logged("Running", Day.addDays(-1), "07:00:00", 3, "miles", "00:30:00", 3);
    pickDay(Day);
    frmExerciseLog* w = openLog(false, "Running", "5");
    w->resize(900, 700);
    w->Tab1->setSelectedTab(3);
    pickRange(w, Day.addDays(-1), Day);
    QApplication::processEvents();
    chart::Chart* g = w->Graph1;
    ASSERT_EQ(g->pointCount(1), 2);

    // The value of the point under the pointer, to 4 decimals, until the timer fires.
    const QPoint onPoint = g->pointPosition(1, 2).toPoint();
    emit g->mouseMoved(onPoint + QPoint(30, 30));
    EXPECT_EQ(g->label("OnBar")->text(), "");
    EXPECT_FALSE(w->Timer1->isActive());
    emit g->mouseMoved(onPoint + QPoint(3, 0));
    EXPECT_EQ(g->label("OnBar")->text(), "12.3457");
    EXPECT_EQ(g->label("OnBar")->point(), 2);
    EXPECT_EQ(g->label("OnBar")->anchor(), chart::Anchor::Right);
    EXPECT_TRUE(w->Timer1->isActive());
    w->Timer1_Timer();
    EXPECT_EQ(g->label("OnBar")->text(), "");
    EXPECT_FALSE(w->Timer1->isActive());

    // The scroll bar pans only a zoomed chart.
    EXPECT_FALSE(w->HScroll->isEnabled());
    const QRect plot = g->plotArea();
    g->zoomTo(QRect(plot.left() + 10, plot.top() + 10, plot.width() / 3, plot.height() / 2));
    EXPECT_TRUE(w->HScroll->isEnabled());
    g->resetZoom();
    EXPECT_FALSE(w->HScroll->isEnabled());

    // Print Graph prints on the current printer without asking.
    printInto(file("history.pdf"));
    w->cmdPrintGraph->click();
    EXPECT_GT(QFileInfo(file("history.pdf")).size(), 0);
    // A printer that cannot take the chart is said.
    clickWithFailingPrinter(w->cmdPrintGraph);
}

TEST_F(HistoryWindowTest, ANewWorkoutOfAnExerciseNeverLoggedHasNoUnitsAndNoDistance) {
    signInAthlete();
    pickDay(Day);
    frmExerciseLog* w = openLog(true, "Rowing");
    w->historyTab();
    EXPECT_EQ(w->cboHistUnit->listCount(), 0);
    EXPECT_EQ(w->lblAvgSpeed->text(), "");
    // With no measure chosen, a style or a date draws nothing.
    w->cboStyle_0->setListIndex(0);
    emit w->txtEnd->dateSelected(Day);
    EXPECT_EQ(w->Graph1->pointCount(1), 0);
    EXPECT_EQ(w->Graph1->title(), "");
    w->Tab1->setSelectedTab(3);
    EXPECT_EQ(totals(w), QStringList({"0", "0", "0", "", ""}));
    EXPECT_EQ(w->Graph1->title(), "Rowing - Distance()");
    EXPECT_EQ(w->Graph1->shownNote(), "No entries between " + txt::shortDate(w->txtStart->value()) + " and " +
                                          txt::shortDate(w->txtEnd->value()));
}
