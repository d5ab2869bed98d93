// Writing a grid to a TAB-separated text file or to a spreadsheet workbook.

#include "platform/grid/gridimpl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace grid {

namespace {

void appendLog(const QString& logFile, const QString& line) {
    if (logFile.isEmpty()) return;
    QFile f(logFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8() + ' ' +
            line.toUtf8() + '\n');
}

bool isPlainNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]{1,15})?$"));
    return re.match(text).hasMatch();
}

}  // namespace

bool Grid::exportToTextFile(const QString& fileName, const QString& cellDelim, const QString& colDelim,
                            const QString& rowDelim, int flags, const QString& logFile) const {
    const detail::Store& s = d->store;
    QFile file(fileName);
    const QIODevice::OpenMode mode =
        (flags & ExportAppend) ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate;
    if (fileName.isEmpty() || !file.open(mode)) {
        appendLog(logFile, QStringLiteral("Text export to \"%1\" failed: %2").arg(fileName, file.errorString()));
        return false;
    }
    const int firstCol = (flags & ExportRowHeaders) ? 0 : 1;
    int cleaned = 0;
    auto cellText = [&](int col, int row) {
        QString t;
        if (row <= 0 || (flags & ExportShownText)) t = s.shownText(col, row);
        else if (const detail::FormulaCell* f = s.formulaCell(col, row)) t = QLatin1Char('=') + f->text;
        else t = s.rawText(col, row);
        if (cellDelim.isEmpty()) {
            // A delimiter inside a cell would split it: it becomes a blank.
            const QString before = t;
            if (!colDelim.isEmpty()) t.replace(colDelim, QStringLiteral(" "));
            if (!rowDelim.isEmpty()) t.replace(rowDelim, QStringLiteral(" "));
            t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (t != before) ++cleaned;
            return t;
        }
        t.replace(cellDelim, cellDelim + cellDelim);
        return cellDelim + t + cellDelim;
    };
    QByteArray buffer;
    int written = 0;
    auto writeRow = [&](int row) {
        QString line;
        for (int c = firstCol; c <= s.cols(); ++c) {
            if (c > firstCol) line += colDelim;
            line += cellText(c, row);
        }
        line += rowDelim;
        buffer += line.toUtf8();
        ++written;
        if (buffer.size() > (1 << 20)) {
            file.write(buffer);
            buffer.clear();
        }
    };
    if (flags & ExportColHeaders)
        for (int h = 0; h < s.headerRows(); ++h) writeRow(-h);
    for (int r = 1; r <= s.rows(); ++r) writeRow(r);
    file.write(buffer);
    file.close();
    if (file.error() != QFileDevice::NoError) {
        appendLog(logFile, QStringLiteral("Text export to \"%1\" failed: %2").arg(fileName, file.errorString()));
        return false;
    }
    QString line = QStringLiteral("Text export to \"%1\": %2 rows of %3 columns written")
                       .arg(fileName)
                       .arg(written)
                       .arg(s.cols() - firstCol + 1);
    if (cleaned > 0) line += QStringLiteral("; %1 cells had delimiters replaced by blanks").arg(cleaned);
    appendLog(logFile, line);
    return true;
}

QString Grid::cleanSheetName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 32) out += QLatin1Char(' ');
        else out += c;
    }
    out = out.simplified();
    while (out.startsWith(QLatin1Char('\''))) out.remove(0, 1);
    out = out.left(31).trimmed();
    while (out.endsWith(QLatin1Char('\''))) out.chop(1);
    if (out.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0) out += QLatin1Char('1');
    if (out.isEmpty()) out = QStringLiteral("Sheet1");
    return out;
}

