/*
 * Checks figures in number boxes against each box's range before they are stored, refusing them
 * through the box itself or through ShowFailure.
 */
#include "base/numberboxes.h"

#include "base/failure.h"
#include "platform/edits/numberedit.h"
#include "platform/text/numtext.h"

#include <algorithm>

bool NumbersFit(const std::vector<edits::NumberEdit*>& boxes) {
    // all_of stops at the first box whose refuse() returns false, so only that box is refused.
    return std::all_of(boxes.begin(), boxes.end(), [](edits::NumberEdit* box) { return box->refuse(); });
}

bool CalculatedFits(const QString& caption, double figure, const QString& shown, double minimum, double maximum) {
    // Both limits are inclusive; a NaN fails both comparisons and is refused.
    if (figure >= minimum && figure <= maximum) return true;
    ShowFailure(QStringLiteral("The calculated %1 is %2. ").arg(caption, shown) +
                    edits::rangeMessage(caption, minimum, maximum),
                Failure::Refusal);
    return false;
}

bool PutCalculated(edits::NumberEdit* box, double figure) {
    if (!CalculatedFits(box->caption(), figure, txt::numberText(figure), box->minimum(), box->maximum())) return false;
    box->setValue(figure);
    return true;
}

void WorkOutAgain(edits::NumberEdit* box, const std::function<std::optional<double>()>& figure) {
    // A box that still fits, or whose text the athlete changed, is left alone.
    if (box->fits() || box->isModified()) return;
    if (const std::optional<double> f = figure()) box->setValue(*f);
}
