#pragma once
// Number box: a line edit that takes a decimal number ("." as the decimal
// point) or stays empty (Null).
//
// change() runs on every keystroke that alters the text and on every value set
// from code (setValue, setText, setNull), also when the value is the same
// (platform/controlevents.h). When the user leaves the box with a number
// outside the range, it is brought to the nearer limit (and change() runs);
// values set from code are shown as they are.
//
// value() is always a finite number within the range, whatever the text: a
// text beyond it (400 digits typed, a calculation's result set from code)
// reads as the nearer limit. A save checks fits() first and refuses a box
// that does not fit rather than storing the limit in its place.

#include <QLineEdit>

namespace edits {

class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    // The number shown, brought within the range; 0 (or the limit nearer to
    // 0) when the box is empty.
    double value() const;
    // True when the box is empty or its number is finite and within the range.
    bool fits() const;
    // The value as a whole number, a half going to the even neighbour.
    qint64 wholeValue() const;
    void setValue(double value);

    // An empty box stands for no value (a Null column).
    bool isNull() const { return text().trimmed().isEmpty(); }
    void setNull();

    // The text as typed; setText() takes any text and runs change().
    void setText(const QString& text);

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    void setRange(double minimum, double maximum);

    // Decimals shown for values set from code; -1 (default) shows as many as needed.
    int decimals() const { return decimals_; }
    void setDecimals(int decimals) { decimals_ = decimals; }

    // Entering the box selects its whole text, so typing replaces it.
    bool selectAllOnFocus() const { return selectAll_; }
    void setSelectAllOnFocus(bool on) { selectAll_ = on; }

signals:
    void change();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void updateValidator();
    void clampToRange();

    double min_ = -1e15;
    double max_ = 1e15;
    int decimals_ = -1;
    bool selectAll_ = false;
    bool quiet_ = false;
};

}  // namespace edits
