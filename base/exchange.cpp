/*
 * Reads and writes the exchange settings in the [Program] section, giving each missing key its
 * default.
 */
#include "base/exchange.h"

#include "base/procedures.h"

namespace {

const QString Section = QStringLiteral("Program");

QString setting(const QString& key, const QString& fallback) {
    // Trimmed before the test, so a value of only spaces counts as missing.
    const QString value = ReadIni(Section, key).trimmed();
    return value.isEmpty() ? fallback : value;
}

}  // namespace

ExchangeSettings ReadExchangeSettings() {
    ExchangeSettings s;
    s.host = setting(QStringLiteral("ExchangeHost"), QStringLiteral("ftp.verbeno.example"));
    bool ok = false;
    const int port = setting(QStringLiteral("ExchangePort"), QStringLiteral("21")).toInt(&ok);
    // A port that is not a number or lies outside 1 to 65535 becomes 21; "70000" and "ftp" both
    // give 21.
    s.port = ok && port > 0 && port <= 65535 ? port : 21;
    // No fallback here: an empty folder stays empty.
    s.folder = ReadIni(Section, QStringLiteral("ExchangeFolder")).trimmed();
    s.email = setting(QStringLiteral("ExchangeEmail"), QStringLiteral("athlete@verbeno.example"));
    s.web = setting(QStringLiteral("ExchangeWeb"), QString::fromLatin1(DefaultExchangeWeb));
    return s;
}

// Every key is written, including defaults filled in on reading, so a read then a write turns
// missing keys into explicit values.
void WriteExchangeSettings(const ExchangeSettings& s) {
    WriteIni(Section, QStringLiteral("ExchangeHost"), s.host);
    WriteIni(Section, QStringLiteral("ExchangePort"), QString::number(s.port));
    WriteIni(Section, QStringLiteral("ExchangeFolder"), s.folder);
    WriteIni(Section, QStringLiteral("ExchangeEmail"), s.email);
    WriteIni(Section, QStringLiteral("ExchangeWeb"), s.web);
}
