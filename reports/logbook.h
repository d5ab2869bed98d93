#pragma once
// The log book: the athlete's day notes (daily_log, Qt rich text) over a range
// of days, as the page LogBook.htm with an anchor per day, or as a plain text
// file of the notes.
//
// A note becomes lines the way the rich-text box gives its plain text:
// paragraphs separated by CR LF. In the page every note line is HTML-escaped
// (the note's "<" and "&" show as typed) and each paragraph break becomes a
// "<BR>"; in the text file every line stands as it is. Both end every line
// with CR LF and are written as UTF-8.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextDocument;

namespace db {
class Database;
}

namespace reports {

// The log book page's file name in the program folder ("LogBook.htm").
QString logBookFileName();

struct LogNote {
    QDate date;
    QString text;  // plain text, paragraphs separated by CR LF
};

// The first and last day with a note, or nothing when the athlete has none.
std::optional<std::pair<QDate, QDate>> logBookRange(const db::Database& user, const QString& userId);
// The notes from `from` to `to` (both included; none when `from` is after
// `to`) with their plain text, in date order, a day once per note.
std::vector<LogNote> loadLogNotes(const db::Database& user, const QString& userId, const QDate& from,
                                  const QDate& to);

// A stored note's plain text, paragraphs separated by CR LF.
QString notePlainText(const QString& stored);
// A note's lines: the text split at each CR (LFs dropped); the text after the
// last CR is a line too, also when it is empty.
QStringList noteLines(const QString& plain);

// The anchor name of a day on the page ("YYYY-MM-DD").
QString logBookAnchor(const QDate& day);

// The page's lines for the athlete `athlete` and the range.
QStringList logBookPageLines(const QString& athlete, const QDate& from, const QDate& to,
                             const std::vector<LogNote>& notes);
// The text file's lines.
QStringList logBookTextLines(const QString& athlete, const QDate& from, const QDate& to,
                             const std::vector<LogNote>& notes);

// Reads the notes, writes LogBook.htm into the program folder and returns its
// file name (also left in ReportFileName). Throws when the notes cannot be
// read or the page cannot be written; a failed read leaves the old page.
QString WriteLogBookPage(const db::Database& user, const QString& userId, const QString& athlete,
                         const QDate& from, const QDate& to);
// The same from notes already read; `text` receives the page as the file holds it.
QString WriteLogBookPage(const QString& athlete, const QDate& from, const QDate& to,
                         const std::vector<LogNote>& notes, QString* text = nullptr);

// Fills `doc` with what the page shows, without reading the page's HTML back:
// the head goes through the HTML reader (a few lines), each note's heading
// (with its day's anchor) and lines are put in directly. Reading the HTML of
// ten years of notes takes the reader the better part of a second; this takes
// a few hundredths.
void fillLogBookDocument(QTextDocument& doc, const QString& athlete, const QDate& from, const QDate& to,
                         const std::vector<LogNote>& notes);
// Writes the notes to `path` (replaced only once the whole file is written;
// ReportFileName names it). Throws with the reason when it cannot be written.
void WriteLogBookText(const db::Database& user, const QString& userId, const QString& athlete, const QDate& from,
                      const QDate& to, const QString& path);

}  // namespace reports
