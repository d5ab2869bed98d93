#pragma once
// The daily summary window's tests: opening it from the toolbar over a day
// with a script to run in it, and reading its grids and lists.

#include "base/globals.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "tools/generate/generator.h"

#include <QApplication>
#include <QToolButton>

class SummaryWindowTest : public AppTest {
protected:
    using Script = std::function<void(frmDailySummary*)>;

    void TearDown() override {
        // A test may have replaced parts of the window: the program's own come back.
        summary::summaryWindows() = {};
        ConnectWindows();
        AppTest::TearDown();
    }
    // A generated athlete of `years` of logs ending on 2026-03-31, signed in
    // with that day selected; returns the athlete's key.
    qint64 signInGenerated(int years, int seed) {
        generate::Options o;
        o.home = folder();
        o.athletes = 1;
        o.years = years;
        o.seed = seed;
        o.last = QDate(2026, 3, 31);
        o.libraryFoods = 0;
        generate::run(o);
        const qint64 id = UserDb.scalar("SELECT max(User_ID) FROM User_Info").toLongLong();
        signIn(id);
        frmMain::instance();
        SetSelectedDay(o.last);
        return id;
    }
    // Opens the summary from the toolbar on `day` and runs the script in it.
    void open(const QDate& day, const Script& script) {
        SetSelectedDay(day);
        bool ran = false;
        responders.expectModal("frmDailySummary", [&](QDialog* d) {
            auto* f = static_cast<frmDailySummary*>(d);
            QApplication::processEvents();
            script(f);
            ran = true;
            f->close();
            return int(QDialog::Accepted);
        });
        QToolButton* totals = frmMain::instance()->toolButton(9);
        ASSERT_TRUE(totals->isEnabled());
        totals->click();
        EXPECT_TRUE(ran);
    }
    static QStringList row(grid::Grid* g, int r, int from = 1) {
        QStringList cells;
        for (int c = from; c <= g->maxCols(); ++c) cells << g->text(c, r);
        return cells;
    }
    static QStringList items(lists::ComboBox* list) {
        QStringList all;
        for (int i = 0; i < list->listCount(); ++i) all << list->list(i);
        return all;
    }
    static void choose(lists::ComboBox* list, const QString& text) {
        const int i = list->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        list->setListIndex(i);
    }
};
