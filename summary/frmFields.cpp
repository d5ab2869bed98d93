/*
 * Builds and runs the Set Fields dialog, which picks the daily summary's columns and nutrients.
 * The constructor lays out two tab pages with five multi-select lists and fifteen Select buttons.
 * showFor records the summary window, refills the lists through Form_Load and runs the dialog
 * modally. Each list item carries a field number as its data, and its mark tells whether that
 * field is shown. Save reads every list back and stores the choices; only when that succeeds does
 * it refresh the summary window's columns and nutrition tables and close.
 */
#include "summary/frmFields.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "summary/fieldchoices.h"
#include "summary/summarywindows.h"
#include "summary/totalsparts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// What a Select button does to the marks of its list.
enum Action { SelectAll, DeselectAll, Invert };

// What each button of the Select array does, and to which list (0 the
// nutrients, 1 to 4 the Summary grid's groups).
struct Select {
    int list;
    Action action;
};
// Entries 0 to 9 pair Select All with Deselect All for lists 0 to 4, and entries 10 to 14 are
// Invert for lists 0 to 4. The constructor's button indexes match this table, for example Wellness
// uses 2, 3 and 11, all for list 1.
const Select Selects[15] = {
    {0, SelectAll}, {0, DeselectAll}, {1, SelectAll}, {1, DeselectAll}, {2, SelectAll},
    {2, DeselectAll}, {3, SelectAll}, {3, DeselectAll}, {4, SelectAll}, {4, DeselectAll},
    {0, Invert},    {1, Invert},      {2, Invert},    {3, Invert},      {4, Invert},
};

// The list is cleared first, so a refill never doubles its items. Each item carries its field
// number as data and is marked when shown.
void fill(lists::ListBox* list, const std::vector<summary::FieldChoice>& choices) {
    list->clear();
    for (const summary::FieldChoice& c : choices) {
        const int i = list->addItem(c.name, c.fNumber);
        list->setSelected(i, c.shown);
    }
}

// This appends without clearing, so cmdSave_Click can gather four lists into one vector. Each
// choice is rebuilt from the item's data, text and mark.
void read(const lists::ListBox* list, std::vector<summary::FieldChoice>& into) {
    for (int i = 0; i < list->listCount(); ++i)
        into.push_back({int(list->itemData(i)), list->list(i), list->selected(i)});
}

lists::ListBox* markList(QWidget* parent, const QString& name, const ui::Twips& at) {
    auto* l = ui::make<lists::ListBox>(parent, name, at);
    // In Simple mode each click toggles one item's mark.
    l->setMultiSelect(lists::ListBox::Simple);
    return l;
}

}  // namespace

void frmFields::showFor(summary::SummaryWindow& summary) {
    frmFields* dialog = instance();
    // summary_ is set before Form_Load, which reads it to choose the open tab.
    dialog->summary_ = &summary;
    dialog->Form_Load();
    msg::execModal(dialog);
}

