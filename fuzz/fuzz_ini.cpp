// The settings file reader and writer on any file: reading never fails, and a
// value written under a plain section and key reads back as written, whatever
// else the file holds. Input: a section name up to a NUL, a key up to a NUL,
// then the file's bytes.

#include "fuzzinput.h"
#include "platform/ini/ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Letters, digits and blanks inside: names a file can hold on one line.
QString plainName(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (c.isLetterOrNumber() || c == u' ') out += c;
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("Program") : out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("olmanda.ini"));
    fuzz::Input in(data, size);
    const QString section = in.text(32);
    const QString key = in.text(32);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(in.rest());
    }
    const QString read = ini::read(section, key, path);
    FUZZ_EXPECT(read.size() <= ini::MaxValueLength);
    (void)ini::read(QStringLiteral("Program"), QStringLiteral("Path"), path);

    const QString s = plainName(section), k = plainName(key);
    if (ini::write(s, k, QStringLiteral("fuzz value 1"), path)) {
        FUZZ_EXPECT(ini::read(s, k, path) == QStringLiteral("fuzz value 1"));
        // Names match whatever their case, where a letter's other case is one
        // letter: an upper case of two letters (the ligature U+0587) is another name.
        const QString upper = s.toUpper(), lower = k.toLower();
        if (upper.compare(s, Qt::CaseInsensitive) == 0 && lower.compare(k, Qt::CaseInsensitive) == 0)
            FUZZ_EXPECT(ini::read(upper, lower, path) == QStringLiteral("fuzz value 1"));
    }
    return 0;
}
