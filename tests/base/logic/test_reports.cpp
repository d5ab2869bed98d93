#include "base/globals.h"
#include "base/reports.h"
#include "dataharness.h"

#include <QDir>

class ReportHeaderTest : public DataTest {};

TEST_F(ReportHeaderTest, WritesTheHeadLinesExactly) {
    CurrentUserName = "O'Neil <Jr> & Co";
    {
        auto page = WriteReportHeader("DailyNutrition", "nutrition.jpg", "Nutrition", "", "", "2026-12-14");
        page->writeLine("body");
        page->close();
    }
    EXPECT_EQ(ReportFileName, "DailyNutrition.htm");
    const QByteArray expected =
        "\xEF\xBB\xBF"  // the byte order mark: the page is UTF-8
        "<meta charset=\"utf-8\">\r\n"  // and says so for a browser reading it over HTTP
        "<html><head>\r\n"
        "<body bgcolor=\"#ffffff\">\r\n"
        "<font color=\"#000000\" size=\"3\" face=\"Arial\">\r\n"
        "<div align=center> <img src=\"nutrition.jpg\">\r\n"
        "<table border=0 width=400 cellpadding=0>\r\n"
        "<tr><td align=left width=150><b>Nutrition for: </td><td align=left width=250>"
        "O'Neil &lt;Jr&gt; &amp; Co</b></td></tr>\r\n"
        "<tr><td align=left><b>Date: </td><td align=left>2026-12-14</b></td></tr>\r\n"
        "<tr><td align=left><b>Description: </td><td align=left>DailyNutrition</b></td></tr></table>\r\n"
        "<br>\r\n"
        "body\r\n";
    EXPECT_EQ(readFile(file("DailyNutrition.htm")), expected);
}

TEST_F(ReportHeaderTest, ScheduleLineIsEighthAndRewritingStartsOver) {
    CurrentUserName = "Ann";
    for (int round = 0; round < 2; ++round) {
        auto page = WriteReportHeader("Tempo Run", "training.jpg", "Exercise/Sports", "9:00 AM", "10:00 AM", "2026-12-14");
        page->close();
    }
    const QList<QByteArray> lines = readFile(file("Tempo Run.htm")).split('\n');
    ASSERT_EQ(lines.size(), 12);  // the charset line, ten lines and the empty rest after the last line end
    EXPECT_EQ(lines[8], "<tr><td align=left><b>Scheduled for: </td><td align=left>9:00 AM to 10:00 AM</b></td></tr>\r");
    EXPECT_TRUE(lines[9].contains(">Tempo Run</b>"));  // the description is the stem, not the title
}

TEST_F(ReportHeaderTest, FileStemsFromNamesStayInTheProgramFolder) {
    EXPECT_EQ(SafePageStem("../../etc/passwd"), "....etcpasswd");
    EXPECT_EQ(SafePageStem(".."), "page");
    EXPECT_EQ(SafePageStem("  "), "page");
    EXPECT_EQ(SafePageStem("a\tb\nc"), "abc");
    EXPECT_EQ(SafePageStem("HelpFile"), "HelpFile page");
    // Long names are cut to a whole character within MaxPageStemBytes of UTF-8.
    EXPECT_EQ(SafePageStem(QString(300, u'a')), QString(MaxPageStemBytes, u'a'));
    const QString zoe = QString::fromUtf8("Zo\u00eb");  // 4 bytes
    const QString cut = SafePageStem(zoe.repeated(60));
    EXPECT_EQ(cut, zoe.repeated(37) + "Zo");  // 150 bytes: the next two-byte letter would pass the cap
    EXPECT_LE(cut.toUtf8().size(), MaxPageStemBytes);
    const QString clef = QString::fromUtf8("\U0001D11E");  // 4 bytes, two UTF-16 units
    EXPECT_EQ(SafePageStem(clef.repeated(100)), clef.repeated(37));
    CurrentUserName = "Ann";
    auto page = WriteReportHeader("../evil", "training.jpg", "Exercise/Sports", "", "", "2026-12-14");
    page->close();
    EXPECT_EQ(ReportFileName, "..evil.htm");
    EXPECT_TRUE(QFile::exists(file("..evil.htm")));
}

TEST_F(ReportHeaderTest, APageTheDiskCannotTakeIsAFailureNamingTheFile) {
    // Lines wait in a buffer and a full disk refuses them only when they go
    // out: the close must say so, or an empty page is shown as written.
    ReportPage page("/dev/full");
    page.writeLine("<html><head>");
    try {
        page.close();
        ADD_FAILURE() << "a page on a full disk was taken as written";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Cannot write /dev/full: ")) << e.what();
    }
}

TEST_F(ReportHeaderTest, APageLeftUnclosedLeavesTheEarlierOneWhole) {
    CurrentUserName = "Ann";
    {
        auto page = WriteReportHeader("Tempo Run", "training.jpg", "Exercise/Sports", "", "", "2026-12-14");
        page->writeLine("<p>First run</p>");
        page->close();
    }
    const QByteArray first = readFile(file("Tempo Run.htm"));
    {
        // A writer that fails or is cancelled half way never closes its page.
        auto page = WriteReportHeader("Tempo Run", "training.jpg", "Exercise/Sports", "", "", "2026-12-15");
        page->writeLine("<p>Second run, cut short</p>");
    }
    EXPECT_EQ(readFile(file("Tempo Run.htm")), first);
    EXPECT_EQ(QDir(folder()).entryList({"Tempo Run*"}, QDir::Files), QStringList{"Tempo Run.htm"});
}

// Lines handed on a megabyte at a time reach the page whole and in order,
// every one with its CR LF, also where a flush falls inside a run of
// two-byte letters; kept without a page, they come back as lines.
TEST_F(ReportHeaderTest, PageLinesGoOutAMegabyteAtATimeWhole) {
    const QString line = QString::fromUtf8("Cr\u00e8me br\u00fbl\u00e9e ").repeated(40);  // 640 bytes of UTF-8
    const int count = 4000;                                                                // 2.6 MB
    QByteArray expected = "<meta charset=\"utf-8\">\r\n";
    int flushes = 0;
    {
        ReportPage page(file("long.htm"));
        PageLines out(&page);
        for (int i = 0; i < count; ++i) {
            out << QByteArrayLiteral("<p>") << QString::number(i) << line << "</p>";
            flushes += out.endLine();
            expected += "<p>" + QByteArray::number(i) + line.toUtf8() + "</p>\r\n";
        }
        out.flush();
        page.close();
    }
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(readFile(file("long.htm")), expected);

    PageLines kept;
    kept << "one";
    EXPECT_FALSE(kept.endLine());
    kept << line;
    kept.endLine();
    kept.flush();  // nowhere to go: kept
    EXPECT_EQ(kept.lines(), QStringList({"one", line}));
}
