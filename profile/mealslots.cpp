/*
 * Stores an athlete's meal slots in table setup_meals and formats their times for the list.
 * Seeding writes six default slots at positions 0 to 5; adds, updates, renumbering and deletes
 * each write straight to the table, matching User_ID as well as Meal_ID. Start times are kept as
 * text; readTime parses one into a QTime only so mealTimeText can print it in 12-hour form. A
 * delete is refused for the last listed slot or one with foods in daily_nutrition, and
 * mealDeleteMessage words those refusals.
 */
#include "profile/mealslots.h"

#include "platform/db/database.h"

#include <QRegularExpression>
#include <QTime>

namespace profile {

namespace {
struct DefaultSlot {
    const char* meal;
    const char* time;
    bool show;
};
// Only Breakfast, Lunch and Supper are shown by default; the order here becomes Position 0 to 5.
const DefaultSlot DefaultSlots[] = {
    {"Breakfast", "7:00AM", true}, {"Snack1", "10:30AM", false}, {"Lunch", "12:00PM", true},
    {"Snack2", "2:30PM", false},   {"Supper", "6:00PM", true},   {"Snack3", "8:00PM", false},
};

QTime readTime(const QString& text) {
    // Accepts h:mm or h:mm:ss with an optional A or P, an optional M and optional dots, such as
    // "7:00AM", "12:00 p.m." or "14:30".
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp])?\\.?\\s*[Mm]?\\.?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return {};
    int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ap = m.captured(4).toUpper();
    // With A or P the hour must be 1 to 12: "12:00AM" becomes 0:00, "2:30PM" becomes 14:30 and
    // "12:00PM" stays 12:00. Without it the hour is read as 24-hour, and QTime gives an invalid
    // time for hours over 23 or minutes over 59.
    if (!ap.isEmpty()) {
        if (h < 1 || h > 12) return {};
        if (ap == QLatin1String("P") && h != 12) h += 12;
        if (ap == QLatin1String("A") && h == 12) h = 0;
    }
    return QTime(h, min, sec);
}
}  // namespace

bool seedMealSlots(db::Database& user, qint64 userId) {
    // Seeds only when the athlete has no slots at all.
    if (user.scalar(QStringLiteral("SELECT count(*) FROM setup_meals WHERE User_ID = ?"), {userId}).toLongLong() > 0)
        return false;
    db::Transaction t = user.transaction();
    int position = 0;
    for (const DefaultSlot& s : DefaultSlots)
        user.exec(QStringLiteral("INSERT INTO setup_meals (User_ID, meal, StartTime, Show, \"Position\") "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {userId, QString::fromLatin1(s.meal), QString::fromLatin1(s.time), s.show, position++});
    t.commit();
    return true;
}

QList<MealSlot> loadMealSlots(const db::Database& user, qint64 userId) {
    QList<MealSlot> list;
    // Slots sharing a position (after a delete and an add) keep the order they were added in.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Meal_ID, meal, StartTime, Show, \"Position\" FROM setup_meals WHERE User_ID = ? "
                       "ORDER BY \"Position\", Meal_ID"),
        {userId});
    for (const db::Row r : rows)
        list.append({r.integer(0), r.text(1), r.text(2), r.number(3) != 0, r.integer(4)});
    return list;
}

QString mealSlotLine(const QString& meal, const QString& startTime, bool show) {
    return meal + u'\t' + startTime + u'\t' + (show ? QStringLiteral("Yes") : QStringLiteral("No"));
}

QString mealTimeText(const QString& stored) {
    const QTime t = readTime(stored);
    // A text readTime cannot parse is returned unchanged.
    if (!t.isValid()) return stored;
    // Hours 0 and 12 both print as 12: "0:15" becomes "12:15 AM" and "6:00PM" becomes "06:00 PM".
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h12, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

qint64 addMealSlot(db::Database& user, qint64 userId, const QString& meal, const QString& startTime, bool show,
                   qint64 position) {
    user.exec(QStringLiteral("INSERT INTO setup_meals (User_ID, meal, StartTime, Show, \"Position\") "
                             "VALUES (?, ?, ?, ?, ?)"),
              {userId, meal, startTime, show, position});
    // The id is read back from the insert just made; this insert runs outside any transaction.
    return user.lastInsertId();
}

void updateMealSlot(db::Database& user, qint64 userId, qint64 mealId, const QString& meal,
                    const QString& startTime, bool show, qint64 position) {
    // Matching User_ID as well means a Meal_ID belonging to another athlete changes nothing.
    user.exec(QStringLiteral("UPDATE setup_meals SET meal = ?, StartTime = ?, Show = ?, \"Position\" = ? "
                             "WHERE Meal_ID = ? AND User_ID = ?"),
              {meal, startTime, show, position, mealId, userId});
}

void renumberMealSlots(db::Database& user, qint64 userId, const QList<qint64>& mealIds) {
    db::Transaction t = user.transaction();
    // Slots missing from mealIds keep their old Position; all updates share one transaction.
    for (int k = 0; k < mealIds.size(); ++k)
        user.exec(QStringLiteral("UPDATE setup_meals SET \"Position\" = ? WHERE User_ID = ? AND Meal_ID = ?"),
                  {k, userId, mealIds[k]});
    t.commit();
}

MealDelete deleteMealSlot(db::Database& user, qint64 userId, qint64 mealId, int slotsListed) {
    // slotsListed is the caller's count of listed slots, not read from the table; 1 or fewer
    // refuses.
    if (slotsListed <= 1) return MealDelete::LastSlot;
    const bool hasFoods =
        user.scalar(QStringLiteral("SELECT count(*) FROM daily_nutrition WHERE User_ID = ? AND Meal_ID = ?"),
                    {QString::number(userId), mealId})
            .toLongLong() > 0;
    if (hasFoods) return MealDelete::HasFoods;
    user.exec(QStringLiteral("DELETE FROM setup_meals WHERE Meal_ID = ? AND User_ID = ?"), {mealId, userId});
    return MealDelete::Deleted;
}

QString mealDeleteMessage(MealDelete outcome) {
    switch (outcome) {
    case MealDelete::LastSlot: return QStringLiteral("You must have at least one meal per day.");
    case MealDelete::HasFoods:
        return QStringLiteral("This meal has foods saved with it.  Please delete the foods before removing this meal.");
    // Deleted has no message and gives an empty text.
    default: return {};
    }
}

}  // namespace profile
