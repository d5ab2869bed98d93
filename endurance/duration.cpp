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
    // Blanks are positions nothing was typed in: "5 " is the 5 typed before
    // the colon, as the stored form "05" has it (StoredDuration).
    auto part = [](QString p) { return wholePart(p.remove(u' ')); };
    const int hours = part(duration.left(2));
    const int minutes = part(duration.mid(3, 2));
    const int seconds = part(duration.right(2));
    return hours + minutes / 60.0 + seconds / 3600.0;
}

}  // namespace endurance
