// The profile's tables: intensity rates, meal slots, muscle groups, nutrient
// goals, the first weigh-in and the save with its refusals.

#include "base/globals.h"
#include "dataharness.h"
#include "profile/intensity.h"
#include "profile/mealslots.h"
#include "profile/musclegroups.h"
#include "profile/nutrientgoals.h"
#include "profile/profilesave.h"

using namespace profile;

namespace {

// Fixture shared by the tests below: a helper for scalar counts, a form that passes every check of
// the save, and a text snapshot of every row a save can touch, so a refused or failed save can be
// shown to have written nothing.
class ProfileDataTest : public DataTest {
protected:
    // Runs a one-value query, usually a count(*), and converts the result to int; leave the
    // parameters empty when the SQL has no placeholders.
    int count(db::Database& d, const QString& sql, const db::Params& p = {}) {
        return d.scalar(sql, p).toInt();
    }
    // A form that passes every check.
    ProfileForm validForm(const QString& name) {
        // Carbs, protein and fat add up to exactly 100, so the shares pass at their limit; the
        // weight of 180 and age of 30 are well above the lower limits that the refusal cases
        // probe.
        ProfileForm f;
        f.name = name;
        f.startingWeight = 180;
        f.age = 30;
        f.height = 70;
        f.carbs = "50";
        f.protein = "20";
        f.fat = "30";
        f.goalWeight = 170;
        // An empty diet-calorie entry makes the save store this BMR as the target calories, which
        // is why 2126 shows up again in the saved User_Info row.
        f.bmr = 2126;
        f.dietCalories = "250";
        f.exerciseCalories = "250";
        f.resting = 60;
        f.maximum = 190;
        // Ten burn rates, one for each Intensity level the save writes.
        f.rates = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Thirty-six goals (1 to 36) and RDAs (100 to 135), one per goal nutrient; the last RDA,
        // 135, lands on Nutrient_ID 37 because the first nutrient is skipped.
        for (int i = 0; i < 36; ++i) {
            f.goals << QString::number(i + 1);
            f.rdas << QString::number(100 + i);
        }
        return f;
    }
    // Every row of the athlete's profile tables, as text, to compare before and after.
    QString snapshot(qint64 id) {
        QString s;
        // The id is bound as text in all six queries, whichever type the table's User_ID column
        // uses.
        const QString key = QString::number(id);
        for (const QString& sql : {QString("SELECT * FROM User_Info WHERE User_ID = ?"),
                                   QString("SELECT * FROM hrm_info WHERE User_ID = ?"),
                                   QString("SELECT * FROM Nutrient_Goals WHERE User_ID = ?"),
                                   QString("SELECT * FROM Intensity WHERE User_ID = ?"),
                                   QString("SELECT * FROM WeighIn WHERE User_ID = ?"),
                                   QString("SELECT * FROM WeighIn_Goals WHERE User_ID = ?")}) {
            for (const db::Row r : UserDb.select(sql, {key})) {
                // Columns are joined with "|" and rows end with a newline, so any changed, added
                // or removed row changes the string.
                for (int c = 0; c < r.columnCount(); ++c) s += r.text(c) + "|";
                s += "\n";
            }
        }
        // The RDAs are shared by all athletes but a save rewrites them, so they belong in the
        // snapshot; ordering by Nutrient_ID keeps the text stable between calls.
        for (const db::Row r : MainDb.select("SELECT RDA FROM Nutrients ORDER BY Nutrient_ID")) s += r.text(0) + ",";
        return s;
    }
};

}  // namespace

