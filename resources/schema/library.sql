-- Verbeno library database (verbeno.mdb): what all athletes share.
--
-- Conventions of this file:
--   * every text column is TEXT COLLATE NOCASE (comparisons, DISTINCT and
--     ORDER BY ignore letter case);
--   * Yes/No columns are INTEGER holding -1 (True) or 0 (False), default 0;
--   * DOUBLE for fractional numbers, INTEGER for whole numbers;
--   * the column order of every table is part of the contract: foods
--     (exactly 43 columns) and strength_exercises (positions 0 to 8) are read
--     and written by column position;
--   * no foreign keys, no UNIQUE constraints except the key of units: the
--     program deletes dependent rows itself and refuses duplicate names in
--     its editors;
--   * small tables whose rows are listed "in table order" (food_groups,
--     units, endurance_exercises) get no index that could reorder them.
-- The reference rows are in library_reference.sql.

-- ---------------------------------------------------------------------------
-- Foods library
-- ---------------------------------------------------------------------------

-- Exactly 43 columns. Positions 7 to 42 are the 36 nutrient columns in the
-- order of the Nutrients rows 2 to 37; position i of foods is position i + 3
-- of daily_nutrition in the user database.
CREATE TABLE foods (
    Food_ID               INTEGER PRIMARY KEY AUTOINCREMENT,  -- 0
    Group_ID              INTEGER,              -- 1
    Name                  TEXT COLLATE NOCASE,  -- 2
    amount                DOUBLE,               -- 3
    Measure               TEXT COLLATE NOCASE,  -- 4
    points                DOUBLE,               -- 5
    calories              DOUBLE,               -- 6
    protein               DOUBLE,               -- 7
    Fat                   DOUBLE,               -- 8
    Carbs                 DOUBLE,               -- 9
    Fiber                 DOUBLE,               -- 10
    Sodium                DOUBLE,               -- 11
    Potassium             DOUBLE,               -- 12
    Calcium               DOUBLE,               -- 13
    Iron                  DOUBLE,               -- 14
    Cholesterol           DOUBLE,               -- 15
    Sugar                 DOUBLE,               -- 16
    Caffeine              DOUBLE,               -- 17
    "Fat-Saturated"       DOUBLE,               -- 18
    "Fat-Monounsaturated" DOUBLE,               -- 19
    "Fat-Polyunsaturated" DOUBLE,               -- 20
    Folate                DOUBLE,               -- 21
    Vit_A                 DOUBLE,               -- 22
    Vit_C                 DOUBLE,               -- 23
    Vit_D                 DOUBLE,               -- 24
    Vit_E                 DOUBLE,               -- 25
    Vit_K                 DOUBLE,               -- 26
    Vit_B6                DOUBLE,               -- 27
    Vit_B12               DOUBLE,               -- 28
    Niacin                DOUBLE,               -- 29
    Thiamin               DOUBLE,               -- 30
    Riboflavin            DOUBLE,               -- 31
    Magnesium             DOUBLE,               -- 32
    Zinc                  DOUBLE,               -- 33
    Phosphorus            DOUBLE,               -- 34
    Copper                DOUBLE,               -- 35
    Manganese             DOUBLE,               -- 36
    Selenium              DOUBLE,               -- 37
    Biotin                DOUBLE,               -- 38
    "Pantothenic acid"    DOUBLE,               -- 39
    Chromium              DOUBLE,               -- 40
    Molybdenum            DOUBLE,               -- 41
    Chloride              DOUBLE                -- 42
);
CREATE INDEX idx_foods_Group ON foods (Group_ID);
CREATE INDEX idx_foods_Name ON foods (Name);

-- Type: 'Foods', 'Meals' (the saved meals, Group_ID 65), 'Recipes', 'Menus'.
-- new_group_id is read only by a hidden re-keying command.
CREATE TABLE food_groups (
    Group_ID     INTEGER PRIMARY KEY AUTOINCREMENT,
    "Group"      TEXT COLLATE NOCASE,
    "Type"       TEXT COLLATE NOCASE,
    new_group_id INTEGER
);

