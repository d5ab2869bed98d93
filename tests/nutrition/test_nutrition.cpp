// The nutrition log and the change-amount dialog, driven as a user drives them.

#include "base/forms.h"
#include "base/globals.h"
#include "harness.h"
#include "nutrition/frmChangeAmt.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "nutrition/nutritionwindows.h"
#include "planner/frmSched2.h"
#include "platform/buttons/floodbar.h"
#include "platform/buttons/togglegroup.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/entrymodel.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The title check shows this is a Tuesday. DayText is the ISO form that GetLocalDate returns and
// that the rows' Date column holds.
const QDate Day(2026, 3, 10);
const QString DayText = "2026-03-10";

using Script = std::function<void(frmNutrition*)>;

// The athlete has a 2000-calorie target with shares of 20 protein, 30 fat and 50 carbs, six meal
// slots, and one weigh-in whose BMR the meter measures against.
class NutritionTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann");
        user = QString::number(userId);
        UserDb.exec("UPDATE User_Info SET TargetCals = 2000, protein = 20, Fat = 30, Carbs = 50, "
                    "personal_measurements = 'lbs' WHERE User_ID = ?",
                    {userId});
        // Breakfast, Lunch and Supper, at even indexes, get Show -1 and become the log's tabs; the
        // other slots get 0 and stay hidden. mealIds keeps each slot's row id for rows and tab
        // tags.
        const char* names[] = {"Breakfast", "Snack1", "Lunch", "Snack2", "Supper", "Snack3"};
        for (int i = 0; i < 6; ++i) {
            UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, ?, ?)",
                        {userId, names[i], i % 2 == 0 ? -1 : 0, i + 1});
            mealIds[names[i]] = UserDb.lastInsertId();
        }
        // This is the only weigh-in, so its BMR of 1400 is the meter's denominator unless a test
        // adds a later weigh-in.
        UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-01-05', 160, 1400)", {user});
    }
    void TearDown() override {
        // Globals that tests set, the popup runner and the Passed values, are cleared so one
        // test's leftovers cannot steer the next.
        frmNutrition::popupRunner = nullptr;
        ConnectWindows();  // a test may have replaced the log's openers
        StartMealName.clear();
        PassedFoodID.clear();
        PassedMealID.clear();
        PassedDate.clear();
        AppTest::TearDown();
    }

    // Signs in with the main window on screen and picks the day in the planner.
    frmSched2* signInToPlanner() {
        // The main window is shown and sized and frmOpen's Command1 is clicked. The loaded
        // planner's calendar is then set to Day, and the logs opened afterwards start on that day.
        frmMain* m = frmMain::instance();
        m->showNormal();
        m->resize(1100, 760);
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
        frmSched2* p = frmSched2::loadedPlanner();
        p->CalView->setValue(Day);
        return p;
    }
    // The log opened from the toolbar; `script` works in it, then it is closed.
    void openFromToolbar(const Script& script) {
        // The expectation must be queued before the toolbar click, because the click opens the log
        // modally.
        expectLog(script);
        frmMain::instance()->toolButton(4)->click();
    }
    void expectLog(const Script& script) {
        // The script runs while the log is open modally; closing it afterwards ends the modal
        // call.
        responders.expectModal("frmNutrition", [script](QDialog* d) {
            auto* f = static_cast<frmNutrition*>(d);
            script(f);
            f->close();
            return int(QDialog::Accepted);
        });
    }
    // Logs in the log without a planner: the window alone, on the planner's day.
    frmNutrition* openAlone() {
        // The modal is answered at once, so ShowNutrition returns and the test drives the
        // still-loaded log directly.
        signIn(userId);
        responders.expectModal("frmNutrition", [](QDialog*) { return int(QDialog::Accepted); });
        SetSelectedDay(Day);
        ShowNutrition();
        return frmNutrition::instance();
    }

    // ---- picking and adding foods
    static void chooseGroup(frmNutrition* f, const QString& group) {
        // Returning on a match leaves ADD_FAILURE to fire only when no entry matched.
        for (int i = 0; i < f->Combo1->listCount(); ++i)
            if (f->Combo1->list(i) == group) return f->Combo1->setListIndex(i);
        ADD_FAILURE() << "no group " << group.toStdString();
    }
    static void pickFood(frmNutrition* f, const QString& name) {
        for (int i = 0; i < f->list1->listCount(); ++i)
            if (f->list1->list(i).section('\t', 0, 0) == name) return f->list1->setListIndex(i);
        ADD_FAILURE() << "no food " << name.toStdString();
    }
    // Adds a library food; the change-amount dialog that follows gets `change`.
    void addFood(frmNutrition* f, const QString& group, const QString& name,
                 std::function<int(QDialog*)> change = cancel()) {
        chooseGroup(f, group);
        pickFood(f, name);
        ASSERT_TRUE(f->cmdAdd->isEnabled());
        responders.expectModal("frmChangeAmt", change);
        f->cmdAdd->click();
    }
    static std::function<int(QDialog*)> cancel() {
        return [](QDialog* d) {
            static_cast<frmChangeAmt*>(d)->cmdCancel->click();
            return int(QDialog::Rejected);
        };
    }
    // An empty measure leaves the dialog's own measure selected.
    static std::function<int(QDialog*)> changeTo(double amount, const QString& measure = {}) {
        return [=](QDialog* d) {
            auto* c = static_cast<frmChangeAmt*>(d);
            c->txtAmt->setValue(amount);
            if (!measure.isEmpty()) SelectListItem(c->cboMeasure, measure);
            c->cmdChange->click();
            return int(QDialog::Accepted);
        };
    }
    static void selectTab(frmNutrition* f, const QString& caption) {
        for (int t = 1; t <= f->Tab1->tabCount(); ++t)
            if (f->Tab1->tabCaption(t) == caption) return f->Tab1->setSelectedTab(t);
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }
    // List2 lines hold the food id first and the name second, as in "6\tTea\t...". -1 means no
    // line; the tests also pass -1 to setListIndex for no selection.
    static int lineOf(frmNutrition* f, const QString& name) {
        for (int i = 0; i < f->List2->listCount(); ++i)
            if (f->List2->list(i).section('\t', 1, 1) == name) return i;
        return -1;
    }
    static QStringList names(frmNutrition* f) {
        QStringList list;
        for (int i = 0; i < f->List2->listCount(); ++i) list << f->List2->list(i).section('\t', 1, 1);
        return list;
    }
    // Takes the first point of series 1 to 3. The goal pie shows {50, 30, 20} for the 50/30/20
    // carbs/fat/protein split, so the series run carbs, fat, protein.
    static std::array<double, 3> pie(chart::Chart* c) { return {c->value(1, 1), c->value(2, 1), c->value(3, 1)}; }

    // ---- rows
    db::Rows rows(const QString& where = "1", const db::Params& params = {}) {
        // The where text is pasted into the SQL while values are bound through params; rowid is
        // selected and ordered by, so rows come back in insertion order.
        return UserDb.select("SELECT *, rowid FROM daily_nutrition WHERE " + where + " ORDER BY rowid", params);
    }
    // Every row is one cup. Eaten foods get an empty type; the saved-meal rows in these tests pass
    // an empty date, meal 9999 and the saved meal's Food_ID as type. The rowid is returned for
    // later updates.
    qint64 logRow(const QString& date, qint64 mealId, qint64 foodId, const QString& name, double calories,
                  double protein = 0, double fat = 0, double carbs = 0, const QString& type = {}) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, "
                    "Measure, calories, protein, Fat, Carbs) VALUES (?, ?, ?, ?, ?, ?, 1, 'cup', ?, ?, ?, ?)",
                    {user, date, mealId, type, foodId, name, calories, protein, fat, carbs});
        return UserDb.lastInsertId();
    }
    qint64 foodId(const QString& name) {
        return MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {name}).toLongLong();
    }

    qint64 userId = 0;
    QString user;
    std::map<QString, qint64> mealIds;
};

}  // namespace

