// Ten years of food logs: three athletes, twenty foods a day, the starter
// library plus 20,000 more foods. Measures what the nutrition log does on
// every step: loading a day's meal (list, grid, totals, meter, pies) and an
// Add with the reload that follows; the food search of the log and of the
// foods library (words in any order, up to 500 hits listed), listing a
// category of 3,000 foods, and a graph of two nutrients over the ten years.

#include "base/databases.h"
#include "base/globals.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmNutSearch.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/calendardate.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QDialog>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Athletes = 3;
constexpr int Days = 3650;
constexpr int FoodsPerDay = 20;
constexpr int GeneratedFoods = 20000;
const QDate FirstDay(2016, 1, 1);

// The rows of a new daily_nutrition row: keys, then the food's values by position.
db::Params dailyRow(const QString& user, const QString& date, qint64 meal, const nutrition::FoodRow& f) {
    db::Params p{user, date, meal, QString(), f.foodId, f.name, f.amount ? QVariant(*f.amount) : QVariant(),
                 f.measure, QVariant()};
    for (const std::optional<double>& v : f.nutrients) p.push_back(v ? QVariant(*v) : QVariant());
    return p;
}

// Names made of words, as a real library's are: 40 foods of 500 each, each
// with one of 10 ways of cooking, all "home style".
QString generatedName(int i) {
    static const char* foods[] = {"Chicken", "Beef", "Pork", "Turkey", "Salmon", "Tuna", "Cod", "Shrimp", "Rice",
                                  "Pasta", "Bread", "Oats", "Barley", "Lentils", "Beans", "Peas", "Potato",
                                  "Carrot", "Broccoli", "Spinach", "Kale", "Cabbage", "Tomato", "Pepper", "Onion",
                                  "Apple", "Banana", "Orange", "Pear", "Grapes", "Cheese", "Yogurt", "Milk", "Egg",
                                  "Tofu", "Almonds", "Walnuts", "Peanuts", "Quinoa", "Corn"};
    static const char* ways[] = {"raw", "boiled", "steamed", "grilled", "roasted", "fried", "baked", "stewed",
                                 "smoked", "braised"};
    return QStringLiteral("%1, %2, home style %3")
        .arg(QString::fromLatin1(foods[i % 40]), QString::fromLatin1(ways[(i / 40) % 10]))
        .arg(i, 5, 10, QLatin1Char('0'));
}

struct TenYears {
    TenYears() {
        paths::setProgramFolder(dir.path());
        PrepareProgramFolder();
        OpenDatabases();
        QRandomGenerator random(11);
        {
            // More foods in the library's groups: 3,000 of them in one group.
            db::Transaction t(MainDb);
            const int groups[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
            for (int i = 0; i < GeneratedFoods; ++i) {
                const int group = i < 3000 ? 9 : groups[i % 13];
                MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, calories, protein, Fat, Carbs, Fiber) "
                            "VALUES (?, ?, 1, 'cup', ?, ?, ?, ?, ?)",
                            {group, generatedName(i),
                             random.bounded(600), random.bounded(40), random.bounded(30), random.bounded(90),
                             random.bounded(10)});
            }
            t.commit();
        }
        std::vector<nutrition::FoodRow> starter;
        for (const db::Row r : MainDb.select("SELECT Food_ID FROM foods WHERE Food_ID <= 262"))
            starter.push_back(*nutrition::loadLibraryFood(MainDb, r.integer(0)));

        QString marks = "?";
        for (int i = 1; i < 46; ++i) marks += ", ?";
        const QString insert = "INSERT INTO daily_nutrition VALUES (" + marks + ")";
        db::Transaction t(UserDb);
        for (int a = 0; a < Athletes; ++a) {
            UserDb.exec("INSERT INTO User_Info (Name, TargetCals, protein, Fat, Carbs) VALUES (?, 2200, 20, 30, 50)",
                        {QStringLiteral("Athlete %1").arg(a + 1)});
            const qint64 id = UserDb.lastInsertId();
            const QString user = QString::number(id);
            users.push_back(id);
            std::vector<qint64> meals;
            const char* names[] = {"Breakfast", "Snack1", "Lunch", "Snack2", "Supper", "Snack3"};
            for (int m = 0; m < 6; ++m) {
                UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, ?, ?)",
                            {id, names[m], m % 2 == 0 ? -1 : 0, m + 1});
                meals.push_back(UserDb.lastInsertId());
            }
            UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2016-01-01', 160, 1700)",
                        {user});
            for (int d = 0; d < Days; ++d) {
                const QString date = FirstDay.addDays(d).toString(Qt::ISODate);
                for (int k = 0; k < FoodsPerDay; ++k) {
                    const nutrition::FoodRow& f = starter[random.bounded(int(starter.size()))];
                    UserDb.exec(insert, dailyRow(user, date, meals[std::size_t((k % 3) * 2)], f));
                }
            }
        }
        t.commit();
    }
    QTemporaryDir dir;
    std::vector<qint64> users;
};

TenYears& data() {
    static TenYears d;
    return d;
}

// The log of the first athlete, open on a day in the middle of the ten years.
frmNutrition* log() {
    static frmNutrition* form = [] {
        data();
        const qint64 id = data().users.front();
        CurrentUserID = QString::number(id);
        CurrentUserName = "Athlete 1";
        // Modal dialogs return at once: the log stays open, the amount dialog is cancelled.
        msg::setModalResponder([](QDialog* d) {
            static const QStringList stayOpen{"frmNutrition", "frmFoods", "frmGraphs"};
            if (!stayOpen.contains(d->objectName())) d->close();
            return int(QDialog::Rejected);
        });
        frmMain::instance();
        SetSelectedDay(FirstDay.addDays(Days / 2));
        ShowNutrition();
        return frmNutrition::instance();
    }();
    return form;
}

