-- Verbeno user database (verbenouser.mdb): every athlete's records.
--
-- Conventions of this file:
--   * every text column is TEXT COLLATE NOCASE (comparisons, DISTINCT and
--     ORDER BY ignore letter case);
--   * dates are TEXT 'YYYY-MM-DD'; times and date-times are TEXT as written;
--   * Yes/No columns are INTEGER holding -1 (True) or 0 (False), default 0;
--   * DOUBLE for fractional numbers and currency, INTEGER for whole numbers;
--   * the column order of every table is part of the contract: several
--     tables are read and written by column position (daily_nutrition,
--     WeighIn, WeighIn_Goals, Nutrient_Goals, hrm_info, Intensity,
--     Daily_Exercise, Daily_Intervals, Daily_Templates, Wellness, calendar);
--   * no foreign keys, no UNIQUE constraints: the program deletes and adds
--     rows itself and refuses duplicate names in its editors.
-- The scratch tables tmpDate, Summary_Display and Nutrient_Display are created
-- by the daily summary at run time.

-- ---------------------------------------------------------------------------
-- Athletes
-- ---------------------------------------------------------------------------

CREATE TABLE User_Info (
    User_ID               INTEGER PRIMARY KEY AUTOINCREMENT,
    Name                  TEXT COLLATE NOCASE,
    Password              TEXT COLLATE NOCASE,
    sex                   TEXT COLLATE NOCASE,
    age                   INTEGER,
    Height                DOUBLE,
    CurrentWeight         DOUBLE,
    startdate             TEXT COLLATE NOCASE,
    TargetWeight          DOUBLE,
    IdealWeight           DOUBLE,
    BodyFat               DOUBLE,
    TargetBodyFat         DOUBLE,
    BMR                   INTEGER,
    BMI                   DOUBLE,
    TargetCals            INTEGER,
    TargetExCals          INTEGER,
    DietCalsPerDay        INTEGER,
    ExerciseCalsPerDay    INTEGER,
    WeightLossPerWeek     DOUBLE,
    DietLoss              DOUBLE,
    ExerciseLoss          DOUBLE,
    DietName              TEXT COLLATE NOCASE,
    Carbs                 DOUBLE,
    protein               DOUBLE,
    Fat                   DOUBLE,
    FrameSize             TEXT COLLATE NOCASE,
    Purpose               TEXT COLLATE NOCASE,
    Fitness_Goals         TEXT COLLATE NOCASE,
    Current_Condition     TEXT COLLATE NOCASE,
    StrengthLevel         TEXT COLLATE NOCASE,
    StrengthPurpose       TEXT COLLATE NOCASE,
    Strength              TEXT COLLATE NOCASE,
    benchpress            DOUBLE,
    deadlift              DOUBLE,
    squat                 DOUBLE,
    Prefill               INTEGER DEFAULT 0,
    AutoGoals             INTEGER DEFAULT 0,
    personal_measurements TEXT COLLATE NOCASE,
    Workout_In            TEXT COLLATE NOCASE,
    Targetpoints          INTEGER
);
CREATE INDEX idx_User_Info_Name ON User_Info (Name);

-- ---------------------------------------------------------------------------
-- Day planner
-- ---------------------------------------------------------------------------

-- The day paste copies rows of this table by position onto rows of the same
-- table. Duration2 holds a strength workout's hours for the summary's charts.
CREATE TABLE calendar (
    User_ID     TEXT COLLATE NOCASE,
    "Date"      TEXT COLLATE NOCASE,
    "Key"       INTEGER,
    Name        TEXT COLLATE NOCASE,
    WorkoutType TEXT COLLATE NOCASE,
    StartTime   TEXT COLLATE NOCASE,
    EndTime     TEXT COLLATE NOCASE,
    Image       INTEGER,
    Cals        DOUBLE,
    duration    TEXT COLLATE NOCASE,
    Intensity   INTEGER,
    Complete    INTEGER DEFAULT 0,
    Duration2   DOUBLE
);
CREATE INDEX idx_calendar_User_Date ON calendar (User_ID, "Date");
CREATE INDEX idx_calendar_User_Key ON calendar (User_ID, "Key");

CREATE TABLE daily_log (
    User_ID TEXT COLLATE NOCASE,
    "Date"  TEXT COLLATE NOCASE,
    Log     TEXT COLLATE NOCASE
);
CREATE INDEX idx_daily_log_User_Date ON daily_log (User_ID, "Date");

