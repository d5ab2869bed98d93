// The fixed-column layout of every brand but Polar: one reading a line from
// its 18th character on.

#include "endurance/monitorfiles.h"

namespace endurance {

MonitorFileRead FixedColumnFileReader::read(const QByteArray& bytes) const {
    MonitorFileRead out;
    QString all;
    out.result = text(bytes, &all);
    if (!out.ok()) return out;
    MonitorFile& file = out.value;
    Lines lines(all);
    QStringView line;
    while (lines.next(&line)) {
        // A session line stands for the line after it; a file ending on one ends there.
        if (line.contains(u"SESSION", Qt::CaseInsensitive) && !lines.next(&line)) break;
        QStringView reading = line.size() >= ReadingColumn ? line.mid(ReadingColumn - 1).trimmed() : QStringView();
        // A TAB separates the stored readings, so a reading ends at one.
        if (const qsizetype tab = reading.indexOf(u'\t'); tab >= 0) reading = reading.left(tab).trimmed();
        if (reading.isEmpty()) continue;
        file.readings << reading.toString();
        if (file.readings.size() > MaxMonitorReadings) return tooManyReadings();
    }
    return out;
}

}  // namespace endurance
