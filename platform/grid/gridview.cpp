/*
 * Shows the cell store in Qt's item views: a flat table model reads texts, formats and colours
 * from the store, a delegate builds and constrains editors and paints list arrows and check boxes,
 * a header paints several stacked header rows with their spans, and one view class serves both as
 * the main table and as the frozen overlay above it. Edits run through the delegate: createEditor
 * registers the editor as the view's active one and calls beginEdit, setModelData hands the text
 * to commitEdit, and the view's commitData/closeEditor keep an editor open while heldBack reports
 * a refused number. All these objects share one Grid::Private through d_, whose flags (commitHeld,
 * refusing, forwardingKey, applyingGeometry) coordinate the two views and their editors.
 */
#include "platform/grid/gridimpl.h"
#include "platform/lists/celltext.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextOption>
#include <set>
#include <utility>

namespace grid {

// ---------------------------------------------------------------- model

int GridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a valid parent has no children.
    return parent.isValid() ? 0 : d_->shownRows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    // One extra column at index 0, which data() gives the header background, so data columns run
    // 1..shownCols.
    return parent.isValid() ? 0 : d_->shownCols + 1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const int col = index.column();
    const int row = d_->rowOf(index);
    // rowOf maps the model row to a grid row; a cell outside the store answers every role with an
    // empty variant.
    if (!d_->store.validCell(col, row)) return {};
    const detail::Format& f = d_->store.format(col, row);
    switch (role) {
    case Qt::DisplayRole:
        // A check box shows no text; the delegate draws its indicator from the raw text instead.
        if (f.type == CellType::CheckBox) return {};
        return d_->displayText(col, row);
    case Qt::EditRole: return d_->editText(col, row);
    case Qt::BackgroundRole:
        if (f.back.isValid()) return f.back;
        if (col == 0) return d_->headerBackground();
        return {};
    case Qt::ForegroundRole:
        if (f.fore.isValid()) return f.fore;
        // Contrast by lightness: a header background of lightness 0.3 gets white text, one of 0.8
        // black.
        if (col == 0) return d_->headerBackground().lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
        return {};
    case Qt::TextAlignmentRole: return int(d_->alignment(col, row));
    default: return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only EditRole writes; the text goes to commitEdit and true is returned whatever commitEdit
    // makes of it.
    if (role != Qt::EditRole) return false;
    d_->commitEdit(index.column(), d_->rowOf(index), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column();
    const int row = d_->rowOf(index);
    // Check boxes never get an editor; editorEvent toggles them instead.
    if (d_->editable(col, row) && d_->store.format(col, row).type != CellType::CheckBox) f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------- delegate

namespace {

// Our mask letters in Qt's mask language: 9 a digit, A a letter, X any
// character, each of them optional, so that a place not filled in stays a
// blank; every other character stands for itself.
QString qtMask(const QString& mask) {
    // Characters that mean something in Qt's mask language; any of them left after the mapping
    // below is escaped so it stands for itself.
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString out;
    for (const QChar c : mask) {
        // For example "99-AA" becomes "00-aa; ": '-' is not special and passes unchanged.
        if (c == '9') out += '0';
        else if (c == 'A') out += 'a';
        else if (c == 'X') out += 'x';
        else if (special.contains(c)) out += QLatin1Char('\\') + c;
        else out += c;
    }
    // The part after ';' sets the blank character to a space.
    return out + QStringLiteral("; ");
}

QValidator* validatorFor(const detail::Format& f, QObject* parent) {
    // The default locale's decimal point, escaped so that a '.' is matched literally.
    const QString point = QRegularExpression::escape(QLocale().decimalPoint());
    switch (f.type) {
    case CellType::Integer:
        // The empty text and a lone sign match too, so typing can start with "-".
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+]?\\d*")), parent);
    case CellType::Float:
        // At most f.decimals digits after the point, a negative count taken as 0: with 2 decimals
        // and '.', "3.14" passes and "3.141" is refused.
        return new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[-+]?\\d*(%1\\d{0,%2})?").arg(point).arg(std::max(0, f.decimals))),
            parent);
    case CellType::Number:
        return new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[-+]?\\d*(%1\\d*)?([eE][-+]?\\d*)?").arg(point)), parent);
    // Other types get no validator, so configureEditor clears it.
    default: return nullptr;
    }
}

}  // namespace

void GridDelegate::configureEditor(QWidget* editor, const detail::Format& f) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    // The old validator is removed first and deleted only when this line edit owns it
    // (validatorFor parents it there), so repeated calls do not pile validators up.
    if (QValidator* old = const_cast<QValidator*>(line->validator())) {
        line->setValidator(nullptr);
        if (old->parent() == line) old->deleteLater();  // never a validator other boxes share
    }
    // A formula typed into a number cell must get past the number check.
    if (!d_->allowUserFormulas) line->setValidator(validatorFor(f, line));
    // 32767 is QLineEdit's default limit; only Text cells with a positive maxLength get a tighter
    // one.
    line->setMaxLength(f.type == CellType::Text && f.maxLength > 0 ? f.maxLength : 32767);
    // An empty mask removes any earlier one.
    line->setInputMask(f.type == CellType::Mask && !f.mask.isEmpty() ? qtMask(f.mask) : QString());
    // Reads the gridCol/gridRow properties, which createEditor sets before calling this; only the
    // horizontal bits are kept.
    line->setAlignment(d_->alignment(editor->property("gridCol").toInt(), editor->property("gridRow").toInt()) &
                       Qt::AlignHorizontal_Mask);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int col = index.column();
    const int row = d_->rowOf(index);
    const detail::Format& f = d_->store.format(col, row);
    QWidget* editor = nullptr;
    if (f.type == CellType::List) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(f.typingAllowed);
        // listItemsOf splits the TAB-terminated list into the combo's entries.
        combo->addItems(Grid::Private::listItemsOf(f.listItems));
        combo->setFrame(false);
        // A pick from the list ends the edit (Enter in the text ends it anyway).
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
            // The pointer turns null if the combo is deleted before the queued call runs.
            QPointer<QComboBox> picked(combo);
            // Queued, so the commit runs after the combo has finished handling the pick; by then
            // Enter may already have closed the edit.
            QMetaObject::invokeMethod(
                const_cast<GridDelegate*>(this),
                [this, picked] {
                    // A combo that is gone or no longer the active editor of either view was
                    // already closed, so nothing is committed twice.
                    if (!picked || (picked != d_->view->activeEditor() &&
                                     (!d_->frozen || picked != d_->frozen->activeEditor())))
                        return;
                    // The signals are non-const while this lambda lives in a const method.
                    auto* self = const_cast<GridDelegate*>(this);
                    emit self->commitData(picked);
                    emit self->closeEditor(picked, QAbstractItemDelegate::NoHint);
                },
                Qt::QueuedConnection);
        });
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
    }
    editor->setProperty("gridCol", col);
    editor->setProperty("gridRow", row);
    // The parent is the view's viewport, whose parent is the GridView; the editor registered here
    // is what eventFilter, commitData and closeEditor compare against.
    if (auto* view = qobject_cast<GridView*>(parent->parentWidget())) view->setActiveEditor(editor);
    editor->setFont(d_->q->font());
    configureEditor(editor, f);
    // beginEdit comes last, once the editor is fully set up.
    d_->beginEdit(col, row);
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = d_->editText(index.column(), d_->rowOf(index));
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // findText runs before setEditText; with no match the typed text stays in an editable
        // combo, and a non-editable one keeps its current item.
        const int i = combo->findText(text);
        if (combo->isEditable()) combo->setEditText(text);
        if (i >= 0) combo->setCurrentIndex(i);
        // A typed character replaces the text, as in a text cell.
        if (combo->lineEdit()) combo->lineEdit()->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->selectAll();
    }
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        text = combo->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A masked text keeps its blanks in the places not filled in.
        text = line->inputMask().isEmpty() ? line->text() : line->displayText();
    }
    // Both editor kinds end in commitEdit, as setData does.
    d_->commitEdit(index.column(), d_->rowOf(index), text);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int col = index.column();
    const int row = d_->rowOf(index);
    const detail::Format& f = d_->store.format(col, row);
    if (f.type != CellType::CheckBox) {
        // Every cell except a check box gets the shared cell painting first; a list cell then gets
        // its arrow over it.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        lists::paintCell(painter, cell);
    }
    if (f.type == CellType::List) {
        // A list cell shows its arrow, so that it reads as one.
        const int arrow = std::min(option.rect.height() - 4, 12);
        const QVariant back = index.data(Qt::BackgroundRole);
        // The strip under the arrow is filled like the cell (highlight when selected, else its
        // background role, else the base colour), so text running under it is covered.
        const QBrush under = (option.state & QStyle::State_Selected) ? option.palette.highlight()
                             : back.isValid()                         ? back.value<QBrush>()
                                                                      : option.palette.base();
        painter->fillRect(QRect(option.rect.right() - arrow - 3, option.rect.top(), arrow + 3, option.rect.height()), under);
        QStyleOption a;
        a.rect = QRect(option.rect.right() - arrow - 1, option.rect.center().y() - arrow / 2, arrow, arrow);
        a.palette = option.palette;
        a.state = QStyle::State_Enabled;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &a, painter, option.widget);
        return;
    }
    if (f.type != CellType::CheckBox) return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // A check box cell draws its item background without text, then the indicator centred in the
    // cell.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    QStyleOptionViewItem check = opt;
    check.features |= QStyleOptionViewItem::HasCheckIndicator;
    check.rect = QRect(0, 0, style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, opt.widget),
                       style->pixelMetric(QStyle::PM_IndicatorHeight, &opt, opt.widget));
    check.rect.moveCenter(option.rect.center());
    // Checked only when the raw text is exactly "1"; the focus state is dropped from the
    // indicator.
    check.state = (check.state & ~QStyle::State_HasFocus) |
                  (d_->store.rawText(col, row) == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off);
    // A cell that cannot be edited shows a disabled box.
    if (!d_->editable(col, row)) check.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const int col = index.column();
    const int row = d_->rowOf(index);
    if (d_->store.format(col, row).type == CellType::CheckBox) {
        // A left release inside the cell toggles it; the press is not consumed.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint())) {
                d_->toggleCheck(col, row);
                return true;
            }
        }
        // A double-click on a check box is consumed; every other event on it is left unhandled.
        if (event->type() == QEvent::MouseButtonDblClick) return true;
        return false;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (!d_->view) return false;  // the grid is going
    auto* editor = qobject_cast<QWidget*>(object);
    // Open means the filtered widget is the active editor of the main view or of the overlay.
    const bool open = editor && (editor == d_->view->activeEditor() || (d_->frozen && editor == d_->frozen->activeEditor()));
    // forwardingKey marks keys the grid resends itself; they skip this handling and go straight to
    // the base filter.
    if (event->type() == QEvent::KeyPress && !d_->forwardingKey) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The grid gets the first look at every key in an editor; true consumes it.
        if (editor && d_->editorKey(editor, key)) return true;
        // Enter and Tab end the edit here; a refused number stops them (an
        // Enter would go on to the window's default button).
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // While a number is refused, the key is consumed before the base filter can commit and
            // move on.
            if (open && d_->heldBack()) {
                d_->refuseEdit();
                return true;
            }
            break;
        default: break;
        }
    }
    if (event->type() == QEvent::FocusOut && editor) {
        // An editor already closed (a list pick ends the edit at once) must not
        // commit again when it loses the focus on its way out.
        if (!open) return false;
        // Only a refused number changes focus-out handling; otherwise the base filter commits as
        // usual.
        if (d_->heldBack()) {
            // A refused number stays in the editor. Leaving it for another
            // part of the window is refused; the athlete going to another
            // window, a menu or a pop-up finds it waiting on return.
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason: break;
            default:
                // refusing keeps repeated focus-outs during one refusal from queueing the refusal
                // again.
                if (!d_->refusing) d_->refuseEditLater();
                break;
            }
            // Returning without the base filter skips its commit on focus loss, so the editor and
            // its text stay.
            return false;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ---------------------------------------------------------------- header

GridHeader::GridHeader(Grid::Private* d, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), d_(d) {
    // Sections neither react to clicks nor move; clicks are detected by this class's own mouse
    // handlers.
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignCenter);
}