// ---- load

// What the log shows of the athlete and the library whatever the day.
QStringList athleteParts(frmNutrition* f) {
    // Collects the parts that do not depend on the day: tabs with their tags, food groups, grid
    // columns 1, 3 and 5 of every row with the header, and the goal pie's three shares.
    QStringList parts;
    for (int t = 1; t <= f->Tab1->tabCount(); ++t) parts << "tab " + f->Tab1->tabCaption(t) + "/" + f->Tab1->tabTag(t);
    for (int i = 0; i < f->Combo1->listCount(); ++i) parts << "group " + f->Combo1->list(i);
    for (int r = 0; r <= f->SS1->maxRows(); ++r)
        for (int c : {1, 3, 5}) parts << f->SS1->text(c, r);
    for (int s = 1; s <= 3; ++s) parts << "share " + QString::number(f->Chart3->value(s, 1));
    return parts;
}

// A spare log reads the athlete's settings and the library while the program
// is idle; opened after either file changed, it shows what a log built then shows.
TEST_F(NutritionTest, ASpareShowsWhatEitherFileHoldsWhenItOpens) {
    // The goal row is written before the loop, so the "no nutrient goal" case has a row to delete.
    UserDb.exec("INSERT INTO Nutrient_Goals (User_ID, protein, Fiber) VALUES (?, 120, 38)", {user});
    const struct {
        const char* written;
        std::function<void()> write;
    } cases[] = {
        {"nothing", [] {}},
        {"the athlete's meals, goals and targets",
         [this] {
             UserDb.exec("UPDATE setup_meals SET Show = 0 WHERE meal = 'Lunch'");
             UserDb.exec("UPDATE Nutrient_Goals SET protein = 90 WHERE User_ID = ?", {user});
             UserDb.exec("UPDATE User_Info SET TargetCals = 2400, Carbs = 40, Fat = 35, protein = 25 WHERE User_ID = ?",
                         {userId});
         }},
        {"no meal slot at all", [] { UserDb.exec("DELETE FROM setup_meals"); }},
        {"no nutrient goal", [] { UserDb.exec("DELETE FROM Nutrient_Goals"); }},
        {"the library's food groups",
         [] { MainDb.exec("INSERT INTO food_groups (\"Group\", \"Type\") VALUES ('Zesty Things', 'Foods')"); }},
    };
    // The cases run in order and their writes add up; after "no meal slot at all" every open has
    // no slots, which is why the final open shows one tab.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        signIn(userId);
        // The spare is built before the write, so its data predates the change. Matching it
        // against a freshly built log shows that opening the spare rereads both files.
        forms::keepSpares(true);
        forms::buildSpares();
        ASSERT_TRUE(FormSlot<frmNutrition>::hasSpare());
        c.write();
        frmNutrition* spare = openAlone();
        EXPECT_FALSE(FormSlot<frmNutrition>::hasSpare());  // the spare was opened
        const QStringList fromSpare = athleteParts(spare);
        spare->close();
        // Pending deferred deletions are delivered, so a window queued for deletion by the close
        // is gone before the next open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With spares off, the next openAlone builds a new log, which serves as the reference.
        forms::keepSpares(false);
        frmNutrition* fresh = openAlone();
        EXPECT_EQ(fromSpare, athleteParts(fresh));
        fresh->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmNutrition* last = openAlone();
    EXPECT_TRUE(athleteParts(last).contains("group Zesty Things"));
    EXPECT_EQ(last->Tab1->tabCount(), 1);
}


TEST_F(NutritionTest, LoadShowsTheGoalsTheShownMealsAndThePlannersDay) {
    // The goals row's protein of 120 loses to the profile's split below; its Chloride of 2300
    // fills row 37.
    UserDb.exec("INSERT INTO Nutrient_Goals (User_ID, protein, Fiber, Chloride) VALUES (?, 120, 38, 2300)", {user});
    frmNutrition* f = openAlone();
    EXPECT_EQ(f->windowTitle(), "Nutrition for Tuesday, March 10, 2026");
    EXPECT_EQ(f->GetLocalDate(), DayText);
    QStringList tabs;
    for (int t = 1; t <= f->Tab1->tabCount(); ++t) tabs << f->Tab1->tabCaption(t) + "/" + f->Tab1->tabTag(t);
    EXPECT_EQ(tabs, QStringList({"Breakfast/" + QString::number(mealIds["Breakfast"]),
                                 "Lunch/" + QString::number(mealIds["Lunch"]),
                                 "Supper/" + QString::number(mealIds["Supper"]), "Daily Totals/"}));
    EXPECT_EQ(f->Tab1->selectedTab(), 1);

    // The grid: one row per nutrient; goals from the record over the nutrient goals.
    ASSERT_EQ(f->SS1->maxRows(), 37);
    EXPECT_EQ(f->SS1->text(1, 0), "Nutrient");
    EXPECT_EQ(f->SS1->text(1, 2), "Protein (g)");
    EXPECT_EQ(f->SS1->cellType(1, 2), grid::CellType::Static);
    // Column 5 shows the RDA with its unit, and column 0, of width 0, holds the bare number.
    EXPECT_EQ(f->SS1->text(5, 2), "56 g");
    EXPECT_EQ(f->SS1->text(5, 12), "");  // caffeine has no RDA
    EXPECT_EQ(f->SS1->text(0, 2), "56");
    EXPECT_EQ(f->SS1->colWidth(0), 0);
    const QStringList goals = {f->SS1->text(3, 1), f->SS1->text(3, 2), f->SS1->text(3, 3), f->SS1->text(3, 4),
                               f->SS1->text(3, 5), f->SS1->text(3, 6), f->SS1->text(3, 37)};
    // Trace: 2000 calories. Protein is 20% of 2000 at 4 kcal per gram, 100 g, instead of the goals
    // row's 120. Fat is 30% at 9 kcal per gram, 66.67 g. Carbs are 50% at 4, 250 g. Fiber 38 and
    // chloride 2300 come from the goals row, and sodium has none.
    EXPECT_EQ(goals, QStringList({"2000", "100", "66.67", "250", "38", "", "2300"}));
    // Nothing is logged on Day, so every nutrient's amount column reads 0.
    for (int r = 1; r <= 37; ++r) EXPECT_EQ(f->SS1->text(2, r), "0") << r;

    // The goal pie holds the diet split; the other two are empty.
    EXPECT_EQ(pie(f->Chart3), (std::array<double, 3>{50, 30, 20}));
    EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{0, 0, 0}));
    for (chart::Chart* c : {f->Chart, f->Chart2, f->Chart3}) {
        ASSERT_TRUE(c->label("OnBar"));
        EXPECT_EQ(c->label("OnBar")->text(), "");
    }
    EXPECT_EQ(f->calmeter->floodPercent(), 0);
    EXPECT_EQ(f->Combo1->text(), "Search All Groups");
    EXPECT_EQ(f->list1->listCount(), 0);
    EXPECT_EQ(f->lblFoods->text(), "Foods");
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    EXPECT_FALSE(f->cmdChange->isEnabled());
    EXPECT_FALSE(f->cmdClear->isEnabled());
    EXPECT_FALSE(f->cmdSaveMeal->isEnabled());
    EXPECT_FALSE(f->cmdDelMeal->isVisible());
    // The windows of the log's buttons exist: they can be opened.
    EXPECT_TRUE(f->cmdGraph->isEnabled());
    EXPECT_TRUE(f->cmdPrint->isEnabled());
    f->txtSearch->setText("banana");
    EXPECT_TRUE(f->cmdSearch->isEnabled());
}

