// Nutrition tab: the meal slots (written at once) and the nutrient goal grid
// (written by the window's save).

#include "base/procedures.h"
#include "base/globals.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "profile/dietsplit.h"
#include "profile/frmUserInfo.h"
#include "profile/mealslots.h"
#include "profile/nutrientgoals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The 'g' format with 15 significant digits shows whole goals with no decimal point and a value
// such as 0.1 as "0.1".
QString numberText(double v) { return QString::number(v, 'g', 15); }
}  // namespace

// ---- meal slots

void frmUserInfo::LoadMeals() {
    // Slots just created show their times as written; stored ones in the 12-hour form.
    const bool seeded = profile::seedMealSlots(UserDb, userId());
    for (const profile::MealSlot& s : profile::loadMealSlots(UserDb, userId())) {
        const QString time = seeded ? s.startTime : profile::mealTimeText(s.startTime);
        // The slot's mealId goes along as item data, so later updates, renumbering and deletes
        // find the stored slot by its id rather than by its place in the list.
        lstMeals->addItem(profile::mealSlotLine(s.meal, time, s.show), s.mealId);
    }
}

// Tab fields 1 to 3 of the line are name, start time and the show flag, as built by mealSlotLine;
// only "Yes" ticks the box.
void frmUserInfo::lstMeals_Click() {
    const int i = lstMeals->listIndex();
    if (i < 0) {
        cmdDelMeal->setEnabled(false);
        cmdMealUp->setEnabled(false);
        cmdMealDown->setEnabled(false);
        return;
    }
    cmdDelMeal->setEnabled(true);
    // Down is off on the last row: with 3 slots and i = 2, 2 < 2 is false.
    cmdMealDown->setEnabled(i < lstMeals->listCount() - 1);
    cmdMealUp->setEnabled(i > 0);
    const QString line = lstMeals->list(i);
    txtMeal->setText(GetTabField(line, 1));
    txtMealStartTime->setText(GetTabField(line, 2));
    chkShowMeal->setChecked(GetTabField(line, 3) == QLatin1String("Yes"));
}

void frmUserInfo::txtMeal_Change() {
    // The name must have a non-blank character once trimmed; the start time is tested untrimmed.
    cmdAddMeal->setEnabled(!txtMeal->text().trimmed().isEmpty() && !txtMealStartTime->text().isEmpty());
}

void frmUserInfo::cmdAddMeal_Click() {
    const int selected = lstMeals->listIndex();
    const QString name = txtMeal->text().trimmed();
    const QString time = txtMealStartTime->text();
    const bool show = chkShowMeal->isChecked();
    const QString line = profile::mealSlotLine(name, time, show);
    // With a selection the slot is rewritten in place with its list index as position; otherwise
    // it is appended with position = count, so with 4 slots the new one gets 4.
    if (selected >= 0) {
        profile::updateMealSlot(UserDb, userId(), lstMeals->itemData(selected), name, time, show, selected);
        lstMeals->setList(selected, line);
    } else {
        const int position = lstMeals->listCount();
        const qint64 mealId = profile::addMealSlot(UserDb, userId(), name, time, show, position);
        lstMeals->addItem(line, mealId);
    }
    // The selection is cleared along with the fields, so the next Add creates a slot rather than
    // overwriting the one just edited.
    txtMeal->clear();
    txtMealStartTime->setText(QString());
    cmdAddMeal->setEnabled(false);
    chkShowMeal->setChecked(false);
    lstMeals->setListIndex(-1);
    txtMeal->setFocus();
}

void frmUserInfo::cmdNewMeal_Click() {
    lstMeals->setListIndex(-1);
    txtMeal->clear();
    txtMealStartTime->setText(QString());
    chkShowMeal->setChecked(false);
    txtMeal->setFocus();
}

namespace {
// Ids in display order; the id at index k is given position k by renumberMealSlots.
QList<qint64> mealIds(const lists::ListBox* list) {
    QList<qint64> ids;
    for (int k = 0; k < list->listCount(); ++k) ids << list->itemData(k);
    return ids;
}
}  // namespace

void frmUserInfo::cmdMealUp_Click() {
    const int i = lstMeals->listIndex();
    if (i > 0) {
        const QString line = lstMeals->list(i);
        const qint64 id = lstMeals->itemData(i);
        // The copy goes in above first, which pushes the original to i + 1. With i = 2 the copy
        // lands at 1, the original moves to 3 and is removed there.
        lstMeals->insertItem(i - 1, line, id);
        lstMeals->removeItem(i + 1);
        lstMeals->setListIndex(i - 1);
    }
    // Every slot takes its place in the list, which also closes a gap left by a delete.
    profile::renumberMealSlots(UserDb, userId(), mealIds(lstMeals));
}

void frmUserInfo::cmdMealDown_Click() {
    const int i = lstMeals->listIndex();
    if (i >= 0 && i < lstMeals->listCount() - 1) {
        const QString line = lstMeals->list(i);
        const qint64 id = lstMeals->itemData(i);
        // Here the removal comes first, so i + 1 is just past the neighbour that slid up into i.
        lstMeals->removeItem(i);
        lstMeals->insertItem(i + 1, line, id);
        lstMeals->setListIndex(i + 1);
    }
    profile::renumberMealSlots(UserDb, userId(), mealIds(lstMeals));
}

