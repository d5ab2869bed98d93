/*
 * Keeps each athlete's shopping list in shopping_cart and lays list lines out as the ShoppingList
 * page. Every write goes through insertItem, which returns the item with its new rowid.
 * Hand-entered items are flagged "N", while buildShoppingList adds unflagged rows made by
 * shoppingFoods from daily_nutrition. WriteShoppingList writes the report head, then the rows
 * shoppingListBody builds, which repeat the heading block every LinesPerBlock lines.
 */
#include "meals/shoppinglist.h"

#include "base/globals.h"
#include "base/reports.h"
#include "meals/meallibrary.h"
#include "nutrition/nutritioncalc.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QSet>

namespace meals {

namespace {

constexpr int LinesPerBlock = 30;  // a continuation block after every 30 lines (the first block has 31)
// Flag on hand-entered items; buildShoppingList sets it to NULL on every row it keeps.
const QString Added = QStringLiteral("N");

// None becomes a null QVariant, so the Price column gets Null rather than 0.
QVariant optionalVariant(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// The returned copy carries the name as nutrition::storedName gives it, so lines built from it
// match the table.
ShoppingItem insertItem(db::Database& user, const QString& userId, const ShoppingItem& item, const QVariant& flag) {
    ShoppingItem stored = item;
    stored.name = nutrition::storedName(item.name);
    user.exec(QStringLiteral("INSERT INTO shopping_cart (User_ID, Food_name, amount, Price, permanent) "
                             "VALUES (?, ?, ?, ?, ?)"),
              {userId, stored.name, stored.amount, optionalVariant(stored.price), flag});
    stored.rowId = user.lastInsertId();
    return stored;
}

// Widths 45/35/20 match the cells shoppingListBody gives each item row.
QStringList headingRow() {
    return {QStringLiteral("<tr bgcolor=\"#CCCCCC\">"), QStringLiteral("<td width=45%>Food Item</td>"),
            QStringLiteral("<td width=35% >Amount</td>"), QStringLiteral("<td width=20% >Price</td>"),
            QStringLiteral("</tr>")};
}

QString fontLine(int size) {
    return QStringLiteral("<p><font color=\"#000000\" size=\"%1\" face=\"Arial \">").arg(size);
}

// The heading a continuation block repeats.
QStringList printHeader(const QString& userName, const QDate& today) {
    return {QStringLiteral("<p align=\"left\"> <img src=\"shopping.jpg\"></p>"),
            QStringLiteral("<h1 align=center>") + txt::htmlEscape(userName) + QStringLiteral("'s Shopping List </h1>"),
            QStringLiteral("<h3 align=center>") + txt::longDate(today) + QStringLiteral("</h3>")};
}

// Closes the current table and font, opens a new table whose first row holds the repeated header
// in a two-column cell, then reopens the item font.
QStringList newPage(const QString& userName, const QDate& today) {
    QStringList lines{QStringLiteral("</table>"), QStringLiteral("</font><p>"), fontLine(4),
                      QStringLiteral("<table border=0 width=90% align=center>"), QStringLiteral("<tr>"),
                      QStringLiteral("<td align=left colspan=2 width=100%>")};
    lines << printHeader(userName, today);
    lines << QStringLiteral("</td>") << QStringLiteral("</tr>");
    lines << headingRow();
    lines << QStringLiteral("</font><p>") << fontLine(3);
    return lines;
}

}  // namespace

QString priceText(const std::optional<double>& price) {
    // A Null price gives empty text, not a formatted zero.
    return price ? txt::format(*price, QStringLiteral("Currency")) : QString();
}

QString shoppingLine(const ShoppingItem& item, const QString& price) {
    return item.name + u'\t' + item.amount + u'\t' + price;
}

QList<ShoppingItem> loadShoppingList(const db::Database& user, const QString& userId) {
    QList<ShoppingItem> items;
    // Namesakes keep insertion order through the rowid tiebreak; a Null Price reads as none.
    const db::Rows rows = user.select(QStringLiteral("SELECT rowid, Food_name, amount, Price FROM shopping_cart "
                                                     "WHERE User_ID = ? ORDER BY Food_name, rowid"),
                                      {userId});
    for (const db::Row r : rows)
        items.append({r.integer(0), r.text(1), r.text(2),
                      r.isNull(3) ? std::nullopt : std::optional<double>(r.number(3))});
    return items;
}

ShoppingItem addShoppingItem(db::Database& user, const QString& userId, const ShoppingItem& item) {
    return insertItem(user, userId, item, Added);
}

ShoppingItem replaceShoppingItem(db::Database& user, const QString& userId, qint64 rowId, const ShoppingItem& item) {
    db::Transaction t = user.transaction();
    // If the old row is already gone, the delete changes nothing and the new row is still
    // inserted, under a new rowid.
    deleteShoppingItem(user, userId, rowId);
    const ShoppingItem stored = insertItem(user, userId, item, Added);
    t.commit();
    return stored;
}

void deleteShoppingItem(db::Database& user, const QString& userId, qint64 rowId) {
    // The User_ID condition limits the delete to this athlete's rows, even when the rowid belongs
    // to another athlete.
    user.exec(QStringLiteral("DELETE FROM shopping_cart WHERE rowid = ? AND User_ID = ?"), {rowId, userId});
}

void clearShoppingList(db::Database& user, const QString& userId) {
    user.exec(QStringLiteral("DELETE FROM shopping_cart WHERE User_ID = ?"), {userId});
}

QList<ShoppingItem> shoppingFoods(const db::Database& user, const QString& userId, const QDate& from,
                                  const QDate& to) {
    QList<ShoppingItem> items;
    // With MIN(rowid) the bare name and measure are those of the food's first stored row.
    user.forEachRow(QStringLiteral("SELECT Name, Measure, SUM(amount), MIN(rowid) FROM daily_nutrition "
                                   "WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND Meal_ID <> ? "
                                   "GROUP BY Name, Measure ORDER BY Name, Measure"),
                    {userId, txt::isoDate(from), txt::isoDate(to), SavedMealRows}, [&items](const db::RowCursor& r) {
                        // Example: Milk rows in cup with amounts 1 and 2 give "3 cup"; when every
                        // amount is Null, SUM is Null and the item shows only "cup".
                        const QString measure = r.text(1).trimmed();
                        QString amount = measure;
                        if (!r.isNull(2)) amount = (txt::numberText(r.number(2)) + u' ' + measure).trimmed();
                        items.append({0, r.text(0), amount, 0.0});
                    });
    return items;
}

std::optional<QList<ShoppingItem>> buildShoppingList(db::Database& user, const QString& userId, const QDate& from,
                                                     const QDate& to, bool clearFirst) {
    db::Transaction t = user.transaction();
    // Clearing runs inside the transaction, before the listed names are read.
    if (clearFirst) clearShoppingList(user, userId);
    const QList<ShoppingItem> foods = shoppingFoods(user, userId, from, to);
    if (foods.isEmpty()) {
        // Commits even with no foods, so a requested clearing is kept.
        t.commit();
        return std::nullopt;
    }
    QSet<QString> listed;
    for (const db::Row r :
         user.select(QStringLiteral("SELECT Food_name FROM shopping_cart WHERE User_ID = ?"), {userId}))
        listed.insert(r.text(0));
    // Runs before the inserts, so only items already on the list lose the flag; new ones get a
    // null flag.
    user.exec(QStringLiteral("UPDATE shopping_cart SET permanent = NULL WHERE User_ID = ?"), {userId});
    QList<ShoppingItem> added;
    for (const ShoppingItem& food : foods)
        if (!listed.contains(food.name)) added.append(insertItem(user, userId, food, QVariant()));
    t.commit();
    return added;
}

QStringList shoppingListBody(const QStringList& lines, const QString& userName, const QDate& today) {
    QStringList page{QStringLiteral("<table border=0 width=400 cellpadding=0>")};
    page << headingRow();
    page << QStringLiteral("</font><p>") << fontLine(3);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(u'\t');
        // Fields are numbered from 1; a line with fewer fields gets empty cells, so "Milk", TAB,
        // "3 cup" leaves the price cell empty.
        auto cell = [&f](int n, const char* width) {
            const QString text = n <= f.size() ? f[n - 1].trimmed() : QString();
            return QStringLiteral("<td width=%1 >").arg(QLatin1String(width)) + txt::htmlEscape(text) +
                   QStringLiteral("</td>");
        };
        page << QStringLiteral("<tr>") << cell(1, "45%") << cell(2, "35%") << cell(3, "20%") << QStringLiteral("</tr>");
        if (i != 0 && i % LinesPerBlock == 0) page << newPage(userName, today);
    }
    page << QStringLiteral("</table>") << QStringLiteral("</font><p>") << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return page;
}

QString WriteShoppingList(const QStringList& lines, const QString& userName, const QDate& today, const QString& day) {
    const QStringList body = shoppingListBody(lines, userName, today);
    // The head goes first, then every body line, and the page is closed before the name is
    // returned.
    std::unique_ptr<ReportPage> page = WriteReportHeader(QStringLiteral("ShoppingList"), QStringLiteral("shopping.jpg"),
                                                         QStringLiteral("Shopping List"), QString(), QString(), day);
    for (const QString& line : body) page->writeLine(line);
    page->close();
    return ReportFileName;
}

}  // namespace meals