-- Row 1 (by Nutrient_ID) stands for the calories; rows 2 to 37 name the 36
-- nutrient columns of foods, daily_nutrition and Nutrient_Goals in order.
CREATE TABLE Nutrients (
    Nutrient_ID INTEGER PRIMARY KEY,
    Nutrient    TEXT COLLATE NOCASE,
    Measure     TEXT COLLATE NOCASE,
    RDA         DOUBLE
);

-- Conversion: factor of the unit against the base unit of its type (gram
-- for "weight", millilitre for "volume", the unit's length in miles for
-- "distance"). Listed in table order within a type.
CREATE TABLE units (
    Name       TEXT COLLATE NOCASE PRIMARY KEY,
    "type"     TEXT COLLATE NOCASE,
    Conversion DOUBLE
);

CREATE TABLE recipe_titles (
    recipe_id    INTEGER PRIMARY KEY AUTOINCREMENT,
    Recipe_name  TEXT COLLATE NOCASE,
    Category     INTEGER,
    yield        DOUBLE,
    Source       TEXT COLLATE NOCASE,
    Instructions TEXT COLLATE NOCASE
);
CREATE INDEX idx_recipe_titles_Name ON recipe_titles (Recipe_name);
CREATE INDEX idx_recipe_titles_Category ON recipe_titles (Category);

CREATE TABLE Recipe_Ingredients (
    recipe_id   INTEGER,
    Food_ID     INTEGER,
    Name        TEXT COLLATE NOCASE,
    Food_name   TEXT COLLATE NOCASE,
    amount      TEXT COLLATE NOCASE,
    Measure     TEXT COLLATE NOCASE,
    Preparation TEXT COLLATE NOCASE
);
CREATE INDEX idx_Recipe_Ingredients_Recipe ON Recipe_Ingredients (recipe_id, Food_ID);
CREATE INDEX idx_Recipe_Ingredients_Food ON Recipe_Ingredients (Food_ID);
CREATE INDEX idx_Recipe_Ingredients_Name ON Recipe_Ingredients (Name);

-- Stored recipe pages; written, never read.
CREATE TABLE HTML (
    FileName TEXT COLLATE NOCASE,
    Data     TEXT COLLATE NOCASE
);
CREATE INDEX idx_HTML_FileName ON HTML (FileName);

-- ---------------------------------------------------------------------------
-- Endurance exercise and sport library
-- ---------------------------------------------------------------------------

-- Category: 'Training' or 'Sports'. Image: 1-based picture number, 0 or
-- empty for none.
CREATE TABLE endurance_exercises (
    exercise TEXT COLLATE NOCASE,
    Category TEXT COLLATE NOCASE,
    "Desc"   TEXT COLLATE NOCASE,
    History  TEXT COLLATE NOCASE,
    Image    INTEGER,
    WORDER   INTEGER
);

CREATE TABLE endurance_templates (
    Category   TEXT COLLATE NOCASE,
    Name       TEXT COLLATE NOCASE,
    field_name TEXT COLLATE NOCASE,
    Formula    TEXT COLLATE NOCASE,
    "Value"    TEXT COLLATE NOCASE,
    Units      TEXT COLLATE NOCASE,
    worder     INTEGER
);
CREATE INDEX idx_endurance_templates_Name ON endurance_templates (Name, Category);

-- Selection fields: one row per choice; rows with an empty unit only name
-- the field. Items are listed in table order.
CREATE TABLE DefaultUnits (
    name  TEXT COLLATE NOCASE,
    unit  TEXT COLLATE NOCASE,
    mtype TEXT COLLATE NOCASE
);
CREATE INDEX idx_DefaultUnits_name ON DefaultUnits (name);

