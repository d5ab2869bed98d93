// The planner's readers of stored and typed dates and times: a moment read
// from any text is written back in the stored form and read again unchanged.
// Input: a text (UTF-8).

#include "fuzzinput.h"
#include "planner/calendarentries.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDateTime moment = planner::readDateTime(text);
    if (moment.isValid()) FUZZ_EXPECT(planner::readDateTime(planner::storedDateTime(moment)) == moment);
    const QTime time = planner::readTime(text);
    if (time.isValid()) FUZZ_EXPECT(planner::readTime(time.toString(QStringLiteral("HH:mm:ss"))) == time);
    const QDate day = planner::readDate(text);
    if (day.isValid()) FUZZ_EXPECT(planner::readDate(day.toString(Qt::ISODate)) == day);
    return 0;
}
