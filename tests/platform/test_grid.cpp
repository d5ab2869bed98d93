// Grid: size, cells, headers, types, formulas, locks and row operations.

#include "platform/grid/formula.h"
#include "platform/grid/grid.h"

#include <QApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using grid::Block;
using grid::CellType;
using grid::Grid;

namespace {

// Column texts of rows 1..maxRows, joined by "," (for row-order checks).
QString columnTexts(const Grid& g, int col) {
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r) out << g.text(col, r);
    return out.join(QLatin1Char(','));
}

void fillNumbered(Grid& g, int rows) {
    g.setMaxCols(3);
    g.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
        g.setText(1, r, QString::number(r));
        g.setText(2, r, QStringLiteral("n%1").arg(r));
    }
}

}  // namespace

TEST(Grid, SizeTextsAndHeaders) {
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(2);
    EXPECT_EQ(g.maxCols(), 3);
    EXPECT_EQ(g.maxRows(), 2);
    g.setText(0, 1, QStringLiteral("45"));  // row-header column holds data
    g.setText(1, 0, QStringLiteral("Nutrient"));
    g.setText(3, 2, QStringLiteral("last"));
    g.setText(4, 1, QStringLiteral("outside"));  // ignored
    g.setText(1, 3, QStringLiteral("outside"));  // ignored
    EXPECT_EQ(g.text(0, 1), "45");
    EXPECT_EQ(g.text(1, 0), "Nutrient");
    EXPECT_EQ(g.text(3, 2), "last");
    EXPECT_EQ(g.text(4, 1), "");
    EXPECT_EQ(g.text(1, 3), "");

    // Shrinking drops the cells beyond; growing again brings empty cells.
    g.setMaxRows(1);
    g.setMaxRows(2);
    EXPECT_EQ(g.text(3, 2), "");
    g.setText(3, 2, QStringLiteral("back"));
    g.setMaxCols(2);
    g.setMaxCols(3);
    EXPECT_EQ(g.text(3, 2), "");

    // MaxCols 0 drops every data column with texts, headers, formats, widths
    // and spans; the row-header column stays.
    g.setText(2, 1, QStringLiteral("x"));
    g.setBackColor(2, 1, Qt::red);
    g.setColWidth(2, 3000);
    g.addCellSpan(1, 1, 2, 1);
    g.setMaxCols(0);
    EXPECT_EQ(g.maxCols(), 0);
    g.setMaxCols(3);
    EXPECT_EQ(g.text(1, 0), "");
    EXPECT_EQ(g.text(2, 1), "");
    EXPECT_NE(g.backColor(2, 1), QColor(Qt::red));
    EXPECT_EQ(g.colWidth(2), g.colWidth(3));
    EXPECT_EQ(g.text(0, 1), "45");
}

TEST(Grid, TwoHeaderRowsWithSpans) {
    Grid g;
    g.resize(600, 300);
    g.setColHeaderRows(2);
    g.setMaxCols(4);
    g.setMaxRows(2);
    g.setText(2, grid::HeaderRow, QStringLiteral("Wellness"));
    g.setText(3, grid::HeaderRow, QStringLiteral("Wellness"));
    g.setText(2, grid::HeaderRow2, QStringLiteral("Feel Well"));
    g.setText(3, grid::HeaderRow2, QStringLiteral("Hours Sleep"));
    g.addCellSpan(2, grid::HeaderRow, 2, 1);
    g.addCellSpan(4, grid::HeaderRow, 1, 2);  // one caption over both header rows
    g.setText(4, grid::HeaderRow, QStringLiteral("Water"));
    EXPECT_EQ(g.colHeaderRows(), 2);
    EXPECT_EQ(g.text(3, grid::HeaderRow2), "Hours Sleep");
    g.show();
    QApplication::processEvents();

    const QRect group = g.cellRect(2, grid::HeaderRow);
    EXPECT_EQ(group, g.cellRect(3, grid::HeaderRow));
    EXPECT_EQ(group.width(), g.cellRect(2, grid::HeaderRow2).width() + g.cellRect(3, grid::HeaderRow2).width());
    const QRect tall = g.cellRect(4, grid::HeaderRow);
    EXPECT_EQ(tall, g.cellRect(4, grid::HeaderRow2));
    EXPECT_EQ(tall.height(), group.height() + g.cellRect(2, grid::HeaderRow2).height());
    // The data rows start below both header rows.
    EXPECT_GE(g.cellRect(2, 1).top(), tall.bottom());
}

