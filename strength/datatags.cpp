#include "strength/datatags.h"

#include "base/procedures.h"

namespace strength {

QString tagField(const QString& value) {
    QString safe = value;
    safe.replace(u'~', u'-');
    // "-- >" can never grow into a closing mark with what follows it.
    safe.replace(QStringLiteral("-->"), QStringLiteral("-- >"));
    return safe;
}

QString tagRecord(const QString& name, const QStringList& values) {
    QString record = QStringLiteral("<!--") + name + u'~';
    for (const QString& v : values) record += tagField(v) + u'~';
    return record + QStringLiteral("-->");
}

QString FoundTag::field(int n) const { return GetDelimitedField(text, n, QStringLiteral("~")); }

int FoundTag::valueCount() const { return std::max<qsizetype>(0, text.count(u'~') - 1); }

std::optional<FoundTag> findTag(const QString& page, const QString& name, int from) {
    const int start = page.indexOf(QStringLiteral("<!--") + name + u'~', std::max(0, from));
    if (start < 0) return std::nullopt;
    const int end = page.indexOf(QStringLiteral("-->"), start);
    if (end < 0) return std::nullopt;
    return FoundTag{page.mid(start, end - start), end + 3};
}

QList<FoundTag> findTags(const QString& page, const QString& name) {
    QList<FoundTag> tags;
    int from = 0;
    while (const std::optional<FoundTag> t = findTag(page, name, from)) {
        tags << *t;
        from = t->next;
    }
    return tags;
}

}  // namespace strength