CREATE TABLE daily_water (
    User_ID INTEGER,
    "Date"  TEXT COLLATE NOCASE,
    water   DOUBLE
);
CREATE INDEX idx_daily_water_User_Date ON daily_water (User_ID, "Date");

-- ---------------------------------------------------------------------------
-- Endurance log
-- ---------------------------------------------------------------------------

-- 35 columns; the endurance report reads positions 4, 8 to 19, 23 and 26 to 30.
CREATE TABLE Daily_Exercise (
    User_ID         TEXT COLLATE NOCASE,  -- 0
    "Date"          TEXT COLLATE NOCASE,  -- 1
    Name            TEXT COLLATE NOCASE,  -- 2
    "Key"           TEXT COLLATE NOCASE,  -- 3
    EventName       TEXT COLLATE NOCASE,  -- 4
    StartTime       TEXT COLLATE NOCASE,  -- 5
    EndTime         TEXT COLLATE NOCASE,  -- 6
    Warmup          TEXT COLLATE NOCASE,  -- 7
    Route           TEXT COLLATE NOCASE,  -- 8
    facility        TEXT COLLATE NOCASE,  -- 9
    Equipment       TEXT COLLATE NOCASE,  -- 10
    Comments        TEXT COLLATE NOCASE,  -- 11
    Distance        DOUBLE,               -- 12
    PlannedDistance DOUBLE,               -- 13
    DistanceUnit    TEXT COLLATE NOCASE,  -- 14
    duration        TEXT COLLATE NOCASE,  -- 15
    PlannedDuration TEXT COLLATE NOCASE,  -- 16
    Speed           DOUBLE,               -- 17
    PlannedSpeed    DOUBLE,               -- 18
    SpeedUnit       TEXT COLLATE NOCASE,  -- 19
    Recovery        TEXT COLLATE NOCASE,  -- 20
    LapTimes        TEXT COLLATE NOCASE,  -- 21
    "Type"          TEXT COLLATE NOCASE,  -- 22
    Intensity       INTEGER,              -- 23
    Cals            INTEGER,              -- 24
    StartHeart      INTEGER,              -- 25
    Zone1           TEXT COLLATE NOCASE,  -- 26
    Zone2           TEXT COLLATE NOCASE,  -- 27
    Zone3           TEXT COLLATE NOCASE,  -- 28
    Zone4           TEXT COLLATE NOCASE,  -- 29
    Zone5           TEXT COLLATE NOCASE,  -- 30
    EndHeart        INTEGER,              -- 31
    avgHR           INTEGER,              -- 32
    TimetoRHR       TEXT COLLATE NOCASE,  -- 33
    MaxEffort       INTEGER               -- 34
);
CREATE INDEX idx_Daily_Exercise_User_Date ON Daily_Exercise (User_ID, "Date");
CREATE INDEX idx_Daily_Exercise_User_Key ON Daily_Exercise (User_ID, "Key");
CREATE INDEX idx_Daily_Exercise_Name ON Daily_Exercise (Name);
-- The log's lists of earlier routes, facilities and equipment, and its units, read from the index alone.
CREATE INDEX idx_Daily_Exercise_Name_Texts ON Daily_Exercise (Name, Route, facility, Equipment);
CREATE INDEX idx_Daily_Exercise_User_Name_Unit ON Daily_Exercise (User_ID, Name, DistanceUnit);

-- Positions 4 to 8 are read by position.
CREATE TABLE Daily_Intervals (
    User_ID     TEXT COLLATE NOCASE,
    "Date"      TEXT COLLATE NOCASE,
    Name        TEXT COLLATE NOCASE,
    "Key"       TEXT COLLATE NOCASE,
    "Set"       TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    Instruction TEXT COLLATE NOCASE,
    Rest        TEXT COLLATE NOCASE,
    Intensity   TEXT COLLATE NOCASE
);
CREATE INDEX idx_Daily_Intervals_User_Date ON Daily_Intervals (User_ID, "Date");
CREATE INDEX idx_Daily_Intervals_User_Key ON Daily_Intervals (User_ID, "Key");

