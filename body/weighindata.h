#pragma once
// The athlete's weigh-ins (WeighIn, one row per date), the measurement goals
// (WeighIn_Goals, one row per athlete), what the weigh-in reads of the
// profile, and the daily calorie target that follows the latest weigh-in.
// Every statement of the weigh-in window and its page lives here.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace body {

constexpr int GirthCount = 14;
constexpr int SkinfoldCount = 7;
constexpr int GoalCount = 16;  // the 14 girths, the weight, the body fat

// The girth columns in table order (WeighIn positions 2 to 15, WeighIn_Goals 1 to 14).
const std::array<QString, GirthCount>& girthColumns();

// What the weigh-in reads of the athlete's profile.
struct BodyProfile {
    bool found = false;
    QString sex;                  // "M" or "F"
    bool pounds = true;           // "lbs" body unit: pounds and inches; else kg, cm and mm
    double height = 0;            // profile height, 0 when empty
    double age = 0;
    double leanMass = 0;          // IdealWeight
    std::optional<double> targetWeight;
    std::optional<double> targetBodyFat;
    QString condition;            // Current_Condition
};
BodyProfile loadBodyProfile(const db::Database& user, const QString& userId);

// A stored weigh-in; a column without a value is empty.
struct StoredWeighIn {
    QString date;  // "YYYY-MM-DD"
    std::array<std::optional<double>, GirthCount> girths;
    std::optional<double> weight, height, bodyFat, bmi, vo2;
    std::optional<qint64> bmr;
    QString condition, bodyFatMethod, photo;
    std::array<std::optional<double>, SkinfoldCount> skinfolds;
};
std::optional<StoredWeighIn> loadWeighIn(const db::Database& user, const QString& userId, const QDate& day);
// The newest weigh-in's date, none without weigh-ins.
std::optional<QDate> latestWeighInDate(const db::Database& user, const QString& userId);
// The athlete's weigh-in dates as "YYYY-MM-DD", newest first, each once.
QStringList weighInDates(const db::Database& user, const QString& userId);
int weighInCount(const db::Database& user, const QString& userId);

// A mark of the athlete's weigh-ins as they stand: it moves whenever a
// weigh-in row is added, changed or deleted through this connection (whoever
// writes it) or the file is changed through another, so an equal mark means
// the same weigh-ins. It counts through temporary triggers of the connection
// (nothing is written to the file). A mark that cannot be taken equals no other.
struct WeighInsMark {
    const void* connection = nullptr;
    qint64 changes = -1;
    qint64 fileVersion = -1;
    QString userId;
    bool operator==(const WeighInsMark&) const = default;
};
WeighInsMark weighInsMark(db::Database& user, const QString& userId);
// The athlete's weigh-in rows of one day (one, unless an old file holds more).
int weighInsOn(const db::Database& user, const QString& userId, const QDate& day);

// The goal row: the 14 girths, the weight, the body fat; none without a row.
using Goals = std::array<std::optional<double>, GoalCount>;
std::optional<Goals> loadGoals(const db::Database& user, const QString& userId);

// A weigh-in as the window saves it: every box as a number (0 when empty).
struct WeighInEntry {
    std::array<double, GirthCount> girths{};
    double weight = 0, height = 0, bodyFat = 0, bmi = 0, vo2 = 0;
    QString bmrText;  // the BMR box: digits, or blanks for none
    QString condition, bodyFatMethod, photo;
    std::array<double, SkinfoldCount> skinfolds{};
};
// Writes the goal row and the day's weigh-in in one transaction, each changed
// in place when it exists and added when it does not. True when the day had
// no weigh-in before.
bool saveWeighIn(db::Database& user, const QString& userId, const QDate& day, const WeighInEntry& entry,
                 const std::array<double, GoalCount>& goals);
// Deletes the day's weigh-in (the goals stay); returns the rows deleted.
int deleteWeighIn(db::Database& user, const QString& userId, const QDate& day);

// The daily calorie target that follows the latest weigh-in with a BMR above
// 0: that BMR less the profile's diet calories, never below 0. Without such a
// weigh-in, or without a profile row, nothing is written. Returns the target written.
std::optional<qint64> updateTargetCalories(db::Database& user, const QString& userId);

// ---- history chart

// The measures the chart offers, in order: "Weight", "Height", "Bodyfat",
// then the girth column names.
QStringList chartMeasures();
struct SeriesPoint {
    QDate date;
    double value = 0;
};
// One point per weigh-in from `from` to `to`, oldest first, of one measure
// of chartMeasures(); weigh-ins without a value for it are left out, and an
// unknown measure gives nothing.
std::vector<SeriesPoint> weighInSeries(const db::Database& user, const QString& userId, const QString& measure,
                                       const QDate& from, const QDate& to);

// ---- the page

// The page's cells of one weigh-in or goal row: column name (lower case) to
// the stored value in its default text form, empty for no value.
using Cells = QHash<QString, QString>;
// The day's weigh-in rows (one per date, as stored) and the first goal row.
std::vector<Cells> weighInPageRows(const db::Database& user, const QString& userId, const QDate& day);
std::optional<Cells> goalPageRow(const db::Database& user, const QString& userId);

}  // namespace body
