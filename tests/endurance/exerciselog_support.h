#pragma once
// The endurance log's window tests: an athlete signed in with the planner on
// screen, who adds workouts from the exercise list and opens them from the
// day view.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/questionnairepanel.h"
#include "harness.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "profile/intensity.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace {

using Script = std::function<void(frmExerciseLog*)>;

// Looks through the inner pages of the Performance tab as a user does before
// working on them (each makes its controls when first chosen), back to Details.
inline void lookThroughInnerTabs(frmExerciseLog* w) {
    for (int tab = 2; tab <= w->Tab2->tabCount(); ++tab) w->Tab2->setSelectedTab(tab);
    w->Tab2->setSelectedTab(1);
}

class ExerciseLogTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ConnectWindows();
    }
    void TearDown() override {
        EntryKey.clear();
        EntryName.clear();
        NewEntry = false;
        AppTest::TearDown();
    }
    // An athlete with the default intensity rates and one weigh-in, signed in
    // with the planner on screen.
    void signInAthlete(const QString& unit = "lbs", double weight = 150, const QDate& weighed = QDate(2026, 1, 5)) {
        userId = addAthlete("Ann");
        user = QString::number(userId);
        UserDb.exec("UPDATE User_Info SET personal_measurements = ? WHERE User_ID = ?", {unit, userId});
        profile::seedIntensity(UserDb, userId);
        if (weight > 0)
            UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES (?, ?, ?)",
                        {user, weighed.toString(Qt::ISODate), weight});
        frmMain* m = frmMain::instance();
        m->showNormal();
        m->resize(1100, 760);
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
    }
    frmSched2* p() { return frmSched2::loadedPlanner(); }
    void pickDay(const QDate& day) {
        p()->CalView->showMonth(day);
        QTest::mouseClick(p()->CalView, Qt::LeftButton, Qt::NoModifier, p()->CalView->dayRect(day).center());
        ASSERT_EQ(p()->CalView->value(), day);
    }
    // The exercise list's Add button for an exercise, with the window driven by `script`.
    void addWorkout(const QString& exercise, Script script) {
        p()->Tab1->setSelectedTab(3);
        p()->setEnduranceFilter(2);
        int index = -1;
        for (int i = 0; i < p()->ListView1->listCount(); ++i)
            if (p()->ListView1->list(i).section('\t', 1).trimmed() == exercise) index = i;
        ASSERT_GE(index, 0) << exercise.toStdString();
        p()->ListView1->setListIndex(index);
        ASSERT_TRUE(p()->cmdAddEndurance->isEnabled());
        responders.expectModal("frmExerciseLog", [script](QDialog* d) {
            lookThroughInnerTabs(static_cast<frmExerciseLog*>(d));
            script(static_cast<frmExerciseLog*>(d));
            return int(QDialog::Accepted);
        });
        p()->cmdAddEndurance->click();
    }
    // View of the selected day's appointment named `name`.
    void viewWorkout(const QString& name, Script script) {
        p()->Tab1->setSelectedTab(1);
        dayview::Appointment* found = nullptr;
        for (dayview::Appointment* a : p()->DayView->appointments())
            if (a->text() == name && a->start().date() == p()->CalView->value()) found = a;
        ASSERT_TRUE(found) << name.toStdString();
        p()->DayView->setSelected(found);
        responders.expectModal("frmExerciseLog", [script](QDialog* d) {
            lookThroughInnerTabs(static_cast<frmExerciseLog*>(d));
            script(static_cast<frmExerciseLog*>(d));
            return int(QDialog::Accepted);
        });
        p()->cmdView->click();
    }
    db::Rows rows(const QString& table, const QString& order = "rowid") {
        return UserDb.select("SELECT * FROM " + table + " ORDER BY " + order);
    }
    static QStringList texts(const db::Row& r) {
        QStringList out;
        for (int c = 0; c < r.columnCount(); ++c) out << r.text(c);
        return out;
    }
    qint64 userId = 0;
    QString user;
};

// The log opened directly, as the planner hands it a workout.
inline frmExerciseLog* openLog(bool isNew, const QString& name, const QString& key = {}) {
    NewEntry = isNew;
    PassedText = name;
    EntryName = isNew ? QString() : name;
    EntryKey = key;
    NewEntryStart = QDateTime(QDate(1899, 12, 30), QTime(9, 0));
    frmExerciseLog* w = frmExerciseLog::instance();
    w->show();
    lookThroughInnerTabs(w);
    return w;
}

// A stored workout of the day: calendar row and Daily_Exercise row.
inline void storeWorkout(const QString& user, const QDate& day, const QString& name, int key, const QString& start,
                  const QString& end, const QString& extraColumns = {}, const db::Params& extra = {}) {
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, Image) "
                "VALUES (?, ?, ?, ?, 'Exercise', ?, ?, 4)",
                {user, day.toString(Qt::ISODate), key, name, start, end});
    db::Params params = {user, day.toString(Qt::ISODate), name, QString::number(key), start, end};
    QString marks;
    for (const QVariant& v : extra) {
        params.push_back(v);
        marks += ", ?";
    }
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime" + extraColumns +
                    ") VALUES (?, ?, ?, ?, ?, ?" + marks + ")",
                params);
}

}  // namespace
