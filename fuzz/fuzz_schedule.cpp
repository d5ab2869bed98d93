// Schedule files: any bytes give a schedule or name the bad line, and every
// competition read has a date and a start no later than its end.
// Input: the file's bytes.

#include "fuzzinput.h"
#include "planner/schedulefile.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const planner::ScheduleRead read = planner::readSchedule(bytes);
    if (read.result.status == reader::Status::Bad) {
        FUZZ_EXPECT(read.result.line >= 2);
    } else {
        FUZZ_EXPECT(read.result.line == 0);
    }
    if (!read.ok()) FUZZ_EXPECT(read.value.competitions.empty() && !read.result.reason.isEmpty());
    for (const planner::Competition& c : read.value.competitions) {
        FUZZ_EXPECT(!c.name.isEmpty() && c.date.isValid() && c.start.isValid() && c.end.isValid());
        FUZZ_EXPECT(c.start <= c.end && c.start.date() == c.date);
    }
    return 0;
}
