#pragma once
// Printing the page a browser shows, page by page under a "Page n of m" line.

#include "platform/printing/printing.h"

namespace browser { class PageView; }

// Asks for the printer, prints the whole page and tells the user how it went.
// Cancelling the printer dialog prints nothing and says nothing.
void PrintBrowserPages(browser::PageView* browser, const printing::PageLine& line = printing::pageLine);
