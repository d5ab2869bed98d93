// List and grid cells draw their text from a kept layout: whatever the cell
// (cut, aligned, wrapped, selected, disabled, right to left, checkable, with
// an icon, in another font), the picture must be the style's own, byte for
// byte, on the first paint and on every paint after it.

#include "platform/lists/celltext.h"
#include "platform/lists/listbox.h"
#include "support/harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The stock delegate with its cells drawn through the kept layouts.
class KeptTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Copies the view's option because `cell` is const, then lets initStyleOption fill the copy
    // from the index's data, so paintCell receives the same option the stock delegate would build
    // before drawing its text from a kept layout.
    void paint(QPainter* painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const override {
        QStyleOptionViewItem option = cell;
        initStyleOption(&option, index);
        lists::paintCell(painter, option);
    }
};

QImage rendered(QWidget& view) {
    // The premultiplied ARGB image is filled white first, so areas the view leaves unpainted
    // compare equal between renders instead of holding undefined pixels.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    view.render(&image);
    return image;
}

// The first differing pixel, for the failure's message.
QString firstDifference(const QImage& a, const QImage& b) {
    // Returned before the pixel scan, which would otherwise read past the smaller image.
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 0, 16).arg(b.pixel(x, y), 0, 16);
    // An empty string means the images match; the result only feeds failure messages.
    return {};
}

bool fusion() {
    // Proxy styles are unwrapped down to their base style so that a proxy around Fusion still
    // counts as Fusion.
    const QStyle* style = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// A solid 16 x 16 pixmap used as the icon of cells whose `icon` flag is set.
QPixmap swatch(const QColor& color) {
    QPixmap pm(16, 16);
    pm.fill(color);
    return pm;
}

// One cell of the table.
struct Cell {
    // The aggregate initialisers in cells() fill these fields in declaration order, so a cell
    // written as {text, alignment, true} is selected, and {.., false, false} is neither selected
    // nor enabled.
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool selected = false, enabled = true, checkable = false, icon = false;
    QFont font = {};
    // Only when set does fill() give the item `font`; otherwise the view's font applies.
    bool ownFont = false;
};

QList<Cell> cells() {
    const QString longText = QStringLiteral("Chicken breast, meat and skin, roasted with rosemary and garlic");
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    QList<Cell> list;
    list.append({QStringLiteral("Oatmeal")});
    list.append({longText});  // cut (or wrapped and cut in a table)
    list.append({longText, Qt::AlignLeft | Qt::AlignTop});
    list.append({QString()});  // empty
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    for (const auto h : horizontal)
        for (const auto v : vertical) list.append({QStringLiteral("12.5 kg"), h | v});
    list.append({QStringLiteral("Bench press"), Qt::AlignLeft | Qt::AlignVCenter, true});  // selected
    list.append({longText, Qt::AlignRight | Qt::AlignVCenter, true});
    list.append({QStringLiteral("Squat"), Qt::AlignLeft | Qt::AlignVCenter, false, false});  // disabled
    list.append({QStringLiteral("Squat"), Qt::AlignLeft | Qt::AlignVCenter, true, false});
    list.append({QStringLiteral("Done"), Qt::AlignLeft | Qt::AlignVCenter, false, true, true});  // checkable
    list.append({QStringLiteral("Done"), Qt::AlignLeft | Qt::AlignVCenter, true, true, true});
    list.append({QStringLiteral("Run"), Qt::AlignLeft | Qt::AlignVCenter, false, true, false, true});  // icon
    list.append({QStringLiteral("Run"), Qt::AlignLeft | Qt::AlignVCenter, true, true, true, true});
    // Positionally: not selected, enabled, not checkable, no icon, then the bold font with ownFont
    // set.
    list.append({QStringLiteral("Total"), Qt::AlignRight | Qt::AlignVCenter, false, true, false, false, bold, true});
    QFont big = QApplication::font();
    big.setPointSize(big.pointSize() * 3);
    list.append({QStringLiteral("Big"), Qt::AlignLeft | Qt::AlignVCenter, false, true, false, false, big, true});  // higher than its row
    list.append({QStringLiteral("first line\nsecond line\nthird line")});
    list.append({QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd 42")});  // right-to-left script
    list.append({QStringLiteral("   spaced   ")});
    return list;
}

// A model of the cells, laid out in `columns` columns.
void fill(QStandardItemModel& model, const QList<Cell>& list, int columns) {
    model.clear();
    model.setColumnCount(columns);
    // Rounds up: the 26 cells over 4 columns give (26 + 3) / 4 = 7 rows, the last holding two
    // cells.
    model.setRowCount(int((list.size() + columns - 1) / columns));
    for (int i = 0; i < list.size(); ++i) {
        const Cell& c = list[i];
        auto* item = new QStandardItem(c.text);
        item->setTextAlignment(c.alignment);
        // Every item is selectable; an item is enabled only when its cell is.
        Qt::ItemFlags flags = Qt::ItemIsSelectable;
        if (c.enabled) flags |= Qt::ItemIsEnabled;
        if (c.checkable) {
            flags |= Qt::ItemIsUserCheckable;
            // Odd indices are checked, so the two "Done" cells at indices 17 and 18 show both
            // states and "Run" at 20 shows unchecked.
            item->setCheckState(i % 2 ? Qt::Checked : Qt::Unchecked);
        }
        item->setFlags(flags);
        if (c.icon) item->setIcon(QIcon(swatch(Qt::darkCyan)));
        if (c.ownFont) item->setFont(c.font);
        // Indices 3, 10, 17 and 24 get the red text and 4, 9, 14, 19 and 24 the pale background,
        // so the right-to-left cell at 24 carries both.
        if (i % 7 == 3) item->setForeground(QColor(160, 30, 30));
        if (i % 5 == 4) item->setBackground(QColor(250, 240, 200));
        // Row-major placement: cell 17 lands at row 4, column 1.
        model.setItem(i / columns, i % columns, item);
    }
}

// Uses the same row-major mapping as fill(), so the view must already have the model whose items
// fill() placed.
void select(QAbstractItemView& view, const QList<Cell>& list, int columns) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].selected)
            view.selectionModel()->select(view.model()->index(i / columns, i % columns), QItemSelectionModel::Select);
}

