/*
 * Builds the controls that the nutrition windows share: the nutrient grid, the macronutrient pie
 * and the food browser. Data comes from the library and user databases. FormatNutrientGrid lays
 * out the grid and returns each row's RDA for later "% RDA" work. makeMacroPie creates a
 * three-series pie that setMacroPie then fills in carbohydrate, fat, protein order. The browser
 * functions fill a ListBox from the group chosen in a ComboBox or from search results, and switch
 * the given add control off so that a food must be picked again.
 */
#include "nutrition/nutrientgrid.h"

#include "base/failure.h"
#include "base/globals.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutritiondata.h"
#include "platform/chart/chart.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

namespace nutrition {

namespace {
constexpr int GridColumns = 5;
// The row count kept when the library lists no nutrients.
constexpr int GridStartRows = 28;
const QColor SliceColours[3] = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 255, 0)};
}  // namespace

std::vector<double> FormatNutrientGrid(grid::Grid* grid) {
    // Redraw stays off through every cell change and is switched back on only at the end, so the
    // grid paints once.
    grid->setRedraw(false);
    grid->setMaxCols(GridColumns);
    grid->setRowHeight(grid::HeaderRow, 300);
    grid->setMaxRows(GridStartRows);
    // Column 0 is still used, for the RDA text, but its zero width keeps it out of sight.
    grid->setColWidth(0, 0);
    const char* headers[GridColumns] = {"Nutrient", "Amount", "Daily Goal", "% RDA", "RDA"};
    const double widths[GridColumns] = {1600, 1000, 1000, 1000, 1000};
    for (int c = 1; c <= GridColumns; ++c) {
        grid->setText(c, grid::HeaderRow, QString::fromLatin1(headers[c - 1]));
        grid->setColWidth(c, widths[c - 1]);
    }
    const QList<Nutrient> nutrients = loadNutrients(MainDb);
    if (!nutrients.isEmpty()) grid->setMaxRows(int(nutrients.size()));
    // Sized maxRows + 1 so that row r indexes directly. Index 0 stays 0, and with no nutrients all
    // 29 entries stay 0.
    std::vector<double> rda(std::size_t(grid->maxRows() + 1), 0);
    for (int r = 1; r <= nutrients.size(); ++r) {
        const Nutrient& n = nutrients[r - 1];
        // A nutrient without an RDA gets an empty hidden cell and 0 in the returned vector.
        grid->setText(0, r, n.rda ? txt::numberText(*n.rda) : QString());
        rda[std::size_t(r)] = n.rda.value_or(0);
        grid->setText(1, r, n.name + QStringLiteral(" (") + n.measure + u')');
        grid->setCellType(1, r, grid::CellType::Static);
        // Column 5 shows an RDA only above 0; for example, 60 with measure "mg" gives "60 mg". An
        // RDA of 0 is still kept in column 0 and the returned vector.
        if (n.rda && *n.rda > 0) grid->setText(5, r, txt::numberText(*n.rda) + u' ' + n.measure);
        for (int c = 2; c <= 4; ++c) grid->setHAlign(c, r, grid::Align::Right);
    }
    // The calories' goal comes from the athlete's calorie target, not from here.
    const std::vector<std::optional<double>> goals = loadNutrientGoals(UserDb, CurrentUserID);
    // When the athlete has no goals row, column 3 is left as it was.
    if (!goals.empty()) {
        for (int r = 2; r <= grid->maxRows(); ++r) {
            // goals[r] holds Nutrient_Goals column r (index 0 is a placeholder), so grid row r
            // takes column r. Rows past the goal columns get an empty cell, and the loop starts at
            // row 2.
            const std::optional<double> g = r < int(goals.size()) ? goals[std::size_t(r)] : std::nullopt;
            grid->setText(3, r, g ? txt::numberText(*g) : QString());
        }
    }
    grid->setRedraw(true);
    return rda;
}

chart::Chart* makeMacroPie(QWidget* parent, const QString& name, const QString& title, const QString& tip,
                           const ui::Twips& at) {
    auto* c = ui::make<chart::Chart>(parent, name, at);
    // Batching holds the chart's updates until every series is set.
    c->setBatched(true);
    c->setKind(chart::Kind::Pie);
    c->setTitle(title);
    c->setToolTip(tip);
    c->setLegendVisible(false);
    QFont titleFont = parent->font();
    titleFont.setBold(true);
    c->setTitleFont(titleFont);
    c->setSeriesCount(3);
    const char* series[3] = {"Carbs", "Fat", "Protein"};
    // Series are numbered from 1, each with a single point that starts at 0.
    for (int s = 1; s <= 3; ++s) {
        c->setPointCount(s, 1);
        c->setSeriesLabel(s, QString::fromLatin1(series[s - 1]));
        c->setSeriesColor(s, SliceColours[s - 1]);
        c->setValue(s, 1, 0);
    }
    c->setBatched(false);
    return c;
}

void setMacroPie(chart::Chart* pie, const std::array<double, 3>& values) {
    // values[0] (carbohydrate) goes to series 1, values[1] (fat) to series 2 and values[2]
    // (protein) to series 3.
    for (int s = 1; s <= 3; ++s) pie->setValue(s, 1, values[std::size_t(s - 1)]);
}

void LoadFoodList(lists::ListBox* foods, const lists::ComboBox* groups) {
    // The busy cursor lasts for the whole function, including the database read.
    msg::BusyCursor busy;
    foods->clear();
    foods->setUpdatesEnabled(false);
    // The selected item's data is the Group_ID that AddFoodGroups stored with it.
    for (const FoodListEntry& f : loadFoodList(MainDb, groups->itemData(groups->listIndex())))
        foods->addItem(f.line, f.foodId);
    foods->fitColumns(0);
    foods->setUpdatesEnabled(true);
}

void AddFoodGroups(lists::ComboBox* groups, const QString& kind) {
    try {
        // Groups are appended after any items already in the combo. The first item is chosen only
        // when the combo holds at least one.
        for (const FoodGroup& g : loadFoodGroups(MainDb, kind)) groups->addItem(g.group, g.groupId);
        if (groups->listCount() > 0) groups->setListIndex(0);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void ShowFoundFoods(lists::ListBox* foods, const QList<FoundFood>& found, QWidget* add) {
    // The add control goes off before the list changes, because any previous selection disappears
    // with clear().
    add->setEnabled(false);
    foods->clear();
    foods->setUpdatesEnabled(false);
    for (const FoundFood& f : found) foods->addItem(foundFoodLine(f, false), f.foodId);
    foods->fitColumns(0);
    foods->setUpdatesEnabled(true);
}

void FoodGroupChosen(const lists::ComboBox* groups, lists::ListBox* foods, QWidget* add) {
    // With no group chosen, the list and the add control are left as they are.
    if (groups->listIndex() == -1) return;
    try {
        LoadFoodList(foods, groups);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Runs after a failed load too, so add ends up off either way.
    add->setEnabled(false);
}

}  // namespace nutrition
