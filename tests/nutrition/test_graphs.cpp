// The nutrition graphs: the nutrients over a range of days, zoom and
// panning, the value tip and printing.

#include "base/globals.h"
#include "harness.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmNutrition.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/printing/printing.h"
#include "platform/text/numtext.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {

// Every test picks its days from this first of March; logMonth fills its 31 days, so
// First.addDays(30) is 3/31, the month's last logged day.
const QDate First(2026, 3, 1);

using Script = std::function<void(frmGraphs*)>;

// SetUp adds one athlete with a single Breakfast slot and signs in, so the log and its Graph
// button can open; logRow writes to that slot unless another meal id is passed.
class GraphsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann");
        user = QString::number(userId);
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, 'Breakfast', -1, 1)", {userId});
        mealId = UserDb.lastInsertId();
        signIn(userId);
        frmMain::instance();
    }
    void TearDown() override {
        // A printer responder set in a test captures that test's locals by reference; clearing it
        // here keeps a later print from calling it after they are gone.
        printing::clearPrinterDialogResponder();
        AppTest::TearDown();
    }
    // Each row is one cup of food 5 with the given calories and protein; meal 0 means the
    // fixture's Breakfast slot, and any other id, such as 9999, logs the row outside it.
    void logRow(const QDate& day, double calories, double protein, qint64 meal = 0) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, "
                    "Measure, calories, protein) VALUES (?, ?, ?, '', 5, 'Food', 1, 'cup', ?, ?)",
                    {user, day, meal ? meal : mealId, calories, protein});
    }
    // A month: two foods on every day but each fourth.
    void logMonth() {
        // Trace: day d gets 1000 + d and 500 calories, so 1500 + d, and 40 + d plus 10 protein, so
        // 50 + d. d % 4 == 3 skips d = 3, 7, 11, 15, 19, 23 and 27. That drops seven days and
        // leaves 24. The largest values are on d = 30: 1530 calories and 80 protein.
        for (int d = 0; d < 31; ++d) {
            if (d % 4 == 3) continue;
            logRow(First.addDays(d), 1000 + d, 40 + d);
            logRow(First.addDays(d), 500, 10);
        }
        // This row falls on the skipped 3/4. If the graphs counted it, 3/4 would appear as a point
        // of 5000 calories, and the axis would reach past 1683.
        logRow(First.addDays(3), 5000, 100, 9999);  // a saved meal's row: no day of its own
    }
    // The graphs opened from the log's Graph button on `day`.
    void openFromLog(const QDate& day, const Script& script) {
        // The log is answered as Accepted at once; frmNutrition::instance() then reaches its Graph
        // button outside any modal loop.
        responders.expectModal("frmNutrition", [](QDialog*) { return int(QDialog::Accepted); });
        SetSelectedDay(day);
        ShowNutrition();
        // This must be queued before the click, which opens the graphs modally. The resize to its
        // own size and the event pass let the layout settle, so the pixel positions the script
        // reads are the drawn ones.
        responders.expectModal("frmGraphs", [script](QDialog* d) {
            auto* g = static_cast<frmGraphs*>(d);
            g->resize(g->size());
            QApplication::processEvents();
            script(g);
            g->close();
            return int(QDialog::Accepted);
        });
        frmNutrition* log = frmNutrition::instance();
        ASSERT_TRUE(log->cmdGraph->isEnabled());
        log->cmdGraph->click();
    }
    // A missing text fails the test with that text instead of selecting index -1.
    static void choose(lists::ComboBox* list, const QString& text) {
        const int i = list->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        list->setListIndex(i);
    }
    // Emitting dateSelected after setValue makes the window react as it does to a user's pick; the
    // tests rely on this for the chart to redraw.
    static void pickStart(frmGraphs* g, const QDate& day) {
        g->txtStartDate->setValue(day);
        emit g->txtStartDate->dateSelected(day);
    }
    // Chart points are numbered from 1, so points 1 to pointCount(series) are collected in order.
    static std::vector<double> values(chart::Chart* c, int series) {
        std::vector<double> v;
        for (int p = 1; p <= c->pointCount(series); ++p) v.push_back(c->value(series, p));
        return v;
    }

    qint64 userId = 0;
    QString user;
    qint64 mealId = 0;
};

}  // namespace

