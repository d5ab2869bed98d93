// The shopping list as an athlete uses it: from the toolbar's Shop and
// Nutrition > Shopping List, built from a planned week, priced, edited,
// deleted line by line, cleared and printed, checked against the rows it
// writes and the page it prints.

#include "base/globals.h"
#include "base/pageviewer.h"
#include "harness.h"
#include "meals/frmShop.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QDate ShopMonday(2026, 3, 9);

using ShopScript = std::function<void(frmShop*)>;

class ShoppingListTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann", "F");
        user = QString::number(userId);
        signIn(userId);
        CurrentUserName = "Ann";
        frmMain::instance();
        SetSelectedDay(ShopMonday);
    }
    // A week as the planner leaves it: oats every breakfast, milk twice a day,
    // apples on three days, and a saved meal stored that week.
    void planWeek() {
        for (int d = 0; d < 7; ++d) {
            const QString day = ShopMonday.addDays(d).toString(Qt::ISODate);
            logged(day, 1, "Oats, rolled, dry", 0.5, "cup");
            logged(day, 1, "Milk, 2% fat", 1, "cup");
            logged(day, 3, "Milk, 2% fat", 1, "cup");
            if (d % 3 == 0) logged(day, 2, "Apple, raw, with skin", 1, "medium");
        }
        logged("2026-03-11", 9999, "Cake, chocolate", 1, "slice");
        logged("2026-03-16", 1, "Bread, white", 2, "slice");  // the week after
    }
    void logged(const QString& day, qint64 meal, const QString& name, double amount, const QString& measure) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, Food_ID, Name, amount, Measure) "
                    "VALUES (?, ?, ?, 1, ?, ?, ?)",
                    {user, day, meal, name, amount, measure});
    }
    void open(const ShopScript& script, bool fromToolbar = false) {
        responders.expectModal("frmShop", [script](QDialog* d) {
            script(static_cast<frmShop*>(d));
            d->close();
            return int(QDialog::Accepted);
        });
        if (fromToolbar) {
            QToolButton* shop = frmMain::instance()->toolButton(14);
            ASSERT_TRUE(shop->isEnabled());
            EXPECT_EQ(shop->text(), "Shop");
            shop->click();
        } else {
            QAction* item = frmMain::instance()->action("mnuViewShoppingCart");
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        }
    }
    static QStringList lines(frmShop* f) {
        QStringList l;
        for (int i = 0; i < f->lstFoods->listCount(); ++i) l << f->lstFoods->list(i);
        return l;
    }
    static void pick(frmShop* f, const QString& line) {
        for (int i = 0; i < f->lstFoods->listCount(); ++i)
            if (f->lstFoods->list(i) == line) return f->lstFoods->setListIndex(i);
        ADD_FAILURE() << "no line " << line.toStdString();
    }
    QStringList table() {
        QStringList t;
        for (const db::Row r : UserDb.select("SELECT Food_name, amount, Price FROM shopping_cart WHERE User_ID = ? "
                                             "ORDER BY Food_name, rowid",
                                             {user}))
            t << r.text(0) + '|' + r.text(1) + '|' + (r.isNull(2) ? "null" : r.text(2));
        return t;
    }

    qint64 userId = 0;
    QString user;
};

}  // namespace

