/*
 * Sets the nutrition, wellness and Set Fields handlers of the summary window. Each part's connect
 * handler creates its tables object for the window, and the layout and reload handlers find that
 * object again through of() and do nothing when it is absent. guarded runs one step and reports
 * any std::exception through ShowFailure instead of letting it escape.
 */
#include "summary/totalsparts.h"

#include "base/failure.h"
#include "base/globals.h"
#include "summary/fieldchoices.h"
#include "summary/frmFields.h"

namespace summary {

// Exceptions not derived from std::exception still escape.
void guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
}

void connectTotalsTables(SummaryWindows& windows) {
    windows.nutrition.connect = [](SummaryWindow& w) { new NutritionTables(w); };
    windows.nutrition.layout = [](SummaryWindow& w) {
        NutritionTables* t = NutritionTables::of(w);
        if (!t) return;
        // The nutrient columns' table exists before any grid reads it.
        guarded([] { prepareNutrientColumns(UserDb); });
        t->SSNutritionSet();
        t->SSNutrientsSet();
    };
    windows.nutrition.reload = [](SummaryWindow& w) {
        // Not guarded, so a failure here propagates to the caller.
        if (NutritionTables* t = NutritionTables::of(w)) t->nutritionInfo();
    };

    windows.wellness.connect = [](SummaryWindow& w) { new WellnessTables(w); };
    windows.wellness.layout = [](SummaryWindow& w) {
        if (WellnessTables* t = WellnessTables::of(w)) t->SSWellnessSet();
    };
    windows.wellness.reload = [](SummaryWindow& w) {
        WellnessTables* t = WellnessTables::of(w);
        if (!t) return;
        // Each table reports its own failure and the next one still loads.
        for (void (WellnessTables::*load)() :
             {&WellnessTables::wellnessFeelWell, &WellnessTables::wellnessReadings, &WellnessTables::wellnessMedication})
            guarded([&] { (t->*load)(); });
    };

    // Set Fields opens frmFields for this window.
    windows.setFields = [](SummaryWindow& w) { frmFields::showFor(w); };
}

}  // namespace summary
