// The foods library, its copy/move dialog, the food categories and the name
// prompt, driven as a user drives them.

#include "base/globals.h"
#include "harness.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmFoodCategories.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmMealSave.h"
#include "nutrition/frmMoveFood.h"
#include "platform/chart/chart.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/entrymodel.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Script = std::function<void(frmFoods*)>;

constexpr int SugarRow = 10;  // grid row of the sugar (RDA 50 g)
constexpr int CaffeineRow = 11;  // RDA 0

// Every test signs in a fresh athlete and creates the main window before any dialog opens.
// TearDown empties the globals PassedText and NameDialogMode so that one test's values do not
// reach the next.
class FoodsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        signIn(addAthlete("Ann"));
        frmMain::instance();
    }
    void TearDown() override {
        PassedText.clear();
        NameDialogMode.clear();
        AppTest::TearDown();
    }
    // The library opened from the main window's menu; `script` works in it.
    void openLibrary(const Script& script) {
        // The responder is queued before the menu action fires, because the library opens modally.
        // The action must exist and be enabled.
        responders.expectModal("frmFoods", [script](QDialog* d) {
            auto* f = static_cast<frmFoods*>(d);
            script(f);
            f->close();
            return int(QDialog::Accepted);
        });
        QAction* item = frmMain::instance()->findChild<QAction*>("itemFoods");
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
    }
    // Records a failure but goes on when the category is missing, so later checks still run.
    static void chooseCategory(frmFoods* f, const QString& name) {
        for (int i = 0; i < f->cboGroups->listCount(); ++i)
            if (f->cboGroups->list(i) == name) return f->cboGroups->setListIndex(i);
        ADD_FAILURE() << "no category " << name.toStdString();
    }
    // Index of the first entry whose first TAB field is `name`, or -1.
    static int entryOf(lists::ListBox* list, const QString& name) {
        for (int i = 0; i < list->listCount(); ++i)
            if (list->list(i).section('\t', 0, 0) == name) return i;
        return -1;
    }
    static void chooseFood(frmFoods* f, const QString& name) {
        const int i = entryOf(f->lstFoods, name);
        ASSERT_GE(i, 0) << name.toStdString();
        f->lstFoods->setListIndex(i);
    }
    static QStringList entries(lists::ComboBox* list) {
        QStringList all;
        for (int i = 0; i < list->listCount(); ++i) all << list->list(i);
        return all;
    }
    static QStringList names(lists::ListBox* list) {
        QStringList all;
        for (int i = 0; i < list->listCount(); ++i) all << list->list(i).section('\t', 0, 0);
        return all;
    }
    // Reads value 1 of series 1, 2 and 3; the tests compare these in the order carbs, fat,
    // protein.
    static std::array<double, 3> pie(chart::Chart* c) { return {c->value(1, 1), c->value(2, 1), c->value(3, 1)}; }
    // Types into a grid cell as the user does: the edit ends with a change.
    static void editCell(frmFoods* f, int col, int row, const QString& text) {
        // Setting the text alone is not enough: emitting editMode with its last argument true
        // makes the form handle the cell as an edit that changed.
        f->SS1->setText(col, row, text);
        emit f->SS1->editMode(col, row, 0, true);
    }
    // Adds a library food of amount 1 with the given macros and returns its Food_ID.
    qint64 addFood(qint64 group, const QString& name, double calories, double protein = 0, double fat = 0,
                   double carbs = 0, const QString& measure = "cup") {
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, calories, protein, Fat, Carbs) "
                    "VALUES (?, ?, 1, ?, ?, ?, ?, ?)",
                    {group, name, measure, calories, protein, fat, carbs});
        return MainDb.lastInsertId();
    }
    // The food with the lowest Food_ID of that name, or nothing when no row has it.
    std::optional<nutrition::LibraryFood> stored(const QString& name) {
        const QVariant id = MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ? ORDER BY Food_ID", {name});
        if (!id.isValid()) return std::nullopt;
        return nutrition::loadFoodById(MainDb, id.toLongLong());
    }
    // Queues an Ok answer to the next message whose text contains `part`.
    void expectInfo(const QString& part) { responders.expectMessage(part, msg::Ok); }
};

}  // namespace

