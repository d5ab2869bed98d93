/*
 * Keeps a QTextEdit's signals at the level of a note: contentsChanged fires for formatting too, so
 * textEdited() compares the plain text with lastPlain_ and runs change() only when the words
 * differ. setText() and setRichText() hold quiet_ while they load, refresh lastPlain_ and then run
 * change() once. cursorMoved() keeps the last anchor and position, so a move reported by two Qt
 * signals gives one selChange(). The formatting getters go through uniformChar(), which walks the
 * selected fragments; each setter merges a format holding only its one property, so other
 * formatting stays as it was.
 */
#include "platform/edits/richtextbox.h"

#include "platform/controlevents.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace edits {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);  // pasted text comes in plain, in the current format
    connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::textEdited);
    // One click can fire both cursorPositionChanged and selectionChanged; cursorMoved() drops the
    // second.
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::cursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::cursorMoved);
}

// ---- whole text ----------------------------------------------------------------

QString RichTextBox::text() const {
    QString plain = toPlainText();
    // toPlainText() separates paragraphs with a bare LF, so "a", "b" becomes "a\r\nb".
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return plain;
}

void RichTextBox::setText(const QString& text) {
    {
        ctl::Quiet quiet(quiet_);
        QString plain = text;
        // Turns the CR LF pairs that text() writes back into the LF at which setPlainText() splits
        // paragraphs, so the text read from text() loads as the same paragraphs.
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        setPlainText(plain);
        // Refreshed while quiet_ still blocks textEdited(); if lastPlain_ kept the old text, the
        // next format-only edit would look like a text change and run change().
        lastPlain_ = toPlainText();
    }
    // Runs after the Quiet scope ends, once per call, even when the text is unchanged.
    emit change();
}

QString RichTextBox::richText() const { return toHtml(); }

void RichTextBox::setRichText(const QString& html) {
    {
        ctl::Quiet quiet(quiet_);
        setHtml(html);
        lastPlain_ = toPlainText();
    }
    emit change();
}

void RichTextBox::textEdited() {
    // quiet_ is held while setText() or setRichText() loads, and those run change() themselves.
    if (quiet_) return;
    const QString plain = toPlainText();
    if (plain == lastPlain_) return;  // formatting only
    lastPlain_ = plain;
    emit change();
}

void RichTextBox::cursorMoved() {
    const QTextCursor c = textCursor();
    if (c.anchor() == lastAnchor_ && c.position() == lastPosition_) return;
    lastAnchor_ = c.anchor();
    lastPosition_ = c.position();
    emit selChange();
}

// ---- selection ---------------------------------------------------------------------

int RichTextBox::selStart() const { return textCursor().selectionStart(); }
int RichTextBox::selLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }
// selectedText() puts U+2029 between paragraphs; CR LF matches what text() gives.
QString RichTextBox::selText() const { return textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n")); }

void RichTextBox::setSel(int start, int length) {
    QTextCursor c = textCursor();
    // characterCount() includes the closing paragraph mark, so the last cursor position is one
    // less: for "abc" the count is 4 and setSel(2, 10) selects from 2 to 3. A negative length
    // selects backwards, so setSel(5, -2) has its anchor at 5 and its cursor at 3.
    const int last = document()->characterCount() - 1;
    c.setPosition(std::clamp(start, 0, last));
    c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

// The value of one character property over the selection, or `mixed` when it
// differs somewhere; at an insertion point, the format typing would use.
template <class Get>
auto RichTextBox::uniformChar(Get get, decltype(get(QTextCharFormat())) mixed) const
    -> decltype(get(QTextCharFormat())) {
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return get(currentCharFormat());
    const int from = c.selectionStart(), to = c.selectionEnd();
    bool first = true;
    decltype(get(QTextCharFormat())) value{};
    // Starts with the paragraph holding the selection start and stops at the first paragraph that
    // begins at or after the end.
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A fragment only partly selected still counts: with from = 3, a fragment at 0 of
            // length 3 ends at 3 and is skipped, but one of length 4 is read.
            if (fragment.position() + fragment.length() <= from || fragment.position() >= to) continue;
            const auto v = get(fragment.charFormat());
            if (first) {
                value = v;
                first = false;
            } else if (!(v == value)) {
                return mixed;
            }
        }
    }
    // No fragment was read when the selection covers only the breaks between empty paragraphs; the
    // typing format answers then.
    return first ? get(currentCharFormat()) : value;
}

