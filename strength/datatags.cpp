#include "strength/datatags.h"

#include "platform/db/database.h"

#include <algorithm>

namespace strength {

namespace {
const QString Open = QStringLiteral("<!--");
const QString Close = QStringLiteral("-->");

// Column names are matched without regard to case, so "beginner" and "BEGINNER" both count as
// level columns.
bool isLevelColumn(const QString& column) {
    return column.compare(QStringLiteral("Beginner"), Qt::CaseInsensitive) == 0 ||
           column.compare(QStringLiteral("Intermediate"), Qt::CaseInsensitive) == 0 ||
           column.compare(QStringLiteral("Advanced"), Qt::CaseInsensitive) == 0;
}

// A picture is named by its file alone: the folders it lives in on this
// computer (a coach's home folder) never go onto a page made for sharing.
bool isPictureColumn(const QString& column) { return column.compare(QStringLiteral("Image"), Qt::CaseInsensitive) == 0; }

QString fileNameOnly(const QString& path) {
    // The last slash of either kind counts, so mixed separators work; with no separator both
    // searches give -1, and mid(0) keeps the whole text. For example, "C:\Images/squat.gif" gives
    // "squat.gif".
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QString valueText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    // Doubles get up to 15 significant digits, and QString::number ignores the system locale, so
    // 0.1 is written "0.1" with a point, not as a 17-digit binary expansion or "0,1".
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}
}  // namespace

QString tagField(const QString& text) {
    QString s = text;
    s.replace(u'~', u'-');
    // Replacing can make a new marker out of the characters around it, so
    // repeat until none is left.
    while (s.contains(Close) || s.contains(Open)) {
        s.replace(Close, QStringLiteral("-- >"));
        s.replace(Open, QStringLiteral("<!- -"));
    }
    return s;
}

QString untagField(const QString& field) {
    QString s = field;
    s.replace(QStringLiteral("<!- -"), Open);
    s.replace(QStringLiteral("-- >"), Close);
    return s;
}

QString dataTag(const QString& name, const QStringList& fields) {
    QString tag = Open + name + u'~';
    for (const QString& f : fields) tag += tagField(f) + u'~';
    return tag + Close;
}

std::optional<FoundTag> findTag(const QString& page, const QString& name, qsizetype from) {
    const qsizetype begin = page.indexOf(Open + name + u'~', from);
    if (begin < 0) return std::nullopt;
    const qsizetype end = page.indexOf(Close, begin);
    if (end < 0) return std::nullopt;
    return FoundTag{begin, end, page.mid(begin, end - begin)};
}

QStringList tagValues(const QString& tagText) {
    const QStringList parts = tagText.split(u'~');
    QStringList values;
    // Part 0 is "<!--name" and the last part is what follows the final "~" (empty for a record
    // written by dataTag), so both are skipped. For example, "<!--x~ a ~b~" gives "a" and "b".
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) values << untagField(parts[i]).trimmed();
    return values;
}

std::optional<QStringList> exerciseInfoFields(const db::Database& library, const QString& exercise) {
    // ORDER BY rowid LIMIT 1 picks the earliest row when several rows share a name.
    const db::Rows rows = library.select(
        QStringLiteral("SELECT * FROM strength_exercises WHERE exercise = ? ORDER BY rowid LIMIT 1"), {exercise});
    if (rows.empty()) return std::nullopt;
    const db::Row row = rows.first();
    QStringList fields;
    for (int c = 0; c < rows.columnCount(); ++c) {
        if (isLevelColumn(rows.columnNames()[c]))
            fields << (row.isNull(c) || row.integer(c) == 0 ? QStringLiteral("N") : QStringLiteral("Y"));
        else if (isPictureColumn(rows.columnNames()[c]))
            fields << fileNameOnly(valueText(row.value(c)));
        else
            fields << valueText(row.value(c));
    }
    return fields;
}

QStringList unknownExerciseInfoFields(const db::Database& library, const QString& exercise) {
    QStringList fields;
    for (const QString& column : library.columnNames(QStringLiteral("strength_exercises"))) {
        if (column.compare(QStringLiteral("exercise"), Qt::CaseInsensitive) == 0)
            fields << exercise;
        else if (isLevelColumn(column))
            fields << QStringLiteral("N");
        else
            fields << QString();
    }
    return fields;
}

QString exerciseInfoTag(const db::Database& library, const QString& exercise) {
    const std::optional<QStringList> known =
        exercise.trimmed().isEmpty() ? std::nullopt : exerciseInfoFields(library, exercise);
    return dataTag(QStringLiteral("exerciseinfo"), known ? *known : unknownExerciseInfoFields(library, exercise));
}

}  // namespace strength
