#include "platform/edits/numberedit.h"

#include "platform/controlevents.h"
#include "platform/edits/sharedvalidator.h"
#include "platform/text/numtext.h"

#include <QFocusEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace edits {

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
    updateValidator();
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!quiet_) emit change();
    });
    connect(this, &QLineEdit::editingFinished, this, &NumberEdit::clampToRange);
}

double NumberEdit::value() const {
    // txt::val gives infinity for a number past the double range; never NaN.
    return std::clamp(txt::val(text()), min_, max_);
}

bool NumberEdit::fits() const {
    if (isNull()) return true;
    const double v = txt::val(text());
    return std::isfinite(v) && v >= min_ && v <= max_;
}

qint64 NumberEdit::wholeValue() const { return txt::toWhole(value()); }

void NumberEdit::setValue(double value) {
    const QString shown = decimals_ >= 0 ? QString::number(value, 'f', decimals_) : QString::number(value, 'g', 15);
    setText(shown);
}

void NumberEdit::setNull() { setText(QString()); }

void NumberEdit::setText(const QString& text) {
    {
        ctl::Quiet quiet(quiet_);
        QLineEdit::setText(text);
    }
    emit change();
}

void NumberEdit::setRange(double minimum, double maximum) {
    min_ = std::min(minimum, maximum);
    max_ = std::max(minimum, maximum);
    updateValidator();
}

void NumberEdit::updateValidator() {
    // Digits with one decimal point; a sign only when negative values are allowed.
    const QValidator* wanted =
        sharedValidator(min_ < 0 ? QStringLiteral("-?\\d*\\.?\\d*") : QStringLiteral("\\d*\\.?\\d*"));
    if (validator() != wanted) setValidator(wanted);
}

void NumberEdit::clampToRange() {
    if (isNull()) return;
    const double v = txt::val(text());
    if (v < min_)
        setValue(min_);
    else if (v > max_)
        setValue(max_);
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the mouse press that gave the focus has placed the cursor.
    if (selectAll_) QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace edits
