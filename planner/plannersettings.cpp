/*
 * Turns the stored texts of the planner's settings into values its controls accept, falling back
 * to a default when the number is outside its range.
 */
#include "planner/plannersettings.h"

#include "platform/text/numtext.h"

namespace planner {

int tabSetting(const QString& stored) {
    const qint64 tab = txt::toWhole(txt::val(stored));
    return tab >= 1 && tab <= 4 ? int(tab) : 1;
}

int firstDaySetting(const QString& stored) {
    const qint64 day = txt::toWhole(txt::val(stored));
    if (day < 0) return 0;
    return int(std::min<qint64>(day, 6));
}

int calendarViewSetting(const QString& stored, int designed) {
    if (stored.trimmed().isEmpty()) return designed;
    const qint64 view = txt::toWhole(txt::val(stored));
    return view == 0 || view == 3 ? int(view) : designed;
}

// An empty text gives 1 before any number is read, so a blank setting means "Half Hour" whatever
// an empty text would read as.
int intervalSetting(const QString& stored) {
    if (stored.trimmed().isEmpty()) return 1;
    const qint64 position = txt::toWhole(txt::val(stored));
    return position >= 0 && position <= 4 ? int(position) : 1;
}

}  // namespace planner