-- The endurance report reads positions 5 (field name), 6 (value), 8 (unit)
-- and 10 (notes). Category and Notes are not written by the program.
CREATE TABLE Daily_Templates (
    User_ID    TEXT COLLATE NOCASE,  -- 0
    "Date"     TEXT COLLATE NOCASE,  -- 1
    Name       TEXT COLLATE NOCASE,  -- 2
    "Key"      TEXT COLLATE NOCASE,  -- 3
    worder     INTEGER,              -- 4
    field_name TEXT COLLATE NOCASE,  -- 5
    "Value"    TEXT COLLATE NOCASE,  -- 6
    Formula    TEXT COLLATE NOCASE,  -- 7
    Units      TEXT COLLATE NOCASE,  -- 8
    Category   TEXT COLLATE NOCASE,  -- 9
    Notes      TEXT COLLATE NOCASE   -- 10
);
CREATE INDEX idx_Daily_Templates_User_Date ON Daily_Templates (User_ID, "Date");
CREATE INDEX idx_Daily_Templates_User_Key ON Daily_Templates (User_ID, "Key");

-- Post-workout questionnaire of both logs; 23 columns.
CREATE TABLE Daily_Psych (
    User_ID             TEXT COLLATE NOCASE,
    "Date"              TEXT COLLATE NOCASE,
    Name                TEXT COLLATE NOCASE,
    "Key"               TEXT COLLATE NOCASE,
    AccomplishGoals     INTEGER DEFAULT 0,
    AccompishText       TEXT COLLATE NOCASE,
    AccomplishDifferent TEXT COLLATE NOCASE,
    Levelbefore         TEXT COLLATE NOCASE,
    Levelafter          TEXT COLLATE NOCASE,
    Levelfocus          TEXT COLLATE NOCASE,
    LevelConfidence     TEXT COLLATE NOCASE,
    sleep               INTEGER DEFAULT 0,
    Doubts              INTEGER DEFAULT 0,
    DoubtText           TEXT COLLATE NOCASE,
    LevelActivation     TEXT COLLATE NOCASE,
    LevelStress         TEXT COLLATE NOCASE,
    LevelControl        TEXT COLLATE NOCASE,
    Vis                 INTEGER DEFAULT 0,
    VisTExt             TEXT COLLATE NOCASE,
    LevelCommitted      TEXT COLLATE NOCASE,
    Unexpected          INTEGER DEFAULT 0,
    UnexpectedTExt      TEXT COLLATE NOCASE,
    LevelRating         TEXT COLLATE NOCASE
);
CREATE INDEX idx_Daily_Psych_User_Date ON Daily_Psych (User_ID, "Date");
CREATE INDEX idx_Daily_Psych_User_Key ON Daily_Psych (User_ID, "Key");

CREATE TABLE HRM (
    User_ID         TEXT COLLATE NOCASE,
    HRM_Date        TEXT COLLATE NOCASE,
    Length_Interval TEXT COLLATE NOCASE,
    sport           TEXT COLLATE NOCASE,
    "Key"           TEXT COLLATE NOCASE,
    HRM             TEXT COLLATE NOCASE
);
CREATE INDEX idx_HRM_User_Date ON HRM (User_ID, HRM_Date);
CREATE INDEX idx_HRM_User_Key ON HRM (User_ID, "Key");

-- One row per athlete; positions 5 to 14 hold the zone bounds.
CREATE TABLE hrm_info (
    User_ID       TEXT COLLATE NOCASE,  -- 0
    hr_model      TEXT COLLATE NOCASE,  -- 1
    RESTING_HR    INTEGER,              -- 2
    MAXIMUM_HR    INTEGER,              -- 3
    traininglower INTEGER,              -- 4
    Z1Lower       INTEGER,              -- 5
    Z1Upper       INTEGER,              -- 6
    Z2Lower       INTEGER,              -- 7
    Z2Upper       INTEGER,              -- 8
    Z3Lower       INTEGER,              -- 9
    Z3Upper       INTEGER,              -- 10
    Z4Lower       INTEGER,              -- 11
    Z4Upper       INTEGER,              -- 12
    Z5Lower       INTEGER,              -- 13
    Z5Upper       INTEGER,              -- 14
    trainingupper INTEGER               -- 15
);
CREATE INDEX idx_hrm_info_User ON hrm_info (User_ID);

-- Ten rows per athlete; the level is read at position 1.
CREATE TABLE Intensity (
    User_ID   INTEGER,
    Intensity INTEGER,
    "Value"   DOUBLE
);
CREATE INDEX idx_Intensity_User ON Intensity (User_ID, Intensity);

-- ---------------------------------------------------------------------------
-- Strength log
-- ---------------------------------------------------------------------------

