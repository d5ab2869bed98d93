// The "Heart Rate" tab's button: the heart-rate window works on this
// workout's readings and hands back the zone times and the average.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/frmHRM.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/messages/messages.h"

#include <QLabel>
#include <algorithm>

endurance::HeartRateKey frmExerciseLog::heartRateKey() const {
    // A new workout has no key of its own until a day is saved.
    return {CurrentUserID, day_, lblExercise->text(), newEntry_ ? QString() : EntryKey};
}

void frmExerciseLog::showHeartRate(const endurance::ZoneSummary& summary) {
    for (int k = 0; k < 5; ++k) showZoneTime(k, summary.times[k]);
    onPage(HeartRatePage, [this, average = summary.average] { txtAvgHR->setValue(average); });
}

void frmExerciseLog::showZoneTime(int zone, const QString& time) {
    onPage(HeartRatePage, [this, zone, time] {
        const int hourDigits = std::max<int>(2, time.indexOf(u':'));
        txtZone[zone]->setMask(QString(hourDigits, u'#') + QStringLiteral(":##:##"));
        txtZone[zone]->setText(time);
    });
}

void frmExerciseLog::FB1_Click() { msg::execModal(frmHRM::instance()); }
