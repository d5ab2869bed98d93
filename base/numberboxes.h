#pragma once
// Number boxes checked before a save. A box whose text is no number within
// its range (400 digits, a pasted 1e20, a calculation past the box's limit) is
// never stored, neither as typed nor brought to its limit: the save stops and
// the athlete reads the range the box takes, in the words the box itself uses
// when it is left with such a number (edits::NumberEdit::refuse). Each box
// carries the caption the message calls it by (setCaption, or its label).
//
//   if (!NumbersFit({txtDistance, txtCals})) return;

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace edits { class NumberEdit; }

// True when every box is empty or fits its range. Otherwise the first box
// that does not is refused (its range as information, the focus in it with
// its text selected); nothing else happens.
bool NumbersFit(const std::vector<edits::NumberEdit*>& boxes);

// True when a figure a calculator worked out lies from `minimum` to
// `maximum`; otherwise refused, naming the figure as `shown` and the range
// ("The calculated BMR is 14194. BMR takes a number from 0 to 9999.").
bool CalculatedFits(const QString& caption, double figure, const QString& shown, double minimum, double maximum);

// A figure a calculator worked out for `box`: put into the box (its change
// runs) when it fits the box's range; otherwise refused as CalculatedFits
// says, and the box keeps what it shows. True when put.
bool PutCalculated(edits::NumberEdit* box, double figure);

// A figure the window worked out into `box` earlier from an input corrected
// since, which the box now refuses, is worked out again by `figure` (nothing
// changes when it gives none). A figure the athlete typed stays theirs to fix.
void WorkOutAgain(edits::NumberEdit* box, const std::function<std::optional<double>()>& figure);
