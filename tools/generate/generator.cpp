/*
 * Fills a program folder's two database files with generated sample data. The library file gets
 * extra foods and variants of its strength exercises, and the user file gets athletes with a
 * profile and years of daily records. run opens both files and starts one transaction on each. It
 * then drives a Writer in a fixed order: growLibrary first, because it reads the column lists and
 * loads the foods and endurance kinds that addAthlete draws from; growCatalogue when asked; then
 * addAthlete once per athlete. Every stage draws from its own Random seeded from options.seed.
 * Every row written through the Writer is counted per table in the Report.
 */
#include "tools/generate/generator.h"

#include "base/databases.h"
#include "base/procedures.h"
#include "planner/calendarentries.h"
#include "platform/db/database.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "profile/bodycalc.h"
#include "profile/dietsplit.h"
#include "profile/intensity.h"
#include "profile/mealslots.h"
#include "strength/goals.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace generate {

// Adds up the per-table counts. Besides rows written through Writer::insert, these include the
// counts added directly for setup_meals, Intensity and strength_goals.
qint64 Report::totalRows() const {
    qint64 n = 0;
    for (const auto& [table, count] : rows) n += count;
    return n;
}

namespace {

// ---------------------------------------------------------------- random numbers

// A small generator of its own (splitmix64): the standard distributions differ
// between libraries, and the data must not.
class Random {
public:
    // The whole state is one 64-bit word, so a seed fixes the entire sequence of draws that
    // follow.
    explicit Random(quint64 seed) : state_(seed) {}
    quint64 next() {
        // Each call moves the state on by a fixed odd step and then mixes the bits of the new
        // state. The state itself is never mixed.
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits and scales them by 2^-53. The result is never 1, so chance(1) is
    // always true and chance(0) is always false.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double between(double low, double high) { return low + (high - low) * unit(); }
    // The width high - low + 1 must be positive. For example, whole(24, 42) gives 24 + next() %
    // 19, so any of the 19 values from 24 to 42 can come out.
    int whole(int low, int high) { return low + int(next() % quint64(high - low + 1)); }  // both included
    bool chance(double p) { return unit() < p; }
    template <typename T, size_t N>
    const T& pick(const T (&list)[N]) {
        // Picks by modulo over the array length. Each pick uses exactly one draw.
        return list[next() % N];
    }
    template <typename T>
    const T& pick(const std::vector<T>& list) {
        // The list must not be empty, since the index is taken modulo its size.
        return list[next() % list.size()];
    }

private:
    // Advanced only by next(); every other member draws through it.
    quint64 state_;
};

// Rounds half away from zero at the given decimal place. For example, round(2.345, 1) scales to
// 23.45, rounds to 23 and returns 2.3.
double round(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// ---------------------------------------------------------------- the library's foods

// Per serving: amount, measure, calories, protein, fat, carbs, fiber, sugar, sodium.
struct BaseFood {
    int group;
    const char* name;
    double amount;
    const char* measure;
    // Macro values in the order the table rows give them. makeFood scales them by one size factor
    // per food.
    double calories, protein, fat, carbs, fiber, sugar, sodium;
};

// Groups of the shipped food_groups rows: 2 baked goods, 3 beverages, 4 dairy
// and eggs, 5 fats and oils, 6 fish, 7 fruits, 8 grains and pasta, 10 legumes
// and nuts, 11 meat and poultry, 12 snacks and sweets, 13 vegetables, 30 fast food.
const BaseFood BaseFoods[] = {
    {2, "Bagel", 1, "each", 270, 10, 1.5, 53, 2.3, 6, 430},
    {2, "Whole Wheat Bread", 1, "slice", 80, 4, 1.1, 14, 2, 1.4, 140},
    {2, "Blueberry Muffin", 1, "each", 380, 5, 18, 50, 1.5, 28, 330},
    {2, "Croissant", 1, "each", 230, 5, 12, 26, 1.5, 6, 270},
    {2, "Pancakes", 2, "each", 180, 5, 7, 24, 1, 6, 420},
    {3, "Coffee", 1, "cup", 2, 0.3, 0, 0, 0, 0, 5},
    {3, "Orange Juice", 1, "cup", 110, 1.7, 0.5, 26, 0.5, 21, 2},
    {3, "Sports Drink", 20, "fl oz", 140, 0, 0, 36, 0, 34, 270},
    {3, "Green Tea", 1, "cup", 2, 0.5, 0, 0, 0, 0, 2},
    {3, "Chocolate Milk", 1, "cup", 190, 8, 5, 30, 1, 24, 150},
    {4, "Milk", 1, "cup", 120, 8, 4.8, 12, 0, 12, 105},
    {4, "Greek Yogurt", 170, "g", 100, 17, 0.7, 6, 0, 6, 60},
    {4, "Cheddar Cheese", 1, "oz", 115, 7, 9.5, 0.4, 0, 0.1, 180},
    {4, "Egg", 1, "each", 72, 6.3, 4.8, 0.4, 0, 0.2, 71},
    {4, "Cottage Cheese", 0.5, "cup", 110, 12, 5, 4, 0, 4, 400},
    {5, "Olive Oil", 1, "tbsp", 120, 0, 14, 0, 0, 0, 0},
    {5, "Butter", 1, "tbsp", 100, 0.1, 11.5, 0, 0, 0, 90},
    {5, "Peanut Butter", 2, "tbsp", 190, 7, 16, 7, 2, 3, 140},
    {6, "Salmon", 4, "oz", 230, 25, 14, 0, 0, 0, 70},
    {6, "Tuna", 3, "oz", 100, 22, 0.8, 0, 0, 0, 250},
    {6, "Shrimp", 3, "oz", 85, 20, 0.5, 0, 0, 0, 190},
    {6, "Cod", 4, "oz", 90, 20, 0.8, 0, 0, 0, 80},
    {7, "Banana", 1, "each", 105, 1.3, 0.4, 27, 3.1, 14, 1},
    {7, "Apple", 1, "each", 95, 0.5, 0.3, 25, 4.4, 19, 2},
    {7, "Orange", 1, "each", 62, 1.2, 0.2, 15, 3.1, 12, 0},
    {7, "Blueberries", 1, "cup", 85, 1.1, 0.5, 21, 3.6, 15, 1},
    {7, "Strawberries", 1, "cup", 50, 1, 0.5, 12, 3, 7, 2},
    {7, "Raisins", 0.25, "cup", 120, 1.2, 0.2, 32, 1.5, 24, 5},
    {8, "Oatmeal", 1, "cup", 160, 6, 3.2, 27, 4, 1, 115},
    {8, "Brown Rice", 1, "cup", 215, 5, 1.8, 45, 3.5, 0.7, 10},
    {8, "Spaghetti", 1, "cup", 220, 8, 1.3, 43, 2.5, 0.8, 1},
    {8, "Granola", 0.5, "cup", 300, 7, 12, 40, 4, 14, 15},
    {8, "Quinoa", 1, "cup", 220, 8, 3.6, 39, 5, 1.6, 13},
    {8, "Corn Flakes", 1, "cup", 100, 2, 0.2, 24, 0.7, 2.4, 200},
    {10, "Black Beans", 0.5, "cup", 115, 7.6, 0.5, 20, 7.5, 0.3, 1},
    {10, "Almonds", 1, "oz", 165, 6, 14, 6, 3.5, 1.2, 0},
    {10, "Lentils", 0.5, "cup", 115, 9, 0.4, 20, 8, 1.8, 2},
    {10, "Chickpeas", 0.5, "cup", 135, 7, 2, 22, 6, 4, 6},
    {10, "Walnuts", 1, "oz", 185, 4.3, 18.5, 3.9, 1.9, 0.7, 1},
    {11, "Chicken Breast", 4, "oz", 185, 35, 4, 0, 0, 0, 85},
    {11, "Ground Beef", 4, "oz", 290, 20, 23, 0, 0, 0, 75},
    {11, "Turkey", 3, "oz", 135, 25, 3, 0, 0, 0, 55},
    {11, "Pork Chop", 4, "oz", 240, 28, 13, 0, 0, 0, 65},
    {11, "Ham", 2, "oz", 70, 10, 2.5, 1, 0, 1, 650},
    {12, "Potato Chips", 1, "oz", 155, 2, 10, 15, 1, 0.1, 150},
    {12, "Dark Chocolate", 1, "oz", 170, 2.2, 12, 13, 3, 7, 6},
    {12, "Energy Bar", 1, "each", 240, 10, 5, 40, 3, 20, 180},
    {12, "Ice Cream", 0.5, "cup", 140, 2.5, 7, 16, 0.5, 14, 55},
    {12, "Pretzels", 1, "oz", 110, 3, 1, 23, 1, 1, 450},
    {13, "Broccoli", 1, "cup", 30, 2.5, 0.3, 6, 2.4, 1.5, 30},
    {13, "Spinach", 1, "cup", 7, 0.9, 0.1, 1.1, 0.7, 0.1, 24},
    {13, "Carrots", 1, "cup", 50, 1.2, 0.3, 12, 3.6, 6, 85},
    {13, "Sweet Potato", 1, "each", 105, 2.3, 0.2, 24, 3.8, 7, 40},
    {13, "Tomato", 1, "each", 22, 1, 0.2, 4.8, 1.5, 3.2, 6},
    {13, "Green Salad", 2, "cup", 20, 1.5, 0.2, 4, 2, 2, 30},
    {30, "Cheeseburger", 1, "each", 300, 15, 13, 33, 2, 7, 720},
    {30, "French Fries", 1, "serving", 365, 4, 17, 48, 4, 0.3, 250},
    {30, "Pepperoni Pizza", 1, "slice", 300, 13, 12, 34, 2, 4, 680},
    {30, "Burrito", 1, "each", 430, 18, 14, 58, 8, 3, 1050},
};

// Optional first word of a generated food name. None of these words match the name checks in
// makeFood.
const char* const Brands[] = {"Harvest Valley", "Green Meadow", "Sunrise Farms", "Blue Lake",  "North Ridge",
                              "Golden Field",   "Riverbend",    "Maple Grove",   "Oak Hollow", "Silver Creek",
                              "Prairie Gold",   "Coastal",      "Mountain Peak", "Old Mill",   "Red Barn"};
// "Low-fat", "Light", "Reduced-sodium" and "Seasoned" change the fat or sodium that makeFood
// derives for the food.
const char* const Styles[] = {"Organic", "Low-fat", "Whole", "Fresh",       "Frozen", "Homestyle",
                              "Light",   "Classic", "Reduced-sodium", "Plain", "Seasoned", "Spiced"};
// "fried" raises the fat and "canned" raises the sodium in makeFood. The other words only change
// the name.
const char* const Preparations[] = {"raw",     "cooked",  "baked", "grilled", "boiled", "canned",
                                    "roasted", "steamed", "fried", "dried",   "mashed", "sliced"};

// Cooking ingredients (group 9), for a library with one large category.
const BaseFood Ingredients[] = {
    {9, "All-Purpose Flour", 0.25, "cup", 114, 3.2, 0.3, 24, 0.8, 0.1, 1},
    {9, "Whole Wheat Flour", 0.25, "cup", 102, 4, 0.6, 21.8, 3.2, 0.1, 1},
    {9, "Almond Flour", 0.25, "cup", 160, 6, 14, 6, 3, 1, 0},
    {9, "Granulated Sugar", 1, "tbsp", 48, 0, 0, 12.6, 0, 12.6, 0},
    {9, "Brown Sugar", 1, "tbsp", 52, 0, 0, 13.4, 0, 13.3, 4},
    {9, "Honey", 1, "tbsp", 64, 0.1, 0, 17.3, 0, 17.2, 1},
    {9, "Maple Syrup", 1, "tbsp", 52, 0, 0, 13.4, 0, 12.1, 2},
    {9, "Baking Powder", 1, "tsp", 2, 0, 0, 1.3, 0, 0, 488},
    {9, "Cornstarch", 1, "tbsp", 30, 0, 0, 7.3, 0.1, 0, 1},
    {9, "Cocoa Powder", 1, "tbsp", 12, 1.1, 0.7, 3.1, 1.8, 0.1, 1},
    {9, "Breadcrumbs", 0.25, "cup", 110, 3.6, 1.5, 19.5, 1.3, 1.7, 198},
    {9, "Soy Sauce", 1, "tbsp", 9, 1.3, 0.1, 0.8, 0.1, 0.1, 879},
    {9, "Tomato Paste", 2, "tbsp", 26, 1.4, 0.2, 6, 1.3, 4, 20},
    {9, "Chicken Broth", 1, "cup", 15, 1.6, 0.5, 1.1, 0, 0.5, 860},
    {9, "Coconut Milk", 0.25, "cup", 138, 1.4, 14.3, 3.3, 1.3, 2, 9},
    {9, "Garlic Powder", 1, "tbsp", 30, 1.5, 0.1, 6.6, 0.8, 0.2, 6},
    {9, "Chia Seeds", 1, "oz", 138, 4.7, 8.7, 12, 9.8, 0, 5},
    {9, "Flaxseed", 1, "tbsp", 37, 1.3, 2.9, 2, 1.9, 0.1, 2},
    {9, "Mustard", 1, "tbsp", 10, 0.6, 0.6, 0.9, 0.5, 0.1, 168},
    {9, "Mayonnaise", 1, "tbsp", 94, 0.1, 10.3, 0.1, 0, 0.1, 88},
};
// Used in place of Styles for ingredients. "Light" and "Reduced-sodium" still trigger the fat and
// sodium factors in makeFood.
const char* const IngredientStyles[] = {"Organic", "Unbleached", "Fine",    "Coarse",         "Pure",         "Natural",
                                        "Premium", "Classic",    "Golden", "Reduced-sodium", "Stone-ground", "Light"};
// Trailing ", form" part of an ingredient name. None of these words match a makeFood check.
const char* const IngredientForms[] = {"ground",  "dried",     "powdered", "sifted", "toasted", "unsalted",
                                       "refined", "unrefined", "blended",  "bulk",   "packed",  "mixed"};

// The 36 nutrient columns after the calories, as foods 7..42 holds them.
constexpr int NutrientColumns = 36;

// One food as held in memory: either freshly made by makeFood (id 0) or read back from the foods
// table by loadFoods. An empty optional is written as NULL.
struct Food {
    qint64 id = 0;
    int group = 0;
    QString name;
    double amount = 1;
    QString measure;
    std::optional<double> points;
    double calories = 0;
    std::array<std::optional<double>, NutrientColumns> nutrients;  // protein .. Chloride
};

// A food of the library, varied from a base food.
Food makeFood(Random& r, const BaseFood& base, const QString& name) {
    // Scales the base food by one random size factor from 0.8 to 1.25 and rebuilds the calories
    // from the macros at 4/9/4 per gram, plus up to ±5 noise and at least 1. For example, a Bagel
    // at size 1.0 gives 40 + 13.5 + 212 = 265.5, so about 260 to 271 after the noise.
    Food f;
    f.group = base.group;
    f.name = name;
    f.amount = base.amount;
    f.measure = QString::fromLatin1(base.measure);
    const double size = r.between(0.8, 1.25);
    double fatFactor = 1.0;
    // "fried" is checked second, so a name carrying both "Light" and "fried" ends with a factor of
    // 1.6, not 0.5.
    if (name.contains(QStringLiteral("Low-fat")) || name.contains(QStringLiteral("Light"))) fatFactor = 0.5;
    if (name.contains(QStringLiteral("fried"))) fatFactor = 1.6;
    const double protein = base.protein * size;
    const double fat = base.fat * size * fatFactor;
    const double carbs = base.carbs * size;
    const double calories = std::max(1.0, 4 * protein + 9 * fat + 4 * carbs + r.between(-5, 5));
    f.calories = round(calories, 0);
    const double fiber = base.fiber * size;
    const double sugar = base.sugar * size;
    // Sodium gets a second random factor on top of the size. The name factors then multiply in
    // turn, so "Reduced-sodium" together with "canned" gives 0.5 × 1.6 = 0.8.
    double sodium = base.sodium * size * r.between(0.7, 1.4);
    if (name.contains(QStringLiteral("Reduced-sodium"))) sodium *= 0.5;
    if (name.contains(QStringLiteral("canned")) || name.contains(QStringLiteral("Seasoned"))) sodium *= 1.6;
    auto& n = f.nutrients;
    n[0] = round(protein, 1);
    n[1] = round(fat, 1);
    n[2] = round(carbs, 1);
    // Some foods carry their label's main figures only: the rest stays empty.
    const bool labelOnly = r.chance(0.08);
    if (!labelOnly) {
        n[3] = round(fiber, 1);
        n[4] = round(sodium, 0);
        n[5] = round(calories * r.between(0.5, 3.0), 0);  // potassium
        n[6] = round(calories * r.between(0.05, 0.8), 0);  // calcium
        n[7] = round(calories * r.between(0.002, 0.012), 1);  // iron
        // Slot 8 is non-zero only for groups 11, 4 and 6. The ternary draws a number only on that
        // branch.
        n[8] = round(base.group == 11 || base.group == 4 || base.group == 6 ? r.between(20, 90) : 0.0, 0);
        n[9] = round(sugar, 1);
        // Goes by the base name, not the varied one. Any group-3 base name containing "Tea", such
        // as Green Tea, gets 30. Names with neither word, such as Chocolate Milk, get 0.
        n[10] = base.group == 3 && QByteArray(base.name).contains("Coffee") ? 95.0
                : base.group == 3 && QByteArray(base.name).contains("Tea")  ? 30.0
                                                                            : 0.0;
        n[11] = round(fat * r.between(0.15, 0.45), 1);  // saturated
        n[12] = round(fat * r.between(0.25, 0.5), 1);   // monounsaturated
        n[13] = round(fat * r.between(0.1, 0.3), 1);    // polyunsaturated
        // Slots 14..35 each get up to 5% of the unrounded calories, kept to two decimals.
        for (int i = 14; i < NutrientColumns; ++i) n[i] = round(calories * r.between(0.0, 0.05), 2);
    }
    // Uses the unrounded values, with fiber counting at most 4. For example, 265 calories, 1.5 g
    // fat and 2.3 g fiber give 5.3 + 0.125 - 0.46 = 4.965, so 5.0. Label-only foods get points
    // half the time.
    if (!labelOnly || r.chance(0.5)) f.points = round(calories / 50.0 + fat / 12.0 - std::min(fiber, 4.0) / 5.0, 1);
    return f;
}

// ---------------------------------------------------------------- activities

struct Endurance {
    QString name;
    int image = 0;
    double kph = 0;      // typical speed; 0 for workouts measured by time only
    // Calories per minute before the random ±15% and the imperial 1.05 factor that addAthlete
    // applies.
    double calPerMin = 0;
};

// Text choices for the Route, facility and Equipment fields of each endurance record.
const char* const Routes[] = {"River loop", "Park circuit", "Hill repeats", "Lakeside path", "Track", "Canal towpath"};
const char* const Facilities[] = {"City pool", "Fitness club", "Outdoors", "Stadium", "Home"};
const char* const EquipmentList[] = {"Road shoes", "Trail shoes", "Road bike", "Mountain bike", "Goggles", "Rower"};
// Used both for the Comments of an endurance record and, one or two joined, for the daily_log
// note.
const char* const LogLines[] = {
    "Felt strong today.",        "Legs heavy after yesterday.", "Easy recovery day.", "Slept badly, kept it short.",
    "Great weather for a run.",  "Work was busy, short session.", "New personal best!", "Stretching in the evening.",
    "Tired but got it done.",    "Coach says: more rest.",       "Knee a little sore.", "Good energy all day."};
const char* const Appointments[] = {"Physio", "Coach meeting", "Massage", "Doctor", "Team meeting", "Bike service"};
// The wakeup time of a Wellness record. The same time is used for that day's resting-pulse, weight
// and blood-pressure readings.
const char* const WeekdayWakeups[] = {"5:45 AM", "6:00 AM", "6:15 AM", "6:30 AM", "7:00 AM"};

// Readings of the wellness journal besides the resting pulse, weight and blood pressure.
struct OtherReading {
    // Stored as-is in the Reading column of wellness_readings.
    const char* kind;
    // The value is drawn uniformly between low and high, then rounded to decimals places.
    double low, high;
    int decimals;
};
// Drawn only to top a day's readings up to options.readingsPerDay.
const OtherReading OtherReadings[] = {
    {"Glucose - mmol/l", 4.0, 7.5, 1},          {"Glucose - ml/dl", 70, 135, 0},
    {"Body Temperature - Celcius", 36.1, 37.4, 1}, {"Body Temperature - Farenheit", 97.0, 99.3, 1},
    {"Cholesterol HDL - mg/dl", 40, 75, 0},     {"Cholesterol LDL - mg/dl", 70, 160, 0},
    {"Cholesterol Total - mg/dl", 150, 240, 0}, {"Triglycerides - mg/dl", 60, 180, 0},
    {"Uric Acid", 3.0, 7.0, 1},                 {"PSA", 0.4, 3.0, 1},
    {"Testosterone", 300, 900, 0},
};
// Time of day for the top-up readings. It is drawn separately from the reading kind.
const char* const ReadingTimes[] = {"7:00 AM", "9:30 AM", "12:00 PM", "3:00 PM", "6:30 PM", "10:00 PM"};

struct StrengthExercise {
    const char* group;
    const char* exercise;
    // In pounds. addAthlete scales it for progress and sex, then converts it to kilograms and
    // rounds it to 2.5 for metric athletes, or rounds it to 5 otherwise.
    double pounds;  // a typical working weight
};
const StrengthExercise StrengthExercises[] = {
    {"Chest", "Bench Press", 135},      {"Chest", "Incline Dumbbell Press", 45}, {"Back", "Bent-over Row", 95},
    {"Back", "Lat Pulldown", 100},      {"Quadriceps", "Squat", 155},            {"Hamstrings", "Romanian Deadlift", 135},
    {"Shoulders", "Overhead Press", 75}, {"Biceps", "Barbell Curl", 55},          {"Triceps", "Triceps Pushdown", 50},
    {"Calves", "Calf Raise", 120},      {"Abdominals", "Cable Crunch", 60},       {"Glutes", "Hip Thrust", 135},
};
// The name of the calendar entry and of the Daily_Weights rows for one strength session.
const char* const StrengthWorkouts[] = {"Upper Body", "Leg Day", "Full Body", "Push Day", "Pull Day"};

// Variants of the catalogue's lifts, for a catalogue grown large.
const char* const ExerciseVariants[] = {"Paused",   "Tempo",   "Single-Arm", "Close-Grip", "Wide-Grip",
                                        "Incline",  "Decline", "Seated",     "Standing",   "Banded",
                                        "Deficit",  "Partial", "Alternating", "Kneeling",  "Reverse-Grip"};
// An optional ", setup" tail on a variant name. growCatalogue adds one 70% of the time.
const char* const ExerciseSetups[] = {"slow lowering", "two-second pause", "on the cable", "with chains",
                                      "on the machine", "with a band", "on the floor"};

// Formats seconds as hh:mm:ss, each part zero-padded to two digits. For example, 3725 gives
// "01:02:05". The width is a minimum, so 100 hours still prints as "100:00:00".
QString durationText(int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Wraps a table or column name in double quotes and doubles any quote inside. For example, Type
// becomes "Type", which lets reserved words serve as column names.
QString quoted(const QString& name) {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// INSERT INTO table (the listed columns) VALUES (?, ...).
QString insertSql(const QString& table, const QStringList& columns) {
    // Emits one ? per column, in the columns' order. For example, foods with (a, b) gives INSERT
    // INTO "foods" ("a", "b") VALUES (?, ?). Callers must pass values in the same order.
    QStringList names, marks;
    for (const QString& c : columns) {
        names << quoted(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// ---------------------------------------------------------------- the writer

class Writer {
public:
    // Holds references only, so both databases, the options and the report must outlive the
    // Writer.
    Writer(db::Database& library, db::Database& user, const Options& options, Report& report)
        : library_(library), user_(user), options_(options), report_(report) {}

    // Must run before addAthlete. It fills foodColumns_, nutritionColumns_, foods_ and endurance_,
    // which addAthlete relies on.
    void growLibrary(Random& r, int wanted, int ingredients);
    void growCatalogue(Random& r, int wanted);
    void addAthlete(Random& r, int index, const QDate& first, const QDate& last);

private:
    db::Statement& statement(db::Database& d, const QString& table, const QStringList& columns);
    // Counts by table name alone, so rows of a table name in either file add to the same counter.
    void insert(db::Database& d, const QString& table, const QStringList& columns, const db::Params& values) {
        statement(d, table, columns).exec(values);
        ++report_.rows[table];
    }
    void insertUser(const QString& table, const QStringList& columns, const db::Params& values) {
        insert(user_, table, columns, values);
    }
    void loadFoods();
    // An empty value becomes a NULL parameter. Otherwise the value is scaled by factor and kept to
    // two decimals, as logFood does with the servings.
    QVariant optional(const std::optional<double>& v, double factor = 1.0) const {
        return v ? QVariant(round(*v * factor, 2)) : QVariant();
    }
    void logFood(const QString& user, const QDate& day, qint64 mealId, const QString& type, const Food& food,
                 double servings);
    void addStrengthGoals(const QString& user, bool female, bool metric, int age);

    db::Database& library_;
    db::Database& user_;
    const Options& options_;
    Report& report_;
    // One prepared statement per file, table and exact column list. The map owns them for the
    // Writer's lifetime.
    std::map<QString, std::unique_ptr<db::Statement>> statements_;
    // The library's foods outside group 65, in id order. addAthlete keeps pointers into it, so it
    // must not change while athletes are added.
    std::vector<Food> foods_;
    // After growLibrary this holds only the catalogue entries matched to a known kind, each with a
    // speed and a calorie rate.
    std::vector<Endurance> endurance_;  // steady workouts
    // Set only when the catalogue has an "Intervals" entry. It is used only on Thursdays.
    std::optional<Endurance> intervals_;
    QStringList foodColumns_;       // foods 1..42 (Group_ID .. Chloride)
    QStringList nutritionColumns_;  // daily_nutrition 0..45
};

// Anything that is not library_ gets the "U:" prefix. The column order is part of the key, so one
// table written with two column lists gets two statements, for example
// "L:foods:Group_ID,Name,...".
db::Statement& Writer::statement(db::Database& d, const QString& table, const QStringList& columns) {
    const QString key = (&d == &library_ ? QStringLiteral("L:") : QStringLiteral("U:")) + table + u':' +
                        columns.join(u',');
    auto it = statements_.find(key);
    if (it == statements_.end())
        it = statements_.emplace(key, std::make_unique<db::Statement>(d, insertSql(table, columns))).first;
    return *it->second;
}

// Reads by position from SELECT *: 0 id, 1 group, 2 name, 3 amount, 4 measure, 5 points, 6
// calories, then the 36 nutrients from column 7. Group 65 holds the saved meals that addAthlete
// writes, and those are left out.
void Writer::loadFoods() {
    foods_.clear();
    const db::Rows rows = library_.select(QStringLiteral("SELECT * FROM foods WHERE Group_ID <> 65 ORDER BY Food_ID"));
    for (const db::Row row : rows) {
        Food f;
        f.id = row.integer(0);
        f.group = int(row.integer(1));
        f.name = row.text(2);
        // An amount of zero or less becomes 1, so logFood's amount × servings never logs a zero or
        // negative serving size.
        f.amount = row.number(3) > 0 ? row.number(3) : 1.0;
        f.measure = row.text(4);
        if (!row.isNull(5)) f.points = row.number(5);
        f.calories = row.number(6);
        for (int i = 0; i < NutrientColumns; ++i)
            if (!row.isNull(7 + i)) f.nutrients[i] = row.number(7 + i);
        foods_.push_back(std::move(f));
    }
}

// wanted is the target total of non-meal foods, not a number to add. If the library already holds
// that many, no food is added, but foods_ and the endurance kinds are still loaded.
void Writer::growLibrary(Random& r, int wanted, int ingredients) {
    // Drops the first column, which loadFoods reads as the food id, so each insert leaves the id
    // for the database to assign.
    foodColumns_ = library_.columnNames(QStringLiteral("foods")).mid(1);
    nutritionColumns_ = user_.columnNames(QStringLiteral("daily_nutrition"));
    // Exactly 42 food columns and 46 daily_nutrition columns are required. These are the value
    // counts that growLibrary and logFood build: 6 + 36 and 10 + 36.
    if (foodColumns_.size() != 42 || nutritionColumns_.size() != 46)
        throw std::runtime_error("the database files do not have the program's schema");

    // Holds every existing name, saved meals included, in lower case, so that new names are unique
    // regardless of case.
    QSet<QString> names;
    for (const db::Row row : library_.select(QStringLiteral("SELECT Name FROM foods"))) names.insert(row.text(0).toLower());
    qint64 have = library_.scalar(QStringLiteral("SELECT count(*) FROM foods WHERE Group_ID <> 65")).toLongLong();
    // The ingredients come first, so that a small library still has its large category.
    const qint64 ingredientsUntil = have + std::min<qint64>(ingredients, std::max<qint64>(0, wanted - have));
    for (; have < wanted; ++have) {
        const bool ingredient = have < ingredientsUntil;
        const BaseFood& base = ingredient ? r.pick(Ingredients) : r.pick(BaseFoods);
        QString name;
        // Up to 20 random names are tried before a clash is settled by a numbered suffix.
        for (int attempt = 0; attempt < 20; ++attempt) {
            QStringList parts;
            if (r.chance(0.45)) parts << QString::fromLatin1(r.pick(Brands));
            if (r.chance(0.6)) parts << QString::fromLatin1(ingredient ? r.pick(IngredientStyles) : r.pick(Styles));
            parts << QString::fromLatin1(base.name);
            name = parts.join(u' ');
            if (r.chance(0.6))
                name += QStringLiteral(", ") +
                        QString::fromLatin1(ingredient ? r.pick(IngredientForms) : r.pick(Preparations));
            if (!names.contains(name.toLower())) break;
        }
        // Each failed check appends another suffix to the current name. A clash on "Bagel" gives
        // "Bagel (2)", and a clash on that gives "Bagel (2) (3)".
        for (int n = 2; names.contains(name.toLower()); ++n) name = QStringLiteral("%1 (%2)").arg(name).arg(n);
        names.insert(name.toLower());
        const Food f = makeFood(r, base, name);
        // Group, name, amount, measure, points and calories, followed by the 36 nutrients, in the
        // same order as foodColumns_.
        db::Params values{f.group, f.name, f.amount, f.measure, optional(f.points), f.calories};
        for (const auto& v : f.nutrients) values.push_back(optional(v));
        insert(library_, QStringLiteral("foods"), foodColumns_, values);
    }
    // Reloads after the inserts so that foods_ holds the new rows with their database ids.
    loadFoods();

    for (const db::Row row : library_.select(
             QStringLiteral("SELECT exercise, Image FROM endurance_exercises ORDER BY rowid")))
        endurance_.push_back({row.text(0), int(row.integer(1)), 0, 0});
    struct Known {
        const char* name;
        double kph, calPerMin;
    };
    // Speed in kph and calories per minute for each kind the generator knows. Catalogue names are
    // matched case-insensitively, and unmatched catalogue entries are dropped.
    const Known known[] = {{"Running", 11, 11},  {"Cycling", 26, 9},   {"Swimming", 3, 10}, {"Walking", 5.5, 5},
                           {"Rowing", 12, 9},    {"Hiking", 4.5, 7}};
    std::vector<Endurance> chosen;
    for (const Endurance& e : endurance_) {
        for (const Known& k : known)
            if (e.name.compare(QString::fromLatin1(k.name), Qt::CaseInsensitive) == 0)
                chosen.push_back({e.name, e.image, k.kph, k.calPerMin});
        // The intervals entry gets 12 kph and 13 calories per minute. It is kept apart from
        // chosen, so a steady day never picks it.
        if (e.name.compare(QStringLiteral("Intervals"), Qt::CaseInsensitive) == 0)
            intervals_ = Endurance{e.name, e.image, 12, 13};
    }
    // If no catalogue name matches, this single Running entry with image 4 is used, although it
    // was not read from the catalogue.
    if (chosen.empty()) chosen.push_back({QStringLiteral("Running"), 4, 11, 11});
    endurance_ = chosen;
}

// Copies lift rows of the shipped catalogue under new variant names until the catalogue holds
// wanted distinct names. Stretches and isometric holds count toward wanted but never serve as a
// base.
void Writer::growCatalogue(Random& r, int wanted) {
    const QStringList columns{"muscle_group", "exercise", "Beginner", "Intermediate", "Advanced", "Type",
                              "Description", "Perc_Lift", "lift", "Instruction", "Equipment", "Image"};
    struct Shipped {
        db::Params values;  // by the columns above
        QString exercise;
    };
    std::vector<Shipped> shipped;
    QSet<QString> names;
    for (const db::Row row : library_.select(
             QStringLiteral("SELECT muscle_group, exercise, Beginner, Intermediate, Advanced, \"Type\", Description, "
                            "Perc_Lift, lift, Instruction, Equipment FROM strength_exercises ORDER BY Exercise_ID"))) {
        Shipped e;
        for (int c = 0; c < row.columnCount(); ++c) e.values.push_back(row.value(c));
        e.exercise = row.text(1);
        names.insert(e.exercise.toLower());
        // Lifts get variants; stretches and holds do not.
        const QString type = row.text(5);
        if (type.compare(QStringLiteral("Stretch"), Qt::CaseInsensitive) != 0 &&
            type.compare(QStringLiteral("Isometric"), Qt::CaseInsensitive) != 0)
            shipped.push_back(std::move(e));
    }
    // With no lift to copy, nothing is added, however large wanted is.
    if (shipped.empty()) return;
    // Starts from the count of distinct lower-cased names, so duplicate shipped names count once.
    for (qint64 have = qint64(names.size()); have < wanted; ++have) {
        const Shipped& base = r.pick(shipped);
        QString name;
        for (int attempt = 0; attempt < 20; ++attempt) {
            name = QStringLiteral("%1 %2").arg(QString::fromLatin1(r.pick(ExerciseVariants)), base.exercise);
            if (r.chance(0.7)) name += QStringLiteral(", ") + QString::fromLatin1(r.pick(ExerciseSetups));
            if (!names.contains(name.toLower())) break;
        }
        // Same suffix rule as for foods: each further clash appends another " (n)".
        for (int n = 2; names.contains(name.toLower()); ++n) name = QStringLiteral("%1 (%2)").arg(name).arg(n);
        names.insert(name.toLower());
        db::Params values = base.values;
        values[1] = name;
        // A variant's share of the reference lift differs a little from its base's.
        if (values[7].toDouble() > 0)
            values[7] = std::clamp(std::round(values[7].toDouble() * r.between(0.75, 1.1)), 1.0, 99.0);
        values.push_back(QString());  // no picture of its own
        insert(library_, QStringLiteral("strength_exercises"), columns, values);
    }
}

// The goals the goal builder makes: from the lifts of the athlete's strength
// class, for every exercise of its list, saved as the builder saves them.
void Writer::addStrengthGoals(const QString& user, bool female, bool metric, int age) {
    const QString level = QStringLiteral("Intermediate");
    const QString strengthClass = female ? QStringLiteral("Normal") : QStringLiteral("Strong");
    // If "Plurafit" is not among the purposes, this is -1, and QList::value then gives
    // save.purpose an empty string.
    const int purpose = int(strength::trainingPurposes().indexOf(QStringLiteral("Plurafit")));
    strength::WeightRule rule;
    rule.level = level;
    rule.strengthClass = strengthClass;
    rule.female = female;
    // Set only for athletes younger than 35.
    rule.ageAmount = age < 35;
    rule.kg = metric;
    // An unknown class leaves the lifts at the default Lifts values.
    rule.lifts = strength::classLifts(strengthClass, metric).value_or(strength::Lifts{});
    strength::GoalSave save;
    save.level = level;
    save.purpose = strength::trainingPurposes().value(purpose);
    save.strengthClass = strengthClass;
    save.bench = QString::number(rule.lifts.bench);
    save.deadlift = QString::number(rule.lifts.deadlift);
    save.squat = QString::number(rule.lifts.squat);
    save.prefill = true;
    save.unit = metric ? QStringLiteral("kg") : QStringLiteral("lbs");
    // One goal row per goal line loaded for this athlete: exercise id, name, reps goal and weight
    // goal. Each weight goal comes from the rule's lifts and the line's Perc_Lift and lift.
    for (const strength::GoalLine& l : strength::loadGoalLines(library_, user_, user))
        save.rows.push_back({QString::number(l.exerciseId), l.exercise,
                             QString::number(strength::repsGoal(purpose, level, strengthClass, l.type)),
                             QString::number(strength::weightGoal(rule, l.percLift, l.lift))});
    strength::saveGoals(user_, user, save);
    // saveGoals does not write through insert, so its rows are counted here by the number of rows
    // handed to it.
    report_.rows[QStringLiteral("strength_goals")] += qint64(save.rows.size());
}

void Writer::logFood(const QString& user, const QDate& day, qint64 mealId, const QString& type, const Food& food,
                     double servings) {
    // Ten leading values followed by the 36 nutrients, all scaled by servings. For example, 0.5
    // cup at 1.25 servings is logged as 0.63. type is empty for plain foods; for a saved meal it
    // holds the meal's food id.
    db::Params values{user, txt::isoDate(day), mealId, type, food.id, food.name, round(food.amount * servings, 2),
                      food.measure, optional(food.points, servings), round(food.calories * servings, 2)};
    for (const auto& v : food.nutrients) values.push_back(optional(v, servings));
    insertUser(QStringLiteral("daily_nutrition"), nutritionColumns_, values);
}


const char* const FemaleNames[] = {"Maria", "Aisha", "Sofia", "Ingrid", "Olivia", "Hannah", "Chloe", "Nadia"};
const char* const MaleNames[] = {"Tom", "Lukas", "Daniel", "Kenji", "Marco", "Pavel", "Samuel", "Erik"};
const char* const LastNames[] = {"Lopez", "Becker", "Okafor", "Novak", "Rossi", "Lindqvist", "Tanaka", "Murphy",
                                 "Dubois", "Keller", "Silva", "Brennan", "Haddad", "Kowalski", "Moreau", "Larsen"};

// Writes one athlete's profile, setup rows and optional strength goals, then one pass per day from
// first to last. Each day gets weigh-ins, meals, water, workouts, appointments, wellness and a log
// entry, each by its own chance or rule.
void Writer::addAthlete(Random& r, int index, const QDate& first, const QDate& last) {
    // Odd indexes get metric units and even ones imperial, whatever the seed.
    const bool metric = index % 2 == 1;
    const bool female = r.chance(0.5);
    QString name;
    // Up to 50 random names are tried against User_Info. If all of them are taken, the name falls
    // back to "Athlete n".
    for (int attempt = 0; attempt < 50 && name.isEmpty(); ++attempt) {
        QString candidate = QStringLiteral("%1 %2").arg(QString::fromLatin1(female ? r.pick(FemaleNames) : r.pick(MaleNames)),
                                                        QString::fromLatin1(r.pick(LastNames)));
        if (user_.scalar(QStringLiteral("SELECT count(*) FROM User_Info WHERE Name = ?"), {candidate}).toInt() == 0)
            name = candidate;
    }
    if (name.isEmpty()) name = QStringLiteral("Athlete %1").arg(index + 1);
    report_.athletes << name;

    const int startAge = r.whole(24, 42);
    const double height = metric ? round(r.between(158, 190), 0) : round(r.between(62, 75), 0);
    const double startWeight = metric ? round(r.between(58, 88), 1) : round(r.between(130, 195), 1);
    const double goalWeight = round(startWeight * 0.93, 1);
    const QString unit = metric ? QStringLiteral("kg") : QStringLiteral("lbs");
    // Counts both ends. With years = 2 the span is 730 or 731 days; with years = 0, first comes
    // after last, days is 0 and no daily records are written.
    const int days = int(first.daysTo(last)) + 1;
    // Weight: down by 7% over the first two years, then a slow seasonal swing.
    auto weightOn = [&](int dayIndex, double noise) {
        // The loss reaches the full 7% at day 730, and the swing is ±1% of the start weight over a
        // 365.25-day period. For example, 80 at day 365 gives 80 × 0.965 = 77.2 plus the noise.
        const double progress = std::min(1.0, dayIndex / 730.0);
        const double season = std::sin(dayIndex / 365.25 * 2 * M_PI) * startWeight * 0.01;
        return round(startWeight * (1.0 - 0.07 * progress) + season + noise, 1);
    };
    // Adds one year per whole 365 days since first.
    auto ageOn = [&](const QDate& d) { return startAge + int(first.daysTo(d) / 365); };
    const QString condition = QStringLiteral("Average");
    const auto bmrOn = [&](double weight, const QDate& d) {
        return profile::basalMetabolicRate(weight, ageOn(d), female, metric, condition);
    };
    // The noise-free weight of the last day, used for the profile's current weight, BMR and BMI.
    const double lastWeight = weightOn(days - 1, 0);

    const std::optional<qint64> bmr = bmrOn(lastWeight, last);
    const std::optional<double> bmi = profile::bodyMassIndex(lastWeight, height, metric);
    // The diet split the profile offers first, as a new athlete's profile gets it.
    const profile::DietShares diet = profile::dietShares(0).value_or(profile::DietShares{50, 20, 30});
    // The profile describes the athlete as of the last day. The age, weight, BMR and BMI are all
    // taken there, and TargetCals is fixed at 2400.
    insertUser(QStringLiteral("User_Info"),
               {"Name", "Password", "sex", "age", "Height", "CurrentWeight", "startdate", "TargetWeight",
                "IdealWeight", "BodyFat", "TargetBodyFat", "BMR", "BMI", "TargetCals", "protein", "Fat", "Carbs",
                "Purpose", "Fitness_Goals", "Current_Condition", "StrengthLevel", "Prefill", "AutoGoals",
                "personal_measurements", "Workout_In"},
               {name, QString(), female ? "F" : "M", ageOn(last), height, lastWeight, txt::isoDate(first), goalWeight,
                goalWeight, female ? 24.0 : 17.0, female ? 21.0 : 14.0, bmr ? QVariant(*bmr) : QVariant(),
                bmi ? QVariant(*bmi) : QVariant(), 2400, diet.protein, diet.fat, diet.carbs, "Endurance",
                "Stay fit and race well", condition, "Intermediate", false, false, unit, unit});
    // Read right after the User_Info insert. Most user tables get it as text; daily_water and
    // wellness_readings get the number.
    const qint64 userId = user_.lastInsertId();
    const QString user = QString::number(userId);

    // The athlete's own lists, made as the program makes them for a new athlete.
    profile::seedMealSlots(user_, userId);
    profile::seedIntensity(user_, userId);
    const QList<profile::MealSlot> mealSlots = profile::loadMealSlots(user_, userId);
    report_.rows[QStringLiteral("setup_meals")] += mealSlots.size();
    report_.rows[QStringLiteral("Intensity")] += profile::loadIntensity(user_, userId).size();
    const int resting = r.whole(46, 60);
    // The maximum pulse is 220 minus the age on the first day. For example, age 30 gives 190, zone
    // 1 runs 95–114 and the upper training bound is 161.
    const int maximum = 220 - ageOn(first);
    insertUser(QStringLiteral("hrm_info"),
               {"User_ID", "hr_model", "RESTING_HR", "MAXIMUM_HR", "traininglower", "Z1Lower", "Z1Upper", "Z2Lower",
                "Z2Upper", "Z3Lower", "Z3Upper", "Z4Lower", "Z4Upper", "Z5Lower", "Z5Upper", "trainingupper"},
               {user, "Karvonen", resting, maximum, int(maximum * 0.6), int(maximum * 0.5), int(maximum * 0.6),
                int(maximum * 0.6), int(maximum * 0.7), int(maximum * 0.7), int(maximum * 0.8), int(maximum * 0.8),
                int(maximum * 0.9), int(maximum * 0.9), maximum, int(maximum * 0.85)});
    insertUser(QStringLiteral("WeighIn_Goals"), {"User_ID", "weight", "BodyFat"},
               {user, goalWeight, female ? 21.0 : 14.0});
    if (options_.strengthGoals) addStrengthGoals(user, female, metric, ageOn(last));

    // Each athlete eats mostly from a few hundred foods of their own.
    std::vector<const Food*> favourites;
    // 300 draws with replacement, so the list usually holds repeats and fewer than 300 distinct
    // foods. It stays empty when the library has no foods.
    for (int i = 0; i < 300 && !foods_.empty(); ++i) favourites.push_back(&foods_[r.next() % foods_.size()]);
    // Up to 60 draws, 85% of them from the favourites, returning the first food in one of the
    // groups. After 60 misses, any favourite is returned whatever its group. favourites must not
    // be empty.
    auto foodFrom = [&](const std::vector<int>& groups) -> const Food& {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const Food& f = r.chance(0.85) ? *favourites[r.next() % favourites.size()] : foods_[r.next() % foods_.size()];
            for (int g : groups)
                if (f.group == g) return f;
        }
        return *favourites[r.next() % favourites.size()];
    };
    // From 0.75 to 2.0 servings in steps of 0.25.
    auto servings = [&] { return 0.75 + 0.25 * r.whole(0, 5); };

    // One below the next free key, because addCalendar increments before use. The first entry
    // therefore gets nextEntryKey.
    qint64 key = planner::nextEntryKey(user_, user) - 1;
    const QString distanceUnit = metric ? QStringLiteral("km") : QStringLiteral("miles");
    const QString speedUnit = metric ? QStringLiteral("kph") : QStringLiteral("mph");
    // Kilometres are multiplied by this to give the distance in the athlete's unit.
    const double perKm = metric ? 1.0 : 0.621371;
    int savedMeals = 0;

    // Returns the new key so the day's detail rows can point at the entry. Only past entries with
    // calories are marked -1 in Complete. Appointments pass no calories, so their Cals, duration
    // and Intensity are NULL.
    auto addCalendar = [&](const QDate& day, const QString& entry, const QString& type, const QDateTime& start,
                           const QDateTime& end, int image, std::optional<double> cals, int intensity) {
        ++key;
        const bool past = day < last;
        insertUser(QStringLiteral("calendar"),
                   {"User_ID", "Date", "Key", "Name", "WorkoutType", "StartTime", "EndTime", "Image", "Cals",
                    "duration", "Intensity", "Complete"},
                   {user, txt::isoDate(day), key, entry, type, planner::storedDateTime(start),
                    planner::storedDateTime(end), image, cals ? QVariant(*cals) : QVariant(),
                    cals ? QVariant(durationText(int(start.secsTo(end)))) : QVariant(),
                    cals ? QVariant(intensity) : QVariant(), past && cals ? -1 : 0});
        return key;
    };

    // Starts at 0, which no year × 12 + month equals, so the first weigh-in always records girths.
    int girthsMonth = 0;  // the month of the last girths, as year * 12 + month
    for (int dayIndex = 0; dayIndex < days; ++dayIndex) {
        const QDate day = first.addDays(dayIndex);
        const QString date = txt::isoDate(day);
        const int weekday = day.dayOfWeek();
        const double weight = weightOn(dayIndex, r.between(-0.4, 0.4) * (metric ? 0.45 : 1.0));
        // dayOfWeek runs from Monday = 1 to Sunday = 7. A setting of 1 weighs in on Mondays only,
        // 7 every day and 0 never.
        const bool weighInDay = weekday <= options_.weighInsPerWeek;

        // Weigh-in on Monday mornings (or more days of the week), with girths at
        // the month's first weigh-in.
        if (weighInDay) {
            const std::optional<qint64> b = bmrOn(weight, day);
            const std::optional<double> m = profile::bodyMassIndex(weight, height, metric);
            const bool girths = day.year() * 12 + day.month() != girthsMonth;
            if (girths) girthsMonth = day.year() * 12 + day.month();
            const double scale = metric ? 2.54 : 1.0;
            db::Params values{user, date};
            // Fourteen base girths in inches, one for each column from Neck to Calf_Right. Each is
            // varied by ±3% and converted to centimetres for metric athletes.
            for (double inches : {15.0, 46.0, 40.0, 34.0, 32.0, 38.0, 13.0, 13.0, 11.0, 11.0, 22.0, 22.0, 15.0, 15.0})
                values.push_back(girths ? QVariant(round(inches * scale * r.between(0.97, 1.03), 1)) : QVariant());
            // Body fat falls one point per 730 days from 24 for women or 17 for men. For example,
            // day 365 gives 23.5 for a woman.
            for (const QVariant& v : db::Params{weight, height, round((female ? 24.0 : 17.0) - dayIndex / 730.0, 1),
                                                m ? QVariant(*m) : QVariant(), b ? QVariant(*b) : QVariant(),
                                                condition})
                values.push_back(v);
            // Twenty-two columns: user and date, the 14 girths, then weight, height, body fat,
            // BMI, BMR and condition.
            insertUser(QStringLiteral("WeighIn"),
                       {"User_ID", "Date", "Neck", "Shoulders", "Chest", "Stomach", "Waist", "Hips", "Bicep_Left",
                        "Bicep_Right", "Forearm_Left", "Forearm_Right", "Thigh_Left", "Thigh_Right", "Calf_Left",
                        "Calf_Right", "weight", "Height", "BodyFat", "BMI", "BMR", "Condition"},
                       values);
        }

        // Foods over the meal slots: the three shown meals nearly every day, snacks now and then;
        // or the day's fixed number over the three meals.
        const int perDay = options_.foodsPerDay;
        // With a fixed number per day, breakfast gets 30% rounded down, lunch half of the rest and
        // supper the remainder, with none for snacks. For example, 10 splits as 3, 3 and 4, and 1
        // goes to supper alone.
        const int breakfastFoods = perDay * 3 / 10, lunchFoods = (perDay - breakfastFoods) / 2;
        for (const profile::MealSlot& slot : mealSlots) {
            const QString meal = slot.meal.toLower();
            int count = 0;
            // Slots other than breakfast, lunch and supper draw from these groups, matched by
            // lower-cased meal name.
            std::vector<int> groups = {7, 12, 10};
            if (meal == u"breakfast") {
                count = perDay > 0 ? breakfastFoods : r.chance(0.95) ? r.whole(2, 4) : 0;
                groups = {2, 3, 4, 7, 8};
            } else if (meal == u"lunch") {
                count = perDay > 0 ? lunchFoods : r.chance(0.92) ? r.whole(2, 4) : 0;
                groups = {6, 8, 10, 11, 13, 30};
            } else if (meal == u"supper") {
                count = perDay > 0 ? perDay - breakfastFoods - lunchFoods : r.chance(0.95) ? r.whole(3, 5) : 0;
                groups = {6, 8, 10, 11, 13};
            } else {
                count = perDay > 0 ? 0 : r.chance(0.35) ? r.whole(1, 2) : 0;
            }
            std::vector<std::pair<const Food*, double>> eaten;
            for (int i = 0; i < count && !favourites.empty(); ++i) {
                const Food& f = foodFrom(groups);
                const double s = servings();
                logFood(user, day, slot.mealId, QString(), f, s);
                eaten.push_back({&f, s});
            }
            // Now and then a lunch is kept as a saved meal of the meal library.
            if (meal == u"lunch" && eaten.size() >= 2 && r.chance(0.02)) {
                Food total;
                total.group = 65;
                total.name = QStringLiteral("%1's lunch %2").arg(name.section(u' ', 0, 0)).arg(++savedMeals);
                total.amount = 1;
                total.measure = QStringLiteral("serving");
                total.points = 0.0;
                for (const auto& [f, s] : eaten) {
                    total.calories += f->calories * s;
                    if (f->points) total.points = *total.points + *f->points * s;
                    for (int i = 0; i < NutrientColumns; ++i)
                        if (f->nutrients[i]) total.nutrients[i] = total.nutrients[i].value_or(0) + *f->nutrients[i] * s;
                }
                db::Params values{65, total.name, 1.0, total.measure, optional(total.points), round(total.calories, 0)};
                for (const auto& v : total.nutrients) values.push_back(optional(v));
                insert(library_, QStringLiteral("foods"), foodColumns_, values);
                // The new meal's food id links the repeated log rows, which carry meal id 9999, to
                // the saved meal.
                const QString mealKey = QString::number(library_.lastInsertId());
                for (const auto& [f, s] : eaten) logFood(user, day, 9999, mealKey, *f, s);
            }
        }

        if (r.chance(0.85))
            insertUser(QStringLiteral("daily_water"), {"User_ID", "Date", "water"}, {userId, date, double(r.whole(4, 12))});

        // Endurance: most Tuesdays, Thursdays and weekends, sometimes a Wednesday.
        const double enduranceChance = weekday == 2 || weekday == 4 || weekday >= 6 ? 0.85 : weekday == 3 ? 0.3 : 0.0;
        if (r.chance(enduranceChance)) {
            // Intervals on some Thursdays; otherwise one of the steady workouts.
            const bool intervals = weekday == 4 && r.chance(0.5) && intervals_;
            const Endurance* e = intervals ? &*intervals_ : &r.pick(endurance_);
            const bool longDay = weekday == 7;
            // Sundays are long sessions of 75–150 minutes. Starts fall between 6:00 and 7:30 or
            // between 17:00 and 18:30, in 15-minute steps.
            const int minutes = longDay ? r.whole(75, 150) : r.whole(30, 70);
            const QTime startTime = r.chance(0.5) ? QTime(6, 0).addSecs(60 * 15 * r.whole(0, 6))
                                                  : QTime(17, 0).addSecs(60 * 15 * r.whole(0, 6));
            const QDateTime start(day, startTime);
            const QDateTime end = start.addSecs(60 * minutes);
            const int intensity = longDay ? r.whole(3, 5) : r.whole(4, 8);
            // For example, 40 minutes of running at 11 per minute gives 440 ±15%, and 5% more for
            // an imperial athlete.
            const double cals = round(minutes * e->calPerMin * r.between(0.85, 1.15) * (metric ? 1.0 : 1.05), 0);
            const qint64 k = addCalendar(day, e->name, planner::TypeExercise, start, end, e->image, cals, intensity);
            // For example, running 60 minutes at 11 kph with a factor of 1 gives 11 km, or 6.84
            // miles for an imperial athlete. The speed is then that distance per hour in the same
            // unit.
            const double distance = round(e->kph * minutes / 60.0 * r.between(0.85, 1.15) * perKm, 2);
            const double speed = round(distance / (minutes / 60.0), 2);
            // The session is split evenly over five zones, so a 60-minute run gives 720 seconds,
            // "00:12:00", per zone.
            const int zoneSeconds = minutes * 60 / 5;
            insertUser(QStringLiteral("Daily_Exercise"),
                       {"User_ID", "Date", "Name", "Key", "EventName", "StartTime", "EndTime", "Warmup", "Route",
                        "facility", "Equipment", "Comments", "Distance", "PlannedDistance", "DistanceUnit", "duration",
                        "PlannedDuration", "Speed", "PlannedSpeed", "SpeedUnit", "Recovery", "LapTimes", "Type",
                        "Intensity", "Cals", "StartHeart", "Zone1", "Zone2", "Zone3", "Zone4", "Zone5", "EndHeart",
                        "avgHR", "TimetoRHR", "MaxEffort"},
                       {user, date, e->name, QString::number(k), QString(), planner::storedDateTime(start),
                        planner::storedDateTime(end), QStringLiteral("10 min easy"), QString::fromLatin1(r.pick(Routes)),
                        QString::fromLatin1(r.pick(Facilities)), QString::fromLatin1(r.pick(EquipmentList)),
                        r.chance(0.3) ? QString::fromLatin1(r.pick(LogLines)) : QString(), distance,
                        round(distance, 0), distanceUnit, durationText(minutes * 60), durationText(minutes * 60),
                        speed, speed, speedUnit, QStringLiteral("5 min walk"), QString(),
                        longDay ? QStringLiteral("Long") : QStringLiteral("Base"), intensity, cals, resting + 10,
                        durationText(zoneSeconds), durationText(zoneSeconds), durationText(zoneSeconds),
                        durationText(zoneSeconds), durationText(zoneSeconds), resting + 30,
                        int(maximum * r.between(0.65, 0.8)), durationText(r.whole(60, 300)),
                        int(maximum * r.between(0.85, 0.98))});
            // Between 4 and 8 set rows share the key and the name "n x 400m".
            if (intervals) {
                const int sets = r.whole(4, 8);
                for (int set = 1; set <= sets; ++set)
                    insertUser(QStringLiteral("Daily_Intervals"),
                               {"User_ID", "Date", "Name", "Key", "Set", "Description", "Instruction", "Rest",
                                "Intensity"},
                               {user, date, QStringLiteral("%1 x 400m").arg(sets), QString::number(k),
                                QString::number(set), QStringLiteral("400m"), QStringLiteral("Hard, even pace"),
                                QStringLiteral("1:30"), QString::number(r.whole(7, 9))});
            }
            if (r.chance(0.25))
                insertUser(QStringLiteral("Daily_Psych"),
                           {"User_ID", "Date", "Name", "Key", "AccomplishGoals", "Levelbefore", "Levelafter",
                            "Levelfocus", "LevelConfidence", "LevelRating"},
                           {user, date, e->name, QString::number(k), r.chance(0.8), QString::number(r.whole(4, 9)),
                            QString::number(r.whole(5, 10)), QString::number(r.whole(4, 9)),
                            QString::number(r.whole(5, 10)), QString::number(r.whole(5, 10))});
            // Three template rows, with worder 1 to 3, each with a random value for its field.
            if (r.chance(0.2)) {
                int order = 0;
                for (const auto& [field, values] :
                     std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
                         {"Weather", {"Sunny", "Cloudy", "Rain", "Windy"}},
                         {"Surface", {"Road", "Trail", "Track"}},
                         {"Feeling", {"Great", "Good", "Average", "Tired"}}})
                    insertUser(QStringLiteral("Daily_Templates"),
                               {"User_ID", "Date", "Name", "Key", "worder", "field_name", "Value", "Units"},
                               {user, date, e->name, QString::number(k), ++order, QString::fromLatin1(field),
                                QString::fromLatin1(r.pick(values)), QString()});
            }
        }

        // Strength: most Mondays and Fridays, or the first days of every week.
        const bool strengthDay = options_.strengthDaysPerWeek > 0 ? weekday <= options_.strengthDaysPerWeek
                                                                  : (weekday == 1 || weekday == 5) && r.chance(0.8);
        if (strengthDay) {
            const QString workout = QString::fromLatin1(r.pick(StrengthWorkouts));
            const QDateTime start(day, r.chance(0.5) ? QTime(12, 0) : QTime(18, 30));
            const int sets = options_.strengthSets;
            const int setsEach = sets > 0 ? 5 : 3;
            // With a fixed total of sets there are five per exercise, so 12 sets give 3 exercises
            // of 5, 5 and 2. Otherwise 4 to 6 exercises of 3 sets each are done.
            const int exercises = sets > 0 ? (sets + setsEach - 1) / setsEach : r.whole(4, 6);
            // Each exercise takes 10 minutes and burns about 60 calories, ±10%.
            const QDateTime end = start.addSecs(60 * (exercises * 10));
            const int intensity = r.whole(4, 8);
            const qint64 k = addCalendar(day, workout, planner::TypeStrength, start, end, 2,
                                         round(exercises * 10 * 6.0 * r.between(0.9, 1.1), 0), intensity);
            // Working weights grow 0.3% per week, capped at 30%. For example, day 350 gives 1 + 50
            // × 0.003 = 1.15.
            const double progress = 1.0 + std::min(0.3, dayIndex / 7.0 * 0.003);
            int order = 0;
            for (int i = 0; i < exercises; ++i) {
                // Drawn with replacement, so an exercise can recur in one session. worder keeps
                // counting across all sets.
                const StrengthExercise& x = r.pick(StrengthExercises);
                double load = x.pounds * progress * (female ? 0.65 : 1.0);
                // For example, 135 × 1.15 = 155.25 lb rounds to 155, or converts to 70.42 kg and
                // rounds to 70.0 for a metric athlete.
                load = metric ? std::round(load * 0.45359237 / 2.5) * 2.5 : std::round(load / 5.0) * 5.0;
                const int setsOfThis = sets > 0 ? std::min(setsEach, sets - i * setsEach) : setsEach;
                for (int set = 1; set <= setsOfThis; ++set)
                    insertUser(QStringLiteral("Daily_Weights"),
                               {"User_ID", "Date", "Name", "Key", "StartTime", "EndTime", "muscle_group", "exercise",
                                "Sets", "Reps", "weight", "Intensity", "Goal", "Comments", "worder"},
                               {user, date, workout, QString::number(k), planner::storedDateTime(start),
                                planner::storedDateTime(end), QString::fromLatin1(x.group),
                                QString::fromLatin1(x.exercise), set, r.whole(6, 12), load, QStringLiteral("Moderate"),
                                QString(), QString(), ++order});
            }
        }

        if (r.chance(0.05)) {
            // About 5% of days get an appointment starting between 10:00 and 16:00 on the half
            // hour. It lasts 30 or 60 minutes.
            const QDateTime start(day, QTime(10, 0).addSecs(1800 * r.whole(0, 12)));
            addCalendar(day, QString::fromLatin1(r.pick(Appointments)), planner::TypeAppointment, start,
                        start.addSecs(1800 * r.whole(1, 2)), r.whole(0, 2), std::nullopt, 0);
        }

        // Wellness: a record most days, the resting heart rate with it, weight and
        // blood pressure on weigh-in days, a daily vitamin and a painkiller now and then.
        if (r.chance(0.9)) {
            const bool well = r.chance(0.88);
            const bool done = r.chance(0.8);
            const QString wakeup = QString::fromLatin1(r.pick(WeekdayWakeups));
            insertUser(QStringLiteral("Wellness"),
                       {"User_ID", "Date", "FeelWell", "txtFeelWell", "Accomplish", "txtAccomplish", "sleep", "wakeup"},
                       {user, date, well, well ? QString() : QStringLiteral("Sore legs"), done,
                        done ? QString() : QStringLiteral("Ran out of time"), round(r.between(5.5, 9.0), 1), wakeup});
            const QStringList columns{"User_ID", "Date", "time", "Reading", "Value", "dose", "Type"};
            // The counter at the start of this day's readings. The loop below tops the day up to
            // readingsPerDay. For example, 5 on a weigh-in day with the vitamin dose (1 + 3 + 1)
            // adds none.
            const qint64 readingsBefore = report_.rows[QStringLiteral("wellness_readings")];
            insertUser(QStringLiteral("wellness_readings"), columns,
                       {userId, date, wakeup, QStringLiteral("Resting Heart Rate - bpm"),
                        double(resting + r.whole(-3, 5)), QVariant(), 0});
            if (weighInDay) {
                insertUser(QStringLiteral("wellness_readings"), columns,
                           {userId, date, wakeup, metric ? QStringLiteral("Weight - kg") : QStringLiteral("Weight - lbs"),
                            weight, QVariant(), 0});
                insertUser(QStringLiteral("wellness_readings"), columns,
                           {userId, date, wakeup, QStringLiteral("Blood Pressure - systolic"),
                            double(r.whole(105, 130)), QVariant(), 0});
                insertUser(QStringLiteral("wellness_readings"), columns,
                           {userId, date, wakeup, QStringLiteral("Blood Pressure - diastolic"),
                            double(r.whole(65, 85)), QVariant(), 0});
            }
            if (r.chance(0.7))
                insertUser(QStringLiteral("wellness_readings"), columns,
                           {userId, date, QStringLiteral("8:00 AM"), QStringLiteral("Vitamin D"), QVariant(),
                            QStringLiteral("1000 IU"), 1});
            if (!well && r.chance(0.5))
                insertUser(QStringLiteral("wellness_readings"), columns,
                           {userId, date, QStringLiteral("9:00 PM"), QStringLiteral("Ibuprofen"), QVariant(),
                            QStringLiteral("200 mg"), 1});
            // A closely watched athlete: more readings of other kinds through the day.
            for (qint64 n = report_.rows[QStringLiteral("wellness_readings")] - readingsBefore;
                 n < options_.readingsPerDay; ++n) {
                const OtherReading& o = r.pick(OtherReadings);
                insertUser(QStringLiteral("wellness_readings"), columns,
                           {userId, date, QString::fromLatin1(r.pick(ReadingTimes)), QString::fromLatin1(o.kind),
                            round(r.between(o.low, o.high), o.decimals), QVariant(), 0});
            }
        }

        if (r.chance(0.55)) {
            QString note = QString::fromLatin1(r.pick(LogLines));
            if (r.chance(0.3)) note += u' ' + QString::fromLatin1(r.pick(LogLines));
            insertUser(QStringLiteral("daily_log"), {"User_ID", "Date", "Log"},
                       {user, date, QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped())});
        }
    }
}

}  // namespace

namespace {
// A single function-local hook, empty until setBetweenCommits sets it.
std::function<void()>& betweenCommits() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

// Replaces any earlier hook. run calls it, if set, between the two commits.
void setBetweenCommits(std::function<void()> hook) { betweenCommits() = std::move(hook); }

Report run(const Options& options) {
    if (options.home.isEmpty()) throw std::runtime_error("no program folder given");
    // All counts are checked before any folder or file is touched.
    if (options.athletes < 0 || options.years < 0 || options.libraryFoods < 0 || options.ingredientFoods < 0 ||
        options.foodsPerDay < 0 || options.strengthSets < 0 || options.readingsPerDay < 0 ||
        options.strengthExercises < 0)
        throw std::runtime_error("the numbers of athletes, years, foods, sets, readings and exercises cannot be negative");
    if (options.strengthDaysPerWeek < 0 || options.strengthDaysPerWeek > 7 || options.weighInsPerWeek < 0 ||
        options.weighInsPerWeek > 7)
        throw std::runtime_error("days of the week run from 0 to 7");
    // Without a given last day, today is used. first is the day after the same date years earlier,
    // so the span is years long including both ends.
    const QDate last = options.last.isValid() ? options.last : QDate::currentDate();
    const QDate first = last.addYears(-options.years).addDays(1);

    // The program's own folder logic: the settings file of the folder gives the key.
    const QString previous = paths::programFolder();
    // The folder setting is global. Restore puts the previous value back on every exit, including
    // exceptions. It is declared before the databases, so it runs after they are destroyed.
    paths::setProgramFolder(QDir(options.home).absolutePath());
    struct Restore {
        QString folder;
        ~Restore() { paths::setProgramFolder(folder); }
    } restore{previous};
    if (!QDir().mkpath(paths::programFolder()))
        throw std::runtime_error("the program folder cannot be created");
    // Refuses folders whose settings point the databases elsewhere, since both files are opened
    // inside the folder itself.
    if (!ReadIni(QStringLiteral("Program"), QStringLiteral("Path")).isEmpty())
        throw std::runtime_error("the program folder keeps its databases elsewhere ([Program] Path is set)");
    PrepareProgramFolder();
    const QString key = DatabasePassword();
    db::Database library = db::Database::open(paths::inProgramFolder(QStringLiteral("verbeno.mdb")), key);
    db::Database user = db::Database::open(paths::inProgramFolder(QStringLiteral("verbenouser.mdb")), key);

    Report report;
    // Everything in one transaction per file: all or nothing, and fast.
    db::Transaction libraryWrite(library);
    db::Transaction userWrite(user);
    Writer writer(library, user, options, report);
    // The library and the catalogue get different seed offsets, so neither stream depends on how
    // many draws the other makes.
    Random libraryRandom(options.seed * 0x100000001B3ull + 17);
    writer.growLibrary(libraryRandom, options.libraryFoods, options.ingredientFoods);
    if (options.strengthExercises > 0) {
        Random catalogueRandom(options.seed * 0x100000001B3ull + 29);
        writer.growCatalogue(catalogueRandom, options.strengthExercises);
    }
    for (int i = 0; i < options.athletes; ++i) {
        // Each athlete's seed depends only on options.seed and its index, so raising the athlete
        // count leaves the earlier athletes' draws unchanged.
        Random athleteRandom((options.seed + 1) * 0x9E3779B97F4A7C15ull + quint64(i) * 7919);
        writer.addAthlete(athleteRandom, i, first, last);
    }
    // The library first: the user file's records name library rows (foods,
    // exercises), so a stop between the two commits must leave the library
    // holding them, never records that point at rows never saved.
    libraryWrite.commit();
    // Runs after the library is saved but before the user file is, letting a caller act in that
    // window.
    if (betweenCommits()) betweenCommits()();
    userWrite.commit();
    return report;
}

}  // namespace generate
