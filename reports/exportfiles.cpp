/*
 * Builds the file names of the grid exports: where the export log lives, the two default names
 * from a title or category and a date range, and the workbook test and workbook name applied after
 * the save dialog.
 */
#include "reports/exportfiles.h"

#include "platform/paths/paths.h"

#include <QDir>
#include <QLocale>

namespace reports {

QString exportLogPath() { return paths::inProgramFolder(QStringLiteral("export.log")); }

QString summaryExportName(const QString& folder, const QString& title, const QDate& start, const QDate& end) {
    // Commas are removed, not replaced, so "Weekly, Totals" gives "Weekly Totals"; each date is
    // eight digits, year first.
    const QString stem = QString(title).remove(u',') + u' ' + start.toString(QStringLiteral("yyyyMMdd")) +
                         QStringLiteral(" to ") + end.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    return QDir(folder).filePath(stem);
}

QString dataExportName(const QString& folder, const QString& category, const QDate& start, const QDate& end) {
    // "- " is removed before "/" becomes a blank, so "Exercise/Sports - Log" gives "Exercise
    // Sports Log".
    const QString name = QString(category).remove(QStringLiteral("- ")).replace(u'/', u' ');
    // The default locale spells the month name, so the offered name follows the system's language.
    const QLocale locale;
    const QString format = QStringLiteral("MMMM dd yyyy");
    return QDir(folder).filePath(name + u' ' + locale.toString(start, format) + QStringLiteral(" to ") +
                                 locale.toString(end, format));
}

bool wantsSpreadsheet(const QString& fileName, bool excelFilter) {
    return excelFilter || fileName.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive) ||
           fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

QString workbookFileName(const QString& chosen) {
    if (chosen.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return chosen;
    // Only the four characters of ".xls" are cut before ".xlsx" is added, so "a.XLS" gives
    // "a.xlsx".
    if (chosen.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return chosen.left(chosen.size() - 4) + QStringLiteral(".xlsx");
    return chosen + QStringLiteral(".xlsx");
}

}  // namespace reports
