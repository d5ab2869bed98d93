#pragma once
// Printing of page documents: the printer dialog (with a test responder), and
// a document split into printer pages, each headed by a page line such as
// "Page 2 of 5" in a band of its own above the page's content.

#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

namespace printing {

// The printer the program prints on: the user's last choice in the printer dialog.
QPrinter& currentPrinter();

// Shows the printer dialog for `printer` (no page range). False when cancelled.
bool choosePrinter(QPrinter& printer, QWidget* parent = nullptr);

// Begins painting on a printer, as QPainter::begin does, but refuses at once a
// printer that has nowhere to print (no printer chosen and no file): Qt fails
// such a start and then keeps the printer marked as printing for good, so every
// later print of the program would fail too, a file chosen in the dialog included.
bool startPrinting(QPainter& painter, QPrinter& printer);

// "Page 2 of 5".
QString pageLine(int page, int pages);
using PageLine = std::function<QString(int page, int pages)>;

// Pages laid out for one printer by their owner, drawn one by one.
class Pages {
public:
    virtual ~Pages() = default;
    // 0 when there is nothing to print.
    virtual int pageCount() const = 0;
    // Draws page `page` (from 1) with a painter begun on the printer.
    virtual void drawPage(QPainter& painter, int page) const = 0;
};

// A copy of a document laid out for a printer's printable area, less the band
// at the top that holds the page line.
class PagedDocument {
public:
    PagedDocument(const QTextDocument& source, QPrinter& printer);
    // Lays out `document` itself, without a copy.
    PagedDocument(std::unique_ptr<QTextDocument> document, QPrinter& printer);
    ~PagedDocument();
    PagedDocument(const PagedDocument&) = delete;
    PagedDocument& operator=(const PagedDocument&) = delete;

    // 0 for a document without any content.
    int pageCount() const { return pages_; }
    // The band and the content area of a page, in printer pixels from the
    // top left corner of the printable area.
    QRectF bandRect() const;
    QRectF contentRect() const;
    // Draws page `page` (from 1): the line in the band, the content below it.
    void drawPage(QPainter& painter, int page, const QString& line) const;

private:
    void layOut(QPrinter& printer);
    std::unique_ptr<QTextDocument> doc_;
    QRectF area_;
    qreal band_ = 0;
    int pages_ = 0;
};

struct Outcome {
    enum Kind { Printed, Nothing, Failed, Cancelled } kind = Nothing;
    int pages = 0;      // pages sent to the printer
    QString error;      // why the run failed
};

// Every run below abandons the whole print on a failure or a cancel. A file
// printed to is written under a passing name beside it and takes its own name
// only once every page is in it, so an abandoned run leaves no file behind
// (and an older file of that name as it was).

// Prints every page of a document on `printer`. A failure abandons the whole
// run; an empty document prints nothing.
Outcome printDocument(const QTextDocument& document, QPrinter& printer, const PageLine& line = pageLine);

// Prints a document too long to lay out at once (a long page shown in parts)
// in `pieces` pieces that `piece` makes one at a time: every piece is laid
// out twice, first to count the pages of all, then to print them, each piece
// from a new sheet; page lines count over the whole. It shows its progress
// (a piece's making, its layout and each of its pages a step of their own),
// and a cancel abandons the run.
using MakeDocument = std::function<std::unique_ptr<QTextDocument>(int piece)>;
Outcome printDocuments(int pieces, const MakeDocument& piece, QPrinter& printer, const PageLine& line = pageLine);

// Prints every page on `printer`, showing its progress; a cancel abandons the run.
Outcome printPages(const Pages& pages, QPrinter& printer);

// ---- test responder: answers the printer dialog (true: printer chosen).
using PrinterDialogResponder = std::function<bool(QPrinter& printer)>;
void setPrinterDialogResponder(PrinterDialogResponder r);
void clearPrinterDialogResponder();

}  // namespace printing
