#include "reports/logbook.h"

#include "base/globals.h"
#include "base/reports.h"
#include "platform/db/database.h"
#include "platform/files/wholefile.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

namespace reports {

namespace {

const QString Q = QStringLiteral("\"");
const QString NoteFont = QStringLiteral("<FONT COLOR=\"#000000\" size=\"3\" face=\"Arial\">");

QString headerDate(const QDate& d) { return QLocale().toString(d, QStringLiteral("MMM d, yyyy")); }
QString entryDate(const QDate& d) { return QLocale().toString(d, QStringLiteral("MMMM dd, yyyy")); }

const QString RangeClause =
    QStringLiteral(" FROM daily_log WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", rowid");

}  // namespace

std::optional<std::pair<QDate, QDate>> logBookRange(const db::Database& user, const QString& userId) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT min(\"Date\"), max(\"Date\") FROM daily_log WHERE User_ID = ?"), {userId});
    if (rows.empty() || rows.first().isNull(0)) return std::nullopt;
    const QDate first = txt::parseIsoDate(rows.first().text(0));
    const QDate last = txt::parseIsoDate(rows.first().text(1));
    if (!first.isValid() || !last.isValid()) return std::nullopt;
    return std::pair{first, last};
}

std::vector<LogNote> loadLogNotes(const db::Database& user, const QString& userId, const QDate& from,
                                  const QDate& to) {
    const db::Rows rows = user.select(QStringLiteral("SELECT \"Date\", Log") + RangeClause,
                                      {userId, txt::isoDate(from), txt::isoDate(to)});
    std::vector<LogNote> notes;
    notes.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) notes.push_back({txt::parseIsoDate(r.text(0)), notePlainText(r.text(1))});
    return notes;
}

QString notePlainText(const QString& stored) {
    if (stored.isEmpty()) return {};
    // The same document the day log's rich-text box holds the note in.
    QTextDocument doc;
    doc.setHtml(stored);
    QString plain = doc.toPlainText();
    plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return plain;
}

QStringList noteLines(const QString& plain) {
    QStringList lines;
    QString line;
    for (const QChar c : plain) {
        if (c == u'\r') {
            lines << line;
            line.clear();
        } else if (c != u'\n') {
            line += c;
        }
    }
    lines << line;
    return lines;
}

QString logBookFileName() { return SafePageStem(QStringLiteral("LogBook")) + QStringLiteral(".htm"); }

QString logBookAnchor(const QDate& day) { return txt::isoDate(day); }

namespace {

// The page's lines up to the first note.
QStringList pageHead(const QString& athlete, const QDate& from, const QDate& to) {
    QStringList l;
    l << QStringLiteral("<html><head>");
    l << QStringLiteral("<body bgcolor=\"#ffffff\">");
    l << QStringLiteral("<div align=center> <img src=\"athleteinfo.jpg\">");
    l << QStringLiteral("<table border=0 width=475 cellpadding=0>");
    l << QStringLiteral("<tr><td align=left width=175><b>Log Book Entries for: </td><td align=left width=300>") +
             txt::htmlEscape(athlete) + QStringLiteral("</b></td></tr>");
    l << QStringLiteral("<tr><td align=left><b>Date: </td><td align=left>") + headerDate(from) +
             QStringLiteral(" to ") + headerDate(to) + QStringLiteral("</b></td></tr>");
    l << QStringLiteral("</table>");
    l << QStringLiteral("<div align=left>");
    return l;
}

const QString PageEnd = QStringLiteral("</table></body></html>");

// A line's text as a page shows it: each run of blanks and TABs one blank,
// none at either end.
QString shownText(const QString& line) {
    QString shown;
    shown.reserve(line.size());
    bool blank = false;
    for (const QChar c : line) {
        if (c == u' ' || c == u'\t' || c == u'\f') {
            blank = !shown.isEmpty();
            continue;
        }
        if (blank) shown += u' ';
        blank = false;
        shown += c;
    }
    return shown;
}

}  // namespace

