#pragma once
// Reading printed PDF files back with the poppler tools (poppler-utils):
// their page count, their text and where its words stand.

#include <QString>
#include <QStringList>
#include <vector>

// Runs a poppler tool and returns its output (a test fails when the tool is missing).
QString poppler(const QString& tool, const QStringList& args);
// Pages of the file; -1 when it cannot be read.
int pdfPages(const QString& pdf);
// The text of one page (from 1), or of every page when `page` is 0; pages end with a form feed.
QString pdfText(const QString& pdf, int page = 0);

struct PdfWord {
    QString text;
    double left, top, right, bottom;  // points from the page's top left corner
};
// The words of one page with where they stand.
std::vector<PdfWord> pdfWords(const QString& pdf, int page);
