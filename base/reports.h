#pragma once
// HTML report pages of the program folder.

#include <QFile>
#include <QString>
#include <memory>

// An open page file: UTF-8 text, every line ended with CR LF. Throws
// std::runtime_error when the file cannot be written.
class ReportPage {
public:
    explicit ReportPage(const QString& path);
    ~ReportPage();
    void writeLine(const QString& line);
    void write(const QString& text);
    void close();
    QString path() const { return file_.fileName(); }

private:
    QFile file_;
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
// mark, so a browser reads its names in the right encoding; pages made for the
// exchange (workout and template sheets, recipes) have none. Sets ReportFileName.
std::unique_ptr<ReportPage> WriteReportHeader(const QString& stem, const QString& picture, const QString& title,
                                              const QString& scheduledFrom, const QString& scheduledTo,
                                              const QString& day);
