// The "Polar" layout: parameter lines, then the readings after the line
// holding "HRDATA".

#include "endurance/monitorfiles.h"

#include "platform/text/numtext.h"

namespace endurance {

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
        // The reading's number decides (a line without a first value has none).
        if (txt::val(first.toString()) > 0) {
            file.readings << first.toString();
        } else if (line.trimmed() == u"0") {
            file.readings << QStringLiteral("0");
        } else {
            break;  // the end of the readings
        }
        if (file.readings.size() > MaxMonitorReadings) return tooManyReadings();
    }
    return out;
}

}  // namespace endurance
