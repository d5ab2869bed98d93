#pragma once
// One set of a strength workout as every strength grid and page holds it: a
// template's rows, a logged workout's rows, a workout sheet's rows.

#include <QString>

namespace strength {

struct SetRow {
    QString muscleGroup{};
    QString exercise{};
    QString set{};
    QString reps{};
    QString weight{};
    QString intensity{};
    QString goal{};
    QString notes{};
    bool operator==(const SetRow&) const = default;
};

}  // namespace strength
