// The meal planner as a new athlete uses it: from Nutrition > Meal Planner,
// planning a week from the starter foods, moving through days and months
// with the calendar marks following, comparing with the targets, changing an
// amount and deleting, checked against the rows it writes.

#include "base/globals.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "harness.h"
#include "meals/frmMealSchedule.h"
#include "nutrition/frmChangeAmt.h"
#include "nutrition/frmFoods.h"
#include "planner/planner.h"
#include "profile/mealslots.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <memory>

namespace {

const QDate PlanMonday(2026, 3, 9);
const QString PlannedOats = "Oats, rolled, dry";       // 0.5 cup: 153.5 kcal, 5.33 g protein, 2.64 g fat, 27.42 g carbohydrate
const QString PlannedMilk = "Milk, 2% fat";            // 1 cup: 122 kcal
const QString PlannedApple = "Apple, raw, with skin";  // 1 medium: 94.64 kcal

using PlannerScript = std::function<void(frmMealSchedule*)>;

class MealPlannerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann", "F");
        user = QString::number(userId);
        // The slots a new athlete starts with; the snacks are hidden from the log.
        profile::seedMealSlots(UserDb, userId);
        for (const profile::MealSlot& slot : profile::loadMealSlots(UserDb, userId)) meals[slot.meal] = slot.mealId;
        UserDb.exec("UPDATE User_Info SET TargetCals = 1800, protein = 20, Fat = 30, Carbs = 50 WHERE User_ID = ?",
                    {userId});
        signIn(userId);
        frmMain::instance();
        SetSelectedDay(PlanMonday);
    }
    void open(const PlannerScript& script) {
        responders.expectModal("frmMealSchedule", [script](QDialog* d) {
            script(static_cast<frmMealSchedule*>(d));
            d->close();
            return int(QDialog::Accepted);
        });
        QAction* item = frmMain::instance()->action("itmSchedule");
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }

    // ---- as the athlete does it
    static void search(frmMealSchedule* f, const QString& words) {
        f->txtSearch->setText(words);
        ASSERT_TRUE(f->cmdSearch->isEnabled());
        f->cmdSearch->click();
    }
    static void pick(lists::ListBox* list, const QString& name, int field = 0) {
        for (int i = 0; i < list->listCount(); ++i)
            if (list->list(i).section('\t', field, field) == name) return list->setListIndex(i);
        ADD_FAILURE() << "no line " << name.toStdString();
    }
    static void meal(frmMealSchedule* f, const QString& name) {
        for (int i = 0; i < f->cboMeal->listCount(); ++i)
            if (f->cboMeal->list(i) == name) return f->cboMeal->setListIndex(i);
        ADD_FAILURE() << "no meal " << name.toStdString();
    }
    // Plans a starter food (found by its first word) on the shown day's meal.
    static void plan(frmMealSchedule* f, const QString& mealName, const QString& food) {
        meal(f, mealName);
        search(f, food.section(',', 0, 0));
        pick(f->list1, food);
        ASSERT_TRUE(f->cmdAdd->isEnabled());
        f->cmdAdd->click();
        EXPECT_FALSE(f->cmdAdd->isEnabled());
    }
    static QStringList planned(frmMealSchedule* f) {
        QStringList names;
        for (int i = 0; i < f->List2->listCount(); ++i) names << f->List2->list(i).section('\t', 1, 1);
        return names;
    }
    static QStringList totals(frmMealSchedule* f) {
        QStringList t;
        for (QLineEdit* box : f->txtTotal) t << box->text();
        return t;
    }
    static std::array<double, 3> pie(chart::Chart* c) { return {c->value(1, 1), c->value(2, 1), c->value(3, 1)}; }
    static bool marked(frmMealSchedule* f, const QDate& day) {
        return f->CalView->dayColor(day) == oleColor(FormBackColor);
    }
    int rows(const QString& where, const db::Params& p = {}) {
        db::Params all{user};
        all.insert(all.end(), p.begin(), p.end());
        return UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE User_ID = ? AND " + where, all).toInt();
    }

    qint64 userId = 0;
    QString user;
    std::map<QString, qint64> meals;
};

}  // namespace