TEST_F(GraphsTest, AMonthOfCaloriesAndProteinOnePointPerLoggedDay) {
    logMonth();
    openFromLog(QDate(2026, 3, 31), [](frmGraphs* g) {
        EXPECT_EQ(g->txtStartDate->value(), QDate(2026, 3, 31));
        EXPECT_EQ(g->txtEndDate->value(), QDate(2026, 3, 31));
        EXPECT_EQ(g->cboStyle->text(), "Line");
        EXPECT_EQ(g->Graph1->kind(), chart::Kind::Line);
        // The columns at positions 8 to 41, in each list; nothing drawn yet.
        ASSERT_EQ(g->cbodisplay[0]->listCount(), 34);
        EXPECT_EQ(g->cbodisplay[1]->listCount(), 34);
        EXPECT_EQ(g->cbodisplay[0]->list(0), "points");
        EXPECT_EQ(g->cbodisplay[1]->list(33), "Biotin");
        EXPECT_TRUE(g->Graph1->pointLabels().isEmpty());
        EXPECT_FALSE(g->HScroll->isEnabled());
        EXPECT_FALSE(g->VScroll->isEnabled());

        // Only the second nutrient: nothing happens.
        choose(g->cbodisplay[1], "protein");
        EXPECT_EQ(g->Graph1->title(), "");
        EXPECT_TRUE(g->Graph1->pointLabels().isEmpty());

        choose(g->cbodisplay[0], "calories");
        // The range is still 3/31 to 3/31, so the series holds that one day only.
        EXPECT_EQ(g->Graph1->pointCount(1), 1);  // the one day of the range
        pickStart(g, First);
        const QStringList days = g->Graph1->pointLabels();
        // 24 is the 31 days of the month less the seven skipped ones.
        ASSERT_EQ(days.size(), 24);
        EXPECT_EQ(days.first(), "3/1/2026");
        EXPECT_EQ(days[3], "3/5/2026");  // 3/4 holds only a saved meal's row
        EXPECT_EQ(days.last(), "3/31/2026");
        const std::vector<double> calories = values(g->Graph1, 1);
        ASSERT_EQ(calories.size(), 24u);
        EXPECT_EQ(calories[0], 1500);
        // Index 3 is d = 4, because days 0, 1 and 2 precede it: 1000 + 4 + 500 = 1504. Protein on
        // the first day is 40 + 10 = 50.
        EXPECT_EQ(calories[3], 1504);
        EXPECT_EQ(values(g->Graph1, 2)[0], 50);
        EXPECT_EQ(g->Graph1->title(), "calories  and  protein");
        EXPECT_EQ(g->Graph1->seriesLabel(1), "calories");
        EXPECT_EQ(g->Graph1->seriesLabel(2), "protein");
        // The top value is 1530 calories on 3/31, above any protein value (at most 80); 1.1 times
        // that is 1683.
        EXPECT_DOUBLE_EQ(g->Graph1->axisMax(chart::Axis::Y), 1.1 * 1530);  // one maximum over both series

        // The style changes the drawing, not the data.
        choose(g->cboStyle, "Bar");
        EXPECT_EQ(g->Graph1->kind(), chart::Kind::Bar);
        EXPECT_EQ(g->Graph1->pointCount(1), 24);
        choose(g->cboStyle, "Line");

        // A week zoomed in: the bars pan it; the right button returns to the whole month.
        QApplication::processEvents();
        const QRect plot = g->Graph1->plotArea();
        const QPointF a = g->Graph1->pointPosition(1, 8), b = g->Graph1->pointPosition(1, 13);
        // Points 8 and 13 lie five logged days apart, so this is the pixel spacing of one point
        // before the zoom.
        const double dayWidth = (b.x() - a.x()) / 5;
        // The rectangle spans points 8 to 13 with 3 pixels either side, over the plot's full
        // height.
        g->Graph1->zoomTo(QRect(QPoint(int(a.x()) - 3, plot.top()), QPoint(int(b.x()) + 3, plot.bottom())));
        ASSERT_TRUE(g->Graph1->isZoomed());
        EXPECT_TRUE(g->HScroll->isEnabled());
        EXPECT_TRUE(g->VScroll->isEnabled());
        const double x = g->Graph1->pointPosition(1, 10).x();
        EXPECT_GT(g->Graph1->pointPosition(1, 11).x() - x, 3 * dayWidth);  // a week fills the plot
        g->HScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // an arrow: 5 pixels
        EXPECT_NEAR(g->Graph1->pointPosition(1, 10).x(), x - 5, 1.5);
        g->HScroll->triggerAction(QAbstractSlider::SliderPageStepAdd);  // the track: 30 more
        EXPECT_NEAR(g->Graph1->pointPosition(1, 10).x(), x - 35, 1.5);
        g->Graph1->resetZoom();
        EXPECT_FALSE(g->HScroll->isEnabled());

        // A range without a logged day empties the chart.
        pickStart(g, QDate(2026, 4, 5));
        EXPECT_EQ(g->Graph1->pointCount(1), 0) << g->txtStartDate->value().toString().toStdString();
        EXPECT_EQ(g->Graph1->pointCount(2), 0);
        EXPECT_TRUE(g->Graph1->pointLabels().isEmpty());
        EXPECT_EQ(g->Graph1->shownNote(), "No entries between 4/5/2026 and " +
                                              txt::shortDate(g->txtEndDate->value()));
    });
}

