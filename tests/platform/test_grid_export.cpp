// Grid: export to TAB-separated text and to a spreadsheet workbook.

#include "platform/grid/grid.h"
#include "platform/text/numtext.h"
#include "workbooks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using grid::Grid;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the content
// comparison instead of stopping the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members of a zip archive (a workbook), read with the Python standard library.
QStringList zipMembers(const QString& archive, const QStringList& members) {
    // The inline script writes each requested member's decoded text joined by the \x01 character,
    // and the split below turns that back into one string per member, in the order asked. If the
    // script fails, for instance on an absent member, nothing reaches stdout and the split yields
    // a single empty string, so callers check the count before indexing.
    QProcess p;
    p.start(QStringLiteral("python3"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                       "sys.stdout.write('\\x01'.join(z.read(m).decode() for m in sys.argv[2:]))"),
                        archive} +
                members);
    // Waits at most 30 seconds; after a timeout whatever output exists is read, and it shows up in
    // the caller as a wrong part count.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QChar(1));
}

// setText and setFormula take the column first and then the row. Row 0 holds the titles and rows 1
// and 2 the data, so grid row r lands on sheet row r+1. The formula C1/2 reads the 420 at column 3
// of data row 1, and the exports expect its result, 210, unless formulas are written as formulas.
void fillExportGrid(Grid& g) {
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setText(1, 0, QStringLiteral("Date"));
    g.setText(2, 0, QStringLiteral("Name"));
    g.setText(3, 0, QStringLiteral("Cals"));
    g.setText(1, 1, QStringLiteral("2024-01-01"));
    g.setText(2, 1, QStringLiteral("Run\t5k"));  // a TAB inside a cell
    g.setText(3, 1, QStringLiteral("420"));
    g.setText(1, 2, QStringLiteral("2024-01-02"));
    g.setText(2, 2, QString::fromUtf8("Crêpe"));
    g.setFormula(3, 2, QStringLiteral("C1/2"));
}

}  // namespace

TEST(GridExport, TextFileHasTabsAndCrRowEndsAndALogLine) {
    QTemporaryDir dir;
    Grid g;
    fillExportGrid(g);
    const QString file = dir.filePath(QStringLiteral("out.txt"));
    const QString log = dir.filePath(QStringLiteral("export.log"));
    // With these flags the title row comes first and the TAB inside "Run\t5k" becomes a blank,
    // which the log reports as "replaced by blanks". The rows end in a lone CR.
    ASSERT_TRUE(g.exportToTextFile(file, QString(), QStringLiteral("\t"), QStringLiteral("\r"), 9, log));
    EXPECT_EQ(readAll(file), QString::fromUtf8("Date\tName\tCals\r"
                                               "2024-01-01\tRun 5k\t420\r"
                                               "2024-01-02\tCrêpe\t210\r")
                                 .toUtf8());
    const QByteArray logText = readAll(log);
    EXPECT_TRUE(logText.contains("out.txt")) << logText.constData();
    // The count is the title row plus the two data rows.
    EXPECT_TRUE(logText.contains("3 rows of 3 columns")) << logText.constData();
    EXPECT_TRUE(logText.contains("replaced by blanks")) << logText.constData();

    // Without the header flag, with quotes around cells, formulas as formulas,
    // and the row-header column in front.
    ASSERT_TRUE(g.exportToTextFile(file, QStringLiteral("\""), QStringLiteral(","), QStringLiteral("\r\n"),
                                   grid::ExportRowHeaders, log));
    // With quotes the TAB inside a cell is kept, the title row is left out, and each row starts
    // with an empty quoted row-header field. The formula appears as "=C1/2". The second export
    // replaces the file rather than adding to it.
    EXPECT_EQ(readAll(file), QString::fromUtf8("\"\",\"2024-01-01\",\"Run\t5k\",\"420\"\r\n"
                                               "\"\",\"2024-01-02\",\"Crêpe\",\"=C1/2\"\r\n")
                                 .toUtf8());
    // Two exports leave two log lines, so the log is appended to, not rewritten.
    EXPECT_EQ(readAll(log).count('\n'), 2);  // one line per export, appended

    // A file that cannot be written: false, and the log says why.
    EXPECT_FALSE(g.exportToTextFile(dir.filePath(QStringLiteral("no/such/folder/out.txt")), QString(),
                                    QStringLiteral("\t"), QStringLiteral("\r"), 9, log));
    // The missing folder makes the write fail, and the failure is appended to the same log.
    EXPECT_TRUE(readAll(log).contains("failed"));
}