TEST_F(ShoppingListTest, TheWeeksShoppingIsBuiltPricedTrimmedAndPrinted) {
    planWeek();
    QString page;
    open(
        [&](frmShop* f) {
            EXPECT_EQ(f->windowTitle(), "Shopping List");
            EXPECT_TRUE(lines(f).isEmpty());
            EXPECT_TRUE(f->cmdPrint->isEnabled());
            EXPECT_FALSE(f->cmdClear->isEnabled());
            EXPECT_FALSE(f->cmdDelete->isEnabled());
            EXPECT_EQ(f->lblPrice->text(), "Pr&ice $");

            // The planned week, ShopMonday to Sunday: each food once, its amounts added up.
            f->cboDateStart->setValue(ShopMonday);
            f->cboDateEnd->setValue(ShopMonday.addDays(6));
            f->cmdBuildShoppingList->click();
            EXPECT_EQ(lines(f), (QStringList{"Apple, raw, with skin\t3 medium\t0.00", "Milk, 2% fat\t14 cup\t0.00",
                                             "Oats, rolled, dry\t3.5 cup\t0.00"}));
            EXPECT_EQ(table(), (QStringList{"Apple, raw, with skin|3 medium|0", "Milk, 2% fat|14 cup|0",
                                            "Oats, rolled, dry|3.5 cup|0"}));

            // Pricing the milk: the line is chosen, the price typed, Add.
            pick(f, "Milk, 2% fat\t14 cup\t0.00");
            EXPECT_EQ(f->txtName->text(), "Milk, 2% fat");
            EXPECT_EQ(f->txtAmount->text(), "14 cup");
            EXPECT_EQ(f->txtPrice->value(), 0);
            EXPECT_TRUE(f->cmdDelete->isEnabled());
            EXPECT_FALSE(f->cmdAdd->isEnabled());
            f->txtAmount->setText("4 quarts");
            typeInto(f->txtPrice, "3.495");
            ASSERT_TRUE(f->cmdAdd->isEnabled());
            f->cmdAdd->click();
            EXPECT_EQ(lines(f).last(), "Milk, 2% fat\t4 quarts\t$3.50");
            EXPECT_FALSE(f->cmdDelete->isEnabled());
            EXPECT_EQ(f->txtName->text(), "");
            // A second item of the same name, typed in.
            typeInto(f->txtName, "Apple, raw, with skin");
            typeInto(f->txtAmount, "1 bag");
            typeInto(f->txtPrice, "2.25");
            QTest::keyClick(f->txtPrice, Qt::Key_Return);  // Enter adds
            EXPECT_EQ(lines(f).size(), 4);
            EXPECT_EQ(table(), (QStringList{"Apple, raw, with skin|3 medium|0", "Apple, raw, with skin|1 bag|2.25",
                                            "Milk, 2% fat|4 quarts|3.495", "Oats, rolled, dry|3.5 cup|0"}));

            // Deleting the generated apples keeps the bag of apples.
            pick(f, "Apple, raw, with skin\t3 medium\t0.00");
            f->cmdDelete->click();
            EXPECT_EQ(table(), (QStringList{"Apple, raw, with skin|1 bag|2.25", "Milk, 2% fat|4 quarts|3.495",
                                            "Oats, rolled, dry|3.5 cup|0"}));
            EXPECT_EQ(lines(f), (QStringList{"Oats, rolled, dry\t3.5 cup\t0.00", "Milk, 2% fat\t4 quarts\t$3.50",
                                             "Apple, raw, with skin\t1 bag\t$2.25"}));
            EXPECT_FALSE(f->cmdDelete->isEnabled());
            EXPECT_FALSE(f->cmdClear->isEnabled());

            // Built again without clearing: what is listed stays as it is, nothing comes twice.
            responders.expectMessage("Clear existing items before generating shopping list?", msg::No);
            f->cmdBuildShoppingList->click();
            EXPECT_EQ(lines(f).size(), 3);

            // Print: the page in the viewer.
            responders.expectModal("frmWebView", [&page, this](QDialog* d) {
                page = QString::fromUtf8(readFile(file(ReportFileName)));
                d->close();
                return int(QDialog::Accepted);
            });
            f->cmdPrint->click();
            EXPECT_FALSE(ModalCall);
        },
        true);
    EXPECT_EQ(ReportFileName, "ShoppingList.htm");
    EXPECT_TRUE(page.contains("Shopping List for: </td><td align=left width=250>Ann</b>")) << page.toStdString();
    EXPECT_TRUE(page.contains("<tr>\r\n<td width=45% >Oats, rolled, dry</td>\r\n<td width=35% >3.5 cup</td>\r\n"
                              "<td width=20% >0.00</td>\r\n</tr>\r\n<tr>\r\n<td width=45% >Milk, 2% fat</td>\r\n"
                              "<td width=35% >4 quarts</td>\r\n<td width=20% >$3.50</td>\r\n</tr>"));
    EXPECT_EQ(page.count("<tr>\r\n<td width=45% >"), 3);
    EXPECT_TRUE(page.endsWith("</table>\r\n</font><p>\r\n</body>\r\n</html>\r\n"));

    // Opened again: the list as stored, by name, prices in the currency's form.
    open([this](frmShop* f) {
        EXPECT_EQ(lines(f), (QStringList{"Apple, raw, with skin\t1 bag\t$2.25", "Milk, 2% fat\t4 quarts\t$3.50",
                                         "Oats, rolled, dry\t3.5 cup\t$0.00"}));
        EXPECT_TRUE(f->cmdClear->isEnabled());
        // Esc asks before clearing; No keeps the list.
        responders.expectMessage("Clear shopping list?", msg::No);
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_EQ(table().size(), 3);
        // Built with clearing, over a range without foods: the list goes and nothing comes.
        f->cboDateStart->setValue(QDate(2026, 5, 1));
        f->cboDateEnd->setValue(QDate(2026, 5, 31));
        responders.expectMessage("Clear existing items before generating shopping list?", msg::Yes);
        responders.expectMessage("No foods found.");
        f->cmdBuildShoppingList->click();
        EXPECT_TRUE(lines(f).isEmpty());
        EXPECT_TRUE(table().isEmpty());
    });
}

