#pragma once
// The exercise and sport library every athlete shares: items of the categories
// "Training" and "Sports" (table endurance_exercises) and each item's field
// template, the custom fields a new workout of that activity starts with
// (table endurance_templates). Everything here lives in the library database.
//
// An item is identified by its name and category; a name is unique within its
// category (compared trimmed, in any letter case), so a save refuses a name
// that another item of the category already has.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace endurance {

inline const QString CategoryTraining = QStringLiteral("Training");
inline const QString CategorySports = QStringLiteral("Sports");

// The item that cannot be deleted: the workouts planned set by set.
inline const QString ReservedItem = QStringLiteral("Intervals");

constexpr int MaxItemNameLength = 50;
constexpr int MaxItemTextLength = 250;  // description and history
constexpr int MaxTemplateFields = 50;

struct LibraryItem {
    QString name;
    QString category;  // CategoryTraining or CategorySports
    QString description;
    QString history;
    int image = 0;  // picture number from 1; 0: none chosen (stored empty)
};

// One field of a template as the library's grid holds it.
struct TemplateField {
    QString name;
    QString value;  // the default value, or a formula when it begins with "="
    QString units;
};

// The names of one category: in the order stored, or sorted by name.
QStringList libraryNames(const db::Database& library, const QString& category, bool sorted);

// One line of the planner's exercise list.
struct ListedExercise {
    QString name;
    int image = 0;  // picture number, 0: none
};
// Every exercise of one category ("training" or "sports", in any letter case)
// or, with an empty category, of both: each name and picture once, by name.
std::vector<ListedExercise> listedExercises(const db::Database& library, const QString& category);
// The description of the first item of that name; empty when there is none.
QString exerciseDescription(const db::Database& library, const QString& name);

// The item of that name in that category; none when there is no such row.
std::optional<LibraryItem> loadLibraryItem(const db::Database& library, const QString& name,
                                           const QString& category);

// The item's field template in field order.
std::vector<TemplateField> loadFieldTemplate(const db::Database& library, const QString& name,
                                             const QString& category);

// A name as it is stored: without control characters (a TAB would split the
// planner's list lines), without outer blanks.
QString storedItemName(const QString& typed);

// True when another item of the category already carries the name (trimmed,
// any letter case). `ownName` is the name the item had before (empty for a
// new item); keeping it, or changing only its letter case, is no clash.
bool itemNameTaken(const db::Database& library, const QString& name, const QString& category,
                   const QString& ownName);

enum class SaveResult { Saved, EmptyName, NameTaken };

// Saves an item with its template in one transaction: the rows stored under
// `oldName` (the new name for a new item) in the category are replaced by the
// item and one template row per field, numbered from 1. Refuses an empty name
// and a name another item of the category carries. Throws db::Error; a failed
// save leaves the old rows.
SaveResult saveLibraryItem(db::Database& library, const QString& oldName, const LibraryItem& item,
                           const std::vector<TemplateField>& fields);

// Deletes the item and its template (nothing else: logged workouts keep the name).
void deleteLibraryItem(db::Database& library, const QString& name, const QString& category);

// The reserved name, exactly as written ("intervals" is an ordinary item).
bool isReservedItem(const QString& name);

}  // namespace endurance
