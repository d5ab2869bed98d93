/*
 * Checks how the program's two database files are created, found and opened. PrepareProgramFolder
 * makes the encrypted library and user files on a first start, and OpenDatabases opens them into
 * MainDb and UserDb and sets MainDbPath and UserDbPath. The Path and DbPassword settings, written
 * through WriteIni, choose the folder and the key. BeginOpeningDatabases starts an opening that a
 * later OpenDatabases completes. Further cases pin the column positions that readers rely on and
 * the widening of whole-number columns to DOUBLE, and failures reach the caller as db::Error.
 */
#include "base/databases.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "dataharness.h"
#include "diskfaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {
class DatabasesTest : public DataTest {
protected:
    // The flag is set before the base SetUp runs; each case here makes its own files through
    // PrepareProgramFolder.
    void SetUp() override {
        createDatabases_ = false;
        DataTest::SetUp();
    }
};

QStringList columns(db::Database& d, const char* table) { return d.columnNames(table); }
}  // namespace

TEST_F(DatabasesTest, FirstStartCreatesBothEncryptedFilesWithEveryTable) {
    PrepareProgramFolder();
    // An unencrypted SQLite file starts with "SQLite format 3", so a file whose first 16 bytes
    // begin otherwise counts as encrypted; a file shorter than 16 bytes stops the case.
    for (const char* name : {"verbeno.mdb", "verbenouser.mdb"}) {
        const QByteArray head = readFile(file(name)).left(16);
        ASSERT_EQ(head.size(), 16) << name;
        EXPECT_FALSE(head.startsWith("SQLite format 3")) << name << " is not encrypted";
    }
    OpenDatabases();
    // With no Path setting, both paths lie in the program folder.
    EXPECT_EQ(MainDbPath, file("verbeno.mdb"));
    EXPECT_EQ(UserDbPath, file("verbenouser.mdb"));
    // Every table the user file must hold.
    for (const char* t : {"User_Info", "calendar", "Daily_Exercise", "Daily_Intervals", "Daily_Templates",
                          "Daily_Psych", "Daily_Weights", "HRM", "hrm_info", "Intensity", "setup_meals",
                          "daily_nutrition", "daily_log", "daily_water", "WeighIn", "WeighIn_Goals", "Wellness",
                          "wellness_readings", "Nutrient_Goals", "strength_goals", "shopping_cart", "User_Nutrients",
                          "user_groups", "user_associations", "strength_progression", "user_muscle_groups",
                          "daily_totals"})
        EXPECT_TRUE(UserDb.tableExists(t)) << t;
    // Every table the library file must hold.
    for (const char* t : {"foods", "food_groups", "Nutrients", "units", "DefaultUnits", "endurance_exercises",
                          "endurance_templates", "Intervals", "strength_exercises", "strength_equipment",
                          "muscle_groups", "muscle_associations", "workouts", "Workout_exercises", "recipe_titles",
                          "Recipe_Ingredients", "HTML", "web"})
        EXPECT_TRUE(MainDb.tableExists(t)) << t;
    // The pictures report pages show at their top lie beside the pages.
    for (const char* picture : {"nutrition.jpg", "training.jpg", "WeighIn.jpg", "wellness.jpg", "shopping.jpg"})
        EXPECT_FALSE(QImage(file(picture)).isNull()) << picture;
    // A second start keeps the files as they are.
    UserDb.exec("INSERT INTO User_Info (Name) VALUES ('Kept')");
    // Had the user file been made anew, the count would be 0 instead of the 1 row inserted.
    PrepareProgramFolder();
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info").toInt(), 1);
}

