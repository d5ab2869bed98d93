#pragma once
// The data sets of the benchmarks, made by the data generator in a temporary
// program folder once per run and option set; the folder asked for last is
// the program's, with both databases open. tenYears() is the everyday one:
// ten years of two athletes (one in pounds, one in kilograms) and a library of
// 20,000 foods; a benchmark that needs a heavier user starts from
// tenYearsOptions() and changes what it needs.

#include "base/databases.h"
#include "base/globals.h"
#include "platform/paths/paths.h"
#include "tools/generate/generator.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

struct GeneratedFolder {
    explicit GeneratedFolder(const generate::Options& wanted) : options(wanted) {
        QElapsedTimer timer;
        timer.start();
        options.home = dir.path();
        report = generate::run(options);
        open();
        for (const db::Row r : UserDb.select(QStringLiteral("SELECT User_ID FROM User_Info ORDER BY User_ID")))
            userIds << r.text(0);
        std::fprintf(stderr, "generated %lld rows in %.1f s\n", report.totalRows(), timer.elapsed() / 1000.0);
    }
    // Makes this folder the program's and opens its databases.
    void open() const {
        paths::setProgramFolder(dir.path());
        OpenDatabases();
    }
    QTemporaryDir dir;
    generate::Options options;  // as generated, with the folder
    generate::Report report;
    QStringList userIds;
    QDate first() const { return options.last.addYears(-options.years).addDays(1); }
    QDate last() const { return options.last; }
};

inline generate::Options tenYearsOptions() {
    generate::Options options;
    options.athletes = 2;
    options.years = 10;
    options.seed = 1;
    options.last = QDate(2026, 6, 30);
    return options;
}

// The folder of these options (the folder itself not counted), made on first use.
inline GeneratedFolder& generated(const generate::Options& options) {
    static std::vector<std::unique_ptr<GeneratedFolder>> folders;
    static const GeneratedFolder* current = nullptr;
    generate::Options key = options;
    key.home.clear();
    for (const auto& f : folders) {
        generate::Options made = f->options;
        made.home.clear();
        if (made == key) {
            if (current != f.get()) f->open();
            current = f.get();
            return *f;
        }
    }
    folders.push_back(std::make_unique<GeneratedFolder>(key));
    current = folders.back().get();
    return *folders.back();
}

inline GeneratedFolder& tenYears() { return generated(tenYearsOptions()); }

// Under callgrind started with --instr-atstart=no, the measurement begins
// here: after the data set is made, so a profile shows the benchmarks alone.
inline void profileFromHere() {
#ifdef CALLGRIND_START_INSTRUMENTATION
    CALLGRIND_START_INSTRUMENTATION;
#endif
}
