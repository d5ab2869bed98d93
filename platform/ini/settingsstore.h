#pragma once
// The per-program settings store: small values kept for the program under the
// user's account (not in the program folder), by section and key. Nothing
// stored reads as the default.

#include <QString>

namespace settingsstore {

QString get(const QString& section, const QString& key, const QString& defaultValue = {});
void save(const QString& section, const QString& key, const QString& value);

// Keeps the store in a file of its own (tests); an empty path returns to the user's store.
void setStoreFile(const QString& path);

}  // namespace settingsstore
