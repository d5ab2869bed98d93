#pragma once
// Names of the grid exports: the file names offered in the save dialog, the
// form a chosen name asks for and the name a workbook is written under.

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
// True when the save dialog's answer asks for a workbook: the Excel filter
// was chosen, or the name ends in ".xls" or ".xlsx" (in any case).
bool wantsSpreadsheet(const QString& fileName, bool excelFilter = false);
// The name a workbook is written under: the chosen one when it ends in
// ".xlsx", ".xlsx" in place of ".xls" (the workbook is of the current format,
// which readers refuse under ".xls"), else the chosen one with ".xlsx" added
// ("Weigh-ins v1.2" is no name of another kind of file).
QString workbookFileName(const QString& chosen);

}  // namespace reports
