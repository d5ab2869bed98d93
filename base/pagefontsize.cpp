/*
 * Reads and rewrites the font sizes of a page file line by line. baseSize finds the size the page
 * was written at, and rewriteLine shifts the sizes near it by a step. rewritePageFile reads the
 * whole file, rewrites every line and writes the result back through files::writeWhole.
 */
#include "base/pagefontsize.h"

#include "base/reports.h"
#include "platform/files/wholefile.h"

#include <QDir>
#include <QFile>

namespace pagefont {

QList<QByteArray> splitLines(const QByteArray& text) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const char c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(text.mid(start, i - start));
            // A CR followed by an LF is one line end: the LF is skipped so that no empty line
            // appears between them.
            if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

int baseSize(const QByteArray& page) {
    QList<QByteArray> lines = splitLines(page);
    // The charset line that opens the program's pages is no line of the page's
    // own: the third line is counted as on pages written without it.
    if (!lines.isEmpty()) {
        QByteArray first = lines.first();
        if (first.startsWith("\xEF\xBB\xBF")) first.remove(0, 3);
        if (first == PageCharsetLine) lines.removeFirst();
    }
    const QByteArray line = lines.isEmpty() ? QByteArray() : lines.at(std::min<qsizetype>(2, lines.size() - 1));
    const qsizetype p = line.indexOf("size=\"");
    // Example: in a third line <font size="3"> the digit six characters after the match is '3',
    // giving 3; without size=" the character at index 5 is read instead.
    const qsizetype at = p >= 0 ? p + 6 : 5;
    const char c = at < line.size() ? line.at(at) : '\0';
    const int value = (c >= '0' && c <= '9') ? c - '0' : 0;
    return value == 0 ? 1 : value;
}

QByteArray sizeAttribute(int size) { return "size=\"" + QByteArray::number(size) + '"'; }

QByteArray rewriteLine(const QByteArray& line, int change, int base) {
    // With base 3 and change 1, a line holding size="3" and size="2" gets size="4" for the first
    // and keeps size="2", since only the first candidate found is replaced.
    for (const int candidate : {base + 1, base, base - 1, base - 2}) {
        const QByteArray attribute = sizeAttribute(candidate);
        if (!line.contains(attribute)) continue;
        QByteArray out = line;
        out.replace(attribute, sizeAttribute(candidate + change));
        return out;
    }
    return line;
}

QByteArray rewritePage(const QByteArray& page, int change, int base) {
    QByteArray out;
    out.reserve(page.size() + page.size() / 16);
    for (const QByteArray& line : splitLines(page)) {
        out += rewriteLine(line, change, base);
        // Afterwards every line, the last included, ends with CR LF, whatever end it had before.
        out += "\r\n";
    }
    return out;
}

bool rewritePageFile(const QString& path, int change, int base, QString* error) {
    const auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The page %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), in.errorString()));
    const QByteArray page = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QStringLiteral("The page %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), in.errorString()));
    in.close();

    QString why;
    // The page was read in full and closed above, so this function no longer holds the file open
    // when it is replaced.
    if (!files::writeWhole(path, rewritePage(page, change, base), &why))
        return fail(QStringLiteral("The page %1 cannot be changed: %2").arg(QDir::toNativeSeparators(path), why));
    return true;
}

}  // namespace pagefont