TEST_F(MealPlannerTest, AWeekPlannedFromTheStarterFoodsIsWhatTheLogShows) {
    open([this](frmMealSchedule* f) {
        EXPECT_EQ(f->windowTitle(), "Meal Planner");
        EXPECT_EQ(f->CalView->value(), PlanMonday);
        // Every slot is offered, the hidden snack too; the first is chosen and nothing can be changed yet.
        EXPECT_EQ(f->cboMeal->listCount(), 6);
        EXPECT_EQ(f->cboMeal->text(), "Breakfast");
        EXPECT_FALSE(f->cmdChange->isEnabled());
        EXPECT_FALSE(f->cmdDelete->isEnabled());
        EXPECT_EQ(totals(f), (QStringList{"0", "0", "0", "0", "0"}));

        // Breakfast and lunch each day of the week, one day after the other.
        for (int d = 0; d < 7; ++d) {
            f->CalView->setValue(PlanMonday.addDays(d));
            plan(f, "Breakfast", PlannedOats);
            plan(f, "Lunch", PlannedApple);
        }
        // Supper on the whole week at once: the days selected together.
        f->CalView->setValue(PlanMonday);
        for (int d = 1; d < 7; ++d) f->CalView->setSelected(PlanMonday.addDays(d), true);
        plan(f, "Supper", PlannedMilk);
        // The snack of Sunday: the hidden slot plans like the others.
        f->CalView->setValue(PlanMonday.addDays(6));
        plan(f, "Snack1", PlannedMilk);
    });
    EXPECT_EQ(rows("\"Date\" BETWEEN ? AND ?", {"2026-03-09", "2026-03-15"}), 22);
    EXPECT_EQ(rows("Meal_ID = ? AND Name = ?", {meals["Breakfast"], PlannedOats}), 7);
    EXPECT_EQ(rows("Meal_ID = ? AND Name = ?", {meals["Supper"], PlannedMilk}), 7);
    EXPECT_EQ(rows("Meal_ID = ?", {meals["Snack1"]}), 1);
    // A planned row is the library's food, copied value by value.
    const db::Rows oats = UserDb.select("SELECT * FROM daily_nutrition WHERE Name = ? LIMIT 1", {PlannedOats});
    EXPECT_EQ(oats.first().number("amount"), 0.5);
    EXPECT_EQ(oats.first().text("Measure"), "cup");
    EXPECT_EQ(oats.first().number("calories"), 153.5);
    EXPECT_EQ(oats.first().number("Fiber"), 4.09);

    // Opened again on Wednesday: the day's breakfast with its totals against the targets.
    SetSelectedDay(PlanMonday.addDays(2));
    open([](frmMealSchedule* f) {
        EXPECT_EQ(planned(f), QStringList{PlannedOats});
        EXPECT_EQ(f->List2->list(0).section('\t', 2), "0.5 cup\t153.5\t5.33\t2.64\t27.42\t2");
        EXPECT_EQ(totals(f), (QStringList{"153.5", "5.33", "2.64", "27.42", "2"}));
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{71, 15, 14}));  // carbohydrate, fat, protein
        EXPECT_EQ(pie(f->Chart3), (std::array<double, 3>{50, 30, 20}));  // the athlete's diet split
        // Amount, goal and share of the RDA side by side.
        EXPECT_EQ(f->SS1->text(1, 1).left(8), "Calories");
        EXPECT_EQ(f->SS1->text(2, 1), "153.5");
        EXPECT_EQ(f->SS1->text(3, 1), "1800");
        EXPECT_EQ(f->SS1->text(3, 2), "90");     // 1800 x 20 % / 4 kcal
        EXPECT_EQ(f->SS1->text(3, 3), "60");     // 1800 x 30 % / 9 kcal
        EXPECT_EQ(f->SS1->text(3, 4), "225");
        EXPECT_EQ(f->SS1->text(2, 5), "4.09");   // fiber
        EXPECT_FALSE(f->SS1->text(4, 5).isEmpty());

        // Lunch, then the next day's lunch, then a month ahead where nothing is planned.
        meal(f, "Lunch");
        EXPECT_EQ(planned(f), QStringList{PlannedApple});
        f->CalView->setValue(PlanMonday.addDays(3));
        EXPECT_EQ(planned(f), QStringList{PlannedApple});
        f->CalView->setValue(QDate(2026, 4, 9));
        EXPECT_TRUE(planned(f).isEmpty());
        EXPECT_EQ(totals(f), (QStringList{"0", "0", "0", "0", "0"}));
        EXPECT_EQ(pie(f->Chart2), (std::array<double, 3>{0, 0, 0}));
        EXPECT_EQ(f->SS1->text(2, 1), "0");
        EXPECT_EQ(f->SS1->text(4, 1), "");
    });
}

