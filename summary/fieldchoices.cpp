/*
 * Keeps which summary columns and which nutrients the user shows, in the Summary_Display and
 * Nutrient_Display tables of the user database. Nutrients gives field number k its entry at index
 * k-1, and prepareNutrientColumns copies it once into a new Nutrient_Display with every entry
 * shown. readChoices reads either table back, and fieldLists sorts the summary columns into
 * groups. saveFieldChoices writes the choices back in one transaction.
 */
#include "summary/fieldchoices.h"

#include "platform/db/database.h"

#include <set>

namespace summary {

namespace {

// Entry k-1 is field number k, both here and in the table prepareNutrientColumns fills; the order
// must stay as it is for an existing table to keep matching. The second string is the field name
// stored beside the display name.
const NutrientField Nutrients[NutrientCount] = {
    {"Fiber", "Fiber"},
    {"Sodium", "Sodium"},
    {"Potassium", "Potassium"},
    {"Calcium", "Calcium"},
    {"Iron", "Iron"},
    {"Cholesterol", "Cholesterol"},
    {"Sugars", "Sugar"},
    {"Caffeine", "Caffeine"},
    {"Fat-Sat", "Fat-Saturated"},
    {"Fat-Mono", "Fat-Monounsaturated"},
    {"Fat-Poly", "Fat-Polyunsaturated"},
    {"Folate", "Folate"},
    {"Vit-A", "Vit_A"},
    {"Vit-C", "Vit_C"},
    {"Vit-D", "Vit_D"},
    {"Vit-E", "Vit_E"},
    {"Vit-K", "Vit_K"},
    {"Vit-B6", "Vit_B6"},
    {"Vit-B12", "Vit_B12"},
    {"Niacin", "Niacin"},
    {"Thiamin", "Thiamin"},
    {"Riboflavin", "Riboflavin"},
    {"Magnesium", "Magnesium"},
    {"Zinc", "Zinc"},
    {"Phosphorus", "Phosphorus"},
    {"Copper", "Copper"},
    {"Manganese", "Manganese"},
    {"Selenium", "Selenium"},
    {"Biotin", "Biotin"},
    {"Pantothenic acid", "Pantothenic acid"},
    {"Chromium", "Chromium"},
    {"Molybdenum", "Molybdenum"},
    {"Chloride", "Chloride"},
};

// Field 30 is the "Pantothenic acid" entry, the one isWideNutrient singles out.
constexpr int PantothenicAcid = 30;
constexpr int EnduranceComplete = 11;  // the Summary grid's column no list offers
constexpr int SummaryColumns = 16;

// The rows of a column table with a known field number, the first row of each number only.
std::vector<FieldChoice> readChoices(const db::Database& user, const QString& sql, int first, int last) {
    std::vector<FieldChoice> rows;
    std::set<int> seen;
    for (const db::Row r : user.select(sql)) {
        // A Null number is skipped, and numbers outside first..last or already seen are dropped.
        // Because the query orders by rowid within a number, the earliest row of each number wins.
        // Any nonzero display reads as shown, as the -1 that prepareNutrientColumns and
        // saveFieldChoices store does.
        if (r.isNull(0)) continue;
        const qint64 f = r.integer(0);
        if (f < first || f > last || !seen.insert(int(f)).second) continue;
        rows.push_back({int(f), r.text(1), r.integer(2) != 0});
    }
    return rows;
}

}  // namespace

const NutrientField& nutrientField(int fNumber) {
    // Field numbers run from 1 to NutrientCount; Q_ASSERT checks this only in debug builds.
    Q_ASSERT(fNumber >= 1 && fNumber <= NutrientCount);
    return Nutrients[fNumber - 1];
}

bool isWideNutrient(int fNumber) { return fNumber == PantothenicAcid; }

void prepareNutrientColumns(db::Database& user) {
    // An existing table is left as it is, so the user's choices survive; only a new table is
    // created and filled.
    if (user.tableExists(QStringLiteral("Nutrient_Display"))) return;
    db::Transaction t(user);
    user.exec(QStringLiteral("CREATE TABLE Nutrient_Display (fNumber INTEGER, name TEXT COLLATE NOCASE, "
                             "fieldName TEXT COLLATE NOCASE, display INTEGER)"));
    // Every nutrient starts out shown, with display -1.
    db::Statement insert(user, QStringLiteral("INSERT INTO Nutrient_Display (fNumber, name, fieldName, display) "
                                              "VALUES (?, ?, ?, -1)"));
    for (int k = 1; k <= NutrientCount; ++k)
        insert.exec({k, QString::fromLatin1(Nutrients[k - 1].name), QString::fromLatin1(Nutrients[k - 1].fieldName)});
    t.commit();
}

std::vector<FieldChoice> nutrientChoices(const db::Database& user) {
    return readChoices(user,
                       QStringLiteral("SELECT fNumber, name, display FROM Nutrient_Display ORDER BY fNumber, rowid"), 1,
                       NutrientCount);
}

std::vector<FieldChoice> shownNutrients(const db::Database& user) {
    std::vector<FieldChoice> shown;
    for (const FieldChoice& c : nutrientChoices(user))
        if (c.shown) shown.push_back(c);
    return shown;
}

FieldLists fieldLists(const db::Database& user) {
    FieldLists lists;
    for (const FieldChoice& c :
         readChoices(user, QStringLiteral("SELECT fNumber, name, display FROM Summary_Display ORDER BY fNumber, rowid"),
                     1, SummaryColumns - 1)) {
        // Summary fields 1–3 go to wellness, 4–7 to nutrition, 8–10 to exercise and 12–15 to
        // workout. Field 11 falls into no list, and readChoices has already dropped field 0.
        if (c.fNumber <= 3) lists.wellness.push_back(c);
        else if (c.fNumber <= 7) lists.nutrition.push_back(c);
        else if (c.fNumber < EnduranceComplete) lists.exercise.push_back(c);
        else if (c.fNumber > EnduranceComplete) lists.workout.push_back(c);
    }
    lists.nutrients = nutrientChoices(user);
    return lists;
}

void saveFieldChoices(db::Database& user, const std::vector<FieldChoice>& summaryColumns,
                      const std::vector<FieldChoice>& nutrients) {
    db::Transaction t(user);
    db::Statement columns(user, QStringLiteral("UPDATE Summary_Display SET display = ? WHERE fNumber = ?"));
    for (const FieldChoice& c : summaryColumns) {
        if (c.fNumber == 0 || c.fNumber == EnduranceComplete) continue;  // the date stays, row 11 is the window's
        // Shown stores -1 and hidden stores 0; a field number with no matching row updates
        // nothing.
        columns.exec({c.shown ? -1 : 0, c.fNumber});
    }
    db::Statement shown(user, QStringLiteral("UPDATE Nutrient_Display SET display = ? WHERE fNumber = ?"));
    for (const FieldChoice& c : nutrients) shown.exec({c.shown ? -1 : 0, c.fNumber});
    t.commit();
}

}  // namespace summary
