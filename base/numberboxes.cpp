#include "base/numberboxes.h"

#include "base/failure.h"
#include "platform/edits/numberedit.h"
#include "platform/text/numtext.h"

#include <algorithm>

bool NumbersFit(const std::vector<edits::NumberEdit*>& boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [](edits::NumberEdit* box) { return box->refuse(); });
}

QString CalculatedRangeMessage(const QString& caption, const QString& figure, double minimum, double maximum) {
    return QStringLiteral("The calculated %1 is %2. ").arg(caption, figure) +
           edits::rangeMessage(caption, minimum, maximum);
}

bool PutCalculated(edits::NumberEdit* box, double figure) {
    if (figure >= box->minimum() && figure <= box->maximum()) {
        box->setValue(figure);
        return true;
    }
    ShowFailure(CalculatedRangeMessage(box->caption(), txt::numberText(figure), box->minimum(), box->maximum()),
                Failure::Refusal);
    return false;
}