TEST(GridExport, TextFileWritesBothHeaderRows) {
    QTemporaryDir dir;
    Grid g;
    g.setColHeaderRows(2);
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.setText(1, grid::HeaderRow, QStringLiteral("Wellness"));
    g.addCellSpan(1, grid::HeaderRow, 2, 1);
    g.setText(1, grid::HeaderRow2, QStringLiteral("Feel Well"));
    g.setText(2, grid::HeaderRow2, QStringLiteral("Hours Sleep"));
    g.setText(1, 1, QStringLiteral("Yes"));
    g.setText(2, 1, QStringLiteral("8"));
    const QString file = dir.filePath(QStringLiteral("two.txt"));
    // Both column-header rows are written before the data. The span puts "Wellness" over two
    // columns, so its second field is empty: "Wellness\t\r".
    ASSERT_TRUE(g.exportToTextFile(file, QString(), QStringLiteral("\t"), QStringLiteral("\r"), 9, QString()));
    EXPECT_EQ(readAll(file), QByteArray("Wellness\t\rFeel Well\tHours Sleep\rYes\t8\r"));
}

TEST(GridExport, SheetNamesTheFormatRefusesAreCleaned) {
    const std::pair<const char*, const char*> cases[] = {
        {"Exercise/Sports", "Exercise Sports"},
        {"Wellness - Feel Well", "Wellness - Feel Well"},
        {"a[b]c:d*e?f\\g", "a b c d e f g"},
        {"A name that is far too long for a sheet tab", "A name that is far too long for"},
        {"'quoted'", "quoted"},
        {"", "Sheet1"},
        {"History", "History1"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Grid::cleanSheetName(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(GridExport, SpreadsheetHasTheSheetHeadersAndNumbers) {
    QTemporaryDir dir;
    Grid g;
    fillExportGrid(g);
    // Column 1 of data row 2, which is sheet cell A3, now holds "007"; the leading zeros must keep
    // it a text cell.
    g.setText(1, 2, QStringLiteral("007"));  // a code, not a number
    const QString file = dir.filePath(QStringLiteral("out.xls"));
    const QString log = dir.filePath(QStringLiteral("export.log"));
    ASSERT_TRUE(g.exportToSpreadsheet(file, QStringLiteral("Exercise/Sports"), log));
    // The workbook is a zip archive, and a zip file begins with the bytes "PK".
    EXPECT_TRUE(readAll(file).startsWith("PK"));
    const QStringList parts = zipMembers(file, {QStringLiteral("xl/workbook.xml"), QStringLiteral("xl/worksheets/sheet1.xml"),
                                                QStringLiteral("xl/sharedStrings.xml")});
    // Three parts means the script read every member; a failed read yields one empty part.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].contains(QStringLiteral("name=\"Exercise Sports\"")));
    const QString& sheet = parts[1];
    // A cell with a bare <v> and no t attribute is stored as a number; t="s" marks an index into
    // the shared strings.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"C2\"><v>420</v></c>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"C3\"><v>210</v></c>")));  // the formula's result
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A3\" t=\"s\">")));        // "007" stays text
    const QString& strings = parts[2];
    EXPECT_TRUE(strings.contains(QStringLiteral("Date")) && strings.contains(QString::fromUtf8("Crêpe")));
    // The log keeps the name as given and says it was cleaned.
    EXPECT_TRUE(readAll(log).contains("sheet name \"Exercise/Sports\" cleaned"));

    // A file that cannot be created.
    EXPECT_FALSE(g.exportToSpreadsheet(dir.filePath(QStringLiteral("no/such/out.xls")), QStringLiteral("S"), log));
    EXPECT_TRUE(readAll(log).contains("failed"));
}

// Each column's cells go into the workbook as values of the column's kind when
// their text reads as one (openpyxl gives them back as python values); any
// other text, and a static text cell, stays text.
TEST(GridExport, SpreadsheetCellsAreValuesOfTheirColumnsKind) {
    struct Case {
        grid::ValueKind kind;
        const char* text;
        const char* read;  // openpyxl's type and value
    };
    // Each case fills one column. Only plain decimals count as General numbers, so "12.", "1e5"
    // and "1,5" stay text. Out-of-range parts such as minute 61 or "13:00 PM" stay text. A
    // duration may pass 24 hours: 125:00:10 is 5 days plus 5 h 10 s, that is 18010 seconds.
    const Case cases[] = {
        {grid::ValueKind::General, "420", "int\t420"},
        {grid::ValueKind::General, "-3.25", "float\t-3.25"},
        {grid::ValueKind::General, "007", "str\t'007'"},
        {grid::ValueKind::General, "0.5", "float\t0.5"},
        {grid::ValueKind::General, "12.", "str\t'12.'"},
        {grid::ValueKind::General, "1e5", "str\t'1e5'"},
        {grid::ValueKind::General, "1,5", "str\t'1,5'"},  // not the decimal point here
        {grid::ValueKind::Text, "42", "str\t'42'"},
        {grid::ValueKind::Date, "12/18/2025", "datetime\tdatetime.datetime(2025, 12, 18, 0, 0)"},
        {grid::ValueKind::Date, "2025-12-18", "datetime\tdatetime.datetime(2025, 12, 18, 0, 0)"},
        {grid::ValueKind::Date, "18.12.2025", "str\t'18.12.2025'"},
        {grid::ValueKind::DateTime, "12/18/2025 9:00:00 PM", "datetime\tdatetime.datetime(2025, 12, 18, 21, 0)"},
        {grid::ValueKind::DateTime, "12/18/2025", "datetime\tdatetime.datetime(2025, 12, 18, 0, 0)"},
        {grid::ValueKind::DateTime, "2025-12-18 06:15:30", "datetime\tdatetime.datetime(2025, 12, 18, 6, 15, 30)"},
        {grid::ValueKind::Time, "9:00 PM", "time\tdatetime.time(21, 0)"},
        {grid::ValueKind::Time, "12:30 AM", "time\tdatetime.time(0, 30)"},
        {grid::ValueKind::Time, "6:05:09 am", "time\tdatetime.time(6, 5, 9)"},
        {grid::ValueKind::Time, "21:00", "time\tdatetime.time(21, 0)"},
        {grid::ValueKind::Time, "13:00 PM", "str\t'13:00 PM'"},
        {grid::ValueKind::Time, "  :   AM", "str\t'  :   AM'"},
        {grid::ValueKind::Duration, "00:30:00", "timedelta\tdatetime.timedelta(seconds=1800)"},
        {grid::ValueKind::Duration, "125:00:10", "timedelta\tdatetime.timedelta(days=5, seconds=18010)"},
        {grid::ValueKind::Duration, "00:61:00", "str\t'00:61:00'"},
        {grid::ValueKind::YesNo, "True", "bool\tTrue"},
        {grid::ValueKind::YesNo, "False", "bool\tFalse"},
        {grid::ValueKind::YesNo, "-1", "str\t'-1'"},
    };
    QTemporaryDir dir;
    Grid g;
    // The cases add up to 26 (7 General, 1 Text, 3 Date, 3 DateTime, 6 Time, 3 Duration, 3 YesNo),
    // so the columns run A to Z.
    const int n = int(std::size(cases));
    g.setMaxCols(n);
    g.setMaxRows(2);
    // Grid row 1 holds the static copy and grid row 2 the typed value. With the title row on sheet
    // row 1, these land on sheet rows 2 and 3, which is why the checks below read name+'2' for
    // static cells and name+'3' for values.
    for (int c = 1; c <= n; ++c) {
        g.setColValueKind(c, cases[c - 1].kind);
        g.setText(c, grid::HeaderRow, QStringLiteral("F%1").arg(c));
        g.setText(c, 2, QString::fromUtf8(cases[c - 1].text));
        // Row 1: a static text of the same kind stays text.
        g.setText(c, 1, QString::fromUtf8(cases[c - 1].text));
        g.setCellType(c, 1, grid::CellType::Static);
    }
    const QString file = dir.filePath(QStringLiteral("kinds.xlsx"));
    ASSERT_TRUE(g.exportToSpreadsheet(file, QStringLiteral("Kinds"), QString()));
    const QStringList book = workbook::cells(file);
    // The read-back's first entry names the sheet; the remaining entries are looked up by cell
    // name.
    ASSERT_EQ(book.value(0), QStringLiteral("sheet\tKinds")) << book.join('\n').toStdString();
    for (int c = 1; c <= n; ++c) {
        const QString col(QChar(u'A' + (c - 1) % 26));
        // Builds the cell's column letters. For c=26 this gives "Z"; for c=27 the prefix is 'A' +
        // 26/26 - 1 = 'A' and the letter is 'A' + 26%26 = 'A', giving "AA". With 26 cases the
        // prefix branch is not reached.
        const QString name = (c > 26 ? QString(QChar(u'A' + (c - 1) / 26 - 1)) : QString()) + col;
        EXPECT_TRUE(workbook::cell(book, name + u'3').startsWith(QString::fromUtf8(cases[c - 1].read)))
            << cases[c - 1].text << ": " << workbook::cell(book, name + u'3').toStdString();
        EXPECT_TRUE(workbook::cell(book, name + u'2').startsWith(QStringLiteral("str\t")))
            << cases[c - 1].text << " (static): " << workbook::cell(book, name + u'2').toStdString();
    }
    // setMaxCols(0) forgets the kinds with the columns.
    g.setMaxCols(0);
    g.setMaxCols(1);
    EXPECT_EQ(g.colValueKind(1), grid::ValueKind::General);
}

// An export is whole or not there: a cancel or a failure leaves an earlier
// file of the name as it was, a new one is not made, and nothing half written
// stays beside it.
// A start or end moment as the program writes it in regions whose short date
// holds blanks, or whose time puts AM/PM first, still goes in as a value.
TEST(GridExport, MomentsOfRegionsWithBlanksInTheirDatesAreValues) {
    // Keeps the default locale so it can be put back after the loop changes it for the whole
    // process.
    const QLocale before;
    const QDateTime moment(QDate(2025, 12, 18), QTime(21, 5, 30));
    for (const char* region : {"en_US", "hu_HU", "ko_KR"}) {
        SCOPED_TRACE(region);
        // The default locale is set before the text is built, so each pass exports that region's
        // form of 18 December 2025, 21:05:30, and expects the same datetime back.
        QLocale::setDefault(QLocale(QString::fromLatin1(region)));
        const QString text = txt::dateTimeText(moment);
        QTemporaryDir dir;
        Grid g;
        g.setMaxCols(1);
        g.setMaxRows(1);
        g.setColValueKind(1, grid::ValueKind::DateTime);
        g.setText(1, grid::HeaderRow, QStringLiteral("StartTime"));
        g.setText(1, 1, text);
        const QString file = dir.filePath(QStringLiteral("moments.xlsx"));
        ASSERT_TRUE(g.exportToSpreadsheet(file, QStringLiteral("Moments"), QString()));
        EXPECT_TRUE(workbook::cell(workbook::cells(file), QStringLiteral("A2"))
                        .startsWith(QStringLiteral("datetime\tdatetime.datetime(2025, 12, 18, 21, 5, 30)")))
            << text.toStdString() << ": " << workbook::cell(workbook::cells(file), QStringLiteral("A2")).toStdString();
    }
    QLocale::setDefault(before);
}

TEST(GridExport, ACancelOrAFailureLeavesTheEarlierFile) {
    QTemporaryDir dir;
    Grid g;
    fillExportGrid(g);
    // With 1000 rows there are many progress reports: 1000 steps for text, and 2000 for a
    // workbook, whose packing is counted after the rows.
    g.setMaxRows(1000);
    const QString log = dir.filePath(QStringLiteral("export.log"));
    // Writes a 7-byte marker whose survival shows an earlier file was left alone.
    auto writeEarlier = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("earlier") == 7;
    };
    for (const QString name : {QStringLiteral("t.txt"), QStringLiteral("s.xlsx")}) {
        const QString path = dir.filePath(name);
        const bool text = name.endsWith(QStringLiteral(".txt"));
        // One lambda runs either format with the same progress callback, so each check below
        // covers both.
        auto run = [&](const QString& target, const grid::ExportProgress& progress) {
            return text ? g.exportToTextFile(target, QString(), QStringLiteral("\t"), QStringLiteral("\r"), 9, log, progress)
                        : g.exportToSpreadsheet(target, QStringLiteral("S"), log, progress);
        };
        // Written whole when nothing stops it: the rows, then a workbook's
        // packing as steps of its own, to the end.
        int lastDone = -1, lastTotal = -1, packingFrom = -1;
        // The callback checks three things: the total never changes, done never goes down, and
        // once a Packing report arrives no Rows report follows. Returning true lets the export go
        // on.
        EXPECT_TRUE(run(path, [&](int done, int total, grid::ExportStage stage) {
            EXPECT_TRUE(lastTotal < 0 || total == lastTotal);
            lastTotal = total;
            EXPECT_GE(done, lastDone);
            lastDone = done;
            if (stage == grid::ExportStage::Packing && packingFrom < 0) packingFrom = done;
            EXPECT_EQ(stage == grid::ExportStage::Rows, packingFrom < 0);
            return true;
        }));
        EXPECT_EQ(lastDone, lastTotal);
        // For a workbook the first Packing report comes at done 1000, the end of the rows; text
        // never packs.
        EXPECT_EQ(packingFrom, text ? -1 : 1000);
        EXPECT_EQ(lastTotal, text ? 1000 : 2000);
        if (!text) EXPECT_EQ(workbook::cells(path).value(0), QStringLiteral("sheet\tS"));
        // Removing the file lets the cancel checks start with no file present.
        ASSERT_TRUE(QFile::remove(path));
        // Stopped at the first report, at the start of a workbook's packing, and
        // at the last report (a workbook then packed whole): no file is made, an
        // earlier one stays as it was.
        using Stop = std::function<bool(int, int, grid::ExportStage)>;
        // The first stop refuses the first report. The second refuses the first report that is not
        // an unfinished Rows report: the start of packing for a workbook, and the last report,
        // done == total, for text. The third refuses only the last report.
        const Stop stops[] = {[](int, int, grid::ExportStage) { return false; },
                              [](int done, int total, grid::ExportStage stage) {
                                  return stage == grid::ExportStage::Rows && done < total;
                              },
                              [](int done, int total, grid::ExportStage) { return done < total; }};
        for (const Stop& stop : stops) {
            // Each stop runs twice. With no file beforehand none may appear; with the marker file
            // beforehand its bytes must remain.
            EXPECT_EQ(run(path, stop).status, grid::ExportResult::Cancelled) << name.toStdString();
            EXPECT_FALSE(QFileInfo::exists(path)) << name.toStdString();
            ASSERT_TRUE(writeEarlier(path));
            EXPECT_EQ(run(path, stop).status, grid::ExportResult::Cancelled) << name.toStdString();
            EXPECT_EQ(readAll(path), QByteArray("earlier")) << name.toStdString();
            ASSERT_TRUE(QFile::remove(path));
        }
        ASSERT_TRUE(writeEarlier(path));
        // A target inside a missing folder fails with error text, while the marker at path is left
        // for the next run to replace.
        const grid::ExportResult missing = run(dir.filePath(QStringLiteral("gone/") + name), {});
        EXPECT_EQ(missing.status, grid::ExportResult::Failed);
        EXPECT_FALSE(missing.error.isEmpty());
        // Written over the earlier file.
        EXPECT_TRUE(run(path, {}));
        EXPECT_NE(readAll(path), QByteArray("earlier"));
    }
    // Hidden entries are listed as well, so any leftover partial file would break this name-sorted
    // comparison.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("export.log"), QStringLiteral("s.xlsx"), QStringLiteral("t.txt")}));
    // The cancelled runs above wrote to the same log, which records the word "cancelled".
    EXPECT_TRUE(readAll(log).contains("cancelled"));
}
