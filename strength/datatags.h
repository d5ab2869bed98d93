#pragma once
// Data tags: machine-readable records inside the HTML comments of a page, so
// that a page shown and printed like any report can be read back field by
// field. A record is one comment:
//
//   "<!--" name "~" field 1 "~" field 2 "~" ... "-->"
//
// A record without fields is "<!--" name "~-->". Readers look for
// "<!--" name "~" (exact, case-sensitive; the "~" keeps "exercise" from
// finding "exerciseinfo") and end the record at the next "-->". Splitting the
// record's text at "~" makes "<!--" name field 1, so the first value is field 2.
//
// Writers pass every value through tagField(): a "~" would split a value in
// two and a "-->" would end the record early, so neither ever reaches a record.

#include <QString>
#include <QStringList>
#include <optional>

namespace strength {

// A value made safe for a record: "~" becomes "-" and every "-->" is broken up.
QString tagField(const QString& value);

// The whole record of a tag with these values (each made safe).
QString tagRecord(const QString& name, const QStringList& values);

// One record found in a page: its text from "<!--" up to (not including) the
// "-->" that ends it, and the position just past that "-->".
struct FoundTag {
    QString text;
    int next = 0;
    // Field n (from 1) with blanks at either end removed; field 1 is "<!--" name.
    QString field(int n) const;
    // How many values the record holds.
    int valueCount() const;
};

// The first record of `name` at or after position `from` of the page; none
// when the page has no such record or the record has no "-->".
std::optional<FoundTag> findTag(const QString& page, const QString& name, int from = 0);

// Every record of `name` in the page, in page order.
QList<FoundTag> findTags(const QString& page, const QString& name);

}  // namespace strength
