/*
 * Reads and writes strength goals across two databases: the exercise library and the users' data.
 * loadGoalSettings reads an athlete's User_Info choices, while loadGoalLines reads the athlete's
 * stored goals into a hash by exercise number and then walks the library's goal list, attaching
 * each goal to its exercise. classLifts, repsGoal and weightGoal are pure calculations from tables
 * of purpose, level and strength class; weightGoal works in pounds and converts a kilogram result
 * back only at the end. saveGoals rewrites the settings and replaces every goal row of the athlete
 * inside one transaction.
 */
#include "strength/goals.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <algorithm>
#include <cmath>

namespace strength {

namespace {
// Used in both directions: kilograms to pounds in weightGoal and pounds to kilograms in classLifts
// and weightGoal.
constexpr double PoundsPerKilogram = 2.2;
constexpr double MinimumWeight = 4;
constexpr double MaximumWeight = 99999;

// The columns come in the order exerciseLine reads them by index 0 to 4; stretches and isometric
// exercises are left out, and the rest are sorted by name.
const QString GoalListSql = QStringLiteral(
    "SELECT Exercise_ID, exercise, \"Type\", Perc_Lift, lift FROM strength_exercises "
    "WHERE (\"Type\" NOT LIKE 'Stretch' AND \"Type\" NOT LIKE 'Isometric') ORDER BY exercise");

double number(const QString& text) {
    const double v = txt::val(text);
    // A non-finite value becomes 0, so it never reaches arithmetic or a stored column.
    return std::isfinite(v) ? v : 0.0;
}

// A Null column gives "" and a double is written with up to 15 significant digits, so a stored
// 135.0 reads "135"; other values use their own text form.
QString storedText(const db::Row& r, const QString& column) {
    if (r.isNull(column)) return {};
    const QVariant v = r.value(column);
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// Per strength class, amount is added to every weight goal and ageAmount only when the rule's
// ageAmount is set; the names must match strengthClasses() exactly to be found.
struct ClassAmounts {
    const char* name;
    double amount;
    double ageAmount;
};
constexpr ClassAmounts Classes[] = {
    {"Weak", -15, 0}, {"Normal", -10, 10}, {"Strong", -5, 15}, {"Very Strong", 15, 15}, {"Extremely Strong", 20, 25},
};

// An exercise's line of the goal list from a row of Exercise_ID, exercise,
// "Type", Perc_Lift and lift; no goal yet.
GoalLine exerciseLine(const db::Row& r) {
    GoalLine line;
    line.exerciseId = r.integer(0);
    line.exercise = r.text(1);
    line.type = r.text(2);
    line.percLift = r.number(3);
    line.lift = r.text(4);
    return line;
}

}  // namespace

QStringList trainingLevels() {
    return {QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Advanced")};
}

QStringList trainingPurposes() {
    return {QStringLiteral("Fitness/Toning"), QStringLiteral("Bodybuilding"), QStringLiteral("Plurafit"),
            QStringLiteral("Powerlifting")};
}

QStringList strengthClasses() {
    return {QStringLiteral("Weak"), QStringLiteral("Normal"), QStringLiteral("Strong"), QStringLiteral("Very Strong"),
            QStringLiteral("Extremely Strong")};
}

std::optional<Lifts> classLifts(const QString& strengthClass, bool kg) {
    // Rows follow strengthClasses() order and each holds bench, deadlift and squat in pounds.
    // Example: "Normal" in kg gives 100/2.2 → 45, 150/2.2 → 68 and 120/2.2 = 54.55 → 55.
    static const Lifts pounds[] = {{50, 75, 60}, {100, 150, 120}, {150, 250, 200}, {225, 375, 300}, {350, 475, 400}};
    const int i = static_cast<int>(strengthClasses().indexOf(strengthClass));
    if (i < 0) return std::nullopt;
    Lifts l = pounds[i];
    if (kg) {
        l.bench = std::round(l.bench / PoundsPerKilogram);
        l.deadlift = std::round(l.deadlift / PoundsPerKilogram);
        l.squat = std::round(l.squat / PoundsPerKilogram);
    }
    return l;
}

double repsGoal(int purposeIndex, const QString& level, const QString& strengthClass, const QString& type) {
    // Rows: purposes in list order; columns: Beginner, Intermediate, Advanced.
    static const double table[4][3] = {{10, 12, 16}, {12, 10, 8}, {15, 12, 10}, {10, 10, 10}};
    double reps = 0;
    const int l = static_cast<int>(trainingLevels().indexOf(level));
    if (l >= 0 && purposeIndex >= 0 && purposeIndex < 4) reps = table[purposeIndex][l];
    if (type == QStringLiteral("Stretching")) {
        // For "Stretching" a known class overrides the table, e.g. "Strong" gives 35, even when
        // the level is unknown.
        static const double stretch[] = {10, 20, 35, 50, 70};
        const int c = static_cast<int>(strengthClasses().indexOf(strengthClass));
        if (c >= 0) reps = stretch[c];
    }
    return reps;
}

// Example: kg, squat 90, percLift 60, "Strong", female, Advanced, ageAmount set: reference 198,
// floor(118.8) = 118, +5 -5 +15... that is 118 - 5 + 15 = 128, ×0.8 = 102.4 → 102, down to 100
// plus 5 = 105, 105/2.2 = 47.73 → 48.
double weightGoal(const WeightRule& rule, double percLift, const QString& lift) {
    const QString which = lift.toUpper();
    double reference = 0;
    if (which == QStringLiteral("SQUAT"))
        reference = rule.lifts.squat;
    else if (which == QStringLiteral("DEADLIFT"))
        reference = rule.lifts.deadlift;
    else if (which == QStringLiteral("BENCH PRESS"))
        reference = rule.lifts.bench;
    // A lift name other than squat, deadlift or bench press, or a non-finite reference, counts as
    // 0, so the goal is then built from the class amounts alone.
    if (!std::isfinite(reference)) reference = 0;
    // The class amounts and the steps of 5 are pounds: a kilogram athlete's
    // lift is taken in pounds and the result converted back once.
    if (rule.kg) reference *= PoundsPerKilogram;
    // A non-finite percentage counts as 0; the rest is held between 0 and 99.
    const double percent = std::clamp(std::isfinite(percLift) ? percLift : 0.0, 0.0, 99.0);

    double w = std::floor(percent * reference / 100.0);
    // A class that matches no entry adds nothing.
    for (const ClassAmounts& c : Classes) {
        if (rule.strengthClass != QLatin1String(c.name)) continue;
        w += c.amount;
        if (rule.ageAmount) w += c.ageAmount;
    }
    if (rule.female) w = static_cast<double>(txt::toWhole(w * 0.8));
    // Beginner and Intermediate round down to a multiple of 5 and Advanced adds 5 after that; any
    // other level leaves the weight as it stands.
    if (rule.level == QStringLiteral("Beginner") || rule.level == QStringLiteral("Intermediate"))
        w = std::fabs(w - std::fmod(w, 5.0));
    else if (rule.level == QStringLiteral("Advanced"))
        w = std::fabs(w - std::fmod(w, 5.0)) + 5;
    if (rule.kg) w = static_cast<double>(txt::toWhole(txt::roundHalfEven(w / PoundsPerKilogram, 2)));
    // The result is always held between 4 and 99999.
    return std::clamp(w, MinimumWeight, MaximumWeight);
}

std::optional<GoalSettings> loadGoalSettings(const db::Database& users, const QString& userId) {
    const db::Rows rows = users.select(QStringLiteral("SELECT * FROM User_Info WHERE User_ID = ?"), {userId.trimmed()});
    // An athlete without a User_Info row gives nothing; the id is trimmed before the lookup.
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    GoalSettings s;
    s.unit = r.text(QStringLiteral("Workout_In"));
    const auto optionalText = [&r](const QString& column) {
        return r.isNull(column) ? std::nullopt : std::optional<QString>(r.text(column));
    };
    s.level = optionalText(QStringLiteral("StrengthLevel"));
    s.purpose = optionalText(QStringLiteral("StrengthPurpose"));
    s.strengthClass = optionalText(QStringLiteral("Strength"));
    s.bench = storedText(r, QStringLiteral("benchpress"));
    s.deadlift = storedText(r, QStringLiteral("deadlift"));
    s.squat = storedText(r, QStringLiteral("squat"));
    // Prefill is kept as a number only when the column is not Null; saveGoals writes -1 for on and
    // 0 for off.
    if (!r.isNull(QStringLiteral("Prefill"))) s.prefill = static_cast<qint64>(number(r.text(QStringLiteral("Prefill"))));
    s.age = static_cast<int>(r.integer(QStringLiteral("age")));
    return s;
}

std::vector<GoalLine> loadGoalLines(const db::Database& library, const db::Database& users, const QString& userId) {
    // The athlete's goals, first row of each exercise number.
    QHash<qint64, std::pair<QString, QString>> goals;
    // Rows come in rowid order and only the first row of each exercise number is kept, so any
    // later duplicate is ignored.
    for (const db::Row r :
         users.select(QStringLiteral("SELECT exercise_id, Reps, weight FROM strength_goals WHERE User_ID = ? "
                                     "ORDER BY rowid"),
                      {userId.trimmed()})) {
        const qint64 id = r.integer(0);
        if (!goals.contains(id)) goals.insert(id, {storedText(r, QStringLiteral("Reps")), storedText(r, QStringLiteral("weight"))});
    }
    std::vector<GoalLine> lines;
    // Every exercise of the goal list gives one line, with or without a goal; hasGoal marks those
    // found in the athlete's rows.
    for (const db::Row r : library.select(GoalListSql)) {
        GoalLine line = exerciseLine(r);
        const auto g = goals.constFind(line.exerciseId);
        if (g != goals.constEnd()) {
            line.hasGoal = true;
            line.reps = g->first;
            line.weight = g->second;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

QHash<qint64, GoalLine> goalRuleFields(const db::Database& library) {
    QHash<qint64, GoalLine> fields;
    // Unlike the goal list this reads every exercise, stretches and isometric ones included; a
    // repeated Exercise_ID keeps the last row read.
    for (const db::Row r : library.select(
             QStringLiteral("SELECT Exercise_ID, exercise, \"Type\", Perc_Lift, lift FROM strength_exercises"))) {
        const GoalLine line = exerciseLine(r);
        fields.insert(line.exerciseId, line);
    }
    return fields;
}

bool hasGoals(const db::Database& users, const QString& userId) {
    return users.scalar(QStringLiteral("SELECT count(*) FROM strength_goals WHERE User_ID = ?"), {userId.trimmed()})
               .toLongLong() > 0;
}

void saveGoals(db::Database& users, const QString& userId, const GoalSave& save) {
    const QString id = userId.trimmed();
    // The settings update, the delete and all inserts share one transaction, which is committed
    // only after the last insert.
    db::Transaction t(users);
    users.exec(QStringLiteral("UPDATE User_Info SET StrengthPurpose = ?, Prefill = ?, StrengthLevel = ?, Strength = ?, "
                              "benchpress = ?, deadlift = ?, squat = ? WHERE User_ID = ?"),
               {save.purpose, save.prefill ? -1 : 0, save.level, save.strengthClass, number(save.bench),
                number(save.deadlift), number(save.squat), id});
    users.exec(QStringLiteral("DELETE FROM strength_goals WHERE User_ID = ?"), {id});
    for (const GoalRowToSave& r : save.rows)
        users.exec(QStringLiteral("INSERT INTO strength_goals (User_ID, exercise_id, exercise, Reps, weight, "
                                  "weight_unit) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id.toLongLong(), static_cast<qint64>(number(r.exerciseId)), r.exercise, number(r.reps),
                    number(r.weight), save.unit});
    t.commit();
}

}  // namespace strength