TEST(Grid, WidthsInTwipsAndCharacters) {
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(1);
    g.setColWidth(1, 750);
    EXPECT_DOUBLE_EQ(g.colWidthChars(1), 6.25);
    g.setColWidthChars(2, 12);
    EXPECT_DOUBLE_EQ(g.colWidth(2), 1440);
    g.setColWidth(0, 0);
    g.setColWidth(3, 0);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.cellRect(2, 1).width(), 96);  // 1440 twips at 15 twips a pixel
    EXPECT_TRUE(g.cellRect(3, 1).width() <= 0 || g.cellRect(3, 1).isEmpty());
    EXPECT_TRUE(g.cellRect(0, 1).isEmpty() || g.cellRect(0, 1).width() <= 0);
    g.setRowHeight(grid::HeaderRow, 300);
    EXPECT_DOUBLE_EQ(g.rowHeight(grid::HeaderRow), 300);

    // Text widths in twips, in the grid's font, for plain and other text.
    for (const QString& t : {QStringLiteral("Calories Burned"), QStringLiteral("2024-01-01"), QString::fromUtf8("Ünïcødé €")}) {
        const double exact = QFontMetricsF(g.font()).horizontalAdvance(t) * 15;
        EXPECT_NEAR(g.textWidth(t), exact, exact * 0.03) << t.toStdString();
    }
    EXPECT_EQ(g.textWidth(QString()), 0);
}

TEST(Grid, CellTypesAndLists) {
    Grid g;
    g.setMaxCols(6);
    g.setMaxRows(1);
    EXPECT_EQ(g.cellType(1, 1), CellType::Text);
    g.setTextCell(1, 1, 30);
    g.setIntegerCell(2, 1);
    g.setFloatCell(3, 1, 1);
    g.setMaskCell(4, 1, QStringLiteral("99:99:99"), QStringLiteral("00:00:00"));
    g.setListCell(5, 1, QStringLiteral("\tEasy\tHard\t"));
    g.setCheckBoxCell(6, 1);
    EXPECT_EQ(g.maxLength(1, 1), 30);
    EXPECT_EQ(g.cellType(2, 1), CellType::Integer);
    EXPECT_EQ(g.decimals(3, 1), 1);
    EXPECT_EQ(g.text(4, 1), "00:00:00");  // an empty masked cell takes its default
    EXPECT_EQ(g.listItems(5, 1), QStringList({"", "Easy", "Hard"}));
    EXPECT_EQ(g.cellType(6, 1), CellType::CheckBox);
    // Changing the type keeps the text.
    g.setText(2, 1, QStringLiteral("12"));
    g.setCellType(2, 1, CellType::Text);
    EXPECT_EQ(g.text(2, 1), "12");
    // A block of static cells.
    g.setCellType(Block(1, 1, 3, 1), CellType::Static);
    EXPECT_EQ(g.cellType(3, 1), CellType::Static);
    EXPECT_FALSE(g.isCellEditable(1, 1));
}

TEST(Grid, FormulasFollowTheirCells) {
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setText(2, 1, QStringLiteral("10"));
    g.setText(2, 2, QStringLiteral("4"));
    struct Case {
        const char* formula;
        const char* shown;
    };
    const Case cases[] = {
        {"B1*B2", "40"},      {"(B1+2)/B2", "3"},   {"-B1 + $B$2", "-6"}, {"B1/4", "2.5"},
        {"b1-b2*2", "2"},     {"B1/B3", "#DIV/0!"}, {"B1+", "#NAME?"},   {"Z9", "#REF!"},
        {"=B1+1", "11"},  // a leading "=" is dropped
    };
    for (const Case& c : cases) {
        g.setFormula(3, 1, QString::fromLatin1(c.formula));
        EXPECT_EQ(g.text(3, 1), QString::fromLatin1(c.shown)) << c.formula;
    }
    EXPECT_EQ(g.formula(3, 1), "B1+1");
    EXPECT_TRUE(g.hasFormula(3, 1));

    // Results follow the cells they name, and formulas may name formulas.
    g.setFormula(3, 1, QStringLiteral("B1*B2"));
    g.setFormula(3, 2, QStringLiteral("C1/2"));
    g.setText(2, 2, QStringLiteral("5"));
    EXPECT_EQ(g.text(3, 1), "50");
    EXPECT_EQ(g.text(3, 2), "25");
    // A cycle shows as an error instead of hanging.
    g.setFormula(2, 3, QStringLiteral("C3"));
    g.setFormula(3, 3, QStringLiteral("B3+1"));
    EXPECT_EQ(g.text(3, 3), "#CYCLE!");
    // Writing a text replaces the formula; an empty formula clears it.
    g.setText(3, 3, QStringLiteral("7"));
    EXPECT_FALSE(g.hasFormula(3, 3));
    EXPECT_EQ(g.text(2, 3), "7");
    g.setFormula(2, 3, QString());
    EXPECT_FALSE(g.hasFormula(2, 3));
}