void frmUserInfo::cmdDelMeal_Click() {
    const int i = lstMeals->listIndex();
    // With several slots, nothing happens unless one is selected. A list of one slot still goes to
    // deleteMealSlot, with id 0 if nothing is selected, and the outcome decides what is shown.
    if (lstMeals->listCount() > 1 && i < 0) return;
    const profile::MealDelete outcome =
        profile::deleteMealSlot(UserDb, userId(), i >= 0 ? lstMeals->itemData(i) : 0, lstMeals->listCount());
    if (outcome != profile::MealDelete::Deleted) {
        msg::info(profile::mealDeleteMessage(outcome));
        return;
    }
    // The row leaves the list only after the stored slot was deleted; the buttons go off because
    // nothing is selected any more.
    lstMeals->removeItem(i);
    cmdDelMeal->setEnabled(false);
    cmdMealUp->setEnabled(false);
    cmdMealDown->setEnabled(false);
}

// ---- nutrient goals

void frmUserInfo::FormatGrid() {
    SS1->setMaxCols(3);
    SS1->setRowHeight(grid::HeaderRow, 300);
    // Column 0 is kept at width 0, so only the three columns filled below are seen.
    SS1->setColWidth(0, 0);
    const char* headers[] = {"Nutrient", "Daily Goal", "RDA"};
    const double widths[] = {2000, 1000, 1400};
    for (int c = 1; c <= 3; ++c) {
        SS1->setText(c, grid::HeaderRow, QString::fromLatin1(headers[c - 1]));
        SS1->setColWidth(c, widths[c - 1]);
    }
    const QList<profile::GoalNutrient> nutrients = profile::goalNutrients(MainDb);
    // The nutrient column is widened to its longest name ("Monounsaturated
    // Fat (g)") with the fonts at hand; the cell draws 3 pixels in from each side.
    double widest = widths[0];
    // The name column is never narrower than its 2000 default.
    for (const profile::GoalNutrient& n : nutrients) widest = std::max(widest, SS1->textWidth(n.caption) + twips(8));
    SS1->setColWidth(1, widest);
    // Row r holds nutrients[r - 1]; the names are static on the Light colour, goal and RDA are
    // number cells, and only the RDA is filled here.
    SS1->setMaxRows(static_cast<int>(nutrients.size()));
    const QColor light = palette().color(QPalette::Light);
    for (int r = 1; r <= nutrients.size(); ++r) {
        const profile::GoalNutrient& n = nutrients[r - 1];
        SS1->setText(1, r, n.caption);
        SS1->setCellType(1, r, grid::CellType::Static);
        SS1->setBackColor(1, r, light);
        SS1->setNumberCell(2, r);
        SS1->setNumberCell(3, r);
        SS1->setText(3, r, numberText(n.rda));
    }
}

namespace {
// The athlete's calorie target and split as stored; none without a target.
struct StoredSplit {
    // hasTarget records whether TargetCals is NULL, since targetCalories alone cannot tell a
    // missing target from one of 0.
    double targetCalories = 0;
    bool hasTarget = false;
    double protein = 0, fat = 0, carbs = 0;
};
std::optional<StoredSplit> storedSplit(qint64 userId) {
    const db::Rows rows = UserDb.select(QStringLiteral("SELECT TargetCals, protein, Fat, Carbs FROM User_Info "
                                                       "WHERE User_ID = ?"),
                                        {userId});
    // No row for the user gives no split at all.
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    StoredSplit s;
    s.hasTarget = !r.isNull(0);
    s.targetCalories = r.number(0);
    s.protein = r.number(1);
    s.fat = r.number(2);
    s.carbs = r.number(3);
    return s;
}
}  // namespace

void frmUserInfo::LoadNutrientGoals() {
    const int rows = SS1->maxRows();
    // As many goals are read as the grid has rows, so FormatGrid has to run first.
    const auto goals = profile::loadNutrientGoals(UserDb, CurrentUserID, rows);
    for (int r = 1; r <= rows; ++r)
        if (goals[r - 1]) SS1->setText(2, r, numberText(*goals[r - 1]));

    // Missing protein, fat and carbohydrate goals follow from the stored
    // target; without a target they stay empty.
    const auto split = storedSplit(userId());
    // The first three rows are taken as protein, fat and carbohydrate, in the order of grams
    // below.
    if (!split || !split->hasTarget || rows < 3) return;
    const profile::MacroGrams g =
        profile::macroGrams(split->targetCalories, split->protein, split->fat, split->carbs);
    const double grams[] = {g.protein, g.fat, g.carbs};
    for (int r = 1; r <= 3; ++r)
        if (txt::val(SS1->text(2, r)) == 0) SS1->setText(2, r, numberText(grams[r - 1]));
}

void frmUserInfo::SSCommand2_Click() {
    // Every goal is overwritten by its row's RDA.
    for (int r = 1; r <= SS1->maxRows(); ++r) SS1->setText(2, r, SS1->text(3, r));
}

void frmUserInfo::SSCommand3_Click() {
    // From the record as last saved, not from the boxes on screen.
    const auto split = storedSplit(userId());
    // Unlike the load, hasTarget is not checked, and rows 1 to 3 are overwritten whatever goals
    // they held.
    if (!split || SS1->maxRows() < 3) return;
    const profile::MacroGrams g =
        profile::macroGrams(split->targetCalories, split->protein, split->fat, split->carbs);
    SS1->setText(2, 1, numberText(g.protein));
    SS1->setText(2, 2, numberText(g.fat));
    SS1->setText(2, 3, numberText(g.carbs));
}
