// Grid: export to TAB-separated text and to a spreadsheet workbook.

#include "platform/grid/grid.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using grid::Grid;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members of a zip archive (a workbook), read with the Python standard library.
QStringList zipMembers(const QString& archive, const QStringList& members) {
    QProcess p;
    p.start(QStringLiteral("python3"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                       "sys.stdout.write('\\x01'.join(z.read(m).decode() for m in sys.argv[2:]))"),
                        archive} +
                members);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QChar(1));
}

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
    ASSERT_TRUE(g.exportToTextFile(file, QString(), QStringLiteral("\t"), QStringLiteral("\r"), 9, log));
    EXPECT_EQ(readAll(file), QString::fromUtf8("Date\tName\tCals\r"
                                               "2024-01-01\tRun 5k\t420\r"
                                               "2024-01-02\tCrêpe\t210\r")
                                 .toUtf8());
    const QByteArray logText = readAll(log);
    EXPECT_TRUE(logText.contains("out.txt")) << logText.constData();
    EXPECT_TRUE(logText.contains("3 rows of 3 columns")) << logText.constData();
    EXPECT_TRUE(logText.contains("replaced by blanks")) << logText.constData();

    // Without the header flag, with quotes around cells, formulas as formulas,
    // and the row-header column in front.
    ASSERT_TRUE(g.exportToTextFile(file, QStringLiteral("\""), QStringLiteral(","), QStringLiteral("\r\n"),
                                   grid::ExportRowHeaders, log));
    EXPECT_EQ(readAll(file), QString::fromUtf8("\"\",\"2024-01-01\",\"Run\t5k\",\"420\"\r\n"
                                               "\"\",\"2024-01-02\",\"Crêpe\",\"=C1/2\"\r\n")
                                 .toUtf8());
    EXPECT_EQ(readAll(log).count('\n'), 2);  // one line per export, appended

    // A file that cannot be written: false, and the log says why.
    EXPECT_FALSE(g.exportToTextFile(dir.filePath(QStringLiteral("no/such/folder/out.txt")), QString(),
                                    QStringLiteral("\t"), QStringLiteral("\r"), 9, log));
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
    g.setText(1, 2, QStringLiteral("007"));  // a code, not a number
    const QString file = dir.filePath(QStringLiteral("out.xls"));
    const QString log = dir.filePath(QStringLiteral("export.log"));
    ASSERT_TRUE(g.exportToSpreadsheet(file, QStringLiteral("Exercise/Sports"), log));
    EXPECT_TRUE(readAll(file).startsWith("PK"));
    const QStringList parts = zipMembers(file, {QStringLiteral("xl/workbook.xml"), QStringLiteral("xl/worksheets/sheet1.xml"),
                                                QStringLiteral("xl/sharedStrings.xml")});
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].contains(QStringLiteral("name=\"Exercise Sports\"")));
    const QString& sheet = parts[1];
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"C2\"><v>420</v></c>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"C3\"><v>210</v></c>")));  // the formula's result
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A3\" t=\"s\">")));        // "007" stays text
    const QString& strings = parts[2];
    EXPECT_TRUE(strings.contains(QStringLiteral("Date")) && strings.contains(QString::fromUtf8("Crêpe")));
    EXPECT_TRUE(readAll(log).contains("sheet name \"Exercise/Sports\" cleaned"));

    // A file that cannot be created.
    EXPECT_FALSE(g.exportToSpreadsheet(dir.filePath(QStringLiteral("no/such/out.xls")), QStringLiteral("S"), log));
    EXPECT_TRUE(readAll(log).contains("failed"));
}
