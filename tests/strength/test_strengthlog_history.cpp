// The History tab: the chart of weight lifted and repetitions per day.

#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/text/numtext.h"
#include "strengthlog_support.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace {
const QDate Day(2026, 3, 10);

std::vector<double> values(chart::Chart* c) {
    std::vector<double> v;
    for (int p = 1; p <= c->pointCount(1); ++p) v.push_back(c->value(1, p));
    return v;
}
}  // namespace

TEST_F(StrengthLogTest, HistoryChartsEachReportOverTheRange) {
    auto add = [&](const QString& who, const QDate& day, const char* group, const char* exercise, int reps,
                   double weight) {
        UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", muscle_group, exercise, Sets, Reps, "
                    "weight) VALUES (?, ?, 'W', '1', ?, ?, '1', ?, ?)",
                    {who, day.toString(Qt::ISODate), group, exercise, reps, weight});
    };
    for (int i = 0; i < 3; ++i) {
        add(user, Day.addDays(-2), "Legs", "Squat", 10, 22.5);
        add(user, Day, "Legs", "Squat", 5, 10.5);
    }
    add(user, Day, "Abs", "Plank", 12, 0);  // body weight: repetitions only
    add(user, Day, "Abs", "Plank", 12, 0);
    add(user, Day.addDays(5), "Legs", "Squat", 10, 100);  // after the range
    add("99", Day, "Arms", "Curl", 10, 10);                // another athlete's

    openPlanner();
    pickDay(Day);
    addWorkout("Empty Day", [&](frmStrengthLog* f) {
        f->show();
        EXPECT_EQ(f->Graph1, nullptr);  // built with its tab
        f->historyPage();
        chart::Chart* g = f->Graph1;
        EXPECT_EQ(f->cboReport->listCount(), 6);
        EXPECT_EQ(f->cboReport->listIndex(), -1);
        EXPECT_EQ(f->cboStyle_0->text(), "Line");
        EXPECT_EQ(g->kind(), chart::Kind::Line);

        // The tab opens on the planner's day and the first report.
        f->Tab1->setSelectedTab(3);
        EXPECT_EQ(f->txtStart->value(), Day);
        EXPECT_EQ(f->txtEnd->value(), Day);
        EXPECT_EQ(f->cboReport->text(), "Weight Lifted by Workout");
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 156}));  // 52.5, 104.5, 156.5 rounded on the way
        EXPECT_EQ(g->pointLabels(), (QStringList{"", "3/10/2026"}));
        EXPECT_EQ(g->title(), "Weight Lifted by Workout");
        EXPECT_EQ(g->axisMax(chart::Axis::Y), 161);

        // A wider range, picked by the user.
        f->txtStart->setValue(Day.addDays(-2));
        emit f->txtStart->dateSelected(Day.addDays(-2));
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 675, 156}));
        EXPECT_EQ(g->axisMax(chart::Axis::Y), 680);
        EXPECT_EQ(g->axisMax(chart::Axis::X), 3);

        f->cboReport->setListIndex(3);
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 30, 39}));
        EXPECT_EQ(g->axisMax(chart::Axis::Y), 44);

        // By exercise: the list holds every athlete's exercises; nothing drawn until one is picked.
        f->cboReport->setListIndex(5);
        EXPECT_EQ(f->lbltype->text(), "Exercise");
        EXPECT_EQ(f->cbofield->listIndex(), -1);
        QStringList listed;
        for (int i = 0; i < f->cbofield->listCount(); ++i) listed << f->cbofield->list(i);
        listed.sort();
        EXPECT_EQ(listed, (QStringList{"Curl", "Plank", "Squat"}));
        EXPECT_EQ(g->pointCount(1), 0);
        SelectListItem(f->cbofield, "Plank");
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 24}));
        EXPECT_EQ(g->title(), "Total Reps by Exercise(Plank)");
        EXPECT_EQ(g->seriesLabel(1), "Total Reps by Exercise(Plank)");
        SelectListItem(f->cbofield, "Curl");
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole}));
        EXPECT_EQ(g->shownNote(), "No entries between " + txt::shortDate(Day.addDays(-2)) + " and " +
                                      txt::shortDate(f->txtEnd->value()));

        // Weight of a body-weight exercise: a day of 0, the axis stays at 1.
        f->cboReport->setListIndex(2);
        SelectListItem(f->cbofield, "Plank");
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 0}));
        EXPECT_EQ(g->axisMax(chart::Axis::Y), 1);

        f->cboReport->setListIndex(1);
        EXPECT_EQ(f->lbltype->text(), "Muscle Group");
        SelectListItem(f->cbofield, "Legs");
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 675, 156}));

        // The style keeps report and field.
        SelectListItem(f->cboStyle_0, "Bar");
        EXPECT_EQ(g->kind(), chart::Kind::Bar);
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 675, 156}));
        EXPECT_EQ(g->title(), "Weight Lifted by Muscle Group(Legs)");

        // The value under the pointer, emptied by the timer.
        QApplication::processEvents();
        const QPoint at = g->pointPosition(1, 2).toPoint();
        emit g->mouseMoved(at - QPoint(0, 40));  // too far: nothing
        EXPECT_EQ(g->label("OnBar")->text(), "");
        emit g->mouseMoved(at);
        EXPECT_EQ(g->label("OnBar")->text(), "675");
        EXPECT_EQ(g->label("OnBar")->point(), 2);
        EXPECT_TRUE(f->Timer1->isActive());
        EXPECT_EQ(f->Timer1->interval(), 2000);  // the tip lives two seconds
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f->Timer1->isActive(); }, 20000));
        EXPECT_EQ(g->label("OnBar")->text(), "");

        // A start after the end finds nothing; returning to the tab resets range and report.
        f->txtStart->setValue(Day.addDays(1));
        emit f->txtStart->dateSelected(Day.addDays(1));
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole}));
        f->Tab1->setSelectedTab(1);
        f->Tab1->setSelectedTab(3);
        EXPECT_EQ(f->txtStart->value(), Day);
        EXPECT_EQ(f->cboReport->listIndex(), 0);
        EXPECT_EQ(values(g), (std::vector<double>{chart::Hole, 156}));

        // Zooming in enables the scroll bars, the full view disables them.
        EXPECT_FALSE(f->HScroll->isEnabled());
        g->zoomTo(QRect(g->plotArea().topLeft(), g->plotArea().size() / 2));
        EXPECT_TRUE(f->HScroll->isEnabled());
        EXPECT_TRUE(f->VScroll->isEnabled());
        g->resetZoom();
        EXPECT_FALSE(f->VScroll->isEnabled());

        // A printer that cannot take the chart is said.
        clickWithFailingPrinter(f->cmdPrintGraph);
        f->close();
    });
}
