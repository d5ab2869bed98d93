/*
 * Supplies the fixed lists and small lookups of the profile window: combo-box entries, default
 * intensity rates with their labels and examples, countdown times, a key filter for names and a
 * clamp for points. Everything is built from literals, and the index lookups return an empty text
 * or -1 outside their range.
 */
#include "profile/profilelists.h"

namespace profile {

namespace {
QStringList fromLatin1(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items) out << QString::fromLatin1(s);
    return out;
}
}  // namespace

QStringList conditionEntries() {
    return fromLatin1({"Sedentary", "Poor", "Fair", "Good", "Very Good", "Excellent", "Superior"});
}
QStringList weeklyLossEntries() { return fromLatin1({".25", ".5", ".75", "1", "1.25", "1.5", "1.75", "2"}); }
QStringList purposeEntries() {
    return fromLatin1({"Personal Fitness", "Weight Loss", "Sports Training", "Nutrition", "Strength Training",
                       "Aerobic Training", "Sports Stats", "Sports Training-Pro"});
}
// The first entry is an empty text.
QStringList monitorEntries() { return fromLatin1({"", "Mio", "Polar", "Acumen", "Timex", "Other"}); }
QStringList strengthLevelEntries() { return fromLatin1({"Beginner", "Intermediate", "Advanced"}); }
QStringList timerEntries() { return fromLatin1({"15 sec", "30 sec", "60 sec"}); }
QStringList frameEntries() { return fromLatin1({"Small", "Medium", "Large"}); }

bool nameKeyPasses(int keyCode, int lowestAccepted) {
    // Codes are ASCII: 8 and 32 always pass; between lowestAccepted and 122 the punctuation at
    // 58-64 and 91-96 is refused, so 65 admits letters only and 48 adds digits.
    if (keyCode == 8 || keyCode == 32) return true;
    if (keyCode < lowestAccepted || keyCode > 122) return false;
    if (keyCode >= 58 && keyCode <= 64) return false;
    if (keyCode >= 91 && keyCode <= 96) return false;
    return true;
}

// Example: -5 gives 0 and 450 gives 300.
qint64 pointsInRange(qint64 points) { return points < 0 ? 0 : (points > 300 ? 300 : points); }

// Level 1 starts at 1.2 and each level adds 0.5.
std::array<double, 10> defaultIntensityRates() { return {1.2, 1.7, 2.2, 2.7, 3.2, 3.7, 4.2, 4.7, 5.2, 5.7}; }

QString intensityLabel(int index) { return QStringLiteral("Intensity Level %1").arg(index + 1); }

QString intensityExample(int index) {
    static const char* examples[] = {"Slow Walk", "Medium Walk", "Fast Walk", "Jog",  "Medium Jog",
                                     "Fast Jog",  "Run",         "Fast Run",  "Running Hills/Stairs",
                                     "Running a Race"};
    return index >= 0 && index < 10 ? QString::fromLatin1(examples[index]) : QString();
}

// The index follows timerEntries: 0 gives 15, 1 gives 30, 2 gives 60, and any other index gives
// -1.
int countdownSeconds(int index) {
    switch (index) {
    case 0: return 15;
    case 1: return 30;
    case 2: return 60;
    default: return -1;
    }
}

}  // namespace profile
