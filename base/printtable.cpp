#include "base/printtable.h"

#include "base/printsheet.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal CellPoints = 8;  // the least that stays legible on paper
constexpr qreal LinePoints = 9;  // the page line, the head and the parts' lines
constexpr qreal TitlePoints = 10;

QFont printFont(qreal points, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Letters as they are: no ligatures ("ff" stays two letters a reader of
    // the file finds), and no shaping of the many figures.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// The columns of one part of a wide table: its key columns, then `first` to `last`.
struct Part {
    int first = 0;
    int last = 0;
};

// A run of a table's body rows in one of its parts, placed on a page at `top`
// under the table's header rows.
struct Piece {
    int table = 0;
    int part = 0;
    int firstRow = 0;
    int rows = 0;
    qreal top = 0;
};

struct PageContent {
    bool head = false;
    std::vector<Piece> pieces;
};

// A table as laid out.
struct Laid {
    int columns = 0;
    std::vector<qreal> widths;
    std::vector<bool> cut;  // a column narrower than its widest text
    std::vector<Part> parts;
    // Per part, the height of each header row.
    std::vector<std::vector<qreal>> headerHeights;
    std::vector<char> bold;  // per body row
    qreal headerHeight(int part) const {
        qreal h = 0;
        for (const qreal r : headerHeights[std::size_t(part)]) h += r;
        return h;
    }
    qreal tallestHeader() const {
        qreal h = 0;
        for (std::size_t p = 0; p < parts.size(); ++p) h = std::max(h, headerHeight(int(p)));
        return h;
    }
    // The table's columns shown in a part, in order.
    std::vector<int> shown(int part, int keys) const {
        std::vector<int> c;
        for (int k = 0; k < std::min(keys, columns); ++k) c.push_back(k);
        for (int k = parts[std::size_t(part)].first; k <= parts[std::size_t(part)].last; ++k) c.push_back(k);
        return c;
    }
};

// A header cell as a part shows it: its text over the part's columns `from`
// to `to` (positions in the part's shown columns).
struct ShownHeader {
    QString text;
    int from = 0;
    int to = 0;
    bool dark = false;
};

std::vector<ShownHeader> shownHeader(const std::vector<PrintTable::HeaderCell>& row, const std::vector<int>& shown) {
    // The cell over each table column.
    std::vector<int> cellOf;
    for (int k = 0; k < int(row.size()); ++k) cellOf.insert(cellOf.end(), std::size_t(std::max(row[std::size_t(k)].span, 1)), k);
    std::vector<ShownHeader> cells;
    int last = -1;
    for (int i = 0; i < int(shown.size()); ++i) {
        const int column = shown[std::size_t(i)];
        const int cell = column < int(cellOf.size()) ? cellOf[std::size_t(column)] : -1;
        // A cell goes on over the next shown column only when that column is
        // its own next one: the key columns and a part's first do not join.
        if (cell >= 0 && cell == last && column == shown[std::size_t(i - 1)] + 1) {
            cells.back().to = i;
            continue;
        }
        if (cell < 0)
            cells.push_back({QString(), i, i, false});
        else
            cells.push_back({row[std::size_t(cell)].text, i, i, row[std::size_t(cell)].dark});
        last = cell;
    }
    return cells;
}

// The texts of a run of rows gathered by font and handed to the painter as one
// run each: the writer of a file puts every text it is given in a block of its
// own with its colour, costlier than the few letters of a cell.
class PageText {
public:
    void add(const QRawFont& font, const quint32* glyphs, const QPointF* positions, qsizetype count, QPointF at) {
        Run& into = runOf(font);
        into.glyphs.insert(into.glyphs.end(), glyphs, glyphs + count);
        for (qsizetype i = 0; i < count; ++i) into.positions.push_back(positions[i] + at);
    }
    void draw(QPainter& painter) const {
        for (const Run& run : runs_) {
            QGlyphRun glyphs;
            glyphs.setRawFont(run.font);
            glyphs.setGlyphIndexes(QList<quint32>(run.glyphs.begin(), run.glyphs.end()));
            glyphs.setPositions(QList<QPointF>(run.positions.begin(), run.positions.end()));
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
        }
    }

private:
    struct Run {
        QRawFont font;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
    };
    Run& runOf(const QRawFont& font) {
        for (Run& r : runs_)
            if (r.font == font) return r;
        runs_.push_back({font, {}, {}});
        return runs_.back();
    }
    std::vector<Run> runs_;
};

// The cells' texts in one font on the printer, each measured and set once as
// the painter's drawText would set it on a baseline at the origin: a summary
// of years repeats its figures a lot. A text the font has every letter of, all
// of them plain Latin ones (figures, dates), is set letter after letter as the
// unshaped font sets it, its glyphs kept side by side with the others'; any
// other text is laid out (it may fall to other fonts).
class CellTexts {
public:
    CellTexts(const QFont& font, QPaintDevice* device)
        : font_(font), raw_(QRawFont::fromFont(QFont(font, device))), device_(device) {}

    qreal width(const QString& text) { return find(text)->width; }

    void add(const QString& text, QPointF at, PageText& page) {
        const auto it = find(text);
        if (it->count >= 0) {
            page.add(raw_, glyphs_.data() + it->from, positions_.data() + it->from, it->count, at);
            return;
        }
        for (const QGlyphRun& run : laidOut_[it->from])
            page.add(run.rawFont(), run.glyphIndexes().constData(), run.positions().constData(),
                     run.glyphIndexes().size(), at);
    }

private:
    struct Set {
        qsizetype from = 0;   // the first glyph, or the layout of a text laid out
        qsizetype count = -1;  // -1: laid out
        qreal width = 0;
    };
    QHash<QString, Set>::const_iterator find(const QString& text) {
        const auto it = set_.constFind(text);
        return it != set_.constEnd() ? it : set_.insert(text, set(text));
    }
    Set set(const QString& text) {
        const bool plainLatin =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300 && c.isPrint(); });
        const QList<quint32> indexes = plainLatin ? raw_.glyphIndexesForString(text) : QList<quint32>();
        if (!indexes.isEmpty() && !indexes.contains(0u)) {
            Set s{qsizetype(glyphs_.size()), indexes.size()};
            QPointF pen;
            for (const QPointF& a : raw_.advancesForGlyphIndexes(indexes, QRawFont::SeparateAdvances)) {
                positions_.push_back(pen);
                pen += a;
            }
            glyphs_.insert(glyphs_.end(), indexes.begin(), indexes.end());
            s.width = pen.x();
            return s;
        }
        QTextLayout layout(text, font_, device_);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        std::vector<QGlyphRun> runs;
        const QPointF baseline(0, line.y() + line.ascent());
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> at = run.positions();
            for (QPointF& p : at) p -= baseline;
            run.setPositions(at);
            runs.push_back(std::move(run));
        }
        laidOut_.push_back(std::move(runs));
        return {qsizetype(laidOut_.size()) - 1, -1, QFontMetricsF(font_, device_).horizontalAdvance(text)};
    }

    QFont font_;
    QRawFont raw_;
    QPaintDevice* device_;
    QHash<QString, Set> set_;
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
    std::vector<std::vector<QGlyphRun>> laidOut_;
};

