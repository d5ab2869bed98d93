/*
 * Builds the cell texts of the Feel Well, Readings and Medication grids from the days and entries
 * the model lists. Readings and Medication share entryTable, which differs only in whether a value
 * counts by its number or by its dose text passing numericDose. Wake-up times are turned into
 * minutes after midnight, summed, and the average is turned back into a time text. Each table
 * converts its stored times of day through its own TimeTexts cache. entryNames reads the names
 * that fill the Readings and Medication filters.
 */
#include "summary/wellnesstables.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QHash>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace summary {

namespace {

const QString Hours = QStringLiteral(" hours");

QString plainNumber(double v) { return txt::numberText(v); }
// Rounded to one decimal, a half to the even digit: 2.25 gives "2.2".
QString roundedTenth(double v) { return plainNumber(txt::roundHalfEven(v, 1)); }

// Journals repeat a handful of times of day: each is converted once.
class TimeTexts {
public:
    // A stored time is converted the first time it is seen; later lookups of the same text reuse
    // that result.
    const QString& operator()(const QString& stored) {
        auto found = texts_.constFind(stored);
        if (found == texts_.constEnd()) found = texts_.insert(stored, longTimeText(stored));
        return *found;
    }

private:
    QHash<QString, QString> texts_;
};

using Listed = std::vector<const JournalEntry*>;

EntryTable entryTable(const Listed& entries, qint64 days, bool doses) {
    EntryTable t;
    TimeTexts time;
    double total = 0;
    qint64 items = 0;
    for (const JournalEntry* e : entries) {
        QString value;
        if (doses) {
            // A dose shows as typed, but it adds to the total and the item count only when its
            // text is a number: doses "200", "1 tab" and "100" give a total of 300 over 2 items,
            // so "150" per item.
            value = e->dose;
            double dose = 0;
            if (numericDose(e->dose, &dose)) {
                total += dose;
                ++items;
            }
        } else {
            // A missing reading shows and counts as 0 but still counts as an item.
            value = plainNumber(e->value.value_or(0));
            total += e->value.value_or(0);
            ++items;
        }
        t.rows.push_back({txt::isoDate(e->day), time(e->time), e->name, value});
    }
    t.total = plainNumber(total);
    // An empty list skips both divisions and shows "0" for both averages.
    if (entries.empty()) {
        t.perDay = t.perItem = QStringLiteral("0");
        return t;
    }
    // Divided by the days of the range, not the days with entries: a total of 21 over a 7-day
    // range gives "3".
    t.perDay = roundedTenth(total / double(days));
    // Items can be 0 with entries present when no dose is a number.
    t.perItem = items > 0 ? roundedTenth(total / double(items)) : QStringLiteral("0");
    return t;
}

}  // namespace

QString answerText(bool yes, const QString& reason) {
    if (reason.isEmpty()) return yes ? QStringLiteral("Yes.") : QStringLiteral("No.");
    return (yes ? QStringLiteral("Yes, ") : QStringLiteral("No, ")) + reason;
}