CREATE TABLE Daily_Weights (
    User_ID      TEXT COLLATE NOCASE,
    "Date"       TEXT COLLATE NOCASE,
    Name         TEXT COLLATE NOCASE,
    "Key"        TEXT COLLATE NOCASE,
    StartTime    TEXT COLLATE NOCASE,
    EndTime      TEXT COLLATE NOCASE,
    muscle_group TEXT COLLATE NOCASE,
    exercise     TEXT COLLATE NOCASE,
    Sets         INTEGER,
    Reps         INTEGER,
    weight       DOUBLE,
    Intensity    TEXT COLLATE NOCASE,
    Goal         TEXT COLLATE NOCASE,
    Comments     TEXT COLLATE NOCASE,
    worder       INTEGER
);
CREATE INDEX idx_Daily_Weights_User_Date ON Daily_Weights (User_ID, "Date");
CREATE INDEX idx_Daily_Weights_User_Key ON Daily_Weights (User_ID, "Key");
CREATE INDEX idx_Daily_Weights_Key ON Daily_Weights ("Key");

CREATE TABLE strength_goals (
    User_ID     INTEGER,
    exercise_id INTEGER,
    exercise    TEXT COLLATE NOCASE,
    Reps        INTEGER,
    weight      DOUBLE,
    weight_unit TEXT COLLATE NOCASE
);
CREATE INDEX idx_strength_goals_User ON strength_goals (User_ID, exercise);

-- Kept only so that removing an athlete can delete the athlete's rows.
CREATE TABLE strength_progression (
    User_ID  TEXT COLLATE NOCASE,
    "Date"   TEXT COLLATE NOCASE,
    exercise TEXT COLLATE NOCASE,
    Reps     INTEGER,
    weight   DOUBLE
);
CREATE INDEX idx_strength_progression_User_Date ON strength_progression (User_ID, "Date");

CREATE TABLE user_muscle_groups (
    User_ID TEXT COLLATE NOCASE,
    "Group" TEXT COLLATE NOCASE
);
CREATE INDEX idx_user_muscle_groups_User ON user_muscle_groups (User_ID);

-- ---------------------------------------------------------------------------
-- Nutrition log
-- ---------------------------------------------------------------------------

CREATE TABLE setup_meals (
    Meal_ID    INTEGER PRIMARY KEY AUTOINCREMENT,
    User_ID    INTEGER,
    meal       TEXT COLLATE NOCASE,
    StartTime  TEXT COLLATE NOCASE,
    Show       INTEGER DEFAULT 0,
    "Position" INTEGER
);
CREATE INDEX idx_setup_meals_User ON setup_meals (User_ID, "Position");

-- Exactly 46 columns. Position i (5 to 45) mirrors position i - 3 of foods;
-- positions 10 to 45 are the 36 nutrient columns in Nutrients order.
CREATE TABLE daily_nutrition (
    User_ID               TEXT COLLATE NOCASE,  -- 0
    "Date"                TEXT COLLATE NOCASE,  -- 1
    Meal_ID               INTEGER,              -- 2
    "Type"                TEXT COLLATE NOCASE,  -- 3
    Food_ID               INTEGER,              -- 4
    Name                  TEXT COLLATE NOCASE,  -- 5
    amount                DOUBLE,               -- 6
    Measure               TEXT COLLATE NOCASE,  -- 7
    points                DOUBLE,               -- 8
    calories              DOUBLE,               -- 9
    protein               DOUBLE,               -- 10
    Fat                   DOUBLE,               -- 11
    Carbs                 DOUBLE,               -- 12
    Fiber                 DOUBLE,               -- 13
    Sodium                DOUBLE,               -- 14
    Potassium             DOUBLE,               -- 15
    Calcium               DOUBLE,               -- 16
    Iron                  DOUBLE,               -- 17
    Cholesterol           DOUBLE,               -- 18
    Sugar                 DOUBLE,               -- 19
    Caffeine              DOUBLE,               -- 20
    "Fat-Saturated"       DOUBLE,               -- 21
    "Fat-Monounsaturated" DOUBLE,               -- 22
    "Fat-Polyunsaturated" DOUBLE,               -- 23
    Folate                DOUBLE,               -- 24
    Vit_A                 DOUBLE,               -- 25
    Vit_C                 DOUBLE,               -- 26
    Vit_D                 DOUBLE,               -- 27
    Vit_E                 DOUBLE,               -- 28
    Vit_K                 DOUBLE,               -- 29
    Vit_B6                DOUBLE,               -- 30
    Vit_B12               DOUBLE,               -- 31
    Niacin                DOUBLE,               -- 32
    Thiamin               DOUBLE,               -- 33
    Riboflavin            DOUBLE,               -- 34
    Magnesium             DOUBLE,               -- 35
    Zinc                  DOUBLE,               -- 36
    Phosphorus            DOUBLE,               -- 37
    Copper                DOUBLE,               -- 38
    Manganese             DOUBLE,               -- 39
    Selenium              DOUBLE,               -- 40
    Biotin                DOUBLE,               -- 41
    "Pantothenic acid"    DOUBLE,               -- 42
    Chromium              DOUBLE,               -- 43
    Molybdenum            DOUBLE,               -- 44
    Chloride              DOUBLE                -- 45
);
-- A day's meal is read by athlete, day and meal slot.
CREATE INDEX idx_daily_nutrition_User_Date_Meal ON daily_nutrition (User_ID, "Date", Meal_ID);
CREATE INDEX idx_daily_nutrition_Meal_Type ON daily_nutrition (Meal_ID, "Type");

