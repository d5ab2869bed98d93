/*
 * Evaluates arithmetic cell formulas with a recursive-descent parser, and rewrites the row numbers
 * in their cell names when rows move. Parser reads the text once from left to right through one
 * shared cursor. expr handles + and -, term handles * and /, and factor handles signs, brackets,
 * numbers and cell names, so * binds tighter than + and each level folds to the left. Errors
 * travel inside Value instead of stopping the parse, and combine decides which one survives.
 * evaluate runs the parser with a cell lookup, while isValid runs it with none so that only the
 * syntax is judged.
 */
#include "platform/grid/formula.h"

#include <cmath>

namespace grid::formula {

namespace {

// Brackets and signs nest at most this deep; deeper text is a syntax error
// rather than a recursion that runs out of stack.
constexpr int MaxNesting = 100;

// Keeps a reference to the caller's text, not a copy, so the text must outlive the parser;
// evaluate and isValid each use it within a single expression. pos_ is the one cursor that every
// method advances, and depth_ counts the signs and brackets open at once.
class Parser {
public:
    Parser(const QString& text, const CellValue* cells) : s_(text), cells_(cells) {}

    // Example: "1+2 3" parses 1+2 and stops before the 3, because after 2 neither term nor expr
    // finds an operator; pos_ is then not at the end, so the result is a syntax error.
    Value run() {
        Value v = expr();
        skipBlanks();
        // Text left over makes the whole formula unusable, whatever the value
        // before it came to (an error value included).
        if (pos_ != s_.size()) return {0, Error::Syntax};
        return v;
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }
    // Skips blanks whether or not the character matches, so blanks may stand around every operator
    // and bracket; pos_ passes the character only on a match.
    bool take(QChar c) {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // An error wins over a value, the first error over later ones, except that
    // a syntax error always wins (the formula as a whole is unusable).
    static Value combine(const Value& a, const Value& b, double result) {
        // Example: #DIV/0! on the left and a syntax error on the right give Syntax; #REF! on the
        // left and #DIV/0! on the right keep #REF!.
        if (a.error == Error::Syntax || b.error == Error::Syntax) return {0, Error::Syntax};
        if (!a.ok()) return a;
        if (!b.ok()) return b;
        return {result, Error::None};
    }

    // Lowest precedence: a sum of terms folded to the left, so 8-2-1 is (8-2)-1 = 3.
    Value expr() {
        Value left = term();
        for (;;) {
            if (take('+')) {
                const Value right = term();
                left = combine(left, right, left.number + right.number);
            } else if (take('-')) {
                const Value right = term();
                left = combine(left, right, left.number - right.number);
            } else {
                return left;
            }
        }
    }

    // Products of factors, folded to the left: 6/3*2 is (6/3)*2 = 4.
    Value term() {
        Value left = factor();
        for (;;) {
            if (take('*')) {
                const Value right = factor();
                left = combine(left, right, left.number * right.number);
            } else if (take('/')) {
                // When both sides are numbers and a lookup is present, a zero divisor becomes
                // DivideByZero. Otherwise a zero divisor gives the value 0, so combine only passes
                // on errors that are already there.
                const Value right = factor();
                // Without cells (only checking the text) there is nothing to divide by.
                if (cells_ && left.ok() && right.ok() && right.number == 0) left = {0, Error::DivideByZero};
                else left = combine(left, right, right.number != 0 ? left.number / right.number : 0);
            } else {
                return left;
            }
        }
    }

    Value factor() {
        skipBlanks();
        // Reaching the end of the text where an operand is needed, as after a trailing "+", is a
        // syntax error.
        if (pos_ >= s_.size()) return {0, Error::Syntax};
        const QChar c = s_[pos_];
        // Each sign or opening bracket takes one nesting level while its operand is parsed: "--1"
        // and "((1))" use two each, and "--1" comes to -(-1) = 1.
        if (c == '-' || c == '+' || c == '(') {
            if (depth_ >= MaxNesting) {
                pos_ = s_.size();  // nothing after this can make the formula usable
                return {0, Error::Syntax};
            }
            ++pos_;
            ++depth_;
            Value v;
            if (c == '(') {
                v = expr();
                // A missing ')' turns whatever the inside came to, an error value included, into
                // Syntax.
                if (!take(')')) v = {0, Error::Syntax};
            } else {
                v = factor();
                // "+" leaves the value as it is. "-" negates only the number, so an error value
                // keeps its error.
                if (c == '-') v.number = -v.number;
            }
            --depth_;
            return v;
        }
        // ".5" and "5." both start here.
        if (c.isDigit() || c == '.') return number();
        // A letter or "$" starts a cell name; any other character is a syntax error.
        if (c.isLetter() || c == '$') return reference();
        return {0, Error::Syntax};
    }

    Value number() {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == '.')) ++pos_;
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            qsizetype p = pos_ + 1;
            if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
            if (p < s_.size() && s_[p].isDigit()) {
                pos_ = p;
                while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
            }
        }
        bool ok = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok) return {0, Error::Syntax};
        return {v, Error::None};
    }

    // Reads an optional "$", ASCII letters, an optional "$", then digits. A non-ASCII letter stops
    // the letter run. Letters that make no column (none, or more than three) or missing row digits
    // give Syntax. Row 0 gives BadReference: "A0" is what remapRows writes for a row that is gone.
    Value reference() {
        if (s_[pos_] == '$') ++pos_;
        const qsizetype lettersStart = pos_;
        while (pos_ < s_.size() && s_[pos_].isLetter() && s_[pos_].unicode() < 128) ++pos_;
        const QString letters = s_.mid(lettersStart, pos_ - lettersStart);
        if (pos_ < s_.size() && s_[pos_] == '$') ++pos_;
        const qsizetype digitsStart = pos_;
        while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
        const QString digits = s_.mid(digitsStart, pos_ - digitsStart);
        const int col = columnNumber(letters);
        bool ok = false;
        const int row = digits.toInt(&ok);
        if (col <= 0 || !ok) return {0, Error::Syntax};
        if (row <= 0) return {0, Error::BadReference};
        // Without a lookup a cell name counts as 0 with no error, so checking the text never reads
        // a cell.
        if (!cells_) return {0, Error::None};
        return (*cells_)(col, row);
    }

    // A reference to the caller's string.
    const QString& s_;
    // Null when only the syntax is checked.
    const CellValue* cells_;
    qsizetype pos_ = 0;
    // Levels open now, held to MaxNesting by factor.
    int depth_ = 0;
};

}  // namespace

