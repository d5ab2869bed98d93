#pragma once
// Number box: a line edit that takes a decimal number ("." as the decimal
// point) or stays empty (Null).
//
// change() runs on every keystroke that alters the text and on every value set
// from code (setValue, setText, setNull), also when the value is the same
// (platform/controlevents.h).
//
// A number outside the range is never cut to fit. When the athlete leaves the
// box with one, by Enter or by moving to another field (Tab, an access key, a
// click into another field), the box refuses it: a message names the range
// (rangeMessage, information titled "Message") and the box takes the focus
// back with the typed text selected for correction. Enter so refused never
// reaches the window's default button. A click on a button leaves the text as
// typed: the button's own handler checks the boxes it saves (refuse()), so a
// Cancel or a close still works. Values set from code are shown as they are.
//
// value() is always a finite number within the range, whatever the text: a
// text beyond it (400 digits typed, a calculation's result set from code)
// reads as the nearer limit. Whatever stores a box's value checks fits() (or
// refuse()) first rather than storing the limit in its place.

#include <QLineEdit>

namespace edits {

// "Waist takes a number from 0 to 120." (numbers in their regional form): the
// one wording of every number refused for its range.
QString rangeMessage(const QString& caption, double minimum, double maximum);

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

    // What a refusal calls the box: the caption set here, else the text of
    // the label whose buddy the box is (without its access key), else "This box".
    QString caption() const;
    void setCaption(const QString& caption) { caption_ = caption; }

    // True when the box fits. Otherwise tells the athlete the box's range and
    // puts the focus in the box with its text selected; nothing else happens.
    bool refuse();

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
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateValidator();
    void refuseOnLeaving();

    QString caption_;
    bool refusing_ = false;
    Qt::FocusReason leftBy_ = Qt::OtherFocusReason;
    double min_ = -1e15;
    double max_ = 1e15;
    int decimals_ = -1;
    bool selectAll_ = false;
    bool quiet_ = false;
};

}  // namespace edits
