// Writing a grid to a TAB-separated text file or to a spreadsheet workbook.

#include "platform/files/wholefile.h"
#include "platform/grid/gridimpl.h"
#include "platform/text/shortdates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <chrono>
#include <cmath>
#include <future>
#include <optional>
#include <xlsxwriter.h>

namespace grid {

namespace {

// Rows written between two reports to the caller's progress.
constexpr int RowsPerReport = 256;

// Packing a workbook takes about as long as writing its rows (ten years of
// nutrition rows: 4 to 7 seconds each), and counts as as many steps.
constexpr double PackingPerRow = 1.0;
// The packing tells nothing of how far it has come: its steps go by the time
// it has taken of the time expected, evenly to nine tenths, then ever slower
// towards the end, which only the finished file reaches.
double packedShare(double seconds, double expected) {
    // Turns elapsed packing time into a share of the packing steps by the ratio of seconds taken
    // to seconds expected. A non-positive expectation counts as already due, so the share starts
    // on the slow tail. Example: 10 s expected and 5 s taken gives 0.5, 9 s gives 0.9, and 14 s
    // gives 0.9 + 0.09 × (1 − e^−0.8) ≈ 0.95.
    const double x = expected > 0 ? seconds / expected : 1.0;
    // Both branches give 0.9 at x = 0.9, so the curve has no jump. The tail approaches 0.99 but
    // never reaches it, so `done` stays below `total` until the file is whole.
    return x <= 0.9 ? x : 0.9 + 0.09 * (1.0 - std::exp((0.9 - x) / 0.5));
}

// Seconds since `start` as a fraction, on the monotonic clock, so changes to the wall clock do not
// disturb the packing estimate.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// An empty log name means no log at all. A log that cannot be opened is skipped silently, so
// logging never makes an export fail.
void appendLog(const QString& logFile, const QString& line) {
    if (logFile.isEmpty()) return;
    QFile f(logFile);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // Each entry is one line: a local timestamp, a blank, then the message, all in UTF-8.
    f.write(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8() + ' ' +
            line.toUtf8() + '\n');
}

// Logs the failure and returns a Failed result that carries the same reason for the caller.
ExportResult failed(const QString& logFile, const QString& what, const QString& fileName, const QString& reason) {
    appendLog(logFile, QStringLiteral("%1 to \"%2\" failed: %3").arg(what, fileName, reason));
    return {ExportResult::Failed, reason};
}

// Logs the cancel and returns a Cancelled result with no error text.
ExportResult cancelled(const QString& logFile, const QString& what, const QString& fileName) {
    appendLog(logFile, QStringLiteral("%1 to \"%2\" cancelled; nothing written").arg(what, fileName));
    return {ExportResult::Cancelled, {}};
}

// A value the workbook holds as such, read from a cell's text.
struct Typed {
    // Time and TimeWithSeconds differ only in the number format they are written with: a time
    // whose seconds are not zero needs the format that shows them.
    enum Kind { Number, Date, DateTime, Time, TimeWithSeconds, Duration, Boolean } kind;
    double value = 0;  // a number, or days (dates) and fractions of a day (times)
};

// Reads cell texts as the program writes them, by their column's kind.
class CellReader {
public:
    // Reads the default locale once per export, not once per cell. A decimal point longer than one
    // character falls back to "." because number() compares a single character.
    CellReader() {
        const QLocale locale;
        point_ = locale.decimalPoint().size() == 1 ? locale.decimalPoint().front() : QChar(u'.');
        am_ = locale.amText();
        pm_ = locale.pmText();
    }