TEST(Grid, FormulasFollowTheRowsTheyName) {
    Grid g;
    fillNumbered(g, 5);  // column A holds 1..5
    g.setFormula(3, 5, QStringLiteral("A1+A4*2"));
    EXPECT_EQ(g.text(3, 5), "9");
    g.insertRows(2);  // A4 becomes A5, the formula moves to row 6
    EXPECT_EQ(g.formula(3, 6), "A1+A5*2");
    EXPECT_EQ(g.text(3, 6), "9");
    g.deleteRows(1);
    EXPECT_EQ(g.formula(3, 5), "A0+A4*2");
    EXPECT_EQ(g.text(3, 5), "#REF!");  // a named row was deleted
    g.setFormula(3, 5, QStringLiteral("A2*10+2e1"));  // "2e1" is a number, no cell
    g.swapRows(2, 3);
    EXPECT_EQ(g.formula(3, 5), "A3*10+2e1");
    g.moveRows(3, 3, 1);
    EXPECT_EQ(g.formula(3, 5), "A1*10+2e1");
    EXPECT_EQ(g.text(3, 5), "40");
}

TEST(Grid, FormulaNamesAndSyntax) {
    EXPECT_EQ(grid::formula::columnNumber(QStringLiteral("A")), 1);
    EXPECT_EQ(grid::formula::columnNumber(QStringLiteral("AA")), 27);
    EXPECT_EQ(grid::formula::columnName(28), "AB");
    EXPECT_TRUE(grid::formula::isValid(QStringLiteral("(A1+2.5e1)*-C3")));
    EXPECT_FALSE(grid::formula::isValid(QStringLiteral("A1 B2")));
    EXPECT_FALSE(grid::formula::isValid(QStringLiteral("(A1")));
}

TEST(Grid, FormulaTextIsReadToItsEnd) {
    using grid::formula::Error;
    const auto noCells = [](int, int) { return grid::formula::Value{}; };
    // Text after an error value still counts: the formula as a whole is unusable.
    struct Case {
        const char* formula;
        Error error;
    };
    const Case cases[] = {{"1/0)", Error::Syntax},     {"1/0", Error::DivideByZero}, {"1/0 2", Error::Syntax},
                          {"A0 junk", Error::Syntax},  {"(1/0)*2", Error::DivideByZero}, {"1/A1 junk", Error::Syntax}};
    for (const Case& c : cases)
        EXPECT_EQ(grid::formula::evaluate(QString::fromLatin1(c.formula), noCells).error, c.error) << c.formula;
    // Checking a formula reads it, it does not work it out.
    EXPECT_FALSE(grid::formula::isValid(QStringLiteral("1/A1 junk")));
    EXPECT_FALSE(grid::formula::isValid(QStringLiteral("1/0)")));
    EXPECT_TRUE(grid::formula::isValid(QStringLiteral("1/A1")));
    EXPECT_TRUE(grid::formula::isValid(QStringLiteral("1/0")));
}

TEST(Grid, FormulaNestingHasALimit) {
    const auto cells = [](int, int) { return grid::formula::Value{3, grid::formula::Error::None}; };
    // Moderate nesting works; tens of thousands of brackets or signs are a
    // syntax error instead of a stack overflow.
    const QString fifty = QString(50, u'(') + QStringLiteral("A1+1") + QString(50, u')');
    EXPECT_EQ(grid::formula::evaluate(fifty, cells).number, 4);
    EXPECT_TRUE(grid::formula::isValid(fifty));
    for (const QString& deep : {QString(30000, u'('), QString(30000, u'(') + u'1' + QString(30000, u')'),
                                QString(30000, u'-') + u'1', QStringLiteral("1+") + QString(30000, u'+') + u'1'}) {
        EXPECT_EQ(grid::formula::evaluate(deep, cells).error, grid::formula::Error::Syntax) << deep.size();
        EXPECT_FALSE(grid::formula::isValid(deep));
    }
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.setFormula(1, 1, QString(30000, u'(') + u'1' + QString(30000, u')'));
    EXPECT_EQ(g.text(1, 1), "#NAME?");
}

TEST(Grid, LocksProtectionAndEnabling) {
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    EXPECT_TRUE(g.protect());
    EXPECT_TRUE(g.isCellEditable(1, 1));
    EXPECT_FALSE(g.isCellEditable(1, 0));  // header cells are never edited
    g.setLocked(1, 1, true);
    EXPECT_TRUE(g.isLocked(1, 1));
    EXPECT_FALSE(g.isCellEditable(1, 1));
    g.setProtect(false);
    EXPECT_TRUE(g.isCellEditable(1, 1));
    g.setProtect(true);
    g.setLocked(Block(1, 1, 2, 1), false);
    EXPECT_TRUE(g.isCellEditable(1, 1));
    g.setEnabled(false);
    EXPECT_FALSE(g.isCellEditable(2, 1));
}