QStringList logBookPageLines(const QString& athlete, const QDate& from, const QDate& to,
                             const std::vector<LogNote>& notes) {
    QStringList l = pageHead(athlete, from, to);
    l.reserve(l.size() + 1 + qsizetype(notes.size()) * 10);
    for (const LogNote& n : notes) {
        l << QStringLiteral("<BR>");
        // Closed at once: an anchor left open would hold the rest of the page.
        l << QStringLiteral("<A NAME = ") + Q + logBookAnchor(n.date) + Q + QStringLiteral("></A>");
        l << QStringLiteral("<FONT COLOR=\"#000000\" size=\"4\" face=\"Arial\"><U>") + entryDate(n.date) +
                 QStringLiteral("</U></FONT>");
        l << QStringLiteral("<BR><BR>");
        const QStringList lines = noteLines(n.text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            l << NoteFont + txt::htmlEscape(lines[i]) + QStringLiteral("</FONT>");
            if (i + 1 < lines.size()) l << QStringLiteral("<BR>");
        }
        l << QStringLiteral("<BR>");
        l << QStringLiteral("<HR>");
    }
    l << PageEnd;
    return l;
}

void fillLogBookDocument(QTextDocument& doc, const QString& athlete, const QDate& from, const QDate& to,
                         const std::vector<LogNote>& notes) {
    doc.setHtml((pageHead(athlete, from, to) << PageEnd).join(QStringLiteral("\r\n")));
    // The formats the HTML reader gives the page's font elements: Arial in
    // black, the day's heading one size up and underlined.
    QTextCharFormat text;
    text.setFontFamilies({QStringLiteral("Arial")});
    text.setForeground(QColor(Qt::black));
    text.setProperty(QTextFormat::FontSizeAdjustment, 0);
    QTextCharFormat heading = text;
    heading.setProperty(QTextFormat::FontSizeAdjustment, 1);
    heading.setFontUnderline(true);
    heading.setAnchor(true);
    // Each note after the first starts a block with the rule the note before
    // it ends with, and an empty block holds the last note's rule: the blocks
    // the HTML reader makes of the page's "<HR>" lines.
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat rule = cursor.blockFormat();
    rule.setTopMargin(0);
    rule.setBottomMargin(0);
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength());

    const QString lineBreak(QChar::LineSeparator);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const LogNote& n = notes[i];
        if (i > 0) cursor.insertBlock(rule, QTextCharFormat());
        cursor.insertText(lineBreak, QTextCharFormat());
        QTextCharFormat anchor = heading;
        // The name as one text, not a list: the document finds its formats by
        // a hash that sees a text but not a list, and thousands of anchors
        // with lists would be compared one by one.
        anchor.setProperty(QTextFormat::AnchorName, logBookAnchor(n.date));
        cursor.insertText(entryDate(n.date), anchor);
        cursor.insertText(lineBreak + lineBreak, QTextCharFormat());
        const QStringList lines = noteLines(n.text);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            cursor.insertText(shownText(lines[k]), text);
            if (k + 1 < lines.size()) cursor.insertText(lineBreak, QTextCharFormat());
        }
        cursor.insertText(lineBreak, QTextCharFormat());
    }
    if (!notes.empty()) cursor.insertBlock(rule, QTextCharFormat());
    cursor.endEditBlock();
}

QStringList logBookTextLines(const QString& athlete, const QDate& from, const QDate& to,
                             const std::vector<LogNote>& notes) {
    QStringList l;
    l << QStringLiteral("Log Book Entries for: ") + athlete;
    l << QStringLiteral("Date: ") + headerDate(from) + QStringLiteral(" to ") + headerDate(to);
    l << QString() << QString();
    for (const LogNote& n : notes) {
        l << QString() << QString();
        l << entryDate(n.date);
        l << noteLines(n.text);
    }
    return l;
}

QString WriteLogBookPage(const db::Database& user, const QString& userId, const QString& athlete,
                         const QDate& from, const QDate& to) {
    return WriteLogBookPage(athlete, from, to, loadLogNotes(user, userId, from, to));
}

QString WriteLogBookPage(const QString& athlete, const QDate& from, const QDate& to,
                         const std::vector<LogNote>& notes, QString* text) {
    const QStringList lines = logBookPageLines(athlete, from, to, notes);
    ReportFileName = logBookFileName();
    const QString path = paths::inProgramFolder(ReportFileName);
    ReportPage page(path);
    // One write: ten years of notes are tens of thousands of lines.
    const QString body = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    page.write(body);
    page.close();
    // The page as written, without reading the file back.
    if (text) *text = QString::fromLatin1(PageCharsetLine) + QStringLiteral("\r\n") + body;
    return ReportFileName;
}

void WriteLogBookText(const db::Database& user, const QString& userId, const QString& athlete, const QDate& from,
                      const QDate& to, const QString& path) {
    ReportFileName = path;
    const QStringList lines = logBookTextLines(athlete, from, to, loadLogNotes(user, userId, from, to));
    QString why;
    if (!files::writeWhole(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &why))
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, why).toStdString());
}

}  // namespace reports
