// Pictures of what a generated athlete meets first: the planner's day view,
// a strength workout and its history, the nutrition log on the longest date
// of the year, the graphs over a range and over one day, the foods library
// after a search, and the wellness window's message box. The generated
// names, dates and figures are the ones that clipped or disagreed before.

#include "base/globals.h"
#include "harness.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmNutrition.h"
#include "planner/planner.h"
#include "planner/calendarentries.h"
#include "planner/frmSched2.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/dayview/dayview.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "strength/frmStrengthLog.h"
#include "tools/generate/generator.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// A Wednesday in September: the longest long date of the year.
const QDate Last(2026, 9, 30);

// Selects the first entry whose text equals text and stops there; when no entry matches, the
// list's selection is left as it was.
void selectEntry(lists::ComboBox* list, const QString& text) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i) == text) return list->setListIndex(i);
}

// Each test starts from a folder holding one generated athlete whose year ends on Last, with 400
// library foods and no seed set. userId is the lowest User_ID after generation, and user is the
// same number as text, the form the planner calls take.
class GeneratedPictures : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        generate::Options o;
        o.home = folder();
        o.athletes = 1;
        o.years = 1;
        o.last = Last;
        o.libraryFoods = 400;
        generate::run(o);
        userId = UserDb.scalar("SELECT min(User_ID) FROM User_Info").toLongLong();
        user = QString::number(userId);
    }
    // Opens the planner the way a user does: the main window at 1280 by 820, the open form's entry
    // whose item data equals userId selected, then Command1 clicked. Events are processed once
    // after the click and before loadedPlanner is read.
    frmSched2* openPlanner() {
        frmMain* m = frmMain::instance();
        m->showNormal();
        m->resize(1280, 820);
        frmOpen* open = frmOpen::instance();
        for (int i = 0; i < open->Combo1->listCount(); ++i)
            if (open->Combo1->itemData(i) == userId) open->Combo1->setListIndex(i);
        open->Command1->click();
        QApplication::processEvents();
        return frmSched2::loadedPlanner();
    }
    // Shows the day's month before clicking the centre of its cell, so the click lands on a cell
    // of the month being shown.
    void pickDay(frmSched2* p, const QDate& day) {
        p->CalView->showMonth(day);
        QTest::mouseClick(p->CalView, Qt::LeftButton, Qt::NoModifier, p->CalView->dayRect(day).center());
    }
    qint64 userId = 0;
    QString user;
};

}  // namespace

TEST_F(GeneratedPictures, PlannerStrengthLogAndItsHistory) {
    // An evening swim beside the generated day: its bar writes both times.
    const qint64 key = planner::nextEntryKey(UserDb, user);
    planner::writeCalendarEntry(UserDb, user, key,
                                {"Evening Swim", planner::TypeAppointment, Last, "2026-09-30 18:30:00",
                                 "2026-09-30 19:20:00", 1});
    frmSched2* p = openPlanner();
    pickDay(p, Last);
    // Starts the visible hours at 12:00, the afternoon half of the day that holds the 18:30 to
    // 19:20 swim.
    p->DayView->setFirstVisibleTime(QTime(12, 0));
    QApplication::processEvents();
    saveShot(frmMain::instance(), "generated_planner_day");

    // The athlete's latest strength workout, opened from its bar.
    const db::Rows strength = UserDb.select(
        "SELECT \"Date\", \"Key\" FROM calendar WHERE User_ID = ? AND WorkoutType = 'Strength' ORDER BY \"Date\" DESC "
        "LIMIT 1",
        {user});
    // Dates are stored as ISO text, so a descending order with one row gives the latest strength
    // workout; a generated year with none stops the test here.
    ASSERT_EQ(strength.size(), 1);
    const QDate day = QDate::fromString(strength.first().text(0), Qt::ISODate);
    pickDay(p, day);
    dayview::Appointment* bar = nullptr;
    // Of the bars on that day, the last one whose execute parameters begin with the strength type
    // is kept; ASSERT_NE stops the test when none is found.
    for (dayview::Appointment* a : p->DayView->appointments())
        if (a->executeParameters().startsWith(planner::TypeStrength) && a->start().date() == day) bar = a;
    ASSERT_NE(bar, nullptr);
    p->DayView->setSelected(bar);
    // The responder is registered before the double click that opens the dialog modally; it takes
    // the pictures while the dialog is up, closes it and returns Accepted as its result.
    responders.expectModal("frmStrengthLog", [day](QDialog* d) {
        auto* f = static_cast<frmStrengthLog*>(d);
        QApplication::processEvents();
        saveShot(f, "generated_strength_workout");
        f->Tab1->setSelectedTab(3);
        // Each new start date is both set and announced through dateSelected, the signal a user's
        // pick sends, before events are processed and the picture taken; sixty days back brings in
        // the earlier workouts.
        f->txtStart->setValue(day);
        emit f->txtStart->dateSelected(day);  // one workout: one point
        QApplication::processEvents();
        saveShot(f, "generated_strength_history_one");
        f->txtStart->setValue(day.addDays(-60));
        emit f->txtStart->dateSelected(day.addDays(-60));
        QApplication::processEvents();
        saveShot(f, "generated_strength_history");
        f->close();
        return int(QDialog::Accepted);
    });
    p->DayView_DblClick();
}

