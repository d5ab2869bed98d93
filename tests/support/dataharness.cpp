#include "dataharness.h"

#include "base/databases.h"
#include "base/globals.h"
#include "platform/ini/settingsstore.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {
// A new pair of database files costs two key derivations of the encryption and
// the whole schema with its reference rows, which was most of a short test's
// time. The first test of a process makes the pair as a new program folder gets
// it; every test then starts from a copy of those files.
void copyNewDatabases(const QString& folder) {
    static QTemporaryDir made;
    static bool ready = false;
    const QDir from(made.path());
    if (!ready) {
        ASSERT_TRUE(made.isValid());
        CreateDatabasePair(from.filePath(MainDbFile), from.filePath(UserDbFile));
        ready = true;
    }
    for (const QString& name : {MainDbFile, UserDbFile})
        ASSERT_TRUE(QFile::copy(from.filePath(name), QDir(folder).filePath(name))) << name.toStdString();
}
}  // namespace

void DataTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    paths::setProgramFolder(dir_.path());
    // The per-program store of a test lives and dies with its folder.
    settingsstore::setStoreFile(QDir(dir_.path()).filePath(QStringLiteral("settings-store.conf")));
    if (createDatabases_) {
        copyNewDatabases(dir_.path());
        PrepareProgramFolder();
        OpenDatabases();
    }
}

void DataTest::TearDown() {
    MainDb.close();
    UserDb.close();
    CurrentUserID.clear();
    CurrentUserName.clear();
    UserPassword.clear();
    PassedText.clear();
    ReportFileName.clear();
    ModalCall = false;
    StartupInProgress = false;
    FormBackColor = DefaultFormBackColor;
    paths::resetProgramFolder();
    settingsstore::setStoreFile(QString());
}

QString DataTest::file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

qint64 DataTest::addAthlete(const QString& name, const QString& sex) {
    UserDb.exec(QStringLiteral("INSERT INTO User_Info (Name, sex, Purpose, Fitness_Goals) VALUES (?, ?, '', '')"),
                {name, sex});
    return UserDb.lastInsertId();
}

void DataTest::signIn(qint64 userId) {
    const db::Rows rows = UserDb.select(QStringLiteral("SELECT * FROM User_Info WHERE User_ID = ?"), {userId});
    ASSERT_EQ(rows.size(), 1);
    const db::Row r = rows.first();
    CurrentUserID = QString::number(userId);
    CurrentUserName = r.text(QStringLiteral("Name"));
    UserSex = r.text(QStringLiteral("sex"));
    WeightUnit = r.text(QStringLiteral("Workout_In"));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString fixture(const QString& name) { return QDir(QStringLiteral(VERBENO_TEST_FIXTURES)).filePath(name); }

void RunUnprivileged(const std::function<void()>& f) {
    if (geteuid() != 0) return f();
    const uid_t nobody = 65534;
    ASSERT_EQ(setegid(nobody), 0);
    ASSERT_EQ(seteuid(nobody), 0);
    f();
    ASSERT_EQ(seteuid(0), 0);
    ASSERT_EQ(setegid(0), 0);
}
