// The recipe book and the ingredient editor as an athlete uses them: a new
// recipe of three starter foods in mixed measures, its totals and food row,
// its page, editing and removing ingredients, deleting it; the refusals; and
// the menu that opens the book.

#include "base/globals.h"
#include "harness.h"
#include "meals/frmRecipe.h"
#include "meals/frmRecipeIngredient.h"
#include "meals/recipes.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

int indexOf(lists::ListBox* list, const QString& start) {
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i).startsWith(start)) return i;
    return -1;
}

QStringList lines(lists::ListBox* list) {
    QStringList all;
    for (int i = 0; i < list->listCount(); ++i) all << list->list(i);
    return all;
}

class RecipeBookTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        signIn(addAthlete("Ann"));
    }

    frmRecipe* open() {
        w = frmRecipe::instance();
        return w;
    }

    // The name prompt answers with `name`.
    void expectName(const QString& name) {
        responders.expectModal("frmMealSave", [name](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), "New Recipe");
            EXPECT_EQ(d->findChild<QLabel*>("lblName")->text(), "Recipe Name");
            d->findChild<QLineEdit*>("txtMealName")->setText(name);
            d->findChild<QPushButton*>("cmdAdd")->click();
            return int(QDialog::Accepted);
        });
    }

    // Finds a food by a search and adds it with the editor's boxes set as given.
    void addFood(const QString& search, const QString& food, const QString& amount, const QString& measure,
                 const QString& preparation) {
        w->txtSearch->setText(search);
        w->cmdQuickFind->click();
        const int i = indexOf(w->FoodList, food + '\t');
        ASSERT_GE(i, 0) << food.toStdString();
        w->FoodList->setListIndex(i);
        ASSERT_TRUE(w->cmdAdd->isEnabled());
        responders.expectModal("frmRecipeIngredient", [=](QDialog* d) {
            auto* e = static_cast<frmRecipeIngredient*>(d);
            EXPECT_FALSE(e->editing());
            EXPECT_EQ(e->lblFood->text(), food);
            e->txtAmount->setText(amount);
            SelectListItem(e->cboMeasure, measure);
            EXPECT_EQ(e->cboMeasure->text(), measure);
            e->txtPrep->setText(preparation);
            EXPECT_TRUE(e->cmdAdd->isEnabled());
            e->cmdAdd->click();
            return int(QDialog::Accepted);
        });
        w->cmdAdd->click();
    }

    // The first food of that name with every column.
    db::Rows food(const QString& name) {
        return MainDb.select("SELECT * FROM foods WHERE Name = ? ORDER BY Food_ID LIMIT 1", {name});
    }
    qint64 count(const QString& sql, const db::Params& p = {}) { return MainDb.scalar(sql, p).toLongLong(); }

    frmRecipe* w = nullptr;
};

}  // namespace