QSize GridHeader::sizeHint() const {
    // The height covers every header row, as headerHeightPx reports it.
    return QSize(QHeaderView::sizeHint().width(), d_->headerHeightPx());
}

// Walks the stacked header rows from the top: with heights 20 and 30, y = 25 gives row 1 and y =
// 50 or more gives -1.
int GridHeader::headerRowAt(int y) const {
    int top = 0;
    for (int i = 0; i < d_->store.headerRows(); ++i) {
        const int h = d_->headerRowPx(i);
        if (y >= top && y < top + h) return i;
        top += h;
    }
    return -1;
}

QRect GridHeader::cellRect(int col, int headerIndex) const {
    const detail::Store& s = d_->store;
    int c0 = col, c1 = col, r0 = headerIndex, r1 = headerIndex;
    // Header row h has grid row address -h, so a span's negative row gives its top header index: a
    // span at row 0 with 3 rows under 2 header rows yields r0 = 0, r1 = 1.
    if (const detail::Span* sp = s.spanAt(col, -headerIndex)) {
        c0 = sp->col;
        c1 = sp->col + sp->cols - 1;
        r0 = -sp->row;
        r1 = std::min(s.headerRows() - 1, r0 + sp->rows - 1);
    }
    int left = INT_MAX, right = INT_MIN;
    // The rect spans the visible sections of the span's columns; hidden ones add no width.
    for (int c = c0; c <= c1 && c < count(); ++c) {
        if (isSectionHidden(c)) continue;
        const int x = sectionViewportPosition(c);
        if (x < 0 && sectionPosition(c) < 0) continue;
        left = std::min(left, x);
        right = std::max(right, x + sectionSize(c));
    }
    // No visible column: an empty rect, which paintEvent skips.
    if (left == INT_MAX) return {};
    int top = 0;
    for (int i = 0; i < r0; ++i) top += d_->headerRowPx(i);
    int height = 0;
    for (int i = r0; i <= r1; ++i) height += d_->headerRowPx(i);
    return QRect(left, top, right - left, height);
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.setFont(d_->q->font());
    const detail::Store& s = d_->store;
    const QColor line = palette().color(QPalette::Mid);
    // The visible column range; when the sections end before the viewport does, last falls back to
    // the final column.
    const int first = logicalIndexAt(0) < 0 ? 0 : logicalIndexAt(0);
    int last = logicalIndexAt(viewport()->width() - 1);
    if (last < 0) last = count() - 1;
    for (int h = 0; h < s.headerRows(); ++h) {
        // Anchors already painted in this header row, so a span is drawn once though cellRect is
        // asked for each column it covers.
        std::set<std::pair<int, int>> painted;
        // A span whose anchor lies left of the first visible column still shows.
        for (int c = 0; c <= last && c < count(); ++c) {
            const detail::Span* sp = s.spanAt(c, -h);
            if (c < first && !sp) continue;
            const int ac = sp ? sp->col : c;
            const int ah = sp ? -sp->row : h;
            if (!painted.insert({ac, ah}).second) continue;
            const QRect r = cellRect(c, h);
            if (r.isEmpty() || !r.intersects(event->rect())) continue;
            // Format and caption come from the span's anchor cell, not from the column being
            // visited.
            const detail::Format& f = s.format(ac, -ah);
            const QColor back = f.back.isValid() ? f.back : d_->headerBackground();
            p.fillRect(r, back);
            p.setPen(line);
            // Only the right and bottom edges are drawn; the neighbouring cells supply the others.
            p.drawLine(r.topRight(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            const QString text = d_->headerCaption(ac, ah);
            if (text.isEmpty()) continue;
            const QColor fore = f.fore.isValid() ? f.fore : (back.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black));
            p.setPen(fore);
            // Header text is centred unless the format asks for left or right.
            Qt::Alignment align = Qt::AlignHCenter;
            if (f.align == Align::Left) align = Qt::AlignLeft;
            if (f.align == Align::Right) align = Qt::AlignRight;
            QTextOption option(align | Qt::AlignVCenter);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            // Inset 3 px at the sides and 1 px at top and bottom; long captions wrap within the
            // cell.
            p.drawText(QRectF(r.adjusted(3, 1, -3, -1)), text, option);
        }
    }
}

bool GridHeader::onSectionEdge(const QPoint& pos) const {
    const int c = logicalIndexAt(pos.x());
    if (c < 0) return false;
    const int x = sectionViewportPosition(c);
    // Within 4 px of either edge of a section counts as the resize grip.
    return pos.x() - x < 4 || x + sectionSize(c) - pos.x() < 4;
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A press on a grip stores -1, so dragging a column edge never emits a click.
    pressCol_ = onSectionEdge(pos) ? -1 : logicalIndexAt(pos.x());
    pressRow_ = headerRowAt(pos.y());
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The base release runs first so that a resize in progress ends.
    QHeaderView::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    // A click is emitted only when the release falls in the same column and header row as the
    // press; the row goes out as the negative header index.
    if (pressCol_ >= 0 && pressRow_ >= 0 && logicalIndexAt(pos.x()) == pressCol_ && headerRowAt(pos.y()) == pressRow_)
        emit d_->q->click(pressCol_, -pressRow_);
    pressCol_ = -1;
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int c = logicalIndexAt(pos.x());
    const int h = headerRowAt(pos.y());
    // Double-clicks on a grip are ignored, as in the press handler.
    if (c >= 0 && h >= 0 && !onSectionEdge(pos)) emit d_->q->dblClick(c, -h);
}

// ---------------------------------------------------------------- view

GridView::GridView(Grid::Private* d, bool overlay, QWidget* parent)
    : QTableView(parent), d_(d), overlay_(overlay), header_(new GridHeader(d, this)) {
    setHorizontalHeader(header_);
    verticalHeader()->hide();
    // The vertical header stays hidden with fixed row heights; model column 0 takes the place of
    // row headers.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key opens an editor; double-clicks open one through the doubleClicked handler below.
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    viewport()->setMouseTracking(true);
    // The overlay never takes focus and has no frame or scroll bars; its clicks and closed editors
    // send the focus back to the main view.
    if (overlay_) {
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(this, &QAbstractItemView::clicked, this, [d](const QModelIndex& index) {
        emit d->q->click(index.column(), d->rowOf(index));
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [d](const QModelIndex& index) {
        const int col = index.column();
        const int row = d->rowOf(index);
        // The click is reported before editing starts.
        emit d->q->dblClick(col, row);
        // The handler may have changed the cell; it is edited as it is now.
        if (d->store.validCell(col, row) && d->store.format(col, row).type != CellType::CheckBox) d->startEditing(col, row);
    });
    connect(header_, &QHeaderView::sectionResized, this, [d, this](int logical, int, int size) {
        // applyingGeometry stops the width mirrored into the other view from coming back here and
        // also ignores widths set by the grid itself.
        if (d->applyingGeometry || logical < 0) return;
        // The user dragged a column edge: keep the width, mirror it in the other view.
        if (logical < int(d->colTwips.size())) d->colTwips[logical] = size * 15.0;
        GridView* other = overlay_ ? d->view : d->frozen;
        if (other && !other->isColumnHidden(logical)) {
            d->applyingGeometry = true;
            other->setColumnWidth(logical, size);
            d->applyingGeometry = false;
        }
        // A changed width can change the overlay's size, so its geometry is recomputed.
        d->updateFrozenGeometry();
    });
}

bool GridView::openEditor(const QModelIndex& index, QEvent* event) {
    // With a key event AnyKeyPressed lets the key reach the new editor; without one
    // AllEditTriggers opens the editor whatever the view's triggers.
    return edit(index, event ? QAbstractItemView::AnyKeyPressed : QAbstractItemView::AllEditTriggers, event);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Frozen cells are edited in the overlay that covers them.
    if (!overlay_ && d_->frozen && d_->frozen->isVisible() && index.isValid() && index.column() <= d_->colsFrozen &&
        !d_->frozen->isColumnHidden(index.column()) && (trigger == AllEditTriggers || trigger == AnyKeyPressed)) {
        return d_->frozen->edit(index, trigger, event);
    }
    return QTableView::edit(index, trigger, event);
}

void GridView::commitAndCloseEditor() {
    if (QWidget* e = editor_) {
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

void GridView::dropEditor() {
    // RevertModelCache closes without committing, and closeEditor below lets it through even for a
    // refused number.
    if (QWidget* e = editor_) closeEditor(e, QAbstractItemDelegate::RevertModelCache);
}

void GridView::commitData(QWidget* editor) {
    // A move to another cell commits a refused number here: the editor keeps it.
    if (editor && editor == editor_ && d_->heldBack()) {
        d_->commitHeld = true;
        return;
    }
    QTableView::commitData(editor);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool wasOurs = editor && editor == editor_;
    // std::exchange reads and clears the flag, so it holds for one close only.
    const bool held = std::exchange(d_->commitHeld, false);
    if (wasOurs && held && hint != QAbstractItemDelegate::RevertModelCache && d_->heldBack()) {
        // ... and stays open for the correction.
        d_->refuseEditLater();
        return;
    }
    QTableView::closeEditor(editor, hint);
    if (wasOurs) {
        editor_ = nullptr;
        // The overlay cannot keep focus, so it goes back to the main view.
        if (overlay_ && d_->view) d_->view->setFocus();
        // endEdit runs only after the base class has closed the editor.
        d_->endEdit();
    }
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // The grid gets the first look at keys on the view; true consumes them.
    if (d_->viewKey(this, event)) return;
    QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    d_->hideTip();
    QTableView::mousePressEvent(event);
    // A click on a row header selects the whole row.
    const QModelIndex index = indexAt(event->position().toPoint());
    // Selects columns 0..shownCols of the clicked row, replacing the selection; only with a left
    // button and at least one column.
    if (index.isValid() && index.column() == 0 && event->button() == Qt::LeftButton && d_->store.cols() > 0) {
        const QModelIndex last = model()->index(index.row(), d_->shownCols);
        selectionModel()->select(QItemSelection(model()->index(index.row(), 0), last),
                                 QItemSelectionModel::ClearAndSelect);
    }
    if (overlay_ && d_->view) d_->view->setFocus();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Only the main view places the overlay, since the overlay's geometry follows it.
    if (!overlay_) d_->updateFrozenGeometry();
}

void GridView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!overlay_) d_->updateFrozenGeometry();
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (overlay_ || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // Kept so that scrolling to a frozen column can undo any sideways scroll.
    const int hValue = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() <= d_->colsFrozen) {
        // Frozen columns never scroll sideways.
        horizontalScrollBar()->setValue(hValue);
        return;
    }
    // For other columns a cell left under the overlay is scrolled clear: overlay width 120, cell
    // left 80 lowers the value by 40 so the cell starts at 120.
    const int frozenWidth = d_->frozen && d_->frozen->isVisible() ? d_->frozen->width() : 0;
    const QRect r = visualRect(index);
    if (r.left() < frozenWidth) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left() - frozenWidth);
}

bool GridView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        // Mouse moves drive the grid's own tips; leaving the viewport or turning the wheel hides
        // them.
        d_->tipMouseMove(this, static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Wheel: d_->hideTip(); break;
    // Consuming ToolTip keeps Qt's standard tooltip from showing.
    case QEvent::ToolTip: return true;  // tips are ours
    default: break;
    }
    return QTableView::viewportEvent(event);
}

}  // namespace grid