// Text left in PassedText must not become the library's name. After the menu opens the library,
// PassedText is empty.
TEST_F(FoodsTest, OpeningShowsTheFirstFoodsCategoryAndEveryMeasure) {
    PassedText = "left from before";  // the menu item starts with no name
    openLibrary([](frmFoods* f) {
        EXPECT_EQ(f->lblFoods->text(), "Foods");
        EXPECT_EQ(f->cboGroups->listIndex(), 0);
        EXPECT_EQ(f->cboGroups->text(), " My Favorites");
        EXPECT_EQ(f->cboGroups->listCount(), 15);
        EXPECT_EQ(f->txtFood->text(), "");
        EXPECT_FALSE(f->cmdSave->isEnabled());
        // 15 categories, 26 measures with weights first, and a 36-row grid whose fourth column
        // holds the RDA: "50 g" for sugar and nothing for caffeine.
        EXPECT_EQ(f->cboMeasure->listCount(), 26);  // every unit but distances
        EXPECT_EQ(f->cboMeasure->list(0), "g");      // weights first, then volumes
        EXPECT_EQ(f->SS1->maxRows(), 36);
        EXPECT_EQ(f->SS1->text(1, 1), "Protein (g)");
        EXPECT_EQ(f->SS1->text(4, SugarRow), "50 g");
        EXPECT_EQ(f->SS1->text(4, CaffeineRow), "");

        // The foods of a category are sorted without regard to case.
        chooseCategory(f, "Fruits");
        const QStringList fruits = names(f->lstFoods);
        EXPECT_FALSE(fruits.isEmpty());
        EXPECT_TRUE(std::is_sorted(fruits.begin(), fruits.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }));
        // The Menus type switches the category list to its two groups and chooses the first.
        f->cmdFoodType[1]->click();
        EXPECT_EQ(f->lblFoods->text(), "Menus");
        EXPECT_EQ(entries(f->cboGroups), QStringList({"Fast Food", "Restaurants"}));
        EXPECT_EQ(f->cboGroups->listIndex(), 0);
        EXPECT_TRUE(f->lstFoods->listCount() > 0);
    });
    EXPECT_TRUE(PassedText.isEmpty());
}

// Pear: 100 kcal with 5/2/10 g gives 20 + 18 + 40 = 78 macro kcal. That is carbs 51.3 → 51, fat
// 23.1 → 23 and protein 25.6 → 26. txtData[1] shows the calories and txtData[0] the points.
TEST_F(FoodsTest, LoadingAFoodShowsItsValuesPieAndPercentages) {
    addFood(7, "Test pear", 100, 5, 2, 10, "medium");
    MainDb.exec("UPDATE foods SET Sugar = 25, Caffeine = 3, Fiber = 0, points = 2 WHERE Name = 'Test pear'");
    addFood(7, "Test water", 0, 5, 0, 0);
    addFood(7, "Test mystery", 10, 0, 0, 2, "handful");
    openLibrary([](frmFoods* f) {
        chooseCategory(f, "Fruits");
        chooseFood(f, "Test pear");
        EXPECT_EQ(f->txtFood->text(), "Test pear");
        EXPECT_EQ(f->txtAmount->value(), 1);
        EXPECT_EQ(f->cboMeasure->text(), "medium");
        EXPECT_EQ(entries(f->cboMeasure).first(), "each");  // only the units of its kind
        EXPECT_FALSE(entries(f->cboMeasure).contains("g"));
        EXPECT_EQ(f->txtData[1]->value(), 100);
        EXPECT_EQ(f->txtData[0]->value(), 2);
        EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{51, 23, 26}));  // 78 macro calories
        // Column 2 is the amount and column 3 the percent of RDA: sugar 25 of 50 → 50. A fiber
        // amount of 0 shows with no percent, caffeine has no RDA, and an unknown sodium leaves
        // both cells empty.
        EXPECT_EQ(f->SS1->text(2, SugarRow), "25");
        EXPECT_EQ(f->SS1->text(3, SugarRow), "50");
        EXPECT_EQ(f->SS1->text(2, 4), "0");      // fiber 0: no percentage
        EXPECT_EQ(f->SS1->text(3, 4), "");
        EXPECT_EQ(f->SS1->text(3, CaffeineRow), "");  // no RDA
        EXPECT_EQ(f->SS1->text(2, 5), "");       // sodium unknown
        EXPECT_FALSE(f->cmdSave->isEnabled());
        EXPECT_TRUE(f->cmdMove->isEnabled());
        EXPECT_TRUE(f->cmdDelete->isEnabled());

        // Calories of 0 give an empty pie even though the water has 5 g protein.
        chooseFood(f, "Test water");  // no calories: an empty pie
        EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{0, 0, 0}));
        // A measure no unit kind lists leaves the measure list empty with nothing chosen.
        chooseFood(f, "Test mystery");  // a measure the units do not list
        EXPECT_EQ(f->cboMeasure->listCount(), 0);
        EXPECT_EQ(f->cboMeasure->listIndex(), -1);

        // A food deleted meanwhile empties the editor and turns its buttons off.
        MainDb.exec("DELETE FROM foods WHERE Name = 'Test pear'");
        // The row was deleted after the list was filled, so choosing it finds no food.
        chooseFood(f, "Test pear");
        EXPECT_EQ(f->txtFood->text(), "");
        EXPECT_EQ(f->lstFoods->listIndex(), -1);
        EXPECT_FALSE(f->cmdMove->isEnabled());
        EXPECT_FALSE(f->cmdDelete->isEnabled());
        EXPECT_FALSE(f->cmdSave->isEnabled());
    });
}