TEST_F(RecipeBookTest, OpensFromTheMenuOnTheFirstRecipeOfTheFirstCategory) {
    QAction* item = frmMain::instance()->action("mnuRecipeBook");
    ASSERT_TRUE(item->isEnabled());
    responders.expectModal("frmRecipe", [this](QDialog* d) {
        w = static_cast<frmRecipe*>(d);
        EXPECT_EQ(w->windowTitle(), "Recipe Book");
        EXPECT_EQ(w->cboFoodCategory->text(), "Ingredients");
        EXPECT_TRUE(w->SSRibbon1[0]->isChecked());
        EXPECT_EQ(w->cboCategory->text(), "Breakfasts");
        EXPECT_EQ(w->cboRecipe->listCount(), 2);
        EXPECT_EQ(w->cboRecipe->text(), "Banana Pancakes");
        EXPECT_EQ(w->lblRecipe->text(), "Banana Pancakes");
        EXPECT_TRUE(w->list1->isEnabled());
        EXPECT_EQ(w->list1->list(1), "2 medium\tBanana, raw\tmashed");
        EXPECT_EQ(w->txtYield->value(), 4);
        EXPECT_EQ(w->txtSource->text(), "Verbeno starter recipes");
        EXPECT_TRUE(w->txtInstructions->toPlainText().startsWith("Whisk the flour"));
        // The boxes show the food row as stored.
        EXPECT_EQ(w->txtCals->value(), 986.71);
        EXPECT_EQ(w->txtProtein->text(), "34.34");  // 34.339999999999996 as stored
        for (QPushButton* b : {w->cmdPreviewRecipe, w->cmdDeleteRecipe, w->cmdClear}) EXPECT_TRUE(b->isEnabled());
        for (QPushButton* b : {w->cmdSaveRecipe, w->cmdEdit, w->cmdDelete, w->cmdAdd, w->cmdQuickFind})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

        // "All Foods" lists the first food category; another recipe category lists its own.
        w->SSRibbon1[1]->click();
        EXPECT_EQ(w->cboFoodCategory->listIndex(), 0);
        SelectListItem(w->cboCategory, QStringLiteral("Main Dishes"));
        EXPECT_EQ(w->cboRecipe->text(), "Chicken Rice Bowl");
        // Each "~" of stored instructions starts a line; a missing food row leaves the boxes at 0.
        MainDb.exec("UPDATE recipe_titles SET Instructions = 'Soak.~Cook.' WHERE Recipe_name = 'Lentil Soup'");
        MainDb.exec("DELETE FROM foods WHERE Name = 'Lentil Soup'");
        SelectListItem(w->cboRecipe, QStringLiteral("Lentil Soup"));
        EXPECT_EQ(w->txtInstructions->toPlainText(), "Soak.\nCook.");
        EXPECT_EQ(w->txtCals->value(), 0);
        d->close();
        return int(QDialog::Rejected);
    });
    item->trigger();
}