bool Grid::exportToSpreadsheet(const QString& fileName, const QString& sheetName, const QString& logFile) const {
    const detail::Store& s = d->store;
    QString sheet = cleanSheetName(sheetName);
    const QByteArray path = QFile::encodeName(fileName);
    const bool folderThere = !fileName.isEmpty() && QFileInfo(fileName).absoluteDir().exists();
    lxw_workbook* wb = folderThere ? workbook_new(path.constData()) : nullptr;
    if (!wb) {
        appendLog(logFile, QStringLiteral("Spreadsheet export to \"%1\" failed: the file cannot be created").arg(fileName));
        return false;
    }
    QByteArray sheetUtf8 = sheet.toUtf8();
    if (workbook_validate_sheet_name(wb, sheetUtf8.constData()) != LXW_NO_ERROR) {
        sheet = QStringLiteral("Sheet1");
        sheetUtf8 = sheet.toUtf8();
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetUtf8.constData());
    lxw_format* headerFormat = workbook_add_format(wb);
    format_set_bold(headerFormat);
    format_set_align(headerFormat, LXW_ALIGN_CENTER);
    format_set_align(headerFormat, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(headerFormat);

    auto limited = [](const QString& t) { return t.left(32767).toUtf8(); };
    const int H = s.headerRows();
    // Header rows, with their joined cells (column 0 is not exported).
    for (int h = 0; h < H; ++h) {
        for (int c = 1; c <= s.cols(); ++c) {
            const detail::Span* sp = s.spanAt(c, -h);
            // A joined cell is written once, at its first exported column.
            if (sp && (c != std::max(sp->col, 1) || h != -sp->row)) continue;
            const QString text = s.rawText(sp ? sp->col : c, -h);
            if (sp && (sp->cols > 1 || sp->rows > 1)) {
                const int lastCol = std::min(s.cols(), sp->col + sp->cols - 1);
                const int lastRow = std::min(H - 1, -sp->row + sp->rows - 1);
                if (lastCol > c || lastRow > h) {
                    worksheet_merge_range(ws, lxw_row_t(h), lxw_col_t(c - 1), lxw_row_t(lastRow), lxw_col_t(lastCol - 1),
                                          limited(text).constData(), headerFormat);
                    continue;
                }
            }
            if (!text.isEmpty())
                worksheet_write_string(ws, lxw_row_t(h), lxw_col_t(c - 1), limited(text).constData(), headerFormat);
        }
    }
    for (int r = 1; r <= s.rows(); ++r) {
        for (int c = 1; c <= s.cols(); ++c) {
            const QString text = s.shownText(c, r);
            if (text.isEmpty()) continue;
            const lxw_row_t row = lxw_row_t(H + r - 1);
            if (isPlainNumber(text)) worksheet_write_number(ws, row, lxw_col_t(c - 1), text.toDouble(), nullptr);
            else worksheet_write_string(ws, row, lxw_col_t(c - 1), limited(text).constData(), nullptr);
        }
    }
    for (int c = 1; c <= s.cols(); ++c) {
        const double chars = colWidth(c) / TwipsPerChar;
        if (chars <= 0) {
            lxw_row_col_options hidden = {1, 0, 0};
            worksheet_set_column_opt(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), LXW_DEF_COL_WIDTH, nullptr, &hidden);
        } else {
            worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), chars, nullptr);
        }
    }
    worksheet_freeze_panes(ws, lxw_row_t(H), lxw_col_t(std::min(d->colsFrozen, s.cols())));
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        appendLog(logFile, QStringLiteral("Spreadsheet export to \"%1\" failed: %2")
                               .arg(fileName, QString::fromUtf8(lxw_strerror(err))));
        return false;
    }
    QString line = QStringLiteral("Spreadsheet export to \"%1\", sheet \"%2\": %3 rows of %4 columns written")
                       .arg(fileName, sheet)
                       .arg(H + s.rows())
                       .arg(s.cols());
    if (sheet != sheetName) line += QStringLiteral(" (sheet name \"%1\" cleaned)").arg(sheetName);
    appendLog(logFile, line);
    return true;
}

}  // namespace grid
