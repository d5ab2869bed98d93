/*
 * Reads and writes one workout's rows in Daily_Exercise, Daily_Intervals, Daily_Templates and the
 * calendar, and reads the lookup lists that the workout window fills. Every statement binds its
 * values as parameters. Loading takes rows in rowid order, and the single-row reads keep only the
 * first. writeWorkoutDay deletes and then reinserts each table's rows inside one transaction that
 * is committed only after every step has run. ExercisePictures is read once into a hash, and each
 * later lookup folds the name the same way the hash keys were folded.
 */
#include "endurance/workoutdata.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QVariant>

namespace endurance {

namespace {

// Texts that the table keeps to 50 characters.
QString cut50(const QString& text) { return text.left(50); }

// Binds the four key parts in the order every four-part WHERE clause here lists them: User_ID, the
// day as ISO text, Name, Key.
db::Params keyParams(const WorkoutKey& k) { return {k.userId, txt::isoDate(k.day), k.name, k.key}; }

// An Image cell as a picture number: nothing unless a number above 0.
std::optional<int> pictureNumberOf(const QString& image) {
    bool numeric = false;
    // The text is trimmed first, so a padded number still counts; text that does not parse as a
    // number, and any number of 0 or below, gives nothing.
    const double n = image.trimmed().toDouble(&numeric);
    if (!numeric || n <= 0) return std::nullopt;
    return int(txt::toWhole(n));
}

// A name as the library's case-blind columns compare it: ASCII letters in
// either case are the same, every other character only itself.
QString foldedAsTheLibrary(QString name) {
    // Only A to Z are lowered, e.g. "Run" becomes "run", while "Éclair" keeps its "É", so lookups
    // agree with the library's own case-blind comparison.
    for (QChar& c : name)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return name;
}

}  // namespace

// ---- loading

std::optional<WorkoutRecord> loadWorkout(const db::Database& user, const WorkoutKey& key) {
    // ORDER BY rowid LIMIT 1 picks the oldest row when the key has several; no row at all gives
    // nothing.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ? "
                       "ORDER BY rowid LIMIT 1"),
        keyParams(key));
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    WorkoutRecord w;
    w.startTime = r.text(QStringLiteral("StartTime"));
    w.endTime = r.text(QStringLiteral("EndTime"));
    w.distance = r.number(QStringLiteral("Distance"));
    w.plannedDistance = r.number(QStringLiteral("PlannedDistance"));
    w.distanceUnit = r.text(QStringLiteral("DistanceUnit"));
    w.duration = r.text(QStringLiteral("duration"));
    w.plannedDuration = r.text(QStringLiteral("PlannedDuration"));
    w.speed = r.number(QStringLiteral("Speed"));
    w.plannedSpeed = r.number(QStringLiteral("PlannedSpeed"));
    w.speedUnit = r.text(QStringLiteral("SpeedUnit"));
    w.intensity = r.integer(QStringLiteral("Intensity"));
    w.warmup = r.text(QStringLiteral("Warmup"));
    w.recovery = r.text(QStringLiteral("Recovery"));
    w.lapTimes = r.text(QStringLiteral("LapTimes"));
    w.type = r.text(QStringLiteral("Type"));
    w.eventName = r.text(QStringLiteral("EventName"));
    w.route = r.text(QStringLiteral("Route"));
    w.facility = r.text(QStringLiteral("facility"));
    w.equipment = r.text(QStringLiteral("Equipment"));
    w.comments = r.text(QStringLiteral("Comments"));
    w.cals = r.integer(QStringLiteral("Cals"));
    w.startHeart = r.integer(QStringLiteral("StartHeart"));
    w.endHeart = r.integer(QStringLiteral("EndHeart"));
    // Columns Zone1 to Zone5 fill zones[0] to zones[4].
    for (int i = 0; i < 5; ++i) w.zones[i] = r.text(QStringLiteral("Zone%1").arg(i + 1));
    w.avgHR = r.integer(QStringLiteral("avgHR"));
    w.timeToRHR = r.text(QStringLiteral("TimetoRHR"));
    return w;
}

std::vector<IntervalRow> loadWorkoutIntervals(const db::Database& user, const WorkoutKey& key, QString* planName) {
    // Intervals are matched by athlete, day and key only, not by workout name; their Name column
    // holds the plan name instead.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Name, \"Set\", Description, Instruction, Rest, Intensity FROM Daily_Intervals "
                       "WHERE User_ID = ? AND \"Date\" = ? AND \"Key\" = ? ORDER BY rowid"),
        {key.userId, txt::isoDate(key.day), key.key});
    std::vector<IntervalRow> out;
    // Column 0 (Name) is skipped here; positions 1 to 5 fill set, description, instruction, rest
    // and intensity in that order.
    for (const db::Row r : rows) out.push_back({r.text(1), r.text(2), r.text(3), r.text(4), r.text(5)});
    // The plan name comes from the first row only and is empty when there are no rows; a null
    // planName skips this step.
    if (planName) *planName = rows.empty() ? QString() : rows.first().text(0);
    return out;
}

