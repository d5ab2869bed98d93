#pragma once
// Data records: machine-readable rows hidden in the program's pages so that a
// page can be shown, printed and shared like any report and still be read
// back field by field. A record is one HTML comment:
//
//   "<!--" + name + "~" + field 1 + "~" + field 2 + "~" ... + "-->"
//
// A record without fields is "<!--name~-->". Names are compared exactly
// (case-sensitive); the "~" after the name belongs to what a reader looks
// for, so `exercise` never finds `exerciseinfo`.
//
// Writers pass every field through tagField(), so a text can neither split a
// field nor end a record early. Readers find the first "<!--name~" at or
// after a position and end the record at the next "-->"; the values are the
// texts between the "~", trimmed, with the markers tagField() broke up whole
// again (field 2 of the classic numbering is values[0]).
//
// exerciseInfoTag() gives the catalogue row of an exercise as the record
// that workout sheets write after each exercise row.

#include <QString>
#include <QStringList>
#include <optional>

namespace db { class Database; }

namespace strength {

// A field as a record carries it: "~" becomes "-", and "-->" and "<!--" are
// broken up ("-- >", "<!- -").
QString tagField(const QString& text);
// What tagField() made of the markers, back to them ("-- >" is "-->" and
// "<!- -" is "<!--" again; "~" stays "-"): a reader that keeps a field's text
// gets back the text that was written, at its length.
QString untagField(const QString& field);
// The whole record with every field passed through tagField().
QString dataTag(const QString& name, const QStringList& fields);

struct FoundTag {
    qsizetype begin = 0;  // position of its "<!--"
    qsizetype end = 0;    // position of the "-->" that ends it
    QString text;         // from "<!--" up to, not including, "-->"
};
// The first record `name` at or after `from`; nothing when the opening or its
// "-->" is missing.
std::optional<FoundTag> findTag(const QString& page, const QString& name, qsizetype from = 0);
// The values of a record's text: the texts between its "~" (not the opening
// before the first, not what follows the last), each trimmed.
QStringList tagValues(const QString& tagText);

// The catalogue row (strength_exercises) of an exercise, found by name as the
// database compares names, as the fields of an `exerciseinfo` record: every
// column in the table's order, Null as empty, the three level columns as "Y"
// or "N", numbers with a point. Nothing when the catalogue lacks it.
std::optional<QStringList> exerciseInfoFields(const db::Database& library, const QString& exercise);
// The record of an exercise the catalogue lacks: its name in the exercise
// column, "N" levels, every other column empty; the same field count as a
// catalogue row, so a reader pairs it with its own row and takes no other
// exercise's data.
QStringList unknownExerciseInfoFields(const db::Database& library, const QString& exercise);
// The record line itself, for the catalogue row or, when it is missing, the
// stand-in above.
QString exerciseInfoTag(const db::Database& library, const QString& exercise);

}  // namespace strength
