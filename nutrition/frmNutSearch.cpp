/*
 * Runs the nutrition log's food search from its search box and group list, and shows the small
 * dialog offered when a search of one category finds nothing. SearchFoods lists any results in the
 * log's food list. With nothing found, on the first entry or with none chosen, it asks at once
 * whether to add the food to the library. With nothing found in another category it shows
 * frmNutSearch, whose buttons set NutSearchAllGroups or NutSearchAddFood and close the dialog.
 * SearchFoods then reads those flags to search again from the first entry or to open the foods
 * library.
 */
#include "nutrition/frmNutSearch.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmFoods.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutrientgrid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Must match the caption frmNutrition::SetupNutrition gives the first entry of its group list.
const QString AllGroups = QStringLiteral("Search All Groups");

// The foods library, opened for a new food of the searched name.
void addToLibrary(const QString& searched) {
    // The searched text, with every comma removed, is handed to the foods library through
    // PassedText.
    PassedText = searched;
    PassedText.remove(u',');
    ShowFoods();
}

}  // namespace

void SearchFoods() {
    // With no nutrition log open there is nothing to search.
    if (!frmNutrition::isLoaded()) return;
    frmNutrition* f = frmNutrition::instance();
    const QString searched = f->txtSearch->text();
    const std::optional<nutrition::SearchTerms> terms = nutrition::searchTerms(searched);
    // When searchTerms yields nothing, the search stops without a message.
    if (!terms) return;
    // No category filter when nothing is chosen or the "Search All Groups" entry is; otherwise the
    // chosen entry's item data is the group filter.
    const bool allGroups = f->Combo1->listIndex() < 0 || f->Combo1->text() == AllGroups;
    QList<nutrition::FoundFood> found;
    try {
        // The busy cursor lasts only for the query.
        msg::BusyCursor busy;
        found = nutrition::searchFoods(
            MainDb, *terms, allGroups ? std::nullopt : std::optional<qint64>(f->Combo1->itemData(f->Combo1->listIndex())));
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    if (!found.isEmpty()) {
        // Results go to the log's food list, and the log's Add button is passed along with them.
        nutrition::ShowFoundFoods(f->list1, found, f->cmdAdd);
        return;
    }
    // Index 0 or none chosen means a wider search cannot help, so the add offer comes straight
    // away.
    if (f->Combo1->listIndex() <= 0) {
        if (msg::askYesNo(QStringLiteral("Food not found, add it to the foods database?"))) addToLibrary(searched);
        return;
    }
    // Both flags start false so that closing the dialog with its close box means neither choice.
    NutSearchAllGroups = false;
    NutSearchAddFood = false;
    frmNutSearch::showModal(searched);
    if (NutSearchAllGroups) {
        // The first entry: every category with the Foods type, the type's first category otherwise.
        f->Combo1->setListIndex(0);
        // Runs only once more: with index 0 chosen, a second empty result stops at the index 0
        // branch above instead of showing the dialog again.
        SearchFoods();
    } else if (NutSearchAddFood) {
        addToLibrary(searched);
    }
}

int frmNutSearch::showModal(const QString& searched) {
    frmNutSearch* dialog = instance();
    dialog->Form_Load(searched);
    return msg::execModal(dialog);
}

frmNutSearch::frmNutSearch() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmNutSearch"));
    setWindowTitle(QStringLiteral("Action"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    Label1 = ui::label(this, QStringLiteral("Label1"), QStringLiteral("This food is not found in this category."),
                       ui::Twips{120, 120, 4560, 915});
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdButton[0] = ui::button(this, QStringLiteral("cmdButton_0"), QStringLiteral("Search all Categories"),
                              ui::Twips{120, 1155, 2175, 375});
    cmdButton[1] = ui::button(this, QStringLiteral("cmdButton_1"), QStringLiteral("Add to Foods Library"),
                              ui::Twips{2505, 1155, 2175, 375});
    // Tab goes from the Add button to the Search button, matching the focus set in Form_Load.
    setTabOrder(cmdButton[1], cmdButton[0]);
    setFixedSize(pixels(4800), pixels(1650));
    // Each button passes its own index, 0 or 1, to cmdButton_Click.
    for (int i = 0; i < 2; ++i) connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
}

void frmNutSearch::Form_Load(const QString& searched) {
    Label1->setText(searched + QStringLiteral(" is not found in this category.\n\nWould you like to add it to the Foods "
                                              "Database or\nwould you like to search for it in all the categories?"));
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Add to Foods Library has the focus when the dialog opens.
    cmdButton[1]->setFocus();
    QApplication::restoreOverrideCursor();
}

void frmNutSearch::cmdButton_Click(int index) {
    // Each button sets only its own flag; the caller reset both before showing.
    if (index == 0) NutSearchAllGroups = true;
    if (index == 1) NutSearchAddFood = true;
    close();
}
