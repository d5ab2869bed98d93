// A long page cut into parts that lay out on their own (platform/browser/pageparts).

#include "platform/browser/pageparts.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using browser::PagePart;

// The parts follow each other without a gap and cover the whole page.
void expectCover(const QString& html, const std::vector<PagePart>& parts) {
    // An empty result stops the check here, because front() and back() below would read an empty
    // vector.
    ASSERT_FALSE(parts.empty());
    // The first part starts at offset 0 and carries no context, since nothing stands open before
    // the page begins.
    EXPECT_EQ(parts.front().begin, 0);
    EXPECT_TRUE(parts.front().context.isEmpty());
    // end is compared with html.size(), so end is exclusive: it is one past the last character of
    // its part.
    EXPECT_EQ(parts.back().end, html.size());
    // Each end must equal the next begin, so no character is skipped or taken twice between
    // neighbouring parts.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) EXPECT_EQ(parts[i].end, parts[i + 1].begin);
    // The bound is strict, so an empty part fails the check.
    for (const PagePart& p : parts) EXPECT_LT(p.begin, p.end);
}

// begin and end are offsets into html with end exclusive, so the length is their difference: begin
// 10 and end 25 take 15 characters.
QString text(const QString& html, const PagePart& p) { return html.mid(p.begin, p.end - p.begin); }

// A report page as the writers make them: a head that leaves its font and
// centring open, then a heading and a table per meal.
QString reportPage(int meals) {
    // The head leaves html, body, font and div open and never closes font or div later; the
    // expected context in the second test rests on exactly these open tags.
    QString html = "<html><head>\r\n<title>Daily Foods</title><style>td { color: black }</style>\r\n"
                   "<body bgcolor=\"#ffffff\">\r\n<font color=\"#000000\" size=\"3\" face=\"Arial\">\r\n"
                   "<div align=center> <img src=\"nutrition.jpg\">\r\n<br>\r\n";
    // Each meal adds a heading paragraph and a table of one title row and four food rows, so 400
    // meals make a page many times longer than an 8000-character part.
    for (int m = 0; m < meals; ++m) {
        html += QString("<p align=left><strong>Meal %1</strong></p>\r\n").arg(m);
        html += "<table border=1 width=100%>\r\n<tr bgcolor=\"#CCCCCC\"><td>Food</td><td>Cals</td></tr>\r\n";
        for (int f = 0; f < 4; ++f)
            html += QString("<tr><td><font size=\"1\">Food %1 &amp; more</font></td><td>%2</td></tr>\r\n").arg(f).arg(m);
        html += "</table>\r\n";
    }
    // body and html close only here, so every cut before this point falls inside them.
    return html + "</body></html>\r\n";
}

}  // namespace

TEST(PageParts, AShortPageIsOnePart) {
    const QString html = reportPage(3);
    // The limit is exactly the page's length, so a page no longer than the limit must stay whole.
    const std::vector<PagePart> parts = browser::splitPage(html, html.size());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(text(html, parts[0]), html);
    // from and to are inclusive part indices, and part 0's empty context adds nothing before the
    // text.
    EXPECT_EQ(browser::partsHtml(html, parts, 0, 0), html);
}

TEST(PageParts, AReportIsCutBetweenItsMealsAndEachPartOpensWhatStandsOpen) {
    const QString html = reportPage(400);
    const qsizetype size = 8000;
    const std::vector<PagePart> parts = browser::splitPage(html, size);
    expectCover(html, parts);
    ASSERT_GT(parts.size(), 10u);
    // Title and style come whole, then the html, body, font and div opening tags in the order they
    // opened, with their attributes and without the head tag or line breaks.
    const QString context = "<title>Daily Foods</title><style>td { color: black }</style><html>"
                            "<body bgcolor=\"#ffffff\"><font color=\"#000000\" size=\"3\" face=\"Arial\">"
                            "<div align=center>";
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Every later part begins at a meal heading, so no cut falls inside a table or its rows.
        EXPECT_TRUE(text(html, parts[i]).startsWith("<p align=left><strong>Meal ")) << i;
        EXPECT_EQ(parts[i].context, context) << i;
        // Consecutive starts must lie at least size and less than 2 * size apart, that is between
        // 8000 and 15999 characters.
        EXPECT_GE(parts[i].begin - parts[i - 1].begin, size);
        EXPECT_LT(parts[i].begin - parts[i - 1].begin, 2 * size);
    }
    // Two neighbouring parts together: the context of the first, then both texts whole.
    EXPECT_EQ(browser::partsHtml(html, parts, 3, 4), context + html.mid(parts[3].begin, parts[4].end - parts[3].begin));
    // Over all parts the result is the page exactly, because part 0 has no context and the parts
    // cover the page without gaps.
    EXPECT_EQ(browser::partsHtml(html, parts, 0, int(parts.size()) - 1), html);
}