// The name filter drops the typed &, + and comma. Save is enabled once a name is typed.
TEST_F(FoodsTest, ANewFoodWithTheKilojouleConverterIsSavedIntoTheCategory) {
    openLibrary([this](frmFoods* f) {
        chooseCategory(f, "Vegetables");
        f->cmdNew->click();
        QTest::keyClicks(f->txtFood, "Kale,& crisps+");
        EXPECT_EQ(f->txtFood->text(), "Kale crisps");  // the name filter drops & + and the comma
        EXPECT_TRUE(f->cmdSave->isEnabled());

        // The amount is checked before the measure, one message per click.
        expectInfo("Please enter an amount.");  // before the measure
        f->cmdSave->click();
        f->txtAmount->setValue(2);
        expectInfo("Please select a measure.");
        f->cmdSave->click();
        f->cboMeasure->setListIndex(f->cboMeasure->findText("cup"));

        // The kJ button divides by 4.184: 418.4 → 100 and 1000 → 239.006 → 239.01.
        f->txtData[1]->setValue(418.4);
        f->cmdCalcKJ->click();
        EXPECT_EQ(f->txtData[1]->value(), 100);
        f->txtData[1]->setValue(1000);
        f->cmdCalcKJ->click();
        EXPECT_EQ(f->txtData[1]->value(), 239.01);

        // Typing an amount sets the percent and typing a percent sets the amount: sugar 25 g → 50
        // %, then 10 % → 5 g.
        editCell(f, 2, SugarRow, "25");
        EXPECT_EQ(f->SS1->text(3, SugarRow), "50");
        editCell(f, 3, SugarRow, "10");
        EXPECT_EQ(f->SS1->text(2, SugarRow), "5");
        // An amount of 0 gives 0 %. Caffeine has no RDA, so its percent is 0 and a typed percent
        // leaves the 80 as it was.
        editCell(f, 2, 1, "0");  // an amount of 0: 0 percent
        EXPECT_EQ(f->SS1->text(3, 1), "0");
        editCell(f, 2, CaffeineRow, "80");  // no RDA: 0 percent, and a typed one changes nothing
        EXPECT_EQ(f->SS1->text(3, CaffeineRow), "0");
        editCell(f, 3, CaffeineRow, "10");
        EXPECT_EQ(f->SS1->text(2, CaffeineRow), "80");

        // After saving, the new food is listed but not chosen, stays in the editor, and Save turns
        // off. It is stored in group 13 with the typed values, and a cell left empty is stored as
        // 0.
        expectInfo("Food saved.");
        f->cmdSave->click();
        EXPECT_FALSE(f->cmdSave->isEnabled());
        EXPECT_GE(entryOf(f->lstFoods, "Kale crisps"), 0);
        EXPECT_EQ(f->lstFoods->listIndex(), -1);
        EXPECT_EQ(f->txtFood->text(), "Kale crisps");  // still shown, nothing chosen

        const std::optional<nutrition::LibraryFood> kale = stored("Kale crisps");
        ASSERT_TRUE(kale);
        EXPECT_EQ(kale->groupId, 13);
        EXPECT_EQ(kale->row.amount, 2);
        EXPECT_EQ(kale->row.measure, "cup");
        EXPECT_EQ(kale->row.calories(), 239.01);
        EXPECT_EQ(kale->row.nutrient(SugarRow + 1), 5);
        EXPECT_EQ(kale->row.nutrients[std::size_t(CaffeineRow)], 80);
        EXPECT_EQ(kale->row.nutrients[2], 0);  // an empty cell is stored as 0

        // Saved again while nothing is chosen: a new food of a taken name.
        f->txtData[0]->setValue(3);
        // With nothing chosen, Save creates a new food, so a taken name is refused and the count
        // stays 1.
        expectInfo("This food exists in the database.  Please choose another name.");
        f->cmdSave->click();
        EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM foods WHERE Name = 'Kale crisps'").toInt(), 1);
    });
}

