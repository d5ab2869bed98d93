#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
QProcessEnvironment programEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VERBENO_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

bool waitFor(const std::function<bool()>& condition, int ms) {
    for (int waited = 0; waited < ms; waited += 50) {
        if (condition()) return true;
        QThread::msleep(50);
    }
    return condition();
}
}  // namespace

TEST(Startup, FirstStartCreatesTheDatabasesAndASecondInstanceEndsAtOnce) {
    QTemporaryDir home;
    QProcess first;
    first.setProcessEnvironment(programEnvironment(home.path()));
    first.start(VERBENO_EXE, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QDir dir(home.path());
    ASSERT_TRUE(waitFor([&] { return dir.exists("verbeno.lock") && dir.exists("verbenouser.mdb"); }, 10000));
    EXPECT_TRUE(dir.exists("verbeno.mdb"));
    // The sign-in window holds the first instance open.
    EXPECT_FALSE(first.waitForFinished(500));

    QProcess second;
    second.setProcessEnvironment(programEnvironment(home.path()));
    second.start(VERBENO_EXE, {});
    ASSERT_TRUE(second.waitForFinished(5000)) << "the second instance kept running";
    EXPECT_EQ(second.exitCode(), 0);

    first.kill();
    first.waitForFinished(5000);
}

TEST(Startup, WithoutADisplayTheProgramExplainsHowToStart) {
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = programEnvironment(home.path());
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    p.setProcessEnvironment(env);
    p.start(VERBENO_EXE, {});
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("xvfb-run"));
}