TEST_F(NutritionTest, ALoadThatFailsIsReportedAndClosesTheWindow) {
    // Losing a library table makes the load fail. The error text is shown, no modal follows, the
    // window is not left loaded and no row is written.
    MainDb.exec("DROP TABLE Nutrients");
    signIn(userId);
    SetSelectedDay(Day);
    responders.expectMessage("no such table");
    ShowNutrition();  // no modal window follows
    EXPECT_FALSE(frmNutrition::isLoaded());
    EXPECT_TRUE(rows().empty());
}

TEST_F(NutritionTest, LoadEdgeCasesOfTheAthletesRecord) {
    struct Case {
        const char* setup;
        QStringList tabs;
        QStringList goals;  // calories, protein
    } cases[] = {
        // Every slot hidden: every slot gets its tab.
        {"UPDATE setup_meals SET Show = 0",
         {"Breakfast", "Snack1", "Lunch", "Snack2", "Supper", "Snack3", "Daily Totals"},
         {"2000", "100"}},
        {"UPDATE User_Info SET TargetCals = 0", {"Breakfast", "Lunch", "Supper", "Daily Totals"}, {"0", "120"}},
        {"UPDATE User_Info SET TargetCals = NULL", {"Breakfast", "Lunch", "Supper", "Daily Totals"}, {"", "120"}},
        // No slot at all: only the whole day.
        {"DELETE FROM setup_meals", {"Daily Totals"}, {"2000", "100"}},
    };
    // The goals row's protein of 120 shows only when the target is 0 or NULL, as the second and
    // third cases expect; with 2000 calories the split's 100 g wins.
    UserDb.exec("INSERT INTO Nutrient_Goals (User_ID, protein) VALUES (?, 120)", {user});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        // Each case starts from a target of 2000 with the slots at odd positions shown. The DELETE
        // case comes last because nothing restores the slots.
        UserDb.exec("UPDATE User_Info SET TargetCals = 2000");
        UserDb.exec("UPDATE setup_meals SET Show = CASE WHEN \"Position\" % 2 = 1 THEN -1 ELSE 0 END");
        UserDb.exec(c.setup);
        frmNutrition* f = openAlone();
        QStringList tabs;
        for (int t = 1; t <= f->Tab1->tabCount(); ++t) tabs << f->Tab1->tabCaption(t);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(QStringList({f->SS1->text(3, 1), f->SS1->text(3, 2)}), c.goals);
        f->close();
    }
    // With no slot, a food cannot be added to the whole day.
    frmNutrition* f = openAlone();
    // Daily Totals is the only tab left, so it is the selected one.
    ASSERT_TRUE(f->dailyTotalsSelected());
    chooseGroup(f, "Fruits");
    pickFood(f, "Banana, raw");
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    responders.expectMessage("Please select a meal to add the food to.");
    // The handler is called directly because the button is disabled and a click on it does
    // nothing.
    f->cmdAdd_Click();
    EXPECT_TRUE(rows().empty());
}

TEST_F(NutritionTest, AGoalShareThatIsNullLeavesItsSliceAsItWas) {
    UserDb.exec("UPDATE User_Info SET protein = NULL WHERE User_ID = ?", {userId});
    frmNutrition* f = openAlone();
    // Protein is the third series, so its slice keeps the 0 it starts with.
    EXPECT_EQ(pie(f->Chart3), (std::array<double, 3>{50, 30, 0}));
}

TEST_F(NutritionTest, TheMenuKeepsTheLastMealAndTheToolbarStartsFromTheFirst) {
    signInToPlanner();
    // The menu opens the log on the tab named by StartMealName and keeps the name; the toolbar
    // clears it and opens on the first tab.
    StartMealName = "Supper";
    QString opened;
    expectLog([&](frmNutrition* f) { opened = f->Tab1->selectedCaption(); });
    frmMain::instance()->action("itmDailyNutrition")->trigger();
    EXPECT_EQ(opened, "Supper");
    EXPECT_EQ(StartMealName, "Supper");
    expectLog([&](frmNutrition* f) { opened = f->Tab1->selectedCaption(); });
    frmMain::instance()->toolButton(4)->click();
    EXPECT_EQ(opened, "Breakfast");
    EXPECT_TRUE(StartMealName.isEmpty());
    // A name that matches no tab leaves the first one, on the planner's day.
    StartMealName = "Elevenses";
    expectLog([&](frmNutrition* f) {
        opened = f->Tab1->selectedCaption();
        EXPECT_EQ(f->GetLocalDate(), DayText);
    });
    frmMain::instance()->action("itmDailyNutrition")->trigger();
    EXPECT_EQ(opened, "Breakfast");
}

// ---- the whole road of a new user

class NutritionRoad : public NutritionTest, public ::testing::WithParamInterface<std::tuple<const char*, double, double>> {};

