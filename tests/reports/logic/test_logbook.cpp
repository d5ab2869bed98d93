// The log book: the notes of a range, the page LogBook.htm and the text file
// of a range, and the names and outcomes of the grid exports.

#include "base/globals.h"
#include "dataharness.h"
#include "platform/db/database.h"
#include "reports/exportfiles.h"
#include "reports/logbook.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const QDate Apr1(2003, 4, 1);
const QDate Apr3(2003, 4, 3);
const QDate Apr8(2003, 4, 8);

class LogBookTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ann = QString::number(addAthlete("Ann"));
        bob = QString::number(addAthlete("Bob"));
    }
    void note(const QString& user, const QDate& day, const QVariant& log) {
        UserDb.exec("INSERT INTO daily_log (User_ID, \"Date\", Log) VALUES (?, ?, ?)",
                    {user, day.toString(Qt::ISODate), log});
    }
    // Ann's notes on three days: two paragraphs with markup characters, a note
    // ending in an empty paragraph, and an empty one; Bob's on the same day.
    void threeNotes() {
        note(ann, Apr8, richText("Easy run <5k> & stretch\nFelt\tgood"));
        note(ann, Apr3, "<p>Rest day</p><p></p>");
        note(ann, Apr1, QVariant());
        note(bob, Apr3, "<p>Bob's note</p>");
    }
    // A note as the day log's rich-text box stores what was typed.
    static QString richText(const QString& typed) {
        QTextDocument doc;
        doc.setPlainText(typed);
        return doc.toHtml();
    }
    QString ann, bob;
};

TEST_F(LogBookTest, RangeIsFirstAndLastNoteOfTheAthleteOnly) {
    EXPECT_FALSE(reports::logBookRange(UserDb, ann));
    threeNotes();
    note(bob, QDate(2001, 1, 1), "<p>old</p>");
    const auto range = reports::logBookRange(UserDb, ann);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, Apr1);
    EXPECT_EQ(range->second, Apr8);
}

