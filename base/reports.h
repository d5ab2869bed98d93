#pragma once
// HTML report pages of the program folder.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>

namespace files {
class WholeFile;
}

// The line every page starts with. A page served over HTTP without a charset
// (as the exchange serves them) or opened from a file is read as UTF-8 only
// when it says so in its first 1024 bytes; without it browsers and parsers
// read names such as "Cr\u00e8me br\u00fbl\u00e9e" as Latin-1.
inline constexpr char PageCharsetLine[] = "<meta charset=\"utf-8\">";

// An open page file: UTF-8 text, every line ended with CR LF, starting with
// PageCharsetLine (after a byte order mark when `byteOrderMark` is set) before
// the writer's own lines. Throws std::runtime_error when the file cannot be
// written, at close() too (a full disk shows only when the last lines go out).
// The page takes the place of an earlier one of its name only when it is
// closed: a page left unclosed (a failure, a cancel) leaves the earlier page
// as it was, and no half-written one. (What is no plain file, such as a
// device, is written straight.)
class ReportPage {
public:
    explicit ReportPage(const QString& path, bool byteOrderMark = false);
    ~ReportPage();
    void writeLine(const QString& line);
    void write(const QString& text);
    void writeUtf8(QByteArrayView text);
    void close();
    QString path() const;

private:
    // Throws the failure, naming the file and the reason.
    [[noreturn]] void fail() const;
    std::unique_ptr<files::WholeFile> file_;
};

// A page's lines as UTF-8, every line ended with CR LF, handed to `page` a
// megabyte at a time: the lines of years (a page of tens of megabytes) are
// never joined into one copy. Without a page the lines are kept for lines().
class PageLines {
public:
    explicit PageLines(ReportPage* page = nullptr);
    PageLines& operator<<(const char* ascii);
    PageLines& operator<<(QByteArrayView utf8);
    PageLines& operator<<(const QByteArray& utf8) { return *this << QByteArrayView(utf8); }
    PageLines& operator<<(const QString& text);
    // Ends the line; true when the lines so far have just gone to the page.
    bool endLine();
    // Hands what is left to the page.
    void flush();
    // The lines kept, without their line ends.
    QStringList lines() const;

private:
    static constexpr qsizetype Chunk = 1 << 20;
    ReportPage* page_;
    QByteArray bytes_;
};

// A page's file stem made from a name: no path separators or control
// characters, never empty, "." or "..", never the name of a shipped page, and
// at most MaxPageStemBytes bytes of UTF-8 (a longer name is cut at a whole
// character), so the file name fits the file system with its extension.
constexpr int MaxPageStemBytes = 150;
QString SafePageStem(const QString& name);

// Creates program folder/<stem>.htm, writes the common head of every report
// (picture, title with the athlete's name, the day `day` ("YYYY-MM-DD", the
// caller's working day), the scheduled
// period when `scheduledFrom` is not empty, the description) and returns the
// page open for the caller's body. The page starts with a UTF-8 byte order
// mark as well as the charset line; pages made for the exchange (workout and
// template sheets, recipes) have the charset line only. Sets ReportFileName.
std::unique_ptr<ReportPage> WriteReportHeader(const QString& stem, const QString& picture, const QString& title,
                                              const QString& scheduledFrom, const QString& scheduledTo,
                                              const QString& day);
