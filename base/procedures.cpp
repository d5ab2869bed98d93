#include "base/procedures.h"

#include "base/globals.h"
#include "platform/ini/ini.h"
#include "platform/text/numtext.h"

#include <QFileInfo>
#include <QLocale>
#include <optional>
#include <unordered_map>

namespace {

// 1-based position of `needle` in `text` searched from 1-based `start`; 0 when absent.
int instr(int start, const QString& text, const QString& needle) {
    if (start < 1) start = 1;
    if (needle.isEmpty()) return start <= text.size() ? start : 0;
    const int p = text.indexOf(needle, start - 1);
    return p < 0 ? 0 : p + 1;
}

}  // namespace

QString GetDelimitedField(const QString& text, int n, const QString& delimiter) {
    if (n < 1) return {};
    if (n == 1) {
        const int p = instr(2, text, delimiter);
        if (p == 0) return txt::trimBlanks(text);
        return txt::trimBlanks(text.left(p - 1));
    }
    int p = 0;
    for (int i = 0; i < n - 1; ++i) {
        p = instr(p + 1, text, delimiter);
        if (p == 0) return {};
    }
    int q = instr(p + 1, text, delimiter);
    if (q == 0) q = txt::trimBlanks(text).size() + 1;
    const int length = q - p - 1;
    if (length <= 0) return {};
    return txt::trimBlanks(text.mid(p, length));
}

QString GetTabField(const QString& text, int n) { return GetDelimitedField(text, n, QStringLiteral("\t")); }

QString GetTagValue(const QString& key, int n) {
    const QString start = QStringLiteral("<!--") + key + u'~';
    const int p = PassedText.indexOf(start);
    if (p < 0) return {};
    const int q = PassedText.indexOf(QStringLiteral("-->"), p);
    if (q < 0) return {};
    return GetDelimitedField(PassedText.mid(p, q - p), n, QStringLiteral("~"));
}

double TimeToHours(const QString& time) {
    const double h = txt::val(time.mid(0, 2));
    const double m = txt::val(time.mid(3, 2));
    const double s = time.size() > 5 ? static_cast<double>(txt::toWhole(txt::val(time.mid(6, 2)))) : 0.0;
    return txt::roundHalfEven(h + m / 60.0 + s / 3600.0, 2);
}

namespace {
// "hh:mm" or "hh:mm:ss" whose number places hold digits or blanks: the hours
// as TimeToHours computes them; none for any other form.
template <class Char>
std::optional<double> plainDurationHours(const Char* t, qsizetype size) {
    if (size != 5 && size != 8) return std::nullopt;
    auto two = [&](qsizetype at, double& out) {
        int n = 0;
        for (qsizetype i = at; i < at + 2; ++i) {
            const auto c = t[i];
            if (c == ' ') n = n * 10;
            else if (c >= '0' && c <= '9') n = n * 10 + int(c - '0');
            else return false;
        }
        out = n;
        return true;
    };
    double h = 0, m = 0, s = 0;
    if (!two(0, h) || !two(3, m) || (size == 8 && !two(6, s))) return std::nullopt;
    // Logs repeat a few dozen durations, and the decimal rounding is the slow part.
    thread_local std::unordered_map<int, double> known;
    const int key = int(h) * 10000 + int(m) * 100 + int(s);
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    return known.emplace(key, txt::roundHalfEven(h + m / 60.0 + s / 3600.0, 2)).first->second;
}
}  // namespace

double DurationHours(const QString& stored) {
    if (const auto h = plainDurationHours(stored.utf16(), stored.size())) return *h;
    QString t = stored;
    t.replace(u' ', u'0');
    return TimeToHours(t);
}

double DurationHours(QByteArrayView stored) {
    if (const auto h = plainDurationHours(stored.data(), stored.size())) return *h;
    return DurationHours(QString::fromUtf8(stored));
}

QString StoredDuration(const QString& shown) {
    QStringList parts = shown.split(u':');
    if (parts.size() < 2) return shown;
    for (QString& part : parts) {
        part.remove(u' ');
        if (part.size() > 2) return shown;
        for (const QChar c : part)
            if (c < u'0' || c > u'9') return shown;
        part = part.rightJustified(2, u'0');
    }
    return parts.join(u':');
}

QString TimeOfDate(const QDateTime& moment) {
    const QString form = txt::dateTimeText(moment);
    const int blank = form.indexOf(u' ');
    if (blank < 0) return {};
    return form.mid(blank + 1);
}