TEST_F(ProfileDataTest, IntensitySeedsTenDefaultRatesOnceAndSaveRewritesLevels) {
    const qint64 id = addAthlete("Ann");
    EXPECT_TRUE(seedIntensity(UserDb, id));
    // The second seed returns false and adds nothing, because the athlete already has rates; the
    // count of 10 below confirms no second set was inserted.
    EXPECT_FALSE(seedIntensity(UserDb, id));
    const QList<double> rates = loadIntensity(UserDb, id);
    ASSERT_EQ(rates.size(), 10);
    EXPECT_DOUBLE_EQ(rates.first(), 1.2);
    EXPECT_DOUBLE_EQ(rates.last(), 5.7);
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM Intensity WHERE User_ID = ?", {id}), 10);

    // Old rows with odd levels are replaced by levels 1 to 10 in field order.
    UserDb.exec("UPDATE Intensity SET Intensity = Intensity + 20 WHERE User_ID = ?", {id});
    // The levels are first shifted to 21 to 30 so that a correct result must come from the save;
    // the ten values get levels 1 to 10 by position, and the 0 in the first slot is still stored
    // as a row.
    saveIntensity(UserDb, id, {0, 1.5, 2, 3, 4, 5, 6, 7, 8, 9.25});
    // Value is quoted as an identifier; ordering by level makes rows[0] level 1 and rows[9] level
    // 10.
    const db::Rows rows = UserDb.select("SELECT Intensity, \"Value\" FROM Intensity WHERE User_ID = ? ORDER BY Intensity", {id});
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0].integer(0), 1);
    EXPECT_EQ(rows[9].integer(0), 10);
    EXPECT_DOUBLE_EQ(rows[9].number(1), 9.25);
}

TEST_F(ProfileDataTest, MealSlotsSeedSixDefaultsAndListInPositionOrder) {
    const qint64 id = addAthlete("Ann");
    EXPECT_TRUE(seedMealSlots(UserDb, id));
    EXPECT_FALSE(seedMealSlots(UserDb, id));
    const QList<MealSlot> list = loadMealSlots(UserDb, id);
    ASSERT_EQ(list.size(), 6);
    const char* names[] = {"Breakfast", "Snack1", "Lunch", "Snack2", "Supper", "Snack3"};
    const char* times[] = {"7:00AM", "10:30AM", "12:00PM", "2:30PM", "6:00PM", "8:00PM"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list[i].meal, names[i]);
        EXPECT_EQ(list[i].startTime, times[i]);
        // Slots at even positions (Breakfast, Lunch, Supper) are shown, and the count below shows
        // true is stored as -1.
        EXPECT_EQ(list[i].show, i % 2 == 0);
        EXPECT_EQ(list[i].position, i);
    }
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM setup_meals WHERE User_ID = ? AND Show = -1", {id}), 3);
    EXPECT_EQ(mealSlotLine("Lunch", "12:00 PM", true), "Lunch\t12:00 PM\tYes");
    // Time text is normalised to a two-digit hour, a space and AM or PM; "00:30" is read as a
    // 24-hour time and becomes 12:30 AM, and text that cannot be read, such as "soon", comes back
    // unchanged.
    EXPECT_EQ(mealTimeText("7:00AM"), "07:00 AM");
    EXPECT_EQ(mealTimeText("12:00PM"), "12:00 PM");
    EXPECT_EQ(mealTimeText("9:15 PM"), "09:15 PM");
    EXPECT_EQ(mealTimeText("00:30"), "12:30 AM");
    EXPECT_EQ(mealTimeText("soon"), "soon");
}

