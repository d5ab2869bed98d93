/*
 * Builds and wires the meal library window and runs its food browser, its start-up and its two
 * macronutrient pies. The constructor lays out the browser and the meal panel, fixes the window
 * size and only then connects each control to its handler. ShowMealLibrary calls Form_Load, which
 * fills the group and meal combos and, in save mode, stores the log's meal before the window runs
 * modally. Choosing a group or searching fills list1, and clicking a food enables Add and draws
 * its pie. TotalNutrients, showTotals and gridTotals share grid column 2 (the meal's totals) and
 * column 4 (percent of the row's value in rda_) with the meal operations.
 */
#include "meals/frmMealLibrary.h"

#include "meals/headings.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

using meals::heading;

// The first entry of Combo1, with data 0; cmdSearch_Click compares Combo1's text with it to leave
// the search unfiltered by group.
const QString AllGroups = QStringLiteral("Search All Groups");

}  // namespace

void ShowMealLibrary(const std::optional<meals::LoggedMeal>& logMeal) {
    frmMealLibrary* form = nullptr;
    {
        // The busy cursor lives only in this block, so it is gone before the modal loop starts in
        // execModal.
        msg::BusyCursor busy;
        form = frmMealLibrary::instance();
        form->Form_Load(logMeal);
        if (!frmMealLibrary::isLoaded()) return;  // the start-up failed and closed it
    }
    msg::execModal(form);
}

// buildBrowser and buildMeal must run before connectHandlers, which connects the controls they
// create; connecting first would use null pointers.
frmMealLibrary::frmMealLibrary() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmMealLibrary"));
    setWindowTitle(QStringLiteral("Meals"));
    // Drops the context help button and asks for a fixed-size dialog frame.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    buildBrowser();
    buildMeal();
    // Matches Panel1: it starts at 3240 and is 8760 wide, so its right edge is 12000, and its
    // height is 7230.
    setFixedSize(pixels(12000), pixels(7230));
    connectHandlers();
}

void frmMealLibrary::buildBrowser() {
    lblFoods = heading(this, QStringLiteral("lblFoods"), QStringLiteral("Foods"), ui::Twips{60, 120, 2130, 330});
    QPalette white = lblFoods->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    // White text on the heading, as for the panel's headings.
    lblFoods->setPalette(white);
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("  Add"), ui::Twips{2250, 75, 945, 375});
    cmdAdd->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // Add stays off until a food is picked in list1 while a meal is selected (list1_Click).
    cmdAdd->setEnabled(false);

    txtSearch = ui::textBox(this, QStringLiteral("txtSearch"), 20, ui::Twips{60, 540, 2130, 330});
    installSearchKeyFilter(txtSearch);
    cmdSearch = ui::button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"), ui::Twips{2250, 525, 945, 360});
    // As the default button, Enter starts a search; it stays off until txtSearch_Change sees at
    // least three characters.
    cmdSearch->setDefault(true);
    cmdSearch->setEnabled(false);

    Combo1 = ui::make<lists::ComboBox>(this, QStringLiteral("Combo1"), ui::Twips{60, 945, 3135, 315});

    list1 = ui::make<lists::ListBox>(this, QStringLiteral("list1"), ui::Twips{60, 1335, 3135, 4440});
    list1->setToolTip(QStringLiteral("Select a food item to add to this meal."));
    // One width per column: Food, Amount, Group.
    list1->setColumnWidths({pixels(1900), pixels(950), pixels(1000)});
    list1->setColumnTitles({QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Group")});

    Chart = nutrition::makeMacroPie(this, QStringLiteral("Chart"), QStringLiteral("Selected Food Percentages"),
                    QStringLiteral("Percent of macro-nutrients for the selected food."), ui::Twips{60, 5850, 3135, 1320});
}

void frmMealLibrary::buildMeal() {
    // The meal panel starts at 3240, just right of the browser, whose controls end at 60 + 3135 =
    // 3195.
    Panel1 = ui::make<QFrame>(this, QStringLiteral("Panel1"), ui::Twips{3240, 0, 8760, 7230});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Button);
    Panel1->setAccessibleName(QStringLiteral("Foods Library"));

    Label1 = heading(Panel1, QStringLiteral("Label1"), QStringLiteral("Meals"), ui::Twips{90, 105, 1500, 330});
    cmdNew = ui::button(Panel1, QStringLiteral("cmdNew"), QStringLiteral("&New "), ui::Twips{5700, 60, 960, 375});
    cmdSave = ui::button(Panel1, QStringLiteral("cmdSave"), QStringLiteral("&Save "), ui::Twips{6705, 60, 960, 375});
    cmdDelete = ui::button(Panel1, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "),
                           ui::Twips{7710, 60, 960, 375});

    Label12 = ui::label(Panel1, QStringLiteral("Label12"), QStringLiteral("Meal Name"), ui::Twips{90, 540, 1005, 255});
    cboMeals = ui::make<lists::ComboBox>(Panel1, QStringLiteral("cboMeals"), ui::Twips{1110, 495, 4425, 315});
    cmdChange = ui::button(Panel1, QStringLiteral("cmdChange"), QStringLiteral("&Amount"),
                           ui::Twips{6705, 465, 960, 375});
    cmdChange->setToolTip(QStringLiteral("Change amount of seleted food."));
    cmdClear = ui::button(Panel1, QStringLiteral("cmdClear"), QStringLiteral("&Delete"), ui::Twips{7710, 465, 960, 375});
    cmdClear->setToolTip(QStringLiteral("Delete Selected Food from this meal"));
    for (QPushButton* b : {cmdSave, cmdDelete, cmdChange, cmdClear}) b->setEnabled(false);

    // The item lines carry every nutrient; the list shows the first eight fields.
    List2 = ui::make<lists::ListBox>(Panel1, QStringLiteral("List2"), ui::Twips{90, 900, 8580, 3690});
    // Nine widths for nine titles; the zero widths hide the Food_ID column and the last, untitled
    // one.
    List2->setColumnWidths({0, pixels(2900), pixels(1250), pixels(850), pixels(1000), pixels(750), pixels(900),
                            pixels(750), 0});
    List2->setColumnTitles({QStringLiteral("Food_ID"), QStringLiteral("Food"), QStringLiteral("Amount"),
                            QStringLiteral("Calories"), QStringLiteral("Protein(g)"), QStringLiteral("Fat(g)"),
                            QStringLiteral("Carbs(g)"), QStringLiteral("Points"), QString()});
    // Without this the zero-width last column would stretch over the leftover width.
    List2->header()->setStretchLastSection(false);

    SS1 = ui::make<grid::Grid>(Panel1, QStringLiteral("SS1"), ui::Twips{90, 4680, 5865, 2460});
    Chart2 = nutrition::makeMacroPie(Panel1, QStringLiteral("Chart2"), QStringLiteral("Meal Percentages"),
                     QStringLiteral("Percent of Prot/Fat/Carbs for this meal."), ui::Twips{6000, 4680, 2670, 2460});

    // Each timer ends its pie's tip one second after it was shown (see connectHandlers); Timer1
    // serves Chart and Timer3 serves Chart2.
    for (auto [timer, name] : {std::pair{&Timer1, "Timer1"}, std::pair{&Timer3, "Timer3"}}) {
        *timer = new QTimer(this);
        (*timer)->setObjectName(QString::fromLatin1(name));
        (*timer)->setInterval(1000);
    }
}

