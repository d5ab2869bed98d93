// Feeds arbitrary bytes to the workout page reader: it must refuse or accept
// every input without crashing, and what it accepts must hold its limits.

#include "strength/workoutpage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const strength::WorkoutPageRead r = strength::parseWorkoutPage(bytes);
    if (r.ok()) {
        if (r.value.name.isEmpty() || r.value.name.size() > strength::MaxWorkoutNameLength) std::abort();
        if (r.value.rows.size() > size_t(strength::MaxWorkoutPageRows)) std::abort();
        for (const strength::PageRow& row : r.value.rows)
            if (!row.info.matches && !row.info.muscleGroup.isEmpty()) std::abort();
    } else if (r.result.field.isEmpty() || r.result.reason.isEmpty()) {
        std::abort();
    }
    return 0;
}