QString RichTextBox::selFontName() const {
    // A fragment with no family set shows the document's font, so it matches one set to that
    // family by name.
    const QString fallback = document()->defaultFont().family();
    return uniformChar(
        [&](const QTextCharFormat& f) {
            const QStringList families = f.fontFamilies().toStringList();
            return families.isEmpty() ? fallback : families.first();
        },
        QString());
}

double RichTextBox::selFontSize() const {
    const double fallback = document()->defaultFont().pointSizeF();
    // A point size of 0 means none is set, and the text shows in the document's default size.
    return uniformChar([&](const QTextCharFormat& f) { return f.fontPointSize() > 0 ? f.fontPointSize() : fallback; },
                       0.0);
}

QColor RichTextBox::selColor() const {
    const QColor fallback = palette().text().color();
    return uniformChar(
        [&](const QTextCharFormat& f) {
            // Without a foreground brush the text paints in the palette's text colour, so unset
            // and explicitly set text of that colour compare as equal.
            return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : fallback;
        },
        QColor());
}

bool RichTextBox::selBold() const {
    // Bold and any heavier weight read as bold; semi-bold reads as not bold.
    return uniformChar([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }, false);
}

bool RichTextBox::selItalic() const {
    return uniformChar([](const QTextCharFormat& f) { return f.fontItalic(); }, false);
}

bool RichTextBox::selUnderline() const {
    return uniformChar([](const QTextCharFormat& f) { return f.fontUnderline(); }, false);
}

Qt::Alignment RichTextBox::selAlignment() const {
    const QTextCursor c = textCursor();
    auto horizontal = [](const QTextBlock& block) -> Qt::Alignment {
        const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // Reduced to three values: AlignTrailing counts as right, while justified, leading and
        // unset all read as left.
        if (a & Qt::AlignHCenter) return Qt::AlignHCenter;
        if (a & (Qt::AlignRight | Qt::AlignTrailing)) return Qt::AlignRight;
        return Qt::AlignLeft;
    };
    QTextBlock block = document()->findBlock(c.selectionStart());
    // With no selection, start and end lie in the cursor's paragraph, so one paragraph is checked.
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    const Qt::Alignment value = horizontal(block);
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        if (horizontal(block) != value) return Qt::Alignment();
    return value;
}

void RichTextBox::merge(const QTextCharFormat& format) {
    mergeCurrentCharFormat(format);  // the selection, or the insertion point
}

void RichTextBox::setSelFontName(const QString& family) {
    // Ignoring the empty family, like the size of 0 or less and the invalid colour below, means a
    // mixed value read from a getter can be passed back without changing anything.
    if (family.isEmpty()) return;
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    merge(f);
}

void RichTextBox::setSelFontSize(double points) {
    if (points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    merge(f);
}

void RichTextBox::setSelColor(const QColor& color) {
    if (!color.isValid()) return;
    QTextCharFormat f;
    f.setForeground(color);
    merge(f);
}

void RichTextBox::setSelBold(bool on) {
    QTextCharFormat f;
    // Normal is set explicitly rather than removing the weight, so it overrides a bold paragraph's
    // weight too.
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    merge(f);
}

void RichTextBox::setSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    merge(f);
}

void RichTextBox::setSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    merge(f);
}

void RichTextBox::setSelAlignment(Qt::Alignment alignment) {
    // Vertical bits are dropped; QTextEdit::setAlignment() formats every paragraph the selection
    // touches.
    setAlignment(alignment & Qt::AlignHorizontal_Mask);
}

}  // namespace edits