void frmMealLibrary::connectHandlers() {
    connect(cboMeals, &lists::ComboBox::click, this, &frmMealLibrary::cboMeals_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmMealLibrary::cmdNew_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmMealLibrary::cmdAdd_Click);
    // A double-click on a food adds it just as the Add button does.
    connect(list1, &lists::ListBox::dblClick, this, &frmMealLibrary::cmdAdd_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmMealLibrary::cmdChange_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMealLibrary::cmdClear_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMealLibrary::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMealLibrary::cmdDelete_Click);
    connect(Combo1, &lists::ComboBox::click, this, &frmMealLibrary::Combo1_Click);
    // Runs on every edit, so Search follows the three-character rule as the user types or deletes.
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMealLibrary::txtSearch_Change);
    connect(cmdSearch, &QPushButton::clicked, this, &frmMealLibrary::cmdSearch_Click);
    connect(list1, &lists::ListBox::click, this, &frmMealLibrary::list1_Click);
    connect(List2, &lists::ListBox::click, this, &frmMealLibrary::List2_Click);
    // Each pie is paired with its own timer: moving the mouse over the pie shows its tip, and the
    // timer's timeout hides it.
    for (const auto& [chartOf, timerOf] : {std::pair{Chart, Timer1}, std::pair{Chart2, Timer3}}) {
        chart::Chart* pie = chartOf;  // named copies: the lambdas below capture them
        QTimer* timer = timerOf;
        connect(pie, &chart::Chart::mouseMoved, this,
                [pie, timer](const QPoint& pos) { chart::showTip(pie, timer, pos, {.anchorCode = 1}); });
        connect(timer, &QTimer::timeout, this, [pie, timer] { chart::hideTip(pie, timer); });
    }
}

void frmMealLibrary::keyPressEvent(QKeyEvent* event) {
    // Esc is the New button's key; it never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdNew_Click();
        return;
    }
    Window::keyPressEvent(event);
}

void frmMealLibrary::Form_Load(const std::optional<meals::LoggedMeal>& logMeal) {
    // Any exception during set-up shows the failure and closes the window, which ShowMealLibrary
    // then sees through isLoaded and skips the modal run.
    try {
        CenterForm(this);
        applyFormBackColor(this);
        const QColor theme = oleColor(FormBackColor);
        SS1->setHeaderBackColor(theme);
        List2->header()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; color: white; padding: 2px; }")
                .arg(theme.name()));
        FormatGrid();

        // AllGroups comes first with data 0, then each food group of the Foods table with its id
        // as data.
        Combo1->addItem(AllGroups, 0);
        for (const nutrition::FoodGroup& g : nutrition::loadFoodGroups(MainDb, QStringLiteral("Foods")))
            Combo1->addItem(g.group, g.groupId);
        // Shows the first entry when the combo has entries but no text yet.
        if (Combo1->text().isEmpty() && Combo1->listCount() > 0) Combo1->setListIndex(0);

        // Each saved meal is listed by name with its key as data, which selectedKey later returns.
        for (const meals::SavedMeal& m : meals::loadSavedMeals(MainDb)) cboMeals->addItem(m.name, m.key);

        for (chart::Chart* pie : {Chart, Chart2}) chart::prepareTip(pie, {.fontSize = 7, .offset = 10});
    } catch (const std::exception& e) {
        ShowFailure(e);
        close();
        return;
    }
    // Reached only after a successful set-up; the save mode needs both ModalCall and a log meal.
    if (ModalCall && logMeal) StoreLogMeal(*logMeal);
}

