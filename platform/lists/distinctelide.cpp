#include "platform/lists/distinctelide.h"

#include <QHash>

#include <algorithm>

namespace lists {

namespace {

const QString kDots = QStringLiteral("\u2026");

qsizetype sharedBeginning(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// `text` cut to `width`, keeping the word that holds position `differsAt` (or
// that follows it, where it falls between words) and what follows it, and as
// much of the beginning as still fits before them.
QString keepFrom(const QString& text, qsizetype differsAt, const QFontMetrics& metrics, int width) {
    qsizetype from = std::min(differsAt, text.size());
    if (from > 0 && from < text.size() && text[from].isLowSurrogate()) --from;  // never half a character
    if (from < text.size() && (text[from].isSpace() || text[from].isPunct())) {
        // The difference begins between words (", baked" after a name that
        // ends there): from the next word on, not the whole one before it.
        qsizetype next = from;
        while (next < text.size() && (text[next].isSpace() || text[next].isPunct())) ++next;
        if (next < text.size()) from = next;
    } else {
        while (from > 0 && text[from - 1].isLetterOrNumber()) --from;  // the whole word
    }
    const QString tail = text.mid(from);
    const int room = width - metrics.horizontalAdvance(kDots);
    if (metrics.horizontalAdvance(tail) > room) return kDots + metrics.elidedText(tail, Qt::ElideRight, room);
    // As much of the beginning as fits before the kept part, with the dots.
    const QString head = metrics.elidedText(text.left(from), Qt::ElideRight, width - metrics.horizontalAdvance(tail));
    if (!head.endsWith(kDots)) return head + kDots + tail;  // only kerning made the whole text too wide
    return head.chopped(kDots.size()).trimmed() + kDots + tail;
}

}  // namespace

QString distinctElided(const QStringList& texts, qsizetype row, const QFontMetrics& metrics, int width,
                       Qt::TextElideMode mode) {
    const QString& text = texts.at(row);
    if (metrics.horizontalAdvance(text) <= width) return text;
    if (mode == Qt::ElideNone) return text;
    const QString cut = metrics.elidedText(text, mode, width);
    const qsizetype dots = cut.indexOf(kDots);
    if (dots < 0 || cut == kDots) return cut;  // no room to tell anything apart
    // Only texts with the same ends can be cut alike: check those by cutting them.
    const QString head = cut.left(dots), tail = cut.mid(dots + kDots.size());
    qsizetype differsAt = -1;
    for (const QString& other : texts) {
        if (other.size() <= head.size() + tail.size() || !other.startsWith(head) || !other.endsWith(tail) ||
            other == text)
            continue;
        if (metrics.elidedText(other, mode, width) != cut) continue;
        // A text that the other one only goes on from has nothing of its own
        // to keep there: the longer one keeps what it adds.
        const qsizetype shared = sharedBeginning(text, other);
        if (shared < text.size()) differsAt = std::max(differsAt, shared);
    }
    return differsAt < 0 ? cut : keepFrom(text, differsAt, metrics, width);
}

}  // namespace lists