// Changing a chosen food's calories enables Save. Copy and Move then refuse until the food is
// saved.
TEST_F(FoodsTest, SavingAChosenFoodRewritesItsRowAndLoadsThePositionAgain) {
    addFood(7, "Aaa test apple", 50, 0, 0, 12);
    addFood(7, "Aab test apricot", 20, 0, 0, 5);
    openLibrary([this](frmFoods* f) {
        chooseCategory(f, "Fruits");
        chooseFood(f, "Aaa test apple");
        f->txtData[1]->setValue(55);
        EXPECT_TRUE(f->cmdSave->isEnabled());
        expectInfo("Please save this food before copying it.");
        f->cmdCopy->click();
        expectInfo("Please save this food before moving it.");
        f->cmdMove->click();

        // A name of only spaces is refused.
        f->txtFood->setText("   ");  // a blank name is refused for a chosen food too
        expectInfo("Please enter a name.");
        f->cmdSave->click();
        // A rename that moves the food down the list: the position then holds the next food.
        f->txtFood->setText("Aac test apple");
        // "Aac" sorts after "Aab". After the list is filled again, position 0 holds the apricot,
        // which is loaded into the editor with Save off.
        expectInfo("Food saved.");
        f->cmdSave->click();
        EXPECT_EQ(stored("Aac test apple")->row.calories(), 55);
        EXPECT_EQ(f->lstFoods->listIndex(), 0);
        EXPECT_EQ(f->txtFood->text(), "Aab test apricot");
        EXPECT_FALSE(f->cmdSave->isEnabled());
    });
}

// Two letters leave Search disabled. The words "breast chicken" may come in either order.
TEST_F(FoodsTest, SearchListsTheWholeLibraryAndSavesIntoTheFoodsOwnCategory) {
    addFood(nutrition::SavedMealsGroup, "Chicken breast picnic", 600);
    openLibrary([this](frmFoods* f) {
        f->txtSearch->setText("br");
        EXPECT_FALSE(f->cmdSearch->isEnabled());
        f->txtSearch->setText("breast chicken");
        ASSERT_TRUE(f->cmdSearch->isEnabled());
        // The search lists 4 foods from every group but the saved meals, none of them a chosen
        // category. Each line ends with the group's name and id.
        f->cmdSearch->click();
        EXPECT_EQ(f->cboGroups->listIndex(), -1);
        EXPECT_TRUE(f->searchView());
        EXPECT_EQ(f->lstFoods->listCount(), 4);  // never the saved meal
        // The search view keeps the list's headings and says what the list spans.
        EXPECT_FALSE(f->lstFoods->header()->isHidden());
        EXPECT_EQ(f->lstFoods->entries()->headerData(2, Qt::Horizontal).toString(), "Group");
        EXPECT_EQ(f->cboGroups->text(), "");
        EXPECT_EQ(f->cboGroups->placeholderText(), "Search All Groups");
        const int i = entryOf(f->lstFoods, "Chicken breast, meat only, roasted");
        ASSERT_GE(i, 0);
        EXPECT_TRUE(f->lstFoods->list(i).endsWith("\tMeat and Poultry\t11"));
        f->lstFoods->setListIndex(i);
        EXPECT_EQ(f->txtFood->text(), "Chicken breast, meat only, roasted");
        // Saving a food found by search keeps it in its own group (11) and stores the new points.
        f->txtData[0]->setValue(4);
        expectInfo("Food saved.");
        f->cmdSave->click();
        EXPECT_EQ(stored("Chicken breast, meat only, roasted")->groupId, 11);
        EXPECT_EQ(stored("Chicken breast, meat only, roasted")->row.points, 4);

        // Nothing found: the message, the list as it was, no category chosen.
        f->txtSearch->setText("zzz qqq");
        // When nothing is found, the message shows and the earlier results stay.
        expectInfo("Food not found.");
        f->cmdSearch->click();
        EXPECT_EQ(f->lstFoods->listCount(), 4);
        EXPECT_EQ(f->cboGroups->listIndex(), -1);
        // A new food needs a category.
        f->cmdNew->click();
        // In the search view no category is chosen, so a new food cannot be saved.
        f->txtFood->setText("Quinoa bowl");
        expectInfo("Please Select a Food Group before Saving.");
        f->cmdSave->click();
        EXPECT_FALSE(stored("Quinoa bowl"));
    });
}

