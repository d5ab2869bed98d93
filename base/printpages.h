#pragma once
// Printing on the printer the athlete chooses, page by page under a
// "Page n of m" line: the page a browser shows, or pages their writer lays out
// for the printer (a table too wide for a sheet, printed in parts across,
// base/printtable.h). A long run shows its progress and can be cancelled; a
// cancelled or failed run prints nothing and leaves no file.

#include "platform/printing/printing.h"

#include <functional>
#include <memory>

class QPrinter;
class QWidget;
namespace browser { class PageView; }
namespace chart { class Chart; }

// Asks for the printer, prints the whole page and tells the user how it went.
// Cancelling the printer dialog prints nothing and says nothing.
void PrintBrowserPages(browser::PageView* browser, const printing::PageLine& line = printing::pageLine);

// Lays pages out for the chosen printer; null when there is nothing to print.
// It may turn the printer's sheets: the run turns them back afterwards.
using PagesMaker = std::function<std::unique_ptr<printing::Pages>(QPrinter& printer)>;
// The same as PrintBrowserPages for the pages `make` lays out.
void PrintPages(const PagesMaker& make, QWidget* parent);

// Prints a chart on the current printer without asking (every Print Graph
// button, and the charts of the daily summary) and says so when the printer
// did not take it: "Error trying to print.Error: ...". False when it failed.
bool PrintGraph(chart::Chart* chart);
