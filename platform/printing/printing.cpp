#include "platform/printing/printing.h"

#include "platform/files/wholefile.h"
#include "platform/messages/messages.h"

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

// A file printed to is written under a passing name in its folder and takes
// its own name only when the run has put every page in it. A folder where no
// file can be made leaves the printer the file itself, as it always could.
class FileGuard {
public:
    explicit FileGuard(QPrinter& printer) : printer_(printer), target_(printer.outputFileName()) {
        if (target_.isEmpty()) return;
        passing_ = std::make_unique<files::PassingFile>(target_);
        if (!passing_->name().isEmpty()) printer_.setOutputFileName(passing_->name());
    }
    // An unfinished run's passing file goes with it.
    ~FileGuard() {
        if (passing_) printer_.setOutputFileName(target_);
    }
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;

    // A finished run's file under its own name: the outcome, failed when the
    // file cannot take the name.
    Outcome commit(Outcome outcome) {
        if (outcome.kind != Outcome::Printed || !passing_ || passing_->name().isEmpty()) return outcome;
        if (passing_->commit()) return outcome;
        outcome.kind = Outcome::Failed;
        outcome.pages = 0;
        outcome.error = QStringLiteral("The file %1 could not be replaced.").arg(target_);
        return outcome;
    }

private:
    QPrinter& printer_;
    QString target_;
    std::unique_ptr<files::PassingFile> passing_;
};

// Ends a run: abandoned after an error, else the document finished.
Outcome finish(Outcome outcome, QPainter& painter, QPrinter& printer) {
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
    doc_.reset(source.clone());
    layOut(printer);
}

PagedDocument::PagedDocument(std::unique_ptr<QTextDocument> document, QPrinter& printer) : doc_(std::move(document)) {
    layOut(printer);
}

void PagedDocument::layOut(QPrinter& printer) {
    area_ = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    area_.moveTopLeft(QPointF(0, 0));
    band_ = QFontMetricsF(lineFont(), &printer).height() * 1.5;
    // Lay the copy out with the printer's resolution, so fonts, pictures and
    // fixed widths keep their size on paper.
    doc_->documentLayout()->setPaintDevice(&printer);
    doc_->setDocumentMargin(4.0 * printer.logicalDpiY() / 96.0);
    doc_->setPageSize(contentRect().size());
    pages_ = doc_->isEmpty() ? 0 : doc_->pageCount();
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

namespace {

// Begins the run; false (with the reason in the outcome) when the printer does not start.
bool begin(Outcome& outcome, QPainter& painter, QPrinter& printer) {
    if (startPrinting(painter, printer)) return true;
    outcome.kind = Outcome::Failed;
    outcome.error = QStringLiteral("The printer could not start the document.");
    return false;
}

// Prints page `n` of `paged` as sheet `sheet` of the run; false (with the
// reason in the outcome) when the printer fails.
bool printSheet(Outcome& outcome, QPainter& painter, QPrinter& printer, const PagedDocument& paged, int n, int sheet,
                const QString& line) {
    // A new sheet only between pages: none is left empty after the last.
    if (sheet > 1 && !printer.newPage()) {
        outcome.error = QStringLiteral("The printer did not take page %1.").arg(sheet);
        return false;
    }
    paged.drawPage(painter, n, line);
    if (printer.printerState() == QPrinter::Error) {
        outcome.error = QStringLiteral("The printer failed on page %1.").arg(sheet);
        return false;
    }
    outcome.pages = sheet;
    return true;
}

}  // namespace

Outcome printDocument(const QTextDocument& document, QPrinter& printer, const PageLine& line) {
    Outcome outcome;
    const PagedDocument paged(document, printer);
    const int pages = paged.pageCount();
    if (pages == 0) return outcome;
    FileGuard file(printer);
    QPainter painter;
    if (!begin(outcome, painter, printer)) return outcome;
    for (int n = 1; n <= pages && printSheet(outcome, painter, printer, paged, n, n, line(n, pages)); ++n) {
    }
    return file.commit(finish(outcome, painter, printer));
}

Outcome printDocuments(int pieces, const MakeDocument& piece, QPrinter& printer, const PageLine& line) {
    Outcome outcome;
    if (pieces <= 0) return outcome;
    // A piece takes a second or more: its making, its layout and (in print)
    // each of its pages are steps of their own, so the window moves, the
    // program repaints and a cancel is heard between them, not only between
    // pieces. Shares of a piece's time: made 10%, laid out 70%, its pages the rest.
    constexpr int Share = 100;
    constexpr int Made = Share / 10;
    constexpr int LaidOut = Share * 8 / 10;
    msg::Progress progress(QStringLiteral("Preparing the pages to print..."), 2 * pieces * Share);
    const auto cancelled = [&outcome] {
        outcome.kind = Outcome::Cancelled;
        outcome.pages = 0;
        return outcome;
    };
    std::vector<int> counts;
    int pages = 0;
    for (int i = 0; i < pieces; ++i) {
        if (!progress.step(i * Share)) return cancelled();
        std::unique_ptr<QTextDocument> made = piece(i);
        if (!progress.step(i * Share + Made)) return cancelled();
        counts.push_back(PagedDocument(std::move(made), printer).pageCount());
        pages += counts.back();
    }
    if (pages == 0) return outcome;

    progress.setLabel(QStringLiteral("Printing..."));
    FileGuard file(printer);
    QPainter painter;
    if (!begin(outcome, painter, printer)) return outcome;
    const auto stepped = [&](int done) {
        if (progress.step(done)) return true;
        printer.abort();
        painter.end();
        return false;
    };
    int sheet = 0;
    bool printing = true;
    for (int i = 0; i < pieces && printing; ++i) {
        const int at = (pieces + i) * Share;
        if (!stepped(at)) return cancelled();
        const int count = counts[std::size_t(i)];
        if (count == 0) continue;
        std::unique_ptr<QTextDocument> made = piece(i);
        if (!stepped(at + Made)) return cancelled();
        // A piece that lays out otherwise the second time prints as counted.
        const PagedDocument paged(std::move(made), printer);
        for (int n = 1; n <= count && printing; ++n) {
            if (!stepped(at + LaidOut + (Share - LaidOut) * (n - 1) / count)) return cancelled();
            ++sheet;
            printing = printSheet(outcome, painter, printer, paged, n, sheet, line(sheet, pages));
        }
    }
    return file.commit(finish(outcome, painter, printer));
}

Outcome printPages(const Pages& source, QPrinter& printer) {
    Outcome outcome;
    const int pages = source.pageCount();
    if (pages == 0) return outcome;
    msg::Progress progress(QStringLiteral("Printing..."), pages);
    FileGuard file(printer);
    QPainter painter;
    if (!begin(outcome, painter, printer)) return outcome;
    for (int n = 1; n <= pages; ++n) {
        if (!progress.step(n - 1)) {
            printer.abort();
            painter.end();
            outcome.kind = Outcome::Cancelled;
            outcome.pages = 0;
            return outcome;
        }
        // A new sheet only between pages: none is left empty after the last.
        if (n > 1 && !printer.newPage()) {
            outcome.error = QStringLiteral("The printer did not take page %1.").arg(n);
            break;
        }
        source.drawPage(painter, n);
        if (printer.printerState() == QPrinter::Error) {
            outcome.error = QStringLiteral("The printer failed on page %1.").arg(n);
            break;
        }
        outcome.pages = n;
    }
    return file.commit(finish(outcome, painter, printer));
}

void setPrinterDialogResponder(PrinterDialogResponder r) { responder() = std::move(r); }
void clearPrinterDialogResponder() { responder() = nullptr; }

}  // namespace printing
