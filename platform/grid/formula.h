#pragma once
// Arithmetic formulas of grid cells: numbers, cell names (A1: column letters
// from A = 1, then the row number; "$" marks are allowed and ignored),
// + - * /, unary signs and parentheses. Evaluation asks the caller for the
// value of each cell named.

#include <QString>
#include <functional>

namespace grid::formula {

enum class Error { None, Syntax, DivideByZero, BadReference, Cycle };

struct Value {
    double number = 0;
    Error error = Error::None;
    bool ok() const { return error == Error::None; }
};

using CellValue = std::function<Value(int col, int row)>;

Value evaluate(const QString& formula, const CellValue& cellValue);
// True when the formula parses (cells are not looked up, nothing is divided).
// Brackets and signs nest at most 100 deep: deeper is a syntax error.
bool isValid(const QString& formula);
// The text a cell shows for an error ("#DIV/0!", ...).
QString errorText(Error error);
// The formula with its cell names following moved rows: newRow maps a row
// number to its new number, or to 0 when the row is gone (the name then
// points nowhere and the formula shows "#REF!").
QString remapRows(const QString& formula, const std::function<int(int row)>& newRow);
// Column number of a column name ("A" -> 1, "AA" -> 27); 0 when not a name.
int columnNumber(const QString& letters);
QString columnName(int col);

}  // namespace grid::formula
