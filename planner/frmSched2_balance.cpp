// The balance panel under the calendar: the day's water and calorie balance.

#include "planner/frmSched2.h"

#include "base/failure.h"
#include "base/globals.h"
#include "planner/daybalance.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/edits/numberedit.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QLineEdit>

// Reads the calories burned on the calendar's current day straight from the user's data.
qint64 frmSched2::GetDayCaloriesOut() { return planner::dayCaloriesOut(UserDb, CurrentUserID, CalView->value()); }

void frmSched2::UpdateDayBalance() {
    const planner::DayBalance b = planner::loadDayBalance(UserDb, CurrentUserID, CalView->value());
    // When the unit is not known, the label keeps whatever unit it showed before.
    if (b.unitKnown) lblLbs->setText(b.unit);
    txtBMR->setText(QString::number(b.bmr));
    txtCalsOut->setText(QString::number(b.caloriesOut));
    txtCalsNet->setText(QString::number(b.netCalories));
    txtlbs->setText(txt::numberText(b.weightChange));
    txtCalsIn->setText(txt::numberText(b.caloriesIn));
    lblCalsNet->setText(b.caption());
}

// While the flag is set, txtWater_Change ignores the change, so loading a day's count never stores
// it again. The flag is cleared before a failure is rethrown, so later typing is still saved.
void frmSched2::LoadWater() {
    waterLoading_ = true;
    try {
        txtWater->setValue(planner::dayWater(UserDb, CurrentUserID, CalView->value()));
    } catch (...) {
        waterLoading_ = false;
        throw;
    }
    waterLoading_ = false;
}

void frmSched2::txtWater_Change() {
    // A count the box refuses is never stored, neither as typed nor cut to 999.
    if (waterLoading_ || !txtWater->fits()) return;
    try {
        // Each accepted change is stored at once for the calendar's current day.
        planner::saveDayWater(UserDb, CurrentUserID, CalView->value(), txtWater->value());
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}
