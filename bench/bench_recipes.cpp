// Recipes on a large library (20,000 generated foods, 3,000 of them in the
// Ingredients category the recipe book opens on): opening the recipe book,
// a food search over the whole library, the totals of a recipe of 20
// ingredients in mixed measures, and its Save (title and food row in one
// transaction).
// Run: ./bench/bench_recipes

#include "generated.h"

#include "base/globals.h"
#include "meals/frmRecipe.h"
#include "meals/recipes.h"
#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>

namespace {

GeneratedFolder& data() {
    static GeneratedFolder& folder = []() -> GeneratedFolder& {
        generate::Options options = tenYearsOptions();
        options.athletes = 1;
        options.years = 1;
        options.ingredientFoods = 3000;
        return generated(options);
    }();
    return folder;
}

// A recipe of 20 foods of the library, each in a unit of its own measure's kind.
std::vector<meals::IngredientEntry> twentyIngredients() {
    std::vector<meals::IngredientEntry> entries;
    const db::Rows foods = MainDb.select(
        "SELECT f.Food_ID, f.Name, f.Measure, u.\"type\" FROM foods f JOIN units u ON u.Name = f.Measure "
        "WHERE f.Group_ID < 40 ORDER BY f.Food_ID LIMIT 20");
    for (const db::Row f : foods) {
        const QString other = MainDb.scalar("SELECT Name FROM units WHERE \"type\" = ? ORDER BY rowid DESC LIMIT 1",
                                            {f.text(3)}).toString();
        entries.push_back({f.integer(0), "2 " + other, f.text(1)});
    }
    return entries;
}

void OpenTheRecipeBook(benchmark::State& state) {
    data();
    msg::setModalResponder([](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    for (auto _ : state) {
        ShowRecipeBook();
        QApplication::processEvents();
    }
    state.counters["ingredient foods"] = MainDb.scalar("SELECT COUNT(*) FROM foods WHERE Group_ID = 9").toDouble();
}
BENCHMARK(OpenTheRecipeBook)->Unit(benchmark::kMillisecond);

void SearchTheLibrary(benchmark::State& state) {
    data();
    int found = 0;
    for (auto _ : state) found = meals::searchFoodsByName(MainDb, "chicken").size();
    state.counters["found"] = found;
    state.counters["foods"] = MainDb.scalar("SELECT COUNT(*) FROM foods").toDouble();
}
BENCHMARK(SearchTheLibrary)->Unit(benchmark::kMillisecond);

void TotalsOfTwentyIngredients(benchmark::State& state) {
    data();
    const std::vector<meals::IngredientEntry> entries = twentyIngredients();
    for (auto _ : state) benchmark::DoNotOptimize(meals::recipeTotals(MainDb, entries));
    state.counters["ingredients"] = double(entries.size());
}
BENCHMARK(TotalsOfTwentyIngredients)->Unit(benchmark::kMicrosecond);

void SaveARecipeOfTwentyIngredients(benchmark::State& state) {
    data();
    const std::vector<meals::IngredientEntry> entries = twentyIngredients();
    static const qint64 id = *meals::addRecipe(MainDb, "Bench Stew", 41);
    for (auto _ : state)
        meals::saveRecipe(MainDb, {id, "Bench Stew", 41, 4, "Bench", "Stir.\r\nServe."}, entries);
}
BENCHMARK(SaveARecipeOfTwentyIngredients)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    InstallMainFrame();
    benchmark::Initialize(&argc, argv);
    data();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
