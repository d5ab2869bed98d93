// Ten years of two athletes (about ten foods a day over the meal slots, saved
// meals among them) and a library of 20,000 foods: the meal planner and the
// shopping list of the first athlete. Each pair sets the program's work
// against the raw query of the rows it reads (bench/rawquery.h), run on the
// same connection in the same run:
//   - loading a planned meal: the data module's read with its lines and grid
//     figures, and the planner window's day change (list, grid, totals, pies,
//     painted), against the raw read of that meal's rows;
//   - choosing a food in the planner: its pie and the calendar marks of every
//     day of ten years on which it was logged, against the raw read of those days;
//   - building the shopping list of a month: the data module's build (cleared,
//     summed, written in one transaction) and the window's Build button,
//     against the raw read of the month's rows.
// Run: ./bench/bench_mealplanner

#include "generated.h"
#include "rawquery.h"

#include "base/globals.h"
#include "meals/frmMealSchedule.h"
#include "meals/frmShop.h"
#include "meals/mealplanner.h"
#include "meals/shoppinglist.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "platform/text/numtext.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

GeneratedFolder& data() { return tenYears(); }

QString generatedAthlete() { return data().userIds.front(); }
int days() { return int(data().first().daysTo(data().last())) + 1; }
QDate dayOf(int i) { return data().first().addDays(i % days()); }
// The month before the last one of the records, first and last day.
QDate monthStart() { return QDate(data().last().year(), data().last().month(), 1).addMonths(-1); }
QDate monthEnd() { return monthStart().addMonths(1).addDays(-1); }

// The athlete's first meal slot: breakfast, logged (and so planned) every day.
qint64 firstMeal() {
    static const qint64 id = UserDb.scalar("SELECT Meal_ID FROM setup_meals WHERE User_ID = ? ORDER BY \"Position\" "
                                           "LIMIT 1",
                                           {generatedAthlete().toLongLong()})
                                 .toLongLong();
    return id;
}

// The food the athlete logged most often, and on how many rows.
std::pair<qint64, int> busiestFood() {
    static const std::pair<qint64, int> food = [] {
        const db::Rows r = UserDb.select("SELECT Food_ID, COUNT(*) FROM daily_nutrition WHERE User_ID = ? "
                                         "AND Meal_ID <> 9999 GROUP BY Food_ID ORDER BY 2 DESC LIMIT 1",
                                         {generatedAthlete()});
        return std::pair{r.first().integer(0), int(r.first().integer(1))};
    }();
    return food;
}

void signIn() {
    static const bool done = [] {
        data();
        CurrentUserID = generatedAthlete();
        CurrentUserName = UserDb.scalar("SELECT Name FROM User_Info WHERE User_ID = ?", {CurrentUserID}).toString();
        // The windows stay open for the loops; Build's question is answered Yes.
        msg::setModalResponder([](QDialog*) { return int(QDialog::Rejected); });
        msg::setMessageResponder([](const QString&, int, const QString&) { return int(msg::Yes); });
        frmMain::instance();
        SetSelectedDay(dayOf(days() / 2));
        return true;
    }();
    (void)done;
}

frmMealSchedule* planner() {
    signIn();
    if (!frmMealSchedule::isLoaded()) ShowMealSchedule();
    return frmMealSchedule::instance();
}

frmShop* shop() {
    signIn();
    if (!frmShop::isLoaded()) ShowShoppingList();
    return frmShop::instance();
}

// ---- a planned meal

void LoadAPlannedMeal_Raw(benchmark::State& state) {
    signIn();
    int day = 0, rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT *, rowid FROM daily_nutrition WHERE User_ID = ? AND \"Date\" = ? AND Meal_ID = ?",
                        {generatedAthlete(), txt::isoDate(dayOf(day++)), QString::number(firstMeal())});
    state.counters["foods"] = rows;
}
BENCHMARK(LoadAPlannedMeal_Raw)->Unit(benchmark::kMicrosecond);

