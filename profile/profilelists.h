#pragma once
// The fixed choices of the athlete information window and the small rules of
// its fields: list entries, the name keystroke filter, the points range and
// the default burn rates of the ten intensity levels.

#include <QString>
#include <QStringList>
#include <array>

namespace profile {

QStringList conditionEntries();    // "Sedentary" ... "Superior"
QStringList weeklyLossEntries();   // ".25" ... "2"
QStringList purposeEntries();      // in the order they are added (the list sorts them)
QStringList monitorEntries();      // an empty entry, then the makes
QStringList strengthLevelEntries();
QStringList timerEntries();        // "15 sec", "30 sec", "60 sec"
QStringList frameEntries();        // "Small", "Medium", "Large"

// The keystroke filter of the athlete's name: backspace, space, digits and the
// letters A to Z and a to z pass; everything else is dropped.
bool nameKeyPasses(int keyCode, int lowestAccepted = 48);

// The points target stays between 0 and 300.
qint64 pointsInRange(qint64 points);

// Calorie burn rates (calories per hour per pound) of levels 1 to 10.
std::array<double, 10> defaultIntensityRates();
QString intensityLabel(int index);    // "Intensity Level 1" ...
QString intensityExample(int index);  // "Slow Walk" ...

// Seconds of the countdown entry at list position `index`; -1 for none.
int countdownSeconds(int index);

}  // namespace profile