    // An empty text never yields a value. A Text column never yields one either, so its cells are
    // written as strings.
    std::optional<Typed> read(ValueKind kind, const QString& text) const {
        if (text.isEmpty()) return std::nullopt;
        switch (kind) {
        case ValueKind::Text: return std::nullopt;
        case ValueKind::General: return number(text);
        case ValueKind::Date: {
            const std::optional<double> d = date(text);
            if (d) return Typed{Typed::Date, *d};
            return std::nullopt;
        }
        case ValueKind::DateTime: return dateTime(text);
        case ValueKind::Time: {
            const std::optional<int> s = timeOfDay(text);
            if (!s) return std::nullopt;
            // A non-zero remainder modulo 60 means the seconds part is set. Example: "21:05:30" is
            // 75930 s, the remainder is 30, so the kind is TimeWithSeconds and the value is 75930
            // / 86400 ≈ 0.879 of a day. "21:05:00" has remainder 0 and is written as Time.
            return Typed{*s % 60 ? Typed::TimeWithSeconds : Typed::Time, *s / 86400.0};
        }
        case ValueKind::Duration: return duration(text);
        case ValueKind::YesNo:
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return Typed{Typed::Boolean, 1};
            if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return Typed{Typed::Boolean, 0};
            return std::nullopt;
        }
        return std::nullopt;
    }

private:
    // A plain decimal number: no leading zeros (a code such as "007" stays
    // text), no grouping, no exponent, "." or the regional decimal point.
    // Read by hand: a large grid holds a million of them.
    std::optional<Typed> number(const QString& text) const {
        // The 32-character cap keeps `plain` from overflowing. At most one character is copied per
        // input character (the point becomes "."), so 32 fit in its 40.
        const qsizetype n = text.size();
        if (n == 0 || n > 32) return std::nullopt;
        char plain[40];
        int length = 0;
        qsizetype i = 0;
        // Copies the run of ASCII digits starting at `i` into `plain`, advancing `i`, and returns
        // how many it copied.
        auto digits = [&] {
            const qsizetype from = i;
            while (i < n && text[i] >= u'0' && text[i] <= u'9') plain[length++] = char(text[i++].unicode());
            return i - from;
        };
        // Only a leading "-" is taken as a sign. A "+" fails the digit check below, so "+5" stays
        // text.
        if (text[0] == u'-') {
            plain[length++] = '-';
            ++i;
        }
        const qsizetype first = i;
        const qsizetype whole = digits();
        // The whole part needs 1 to 15 digits with no leading zero: "0.5" and "-0" read, but "007"
        // and ".5" stay text.
        if (whole < 1 || whole > 15 || (whole > 1 && text[first] == u'0')) return std::nullopt;
        if (i < n) {
            // Anything but a decimal point after the whole part makes the cell text, e.g. "12kg"
            // or "1,000".
            if (text[i] != u'.' && text[i] != point_) return std::nullopt;
            plain[length++] = '.';
            ++i;
            const qsizetype fraction = digits();
            // The fraction needs 1 to 15 digits and must end the text, so "3." and "3.5x" stay
            // text.
            if (fraction < 1 || fraction > 15 || i != n) return std::nullopt;
        }
        double v = 0;
        // `plain` always uses "." whatever the region, and std::from_chars ignores the locale. So
        // "3,5" in a region with a comma point is parsed as "3.5".
        const std::from_chars_result r = std::from_chars(plain, plain + length, v);
        if (r.ec != std::errc() || r.ptr != plain + length) return std::nullopt;
        return Typed{Typed::Number, v};
    }

    // Dates outside the years 1900 to 9999 give no value, and their cells are written as text. The
    // seconds after midnight are split back into hours, minutes and seconds: 75930 gives 21, 5,
    // 30.
    static std::optional<double> serial(const QDate& d, int seconds = 0) {
        if (!d.isValid() || d.year() < 1900 || d.year() > 9999) return std::nullopt;
        lxw_datetime dt{d.year(), d.month(), d.day(), seconds / 3600, seconds / 60 % 60, double(seconds % 60)};
        return lxw_datetime_to_excel_datetime(&dt);
    }

    // An ISO reading counts only when the text has exactly ten characters ("2026-03-02"). Anything
    // else goes to dates_.read.
    std::optional<double> date(const QString& text) const {
        const QString t = text.trimmed();
        QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid() || t.size() != 10) d = dates_.read(t);
        return serial(d);
    }