TEST_P(NutritionRoad, SignInAddChangeStepAndDelete) {
    // The unit parameter sets the athlete's measurements. The planner shows the weight change in
    // that unit, with one expected value after three foods and one after a single food.
    const auto [unit, changeWithThree, changeWithOne] = GetParam();
    UserDb.exec("UPDATE User_Info SET personal_measurements = ? WHERE User_ID = ?", {QString(unit), userId});
    frmSched2* planner = signInToPlanner();
    const QString breakfast = QString::number(mealIds["Breakfast"]);
    const QString lunch = QString::number(mealIds["Lunch"]);

    // From the planner's Lunch item: the log opens on Lunch; chicken is added there.
    expectLog([&](frmNutrition* f) {
        EXPECT_EQ(f->Tab1->selectedCaption(), "Lunch");
        chooseGroup(f, "Meat and Poultry");
        pickFood(f, "Chicken breast, meat only, roasted");
        // The selected food's pie: 26.68 g protein, 3.07 g fat, no carbohydrate.
        EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{0, 21, 79}));
        addFood(f, "Meat and Poultry", "Chicken breast, meat only, roasted");
        EXPECT_EQ(names(f), QStringList({"Chicken breast, meat only, roasted"}));
        EXPECT_EQ(f->List2->listIndex(), 0);  // still selected after the dialog
        EXPECT_EQ(f->List2->list(0).section('\t', 2), "0.5 each\t141.9\t26.68\t3.07\t0\t0");
        EXPECT_EQ(f->calmeter->floodPercent(), 10);  // 141.9 of the BMR 1400
        EXPECT_EQ(f->calmeter->floodColor(), QColor(0, 255, 0));
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{0, 21, 79}));
        EXPECT_FALSE(f->cmdAdd->isEnabled());
        EXPECT_TRUE(f->cmdChange->isEnabled());
    });
    // Selecting Lunch among the planner's items and double-clicking it opens the log on that slot,
    // through the expectation queued above.
    for (int i = 0; i < planner->lstItems->listCount(); ++i)
        if (planner->lstItems->list(i) == "Lunch") planner->lstItems->setListIndex(i);
    emit planner->lstItems->dblClick();
    const db::Rows chicken = rows();
    ASSERT_EQ(chicken.size(), 1);
    // The checked columns are 0 user, 1 date, 2 meal id, 3 type (empty for an eaten food), 4
    // library food id, 7 measure and 9 calories.
    EXPECT_EQ(chicken.first().text(0), user);
    EXPECT_EQ(chicken.first().text(1), DayText);
    EXPECT_EQ(chicken.first().text(2), lunch);
    EXPECT_EQ(chicken.first().text(3), "");
    EXPECT_EQ(chicken.first().integer(4), foodId("Chicken breast, meat only, roasted"));
    EXPECT_EQ(chicken.first().text(7), "each");
    EXPECT_EQ(chicken.first().number(9), 141.9);

    // From the toolbar: the first meal; banana and milk for breakfast, the milk as 12 fl oz.
    openFromToolbar([&](frmNutrition* f) {
        EXPECT_EQ(f->Tab1->selectedCaption(), "Breakfast");
        EXPECT_TRUE(names(f).isEmpty());
        addFood(f, "Fruits", "Banana, raw");
        // Pie trace: 26.95 g carbs give 107.8 kcal, 0.39 g fat 3.51 and 1.29 g protein 5.16. Of
        // 116.47 kcal that rounds to 93, 3 and 4.
        EXPECT_EQ(f->List2->list(0).section('\t', 1), "Banana, raw\t1 medium\t105.02\t1.29\t0.39\t26.95\t0");
        EXPECT_EQ(f->SS1->text(2, 1), "105.02");
        // 105.02 of 2000 is 5.25%, which rounds to 5; the meter's 105.02 of 1400 is 7.5%, shown as
        // 8.
        EXPECT_EQ(f->SS1->text(4, 1), "5");  // of the RDA 2000
        EXPECT_EQ(f->calmeter->floodPercent(), 8);  // of the BMR 1400
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{93, 3, 4}));

        addFood(f, "Dairy and Eggs", "Milk, 2% fat", changeTo(12, "fl oz"));
        ASSERT_EQ(names(f), QStringList({"Banana, raw", "Milk, 2% fat"}));
        EXPECT_EQ(f->List2->list(1).section('\t', 2, 3), "12 fl oz\t183");
        // The grid shows the selected milk; meter and pie the whole breakfast.
        EXPECT_EQ(f->SS1->text(2, 1), "183");
        EXPECT_EQ(f->SS1->text(4, 1), "9");
        EXPECT_EQ(f->calmeter->floodPercent(), 21);  // 288.02 of 1400
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{59, 23, 18}));

        // The whole day: three foods, saved meals left out.
        selectTab(f, "Daily Totals");
        EXPECT_EQ(names(f), QStringList({"Chicken breast, meat only, roasted", "Banana, raw", "Milk, 2% fat"}));
        // 141.9 + 105.02 + 183 = 429.92; of the BMR 1400 that is 30.7%, shown as 31.
        EXPECT_EQ(f->SS1->text(2, 1), "429.92");
        EXPECT_EQ(f->calmeter->floodPercent(), 31);
        EXPECT_FALSE(f->cmdSaveMeal->isEnabled());
        f->List2->setListIndex(0);
        // On the whole day a food can be viewed but neither changed nor cleared.
        EXPECT_FALSE(f->cmdChange->isEnabled());
        EXPECT_FALSE(f->cmdClear->isEnabled());
        EXPECT_EQ(f->SS1->text(2, 1), "141.9");  // the clicked food's own values

        // A day back is empty; a day forward shows the day again.
        f->cmdDateminus->click();
        EXPECT_EQ(f->GetLocalDate(), "2026-03-09");
        EXPECT_TRUE(names(f).isEmpty());
        EXPECT_EQ(f->SS1->text(2, 1), "0");
        EXPECT_EQ(f->calmeter->floodPercent(), 0);
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{0, 0, 0}));
        f->cmdDatePlus->click();
        EXPECT_EQ(names(f).size(), 3);
        EXPECT_EQ(f->windowTitle(), "Nutrition for Tuesday, March 10, 2026");
    });
    const db::Rows milk = rows("Name = 'Milk, 2% fat'");
    ASSERT_EQ(milk.size(), 1);
    EXPECT_EQ(milk.first().text(2), breakfast);
    EXPECT_EQ(milk.first().number(6), 12);
    EXPECT_EQ(milk.first().text(7), "fl oz");
    EXPECT_EQ(milk.first().number(9), 183);
    // The protein column is compared within half a hundredth, since it holds a scaled floating
    // value.
    EXPECT_NEAR(milk.first().number(10), 12.075, 0.0051);
    // Back in the planner: the day's balance after the toolbar's log.
    EXPECT_EQ(planner->txtCalsIn->text(), "429.92");
    EXPECT_EQ(planner->txtCalsNet->text(), "970");
    EXPECT_EQ(planner->txtlbs->text().toDouble(), changeWithThree);
    EXPECT_EQ(planner->lblLbs->text(), unit);

    // Delete the banana, then the whole lunch.
    openFromToolbar([&](frmNutrition* f) {
        f->List2->setListIndex(lineOf(f, "Banana, raw"));
        ASSERT_TRUE(f->cmdClear->isEnabled());
        f->cmdClear->click();  // no question for one food
        EXPECT_EQ(names(f), QStringList({"Milk, 2% fat"}));
        EXPECT_FALSE(f->cmdClear->isEnabled());

        selectTab(f, "Lunch");
        f->List2->setListIndex(0);
        f->List2->setListIndex(-1);  // nothing selected: the whole meal
        // The meal is kept after an answer of 7, since one food is still listed; after an answer
        // of 6 the meal is emptied.
        responders.expectMessage("Delete all foods in this meal?", 7);
        f->cmdClear->click();
        EXPECT_EQ(names(f).size(), 1);
        f->List2->setListIndex(0);
        f->List2->setListIndex(-1);
        responders.expectMessage("Delete all foods in this meal?", 6);
        f->cmdClear->click();
        EXPECT_TRUE(names(f).isEmpty());
        EXPECT_EQ(f->calmeter->floodPercent(), 0);

        selectTab(f, "Daily Totals");
        EXPECT_EQ(names(f), QStringList({"Milk, 2% fat"}));
        EXPECT_EQ(f->SS1->text(2, 1), "183");
    });
    EXPECT_EQ(rows().size(), 1);
    // The last message shown was the delete question, whose title is "Action".
    EXPECT_EQ(responders.messages().back().title, "Action");
    EXPECT_EQ(planner->txtCalsIn->text(), "183");
    EXPECT_EQ(planner->txtlbs->text().toDouble(), changeWithOne);
}

INSTANTIATE_TEST_SUITE_P(Units, NutritionRoad,
                         ::testing::Values(std::make_tuple("lbs", 0.28, 0.35), std::make_tuple("kg", 0.13, 0.16)));

// ---- adding