// Two foods named "Test apple": the fruit (group 7) and one in group 12.
TEST_F(FoodsTest, CopyAndMoveWorkOnTheChosenFood) {
    const qint64 apple = addFood(7, "Test apple", 95, 0.5, 0.3, 25);
    addFood(12, "Test apple", 400);  // another food of the same name elsewhere
    openLibrary([this, apple](frmFoods* f) {
        chooseCategory(f, "Fruits");
        chooseFood(f, "Test apple");
        // The copy dialog offers Fast Food but not Desserts or Saved Meals, and CopyMode is set
        // while it is open. Clicking with no group chosen does nothing and the dialog stays.
        responders.expectModal("frmMoveFood", [this](QDialog* d) {
            auto* m = static_cast<frmMoveFood*>(d);
            const QStringList groups = entries(m->Combo1);
            EXPECT_TRUE(groups.contains("Fast Food"));
            EXPECT_FALSE(groups.contains("Desserts"));
            EXPECT_FALSE(groups.contains("Saved Meals"));
            EXPECT_TRUE(CopyMode);
            m->command1->click();  // no group chosen: nothing
            EXPECT_TRUE(m->isVisible());
            m->Combo1->setListIndex(m->Combo1->findText("Snacks and Sweets"));
            expectInfo("The food has been copied.");
            m->command1->click();
            return int(QDialog::Accepted);
        });
        // The copy lands in group 12 as "Test apple2", where a food of that name already exists.
        // It carries the fruit's 95 kcal and 25 g carbs, not the namesake's 400. CopyMode is
        // cleared afterwards.
        f->cmdCopy->click();
        EXPECT_FALSE(CopyMode);
        EXPECT_EQ(MoveFoodName, "Test apple");
        const std::optional<nutrition::LibraryFood> copy = stored("Test apple2");
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->groupId, 12);
        EXPECT_EQ(copy->row.calories(), 95);  // the fruit's values, not the namesake's
        EXPECT_EQ(copy->row.carbs(), 25);

        // A move asks; No leaves the food and the dialog as they were.
        responders.expectModal("frmMoveFood", [this](QDialog* d) {
            // A move asks for confirmation; No keeps the dialog open and the food in place.
            auto* m = static_cast<frmMoveFood*>(d);
            EXPECT_FALSE(CopyMode);
            m->Combo1->setListIndex(m->Combo1->findText("Fast Food"));
            responders.expectMessage("permanently move Test apple to the group Fast Food?", msg::No);
            m->command1->click();
            EXPECT_TRUE(m->isVisible());
            responders.expectMessage("permanently move Test apple", msg::Yes);
            expectInfo("The food has been moved.");
            m->command1->click();
            return int(QDialog::Accepted);
        });
        // After Yes the fruit is in group 30, MoveFoodName reads "complete", and the Fruits list
        // no longer holds it. The namesake in group 12 is untouched.
        f->cmdMove->click();
        EXPECT_EQ(MoveFoodName, "complete");
        EXPECT_EQ(nutrition::loadFoodById(MainDb, apple)->groupId, 30);
        EXPECT_EQ(entryOf(f->lstFoods, "Test apple"), -1);  // the category's foods listed again
        EXPECT_EQ(f->cboGroups->text(), "Fruits");
        EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM foods WHERE Name = 'Test apple' AND Group_ID = 12").toInt(), 1);
    });
}

