// Speed and calories on the "Performance" tab.

#include "base/globals.h"
#include "base/failure.h"
#include "base/numberboxes.h"
#include "base/procedures.h"
#include "endurance/calories.h"
#include "endurance/duration.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/speed.h"
#include "endurance/workoutdata.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QPushButton>

using endurance::gethours;

// For each of the actual and planned columns, the speed is the distance, converted from the
// distance unit to the speed unit, divided by the hours read from the duration. A column that
// columnComplete rejects is skipped.
void frmExerciseLog::cmdCalc_Click() {
    // Each column on its own: a column without distance and time keeps its speed.
    const struct {
        edits::NumberEdit* distance;
        edits::MaskedEdit* duration;
        edits::NumberEdit* speed;
    } columns[] = {{txtDistance, txtDuration, txtSpeed}, {txtPlannedDistance, txtPlannedDuration, txtPlannedSpeed}};
    // Never from a distance the box refuses; a speed the box cannot hold is refused, never put in it.
    if (!NumbersFit({txtDistance, txtPlannedDistance})) return;
    for (const auto& c : columns) {
        const double hours = gethours(c.duration->text());
        if (!endurance::columnComplete(c.distance->value(), hours)) continue;
        const double converted = ConvertUnits(c.distance->value(), cboDistUnit->text(), cboBaseUnit->text());
        // When the actual speed cannot be put in its box, the planned column is not tried.
        if (!PutCalculated(c.speed, endurance::averageSpeed(converted, hours))) return;
    }
}

// Recomputes whether cmdCalc is enabled from the event, which columns are complete, and whether a
// distance unit is chosen; the rule itself is in speedCalcEnabled.
void frmExerciseLog::speedFigure_Change(endurance::SpeedEvent event) {
    const bool actual = endurance::columnComplete(txtDistance->value(), gethours(txtDuration->text()));
    const bool planned = endurance::columnComplete(txtPlannedDistance->value(), gethours(txtPlannedDuration->text()));
    cmdCalc->setEnabled(endurance::speedCalcEnabled(event, actual, planned, !cboDistUnit->text().isEmpty()));
}

void frmExerciseLog::cmdCalcCals_Click() {
    // The chosen intensity's item data, set in fillFileLists, is the rate passed to
    // caloriesBurned.
    if (cboIntensity->listIndex() < 0) {
        msg::msgBox(QStringLiteral("Please select an intensity to calculate calories burned."),
                    msg::OkOnly | msg::Information, QStringLiteral("Message"));
        return;
    }
    try {
        const std::optional<double> weight = endurance::bodyWeight(UserDb, CurrentUserID, day_);
        if (!weight) return;  // no weigh-in: nothing to go on
        // The weigh-in is converted to pounds according to the user's kilogram setting.
        const double pounds = endurance::weightInPounds(*weight, endurance::weighsInKilograms(UserDb, CurrentUserID));
        // Only the actual duration is used; the planned duration plays no part in the calories.
        PutCalculated(txtCals, double(endurance::caloriesBurned(pounds, gethours(txtDuration->text()),
                                                                cboIntensity->itemData(cboIntensity->listIndex()))));
    } catch (const std::exception& e) {
        // A database failure is shown to the user, and txtCals keeps its value.
        ShowFailure(e);
    }
}