class SheetPages : public printing::Pages {
public:
    SheetPages(std::shared_ptr<const PrintSheet> sheet, QPrinter& printer, printing::PageLine line);
    int pageCount() const override { return int(pages_.size()); }
    void drawPage(QPainter& painter, int page) const override;

private:
    qreal points(qreal pt) const { return pt * dpi_ / 72.0; }
    void measure(const PrintTable& table, Laid& laid) const;
    void splitIntoParts(const PrintTable& table, Laid& laid, qreal width) const;
    void measureHeaders(const PrintTable& table, Laid& laid, QPaintDevice* printer) const;
    void paginate(QPaintDevice* printer);
    QStringList partLines() const;
    QString partName(int table, int part) const;
    void drawHead(QPainter& painter, qreal& y) const;
    void drawPiece(QPainter& painter, const Piece& piece) const;

    std::shared_ptr<const PrintSheet> sheet_;
    printing::PageLine line_;
    qreal dpi_ = 72;
    QRectF area_;
    qreal band_ = 0;
    qreal pad_ = 0;
    qreal rowHeight_ = 0;
    QFont cell_, boldCell_, lineFont_, titleFont_;
    std::vector<Laid> tables_;
    std::vector<PageContent> pages_;
    std::unique_ptr<CellTexts> plainTexts_, boldTexts_;
};

