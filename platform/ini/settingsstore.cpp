/*
 * Keeps string settings by section and key as "section/key" entries in QSettings. Each get or save
 * opens a new QSettings: an INI file once setStoreFile gives a path, otherwise the native per-user
 * store. save syncs at once.
 */
#include "platform/ini/settingsstore.h"

#include <QSettings>
#include <memory>

namespace settingsstore {

namespace {

QString& storeFile() {
    static QString file;
    return file;
}

std::unique_ptr<QSettings> open() {
    if (!storeFile().isEmpty()) return std::make_unique<QSettings>(storeFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Verbeno"),
                                       QStringLiteral("Verbeno"));
}

QString path(const QString& section, const QString& key) { return section + u'/' + key; }

}  // namespace

QString get(const QString& section, const QString& key, const QString& defaultValue) {
    return open()->value(path(section, key), defaultValue).toString();
}

void save(const QString& section, const QString& key, const QString& value) {
    auto store = open();
    store->setValue(path(section, key), value);
    store->sync();
}

// Takes effect at the next get or save, since each one opens the store again.
void setStoreFile(const QString& path) { storeFile() = path; }

}  // namespace settingsstore
