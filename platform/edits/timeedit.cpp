/*
 * Keeps a line edit's text as a 12-hour time: parseTime() reads whatever was typed and timeText()
 * writes it back in the box's form. committed_ holds the last accepted text; commit() runs on
 * Enter and on leaving the box, restores committed_ when the typed text is no time, and runs
 * change() only when the normalized text differs from it. show() writes a time and updates
 * committed_ without signalling, and setText(), setTime() and arrow stepping run change() after
 * it.
 */
#include "platform/edits/timeedit.h"

#include "platform/edits/sharedvalidator.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace edits {

TimeEdit::TimeEdit(QWidget* parent) : QLineEdit(parent) {
    // The validator limits only the characters and the length to 12; parseTime() decides whether
    // the text is a time.
    setValidator(sharedValidator(QStringLiteral("[0-9: .aApPmM]{0,12}")));
    connect(this, &QLineEdit::returnPressed, this, &TimeEdit::commit);
}

QTime TimeEdit::parseTime(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^\\s*(\\d{1,2})(?:[:.]?(\\d{2}))?(?:[:.](\\d{2}))?\\s*([aApP])?\\.?\\s*[mM]?\\.?\\s*$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QTime();
    // "930p" and "2130" read as 9:30 PM and 21:30: the minutes are the last two digits.
    const QRegularExpressionMatch m = form.match(trimmed);
    if (!m.hasMatch()) return QTime();
    const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString half = m.captured(4).toUpper();
    // With a half, 12 A gives 0, 12 P stays 12 and 9 P gives 21; "13 pm" is no time.
    int hour = m.captured(1).toInt();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12) return QTime();
        if (half == QLatin1String("A") && hour == 12) hour = 0;
        if (half == QLatin1String("P") && hour != 12) hour += 12;
    }
    // Without a half, hours run up to 23, so "24:00" is no time.
    if (hour > 23 || minute > 59 || second > 59) return QTime();
    return QTime(hour, minute, second);
}

QString TimeEdit::timeText(const QTime& time, bool withSeconds) {
    if (!time.isValid()) return QString();
    // Hour 0 shows as 12 AM, hour 13 as 1 PM.
    const int h12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    QString text = QString::number(h12) + QLatin1Char(':') + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
    if (withSeconds) text += QLatin1Char(':') + QStringLiteral("%1").arg(time.second(), 2, 10, QLatin1Char('0'));
    return text + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

void TimeEdit::show(const QTime& time) {
    // Text shown from code becomes the last good text, so commit() restores it and compares
    // against it.
    committed_ = timeText(time, seconds_);
    QLineEdit::setText(committed_);
}

void TimeEdit::setText(const QString& text) {
    show(parseTime(text));
    emit change();
}

void TimeEdit::setTime(const QTime& time) {
    show(time);
    emit change();
}

void TimeEdit::setShowSeconds(bool on) {
    seconds_ = on;
    show(time());
}

void TimeEdit::commit() {
    const QString typed = QLineEdit::text();
    const QTime t = parseTime(typed);
    // An empty box is a valid answer: timeText() of the invalid time is empty, so the box is
    // cleared and committed.
    if (!t.isValid() && !typed.trimmed().isEmpty()) {
        QLineEdit::setText(committed_);  // no time: the last good text stays
        return;
    }
    const QString normal = timeText(t, seconds_);
    QLineEdit::setText(normal);
    // Enter followed by leaving the box commits twice; the second finds the same text and runs
    // nothing.
    if (normal == committed_) return;
    committed_ = normal;
    emit change();
}

void TimeEdit::focusOutEvent(QFocusEvent* event) {
    commit();
    QLineEdit::focusOutEvent(event);
}

void TimeEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int step = event->key() == Qt::Key_Up ? 1 : -1;
    QTime t = parseTime(QLineEdit::text());
    const int cursor = cursorPosition();
    if (!t.isValid()) {
        // An empty or unreadable box steps to 0:00, shown as 12:00 AM, whichever arrow is pressed.
        t = QTime(0, 0);
    } else {
        const QString shown = timeText(t, seconds_);
        const int colon = shown.indexOf(QLatin1Char(':'));
        const int blank = shown.indexOf(QLatin1Char(' '));
        // The cursor is measured against the normalized text: in "9:30 AM" the colon is at 1 and
        // the blank at 4, so positions 0 to 1 step the hour, 2 to 4 the minutes, and later ones
        // AM/PM. With seconds shown, the seconds also step the minutes.
        if (cursor <= colon)
            t = t.addSecs(step * 3600);
        else if (cursor <= blank)
            t = t.addSecs(step * 60);
        else
            t = t.addSecs(12 * 3600);
    }
    show(t);
    // The new text can be shorter, as "10:00 AM" stepping down to "9:00 AM", so the old cursor
    // position is clamped to its length.
    setCursorPosition(std::min(cursor, int(QLineEdit::text().size())));
    emit change();
}

}  // namespace edits