TEST_F(DatabasesTest, AFirstStartOnAFullDiskLeavesNeitherFileAndALaterStartCreatesBoth) {
    {
        // The library file fits; the disk fills while the user file is made.
        DiskFull full("verbenouser");
        // The creation must throw; reaching the next line means it did not.
        try {
            PrepareProgramFolder();
            ADD_FAILURE() << "a failed creation was not reported";
        } catch (const db::Error& e) {
            // The message carries the reason, with "full" in it.
            EXPECT_TRUE(e.message().contains("full")) << e.message().toStdString();
        }
        // At least one refused write shows the fault was actually reached.
        EXPECT_GT(full.refusals(), 0);
    }
    // The pattern matches any name with ".mdb" followed by anything, so no remains of either file
    // may be left.
    EXPECT_EQ(QDir(folder()).entryList({"*.mdb*"}, QDir::Files), QStringList());

    // Space freed: the next start makes both, and they open.
    PrepareProgramFolder();
    EXPECT_EQ(QDir(folder()).entryList({"*.mdb*"}, QDir::Files), QStringList({"verbeno.mdb", "verbenouser.mdb"}));
    OpenDatabases();
    EXPECT_TRUE(UserDb.tableExists("User_Info"));
    // The library holds its nutrient rows, so it was filled and not only made.
    EXPECT_GT(MainDb.scalar("SELECT count(*) FROM Nutrients").toInt(), 0);
}

TEST_F(DatabasesTest, AnOpenFailureNamesTheFileAndTheReason) {
    PrepareProgramFolder();
    QFile::remove(file("verbenouser.mdb"));
    try {
        OpenDatabases();
        FAIL() << "a missing file opened";
    } catch (const db::Error& e) {
        // The message is the full path, then ": file not found".
        EXPECT_EQ(e.message(), file("verbenouser.mdb") + ": file not found");
    }
}

TEST_F(DatabasesTest, ColumnsReadByPositionStandWhereTheReadersLookForThem) {
    PrepareProgramFolder();
    OpenDatabases();
    const QStringList nutrition = columns(UserDb, "daily_nutrition");
    // Readers address these columns by their position, so the counts and orders here must hold
    // exactly.
    ASSERT_EQ(nutrition.size(), 46);
    EXPECT_EQ(nutrition.mid(0, 10), QStringList({"User_ID", "Date", "Meal_ID", "Type", "Food_ID", "Name", "amount",
                                                 "Measure", "points", "calories"}));
    EXPECT_EQ(nutrition.mid(10, 3), QStringList({"protein", "Fat", "Carbs"}));
    const QStringList foods = columns(MainDb, "foods");
    ASSERT_EQ(foods.size(), 43);
    EXPECT_EQ(foods.mid(0, 7), QStringList({"Food_ID", "Group_ID", "Name", "amount", "Measure", "points", "calories"}));
    // From position 5 on, the daily columns repeat the food columns from position 2: daily
    // position 5 "Name" is food position 2, and daily position 9 "calories" is food position 6.
    for (int i = 5; i <= 45; ++i) EXPECT_EQ(nutrition[i], foods[i - 3]) << "daily_nutrition field " << i;

    // The nutrient rows 2..37 name the nutrient columns in order.
    const db::Rows nutrients = MainDb.select("SELECT Nutrient_ID FROM Nutrients ORDER BY Nutrient_ID");
    EXPECT_EQ(nutrients.size(), 37);

    const QStringList weighIn = columns(UserDb, "WeighIn");
    ASSERT_GE(weighIn.size(), 16);
    EXPECT_EQ(weighIn.mid(0, 16),
              QStringList({"User_ID", "Date", "Neck", "Shoulders", "Chest", "Stomach", "Waist", "Hips", "Bicep_Left",
                           "Bicep_Right", "Forearm_Left", "Forearm_Right", "Thigh_Left", "Thigh_Right", "Calf_Left",
                           "Calf_Right"}));
    const QStringList goals = columns(UserDb, "WeighIn_Goals");
    ASSERT_GE(goals.size(), 17);
    // Goal columns 1 to 14 are the measures Neck to Calf_Right, WeighIn's columns 2 to 15,
    // followed by weight and BodyFat.
    EXPECT_EQ(goals.mid(1, 14), weighIn.mid(2, 14));
    EXPECT_EQ(goals[15], "weight");
    EXPECT_EQ(goals[16], "BodyFat");
    EXPECT_GE(columns(UserDb, "Nutrient_Goals").size(), 38);

    const QStringList hrm = columns(UserDb, "hrm_info");
    ASSERT_GE(hrm.size(), 16);
    // The ten zone bounds stand at positions 5 to 14.
    EXPECT_EQ(hrm.mid(5, 10), QStringList({"Z1Lower", "Z1Upper", "Z2Lower", "Z2Upper", "Z3Lower", "Z3Upper",
                                           "Z4Lower", "Z4Upper", "Z5Lower", "Z5Upper"}));
    EXPECT_EQ(columns(UserDb, "Intensity").mid(0, 3), QStringList({"User_ID", "Intensity", "Value"}));

    const QStringList exercise = columns(UserDb, "Daily_Exercise");
    ASSERT_EQ(exercise.size(), 35);
    const std::pair<int, const char*> fixed[] = {
        {4, "EventName"}, {8, "Route"}, {9, "facility"}, {10, "Equipment"}, {11, "Comments"}, {12, "Distance"},
        {13, "PlannedDistance"}, {14, "DistanceUnit"}, {15, "duration"}, {16, "PlannedDuration"}, {17, "Speed"},
        {18, "PlannedSpeed"}, {19, "SpeedUnit"}, {23, "Intensity"}, {26, "Zone1"}, {30, "Zone5"}};
    // Each listed position of Daily_Exercise must hold its name; positions not listed are not
    // checked.
    for (const auto& [pos, name] : fixed) EXPECT_EQ(exercise[pos], name) << "position " << pos;

    const QStringList intervals = columns(UserDb, "Daily_Intervals");
    ASSERT_GE(intervals.size(), 9);
    EXPECT_EQ(intervals.mid(4, 5), QStringList({"Set", "Description", "Instruction", "Rest", "Intensity"}));
    EXPECT_GE(columns(UserDb, "Daily_Templates").size(), 11);

    const QStringList strength = columns(MainDb, "strength_exercises");
    ASSERT_GE(strength.size(), 9);
    EXPECT_EQ(strength.mid(0, 9), QStringList({"muscle_group", "exercise", "Beginner", "Intermediate", "Advanced",
                                               "Type", "Description", "Perc_Lift", "lift"}));
}