// Only finite results count as numbers: an overflow such as 1e308*10, which comes to infinity,
// shows as #DIV/0!.
Value evaluate(const QString& formula, const CellValue& cellValue) {
    Value v = Parser(formula, &cellValue).run();
    if (v.ok() && !std::isfinite(v.number)) v = {0, Error::DivideByZero};
    return v;
}

// Errors other than Syntax, such as #REF! for a name with row 0, still count as valid text.
bool isValid(const QString& formula) {
    return Parser(formula, nullptr).run().error != Error::Syntax;
}

// Copies the text one character at a time and rewrites only the row part of cell names. A number
// is copied whole first, its exponent included, so the "e" of an exponent is never read as a
// column. Example: with newRow mapping 3 to 5, "$B$3*2e3" becomes "$B$5*2e3". When row 3 is gone
// (0) it becomes "$B$0". A negative new row is written as 0.
QString remapRows(const QString& formula, const std::function<int(int row)>& newRow) {
    QString out;
    qsizetype i = 0;
    const qsizetype n = formula.size();
    auto isAsciiLetter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    while (i < n) {
        const QChar c = formula[i];
        if (c.isDigit() || c == '.') {
            // A number, with its exponent: "2e5" names no cell.
            const qsizetype start = i;
            while (i < n && (formula[i].isDigit() || formula[i] == '.')) ++i;
            if (i < n && (formula[i] == 'e' || formula[i] == 'E')) {
                qsizetype p = i + 1;
                if (p < n && (formula[p] == '+' || formula[p] == '-')) ++p;
                if (p < n && formula[p].isDigit()) {
                    i = p;
                    while (i < n && formula[i].isDigit()) ++i;
                }
            }
            out += formula.mid(start, i - start);
            continue;
        }
        if (c == '$' || isAsciiLetter(c)) {
            const qsizetype start = i;
            if (formula[i] == '$') ++i;
            const qsizetype letters = i;
            while (i < n && isAsciiLetter(formula[i])) ++i;
            const qsizetype lettersEnd = i;
            QString head = formula.mid(start, i - start);
            if (i < n && formula[i] == '$') head += formula[i++];
            const qsizetype digits = i;
            while (i < n && formula[i].isDigit()) ++i;
            bool ok = false;
            const int row = formula.mid(digits, i - digits).toInt(&ok);
            // A run of letters that makes no column, or that has no row digits, is copied
            // unchanged: "ABCD1" stays as it is, because columnNumber gives 0 for four letters.
            if (ok && columnNumber(formula.mid(letters, lettersEnd - letters)) > 0) {
                const int to = newRow(row);
                out += head + QString::number(std::max(0, to));
            } else {
                out += formula.mid(start, i - start);
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString errorText(Error error) {
    switch (error) {
    case Error::None: return {};
    case Error::Syntax: return QStringLiteral("#NAME?");
    case Error::DivideByZero: return QStringLiteral("#DIV/0!");
    case Error::BadReference: return QStringLiteral("#REF!");
    case Error::Cycle: return QStringLiteral("#CYCLE!");
    }
    return {};
}

// Counts in base 26 with digits 1 to 26: "AA" is 1*26+1 = 27, and "ZZZ" = 18278 is the largest
// name. Lower-case letters count as upper-case ones.
int columnNumber(const QString& letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (const QChar c : letters) {
        const QChar u = c.toUpper();
        if (u < 'A' || u > 'Z') return 0;
        n = n * 26 + (u.unicode() - 'A' + 1);
    }
    return n;
}

// Inverse of columnNumber. For 28: rest 1 gives "B" and col becomes 1; rest 0 then gives "A", so
// the name is "AB". Zero or less gives an empty name.
QString columnName(int col) {
    QString name;
    while (col > 0) {
        const int rest = (col - 1) % 26;
        name.prepend(QChar('A' + rest));
        col = (col - 1) / 26;
    }
    return name;
}

}  // namespace grid::formula
