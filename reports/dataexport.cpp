#include "reports/dataexport.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"
#include "platform/text/shortdates.h"

#include <QHash>

namespace reports {

namespace {

constexpr qint64 SavedMealRowsID = 9999;

struct Member {
    const char* caption;
    const char* table;        // a whole-table read: its columns but the first are the fields
    const char* sql;          // with ? for the athlete, the start and the end, in that order
    bool numericAthlete;      // wellness_readings keeps User_ID as a number
    int frozen;
    bool keyedWorkouts;       // the questionnaires: the athlete once more for the workouts
    const char* yesNo;        // the Yes/No columns, each followed by a blank
};

constexpr const char* QuestionnaireYesNo = "AccomplishGoals sleep Doubts Vis Unexpected ";

// The questionnaires belong to calendar entries of one workout type; keys are
// unique per athlete only, so the entries are the athlete's own.
const Member Members[] = {
    {"Exercise/Sports", "Daily_Exercise",
     "SELECT * FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", Name", false, 2,
     false, ""},
    {"Exercise/Sports Psychology", "Daily_Psych",
     "SELECT * FROM Daily_Psych WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND CAST(\"Key\" AS INTEGER) IN "
     "(SELECT \"Key\" FROM calendar WHERE WorkoutType = 'Exercise' AND User_ID = ?) ORDER BY \"Date\", Name",
     false, 2, true, QuestionnaireYesNo},
    {"Nutrition", nullptr, nullptr, false, 2, false, ""},
    {"Strength Training", "Daily_Weights",
     "SELECT * FROM Daily_Weights WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", Name", false, 2,
     false, ""},
    {"Strength Psychology", "Daily_Psych",
     "SELECT * FROM Daily_Psych WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND CAST(\"Key\" AS INTEGER) IN "
     "(SELECT \"Key\" FROM calendar WHERE WorkoutType = 'Strength' AND User_ID = ?) ORDER BY \"Date\", Name",
     false, 2, true, QuestionnaireYesNo},
    {"Weigh-in", "WeighIn", "SELECT * FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\"",
     false, 1, false, ""},
    {"Wellness - Feel Well", "Wellness",
     "SELECT * FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\"", false, 1, false,
     "FeelWell Accomplish "},
    {"Wellness - Medication", nullptr,
     "SELECT \"Date\", \"time\", Reading, dose FROM wellness_readings "
     "WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND \"Type\" = 1 ORDER BY \"Date\", Reading",
     true, 1, false, ""},
    {"Wellness - Readings", nullptr,
     "SELECT \"Date\", \"time\", Reading, \"Value\" FROM wellness_readings "
     "WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND \"Type\" = 0 ORDER BY \"Date\", Reading",
     true, 1, false, ""},
};

FieldKind kindOf(const Member& m, const QString& field) {
    const QString name = field.toLower();
    if (name == u"date") return FieldKind::Date;
    if (name == u"starttime" || name == u"endtime") return FieldKind::DateTime;
    if (name == u"time" || name == u"wakeup") return FieldKind::Time;
    static const QStringList durations{QStringLiteral("duration"), QStringLiteral("plannedduration"),
                                       QStringLiteral("zone1"),    QStringLiteral("zone2"),
                                       QStringLiteral("zone3"),    QStringLiteral("zone4"),
                                       QStringLiteral("zone5"),    QStringLiteral("timetorhr")};
    if (durations.contains(name)) return FieldKind::Duration;
    if (QString::fromLatin1(m.yesNo).toLower().contains(name + u' ')) return FieldKind::YesNo;
    return FieldKind::General;
}

QString quoted(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Every column of daily_nutrition from the fourth on, with the day and the slot's name first.
QString nutritionStatement(const QStringList& columns) {
    QStringList list{QStringLiteral("a.\"Date\""), QStringLiteral("b.meal")};
    for (const QString& name : columns.mid(3)) list << QStringLiteral("a.") + quoted(name);
    return QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM daily_nutrition a JOIN setup_meals b ON a.Meal_ID = b.Meal_ID WHERE a.User_ID = ? "
                          "AND a.\"Date\" BETWEEN ? AND ? AND a.Meal_ID <> %1 ORDER BY a.\"Date\", b.meal, a.Name")
               .arg(SavedMealRowsID);
}

// Turns the values of one field into cell texts. Ten years of foods repeat the
// same few thousand names, amounts and days over and over: each distinct value
// is turned into text once and its text shared by every cell that shows it.
class FieldTexts {
public:
    explicit FieldTexts(FieldKind kind) : kind_(kind) {}

