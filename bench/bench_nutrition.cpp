// Ten years of food logs: three athletes, twenty foods a day, the starter
// library plus 20,000 generated foods (3,000 of them in the Ingredients
// category). Measures opening the nutrition log against a day change in it,
// and what the log does on every step: loading a day's meal (list, grid, totals, meter, pies) and an Add with the reload
// that follows; the food search of the log and of the foods library (words in
// any order, up to 500 hits listed), listing a category of 3,000 foods, and a
// graph of two nutrients over the ten years. Run: ./bench/bench_nutrition

#include "generated.h"
#include "showspare.h"

#include "base/forms.h"
#include "base/databases.h"
#include "base/globals.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmNutSearch.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QDialog>
#include <benchmark/benchmark.h>

namespace {

GeneratedFolder& data() {
    static GeneratedFolder& folder = []() -> GeneratedFolder& {
        generate::Options options = tenYearsOptions();
        options.athletes = 3;
        options.foodsPerDay = 20;
        options.ingredientFoods = 3000;
        return generated(options);
    }();
    return folder;
}

QDate firstDay() { return data().first(); }
int days() { return int(data().first().daysTo(data().last())) + 1; }

// Two searches over the generated names: a narrow one (about 50 hits) and a wide one (about 400).
QString searchText(bool wide) { return wide ? QStringLiteral("whole wheat") : QStringLiteral("grilled cheese"); }

// The first athlete signed in, modal dialogs answered at once.
void signIn() {
    static const bool done = [] {
        CurrentUserID = data().userIds.front();
        CurrentUserName = UserDb.scalar("SELECT Name FROM User_Info WHERE User_ID = ?", {CurrentUserID}).toString();
        // Modal dialogs return at once: the log stays open, the amount dialog is cancelled.
        msg::setModalResponder([](QDialog* d) {
            static const QStringList stayOpen{"frmNutrition", "frmFoods", "frmGraphs"};
            if (!stayOpen.contains(d->objectName())) d->close();
            return int(QDialog::Rejected);
        });
        frmMain::instance();
        return true;
    }();
    (void)done;
}

QDate middleDay() { return firstDay().addDays(days() / 2); }

// The log of the first athlete, open on a day in the middle of the ten years.
frmNutrition* log() {
    signIn();
    if (!frmNutrition::isLoaded()) {
        SetSelectedDay(middleDay());
        ShowNutrition();
    }
    return frmNutrition::instance();
}

// Opening the log (built, its day loaded, painted) against another day in
// the open log: building the window should cost no more than loading a day.
void OpenNutritionLog(benchmark::State& state) {
    signIn();
    SetSelectedDay(middleDay());
    for (auto _ : state) {
        state.PauseTiming();
        if (frmNutrition::isLoaded()) {
            frmNutrition::instance()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        forms::buildSpares();  // the idle moment before the athlete opens it again,
        QApplication::processEvents();  // with what the building queued
        state.ResumeTiming();
        ShowNutrition();
        QApplication::processEvents();  // painted
    }
    state.counters["foods"] = double(frmNutrition::instance()->List2->listCount());
}
BENCHMARK(OpenNutritionLog)->Unit(benchmark::kMillisecond);

void DayChangeNutritionLog(benchmark::State& state) {
    frmNutrition* f = log();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        f->cboDate->setValue(middleDay().addDays(++step % 2));
        QApplication::processEvents();  // painted
    }
    state.counters["foods"] = double(f->List2->listCount());
}
BENCHMARK(DayChangeNutritionLog)->Unit(benchmark::kMillisecond);

// The spare shown with no day loaded (showspare.h): what Qt alone costs of an opening.
void ShowSpareNutritionLog(benchmark::State& state) {
    signIn();
    showSpare<frmNutrition>(state);
}
BENCHMARK(ShowSpareNutritionLog)->Unit(benchmark::kMillisecond);

void LoadADaysMeal(benchmark::State& state) {
    frmNutrition* f = log();
    f->Tab1->setSelectedTab(1);
    int day = 0;
    for (auto _ : state) {
        f->cboDate->setValue(firstDay().addDays(day++ % days()));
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
        f->cboDate->setValue(firstDay().addDays(day++ % days()));
        QApplication::processEvents();
    }
    state.counters["foods"] = double(f->List2->listCount());
}
BENCHMARK(LoadADaysTotals)->Unit(benchmark::kMillisecond);

void AddAFoodWithItsReload(benchmark::State& state) {
    frmNutrition* f = log();
    f->Tab1->setSelectedTab(1);
    const QDate day = middleDay();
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

// The data module alone: a narrow search and a wide one.
void SearchTheLibrary(benchmark::State& state) {
    data();
    const QString typed = searchText(state.range(0));
    int hits = 0;
    for (auto _ : state) hits = int(nutrition::searchFoods(MainDb, *nutrition::searchTerms(typed)).size());
    state.counters["hits"] = hits;
}
BENCHMARK(SearchTheLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a keystroke and Enter cost in the log: the search and its list drawn.
void SearchFromTheLog(benchmark::State& state) {
    frmNutrition* f = log();
    f->Combo1->setListIndex(0);
    f->txtSearch->setText(searchText(state.range(0)));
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
    f->txtSearch->setText(searchText(true));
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
    std::size_t sums = 0;
    for (auto _ : state)
        sums = nutrition::dailyColumnSums(UserDb, CurrentUserID, txt::isoDate(data().first()),
                                          txt::isoDate(data().last()), {"calories", "protein"})
                   .size();
    state.counters["days"] = double(sums);
}
BENCHMARK(GraphQueryTenYears)->Unit(benchmark::kMillisecond);

// Calories and protein over the ten years: one grouped query, one drawing.
void GraphTenYears(benchmark::State& state) {
    log();
    static frmGraphs* g = [] {
        ShowGraphs();
        frmGraphs* form = frmGraphs::instance();
        form->txtStartDate->setValue(data().first());
        form->txtEndDate->setValue(data().last());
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
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    InstallMainFrame();
    FormSlot<frmNutrition>::keepSpare();  // as the program does once an athlete is signed in
    forms::keepSpares(true);
    benchmark::Initialize(&argc, argv);
    data();
    profileFromHere();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
