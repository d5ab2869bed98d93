// The fuzzing scripts without building the fuzzers: fuzz/run.sh is run over
// stand-in targets that record what they were given, so a target whose seed
// corpus is not where the script looks fails here.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the fuzzing setup from source files alone. The targets named in fuzz/CMakeLists.txt must
// match the fuzz_*.cpp sources, and each must be listed in fuzz/README.md. fuzz/run.sh is also run
// against a temporary build folder of small shell scripts named like the targets. Each script
// appends its own name and its second argument, the seed folder, to a log, so the test can check
// that every declared target ran on an existing folder holding files. A build folder with no
// targets must make the script fail.
const QString Source = QStringLiteral(VERBENO_SOURCE_DIR);

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The targets fuzz/CMakeLists.txt declares, without the "fuzz_" prefix.
QStringList declaredTargets() {
    QStringList names;
    // Captures the name after fuzz_ in each verbeno_fuzz_target( call that starts a line.
    // MultilineOption makes ^ match at every line, not only at the start of the file.
    static const QRegularExpression line(QStringLiteral("^\\s*verbeno_fuzz_target\\(fuzz_(\\w+)"),
                                         QRegularExpression::MultilineOption);
    for (const auto& m : line.globalMatch(readAll(Source + "/fuzz/CMakeLists.txt"))) names << m.captured(1);
    return names;
}

}  // namespace

TEST(FuzzScripts, EverySourceIsADeclaredTargetListedInTheReadme) {
    const QStringList declared = declaredTargets();
    ASSERT_FALSE(declared.isEmpty());
    const QStringList sources = QDir(Source + "/fuzz").entryList({"fuzz_*.cpp"}, QDir::Files);
    QStringList fromSources;
    // mid(5) drops "fuzz_" and chopped(4) drops ".cpp", so a file named fuzz_meal.cpp gives meal.
    for (const QString& s : sources) fromSources << s.mid(5).chopped(4);
    // The lists are compared as sets, so order and duplicates do not matter.
    EXPECT_EQ(QSet<QString>(fromSources.begin(), fromSources.end()), QSet<QString>(declared.begin(), declared.end()));
    const QString readme = readAll(Source + "/fuzz/README.md");
    for (const QString& name : declared)
        EXPECT_TRUE(readme.contains("`fuzz_" + name + "`")) << "fuzz/README.md does not list fuzz_" << name.toStdString();
}

TEST(FuzzScripts, RunStartsEveryTargetOnItsSeedFiles) {
    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    ASSERT_TRUE(QDir(build.path()).mkpath("fuzz"));
    const QString log = build.filePath("ran.txt");
    // A stand-in for each target: it writes its name and the seed folder it got.
    const QStringList declared = declaredTargets();
    for (const QString& name : declared) {
        QFile exe(build.filePath("fuzz/fuzz_" + name));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        // $2 is the second argument run.sh gives the target, which is taken to be the seed folder.
        // The log path sits in single quotes so the shell keeps it as one word.
        exe.write(QStringLiteral("#!/bin/sh\necho \"%1 $2\" >> '%2'\n").arg(name, log).toUtf8());
        exe.close();
        // Without the owner's execute bit, run.sh could not start the file.
        exe.setPermissions(exe.permissions() | QFile::ExeOwner);
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // BUILD_FUZZ points run.sh at this temporary folder instead of a real build.
    env.insert("BUILD_FUZZ", build.path());
    run.setProcessEnvironment(env);
    run.start("bash", {Source + "/fuzz/run.sh", "1"});
    // waitForFinished gives up after 60000 ms and returns false, which fails the test instead of
    // hanging it.
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    QStringList ran;
    for (const QString& line : readAll(log).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(' ', 0, 0);
        // section(' ', 1) takes everything after the first space, so a seed path containing spaces
        // stays whole.
        const QDir seeds(line.section(' ', 1));
        ran << name;
        EXPECT_TRUE(seeds.exists()) << name.toStdString() << ": " << seeds.path().toStdString();
        EXPECT_FALSE(seeds.entryList(QDir::Files).isEmpty()) << name.toStdString() << ": no seed files";
    }
    EXPECT_EQ(QSet<QString>(ran.begin(), ran.end()), QSet<QString>(declared.begin(), declared.end()));
}

TEST(FuzzScripts, RunWithoutBuiltTargetsFails) {
    QTemporaryDir build;
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BUILD_FUZZ", build.path());
    run.setProcessEnvironment(env);
    run.start("bash", {Source + "/fuzz/run.sh", "1"});
    ASSERT_TRUE(run.waitForFinished(60000));
    // The same run over an empty build folder must end with a nonzero exit code.
    EXPECT_NE(run.exitCode(), 0);
}
