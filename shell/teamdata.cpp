/*
 * Reads and writes the list of coaches and teams in user_groups, and the links from athletes to
 * those teams in user_associations. Every function takes the user database from its caller. Both
 * list functions go through teamsOf, which turns each Group_ID and Name row into a Team. add looks
 * for an existing name before it inserts. setTags deletes an athlete's links and writes them again
 * inside one transaction.
 */
#include "shell/teamdata.h"

namespace teams {

namespace {
std::vector<Team> teamsOf(db::Database& user, const QString& sql) {
    std::vector<Team> out;
    for (const db::Row r : user.select(sql))
        out.push_back({r.integer(QStringLiteral("Group_ID")), r.text(QStringLiteral("Name"))});
    return out;
}
}  // namespace

std::vector<Team> listByName(db::Database& user) {
    return teamsOf(user, QStringLiteral("SELECT Group_ID, Name FROM user_groups ORDER BY Name"));
}

std::vector<Team> listById(db::Database& user) {
    return teamsOf(user, QStringLiteral("SELECT Group_ID, Name FROM user_groups ORDER BY Group_ID"));
}

bool add(db::Database& user, const QString& name) {
    // No row is inserted when any group already has this exact name.
    if (user.scalar(QStringLiteral("SELECT Group_ID FROM user_groups WHERE Name = ?"), {name}).isValid()) return false;
    user.exec(QStringLiteral("INSERT INTO user_groups (Name) VALUES (?)"), {name});
    return true;
}

void remove(db::Database& user, qint64 teamId) {
    user.exec(QStringLiteral("DELETE FROM user_groups WHERE Group_ID = ?"), {teamId});
}

std::vector<qint64> tagsOf(db::Database& user, qint64 athleteId) {
    std::vector<qint64> out;
    for (const db::Row r :
         user.select(QStringLiteral("SELECT Group_ID FROM user_associations WHERE User_ID = ?"), {athleteId}))
        out.push_back(r.integer(0));
    return out;
}

void setTags(db::Database& user, qint64 athleteId, const std::vector<qint64>& teamIds) {
    db::Transaction t(user);
    // All existing links are removed first. An empty teamIds therefore leaves the athlete linked
    // to no team.
    user.exec(QStringLiteral("DELETE FROM user_associations WHERE User_ID = ?"), {athleteId});
    for (qint64 team : teamIds)
        user.exec(QStringLiteral("INSERT INTO user_associations (User_ID, Group_ID) VALUES (?, ?)"), {athleteId, team});
    t.commit();
}

}  // namespace teams