SheetPages::SheetPages(std::shared_ptr<const PrintSheet> sheet, QPrinter& printer, printing::PageLine line)
    : sheet_(std::move(sheet)), line_(std::move(line)), dpi_(printer.resolution()), cell_(printFont(CellPoints)),
      boldCell_(printFont(CellPoints, true)), lineFont_(printFont(LinePoints)), titleFont_(printFont(TitlePoints, true)) {
    pad_ = points(2);
    plainTexts_ = std::make_unique<CellTexts>(cell_, &printer);
    boldTexts_ = std::make_unique<CellTexts>(boldCell_, &printer);
    const QFontMetricsF cellMetrics(cell_, &printer);
    const QFontMetricsF boldMetrics(boldCell_, &printer);
    rowHeight_ = std::ceil(std::max(cellMetrics.height(), boldMetrics.height()) + points(2));
    band_ = QFontMetricsF(lineFont_, &printer).height() * 1.5;

    tables_.resize(sheet_->tables.size());
    for (std::size_t t = 0; t < tables_.size(); ++t) measure(sheet_->tables[t], tables_[t]);

    // The printer's sheet as chosen, or turned when that makes fewer parts.
    auto widthOf = [&](QPageLayout::Orientation o) {
        QPageLayout layout = printer.pageLayout();
        layout.setOrientation(o);
        return qreal(layout.paintRectPixels(printer.resolution()).width());
    };
    auto partsAt = [&](qreal width) {
        std::size_t parts = 0;
        for (std::size_t t = 0; t < tables_.size(); ++t) {
            Laid trial = tables_[t];
            splitIntoParts(sheet_->tables[t], trial, width);
            parts += trial.parts.size();
        }
        return parts;
    };
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    const QPageLayout::Orientation turned =
        chosen == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (chosen == QPageLayout::Portrait && partsAt(widthOf(turned)) < partsAt(widthOf(chosen)))
        printer.setPageOrientation(turned);

    area_ = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    area_.moveTopLeft(QPointF(0, 0));
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        splitIntoParts(sheet_->tables[t], tables_[t], area_.width());
        measureHeaders(sheet_->tables[t], tables_[t], &printer);
    }
    paginate(&printer);
}

void SheetPages::measure(const PrintTable& table, Laid& laid) const {
    laid.columns = table.columns();
    laid.widths.assign(std::size_t(laid.columns), 0);
    laid.cut.assign(std::size_t(laid.columns), false);
    laid.bold.assign(table.rows.size(), 0);
    for (const int r : table.boldRows)
        if (r >= 0 && r < int(table.rows.size())) laid.bold[std::size_t(r)] = 1;

    auto advance = [&](const QString& text, bool isBold) { return (isBold ? *boldTexts_ : *plainTexts_).width(text); };
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r];
        for (int c = 0; c < std::min(laid.columns, int(row.size())); ++c)
            if (!row[c].isEmpty())
                laid.widths[std::size_t(c)] = std::max(laid.widths[std::size_t(c)], advance(row[c], laid.bold[r]));
    }
    // A header wraps at its blanks: its longest word must fit.
    for (const auto& headerRow : table.header) {
        int column = 0;
        for (const PrintTable::HeaderCell& h : headerRow) {
            const int span = std::max(h.span, 1);
            // A little to spare: a word measured to the last pixel may be wrapped at its hyphen.
            qreal word = 0;
            for (const QString& w : h.text.split(u' ', Qt::SkipEmptyParts))
                word = std::max(word, advance(w, true) + points(0.5));
            qreal under = 0;
            for (int c = column; c < std::min(column + span, laid.columns); ++c) under += laid.widths[std::size_t(c)];
            if (word > under && column + span - 1 < laid.columns)
                laid.widths[std::size_t(column + span - 1)] += word - under;
            column += span;
        }
    }
    for (qreal& w : laid.widths) w = std::ceil(w + 2 * pad_);
}