TEST_F(DatabasesTest, PathSettingChoosesTheFolder) {
    PrepareProgramFolder();
    // Absent or empty: the program folder.
    OpenDatabases();
    EXPECT_EQ(UserDbPath, file("verbenouser.mdb"));
    // An empty setting acts as an absent one.
    WriteIni("Program", "Path", "");
    OpenDatabases();
    EXPECT_EQ(MainDbPath, file("verbeno.mdb"));

    // A folder elsewhere, used as a prefix as it stands.
    QTemporaryDir other;
    const QString prefix = other.path() + "/";
    // Both files are made elsewhere, under the library and user names, before the setting points
    // there.
    CreateDatabaseFile(prefix + "verbeno.mdb", "library");
    CreateDatabaseFile(prefix + "verbenouser.mdb", "user");
    WriteIni("Program", "Path", prefix);
    OpenDatabases();
    EXPECT_EQ(MainDbPath, prefix + "verbeno.mdb");
    EXPECT_EQ(UserDbPath, prefix + "verbenouser.mdb");

    // Without the trailing separator the names are joined on directly.
    WriteIni("Program", "Path", other.path());
    // The joined name lies beside the folder, not in it, and no file is there, so the opening
    // fails.
    EXPECT_THROW(OpenDatabases(), db::Error);
    // The path follows the setting even when the opening fails.
    EXPECT_EQ(MainDbPath, other.path() + "verbeno.mdb");
    EXPECT_FALSE(QFile::exists(other.path() + "verbeno.mdb"));  // never created by opening
}

