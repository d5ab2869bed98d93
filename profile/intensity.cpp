/*
 * Keeps an athlete's ten intensity rows in the user database: seeding fills them from the default
 * rates once, loading reads them back in level order, and saving replaces them all.
 */
#include "profile/intensity.h"

#include "platform/db/database.h"
#include "profile/profilelists.h"

namespace profile {

bool seedIntensity(db::Database& user, qint64 userId) {
    // Any existing row, even one, blocks the seed, so it runs only for an athlete with no rows.
    if (user.scalar(QStringLiteral("SELECT count(*) FROM Intensity WHERE User_ID = ?"), {userId}).toLongLong() > 0)
        return false;
    // One transaction, so the ten rows are committed together.
    db::Transaction t = user.transaction();
    const auto rates = defaultIntensityRates();
    for (int n = 1; n <= 10; ++n)
        user.exec(QStringLiteral("INSERT INTO Intensity (User_ID, Intensity, \"Value\") VALUES (?, ?, ?)"),
                  {userId, n, rates[n - 1]});
    t.commit();
    return true;
}

QList<double> loadIntensity(const db::Database& user, qint64 userId) {
    QList<double> rates;
    // rowid breaks ties when a level appears twice, and only the first ten values are kept.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT \"Value\" FROM Intensity WHERE User_ID = ? ORDER BY Intensity, rowid"), {userId});
    for (const db::Row r : rows) {
        if (rates.size() == 10) break;
        rates << r.number(0);
    }
    return rates;
}

void saveIntensity(db::Database& user, qint64 userId, const std::array<double, 10>& rates) {
    db::Transaction t = user.transaction();
    // The delete and the ten inserts share one transaction and are committed together.
    user.exec(QStringLiteral("DELETE FROM Intensity WHERE User_ID = ?"), {userId});
    for (int i = 0; i < 10; ++i)
        user.exec(QStringLiteral("INSERT INTO Intensity (User_ID, Intensity, \"Value\") VALUES (?, ?, ?)"),
                  {userId, i + 1, rates[i]});
    t.commit();
}

}  // namespace profile