TEST_F(RecipeBookTest, ANewRecipeOfThreeFoodsInMixedMeasures) {
    open();
    SelectListItem(w->cboCategory, QStringLiteral("Main Dishes"));
    expectName("Ann's Bowl");
    responders.expectMessage("Recipe Added.");
    w->cmdClear->click();
    ASSERT_EQ(w->cboRecipe->text(), "Ann's Bowl");
    EXPECT_EQ(w->lblRecipe->text(), "Ann's Bowl");
    EXPECT_TRUE(w->list1->isEnabled());
    EXPECT_EQ(w->list1->listCount(), 0);
    const qint64 id = *w->recipeId();

    // The editor starts with the food's own amount and measure, and offers the units of its kind.
    w->txtSearch->setText("rolled");
    w->cmdQuickFind->click();
    w->FoodList->setListIndex(indexOf(w->FoodList, "Oats, rolled, dry\t"));
    EXPECT_EQ(w->FoodList->text(), "Oats, rolled, dry\t0.5 cup");
    responders.expectModal("frmRecipeIngredient", [](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        EXPECT_EQ(d->windowTitle(), "Add/Edit Ingredient");
        EXPECT_EQ(e->txtAmount->text(), "0.5");
        EXPECT_EQ(e->cboMeasure->text(), "cup");
        EXPECT_EQ(e->cboMeasure->listCount(), 9);  // the volume units
        EXPECT_TRUE(e->cmdAdd->isEnabled());      // the load's own change of the amount
        e->txtAmount->setText("1");
        e->txtPrep->setText("soaked overnight");
        e->cmdAdd->click();
        return int(QDialog::Accepted);
    });
    w->cmdAdd->click();
    addFood("2% fat", "Milk, 2% fat", "4", "fl oz", "");
    addFood("banana", "Banana, raw", "1.5", "medium", "sliced");
    EXPECT_EQ(lines(w->list1), QStringList({"1 cup\tOats, rolled, dry\tsoaked overnight", "4 fl oz\tMilk, 2% fat\t",
                                            "1.5 medium\tBanana, raw\tsliced"}));
    EXPECT_EQ(count("SELECT count(*) FROM Recipe_Ingredients WHERE recipe_id = ?", {id}), 3);
    EXPECT_TRUE(w->cmdSaveRecipe->isEnabled());

    // Each food's share: its values for its own amount and measure, scaled and rounded to 2 places.
    const db::Rows oats = food("Oats, rolled, dry");
    const double oatsCalories = oats.first().number("calories"), oatsProtein = oats.first().number("protein");
    const db::Rows milk = food("Milk, 2% fat");
    const double milkCalories = milk.first().number("calories"), milkProtein = milk.first().number("protein");
    const db::Rows banana = food("Banana, raw");
    const double bananaCalories = banana.first().number("calories"), bananaProtein = banana.first().number("protein");
    const double cupsOfMilk = 4 * 29.5735295625 / 236.5882365;  // 4 fl oz of a food given per cup
    const double calories = txt::roundHalfEven(oatsCalories * 2, 2) + txt::roundHalfEven(milkCalories * cupsOfMilk, 2) +
                            txt::roundHalfEven(bananaCalories * 1.5, 2);
    const double protein = txt::roundHalfEven(oatsProtein * 2, 2) + txt::roundHalfEven(milkProtein * cupsOfMilk, 2) +
                           txt::roundHalfEven(bananaProtein * 1.5, 2);
    EXPECT_DOUBLE_EQ(w->txtCals->value(), static_cast<double>(txt::toWhole(calories)));
    EXPECT_DOUBLE_EQ(w->txtProtein->value(), txt::roundHalfEven(protein, 2));

    // Save stores the title fields and the food row: the whole recipe as its yield of servings.
    w->txtYield->setValue(2);
    w->txtSource->setText("Ann");
    w->txtInstructions->setPlainText("Soak the oats.\nAdd the milk and the banana.");
    responders.expectMessage("Recipe Saved.");
    w->cmdSaveRecipe->click();
    EXPECT_FALSE(w->cmdSaveRecipe->isEnabled());
    const std::optional<meals::RecipeTitle> stored = meals::loadRecipeTitle(MainDb, id);
    EXPECT_EQ(stored->yield, 2);
    EXPECT_EQ(stored->source, "Ann");
    EXPECT_EQ(stored->instructions, "Soak the oats.\r\nAdd the milk and the banana.");
    const db::Rows bowl = food("Ann's Bowl");
    const db::Row row = bowl.first();
    EXPECT_EQ(row.integer("Group_ID"), 41);
    EXPECT_EQ(row.number("amount"), 2);
    EXPECT_EQ(row.text("Measure"), "serving(s)");
    EXPECT_DOUBLE_EQ(row.number("calories"), calories);  // the exact sum, not the box's whole calories
    EXPECT_DOUBLE_EQ(row.number("protein"), protein);

    // Print writes the page, records it once, and shows it without the exchange buttons.
    for (int round = 0; round < 2; ++round) {
        responders.expectModal("frmWebView", [](QDialog* d) {
            EXPECT_TRUE(d->findChild<QPushButton*>("cmdSend")->isHidden());
            d->close();
            return int(QDialog::Rejected);
        });
        w->cmdPreviewRecipe->click();
    }
    EXPECT_EQ(ReportFileName, "Ann's Bowl.htm");
    EXPECT_FALSE(ModalCall);
    const QString page = QString::fromUtf8(readFile(file("Ann's Bowl.htm")));
    EXPECT_TRUE(page.startsWith("<meta charset=\"utf-8\">\r\n<html><head><title>Ann's Bowl</title>\r\n"));
    EXPECT_TRUE(page.contains("<!--RecipeList~Oats, rolled, dry\t1\tcup\tsoaked overnight\t~Milk, 2% fat\t4\tfl oz\t\t~"
                              "Banana, raw\t1.5\tmedium\tsliced\t~-->\r\n"));
    EXPECT_TRUE(page.contains("<!--Instructions~Soak the oats.~Add the milk and the banana.~-->\r\n"));
    EXPECT_TRUE(page.contains("<!--yield~2~-->\r\n<!--source~Ann~-->\r\n<!--Category~Main Dishes~-->\r\n</body>\r\n</html>\r\n"));
    EXPECT_EQ(count("SELECT count(*) FROM HTML WHERE FileName = ?", {"Ann's Bowl.htm"}), 1);

    // Editing an ingredient: amount, measure and preparation at once.
    w->list1->setListIndex(1);
    EXPECT_TRUE(w->cmdEdit->isEnabled());
    responders.expectModal("frmRecipeIngredient", [](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        EXPECT_TRUE(e->editing());
        EXPECT_EQ(e->txtAmount->text(), "4");
        EXPECT_EQ(e->cboMeasure->text(), "fl oz");
        e->txtAmount->setText("1");
        SelectListItem(e->cboMeasure, QStringLiteral("cup"));
        e->txtPrep->setText("Ann's cold");
        e->cmdAdd->click();
        return int(QDialog::Accepted);
    });
    emit w->list1->dblClick();
    EXPECT_EQ(w->list1->list(1), "1 cup\tMilk, 2% fat\tAnn's cold");
    EXPECT_EQ(MainDb.select("SELECT amount, Measure, Preparation FROM Recipe_Ingredients WHERE recipe_id = ? AND "
                            "Food_ID = ?",
                            {id, milk.first().integer("Food_ID")})
                  .first()
                  .text(2),
              "Ann's cold");
    const double withACup = txt::roundHalfEven(oatsCalories * 2, 2) + txt::roundHalfEven(milkCalories, 2) +
                            txt::roundHalfEven(bananaCalories * 1.5, 2);
    EXPECT_DOUBLE_EQ(food("Ann's Bowl").first().number("calories"), withACup);

    // Remove asks nothing and stores at once.
    w->list1->setListIndex(0);
    w->cmdDelete->click();
    EXPECT_EQ(w->list1->listCount(), 2);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(count("SELECT count(*) FROM Recipe_Ingredients WHERE recipe_id = ?", {id}), 2);
    EXPECT_DOUBLE_EQ(food("Ann's Bowl").first().number("calories"),
                     txt::roundHalfEven(milkCalories, 2) + txt::roundHalfEven(bananaCalories * 1.5, 2));

    // Delete: the recipe, its ingredients and its food row go; its page stays.
    responders.expectMessage("Delete Recipe?", msg::Yes);
    responders.expectMessage("Recipe Deleted.");
    w->cmdDeleteRecipe->click();
    EXPECT_EQ(w->cboRecipe->text(), "");
    EXPECT_EQ(w->lblRecipe->text(), "Recipe");
    EXPECT_FALSE(w->list1->isEnabled());
    EXPECT_EQ(count("SELECT count(*) FROM recipe_titles WHERE recipe_id = ?", {id}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Recipe_Ingredients WHERE recipe_id = ?", {id}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM foods WHERE Name = 'Ann''s Bowl'"), 0);
    EXPECT_TRUE(QFile::exists(file("Ann's Bowl.htm")));
}

