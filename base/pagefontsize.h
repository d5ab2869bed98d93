#pragma once
// Text size of a page file: the viewer makes a page larger or smaller by
// rewriting the size attributes (size="3") of its font tags.

#include <QByteArray>
#include <QList>
#include <QString>

namespace pagefont {

// The lines of a page; a line ends at CR LF, CR or LF. A line end at the very
// end of the text starts no further line.
QList<QByteArray> splitLines(const QByteArray& text);

// The base size of a page: the digit after the first size=" of its third line
// (of the last line when it has fewer), or the line's sixth character when it
// holds no size=". A character that is no digit counts as 0, and 0 as 1. The
// charset line a page of the program starts with (base/reports.h) is not
// counted, so pages written before it read alike.
int baseSize(const QByteArray& page);

// The exact attribute text: size="3", size="-1".
QByteArray sizeAttribute(int size);

// Tries base + 1, base, base - 1, base - 2 in that order; every occurrence of
// the first of these sizes found in the line becomes that size + change.
QByteArray rewriteLine(const QByteArray& line, int change, int base);

// Every line rewritten, each ended with CR LF.
QByteArray rewritePage(const QByteArray& page, int change, int base);

// Rewrites the page file in place. The new text goes to a temporary file that
// replaces the page only when it was written completely, so a failure leaves
// the page as it was. False with `error` set when the page was not changed.
bool rewritePageFile(const QString& path, int change, int base, QString* error = nullptr);

}  // namespace pagefont
