#pragma once
// Inside of the grid: the table model over the store, the cell delegate
// (painting and editors), the multi-row column header, the table view and the
// grid's private state. Not for forms: they use grid.h.

#include "platform/grid/grid.h"
#include "platform/grid/gridstore.h"

#include <QAbstractTableModel>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <map>
#include <optional>

class QLabel;
class QLineEdit;

namespace grid {

class GridView;
class GridHeader;

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(Grid::Private* d) : d_(d) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

private:
    Grid::Private* d_;
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(Grid::Private* d, QObject* parent) : QStyledItemDelegate(parent), d_(d) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // Gives a live editor the settings of its cell's current type.
    void configureEditor(QWidget* editor, const detail::Format& format) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Grid::Private* d_;
};

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Grid::Private* d, QWidget* parent);
    QSize sizeHint() const override;
    // Header row index (0 = top) at a y position, -1 outside.
    int headerRowAt(int y) const;
    // Rectangle of a header cell (or of its span) in header viewport coordinates.
    QRect cellRect(int col, int headerIndex) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool onSectionEdge(const QPoint& pos) const;
    Grid::Private* d_;
    int pressCol_ = -1, pressRow_ = -1;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Grid::Private* d, bool overlay, QWidget* parent);
    bool isOverlay() const { return overlay_; }
    // Opens the editor of a cell (in the overlay for frozen columns); an event
    // given is passed to the new editor (the key that started editing).
    bool openEditor(const QModelIndex& index, QEvent* event);
    void relayout() { updateGeometries(); }
    GridHeader* gridHeader() const { return header_; }
    QWidget* activeEditor() const { return editor_; }
    void setActiveEditor(QWidget* editor) { editor_ = editor; }
    void commitAndCloseEditor();
    void dropEditor();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    Grid::Private* d_;
    bool overlay_;
    GridHeader* header_;
    QPointer<QWidget> editor_;
};

struct Grid::Private {
    explicit Private(Grid* grid) : q(grid) {}

    Grid* q;
    detail::Store store;
    GridModel* model = nullptr;
    GridDelegate* delegate = nullptr;
    GridView* view = nullptr;    // the scrolling table
    // Overlay over column 0 and the frozen columns: made when the table is
    // shown with one of them having a width (many grids hide column 0 and
    // freeze nothing, and many are never shown).
    GridView* frozen = nullptr;

    // What the model last announced to the views.
    int shownRows = 0;
    int shownCols = 0;
    bool structureDirty = false;
    bool repaintDirty = false;
    bool flushQueued = false;
    bool redraw = true;
    bool protect = true;
    bool allowUserFormulas = false;
    bool defaultHeaderTexts = true;
    QColor headerBack;

    std::vector<double> colTwips{600.0};  // column 0 .. cols
    std::vector<ValueKind> colKinds;      // column 1 .. cols at index col - 1; General beyond
    double defaultColTwips = 1200.0;
    std::vector<double> headerRowTwips{0.0};  // 0: the default height
    std::map<int, double> dataRowTwips;       // rows with a height of their own
    int colsFrozen = 0;
    bool applyingGeometry = false;

    // Editing state.
    bool editing = false;
    int editCol = 0, editRow = 0;
    bool editChanged = false;
    bool forwardingKey = false;

    // Text tips.
    TipMode tipMode = TipMode::Off;
    int tipDelay = 250;
    QFont tipFont;
    QColor tipBack{255, 255, 192};
    QColor tipFore{0, 0, 128};
    TipFetch tipFetch;
    QLabel* tipLabel = nullptr;
    QTimer tipTimer;
    int tipCol = -1, tipRow = 0;
    QPoint tipPos;

    // Text widths for the loaders' width rule: measured once per distinct text.
    mutable std::unique_ptr<QFontMetricsF> metrics;
    mutable QHash<QString, double> widthCache;
    mutable std::vector<double> charWidths;  // Latin-1 advances, -1 until measured

    // ---- coordinates
    int rowOf(const QModelIndex& index) const { return index.row() + 1; }
    QModelIndex indexOf(int col, int row) const;
    int defaultRowPx() const;
    int headerRowPx(int index) const;
    int headerHeightPx() const;
    // Header rows without a height of their own grow to fit their wrapped captions.
    mutable std::vector<int> headerPx;
    mutable bool headerLayoutDirty = true;
    void layoutHeaderRows() const;
    void markHeaderLayout();
    QString headerCaption(int col, int headerIndex) const;
    static int wrappedHeight(const QFont& font, const QString& text, int width);
    static int px(double twips) { return int(twips / 15.0 + 0.5); }

    // ---- cells
    static QStringList listItemsOf(const QString& tabItems);
    bool editable(int col, int row) const;
    QString editText(int col, int row) const;
    QString displayText(int col, int row) const;
    QColor headerBackground() const;
    Qt::Alignment alignment(int col, int row) const;

    // ---- deferred view refresh
    void markStructure();
    void markRepaint();
    void scheduleFlush();
    void flush();
    void applyGeometry();
    void applySpans();
    void updateFrozenGeometry();
    void makeFrozen();
    void ensureColVector();

    // ---- user actions
    void beginEdit(int col, int row);
    void commitEdit(int col, int row, const QString& text);
    void endEdit();
    // Ends the edit of a cell as a move to another cell does, the typed text
    // committed: before code changes the rows or the columns (the editor
    // would otherwise commit into whatever cell its place holds afterwards),
    // when an access key or another shortcut fires while the athlete is
    // typing in the cell (the button it presses reads what was typed), and
    // when the window closes (it may save as it goes). A
    // number the cell refuses is dropped, and a message says so.
    void finishEdit();
    QObject* editWatch = nullptr;
    // What the application does while a cell is being edited: an access key
    // or the closing of the window ends the edit first, and a click elsewhere
    // meets a refused number first (so does the closing). True swallows the event.
    bool watchEdit(QObject* receiver, QEvent* event);

    // ---- numbers refused
    // The message refusing `text` in the cell, or nothing when the cell takes
    // it (a text the cell already holds is taken).
    std::optional<QString> refusal(int col, int row, const QString& text) const;
    // The column's header caption (the lowest header row that has one).
    QString columnCaption(int col) const;
    QLineEdit* lineEditor() const;
    // The refusal of the text in the open editor, if it would be refused.
    std::optional<QString> heldBack() const;
    // Tells the athlete and hands the editor back with its text selected.
    void refuseEdit();
    void refuseEditLater();
    // Closes the editor without writing anything.
    void dropEdit();
    bool refusing = false;        // the refusal's message is up
    bool refusalQueued = false;
    bool commitHeld = false;      // the view asked to commit a refused text
    bool swallowRelease = false;  // the press of this click was refused
    void toggleCheck(int col, int row);
    bool viewKey(GridView* view, QKeyEvent* event);
    bool editorKey(QWidget* editor, QKeyEvent* event);
    void startEditing(int col, int row, QEvent* event = nullptr);

    // ---- tips
    void tipMouseMove(GridView* view, const QPoint& pos);
    void showTip();
    void hideTip();
};

}  // namespace grid
