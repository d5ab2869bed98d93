/*
 * Reads and writes a user's weigh-ins, weigh-in goals and body profile in the user database, and
 * turns stored rows into chart series and page cells. Weigh-in and goal columns are written by
 * name from fixed lists, and the values are bound in the same order, so a column added to a list
 * needs its value at the same place. Where a user and day have several weigh-in rows, loading and
 * saving use the one with the lowest rowid. weighInsMark gives callers a value that moves whenever
 * WeighIn changes on the connection, kept by a temporary counter table and three temporary
 * triggers, paired with SQLite's data_version for changes made through other connections.
 */
#include "body/weighindata.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"
#include "profile/weeklygoal.h"

#include <algorithm>

namespace body {

namespace {

// A NULL column becomes nullopt, so a measurement never entered stays apart from a stored zero.
std::optional<double> optionalNumber(const db::Row& r, const QString& column) {
    if (r.isNull(column)) return std::nullopt;
    return r.number(column);
}

// Every query here binds days through this one writer, so the stored "Date" text and the bound
// text always have the same form.
QString isoDay(const QDate& day) { return txt::isoDate(day); }

// The weigh-in's columns written by name, in the order of the values bound.
QStringList entryColumns() {
    // The order is the girths, then the nine named columns, then sf1 to sfN; entryValues pushes
    // its values in exactly this order.
    QStringList columns;
    for (const QString& g : girthColumns()) columns << g;
    columns << QStringLiteral("weight") << QStringLiteral("Height") << QStringLiteral("BodyFat")
            << QStringLiteral("BMI") << QStringLiteral("BMR") << QStringLiteral("Condition")
            << QStringLiteral("Vo2") << QStringLiteral("BodyFatMeasure") << QStringLiteral("Photo");
    for (int i = 1; i <= SkinfoldCount; ++i) columns << QStringLiteral("sf%1").arg(i);
    return columns;
}

db::Params entryValues(const WeighInEntry& e) {
    db::Params values;
    for (double g : e.girths) values.push_back(g);
    const QString bmr = e.bmrText.trimmed();
    values.push_back(e.weight);
    values.push_back(e.height);
    values.push_back(e.bodyFat);
    values.push_back(e.bmi);
    // A blank BMR text is stored as NULL; any other text is read as a number and made whole by
    // txt::toWhole.
    values.push_back(bmr.isEmpty() ? QVariant() : QVariant(txt::toWhole(txt::val(bmr))));
    values.push_back(e.condition);
    values.push_back(e.vo2);
    values.push_back(e.bodyFatMethod);
    values.push_back(e.photo.trimmed());
    for (double s : e.skinfolds) values.push_back(s);
    return values;
}

// loadGoals reads GoalCount of these columns, and saveWeighIn binds GoalCount goal values against
// them, so GoalCount and this list's length must agree.
QStringList goalColumns() {
    QStringList columns;
    for (const QString& g : girthColumns()) columns << g;
    columns << QStringLiteral("weight") << QStringLiteral("BodyFat");
    return columns;
}

// Cells are keyed by the lowercased column name; NULL becomes empty text, doubles go through
// txt::numberText, and any other value goes through toString.
Cells cellsOf(const db::Rows& rows, int index) {
    Cells cells;
    const db::Row r = rows[index];
    for (int c = 0; c < rows.columnCount(); ++c) {
        const QVariant v = r.value(c);
        QString text;
        if (v.isValid() && !v.isNull())
            text = v.typeId() == QMetaType::Double ? txt::numberText(v.toDouble()) : v.toString();
        cells.insert(rows.columnNames()[c].toLower(), text);
    }
    return cells;
}

}  // namespace

const std::array<QString, GirthCount>& girthColumns() {
    static const std::array<QString, GirthCount> names = {
        QStringLiteral("Neck"),          QStringLiteral("Shoulders"),    QStringLiteral("Chest"),
        QStringLiteral("Stomach"),       QStringLiteral("Waist"),        QStringLiteral("Hips"),
        QStringLiteral("Bicep_Left"),    QStringLiteral("Bicep_Right"),  QStringLiteral("Forearm_Left"),
        QStringLiteral("Forearm_Right"), QStringLiteral("Thigh_Left"),   QStringLiteral("Thigh_Right"),
        QStringLiteral("Calf_Left"),     QStringLiteral("Calf_Right")};
    return names;
}

// The fields are read by their position in the SELECT; with no row, found stays false and every
// other field keeps its default.
BodyProfile loadBodyProfile(const db::Database& user, const QString& userId) {
    BodyProfile p;
    const db::Rows rows = user.select(
        QStringLiteral("SELECT sex, personal_measurements, Height, age, IdealWeight, TargetWeight, TargetBodyFat, "
                       "Current_Condition FROM User_Info WHERE User_ID = ?"),
        {userId.toLongLong()});
    if (rows.empty()) return p;
    const db::Row r = rows.first();
    p.found = true;
    p.sex = r.text(0);
    // Only the exact text "lbs" counts as pounds; any other value, empty included, means not
    // pounds.
    p.pounds = r.text(1) == QStringLiteral("lbs");
    p.height = r.number(2);
    p.age = r.number(3);
    p.leanMass = r.number(4);
    p.targetWeight = optionalNumber(r, QStringLiteral("TargetWeight"));
    p.targetBodyFat = optionalNumber(r, QStringLiteral("TargetBodyFat"));
    p.condition = r.text(7);
    return p;
}

std::optional<StoredWeighIn> loadWeighIn(const db::Database& user, const QString& userId, const QDate& day) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM WeighIn WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId, isoDay(day)});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    StoredWeighIn w;
    w.date = r.text(QStringLiteral("Date"));
    for (int i = 0; i < GirthCount; ++i) w.girths[i] = optionalNumber(r, girthColumns()[i]);
    w.weight = optionalNumber(r, QStringLiteral("weight"));
    w.height = optionalNumber(r, QStringLiteral("Height"));
    w.bodyFat = optionalNumber(r, QStringLiteral("BodyFat"));
    w.bmi = optionalNumber(r, QStringLiteral("BMI"));
    w.vo2 = optionalNumber(r, QStringLiteral("Vo2"));
    if (!r.isNull(QStringLiteral("BMR"))) w.bmr = txt::toWhole(r.number(QStringLiteral("BMR")));
    w.condition = r.text(QStringLiteral("Condition"));
    w.bodyFatMethod = r.text(QStringLiteral("BodyFatMeasure"));
    w.photo = r.text(QStringLiteral("Photo")).trimmed();
    for (int i = 0; i < SkinfoldCount; ++i) w.skinfolds[i] = optionalNumber(r, QStringLiteral("sf%1").arg(i + 1));
    return w;
}

