#pragma once
// Spreadsheet grid: the table control of the forms.
//
// Addressing
//   Cells are addressed (col, row), both counted from 1 for data. Column 0 is
//   the row-header column (it may hold data, e.g. a value the form reads back,
//   and is hidden with width 0). Row 0 is the column-header row; a grid with
//   two column-header rows (setColHeaderRows(2)) addresses its first (top)
//   header row as HeaderRow (0) and the second as HeaderRow2 (-1).
//   text(col, row) is the text as shown: a formula cell gives its result.
//
// Size
//   setMaxCols(n) / setMaxRows(n) give n data columns / rows; shrinking drops
//   the cells beyond, growing adds empty ones. setMaxCols(0) drops every data
//   column with its cells, formats, header texts, widths and spans.
//   Large fills are cheap: the cells live in plain vectors and the view is
//   refreshed once after the calling code returns to the event loop.
//
// Events (Qt signals; connect handlers directly)
//   click(col, row)      mouse click on a cell or header cell (row < 1 for a
//                        header row, col 0 for the row-header column).
//   dblClick(col, row)   double click, likewise.
//   keyDown(key, mods)   every key pressed while the grid (or its cell editor)
//                        has the focus, before the grid acts on it; `key` is a
//                        Qt::Key and may be set to 0 to swallow the key.
//   keyPress(keyAscii)   every character typed, before it reaches a cell; set
//                        it to 0 to swallow it, or to another code to replace
//                        it. A handler may change the cell's type first (the
//                        character then goes into the cell of the new type).
//   editMode(col, row, mode, changeMade)
//                        mode 1 when editing of a cell starts (changeMade false),
//                        mode 0 when it ends; changeMade tells whether the
//                        user changed the text.
//   change(col, row)     the user changed a cell: an edit ended with a change,
//                        a list item was picked, a check box was toggled.
//   Writes from code (setText, setFormula, the row operations, setMaxRows ...)
//   raise none of these events, as the classic grid did: its Change and
//   EditMode report the user's edits only. Formula results follow every change
//   of the cells they name, whoever made it.
//
// Editing
//   A data cell can be edited unless it is static text or a locked cell of a
//   protected sheet (cells start unlocked, the sheet starts protected), and
//   the grid is enabled. F2 or a typed character starts editing the active
//   cell, Enter or a move to another cell ends it, Esc drops it.
//   A number typed into an integer, float or number cell outside its range
//   (or a text there that is no number) is refused aloud, never cut: when the
//   athlete ends the edit by Enter, Tab, a move to another cell, an access key
//   or a click anywhere else in the window, or closes the window, a message
//   names the range under the column's header caption ("Reps takes a number
//   from 0 to 9999.", "This cell" without a caption) and the editor stays open
//   with the typed text selected for correction; the key, the access key, the
//   click or the close does nothing else, so a Save never stores the old value
//   in its place and no window goes with the number unsaid. Nothing is
//   written and no Change is raised; Esc drops the edit. A text the cell
//   takes is written as the window closes, before the window's own close
//   handling runs (which may save it), as an access key writes it before its
//   button acts. When code changes
//   the rows or the columns, ends the edit itself or hides the grid, the edit
//   cannot wait: it is dropped, the cell keeps its text, and the message says
//   so. A text the cell held before the edit is never refused.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace grid {

constexpr int HeaderRow = 0;    // the (first) column-header row
constexpr int HeaderRow2 = -1;  // the second column-header row
constexpr int TwipsPerChar = 120;  // the "character" width unit

enum class CellType {
    Text,      // editable text, optionally with a maximum length (the default type)
    Static,    // read-only text
    Integer,   // whole numbers within a range
    Float,     // decimal numbers with a fixed number of decimals
    Number,    // any number
    Mask,      // text entered through a mask, e.g. a time "99:99:99"
    List,      // drop-down list, typing allowed or not
    CheckBox,  // text "1" checked, "0" unchecked
};

enum class Align { Default, Left, Right, Center };

enum class TipMode {
    Off,
    Floating,           // tip beside the pointer while it rests on a cell
    FloatingWithFocus,  // the same, only while the grid has the keyboard focus
};

// A block of cells from (col, row) to (col2, row2), both included.
struct Block {
    int col = 0, row = 0, col2 = 0, row2 = 0;
    Block() = default;
    Block(int c, int r) : col(c), row(r), col2(c), row2(r) {}
    Block(int c, int r, int c2, int r2) : col(c), row(r), col2(c2), row2(r2) {}
};

// Option bits of exportToTextFile.
enum ExportFlag : int {
    ExportColHeaders = 1,  // write the column-header rows first
    ExportRowHeaders = 2,  // write column 0 in front of the data columns
    ExportAppend = 4,      // append to an existing file instead of replacing it
    ExportShownText = 8,   // write what the cells show (formula results) rather than formulas
};

