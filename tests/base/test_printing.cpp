/*
 * Prints report pages, plain documents and table sheets into PDF files and reads them back with
 * pdfPages, pdfText, pdfWords and the poppler tools. A printer dialog responder set by choosePdf
 * sends each print to an A4 PDF or cancels it, the viewer is driven through expectModal and its
 * Print button, and cancelProgress cancels a named progress. The checks cover the "Page N of M"
 * band above each sheet, long pages split without loss or repeats, wide tables printed in parts
 * across pages, and what a cancel, an empty page or a failing printer leaves on disk and on
 * screen.
 */
#include "base/frmWebView.h"
#include "base/globals.h"
#include "base/printpages.h"
#include "base/printsheet.h"
#include "base/printtable.h"
#include "base/reports.h"
#include "harness.h"
#include "pdftext.h"
#include "planner/planner.h"
#include "platform/browser/pageview.h"
#include "platform/chart/chart.h"
#include "platform/printing/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <map>

namespace {

class PrintingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        signIn(addAthlete(QStringLiteral("Ann")));
        // A fixed selected day keeps the dates the reports are headed with the same on every run.
        SetSelectedDay(QDate(2026, 5, 4));
        pdf = file(QStringLiteral("out.pdf"));
    }
    void TearDown() override {
        // The dialog responder is cleared so no later test prints into this test's file.
        printing::clearPrinterDialogResponder();
        AppTest::TearDown();
    }
    // The printer dialog answers with a PDF file (or a cancel).
    void choosePdf(const QString& path, bool ok = true) {
        // Each dialog shown is counted in dialogs; the printer is pointed at an A4 PDF at path,
        // and ok false answers as a cancel.
        printing::setPrinterDialogResponder([this, path, ok](QPrinter& printer) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return ok;
        });
    }
    // Shows ReportFileName in the viewer and presses Print.
    void printInViewer() {
        // The modal viewer presses its own Print button, then closes and reports Rejected, so
        // ShowPageModal returns only after the print.
        responders.expectModal(QStringLiteral("frmWebView"), [](QDialog* d) {
            qobject_cast<frmWebView*>(d)->cmdPrint->click();
            d->close();
            return int(QDialog::Rejected);
        });
        ShowPageModal(ReportFileName, false);
        // Runs the deferred deletions queued during the modal, so objects given to deleteLater are
        // gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString pdf;
    int dialogs = 0;
};

}  // namespace

TEST_F(PrintingTest, AThreePagePagePrintsThreeSheetsHeadedPageNOf3) {
    QImage picture(80, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Saved under the name the report head points its image at, so the printed head has a picture
    // to show.
    ASSERT_TRUE(picture.save(file(QStringLiteral("nutrition.jpg")), "JPG"));
    {
        auto page = WriteReportHeader(QStringLiteral("DailyTotals"), QStringLiteral("nutrition.jpg"),
                                      QStringLiteral("Nutrition"), "", "", GetCalendarDate());
        page->writeLine(QStringLiteral("<p>Section one</p>"));
        // Each page-break-before style starts a new sheet, giving the three pages the test counts.
        page->writeLine(QStringLiteral("<p style=\"page-break-before: always\">Section two</p>"));
        page->writeLine(QStringLiteral("<p style=\"page-break-before: always\">Section three</p>"));
        page->writeLine(QStringLiteral("</font></body></html>"));
        page->close();
    }
    choosePdf(pdf);
    responders.expectMessage(QStringLiteral("Report printed."));
    printInViewer();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(pdfPages(pdf), 3);  // no empty sheet after the last page
    const char* sections[] = {"Section one", "Section two", "Section three"};
    for (int n = 1; n <= 3; ++n) {
        const QString text = pdfText(pdf, n);
        EXPECT_TRUE(text.trimmed().startsWith(QStringLiteral("Page %1 of 3").arg(n))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(sections[n - 1]))) << text.toStdString();
        // The page line has its own band above everything else on the sheet.
        const std::vector<PdfWord> words = pdfWords(pdf, n);
        // "Page n of 3" is four words, so at least one more must follow for the band check.
        ASSERT_GE(words.size(), 5u);
        ASSERT_EQ(words[0].text, QStringLiteral("Page"));
        const double bandBottom = words[0].bottom;
        // From the fifth word on, everything must start below the bottom of the page line's first
        // word.
        for (size_t i = 4; i < words.size(); ++i)
            EXPECT_GT(words[i].top, bandBottom) << words[i].text.toStdString() << " on page " << n;
    }
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Nutrition for:")));
    // The head's picture is printed too (pdfimages lists one row per picture).
    const QStringList images = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 3) << images.join(u'\n').toStdString();  // two heading lines and the picture
    EXPECT_EQ(responders.messages().back().title, QStringLiteral("Message"));
}

