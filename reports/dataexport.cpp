#include "reports/dataexport.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QSet>

namespace reports {

namespace {

constexpr qint64 SavedMealRowsID = 9999;

struct Member {
    const char* caption;
    const char* sql;          // with ? for the athlete, the start and the end, in that order
    bool numericAthlete;      // wellness_readings keeps User_ID as a number
    bool dropFirst;           // the User_ID column of a whole-table read
    int frozen;
    bool keyedWorkouts;       // the questionnaires: the athlete once more for the workouts
};

// The questionnaires belong to calendar entries of one workout type; keys are
// unique per athlete only, so the entries are the athlete's own.
const Member Members[] = {
    {"Exercise/Sports",
     "SELECT * FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", Name", false,
     true, 2, false},
    {"Exercise/Sports Psychology",
     "SELECT * FROM Daily_Psych WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND CAST(\"Key\" AS INTEGER) IN "
     "(SELECT \"Key\" FROM calendar WHERE WorkoutType = 'Exercise' AND User_ID = ?) ORDER BY \"Date\", Name",
     false, true, 2, true},
    {"Nutrition", nullptr, false, false, 2, false},
    {"Strength Training",
     "SELECT * FROM Daily_Weights WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", Name", false,
     true, 2, false},
    {"Strength Psychology",
     "SELECT * FROM Daily_Psych WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND CAST(\"Key\" AS INTEGER) IN "
     "(SELECT \"Key\" FROM calendar WHERE WorkoutType = 'Strength' AND User_ID = ?) ORDER BY \"Date\", Name",
     false, true, 2, true},
    {"Weigh-in", "SELECT * FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\"", false,
     true, 1, false},
    {"Wellness - Feel Well", "SELECT * FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\"",
     false, true, 1, false},
    {"Wellness - Medication",
     "SELECT \"Date\" AS \"Date\", \"time\" AS \"Time\", Reading AS Reading, dose AS Dose FROM wellness_readings "
     "WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND \"Type\" = 1 ORDER BY \"Date\", Reading",
     true, false, 1, false},
    {"Wellness - Readings",
     "SELECT \"Date\" AS \"Date\", \"time\" AS \"Time\", Reading AS Reading, \"Value\" AS \"Value\" FROM "
     "wellness_readings WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND \"Type\" = 0 ORDER BY \"Date\", Reading",
     true, false, 1, false},
};

// Columns that hold a Yes/No answer (-1 or 0).
bool isYesNo(const QString& column) {
    static const QSet<QString> names = {QStringLiteral("accomplishgoals"), QStringLiteral("doubts"),
                                        QStringLiteral("vis"),             QStringLiteral("unexpected"),
                                        QStringLiteral("feelwell"),        QStringLiteral("accomplish")};
    return names.contains(column.toLower());
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Every column of daily_nutrition from the fourth on, with the day and the slot's name first.
QString nutritionStatement(const db::Database& user) {
    QStringList columns{QStringLiteral("a.\"Date\" AS \"Date\""), QStringLiteral("b.meal AS Meal")};
    const QStringList names = user.columnNames(QStringLiteral("daily_nutrition"));
    for (const QString& name : names.mid(3))
        columns << QStringLiteral("a.") + quoted(name) + QStringLiteral(" AS ") + quoted(name);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM daily_nutrition a JOIN setup_meals b ON a.Meal_ID = b.Meal_ID WHERE a.User_ID = ? "
                          "AND a.\"Date\" BETWEEN ? AND ? AND a.Meal_ID <> %1 ORDER BY a.\"Date\", b.meal, a.Name")
               .arg(SavedMealRowsID);
}

QString cellText(const QVariant& v, const QString& column) {
    if (!v.isValid() || v.isNull()) return {};
    if (isYesNo(column) && v.typeId() != QMetaType::QString)
        return v.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    switch (v.typeId()) {
    case QMetaType::Double:
        return txt::numberText(v.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(v.toLongLong());
    default:
        break;
    }
    const QString text = v.toString();
    if (column.compare(QStringLiteral("Date"), Qt::CaseInsensitive) == 0) {
        const QDate d = txt::parseIsoDate(text);
        if (d.isValid()) return txt::shortDate(d);
    }
    return text;
}

}  // namespace

const QStringList& exportCategories() {
    static const QStringList captions = [] {
        QStringList l;
        for (const Member& m : Members) l << QString::fromLatin1(m.caption);
        return l;
    }();
    return captions;
}

ExportRows loadExportRows(const db::Database& user, int category, const QString& userId, const QDate& from,
                          const QDate& to) {
    ExportRows out;
    if (category < 0 || category >= int(std::size(Members))) return out;
    const Member& m = Members[category];
    const QString sql = m.sql ? QString::fromLatin1(m.sql) : nutritionStatement(user);
    db::Params params{m.numericAthlete ? QVariant(userId.toLongLong()) : QVariant(userId), txt::isoDate(from),
                      txt::isoDate(to)};
    if (m.keyedWorkouts) params.push_back(userId);
    const db::Rows rows = user.select(sql, params);
    const int first = m.dropFirst ? 1 : 0;
    out.frozen = m.frozen;
    const QStringList& names = rows.columnNames();
    out.fields = names.mid(first);
    out.rows.reserve(std::size_t(rows.size()));
    for (const db::Row r : rows) {
        QStringList cells;
        cells.reserve(names.size() - first);
        for (int c = first; c < names.size(); ++c) cells << cellText(r.value(c), names[c]);
        out.rows.push_back(std::move(cells));
    }
    return out;
}

}  // namespace reports
