#pragma once
// The 12-minute distance test: its rows and the fitness level each stands for.

#include <QString>
#include <QStringList>

namespace conditioning {

// The test's list lines, "Distance<TAB>Level<TAB>Description"; line 0 is a
// single blank and stands for no choice.
QStringList testRows();

// The athlete's fitness levels, in the order of the profile's condition list.
QStringList fitnessLevels();

// The fitness level that test row `row` stands for ("" for row 0 and rows
// outside the list). Each row picks the level of its own description; the
// best row, "Superb", is "Excellent".
QString fitnessLevelForRow(int row);

}  // namespace conditioning