void frmMealLibrary::FormatGrid() {
    // rda_ keeps, by grid row, the values the percentages in column 4 are taken against.
    rda_ = nutrition::FormatNutrientGrid(SS1);
    // The meal's columns show what the meal holds; nobody types into them.
    for (int r = 1; r <= SS1->maxRows(); ++r)
        for (int c = 2; c <= 4; ++c) SS1->setCellType(c, r, grid::CellType::Static);
}

// ---- food browser

void frmMealLibrary::Combo1_Click() { nutrition::FoodGroupChosen(Combo1, list1, cmdAdd); }

// For example "egg" enables Search and "eg" disables it.
void frmMealLibrary::txtSearch_Change() { cmdSearch->setEnabled(txtSearch->text().size() >= 3); }

void frmMealLibrary::cmdSearch_Click() {
    // No terms from the text means no search and no message.
    const std::optional<nutrition::SearchTerms> terms = nutrition::searchTerms(txtSearch->text());
    if (!terms) return;
    msg::BusyCursor busy;
    std::optional<qint64> group;
    // The group filter applies only when a real group is chosen; its id is the entry's item data.
    if (Combo1->text() != AllGroups && Combo1->listIndex() >= 0) group = Combo1->itemData(Combo1->listIndex());
    QList<nutrition::FoundFood> found;
    try {
        found = nutrition::searchFoods(MainDb, *terms, group);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    if (found.isEmpty()) {
        msg::info(QStringLiteral("Food not found."));
        return;
    }
    nutrition::ShowFoundFoods(list1, found, cmdAdd);
}

void frmMealLibrary::list1_Click() {
    // Add needs both a selected meal and a selected food; either missing disables it.
    if (!selectedKey() || list1->listIndex() < 0) {
        cmdAdd->setEnabled(false);
        return;
    }
    cmdAdd->setEnabled(true);
    // The pie is set to Hole values first, so a food with no pie or a failed read does not keep
    // the previous food's slices.
    nutrition::setMacroPie(Chart, {chart::Hole, chart::Hole, chart::Hole});
    try {
        if (const auto pie = nutrition::libraryFoodPie(MainDb, list1->itemData(list1->listIndex())))
            nutrition::setMacroPie(Chart, *pie);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmMealLibrary::List2_Click() {
    const bool line = List2->listIndex() >= 0;
    cmdChange->setEnabled(line);
    cmdClear->setEnabled(line);
}

// ---- pies and the grid

void frmMealLibrary::TotalNutrients() {
    // Macros come from the meal's lines in List2, not from the grid.
    const meals::MacroGrams g = meals::itemMacros(itemLines());
    const double energy = g.protein * nutrition::ProteinKcalPerGram + g.fat * nutrition::FatKcalPerGram +
                          g.carbs * nutrition::CarbKcalPerGram;
    // With no energy (no lines, or all macros zero) the pie gets zeros instead of actualPieValues.
    nutrition::setMacroPie(Chart2, energy > 0 ? nutrition::actualPieValues(g.protein, g.fat, g.carbs)
                                              : std::array<double, 3>{0, 0, 0});
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        // rda_ is indexed by grid row; rows past its end are taken against 0, and a row rdaPercent
        // gives no value for gets an empty cell.
        const std::optional<qint64> pct =
            nutrition::rdaPercent(meals::numberIn(SS1->text(2, r)), r < int(rda_.size()) ? rda_[std::size_t(r)] : 0);
        SS1->setText(4, r, pct ? QString::number(*pct) : QString());
    }
}

void frmMealLibrary::showTotals(const std::vector<std::optional<double>>& totals) {
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        // totals[0] fills row 1; a row past the vector or without a value is emptied. A
        // three-element vector fills rows 1 to 3 and blanks the rest.
        const std::optional<double> v = r <= int(totals.size()) ? totals[std::size_t(r - 1)] : std::nullopt;
        SS1->setText(2, r, v ? txt::numberText(*v) : QString());
    }
}

std::vector<double> frmMealLibrary::gridTotals() const {
    std::vector<double> totals;
    // Empty cells go through numberIn like any other, so the result has exactly one entry per grid
    // row, row r at index r - 1, as showTotals reads it.
    for (int r = 1; r <= SS1->maxRows(); ++r) totals.push_back(meals::numberIn(SS1->text(2, r)));
    return totals;
}
