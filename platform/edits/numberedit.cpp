#include "platform/edits/numberedit.h"

#include "platform/controlevents.h"
#include "platform/edits/sharedvalidator.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace edits {

QString rangeMessage(const QString& caption, double minimum, double maximum) {
    return QStringLiteral("%1 takes a number from %2 to %3.")
        .arg(caption, txt::numberText(minimum), txt::numberText(maximum));
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
    updateValidator();
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!quiet_) emit change();
    });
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

QString NumberEdit::caption() const {
    if (!caption_.isEmpty()) return caption_;
    if (parentWidget()) {
        for (const QLabel* label : parentWidget()->findChildren<QLabel*>()) {
            if (label->buddy() != this) continue;
            QString text = label->text();
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            text = text.trimmed();
            while (text.endsWith(u':')) text.chop(1);
            if (!text.isEmpty()) return text;
        }
    }
    return QStringLiteral("This box");
}

bool NumberEdit::refuse() {
    if (fits()) return true;
    {
        // The message box takes the focus from the box: that is no leaving of it.
        ctl::Quiet showing(refusing_);
        msg::info(rangeMessage(caption(), min_, max_));
    }
    if (isVisible()) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    }
    return false;
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the mouse press that gave the focus has placed the cursor; not
    // when the focus has moved on meanwhile (a refused box took it back).
    if (selectAll_)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) selectAll();
        });
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (refusing_ || fits()) return;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::MouseFocusReason:
        // Refused once the focus has arrived where the athlete sent it.
        leftBy_ = event->reason();
        QTimer::singleShot(0, this, &NumberEdit::refuseOnLeaving);
        break;
    default:
        // Another window, a menu or a pop-up: the box waits as it was.
        break;
    }
}

void NumberEdit::refuseOnLeaving() {
    const QWidget* now = QApplication::focusWidget();
    if (fits() || hasFocus() || !isVisible() || !now || now->window() != window()) return;
    // A click on a button or into a list is the button's or the list's to
    // answer: it saves after checking the box, cancels, or fills the box anew.
    if (leftBy_ == Qt::MouseFocusReason &&
        (qobject_cast<const QAbstractButton*>(now) || qobject_cast<const QAbstractItemView*>(now)))
        return;
    refuse();
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    // Enter with a number that does not fit stops here: the default button
    // would act on it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !fits()) {
        event->accept();
        refuse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace edits
