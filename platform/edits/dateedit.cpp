#include "platform/edits/dateedit.h"

#include "platform/controlevents.h"

#include <QCalendarWidget>
#include <QChildEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLocale>
#include <algorithm>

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

}  // namespace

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
    committed_ = date();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!quiet_) emit change();
    });
    connect(this, &QDateEdit::editingFinished, this, [this] {
        if (date() == committed_) return;
        committed_ = date();
        emit dateSelected(committed_);
    });
}

QCalendarWidget* DateEdit::calendarWidget() {
    QCalendarWidget* calendar = QDateEdit::calendarWidget();
    if (!calendarMade_) {
        calendarMade_ = true;
        // The drop-down calendar sets the box's date first, then reports the pick.
        connect(calendar, &QCalendarWidget::clicked, this, [this](const QDate& day) {
            if (day != date()) return;
            committed_ = day;
            emit dateSelected(day);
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
    return QDateEdit::event(event);
}

void DateEdit::setValue(const QDate& day) {
    {
        ctl::Quiet quiet(quiet_);
        if (day.isValid()) setDate(day);
        committed_ = date();
    }
    emit change();
}

}  // namespace edits
