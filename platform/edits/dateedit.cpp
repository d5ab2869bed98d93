#include "platform/edits/dateedit.h"

#include "platform/controlevents.h"

#include <QCalendarWidget>
#include <QLocale>

namespace edits {

namespace {

// The regional short date with a four-digit year.
QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

}  // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat());
    setMinimumDate(QDate(1753, 1, 1));
    committed_ = date();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!quiet_) emit change();
    });
    // The drop-down calendar sets the box's date first, then reports the pick.
    connect(calendarWidget(), &QCalendarWidget::clicked, this, [this](const QDate& day) {
        if (day != date()) return;
        committed_ = day;
        emit dateSelected(day);
    });
    connect(this, &QDateEdit::editingFinished, this, [this] {
        if (date() == committed_) return;
        committed_ = date();
        emit dateSelected(committed_);
    });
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
