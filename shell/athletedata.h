#pragma once
// The athletes of the user database: listing, finding, creating and removing
// them. Every function reads or writes through bound parameters; errors come
// back as db::Error.

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace athletes {

struct Athlete {
    qint64 id = 0;
    QString name;
};

// Every per-athlete table of the user database, with the form of its User_ID
// column (text in most tables, a number in some).
struct AthleteTable {
    QString name;
    bool textKey = false;
};
const std::vector<AthleteTable>& perAthleteTables();

// The athletes ordered by name, or by User_ID.
std::vector<Athlete> listByName(db::Database& user);
std::vector<Athlete> listById(db::Database& user);

// The whole User_Info row of an athlete; empty when there is none.
db::Rows findById(db::Database& user, qint64 id);
db::Rows findByName(db::Database& user, const QString& name);
bool nameTaken(db::Database& user, const QString& name);

// Adds the athlete of the creation wizard and returns the new User_ID.
qint64 create(db::Database& user, const QString& name, const QString& purpose, const QString& sex);

// Removes every row of the athlete: all user-database rows in one transaction,
// then the library's connection settings in another.
void remove(db::Database& user, db::Database& library, qint64 id);

}  // namespace athletes