void SheetPages::splitIntoParts(const PrintTable& table, Laid& laid, qreal width) const {
    laid.parts.clear();
    const int keys = std::clamp(table.keyColumns, 0, laid.columns);
    qreal keyWidth = 0;
    for (int c = 0; c < keys; ++c) keyWidth += laid.widths[std::size_t(c)];
    // Key columns take at most half the sheet; any other column what is left.
    if (keyWidth > width / 2) {
        for (int c = 0; c < keys; ++c) {
            laid.widths[std::size_t(c)] *= width / 2 / keyWidth;
            laid.cut[std::size_t(c)] = true;
        }
        keyWidth = width / 2;
    }
    for (int c = keys; c < laid.columns; ++c)
        if (laid.widths[std::size_t(c)] > width - keyWidth) {
            laid.widths[std::size_t(c)] = width - keyWidth;
            laid.cut[std::size_t(c)] = true;
        }
    if (laid.columns == keys) {
        laid.parts.push_back({keys, keys - 1});
        return;
    }
    Part part{keys, keys - 1};
    qreal used = keyWidth;
    for (int c = keys; c < laid.columns; ++c) {
        if (part.last >= part.first && used + laid.widths[std::size_t(c)] > width) {
            laid.parts.push_back(part);
            part = {c, c - 1};
            used = keyWidth;
        }
        part.last = c;
        used += laid.widths[std::size_t(c)];
    }
    laid.parts.push_back(part);
}

void SheetPages::measureHeaders(const PrintTable& table, Laid& laid, QPaintDevice* printer) const {
    const QFontMetricsF metrics(boldCell_, printer);
    laid.headerHeights.assign(laid.parts.size(), {});
    for (std::size_t p = 0; p < laid.parts.size(); ++p) {
        const std::vector<int> shown = laid.shown(int(p), table.keyColumns);
        for (const auto& headerRow : table.header) {
            qreal height = rowHeight_;
            for (const ShownHeader& h : shownHeader(headerRow, shown)) {
                qreal w = 0;
                for (int i = h.from; i <= h.to; ++i) w += laid.widths[std::size_t(shown[std::size_t(i)])];
                const QRectF wrapped =
                    metrics.boundingRect(QRectF(0, 0, w - 2 * pad_, 1e9), Qt::AlignCenter | Qt::TextWordWrap, h.text);
                height = std::max(height, std::ceil(wrapped.height() + points(2)));
            }
            laid.headerHeights[p].push_back(height);
        }
    }
}

