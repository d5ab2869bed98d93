// Ten years of food logs: three athletes, twenty foods a day, the starter
// library plus 20,000 more foods. Measures what the nutrition log does on
// every step: loading a day's meal (list, grid, totals, meter, pies) and an
// Add with the reload that follows.

#include "base/databases.h"
#include "base/globals.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/calendardate.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"

#include <QApplication>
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
                            {group, QStringLiteral("Generated food %1").arg(i, 5, 10, QLatin1Char('0')),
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
            if (d->objectName() != "frmNutrition") d->close();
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallMainFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
