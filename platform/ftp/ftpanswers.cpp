/*
 * Turns raw server bytes into text: replyLines splits a control-connection piece into trimmed,
 * non-empty lines, and listingHolds matches NLST lines against a name once any path before the
 * last slash is dropped.
 */
#include "platform/ftp/ftpanswers.h"

namespace ftp {

QStringList replyLines(const char* data, qsizetype size) {
    QStringList lines;
    if (!data || size <= 0) return lines;
    const QString text = QString::fromUtf8(data, size);
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QString l = line.trimmed();
        if (!l.isEmpty()) lines.append(l);
    }
    return lines;
}

bool listingHolds(const QByteArray& listing, const QString& name) {
    if (name.isEmpty()) return false;  // an empty line of the listing names nothing
    for (const QByteArray& line : listing.split('\n')) {
        QString entry = QString::fromUtf8(line.trimmed());
        // A bare name has no slash, so lastIndexOf gives -1 and mid(0) keeps it whole; "dir/a.txt"
        // becomes "a.txt". The trim before it also drops the CR of a CR LF ending.
        entry = entry.mid(entry.lastIndexOf(u'/') + 1);
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace ftp
