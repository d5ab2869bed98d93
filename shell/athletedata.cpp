/*
 * Queries and changes the athletes of the user database: listing, lookup by id or by name,
 * creation, and deletion across every per-athlete table. Each function takes the open database by
 * reference and binds its values as parameters. remove is the one function that writes to two
 * databases. It relies on perAthleteTables to know which tables to clear and whether each one keys
 * User_ID as text or as a number.
 */
#include "shell/athletedata.h"

namespace athletes {

const std::vector<AthleteTable>& perAthleteTables() {
    // Built once, on the first call, and shared afterwards. The second field is textKey, so remove
    // binds "42" for daily_log but the number 42 for User_Info.
    static const std::vector<AthleteTable> tables = {
        {QStringLiteral("User_Info"), false},        {QStringLiteral("daily_nutrition"), true},
        {QStringLiteral("daily_exercise"), true},    {QStringLiteral("daily_log"), true},
        {QStringLiteral("daily_weights"), true},     {QStringLiteral("setup_meals"), false},
        {QStringLiteral("strength_goals"), false},   {QStringLiteral("strength_progression"), true},
        {QStringLiteral("user_muscle_groups"), true}, {QStringLiteral("user_nutrients"), true},
        {QStringLiteral("WeighIn"), true},           {QStringLiteral("WeighIn_goals"), true},
        {QStringLiteral("calendar"), true},          {QStringLiteral("daily_psych"), true},
        {QStringLiteral("Daily_Intervals"), true},   {QStringLiteral("daily_templates"), true},
        {QStringLiteral("HRM"), true},               {QStringLiteral("HRM_info"), true},
        {QStringLiteral("nutrient_goals"), true},    {QStringLiteral("shopping_cart"), true},
        {QStringLiteral("wellness"), true},          {QStringLiteral("Intensity"), false},
        {QStringLiteral("daily_water"), false},      {QStringLiteral("wellness_readings"), false},
        {QStringLiteral("daily_totals"), false},     {QStringLiteral("user_associations"), false},
    };
    return tables;
}

namespace {
// Reads User_ID and Name from each row. The caller's ORDER BY decides the order, and no rows give
// an empty vector.
std::vector<Athlete> list(db::Database& user, const QString& sql) {
    std::vector<Athlete> out;
    for (const db::Row r : user.select(sql))
        out.push_back({r.integer(QStringLiteral("User_ID")), r.text(QStringLiteral("Name"))});
    return out;
}
}  // namespace

std::vector<Athlete> listByName(db::Database& user) {
    return list(user, QStringLiteral("SELECT User_ID, Name FROM User_Info ORDER BY Name"));
}

std::vector<Athlete> listById(db::Database& user) {
    return list(user, QStringLiteral("SELECT User_ID, Name FROM User_Info ORDER BY User_ID"));
}

db::Rows findById(db::Database& user, qint64 id) {
    return user.select(QStringLiteral("SELECT * FROM User_Info WHERE User_ID = ?"), {id});
}

db::Rows findByName(db::Database& user, const QString& name) {
    return user.select(QStringLiteral("SELECT * FROM User_Info WHERE Name = ?"), {name});
}

bool nameTaken(db::Database& user, const QString& name) {
    return !user.select(QStringLiteral("SELECT Name FROM User_Info WHERE Name = ?"), {name}).empty();
}

qint64 create(db::Database& user, const QString& name, const QString& purpose, const QString& sex) {
    // `purpose` is bound twice, so Fitness_Goals and Purpose get the same value.
    user.exec(QStringLiteral("INSERT INTO User_Info (Name, Fitness_Goals, Purpose, sex) VALUES (?, ?, ?, ?)"),
              {name, purpose, purpose, sex});
    // Read straight after the INSERT, so it reports the new row's id.
    return user.lastInsertId();
}

void remove(db::Database& user, db::Database& library, qint64 id) {
    const QString textId = QString::number(id);
    {
        db::Transaction t = user.transaction();
        // Table names come from the fixed list above, never from input.
        for (const AthleteTable& table : perAthleteTables())
            user.exec(QStringLiteral("DELETE FROM %1 WHERE User_ID = ?").arg(table.name),
                      {table.textKey ? QVariant(textId) : QVariant(id)});
        t.commit();
    }
    db::Transaction t = library.transaction();
    // The web table is matched on the textual id.
    library.exec(QStringLiteral("DELETE FROM web WHERE User_ID = ?"), {textId});
    t.commit();
}

}  // namespace athletes
