#pragma once
// Average speed of a workout column ("Actual" or "Planned") and when the
// window's speed button may be pressed.

namespace endurance {

// The fastest a workout goes, in miles or kilometres per hour (a bicycle
// paced behind a car stays below it).
constexpr double MaxSpeed = 500;

// A column counts when both its distance and its duration are above zero.
bool columnComplete(double distance, double hours);

// Distance (already in miles or kilometres, the speed unit's own length) per
// hour, to 2 decimals with halves to the even digit. 0 for no time.
double averageSpeed(double convertedDistance, double hours);

// What changed last: a figure of one column, or the distance unit.
enum class SpeedEvent { Actual, Planned, DistanceUnit };
// The speed button follows the column that changed alone (the distance unit
// looks at both) and needs a distance unit.
bool speedCalcEnabled(SpeedEvent event, bool actualComplete, bool plannedComplete, bool unitChosen);

}  // namespace endurance