TEST_F(ProfileDataTest, MealSlotMovesRenumberEveryPositionAndCloseGaps) {
    const qint64 id = addAthlete("Ann");
    // A second athlete with seeded slots shows that deletes and renumbering stay within one
    // User_ID.
    const qint64 other = addAthlete("Bob");
    seedMealSlots(UserDb, id);
    seedMealSlots(UserDb, other);
    QList<qint64> ids;
    for (const MealSlot& s : loadMealSlots(UserDb, id)) ids << s.mealId;

    // Delete a middle slot: a gap stays.
    EXPECT_EQ(deleteMealSlot(UserDb, id, ids[2], ids.size()), MealDelete::Deleted);
    // The caller passes the slot count; the test deletes Lunch (index 2) and drops it from its own
    // list to match, so positions now run 0, 1, 3, 4, 5.
    ids.removeAt(2);
    QList<qint64> positions;
    for (const MealSlot& s : loadMealSlots(UserDb, id)) positions << s.position;
    EXPECT_EQ(positions, (QList<qint64>{0, 1, 3, 4, 5}));

    // Move the last slot up: every slot takes its list index.
    ids.swapItemsAt(3, 4);
    // After the swap the list is Breakfast, Snack1, Snack2, Snack3, Supper, and each slot's
    // position becomes its index, so Snack3 moves from position 5 to 3 and the gap closes.
    renumberMealSlots(UserDb, id, ids);
    const QList<MealSlot> after = loadMealSlots(UserDb, id);
    ASSERT_EQ(after.size(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(after[k].mealId, ids[k]);
        EXPECT_EQ(after[k].position, k);
    }
    EXPECT_EQ(after[3].meal, "Snack3");
    // The other athlete's slots are untouched.
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM setup_meals WHERE User_ID = ? AND \"Position\" = 2", {other}), 1);

    // Adding appends at the end with a new key; updating keeps the key.
    const qint64 added = addMealSlot(UserDb, id, "Late", "10:00 PM", false, 5);
    EXPECT_GT(added, ids.last());
    // Updating by the key returned from the add keeps that key and position 5, so the slot is
    // still last and shows the new name and flag.
    updateMealSlot(UserDb, id, added, "Later", "11:00 PM", true, 5);
    const MealSlot last = loadMealSlots(UserDb, id).last();
    EXPECT_EQ(last.mealId, added);
    EXPECT_EQ(last.meal, "Later");
    EXPECT_TRUE(last.show);
}

TEST_F(ProfileDataTest, MealSlotDeleteRefusesTheLastSlotAndSlotsWithFoods) {
    const qint64 id = addAthlete("Ann");
    seedMealSlots(UserDb, id);
    const QList<MealSlot> list = loadMealSlots(UserDb, id);
    // A food row for the first slot on some date is what makes that slot count as having foods.
    UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, Name) VALUES (?, '2024-01-01', ?, 'Egg')",
                {QString::number(id), list[0].mealId});

    // A slot with foods is refused even when it is one of six.
    EXPECT_EQ(deleteMealSlot(UserDb, id, list[0].mealId, 6), MealDelete::HasFoods);
    // The last-slot refusal comes from the count the caller passes: 1 here, though six slots exist
    // and this slot has no foods.
    EXPECT_EQ(deleteMealSlot(UserDb, id, list[1].mealId, 1), MealDelete::LastSlot);
    // Neither refusal removed a row.
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM setup_meals WHERE User_ID = ?", {id}), 6);
    EXPECT_EQ(mealDeleteMessage(MealDelete::LastSlot), "You must have at least one meal per day.");
    EXPECT_EQ(mealDeleteMessage(MealDelete::HasFoods),
              "This meal has foods saved with it.  Please delete the foods before removing this meal.");
}