TEST_F(GraphsTest, TheTipShowsTheWholeValueBelowThePoint) {
    logRow(First, 1234.6, 10);
    logRow(First.addDays(1), 800, 20);
    openFromLog(First.addDays(1), [](frmGraphs* g) {
        pickStart(g, First);
        choose(g->cbodisplay[0], "calories");
        QApplication::processEvents();
        // Two pixels inside the plot's corner, away from both points, so the move hits nothing.
        const QPoint away = g->Graph1->plotArea().topLeft() + QPoint(2, 2);
        emit g->Graph1->mouseMoved(away);
        EXPECT_FALSE(g->Timer1->isActive());  // the timer runs only after a hit
        const QPoint on = g->Graph1->pointPosition(1, 1).toPoint();
        emit g->Graph1->mouseMoved(on);
        chart::Label* tip = g->Graph1->label("OnBar");
        ASSERT_TRUE(tip);
        // 1234.6 calories show as the whole number 1235.
        EXPECT_EQ(tip->text(), "1235");
        EXPECT_EQ(tip->anchor(), chart::Anchor::Below);
        EXPECT_TRUE(g->Timer1->isActive());
        EXPECT_EQ(g->Timer1->interval(), 2000);
        // Running the timer's handler directly empties the tip and stops the timer without the
        // 2000 ms wait.
        g->Timer1_Timer();
        EXPECT_EQ(tip->text(), "");
        EXPECT_FALSE(g->Timer1->isActive());
    });
}

TEST_F(GraphsTest, PrintingFollowsOnlyAnOkInThePrinterDialogAndReportsAFailure) {
    logMonth();
    const QString pdf = file("graph.pdf");
    openFromLog(First.addDays(30), [&](frmGraphs* g) {
        pickStart(g, First);
        choose(g->cbodisplay[0], "calories");
        printing::setPrinterDialogResponder([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            // A false answer means the dialog was not confirmed, so no PDF may appear.
            return false;
        });
        g->cmdPrint->click();
        EXPECT_FALSE(QFile::exists(pdf));
        printing::setPrinterDialogResponder([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        g->cmdPrint->click();
        EXPECT_TRUE(QFile::exists(pdf));
        printing::setPrinterDialogResponder([&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            // The folder does not exist, so the write fails and the window must show the message
            // queued below.
            p.setOutputFileName(file("no such folder/graph.pdf"));
            return true;
        });
        responders.expectMessage("Error trying to print.");
        g->cmdPrint->click();
    });
}

TEST_F(GraphsTest, AnAthleteWithoutLoggedFoodsGetsEmptyLists) {
    openFromLog(First, [](frmGraphs* g) {
        // With nothing logged, neither list of nutrients gets an entry.
        EXPECT_EQ(g->cbodisplay[0]->listCount(), 0);
        EXPECT_EQ(g->cbodisplay[1]->listCount(), 0);
    });
}
