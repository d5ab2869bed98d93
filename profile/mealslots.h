#pragma once
// The athlete's meal slots (table setup_meals): the six defaults, listing in
// Position order, adding, updating, renumbering after a move and deleting.
// Every change is written at once.

#include <QList>
#include <QString>

namespace db { class Database; }

namespace profile {

struct MealSlot {
    qint64 mealId = 0;
    QString meal;
    QString startTime;  // as stored
    bool show = false;
    qint64 position = 0;
};

// Adds the six default slots when the athlete has none; true when it added them.
bool seedMealSlots(db::Database& user, qint64 userId);
QList<MealSlot> loadMealSlots(const db::Database& user, qint64 userId);

// The list line of a slot: name, TAB, start time, TAB, "Yes" or "No".
QString mealSlotLine(const QString& meal, const QString& startTime, bool show);
// A stored start time in the list's 12-hour form "07:00 AM"; a text that is
// no time stays as it is.
QString mealTimeText(const QString& stored);

// Adds a slot and returns its Meal_ID.
qint64 addMealSlot(db::Database& user, qint64 userId, const QString& meal, const QString& startTime, bool show,
                   qint64 position);
void updateMealSlot(db::Database& user, qint64 userId, qint64 mealId, const QString& meal,
                    const QString& startTime, bool show, qint64 position);
// Gives every slot its place in the list order: Position = index in `mealIds`.
void renumberMealSlots(db::Database& user, qint64 userId, const QList<qint64>& mealIds);

enum class MealDelete { Deleted, LastSlot, HasFoods };
// Deletes a slot unless it is the only one left or foods of any day are filed under it.
MealDelete deleteMealSlot(db::Database& user, qint64 userId, qint64 mealId, int slotsListed);
QString mealDeleteMessage(MealDelete outcome);

}  // namespace profile
