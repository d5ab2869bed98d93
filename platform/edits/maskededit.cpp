/*
 * Turns the mask into a Qt input mask plus a list of positions, one for each shown character;
 * formatted() and rawText() walk that list to place text and read input back. setMask() rebuilds
 * both, and setMask() and setText() make their Qt calls inside a ctl::Quiet on quiet_, which the
 * textEdited handler checks before emitting change().
 */
#include "platform/edits/maskededit.h"

#include "platform/controlevents.h"

namespace edits {

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!quiet_) emit change();
    });
}

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : MaskedEdit(parent) { setMask(mask); }

void MaskedEdit::setMask(const QString& mask) {
    mask_ = mask;
    positions_.clear();
    // Qt's own input mask does the typing; its blank character is a space.
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    QString qtMask;
    int letterCase = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        Position p{Kind::Literal, c, 0};
        QString piece;
        // A case marker adds no position and lasts until the other marker replaces it; '*' is
        // upper case regardless.
        if (c == QLatin1Char('>')) { letterCase = 1; continue; }
        if (c == QLatin1Char('<')) { letterCase = -1; continue; }
        // A trailing backslash has nothing to escape and stays a literal backslash.
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            p.literal = mask[++i];
        } else if (c == QLatin1Char('#') || c == QLatin1Char('9')) {
            p.kind = Kind::Digit;
            piece = QStringLiteral("9");
        } else if (c == QLatin1Char('?') || c == QLatin1Char('*')) {
            p.kind = Kind::Letter;
            p.letterCase = c == QLatin1Char('*') ? 1 : letterCase;
            piece = QStringLiteral("a");
        } else if (c == QLatin1Char('A')) {
            p.kind = Kind::AlphaNumeric;
            p.letterCase = letterCase;
            piece = QStringLiteral("n");
        } else if (c == QLatin1Char('&')) {
            p.kind = Kind::Any;
            p.letterCase = letterCase;
            piece = QStringLiteral("x");
        }
        if (p.kind == Kind::Literal) {
            // Literals that Qt treats as mask characters are escaped: a literal "A" becomes "\A",
            // while ':' passes unchanged.
            piece = qtSpecial.contains(p.literal) ? QStringLiteral("\\") + p.literal : QString(p.literal);
        } else if (p.letterCase != 0) {
            // The '!' ends the case switch right after its own character, so '*' gives ">a!" and
            // the next position is typed as entered.
            piece = (p.letterCase > 0 ? QStringLiteral(">") : QStringLiteral("<")) + piece + QStringLiteral("!");
        }
        qtMask += piece;
        positions_.append(p);
    }
    ctl::Quiet quiet(quiet_);
    // The "; " suffix makes space the blank character, which formatted() and accepts() rely on.
    setInputMask(qtMask + QStringLiteral("; "));
}

bool MaskedEdit::accepts(const Position& position, QChar c) {
    switch (position.kind) {
    case Kind::Digit: return c.isDigit();
    case Kind::Letter: return c.isLetter();
    case Kind::AlphaNumeric: return c.isLetterOrNumber();
    case Kind::Any: return c != QLatin1Char(' ');
    case Kind::Literal: return false;
    }
    return false;
}

QString MaskedEdit::formatted(const QString& text) const {
    QString out;
    int j = 0;
    for (const Position& p : positions_) {
        if (p.kind == Kind::Literal) {
            if (j < text.size() && text[j] == p.literal) ++j;
            out += p.literal;
            continue;
        }
        QChar put = QLatin1Char(' ');
        // Characters that fit nowhere are skipped; a space stops the search and leaves the
        // position blank. For "0645AM" in "##:## *M": ':' and ' ' are filled from the mask, 'A'
        // goes to '*', and 'M' is consumed by the literal M, giving "06:45 AM".
        while (j < text.size()) {
            const QChar c = text[j++];
            if (c == QLatin1Char(' ')) break;
            if (accepts(p, c)) {
                put = p.letterCase > 0 ? c.toUpper() : p.letterCase < 0 ? c.toLower() : c;
                break;
            }
        }
        out += put;
    }
    return out;
}

QString MaskedEdit::text() const {
    return positions_.isEmpty() ? QLineEdit::text() : displayText();
}

void MaskedEdit::setText(const QString& text) {
    {
        ctl::Quiet quiet(quiet_);
        QLineEdit::setText(positions_.isEmpty() ? text : formatted(text));
    }
    // Emitted outside the quiet scope, so each setText() reports once, even when the text is
    // unchanged.
    emit change();
}

QString MaskedEdit::rawText() const {
    if (positions_.isEmpty()) return QLineEdit::text();
    const QString shown = displayText();
    QString raw;
    for (int i = 0; i < positions_.size() && i < shown.size(); ++i)
        if (positions_[i].kind != Kind::Literal) raw += shown[i];
    return raw;
}

}  // namespace edits