void SheetPages::paginate(QPaintDevice* printer) {
    const qreal top = band_;
    const qreal bottom = area_.height();
    // The head: the title, the other lines and a line apart. The parts' lines
    // under it name their pages, known only now: as many as the parts and one
    // more per table in parts.
    const qreal line = QFontMetricsF(lineFont_, printer).height();
    qsizetype partRows = 0;
    for (const Laid& laid : tables_)
        if (laid.parts.size() > 1) partRows += qsizetype(laid.parts.size()) + 1;
    const qreal headHeight = QFontMetricsF(titleFont_, printer).height() +
                             line * qreal(std::max<qsizetype>(sheet_->head.size() - 1, 0) + partRows + 1);
    pages_.assign(1, PageContent{true, {}});
    qreal y = top + headHeight;
    bool fresh = true;  // nothing of a table on the page yet
    auto newPage = [&] {
        pages_.push_back({});
        y = top;
        fresh = true;
    };
    for (int t = 0; t < int(tables_.size()); ++t) {
        const Laid& laid = tables_[std::size_t(t)];
        const int rows = int(sheet_->tables[std::size_t(t)].rows.size());
        const bool inParts = laid.parts.size() > 1;
        // A table in parts starts its own pages: every page of it holds one part.
        if (inParts && !fresh) newPage();
        const qreal header = laid.tallestHeader();
        int row = 0;
        do {
            if (y + header + (rows > 0 ? rowHeight_ : 0) > bottom && !fresh) newPage();
            const int fit = std::max(1, int((bottom - y - header) / rowHeight_));
            const int n = std::min(fit, rows - row);
            const qreal at = y;
            for (int p = 0; p < int(laid.parts.size()); ++p) {
                if (p > 0) newPage();
                pages_.back().pieces.push_back({t, p, row, n, p == 0 ? at : top});
                fresh = false;
            }
            row += n;
            y += header + n * rowHeight_;
            if (row < rows || inParts) newPage();
        } while (row < rows);
        y += rowHeight_;
    }
    // A table in parts leaves an empty page after its last.
    if (pages_.size() > 1 && pages_.back().pieces.empty() && !pages_.back().head) pages_.pop_back();
}

QString SheetPages::partName(int table, int part) const {
    const PrintTable& t = sheet_->tables[std::size_t(table)];
    const Laid& laid = tables_[std::size_t(table)];
    auto name = [&](int column) {
        if (!t.header.empty()) {
            int at = 0;
            for (const PrintTable::HeaderCell& h : t.header.back()) {
                if (column >= at && column < at + std::max(h.span, 1) && !h.text.isEmpty()) return h.text;
                at += std::max(h.span, 1);
            }
        }
        return QStringLiteral("column %1").arg(column + 1);
    };
    const Part& p = laid.parts[std::size_t(part)];
    QStringList keys;
    for (int c = 0; c < std::min(t.keyColumns, laid.columns); ++c) keys << name(c);
    const QString own = p.first == p.last ? name(p.first) : name(p.first) + QStringLiteral(" to ") + name(p.last);
    return QStringLiteral("part %1 of %2, columns %3 to %4 (%5)")
        .arg(part + 1)
        .arg(laid.parts.size())
        .arg(p.first + 1)
        .arg(p.last + 1)
        .arg((keys << own).join(QStringLiteral(", ")));
}

QStringList SheetPages::partLines() const {
    QStringList lines;
    const bool several = tables_.size() > 1;
    for (int t = 0; t < int(tables_.size()); ++t) {
        if (tables_[std::size_t(t)].parts.size() < 2) continue;
        lines << (several ? QStringLiteral("Table %1 is printed in %2 parts across the pages:").arg(t + 1)
                          : QStringLiteral("The table is printed in %1 parts across the pages:"))
                     .arg(tables_[std::size_t(t)].parts.size());
        for (int p = 0; p < int(tables_[std::size_t(t)].parts.size()); ++p) {
            QStringList numbers;
            for (int n = 0; n < int(pages_.size()); ++n)
                for (const Piece& piece : pages_[std::size_t(n)].pieces)
                    if (piece.table == t && piece.part == p) {
                        numbers << QString::number(n + 1);
                        break;
                    }
            // The first three and the last: the rest follow one another alike.
            if (numbers.size() > 5) numbers = numbers.mid(0, 3) << QStringLiteral("…") << numbers.last();
            QString name = partName(t, p);
            name[0] = name[0].toUpper();
            lines << name + QStringLiteral(": pages ") + numbers.join(QStringLiteral(", "));
        }
    }
    return lines;
}

void SheetPages::drawHead(QPainter& painter, qreal& y) const {
    auto write = [&](const QFont& font, const QString& text) {
        painter.setFont(font);
        const QFontMetricsF m(font, painter.device());
        painter.drawText(QRectF(0, y, area_.width(), m.height()), Qt::AlignLeft | Qt::AlignTop,
                         m.elidedText(text, Qt::ElideRight, area_.width()));
        y += m.height();
    };
    for (int i = 0; i < sheet_->head.size(); ++i) write(i == 0 ? titleFont_ : lineFont_, sheet_->head[i]);
    for (const QString& l : partLines()) write(lineFont_, l);
}

