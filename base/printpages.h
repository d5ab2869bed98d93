#pragma once
// Printing the page a browser shows, page by page under a "Page n of m" line.

#include "platform/printing/printing.h"

namespace browser { class PageView; }
namespace chart { class Chart; }

// Asks for the printer, prints the whole page and tells the user how it went.
// Cancelling the printer dialog prints nothing and says nothing.
void PrintBrowserPages(browser::PageView* browser, const printing::PageLine& line = printing::pageLine);

// Prints a chart on the current printer without asking (every Print Graph
// button, and the charts of the daily summary) and says so when the printer
// did not take it: "Error trying to print.Error: ...". False when it failed.
bool PrintGraph(chart::Chart* chart);