TEST_F(RecipeBookTest, RefusalsAndTheFoodBrowsersRules) {
    open();
    // A name that a recipe of another category has, in any case, is refused and changes nothing.
    SelectListItem(w->cboCategory, QStringLiteral("Desserts"));
    expectName("LENTIL SOUP");
    responders.expectMessage("A recipe named \"LENTIL SOUP\" already exists, please choose another name.");
    w->cmdClear->click();
    EXPECT_EQ(count("SELECT count(*) FROM recipe_titles WHERE Recipe_name = 'Lentil Soup' AND Category = 41"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM recipe_titles"), 6);
    EXPECT_FALSE(w->list1->isEnabled());
    // Cancelling the prompt leaves the window reset.
    responders.expectModal("frmMealSave", [](QDialog* d) {
        d->findChild<QPushButton*>("cmdCancel")->click();
        return int(QDialog::Rejected);
    });
    w->cmdClear->click();
    EXPECT_EQ(count("SELECT count(*) FROM recipe_titles"), 6);

    // Save without a recipe: a category that holds none.
    MainDb.exec("INSERT INTO food_groups (\"Group\", \"Type\") VALUES ('Drinks', 'Recipes')");
    w->close();
    open();
    SelectListItem(w->cboCategory, QStringLiteral("Drinks"));
    EXPECT_EQ(w->cboRecipe->listCount(), 0);
    EXPECT_FALSE(w->list1->isEnabled());
    responders.expectMessage("Please enter a recipe name.");
    w->cmdSaveRecipe_Click();
    // Add does nothing while no recipe is loaded.
    w->SSRibbon1[0]->click();
    w->FoodList->setListIndex(0);
    EXPECT_FALSE(w->cmdAdd->isEnabled());
    w->cmdAdd_Click();

    // The same food twice is refused; a food whose name differs only in case is another food.
    SelectListItem(w->cboCategory, QStringLiteral("Breakfasts"));
    SelectListItem(w->cboRecipe, QStringLiteral("Overnight Oats"));
    w->txtSearch->setText("honey");
    w->cmdQuickFind->click();
    w->FoodList->setListIndex(indexOf(w->FoodList, "Honey\t"));
    responders.expectMessage("Ingredient is already in recipe.");
    w->cmdAdd->click();
    MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, calories) VALUES (9, 'HONEY', 1, 'tbsp', 60)");
    w->cmdQuickFind->click();
    w->FoodList->setListIndex(indexOf(w->FoodList, "HONEY\t"));
    responders.expectModal("frmRecipeIngredient", [](QDialog* d) {
        d->close();  // Cancel: nothing written, the totals computed again
        return int(QDialog::Rejected);
    });
    w->cmdAdd->click();
    EXPECT_EQ(w->list1->listCount(), 5);
    EXPECT_TRUE(w->cmdSaveRecipe->isEnabled());

    // Search: from 3 characters, trimmed; an apostrophe is plain text; nothing found offers the foods library.
    w->txtSearch->setText("ab ");
    EXPECT_TRUE(w->cmdQuickFind->isEnabled());
    w->cmdQuickFind->click();
    EXPECT_EQ(w->FoodList->listCount(), 0);
    MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure) VALUES (9, 'Chef''s salt', 1, 'tsp')");
    w->txtSearch->setText("f's");
    w->cmdQuickFind->click();
    EXPECT_EQ(lines(w->FoodList), QStringList{"Chef's salt\t1 tsp"});
    w->txtSearch->setText("dragon, fruit");
    responders.expectMessage("Food not found, add it to the foods database?", msg::Yes);
    responders.expectModal("frmFoods", [](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("txtFood")->text(), "dragon fruit");
        d->close();
        return int(QDialog::Rejected);
    });
    w->cmdQuickFind->click();

    // The source box takes letters, digits, blanks, "." and "/" only.
    w->txtSource->clear();
    QTest::keyClicks(w->txtSource, "Joy-of: Cooking, 2nd ed./p.12");
    EXPECT_EQ(w->txtSource->text(), "Joyof Cooking 2nd ed./p.12");
}

