#pragma once
// Saving the athlete information: the four checks, then the User_Info row,
// the heart-rate row, the nutrient goals and the burn rates in one
// transaction of the user database (and the library's RDA values in one of
// the library), and the athlete's first weigh-in.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace db { class Database; }

namespace profile {

// The window's values as the save reads them.
struct ProfileForm {
    // Personal
    QString name;                 // as typed
    bool metric = false;          // body units kilograms and centimetres
    bool workoutMetric = false;   // lifting unit kilograms
    bool female = false;
    double age = 0;
    double height = 0;
    double startingWeight = 0;
    QString purpose;
    QString condition;            // "" when none is chosen
    QString dietName;
    QString carbs, protein, fat;  // percentage texts
    double points = 0;
    // Weight
    double goalWeight = 0;
    double leanMass = 0;
    double bmr = 0;
    double bmi = 0;
    double bodyFat = 0;
    double bodyFatGoal = 0;
    QString frameSize;
    QString weeklyLoss;           // the list's text, "" when none
    double dietShare = 0;
    double exerciseShare = 0;
    QString dietCalories;         // captions of the summary
    QString exerciseCalories;
    // Strength/Exercise
    QString strengthLevel;
    bool prefill = false;
    std::array<double, 10> rates{};
    // Heart rate
    QString monitor;
    double resting = 0;
    double maximum = 0;
    std::array<double, 2> training{};
    std::array<double, 10> zones{};
    // Nutrition: the goal and RDA cells of the grid, as texts
    QList<QString> goals;
    QList<QString> rdas;
};

enum class SaveRefusal { None, NoName, NoWeight, NoAge, SharesOver100, NameTaken };
// The checks in their order; the name of another athlete is refused last.
SaveRefusal checkProfile(const ProfileForm& form, const db::Database& user, qint64 userId);
QString refusalMessage(SaveRefusal refusal);

// The first weigh-in and the weigh-in goals written with it.
struct FirstWeighIn {
    std::optional<double> weight;
    double height = 0;
    QString condition;
    qint64 bmr = 0;
    double bmi = 0;
    double bodyFat = 0;
    double goalWeight = 0;
    double goalBodyFat = 0;
};
// Writes the weigh-in dated `today` only while the athlete has none; the goal
// row is added, or its goal weight replaced. True when it wrote.
bool writeFirstWeighIn(db::Database& user, const QString& userId, const FirstWeighIn& values, const QDate& today);
// The first weigh-in as the stored profile gives it; none while the profile
// has never been saved with a starting weight.
std::optional<FirstWeighIn> storedFirstWeighIn(const db::Database& user, qint64 userId);

struct SaveOutcome {
    SaveRefusal refusal = SaveRefusal::None;
    qint64 userId = 0;
    QString name;            // the trimmed name stored
    qint64 resting = 0;      // the heart rates as stored
    qint64 maximum = 0;
};
// Checks, then writes everything or nothing. A new athlete's first weigh-in
// (from the same values) is part of the same transaction.
SaveOutcome saveProfile(db::Database& user, db::Database& library, qint64 userId, const ProfileForm& form,
                        bool newAthlete, const QDate& today);

}  // namespace profile