TEST(PageParts, OneLongTableIsCutBetweenItsRowsAndOpensAgain) {
    // No row closes its tr or td, so rows are told apart only by each new opening tr.
    QString html = "<html><body><h1>Totals</h1><table border=1 width=\"100%\"><tr><th>Meal</th><th>Cals</th></tr>";
    for (int r = 0; r < 2000; ++r)
        html += QString("<tr><td align=left width=\"120\"><b><font size=\"1\">Meal %1</font></b><td>%2\r\n").arg(r).arg(r);
    html += "</table><p>After</p></body></html>";
    const std::vector<PagePart> parts = browser::splitPage(html, 5000);
    expectCover(html, parts);
    ASSERT_GT(parts.size(), 5u);
    // The last cut may come after the table, before the paragraph.
    EXPECT_TRUE(html.mid(parts.back().begin).startsWith("<tr>") || html.mid(parts.back().begin).startsWith("<p>After"));
    // i + 1 < size skips the last part, which may start at the paragraph after the table.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        EXPECT_TRUE(text(html, parts[i]).startsWith("<tr><td align=left")) << i;
        // h1 has closed by the time of any cut, so only html, body and the table with its
        // attributes stand open.
        EXPECT_EQ(parts[i].context, "<html><body><table border=1 width=\"100%\">") << i;
    }
}

TEST(PageParts, CommentsScriptsAndTitlesStayWholeAndLinksAreNotCut) {
    // 400 repeats of five characters make 2000 characters, four times the limit of 500 on each
    // side of the inner "<p>x</p>", which would be a paragraph boundary if the construct were
    // split.
    const QString filler = QString("word ").repeated(400);
    const struct {
        const char* name;
        QString html;
        const char* whole;  // never split
    } cases[] = {
        {"comment", "<p>a</p><!-- " + filler + "<p>x</p>" + filler + " --><p>b</p>" + filler, "<!--"},
        {"script", "<p>a</p><script>" + filler + "<p>x</p>" + filler + "</script><p>b</p>" + filler, "<script>"},
        {"link", "<p>a</p><a href=\"x.htm\">" + filler + "<p>x</p>" + filler + "</a><p>b</p>" + filler, "<a href"},
        {"quoted '>'", "<p>a</p><img alt=\"" + filler + "<p>x</p>" + filler + "\"><p>b</p>" + filler, "<img alt"},
    };
    for (const auto& c : cases) {
        const std::vector<PagePart> parts = browser::splitPage(c.html, 500);
        expectCover(c.html, parts);
        const qsizetype from = c.html.indexOf(c.whole);
        const qsizetype to = c.html.indexOf("<p>b</p>");
        for (const PagePart& p : parts) {
            // A cut exactly at the construct's start or at "<p>b</p>" is allowed; only a cut
            // strictly between the two fails.
            EXPECT_FALSE(p.begin > from && p.begin < to) << c.name << " cut at " << p.begin;
        }
        // The 2000 characters of filler after "<p>b</p>" still force at least one cut.
        EXPECT_GT(parts.size(), 1u) << c.name;
    }
}

TEST(PageParts, TextWithoutTagsIsCutAfterABlankAndNeverInAReference) {
    // Each repeat is 23 characters with no tag, so 2000 repeats give 46000 characters and 46
    // limits' worth.
    const QString words = QString("caf&eacute; &#233; and ").repeated(2000);
    std::vector<PagePart> parts = browser::splitPage(words, 1000);
    expectCover(words, parts);
    EXPECT_GT(parts.size(), 10u);
    // The character just before every cut is a blank, so words and references are never split.
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_EQ(words[parts[i].begin - 1], ' ') << i;

    // One long run of letters and references: cut anywhere but inside a reference.
    const QString run = QString("ab&amp;cd&#x1F600;").repeated(3000);
    // Each repeat has 18 characters and no blank, so 3000 repeats give 54000 characters with
    // nowhere to cut after a space.
    parts = browser::splitPage(run, 1000);
    expectCover(run, parts);
    EXPECT_GT(parts.size(), 5u);
    // The text before a cut matches only when it ends in an ampersand followed by reference
    // characters, because ';' is not in the class; for example, a cut after "ab&am" leaves "&am"
    // at the end.
    static const QRegularExpression cutReference("&[#A-Za-z0-9]*$");
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_FALSE(run.left(parts[i].begin).contains(cutReference)) << i;
}
