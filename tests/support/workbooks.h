#pragma once
// Reading back what the program writes with the readers other programs use:
// workbooks through openpyxl, run by the system's python 3 (scripts/setup.sh
// installs the Debian package python3-openpyxl).

#include <QString>
#include <QStringList>

namespace workbook {

// The system python 3 when it can import `module`, else the empty text.
QString pythonWith(const QString& module);

// The first sheet of a workbook as openpyxl reads it: the line "sheet <title>",
// then a line a cell that holds something, "<cell> <type> <value> <number
// format>" separated by TABs, the type and value as python names and writes
// them ("B2\tdatetime\tdatetime.datetime(2026, 3, 2, 0, 0)\tmm-dd-yy"). When
// openpyxl refuses the file, the one line "refused <reason>".
QStringList cells(const QString& path);

// The line of one cell ("B2"), without its name; empty when the cell is empty.
QString cell(const QStringList& cells, const QString& name);

}  // namespace workbook
