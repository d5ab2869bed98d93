/*
 * Writes the program's HTML report pages. A ReportPage wraps a files::WholeFile and writes text as
 * UTF-8 with CR LF line ends; any open, write or commit failure throws std::runtime_error through
 * fail(). PageLines gathers lines in a byte buffer and hands them to a page about Chunk bytes at a
 * time, or keeps them for lines() when it has no page. WriteReportHeader turns the caller's name
 * into a file stem with SafePageStem, creates the page, sets ReportFileName and writes the shared
 * head before returning the page for the caller's body.
 */
#include "base/reports.h"

#include "base/globals.h"
#include "platform/files/wholefile.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"

#include <QDir>
#include <stdexcept>

// An open failure throws before anything is written, and the charset line follows the byte order
// mark, so it stays within the first bytes of the file.
ReportPage::ReportPage(const QString& path, bool byteOrderMark) : file_(std::make_unique<files::WholeFile>(path)) {
    if (!file_->open()) fail();
    if (byteOrderMark) write(QString(QChar(0xFEFF)));
    writeLine(QString::fromLatin1(PageCharsetLine));
}

// An unclosed page is dropped.
ReportPage::~ReportPage() = default;

QString ReportPage::path() const { return file_->path(); }

void ReportPage::fail() const {
    throw std::runtime_error(
        QStringLiteral("Cannot write %1: %2").arg(file_->path(), file_->errorString()).toStdString());
}

void ReportPage::write(const QString& text) { writeUtf8(text.toUtf8()); }

void ReportPage::writeUtf8(QByteArrayView bytes) {
    if (!file_->write(bytes)) fail();
}

void ReportPage::writeLine(const QString& line) { write(line + QStringLiteral("\r\n")); }

void ReportPage::close() {
    // A file that is not open returns quietly, so close() throws only when a commit fails.
    if (!file_->isOpen()) return;
    // Writes wait in a buffer, and the page takes the earlier one's place
    // only now: a full disk shows here.
    if (!file_->commit()) fail();
}

// Reserves one chunk plus an eighth, so the line that crosses Chunk usually fits without the
// buffer growing again.
PageLines::PageLines(ReportPage* page) : page_(page) { bytes_.reserve(Chunk + Chunk / 8); }

PageLines& PageLines::operator<<(const char* ascii) {
    bytes_.append(ascii);
    return *this;
}

PageLines& PageLines::operator<<(QByteArrayView utf8) {
    bytes_.append(utf8);
    return *this;
}

PageLines& PageLines::operator<<(const QString& text) {
    bytes_.append(text.toUtf8());
    return *this;
}

bool PageLines::endLine() {
    bytes_.append("\r\n", 2);
    // Without a page the bytes stay for lines(). With a page they go out only once at least Chunk
    // (1,048,576) bytes have gathered, counting the line end just added.
    if (!page_ || bytes_.size() < Chunk) return false;
    flush();
    return true;
}

void PageLines::flush() {
    // Lines under Chunk bytes reach the page only through this call, so a caller with a page calls
    // it after the last endLine().
    if (!page_) return;
    page_->writeUtf8(bytes_);
    bytes_.clear();
}

QStringList PageLines::lines() const {
    QStringList l = QString::fromUtf8(bytes_).split(QStringLiteral("\r\n"));
    // Every line ends with CR LF, so the split leaves one empty last element, which is dropped. An
    // empty buffer gives a single empty string, also dropped, and the list comes out empty.
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

QString SafePageStem(const QString& name) {
    QString stem;
    for (const QChar c : name) {
        // Separators and control characters are dropped, not replaced, so "a/b" becomes "ab".
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) continue;
        stem += c;
    }
    // A file name holds 255 bytes; the stem leaves room for " page", ".htm" and the like.
    if (stem.toUtf8().size() > MaxPageStemBytes) {
        int bytes = 0;
        int end = 0;
        while (end < stem.size()) {
            // Walks whole characters, with a surrogate pair counted as one, adding each one's
            // UTF-8 width until the next would pass the limit. For example, 149 bytes followed by
            // a 2-byte "é" stop at 149.
            const int width = stem.at(end).isHighSurrogate() && end + 1 < stem.size() ? 2 : 1;
            const int more = int(stem.mid(end, width).toUtf8().size());
            if (bytes + more > MaxPageStemBytes) break;
            bytes += more;
            end += width;
        }
        stem.truncate(end);
    }
    // Trimming comes after the cut, so a cut that ends on a space leaves no trailing space, and a
    // stem of only spaces becomes "page".
    stem = stem.trimmed();
    if (stem.isEmpty() || stem == QStringLiteral(".") || stem == QStringLiteral("..")) stem = QStringLiteral("page");
    static const QStringList shipped = {QStringLiteral("helpfile"), QStringLiteral("glossary"),
                                        QStringLiteral("measuring"), QStringLiteral("formulas")};
    // A stem equal to a shipped page's name in any case gets " page" added, so "Glossary" becomes
    // "Glossary page".
    for (const QString& s : shipped)
        if (stem.compare(s, Qt::CaseInsensitive) == 0) return stem + QStringLiteral(" page");
    return stem;
}

std::unique_ptr<ReportPage> WriteReportHeader(const QString& stem, const QString& picture, const QString& title,
                                              const QString& scheduledFrom, const QString& scheduledTo,
                                              const QString& day) {
    const QString fileStem = SafePageStem(stem);
    // ReportFileName is set before the page is opened, so it names the page even when the opening
    // throws.
    ReportFileName = fileStem + QStringLiteral(".htm");
    // The byte order mark tells any reader the page is UTF-8 (an athlete named
    // "Zo\u00eb" stays readable), whatever charset a server claims for it.
    auto page = std::make_unique<ReportPage>(paths::inProgramFolder(ReportFileName), true);
    const auto esc = [](const QString& s) { return txt::htmlEscape(s); };
    page->writeLine(QStringLiteral("<html><head>"));
    page->writeLine(QStringLiteral("<body bgcolor=\"#ffffff\">"));
    page->writeLine(QStringLiteral("<font color=\"#000000\" size=\"3\" face=\"Arial\">"));
    page->writeLine(QStringLiteral("<div align=center> <img src=\"%1\">").arg(esc(picture)));
    page->writeLine(QStringLiteral("<table border=0 width=400 cellpadding=0>"));
    page->writeLine(QStringLiteral("<tr><td align=left width=150><b>") + esc(title) +
                    QStringLiteral(" for: </td><td align=left width=250>") + esc(CurrentUserName) +
                    QStringLiteral("</b></td></tr>"));
    // The day is written as given, without escaping.
    page->writeLine(QStringLiteral("<tr><td align=left><b>Date: </td><td align=left>") + day +
                    QStringLiteral("</b></td></tr>"));
    if (!scheduledFrom.isEmpty())
        page->writeLine(QStringLiteral("<tr><td align=left><b>Scheduled for: </td><td align=left>") +
                        esc(scheduledFrom) + QStringLiteral(" to ") + esc(scheduledTo) +
                        QStringLiteral("</b></td></tr>"));
    // The description shows the caller's stem as given (escaped), not the cleaned file stem.
    page->writeLine(QStringLiteral("<tr><td align=left><b>Description: </td><td align=left>") + esc(stem) +
                    QStringLiteral("</b></td></tr></table>"));
    page->writeLine(QStringLiteral("<br>"));
    return page;
}
