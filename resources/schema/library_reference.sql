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
-- Strength library: the starter exercise catalogue with the major group of
-- each exercise (and some minor groups) in muscle_associations, and workout
-- templates. Template weights are 0, so the athlete's goals fill them in.
-- Pictures named in Image are in the Images folder.
-- ---------------------------------------------------------------------------

INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Chest', 'Bench Press', -1, -1, -1, 'Free Weights', 'The basic pressing lift for the chest, the front of the shoulders and the triceps.', 99, 'Bench Press', 'Lie on the bench with the eyes under the bar. Lower the bar to the middle of the chest, touch lightly and press it back up until the arms are straight. Keep the feet flat and the hips on the bench.', 'Barbell', 'bench_press.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Quadriceps', 'Squat', -1, -1, -1, 'Free Weights', 'The basic lower-body lift for the thighs, the hips and the lower back.', 99, 'Squat', 'Rest the bar across the upper back, feet shoulder-width apart. Sit back and down until the thighs are level with the floor, knees over the toes, then stand up. Keep the chest up and the back flat.', 'Barbell', 'squat.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Lower Back', 'Deadlift', 0, -1, -1, 'Free Weights', 'Lifting a loaded bar from the floor to the hips: back, hips and legs together.', 99, 'Deadlift', 'Stand with the shins against the bar, grip it just outside the knees. With a flat back and the chest up, drive through the heels and stand up tall. Lower the bar along the legs to the floor.', 'Barbell', 'deadlift.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Chest', 'Incline Dumbbell Press', -1, -1, -1, 'Free Weights', 'A press on an inclined bench for the upper chest.', 35, 'Bench Press', 'Sit on a bench set to about 30 degrees with a dumbbell in each hand at the shoulders. Press both up until the arms are straight, then lower them slowly. The weight is that of one dumbbell.', 'Dumbbells', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Chest', 'Dumbbell Fly', -1, -1, 0, 'Free Weights', 'A wide arm movement that stretches and works the chest.', 20, 'Bench Press', 'Lie on a bench with the dumbbells above the chest, elbows slightly bent. Open the arms wide until you feel a stretch in the chest, then bring the dumbbells together again over the chest.', 'Dumbbells', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Shoulders', 'Overhead Press', -1, -1, -1, 'Free Weights', 'Pressing the bar overhead while standing, for the shoulders and triceps.', 60, 'Bench Press', 'Stand with the bar on the front of the shoulders, hands just outside them. Press the bar straight overhead until the arms lock, keeping the body upright, and lower it to the shoulders again.', 'Barbell', 'overhead_press.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Shoulders', 'Lateral Raise', -1, -1, 0, 'Free Weights', 'Raising the arms to the sides for the middle of the shoulders.', 10, 'Bench Press', 'Stand with a dumbbell in each hand at the sides. With slightly bent elbows raise the arms out to the sides up to shoulder height, pause and lower them slowly.', 'Dumbbells', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Back', 'Bent-Over Row', 0, -1, -1, 'Free Weights', 'Rowing the bar to the waist while bent forward, for the upper back.', 40, 'Deadlift', 'Bend forward at the hips with a flat back, knees slightly bent, the bar hanging at arm''s length. Pull the bar to the lower chest, squeeze the shoulder blades together and lower it.', 'Barbell', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Back', 'One-Arm Dumbbell Row', -1, -1, 0, 'Free Weights', 'Rowing one dumbbell at a time with support from the bench.', 20, 'Deadlift', 'Put one knee and hand on the bench, the other foot on the floor. Pull the dumbbell up to the side of the waist, keeping the elbow close, then lower it. Do all reps, then change sides.', 'Dumbbells', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Biceps', 'Barbell Curl', -1, -1, -1, 'Free Weights', 'The basic curl for the front of the upper arm.', 40, 'Bench Press', 'Stand with the bar in an underhand grip at arm''s length. Keeping the elbows at the sides, curl the bar up to the shoulders, then lower it slowly without swinging the body.', 'EZ Curl Bar', 'barbell_curl.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Biceps', 'Hammer Curl', -1, -1, 0, 'Free Weights', 'A curl with the palms facing in, for the biceps and forearms.', 15, 'Bench Press', 'Hold a dumbbell in each hand with the palms facing the body. Curl the dumbbells to the shoulders keeping the palms in, then lower them slowly.', 'Dumbbells', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Triceps', 'Lying Triceps Extension', 0, -1, -1, 'Free Weights', 'An extension lying on the bench for the back of the upper arm.', 30, 'Bench Press', 'Lie on the bench holding the bar above the chest, arms straight. Bend only at the elbows to lower the bar to the forehead, then straighten the arms again.', 'EZ Curl Bar', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Hamstrings', 'Romanian Deadlift', 0, -1, -1, 'Free Weights', 'A deadlift with nearly straight legs for the hamstrings and hips.', 60, 'Deadlift', 'Hold the bar at the hips, knees slightly bent. Push the hips back and lower the bar along the legs until you feel a stretch in the hamstrings, then stand up again. Keep the back flat.', 'Barbell', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Quadriceps', 'Walking Lunge', -1, -1, -1, 'Free Weights', 'Long steps forward, each lowered until the back knee nearly touches the floor.', 25, 'Squat', 'Hold a dumbbell in each hand. Step forward and lower the hips until both knees are bent to about 90 degrees, then push off and bring the back foot forward into the next step.', 'Dumbbells', 'lunge.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Total Body', 'Kettlebell Swing', 0, -1, -1, 'Free Weights', 'A powerful hip swing that works the whole back of the body.', 20, 'Deadlift', 'Stand with the feet wide, the kettlebell held in both hands. Hinge at the hips to swing it between the legs, then drive the hips forward to swing it to chest height.', 'Kettlebell', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Forearms', 'Wrist Curl', -1, -1, 0, 'Free Weights', 'Curling the wrists for the grip and forearms.', 15, 'Bench Press', 'Sit with the forearms on the thighs, palms up, a dumbbell in each hand past the knees. Curl the wrists up as far as possible and lower them slowly.', 'Dumbbells', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Neck', 'Barbell Shrug', -1, -1, -1, 'Free Weights', 'Lifting the shoulders toward the ears for the upper trapezius.', 50, 'Deadlift', 'Stand holding the bar at arm''s length. Raise the shoulders straight up toward the ears, hold for a moment and lower them. Do not roll the shoulders.', 'Barbell', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Back', 'Pull-Up', 0, -1, -1, 'Free Weights', 'Pulling the body up to the bar with the back and arms.', 0, '', 'Hang from the bar with an overhand grip a little wider than the shoulders. Pull up until the chin is over the bar, then lower yourself until the arms are straight.', 'Pull-up Bar', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Abdominals', 'Crunch', -1, -1, -1, 'Free Weights', 'A short curl of the upper body for the abdominals.', 0, '', 'Lie on the back with the knees bent and the hands beside the head. Curl the shoulders off the floor by tightening the abdominals, hold briefly and lower them.', 'Body Weight', 'crunch.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Back', 'Lat Pulldown', -1, -1, -1, 'Machine', 'Pulling the cable bar down to the chest for the width of the back.', 35, 'Deadlift', 'Sit with the thighs under the pads and take the bar with a wide grip. Pull it down to the upper chest while leaning back slightly, then let it rise slowly.', 'Cable Machine', 'lat_pulldown.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Back', 'Seated Cable Row', -1, -1, -1, 'Machine', 'A seated row on the cable machine for the middle of the back.', 35, 'Deadlift', 'Sit with the feet on the platform and the knees slightly bent. Pull the handle to the waist keeping the back upright, squeeze the shoulder blades and return slowly.', 'Cable Machine', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Quadriceps', 'Leg Press', -1, -1, -1, 'Machine', 'Pressing the platform away with the legs on the leg press machine.', 90, 'Squat', 'Sit with the back flat on the pad and the feet shoulder-width apart on the platform. Lower it until the knees are bent to 90 degrees, then press it back without locking the knees.', 'Leg Press Machine', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Quadriceps', 'Leg Extension', -1, -1, 0, 'Machine', 'Straightening the knees against the pad for the front of the thighs.', 40, 'Squat', 'Sit with the ankles behind the pad. Straighten the legs until they are level, pause, then lower the weight slowly.', '', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Hamstrings', 'Leg Curl', -1, -1, 0, 'Machine', 'Bending the knees against the pad for the back of the thighs.', 30, 'Squat', 'Lie face down with the ankles under the pad. Curl the heels toward the hips as far as possible, then lower the weight slowly.', '', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Triceps', 'Triceps Pushdown', -1, -1, -1, 'Machine', 'Pushing the cable bar down for the back of the upper arm.', 25, 'Bench Press', 'Stand facing the cable machine, the bar at chest height. Keeping the elbows at the sides, push the bar down until the arms are straight, then let it rise to the chest.', 'Cable Machine', 'triceps_pushdown.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Calves', 'Standing Calf Raise', -1, -1, -1, 'Machine', 'Rising on the toes under load for the calves.', 60, 'Squat', 'Stand with the balls of the feet on the block and the shoulders under the pads. Rise as high as possible on the toes, pause, and lower the heels below the block.', 'Smith Machine', 'calf_raise.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Chest', 'Cable Crossover', 0, -1, -1, 'Machine', 'Bringing the cable handles together in front of the body for the inner chest.', 20, 'Bench Press', 'Stand between the two high pulleys with a handle in each hand. With slightly bent elbows bring the hands together in front of the hips, then let them return slowly.', 'Cable Machine', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Abdominals', 'Plank', -1, -1, -1, 'Isometric', 'Holding the body straight on the forearms and toes.', 0, '', 'Rest on the forearms and toes with the body in a straight line from head to heels. Tighten the abdominals and hold the position without letting the hips sag.', 'Body Weight', 'plank.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Abdominals', 'Side Plank', -1, -1, -1, 'Isometric', 'Holding the body straight on one forearm, for the sides of the trunk.', 0, '', 'Lie on one side and rise on the forearm and the side of the foot, the body in a straight line. Hold, then change sides.', 'Body Weight', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Quadriceps', 'Wall Sit', -1, -1, 0, 'Isometric', 'Sitting against a wall with no chair, for the thighs.', 0, '', 'Lean the back against a wall and slide down until the knees are bent to 90 degrees. Hold the position with the feet flat on the floor.', 'Body Weight', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Quadriceps', 'Box Jump', 0, -1, -1, 'Plyometric', 'Jumping onto a box for leg power.', 0, '', 'Stand in front of a sturdy box. Swing the arms and jump onto it, landing softly with both feet and bent knees. Step down and repeat.', 'Body Weight', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Chest', 'Medicine Ball Chest Pass', -1, -1, 0, 'Plyometric', 'Throwing the ball from the chest for pushing power.', 0, '', 'Stand facing a partner or a wall with the ball at the chest. Push it away as fast as possible with both hands, catch it and throw again at once.', 'Medicine Ball', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Stretching', 'Hamstring Stretch', -1, -1, -1, 'Stretch', 'A seated stretch of the back of the thighs.', 0, '', 'Sit with one leg straight and the other bent, the sole against the inner thigh. Reach toward the toes of the straight leg until you feel a stretch and hold it. Change legs.', '', 'hamstring_stretch.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Stretching', 'Quadriceps Stretch', -1, -1, -1, 'Stretch', 'A standing stretch of the front of the thighs.', 0, '', 'Stand on one leg, holding a wall for balance. Take the other ankle and pull the heel toward the buttock, knees together, and hold. Change legs.', '', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Stretching', 'Calf Stretch', -1, -1, -1, 'Stretch', 'A stretch of the calves against a wall.', 0, '', 'Stand facing a wall with the hands on it, one foot forward. Keep the back leg straight and the heel on the floor, lean in until you feel a stretch and hold. Change legs.', '', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Stretching', 'Chest Stretch', -1, -1, -1, 'Stretch', 'A doorway stretch of the chest and the front of the shoulders.', 0, '', 'Stand in a doorway with the forearms on the frame at shoulder height. Step forward slowly until you feel a stretch across the chest and hold.', '', '');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Stretching', 'Shoulder Stretch', -1, -1, -1, 'Stretch', 'A stretch of the back of the shoulder across the body.', 0, '', 'Bring one arm straight across the chest and hold it above the elbow with the other hand. Pull it gently toward the chest and hold. Change arms.', '', 'shoulder_stretch.jpg');
INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, "Type", Description, Perc_Lift, lift, Instruction, Equipment, Image) VALUES ('Stretching', 'Hip Flexor Stretch', -1, -1, -1, 'Stretch', 'A kneeling stretch of the front of the hip.', 0, '', 'Kneel on one knee with the other foot forward. Keep the body upright and move the hips forward until you feel a stretch at the front of the back hip, and hold. Change sides.', '', '');

INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Bench Press', 'Chest');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Bench Press', 'Triceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Bench Press', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Squat', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Squat', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Squat', 'Hamstrings');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Deadlift', 'Lower Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Deadlift', 'Hamstrings');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Deadlift', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Deadlift', 'Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Incline Dumbbell Press', 'Chest');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Incline Dumbbell Press', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Dumbbell Fly', 'Chest');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Overhead Press', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Overhead Press', 'Triceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Lateral Raise', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Bent-Over Row', 'Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Bent-Over Row', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('One-Arm Dumbbell Row', 'Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('One-Arm Dumbbell Row', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Barbell Curl', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Barbell Curl', 'Forearms');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Hammer Curl', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Hammer Curl', 'Forearms');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Lying Triceps Extension', 'Triceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Romanian Deadlift', 'Hamstrings');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Romanian Deadlift', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Romanian Deadlift', 'Lower Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Walking Lunge', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Walking Lunge', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Kettlebell Swing', 'Total Body');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Kettlebell Swing', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Kettlebell Swing', 'Hamstrings');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Wrist Curl', 'Forearms');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Barbell Shrug', 'Neck');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Barbell Shrug', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Pull-Up', 'Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Pull-Up', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Crunch', 'Abdominals');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Lat Pulldown', 'Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Lat Pulldown', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Seated Cable Row', 'Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Seated Cable Row', 'Biceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Leg Press', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Leg Press', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Leg Extension', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Leg Curl', 'Hamstrings');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Triceps Pushdown', 'Triceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Standing Calf Raise', 'Calves');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Cable Crossover', 'Chest');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Cable Crossover', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Plank', 'Abdominals');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Plank', 'Lower Back');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Side Plank', 'Abdominals');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Wall Sit', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Wall Sit', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Box Jump', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Box Jump', 'Glutes');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Box Jump', 'Calves');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Medicine Ball Chest Pass', 'Chest');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Medicine Ball Chest Pass', 'Triceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Hamstring Stretch', 'Stretching');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Hamstring Stretch', 'Hamstrings');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Quadriceps Stretch', 'Stretching');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Quadriceps Stretch', 'Quadriceps');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Calf Stretch', 'Stretching');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Calf Stretch', 'Calves');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Chest Stretch', 'Stretching');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Chest Stretch', 'Chest');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Shoulder Stretch', 'Stretching');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Shoulder Stretch', 'Shoulders');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Hip Flexor Stretch', 'Stretching');
INSERT INTO muscle_associations (exercise, muscle_group) VALUES ('Hip Flexor Stretch', 'Quadriceps');

