#pragma once
// Harness of the logic tests: no windows, no prompts. Each test runs in a
// fresh temporary program folder, with both databases created and opened
// unless the fixture turns that off.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Set in a SetUp override, before calling the base, when a test wants no databases yet.
    bool createDatabases_ = true;

    QString folder() const { return dir_.path(); }
    QString file(const QString& name) const;

    // Adds a User_Info row and returns its User_ID.
    qint64 addAthlete(const QString& name, const QString& sex = QStringLiteral("M"));
    // Sets the sign-in state of an athlete row without any window.
    void signIn(qint64 userId);

private:
    QTemporaryDir dir_;
};

// Reads a whole file as bytes.
QByteArray readFile(const QString& path);
// Folder of the sample files the tests read (tests/fixtures).
QString fixture(const QString& name);

// Runs `f` as a user whom file permissions bind, as they bind an athlete:
// root writes into any folder, so a test run as root lends itself another
// user's rights for the while (whatever `f` touches must let others in).
void RunUnprivileged(const std::function<void()>& f);
