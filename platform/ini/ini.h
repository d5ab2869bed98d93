#pragma once
// Settings files with the semantics of the classic Windows profile functions:
// sections and keys match without regard to case, values are trimmed and at
// most 2047 characters are returned, a missing file/section/key reads as the
// empty text, and writing keeps every other line of the file as it was.

#include <QString>

namespace ini {

constexpr int MaxValueLength = 2047;

// A file name that is not an absolute path lies in the program folder.
QString resolve(const QString& file);

QString read(const QString& section, const QString& key, const QString& file);
bool write(const QString& section, const QString& key, const QString& value, const QString& file);

}  // namespace ini