TEST_F(ProfileDataTest, MuscleGroupsRefuseDuplicatesIgnoringCaseAndGroupsInUse) {
    // MainDb holds a shared list, so the test measures growth relative to whatever groups are
    // already there.
    const int before = muscleGroups(MainDb).size();
    // The padding is trimmed before storing, and the duplicate check that follows ignores case.
    EXPECT_EQ(addMuscleGroup(MainDb, "  Rotator Cuff  "), MuscleGroupChange::Done);
    EXPECT_TRUE(muscleGroups(MainDb).contains("Rotator Cuff"));
    EXPECT_EQ(addMuscleGroup(MainDb, "rotator cuff"), MuscleGroupChange::AlreadyExists);
    EXPECT_EQ(muscleGroups(MainDb).size(), before + 1);

    // A name with apostrophes goes through add and delete intact, so it reaches the SQL as a
    // value.
    EXPECT_EQ(addMuscleGroup(MainDb, "O'Brien's"), MuscleGroupChange::Done);
    EXPECT_EQ(deleteMuscleGroup(MainDb, "O'Brien's"), MuscleGroupChange::Done);
    EXPECT_FALSE(muscleGroups(MainDb).contains("O'Brien's"));

    // An exercise filed under a variant of the name blocks the deletion.
    MainDb.exec("INSERT INTO strength_exercises (muscle_group, exercise) VALUES ('ROTATOR CUFF', 'External Rotation')");
    // The strength exercise's group differs from the stored name only in case, and that is enough
    // to block the deletion.
    EXPECT_EQ(deleteMuscleGroup(MainDb, "Rotator Cuff"), MuscleGroupChange::InUse);
    EXPECT_TRUE(muscleGroups(MainDb).contains("Rotator Cuff"));

    // Groups used only elsewhere (workouts, associations) are deleted.
    MainDb.exec("INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Row', 'Glutes')");
    // A muscle_associations row does not count as use: only strength_exercises blocks a deletion.
    EXPECT_EQ(deleteMuscleGroup(MainDb, "Glutes"), MuscleGroupChange::Done);

    // With true as the second argument, Done reads as an addition.
    EXPECT_EQ(muscleGroupMessage(MuscleGroupChange::AlreadyExists, true), "This Muscle Group already exists.");
    EXPECT_EQ(muscleGroupMessage(MuscleGroupChange::Done, true), "Muscle Group Added.");
}

TEST_F(ProfileDataTest, NutrientGoalsSkipTheFirstNutrientAndKeepPositions) {
    // The goal list starts at Protein, skipping the first nutrient, and has one entry for each of
    // the 36 goals.
    const QList<GoalNutrient> nutrients = goalNutrients(MainDb);
    ASSERT_EQ(nutrients.size(), 36);
    EXPECT_EQ(nutrients[0].caption, "Protein (g)");
    EXPECT_EQ(nutrients[1].caption, "Fat (g)");
    EXPECT_EQ(nutrients[2].caption, "Carbs (g)");

    // With no row stored for "7", every goal loads as an empty optional.
    EXPECT_FALSE(loadNutrientGoals(UserDb, "7", 36)[0].has_value());
    QList<double> goals;
    // Goals run from 0.5 to 35.5, so each column value shows its position.
    for (int i = 0; i < 36; ++i) goals << i + 0.5;
    saveNutrientGoals(UserDb, "7", goals);
    saveNutrientGoals(UserDb, "7", goals);  // replaces, never adds a second row
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM Nutrient_Goals WHERE User_ID = '7'"), 1);
    const db::Rows rRows = UserDb.select("SELECT * FROM Nutrient_Goals WHERE User_ID = '7'");
    ASSERT_FALSE(rRows.empty());
    const db::Row r = rRows.first();
    EXPECT_TRUE(r.isNull(1));  // the calories column stays empty
    // Column 0 holds the User_ID and column 1 the calories, so goal k sits in column k + 2: 0.5 in
    // column 2 and 35.5 in column 37.
    EXPECT_DOUBLE_EQ(r.number(2), 0.5);
    EXPECT_DOUBLE_EQ(r.number(37), 35.5);
    const auto loaded = loadNutrientGoals(UserDb, "7", 36);
    EXPECT_DOUBLE_EQ(*loaded[35], 35.5);

    // RDA index 0 goes to Nutrient_ID 2, matching the skip of the first nutrient; Nutrient_ID 1 is
    // never written and keeps its 2000.
    QList<double> rdas(36, 0.0);
    rdas[0] = 60;
    saveRdas(MainDb, rdas);
    EXPECT_DOUBLE_EQ(MainDb.scalar("SELECT RDA FROM Nutrients WHERE Nutrient_ID = 2").toDouble(), 60);
    EXPECT_DOUBLE_EQ(MainDb.scalar("SELECT RDA FROM Nutrients WHERE Nutrient_ID = 1").toDouble(), 2000);
}

