#pragma once
// The pieces every nutrition window shows alike: the nutrient grid (one row
// per nutrient of the library, its amount, the athlete's daily goal, the
// share of the RDA and the RDA), the pie of the macronutrients' shares
// (slices 1 carbohydrate, 2 fat, 3 protein), and the food browser of the
// nutrition log, the meal library and the meal planner (a combo of the
// library's groups and a list of foods: a line and the food's key each).

#include "base/controls.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

class QWidget;
namespace chart { class Chart; }
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}

namespace nutrition {

struct FoundFood;

// Lays out a nutrient grid: the header row "Nutrient", "Amount", "Daily Goal",
// "% RDA", "RDA"; one row per nutrient in Nutrient_ID order (28 empty rows
// when the library lists none) with the RDA in the hidden column 0, the
// nutrient and its unit in column 1, the RDA and unit in column 5 when above
// 0; column 3 the signed-in athlete's goals. Returns the RDA by row (index 0
// unused, 0 where there is none).
std::vector<double> FormatNutrientGrid(grid::Grid* grid);

// A macronutrient pie of three slices of 0, with its title and tool tip.
chart::Chart* makeMacroPie(QWidget* parent, const QString& name, const QString& title, const QString& tip,
                           const ui::Twips& at);

// A macronutrient pie's three slices (carbohydrate, fat, protein); a chart
// outside a batch draws them once the handler returns, however often they
// were set meanwhile.
void setMacroPie(chart::Chart* pie, const std::array<double, 3>& values);

// The foods of the group chosen in `groups` into `foods`; throws when they
// cannot be read.
void LoadFoodList(lists::ListBox* foods, const lists::ComboBox* groups);

// The library's groups of `kind` ("Foods", "Recipes", "Menus") added to
// `groups` and its first entry chosen, whose click runs; a failure to read
// them is shown.
void AddFoodGroups(lists::ComboBox* groups, const QString& kind);

// The foods a search found into `foods`, and `add` off until one is chosen.
void ShowFoundFoods(lists::ListBox* foods, const QList<FoundFood>& found, QWidget* add);

// A group chosen in `groups` (none: nothing happens): its foods into `foods`,
// a failure to read them shown, and `add` off until a food is chosen.
void FoodGroupChosen(const lists::ComboBox* groups, lists::ListBox* foods, QWidget* add);

}  // namespace nutrition