TEST_F(RecipeBookTest, TheEditorKeepsAStoredZeroAndNamesFoodsThatCannotBeScaled) {
    MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, calories) VALUES (9, 'Test broth', 0, 'cup', 40)");
    const qint64 broth = MainDb.lastInsertId();
    MainDb.exec("INSERT INTO Recipe_Ingredients (recipe_id, Food_ID, Name, Food_name, amount, Measure, Preparation) "
                "VALUES (1, ?, 'Overnight Oats', 'Test broth', '0', 'cup', '')",
                {broth});
    open();
    SelectListItem(w->cboRecipe, QStringLiteral("Overnight Oats"));
    w->list1->setListIndex(indexOf(w->list1, "0 cup\tTest broth"));
    responders.expectModal("frmRecipeIngredient", [](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        EXPECT_EQ(e->txtAmount->text(), "");  // the stored 0 is not copied
        EXPECT_FALSE(e->cmdAdd->isEnabled());
        e->txtAmount->setText("2");
        e->cmdAdd->click();
        return int(QDialog::Accepted);
    });
    // A food given for an amount of 0 cannot be scaled: it is named, and nothing of it is stored.
    responders.expectMessage("These ingredients add nothing to the totals");
    w->cmdEdit->click();
    EXPECT_EQ(responders.messages().back().text.split('\n').last(), "Test broth");
    for (int c = meals::FirstValueColumn; c < meals::FoodsColumnCount; ++c)
        EXPECT_TRUE(std::isfinite(food("Overnight Oats").first().number(c))) << c;
    EXPECT_EQ(food("Overnight Oats").first().number("calories"), 603.91);
}