// No on the delete question keeps the food and the editor. Yes removes only that food, shortens
// the list by one and empties the editor.
TEST_F(FoodsTest, DeleteAsksFirstAndRemovesOnlyTheFood) {
    addFood(7, "Test plum", 30);
    openLibrary([this](frmFoods* f) {
        chooseCategory(f, "Fruits");
        const int count = f->lstFoods->listCount();
        chooseFood(f, "Test plum");
        responders.expectMessage("Delete this food?", msg::No);
        f->cmdDelete->click();
        EXPECT_TRUE(stored("Test plum"));
        EXPECT_EQ(f->txtFood->text(), "Test plum");
        responders.expectMessage("Delete this food?", msg::Yes);
        f->cmdDelete->click();
        EXPECT_FALSE(stored("Test plum"));
        EXPECT_EQ(f->lstFoods->listCount(), count - 1);
        EXPECT_EQ(f->txtFood->text(), "");
        EXPECT_FALSE(f->cmdDelete->isEnabled());
    });
}

// ---- the food categories

TEST_F(FoodsTest, CategoriesAreAddedOncePerTypeAndDeletedWithTheirFoods) {
    // The four category types, with Foods first. Add and Delete start disabled.
    addFood(nutrition::SavedMealsGroup, "Sunday brunch", 700);
    responders.expectModal("frmFoodCategories", [this](QDialog* d) {
        auto* c = static_cast<frmFoodCategories*>(d);
        EXPECT_EQ(entries(c->cboType), QStringList({"Foods", "Menus", "Recipes", "Meals"}));
        EXPECT_EQ(c->cboType->text(), "Foods");
        EXPECT_EQ(c->lstGroups->list(0), " My Favorites");
        EXPECT_FALSE(c->cmdAdd->isEnabled());
        EXPECT_FALSE(c->cmdDel->isEnabled());

        // A name already used under the same type is refused without regard to case. A new name is
        // appended, the box is emptied and Add turns off.
        c->txtGroup->setText("fruits");
        expectInfo("This food group already exists.");
        c->cmdAdd->click();
        c->txtGroup->setText("Grandma's");
        expectInfo("Food Group Added.");
        c->cmdAdd->click();
        EXPECT_EQ(c->txtGroup->text(), "");
        EXPECT_FALSE(c->cmdAdd->isEnabled());
        EXPECT_EQ(c->lstGroups->list(c->lstGroups->listCount() - 1), "Grandma's");

        // The same name under another type is a category of its own.
        c->cboType->setListIndex(1);
        // "Fruits" can be added under Menus because the check is made per type.
        c->txtGroup->setText("Fruits");
        expectInfo("Food Group Added.");
        c->cmdAdd->click();
        const int menuFruits = c->lstGroups->listCount() - 1;
        // A food is put into the new Menus group to show that deleting a group deletes its foods.
        // No keeps 3 groups; Yes leaves 2, and the Foods Fruits group (id 7) keeps its foods.
        const qint64 menuFruitsId = c->lstGroups->itemData(menuFruits);
        MainDb.exec("INSERT INTO foods (Group_ID, Name) VALUES (?, 'Fruit cup')", {menuFruitsId});
        c->lstGroups->setListIndex(menuFruits);
        EXPECT_TRUE(c->cmdDel->isEnabled());
        responders.expectMessage("Delete this food group and all associated foods?", msg::No);
        c->cmdDel->click();
        EXPECT_EQ(c->lstGroups->listCount(), 3);
        responders.expectMessage("Delete this food group and all associated foods?", msg::Yes);
        c->cmdDel->click();
        EXPECT_EQ(c->lstGroups->listCount(), 2);
        EXPECT_FALSE(c->cmdDel->isEnabled());
        EXPECT_FALSE(MainDb.scalar("SELECT 1 FROM foods WHERE Name = 'Fruit cup'").isValid());
        EXPECT_TRUE(MainDb.scalar("SELECT 1 FROM food_groups WHERE \"Group\" = 'Fruits' AND Group_ID = 7").isValid());
        EXPECT_GT(MainDb.scalar("SELECT count(*) FROM foods WHERE Group_ID = 7").toInt(), 0);

        // The saved meals stay; the last category of a type stays.
        c->cboType->setListIndex(3);
        // Meals has one category, so deleting it is refused. After a second Meals category is
        // added, the first entry is refused because it holds the saved meals, and Sunday brunch
        // stays.
        c->lstGroups->setListIndex(0);
        expectInfo("You must have at least one category");
        c->cmdDel->click();
        MainDb.exec("INSERT INTO food_groups (\"Group\", \"Type\") VALUES ('Picnics', 'Meals')");
        c->cboType->setListIndex(3);
        c->lstGroups->setListIndex(0);
        expectInfo("holds the saved meals");
        c->cmdDel->click();
        EXPECT_TRUE(MainDb.scalar("SELECT 1 FROM foods WHERE Name = 'Sunday brunch'").isValid());
        // A recipe category that holds recipes stays.
        MainDb.exec("INSERT INTO recipe_titles (Recipe_name, Category) VALUES ('Pancakes', 40)");
        // The recipe category with id 40 holds a recipe, so it cannot be deleted and the Recipes
        // list keeps its 4 entries.
        c->cboType->setListIndex(2);
        c->lstGroups->setListIndex(0);
        expectInfo("still holds recipes");
        c->cmdDel->click();
        EXPECT_EQ(c->lstGroups->listCount(), 4);
        c->close();
        return int(QDialog::Accepted);
    });
    QAction* item = frmMain::instance()->findChild<QAction*>("itmFoodCategories");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
}

