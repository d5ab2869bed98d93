#include "base/frmWebView.h"
#include "base/globals.h"
#include "base/printpages.h"
#include "base/reports.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/browser/pageview.h"
#include "platform/chart/chart.h"
#include "platform/printing/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

// Runs a poppler tool and returns its output.
QString poppler(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(exe.isEmpty()) << tool.toStdString() << " missing: run scripts/setup.sh (poppler-utils)";
    if (exe.isEmpty()) return {};
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf, int page = 0) {
    QStringList args;
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return poppler(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
}

struct Word {
    QString text;
    double top, bottom;
};
// The words of one page with their vertical extent.
std::vector<Word> pdfWords(const QString& pdf, int page) {
    const QString html = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                             QString::number(page), QStringLiteral("-l"),
                                                             QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

class PrintingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        signIn(addAthlete(QStringLiteral("Ann")));
        SetSelectedDay(QDate(2026, 5, 4));
        pdf = file(QStringLiteral("out.pdf"));
    }
    void TearDown() override {
        printing::clearPrinterDialogResponder();
        AppTest::TearDown();
    }
    // The printer dialog answers with a PDF file (or a cancel).
    void choosePdf(const QString& path, bool ok = true) {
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
        responders.expectModal(QStringLiteral("frmWebView"), [](QDialog* d) {
            qobject_cast<frmWebView*>(d)->cmdPrint->click();
            d->close();
            return int(QDialog::Rejected);
        });
        ShowPageModal(ReportFileName, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString pdf;
    int dialogs = 0;
};

}  // namespace

TEST_F(PrintingTest, AThreePagePagePrintsThreeSheetsHeadedPageNOf3) {
    QImage picture(80, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(file(QStringLiteral("nutrition.jpg")), "JPG"));
    {
        auto page = WriteReportHeader(QStringLiteral("DailyTotals"), QStringLiteral("nutrition.jpg"),
                                      QStringLiteral("Nutrition"), "", "", GetCalendarDate());
        page->writeLine(QStringLiteral("<p>Section one</p>"));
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
        const std::vector<Word> words = pdfWords(pdf, n);
        ASSERT_GE(words.size(), 5u);
        ASSERT_EQ(words[0].text, QStringLiteral("Page"));
        const double bandBottom = words[0].bottom;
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
    for (int i = 1; i <= 400; ++i) html += QStringLiteral("<p>Entry%1x of the diary</p>").arg(i, 3, 10, QLatin1Char('0'));
    doc.setHtml(html + QStringLiteral("</body></html>"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const int expected = printing::PagedDocument(doc, printer).pageCount();
    ASSERT_GT(expected, 3);
    const printing::Outcome outcome = printing::printDocument(doc, printer);
    EXPECT_EQ(outcome.kind, printing::Outcome::Printed);
    EXPECT_EQ(outcome.pages, expected);
    ASSERT_EQ(pdfPages(pdf), expected);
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
    responders.cancelProgress(QStringLiteral("Preparing the pages"), 2);
    print();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(responders.messages().empty());

    responders.expectMessage(QStringLiteral("Report printed."));
    print();
    const int pages = pdfPages(pdf);
    ASSERT_GT(pages, 10);
    EXPECT_TRUE(pdfText(pdf, 1).trimmed().startsWith(QStringLiteral("Page 1 of %1").arg(pages)));
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Nutrition for:")));
    EXPECT_TRUE(pdfText(pdf, pages).trimmed().startsWith(QStringLiteral("Page %1 of %1").arg(pages)));
    const QString all = pdfText(pdf);
    for (int m = 1; m <= meals; ++m) {
        const QString meal = QStringLiteral("Meal%1x").arg(m, 4, 10, QLatin1Char('0'));
        ASSERT_EQ(all.count(meal), 1) << meal.toStdString();
    }
}

TEST_F(PrintingTest, NothingIsPrintedOrSaidWhenTheDialogIsCancelled) {
    auto page = WriteReportHeader(QStringLiteral("DailyTotals"), QStringLiteral("nutrition.jpg"),
                                  QStringLiteral("Nutrition"), "", "", GetCalendarDate());
    page->close();
    choosePdf(pdf, false);
    printInViewer();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(responders.messages().empty());
}

TEST_F(PrintingTest, AnEmptyPageOrAFailingPrinterIsNotReportedAsPrinted) {
    browser::PageView view;
    view.setHtml(QString());
    choosePdf(pdf);
    responders.expectMessage(QStringLiteral("There is nothing on this page to print."));
    PrintBrowserPages(&view);
    EXPECT_FALSE(QFile::exists(pdf));

    view.setHtml(QStringLiteral("<p>Something</p>"));
    choosePdf(file(QStringLiteral("no/such/folder/out.pdf")));
    responders.expectMessage(QStringLiteral("Error trying to print.Error:"));
    PrintBrowserPages(&view);
    for (const Responders::Message& m : responders.messages())
        EXPECT_FALSE(m.text.contains(QStringLiteral("Report printed"))) << m.text.toStdString();
}

TEST_F(PrintingTest, APrintWithNowhereToGoLeavesThePrinterUsable) {
    // No printer chosen and no file: what a machine without printers offers.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPainter painter;
    EXPECT_FALSE(printing::startPrinting(painter, printer));
    chart::Chart graph;
    EXPECT_FALSE(graph.print(&printer));
    EXPECT_NE(printer.printerState(), QPrinter::Active);

    // A file chosen afterwards takes the next print.
    printer.setOutputFileName(pdf);
    EXPECT_EQ(printer.outputFileName(), pdf);
    QTextDocument doc(QStringLiteral("Something"));
    EXPECT_EQ(printing::printDocument(doc, printer).kind, printing::Outcome::Printed);
    EXPECT_EQ(pdfPages(pdf), 1);
}