TEST_F(RecipeBookTest, AFailedWriteSaysWhyAndLeavesTheListAsStored) {
    open();
    SelectListItem(w->cboCategory, QStringLiteral("Breakfasts"));
    SelectListItem(w->cboRecipe, QStringLiteral("Overnight Oats"));
    const qint64 id = *w->recipeId();
    const QStringList before = lines(w->list1);

    // Save: the reason, never "Recipe Saved.", and nothing of the title stored.
    MainDb.exec("CREATE TRIGGER refuse_title BEFORE UPDATE ON recipe_titles BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    w->txtSource->setText("Ann");
    responders.expectMessage("The recipe was not saved: ");
    w->cmdSaveRecipe->click();
    EXPECT_TRUE(responders.messages().back().text.contains("disk full"));
    EXPECT_TRUE(w->cmdSaveRecipe->isEnabled());
    EXPECT_EQ(meals::loadRecipeTitle(MainDb, id)->source, "Verbeno starter recipes");
    MainDb.exec("DROP TRIGGER refuse_title");

    // Adding a food that left the library meanwhile: said, and the list keeps what is stored.
    MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, calories) VALUES (9, 'Test jam', 1, 'tbsp', 50)");
    w->txtSearch->setText("Test jam");
    w->cmdQuickFind->click();
    w->FoodList->setListIndex(indexOf(w->FoodList, "Test jam\t"));
    MainDb.exec("DELETE FROM foods WHERE Name = 'Test jam'");
    responders.expectModal("frmRecipeIngredient", [this](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        e->txtAmount->setText("2");
        responders.expectMessage("This food is no longer in the foods library.");
        e->cmdAdd->click();
        return int(QDialog::Accepted);
    });
    w->cmdAdd->click();
    EXPECT_EQ(lines(w->list1), before);
    EXPECT_EQ(count("SELECT count(*) FROM Recipe_Ingredients WHERE recipe_id = ?", {id}), before.size());

    // Editing an ingredient whose row went meanwhile: said, and its line stays as it was.
    const int honey = indexOf(w->list1, "1 tbsp\tHoney");
    ASSERT_GE(honey, 0);
    MainDb.exec("DELETE FROM Recipe_Ingredients WHERE recipe_id = ? AND Food_Name = 'Honey'", {id});
    w->list1->setListIndex(honey);
    responders.expectModal("frmRecipeIngredient", [this](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        e->txtAmount->setText("3");
        responders.expectMessage("This ingredient is no longer in the recipe.");
        e->cmdAdd->click();
        return int(QDialog::Accepted);
    });
    w->cmdEdit->click();
    EXPECT_EQ(w->list1->list(honey), "1 tbsp\tHoney\t");
}

