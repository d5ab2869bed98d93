#include "endurance/duration.h"

namespace endurance {

namespace {
// A whole number with an optional sign; anything else (also an empty text) is 0.
int wholePart(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : 0;
}
}  // namespace

double gethours(const QString& duration) {
    QString t = duration;
    t.replace(u' ', u'0');
    const int hours = wholePart(t.left(2));
    const int minutes = wholePart(t.mid(3, 2));
    const int seconds = wholePart(t.right(2));
    return hours + minutes / 60.0 + seconds / 3600.0;
}

}  // namespace endurance