INSERT INTO workouts (Workout_ID, Workout_Name, workout_desc, wtype, muscle_group, Beginner, Intermediate, Advanced) VALUES (1, 'Beginner Full Body', 'Three sets of the basic lifts for the whole body, two or three days a week.', 'strength', 'Total Body', 'Y', '', '');
INSERT INTO workouts (Workout_ID, Workout_Name, workout_desc, wtype, muscle_group, Beginner, Intermediate, Advanced) VALUES (2, 'Upper Body', 'Chest, back, shoulders and arms.', 'strength', 'Chest', '', 'Y', 'Y');
INSERT INTO workouts (Workout_ID, Workout_Name, workout_desc, wtype, muscle_group, Beginner, Intermediate, Advanced) VALUES (3, 'Lower Body', 'Thighs, hips and calves.', 'strength', 'Quadriceps', '', 'Y', 'Y');
INSERT INTO workouts (Workout_ID, Workout_Name, workout_desc, wtype, muscle_group, Beginner, Intermediate, Advanced) VALUES (4, 'Stretch Routine', 'Stretches after a workout: hold each for 30 seconds, twice.', 'strength', 'Stretching', 'Y', 'Y', 'Y');
INSERT INTO workouts (Workout_ID, Workout_Name, workout_desc, wtype, muscle_group, Beginner, Intermediate, Advanced) VALUES (5, 'Soccer Strength', 'Leg power and trunk strength for field sports, twice a week in the season.', 'sports', 'Total Body', '', 'Y', 'Y');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Quadriceps', 'Squat', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Quadriceps', 'Squat', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Quadriceps', 'Squat', 3, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Chest', 'Bench Press', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Chest', 'Bench Press', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Chest', 'Bench Press', 3, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Back', 'Seated Cable Row', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Back', 'Seated Cable Row', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Back', 'Seated Cable Row', 3, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Shoulders', 'Overhead Press', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Shoulders', 'Overhead Press', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Abdominals', 'Plank', 1, 1, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (1, 'Beginner Full Body', 'Abdominals', 'Plank', 2, 1, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Chest', 'Bench Press', 1, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Chest', 'Bench Press', 2, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Chest', 'Bench Press', 3, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Back', 'Bent-Over Row', 1, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Back', 'Bent-Over Row', 2, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Back', 'Bent-Over Row', 3, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Shoulders', 'Overhead Press', 1, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Shoulders', 'Overhead Press', 2, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Shoulders', 'Overhead Press', 3, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Back', 'Lat Pulldown', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Back', 'Lat Pulldown', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Back', 'Lat Pulldown', 3, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Biceps', 'Barbell Curl', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Biceps', 'Barbell Curl', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Triceps', 'Triceps Pushdown', 1, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (2, 'Upper Body', 'Triceps', 'Triceps Pushdown', 2, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Squat', 1, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Squat', 2, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Squat', 3, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Squat', 4, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Hamstrings', 'Romanian Deadlift', 1, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Hamstrings', 'Romanian Deadlift', 2, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Hamstrings', 'Romanian Deadlift', 3, 8, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Leg Press', 1, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Leg Press', 2, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Quadriceps', 'Leg Press', 3, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Hamstrings', 'Leg Curl', 1, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Hamstrings', 'Leg Curl', 2, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Hamstrings', 'Leg Curl', 3, 12, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Calves', 'Standing Calf Raise', 1, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Calves', 'Standing Calf Raise', 2, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (3, 'Lower Body', 'Calves', 'Standing Calf Raise', 3, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (4, 'Stretch Routine', 'Stretching', 'Hamstring Stretch', 1, 2, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (4, 'Stretch Routine', 'Stretching', 'Quadriceps Stretch', 1, 2, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (4, 'Stretch Routine', 'Stretching', 'Calf Stretch', 1, 2, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (4, 'Stretch Routine', 'Stretching', 'Chest Stretch', 1, 2, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (4, 'Stretch Routine', 'Stretching', 'Shoulder Stretch', 1, 2, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (4, 'Stretch Routine', 'Stretching', 'Hip Flexor Stretch', 1, 2, 0, '', 'Hold 30 seconds', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Quadriceps', 'Box Jump', 1, 6, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Quadriceps', 'Box Jump', 2, 6, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Quadriceps', 'Box Jump', 3, 6, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Quadriceps', 'Walking Lunge', 1, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Quadriceps', 'Walking Lunge', 2, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Quadriceps', 'Walking Lunge', 3, 10, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Total Body', 'Kettlebell Swing', 1, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Total Body', 'Kettlebell Swing', 2, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Total Body', 'Kettlebell Swing', 3, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Abdominals', 'Side Plank', 1, 1, 0, '', 'Hold 30 seconds each side', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Abdominals', 'Side Plank', 2, 1, 0, '', 'Hold 30 seconds each side', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Calves', 'Standing Calf Raise', 1, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Calves', 'Standing Calf Raise', 2, 15, 0, '', '', '');
INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments) VALUES (5, 'Soccer Strength', 'Calves', 'Standing Calf Raise', 3, 15, 0, '', '', '');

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
