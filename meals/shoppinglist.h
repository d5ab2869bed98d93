#pragma once
// The shopping list: one list per athlete in shopping_cart (User_ID, Food_name,
// amount text, Price, permanent), typed in by hand or built from the foods the
// athlete logged or planned between two days, and printed as ShoppingList.htm.
//
// Every item is its own row and is addressed by its rowid: two items of one
// name are two rows, and changing or deleting one leaves the other. Prices
// are kept as numbers from the price box to the table; the list shows them in
// the regional currency format. A change of several rows runs in one
// transaction.
//
// List lines hold three TAB-separated fields: the name, the amount text and
// the price text.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Database;
}

namespace meals {

constexpr int ShoppingNameLength = 150;   // the name box takes this much
constexpr int ShoppingAmountLength = 20;  // the amount box

struct ShoppingItem {
    qint64 rowId = 0;  // shopping_cart's rowid; 0 before it is stored
    QString name;
    QString amount;
    std::optional<double> price;  // none: a Null price
};

// The price text of a stored or typed item: the regional currency format,
// empty for a Null price. Items a build added show "0.00" until the window is
// opened again (GeneratedPrice).
QString priceText(const std::optional<double>& price);
inline const QString GeneratedPrice = QStringLiteral("0.00");
// The list line of an item: name, TAB, amount, TAB, price text.
QString shoppingLine(const ShoppingItem& item, const QString& price);

// The athlete's list by name.
QList<ShoppingItem> loadShoppingList(const db::Database& user, const QString& userId);

// Adds an item typed by hand (flagged "N"); returns it with its rowid. The
// name is stored without TAB, CR or LF, since list lines carry it.
ShoppingItem addShoppingItem(db::Database& user, const QString& userId, const ShoppingItem& item);
// An edited item: its old row (rowId, when it is still there) gives way to
// the new one in one transaction; returns the new item with its rowid.
ShoppingItem replaceShoppingItem(db::Database& user, const QString& userId, qint64 rowId, const ShoppingItem& item);
// Deletes one item; its namesakes stay.
void deleteShoppingItem(db::Database& user, const QString& userId, qint64 rowId);
// Deletes every item of the athlete.
void clearShoppingList(db::Database& user, const QString& userId);

// The foods of the athlete's logged and planned days from `from` to `to`
// (both included), one item per food and measure with the amounts added up
// ("3 cup"; a food without amounts shows its measure alone), by name. Foods
// stored in saved meals belong to no day and are left out. Price 0.
QList<ShoppingItem> shoppingFoods(const db::Database& user, const QString& userId, const QDate& from,
                                  const QDate& to);

// Build Shopping List, in one transaction: with `clearFirst` every item goes
// first; then the foods of the range whose names are not on the list yet
// (compared exactly, case included) are added with price 0, and the items
// kept lose their "N" flag, as a rebuilt list has it. Returns the added items
// in list order, or none when the range holds no food at all (the clearing
// stands all the same).
std::optional<QList<ShoppingItem>> buildShoppingList(db::Database& user, const QString& userId, const QDate& from,
                                                     const QDate& to, bool clearFirst);

// The page ShoppingList.htm after the common report head: a heading row, the
// lines (each field HTML-escaped), and after line 30, 60, 90 ... (counted from
// 0) a continuation block repeating the heading with the athlete's name and
// the long date of `today`; ends with "</html>".
QStringList shoppingListBody(const QStringList& lines, const QString& userName, const QDate& today);

// Writes ShoppingList.htm into the program folder with the report head (its
// "Date:" the working day `day`, "YYYY-MM-DD") and returns its file name, also
// left in ReportFileName. Throws when the page cannot be written.
QString WriteShoppingList(const QStringList& lines, const QString& userName, const QDate& today, const QString& day);

}  // namespace meals
