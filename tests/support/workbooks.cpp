/*
 * Reads a workbook's first sheet with openpyxl in a separate python process and returns its output
 * lines, which cell() searches by name. Every failure comes back as one "refused" line.
 */
#include "workbooks.h"

#include <QFileInfo>
#include <QProcess>

namespace workbook {

namespace {
// A load error is printed as a refused line with exit code 0, so cells() returns it like any other
// output; %r writes each value in python's own form.
const char* const Script = R"PY(
import sys
try:
    import openpyxl
    book = openpyxl.load_workbook(sys.argv[1])
except Exception as e:
    print("refused\t%s: %s" % (type(e).__name__, e))
    sys.exit(0)
sheet = book.worksheets[0]
print("sheet\t" + sheet.title)
for row in sheet.iter_rows():
    for c in row:
        if c.value is not None:
            print("%s\t%s\t%r\t%s" % (c.coordinate, type(c.value).__name__, c.value, c.number_format))
)PY";
}  // namespace

QString pythonWith(const QString& module) {
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable()) return {};
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0
               ? python
               : QString();
}

QStringList cells(const QString& path) {
    const QString python = pythonWith(QStringLiteral("openpyxl"));
    // A missing openpyxl also comes back as a refused line.
    if (python.isEmpty()) return {QStringLiteral("refused\tpython3 with openpyxl is missing: scripts/setup.sh installs python3-openpyxl")};
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(Script), path});
    if (!p.waitForFinished(60000)) return {QStringLiteral("refused\topenpyxl did not finish")};
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitCode() != 0) return {QStringLiteral("refused\t") + QString::fromUtf8(p.readAllStandardError())};
    return out.split(u'\n', Qt::SkipEmptyParts);
}

// The tab after the name keeps "B2" from matching the line of "B20"; the result keeps the type,
// value and format.
QString cell(const QStringList& cells, const QString& name) {
    for (const QString& line : cells)
        if (line.startsWith(name + u'\t')) return line.mid(name.size() + 1);
    return {};
}

}  // namespace workbook