void LoadADaysMeal(benchmark::State& state) {
    frmNutrition* f = log();
    f->Tab1->setSelectedTab(1);
    int day = 0;
    for (auto _ : state) {
        f->cboDate->setValue(FirstDay.addDays(day++ % Days));
        QApplication::processEvents();  // the pies and the grid drawn
    }
    state.counters["foods"] = double(f->List2->listCount());
}
BENCHMARK(LoadADaysMeal)->Unit(benchmark::kMillisecond);

void LoadADaysTotals(benchmark::State& state) {
    frmNutrition* f = log();
    f->Tab1->setSelectedTab(f->Tab1->tabCount());
    int day = 0;
    for (auto _ : state) {
        f->cboDate->setValue(FirstDay.addDays(day++ % Days));
        QApplication::processEvents();
    }
    state.counters["foods"] = double(f->List2->listCount());
}
BENCHMARK(LoadADaysTotals)->Unit(benchmark::kMillisecond);

void AddAFoodWithItsReload(benchmark::State& state) {
    frmNutrition* f = log();
    f->Tab1->setSelectedTab(1);
    const QDate day = FirstDay.addDays(Days / 2);
    f->cboDate->setValue(day);
    // A group of 3,000 foods, none of them logged yet.
    for (int i = 0; i < f->Combo1->listCount(); ++i)
        if (f->Combo1->list(i) == "Ingredients") f->Combo1->setListIndex(i);
    int pick = 0;
    for (auto _ : state) {
        f->list1->setListIndex(pick++ % f->list1->listCount());
        f->cmdAdd_Click();
        f->cboDate->setValue(day);
        QApplication::processEvents();
        state.PauseTiming();
        UserDb.exec("DELETE FROM daily_nutrition WHERE rowid = (SELECT max(rowid) FROM daily_nutrition)");
        f->cboDate->setValue(day);
        state.ResumeTiming();
    }
}
BENCHMARK(AddAFoodWithItsReload)->Unit(benchmark::kMillisecond);

// ---- the food search, the foods library and the graphs

// The data module alone: a narrow search (50 hits) and a wide one (500 hits).
void SearchTheLibrary(benchmark::State& state) {
    data();
    const QString typed = state.range(0) ? QStringLiteral("chicken style") : QStringLiteral("grilled chicken");
    int hits = 0;
    for (auto _ : state) hits = int(nutrition::searchFoods(MainDb, *nutrition::searchTerms(typed)).size());
    state.counters["hits"] = hits;
}
BENCHMARK(SearchTheLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a keystroke and Enter cost in the log: the search and its list drawn.
void SearchFromTheLog(benchmark::State& state) {
    frmNutrition* f = log();
    f->Combo1->setListIndex(0);
    f->txtSearch->setText(state.range(0) ? QStringLiteral("chicken style") : QStringLiteral("grilled chicken"));
    for (auto _ : state) {
        SearchFoods();
        QApplication::processEvents();
    }
    state.counters["hits"] = double(f->list1->listCount());
}
BENCHMARK(SearchFromTheLog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

frmFoods* library() {
    static frmFoods* form = [] {
        log();
        PassedText.clear();
        ShowFoods();
        return frmFoods::instance();
    }();
    return form;
}

void SearchInTheFoodsLibrary(benchmark::State& state) {
    frmFoods* f = library();
    f->txtSearch->setText(QStringLiteral("chicken style"));
    for (auto _ : state) {
        f->cmdSearch_Click();
        QApplication::processEvents();
    }
    state.counters["hits"] = double(f->lstFoods->listCount());
}
BENCHMARK(SearchInTheFoodsLibrary)->Unit(benchmark::kMillisecond);

// A category of 3,000 foods listed in the foods library.
void ListALargeCategory(benchmark::State& state) {
    frmFoods* f = library();
    int ingredients = -1;
    for (int i = 0; i < f->cboGroups->listCount(); ++i)
        if (f->cboGroups->list(i) == "Ingredients") ingredients = i;
    for (auto _ : state) {
        f->cboGroups->setListIndex(ingredients);
        QApplication::processEvents();
    }
    state.counters["foods"] = double(f->lstFoods->listCount());
}
BENCHMARK(ListALargeCategory)->Unit(benchmark::kMillisecond);

// The query alone: one row per day of ten years.
void GraphQueryTenYears(benchmark::State& state) {
    log();
    std::size_t days = 0;
    for (auto _ : state)
        days = nutrition::dailyColumnSums(UserDb, CurrentUserID, txt::isoDate(FirstDay),
                                          txt::isoDate(FirstDay.addDays(Days - 1)), {"calories", "protein"})
                   .size();
    state.counters["days"] = double(days);
}
BENCHMARK(GraphQueryTenYears)->Unit(benchmark::kMillisecond);

// Calories and protein over the ten years: one grouped query, one drawing.
void GraphTenYears(benchmark::State& state) {
    log();
    static frmGraphs* g = [] {
        ShowGraphs();
        frmGraphs* form = frmGraphs::instance();
        form->txtStartDate->setValue(FirstDay);
        form->txtEndDate->setValue(FirstDay.addDays(Days - 1));
        form->cbodisplay[0]->setListIndex(form->cbodisplay[0]->findText("calories"));
        form->cbodisplay[1]->setListIndex(form->cbodisplay[1]->findText("protein"));
        return form;
    }();
    for (auto _ : state) {
        g->RefreshNutrientGraph();
        QApplication::processEvents();
    }
    state.counters["days"] = double(g->Graph1->pointCount(1));
}
BENCHMARK(GraphTenYears)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallMainFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