// The latest day is taken by the text order of "Date"; both a missing row and a date that will not
// parse give nullopt.
std::optional<QDate> latestWeighInDate(const db::Database& user, const QString& userId) {
    const QVariant v = user.scalar(
        QStringLiteral("SELECT \"Date\" FROM WeighIn WHERE User_ID = ? ORDER BY \"Date\" DESC LIMIT 1"), {userId});
    if (!v.isValid()) return std::nullopt;
    const QDate d = txt::parseIsoDate(v.toString());
    if (!d.isValid()) return std::nullopt;
    return d;
}

// Each stored day is listed once, newest first, as the raw stored text.
QStringList weighInDates(const db::Database& user, const QString& userId) {
    QStringList dates;
    user.forEachRow(QStringLiteral("SELECT DISTINCT \"Date\" FROM WeighIn WHERE User_ID = ? ORDER BY \"Date\" DESC"),
                    {userId}, [&dates](const db::RowCursor& r) { dates << r.text(0); });
    return dates;
}

namespace {

// Every start of the count of weigh-in changes begins far from any earlier
// one: a count started again (a new connection, the table made anew) never
// gives a mark taken before.
qint64 newCountStart() {
    // Each start is a new multiple of 2^40: the first call gives 1099511627776 and the second
    // gives 2199023255552. A count begun at one start would need 2^40 changes to reach the next
    // start, so a restarted count cannot repeat an earlier mark.
    static qint64 starts = 0;
    return ++starts << 40;
}

// This returns the counter together with the number of the three triggers that still exist. A
// value of 3 means the counter is still being kept.
const QString ChangeCount = QStringLiteral(
    "SELECT n, (SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger' AND tbl_name = 'WeighIn' "
    "AND name IN ('weighin_added', 'weighin_changed', 'weighin_deleted')) FROM temp.weighin_changes");

// The count, none while it is not kept (no counter yet, or its triggers gone
// with the table they watched).
std::optional<qint64> keptChangeCount(const db::Database& user) {
    try {
        const db::Rows rows = user.select(ChangeCount);
        if (rows.size() != 1 || rows.first().number(1) != 3) return std::nullopt;
        return qint64(rows.first().number(0));
    } catch (const db::Error&) {
        return std::nullopt;  // no counter on this connection yet
    }
}

// The temp table is reset to one row holding the new start, and the three triggers are dropped and
// created again so that each insert, update or delete on WeighIn adds 1. Temp objects last only as
// long as this connection.
qint64 startChangeCount(db::Database& user) {
    const qint64 start = newCountStart();
    user.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS weighin_changes (n INTEGER)"));
    user.exec(QStringLiteral("DELETE FROM temp.weighin_changes"));
    user.exec(QStringLiteral("INSERT INTO temp.weighin_changes (n) VALUES (?)"), {start});
    const std::pair<const char*, const char*> triggers[] = {
        {"weighin_added", "INSERT"}, {"weighin_changed", "UPDATE"}, {"weighin_deleted", "DELETE"}};
    for (const auto& [name, event] : triggers) {
        user.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(QLatin1String(name)));
        user.exec(QStringLiteral("CREATE TEMP TRIGGER %1 AFTER %2 ON WeighIn BEGIN "
                                 "UPDATE weighin_changes SET n = n + 1; END")
                      .arg(QLatin1String(name), QLatin1String(event)));
    }
    return start;
}

}  // namespace

