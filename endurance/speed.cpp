/*
 * Tests whether a column can give a speed, computes that speed rounded, and decides from the last
 * change and the unit choice whether the speed button works.
 */
#include "endurance/speed.h"

#include "platform/text/numtext.h"

namespace endurance {

bool columnComplete(double distance, double hours) { return hours > 0 && distance > 0; }

double averageSpeed(double convertedDistance, double hours) {
    // Guards the division: zero or negative hours give 0 instead of a division by zero.
    if (hours <= 0) return 0;
    return txt::roundHalfEven(convertedDistance / hours, 2);
}

bool speedCalcEnabled(SpeedEvent event, bool actualComplete, bool plannedComplete, bool unitChosen) {
    if (!unitChosen) return false;
    switch (event) {
    case SpeedEvent::Actual: return actualComplete;
    case SpeedEvent::Planned: return plannedComplete;
    case SpeedEvent::DistanceUnit: return actualComplete || plannedComplete;
    }
    return false;
}

}  // namespace endurance