TEST_F(ProfileDataTest, SaveRefusesInOrderAndWritesNothing) {
    const qint64 id = addAthlete("Ann");
    addAthlete("Bob");
    const QString before = snapshot(id);
    // Each case breaks a valid form in one or more ways and names the refusal that must win, which
    // fixes the order of the checks: name, then weight, then age, then shares, then name taken.
    struct Case {
        const char* what;
        std::function<void(ProfileForm&)> change;
        SaveRefusal refusal;
        const char* message;
    } cases[] = {
        {"blank name, no weight or age", [](ProfileForm& f) { f.name = "   "; f.startingWeight = 0; f.age = 0; },
         SaveRefusal::NoName, "Please enter your name to continue."},
        {"weight 9.9 and no age", [](ProfileForm& f) { f.startingWeight = 9.9; f.age = 0; f.fat = "90"; },
         SaveRefusal::NoWeight, "Please enter your weight to continue."},
        {"age 4 and shares over 100", [](ProfileForm& f) { f.age = 4; f.fat = "31"; }, SaveRefusal::NoAge,
         "Please enter your age to continue."},
        {"shares 40, 30, 31", [](ProfileForm& f) { f.carbs = "40"; f.protein = "30"; f.fat = "31"; },
         SaveRefusal::SharesOver100,
         "Carbs, Protein and Fat Percentages are greater than 100%.  Please correct percentages."},
        {"another athlete's name", [](ProfileForm& f) { f.name = " BOB "; }, SaveRefusal::NameTaken,
         "Another athlete already has this name."},
    };
    for (const Case& c : cases) {
        ProfileForm f = validForm("Ann");
        c.change(f);
        // true marks a new athlete; the date would be the first weigh-in's date if the save got
        // that far.
        const SaveOutcome out = saveProfile(UserDb, MainDb, id, f, true, QDate(2024, 3, 1));
        EXPECT_EQ(out.refusal, c.refusal) << c.what;
        // Only the start of the message is compared, so the message may go on past it.
        EXPECT_TRUE(refusalMessage(out.refusal).startsWith(c.message)) << c.what;
        // After each refusal the athlete's tables and the RDAs match the snapshot taken before.
        EXPECT_EQ(snapshot(id), before) << c.what;
    }
    // The limits themselves pass: weight 10, age 5, shares adding up to 100.
    ProfileForm f = validForm("ann");  // the athlete's own name in other letters
    // Weight 10 and age 5 are the lowest values accepted, just above the refused 9.9 and 4; the
    // athlete's own name in lower case is not taken as another athlete's.
    f.startingWeight = 10;
    f.age = 5;
    f.carbs = "40";
    f.protein = "30";
    f.fat = "30";
    EXPECT_EQ(checkProfile(f, UserDb, id), SaveRefusal::None);
    // Empty shares add up to nothing and pass.
    f.carbs = f.protein = f.fat = "";
    EXPECT_EQ(checkProfile(f, UserDb, id), SaveRefusal::None);
}