std::vector<FieldRow> loadWorkoutFields(const db::Database& user, const WorkoutKey& key) {
    // Sorting by worder, then rowid, returns fields in the order that writeWorkoutDay's counter
    // numbered them.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT field_name, \"Value\", Formula, Units FROM Daily_Templates WHERE User_ID = ? AND "
                       "\"Date\" = ? AND Name = ? AND \"Key\" = ? ORDER BY worder, rowid"),
        keyParams(key));
    std::vector<FieldRow> out;
    for (const db::Row r : rows) out.push_back({r.text(0), r.text(1), r.text(2), r.text(3)});
    return out;
}

QStringList splitLapTimes(const QString& lapTimes) {
    QStringList laps;
    QString rest = lapTimes;
    // Splits at each "~"; a trailing "~" ends the loop with rest empty, so no empty last lap is
    // added, while inner empty laps are kept, e.g. "a~~b" gives "a", "" and "b". An empty text
    // gives no laps.
    while (!rest.isEmpty()) {
        const int p = rest.indexOf(u'~');
        if (p < 0) {
            laps << rest;
            break;
        }
        laps << rest.left(p);
        rest = rest.mid(p + 1);
    }
    return laps;
}

QString joinLapTimes(const QStringList& laps) {
    QString text;
    // Each lap, the last one included, is followed by "~", so for laps without "~" splitLapTimes
    // gives the same laps back; an empty list gives an empty text.
    for (const QString& lap : laps) text += lap + u'~';
    return text;
}

// ---- saving

void writeWorkoutDay(db::Database& user, const WorkoutDay& d) {
    const WorkoutKey& k = d.key;
    const WorkoutRecord& w = d.workout;
    const QString day = txt::isoDate(k.day);
    // Every statement up to t.commit() runs inside this transaction; an exception from any exec
    // leaves the commit unreached.
    db::Transaction t = user.transaction();

    // Delete then insert replaces the workout's row, so a first save and any later save take the
    // same path.
    user.exec(QStringLiteral("DELETE FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ?"),
              keyParams(k));
    // Warmup and recovery are trimmed, and type, event, route, facility and equipment are cut to
    // 50 characters; every other value is bound as held.
    user.exec(QStringLiteral(
                  "INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, Distance, "
                  "PlannedDistance, DistanceUnit, duration, PlannedDuration, Speed, PlannedSpeed, SpeedUnit, Intensity, "
                  "Warmup, Recovery, LapTimes, \"Type\", EventName, Route, facility, Equipment, Comments, Cals, "
                  "StartHeart, EndHeart, Zone1, Zone2, Zone3, Zone4, Zone5, avgHR, TimetoRHR) VALUES (?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {k.userId, day, k.name, k.key, w.startTime, w.endTime, w.distance, w.plannedDistance, w.distanceUnit,
               w.duration, w.plannedDuration, w.speed, w.plannedSpeed, w.speedUnit, w.intensity, w.warmup.trimmed(),
               w.recovery.trimmed(), w.lapTimes, cut50(w.type), cut50(w.eventName), cut50(w.route),
               cut50(w.facility), cut50(w.equipment), w.comments, w.cals, w.startHeart, w.endHeart, w.zones[0],
               w.zones[1], w.zones[2], w.zones[3], w.zones[4], w.avgHR, w.timeToRHR});

    // Every interval row of the athlete, day and key is cleared, whatever its plan name, before
    // the current intervals are inserted.
    user.exec(QStringLiteral("DELETE FROM Daily_Intervals WHERE User_ID = ? AND \"Date\" = ? AND \"Key\" = ?"),
              {k.userId, day, k.key});
    // Every inserted interval row carries the plan name cut to 50 characters in its Name column.
    const QString plan = d.planName.left(50);
    for (const IntervalRow& i : d.intervals)
        user.exec(QStringLiteral("INSERT INTO Daily_Intervals (User_ID, \"Date\", Name, \"Key\", \"Set\", Description, "
                                 "Instruction, Rest, Intensity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {k.userId, day, plan, k.key, i.set, i.description, i.instruction, i.rest, i.intensity});

    // Questionnaire answers are saved on every call; heart-rate readings are saved only when the
    // window holds some.
    savePsych(user, {k.userId, k.day, k.name, k.key}, d.psych, PsychLog::Endurance);
    if (d.heartRate) saveHeartRate(user, {k.userId, k.day, k.name, k.key}, *d.heartRate);

    // An empty sheet skips both the delete and the inserts, so the stored fields stay untouched.
    if (!d.fields.empty()) {
        user.exec(
            QStringLiteral("DELETE FROM Daily_Templates WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ?"),
            keyParams(k));
        // worder starts at 1: ++order numbers the first field 1, the second 2, and so on, which is
        // the order loadWorkoutFields sorts by.
        int order = 0;
        for (const FieldRow& f : d.fields)
            user.exec(QStringLiteral("INSERT INTO Daily_Templates (User_ID, \"Date\", Name, \"Key\", field_name, Formula, "
                                     "\"Value\", Units, worder) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {k.userId, day, k.name, k.key, f.fieldName.trimmed(), f.formula, f.value, f.units, ++order});
    }

    // The calendar key is bound as the whole number that txt::val reads from the text, e.g. "12"
    // gives 12; when no calendar row matches, nothing is updated.
    user.exec(QStringLiteral("UPDATE calendar SET Cals = ?, duration = ?, Intensity = ? WHERE User_ID = ? AND "
                             "\"Key\" = ? AND \"Date\" = ?"),
              {w.cals, w.duration, w.intensity, k.userId, txt::toWhole(txt::val(k.key)), day});
    t.commit();
}

// ---- lists

std::vector<std::pair<QString, qint64>> intensityLevels(const db::Database& user, const QString& userId) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Intensity, \"Value\" FROM Intensity WHERE User_ID = ? ORDER BY Intensity, rowid"),
        {txt::toWhole(txt::val(userId))});
    std::vector<std::pair<QString, qint64>> out;
    // The Value column is scaled to thousandths and made whole, e.g. 0.5 becomes 500.
    for (const db::Row r : rows) out.emplace_back(r.text(0), txt::toWhole(r.number(1) * 1000.0));
    return out;
}

QStringList distanceUnits(const db::Database& library) {
    return db::texts(library, QStringLiteral("SELECT Name FROM units WHERE \"type\" = 'distance' ORDER BY rowid"));
}

QStringList earlierTexts(const db::Database& user, EarlierText which, const QString& exerciseName) {
    // One fixed statement per column.
    static const QString sql[] = {
        QStringLiteral("SELECT DISTINCT Route FROM Daily_Exercise WHERE Name = ? AND Route <> '' ORDER BY Route"),
        QStringLiteral("SELECT DISTINCT facility FROM Daily_Exercise WHERE Name = ? AND facility <> '' "
                       "ORDER BY facility"),
        QStringLiteral("SELECT DISTINCT Equipment FROM Daily_Exercise WHERE Name = ? AND Equipment <> '' "
                       "ORDER BY Equipment"),
    };
    // The enum value indexes sql[], so the enum order Route, Facility, Equipment must match the
    // order of the array.
    return db::texts(user, sql[int(which)], {exerciseName});
}

ExercisePictures ExercisePictures::read(const db::Database& library) {
    ExercisePictures pictures;
    const db::Rows rows = library.select(QStringLiteral(
        "SELECT exercise, Image FROM endurance_exercises WHERE exercise IS NOT NULL ORDER BY rowid"));
    for (const db::Row& row : rows) {
        const QString name = foldedAsTheLibrary(row.text(0));
        // Only the first row of each folded name is kept, so a later row spelled "RUN" never
        // overrides an earlier "Run".
        if (!pictures.byName_.contains(name)) pictures.byName_.insert(name, pictureNumberOf(row.text(1)));
    }
    return pictures;
}

std::optional<int> ExercisePictures::of(const QString& exerciseName) const {
    const auto it = byName_.constFind(foldedAsTheLibrary(exerciseName));
    // An unknown exercise gives 0; a known one gives its stored entry, which may be nothing.
    return it == byName_.constEnd() ? std::optional<int>(0) : *it;
}

std::optional<std::pair<qint64, qint64>> heartRateLimits(const db::Database& user, const QString& userId) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT RESTING_HR, MAXIMUM_HR FROM hrm_info WHERE User_ID = ? ORDER BY rowid LIMIT 1"),
        {userId});
    if (rows.empty()) return std::nullopt;
    // Resting and maximum heart rate come from the first hrm_info row of the athlete.
    return std::make_pair(rows.first().integer(0), rows.first().integer(1));
}

