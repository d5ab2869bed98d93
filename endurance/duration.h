#pragma once
// Workout durations as the endurance log keeps them: "hh:mm:ss" texts of a
// masked box, in which an unfilled position holds a blank.

#include <QString>

namespace endurance {

// Hours of a duration text: the first two characters are the hours,
// characters 4 and 5 the minutes, the last two the seconds. Blanks are left
// out of a part ("  :30:  " is half an hour, "5 :30:  " five and a half
// hours); a part that is no whole number counts as 0; minutes and seconds may
// run past 59 ("00:75:00" is 1.25 hours). Not rounded. Never fails.
double gethours(const QString& duration);

}  // namespace endurance
