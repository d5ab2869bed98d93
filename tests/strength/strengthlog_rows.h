/*
 * Builds one fixed set of rows in the library and athlete databases before each strength log test,
 * over whichever fixture Base is. SetUp first runs Base::SetUp and fixes the locale. It then adds
 * and signs in one athlete with pounds for both units, empties the three library tables and
 * refills them through seedCatalogue and seedTemplates. Last, it writes ten intensity levels.
 * setUnits, addGoal and addWeighIn rely on userId or user, which only SetUp fills in.
 */
#pragma once
// The rows the strength log tests start from: a small catalogue, two workout
// templates, an athlete with intensity levels, weigh-ins and goals. Over the
// logic tests' fixture (DataTest) or the window tests' (AppTest).

#include "base/globals.h"
#include "dataharness.h"
#include "platform/db/database.h"

#include <QDate>
#include <QLocale>

// Base must supply addAthlete and signIn. The using declarations bring them into scope because
// unqualified lookup inside a template does not search a dependent base.
template <class Base>
class StrengthRows : public Base {
protected:
    using Base::addAthlete;
    using Base::signIn;

    void SetUp() override {
        Base::SetUp();
        // The default locale is fixed so that number formatting through it does not depend on the
        // machine that runs the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        userId = addAthlete(QStringLiteral("Ann"));
        // user is the id as text; addWeighIn writes it into WeighIn's User_ID, where the other
        // helpers pass userId.
        user = QString::number(userId);
        // Pounds for both lifting and body measurements, with Prefill 0.
        setUnits("lbs", "lbs", 0);
        signIn(userId);
        // The tests' own catalogue and templates, not the shipped ones.
        for (const char* table : {"strength_exercises", "Workout_exercises", "workouts"})
            MainDb.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        seedCatalogue();
        seedTemplates();
        // Ten levels with Value = 0.7 + 0.5 × level, running from 1.2 at level 1 to 5.7 at level
        // 10.
        for (int level = 1; level <= 10; ++level)
            UserDb.exec("INSERT INTO Intensity (User_ID, Intensity, \"Value\") VALUES (?, ?, ?)",
                        {userId, level, 0.7 + 0.5 * level});  // level 5: 3.2
    }

    // Lifting unit, body unit and the pre-fill choice of the athlete.
    void setUnits(const QString& lifting, const QString& body, int prefill) {
        UserDb.exec("UPDATE User_Info SET Workout_In = ?, personal_measurements = ?, Prefill = ? WHERE User_ID = ?",
                    {lifting, body, prefill, userId});
        // Also sets the global WeightUnit, so code that reads it directly sees the same lifting
        // unit as the stored row.
        WeightUnit = lifting;
    }
    void addCatalogue(const QString& group, const QString& exercise, const QVariant& type) {
        // Every catalogue row gets the same filler: Beginner -1, the other levels 0, Perc_Lift
        // 0.5, an empty lift and Image, and Barbell equipment; only the group, name and type vary.
        MainDb.exec("INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "
                    "\"Type\", Description, Perc_Lift, lift, Instruction, Equipment, Image) "
                    "VALUES (?, ?, -1, 0, 0, ?, 'desc', 0.5, '', 'do it', 'Barbell', '')",
                    {group, exercise, type});
    }
    void seedCatalogue() {
        addCatalogue("Legs", "Squat", "Free Weights");
        addCatalogue("Chest", "Bench Press", "Free Weights");
        addCatalogue("Back", "Farmer's Walk", "Free Weights");
        addCatalogue("Arms", "Curl", "Machine");
        addCatalogue("Stretching", "Hamstring Stretch", "Stretch");
        addCatalogue("Abs", "Plank", QVariant());  // no type: in neither list
    }
    qint64 addTemplate(const QString& name, const QString& description) {
        MainDb.exec("INSERT INTO workouts (Workout_Name, workout_desc, wtype) VALUES (?, ?, 'strength')",
                    {name, description});
        // The new template's id comes from the connection's last insert id, and addTemplateSet
        // needs it as Workout_ID.
        return MainDb.lastInsertId();
    }
    void addTemplateSet(qint64 id, const QString& group, const QString& exercise, int set, int reps, double weight,
                        const QString& intensity = {}, const QString& goal = {}, const QString& comments = {}) {
        // Each call writes one set row, so an exercise with two sets in a template takes two
        // calls, numbered 1 and 2.
        MainDb.exec("INSERT INTO Workout_exercises (Workout_ID, muscle_group, exercise, Sets, Reps, weight, "
                    "Intensity, Goal, Comments) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {id, group, exercise, set, reps, weight, intensity, goal, comments});
    }
    void seedTemplates() {
        // Leg Day's description keeps its leading and trailing spaces. It holds Squat sets 1 and 2
        // (the second with 0 reps, 0 weight and intensity 7), then one Bench Press set; Empty Day
        // has no sets at all.
        const qint64 legs = addTemplate("Leg Day", "  Squats and presses  ");
        addTemplateSet(legs, "Legs", "Squat", 1, 10, 100, "6", "Depth", "warm up");
        addTemplateSet(legs, "Legs", "Squat", 2, 0, 0, "7");
        addTemplateSet(legs, "Chest", "Bench Press", 1, 8, 0);
        addTemplate("Empty Day", "");
    }
    void addGoal(const QString& exercise, double reps, double weight) {
        // Goals are always stored with weight_unit 'lbs', whatever setUnits chose.
        UserDb.exec("INSERT INTO strength_goals (User_ID, exercise, Reps, weight, weight_unit) VALUES (?, ?, ?, ?, 'lbs')",
                    {userId, exercise, reps, weight});
    }
    void addWeighIn(const QDate& day, double weight) {
        // The day is written as ISO text, for example 2026-03-10, and the athlete id as the text
        // in user.
        UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES (?, ?, ?)",
                    {user, day.toString(Qt::ISODate), weight});
    }

    // Both stay 0 and empty until SetUp runs.
    qint64 userId = 0;
    QString user;
};

using StrengthDataTest = StrengthRows<DataTest>;
