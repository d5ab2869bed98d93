// The "Heart Rate" tab's button: the heart-rate window works on this
// workout's readings and hands back the zone times and the average.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/frmHRM.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/messages/messages.h"

#include <QLabel>

endurance::HeartRateKey frmExerciseLog::heartRateKey() const {
    // A new workout has no key of its own until a day is saved.
    return {CurrentUserID, day_, lblExercise->text(), newEntry_ ? QString() : EntryKey};
}

void frmExerciseLog::showHeartRate(const endurance::ZoneSummary& summary) {
    for (int k = 0; k < 5; ++k) txtZone[k]->setText(summary.times[k]);
    txtAvgHR->setValue(summary.average);
}

void frmExerciseLog::FB1_Click() { msg::execModal(frmHRM::instance()); }
