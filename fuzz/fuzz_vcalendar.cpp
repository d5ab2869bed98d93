// The vCalendar writer with any summary: every physical line fits in 75
// octets and is valid UTF-8, and unfolding and unescaping the summary gives
// the text back (line breaks as LF, other control characters dropped).
// Input: the summary (UTF-8).

#include "fuzzinput.h"
#include "platform/dayview/vcalendar.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString summary = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDateTime start(QDate(2026, 6, 14), QTime(9, 0));
    const QByteArray file = dayview::vCalendarText({{summary, start, start.addSecs(3600)}});
    FUZZ_EXPECT(file.endsWith("END:VCALENDAR\r\n"));

    QByteArray unfolded;
    for (const QByteArray& line : file.split('\n')) {
        FUZZ_EXPECT(line.size() <= 76);  // 75 octets and the CR
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(line));
        FUZZ_EXPECT(!utf8.hasError());
    }
    unfolded = file;
    unfolded.replace("\r\n ", "");
    const qsizetype at = unfolded.indexOf("\r\nSUMMARY");
    FUZZ_EXPECT(at >= 0);
    const qsizetype colon = unfolded.indexOf(':', at);
    const QString escaped = QString::fromUtf8(unfolded.mid(colon + 1, unfolded.indexOf("\r\n", colon) - colon - 1));

    QString back;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'\\' && i + 1 < escaped.size()) {
            const QChar next = escaped[++i];
            back += next == u'n' ? QChar(u'\n') : next;
        } else {
            FUZZ_EXPECT(escaped[i] != u';' && escaped[i] != u',');  // never unescaped
            back += escaped[i];
        }
    }
    QString expected;
    for (qsizetype i = 0; i < summary.size(); ++i) {
        const QChar c = summary[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < summary.size() && summary[i + 1] == u'\n') ++i;
            expected += u'\n';
        } else if (c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7f)) {
            expected += c;
        }
    }
    // Lone surrogates cannot go out as UTF-8: compare what UTF-8 can carry.
    FUZZ_EXPECT(back == QString::fromUtf8(expected.toUtf8()));
    return 0;
}