TEST_F(LogBookTest, NotesOfARangeInDateOrderBothEndsIncluded) {
    threeNotes();
    note(ann, Apr3, "<p>second note that day</p>");
    struct Case {
        QDate from, to;
        std::vector<QDate> days;
    };
    const Case cases[] = {
        {Apr1, Apr8, {Apr1, Apr3, Apr3, Apr8}},
        {Apr3, Apr3, {Apr3, Apr3}},
        {Apr8, Apr1, {}},  // start after end: as given, nothing between
        {QDate(2003, 5, 1), QDate(2003, 5, 31), {}},
    };
    for (const Case& c : cases) {
        std::vector<QDate> days;
        for (const reports::LogNote& n : reports::loadLogNotes(UserDb, ann, c.from, c.to)) days.push_back(n.date);
        EXPECT_EQ(days, c.days) << c.from.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(LogBookTest, NoteLinesSplitAtCarriageReturns) {
    struct Case {
        const char* plain;
        QStringList lines;
    };
    const Case cases[] = {
        {"one\r\ntwo", {"one", "two"}},
        {"ends with a mark\r\n", {"ends with a mark", ""}},
        {"", {""}},
        {"lone\nfeed", {"lonefeed"}},
        {"tab\tstays", {"tab\tstays"}},
    };
    for (const Case& c : cases) EXPECT_EQ(reports::noteLines(c.plain), c.lines) << c.plain;
    EXPECT_EQ(reports::notePlainText("<p>a</p><p>b</p>"), "a\r\nb");
    EXPECT_EQ(reports::notePlainText(""), "");
}

TEST_F(LogBookTest, PageHasAClosedAnchorAndEscapedLinesPerNote) {
    threeNotes();
    CurrentUserName = "Ann <A&B>";
    EXPECT_EQ(reports::WriteLogBookPage(UserDb, ann, CurrentUserName, Apr1, Apr8), "LogBook.htm");
    EXPECT_EQ(ReportFileName, "LogBook.htm");
    const QString font3 = "<FONT COLOR=\"#000000\" size=\"3\" face=\"Arial\">";
    const QString font4 = "<FONT COLOR=\"#000000\" size=\"4\" face=\"Arial\"><U>";
    const QStringList expected = {
        "<meta charset=\"utf-8\">",
        "<html><head>",
        "<body bgcolor=\"#ffffff\">",
        "<div align=center> <img src=\"athleteinfo.jpg\">",
        "<table border=0 width=475 cellpadding=0>",
        "<tr><td align=left width=175><b>Log Book Entries for: </td><td align=left width=300>Ann &lt;A&amp;B&gt;</b></td></tr>",
        "<tr><td align=left><b>Date: </td><td align=left>Apr 1, 2003 to Apr 8, 2003</b></td></tr>",
        "</table>",
        "<div align=left>",
        "<BR>", "<A NAME = \"2003-04-01\"></A>", font4 + "April 01, 2003</U></FONT>", "<BR><BR>",
        font3 + "</FONT>", "<BR>", "<HR>",
        "<BR>", "<A NAME = \"2003-04-03\"></A>", font4 + "April 03, 2003</U></FONT>", "<BR><BR>",
        font3 + "Rest day</FONT>", "<BR>", font3 + "</FONT>", "<BR>", "<HR>",
        "<BR>", "<A NAME = \"2003-04-08\"></A>", font4 + "April 08, 2003</U></FONT>", "<BR><BR>",
        font3 + "Easy run &lt;5k&gt; &amp; stretch</FONT>", "<BR>", font3 + "Felt\tgood</FONT>", "<BR>", "<HR>",
        "</table></body></html>",
    };
    EXPECT_EQ(readFile(file("LogBook.htm")), (expected.join("\r\n") + "\r\n").toUtf8());
}

// The page view is given the page's document without reading the page back:
// it must hold what reading the page gives, line for line, with the same
// anchors and heading formats.
TEST_F(LogBookTest, TheShownDocumentHoldsWhatThePageReadBackHolds) {
    threeNotes();
    const std::vector<reports::LogNote> notes = reports::loadLogNotes(UserDb, ann, Apr1, Apr8);
    QString written;
    reports::WriteLogBookPage("Ann <A&B>", Apr1, Apr8, notes, &written);
    EXPECT_EQ(readFile(file("LogBook.htm")), written.toUtf8());
    QTextDocument read;
    read.setHtml(written);
    QTextDocument filled;
    reports::fillLogBookDocument(filled, "Ann <A&B>", Apr1, Apr8, notes);

    // The lines as shown, blanks at their ends aside (the page's line ends read as blanks).
    auto lines = [](const QTextDocument& doc) {
        QStringList l;
        for (const QString& line : doc.toPlainText().split(u'\n')) l << line.trimmed();
        while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    };
    EXPECT_EQ(lines(filled), lines(read));
    EXPECT_TRUE(lines(filled).contains("Easy run <5k> & stretch"));

    // Each day's heading: where its anchor is, and how it looks.
    struct Heading {
        QString text;
        QStringList anchors;
        int sizeUp = 0;
        bool underlined = false;
        bool operator==(const Heading&) const = default;
    };
    auto headings = [](const QTextDocument& doc) {
        std::vector<Heading> found;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.anchorNames().isEmpty()) continue;
                found.push_back({b.text().mid(it.fragment().position() - b.position()).section(QChar::LineSeparator, 0, 0),
                                 f.anchorNames(), f.intProperty(QTextFormat::FontSizeAdjustment), f.fontUnderline()});
            }
        return found;
    };
    const std::vector<Heading> expected = {{"April 01, 2003", {"2003-04-01"}, 1, true},
                                           {"April 03, 2003", {"2003-04-03"}, 1, true},
                                           {"April 08, 2003", {"2003-04-08"}, 1, true}};
    EXPECT_EQ(headings(filled), expected);
    ASSERT_EQ(headings(read).size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(headings(read)[i].anchors, expected[i].anchors);
        EXPECT_EQ(headings(read)[i].sizeUp, 1);
    }
}

