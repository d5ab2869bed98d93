// Feeds arbitrary bytes to the heart-rate monitor file reader of the "Polar" layout:
// it must read or refuse every input without crashing, and what it reads must
// hold its limits.

#include "endurance/monitorfiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const endurance::PolarFileReader reader;
    const endurance::MonitorFileRead read = reader.read(bytes);
    const endurance::MonitorFile& f = read.value;
    if (read.ok()) {
        if (f.readings.size() > endurance::MaxMonitorReadings) std::abort();
        for (const QString& r : f.readings)
            if (r.isEmpty() || r.contains(u'\t') || r.contains(u'\n') || r.contains(u'\r')) std::abort();
        if (f.interval && !(f.interval->toDouble() > 0)) std::abort();
    } else if (!f.readings.isEmpty() || read.result.reason.isEmpty()) {
        std::abort();
    }
    return 0;
}
