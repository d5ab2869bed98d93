#pragma once
// Coaches and teams (user_groups) and the athletes tagged to them
// (user_associations).

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace teams {

struct Team {
    qint64 id = 0;
    QString name;
};

std::vector<Team> listByName(db::Database& user);
std::vector<Team> listById(db::Database& user);
// False when a team of that name exists already (the name is compared as given).
bool add(db::Database& user, const QString& name);
void remove(db::Database& user, qint64 teamId);
// The teams an athlete is tagged to.
std::vector<qint64> tagsOf(db::Database& user, qint64 athleteId);
// Replaces an athlete's tags as a whole: all or nothing.
void setTags(db::Database& user, qint64 athleteId, const std::vector<qint64>& teamIds);

}  // namespace teams
