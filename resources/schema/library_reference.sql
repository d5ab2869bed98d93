-- Verbeno library database: the reference rows shipped with a new file.
-- Run after library.sql.

-- ---------------------------------------------------------------------------
-- Nutrients: 37 rows in Nutrient_ID order. Row 1 is the calories (no nutrient
-- column of its own); rows 2 to 37 name, in order, the 36 nutrient columns of
-- foods, daily_nutrition and Nutrient_Goals (protein, Fat, Carbs, Fiber, ...,
-- Chloride). RDA: US dietary reference intakes for adults (RDA or AI, men
-- 19 to 50 years); where none exists the US daily value or limit is used, and
-- 0 (no reference amount) for monounsaturated fat, polyunsaturated fat and
-- caffeine. The names Calories, Protein, Fat and Carbs are compared exactly
-- by the nutrient picker of the nutrition printouts.
-- ---------------------------------------------------------------------------

INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (1, 'Calories', 'cal', 2000);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (2, 'Protein', 'g', 56);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (3, 'Fat', 'g', 78);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (4, 'Carbs', 'g', 130);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (5, 'Fiber', 'g', 38);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (6, 'Sodium', 'mg', 1500);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (7, 'Potassium', 'mg', 3400);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (8, 'Calcium', 'mg', 1000);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (9, 'Iron', 'mg', 8);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (10, 'Cholesterol', 'mg', 300);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (11, 'Sugar', 'g', 50);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (12, 'Caffeine', 'mg', 0);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (13, 'Saturated Fat', 'g', 20);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (14, 'Monounsaturated Fat', 'g', 0);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (15, 'Polyunsaturated Fat', 'g', 0);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (16, 'Folate', 'mcg', 400);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (17, 'Vitamin A', 'IU', 3000);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (18, 'Vitamin C', 'mg', 90);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (19, 'Vitamin D', 'IU', 600);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (20, 'Vitamin E', 'mg', 15);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (21, 'Vitamin K', 'mcg', 120);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (22, 'Vitamin B6', 'mg', 1.3);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (23, 'Vitamin B12', 'mcg', 2.4);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (24, 'Niacin', 'mg', 16);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (25, 'Thiamin', 'mg', 1.2);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (26, 'Riboflavin', 'mg', 1.3);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (27, 'Magnesium', 'mg', 400);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (28, 'Zinc', 'mg', 11);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (29, 'Phosphorus', 'mg', 700);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (30, 'Copper', 'mg', 0.9);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (31, 'Manganese', 'mg', 2.3);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (32, 'Selenium', 'mcg', 55);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (33, 'Biotin', 'mcg', 30);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (34, 'Pantothenic Acid', 'mg', 5);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (35, 'Chromium', 'mcg', 35);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (36, 'Molybdenum', 'mcg', 45);
INSERT INTO Nutrients (Nutrient_ID, Nutrient, Measure, RDA) VALUES (37, 'Chloride', 'mg', 2300);

-- ---------------------------------------------------------------------------
-- units: food measures convert within their type through Conversion (gram is
-- the base of "weight", millilitre of "volume"); "serving" and "each" units
-- count 1 each. Distances: Conversion is the unit's length in miles. The
-- rows of one type are listed in this order.
-- ---------------------------------------------------------------------------

INSERT INTO units (Name, "type", Conversion) VALUES ('g', 'weight', 1);
INSERT INTO units (Name, "type", Conversion) VALUES ('oz', 'weight', 28.349523125);
INSERT INTO units (Name, "type", Conversion) VALUES ('lb', 'weight', 453.59237);
INSERT INTO units (Name, "type", Conversion) VALUES ('kg', 'weight', 1000);
INSERT INTO units (Name, "type", Conversion) VALUES ('mg', 'weight', 0.001);