WeighInsMark weighInsMark(db::Database& user, const QString& userId) {
    // The changes and fileVersion fields stay at -1 until they are filled below.
    WeighInsMark mark{user.handle(), -1, -1, userId};
    try {
        const std::optional<qint64> kept = keptChangeCount(user);
        // An existing counter is reused, so marks taken on the same connection can be compared;
        // without one, a fresh counter is started.
        mark.changes = kept ? *kept : startChangeCount(user);
        mark.fileVersion = user.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    } catch (const db::Error&) {
        mark.changes = newCountStart();  // unlike every mark taken before
    }
    return mark;
}

int weighInCount(const db::Database& user, const QString& userId) {
    return int(user.scalar(QStringLiteral("SELECT count(*) FROM WeighIn WHERE User_ID = ?"), {userId}).toLongLong());
}

int weighInsOn(const db::Database& user, const QString& userId, const QDate& day) {
    return int(user.scalar(QStringLiteral("SELECT count(*) FROM WeighIn WHERE User_ID = ? AND \"Date\" = ?"),
                           {userId, txt::isoDate(day)})
                   .toLongLong());
}

std::optional<Goals> loadGoals(const db::Database& user, const QString& userId) {
    const db::Rows rows =
        user.select(QStringLiteral("SELECT * FROM WeighIn_Goals WHERE User_ID = ? ORDER BY rowid LIMIT 1"), {userId});
    if (rows.empty()) return std::nullopt;
    Goals goals;
    const QStringList columns = goalColumns();
    for (int i = 0; i < GoalCount; ++i) goals[i] = optionalNumber(rows.first(), columns[i]);
    return goals;
}