// Signs in directly and sets the selected day to Last before opening the nutrition window, so the
// log shown is that date's.
TEST_F(GeneratedPictures, NutritionLogGraphsAndFoodsLibrary) {
    signIn(userId);
    frmMain::instance()->show();
    SetSelectedDay(Last);
    // Both responders are registered before the action that opens their dialog: nutrition before
    // ShowNutrition, and graphs inside it before cmdGraph is clicked.
    responders.expectModal("frmNutrition", [this](QDialog* d) {
        auto* f = static_cast<frmNutrition*>(d);
        selectEntry(f->Combo1, "Meat and Poultry");
        // Scrolls the first food whose name starts with Chicken breast to the top of the list; the
        // loop stops at that first match.
        for (int i = 0; i < f->list1->listCount(); ++i)
            if (f->list1->list(i).startsWith("Chicken breast")) {
                f->list1->scrollTo(f->list1->model()->index(i, 0), QAbstractItemView::PositionAtTop);
                break;
            }
        f->Tab1->setSelectedTab(f->Tab1->tabCount());
        f->List2->setListIndex(0);
        QApplication::processEvents();
        saveShot(f, "generated_nutrition_log");
        responders.expectModal("frmGraphs", [](QDialog* g) {
            auto* graphs = static_cast<frmGraphs*>(g);
            selectEntry(graphs->cbodisplay[0], "calories");
            selectEntry(graphs->cbodisplay[1], "protein");
            // The graphs first cover the twenty days up to Last; a start of Last itself then
            // leaves a range of one day.
            graphs->txtStartDate->setValue(Last.addDays(-20));
            emit graphs->txtStartDate->dateSelected(Last.addDays(-20));
            QApplication::processEvents();
            saveShot(g, "generated_nutrition_graphs");
            graphs->txtStartDate->setValue(Last);
            emit graphs->txtStartDate->dateSelected(Last);
            QApplication::processEvents();
            saveShot(g, "generated_nutrition_graphs_one_day");
            g->close();
            return int(QDialog::Accepted);
        });
        f->cmdGraph->click();
        f->close();
        return int(QDialog::Accepted);
    });
    ShowNutrition();

    // The foods library is searched by its own box and button, and the result's second row, index
    // 1, is selected before the picture.
    responders.expectModal("frmFoods", [](QDialog* d) {
        auto* f = static_cast<frmFoods*>(d);
        f->txtSearch->setText("chicken breast");
        f->cmdSearch->click();
        f->lstFoods->setListIndex(1);
        QApplication::processEvents();
        saveShot(f, "generated_foods_library_search");
        f->close();
        return int(QDialog::Accepted);
    });
    ShowFoods();
}

// Uses the plain AppTest fixture, as message boxes need no generated data; each box is owned by
// its unique_ptr and goes away when the test ends.
TEST_F(AppTest, MessageBoxPictures) {
    const std::unique_ptr<QMessageBox> saved =
        msg::makeMessageBox("Record Saved.", msg::OkOnly | msg::Information, "Message");
    saved->show();
    QApplication::processEvents();
    saveShot(saved.get(), "message_box_saved");
    const std::unique_ptr<QMessageBox> question =
        msg::makeMessageBox("Delete this Wellness record?", msg::YesNo | msg::Question, "Action");
    question->show();
    QApplication::processEvents();
    saveShot(question.get(), "message_box_question");
}