INSERT INTO units (Name, "type", Conversion) VALUES ('ml', 'volume', 1);
INSERT INTO units (Name, "type", Conversion) VALUES ('tsp', 'volume', 4.92892159375);
INSERT INTO units (Name, "type", Conversion) VALUES ('tbsp', 'volume', 14.78676478125);
INSERT INTO units (Name, "type", Conversion) VALUES ('fl oz', 'volume', 29.5735295625);
INSERT INTO units (Name, "type", Conversion) VALUES ('cup', 'volume', 236.5882365);
INSERT INTO units (Name, "type", Conversion) VALUES ('pint', 'volume', 473.176473);
INSERT INTO units (Name, "type", Conversion) VALUES ('quart', 'volume', 946.352946);
INSERT INTO units (Name, "type", Conversion) VALUES ('gallon', 'volume', 3785.411784);
INSERT INTO units (Name, "type", Conversion) VALUES ('l', 'volume', 1000);

INSERT INTO units (Name, "type", Conversion) VALUES ('serving', 'serving', 1);
INSERT INTO units (Name, "type", Conversion) VALUES ('serving(s)', 'serving', 1);

INSERT INTO units (Name, "type", Conversion) VALUES ('each', 'each', 1);
INSERT INTO units (Name, "type", Conversion) VALUES ('piece', 'each', 1);
INSERT INTO units (Name, "type", Conversion) VALUES ('slice', 'each', 1);

INSERT INTO units (Name, "type", Conversion) VALUES ('miles', 'distance', 1);
INSERT INTO units (Name, "type", Conversion) VALUES ('km', 'distance', 0.621371);
INSERT INTO units (Name, "type", Conversion) VALUES ('meters', 'distance', 0.000621371);
INSERT INTO units (Name, "type", Conversion) VALUES ('yards', 'distance', 0.000568182);
INSERT INTO units (Name, "type", Conversion) VALUES ('feet', 'distance', 0.000189394);

-- ---------------------------------------------------------------------------
-- food_groups: explicit Group_IDs so that 65 is the group of the saved meals
-- (type 'Meals'). " My Favorites" is stored with one leading blank. The
-- recipe book preselects the 'Foods' group "Ingredients". New categories get
-- Group_IDs above 65.
-- ---------------------------------------------------------------------------

INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (1, ' My Favorites', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (2, 'Baked Goods', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (3, 'Beverages', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (4, 'Dairy and Eggs', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (5, 'Fats and Oils', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (6, 'Fish and Seafood', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (7, 'Fruits', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (8, 'Grains and Pasta', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (9, 'Ingredients', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (10, 'Legumes and Nuts', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (11, 'Meat and Poultry', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (12, 'Snacks and Sweets', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (13, 'Vegetables', 'Foods');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (30, 'Fast Food', 'Menus');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (31, 'Restaurants', 'Menus');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (40, 'Breakfasts', 'Recipes');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (41, 'Main Dishes', 'Recipes');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (42, 'Side Dishes', 'Recipes');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (43, 'Desserts', 'Recipes');
INSERT INTO food_groups (Group_ID, "Group", "Type") VALUES (65, 'Saved Meals', 'Meals');

-- ---------------------------------------------------------------------------
-- Strength catalogue lists
-- ---------------------------------------------------------------------------

INSERT INTO muscle_groups ("Group") VALUES ('Abdominals');
INSERT INTO muscle_groups ("Group") VALUES ('Back');
INSERT INTO muscle_groups ("Group") VALUES ('Biceps');
INSERT INTO muscle_groups ("Group") VALUES ('Calves');
INSERT INTO muscle_groups ("Group") VALUES ('Chest');
INSERT INTO muscle_groups ("Group") VALUES ('Forearms');
INSERT INTO muscle_groups ("Group") VALUES ('Glutes');
INSERT INTO muscle_groups ("Group") VALUES ('Hamstrings');
INSERT INTO muscle_groups ("Group") VALUES ('Lower Back');
INSERT INTO muscle_groups ("Group") VALUES ('Neck');
INSERT INTO muscle_groups ("Group") VALUES ('Quadriceps');
INSERT INTO muscle_groups ("Group") VALUES ('Shoulders');
INSERT INTO muscle_groups ("Group") VALUES ('Triceps');
INSERT INTO muscle_groups ("Group") VALUES ('Total Body');
INSERT INTO muscle_groups ("Group") VALUES ('Stretching');

INSERT INTO strength_equipment (equipment) VALUES ('Barbell');
INSERT INTO strength_equipment (equipment) VALUES ('Bench');
INSERT INTO strength_equipment (equipment) VALUES ('Body Weight');
INSERT INTO strength_equipment (equipment) VALUES ('Cable Machine');
INSERT INTO strength_equipment (equipment) VALUES ('Dumbbells');
INSERT INTO strength_equipment (equipment) VALUES ('EZ Curl Bar');
INSERT INTO strength_equipment (equipment) VALUES ('Kettlebell');
INSERT INTO strength_equipment (equipment) VALUES ('Leg Press Machine');
INSERT INTO strength_equipment (equipment) VALUES ('Medicine Ball');
INSERT INTO strength_equipment (equipment) VALUES ('Pull-up Bar');
INSERT INTO strength_equipment (equipment) VALUES ('Resistance Band');
INSERT INTO strength_equipment (equipment) VALUES ('Smith Machine');
INSERT INTO strength_equipment (equipment) VALUES ('Stability Ball');

-- ---------------------------------------------------------------------------
-- DefaultUnits: selection fields of endurance field sheets, one row per
-- choice (at most 15 characters), listed in this order.
-- ---------------------------------------------------------------------------

INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Sunny');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Partly Cloudy');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Cloudy');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Rain');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Snow');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Windy');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Hot');
INSERT INTO DefaultUnits (name, unit) VALUES ('Weather', 'Cold');
INSERT INTO DefaultUnits (name, unit) VALUES ('Terrain', 'Flat');
INSERT INTO DefaultUnits (name, unit) VALUES ('Terrain', 'Rolling');
INSERT INTO DefaultUnits (name, unit) VALUES ('Terrain', 'Hilly');
INSERT INTO DefaultUnits (name, unit) VALUES ('Terrain', 'Mountainous');
INSERT INTO DefaultUnits (name, unit) VALUES ('Surface', 'Road');
INSERT INTO DefaultUnits (name, unit) VALUES ('Surface', 'Track');
INSERT INTO DefaultUnits (name, unit) VALUES ('Surface', 'Trail');
INSERT INTO DefaultUnits (name, unit) VALUES ('Surface', 'Grass');
INSERT INTO DefaultUnits (name, unit) VALUES ('Surface', 'Sand');
INSERT INTO DefaultUnits (name, unit) VALUES ('Surface', 'Treadmill');
INSERT INTO DefaultUnits (name, unit) VALUES ('Feeling', 'Great');
INSERT INTO DefaultUnits (name, unit) VALUES ('Feeling', 'Good');
INSERT INTO DefaultUnits (name, unit) VALUES ('Feeling', 'Average');
INSERT INTO DefaultUnits (name, unit) VALUES ('Feeling', 'Tired');
INSERT INTO DefaultUnits (name, unit) VALUES ('Feeling', 'Sore');

-- ---------------------------------------------------------------------------
-- endurance_exercises: Image is a 1-based number in the planner's picture
-- list of 54 (picture 1 marks competitions, 2 strength workouts). "Intervals"
-- is the reserved training exercise for interval workouts (the library
-- refuses to delete it); its sets are planned on the workout's interval tab.
-- ---------------------------------------------------------------------------

INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Intervals', 'Training', 'Interval training: repeated sets of hard work and recovery, planned set by set on the Intervals tab.', '', 3, 1);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Running', 'Training', 'Running outdoors or on a track.', '', 4, 2);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Walking', 'Training', 'Brisk walking.', '', 5, 3);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Cycling', 'Training', 'Road, mountain or stationary cycling.', '', 6, 4);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Swimming', 'Training', 'Pool or open-water swimming.', '', 7, 5);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Rowing', 'Training', 'Rowing on water or on a rowing machine.', '', 8, 6);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Elliptical Trainer', 'Training', 'Low-impact cardio on an elliptical trainer.', '', 9, 7);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Stair Climbing', 'Training', 'Stairs or a stair-climbing machine.', '', 10, 8);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Hiking', 'Training', 'Walking on trails and hills.', '', 11, 9);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Cross-Country Skiing', 'Training', 'Classic or skate skiing.', '', 12, 10);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Inline Skating', 'Training', 'Skating on inline skates.', '', 13, 11);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Jumping Rope', 'Training', 'Rope skipping.', '', 14, 12);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Aerobics', 'Training', 'Aerobics class or video.', '', 15, 13);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Basketball', 'Sports', 'Basketball game or practice.', '', 20, 1);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Soccer', 'Sports', 'Soccer game or practice.', '', 21, 2);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Tennis', 'Sports', 'Singles or doubles tennis.', '', 22, 3);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Volleyball', 'Sports', 'Indoor or beach volleyball.', '', 23, 4);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Baseball', 'Sports', 'Baseball or softball.', '', 24, 5);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Football', 'Sports', 'American football.', '', 25, 6);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Golf', 'Sports', 'Golf, walking the course.', '', 26, 7);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Ice Hockey', 'Sports', 'Ice hockey game or practice.', '', 27, 8);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Racquetball', 'Sports', 'Racquetball or squash.', '', 28, 9);
INSERT INTO endurance_exercises (exercise, Category, "Desc", History, Image, WORDER) VALUES ('Martial Arts', 'Sports', 'Martial arts training.', '', 29, 10);