// ---- body weight

std::optional<double> bodyWeight(const db::Database& user, const QString& userId, const QDate& day) {
    // A weigh-in without a weight gives none: it is passed over.
    db::Rows rows = user.select(
        QStringLiteral("SELECT weight FROM WeighIn WHERE User_ID = ? AND \"Date\" <= ? AND weight IS NOT NULL "
                       "ORDER BY \"Date\" DESC, rowid DESC LIMIT 1"),
        {userId, txt::isoDate(day)});
    // When no weigh-in falls on or before the day, the athlete's earliest weigh-in with a weight
    // is taken instead, and that one lies after the day.
    if (rows.empty())
        rows = user.select(QStringLiteral("SELECT weight FROM WeighIn WHERE User_ID = ? AND weight IS NOT NULL "
                                          "ORDER BY \"Date\", rowid LIMIT 1"),
                           {userId});
    if (rows.empty()) return std::nullopt;
    return rows.first().number(0);
}

bool weighsInKilograms(const db::Database& user, const QString& userId) {
    const QVariant unit = user.scalar(QStringLiteral("SELECT personal_measurements FROM User_Info WHERE User_ID = ?"),
                                      {txt::toWhole(txt::val(userId))});
    // Only "kg", in any case and after trimming, counts; any other text, including an empty one,
    // means the athlete does not weigh in kilograms.
    return unit.toString().trimmed().compare(QStringLiteral("kg"), Qt::CaseInsensitive) == 0;
}

}  // namespace endurance