TEST_F(ProfileDataTest, SaveWritesEveryTableAndStaysWithTheAthlete) {
    // The athlete is stored as F, but validForm sets no sex and the save stores M over it.
    const qint64 id = addAthlete("Ann", "F");
    UserDb.exec("UPDATE User_Info SET startdate = '2023-05-05', Current_Condition = 'Fair' WHERE User_ID = ?", {id});
    ProfileForm f = validForm(" Ann Lee ");
    // Heart rates are rounded half to even: 60.5 gives 60, 61.5 gives 62, and the training upper
    // limit of 144.5 gives 144.
    f.resting = 60.5;
    f.maximum = 61.5;
    f.training = {125, 144.5};
    // The ten zone limits fill hrm_info columns 5 to 14, from 112 to 190.
    f.zones = {112, 128, 128, 143, 143, 159, 159, 174, 174, 190};
    // An empty diet-calorie entry makes TargetCals equal the BMR, 2126.
    f.dietCalories = "";
    f.condition = "";  // none chosen: the stored condition stays
    // An empty weekly loss is saved as 0.
    f.weeklyLoss = "";
    // Prefill true is stored as -1.
    f.prefill = true;
    // false means an existing athlete, so no weigh-in is written.
    const SaveOutcome out = saveProfile(UserDb, MainDb, id, f, false, QDate(2024, 3, 1));
    ASSERT_EQ(out.refusal, SaveRefusal::None);
    EXPECT_EQ(out.userId, id);
    EXPECT_EQ(out.name, "Ann Lee");
    EXPECT_EQ(out.resting, 60);
    EXPECT_EQ(out.maximum, 62);

    const db::Rows uRows = UserDb.select("SELECT * FROM User_Info WHERE User_ID = ?", {id});
    ASSERT_FALSE(uRows.empty());
    const db::Row u = uRows.first();
    EXPECT_EQ(u.text("Name"), "Ann Lee");
    EXPECT_EQ(u.text("startdate"), "2023-05-05");  // a stored start date never changes
    EXPECT_EQ(u.text("Current_Condition"), "Fair");
    EXPECT_EQ(u.integer("TargetCals"), 2126);      // no diet calories: the BMR itself
    EXPECT_DOUBLE_EQ(u.number("WeightLossPerWeek"), 0);
    EXPECT_EQ(u.integer("Prefill"), -1);
    EXPECT_EQ(u.text("sex"), "M");
    EXPECT_EQ(u.text("personal_measurements"), "lbs");

    const db::Rows hRows = UserDb.select("SELECT * FROM hrm_info WHERE User_ID = ?", {QString::number(id)});
    ASSERT_FALSE(hRows.empty());
    const db::Row h = hRows.first();
    EXPECT_EQ(h.text("hr_model"), "Other");
    EXPECT_EQ(h.integer("RESTING_HR"), 60);
    EXPECT_EQ(h.integer("MAXIMUM_HR"), 62);
    EXPECT_EQ(h.integer("trainingupper"), 144);
    EXPECT_EQ(h.integer(5), 112);
    EXPECT_EQ(h.integer(14), 190);
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM Intensity WHERE User_ID = ?", {id}), 10);
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM Nutrient_Goals WHERE User_ID = ?", {QString::number(id)}), 1);
    // Nutrient_ID 37 gets the 36th RDA, 135.
    EXPECT_DOUBLE_EQ(MainDb.scalar("SELECT RDA FROM Nutrients WHERE Nutrient_ID = 37").toDouble(), 135);
    // Not a new athlete: no weigh-in.
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM WeighIn WHERE User_ID = ?", {QString::number(id)}), 0);

    // A second save updates the same heart-rate row.
    saveProfile(UserDb, MainDb, id, f, false, QDate(2024, 3, 1));
    // The second save updates the existing heart-rate row instead of inserting another.
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM hrm_info WHERE User_ID = ?", {QString::number(id)}), 1);
}