// Draws the view with the stock delegate, then twice with the kept texts:
// the three pictures must be the same.
void expectSamePictures(QAbstractItemView& view, const char* what) {
    // Both delegates are parented to the view, so swapping them back and forth keeps each alive
    // until the view is destroyed.
    auto* stock = new QStyledItemDelegate(&view);
    auto* kept = new KeptTextDelegate(&view);
    view.setItemDelegate(stock);
    // The stock delegate's picture is taken first and serves as the reference for both later
    // renders.
    const QImage expected = rendered(view);
    view.setItemDelegate(kept);
    // Counting from here, the first render builds the layouts and the second must draw the same
    // number of texts again from them, so the total is exactly twice the first render's count.
    const long long before = lists::cellTextsDrawnKept();
    const QImage first = rendered(view);
    const long long drawnFirst = lists::cellTextsDrawnKept() - before;
    const QImage second = rendered(view);
    // More than ten draws shows most cells actually took the kept-layout path rather than some
    // fallback.
    EXPECT_GT(drawnFirst, 10) << what << ": the cells' texts are drawn from kept layouts";
    EXPECT_EQ(lists::cellTextsDrawnKept() - before, 2 * drawnFirst) << what;
    EXPECT_TRUE(first == expected) << what << ", first paint: " << firstDifference(first, expected).toStdString();
    EXPECT_TRUE(second == expected) << what << ", from kept layouts: " << firstDifference(second, expected).toStdString();
}

}  // namespace

