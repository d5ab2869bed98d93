/*
 * The two page paths pick a printer, print under a busy cursor and then report the outcome through
 * tell. PrintGraph prints on the current printer without asking and speaks only when it fails.
 */
#include "base/printpages.h"

#include "base/failure.h"
#include "platform/browser/pageview.h"
#include "platform/chart/chart.h"
#include "platform/messages/messages.h"

#include <QPageLayout>
#include <QPrinter>

namespace {

// Tells the athlete how a run went; a cancel says nothing.
void tell(const printing::Outcome& outcome) {
    switch (outcome.kind) {
    case printing::Outcome::Printed:
        msg::info(QStringLiteral("Report printed."));
        break;
    case printing::Outcome::Nothing:
        msg::info(QStringLiteral("There is nothing on this page to print."));
        break;
    case printing::Outcome::Failed:
        msg::info(QStringLiteral("Error trying to print.Error:") + outcome.error);
        break;
    case printing::Outcome::Cancelled:
        break;
    }
}

}  // namespace

void PrintBrowserPages(browser::PageView* browser, const printing::PageLine& line) {
    if (!browser) return;
    QPrinter& printer = printing::currentPrinter();
    if (!printing::choosePrinter(printer, browser->window())) return;
    printing::Outcome outcome;
    {
        // The busy cursor lives only in this block, so it is back to normal before the message
        // appears.
        msg::BusyCursor busy;
        outcome = browser::printPage(*browser, printer, line);
    }
    tell(outcome);
}

void PrintPages(const PagesMaker& make, QWidget* parent) {
    QPrinter& printer = printing::currentPrinter();
    if (!printing::choosePrinter(printer, parent)) return;
    // The layout is saved before make, which may turn the sheet, and put back afterwards, so the
    // next run starts from the athlete's choice.
    const QPageLayout chosen = printer.pageLayout();
    printing::Outcome outcome;
    {
        msg::BusyCursor busy;
        // When make returns null nothing is printed and outcome keeps its default.
        if (const std::unique_ptr<printing::Pages> pages = make(printer)) outcome = printing::printPages(*pages, printer);
    }
    printer.setPageLayout(chosen);
    tell(outcome);
}

bool PrintGraph(chart::Chart* chart) {
    if (!chart) return false;
    bool printed = false;
    {
        msg::BusyCursor busy;
        printed = chart->print(&printing::currentPrinter());
    }
    if (!printed) ShowFailure(QStringLiteral("Error trying to print.Error: the printer did not take the chart."));
    return printed;
}
