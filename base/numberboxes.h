#pragma once
// Number boxes checked before a save. A box whose text is no number within
// its range (400 digits, a pasted 1e20, a calculation past the box's limit) is
// never stored, neither as typed nor brought to its limit: the save stops and
// the athlete reads the range the box takes.
//
//   if (!NumbersFit({{txtDistance, QStringLiteral("Distance")}, {txtCals, QStringLiteral("Calories Burned")}}))
//       return;

#include <QString>
#include <vector>

namespace edits { class NumberEdit; }

// A box and the name the message calls it by.
struct NumberBox {
    edits::NumberEdit* box;
    QString caption;
};

// "Waist takes a number from 0 to 120." (numbers in their regional form).
QString NumberRangeMessage(const QString& caption, double minimum, double maximum);

// True when every box is empty or fits its range. Otherwise the first box
// that does not is refused with NumberRangeMessage (ShowFailure, as
// information) and gets the focus with its text selected; nothing else happens.
bool NumbersFit(const std::vector<NumberBox>& boxes);
