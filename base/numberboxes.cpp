#include "base/numberboxes.h"

#include "base/failure.h"
#include "platform/edits/numberedit.h"
#include "platform/text/numtext.h"

QString NumberRangeMessage(const QString& caption, double minimum, double maximum) {
    return QStringLiteral("%1 takes a number from %2 to %3.")
        .arg(caption, txt::numberText(minimum), txt::numberText(maximum));
}

bool NumbersFit(const std::vector<NumberBox>& boxes) {
    for (const NumberBox& b : boxes) {
        if (b.box->fits()) continue;
        ShowFailure(NumberRangeMessage(b.caption, b.box->minimum(), b.box->maximum()), Failure::Refusal);
        if (b.box->isVisible()) {
            b.box->setFocus();
            b.box->selectAll();
        }
        return false;
    }
    return true;
}
