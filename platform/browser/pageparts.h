#pragma once
// A long page in parts. Laying a page out costs time and memory for every
// element it holds (about a millisecond and 60 kB for a table row of seven
// cells), so a page of megabytes cannot be laid out whole: the page view lays
// out a few neighbouring parts of it at a time. This cuts a page's source into
// parts that each lay out on their own as they would in the whole page.
//
// A part ends where the page may be cut: best between the blocks of the
// page's top level (paragraphs, tables, headings), else between the rows of a
// table, else before any tag, else after a blank in the text, else anywhere
// outside a tag and a character reference. Comments, style sheets, scripts and
// titles are never cut. Parts follow each other without a gap and cover the
// whole source.

#include <QString>
#include <functional>
#include <vector>

namespace browser {

struct PagePart {
    qsizetype begin = 0;  // where the part lies in the page's source
    qsizetype end = 0;
    // What the part's text needs before it to lay out as in the whole page:
    // the page's titles and style sheets and the start tags of the elements
    // open where the part begins (a table cut between its rows opens again).
    // Empty for the first part.
    QString context;
};

// Told now and then how far the splitting has come (characters of the page);
// false stops it.
using SplitSteps = std::function<bool(qsizetype done)>;

// The parts of a page of about `partSize` characters each. A page no longer
// than two parts is one part. Stopped by `steps`, none.
std::vector<PagePart> splitPage(const QString& html, qsizetype partSize, const SplitSteps& steps = {});

// The page text that lays out parts `first` to `last` (both included) together.
QString partsHtml(const QString& html, const std::vector<PagePart>& parts, int first, int last);

// Where the first thing shown from `from` on stands in a page's source: text
// or a picture, past the tags, comments and blanks before it (`from` itself
// when nothing follows). A mark put there finds the place in the laid-out page.
qsizetype firstShownAt(const QString& html, qsizetype from);

// The parts of a plain text of about `partSize` characters each, cut after a
// line end (or, in a line longer than a part, between two characters).
std::vector<PagePart> splitPlainText(const QString& text, qsizetype partSize);

}  // namespace browser
