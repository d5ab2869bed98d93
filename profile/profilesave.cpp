/*
 * Saves the athlete information window: checkProfile runs its checks in order, and only when all
 * pass does saveProfile open a transaction on the user database and one on the library database.
 * Inside them it writes a new athlete's first weigh-in, the User_Info row, the hrm_info row, the
 * nutrient goals, the RDA values and the burn rates, then commits both. The number helpers send
 * whole values as integers and blank texts as Null. storedFirstWeighIn rebuilds first weigh-in
 * values from a saved User_Info row and works out the BMR when the stored one is 0.
 */
#include "profile/profilesave.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"
#include "profile/bodycalc.h"
#include "profile/dietsplit.h"
#include "profile/intensity.h"
#include "profile/nutrientgoals.h"
#include "profile/weeklygoal.h"

#include <cmath>

namespace profile {

namespace {

// A number for a column: whole numbers as integers, others as they are.
QVariant number(double v) {
    // Finite whole values are cast to qint64 so the column gets an integer: 150.0 gives 150, while
    // 150.5, NaN and infinities stay doubles. The 9e15 bound keeps the cast inside qint64 and
    // below 2^53, where doubles still hold every integer exactly.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return static_cast<qint64>(v);
    return v;
}

// A caption or box text for a numeric column: empty gives Null.
QVariant numberOrNull(const QString& text) {
    // Whitespace-only text counts as empty, so "  " is stored as Null rather than 0.
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    return number(txt::val(t));
}

// Reads hrm_info's column list on each call and quotes the name at `position`. A position past the
// last column gives an empty string, which ends the zone loop in writeHeartRate.
QString hrmColumn(const db::Database& user, int position) {
    const QStringList columns = user.columnNames(QStringLiteral("hrm_info"));
    return position < columns.size() ? u'"' + columns[position] + u'"' : QString();
}

// The values must follow the order of the ? marks in the UPDATE. The condition appears twice
// because the CASE reads it twice: an empty condition keeps the stored one. Today's date is used
// only while startdate is Null or empty. TargetCals is the BMR less the diet caption, so a BMR of
// 2000 and a caption of "500" store 1500.
void writeUserInfo(db::Database& user, qint64 userId, const ProfileForm& f, const QDate& today) {
    const QString name = f.name.trimmed();
    const db::Params params{
        f.metric ? QStringLiteral("kg") : QStringLiteral("lbs"),
        f.workoutMetric ? QStringLiteral("kg") : QStringLiteral("lbs"),
        name,
        number(f.age),
        f.female ? QStringLiteral("F") : QStringLiteral("M"),
        number(f.height),
        txt::isoDate(today),
        number(f.startingWeight),
        number(f.goalWeight),
        number(f.leanMass),
        number(f.bmr - txt::val(f.dietCalories)),
        number(txt::val(f.exerciseCalories)),
        number(f.bodyFat),
        number(f.bodyFatGoal),
        number(txt::val(f.weeklyLoss)),
        f.frameSize,
        txt::toWhole(f.bmr),
        number(f.bmi),
        f.purpose.trimmed(),
        f.condition,
        f.condition,
        f.dietName,
        f.strengthLevel,
        f.prefill,
        number(f.dietShare),
        number(f.exerciseShare),
        numberOrNull(f.carbs),
        numberOrNull(f.protein),
        numberOrNull(f.fat),
        numberOrNull(f.dietCalories),
        numberOrNull(f.exerciseCalories),
        txt::toWhole(f.points),
        userId,
    };
    user.exec(QStringLiteral(
                  "UPDATE User_Info SET personal_measurements = ?, Workout_In = ?, Name = ?, age = ?, sex = ?, "
                  "Height = ?, "
                  "startdate = CASE WHEN startdate IS NULL OR startdate = '' THEN ? ELSE startdate END, "
                  "CurrentWeight = ?, TargetWeight = ?, IdealWeight = ?, TargetCals = ?, TargetExCals = ?, "
                  "BodyFat = ?, TargetBodyFat = ?, WeightLossPerWeek = ?, FrameSize = ?, BMR = ?, BMI = ?, "
                  "Purpose = ?, "
                  "Current_Condition = CASE WHEN ? = '' THEN Current_Condition ELSE ? END, "
                  "DietName = ?, StrengthLevel = ?, Prefill = ?, DietLoss = ?, ExerciseLoss = ?, "
                  "Carbs = ?, protein = ?, Fat = ?, DietCalsPerDay = ?, ExerciseCalsPerDay = ?, Targetpoints = ? "
                  "WHERE User_ID = ?"),
              params);
}

void writeHeartRate(db::Database& user, const QString& userId, const ProfileForm& f) {
    // The athlete's row is inserted first so that the UPDATE below always has a row to change.
    if (user.scalar(QStringLiteral("SELECT count(*) FROM hrm_info WHERE User_ID = ?"), {userId}).toLongLong() == 0)
        user.exec(QStringLiteral("INSERT INTO hrm_info (User_ID) VALUES (?)"), {userId});
    QStringList sets{QStringLiteral("hr_model = ?"), QStringLiteral("RESTING_HR = ?"), QStringLiteral("MAXIMUM_HR = ?"),
                     QStringLiteral("traininglower = ?"), QStringLiteral("trainingupper = ?")};
    // An empty monitor choice is stored as "Other".
    db::Params params{f.monitor.isEmpty() ? QStringLiteral("Other") : f.monitor, txt::toWhole(f.resting),
                      txt::toWhole(f.maximum), txt::toWhole(f.training[0]), txt::toWhole(f.training[1])};
    // The zone bounds are the columns at positions 5 to 14.
    for (int i = 0; i < 10; ++i) {
        const QString column = hrmColumn(user, 5 + i);
        // If hrm_info has fewer than 15 columns, the loop stops at the first missing one and the
        // remaining zones are not written.
        if (column.isEmpty()) break;
        sets << column + QStringLiteral(" = ?");
        params.push_back(txt::toWhole(f.zones[i]));
    }
    // The key goes last to match the final ? in WHERE User_ID = ?.
    params.push_back(userId);
    user.exec(QStringLiteral("UPDATE hrm_info SET %1 WHERE User_ID = ?").arg(sets.join(QStringLiteral(", "))),
              params);
}

QList<double> cellNumbers(const QList<QString>& cells) {
    QList<double> out;
    for (const QString& c : cells) out << txt::val(c);
    return out;
}

}  // namespace

// The first failing check wins. A weight below 10 (for example 9.5) or an age below 5 is refused.
// The name query skips this athlete's own key, so saving again under the same name passes.
SaveRefusal checkProfile(const ProfileForm& f, const db::Database& user, qint64 userId) {
    if (f.name.trimmed().isEmpty()) return SaveRefusal::NoName;
    if (f.startingWeight < 10) return SaveRefusal::NoWeight;
    if (f.age < 5) return SaveRefusal::NoAge;
    if (dietSharesTooLarge(f.protein, f.fat, f.carbs)) return SaveRefusal::SharesOver100;
    // Names identify athletes: another athlete's name (ignoring case) is refused.
    if (user.scalar(QStringLiteral("SELECT count(*) FROM User_Info WHERE Name = ? AND User_ID <> ?"),
                    {f.name.trimmed(), userId})
            .toLongLong() > 0)
        return SaveRefusal::NameTaken;
    return SaveRefusal::None;
}

// SaveRefusal::None gives an empty message.
QString refusalMessage(SaveRefusal refusal) {
    switch (refusal) {
    case SaveRefusal::NoName: return QStringLiteral("Please enter your name to continue.");
    case SaveRefusal::NoWeight: return QStringLiteral("Please enter your weight to continue.");
    case SaveRefusal::NoAge: return QStringLiteral("Please enter your age to continue.");
    case SaveRefusal::SharesOver100:
        return QStringLiteral("Carbs, Protein and Fat Percentages are greater than 100%.  Please correct percentages.");
    case SaveRefusal::NameTaken:
        return QStringLiteral("Another athlete already has this name.  Please enter a different name.");
    case SaveRefusal::None: break;
    }
    return {};
}

// Writes nothing and returns false when the athlete already has any weigh-in row.
bool writeFirstWeighIn(db::Database& user, const QString& userId, const FirstWeighIn& v, const QDate& today) {
    if (user.scalar(QStringLiteral("SELECT count(*) FROM WeighIn WHERE User_ID = ?"), {userId}).toLongLong() > 0)
        return false;
    db::Transaction t = user.transaction();
    // A missing weight is written as Null.
    user.exec(QStringLiteral("INSERT INTO WeighIn (User_ID, \"Date\", weight, Height, Condition, BMR, BMI, BodyFat) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {userId, txt::isoDate(today), v.weight ? number(*v.weight) : QVariant(), number(v.height), v.condition,
               v.bmr, number(v.bmi), number(v.bodyFat)});
    const db::Rows goals =
        user.select(QStringLiteral("SELECT rowid FROM WeighIn_Goals WHERE User_ID = ? ORDER BY rowid"), {userId});
    // Only the lowest-rowid goal row is updated, and only its weight changes, so a stored body-fat
    // goal stays.
    if (goals.empty())
        user.exec(QStringLiteral("INSERT INTO WeighIn_Goals (User_ID, weight, BodyFat) VALUES (?, ?, ?)"),
                  {userId, number(v.goalWeight), number(v.goalBodyFat)});
    else
        user.exec(QStringLiteral("UPDATE WeighIn_Goals SET weight = ? WHERE rowid = ?"),
                  {number(v.goalWeight), goals.first().integer(0)});
    t.commit();
    return true;
}

std::optional<FirstWeighIn> storedFirstWeighIn(const db::Database& user, qint64 userId) {
    const db::Rows rows = user.select(QStringLiteral("SELECT * FROM User_Info WHERE User_ID = ?"), {userId});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    const double weight = r.number(QStringLiteral("CurrentWeight"));
    // Uses the same lower limit of 10 as checkProfile's weight check, so a profile never saved
    // with a weight gives no weigh-in.
    if (weight < 10) return std::nullopt;
    FirstWeighIn v;
    v.weight = weight;
    v.height = r.number(QStringLiteral("Height"));
    v.condition = r.text(QStringLiteral("Current_Condition"));
    v.bmr = txt::toWhole(r.number(QStringLiteral("BMR")));
    // A stored BMR that rounds to 0 is recomputed from weight, age, sex, units and condition. If
    // that gives no value, bmr stays 0.
    if (v.bmr == 0) {
        const auto bmr = basalMetabolicRate(weight, r.number(QStringLiteral("age")),
                                            r.text(QStringLiteral("sex")) == QLatin1String("F"),
                                            r.text(QStringLiteral("personal_measurements")) == QLatin1String("kg"),
                                            v.condition);
        if (bmr) v.bmr = *bmr;
    }
    v.bmi = r.number(QStringLiteral("BMI"));
    v.bodyFat = r.number(QStringLiteral("BodyFat"));
    v.goalWeight = r.number(QStringLiteral("TargetWeight"));
    v.goalBodyFat = r.number(QStringLiteral("TargetBodyFat"));
    return v;
}

SaveOutcome saveProfile(db::Database& user, db::Database& library, qint64 userId, const ProfileForm& f,
                        bool newAthlete, const QDate& today) {
    SaveOutcome out;
    out.userId = userId;
    out.refusal = checkProfile(f, user, userId);
    // A refused save returns before any transaction opens, with out.userId still the given key.
    if (out.refusal != SaveRefusal::None) return out;

    const QString id = QString::number(userId);
    // Both transactions are opened before the first write. The user database is committed before
    // the library.
    db::Transaction userWrites = user.transaction();
    db::Transaction libraryWrites = library.transaction();

    if (newAthlete) {
        FirstWeighIn first;
        first.weight = f.startingWeight;
        first.height = f.height;
        first.condition = f.condition;
        first.bmr = txt::toWhole(f.bmr);
        first.bmi = f.bmi;
        first.bodyFat = f.bodyFat;
        first.goalWeight = f.goalWeight;
        first.goalBodyFat = f.bodyFatGoal;
        // The result is ignored: a new athlete who already has a weigh-in keeps it, and the save
        // goes on.
        writeFirstWeighIn(user, id, first, today);
    }
    writeUserInfo(user, userId, f, today);
    // The name is unique (checked above), so reading the key back by name
    // finds this athlete; should it not, the athlete being edited stays.
    const QVariant back = user.scalar(QStringLiteral("SELECT User_ID FROM User_Info WHERE Name = ? AND User_ID = ?"),
                                      {f.name.trimmed(), userId});
    if (back.isValid()) out.userId = back.toLongLong();

    writeHeartRate(user, id, f);
    // cellNumbers turns each grid text into a number with txt::val, keeping the cells' order.
    saveNutrientGoals(user, id, cellNumbers(f.goals));
    saveRdas(library, cellNumbers(f.rdas));
    saveIntensity(user, userId, f.rates);

    userWrites.commit();
    libraryWrites.commit();
    // The name and heart rates are filled in only on a successful save, as trimmed text and
    // rounded whole numbers.
    out.name = f.name.trimmed();
    out.resting = txt::toWhole(f.resting);
    out.maximum = txt::toWhole(f.maximum);
    return out;
}

}  // namespace profile