void LoadAPlannedMeal_Data(benchmark::State& state) {
    signIn();
    int day = 0;
    std::size_t foods = 0;
    for (auto _ : state) {
        const std::vector<nutrition::FoodRow> rows =
            nutrition::loadMealFoods(UserDb, generatedAthlete(), txt::isoDate(dayOf(day++)), firstMeal());
        QStringList lines;
        for (const nutrition::FoodRow& r : rows) lines << meals::plannedFoodLine(r);
        benchmark::DoNotOptimize(meals::mealAmounts(rows, 37));
        benchmark::DoNotOptimize(meals::plannedTotals(lines));
        foods = rows.size();
    }
    state.counters["foods"] = double(foods);
}
BENCHMARK(LoadAPlannedMeal_Data)->Unit(benchmark::kMicrosecond);

// The planner on its first slot, moved to another day: the meal loaded and painted.
void LoadAPlannedMeal_Window(benchmark::State& state) {
    frmMealSchedule* f = planner();
    f->cboMeal->setListIndex(0);
    QApplication::processEvents();
    int day = 0;
    for (auto _ : state) {
        f->CalView->setValue(dayOf(day++));
        QApplication::processEvents();
    }
    state.counters["foods"] = double(f->List2->listCount());
}
BENCHMARK(LoadAPlannedMeal_Window)->Unit(benchmark::kMillisecond);

// ---- a food's calendar marks

void ChooseAFood_Raw(benchmark::State& state) {
    signIn();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\" FROM daily_nutrition WHERE User_ID = ? AND Food_ID = ? AND Meal_ID <> 9999",
                        {generatedAthlete(), QString::number(busiestFood().first)});
    state.counters["rows"] = rows;
}
BENCHMARK(ChooseAFood_Raw)->Unit(benchmark::kMillisecond);

void ChooseAFood_Window(benchmark::State& state) {
    frmMealSchedule* f = planner();
    f->list1->clear();
    f->list1->addItem(QStringLiteral("the busiest food"), busiestFood().first);
    for (auto _ : state) {
        f->list1->setListIndex(0);
        QApplication::processEvents();  // the pie and the marked month drawn
    }
    state.counters["marked days"] = double(meals::foodDays(UserDb, generatedAthlete(), busiestFood().first).size());
}
BENCHMARK(ChooseAFood_Window)->Unit(benchmark::kMillisecond);

// ---- a month's shopping list

void BuildAMonthsShoppingList_Raw(benchmark::State& state) {
    signIn();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT Name, Measure, amount FROM daily_nutrition WHERE User_ID = ? "
                        "AND \"Date\" BETWEEN ? AND ? AND Meal_ID <> 9999",
                        {generatedAthlete(), txt::isoDate(monthStart()), txt::isoDate(monthEnd())});
    state.counters["rows"] = rows;
}
BENCHMARK(BuildAMonthsShoppingList_Raw)->Unit(benchmark::kMillisecond);

void BuildAMonthsShoppingList_Data(benchmark::State& state) {
    signIn();
    int items = 0;
    for (auto _ : state)
        items = int(meals::buildShoppingList(UserDb, generatedAthlete(), monthStart(), monthEnd(), true)->size());
    state.counters["items"] = items;
}
BENCHMARK(BuildAMonthsShoppingList_Data)->Unit(benchmark::kMillisecond);

// Build from the window over a list it built before: asked, cleared, listed, painted.
void BuildAMonthsShoppingList_Window(benchmark::State& state) {
    frmShop* f = shop();
    f->cboDateStart->setValue(monthStart());
    f->cboDateEnd->setValue(monthEnd());
    f->cmdBuildShoppingList->click();
    for (auto _ : state) {
        f->cmdBuildShoppingList->click();
        QApplication::processEvents();
    }
    state.counters["items"] = double(f->lstFoods->listCount());
}
BENCHMARK(BuildAMonthsShoppingList_Window)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallMainFrame();
    benchmark::Initialize(&argc, argv);
    data();
    profileFromHere();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
