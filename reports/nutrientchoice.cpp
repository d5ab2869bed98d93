/*
 * Reads and stores an athlete's chosen nutrients as "name<TAB>measure" entries. loadNutrientChoice
 * returns the User_Nutrients rows marked used = 'Y' in Ordered order. When there are none, it uses
 * four defaults and writes them in one transaction. The available list is the library's Nutrients
 * table minus the chosen names. saveNutrientChoice replaces all of the athlete's rows in one
 * transaction, giving them Ordered 0, 1, 2 and so on.
 */
#include "reports/nutrientchoice.h"

#include "base/procedures.h"
#include "platform/db/database.h"

namespace reports {

namespace {

const QStringList Defaults = {QStringLiteral("Calories\tcal"), QStringLiteral("Protein\tg"), QStringLiteral("Fat\tg"),
                              QStringLiteral("Carbs\tg")};

QString entry(const db::Row& r) { return r.text(0) + u'\t' + r.text(1); }

// The library's nutrients whose names are none of `taken` (compared exactly).
QStringList otherNutrients(const db::Database& library, const QStringList& taken) {
    QStringList names;
    // Only the name field is compared, so a library nutrient whose name is chosen stays out even
    // when its measure differs.
    for (const QString& e : taken) names << GetTabField(e, 1);
    QStringList left;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Nutrient, Measure FROM Nutrients WHERE Nutrient IS NOT NULL ORDER BY Nutrient_ID"));
    for (const db::Row r : rows)
        if (!names.contains(r.text(0), Qt::CaseSensitive)) left << entry(r);
    return left;
}

bool hasChoice(const db::Database& user, const QString& userId) {
    return user.scalar(QStringLiteral("SELECT 1 FROM User_Nutrients WHERE User_ID = ? AND used = 'Y' LIMIT 1"), {userId})
        .isValid();
}

}  // namespace

NutrientChoice loadNutrientChoice(db::Database& user, const db::Database& library, const QString& userId) {
    NutrientChoice c;
    // Rows that repeat each other count once.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Nutrient, Measure FROM User_Nutrients WHERE User_ID = ? AND used = 'Y' "
                       "GROUP BY User_ID, Nutrient, Measure, used, Ordered ORDER BY Ordered, MIN(rowid)"),
        {userId});
    if (!rows.empty()) {
        for (const db::Row r : rows)
            if (!r.isNull(0)) c.chosen << entry(r);
        c.available = otherNutrients(library, c.chosen);
        return c;
    }
    c.chosen = Defaults;
    c.available = otherNutrients(library, Defaults);
    if (!hasChoice(user, userId)) {
        db::Transaction t = user.transaction();
        for (const QString& e : c.chosen)
            user.exec(QStringLiteral("INSERT INTO User_Nutrients (User_ID, Nutrient, Measure, used) VALUES (?, ?, ?, 'Y')"),
                      {userId, GetTabField(e, 1), GetTabField(e, 2)});
        t.commit();
    }
    return c;
}

void saveNutrientChoice(db::Database& user, const QString& userId, const QStringList& chosen) {
    db::Transaction t = user.transaction();
    // Deletes all of the athlete's rows, including any not marked used, before the chosen ones are
    // inserted.
    user.exec(QStringLiteral("DELETE FROM User_Nutrients WHERE User_ID = ?"), {userId});
    for (int i = 0; i < chosen.size(); ++i)
        user.exec(QStringLiteral("INSERT INTO User_Nutrients (User_ID, Nutrient, Measure, used, Ordered) "
                                 "VALUES (?, ?, ?, 'Y', ?)"),
                  {userId, GetTabField(chosen[i], 1), GetTabField(chosen[i], 2), i});
    t.commit();
}

}  // namespace reports