TEST_F(PrintingTest, ALongPageIsSplitWithoutLosingOrRepeatingALine) {
    QTextDocument doc;
    QString html = QStringLiteral("<html><body>");
    // Each label is padded to three digits and ends in x, so none is part of another and a count
    // of one means printed exactly once.
    for (int i = 1; i <= 400; ++i) html += QStringLiteral("<p>Entry%1x of the diary</p>").arg(i, 3, 10, QLatin1Char('0'));
    doc.setHtml(html + QStringLiteral("</body></html>"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // PagedDocument lays the document out for this printer without printing; its page count is
    // what printDocument must then report and write.
    const int expected = printing::PagedDocument(doc, printer).pageCount();
    // More than three pages, so the split really happens.
    ASSERT_GT(expected, 3);
    const printing::Outcome outcome = printing::printDocument(doc, printer);
    EXPECT_EQ(outcome.kind, printing::Outcome::Printed);
    EXPECT_EQ(outcome.pages, expected);
    ASSERT_EQ(pdfPages(pdf), expected);
    // The last sheet's band names it as the last of the total.
    EXPECT_TRUE(pdfText(pdf, expected).contains(QStringLiteral("Page %1 of %1").arg(expected)));
    const QString all = pdfText(pdf);
    for (int i = 1; i <= 400; ++i) {
        const QString entry = QStringLiteral("Entry%1x").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(entry), 1) << entry.toStdString();
    }
}

TEST_F(PrintingTest, ALongPageShownInPartsPrintsWholeAndACancelPrintsNothing) {
    const int meals = 4000;
    {
        auto page = WriteReportHeader(QStringLiteral("DailyNutrition"), QStringLiteral("nutrition.jpg"),
                                      QStringLiteral("Nutrition"), "", "", GetCalendarDate());
        // 4000 meals, each a heading and a one-row table, make a page long enough for the viewer
        // to hold it in many parts.
        for (int m = 1; m <= meals; ++m)
            page->writeLine(QStringLiteral("<p align=left><strong>Meal%1x</strong></p>\r\n<table border=1 width=100%>"
                                           "<tr><td><font size=\"1\">Rolled oats with milk, honey, walnuts and a handful of "
                                           "raisins</font></td><td>%1</td></tr></table>")
                                .arg(m, 4, 10, QLatin1Char('0')));
        page->writeLine(QStringLiteral("</body></html>"));
        page->close();
    }
    const auto print = [this] {
        responders.expectModal(QStringLiteral("frmWebView"), [](QDialog* d) {
            auto* viewer = qobject_cast<frmWebView*>(d);
            EXPECT_GT(viewer->browser->partCount(), 8);  // printed in more than one piece
            viewer->cmdPrint->click();
            d->close();
            return int(QDialog::Rejected);
        });
        ShowPageModal(ReportFileName, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choosePdf(pdf);
    // The progress called "Preparing the pages" is set to be cancelled at step 2, so this first
    // print must leave no PDF and show no message.
    responders.cancelProgress(QStringLiteral("Preparing the pages"), 2);
    print();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(responders.messages().empty());

    responders.expectMessage(QStringLiteral("Report printed."));
    // Printed again with no cancel set up, the parts must join into one run of sheets numbered
    // against their total.
    print();
    const int pages = pdfPages(pdf);
    ASSERT_GT(pages, 10);
    EXPECT_TRUE(pdfText(pdf, 1).trimmed().startsWith(QStringLiteral("Page 1 of %1").arg(pages)));
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Nutrition for:")));
    EXPECT_TRUE(pdfText(pdf, pages).trimmed().startsWith(QStringLiteral("Page %1 of %1").arg(pages)));
    const QString all = pdfText(pdf);
    for (int m = 1; m <= meals; ++m) {
        const QString meal = QStringLiteral("Meal%1x").arg(m, 4, 10, QLatin1Char('0'));
        // ASSERT stops at the first meal found other than once instead of reporting thousands of
        // failures.
        ASSERT_EQ(all.count(meal), 1) << meal.toStdString();
    }
}

TEST_F(PrintingTest, NothingIsPrintedOrSaidWhenTheDialogIsCancelled) {
    auto page = WriteReportHeader(QStringLiteral("DailyTotals"), QStringLiteral("nutrition.jpg"),
                                  QStringLiteral("Nutrition"), "", "", GetCalendarDate());
    page->close();
    // The dialog answers as cancelled: it is shown once and nothing else follows.
    choosePdf(pdf, false);
    printInViewer();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(responders.messages().empty());
}

TEST_F(PrintingTest, AnEmptyPageOrAFailingPrinterIsNotReportedAsPrinted) {
    browser::PageView view;
    // An empty page is refused with a message before any file is written.
    view.setHtml(QString());
    choosePdf(pdf);
    responders.expectMessage(QStringLiteral("There is nothing on this page to print."));
    PrintBrowserPages(&view);
    EXPECT_FALSE(QFile::exists(pdf));

    view.setHtml(QStringLiteral("<p>Something</p>"));
    // The path lies in a folder that does not exist, so the printer cannot write there.
    choosePdf(file(QStringLiteral("no/such/folder/out.pdf")));
    responders.expectMessage(QStringLiteral("Error trying to print.Error:"));
    PrintBrowserPages(&view);
    // Whatever the failure message says, no message may claim the report printed.
    for (const Responders::Message& m : responders.messages())
        EXPECT_FALSE(m.text.contains(QStringLiteral("Report printed"))) << m.text.toStdString();
}

TEST_F(PrintingTest, APrintWithNowhereToGoLeavesThePrinterUsable) {
    // No printer chosen and no file: what a machine without printers offers.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPainter painter;
    // A PDF printer with no file name cannot start, for startPrinting and for a chart's print
    // alike.
    EXPECT_FALSE(printing::startPrinting(painter, printer));
    chart::Chart graph;
    EXPECT_FALSE(graph.print(&printer));
    // The failed starts must not leave the printer active, so the same printer can take the print
    // below.
    EXPECT_NE(printer.printerState(), QPrinter::Active);

    // A file chosen afterwards takes the next print.
    printer.setOutputFileName(pdf);
    EXPECT_EQ(printer.outputFileName(), pdf);
    QTextDocument doc(QStringLiteral("Something"));
    EXPECT_EQ(printing::printDocument(doc, printer).kind, printing::Outcome::Printed);
    EXPECT_EQ(pdfPages(pdf), 1);
}

namespace {

// A table of `columns` columns under group captions over eight columns each,
// a day in its key column and a text of its own in every cell.
std::shared_ptr<PrintSheet> wideSheet(int columns, int rows) {
    auto sheet = std::make_shared<PrintSheet>();
    sheet->head = {QStringLiteral("Wide Totals for: Ann"), QStringLiteral("Date: May 1, 2026 to May 4, 2026"),
                   QStringLiteral("Description: Everything")};
    PrintTable table;
    std::vector<PrintTable::HeaderCell> groups{{QString()}};
    std::vector<PrintTable::HeaderCell> captions{{QStringLiteral("Day")}};
    // One group caption per eight columns; std::min gives a last group of fewer columns where the
    // count is not a multiple of eight, and the first, empty entry sits over the Day column.
    for (int g = 0; g * 8 < columns; ++g)
        groups.push_back({QStringLiteral("Group %1").arg(g + 1), std::min(8, columns - g * 8), g % 2 == 0});
    for (int c = 1; c <= columns; ++c) captions.push_back({QStringLiteral("Col%1").arg(c, 2, 10, QLatin1Char('0'))});
    table.header = {groups, captions};
    for (int r = 0; r < rows; ++r) {
        QStringList row{QStringLiteral("Day%1").arg(r, 3, 10, QLatin1Char('0'))};
        for (int c = 1; c <= columns; ++c)
            row << QStringLiteral("%1-%2").arg(r, 3, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'));
        table.rows.push_back(row);
    }
    table.boldRows = {0};
    sheet->tables.push_back(table);
    // A second, narrow table follows the wide one, so the sheet ends on a page of its own.
    PrintTable last;
    last.header = {{{QStringLiteral("Item")}, {QStringLiteral("Value")}}};
    last.rows = {{QStringLiteral("Closing"), QStringLiteral("line")}};
    sheet->tables.push_back(last);
    return sheet;
}

PagesMaker printed(const std::shared_ptr<PrintSheet>& sheet) {
    // The lambda holds a copy of the shared pointer, so the sheet lives as long as the maker is
    // kept.
    return [sheet](QPrinter& printer) { return sheetPages(sheet, printer); };
}

}  // namespace

// A table far wider than the sheet: every cell once, in parts across with the
// key column in each, the sheet turned where that makes fewer parts, every
// word on the sheet and 8 points high at the least; the first page and every
// page's top line say which pages hold which columns.
TEST_F(PrintingTest, AWideTableIsPrintedWholeInPartsThatSayTheirColumns) {
    const int columns = 48, rows = 150;
    choosePdf(pdf);  // A4 upright
    responders.expectMessage(QStringLiteral("Report printed."));
    PrintPages(printed(wideSheet(columns, rows)), nullptr);
    EXPECT_EQ(printing::currentPrinter().pageLayout().orientation(), QPageLayout::Portrait);  // as chosen, again

    // Turned: the parts are wider lying down.
    EXPECT_TRUE(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("842 x 595")));
    const int pages = pdfPages(pdf);
    const QString all = pdfText(pdf);
    int missing = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c <= columns; ++c)
            missing += all.count(QStringLiteral("%1-%2").arg(r, 3, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'))) != 1;
    EXPECT_EQ(missing, 0);
    for (int c = 1; c <= columns; ++c)
        EXPECT_TRUE(all.contains(QStringLiteral("Col%1").arg(c, 2, 10, QLatin1Char('0')))) << c;
    EXPECT_TRUE(all.contains(QStringLiteral("Closing line")));

    const QString first = pdfText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Wide Totals for: Ann")));
    // The first page must state in how many parts across the table was split, a single digit.
    const QRegularExpression says(QStringLiteral("Table 1 is printed in (\\d) parts across the pages:"));
    const QRegularExpressionMatch m = says.match(first);
    ASSERT_TRUE(m.hasMatch()) << first.toStdString();
    const int parts = m.captured(1).toInt();
    ASSERT_GE(parts, 2);
    // Each part: its columns after the day and its pages, one in `parts`.
    int next = 2;
    // Column 1 is Day, so the first part's own columns start at 2, and each part starts one past
    // the last column of the one before.
    for (int p = 1; p <= parts; ++p) {
        // Rows take three runs of pages, and part p sits on pages p, p+parts and p+2·parts: with
        // three parts, part 2 is on pages 2, 5 and 8.
        const QRegularExpression part(
            QStringLiteral("Part %1 of %2, columns %3 to (\\d+) \\(Day, Col(\\d+) to Col(\\d+)\\): pages %1, %4, %5")
                .arg(p)
                .arg(parts)
                .arg(next)
                .arg(p + parts)
                .arg(p + 2 * parts));
        const QRegularExpressionMatch says = part.match(first);
        ASSERT_TRUE(says.hasMatch()) << p << first.toStdString();
        // Col numbers run one behind column numbers, as Col01 is column 2.
        EXPECT_EQ(says.captured(2).toInt(), next - 1);
        EXPECT_EQ(says.captured(3).toInt(), says.captured(1).toInt() - 1);
        next = says.captured(1).toInt() + 1;
    }
    // Together the parts must end at column 49, Col48, with no gap or overlap between them.
    EXPECT_EQ(next, columns + 2);
    for (int n = 1; n <= pages; ++n) {
        const QString text = pdfText(pdf, n);
        const std::vector<PdfWord> words = pdfWords(pdf, n);
        for (const PdfWord& w : words) {
            // No word smaller than 8 points or past the right edge of an 842-point-wide sheet.
            EXPECT_GE(w.bottom - w.top, 8.0) << w.text.toStdString() << " on page " << n;
            EXPECT_LE(w.right, 842.0) << w.text.toStdString() << " on page " << n;
        }
        if (n == pages) break;  // the closing table's page
        // Pages cycle through the parts, so with three parts page 5 holds part 2, and n-part+1 is
        // the first page of n's run of rows, whose count of "Day0" labels (Day000 to Day099) each
        // page of the run must match.
        const int part = (n - 1) % parts + 1;
        EXPECT_TRUE(
            text.trimmed().startsWith(QStringLiteral("Page %1 of %2 - part %3 of %4").arg(n).arg(pages).arg(part).arg(parts)))
            << text.left(120).toStdString();
        // The same days on the pages of one run of rows, each with its day.
        EXPECT_EQ(text.count(QStringLiteral("Day0")), pdfText(pdf, n - part + 1).count(QStringLiteral("Day0")));
    }
}

// Cells of every kind of text on their row and in their column: figures, a
// bold total, accented and Greek letters, and a text too long for its column
// cut short with an ellipsis.
TEST_F(PrintingTest, EveryCellTextIsPrintedOnItsRowInItsColumn) {
    auto sheet = std::make_shared<PrintSheet>();
    sheet->head = {QStringLiteral("Foods for: Ann")};
    PrintTable table;
    table.header = {{{QStringLiteral("Food")}, {QStringLiteral("Calories")}, {QStringLiteral("Unit")}}};
    table.rows = {{QStringLiteral("Total"), QStringLiteral("1,599.3"), QStringLiteral("kcal")},
                  {QStringLiteral("Crème brûlée"), QStringLiteral("Ελληνικά"), QStringLiteral("μg")},
                  {QStringLiteral("Long ").repeated(60) + QStringLiteral("End"), QStringLiteral("12"), QStringLiteral("g")}};
    table.boldRows = {0};
    sheet->tables.push_back(table);
    choosePdf(pdf);
    responders.expectMessage(QStringLiteral("Report printed."));
    PrintPages(printed(sheet), nullptr);

    const QString text = pdfText(pdf, 1);
    for (const char* expected : {"1,599.3 kcal", "Crème brûlée", "Ελληνικά μg"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The long cell is cut where it no longer fits, perhaps inside a word, and ends in an
    // ellipsis.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("(Long )+L?o?n?g?…")).match(text).hasMatch()) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("End")));

    std::map<QString, PdfWord> at;
    // try_emplace keeps the first place each word is found.
    for (const PdfWord& w : pdfWords(pdf, 1)) at.try_emplace(w.text, w);
    for (const char* word : {"Total", "1,599.3", "kcal", "Crème", "Ελληνικά", "μg", "12", "g"})
        ASSERT_TRUE(at.count(QString::fromUtf8(word))) << word;
    // Texts are looked up by their UTF-8 spelling; baselines of a row and left edges of a column
    // are compared within a hundredth of a point.
    auto word = [&](const char* w) { return at.at(QString::fromUtf8(w)); };
    // A row's cells on one line, each column's texts from the same left edge.
    for (const auto& [left, right] : {std::pair{"Total", "kcal"}, {"Crème", "μg"}, {"12", "g"}})
        EXPECT_NEAR(word(left).bottom, word(right).bottom, 0.01) << left;
    EXPECT_NEAR(word("1,599.3").left, word("Ελληνικά").left, 0.01);
    EXPECT_NEAR(word("1,599.3").left, word("12").left, 0.01);
    EXPECT_NEAR(word("kcal").left, word("μg").left, 0.01);
    EXPECT_NEAR(word("Total").left, word("Crème").left, 0.01);
    // The left column ends before the next one starts, so cells never overlap.
    EXPECT_LT(word("brûlée").right, word("Ελληνικά").left);
}

// Cancelled while the pages go to the printer: no file, an older one as it
// was, nothing said; a long page printed piece after piece alike.
TEST_F(PrintingTest, ACancelledPrintLeavesNoFileAndAnOlderOneAsItWas) {
    const auto onlyFiles = [this] {
        // Hidden files are listed too, so a leftover temporary file beside the PDF would show.
        return QDir(folder()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    };
    choosePdf(pdf);
    responders.cancelProgress(QStringLiteral("Printing"), 3);
    PrintPages(printed(wideSheet(48, 150)), nullptr);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(onlyFiles().isEmpty());

    {
        QFile older(pdf);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older print");
    }
    responders.cancelProgress(QStringLiteral("Printing"), 2);
    PrintPages(printed(wideSheet(48, 150)), nullptr);
    // A cancel after an earlier file exists leaves its bytes untouched.
    EXPECT_EQ(readFile(pdf), QByteArray("an older print"));

    // A long page printed piece after piece, cancelled while printing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    responders.cancelProgress(QStringLiteral("Printing..."), 2);
    const auto piece = [](int i) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setPlainText(QStringLiteral("Piece %1\n").arg(i).repeated(200));
        return doc;
    };
    // Four pieces printed one after another, with the cancel set for step 2 of "Printing...", stop
    // with a Cancelled outcome.
    EXPECT_EQ(printing::printDocuments(4, piece, printer).kind, printing::Outcome::Cancelled);
    EXPECT_EQ(readFile(pdf), QByteArray("an older print"));
    EXPECT_EQ(onlyFiles(), QStringList{QStringLiteral("out.pdf")});
    EXPECT_TRUE(responders.messages().empty());
}

// A print takes an earlier file's place with that file's permissions, and
// leaves nothing beside it; a writable file in a folder where no new file can
// be made is printed into straight, as it always could be.
TEST_F(PrintingTest, APrintReplacesAFileKeepingItsPermissionsOrWritesItStraight) {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Printed over"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto print = [&](const QString& path) {
        printer.setOutputFileName(path);
        return printing::printDocument(doc, printer).kind;
    };
    const auto put = [](const QString& path, QFile::Permissions permissions) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("an older print") == 14);
        f.close();
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
    };
    const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    put(pdf, read | QFile::WriteOwner);
    // The permissions are read back after setPermissions, as the file system keeps them, to
    // compare with after the print.
    const QFile::Permissions kept = QFile::permissions(pdf);
    EXPECT_EQ(print(pdf), printing::Outcome::Printed);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Printed over")));
    EXPECT_EQ(QFile::permissions(pdf), kept);
    EXPECT_EQ(printer.outputFileName(), pdf);
    // No other file named like out.* is left, hidden ones included.
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*out.*")}, QDir::Files | QDir::Hidden), QStringList{"out.pdf"});

    const QString closed = file(QStringLiteral("closed"));
    const QString target = QDir(closed).filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(QDir().mkpath(closed));
    // The file itself is writable by everyone, while closed below lets no one add a file to it.
    put(target, read | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);
    const QFile::Permissions enter = read | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The test folder keeps its owner write permission, so only closed refuses new files.
    ASSERT_TRUE(QFile::setPermissions(folder(), enter | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(closed, enter));
    // Inside RunUnprivileged, with no new file possible in closed, the print must still succeed by
    // writing into the existing file.
    RunUnprivileged([&] { EXPECT_EQ(print(target), printing::Outcome::Printed); });
    QFile::setPermissions(closed, enter | QFile::WriteOwner);
    EXPECT_TRUE(pdfText(target).contains(QStringLiteral("Printed over")));
    EXPECT_EQ(QDir(closed).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

// A long page's piece takes seconds to make, lay out and print: a cancel is
// heard between its making and its layout, and between its pages.
TEST_F(PrintingTest, APieceOfALongPageCanBeCancelledWithinIt) {
    const auto piece = [](int) {
        auto doc = std::make_unique<QTextDocument>();
        // 600 lines make a piece of several pages, so a cancel can fall between its pages.
        doc->setPlainText(QStringLiteral("A line of the piece\n").repeated(600));
        return doc;
    };
    // The cancel comes either while the piece is prepared, at step 2, or while it prints, at step
    // 3.
    for (const auto& [label, step] : {std::pair{"Preparing", 2}, {"Printing", 3}}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        responders.cancelProgress(QString::fromLatin1(label), step);
        EXPECT_EQ(printing::printDocuments(1, piece, printer).kind, printing::Outcome::Cancelled) << label;
        EXPECT_FALSE(QFile::exists(pdf)) << label;
        // allUsed shows the cancel was really asked for, so a pass is not just a print that never
        // reached that step.
        EXPECT_TRUE(responders.allUsed()) << label;
    }
}