TEST_F(ProfileDataTest, FailedSaveLeavesEveryTableAsItWas) {
    const qint64 id = addAthlete("Ann");
    seedIntensity(UserDb, id);
    // The rates are seeded before the snapshot so the snapshot holds Intensity rows that the
    // failed save must leave in place.
    const QString before = snapshot(id);
    // The burn rates are written last; their failure undoes everything before.
    UserDb.exec("CREATE TRIGGER no_rates BEFORE INSERT ON Intensity BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The trigger aborts every insert into Intensity, so saveProfile throws db::Error; the
    // snapshot then shows that the earlier writes, the RDAs included, were undone.
    EXPECT_THROW(saveProfile(UserDb, MainDb, id, validForm("Ann"), true, QDate(2024, 3, 1)), db::Error);
    EXPECT_EQ(snapshot(id), before);
}

TEST_F(ProfileDataTest, NewAthleteSaveWritesTheFirstWeighInOnce) {
    const qint64 id = addAthlete("Ann");
    const QString key = QString::number(id);
    ProfileForm f = validForm("Ann");
    f.condition = "Good";
    f.bmi = 25.8;
    f.bodyFat = 20;
    f.bodyFatGoal = 15;
    ASSERT_EQ(saveProfile(UserDb, MainDb, id, f, true, QDate(2024, 3, 1)).refusal, SaveRefusal::None);
    const db::Rows wRows = UserDb.select("SELECT * FROM WeighIn WHERE User_ID = ?", {key});
    ASSERT_FALSE(wRows.empty());
    const db::Row w = wRows.first();
    // A new athlete's first weigh-in carries the save date, which the save also stores as the
    // start date.
    EXPECT_EQ(w.text("Date"), "2024-03-01");
    EXPECT_DOUBLE_EQ(w.number("weight"), 180);
    EXPECT_DOUBLE_EQ(w.number("Height"), 70);
    EXPECT_EQ(w.text("Condition"), "Good");
    EXPECT_EQ(w.integer("BMR"), 2126);
    EXPECT_DOUBLE_EQ(w.number("BMI"), 25.8);
    EXPECT_DOUBLE_EQ(w.number("BodyFat"), 20);
    EXPECT_TRUE(w.isNull("Neck"));
    const db::Rows gRows = UserDb.select("SELECT * FROM WeighIn_Goals WHERE User_ID = ?", {key});
    ASSERT_FALSE(gRows.empty());
    const db::Row g = gRows.first();
    EXPECT_DOUBLE_EQ(g.number("weight"), 170);
    EXPECT_DOUBLE_EQ(g.number("BodyFat"), 15);
    EXPECT_EQ(UserDb.scalar("SELECT startdate FROM User_Info WHERE User_ID = ?", {id}).toString(), "2024-03-01");

    // Once a weigh-in exists nothing more is written.
    FirstWeighIn again;
    again.weight = 150;
    // With a weigh-in already stored, the call returns false and adds no row.
    EXPECT_FALSE(writeFirstWeighIn(UserDb, key, again, QDate(2024, 3, 2)));
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM WeighIn WHERE User_ID = ?", {key}), 1);
}

TEST_F(ProfileDataTest, FirstWeighInFromTheStoredProfileKeepsTheGoalBodyFat) {
    const qint64 id = addAthlete("Ann", "F");
    const QString key = QString::number(id);
    // Never saved with a weight: nothing to write.
    EXPECT_FALSE(storedFirstWeighIn(UserDb, id).has_value());

    // The stored BMR is 0, so it has to be computed from the kilogram weight, age, condition and
    // sex; these inputs give 1455.
    UserDb.exec("UPDATE User_Info SET CurrentWeight = 70, age = 40, personal_measurements = 'kg', "
                "Current_Condition = 'Poor', BMR = 0, TargetWeight = 65, TargetBodyFat = 22 WHERE User_ID = ?", {id});
    // A goal row already exists with weight 80 and body fat 30.
    UserDb.exec("INSERT INTO WeighIn_Goals (User_ID, weight, BodyFat) VALUES (?, 80, 30)", {key});
    const auto stored = storedFirstWeighIn(UserDb, id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->bmr, 1455);  // computed from the stored values when none is stored
    EXPECT_TRUE(writeFirstWeighIn(UserDb, key, *stored, QDate(2024, 3, 1)));
    const db::Rows gRows = UserDb.select("SELECT * FROM WeighIn_Goals WHERE User_ID = ?", {key});
    ASSERT_FALSE(gRows.empty());
    const db::Row g = gRows.first();
    // The goal weight is rewritten from TargetWeight (65), but the existing row keeps its body fat
    // of 30 rather than the stored 22, and no second goal row is added.
    EXPECT_DOUBLE_EQ(g.number("weight"), 65);
    EXPECT_DOUBLE_EQ(g.number("BodyFat"), 30);  // an existing goal row keeps its body fat
    EXPECT_EQ(count(UserDb, "SELECT count(*) FROM WeighIn_Goals WHERE User_ID = ?", {key}), 1);
}