namespace {
// The `units` table as read once from the library: factor by name (NOCASE, as
// the table compares names), no value for a row without one. It stays valid
// while the library connection is the same and has written nothing since.
struct UnitTable {
    const void* connection = nullptr;
    qint64 changes = -1;
    std::unordered_map<QString, std::optional<double>> byName;
};

UnitTable& unitFactors() {
    static UnitTable cache;
    return cache;
}

QString unitKey(const QString& name) {
    // SQLite's NOCASE folds the ASCII letters only.
    QString key = name;
    for (QChar& c : key)
        if (c.unicode() < 128) c = c.toLower();
    return key;
}

// The row of a unit, or nullptr when the library has none of that name.
const std::optional<double>* unitRow(const QString& unit) {
    UnitTable& cache = unitFactors();
    if (cache.connection != MainDb.handle() || cache.changes != MainDb.changeCount()) {
        cache.byName.clear();
        for (const db::Row r : MainDb.select(QStringLiteral("SELECT Name, Conversion FROM units")))
            cache.byName.emplace(unitKey(r.text(0)), r.isNull(1) ? std::nullopt : std::optional(r.number(1)));
        cache.connection = MainDb.handle();
        cache.changes = MainDb.changeCount();
    }
    const auto it = cache.byName.find(unitKey(unit));
    return it == cache.byName.end() ? nullptr : &it->second;
}

// Conversion factor of a `units` row (0 for a row without one); no row gives no value.
std::optional<double> unitFactor(const QString& unit) {
    const std::optional<double>* row = unitRow(unit);
    if (!row) return std::nullopt;
    return row->value_or(0.0);
}
}  // namespace

void ForgetUnitConversions() { unitFactors() = {}; }

std::optional<UnitFactors> ConversionFactors(const QString& fromUnit, const QString& toUnit) {
    if (fromUnit.isEmpty() || toUnit.isEmpty()) return std::nullopt;
    const auto from = unitFactor(fromUnit);
    if (!from) return std::nullopt;
    double to;
    // Speeds have no `units` row: the distance per hour in miles over the target unit's miles.
    if (toUnit.compare(QStringLiteral("kph"), Qt::CaseInsensitive) == 0) {
        to = 0.621371;  // miles per kilometre
    } else if (toUnit.compare(QStringLiteral("mph"), Qt::CaseInsensitive) == 0) {
        to = 1.0;
    } else {
        const auto factor = unitFactor(toUnit);
        // A target without a usable factor cannot be converted to.
        if (!factor || *factor == 0.0) return std::nullopt;
        to = *factor;
    }
    return UnitFactors{*from, to};
}

double ConvertUnits(double value, const QString& fromUnit, const QString& toUnit) {
    if (value == 0.0) return 0.0;
    const std::optional<UnitFactors> f = ConversionFactors(fromUnit, toUnit);
    return f ? f->convert(value) : 0.0;
}

double GetUnitConversion(const QString& unit) {
    const std::optional<double>* row = unitRow(unit);
    if (!row || !*row) return 1.0;
    return **row;
}

bool FileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString PopToken(QString& text, const QString& delimiter) {
    const int p = delimiter.isEmpty() ? -1 : text.indexOf(delimiter);
    if (p < 0) {
        const QString all = text;
        text.clear();
        return all;
    }
    const QString token = text.left(p);
    text = text.mid(p + delimiter.size());
    return token;
}

QString ReadIni(const QString& section, const QString& key, QString& file) {
    file = ini::resolve(file);
    return ini::read(section, key, file);
}

bool WriteIni(const QString& section, const QString& key, const QString& value, QString& file) {
    file = ini::resolve(file);
    return ini::write(section, key, value, file);
}

QString ReadIni(const QString& section, const QString& key, const QString& file) {
    QString f = file;
    return ReadIni(section, key, f);
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) {
    QString f = file;
    return WriteIni(section, key, value, f);
}

QString GetIntlSetting(const QString& key) {
    const QLocale loc;
    if (key.compare(QStringLiteral("sDecimal"), Qt::CaseInsensitive) == 0) return loc.decimalPoint();
    if (key.compare(QStringLiteral("sCurrency"), Qt::CaseInsensitive) == 0) return loc.currencySymbol();
    if (key.compare(QStringLiteral("sThousand"), Qt::CaseInsensitive) == 0) return loc.groupSeparator();
    return {};
}