void SheetPages::drawPiece(QPainter& painter, const Piece& piece) const {
    const PrintTable& table = sheet_->tables[std::size_t(piece.table)];
    const Laid& laid = tables_[std::size_t(piece.table)];
    const std::vector<int> shown = laid.shown(piece.part, table.keyColumns);
    std::vector<qreal> x(shown.size() + 1, 0);
    for (std::size_t i = 0; i < shown.size(); ++i) x[i + 1] = x[i] + laid.widths[std::size_t(shown[i])];
    const qreal right = x.back();
    QPen rule(Qt::black);
    rule.setWidthF(points(0.5));
    painter.setPen(rule);

    // The header rows: grey cells, bold captions wrapped at their blanks.
    qreal y = piece.top;
    painter.setFont(boldCell_);
    for (std::size_t r = 0; r < table.header.size(); ++r) {
        const qreal h = laid.headerHeights[std::size_t(piece.part)][r];
        for (const ShownHeader& cell : shownHeader(table.header[r], shown)) {
            const QRectF box(x[std::size_t(cell.from)], y, x[std::size_t(cell.to) + 1] - x[std::size_t(cell.from)], h);
            painter.fillRect(box, cell.dark ? QColor(0xAA, 0xAA, 0xAA) : QColor(0xCC, 0xCC, 0xCC));
            painter.drawRect(box);
            painter.drawText(box.adjusted(pad_, 0, -pad_, 0), Qt::AlignCenter | Qt::TextWordWrap, cell.text);
        }
        y += h;
    }
    // The rows, then their rules: one under each row, one between the columns
    // (the writer of a file keeps the text and the lines apart).
    const qreal first = y;
    const QFontMetricsF plain(cell_, painter.device());
    const QFontMetricsF bold(boldCell_, painter.device());
    const qreal baseline = points(1) + std::max(plain.ascent(), bold.ascent());
    PageText text;
    for (int r = piece.firstRow; r < piece.firstRow + piece.rows; ++r) {
        const QStringList& row = table.rows[std::size_t(r)];
        const bool isBold = laid.bold[std::size_t(r)];
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int c = shown[i];
            if (c >= row.size() || row[c].isEmpty()) continue;
            const QString& cell = laid.cut[std::size_t(c)]
                                      ? (isBold ? bold : plain)
                                            .elidedText(row[c], Qt::ElideRight, laid.widths[std::size_t(c)] - 2 * pad_)
                                      : row[c];
            (isBold ? *boldTexts_ : *plainTexts_).add(cell, QPointF(x[i] + pad_, y + baseline), text);
        }
        y += rowHeight_;
    }
    text.draw(painter);
    for (qreal under = first + rowHeight_; under <= y + 0.5; under += rowHeight_) painter.drawLine(QLineF(0, under, right, under));
    for (const qreal at : x) painter.drawLine(QLineF(at, first, at, y));
}

void SheetPages::drawPage(QPainter& painter, int page) const {
    const PageContent& content = pages_[std::size_t(page - 1)];
    QString top = line_(page, pageCount());
    for (const Piece& piece : content.pieces)
        if (tables_[std::size_t(piece.table)].parts.size() > 1) {
            top += QStringLiteral(" - ") + partName(piece.table, piece.part);
            break;
        }
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(lineFont_);
    painter.drawText(QRectF(0, 0, area_.width(), band_), Qt::AlignLeft | Qt::AlignTop, top);
    if (content.head) {
        qreal y = band_;
        drawHead(painter, y);
    }
    for (const Piece& piece : content.pieces) drawPiece(painter, piece);
    painter.restore();
}

}  // namespace

std::unique_ptr<printing::Pages> sheetPages(std::shared_ptr<const PrintSheet> sheet, QPrinter& printer,
                                            const printing::PageLine& line) {
    return std::make_unique<SheetPages>(std::move(sheet), printer, line);
}