TEST_F(NutritionTest, AddRefusesDuplicatesAndTheWholeDay) {
    // The logged name differs from the library's in case and spacing, yet adding Banana, raw to
    // the same meal is still refused.
    logRow(DayText, mealIds["Breakfast"], foodId("Banana, raw"), " banana, RAW ", 105);
    frmNutrition* f = openAlone();
    chooseGroup(f, "Fruits");
    pickFood(f, "Banana, raw");
    responders.expectMessage("You can't add duplicate foods to the same meal.  Try increasing the food amount.");
    f->cmdAdd->click();
    EXPECT_TRUE(f->cmdAdd->isEnabled());  // refused: as it was
    EXPECT_EQ(rows().size(), 1);

    // Another meal takes it.
    selectTab(f, "Supper");
    addFood(f, "Fruits", "Banana, raw", changeTo(2));
    // Two bananas: 2 times 105.02 is 210.04.
    EXPECT_EQ(rows("Meal_ID = ?", {mealIds["Supper"]}).first().number(9), 210.04);

    selectTab(f, "Daily Totals");
    pickFood(f, "Banana, raw");
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    responders.expectMessage("Please select a meal to add the food to.");
    f->cmdAdd_Click();
    EXPECT_EQ(rows().size(), 2);
    // The first message, the duplicate refusal, carries the title "Message".
    EXPECT_EQ(responders.messages().front().title, "Message");
}

TEST_F(NutritionTest, AddAddsToTheGridCellByCellAndAVanishedFoodAddsNothing) {
    // Food 900 in group 65 is what lists the saved meal under SSRibbon1[1]. Its row (meal 9999,
    // type "900") holds Nuts, with fiber set to 1.234 below.
    MainDb.exec("INSERT INTO foods (Food_ID, Group_ID, Name, amount, Measure) VALUES (900, 65, 'Snack', 1, 'serving')");
    const qint64 saved = logRow("", 9999, 10, "Nuts", 170, 6, 15, 6, "900");
    UserDb.exec("UPDATE daily_nutrition SET Fiber = 1.234 WHERE rowid = ?", {saved});
    frmNutrition* f = openAlone();
    // The grid shows 12.3 in a row: the Add rounds the sum to 2 places.
    f->SS1->setText(2, 5, "12.3");
    f->SSRibbon1[1]->click();
    f->list1->setListIndex(0);
    f->cmdAdd->click();
    // 12.3 + 1.234 = 13.534, shown as 13.53; against the fiber RDA of 38 that is 35.6%, shown as
    // 36.
    EXPECT_EQ(f->SS1->text(2, 5), "13.53");
    EXPECT_EQ(f->SS1->text(4, 5), "36");  // of the RDA 38

    // A food removed from the library since the list was filled adds nothing.
    f->SSRibbon1[0]->click();
    chooseGroup(f, "Fruits");
    pickFood(f, "Apple, raw, with skin");
    // The food leaves the library after being picked, so the list still shows it while the library
    // no longer has it.
    MainDb.exec("DELETE FROM foods WHERE Name = 'Apple, raw, with skin'");
    f->cmdAdd->click();
    EXPECT_EQ(names(f), QStringList({"Nuts"}));
    EXPECT_FALSE(f->cmdAdd->isEnabled());
    // Only the Nuts copy reaches a real meal; the meal-9999 template row is excluded.
    EXPECT_EQ(rows("Meal_ID <> 9999").size(), 1);
}

TEST_F(NutritionTest, SavedMealsAreAddedWholeAndDeletedFromTheLibrary) {
    MainDb.exec("INSERT INTO foods (Food_ID, Group_ID, Name, amount, Measure, calories) VALUES "
                "(900, 65, 'Brunch', 1, 'serving', 300), (901, 65, 'Brunch', 1, 'serving', 50)");
    logRow("", 9999, 10, "Egg", 70.555, 6, 5, 0.5, "900");
    logRow("", 9999, 11, "Toast", 80, 3, 1, 14, "900");
    logRow("", 9999, 12, "Jam", 50, 0, 0, 12, "901");
    frmNutrition* f = openAlone();
    f->SSRibbon1[1]->click();
    EXPECT_EQ(f->lblFoods->text(), "Meals");
    EXPECT_TRUE(f->cmdDelMeal->isVisible());
    EXPECT_FALSE(f->cmdDelMeal->isEnabled());
    EXPECT_EQ(f->Combo1->text(), "Saved Meals");
    ASSERT_EQ(f->list1->listCount(), 2);
    f->list1->setListIndex(0);
    EXPECT_TRUE(f->cmdAdd->isEnabled());
    EXPECT_TRUE(f->cmdDelMeal->isEnabled());
    EXPECT_EQ(f->Chart->value(1, 1), chart::Hole);  // a saved meal has no pie

    // Entry 900's two rows are copied into Breakfast on Day with their type emptied. 70.555 + 80 =
    // 150.555, shown as 150.56.
    f->cmdAdd->click();  // no amount dialog for a saved meal
    EXPECT_EQ(names(f), QStringList({"Egg", "Toast"}));
    EXPECT_EQ(f->List2->list(0).section('\t', 3, 3), "70.56");  // rounded on the line
    const db::Rows added = rows("Meal_ID = ?", {mealIds["Breakfast"]});
    ASSERT_EQ(added.size(), 2);
    EXPECT_EQ(added[0].text(3), "");
    EXPECT_EQ(added[0].text(1), DayText);
    EXPECT_EQ(added[0].number(9), 70.555);
    EXPECT_EQ(f->SS1->text(2, 1), "150.56");
    // After a saved meal is added no line stays selected, unlike after a single food.
    EXPECT_EQ(f->List2->listIndex(), -1);
    // Saved-meal rows never count as eaten.
    selectTab(f, "Daily Totals");
    EXPECT_EQ(names(f).size(), 2);
    EXPECT_EQ(f->SS1->text(2, 1), "150.56");

    f->list1->setListIndex(0);
    // An answer of 6 confirms. Food 900 leaves the library along with its two template rows; Jam's
    // 901 and the Breakfast copies remain.
    responders.expectMessage("Delete this meal from foods library?", 6);
    f->cmdDelMeal->click();
    EXPECT_EQ(f->list1->listCount(), 1);
    EXPECT_FALSE(f->cmdDelMeal->isEnabled());
    EXPECT_EQ(MainDb.scalar("SELECT group_concat(Food_ID) FROM foods WHERE Group_ID = 65").toString(), "901");
    EXPECT_EQ(rows("Meal_ID = 9999").size(), 1);
    EXPECT_EQ(rows("Meal_ID = ?", {mealIds["Breakfast"]}).size(), 2);  // eaten stays

    // Any other type hides the delete button and empties the food pie.
    f->SSRibbon1[2]->click();
    EXPECT_FALSE(f->cmdDelMeal->isVisible());
    EXPECT_EQ(f->lblFoods->text(), "Recipes");
    EXPECT_EQ(f->Combo1->text(), "Breakfasts");
    f->SSRibbon1[0]->click();
    EXPECT_EQ(f->Combo1->text(), "Search All Groups");
}

// ---- totals and the meter

