#pragma once
// What the strength window tests share: a signed-in athlete with a lifting
// unit, and small readers of the library and goal tables.

#include "base/globals.h"
#include "harness.h"
#include "platform/db/database.h"
#include "platform/messages/messages.h"

class StrengthWindowTest : public AppTest {
protected:
    // Adds and signs in an athlete who lifts in `unit`.
    qint64 signInAthlete(const QString& name, const QString& sex, const QString& unit, int age = 30) {
        const qint64 id = addAthlete(name, sex);
        UserDb.exec("UPDATE User_Info SET Workout_In = ?, age = ? WHERE User_ID = ?", {unit, age, id});
        signIn(id);
        return id;
    }
    qint64 libraryCount(const QString& sql, const db::Params& p = {}) { return MainDb.scalar(sql, p).toLongLong(); }
    qint64 userCount(const QString& sql, const db::Params& p = {}) { return UserDb.scalar(sql, p).toLongLong(); }
};