    // A date alone counts as a date and time at midnight.
    std::optional<Typed> dateTime(const QString& text) const {
        const QString t = text.trimmed();
        if (const std::optional<double> d = date(t)) return Typed{Typed::DateTime, *d};
        // The date, a blank and the time of day. A region's date may hold
        // blanks of its own ("2025. 12. 18."), and a time its AM/PM: each
        // blank is tried from the right until both sides read.
        for (qsizetype blank = t.lastIndexOf(u' '); blank > 0; blank = t.lastIndexOf(u' ', blank - 1)) {
            // Example "3/2/2026 9:05:00 PM": the last blank leaves "PM", which is no time, so the
            // next blank to the left is tried. That leaves "9:05:00 PM", which reads as 75900 s,
            // with "3/2/2026" as the date.
            const std::optional<int> s = timeOfDay(t.mid(blank + 1));
            if (!s) continue;
            const QString day = t.left(blank).trimmed();
            QDate d = QDate::fromString(day, Qt::ISODate);
            if (!d.isValid()) d = dates_.read(day);
            // If the left side is no usable date, the loop goes on with blanks further left
            // instead of giving up.
            if (const std::optional<double> v = serial(d, *s)) return Typed{Typed::DateTime, *v};
        }
        return std::nullopt;
    }

    // Seconds after midnight of "9:05 PM", "9:05:30 pm", "21:05", "21:05:30",
    // and of a region's AM/PM before the time ("오후 9:05:30").
    std::optional<int> timeOfDay(const QString& text) const {
        // Group 1 is an optional word before the time and group 5 an optional word after it;
        // either may be the AM/PM marker. Seconds are optional. The pattern is built once for all
        // calls.
        static const QRegularExpression re(
            QStringLiteral("^(?:(\\S+)\\s+)?(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*(\\S+)?$"));
        const QRegularExpressionMatch m = re.match(text.trimmed());
        if (!m.hasMatch()) return std::nullopt;
        // A marker on both sides, as in "PM 9:05 PM", is refused.
        if (!m.captured(1).isEmpty() && !m.captured(5).isEmpty()) return std::nullopt;
        int h = m.captured(2).toInt();
        const int min = m.captured(3).toInt();
        const int sec = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
        const QString half = m.captured(1).isEmpty() ? m.captured(5) : m.captured(1);
        if (min > 59 || sec > 59) return std::nullopt;
        if (!half.isEmpty()) {
            const bool isAm = half.compare(am_, Qt::CaseInsensitive) == 0 ||
                              half.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0;
            const bool isPm = half.compare(pm_, Qt::CaseInsensitive) == 0 ||
                              half.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
            // Any word that is neither the region's AM/PM text nor "AM"/"PM" is refused. With a
            // marker, the hour must be 1 to 12. h % 12 turns 12 AM into 0, 12 PM into 12 and 9 PM
            // into 21.
            if ((!isAm && !isPm) || h < 1 || h > 12) return std::nullopt;
            h = h % 12 + (isPm ? 12 : 0);
        } else if (h > 23) {
            return std::nullopt;
        }
        return h * 3600 + min * 60 + sec;
    }

    // "hh:mm:ss" with any number of hours.
    static std::optional<Typed> duration(const QString& text) {
        // Hours have 1 to 6 digits; minutes and seconds have exactly two.
        static const QRegularExpression re(QStringLiteral("^(\\d{1,6}):(\\d{2}):(\\d{2})$"));
        const QRegularExpressionMatch m = re.match(text.trimmed());
        if (!m.hasMatch()) return std::nullopt;
        const int min = m.captured(2).toInt();
        const int sec = m.captured(3).toInt();
        if (min > 59 || sec > 59) return std::nullopt;
        // Hours are converted as a double because 999999 × 3600 would overflow an int. Example:
        // "125:00:00" gives 450000 / 86400 ≈ 5.208 days.
        return Typed{Typed::Duration, (m.captured(1).toDouble() * 3600 + min * 60 + sec) / 86400.0};
    }

    // The reader of regional short dates that date() and dateTime() fall back on.
    txt::ShortDateWriter dates_;
    // The region's decimal point, taken by number() besides ".".
    QChar point_;
    // The region's AM and PM texts, taken by timeOfDay() besides "AM" and "PM".
    QString am_, pm_;
};

}  // namespace

