#pragma once
// The nutrients an athlete chose to print, at most eight, kept in
// User_Nutrients (one row per chosen nutrient, `used` "Y", `Ordered` its place
// in the choice). An athlete without a choice gets calories, protein, fat and
// carbohydrate, stored at once. Entries are list lines: the nutrient's name,
// a TAB, its measure.

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace reports {

constexpr int MaxChosenNutrients = 8;

struct NutrientChoice {
    QStringList chosen;     // in the order they were chosen
    QStringList available;  // the library's other nutrients in Nutrient_ID order
};

// The athlete's choice and what is left to choose; stores the four defaults
// when the athlete has no choice yet.
NutrientChoice loadNutrientChoice(db::Database& user, const db::Database& library, const QString& userId);

// Replaces the athlete's rows by the entries, in their order.
void saveNutrientChoice(db::Database& user, const QString& userId, const QStringList& chosen);

}  // namespace reports
