#pragma once
// Names and outcomes of the grid exports: the file names offered in the save
// dialog, the form a chosen name asks for, and the reason a failed export
// left in the export log.

#include <QDate>
#include <QString>

namespace reports {

// The export log in the program folder, wherever the export goes.
QString exportLogPath();
// The summary's offer: folder/<title without commas> YYYYMMDD to YYYYMMDD.txt
QString summaryExportName(const QString& folder, const QString& title, const QDate& start, const QDate& end);
// The data export's offer, without extension: folder/<category with "- " removed
// and "/" made a blank> <start as "MMMM dd yyyy"> to <end likewise>.
QString dataExportName(const QString& folder, const QString& category, const QDate& start, const QDate& end);
// True when the chosen name asks for a workbook (".xls" or ".xlsx", in any case).
bool wantsSpreadsheet(const QString& fileName);
// The last line the grid export wrote into the log, without its time stamp
// (empty when the log has none).
QString lastExportLogLine(const QString& logFile);

}  // namespace reports