    QString text(const db::RowCursor& row, int column) {
        if (row.isNull(column)) return {};
        if (const std::optional<QByteArrayView> bytes = row.textBytes(column)) {
            if (kind_ == FieldKind::YesNo) return QString::fromUtf8(*bytes);
            const QByteArray key = QByteArray::fromRawData(bytes->data(), bytes->size());
            const auto it = byText_.constFind(key);
            if (it != byText_.constEnd()) return it.value();
            QString t = fromStored(QString::fromUtf8(*bytes));
            if (byText_.size() < MaxRemembered) byText_.insert(QByteArray(bytes->data(), bytes->size()), t);
            return t;
        }
        const double v = row.number(column);
        if (kind_ == FieldKind::YesNo) return v != 0 ? QStringLiteral("True") : QStringLiteral("False");
        const auto it = byNumber_.constFind(v);
        if (it != byNumber_.constEnd()) return it.value();
        QString t = txt::numberText(v);
        if (byNumber_.size() < MaxRemembered) byNumber_.insert(v, t);
        return t;
    }

private:
    static constexpr qsizetype MaxRemembered = 20000;

    // Stored days and moments in the regional forms; other texts as stored.
    QString fromStored(const QString& stored) const {
        if (kind_ == FieldKind::Date) {
            const QDate d = txt::parseIsoDate(stored);
            if (d.isValid()) {
                QString t;
                dates_.append(t, d);
                return t;
            }
        } else if (kind_ == FieldKind::DateTime) {
            const QDateTime moment = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (moment.isValid()) return txt::dateTimeText(moment);
        }
        return stored;
    }

    FieldKind kind_;
    txt::ShortDateWriter dates_;
    QHash<QByteArray, QString> byText_;
    QHash<double, QString> byNumber_;
};

// The reading was stopped by the athlete.
struct Stopped {};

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
                          const QDate& to, const ExportProgress& progress) {
    ExportRows out;
    if (category < 0 || category >= int(std::size(Members))) return out;
    const Member& m = Members[category];
    out.frozen = m.frozen;
    QString sql = QString::fromLatin1(m.sql);
    int first = 0;  // the result's columns from this one on are the fields
    if (m.table) {
        out.fields = user.columnNames(QString::fromLatin1(m.table)).mid(1);
        first = 1;
    } else if (!m.sql) {
        const QStringList columns = user.columnNames(QStringLiteral("daily_nutrition"));
        sql = nutritionStatement(columns);
        out.fields = QStringList{QStringLiteral("Date"), QStringLiteral("Meal")} + columns.mid(3);
    } else {
        out.fields = QStringList{QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Reading"),
                                 category == 7 ? QStringLiteral("Dose") : QStringLiteral("Value")};
    }
    std::vector<FieldTexts> texts;
    for (const QString& field : out.fields) {
        out.kinds.push_back(kindOf(m, field));
        texts.emplace_back(out.kinds.back());
    }
    db::Params params{m.numericAthlete ? QVariant(userId.toLongLong()) : QVariant(userId), txt::isoDate(from),
                      txt::isoDate(to)};
    if (m.keyedWorkouts) params.push_back(userId);
    // Rows come by date: how far the reading has come is the day it has reached.
    const int days = std::max(1, int(from.daysTo(to)) + 1);
    const int n = int(out.fields.size());
    try {
        if (progress && !progress(0, days)) throw Stopped{};
        user.forEachRow(sql, params, [&](const db::RowCursor& row) {
            QStringList cells;
            cells.reserve(n);
            for (int c = 0; c < n; ++c) cells << texts[std::size_t(c)].text(row, first + c);
            out.rows.push_back(std::move(cells));
            if (progress && out.rows.size() % 256 == 0 &&
                !progress(std::clamp(int(from.daysTo(row.date(first))), 0, days), days))
                throw Stopped{};
        });
    } catch (const Stopped&) {
        out.rows.clear();
        out.cancelled = true;
    }
    return out;
}

}  // namespace reports