TEST_F(NutritionTest, TheMeterMeasuresAgainstTheLatestBmrNotTheGoalOfTheGrid) {
    // The profile's target is 2000; the latest weigh-in's BMR 1400.5 makes the
    // meter's target the even 1400.
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-02-01', 158, 1400.5)", {user});
    struct Case {
        double calories;
        int percent;
        QColor colour;
        const char* rda;  // "% RDA" of the calories against the RDA 2000
    } cases[] = {{700, 50, QColor(0, 255, 0), "35"},     // 35 % of the goal 2000
                 {1050, 75, QColor(0, 255, 0), "52"},    // 52.5 to the even 52
                 {1400, 100, QColor(0, 255, 0), "70"},   // exactly the target
                 {1401, 100, QColor(255, 255, 0), "70"}, // over it, pct 100
                 {1526, 100, QColor(255, 255, 0), "76"}, // pct 109
                 {1554, 100, QColor(255, 0, 0), "78"}};  // pct 111
    int day = 0;
    // Each case gets its own Lunch row on consecutive days from Day, so cmdDatePlus steps through
    // the cases in order.
    for (const Case& c : cases) logRow(Day.addDays(day++).toString(Qt::ISODate), mealIds["Lunch"], 1, "Feast", c.calories);
    logRow(DayText, mealIds["Supper"], 2, "Soup", 700);
    frmNutrition* f = openAlone();
    selectTab(f, "Lunch");
    // The percent is calories over 1400, capped at 100. The colour is green up to exactly 1400,
    // yellow at 1401 and 1526 (109%), and red at 1554 (111%).
    for (const Case& c : cases) {
        EXPECT_EQ(f->calmeter->floodPercent(), c.percent) << c.calories;
        EXPECT_EQ(f->calmeter->floodColor(), c.colour) << c.calories;
        EXPECT_EQ(f->SS1->text(4, 1), c.rda) << c.calories;
        EXPECT_EQ(f->SS1->text(4, 12), "");  // caffeine: no RDA
        f->cmdDatePlus->click();
    }
    // The seventh day has no lunch.
    EXPECT_EQ(f->calmeter->floodPercent(), 0);  // no food: an empty bar
    // The whole day against the same target: 700 at lunch and 700 at supper.
    f->cboDate->setValue(Day);
    selectTab(f, "Daily Totals");
    // Lunch 700 plus supper 700 is 1400, exactly the target.
    EXPECT_EQ(f->calmeter->floodPercent(), 100);
    EXPECT_EQ(f->calmeter->floodColor(), QColor(0, 255, 0));

    // A later weigh-in without a BMR leaves the bar empty whatever was eaten,
    // the profile's target notwithstanding; so does an athlete without weigh-ins.
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES (?, '2026-03-01', 158)", {user});
    selectTab(f, "Lunch");
    // Selecting the tab again is enough for the meter to follow the new weigh-in.
    EXPECT_EQ(f->calmeter->floodPercent(), 0);
    UserDb.exec("DELETE FROM WeighIn WHERE User_ID = ?", {user});
    // A day forward and back reloads Day after the weigh-ins are gone.
    f->cmdDatePlus->click();
    f->cmdDateminus->click();
    EXPECT_EQ(f->calmeter->floodPercent(), 0);
}

// The grid's "Daily Goal" column shows the profile's target and the gram goals
// of its diet split on every road through the log, whatever the meter measures.
TEST_F(NutritionTest, TheGoalColumnShowsTheProfilesTargetOnEveryPath) {
    UserDb.exec("UPDATE User_Info SET TargetCals = 2400 WHERE User_ID = ?", {userId});
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-02-01', 167, 1568)", {user});
    logRow(DayText, mealIds["Lunch"], 1, "Feast", 900, 30, 20, 100);
    logRow(DayText, mealIds["Lunch"], 2, "Soup", 300, 10, 5, 40);
    frmNutrition* f = openAlone();
    auto goals = [f] {
        QStringList g;
        for (int r = 1; r <= 4; ++r) g << f->SS1->text(3, r);
        return g.join(' ');
    };
    const QString expected = "2400 120 80 300";  // 20 %, 30 % and 50 % of 2400
    EXPECT_EQ(goals(), expected) << "opening";
    selectTab(f, "Lunch");
    EXPECT_EQ(goals(), expected) << "choosing a meal";
    // 900 + 300 = 1200, and 1200 of 1568 is 76.5%, shown as 77.
    EXPECT_EQ(f->calmeter->floodPercent(), 77);  // 1200 of the BMR 1568, not 50 % of the goal
    // Feast is doubled through the dialog, then Soup is cleared with no question, being a single
    // food.
    f->List2->setListIndex(lineOf(f, "Feast"));
    EXPECT_EQ(goals(), expected) << "choosing a food";
    responders.expectModal("frmChangeAmt", changeTo(2));
    f->cmdChange->click();
    EXPECT_EQ(goals(), expected) << "changing an amount";
    f->List2->setListIndex(lineOf(f, "Soup"));
    f->cmdClear->click();
    EXPECT_EQ(names(f), QStringList({"Feast"}));
    EXPECT_EQ(goals(), expected) << "deleting a food";
    f->cmdDatePlus->click();
    EXPECT_EQ(goals(), expected) << "the next day";
    f->cboDate->setValue(Day);
    selectTab(f, "Daily Totals");
    EXPECT_EQ(goals(), expected) << "the whole day";
}

TEST_F(NutritionTest, TheListsClickShowsOneFoodAndAnUnknownValueStaysEmpty) {
    const qint64 row = logRow(DayText, mealIds["Breakfast"], 5, "Oats", 150, 5, 3, 27);
    UserDb.exec("UPDATE daily_nutrition SET Fiber = 4, Sodium = NULL, Iron = 1.5 WHERE rowid = ?", {row});
    logRow(DayText, mealIds["Breakfast"], 6, "Tea", 0);
    frmNutrition* f = openAlone();
    EXPECT_EQ(f->SS1->text(2, 6), "0");  // sodium: Null counts 0 in the meal
    EXPECT_TRUE(rows("Sodium IS NULL").size() == 2);  // and stays Null
    // The Tea line holds its id, name and amount with measure, then five zero values.
    EXPECT_EQ(f->List2->list(1), "6\tTea\t1 cup\t0\t0\t0\t0\t0");

    f->List2->setListIndex(0);
    EXPECT_EQ(f->SS1->text(2, 5), "4");
    EXPECT_EQ(f->SS1->text(2, 6), "");  // unknown for this food
    // 1.5 of 8 is 18.75%, which rounds to 19.
    EXPECT_EQ(f->SS1->text(4, 9), "19");  // iron 1.5 of 8
    // Trace: 27 g carbs give 108 kcal, 3 g fat 27 and 5 g protein 20. Of 155 kcal that is 70, 17
    // and 13.
    EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{70, 17, 13}));
    EXPECT_TRUE(f->cmdChange->isEnabled());
    EXPECT_TRUE(f->cmdClear->isEnabled());
    f->List2->setListIndex(1);  // no energy: an empty pie
    EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{0, 0, 0}));

    // The log's pop-up menu needs the meal clipboard.
    nutrition::nutritionWindows() = {};
    int shown = 0;
    frmNutrition::popupRunner = [&](QMenu*, const QPoint&) { ++shown; };
    f->List2_MouseDown(Qt::RightButton, {5, 5});
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(f->mnuCopy->isEnabled());
    bool copied = false;
    // With all four callbacks set the menu shows. Copy and Delete are enabled on a meal with
    // foods, and Paste only once mealCopied returns true.
    nutrition::nutritionWindows().copyMeal = [] {};
    nutrition::nutritionWindows().pasteMeal = [] {};
    nutrition::nutritionWindows().deleteMeal = [] {};
    nutrition::nutritionWindows().mealCopied = [&] { return copied; };
    f->List2_MouseDown(Qt::RightButton, {5, 5});
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f->mnuCopy->isEnabled());
    EXPECT_TRUE(f->mnuDelete->isEnabled());
    EXPECT_FALSE(f->mnuPaste->isEnabled());
    copied = true;
    // Supper has no food, so there is nothing to copy, but pasting is allowed once a meal was
    // copied.
    selectTab(f, "Supper");
    f->List2_MouseDown(Qt::RightButton, {5, 5});
    EXPECT_FALSE(f->mnuCopy->isEnabled());
    EXPECT_TRUE(f->mnuPaste->isEnabled());
    selectTab(f, "Daily Totals");
    f->List2_MouseDown(Qt::RightButton, {5, 5});
    EXPECT_EQ(shown, 2);  // never on the whole day
}