TEST_F(DatabasesTest, OpeningTwiceKeepsTwoWorkingConnections) {
    PrepareProgramFolder();
    OpenDatabases();
    // A second opening replaces the connections without breaking them.
    OpenDatabases();
    EXPECT_TRUE(MainDb.isOpen());
    EXPECT_TRUE(UserDb.isOpen());
    UserDb.exec("INSERT INTO User_Info (Name) VALUES (?)", {QString("O'Neil")});
    // The apostrophe travels as a bound value, and the lowercase lookup finds the name as stored,
    // so Name compares without regard to case.
    EXPECT_EQ(UserDb.scalar("SELECT Name FROM User_Info WHERE Name = ?", {QString("o'neil")}).toString(), "O'Neil");
    EXPECT_GT(MainDb.scalar("SELECT count(*) FROM Nutrients").toInt(), 0);
}

TEST_F(DatabasesTest, WrongPasswordAndMissingUserFileFail) {
    PrepareProgramFolder();
    WriteIni("Program", "DbPassword", "not-the-key");
    // A wrong key already fails at the library file, which stays closed.
    EXPECT_THROW(OpenDatabases(), db::Error);
    EXPECT_FALSE(MainDb.isOpen());

    WriteIni("Program", "DbPassword", "plumbago");
    QFile::remove(file("verbenouser.mdb"));
    EXPECT_THROW(OpenDatabases(), db::Error);
    EXPECT_TRUE(MainDb.isOpen());  // what opened before the failure stays open
    EXPECT_FALSE(UserDb.isOpen());
    // Opening does not make a missing user file.
    EXPECT_FALSE(QFile::exists(file("verbenouser.mdb")));
}

// The start begins opening before the sign-in window asks for the files: the
// files opened are those of the settings when they are asked for, and a
// failure of the begun opening reaches the one who asks, naming its file.
TEST_F(DatabasesTest, AnOpeningBegunEarlyServesTheSettingsAskedWith) {
    PrepareProgramFolder();
    // An opening begun and then asked for with unchanged settings gives the program folder's
    // files, in working order.
    BeginOpeningDatabases();
    OpenDatabases();
    EXPECT_EQ(UserDbPath, file("verbenouser.mdb"));
    UserDb.exec("INSERT INTO User_Info (Name) VALUES (?)", {QString("Ann")});
    EXPECT_GT(MainDb.scalar("SELECT count(*) FROM Nutrients").toInt(), 0);

    // Settings changed after the opening began: the files of the new ones.
    QTemporaryDir other;
    const QString prefix = other.path() + "/";
    CreateDatabaseFile(prefix + "verbeno.mdb", "library");
    CreateDatabaseFile(prefix + "verbenouser.mdb", "user");
    // The setting changes after the opening began, and the files opened are those of the new
    // setting.
    BeginOpeningDatabases();
    WriteIni("Program", "Path", prefix);
    OpenDatabases();
    EXPECT_EQ(UserDbPath, prefix + "verbenouser.mdb");
    // The new user file is empty: the row for Ann went to the first one.
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM User_Info").toInt(), 0);

    // A begun opening that fails: the user file is missing.
    WriteIni("Program", "Path", "");
    QFile::remove(file("verbenouser.mdb"));
    // The begun opening meets the missing file, but the error is thrown only by OpenDatabases.
    BeginOpeningDatabases();
    try {
        OpenDatabases();
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("verbenouser.mdb")) << e.message().toStdString();
    }
    EXPECT_TRUE(MainDb.isOpen());
    EXPECT_FALSE(UserDb.isOpen());
}

TEST_F(DatabasesTest, DatabasePasswordIsASettingWithTheClassicDefault) {
    // With no setting written, the key is the default.
    EXPECT_EQ(DatabasePassword(), "plumbago");
    WriteIni("Program", "DbPassword", "other");
    EXPECT_EQ(DatabasePassword(), "other");
    // After the setting changes, a first start creates the files with the new key, so the default
    // key no longer opens them.
    PrepareProgramFolder();  // files are created with the configured key
    EXPECT_THROW(db::Database::open(file("verbeno.mdb"), "plumbago"), db::Error);
    EXPECT_NO_THROW(db::Database::open(file("verbeno.mdb"), "other"));
}