// What the cells of a column hold, for the workbook export. A cell whose text
// reads as a value of its column's kind is written as that value, with a
// number format that shows it so (a date, a time, a duration) or as a
// Yes/No value; any other text is written as text. Static text cells are
// always written as text.
enum class ValueKind {
    General,   // a plain number ("12", "-3.5", with "." or the regional decimal point) as a number
    Text,      // always text
    Date,      // the regional short date with a four-digit year, or "YYYY-MM-DD"
    DateTime,  // a date, then a time of day ("3/2/2026 9:05:00 PM", "2026-03-02 21:05:00")
    Time,      // a time of day: "9:05 PM", "9:05:00 PM", "21:05", "21:05:00"
    Duration,  // hours, minutes and seconds: "00:30:00", "125:00:00"
    YesNo,     // "True" or "False"
};

// How an export went. Converts to true when the file was written.
struct ExportResult {
    enum Status { Written, Failed, Cancelled };
    Status status = Written;
    QString error;  // why a failed export failed (also in the log)
    explicit operator bool() const { return status == Written; }
};

// The parts of an export as its progress tells them: the data rows, then, for
// a workbook, the packing of what was written into the file (with a large
// workbook a good part of the whole time).
enum class ExportStage { Rows, Packing };

// Told as an export goes: `done` of the `total` steps of the whole export and
// the part under way. Each data row is a step; a workbook's packing comes
// after them as steps of its own, through which `done` moves on by the time
// the packing is expected to take (it tells no more), reaching `total` only
// once the file is whole. Returning false cancels the export: the file is then
// left as it was (a new file is not made, nor anything half packed left).
using ExportProgress = std::function<bool(int done, int total, ExportStage stage)>;

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // ---- size
    int maxCols() const;
    void setMaxCols(int cols);
    int maxRows() const;
    void setMaxRows(int rows);
    int colHeaderRows() const;
    void setColHeaderRows(int rows);  // 1 or 2

    // ---- cell contents
    QString text(int col, int row) const;
    void setText(int col, int row, const QString& text);
    // Formula of arithmetic (+ - * / and parentheses) on numbers and cells
    // named A1-style: letter(s) for the column (A = 1) and the row number,
    // e.g. "B1*C1/60". Stored without a leading "=". An empty formula clears it.
    // When rows are inserted, deleted, swapped or moved the names follow
    // their cells (a deleted cell shows "#REF!"); copyRow copies names as they are.
    void setFormula(int col, int row, const QString& formula);
    QString formula(int col, int row) const;
    bool hasFormula(int col, int row) const;
    // A text typed by the user that begins with "=" becomes the cell's formula.
    void setAllowUserFormulas(bool allow);
    bool allowUserFormulas() const;

    // ---- cell types
    CellType cellType(int col, int row) const;
    void setCellType(int col, int row, CellType type);  // with the type's default settings
    void setCellType(const Block& block, CellType type);
    void setTextCell(int col, int row, int maxLength = 0);  // 0: no limit
    void setIntegerCell(int col, int row, qint64 min = -2147483647LL - 1, qint64 max = 2147483647LL);
    void setFloatCell(int col, int row, int decimals = 2, double min = -1e300, double max = 1e300);
    void setNumberCell(int col, int row, double min = -1e300, double max = 1e300);
    // Mask characters: 9 a digit, A a letter, X any character; others stand as
    // they are. An empty cell takes the default text.
    void setMaskCell(int col, int row, const QString& mask, const QString& defaultText = {});
    // Items in one text, each followed by a TAB; a leading TAB gives an empty
    // first item ("\tEasy\tHard\t" offers "", "Easy", "Hard").
    void setListCell(int col, int row, const QString& tabItems, bool typingAllowed = true);
    QStringList listItems(int col, int row) const;
    void setCheckBoxCell(int col, int row);
    int maxLength(int col, int row) const;
    int decimals(int col, int row) const;

    // ---- appearance
    void setBackColor(int col, int row, const QColor& color);  // invalid colour: the default
    void setBackColor(const Block& block, const QColor& color);
    QColor backColor(int col, int row) const;
    void setForeColor(int col, int row, const QColor& color);
    void setForeColor(const Block& block, const QColor& color);
    QColor foreColor(int col, int row) const;
    void setHAlign(int col, int row, Align align);
    void setHAlign(const Block& block, Align align);
    Align hAlign(int col, int row) const;
    void setHeaderBackColor(const QColor& color);
    QColor headerBackColor() const;
    // Empty header cells show the column letter (A, B, ...) and the row number.
    void setDefaultHeaderTexts(bool show);
    // Joins cells into one, anchored on (col, row); header rows and data rows.
    void addCellSpan(int col, int row, int cols, int rows);
    void removeCellSpan(int col, int row);

    // ---- geometry: widths in twips (15 to a pixel) or in characters of 120 twips
    void setColWidth(int col, double twips);  // 0 hides the column
    double colWidth(int col) const;
    void setColWidthChars(int col, double chars);
    double colWidthChars(int col) const;
    void setRowHeight(int row, double twips);  // a header row or a data row
    double rowHeight(int row) const;
    void setColsFrozen(int cols);  // leading data columns that do not scroll sideways
    int colsFrozen() const;
    // Width of a text in the grid's font, in twips; cheap enough to measure
    // every cell of a large load (plain Latin text adds up its characters).
    double textWidth(const QString& text) const;
    // Widens a column (never narrows it) until the text of every data cell
    // shows whole inside the cell's margins; returns its width in twips. With
    // rows, only data rows 1 to `rows` count.
    double fitColWidth(int col);
    double fitColWidth(int col, int rows);
    // Widens a column (never narrows it) so that a text `textTwips` wide (as
    // textWidth measures it) shows whole inside the cell's margins; returns
    // its width in twips. Lets an owner fit a column to the texts it is about
    // to place, measured once, instead of reading every cell back.
    double fitColWidthTo(int col, double textTwips);
    // Whether a data cell shows its whole text inside its margins.
    bool showsWholeText(int col, int row) const;
    // The height in pixels that shows the header rows and data rows 1 to
    // `rows` whole, with the frame, and with the horizontal scroll bar when the
    // columns are wider than the grid.
    int heightFor(int rows) const;

    // ---- locks and state
    void setLocked(int col, int row, bool locked);
    void setLocked(const Block& block, bool locked);
    bool isLocked(int col, int row) const;
    void setProtect(bool protect);
    bool protect() const;
    bool isCellEditable(int col, int row) const;
    // Suspends painting while the form rebuilds rows (resume paints once).
    void setRedraw(bool redraw);
    bool redraw() const;

    // ---- rows; every operation moves whole rows: texts, types, formats, formulas
    void insertRows(int row, int count = 1);  // new empty rows get numbers row..row+count-1
    void deleteRows(int row, int count = 1);
    void swapRows(int row1, int row2);
    // Moves rows top..bottom so that the block starts at newTop; the rows in
    // between close up on the other side. The row count stays the same.
    void moveRows(int top, int bottom, int newTop);
    void copyRow(int fromRow, int toRow);  // overwrites toRow with fromRow's cells
    void clearRow(int row);

    // ---- active cell and selection
    int activeCol() const;  // 0 when no cell is active
    int activeRow() const;  // 0 when no cell is active
    void setActiveCell(int col, int row);
    // The selected block; without a marked block, the active cell.
    Block selection() const;
    int selTop() const { return selection().row; }
    int selBottom() const { return selection().row2; }
    void setSelection(const Block& block);
    void selectRows(int top, int bottom);  // whole rows, all columns
    void clearSelection();
    // Starts (true) or ends (false) editing the active cell.
    void setEditMode(bool editing);
    bool isEditing() const;

    // ---- text tips
    struct Tip {
        bool show = true;
        QString text;  // offered: the cell's text; the handler may replace it
    };
    using TipFetch = std::function<void(int col, int row, Tip& tip)>;
    void setTextTips(TipMode mode, int delayMs, const QFont& font, const QColor& back, const QColor& fore);
    void setTextTipFetch(TipFetch fetch);
    // Tips of the texts the cells cut: over a cell too narrow for its text the
    // whole text shows, over any other cell nothing (replaces a tip fetch).
    void setCutTextTips();
    TipMode textTipMode() const;
    // The tip the grid would show over a cell (after the fetch handler);
    // nothing when tips are off or the handler declines.
    std::optional<QString> textTip(int col, int row) const;

    // ---- export; the log file receives one line per export (appended)
    // An export is written whole or not at all: into a new file beside the
    // chosen one that takes its name at the end, so a failure or a cancel
    // leaves an earlier file of that name as it was.
    // Text: cells separated by colDelim, each row ended by rowDelim; a
    // non-empty cellDelim encloses every cell.
    ExportResult exportToTextFile(const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                  const QString& rowDelim, int flags, const QString& logFile,
                                  const ExportProgress& progress = {}) const;
    // Spreadsheet workbook (the current format, whatever the name's extension)
    // of one sheet with the header rows, spans, widths and cells, each cell by
    // its column's value kind. A sheet name the format refuses (characters
    // : \ / ? * [ ], more than 31 characters, empty) is cleaned.
    ExportResult exportToSpreadsheet(const QString& fileName, const QString& sheetName, const QString& logFile,
                                     const ExportProgress& progress = {}) const;
    static QString cleanSheetName(const QString& name);
    // The kind of a data column's values (General until set; setMaxCols(0) forgets them).
    void setColValueKind(int col, ValueKind kind);
    ValueKind colValueKind(int col) const;

    // ---- for tests and printouts: where a cell is drawn, in grid coordinates
    QRect cellRect(int col, int row) const;

signals:
    void click(int col, int row);
    void dblClick(int col, int row);
    void change(int col, int row);
    void editMode(int col, int row, int mode, bool changeMade);
    void keyDown(int& key, Qt::KeyboardModifiers modifiers);
    void keyPress(int& keyAscii);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GridView;
    friend class GridHeader;
    friend class GridModel;
    friend class GridDelegate;
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace grid
