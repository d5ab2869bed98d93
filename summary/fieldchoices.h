#pragma once
// Which columns the daily summary shows: the nutrients of a logged food (a
// fixed table of their captions and daily_nutrition columns), the table
// `Nutrient_Display` that keeps which of them the Nutrients grid shows, and
// the choices of the Set Fields dialog over both column tables.
//
// Stored rows are known by their field number only: a nutrient's value is
// read at the daily_nutrition position of its number, and a stored field name
// never reaches a statement. Rows with a number outside the fixed tables, and
// a number listed twice (its later rows), are ignored.

#include <QString>
#include <vector>

namespace db {
class Database;
}

namespace summary {

// The nutrients of a logged food beyond calories, points and the three main
// ones; field number k (1 to 33) is daily_nutrition's column at position k + 12.
constexpr int NutrientCount = 33;
constexpr int FirstNutrientPosition = 13;

struct NutrientField {
    const char* name;       // caption as the table is created
    const char* fieldName;  // the daily_nutrition column
};
// The nutrient of field number 1 to 33.
const NutrientField& nutrientField(int fNumber);
// The nutrient whose column is twelve characters wide ("Pantothenic acid").
bool isWideNutrient(int fNumber);

// One row of a column table as the Set Fields dialog and the grids see it.
struct FieldChoice {
    int fNumber = 0;
    QString name;
    bool shown = false;
    bool operator==(const FieldChoice&) const = default;
};

// Creates `Nutrient_Display` with its 33 rows, every one shown, when it is
// missing (in one transaction); an existing table is left as it is, also a
// short one. Throws db::Error.
void prepareNutrientColumns(db::Database& user);
// The table's nutrients by field number.
std::vector<FieldChoice> nutrientChoices(const db::Database& user);
// The shown ones.
std::vector<FieldChoice> shownNutrients(const db::Database& user);

// The rows of both column tables as the Set Fields dialog lists them: the
// Summary grid's columns 1-3, 4-7, 8-10 and 12-15 (the date and the endurance
// "Accomp Goals" never), and the nutrients.
struct FieldLists {
    std::vector<FieldChoice> wellness, nutrition, exercise, workout, nutrients;
};
FieldLists fieldLists(const db::Database& user);

// Writes the shown flags of the listed rows, by field number, in one
// transaction: a failure leaves every flag as it was. Rows that do not exist
// are not added. Throws db::Error.
void saveFieldChoices(db::Database& user, const std::vector<FieldChoice>& summaryColumns,
                      const std::vector<FieldChoice>& nutrients);

}  // namespace summary