TEST_F(MealPlannerTest, TheCalendarMarksFollowTheChosenFoodThroughDaysMonthsAndYears) {
    const qint64 apple = MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {PlannedApple}).toLongLong();
    for (const QString day : {"2026-03-09", "2026-03-10", "2026-04-02", "2025-12-31"})
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, Food_ID, Name) VALUES (?, ?, ?, ?, ?)",
                    {user, day, meals["Lunch"], apple, PlannedApple});
    open([](frmMealSchedule* f) {
        search(f, "apple raw");
        pick(f->list1, PlannedApple);
        EXPECT_EQ(pie(f->Chart), (std::array<double, 3>{96, 3, 2}));
        for (const QDate day : {QDate(2026, 3, 9), QDate(2026, 3, 10), QDate(2026, 4, 2), QDate(2025, 12, 31)})
            EXPECT_TRUE(marked(f, day)) << day.toString().toStdString();
        EXPECT_FALSE(marked(f, QDate(2026, 3, 11)));
        // Moving to the next month keeps the choice's marks on their days.
        f->CalView->showMonth(QDate(2026, 4, 1));
        EXPECT_TRUE(marked(f, QDate(2026, 4, 2)));

        // Another food: the apple's marks go, in the year shown and the one before.
        search(f, "milk 2%");
        pick(f->list1, PlannedMilk);
        for (const QDate day : {QDate(2026, 3, 9), QDate(2026, 4, 2), QDate(2025, 12, 31)}) EXPECT_FALSE(marked(f, day));

        // Planning the milk on Tuesday marks Tuesday; choosing the planned food marks its days too.
        f->CalView->setValue(QDate(2026, 3, 10));
        plan(f, "Breakfast", PlannedMilk);
        EXPECT_TRUE(marked(f, QDate(2026, 3, 10)));
        EXPECT_FALSE(marked(f, QDate(2026, 3, 9)));
        meal(f, "Lunch");
        pick(f->List2, PlannedApple, 1);
        EXPECT_TRUE(marked(f, QDate(2025, 12, 31)));
        EXPECT_TRUE(marked(f, QDate(2026, 3, 9)));
        EXPECT_FALSE(marked(f, QDate(2026, 3, 11)));
    });
}

