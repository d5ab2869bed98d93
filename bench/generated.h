#pragma once
// The data set of the benchmarks: ten years of two athletes (one in pounds,
// one in kilograms) and a library of 20,000 foods, made once per run by the
// data generator in a temporary program folder, with both databases opened.

#include "base/databases.h"
#include "base/globals.h"
#include "platform/paths/paths.h"
#include "tools/generate/generator.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

struct GeneratedFolder {
    GeneratedFolder() {
        QElapsedTimer timer;
        timer.start();
        generate::Options options;
        options.home = dir.path();
        options.athletes = 2;
        options.years = 10;
        options.seed = 1;
        options.last = QDate(2026, 6, 30);
        report = generate::run(options);
        paths::setProgramFolder(dir.path());
        OpenDatabases();
        for (const db::Row r : UserDb.select(QStringLiteral("SELECT User_ID FROM User_Info ORDER BY User_ID")))
            userIds << r.text(0);
        std::fprintf(stderr, "generated %lld rows in %.1f s\n", report.totalRows(), timer.elapsed() / 1000.0);
    }
    QTemporaryDir dir;
    generate::Report report;
    QStringList userIds;
    QDate first() const { return QDate(2016, 7, 1); }
    QDate last() const { return QDate(2026, 6, 30); }
};

inline GeneratedFolder& tenYears() {
    static GeneratedFolder folder;
    return folder;
}