// ---- the name prompt

TEST_F(FoodsTest, TheNamePromptRefusesASavedMealsNameAndReturnsItTrimmed) {
    // Sunday brunch is a saved meal. Pancakes is a food in group 40, which the prompt must not
    // treat as a meal.
    addFood(nutrition::SavedMealsGroup, "Sunday brunch", 700);
    addFood(40, "Pancakes", 300);  // a recipe's food: not a saved meal

    struct Mode {
        const char* mode;
        const char* caption;
        const char* label;
    } modes[] = {{"workout", "New Workout", "Workout Name"},
                 {"recipe", "New Recipe", "Recipe Name"},
                 {"foods", "New Food Group", "Food Group"},
                 {"Recipe", "Save Meal", "Meal Name"}};
    // Each mode sets the title and label. The mode is matched with case, so "Recipe" gives Save
    // Meal while "recipe" gives New Recipe. Cancel leaves NameDialogMode and PassedText empty.
    for (const Mode& m : modes) {
        NameDialogMode = m.mode;
        responders.expectModal("frmMealSave", [m](QDialog* d) {
            auto* p = static_cast<frmMealSave*>(d);
            EXPECT_EQ(p->windowTitle(), m.caption);
            EXPECT_EQ(p->lblName->text(), m.label);
            p->cmdCancel->click();
            return int(QDialog::Rejected);
        });
        frmMealSave::showModal();
        EXPECT_EQ(NameDialogMode, "");
        EXPECT_EQ(PassedText, "");
    }

    NameDialogMode = "recipe";
    responders.expectModal("frmMealSave", [this](QDialog* d) {
        auto* p = static_cast<frmMealSave*>(d);
        EXPECT_FALSE(p->cmdAdd->isEnabled());
        // The filter drops # and &. Add is enabled only while there is text, and the field takes
        // at most 50 characters.
        QTest::keyClicks(p->txtMealName, "a#&");
        EXPECT_EQ(p->txtMealName->text(), "a");
        EXPECT_TRUE(p->cmdAdd->isEnabled());
        p->txtMealName->clear();
        EXPECT_FALSE(p->cmdAdd->isEnabled());
        EXPECT_EQ(p->txtMealName->maxLength(), 50);
        // The name is trimmed and compared without regard to case against the saved meals, so "
        // sunday BRUNCH " is refused. The dialog stays open with the text as typed.
        p->txtMealName->setText("  sunday BRUNCH ");
        expectInfo("Meal already exists, please choose another name.");
        p->cmdAdd->click();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->txtMealName->text(), "  sunday BRUNCH ");
        // A recipe food's name is accepted. The trimmed name is returned in both PassedText and
        // NameDialogMode.
        p->txtMealName->setText("  Pancakes ");  // only a recipe's name
        p->cmdAdd->click();
        EXPECT_FALSE(p->isVisible());
        return int(QDialog::Accepted);
    });
    frmMealSave::showModal();
    EXPECT_EQ(PassedText, "Pancakes");
    EXPECT_EQ(NameDialogMode, "Pancakes");

    // The close box is Cancel.
    PassedText = "stale";
    // Closing with a name typed acts as Cancel and clears the stale PassedText and the mode.
    responders.expectModal("frmMealSave", [](QDialog* d) {
        static_cast<frmMealSave*>(d)->txtMealName->setText("Lunch o'clock");
        d->close();
        return int(QDialog::Rejected);
    });
    frmMealSave::showModal();
    EXPECT_EQ(PassedText, "");
    EXPECT_EQ(NameDialogMode, "");
}
