// Files written whole or not at all: the earlier file stays whole on every
// failure, nothing is left beside it, and a refusal says why.

#include "dataharness.h"
#include "platform/files/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    static void put(const QString& file, const QByteArray& data) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
    }
    // Every file of a folder, hidden ones too.
    static QStringList filesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QStringList files() const { return filesIn(dir.path()); }

    QTemporaryDir dir;
};

// The file a writer of its own makes, and the file another writer makes by
// name, each written whole over an earlier file, which keeps its permissions.
TEST_F(WholeFileTest, AFileReplacesTheEarlierOneWholeWithItsPermissions) {
    const QString target = path("page.htm");
    put(target, "earlier");
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions kept = QFile::permissions(target);

    files::WholeFile file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new "));
    ASSERT_TRUE(file.write("page"));
    EXPECT_EQ(bytes(target), "earlier");  // until it is whole
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(bytes(target), "new page");
    EXPECT_EQ(QFile::permissions(target), kept);

    // Another writer is handed a hidden passing file in the same folder (the
    // last step a rename within one file system), with the target's suffix.
    const QString pdf = path("print.pdf");
    put(pdf, "an older print");
    ASSERT_TRUE(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    {
        files::PassingFile passing(pdf);
        const QFileInfo name(passing.name());
        ASSERT_FALSE(passing.name().isEmpty()) << passing.errorString().toStdString();
        EXPECT_EQ(name.absolutePath(), QFileInfo(pdf).absolutePath());
        EXPECT_TRUE(name.fileName().startsWith(".print.")) << name.fileName().toStdString();
        EXPECT_EQ(name.suffix(), "pdf");
        EXPECT_EQ(bytes(passing.name()), "");  // there and empty for the writer
        put(passing.name(), "a new print");
        EXPECT_EQ(bytes(pdf), "an older print");
        ASSERT_TRUE(passing.commit()) << passing.errorString().toStdString();
    }
    EXPECT_EQ(bytes(pdf), "a new print");
    EXPECT_EQ(QFile::permissions(pdf), kept);

    // A new file takes the permissions any new file of the folder takes.
    put(path("plain"), "x");
    EXPECT_TRUE(files::writeWhole(path("new.ics"), "BEGIN:VCALENDAR"));
    files::PassingFile fresh(path("new.xlsx"));
    ASSERT_TRUE(fresh.commit());
    for (const char* name : {"new.ics", "new.xlsx"})
        EXPECT_EQ(QFile::permissions(path(name)), QFile::permissions(path("plain"))) << name;
    EXPECT_EQ(files(), QStringList({"new.ics", "new.xlsx", "page.htm", "plain", "print.pdf"}));
}

// A file not finished (a failure of its writer, a cancel) leaves the earlier
// file whole and nothing beside it; so does a disk that refuses the bytes,
// whose reason the failure gives.
TEST_F(WholeFileTest, AFailedWriteLeavesTheEarlierFileWholeAndNothingBehind) {
    const QString target = path("export.txt");
    put(target, "earlier");
    {
        files::WholeFile dropped(target);
        ASSERT_TRUE(dropped.open());
        dropped.write("half");
    }
    files::WholeFile cancelled(target);
    ASSERT_TRUE(cancelled.open());
    cancelled.write("half");
    cancelled.cancel();
    EXPECT_FALSE(cancelled.isOpen());
    EXPECT_FALSE(cancelled.commit());
    {
        files::PassingFile dropped(target);
        put(dropped.name(), "half");
    }
    EXPECT_EQ(bytes(target), "earlier");
    EXPECT_EQ(files(), QStringList{"export.txt"});

    // A full disk, as the file size limit makes it for this process alone.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    files::WholeFile full(target);
    const bool opened = full.open();
    const bool written = opened && full.write(QByteArray(64 * 1024, 'x')) && full.commit();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(written);
    EXPECT_EQ(full.errorString(), "File too large");
    EXPECT_EQ(bytes(target), "earlier");
    EXPECT_EQ(files(), QStringList{"export.txt"});

    // A name a folder holds cannot be replaced by a file: said, and nothing left.
    ASSERT_TRUE(QDir(dir.path()).mkpath("backup.mdb/inside"));
    files::PassingFile onFolder(path("backup.mdb"));
    ASSERT_FALSE(onFolder.name().isEmpty());
    EXPECT_FALSE(onFolder.commit());
    EXPECT_FALSE(onFolder.errorString().isEmpty());
    QString why;
    EXPECT_FALSE(files::writeWhole(path("backup.mdb"), "x", &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(WholeFileTest, AFolderThatTakesNoFileSaysWhy) {
    // No such folder.
    QString why;
    EXPECT_FALSE(files::writeWhole(path("gone/page.htm"), "x", &why));
    EXPECT_EQ(why, "No such file or directory");
    files::PassingFile nowhere(path("gone/print.pdf"));
    EXPECT_TRUE(nowhere.name().isEmpty());
    EXPECT_EQ(nowhere.errorString(), "No such file or directory");
    EXPECT_FALSE(nowhere.commit());

    // A folder the athlete may not write in, though the file in it is writable:
    // nothing can be put in the file's place (a printer is then left to write
    // the file straight, as it always could).
    const QString folder = path("readonly");
    const QString target = QDir(folder).filePath("page.htm");
    ASSERT_TRUE(QDir().mkpath(folder));
    put(target, "earlier");
    const QFile::Permissions all = QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther | QFile::ExeUser |
                                   QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), all | QFile::WriteUser));
    ASSERT_TRUE(QFile::setPermissions(target, all | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(folder, all));
    RunUnprivileged([&] {
        QString reason;
        EXPECT_FALSE(files::writeWhole(target, "new", &reason));
        EXPECT_EQ(reason, "Permission denied");
        files::PassingFile passing(target);
        EXPECT_TRUE(passing.name().isEmpty());
        EXPECT_EQ(passing.errorString(), "Permission denied");
        QFile straight(target);
        EXPECT_TRUE(straight.open(QIODevice::WriteOnly | QIODevice::Append));  // the file itself takes writing
    });
    EXPECT_EQ(bytes(target), "earlier");
    EXPECT_EQ(filesIn(folder), QStringList{"page.htm"});
    QFile::setPermissions(folder, all | QFile::WriteUser);
}

// What is no plain file is written straight, never replaced by one.
TEST_F(WholeFileTest, ADeviceIsWrittenStraight) {
    EXPECT_TRUE(files::writeWhole("/dev/null", "nothing"));
    files::PassingFile device("/dev/null");
    EXPECT_EQ(device.name(), "/dev/null");
    EXPECT_TRUE(device.commit());
    EXPECT_FALSE(QFileInfo("/dev/null").isFile());
    QString why;
    EXPECT_FALSE(files::writeWhole("/dev/full", "more than the device takes", &why));
    EXPECT_EQ(why, "No space left on device");
}

}  // namespace