-- One row per athlete: position 0 User_ID, position k (1 to 37) the goal of
-- the k-th Nutrients row; position 1 (calories) is never written.
CREATE TABLE Nutrient_Goals (
    User_ID               TEXT COLLATE NOCASE,  -- 0
    calories              DOUBLE,               -- 1
    protein               DOUBLE,               -- 2
    Fat                   DOUBLE,               -- 3
    Carbs                 DOUBLE,               -- 4
    Fiber                 DOUBLE,               -- 5
    Sodium                DOUBLE,               -- 6
    Potassium             DOUBLE,               -- 7
    Calcium               DOUBLE,               -- 8
    Iron                  DOUBLE,               -- 9
    Cholesterol           DOUBLE,               -- 10
    Sugar                 DOUBLE,               -- 11
    Caffeine              DOUBLE,               -- 12
    "Fat-Saturated"       DOUBLE,               -- 13
    "Fat-Monounsaturated" DOUBLE,               -- 14
    "Fat-Polyunsaturated" DOUBLE,               -- 15
    Folate                DOUBLE,               -- 16
    Vit_A                 DOUBLE,               -- 17
    Vit_C                 DOUBLE,               -- 18
    Vit_D                 DOUBLE,               -- 19
    Vit_E                 DOUBLE,               -- 20
    Vit_K                 DOUBLE,               -- 21
    Vit_B6                DOUBLE,               -- 22
    Vit_B12               DOUBLE,               -- 23
    Niacin                DOUBLE,               -- 24
    Thiamin               DOUBLE,               -- 25
    Riboflavin            DOUBLE,               -- 26
    Magnesium             DOUBLE,               -- 27
    Zinc                  DOUBLE,               -- 28
    Phosphorus            DOUBLE,               -- 29
    Copper                DOUBLE,               -- 30
    Manganese             DOUBLE,               -- 31
    Selenium              DOUBLE,               -- 32
    Biotin                DOUBLE,               -- 33
    "Pantothenic acid"    DOUBLE,               -- 34
    Chromium              DOUBLE,               -- 35
    Molybdenum            DOUBLE,               -- 36
    Chloride              DOUBLE                -- 37
);
CREATE INDEX idx_Nutrient_Goals_User ON Nutrient_Goals (User_ID);

CREATE TABLE User_Nutrients (
    User_ID  TEXT COLLATE NOCASE,
    Nutrient TEXT COLLATE NOCASE,
    Measure  TEXT COLLATE NOCASE,
    used     TEXT COLLATE NOCASE,
    Ordered  INTEGER
);
CREATE INDEX idx_User_Nutrients_User ON User_Nutrients (User_ID);

CREATE TABLE shopping_cart (
    User_ID   TEXT COLLATE NOCASE,
    Food_name TEXT COLLATE NOCASE,
    amount    TEXT COLLATE NOCASE,
    Price     DOUBLE,
    permanent TEXT COLLATE NOCASE
);
CREATE INDEX idx_shopping_cart_User ON shopping_cart (User_ID, Food_name);

-- Kept only so that removing an athlete can delete the athlete's rows.
CREATE TABLE daily_totals (
    User_ID  INTEGER,
    "Date"   TEXT COLLATE NOCASE,
    calories DOUBLE,
    protein  DOUBLE,
    Fat      DOUBLE,
    Carbs    DOUBLE
);
CREATE INDEX idx_daily_totals_User_Date ON daily_totals (User_ID, "Date");