QString longTimeText(const QString& stored) {
    // The forms are tried in order, 12-hour first; the first valid one wins, and a text none of
    // them reads comes back untrimmed.
    const QString t = stored.trimmed();
    for (const char* form : {"h:mm AP", "h:mm:ss AP", "H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(form));
        if (time.isValid()) return txt::longTime(time);
    }
    return stored;
}

std::optional<int> wakeupMinutes(const QString& wakeup) {
    if (wakeup.size() < 3) return std::nullopt;
    // The last three characters, the blank and AM or PM, are dropped, and a one-digit hour gets a
    // leading 0. "6:30 PM" becomes "06:30", hour 6 plus 12, so 1110 minutes; "12:15 AM" gives hour
    // 0, so 15.
    QString t = wakeup.left(wakeup.size() - 3);
    if (t.size() == 4) t.prepend(u'0');
    if (t == u"00:00") return std::nullopt;
    int hours = int(txt::val(t.mid(0, 2)));
    const int minutes = int(txt::val(t.mid(3, 2)));
    const QString half = wakeup.right(2);
    if (half.compare(QStringLiteral("PM"), Qt::CaseInsensitive) == 0 && hours != 12) hours += 12;
    if (half.compare(QStringLiteral("AM"), Qt::CaseInsensitive) == 0 && hours == 12) hours = 0;
    return hours * 60 + minutes;
}

QString averageWakeup(qint64 minutes, qint64 count) {
    if (count <= 0) return {};
    // Rounded once, a half up as the minutes' pattern did.
    const qint64 m = qint64(std::floor(double(minutes) / double(count) + 0.5));
    const qint64 h = m / 60;
    const bool pm = h >= 12;
    // Hour 12 stays 12 and reads PM, and hour 0 stays 00 and reads AM, so only an average under
    // one minute past midnight starts with "00:00".
    const qint64 shown = h > 12 ? h - 12 : h;
    const QString text = QStringLiteral("%1:%2 %3")
                             .arg(shown, 2, 10, QLatin1Char('0'))
                             .arg(m % 60, 2, 10, QLatin1Char('0'))
                             .arg(pm ? QStringLiteral("PM") : QStringLiteral("AM"));
    return text.startsWith(QStringLiteral("00:00")) ? QString() : text;
}

FeelWellTable feelWellTable(const Model& model) {
    FeelWellTable t;
    TimeTexts time;
    double sleep = 0;
    qint64 sleepDays = 0, wakeDays = 0, wakeMinutes = 0;
    const std::vector<const WellnessDay*> days = model.listedWellness();
    for (const WellnessDay* w : days) {
        const double hours = w->sleep.value_or(0);
        t.rows.push_back({txt::isoDate(w->day), answerText(w->feelWell, w->feelWellReason),
                          answerText(w->accomplish, w->accomplishReason), plainNumber(hours), time(w->wakeup)});
        sleep += hours;
        // Total sleep counts every day but the average only days with sleep: 8, 0 and 7 hours give
        // "15 hours" and 15 / 2 = "7.5 hours".
        if (hours != 0) ++sleepDays;
        // Only days whose wake-up time parses count toward the average wake-up.
        if (const std::optional<int> m = wakeupMinutes(w->wakeup)) {
            ++wakeDays;
            wakeMinutes += *m;
        }
    }
    t.totalSleep = plainNumber(sleep) + Hours;
    if (sleepDays == 0) {
        t.averageSleep = QStringLiteral("0") + Hours;
    } else {
        const double a = sleep / double(sleepDays);
        t.averageSleep = roundedTenth(a) + (txt::toWhole(a) == 1 ? QStringLiteral(" hour") : Hours);
    }
    t.averageWakeup = averageWakeup(wakeMinutes, wakeDays);
    return t;
}

EntryTable readingsTable(const Model& model) { return entryTable(model.listedReadings(), model.range.days(), false); }

EntryTable medicationTable(const Model& model) {
    return entryTable(model.listedMedications(), model.range.days(), true);
}

bool numericDose(const QString& dose, double* value) {
    const QString t = dose.trimmed();
    // The separator is the default locale's: in a locale with a comma, "2,5" passes and "2.5" does
    // not.
    const QChar point = QLocale().decimalPoint().front();
    int i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    int digits = 0;
    bool pointSeen = false;
    for (; i < t.size(); ++i) {
        // Only ASCII digits count. A second separator, a blank inside or any other character fails
        // the text, and at least one digit is needed, so "+" or "." alone fail.
        if (t[i].isDigit() && t[i].unicode() < 128) ++digits;
        else if (t[i] == point && !pointSeen) pointSeen = true;
        else return false;
    }
    if (digits == 0) return false;
    if (value) {
        QString plainText = t;
        plainText.replace(point, u'.');
        *value = plainText.toDouble();
    }
    return true;
}

EntryNames entryNames(const db::Database& user, const QString& athlete) {
    EntryNames names;
    for (const db::Row r : user.select(QStringLiteral("SELECT DISTINCT Reading, \"Type\" FROM wellness_readings "
                                                      "WHERE User_ID = ? ORDER BY Reading"),
                                       {athlete.toLongLong()})) {
        // A Type of 0 makes a reading; a null or any other Type makes a medication.
        QStringList& list = !r.isNull(1) && r.integer(1) == 0 ? names.readings : names.medications;
        // Medications of two other types share a name once.
        if (list.isEmpty() || list.back().compare(r.text(0), Qt::CaseInsensitive) != 0) list << r.text(0);
    }
    return names;
}

}  // namespace summary