ExportResult Grid::exportToTextFile(const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                    const QString& rowDelim, int flags, const QString& logFile,
                                    const ExportProgress& progress) const {
    const QString what = QStringLiteral("Text export");
    const detail::Store& s = d->store;
    const bool append = flags & ExportAppend;
    // A new file takes the chosen name only once it is whole; an appended
    // export that does not finish cuts the file back to what it held.
    files::WholeFile whole(fileName);
    // Used only when ExportAppend is set; otherwise `whole` receives the text.
    QFile appended(fileName);
    // An empty name fails before either file is opened.
    if (fileName.isEmpty()) return failed(logFile, what, fileName, QStringLiteral("no file name"));
    // Takes the error text of whichever file this export actually uses.
    const auto reason = [&] { return append ? appended.errorString() : whole.errorString(); };
    if (!(append ? appended.open(QIODevice::WriteOnly | QIODevice::Append) : whole.open()))
        return failed(logFile, what, fileName, reason());
    // The length before appending, so that a cancel or failure can cut the file back to it.
    const qint64 sizeBefore = append ? appended.size() : 0;
    const auto put = [&](const QByteArray& bytes) {
        if (append) appended.write(bytes);
        else whole.write(bytes);
    };
    // Undoes a partial export: an append is cut back to sizeBefore, and a new file is cancelled so
    // that the earlier file of that name stays as it was.
    auto giveUp = [&] {
        if (append) appended.resize(sizeBefore);
        else whole.cancel();
    };
    // Column 0 is written only with ExportRowHeaders.
    const int firstCol = (flags & ExportRowHeaders) ? 0 : 1;
    int cleaned = 0;
    auto cellText = [&](int col, int row) {
        QString t;
        // Header rows (row ≤ 0) always give their shown text. A data formula is written with a
        // leading "=" because formulas are stored without one; ExportShownText writes the result
        // instead.
        if (row <= 0 || (flags & ExportShownText)) t = s.shownText(col, row);
        else if (const detail::FormulaCell* f = s.formulaCell(col, row)) t = QLatin1Char('=') + f->text;
        else t = s.rawText(col, row);
        // Without an enclosing delimiter, a delimiter or line break inside a cell becomes a blank.
        // Example: with TAB as colDelim, "a\tb" is written as "a b". Each changed cell counts in
        // `cleaned` for the log line.
        if (cellDelim.isEmpty()) {
            // A delimiter inside a cell would split it: it becomes a blank.
            const QString before = t;
            if (!colDelim.isEmpty()) t.replace(colDelim, QStringLiteral(" "));
            if (!rowDelim.isEmpty()) t.replace(rowDelim, QStringLiteral(" "));
            t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (t != before) ++cleaned;
            return t;
        }
        // Inside enclosing delimiters, the delimiter is doubled. Example: with cellDelim `"`, the
        // text `say "hi"` becomes `"say ""hi"""`. Column delimiters and line breaks are kept as
        // they are.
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
        // Rows are gathered as UTF-8 and written to the file whenever the buffer passes 1 MiB, so
        // large grids are written in large writes.
        buffer += line.toUtf8();
        // Counts every row written, header rows included, for the log line.
        ++written;
        if (buffer.size() > (1 << 20)) {
            put(buffer);
            buffer.clear();
        }
    };
    const int headerRows = (flags & ExportColHeaders) ? s.headerRows() : 0;
    const int total = s.rows();
    // Header row h has the grid address -h: 0 for the first header row and -1 for the second.
    for (int h = 0; h < headerRows; ++h) writeRow(-h);
    for (int r = 1; r <= s.rows(); ++r) {
        writeRow(r);
        // Progress counts only data rows, reported every RowsPerReport rows. Header rows are not
        // steps. A false return undoes everything written so far.
        if (progress && r % RowsPerReport == 0 && !progress(r, total, ExportStage::Rows)) {
            giveUp();
            return cancelled(logFile, what, fileName);
        }
    }
    // Writes what remains in the buffer after the last full megabyte.
    put(buffer);
    // A final report at done == total. A cancel here still undoes the whole export.
    if (progress && !progress(total, total, ExportStage::Rows)) {
        giveUp();
        return cancelled(logFile, what, fileName);
    }
    // An append is done once it flushes without error; a new file is done once it commits under
    // the chosen name.
    const bool done = append ? appended.flush() && appended.error() == QFileDevice::NoError : whole.commit();
    if (!done) {
        // The reason is read before the cut-back, so the message describes the failed write.
        const QString why = reason();
        if (append) appended.resize(sizeBefore);
        return failed(logFile, what, fileName, why);
    }
    QString line = QStringLiteral("%1 to \"%2\": %3 rows of %4 columns written")
                       .arg(what, fileName)
                       .arg(written)
                       .arg(s.cols() - firstCol + 1);
    if (cleaned > 0) line += QStringLiteral("; %1 cells had delimiters replaced by blanks").arg(cleaned);
    appendLog(logFile, line);
    return {};
}

