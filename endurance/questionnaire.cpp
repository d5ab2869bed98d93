/*
 * Reads and writes the Daily_Psych row of one workout and day. loadPsych takes the first matching
 * row by rowid and maps each column into PsychAnswers, turning Yes/No columns into optional bools.
 * savePsych deletes every matching row and inserts one new row, both inside a single transaction.
 * RatingColumns names the columns of the seven ratings in the order of PsychAnswers::ratings, and
 * both directions use it.
 */
#include "endurance/questionnaire.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QStringList>
#include <QVariant>
#include <vector>

namespace endurance {

namespace {

// Index i names the column of ratings[i]; savePsych writes them by index but spread over the
// table's column order.
const char* const RatingColumns[7] = {"Levelbefore",     "Levelafter",  "Levelfocus",    "LevelConfidence",
                                      "LevelActivation", "LevelStress", "LevelCommitted"};

// NULL, a value that is not a number, or any number other than -1 or 0 gives no answer; a stored
// 1, for example, reads as unanswered.
std::optional<bool> yesNo(const db::Row& r, const char* column) {
    if (r.isNull(QLatin1String(column))) return std::nullopt;
    const QVariant v = r.value(QLatin1String(column));
    bool numeric = false;
    const qint64 n = v.toLongLong(&numeric);
    if (!numeric) return std::nullopt;
    if (n == -1) return true;
    if (n == 0) return false;
    return std::nullopt;
}

}  // namespace

const std::array<QString, 6>& ratingEntries() {
    static const std::array<QString, 6> entries = {QString(),           QStringLiteral("very low"),
                                                   QStringLiteral("low"), QStringLiteral("medium"),
                                                   QStringLiteral("high"), QStringLiteral("very high")};
    return entries;
}

std::optional<PsychAnswers> loadPsych(const db::Database& user, const PsychKey& key, PsychLog log) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT * FROM Daily_Psych WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ? "
                       "ORDER BY rowid"),
        {key.userId, txt::isoDate(key.day), key.name, key.key});
    if (rows.empty()) return std::nullopt;
    // Should several rows match the key, the one with the lowest rowid is used.
    const db::Row r = rows.first();
    PsychAnswers a;
    // Only the strength log reads the goals column this way; the endurance log goes through yesNo
    // like the other pairs.
    if (log == PsychLog::Strength) {
        // The strength log stores its goals answer as True or False: anything but True is No.
        a.goals = r.integer(QStringLiteral("AccomplishGoals")) == -1;
    } else {
        a.goals = yesNo(r, "AccomplishGoals");
    }
    a.goalsText = r.text(QStringLiteral("AccompishText"));
    a.different = r.text(QStringLiteral("AccomplishDifferent"));
    for (int i = 0; i < 7; ++i) a.ratings[i] = r.text(QLatin1String(RatingColumns[i]));
    a.sleep = yesNo(r, "sleep");
    a.doubts = yesNo(r, "Doubts");
    a.doubtText = r.text(QStringLiteral("DoubtText"));
    a.controlLevel = r.text(QStringLiteral("LevelControl"));
    a.vis = yesNo(r, "Vis");
    a.visText = r.text(QStringLiteral("VisTExt"));
    a.unexpected = yesNo(r, "Unexpected");
    a.unexpectedText = r.text(QStringLiteral("UnexpectedTExt"));
    a.rating = r.text(QStringLiteral("LevelRating"));
    return a;
}

void savePsych(db::Database& user, const PsychKey& key, const PsychAnswers& a, PsychLog log) {
    db::Transaction t = user.transaction();
    // Every existing row for this key is removed first, so saving the same workout twice still
    // leaves one row.
    user.exec(QStringLiteral("DELETE FROM Daily_Psych WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ?"),
              {key.userId, txt::isoDate(key.day), key.name, key.key});

    // The columns in the table's order; an unanswered Yes/No question is left
    // out so that it takes the table's default.
    QStringList columns;
    db::Params values;
    // Each call appends a quoted column name and its value at the same position, which keeps the
    // two lists paired for the INSERT.
    auto add = [&](const char* column, const QVariant& value) {
        columns << QLatin1Char('"') + QLatin1String(column) + QLatin1Char('"');
        values.push_back(value);
    };
    // Yes always writes -1. Otherwise 0 is written only when always is set; without it the column
    // is omitted and the table default applies.
    auto addYesNo = [&](const char* column, const std::optional<bool>& answer, bool always) {
        if (answer.value_or(false))
            add(column, -1);
        else if (always)
            add(column, 0);
    };
    add("User_ID", key.userId);
    add("Date", key.day);
    add("Name", key.name);
    add("Key", key.key);
    addYesNo("AccomplishGoals", a.goals, log == PsychLog::Strength);
    add("AccompishText", a.goalsText.trimmed());
    add("AccomplishDifferent", a.different.trimmed());
    // The first four ratings go here; ratings 4 to 6 are added further down, so that they follow
    // the table's column order.
    for (int i = 0; i < 4; ++i) add(RatingColumns[i], a.ratings[i]);
    addYesNo("sleep", a.sleep, false);
    addYesNo("Doubts", a.doubts, false);
    add("DoubtText", a.doubtText.trimmed());
    add("LevelActivation", a.ratings[4]);
    add("LevelStress", a.ratings[5]);
    add("LevelControl", a.controlLevel.trimmed());
    addYesNo("Vis", a.vis, false);
    add("VisTExt", a.visText.trimmed());
    add("LevelCommitted", a.ratings[6]);
    addYesNo("Unexpected", a.unexpected, false);
    add("UnexpectedTExt", a.unexpectedText.trimmed());
    add("LevelRating", a.rating);

    // There is one placeholder per added column, so the count matches values however many Yes/No
    // columns were left out.
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    user.exec(QStringLiteral("INSERT INTO Daily_Psych (") + columns.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
              values);
    // The commit is reached only when both the DELETE and every insert ran without throwing.
    t.commit();
}

}  // namespace endurance
