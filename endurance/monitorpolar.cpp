// The "Polar" layout: parameter lines, then the readings after the line
// holding "HRDATA".

#include "endurance/monitorfiles.h"

#include "platform/text/numtext.h"

namespace endurance {

namespace {

// A heart rate as a monitor writes it: digits, perhaps with a decimal point
// (and a "+" in front). A line whose first field is no such number (an empty
// line, a section heading, a negative value) ends the readings.
bool isReadingNumber(QStringView field) {
    if (field.startsWith(u'+')) field = field.mid(1);
    if (field.startsWith(u'.')) field = field.mid(1);
    return !field.isEmpty() && field.front().isDigit();
}

}  // namespace

MonitorFileRead PolarFileReader::read(const QByteArray& bytes) const {
    MonitorFileRead out;
    QString all;
    out.result = text(bytes, &all);
    if (!out.ok()) return out;
    MonitorFile& file = out.value;
    bool data = false;
    Lines lines(all);
    QStringView line;
    while (lines.next(&line)) {
        if (line.contains(u"INTERVAL", Qt::CaseInsensitive)) {
            const qsizetype equals = line.indexOf(u'=');
            // Only a sample interval above 0 is taken (and none beyond a billion seconds).
            const double seconds = equals < 0 ? 0 : txt::val(line.mid(equals + 1).toString());
            if (seconds > 0 && seconds <= 1e9) file.interval = QString::number(seconds, 'g', 15);
        }
        if (line.contains(u"HRDATA", Qt::CaseInsensitive)) {
            data = true;
            continue;
        }
        if (!data) continue;
        // The first TAB field; a TAB in front of the first value belongs to it.
        const qsizetype tab = line.indexOf(u'\t', 1);
        const QStringView first = (tab < 0 ? line : line.left(tab)).trimmed();
        // Every reading counts, a 0 too: a strap that loses contact for a few
        // seconds writes 0s, and the readings after them belong to the workout.
        if (!isReadingNumber(first)) break;  // the end of the readings
        file.readings << first.toString();
        if (file.readings.size() > MaxMonitorReadings) return tooManyReadings();
    }
    return out;
}

}  // namespace endurance
