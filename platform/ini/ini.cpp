/*
 * Reads and rewrites settings files made of bracketed section headers and key=value lines. Both
 * read and write turn a relative name into a path in the program folder. They load the whole file
 * as UTF-8 lines with line endings made uniform, then sort each line with isSection and isKey.
 * read returns the first matching key it finds under a header of that name. write edits the line
 * list in memory and writes every line back with CRLF endings in one call.
 */
#include "platform/ini/ini.h"

#include "platform/files/wholefile.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace ini {

QString resolve(const QString& file) {
    if (QDir::isAbsolutePath(file)) return file;
    return paths::inProgramFolder(file);
}

namespace {

QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    // Byte order marks before the first line are no part of it, however many an
    // editor left (the decoding drops only the first).
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF)) ++marks;
    text.remove(0, marks);
    // CRLF is replaced before a lone CR so that each CRLF pair becomes one line break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A final newline leaves an empty last element after split; without dropping it, each write
    // would add another blank line at the end.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool isSection(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    const int close = t.indexOf(u']');
    // A line with no ']' is no header; anything after the first ']' is ignored, so "[Main] ; note"
    // names Main.
    if (close < 0) return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool isKey(const QString& line, QString* key, QString* value) {
    const QString t = line.trimmed();
    // Lines starting with ';' never count as keys, even when they hold an '='.
    if (t.isEmpty() || t.startsWith(u';')) return false;
    const int eq = t.indexOf(u'=');
    if (eq < 0) return false;
    *key = t.left(eq).trimmed();
    // value may be null when only the key is wanted, as write asks.
    if (value) *value = t.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString read(const QString& section, const QString& key, const QString& file) {
    const QStringList lines = readLines(resolve(file));
    bool inSection = false;
    for (const QString& line : lines) {
        QString name, k, v;
        if (isSection(line, &name)) {
            // Every header resets inSection, so a key matches only between its own header and the
            // next one.
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && isKey(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            // Matching quotes around a value are not part of it.
            if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) ||
                                  (v.startsWith(u'\'') && v.endsWith(u'\''))))
                v = v.mid(1, v.size() - 2);
            return v.left(MaxValueLength);
        }
    }
    return {};
}

bool write(const QString& section, const QString& key, const QString& value, const QString& file) {
    // A blank section or key returns false without touching the file.
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty()) return false;
    const QString path = resolve(file);
    QStringList lines = readLines(path);
    const QString entry = key + u'=' + value;

    int sectionStart = -1;  // line of the section header
    int sectionEnd = -1;    // one past the section's last key line
    bool replaced = false;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name, k;
        if (isSection(lines[i], &name)) {
            // Searching ends at the header after the matching section, so a later section of the
            // same name is never searched or appended to.
            if (inSection) break;
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            // Starting sectionEnd just past the header puts a new key directly below the header of
            // an empty section.
            if (inSection) sectionStart = sectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        if (isKey(lines[i], &k, nullptr)) {
            if (k.compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = k + u'=' + value;  // keep the key as first written
                replaced = true;
                break;
            }
            sectionEnd = i + 1;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Comments and other nonblank lines extend the section, blank ones don't: with a
            // header, a key, a blank line and the next header, a new key goes after the key,
            // leaving the blank line in place.
            sectionEnd = i + 1;
        }
    }
    if (!replaced) {
        if (sectionStart < 0) {
            // With no section of that name, the header and the entry are added at the end of the
            // file.
            lines << u'[' + section + u']' << entry;
        } else {
            lines.insert(sectionEnd, entry);
        }
    }

    // Creates the file's folder first, so a write to a new path can succeed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray data;
    for (const QString& line : lines) data += line.toUtf8() + "\r\n";
    return files::writeWhole(path, data);
}

}  // namespace ini