TEST(Grid, RowOperationsMoveWholeRows) {
    struct Case {
        const char* name;
        std::function<void(Grid&)> op;
        const char* col1;
    };
    const Case cases[] = {
        {"insert after row 2", [](Grid& g) { g.insertRows(3); }, "1,2,,3,4,5"},
        {"insert at the end", [](Grid& g) { g.insertRows(6, 2); }, "1,2,3,4,5,,"},
        {"delete two", [](Grid& g) { g.deleteRows(2, 2); }, "1,4,5"},
        {"swap", [](Grid& g) { g.swapRows(1, 5); }, "5,2,3,4,1"},
        {"move block up", [](Grid& g) { g.moveRows(3, 4, 2); }, "1,3,4,2,5"},
        {"move block down", [](Grid& g) { g.moveRows(1, 2, 2); }, "3,1,2,4,5"},
        {"move past the end stops at the end", [](Grid& g) { g.moveRows(1, 1, 9); }, "2,3,4,5,1"},
        {"copy a row", [](Grid& g) { g.copyRow(2, 4); }, "1,2,3,2,5"},
        {"clear a row", [](Grid& g) { g.clearRow(3); }, "1,2,,4,5"},
        {"delete beyond the end does nothing", [](Grid& g) { g.deleteRows(6); }, "1,2,3,4,5"},
    };
    for (const Case& c : cases) {
        Grid g;
        fillNumbered(g, 5);
        c.op(g);
        EXPECT_EQ(columnTexts(g, 1), QString::fromLatin1(c.col1)) << c.name;
    }

    // Types, colours and formulas travel with their rows.
    Grid g;
    fillNumbered(g, 3);
    g.setIntegerCell(3, 1);
    g.setBackColor(3, 1, Qt::yellow);
    g.setFormula(3, 1, QStringLiteral("A1*2"));
    g.moveRows(1, 1, 3);
    EXPECT_EQ(g.cellType(3, 3), CellType::Integer);
    EXPECT_EQ(g.backColor(3, 3), QColor(Qt::yellow));
    EXPECT_EQ(g.formula(3, 3), "A3*2");  // the cell it names moved along
    EXPECT_EQ(g.text(3, 3), "2");
    EXPECT_EQ(g.cellType(3, 1), CellType::Text);
    g.copyRow(3, 2);
    EXPECT_EQ(g.formula(3, 2), "A3*2");
    g.deleteRows(2, 2);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_FALSE(g.hasFormula(3, 1));
}

TEST(Grid, ActiveCellAndSelection) {
    Grid g;
    fillNumbered(g, 6);
    EXPECT_EQ(g.activeRow(), 0);
    g.setActiveCell(2, 4);
    EXPECT_EQ(g.activeCol(), 2);
    EXPECT_EQ(g.activeRow(), 4);
    // Without a marked block the selection is the active cell.
    EXPECT_EQ(g.selTop(), 4);
    EXPECT_EQ(g.selBottom(), 4);
    g.selectRows(2, 3);
    EXPECT_EQ(g.selTop(), 2);
    EXPECT_EQ(g.selBottom(), 3);
    EXPECT_EQ(g.selection().col, 0);
    EXPECT_EQ(g.selection().col2, 3);
    g.setSelection(Block(1, 5, 2, 9));  // clipped to the rows there are
    EXPECT_EQ(g.selBottom(), 6);
    // Rows added while the view has not caught up are there at once.
    g.setMaxRows(8);
    g.setActiveCell(1, 8);
    EXPECT_EQ(g.activeRow(), 8);
    g.clearSelection();
    EXPECT_EQ(g.selTop(), 8);
}

TEST(Grid, TextTipsComeFromTheFetchHandler) {
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.setText(1, 1, QStringLiteral("Distance"));
    g.setFormula(2, 1, QStringLiteral("3*4"));
    EXPECT_FALSE(g.textTip(1, 1).has_value());  // tips are off
    g.setTextTips(grid::TipMode::FloatingWithFocus, 250, QFont(QStringLiteral("Arial"), 11), QColor(255, 255, 192),
                  QColor(0, 0, 128));
    EXPECT_EQ(g.textTip(1, 1).value_or(QString()), "Distance");
    g.setTextTipFetch([&g](int col, int row, Grid::Tip& tip) {
        tip.show = true;
        if (g.hasFormula(col, row)) tip.text = QStringLiteral("Formula =") + g.formula(col, row);
    });
    EXPECT_EQ(g.textTip(2, 1).value_or(QString()), "Formula =3*4");
    EXPECT_EQ(g.textTip(1, 1).value_or(QString()), "Distance");
    g.setTextTipFetch([](int, int, Grid::Tip& tip) { tip.show = false; });
    EXPECT_FALSE(g.textTip(1, 1).has_value());
}
