#pragma once
// The weigh-in page ("Weigh In.htm") and the wellness page ("Wellness.htm"):
// the common report head, then the stored record of the window's day. The
// page's only date is the head's, the planner's selected day.

#include "body/weighindata.h"
#include "body/wellnessdata.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Database;
}

namespace body {

// The unit captions the weigh-in window shows.
struct BodyUnits {
    QString girth;   // "in." or "cm"
    QString height;  // "in." or "cm"
    QString weight;  // "lbs" or "kg"
};
// The page lines of one weigh-in beside the goals (no goal row: empty goal cells).
QStringList weighInPageBlock(const Cells& weighIn, const std::optional<Cells>& goals, const BodyUnits& units);
// Writes the weigh-in page of `day` (`headerDay` goes into the head) into the
// program folder and returns its file name. Throws when it cannot be written.
QString writeWeighInPage(const db::Database& user, const QString& userId, const QDate& day, const QDate& headerDay,
                         const QString& stem, const BodyUnits& units);

// The page lines of the wellness record, and of the readings or medications
// list (the window's TAB-separated lines).
QStringList wellnessPageTable(const WellnessPageRow& row);
QStringList wellnessListTable(const QStringList& lines, EntryType type);
// Writes the wellness page of `day` with the window's two lists and returns
// its file name. Throws when it cannot be written.
QString writeWellnessPage(const db::Database& user, const QString& userId, const QDate& day, const QDate& headerDay,
                          const QString& stem, const QStringList& readingLines, const QStringList& medicationLines);

}  // namespace body