TEST_F(DatabasesTest, WholeNumberColumnsAreWidenedToDouble) {
    PrepareProgramFolder();
    {
        // An older file whose lifted weight was a whole-number column.
        db::Database lib = db::Database::open(file("verbeno.mdb"), "plumbago");
        // The table is rebuilt with weight as INTEGER at position 6, with an index and one row, as
        // an older file would hold it.
        lib.execScript("DROP TABLE Workout_exercises;"
                       "CREATE TABLE Workout_exercises (Workout_ID INTEGER, Workout_Name TEXT COLLATE NOCASE, "
                       "muscle_group TEXT COLLATE NOCASE, exercise TEXT COLLATE NOCASE, Sets INTEGER, Reps INTEGER, "
                       "weight INTEGER, Intensity INTEGER, Goal TEXT COLLATE NOCASE, Comments TEXT COLLATE NOCASE);"
                       "CREATE INDEX ix_we ON Workout_exercises (Workout_ID);"
                       "INSERT INTO Workout_exercises (Workout_ID, exercise, weight) VALUES (1, 'Squat', 100);");
    }
    OpenDatabases();
    // Opening widens the column to DOUBLE and keeps it at position 6.
    EXPECT_EQ(MainDb.columnType("Workout_exercises", "weight"), "DOUBLE");
    EXPECT_EQ(MainDb.columnNames("Workout_exercises")[6], "weight");
    // 'SQUAT' finds the row stored as 'Squat' through the column's NOCASE collation, and 102.5
    // comes back whole, not cut to 102.
    MainDb.exec("UPDATE Workout_exercises SET weight = ? WHERE exercise = 'SQUAT'", {102.5});
    EXPECT_DOUBLE_EQ(MainDb.scalar("SELECT weight FROM Workout_exercises").toDouble(), 102.5);
    // The index made on the old table survives the widening.
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ix_we'").toInt(), 1);
    // The user file's height and currentWeight columns are widened too.
    for (const char* c : {"height", "currentWeight"}) EXPECT_EQ(UserDb.columnType("User_Info", c), "DOUBLE") << c;

    // A missing table ends the opening with an error.
    UserDb.exec("DROP TABLE Wellness");
    EXPECT_THROW(OpenDatabases(), db::Error);
}

TEST_F(DatabasesTest, WideningKeepsTheColumnsOfAFileWhoseTypesAreQuotedWords) {
    // SQLite reports the type 'Ae, note' without its quotes: written back as it
    // stands, it would read as two columns, or as any clause the file chose.
    db::Database d = db::Database::open(file("odd.mdb"), "plumbago", db::Database::OpenMode::CreateIfMissing);
    // The column types include a quoted word with a comma, a size, and a precision with a comma.
    d.execScript("CREATE TABLE User_Info (User_ID INTEGER PRIMARY KEY, height INTEGER DEFAULT 0, "
                 "made 'Ae, note', size VARCHAR(12), cost DECIMAL(10, 2));"
                 "INSERT INTO User_Info (height, made, size) VALUES (180, 'x', 'M');");
    WidenColumnToDouble(d, "User_Info", "height");
    // The widening keeps every column in its order.
    EXPECT_EQ(d.columnNames("User_Info"), QStringList({"User_ID", "height", "made", "size", "cost"}));
    EXPECT_EQ(d.columnType("User_Info", "height"), "DOUBLE");
    EXPECT_EQ(d.columnType("User_Info", "made"), "AE, NOTE");  // the type as SQLite reports it, upper case
    EXPECT_EQ(d.columnType("User_Info", "size"), "VARCHAR(12)");
    EXPECT_EQ(d.columnType("User_Info", "cost"), "DECIMAL(10, 2)");
    // The row survives, and height, now DOUBLE, reads back as 180.0.
    EXPECT_EQ(d.scalar("SELECT made || size || height FROM User_Info").toString(), "xM180.0");
}