TEST(CellText, CellsAreDrawnAsTheStyleDrawsThemFirstAndFromKeptLayouts) {
    // Skipped unless the base style is Fusion.
    if (!fusion()) GTEST_SKIP() << "the style is not Fusion: cells are drawn by the style itself";
    const QList<Cell> list = cells();
    constexpr int columns = 4;
    // A fresh model and fresh views are made for each direction, so nothing kept from one
    // direction's paints carries into the other.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const char* way = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QStandardItemModel model;
        fill(model, list, columns);

        // A table wraps its texts; one tall row gives a wrapped text room for lines.
        QTableView table;
        table.setLayoutDirection(direction);
        table.setModel(&model);
        table.resize(520, 420);
        // Columns 110, 122, 134 and 146 pixels wide, so each long text is cut at a different
        // place.
        for (int c = 0; c < columns; ++c) table.setColumnWidth(c, 110 + 12 * c);
        // Row 0 holds the two long texts (cells 1 and 2), and its 70 pixels give the wrapped text
        // several lines.
        table.setRowHeight(0, 70);
        select(table, list, columns);
        table.show();
        expectSamePictures(table, (std::string("table, ") + way).c_str());

        // The same cells unwrapped, cut in the middle, in a list of rows.
        QTreeView tree;
        tree.setLayoutDirection(direction);
        tree.setModel(&model);
        tree.setRootIsDecorated(false);
        tree.setSelectionBehavior(QAbstractItemView::SelectRows);
        tree.setAllColumnsShowFocus(true);
        // Middle eliding with columns 100 to 145 pixels wide cuts the long texts differently from
        // the table's wrapping.
        tree.setTextElideMode(Qt::ElideMiddle);
        tree.setIconSize(QSize(18, 18));
        tree.resize(520, 420);
        for (int c = 0; c < columns; ++c) tree.setColumnWidth(c, 100 + 15 * c);
        select(tree, list, columns);
        // Cell 9, the horizontally centred, bottom-aligned "12.5 kg", becomes current, so its
        // focus frame is part of every compared picture.
        tree.setCurrentIndex(model.index(2, 1));  // the focus frame is drawn over the text: the style's own
        tree.show();
        // Focus is needed for the frame to be drawn at all.
        tree.setFocus();
        expectSamePictures(tree, (std::string("tree, ") + way).c_str());

        // Disabled as a whole (the palette's disabled colours).
        table.setEnabled(false);
        // The same table, now disabled, is compared again so the palette's disabled colour group
        // is exercised.
        expectSamePictures(table, (std::string("disabled table, ") + way).c_str());
    }
}

TEST(CellText, AListBoxDrawsItsFieldsAsTheStockDelegateDoes) {
    if (!fusion()) GTEST_SKIP() << "the style is not Fusion: cells are drawn by the style itself";
    lists::ListBox list;
    list.resize(360, 160);
    // Tab-separated texts whose fields are spread over the columns set below.
    list.addItem(QStringLiteral("1\tOatmeal\t1 cup\t158"), 1);
    list.addItem(QStringLiteral("2\tBanana\t1 medium\t105"), 2);
    list.addItem(QStringLiteral("3\tYogurt, plain\t1 cup\t154"), 3);
    list.setColumnWidth(0, 30);
    list.setColumnWidth(1, 140);
    list.setColumnWidth(2, 90);
    list.setListIndex(1);
    list.show();
    // The list's own delegate is kept so it can be restored after the stock reference render; here
    // the kept pictures come first and the reference last.
    QAbstractItemDelegate* own = list.itemDelegate();
    const long long before = lists::cellTextsDrawnKept();
    const QImage first = rendered(list);
    EXPECT_GT(lists::cellTextsDrawnKept() - before, 6);
    const QImage second = rendered(list);
    // The temporary stock delegate is parented to the list, which deletes it; the list's own
    // delegate is put back before the comparisons.
    list.setItemDelegate(new QStyledItemDelegate(&list));
    const QImage expected = rendered(list);
    list.setItemDelegate(own);
    EXPECT_TRUE(first == expected) << firstDifference(first, expected).toStdString();
    EXPECT_TRUE(second == expected) << firstDifference(second, expected).toStdString();
}
