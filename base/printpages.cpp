#include "base/printpages.h"

#include "base/failure.h"
#include "platform/browser/pageview.h"
#include "platform/chart/chart.h"
#include "platform/messages/messages.h"

#include <QPrinter>

void PrintBrowserPages(browser::PageView* browser, const printing::PageLine& line) {
    if (!browser) return;
    QPrinter& printer = printing::currentPrinter();
    if (!printing::choosePrinter(printer, browser->window())) return;
    printing::Outcome outcome;
    {
        msg::BusyCursor busy;
        outcome = browser::printPage(*browser, printer, line);
    }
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