-- ---------------------------------------------------------------------------
-- Field templates of the endurance log (endurance_templates): the fields a
-- new Running, Cycling or Swimming workout starts with. Fields named like a
-- DefaultUnits list offer its choices; a formula names the value column (B)
-- and the row of the cells it uses.
-- ---------------------------------------------------------------------------

INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Running', 'Weather', NULL, '', '', 1);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Running', 'Surface', NULL, '', '', 2);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Running', 'Temperature', NULL, '', '°F', 3);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Running', 'Feeling', NULL, '', '', 4);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Cycling', 'Weather', NULL, '', '', 1);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Cycling', 'Terrain', NULL, '', '', 2);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Cycling', 'Cadence', NULL, '', 'rpm', 3);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Cycling', 'Elevation gain', NULL, '', 'feet', 4);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Swimming', 'Pool length', NULL, '25', 'meters', 1);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Swimming', 'Lengths', NULL, '', '', 2);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Swimming', 'Total distance', '=B1*B2', NULL, 'meters', 3);
INSERT INTO endurance_templates (Category, Name, field_name, Formula, "Value", Units, worder) VALUES ('Training', 'Swimming', 'Stroke', NULL, '', '', 4);

INSERT INTO DefaultUnits (name, unit) VALUES ('Stroke', 'Freestyle');
INSERT INTO DefaultUnits (name, unit) VALUES ('Stroke', 'Backstroke');
INSERT INTO DefaultUnits (name, unit) VALUES ('Stroke', 'Breaststroke');
INSERT INTO DefaultUnits (name, unit) VALUES ('Stroke', 'Butterfly');
INSERT INTO DefaultUnits (name, unit) VALUES ('Stroke', 'Mixed');

-- ---------------------------------------------------------------------------
-- Interval plans (Intervals): one row per set, shared by every athlete.
-- ---------------------------------------------------------------------------

INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '1', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '2', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '3', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '4', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '5', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '6', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '7', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('8 x 400 m', '8', '400 m', 'Run at 5K race pace', '200 m jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Pyramid 200-400-800-400-200 m', '1', '200 m', 'Start at mile pace', '1 min walk', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Pyramid 200-400-800-400-200 m', '2', '400 m', '3K pace', '2 min jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Pyramid 200-400-800-400-200 m', '3', '800 m', '5K pace, even splits', '3 min jog', '7');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Pyramid 200-400-800-400-200 m', '4', '400 m', '3K pace', '2 min jog', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Pyramid 200-400-800-400-200 m', '5', '200 m', 'Finish fast', '5 min walk', '9');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Hill repeats 6 x 60 s', '1', '60 s uphill', 'Strong effort, tall posture', 'Jog down', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Hill repeats 6 x 60 s', '2', '60 s uphill', 'Strong effort, tall posture', 'Jog down', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Hill repeats 6 x 60 s', '3', '60 s uphill', 'Strong effort, tall posture', 'Jog down', '8');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Hill repeats 6 x 60 s', '4', '60 s uphill', 'Strong effort, tall posture', 'Jog down', '9');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Hill repeats 6 x 60 s', '5', '60 s uphill', 'Strong effort, tall posture', 'Jog down', '9');
INSERT INTO Intervals (Name, "Set", Description, Instruction, Rest, Intensity) VALUES ('Hill repeats 6 x 60 s', '6', '60 s uphill', 'Hardest of the six', 'Walk down', '9');