TEST_F(RecipeBookTest, AnAmountPastTheRangeIsRefusedOnLeavingTheBoxNeverCut) {
    // Left by Tab or by Enter (the default OK): refused with the range, the
    // typed amount selected for correction, the ingredient's row and line as
    // they were; the corrected amount is stored.
    open();
    SelectListItem(w->cboRecipe, QStringLiteral("Overnight Oats"));
    const qint64 id = *w->recipeId();
    const int honey = indexOf(w->list1, "1 tbsp\tHoney");
    ASSERT_GE(honey, 0);
    auto stored = [&] {
        return MainDb.scalar("SELECT amount FROM Recipe_Ingredients WHERE recipe_id = ? AND Food_Name = 'Honey'", {id})
            .toString();
    };
    w->list1->setListIndex(honey);
    responders.expectModal("frmRecipeIngredient", [&](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
            typeInto(e->txtAmount, "999999999999");
            responders.expectMessage("Amount takes a number from 0 to 1000000.");
            QTest::keyClick(e->txtAmount, leave);
            QApplication::processEvents();
            EXPECT_TRUE(responders.allUsed());
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(e->txtAmount->text(), "999999999999");
            EXPECT_EQ(e->txtAmount->selectedText(), "999999999999");
            EXPECT_EQ(QApplication::focusWidget(), e->txtAmount);
            EXPECT_EQ(stored(), "1");
        }
        QTest::keyClicks(e->txtAmount, "2");
        QTest::keyClick(e->txtAmount, Qt::Key_Return);
        EXPECT_FALSE(e->isVisible());
        return int(QDialog::Accepted);
    });
    w->cmdEdit->click();
    EXPECT_TRUE(responders.allUsed());
    EXPECT_EQ(stored(), "2");
    EXPECT_EQ(w->list1->list(honey), "2 tbsp\tHoney\t");
}

TEST_F(RecipeBookTest, NumbersTheBoxesCannotTakeAreRefusedWithTheirRange) {
    // Typed or pasted past the range, then saved without leaving the box: the
    // athlete reads the range, and neither the recipe nor its ingredient
    // rows change.
    open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    SelectListItem(w->cboRecipe, QStringLiteral("Overnight Oats"));
    const qint64 id = *w->recipeId();
    const double yield = w->txtYield->value();
    const qint64 ingredients = count("SELECT count(*) FROM Recipe_Ingredients WHERE recipe_id = ?", {id});
    const struct {
        bool paste;
        QString text;
    } bad[] = {{false, QString(400, u'9')}, {true, QString(20, u'9')}, {false, "10001"}};
    for (const auto& in : bad) {
        SCOPED_TRACE(in.text.left(20).toStdString());
        if (in.paste)
            pasteInto(w->txtYield, in.text);
        else
            typeInto(w->txtYield, in.text);
        responders.expectMessage("Serves/Yields takes a number from 0 to 10000.");
        pressAlt(w, Qt::Key_S);
        responders.expectMessage("Serves/Yields takes a number from 0 to 10000.");
        w->cmdPreviewRecipe->click();  // no page with the number either
        EXPECT_TRUE(responders.allUsed());
        EXPECT_EQ(meals::loadRecipeTitle(MainDb, id)->yield, yield);
        EXPECT_EQ(QApplication::focusWidget(), w->txtYield);
    }
    w->txtYield->setValue(4);

    w->txtSearch->setText("banana");
    w->cmdQuickFind->click();
    w->FoodList->setListIndex(indexOf(w->FoodList, "Banana, raw\t"));
    responders.expectModal("frmRecipeIngredient", [this](QDialog* d) {
        auto* e = static_cast<frmRecipeIngredient*>(d);
        for (const QString& amount : {QString(400, u'9'), QStringLiteral("1000001")}) {
            e->txtAmount->setText(amount);
            responders.expectMessage("Amount takes a number from 0 to 1000000.");
            e->cmdAdd->click();
            EXPECT_TRUE(e->isVisible());
        }
        e->close();
        return int(QDialog::Rejected);
    });
    w->cmdAdd->click();
    EXPECT_TRUE(responders.allUsed());
    EXPECT_EQ(count("SELECT count(*) FROM Recipe_Ingredients WHERE recipe_id = ?", {id}), ingredients);
}
