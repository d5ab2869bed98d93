#include "reports/exportfiles.h"

#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace reports {

QString exportLogPath() { return paths::inProgramFolder(QStringLiteral("export.log")); }

QString summaryExportName(const QString& folder, const QString& title, const QDate& start, const QDate& end) {
    const QString stem = QString(title).remove(u',') + u' ' + start.toString(QStringLiteral("yyyyMMdd")) +
                         QStringLiteral(" to ") + end.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    return QDir(folder).filePath(stem);
}

QString dataExportName(const QString& folder, const QString& category, const QDate& start, const QDate& end) {
    const QString name = QString(category).remove(QStringLiteral("- ")).replace(u'/', u' ');
    const QLocale locale;
    const QString format = QStringLiteral("MMMM dd yyyy");
    return QDir(folder).filePath(name + u' ' + locale.toString(start, format) + QStringLiteral(" to ") +
                                 locale.toString(end, format));
}

bool wantsSpreadsheet(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive) ||
           fileName.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

QString lastExportLogLine(const QString& logFile) {
    QFile f(logFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Only the end matters: the log grows by a line per export.
    const qint64 tail = 8192;
    if (f.size() > tail) f.seek(f.size() - tail);
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) return {};
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    return QString(lines.last()).remove(stamp).trimmed();
}

}  // namespace reports