TEST_F(ShoppingListTest, ItemsTypedInAreChangedAndClearedAndNamesWithQuotesAreSafe) {
    open([this](frmShop* f) {
        EXPECT_FALSE(f->cmdAdd->isEnabled());
        typeInto(f->txtName, "   ");
        EXPECT_FALSE(f->cmdAdd->isEnabled());
        typeInto(f->txtName, "Ann's \"best\" bread");
        EXPECT_TRUE(f->cmdAdd->isEnabled());
        typeInto(f->txtAmount, " ");
        EXPECT_FALSE(f->cmdAdd->isEnabled());  // a name and a blank amount
        const QString typed = "2 loaves'); DROP TABLE shopping_cart; --";
        typeInto(f->txtAmount, typed);
        const QString amount = typed.left(20);  // the box takes no more
        EXPECT_EQ(f->txtAmount->text(), amount);
        typeInto(f->txtPrice, "4.5");
        f->cmdAdd->click();
        EXPECT_EQ(table(), QStringList{"Ann's \"best\" bread|" + amount + "|4.5"});
        EXPECT_TRUE(f->cmdClear->isEnabled());

        // Changed: its own row gives way to the new one.
        pick(f, "Ann's \"best\" bread\t" + amount + "\t$4.50");
        typeInto(f->txtName, "Rye bread");
        f->cmdAdd->click();
        EXPECT_EQ(table(), QStringList{"Rye bread|" + amount + "|4.5"});

        // Clear asks, then empties list, table and boxes.
        responders.expectMessage("Clear shopping list?", msg::Yes);
        f->cmdClear->click();
        EXPECT_TRUE(lines(f).isEmpty());
        EXPECT_TRUE(table().isEmpty());
        EXPECT_EQ(f->txtPrice->value(), 0);
        EXPECT_FALSE(f->cmdClear->isEnabled());
    });
}

TEST_F(ShoppingListTest, APricePastTheRangeIsRefusedNeverCut) {
    // Left by Tab, by Enter (the default Add) or by Alt+A: refused with the
    // range, the typed price selected for correction, no row written.
    open([this](frmShop* f) {
        typeInto(f->txtName, "Saffron");
        typeInto(f->txtAmount, "1 g");
        const std::function<void()> leaves[] = {
            [&] { QTest::keyClick(f->txtPrice, Qt::Key_Tab); },
            [&] { QTest::keyClick(f->txtPrice, Qt::Key_Return); },
            [&] { pressAlt(f, Qt::Key_A); },
        };
        for (const auto& leave : leaves) {
            typeInto(f->txtPrice, "99999999999");
            responders.expectMessage("Price takes a number from 0 to 1000000000.");
            leave();
            QApplication::processEvents();
            EXPECT_TRUE(responders.allUsed());
            EXPECT_EQ(f->txtPrice->text(), "99999999999");
            EXPECT_EQ(f->txtPrice->selectedText(), "99999999999");
            EXPECT_EQ(QApplication::focusWidget(), f->txtPrice);
            EXPECT_TRUE(table().isEmpty());
            EXPECT_TRUE(lines(f).isEmpty());
        }
        typeInto(f->txtPrice, "12.5");
        QTest::keyClick(f->txtPrice, Qt::Key_Return);
        EXPECT_EQ(table(), QStringList{"Saffron|1 g|12.5"});
    });
}
