#pragma once
// A printout's sheet (base/printsheet.h) laid out as printer pages: the head
// lines on the first page, then each table under its header rows, repeated on
// every page it runs over. Text is 8 points or more.
//
// A table wider than the sheet is printed in parts across: its key columns
// (the date) and as many of the others as fit, then the key columns and the
// next ones, and so on; each run of rows gets one page per part, one after
// the other, so the parts of the same days follow each other. When turning
// the sheet makes fewer parts, it is turned. The first page says which pages
// hold which part, and the top line of each page names its part's columns.

#include "platform/printing/printing.h"

#include <memory>

class QPrinter;
struct PrintSheet;

// Lays the sheet out for `printer` (which it may turn to landscape); the pages
// keep the sheet.
std::unique_ptr<printing::Pages> sheetPages(std::shared_ptr<const PrintSheet> sheet, QPrinter& printer,
                                            const printing::PageLine& line = printing::pageLine);
