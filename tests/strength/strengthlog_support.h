#pragma once
// The strength log driven from the planner as a user does.

#include "planner/planner.h"
#include "planner/frmSched2.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/grid/grid.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "strength/frmStrengthLog.h"
#include "harness.h"
#include "strengthlog_rows.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class StrengthLogTest : public StrengthRows<AppTest> {
protected:
    void TearDown() override {
        NewEntry = false;
        EntryKey.clear();
        EntryName.clear();
        ChangesPending = false;
        StrengthRows<AppTest>::TearDown();
    }
    // Signs in as a user does: the planner appears in the main window.
    frmSched2* openPlanner() {
        frmMain* m = frmMain::instance();
        m->showNormal();
        m->resize(1100, 760);
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
        return frmSched2::loadedPlanner();
    }
    frmSched2* planner() { return frmSched2::loadedPlanner(); }
    void pickDay(const QDate& day, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        planner()->CalView->showMonth(day);
        QTest::mouseClick(planner()->CalView, Qt::LeftButton, modifiers, planner()->CalView->dayRect(day).center());
    }
    // The planner's slot at a time of day, clicked.
    void pickSlot(const QTime& t) {
        QWidget* grid = planner()->DayView->viewport();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier,
                          QPoint(grid->width() / 2, planner()->DayView->timeY(t) + 3));
    }
    // Adds a workout template from the Strength Training tab; `script` drives the log.
    void addWorkout(const QString& name, std::function<void(frmStrengthLog*)> script) {
        planner()->Tab1->setSelectedTab(2);
        for (int i = 0; i < planner()->lstWorkouts->listCount(); ++i)
            if (planner()->lstWorkouts->list(i) == name) planner()->lstWorkouts->setListIndex(i);
        ASSERT_EQ(planner()->lstWorkouts->text(), name);
        responders.expectModal("frmStrengthLog", [script](QDialog* d) {
            script(static_cast<frmStrengthLog*>(d));
            return int(QDialog::Accepted);
        });
        planner()->cmdAddWorkout->click();
    }
    // The same, with the log shown and active: keys and clicks go where they go for the athlete.
    void addShownWorkout(const QString& name, std::function<void(frmStrengthLog*)> script) {
        addWorkout(name, [script](frmStrengthLog* f) {
            f->show();
            QApplication::setActiveWindow(f);
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            script(f);
        });
    }
    // Opens the day's entry with this name through the planner's View button.
    void viewEntry(const QString& name, std::function<void(frmStrengthLog*)> script) {
        dayview::Appointment* bar = nullptr;
        for (dayview::Appointment* a : planner()->DayView->appointments())
            if (a->text() == name) bar = a;
        ASSERT_NE(bar, nullptr) << name.toStdString();
        planner()->DayView->setSelected(bar);
        responders.expectModal("frmStrengthLog", [script](QDialog* d) {
            script(static_cast<frmStrengthLog*>(d));
            return int(QDialog::Accepted);
        });
        planner()->cmdView->setEnabled(true);
        planner()->cmdView->click();
    }
    // The grid's column of texts, rows 1..n.
    static QStringList column(frmStrengthLog* f, int col) {
        QStringList texts;
        for (int r = 1; r <= f->SS1->maxRows(); ++r) texts << f->SS1->text(col, r);
        return texts;
    }
    int count(const QString& table, const QString& where = "1", const db::Params& params = {}) {
        return UserDb.scalar("SELECT count(*) FROM " + table + " WHERE " + where, params).toInt();
    }
};