TEST_F(LogBookTest, EmptyRangePageHasHeadAndEndOnly) {
    reports::WriteLogBookPage(UserDb, ann, "Ann", Apr8, Apr1);
    const QStringList lines = QString::fromUtf8(readFile(file("LogBook.htm"))).split("\r\n");
    // The charset line, eight head lines, the last line, and the empty text after its CR LF.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[6], "<tr><td align=left><b>Date: </td><td align=left>Apr 8, 2003 to Apr 1, 2003</b></td></tr>");
    EXPECT_EQ(lines[9], "</table></body></html>");
}

TEST_F(LogBookTest, TextFileHoldsTheNotesAsTyped) {
    threeNotes();
    const QString path = file("Log book.txt");
    reports::WriteLogBookText(UserDb, ann, "Ann <A&B>", Apr1, Apr8, path);
    EXPECT_EQ(ReportFileName, path);
    const QByteArray expected = "Log Book Entries for: Ann <A&B>\r\n"
                                "Date: Apr 1, 2003 to Apr 8, 2003\r\n"
                                "\r\n\r\n"
                                "\r\n\r\nApril 01, 2003\r\n\r\n"
                                "\r\n\r\nApril 03, 2003\r\nRest day\r\n\r\n"
                                "\r\n\r\nApril 08, 2003\r\nEasy run <5k> & stretch\r\nFelt\tgood\r\n";
    EXPECT_EQ(readFile(path), expected);

    // Without notes: the two header lines and two empty ones.
    reports::WriteLogBookText(UserDb, bob, "Bob", Apr8, Apr8, path);
    EXPECT_EQ(readFile(path), "Log Book Entries for: Bob\r\nDate: Apr 8, 2003 to Apr 8, 2003\r\n\r\n\r\n");
}

TEST_F(LogBookTest, TextFileThatCannotBeWrittenThrowsAndKeepsNothingHalfWritten) {
    threeNotes();
    EXPECT_THROW(reports::WriteLogBookText(UserDb, ann, "Ann", Apr1, Apr8, file("missing/Log book.txt")),
                 std::exception);
    EXPECT_FALSE(QFile::exists(file("missing/Log book.txt")));
}

TEST(ExportFiles, OfferedNames) {
    const QDate start(2026, 3, 2), end(2026, 3, 9);
    EXPECT_EQ(reports::summaryExportName("/f", "Daily totals, Wellness, Feel well", start, end),
              "/f/Daily totals Wellness Feel well 20260302 to 20260309.txt");
    struct Case {
        const char* category;
        const char* stem;
    };
    const Case cases[] = {
        {"Exercise/Sports", "Exercise Sports"},
        {"Wellness - Feel Well", "Wellness Feel Well"},
        {"Weigh-in", "Weigh-in"},
        {"Exercise/Sports Psychology", "Exercise Sports Psychology"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::dataExportName("/f", c.category, start, end),
                  QString("/f/") + c.stem + " March 02 2026 to March 09 2026");
}

TEST(ExportFiles, SpreadsheetFormByTheChosenName) {
    for (const char* name : {"a.xls", "a.XLS", "a.xlsx", "b.Xlsx"}) EXPECT_TRUE(reports::wantsSpreadsheet(name)) << name;
    for (const char* name : {"a.txt", "a", "xls", "a.xls.txt"}) EXPECT_FALSE(reports::wantsSpreadsheet(name)) << name;
    // The Excel filter asks for a workbook whatever the name.
    for (const char* name : {"a.txt", "Weigh-ins v1.2"}) EXPECT_TRUE(reports::wantsSpreadsheet(name, true)) << name;
    // A workbook goes under the extension of its format.
    const char* names[][2] = {{"/f/a.xls", "/f/a.xlsx"},
                              {"/f/a.XLS", "/f/a.xlsx"},
                              {"/f/a.xlsx", "/f/a.xlsx"},
                              {"/f/b.Xlsx", "/f/b.Xlsx"},
                              {"/f/Weigh-ins v1.2", "/f/Weigh-ins v1.2.xlsx"},
                              {"/f/a.txt", "/f/a.txt.xlsx"}};
    for (const auto& n : names) EXPECT_EQ(reports::workbookFileName(n[0]), n[1]);
}

}  // namespace
