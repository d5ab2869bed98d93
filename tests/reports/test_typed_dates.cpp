// Range boxes that reload what a window shows, typed over as an athlete types:
// the Daily Summary's Log Book and trend charts and the data export wait for
// the finished day.

#include "base/globals.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "reports/frmExport.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "summary/logic/summarylog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>

namespace {

// What a window shows for its range, read after each key.
using Shown = std::function<QStringList()>;
using TypeOver = std::function<void(edits::DateEdit*, const Shown&)>;

class TypedRangeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ConnectWindows();
        annId = addAthlete("Ann");
        ann = std::make_unique<SummaryLog>(UserDb, annId);
        ann->weighIn(QDate(2026, 1, 5), "1750");  // the summary reckons from a weight
        signIn(annId);
        frmMain::instance();
        SetSelectedDay(QDate(2026, 4, 17));
    }
    static void showTab(tabs::TabStrip* strip, const QString& caption) {
        for (int i = 1; i <= strip->tabCount(); ++i)
            if (strip->tabCaption(i) == caption) strip->setSelectedTab(i);
        EXPECT_EQ(strip->selectedCaption(), caption);
    }
    // The Daily Summary on its tab of `caption`.
    void summary(const QString& caption, const std::function<void(frmDailySummary*)>& script) {
        responders.expectModal("frmDailySummary", [&](QDialog* d) {
            auto* f = static_cast<frmDailySummary*>(d);
            f->show();
            QApplication::processEvents();
            showTab(f->TotalsTab, caption);
            script(f);
            f->close();
            return int(QDialog::Accepted);
        });
        ShowDailySummary();
    }
    // The Log Book's range; the list names the days of the notes.
    void logBook(const TypeOver& typeOver) {
        summary("Log Book", [&](frmDailySummary* f) {
            typeOver(f->txtLogStartDate, [f] {
                auto* days = f->findChild<lists::ListBox*>("lstLogBook");
                QStringList l;
                for (int i = 0; i < days->listCount(); ++i) l << days->list(i);
                return l;
            });
        });
    }
    // The nutrition chart's range, linked to the exercise chart's.
    void trendChart(const TypeOver& typeOver) {
        summary("Nutrition", [&](frmDailySummary* f) {
            showTab(f->tabNutrition, "Graph");
            f->findChild<QCheckBox*>("chkNutExe")->setChecked(true);
            typeOver(f->txtNutStartDate, [f] { return QStringList{txt::isoDate(f->txtExeStartDate->value())}; });
        });
    }
    // Data Link > Export on workouts; the grid holds a title row and one row a workout.
    void dataExport(const TypeOver& typeOver) {
        responders.expectModal("frmExport", [&](QDialog* d) {
            auto* f = static_cast<frmExport*>(d);
            typeOver(f->txtStartDate, [f] {
                QStringList l;
                for (int r = 2; r <= f->SS1->maxRows(); ++r) l << f->SS1->text(2, r);
                return l;
            });
            d->close();
            return int(QDialog::Rejected);
        });
        frmMain::instance()->action("itmDataExport")->trigger();
    }
    qint64 annId = 0;
    std::unique_ptr<SummaryLog> ann;
};

// "17" typed over the day of a start of March 20: after the "1" the window
// still shows its range, after the "7" it shows the range from the 17th.
TEST_F(TypedRangeTest, ARangeBoxActsOnTheDayOnceItIsTypedWhole) {
    const QDate days[] = {QDate(2026, 3, 5), QDate(2026, 3, 18), QDate(2026, 3, 23)};
    for (const QDate& day : days) {
        QTextDocument doc;
        doc.setPlainText("Notes");
        UserDb.exec("INSERT INTO daily_log (User_ID, \"Date\", Log) VALUES (?, ?, ?)",
                    {QString::number(annId), day.toString(Qt::ISODate), doc.toHtml()});
        ann->endurance(day, "Run " + day.toString("d"), "00:30:00", 5, 300);
    }
    struct Case {
        const char* window;
        std::function<void(const TypeOver&)> open;
        QStringList from20th, from17th;
    };
    const Case cases[] = {
        {"Log Book", [this](const TypeOver& t) { logBook(t); }, {"2026-03-23"}, {"2026-03-18", "2026-03-23"}},
        {"trend chart", [this](const TypeOver& t) { trendChart(t); }, {"2026-03-20"}, {"2026-03-17"}},
        {"data export", [this](const TypeOver& t) { dataExport(t); }, {"Run 23"}, {"Run 18", "Run 23"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        bool ran = false;
        c.open([&](edits::DateEdit* box, const Shown& shown) {
            ASSERT_NE(box, nullptr);
            box->setValue(QDate(2026, 3, 20));
            ASSERT_EQ(shown(), c.from20th);
            box->setFocus();
            // Home, then Tab to the day of the month (past a weekday), which it selects.
            const QLineEdit* text = box->findChild<QLineEdit*>();
            const auto onDay = [&] { return text->selectedText() == "20"; };
            QTest::keyClick(box, Qt::Key_Home);
            for (int i = 0; i < 3 && !onDay(); ++i) QTest::keyClick(box, Qt::Key_Tab);
            ASSERT_TRUE(onDay());
            QTest::keyClicks(box, "1");
            EXPECT_EQ(shown(), c.from20th);
            QTest::keyClicks(box, "7");
            EXPECT_EQ(box->value(), QDate(2026, 3, 17));
            EXPECT_EQ(shown(), c.from17th);
            ran = true;
        });
        EXPECT_TRUE(ran);
    }
}

}  // namespace