QString Grid::cleanSheetName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        // Each forbidden character or control character becomes a blank, and simplified() then
        // merges runs of blanks. Example: "Week 1/2" becomes "Week 1 2".
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 32) out += QLatin1Char(' ');
        else out += c;
    }
    out = out.simplified();
    while (out.startsWith(QLatin1Char('\''))) out.remove(0, 1);
    out = out.left(31).trimmed();
    while (out.endsWith(QLatin1Char('\''))) out.chop(1);
    // The name "History", in any letter case, becomes "History1".
    if (out.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0) out += QLatin1Char('1');
    // A name with nothing left becomes "Sheet1".
    if (out.isEmpty()) out = QStringLiteral("Sheet1");
    return out;
}

ExportResult Grid::exportToSpreadsheet(const QString& fileName, const QString& sheetName, const QString& logFile,
                                       const ExportProgress& progress) const {
    const QString what = QStringLiteral("Spreadsheet export");
    const detail::Store& s = d->store;
    // The name, the folder and a folder of the same name are checked before any workbook is made,
    // so these failures leave nothing behind.
    if (fileName.isEmpty()) return failed(logFile, what, fileName, QStringLiteral("no file name"));
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        return failed(logFile, what, fileName, QStringLiteral("the folder %1 does not exist").arg(target.absolutePath()));
    if (target.isDir()) return failed(logFile, what, fileName, QStringLiteral("a folder has that name"));
    // The workbook is made under a passing name and takes the chosen name
    // when it is whole.
    files::PassingFile part(fileName);
    // The workbook is built under the passing name of `part`. An empty passing name means none
    // could be found, and the export fails with part's error.
    if (part.name().isEmpty()) return failed(logFile, what, fileName, part.errorString());
    // The path is encoded in the file system's encoding for the C library.
    const QByteArray partPath = QFile::encodeName(part.name());
    lxw_workbook* wb = workbook_new(partPath.constData());
    if (!wb) return failed(logFile, what, fileName, QStringLiteral("the workbook cannot be made"));
    QString sheet = cleanSheetName(sheetName);
    QByteArray sheetUtf8 = sheet.toUtf8();
    // If libxlsxwriter still rejects the cleaned name, "Sheet1" is used. The log then reports the
    // sheet name as cleaned, because `sheet` differs from `sheetName`.
    if (workbook_validate_sheet_name(wb, sheetUtf8.constData()) != LXW_NO_ERROR) {
        sheet = QStringLiteral("Sheet1");
        sheetUtf8 = sheet.toUtf8();
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetUtf8.constData());
    // Every header cell gets this format: bold, centred both ways and wrapped.
    lxw_format* headerFormat = workbook_add_format(wb);
    format_set_bold(headerFormat);
    format_set_align(headerFormat, LXW_ALIGN_CENTER);
    format_set_align(headerFormat, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(headerFormat);
    // Dates and times in the spreadsheet program's regional forms (its
    // built-in formats), times of day on the clock the program shows.
    const bool twelveHour = QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1String("ap"), Qt::CaseInsensitive);
    // Makes a format that uses one of the built-in number formats by its index, without defining a
    // format string.
    auto builtIn = [wb](uint8_t index) {
        lxw_format* f = workbook_add_format(wb);
        format_set_num_format_index(f, index);
        return f;
    };
    lxw_format* dateFormat = builtIn(14);                      // m/d/yyyy
    lxw_format* dateTimeFormat = builtIn(22);                  // m/d/yyyy h:mm
    lxw_format* timeFormat = builtIn(twelveHour ? 18 : 20);    // h:mm AM/PM, h:mm
    lxw_format* secondsFormat = builtIn(twelveHour ? 19 : 21);  // h:mm:ss AM/PM, h:mm:ss
    lxw_format* durationFormat = builtIn(46);                  // [h]:mm:ss

    // Cuts a text to 32767 characters, the most one workbook cell holds, before encoding it as
    // UTF-8.
    auto limited = [](const QString& t) { return t.left(32767).toUtf8(); };
    // Worksheet rows 0 to H-1 hold the header rows, and data row r goes to worksheet row H + r -
    // 1.
    const int H = s.headerRows();
    // Header rows, with their joined cells (column 0 is not exported).
    for (int h = 0; h < H; ++h) {
        for (int c = 1; c <= s.cols(); ++c) {
            const detail::Span* sp = s.spanAt(c, -h);
            // A joined cell is written once, at its first exported column.
            if (sp && (c != std::max(sp->col, 1) || h != -sp->row)) continue;
            // The text comes from the span's anchor cell, even when that cell is in column 0.
            const QString text = s.rawText(sp ? sp->col : c, -h);
            if (sp && (sp->cols > 1 || sp->rows > 1)) {
                // The span is clipped to the last column and the last header row, so a header span
                // never merges data rows. Example: with H = 2, a span on row 0 that is 3 rows high
                // ends at worksheet row 1.
                const int lastCol = std::min(s.cols(), sp->col + sp->cols - 1);
                const int lastRow = std::min(H - 1, -sp->row + sp->rows - 1);
                // A span clipped down to a single cell falls through to a plain write. A merged
                // range is written even when its text is empty.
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
    const CellReader reader;
    // For each column, the kind, text and reading of the last cell, so that runs of equal texts
    // are parsed only once.
    struct Remembered {
        ValueKind kind = ValueKind::Text;
        QString text;
        std::optional<Typed> value;
    };
    // Indexed by column number; index 0 is unused.
    std::vector<Remembered> remembered(std::size_t(s.cols()) + 1);
    // Each column's kind is read once here, not once per cell.
    std::vector<ValueKind> kinds(std::size_t(s.cols()) + 1, ValueKind::General);
    for (int c = 1; c <= s.cols(); ++c) kinds[std::size_t(c)] = colValueKind(c);
    const int rows = s.rows();
    // The packing counts as rows × PackingPerRow steps, at least one. Example: 1000 rows give a
    // total of 2000 steps, and an empty grid gives a total of 1.
    const int packingSteps = std::max(1, int(std::lround(rows * PackingPerRow)));
    const int total = rows + packingSteps;
    const auto writingStarted = std::chrono::steady_clock::now();
    for (int r = 1; r <= s.rows(); ++r) {
        for (int c = 1; c <= s.cols(); ++c) {
            // The shown text is written, so formula cells export their results. Empty cells are
            // skipped.
            const QString text = s.shownText(c, r);
            if (text.isEmpty()) continue;
            const lxw_row_t row = lxw_row_t(H + r - 1);
            const lxw_col_t col = lxw_col_t(c - 1);
            // Static cells are always text, whatever their column's kind.
            const ValueKind kind = s.format(c, r).type == CellType::Static ? ValueKind::Text : kinds[std::size_t(c)];
            // A column repeats itself down the rows (the day of ten foods):
            // the value read last is read again only for another text.
            Remembered& last = remembered[std::size_t(c)];
            // A new reading happens only when the kind or the text changes from the column's
            // previous non-empty cell.
            if (kind != last.kind || text != last.text) last = {kind, text, reader.read(kind, text)};
            const std::optional<Typed>& v = last.value;
            // A text the kind does not read is written as a string.
            if (!v) {
                worksheet_write_string(ws, row, col, limited(text).constData(), nullptr);
                continue;
            }
            switch (v->kind) {
            case Typed::Boolean: worksheet_write_boolean(ws, row, col, v->value != 0, nullptr); break;
            case Typed::Number: worksheet_write_number(ws, row, col, v->value, nullptr); break;
            case Typed::Date: worksheet_write_number(ws, row, col, v->value, dateFormat); break;
            case Typed::DateTime: worksheet_write_number(ws, row, col, v->value, dateTimeFormat); break;
            case Typed::Time: worksheet_write_number(ws, row, col, v->value, timeFormat); break;
            case Typed::TimeWithSeconds: worksheet_write_number(ws, row, col, v->value, secondsFormat); break;
            case Typed::Duration: worksheet_write_number(ws, row, col, v->value, durationFormat); break;
            }
        }
        if (progress && r % RowsPerReport == 0 && !progress(r, total, ExportStage::Rows)) {
            lxw_workbook_free(wb);  // nothing is on disk before the workbook is closed
            return cancelled(logFile, what, fileName);
        }
    }
    for (int c = 1; c <= s.cols(); ++c) {
        // Twips become character widths at TwipsPerChar twips each. A width of 0 or less hides the
        // column, with the default width kept.
        const double chars = colWidth(c) / TwipsPerChar;
        if (chars <= 0) {
            // The first option field marks the column hidden.
            lxw_row_col_options hidden = {1, 0, 0};
            worksheet_set_column_opt(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), LXW_DEF_COL_WIDTH, nullptr, &hidden);
        } else {
            worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), chars, nullptr);
        }
    }
    // The header rows and the frozen leading columns stay in place; the frozen count is capped at
    // the number of columns.
    worksheet_freeze_panes(ws, lxw_row_t(H), lxw_col_t(std::min(d->colsFrozen, s.cols())));
    // Packing a large workbook takes a while: it runs beside the event loop,
    // which the progress keeps turning (a cancel then throws the result away).
    const double writing = secondsSince(writingStarted);
    lxw_error err = LXW_NO_ERROR;
    bool stopped = false;
    // Reports the end of the rows and the start of the packing, both at done == rows. Either can
    // cancel before anything is on disk.
    if (progress && (!progress(rows, total, ExportStage::Rows) || !progress(rows, total, ExportStage::Packing))) {
        lxw_workbook_free(wb);
        return cancelled(logFile, what, fileName);
    }
    const auto packingStarted = std::chrono::steady_clock::now();
    if (progress) {
        // With a progress handler, workbook_close runs on another thread while this one polls
        // every 20 ms and reports a share of the packing steps.
        std::future<lxw_error> closing = std::async(std::launch::async, [wb] { return workbook_close(wb); });
        while (closing.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
            // After a cancel no more reports are made, but the loop still waits: the thread is
            // using wb, and the close cannot be stopped.
            if (stopped) continue;
            // `done` stays below `total` here, because packedShare stays below 0.99.
            const double share = packedShare(secondsSince(packingStarted), writing * PackingPerRow);
            stopped = !progress(rows + int(share * packingSteps), total, ExportStage::Packing);
        }
        err = closing.get();
        // The last report reaches `total` only after a close without error, and it can still
        // cancel.
        if (!stopped && err == LXW_NO_ERROR) stopped = !progress(total, total, ExportStage::Packing);
    } else {
        err = workbook_close(wb);
    }
    // A cancel wins over a close error. `part` is not committed, so the chosen name keeps its
    // earlier file.
    if (stopped) return cancelled(logFile, what, fileName);
    if (err != LXW_NO_ERROR) return failed(logFile, what, fileName, QString::fromUtf8(lxw_strerror(err)));
    // Only a committed `part` takes the chosen name; a failure to commit is reported as a failed
    // export.
    if (!part.commit()) return failed(logFile, what, fileName, part.errorString());
    QString line = QStringLiteral("%1 to \"%2\", sheet \"%3\": %4 rows of %5 columns written")
                       .arg(what, fileName, sheet)
                       .arg(H + s.rows())
                       .arg(s.cols());
    // The log notes when the sheet name given was changed.
    if (sheet != sheetName) line += QStringLiteral(" (sheet name \"%1\" cleaned)").arg(sheetName);
    appendLog(logFile, line);
    return {};
}

}  // namespace grid
