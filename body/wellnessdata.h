#pragma once
// The wellness journal: one Wellness row per athlete and day (how the athlete
// felt, goals accomplished, sleep, wake-up time) and the day's readings and
// medications in wellness_readings, one row per entry. Every statement of the
// wellness window, its chart and its page lives here.
//
// Entries are known by their row: changing or deleting one line of the
// window touches that row only, never another entry of the same kind and time.

#include "body/weighindata.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace body {

// The 17 reading kinds, stored as these texts (their spellings included).
const QStringList& readingKinds();
// The kind whose reading is also the athlete's resting heart rate.
QString restingHeartRateKind();

// A day's wellness record; an answer without a stored value is empty.
struct WellnessRecord {
    std::optional<bool> feelWell;
    QString feelWellReason;
    std::optional<bool> accomplish;
    QString accomplishReason;
    double sleep = 0;  // hours
    QString wakeup;    // time text, empty for none
};
std::optional<WellnessRecord> loadWellness(const db::Database& user, const QString& userId, const QDate& day);
// Changes the day's row in place, or adds it when the day has none. An empty
// answer leaves its column as it is; the reasons and the wake-up time are
// stored trimmed.
void saveWellness(db::Database& user, const QString& userId, const QDate& day, const WellnessRecord& record);
// Deletes the day's record (its readings and medications stay).
int deleteWellness(db::Database& user, const QString& userId, const QDate& day);
// The date of the athlete's latest record, none without records.
// The athlete's wellness rows of one day.
int wellnessEntriesOn(const db::Database& user, const QString& userId, const QDate& day);
std::optional<QDate> latestWellnessDate(const db::Database& user, const QString& userId);

enum class EntryType { Reading = 0, Medication = 1 };

// A reading (kind, time, value) or a medication (name, time, dose).
struct WellnessEntry {
    qint64 id = 0;  // the stored row, 0 before it is stored
    EntryType type = EntryType::Reading;
    QString name;
    QString time;
    double value = 0;
    QString dose;
    // The window's list line: name TAB time TAB value (or dose).
    QString line() const;
};
// The day's entries of one type, by name and then by time text.
std::vector<WellnessEntry> dayEntries(const db::Database& user, const QString& userId, const QDate& day,
                                      EntryType type);
// Stores a new entry and returns its row.
qint64 addEntry(db::Database& user, const QString& userId, const QDate& day, const WellnessEntry& entry);
// Changes the stored entry `entry.id` (false when it is gone).
bool changeEntry(db::Database& user, const QDate& day, const WellnessEntry& entry);
bool deleteEntry(db::Database& user, qint64 id);
// Copies the entries of `from` to `to`, except those whose kind or name `to`
// already has (also from an earlier entry of this copy). Returns how many it copied.
int copyEntries(db::Database& user, const QString& userId, const QDate& from, const QDate& to);
// The resting heart rates a reading may set: anything else is no pulse.
constexpr double MinRestingPulse = 20;
constexpr double MaxRestingPulse = 250;
// Sets the resting heart rate of the athlete's heart-rate row; false (and
// nothing written) when the athlete has none or the reading lies outside
// MinRestingPulse to MaxRestingPulse beats per minute.
bool setRestingHeartRate(db::Database& user, const QString& userId, double beatsPerMinute);

// ---- history chart: one point per stored row from `from` to `to`, oldest first
std::vector<SeriesPoint> sleepSeries(const db::Database& user, const QString& userId, const QDate& from,
                                     const QDate& to);
// Readings only: a medication stored under a kind's name is not one.
std::vector<SeriesPoint> readingSeries(const db::Database& user, const QString& userId, const QString& kind,
                                       const QDate& from, const QDate& to);

// ---- the page: the day's record as stored, each answer's cell in its default text form
struct WellnessPageRow {
    bool feelWell = false;  // True only when stored True
    QString feelWellReason;
    bool accomplish = false;
    QString accomplishReason;
    QString sleep;
    QString wakeup;
};
std::optional<WellnessPageRow> wellnessPageRow(const db::Database& user, const QString& userId, const QDate& day);

}  // namespace body