TEST_F(NutritionTest, ADoubleClickChangesTheAmountAndAVanishedRowKeepsTheLine) {
    logRow(DayText, mealIds["Breakfast"], 5, "Oats", 150, 5, 3, 27);
    frmNutrition* f = openAlone();
    f->List2->setListIndex(0);
    responders.expectModal("frmChangeAmt", [](QDialog* d) {
        // PassedText carries the selected line and PassedDate the day in m/d/yyyy form.
        EXPECT_EQ(PassedText, "5\tOats\t1 cup\t150\t5\t3\t27\t0");
        EXPECT_EQ(PassedDate, "3/10/2026");
        return changeTo(0.5)(d);
    });
    emit f->List2->dblClick();
    // Halving gives 150 to 75, 5 to 2.5, 3 to 1.5 and 27 to 13.5, with the last field left empty.
    EXPECT_EQ(f->List2->list(0), "5\tOats\t0.5 cup\t75\t2.5\t1.5\t13.5\t");
    EXPECT_EQ(f->calmeter->floodPercent(), 5);  // 75 of the BMR 1400

    // The row vanishes under the open log. The change then empties PassedText, the line keeps its
    // amount and the meter reads 0.
    UserDb.exec("DELETE FROM daily_nutrition");
    responders.expectModal("frmChangeAmt", changeTo(2));
    f->cmdChange->click();
    EXPECT_TRUE(PassedText.isEmpty());
    EXPECT_EQ(f->List2->list(0).section('\t', 2, 2), "0.5 cup");
    EXPECT_EQ(f->calmeter->floodPercent(), 0);
}

// ---- the change-amount dialog on its own

TEST_F(NutritionTest, ChangeAmountDialog) {
    signIn(userId);
    const qint64 row = logRow(DayText, mealIds["Lunch"], 5, "Juice", 110, 0.125, 0, 26);
    // Fills the globals the dialog reads; by default the meal is Lunch and the date 3/10/2026.
    auto open = [&](const QString& line, const QString& date = "3/10/2026", const QString& meal = {}) {
        PassedText = line;
        PassedFoodID = "5";
        PassedMealID = meal.isEmpty() ? QString::number(mealIds["Lunch"]) : meal;
        PassedDate = date;
    };
    auto stored = [&](const char* column) {
        return UserDb.scalar(QString("SELECT %1 FROM daily_nutrition WHERE rowid = ?").arg(column), {row});
    };

    // Nothing changed: closed, nothing written, the caller's line kept.
    open("5\tJuice\t1 cup\t110");
    responders.expectModal("frmChangeAmt", [this](QDialog* d) {
        auto* c = static_cast<frmChangeAmt*>(d);
        EXPECT_EQ(c->lblFood->text(), "Juice");
        EXPECT_EQ(c->lblAmount->text(), "1");
        EXPECT_EQ(c->lblMeasure->text(), "cup");
        EXPECT_EQ(c->txtAmt->value(), 1);
        QStringList units;
        for (int i = 0; i < c->cboMeasure->listCount(); ++i) units << c->cboMeasure->list(i);
        // A cup gets the list of volume measures, with cup selected.
        EXPECT_EQ(units, QStringList({"ml", "tsp", "tbsp", "fl oz", "cup", "pint", "quart", "gallon", "l"}));
        EXPECT_EQ(c->cboMeasure->text(), "cup");
        c->txtAmt->setValue(0);
        EXPECT_FALSE(c->cmdChange->isEnabled());
        // Amounts below 0 or too large are refused with the range, and nothing is written.
        for (const QString& bad : {QStringLiteral("-2"), QStringLiteral("100001"), QString(400, u'9')}) {
            c->txtAmt->setText(bad);
            EXPECT_TRUE(c->cmdChange->isEnabled());
            responders.expectMessage("New Amount takes a number from 0 to 100000.");
            c->cmdChange->click();
            EXPECT_TRUE(responders.allUsed());
            EXPECT_TRUE(c->isVisible());
        }
        c->txtAmt->setValue(1);
        c->cmdChange->click();
        EXPECT_FALSE(c->isVisible());
        return int(QDialog::Accepted);
    });
    frmChangeAmt::showModal();
    // Confirming an unchanged amount writes nothing and keeps the caller's line.
    EXPECT_EQ(PassedText, "5\tJuice\t1 cup\t110");
    EXPECT_EQ(stored("calories").toDouble(), 110);

    // 1 cup to 2 cups doubles every value, rounded to 2 places.
    responders.expectModal("frmChangeAmt", changeTo(2));
    frmChangeAmt::showModal();
    EXPECT_EQ(stored("amount").toDouble(), 2);
    EXPECT_EQ(stored("calories").toDouble(), 220);
    EXPECT_EQ(stored("protein").toDouble(), 0.25);
    // The ratio is 2: 110 becomes 220, 0.125 becomes 0.25 and 26 becomes 52.
    EXPECT_TRUE(PassedText.startsWith("5\tJuice\t2 cup\t220\t0.25\t0\t52\t\t"));

    // A measure the units do not list: no choice, and the measure stays.
    UserDb.exec("UPDATE daily_nutrition SET amount = 1, Measure = 'glass', calories = 100 WHERE rowid = ?", {row});
    open("5\tJuice\t1 glass\t100");
    responders.expectModal("frmChangeAmt", [](QDialog* d) {
        EXPECT_EQ(static_cast<frmChangeAmt*>(d)->cboMeasure->listCount(), 0);
        return changeTo(3)(d);
    });
    frmChangeAmt::showModal();
    EXPECT_EQ(stored("Measure").toString(), "glass");
    // 100 calories times 3 gives 300.
    EXPECT_EQ(stored("calories").toDouble(), 300);

    // An original amount of 0: one message, nothing written.
    UserDb.exec("UPDATE daily_nutrition SET amount = 0 WHERE rowid = ?", {row});
    open("5\tJuice\t0 glass\t300");
    responders.expectModal("frmChangeAmt", [this](QDialog* d) {
        responders.expectMessage("must both be greater than 0");
        changeTo(2)(d);
        EXPECT_TRUE(d->isVisible());
        static_cast<frmChangeAmt*>(d)->cmdCancel->click();
        return int(QDialog::Rejected);
    });
    frmChangeAmt::showModal();
    EXPECT_EQ(stored("amount").toDouble(), 0);
    EXPECT_EQ(stored("calories").toDouble(), 300);
    EXPECT_EQ(PassedText, "5\tJuice\t0 glass\t300");

    // A food of a saved meal: found by the meal's key, whatever the day.
    const qint64 saved = logRow("", 9999, 5, "Juice", 120, 0, 0, 0, "77");
    UserDb.exec("UPDATE daily_nutrition SET amount = 2, Measure = 'tbsp' WHERE rowid = ?", {saved});
    open("5\tJuice\t2 tbsp\t120", "0", "77");
    responders.expectModal("frmChangeAmt", changeTo(1, "fl oz"));
    frmChangeAmt::showModal();
    // 2 tbsp become 1 fl oz, which is the same volume, so the ratio is 1 and the calories stay
    // 120; the dated juice keeps its 300.
    EXPECT_EQ(UserDb.scalar("SELECT Measure || ' ' || calories FROM daily_nutrition WHERE rowid = ?", {saved}).toString(),
              "fl oz 120.0");
    EXPECT_EQ(stored("calories").toDouble(), 300);
}

