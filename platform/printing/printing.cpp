#include "platform/printing/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>

namespace printing {

namespace {

PrinterDialogResponder& responder() {
    static PrinterDialogResponder r;
    return r;
}

// The page line's font; the band is one and a half of its lines high.
QFont lineFont() {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9);
    return f;
}

}  // namespace

QPrinter& currentPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool choosePrinter(QPrinter& printer, QWidget* parent) {
    if (responder()) return responder()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool startPrinting(QPainter& painter, QPrinter& printer) {
    const bool nowhere = printer.outputFileName().isEmpty() &&
                         (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty());
    return !nowhere && painter.begin(&printer);
}

QString pageLine(int page, int pages) { return QStringLiteral("Page %1 of %2").arg(page).arg(pages); }

PagedDocument::PagedDocument(const QTextDocument& source, QPrinter& printer) {
    area_ = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    area_.moveTopLeft(QPointF(0, 0));
    band_ = QFontMetricsF(lineFont(), &printer).height() * 1.5;

    doc_.reset(source.clone());
    // Lay the copy out with the printer's resolution, so fonts, pictures and
    // fixed widths keep their size on paper.
    doc_->documentLayout()->setPaintDevice(&printer);
    doc_->setDocumentMargin(4.0 * printer.logicalDpiY() / 96.0);
    doc_->setPageSize(contentRect().size());
    pages_ = source.isEmpty() ? 0 : doc_->pageCount();
}

PagedDocument::~PagedDocument() = default;

QRectF PagedDocument::bandRect() const { return QRectF(area_.left(), area_.top(), area_.width(), band_); }

QRectF PagedDocument::contentRect() const {
    return QRectF(area_.left(), area_.top() + band_, area_.width(), std::max<qreal>(1.0, area_.height() - band_));
}

void PagedDocument::drawPage(QPainter& painter, int page, const QString& line) const {
    painter.save();
    painter.setFont(lineFont());
    painter.setPen(Qt::black);
    painter.drawText(bandRect(), Qt::AlignLeft | Qt::AlignTop, line);
    painter.restore();

    const QRectF content = contentRect();
    const QRectF view(0, (page - 1) * content.height(), content.width(), content.height());
    painter.save();
    painter.translate(content.left(), content.top() - view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc_->documentLayout()->draw(&painter, context);
    painter.restore();
}

Outcome printDocument(const QTextDocument& document, QPrinter& printer, const PageLine& line) {
    Outcome outcome;
    const PagedDocument paged(document, printer);
    const int pages = paged.pageCount();
    if (pages == 0) return outcome;

    QPainter painter;
    if (!startPrinting(painter, printer)) {
        outcome.kind = Outcome::Failed;
        outcome.error = QStringLiteral("The printer could not start the document.");
        return outcome;
    }
    for (int n = 1; n <= pages; ++n) {
        // A new sheet only between pages: none is left empty after the last.
        if (n > 1 && !printer.newPage()) {
            outcome.error = QStringLiteral("The printer did not take page %1.").arg(n);
            break;
        }
        paged.drawPage(painter, n, line(n, pages));
        if (printer.printerState() == QPrinter::Error) {
            outcome.error = QStringLiteral("The printer failed on page %1.").arg(n);
            break;
        }
        outcome.pages = n;
    }
    if (!outcome.error.isEmpty()) {
        printer.abort();
        painter.end();
        outcome.kind = Outcome::Failed;
        outcome.pages = 0;
        return outcome;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        outcome.kind = Outcome::Failed;
        outcome.pages = 0;
        outcome.error = QStringLiteral("The printer could not finish the document.");
        return outcome;
    }
    outcome.kind = Outcome::Printed;
    return outcome;
}

void setPrinterDialogResponder(PrinterDialogResponder r) { responder() = std::move(r); }
void clearPrinterDialogResponder() { responder() = nullptr; }

}  // namespace printing