TEST_F(MealPlannerTest, AmountsDeletesAndReloadsWriteOnlyWhatTheAthleteAsked) {
    open([this](frmMealSchedule* f) {
        plan(f, "Breakfast", PlannedOats);
        plan(f, "Breakfast", PlannedMilk);
        // Loaded again and again: the grid shows the meal once, down to its last nutrient.
        const std::vector<double> once = f->gridAmounts();
        for (int i = 0; i < 3; ++i) meal(f, "Breakfast");
        EXPECT_EQ(f->gridAmounts(), once);
        EXPECT_EQ(rows("Biotin IS NULL"), 2);  // what is empty stays empty

        // The oats doubled: the row is rescaled, the line and the totals follow.
        pick(f->List2, PlannedOats, 1);
        EXPECT_TRUE(f->cmdChange->isEnabled());
        EXPECT_EQ(f->SS1->text(2, 1), "153.5");  // the chosen food alone
        responders.expectModal("frmChangeAmt", [](QDialog* d) {
            auto* c = static_cast<frmChangeAmt*>(d);
            c->txtAmt->setValue(1);
            c->cmdChange->click();
            return int(QDialog::Accepted);
        });
        f->cmdChange->click();
        EXPECT_EQ(f->List2->list(0).section('\t', 2, 3), "1 cup\t307");
        EXPECT_EQ(f->txtTotal[0]->text(), "429");
        EXPECT_EQ(UserDb.scalar("SELECT calories FROM daily_nutrition WHERE Name = ?", {PlannedOats}).toDouble(), 307);

        // Planning the oats again brings back the library's amount.
        plan(f, "Breakfast", PlannedOats);
        EXPECT_EQ(UserDb.scalar("SELECT amount FROM daily_nutrition WHERE Name = ?", {PlannedOats}).toDouble(), 0.5);
        EXPECT_EQ(rows("Name = ?", {PlannedOats}), 1);

        // Delete the chosen food; then, with none chosen, the whole meal after asking.
        pick(f->List2, PlannedMilk, 1);
        f->cmdDelete->click();
        EXPECT_EQ(planned(f), QStringList{PlannedOats});
        EXPECT_FALSE(f->cmdDelete->isEnabled());
        // The handler's question when no food is chosen (the button itself is off then).
        f->List2->setListIndex(-1);
        responders.expectMessage("Delete all foods in this meal?", msg::No);
        f->cmdDelete_Click();
        EXPECT_EQ(rows("1"), 1);
        responders.expectMessage("Delete all foods in this meal?", msg::Yes);
        f->cmdDelete_Click();
        EXPECT_EQ(rows("1"), 0);
        EXPECT_TRUE(planned(f).isEmpty());
    });
}

TEST_F(MealPlannerTest, TheFoodListsOfferFoodsRecipesAndMenusAndAnUnknownFoodToTheLibrary) {
    open([this](frmMealSchedule* f) {
        EXPECT_EQ(f->lblFoods->text(), "Foods");
        EXPECT_GT(f->Combo1->listCount(), 5);
        f->SSRibbon1[2]->click();
        EXPECT_EQ(f->lblFoods->text(), "Recipes");
        EXPECT_GT(f->list1->listCount(), 0);
        f->SSRibbon1[3]->click();
        EXPECT_EQ(f->lblFoods->text(), "Menus");
        EXPECT_EQ(f->Combo1->text(), "Fast Food");

        // Two letters do not search; a saved meal is never found.
        f->txtSearch->setText("oa");
        EXPECT_FALSE(f->cmdSearch->isEnabled());
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure) VALUES (65, 'Oatmeal breakfast', 1, 'meal(s)')");
        search(f, "oat");
        for (int i = 0; i < f->list1->listCount(); ++i) EXPECT_NE(f->list1->list(i).section('\t', 0, 0), "Oatmeal breakfast");
        EXPECT_EQ(f->Combo1->listIndex(), -1);

        responders.expectMessage("Food not found, add it to the foods database?", msg::Yes);
        responders.expectModal("frmFoods", [](QDialog* d) {
            EXPECT_EQ(static_cast<frmFoods*>(d)->txtFood->text(), "Quinoa red");
            d->close();
            return int(QDialog::Rejected);
        });
        search(f, "Quinoa, red");
        // No meal slot chosen: Add writes nothing.
        f->cboMeal->setListIndex(-1);
        search(f, "oats rolled");
        pick(f->list1, PlannedOats);
        f->cmdAdd->click();
        EXPECT_EQ(rows("1"), 0);
    });
}

// The frame's caption "Nutrition" stands whole inside the window, clear of its
// top edge, in the styles that draw it at the frame's top (Windows) or above
// its line (Fusion).
TEST_F(MealPlannerTest, TheFramesCaptionStandsClearOfTheWindowsEdge) {
    open([](frmMealSchedule* f) {
        QGroupBox* frame = f->Frame1;
        EXPECT_EQ(frame->title(), "Nutrition");
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
            const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
            ASSERT_NE(style, nullptr) << name.toStdString();
            const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            const QRect inWindow(frame->mapTo(f, label.topLeft()), label.size());
            EXPECT_TRUE(f->rect().contains(inWindow)) << name.toStdString();
            EXPECT_GE(inWindow.top(), 3) << name.toStdString();
        }
        // The window grew by the margin; its contents stand as they did within the frame.
        EXPECT_EQ(f->height() - frame->geometry().bottom() - 1, pixels(7395) - pixels(7365));
    });
}
