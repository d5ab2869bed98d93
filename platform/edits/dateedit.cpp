#include "platform/edits/dateedit.h"

#include <QCalendarWidget>
#include <QChildEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <utility>

namespace edits {

namespace {

// The regional short date with a four-digit year.
QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// The widest of the texts one year of days gives in a format: every weekday
// falls in every month, and the days run to 31. Kept per format and font,
// so a window with many date boxes measures once.
QString widestDateText(const QString& format, const QFontMetrics& fm, const QString& fontKey) {
    static QHash<QString, QString> widest;
    const QString key = format + u'\n' + fontKey + u'\n' + QLocale().name();
    const auto found = widest.constFind(key);
    if (found != widest.constEnd()) return *found;
    const QLocale locale;
    QString best;
    int bestWidth = -1;
    for (QDate day(2028, 1, 1); day.year() == 2028; day = day.addDays(1)) {
        const QString text = locale.toString(day, format);
        const int width = fm.horizontalAdvance(text);
        if (width > bestWidth) {
            bestWidth = width;
            best = text;
        }
    }
    widest.insert(key, best);
    return best;
}

// Whether a one-digit day or month may still take a digit and stay within
// 1..top: "1" may (10 to 12), "4" as a month may not.
bool takesAnotherDigit(const QString& digits, int top) {
    if (digits.size() >= 2) return false;
    const int typed = digits.toInt();
    for (int next = typed * 10; next <= typed * 10 + 9; ++next)
        if (next >= 1 && next <= top) return true;
    return false;
}

bool isMonthName(const QString& typed, const QLocale& locale, QLocale::FormatType kind) {
    for (int month = 1; month <= 12; ++month)
        if (typed.compare(locale.monthName(month, kind), Qt::CaseInsensitive) == 0 ||
            typed.compare(locale.standaloneMonthName(month, kind), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

bool typedSectionFinished(QDateTimeEdit::Section section, const QString& text, int at, const QString& format,
                          const QLocale& locale) {
    if (at < 0 || at >= text.size()) return false;
    const bool digits = text.at(at).isDigit();
    if (!digits && !text.at(at).isLetter()) return false;
    // The section is the run of digits (or letters) around the typed character.
    const auto same = [digits](QChar c) { return digits ? c.isDigit() : c.isLetter(); };
    int from = at, to = at + 1;
    while (from > 0 && same(text.at(from - 1))) --from;
    while (to < text.size() && same(text.at(to))) ++to;
    const QString typed = text.mid(from, to - from);

    switch (section) {
    case QDateTimeEdit::YearSection: {
        const qsizetype y = format.indexOf(u'y');
        int width = 0;
        while (y >= 0 && y + width < format.size() && format.at(y + width) == u'y') ++width;
        return digits && typed.size() >= (width >= 4 ? 4 : 2);
    }
    case QDateTimeEdit::MonthSection:
        if (format.contains(QStringLiteral("MMM")))
            return !digits && isMonthName(typed, locale,
                                          format.contains(QStringLiteral("MMMM")) ? QLocale::LongFormat
                                                                                  : QLocale::ShortFormat);
        return digits && !takesAnotherDigit(typed, 12);
    case QDateTimeEdit::DaySection: {
        // The days of the month the text shows; any month's while it reads as no date.
        const QDate shown = locale.toDate(text, format);
        return digits && !takesAnotherDigit(typed, shown.isValid() ? shown.daysInMonth() : 31);
    }
    default:
        return false;
    }
}

QString DateEdit::longestText() const {
    return widestDateText(displayFormat(), fontMetrics(), font().key());
}

QSize DateEdit::sizeHint() const {
    // The base hint is made for the texts of the smallest and largest dates;
    // it grows by what the longest date needs beyond them.
    QSize hint = QDateEdit::sizeHint();
    const QFontMetrics fm = fontMetrics();
    const int base = std::max(fm.horizontalAdvance(textFromDateTime(minimumDateTime()) + u' '),
                              fm.horizontalAdvance(textFromDateTime(maximumDateTime()) + u' '));
    const int wanted = fm.horizontalAdvance(longestText() + u' ');
    if (wanted > base) hint.rwidth() += wanted - base;
    return hint;
}

QSize DateEdit::minimumSizeHint() const { return sizeHint(); }

DateEdit::DateEdit(QWidget* parent) : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat());
    setMinimumDate(QDate(1753, 1, 1));
    // Typed text becomes the date when it is finished, not at each key.
    setKeyboardTracking(false);
    committed_ = date();
    // Enter or leaving the box finishes what was typed.
    connect(this, &QDateEdit::editingFinished, this, [this] {
        if (!goingAway_) finish();
    });
}

QCalendarWidget* DateEdit::calendarWidget() {
    QCalendarWidget* calendar = QDateEdit::calendarWidget();
    if (!calendarMade_) {
        calendarMade_ = true;
        // The drop-down calendar sets the box's date as its selection moves;
        // a day clicked (or Enter) is the pick. Moving through the days with
        // the keys only browses.
        for (auto pick : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
            connect(calendar, pick, this, [this](const QDate& day) {
                if (day == date()) finish(true);
            });
    }
    return calendar;
}

bool DateEdit::event(QEvent* event) {
    // The box makes its drop-down on first use and polishes it before it shows.
    if (event->type() == QEvent::ChildPolished && !calendarMade_) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType() && static_cast<QWidget*>(child)->windowType() == Qt::Popup) calendarWidget();
    }
    // A shortcut pressed while typing (a button's Alt+letter, which takes no
    // focus) acts on the date typed, as leaving the box would.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::AltModifier && key->key() != Qt::Key_Alt) {
            interpretText();
            finish();
        }
    }
    return QDateEdit::event(event);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const QString key = event->text();
    const bool inserts = key.size() == 1 && key.at(0).isLetterOrNumber() &&
                         !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const Section section = currentSection();
    const QString before = text();
    QLineEdit* edit = lineEdit();
    // What follows the typed character stays as it was: counted from the end,
    // it finds the character even when the box rewrites what comes before
    // (a leading zero, the weekday of the new date).
    const int tail = int(before.size()) - (edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition());
    QDateEdit::keyPressEvent(event);
    const QString after = text();
    const int at = int(after.size()) - tail - 1;
    if (!inserts || after == before || at < 0 || after.at(at).toLower() != key.at(0).toLower()) return;
    if (!typedSectionFinished(section, after, at, displayFormat(), locale())) {
        // A weekday rewritten to a name of another length ("Wednesday" to
        // "Sunday") leaves the box's cursor off the digit, and the next digit
        // would land in another section: the cursor goes back behind it.
        if (edit->hasSelectedText() || edit->cursorPosition() != at + 1) {
            edit->deselect();
            edit->setCursorPosition(at + 1);
        }
        return;
    }
    QString shown = after;
    int pos = edit->cursorPosition();
    if (validate(shown, pos) != QValidator::Acceptable) return;  // no date yet: Enter or leaving decides
    interpretText();
    finish();
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    // A box losing the focus as its window closes reports nothing: the
    // window goes without acting on a half-typed date. (The window is marked
    // hidden before its hiding moves the focus.) A box whose page is put away
    // in a window that stays was left, as by a click elsewhere.
    const bool goingAway = std::exchange(goingAway_, window()->isHidden());
    QDateEdit::focusOutEvent(event);
    goingAway_ = goingAway;
}

void DateEdit::stepBy(int steps) {
    // Each step of the arrows, the keys or the wheel is a finished date.
    QDateEdit::stepBy(steps);
    finish();
}

void DateEdit::finish(bool picked) {
    const bool moved = date() != committed_;
    if (!moved && !picked) return;
    // Noted before the handlers run: a question they ask takes the focus, and
    // the box, left, has nothing more to report.
    committed_ = date();
    const QDate day = committed_;
    if (moved) emit change();
    emit dateSelected(day);
}

void DateEdit::setValue(const QDate& day) {
    if (day.isValid()) setDate(day);
    committed_ = date();
    emit change();
}

}  // namespace edits
