#pragma once
// Masked box: a line edit whose text follows a mask such as "##:##:##",
// "##:##" or "##:## *M".
//
// Mask characters: # and 9 a digit, ? a letter, * a letter shown in capitals
// (the A or P of "##:## *M"), A a letter or digit, & any character, \ makes the
// next character literal. Every other character is a literal shown as it is.
//
// text() is what the box shows: literals in place and a blank in every
// position not filled ("01:  :  "). rawText() holds only the input positions,
// blanks included ("0930A" for "09:30 AM"). setText() takes either form: each
// character goes to the next position that accepts it, literals of the text
// that match the mask are skipped, a blank leaves its position empty, and
// characters that fit nowhere are dropped ("0645AM" shows "06:45 AM").
//
// change() runs on every edit by the user and on every setText() from code,
// also with the text already shown (platform/controlevents.h).

#include <QLineEdit>
#include <QList>

namespace edits {

class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);
    explicit MaskedEdit(const QString& mask, QWidget* parent = nullptr);

    QString mask() const { return mask_; }
    void setMask(const QString& mask);

    QString text() const;
    void setText(const QString& text);
    QString rawText() const;

signals:
    void change();

private:
    enum class Kind { Literal, Digit, Letter, AlphaNumeric, Any };
    struct Position {
        Kind kind;
        QChar literal;
        int letterCase;  // 1 upper, -1 lower, 0 as typed
    };
    static bool accepts(const Position& position, QChar c);
    QString formatted(const QString& text) const;

    QString mask_;
    QList<Position> positions_;
    bool quiet_ = false;
};

}  // namespace edits
