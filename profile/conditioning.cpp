/*
 * Supplies the 12-minute test rows and the fitness level names, and maps a chosen test row to its
 * level.
 */
#include "profile/conditioning.h"

namespace conditioning {

QStringList testRows() {
    return {
        QStringLiteral(" "),
        QStringLiteral("less than 1 mile\t1\tSedentary"),
        QStringLiteral("1 to 1.24 miles\t2\tFair"),
        QStringLiteral("1.25 to 1.49 miles\t3\tGood"),
        QStringLiteral("1.5 to 1.74 miles\t4\tVery Good"),
        QStringLiteral("1.75 miles or more\t5\tSuperb"),
    };
}

QStringList fitnessLevels() {
    return {QStringLiteral("Sedentary"), QStringLiteral("Poor"),      QStringLiteral("Fair"),
            QStringLiteral("Good"),      QStringLiteral("Very Good"), QStringLiteral("Excellent"),
            QStringLiteral("Superior")};
}

QString fitnessLevelForRow(int row) {
    // Index 0 is empty so that a row number picks its entry directly; row 5, "Superb", maps to
    // "Excellent".
    static const char* const levels[] = {"", "Sedentary", "Fair", "Good", "Very Good", "Excellent"};
    if (row < 1 || row > 5) return {};
    return QString::fromLatin1(levels[row]);
}

}  // namespace conditioning