// Runs in one transaction. The user's first goals row is updated or a new one inserted, then the
// day's weigh-in is updated or inserted. Returns true only when a new weigh-in row was inserted.
bool saveWeighIn(db::Database& user, const QString& userId, const QDate& day, const WeighInEntry& entry,
                 const std::array<double, GoalCount>& goals) {
    db::Transaction t(user);

    const QStringList gColumns = goalColumns();
    db::Params goalValues(goals.begin(), goals.end());
    const QVariant goalRow = user.scalar(
        QStringLiteral("SELECT rowid FROM WeighIn_Goals WHERE User_ID = ? ORDER BY rowid LIMIT 1"), {userId});
    if (goalRow.isValid()) {
        goalValues.push_back(goalRow);
        // Joining the columns gives "Neck = ?, Shoulders = ?, …, BodyFat = ?". The rowid is pushed
        // last so that it binds to "WHERE rowid = ?".
        user.exec(QStringLiteral("UPDATE WeighIn_Goals SET %1 = ? WHERE rowid = ?")
                      .arg(gColumns.join(QStringLiteral(" = ?, "))),
                  goalValues);
    } else {
        // The user id goes first to match the column list, and "?" followed by GoalCount copies of
        // ", ?" gives one placeholder for each bound value.
        goalValues.insert(goalValues.begin(), userId);
        user.exec(QStringLiteral("INSERT INTO WeighIn_Goals (User_ID, %1) VALUES (?%2)")
                      .arg(gColumns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(GoalCount)),
                  goalValues);
    }

    const QStringList columns = entryColumns();
    db::Params values = entryValues(entry);
    const QVariant row = user.scalar(
        QStringLiteral("SELECT rowid FROM WeighIn WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId, isoDay(day)});
    const bool added = !row.isValid();
    if (added) {
        // The user id and the day go ahead of the values, matching the two leading placeholders
        // "?, ?".
        values.insert(values.begin(), {userId, isoDay(day)});
        user.exec(QStringLiteral("INSERT INTO WeighIn (User_ID, \"Date\", %1) VALUES (?, ?%2)")
                      .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                  values);
    } else {
        values.push_back(row);
        user.exec(QStringLiteral("UPDATE WeighIn SET %1 = ? WHERE rowid = ?").arg(columns.join(QStringLiteral(" = ?, "))),
                  values);
    }
    t.commit();
    return added;
}

// Removes every row of that day, not only the lowest rowid, and returns whatever exec reports.
int deleteWeighIn(db::Database& user, const QString& userId, const QDate& day) {
    return user.exec(QStringLiteral("DELETE FROM WeighIn WHERE User_ID = ? AND \"Date\" = ?"), {userId, isoDay(day)});
}

// Uses the latest weigh-in with a positive BMR. With no such BMR, or no profile row, the function
// returns nullopt and stores nothing; the target is clamped at 0 before it is stored.
std::optional<qint64> updateTargetCalories(db::Database& user, const QString& userId) {
    const QVariant bmr = user.scalar(
        QStringLiteral("SELECT BMR FROM WeighIn WHERE User_ID = ? AND BMR > 0 ORDER BY \"Date\" DESC LIMIT 1"),
        {userId});
    if (!bmr.isValid()) return std::nullopt;
    const db::Rows profileRow = user.select(
        QStringLiteral("SELECT DietCalsPerDay FROM User_Info WHERE User_ID = ?"), {userId.toLongLong()});
    if (profileRow.empty()) return std::nullopt;
    const qint64 target = std::max<qint64>(
        0, profile::targetCalories(txt::toWhole(bmr.toDouble()), txt::numberText(profileRow.first().number(0))));
    user.exec(QStringLiteral("UPDATE User_Info SET TargetCals = ? WHERE User_ID = ?"), {target, userId.toLongLong()});
    return target;
}

QStringList chartMeasures() {
    QStringList measures{QStringLiteral("Weight"), QStringLiteral("Height"), QStringLiteral("Bodyfat")};
    for (const QString& g : girthColumns()) measures << g;
    return measures;
}

std::vector<SeriesPoint> weighInSeries(const db::Database& user, const QString& userId, const QString& measure,
                                       const QDate& from, const QDate& to) {
    // The column comes from the fixed list, never from the caller's text.
    QString column;
    // The match ignores case and keeps the list's own spelling, so "bodyfat" becomes "Bodyfat",
    // which SQLite resolves to the BodyFat column because column names are case-insensitive. A
    // measure not in the list gives an empty series.
    for (const QString& m : chartMeasures())
        if (m.compare(measure, Qt::CaseInsensitive) == 0) column = m;
    if (column.isEmpty()) return {};
    std::vector<SeriesPoint> points;
    // Rows whose value is NULL are skipped, and the points come in date order, which is the order
    // in which the chart numbers them 1, 2, and so on.
    user.forEachRow(QStringLiteral("SELECT \"Date\", %1 FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                                   "AND %1 IS NOT NULL ORDER BY \"Date\"")
                        .arg(column),
                    {userId, isoDay(from), isoDay(to)},
                    [&points](const db::RowCursor& r) { points.push_back({r.date(0), r.number(1)}); });
    return points;
}

// Returns every row of that day in rowid order, so a page can show duplicates that loadWeighIn
// would not pick.
std::vector<Cells> weighInPageRows(const db::Database& user, const QString& userId, const QDate& day) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM WeighIn WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid"),
        {userId, isoDay(day)});
    std::vector<Cells> out;
    for (int i = 0; i < rows.size(); ++i) out.push_back(cellsOf(rows, i));
    return out;
}

std::optional<Cells> goalPageRow(const db::Database& user, const QString& userId) {
    const db::Rows rows =
        user.select(QStringLiteral("SELECT * FROM WeighIn_Goals WHERE User_ID = ? ORDER BY rowid LIMIT 1"), {userId});
    if (rows.empty()) return std::nullopt;
    return cellsOf(rows, 0);
}

}  // namespace body
