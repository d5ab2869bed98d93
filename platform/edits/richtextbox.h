#pragma once
// Rich text box for notes: the whole text as rich text (Qt's HTML subset, the
// stored form) or as plain text, and the formatting of the selection.
//
// The sel... getters describe the selection, or the insertion point when
// nothing is selected. Where the selection is mixed, selFontName() is empty,
// selFontSize() is 0, selColor() is invalid, selAlignment() is 0 and the
// bold/italic/underline getters are false. The setters format the selection,
// or what is typed next at the insertion point.
//
// change() runs when the user alters the text and on every setText() or
// setRichText() from code, also with the same text (platform/controlevents.h);
// formatting alone does not run it. selChange() runs whenever the cursor or
// the selection moves.

#include <QColor>
#include <QTextEdit>

namespace edits {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Plain text, paragraphs separated by CR LF.
    QString text() const;
    void setText(const QString& text);
    QString richText() const;
    void setRichText(const QString& html);

    QString selFontName() const;
    void setSelFontName(const QString& family);
    double selFontSize() const;
    void setSelFontSize(double points);
    QColor selColor() const;
    void setSelColor(const QColor& color);
    bool selBold() const;
    void setSelBold(bool on);
    bool selItalic() const;
    void setSelItalic(bool on);
    bool selUnderline() const;
    void setSelUnderline(bool on);
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight of the selected paragraphs.
    Qt::Alignment selAlignment() const;
    void setSelAlignment(Qt::Alignment alignment);

    int selStart() const;
    int selLength() const;
    void setSel(int start, int length);
    QString selText() const;

signals:
    void change();
    void selChange();

private:
    template <class Get>
    auto uniformChar(Get get, decltype(get(QTextCharFormat())) mixed) const -> decltype(get(QTextCharFormat()));
    void textEdited();
    void cursorMoved();
    void merge(const QTextCharFormat& format);

    bool quiet_ = false;
    QString lastPlain_;
    int lastAnchor_ = -1;
    int lastPosition_ = -1;
};

}  // namespace edits