-- ---------------------------------------------------------------------------
-- Weigh-ins and wellness journal
-- ---------------------------------------------------------------------------

-- Positions 2 to 15 hold the 14 girths (read and written by position).
CREATE TABLE WeighIn (
    User_ID        TEXT COLLATE NOCASE,  -- 0
    "Date"         TEXT COLLATE NOCASE,  -- 1
    Neck           DOUBLE,               -- 2
    Shoulders      DOUBLE,               -- 3
    Chest          DOUBLE,               -- 4
    Stomach        DOUBLE,               -- 5
    Waist          DOUBLE,               -- 6
    Hips           DOUBLE,               -- 7
    Bicep_Left     DOUBLE,               -- 8
    Bicep_Right    DOUBLE,               -- 9
    Forearm_Left   DOUBLE,               -- 10
    Forearm_Right  DOUBLE,               -- 11
    Thigh_Left     DOUBLE,               -- 12
    Thigh_Right    DOUBLE,               -- 13
    Calf_Left      DOUBLE,               -- 14
    Calf_Right     DOUBLE,               -- 15
    weight         DOUBLE,
    Height         DOUBLE,
    BodyFat        DOUBLE,
    BMI            DOUBLE,
    BMR            INTEGER,
    Condition      TEXT COLLATE NOCASE,
    Vo2            DOUBLE,
    BodyFatMeasure TEXT COLLATE NOCASE,
    sf1            DOUBLE,
    sf2            DOUBLE,
    sf3            DOUBLE,
    sf4            DOUBLE,
    sf5            DOUBLE,
    sf6            DOUBLE,
    sf7            DOUBLE,
    Photo          TEXT COLLATE NOCASE
);
CREATE INDEX idx_WeighIn_User_Date ON WeighIn (User_ID, "Date");

-- One row per athlete; positions 1 to 16 are read and written by position.
CREATE TABLE WeighIn_Goals (
    User_ID       TEXT COLLATE NOCASE,  -- 0
    Neck          DOUBLE,               -- 1
    Shoulders     DOUBLE,               -- 2
    Chest         DOUBLE,               -- 3
    Stomach       DOUBLE,               -- 4
    Waist         DOUBLE,               -- 5
    Hips          DOUBLE,               -- 6
    Bicep_Left    DOUBLE,               -- 7
    Bicep_Right   DOUBLE,               -- 8
    Forearm_Left  DOUBLE,               -- 9
    Forearm_Right DOUBLE,               -- 10
    Thigh_Left    DOUBLE,               -- 11
    Thigh_Right   DOUBLE,               -- 12
    Calf_Left     DOUBLE,               -- 13
    Calf_Right    DOUBLE,               -- 14
    weight        DOUBLE,               -- 15
    BodyFat       DOUBLE                -- 16
);
CREATE INDEX idx_WeighIn_Goals_User ON WeighIn_Goals (User_ID);

-- The wellness page reads positions 2 to 7.
CREATE TABLE Wellness (
    User_ID       TEXT COLLATE NOCASE,
    "Date"        TEXT COLLATE NOCASE,
    FeelWell      INTEGER DEFAULT 0,
    txtFeelWell   TEXT COLLATE NOCASE,
    Accomplish    INTEGER DEFAULT 0,
    txtAccomplish TEXT COLLATE NOCASE,
    sleep         DOUBLE,
    wakeup        TEXT COLLATE NOCASE,
    notes         TEXT COLLATE NOCASE
);
CREATE INDEX idx_Wellness_User_Date ON Wellness (User_ID, "Date");

CREATE TABLE wellness_readings (
    User_ID INTEGER,
    "Date"  TEXT COLLATE NOCASE,
    "time"  TEXT COLLATE NOCASE,
    Reading TEXT COLLATE NOCASE,
    "Value" DOUBLE,
    dose    TEXT COLLATE NOCASE,
    "Type"  INTEGER
);
CREATE INDEX idx_wellness_readings_User_Date ON wellness_readings (User_ID, "Date");
CREATE INDEX idx_wellness_readings_User_Reading ON wellness_readings (User_ID, Reading, "Date");

-- ---------------------------------------------------------------------------
-- Coaches and teams (user_groups is shared by the whole installation)
-- ---------------------------------------------------------------------------

CREATE TABLE user_groups (
    Group_ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name     TEXT COLLATE NOCASE
);

CREATE TABLE user_associations (
    User_ID  INTEGER,
    Group_ID INTEGER
);
CREATE INDEX idx_user_associations_User ON user_associations (User_ID);
