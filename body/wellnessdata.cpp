/*
 * Reads and writes the wellness journal in two tables: the one-per-day Wellness answers, bound
 * with the athlete id as text, and the wellness_readings entries, bound with it as a number
 * through numericId. Readings and medications share wellness_readings and are told apart only by
 * the Type column (0 reading, 1 medication), which every statement on that table sets or filters.
 * Entries are addressed by rowid after dayEntries has loaded them, so changeEntry and deleteEntry
 * need the id it returned. copyEntries and saveWellness each run their reads and writes inside one
 * db::Transaction.
 */
#include "body/wellnessdata.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

namespace body {

namespace {

QString dateText(const QDate& day) { return txt::isoDate(day); }

// wellness_readings keeps User_ID as a number; an id that is not digits gives 0 here.
qint64 numericId(const QString& userId) { return userId.toLongLong(); }

// A NULL column gives no answer at all instead of false, so loadWellness can tell "not answered"
// from "No".
std::optional<bool> optionalFlag(const db::Row& r, const QString& column) {
    if (r.isNull(column)) return std::nullopt;
    return r.flag(column);
}

// Doubles go through txt::numberText and every other type uses QVariant's own text; an invalid or
// NULL cell gives an empty string.
QString cellText(const db::Row& r, int column) {
    const QVariant v = r.value(column);
    if (!v.isValid() || v.isNull()) return {};
    return v.typeId() == QMetaType::Double ? txt::numberText(v.toDouble()) : v.toString();
}

// The points of a query of (date, value) rows, read as they come.
std::vector<SeriesPoint> series(const db::Database& user, const QString& sql, const db::Params& params) {
    std::vector<SeriesPoint> points;
    // Column 0 is read as the date and column 1 as the number, so each query passed here must
    // select exactly that pair, in that order.
    user.forEachRow(sql, params, [&points](const db::RowCursor& r) { points.push_back({r.date(0), r.number(1)}); });
    return points;
}

}  // namespace

const QStringList& readingKinds() {
    static const QStringList kinds{
        QStringLiteral("Glucose - mmol/l"),           QStringLiteral("Glucose - ml/dl"),
        QStringLiteral("Body Temperature - Celcius"), QStringLiteral("Body Temperature - Farenheit"),
        QStringLiteral("Blood Pressure - sys/dias"),  QStringLiteral("Blood Pressure - systolic"),
        QStringLiteral("Blood Pressure - diastolic"), QStringLiteral("Cholesterol HDL - mg/dl"),
        QStringLiteral("Cholesterol LDL - mg/dl"),    QStringLiteral("Cholesterol Total - mg/dl"),
        QStringLiteral("Resting Heart Rate - bpm"),   QStringLiteral("Weight - kg"),
        QStringLiteral("Weight - lbs"),               QStringLiteral("Triglycerides - mg/dl"),
        QStringLiteral("Uric Acid"),                  QStringLiteral("PSA"),
        QStringLiteral("Testosterone")};
    return kinds;
}

QString restingHeartRateKind() { return QStringLiteral("Resting Heart Rate - bpm"); }

std::optional<WellnessRecord> loadWellness(const db::Database& user, const QString& userId, const QDate& day) {
    // When an old file holds several rows for the day, only the earliest one (lowest rowid) is
    // read, the same row saveWellness changes.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM Wellness WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId, dateText(day)});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    WellnessRecord w;
    w.feelWell = optionalFlag(r, QStringLiteral("FeelWell"));
    w.feelWellReason = r.text(QStringLiteral("txtFeelWell"));
    w.accomplish = optionalFlag(r, QStringLiteral("Accomplish"));
    w.accomplishReason = r.text(QStringLiteral("txtAccomplish"));
    w.sleep = r.number(QStringLiteral("sleep"));
    w.wakeup = r.text(QStringLiteral("wakeup"));
    return w;
}

void saveWellness(db::Database& user, const QString& userId, const QDate& day, const WellnessRecord& record) {
    db::Transaction t(user);
    // Looks for the same earliest row that loadWellness reads, so a save changes the row that was
    // shown.
    const QVariant row = user.scalar(
        QStringLiteral("SELECT rowid FROM Wellness WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId, dateText(day)});
    qint64 id = 0;
    if (row.isValid()) {
        id = row.toLongLong();
    } else {
        // A new row gets only the keys; the UPDATE below then fills it the same way it changes an
        // existing row.
        user.exec(QStringLiteral("INSERT INTO Wellness (User_ID, \"Date\") VALUES (?, ?)"), {userId, dateText(day)});
        id = user.lastInsertId();
    }
    user.exec(QStringLiteral("UPDATE Wellness SET txtFeelWell = ?, txtAccomplish = ?, sleep = ?, wakeup = ? "
                             "WHERE rowid = ?"),
              {record.feelWellReason.trimmed(), record.accomplishReason.trimmed(), record.sleep,
               record.wakeup.trimmed(), id});
    // The flags are written in their own statements so that an unanswered flag leaves the stored
    // column untouched.
    if (record.feelWell)
        user.exec(QStringLiteral("UPDATE Wellness SET FeelWell = ? WHERE rowid = ?"), {*record.feelWell, id});
    if (record.accomplish)
        user.exec(QStringLiteral("UPDATE Wellness SET Accomplish = ? WHERE rowid = ?"), {*record.accomplish, id});
    t.commit();
}

int deleteWellness(db::Database& user, const QString& userId, const QDate& day) {
    // Unlike the load and save, this removes every row of the day, and exec's result is the number
    // of rows deleted.
    return user.exec(QStringLiteral("DELETE FROM Wellness WHERE User_ID = ? AND \"Date\" = ?"),
                     {userId, dateText(day)});
}

int wellnessEntriesOn(const db::Database& user, const QString& userId, const QDate& day) {
    return int(user.scalar(QStringLiteral("SELECT count(*) FROM Wellness WHERE User_ID = ? AND \"Date\" = ?"),
                           {userId, dateText(day)})
                   .toLongLong());
}

std::optional<QDate> latestWellnessDate(const db::Database& user, const QString& userId) {
    // ISO "YYYY-MM-DD" text sorts in date order, so the text DESC ordering gives the newest day; a
    // stored date that does not parse gives none.
    const QVariant v = user.scalar(
        QStringLiteral("SELECT \"Date\" FROM Wellness WHERE User_ID = ? ORDER BY \"Date\" DESC LIMIT 1"), {userId});
    if (!v.isValid()) return std::nullopt;
    const QDate d = txt::parseIsoDate(v.toString());
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString WellnessEntry::line() const {
    // A reading shows its number through txt::numberText; a medication shows its dose text as
    // stored.
    const QString third = type == EntryType::Reading ? txt::numberText(value) : dose;
    return name + u'\t' + time + u'\t' + third;
}

std::vector<WellnessEntry> dayEntries(const db::Database& user, const QString& userId, const QDate& day,
                                      EntryType type) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT rowid, Reading, \"time\", \"Value\", dose FROM wellness_readings "
                       "WHERE User_ID = ? AND \"Date\" = ? AND \"Type\" = ? ORDER BY Reading, \"time\", rowid"),
        {numericId(userId), dateText(day), int(type)});
    std::vector<WellnessEntry> entries;
    entries.reserve(rows.size());
    for (const db::Row r : rows) {
        WellnessEntry e;
        e.id = r.integer(0);
        e.type = type;
        e.name = r.text(1);
        e.time = r.text(2);
        e.value = r.number(3);
        e.dose = r.text(4);
        entries.push_back(e);
    }
    return entries;
}

qint64 addEntry(db::Database& user, const QString& userId, const QDate& day, const WellnessEntry& e) {
    const bool reading = e.type == EntryType::Reading;
    // A reading stores its value and a NULL dose, a medication its dose and a NULL value, so only
    // the column of its type is filled.
    user.exec(QStringLiteral("INSERT INTO wellness_readings (User_ID, \"Date\", \"time\", Reading, \"Value\", dose, "
                             "\"Type\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {numericId(userId), dateText(day), e.time, e.name, reading ? QVariant(e.value) : QVariant(),
               reading ? QVariant() : QVariant(e.dose), int(e.type)});
    return user.lastInsertId();
}

bool changeEntry(db::Database& user, const QDate& day, const WellnessEntry& e) {
    const bool reading = e.type == EntryType::Reading;
    // The row is found by rowid alone, not by athlete; the result is false when no row has that
    // id.
    return user.exec(QStringLiteral("UPDATE wellness_readings SET \"Date\" = ?, \"time\" = ?, Reading = ?, "
                                    "\"Value\" = ?, dose = ?, \"Type\" = ? WHERE rowid = ?"),
                     {dateText(day), e.time, e.name, reading ? QVariant(e.value) : QVariant(),
                      reading ? QVariant() : QVariant(e.dose), int(e.type), e.id}) > 0;
}

bool deleteEntry(db::Database& user, qint64 id) {
    return user.exec(QStringLiteral("DELETE FROM wellness_readings WHERE rowid = ?"), {id}) > 0;
}

int copyEntries(db::Database& user, const QString& userId, const QDate& from, const QDate& to) {
    // Copying a day onto itself returns 0 at once without opening a transaction.
    if (from == to) return 0;
    db::Transaction t(user);
    int copied = 0;
    for (EntryType type : {EntryType::Reading, EntryType::Medication}) {
        // Readings are copied before medications; within each type, entries come in dayEntries
        // order (name, time, rowid).
        for (const WellnessEntry& e : dayEntries(user, userId, from, type)) {
            // The check is per type and name on the target day and runs before each insert, so two
            // same-named entries on `from` give only the first one, the earliest by time text. A
            // reading and a medication with the same name are both copied.
            const bool present =
                user.scalar(QStringLiteral("SELECT 1 FROM wellness_readings WHERE User_ID = ? AND \"Date\" = ? "
                                           "AND \"Type\" = ? AND Reading = ? LIMIT 1"),
                            {numericId(userId), dateText(to), int(type), e.name})
                    .isValid();
            if (present) continue;
            addEntry(user, userId, to, e);
            ++copied;
        }
    }
    t.commit();
    return copied;
}

bool setRestingHeartRate(db::Database& user, const QString& userId, double beatsPerMinute) {
    // The reading itself is kept by the caller; only a pulse goes into the profile.
    if (!(beatsPerMinute >= MinRestingPulse && beatsPerMinute <= MaxRestingPulse)) return false;
    // The pulse is written as a whole number from txt::toWhole; the result is false when the
    // athlete has no hrm_info row.
    return user.exec(QStringLiteral("UPDATE hrm_info SET RESTING_HR = ? WHERE User_ID = ?"),
                     {txt::toWhole(beatsPerMinute), userId}) > 0;
}

std::vector<SeriesPoint> sleepSeries(const db::Database& user, const QString& userId, const QDate& from,
                                     const QDate& to) {
    return series(user,
                  QStringLiteral("SELECT \"Date\", sleep FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN ? "
                                 "AND ? ORDER BY \"Date\""),
                  {userId, dateText(from), dateText(to)});
}

std::vector<SeriesPoint> readingSeries(const db::Database& user, const QString& userId, const QString& kind,
                                       const QDate& from, const QDate& to) {
    return series(user,
                  QStringLiteral("SELECT \"Date\", \"Value\" FROM wellness_readings WHERE User_ID = ? AND Reading = ? "
                                 "AND \"Date\" BETWEEN ? AND ? AND \"Type\" = 0 ORDER BY \"Date\""),
                  {numericId(userId), kind, dateText(from), dateText(to)});
}

std::optional<WellnessPageRow> wellnessPageRow(const db::Database& user, const QString& userId, const QDate& day) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM Wellness WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId, dateText(day)});
    // Columns are read by position up to 7, so a result with fewer than eight columns gives no row
    // instead of reading past its end.
    if (rows.empty() || rows.columnCount() < 8) return std::nullopt;
    const db::Row r = rows.first();
    // By position: 2 FeelWell, 3 its reason, 4 Accomplish, 5 its reason, 6 sleep, 7 wakeup.
    WellnessPageRow p;
    // Only a stored non-zero value counts as true; NULL and 0 both give false.
    p.feelWell = !r.isNull(2) && r.number(2) != 0;
    p.feelWellReason = cellText(r, 3);
    p.accomplish = !r.isNull(4) && r.number(4) != 0;
    p.accomplishReason = cellText(r, 5);
    p.sleep = cellText(r, 6);
    p.wakeup = cellText(r, 7);
    return p;
}

}  // namespace body