TEST_F(NutritionTest, AnAmountPastTheRangeIsRefusedOnLeavingNeverCut) {
    // Enter (the default OK) or Tab with an amount past 100000: refused with
    // the range, the typed amount selected for correction, the row as it was.
    signIn(userId);
    const qint64 row = logRow(DayText, mealIds["Lunch"], 5, "Juice", 110, 0.125, 0, 26);
    PassedText = "5\tJuice\t1 cup\t110";
    PassedFoodID = "5";
    PassedMealID = QString::number(mealIds["Lunch"]);
    PassedDate = "3/10/2026";
    responders.expectModal("frmChangeAmt", [this, row](QDialog* d) {
        auto* c = static_cast<frmChangeAmt*>(d);
        const struct {
            QString typed;
            Qt::Key leave;
        } cases[] = {{"100001", Qt::Key_Return}, {QString(20, u'9'), Qt::Key_Enter}, {"100001", Qt::Key_Tab}};
        for (const auto& in : cases) {
            typeInto(c->txtAmt, in.typed);
            responders.expectMessage("New Amount takes a number from 0 to 100000.");
            QTest::keyClick(c->txtAmt, in.leave);
            QApplication::processEvents();
            EXPECT_TRUE(responders.allUsed());
            EXPECT_TRUE(c->isVisible());
            EXPECT_EQ(c->txtAmt->text(), in.typed);
            EXPECT_EQ(c->txtAmt->selectedText(), in.typed);
            EXPECT_EQ(QApplication::focusWidget(), c->txtAmt);
            EXPECT_EQ(UserDb.scalar("SELECT calories FROM daily_nutrition WHERE rowid = ?", {row}).toDouble(), 110);
        }
        typeInto(c->txtAmt, "2");
        QTest::keyClick(c->txtAmt, Qt::Key_Return);
        EXPECT_FALSE(c->isVisible());
        return int(QDialog::Accepted);
    });
    frmChangeAmt::showModal();
    // The accepted amount of 2 doubles the 110 calories to 220.
    EXPECT_EQ(UserDb.scalar("SELECT calories FROM daily_nutrition WHERE rowid = ?", {row}).toDouble(), 220);
}

// ---- the buttons of later windows and the chart tips

TEST_F(NutritionTest, ButtonsOfOtherWindowsUseTheirOpeners) {
    int graphs = 0, prints = 0, saves = 0;
    bool modalDuringSave = false, modalDuringPrint = false;
    // Counters replace the log's openers; TearDown's ConnectWindows restores the real ones.
    nutrition::nutritionWindows().graphs = [&] { ++graphs; };
    nutrition::nutritionWindows().print = [&] {
        ++prints;
        // ModalCall is read while the opener runs: true during print and save, and false again
        // afterwards.
        modalDuringPrint = ModalCall;
    };
    nutrition::nutritionWindows().saveMeal = [&] {
        ++saves;
        modalDuringSave = ModalCall;
        EXPECT_EQ(frmNutrition::instance()->GetLocalDate(), DayText);
    };
    QString searched;
    nutrition::nutritionWindows().search = [&] { searched = frmNutrition::instance()->txtSearch->text(); };
    logRow(DayText, mealIds["Breakfast"], 5, "Oats", 150);
    frmNutrition* f = openAlone();
    ASSERT_TRUE(f->cmdGraph->isEnabled());
    f->cmdGraph->click();
    f->cmdPrint->click();
    ASSERT_TRUE(f->cmdSaveMeal->isEnabled());
    f->cmdSaveMeal->click();
    EXPECT_EQ(std::tie(graphs, prints, saves), std::make_tuple(1, 1, 1));
    EXPECT_TRUE(modalDuringSave);
    EXPECT_TRUE(modalDuringPrint);
    EXPECT_FALSE(ModalCall);
    f->txtSearch->setText("oa");
    // Two letters leave Search disabled.
    EXPECT_FALSE(f->cmdSearch->isEnabled());
    QTest::keyClicks(f->txtSearch, "t\"|s");
    EXPECT_EQ(f->txtSearch->text(), "oats");  // the quote and the bar are dropped
    ASSERT_TRUE(f->cmdSearch->isEnabled());
    f->cmdSearch->click();
    EXPECT_EQ(searched, "oats");
}

TEST_F(NutritionTest, ChartTipsShowTheSliceAndEmptyOneSecondLater) {
    frmNutrition* f = openAlone();
    // The resize and event pass settle the layout before pixel positions are read.
    f->resize(f->size());
    QApplication::processEvents();
    chart::Chart* goal = f->Chart3;
    const QPoint onSlice = goal->pointPosition(1, 1).toPoint();
    emit goal->mouseMoved(onSlice);
    const chart::Hit hit = goal->hitTest(onSlice);
    ASSERT_TRUE(hit.isHit());
    EXPECT_EQ(goal->label("OnBar")->text(), QString::number(goal->value(hit.series, hit.point)));
    EXPECT_EQ(goal->label("OnBar")->anchor(), chart::anchorFromCode(17));
    EXPECT_TRUE(f->Timer2->isActive());
    // An empty part of the chart still starts the countdown.
    emit f->Chart2->mouseMoved({1, 1});
    EXPECT_TRUE(f->Timer3->isActive());
    // Waits up to 20 seconds for the goal pie's timer to stop, after which its tip is empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->Timer2->isActive(); }, 20000));
    EXPECT_EQ(goal->label("OnBar")->text(), "");

    // Holding a button on the food list runs the food pie's countdown.
    f->list1_MouseDown();
    EXPECT_TRUE(f->Timer1->isActive());
    f->list1_MouseUp();
    EXPECT_FALSE(f->Timer1->isActive());
}

// ---- layout

TEST_F(NutritionTest, CaptionsFitTheirControls) {
    frmNutrition* f = openAlone();
    logRow(DayText, mealIds["Breakfast"], 5, "Oats", 150);
    f->List2->setListIndex(-1);
    responders.expectModal("frmChangeAmt", [](QDialog* d) {
        auto* c = static_cast<frmChangeAmt*>(d);
        for (QLabel* l : c->findChildren<QLabel*>()) {
            // Every label but lblFood must be at least as wide as its text needs.
            if (l != c->lblFood) {
                EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
            }
        }
        c->cmdCancel->click();
        return int(QDialog::Rejected);
    });
    f->cboDate->setValue(Day);
    f->List2->setListIndex(0);
    f->cmdChange->click();
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
        if (b->text().isEmpty()) {
            EXPECT_LE(b->iconSize().width(), b->width()) << b->objectName().toStdString();
            continue;
        }
        // A present icon adds its width plus 4 pixels, 12 pixels are allowed for margins, and the
        // mnemonic & is not measured.
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + icon + 12, b->width())
            << b->objectName().toStdString();
    }
    for (QLabel* l : f->findChildren<QLabel*>())
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
    // The list's column titles fit their columns.
    for (int c = 1; c < 8; ++c) {
        const QString title = f->List2->entries()->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(f->List2->fontMetrics().horizontalAdvance(title) + 8, f->List2->columnWidth(c)) << title.toStdString();
    }
}
