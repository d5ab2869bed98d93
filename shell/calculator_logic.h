#pragma once
// The pocket calculator's arithmetic, apart from its window: the key-by-key
// state machine, the unit conversions and the display texts.

#include <QString>
#include <QStringList>

namespace calc {

// The conversions of the calculator's list, in list order.
QStringList conversionNames();
// Converts x by list entry `entry` (0 to 17); NaN for an unknown entry.
double convert(int entry, double x);

// A display text read as a number in the regional format (`sep` is the
// decimal separator): "12." is 12. False for "", a lone "-" and other non-numbers.
bool parseNumber(const QString& text, const QString& sep, double* value);
// A number's plain text with the regional separator and no trailing separator
// (15 significant digits; very large and very small numbers in E notation).
QString plainText(double value, const QString& sep);
// A result as the display shows it: rounded to 4 decimals, halves to even.
QString resultText(double value, const QString& sep);

// One calculator: the display and what the keys so far have set up.
class Engine {
public:
    enum class Input { None, Nums, Ops, Neg, ClearEntry };
    enum class Outcome { Done, DivideByZero };

    // An empty separator (no regional setting) is taken as ".".
    explicit Engine(QString sep = QStringLiteral("."));

    QString display() const { return display_; }
    QString separator() const { return sep_; }
    int conversion() const { return conversion_; }  // -1 when none is selected
    int operandCount() const { return operandCount_; }
    Input input() const { return input_; }
    QChar pendingOperator() const { return pending_; }

    void digit(int d);
    void decimal();
    // o is one of '/', '+', 'x', '-', '='.
    Outcome op(QChar o);
    void percent();
    void cancel();
    void cancelEntry();
    // Converts the number shown by list entry `entry` and keeps the entry
    // selected; a display that is no number stays as it is (false).
    bool selectConversion(int entry);
    void clearConversion() { conversion_ = -1; }
    void backspace();

private:
    // An operand holds either a display text or a computed number.
    struct Operand {
        bool isText = false;
        QString text;
        double number = 0;
    };
    bool valueOf(const Operand& o, double* v) const;
    static Operand fromText(const QString& t) { return {true, t, 0}; }
    static Operand fromNumber(double v) { return {false, {}, v}; }

    QString sep_;
    QString display_;
    Operand first_, second_;
    bool fractionEntry_ = false;
    int operandCount_ = 0;
    Input input_ = Input::None;
    QChar pending_ = u' ';
    QString readoutCopy_;
    int conversion_ = -1;
};

}  // namespace calc