frmFields::frmFields() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmFields"));
    setWindowTitle(QStringLiteral("Set Fields"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);

    tabFields = ui::make<tabs::TabStrip>(this, QStringLiteral("tabFields"), ui::Twips{120, 240, 4335, 6975});
    auto* wellness = new QWidget;
    wellness->setObjectName(QStringLiteral("tabFields_Wellness"));
    auto* nutrients = new QWidget;
    nutrients->setObjectName(QStringLiteral("tabFields_Nutrients"));
    tabFields->addTab(QStringLiteral("Wellness"), wellness);
    tabFields->addTab(QStringLiteral("Nutrients"), nutrients);
    cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"), ui::Twips{3480, 120, 930, 360});
    // Save overlaps the tab strip's top edge and is raised to stay above it.
    cmdSave->raise();

    // One group on the Wellness page: its label and list positions in twips, and the cmdSelect
    // indexes of its three buttons.
    struct Group {
        const char* caption;
        const char* name;
        lists::ListBox** list;
        int labelTop, top;
        int all, none, invert;  // its buttons
    };
    const Group groups[4] = {{"Wellness", "lstWellness", &lstWellness, 120, 360, 2, 3, 11},
                             {"Nutrition", "lstNutrition", &lstNutrition, 1710, 1965, 4, 5, 12},
                             {"Exercise/Sports", "lstExercise", &lstExercise, 3300, 3600, 6, 7, 13},
                             {"Strength Training", "lstWorkout", &lstWorkout, 4890, 5160, 8, 9, 14}};
    const char* captions[3] = {"Select All", "Deselect All", "Invert"};
    // A little wider than designed, and the nutrients' list a little narrower,
    // so that "Deselect All" fits its button in Linux fonts.
    constexpr int ButtonWidth = 1275;
    auto button = [&](QWidget* page, int index, int caption, int left, int top) {
        cmdSelect[index] = ui::button(page, QStringLiteral("cmdSelect_%1").arg(index), QString::fromLatin1(captions[caption]),
                                      ui::Twips{left, top, ButtonWidth, 360});
    };
    for (int g = 0; g < 4; ++g) {
        const Group& grp = groups[g];
        Label[g + 1] = ui::label(wellness, QStringLiteral("Label_%1").arg(g + 1), QString::fromLatin1(grp.caption),
                                 ui::Twips{120, grp.labelTop, 2415, 240});
        *grp.list = markList(wellness, QString::fromLatin1(grp.name), {120, grp.top, 2415, 1095});
        // A group's three buttons stack at its list top, then 360 and 735 twips lower.
        const int offsets[3] = {0, 360, 735};
        const int indexes[3] = {grp.all, grp.none, grp.invert};
        for (int b = 0; b < 3; ++b) button(wellness, indexes[b], b, 2640, grp.top + offsets[b]);
    }
    Label[0] = ui::label(nutrients, QStringLiteral("Label_0"), QStringLiteral("Nutrients"), ui::Twips{120, 120, 2895, 240});
    lstNutrients = markList(nutrients, QStringLiteral("lstNutrients"), {120, 360, 2775, 6015});
    // The Nutrients page's buttons are indexes 0, 1 and 10, which Selects maps to list 0.
    button(nutrients, 0, 0, 2955, 360);
    button(nutrients, 1, 1, 2955, 840);
    button(nutrients, 10, 2, 2955, 1320);
    setFixedSize(pixels(4545), pixels(7290));

    // Each button passes its own index, and Selects maps that index to a list and an action.
    for (int i = 0; i < 15; ++i) connect(cmdSelect[i], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });
    connect(cmdSave, &QPushButton::clicked, this, &frmFields::cmdSave_Click);
}

void frmFields::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    summary::FieldLists lists;
    try {
        // If loading fails, the failure is shown and the lists are filled from lists as it was
        // declared.
        lists = summary::fieldLists(UserDb);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    fill(lstWellness, lists.wellness);
    fill(lstNutrition, lists.nutrition);
    fill(lstExercise, lists.exercise);
    fill(lstWorkout, lists.workout);
    fill(lstNutrients, lists.nutrients);
    // Without a summary window the open tab is left as it was.
    if (!summary_) return;
    const auto* totals = summary_->summaryDialog()->findChild<tabs::TabStrip*>(QStringLiteral("TotalsTab"));
    // If the summary dialog has no TotalsTab, the caption is empty and no tab changes.
    const QString shown = totals ? totals->selectedCaption() : QString();
    if (shown == u"Summary") tabFields->setSelectedTab(1);
    else if (shown == u"Nutrition") tabFields->setSelectedTab(2);
}

void frmFields::cmdSelect_Click(int index) {
    lists::ListBox* const lists[5] = {lstNutrients, lstWellness, lstNutrition, lstExercise, lstWorkout};
    const Select& s = Selects[index];
    lists::ListBox* list = lists[s.list];
    for (int i = 0; i < list->listCount(); ++i)
        list->setSelected(i, s.action == SelectAll || (s.action == Invert && !list->selected(i)));
}

void frmFields::cmdSave_Click() {
    std::vector<summary::FieldChoice> columns, nutrients;
    // The four group lists join one columns vector in this order, and the nutrients are kept
    // apart.
    for (const lists::ListBox* list : {lstWellness, lstNutrition, lstExercise, lstWorkout}) read(list, columns);
    read(lstNutrients, nutrients);
    try {
        summary::saveFieldChoices(UserDb, columns, nutrients);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The fields could not be saved: "), e);
        // Returning here keeps the dialog open with its marks, so the user can try again.
        return;
    }
    if (summary_) {
        summary::SummaryWindow& w = *summary_;
        summary::guarded([&] { w.summaryColumnsChanged(); });
        // A window may have no NutritionTables, and then only the Summary grid is refreshed.
        // SSNutrientsSet lays out the new nutrient columns before nutritionInfo refills them.
        if (summary::NutritionTables* nutrition = summary::NutritionTables::of(w)) {
            summary::guarded([&] { nutrition->SSNutrientsSet(); });
            summary::guarded([&] { nutrition->nutritionInfo(); });
        }
    }
    accept();
}