-- Named interval templates: one row per interval.
CREATE TABLE Intervals (
    Name        TEXT COLLATE NOCASE,
    "Set"       TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    Instruction TEXT COLLATE NOCASE,
    Rest        TEXT COLLATE NOCASE,
    Intensity   TEXT COLLATE NOCASE
);
CREATE INDEX idx_Intervals_Name ON Intervals (Name);

-- ---------------------------------------------------------------------------
-- Strength exercise catalogue and workout templates
-- ---------------------------------------------------------------------------

-- Positions 0 to 8 are fixed (the exerciseinfo data tag carries the row by
-- position); the further columns follow.
CREATE TABLE strength_exercises (
    muscle_group TEXT COLLATE NOCASE,                 -- 0
    exercise     TEXT COLLATE NOCASE,                 -- 1
    Beginner     INTEGER DEFAULT 0,                   -- 2
    Intermediate INTEGER DEFAULT 0,                   -- 3
    Advanced     INTEGER DEFAULT 0,                   -- 4
    "Type"       TEXT COLLATE NOCASE,                 -- 5
    Description  TEXT COLLATE NOCASE,                 -- 6
    Perc_Lift    DOUBLE,                              -- 7
    lift         TEXT COLLATE NOCASE,                 -- 8
    Exercise_ID  INTEGER PRIMARY KEY AUTOINCREMENT,   -- 9
    Instruction  TEXT COLLATE NOCASE,                 -- 10
    Equipment    TEXT COLLATE NOCASE,                 -- 11
    Image        TEXT COLLATE NOCASE                  -- 12
);
CREATE INDEX idx_strength_exercises_exercise ON strength_exercises (exercise);
CREATE INDEX idx_strength_exercises_muscle_group ON strength_exercises (muscle_group);

CREATE TABLE strength_equipment (
    equipment TEXT COLLATE NOCASE
);

CREATE TABLE muscle_groups (
    "Group" TEXT COLLATE NOCASE
);

CREATE TABLE muscle_associations (
    exercise     TEXT COLLATE NOCASE,
    muscle_group TEXT COLLATE NOCASE
);
CREATE INDEX idx_muscle_associations_exercise ON muscle_associations (exercise);

-- Level flags hold "Y" or the empty text.
CREATE TABLE workouts (
    Workout_ID   INTEGER PRIMARY KEY AUTOINCREMENT,
    Workout_Name TEXT COLLATE NOCASE,
    workout_desc TEXT COLLATE NOCASE,
    wtype        TEXT COLLATE NOCASE,
    muscle_group TEXT COLLATE NOCASE,
    Beginner     TEXT COLLATE NOCASE,
    Intermediate TEXT COLLATE NOCASE,
    Advanced     TEXT COLLATE NOCASE
);
CREATE INDEX idx_workouts_Name ON workouts (Workout_Name);

-- No ordering column: a template's rows are read in table order.
CREATE TABLE Workout_exercises (
    Workout_ID   INTEGER,
    Workout_Name TEXT COLLATE NOCASE,
    muscle_group TEXT COLLATE NOCASE,
    exercise     TEXT COLLATE NOCASE,
    Sets         INTEGER,
    Reps         INTEGER,
    weight       DOUBLE,
    Intensity    TEXT COLLATE NOCASE,
    Goal         TEXT COLLATE NOCASE,
    Comments     TEXT COLLATE NOCASE
);
CREATE INDEX idx_Workout_exercises_Workout ON Workout_exercises (Workout_ID);

-- ---------------------------------------------------------------------------
-- Connection settings (one row per athlete, kept here although per athlete)
-- ---------------------------------------------------------------------------

CREATE TABLE web (
    User_ID   TEXT COLLATE NOCASE,
    proxyType INTEGER,
    server    TEXT COLLATE NOCASE,
    Port      TEXT COLLATE NOCASE,
    "user"    TEXT COLLATE NOCASE,
    pswd      TEXT COLLATE NOCASE
);
CREATE INDEX idx_web_User ON web (User_ID);
