/*
 * Builds the meal planner window from fixed twip positions, wires its controls to their handlers,
 * starts it up, and runs the left half: the ribbon of food kinds, the group combo, the name
 * search, the food list with its pie, and the calendar marks. The constructor builds both halves,
 * fixes the size and only then connects handlers. ShowMealSchedule then calls Form_Load, which
 * themes the controls and sets the calendar with its signals blocked. It formats the nutrient grid
 * before filling the lists and writing the goals. Choosing a food in list1 draws its pie in Chart
 * and colours its days in CalView. Each of the three pies shows its tip on mouse moves and hides
 * it when its own one-second timer fires.
 */
#include "meals/frmMealSchedule.h"

#include "meals/headings.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "meals/mealplanner.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "planner/planner.h"
#include "platform/buttons/togglegroup.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

using meals::heading;

// Ribbon indexes serve both as the ids the toggle group reports and as slots of SSRibbon1. No
// button here takes index 1, so that slot keeps its empty value.
constexpr int FoodsRibbon = 0;
constexpr int RecipesRibbon = 2;
// The same margin is Frame1's top and is added to the window's height, so the frame keeps its full
// height below the caption.
constexpr int CaptionMargin = 60;  // twips above the frame's caption
constexpr int MenusRibbon = 3;

}  // namespace

// Form_Load runs on the instance each time the planner is opened. If its failure path has closed
// the form, the function returns before the modal loop.
void ShowMealSchedule() {
    frmMealSchedule* form = nullptr;
    {
        // The busy cursor's scope ends before execModal, so the cursor is back to normal while the
        // dialog runs.
        msg::BusyCursor busy;
        form = frmMealSchedule::instance();
        form->Form_Load();
        if (!frmMealSchedule::isLoaded()) return;  // the start-up failed and closed it
    }
    msg::execModal(form);
}

frmMealSchedule::frmMealSchedule() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmMealSchedule"));
    setWindowTitle(QStringLiteral("Meal Planner"));
    // Drops the context help button from the title bar and asks for a fixed-size frame, matching
    // the setFixedSize below.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    // The places below are made for this size, whatever the desktop's font.
    QFont small = font();
    // All twip places below assume this 8-point font.
    small.setPointSize(8);
    setFont(small);
    // Both halves must exist before connectHandlers runs, because it connects to every control
    // pointer these calls fill in.
    buildFoodLists();
    buildMeal();
    // The frame's caption keeps a margin from the window's edge (some styles
    // draw it up to the frame's top, where the edge would cut it): the window
    // grows by that margin.
    setFixedSize(pixels(11250), pixels(7395 + CaptionMargin));
    connectHandlers();
}

// Each ribbon button is stored at SSRibbon1[index] and registered in the group under the same
// index. Handlers can therefore compare the group's pressed index against the constants. Menus
// sits second on screen but keeps index 3.
void frmMealSchedule::buildFoodLists() {
    struct Ribbon {
        int index;
        const char* caption;
        const char* tip;
        ui::Twips at;
    } ribbons[] = {{FoodsRibbon, "Foods ", "Foods", {60, 105, 1020, 375}},
                   {MenusRibbon, "Menus ", "Restaurants", {1110, 105, 1020, 375}},
                   {RecipesRibbon, "Recipes ", "Recipes", {2160, 105, 1035, 375}}};
    ribbons_ = new buttons::ToggleGroup(this);
    for (const Ribbon& r : ribbons) {
        QPushButton* b = ui::button(this, QStringLiteral("SSRibbon1_%1").arg(r.index), QString::fromLatin1(r.caption),
                                    r.at);
        b->setToolTip(QString::fromLatin1(r.tip));
        SSRibbon1[std::size_t(r.index)] = b;
        ribbons_->addButton(b, r.index);
    }
    {
        // The planner opens on the foods of the library.
        const QSignalBlocker quiet(ribbons_);
        // The blocker keeps this initial press from reporting a click.
        ribbons_->setPressed(FoodsRibbon);
    }

    txtSearch = ui::textBox(this, QStringLiteral("txtSearch"), 20, ui::Twips{60, 555, 2130, 330});
    installSearchKeyFilter(txtSearch);
    cmdSearch = ui::button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"), ui::Twips{2250, 540, 945, 360});
    // As the default button, Search takes Enter. It stays disabled until txtSearch_Change sees at
    // least three characters.
    cmdSearch->setDefault(true);
    cmdSearch->setEnabled(false);

    lblFoods = heading(this, QStringLiteral("lblFoods"), QStringLiteral("Foods"), ui::Twips{60, 990, 2130, 330});
    // The heading gets white text. Its text is later reused as the kind of food groups to list.
    QPalette white = lblFoods->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblFoods->setPalette(white);
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral(" Add"), ui::Twips{2250, 960, 945, 375});
    cmdAdd->setIcon(ui::standardIcon(QStyle::SP_ArrowRight));
    // Add stays disabled until list1_Click finds a chosen food.
    cmdAdd->setEnabled(false);

    Combo1 = ui::make<lists::ComboBox>(this, QStringLiteral("Combo1"), ui::Twips{60, 1410, 3135, 315});

    list1 = ui::make<lists::ListBox>(this, QStringLiteral("list1"), ui::Twips{60, 1800, 3135, 3930});
    list1->setToolTip(QStringLiteral("Select a food."));
    list1->setColumnWidths({pixels(1900), pixels(950), pixels(1000)});
    list1->setColumnTitles({QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Group")});

    // Chart shows the macro split of the food chosen in list1. It is blanked whenever the choice
    // or the ribbon changes.
    Chart = nutrition::makeMacroPie(this, QStringLiteral("Chart"), QStringLiteral("Selected Food Percentages"),
                                    QStringLiteral("Percent of carbs for the selected food."),
                                    ui::Twips{60, 5805, 3135, 1530});
}

void frmMealSchedule::buildMeal() {
    // Frame1's top is the caption margin, so its caption is not cut by the window edge.
    Frame1 = ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("Nutrition"),
                       ui::Twips{3240, CaptionMargin, 7950, 7365});
    // The frame fills its background with the Button role, so it stands apart from the themed
    // window.
    Frame1->setAutoFillBackground(true);
    Frame1->setBackgroundRole(QPalette::Button);

    Label1 = heading(Frame1, QStringLiteral("Label1"), QStringLiteral("Planner"), ui::Twips{120, 210, 1500, 330});
    CalView = ui::make<calendar::MonthCalendar>(Frame1, QStringLiteral("CalView"), ui::Twips{120, 570, 3450, 2550});

    Label2 = ui::label(Frame1, QStringLiteral("Label2"), QStringLiteral("Meal"), ui::Twips{3690, 255, 600, 255});
    cboMeal = ui::make<lists::ComboBox>(Frame1, QStringLiteral("cboMeal"), ui::Twips{4260, 210, 3570, 315});
    cmdChange = ui::button(Frame1, QStringLiteral("cmdChange"), QStringLiteral("&Amount "),
                           ui::Twips{4260, 600, 1200, 375});
    cmdChange->setToolTip(QStringLiteral("Change amount of seleted food."));
    cmdDelete = ui::button(Frame1, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"),
                           ui::Twips{5520, 600, 1200, 375});
    cmdDelete->setToolTip(QStringLiteral("Delete Foods"));
    // Amount and Delete wait for List2_Click to find a chosen row.
    for (QPushButton* b : {cmdChange, cmdDelete}) b->setEnabled(false);

    Chart2 = nutrition::makeMacroPie(Frame1, QStringLiteral("Chart2"), QStringLiteral("Meal Percentages"),
                                     QStringLiteral("Actual Macro-Nutrient Percentages for the selected meal."),
                                     ui::Twips{3690, 1050, 2040, 2070});
    Chart3 = nutrition::makeMacroPie(Frame1, QStringLiteral("Chart3"), QStringLiteral("Goal Percentages"),
                                     QStringLiteral("This graph shows your dietary goal for the percent of carbs "
                                                    "consumed."),
                                     ui::Twips{5790, 1050, 2040, 2070});

    // List2's first column has width 0, so the Food_ID stays in each line's text without showing.
    List2 = ui::make<lists::ListBox>(Frame1, QStringLiteral("List2"), ui::Twips{120, 3195, 7710, 1545});
    // Food, amount, calories, protein, fat, carbohydrate, points; the Food_ID stays hidden.
    const QList<int> widths{0, pixels(2310), pixels(1200), pixels(870), pixels(990), pixels(750), pixels(870),
                            pixels(690)};
    List2->setColumnWidths(widths);
    List2->setColumnTitles({QStringLiteral("Food_ID"), QStringLiteral("Food"), QStringLiteral("Amount"),
                            QStringLiteral("Calories"), QStringLiteral("Protein(g)"), QStringLiteral("Fat(g)"),
                            QStringLiteral("Carbs(g)"), QStringLiteral("Points")});
    // Without stretching, the last column keeps its set width and the totals below stay aligned
    // with the columns.
    List2->header()->setStretchLastSection(false);

    // The totals stand under the list's columns of the numbers they add up.
    Label3 = ui::label(Frame1, QStringLiteral("Label3"), QStringLiteral("Meal Totals"), ui::Twips{120, 4845, 2200, 255});
    // x starts past the hidden ID, Food and Amount columns. The loop then takes widths[3] to
    // widths[7], the Calories to Points columns. Each total box is as wide as its column, and x
    // moves on by that width. For example, the first box starts at about 120+2310+1200 = 3630
    // twips and is about 870 wide; the next starts near 4500.
    int x = 120 + twips(widths[1] + widths[2]);
    for (int i = 0; i < 5; ++i) {
        const int width = twips(widths[i + 3]);
        txtTotal[std::size_t(i)] = ui::textBox(Frame1, QStringLiteral("txtTotal_%1").arg(i), 0,
                                               ui::Twips{x, 4800, width, 315});
        txtTotal[std::size_t(i)]->setReadOnly(true);
        txtTotal[std::size_t(i)]->setAlignment(Qt::AlignRight);
        x += width;
    }

    // SS1 is the nutrient grid. Column 2 holds amounts, column 3 goals and column 4 RDA
    // percentages, as written by showAmounts, SetTotals and TotalNutrients.
    SS1 = ui::make<grid::Grid>(Frame1, QStringLiteral("SS1"), ui::Twips{120, 5190, 7710, 2100});

    // Each timer runs at one second. connectHandlers pairs them with the pies: Timer1 with Chart,
    // Timer3 with Chart2, Timer2 with Chart3.
    QTimer** timers[3] = {&Timer1, &Timer2, &Timer3};
    for (int i = 0; i < 3; ++i) {
        *timers[i] = new QTimer(this);
        (*timers[i])->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        (*timers[i])->setInterval(1000);
    }
}

void frmMealSchedule::connectHandlers() {
    connect(ribbons_, &buttons::ToggleGroup::click, this, &frmMealSchedule::SSRibbon1_Click);
    connect(Combo1, &lists::ComboBox::click, this, &frmMealSchedule::Combo1_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMealSchedule::txtSearch_Change);
    connect(cmdSearch, &QPushButton::clicked, this, &frmMealSchedule::cmdSearch_Click);
    connect(list1, &lists::ListBox::click, this, &frmMealSchedule::list1_Click);
    // A double-click in the food list adds the food just as the Add button does.
    connect(list1, &lists::ListBox::dblClick, this, &frmMealSchedule::cmdAdd_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmMealSchedule::cmdAdd_Click);
    connect(List2, &lists::ListBox::click, this, &frmMealSchedule::List2_Click);
    connect(cboMeal, &lists::ComboBox::click, this, &frmMealSchedule::cboMeal_Click);
    connect(CalView, &calendar::MonthCalendar::changed, this, &frmMealSchedule::CalView_Change);
    connect(cmdChange, &QPushButton::clicked, this, &frmMealSchedule::cmdChange_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMealSchedule::cmdDelete_Click);
    // Each pie shows its tip through showTip while the mouse moves over it, handing over its own
    // timer. When that timer fires, the same pie's tip is hidden.
    for (const auto& [chartOf, timerOf] : {std::pair{Chart, Timer1}, std::pair{Chart2, Timer3}, std::pair{Chart3, Timer2}}) {
        chart::Chart* pie = chartOf;  // named copies: the lambdas below capture them
        QTimer* timer = timerOf;
        connect(pie, &chart::Chart::mouseMoved, this,
                [pie, timer](const QPoint& pos) { chart::showTip(pie, timer, pos, {.anchorCode = 1}); });
        connect(timer, &QTimer::timeout, this, [pie, timer] { chart::hideTip(pie, timer); });
    }
}

// Any std::exception during start-up is shown to the user and closes the form, which
// ShowMealSchedule checks before going modal.
void frmMealSchedule::Form_Load() {
    try {
        CenterForm(this);
        applyFormBackColor(this);
        // The theme colour comes from FormBackColor. It colours the calendar, the grid header and
        // List2's header, which gets white text on it.
        const QColor theme = oleColor(FormBackColor);
        CalView->setThemeColor(theme);
        SS1->setHeaderBackColor(theme);
        List2->header()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; color: white; padding: 2px; }")
                .arg(theme.name()));
        {
            // Nothing is loaded yet: the meal list's first choice loads the day.
            const QSignalBlocker quiet(CalView);
            CalView->setValue(SelectedDay());
        }
        // The grid is formatted before SetupMealPlanner because choosing the first meal slot there
        // loads the meal. That load writes into the grid's rows and reads rda_.
        FormatGrid();
        // Choosing the first meal slot loads the day's meal.
        SetupMealPlanner();
        // SetTotals comes last and writes the goals into the formatted grid's column 3.
        SetTotals();
    } catch (const std::exception& e) {
        ShowFailure(e);
        close();
    }
}

// Combo1 receives the library's food groups of kind "Foods". The first group is chosen only when
// the combo is not empty and has no choice yet.
void frmMealSchedule::SetupMealPlanner() {
    for (const nutrition::FoodGroup& g : nutrition::loadFoodGroups(MainDb, QStringLiteral("Foods")))
        Combo1->addItem(g.group, g.groupId);
    if (Combo1->listIndex() < 0 && Combo1->listCount() > 0) Combo1->setListIndex(0);

    // Every slot of the athlete, the hidden ones too.
    cboMeal->clear();
    for (const nutrition::MealSlot& m : meals::plannerMeals(UserDb, CurrentUserID)) cboMeal->addItem(m.meal, m.mealId);
    // Choosing index 0 is what triggers the first load of the day's meal.
    if (cboMeal->listCount() > 0) cboMeal->setListIndex(0);

    // The goal pie shows the athlete's diet split, as the nutrition log's does.
    if (const std::optional<nutrition::Targets> t = nutrition::loadTargets(UserDb, CurrentUserID))
        setPie(Chart3, {t->carbs.value_or(0), t->fat.value_or(0), t->protein.value_or(0)});

    // All three pies get the same tip style, a 7-point font at an offset of 10.
    for (chart::Chart* pie : {Chart, Chart2, Chart3}) chart::prepareTip(pie, {.fontSize = 7, .offset = 10});
    ChangesPending = false;
}

void frmMealSchedule::FormatGrid() {
    // rda_ keeps the RDA of each grid row by row index. TotalNutrients reads it for the
    // percentages in column 4.
    rda_ = nutrition::FormatNutrientGrid(SS1);
    // The columns show what the meal holds; nobody types into them.
    for (int r = 1; r <= SS1->maxRows(); ++r)
        for (int c = 2; c <= 4; ++c) SS1->setCellType(c, r, grid::CellType::Static);
}

// The calendar day in ISO form is the date key for every load, reload and delete in the meal
// handlers.
QString frmMealSchedule::GetLocalDate() const { return txt::isoDate(CalView->value()); }

// The result is the Meal_ID stored as the chosen slot's item data.
std::optional<qint64> frmMealSchedule::selectedMealId() const {
    const int i = cboMeal->listIndex();
    if (i < 0) return std::nullopt;
    return cboMeal->itemData(i);
}

// ---- the food lists

void frmMealSchedule::SSRibbon1_Click(int, bool value) {
    // The food pie is blanked on every ribbon click, including the release that comes before the
    // next press.
    setPie(Chart, {chart::Hole, chart::Hole, chart::Hole});
    // The mode follows the button that ends up pressed, once the other is released.
    if (value) return;
    // The heading is set before AddFoodGroups because its text is what picks the groups to list.
    // An index outside the three kinds leaves the heading as it was.
    switch (ribbons_->pressedIndex()) {
    case FoodsRibbon: lblFoods->setText(QStringLiteral("Foods")); break;
    case RecipesRibbon: lblFoods->setText(QStringLiteral("Recipes")); break;
    case MenusRibbon: lblFoods->setText(QStringLiteral("Menus")); break;
    default: break;
    }
    Combo1->clear();
    nutrition::AddFoodGroups(Combo1, lblFoods->text());
}

void frmMealSchedule::Combo1_Click() { nutrition::FoodGroupChosen(Combo1, list1, cmdAdd); }

// For example, "ab" keeps Search disabled and "abc" enables it.
void frmMealSchedule::txtSearch_Change() { cmdSearch->setEnabled(txtSearch->text().size() > 2); }

void frmMealSchedule::cmdSearch_Click() {
    // When searchTerms yields nothing, the search silently does nothing.
    const std::optional<nutrition::SearchTerms> terms = nutrition::searchTerms(txtSearch->text());
    if (!terms) return;
    QList<nutrition::FoundFood> found;
    try {
        msg::BusyCursor busy;
        // Every group of every kind but the saved meals.
        found = nutrition::searchFoods(MainDb, *terms);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    if (found.isEmpty()) {
        if (msg::msgBox(QStringLiteral("Food not found, add it to the foods database?"), msg::YesNo | msg::Question,
                        QStringLiteral("Action")) == msg::Yes) {
            // Commas are dropped from the text handed to the library; for example, "beans, green"
            // becomes "beans green". The text is also kept in PassedText.
            PassedText = txtSearch->text().remove(u',');
            nutrition::showFoodsLibrary(PassedText);
        }
        return;
    }
    // The group choice is cleared, so the list no longer looks as if it belongs to a group.
    Combo1->setListIndex(-1);
    nutrition::ShowFoundFoods(list1, found, cmdAdd);
}

void frmMealSchedule::list1_Click() {
    const int i = list1->listIndex();
    // Without a chosen food, Add is disabled and the pie and calendar marks are left as they are.
    if (i < 0) {
        cmdAdd->setEnabled(false);
        return;
    }
    cmdAdd->setEnabled(true);
    // The pie is blanked first, so a food without pie values shows no leftover split from the last
    // choice.
    setPie(Chart, {chart::Hole, chart::Hole, chart::Hole});
    const qint64 foodId = list1->itemData(i);
    try {
        if (const auto pie = nutrition::libraryFoodPie(MainDb, foodId)) setPie(Chart, *pie);
        // Days are marked even when the food has no pie values. A failure in either step is shown
        // to the user and leaves the rest of the form as it is.
        markFoodDays(foodId);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// ---- pies and marks

void frmMealSchedule::setPie(chart::Chart* pie, const std::array<double, 3>& values) {
    // Every pie update goes through here, so each one is bracketed by setBatched(true) and
    // setBatched(false).
    pie->setBatched(true);
    nutrition::setMacroPie(pie, values);
    pie->setBatched(false);
}

void frmMealSchedule::markFoodDays(qint64 foodId) {
    msg::BusyCursor busy;
    // The marks of an earlier choice go in every year, not only the one shown.
    CalView->clearDayColors();
    const QColor mark = oleColor(FormBackColor);
    // Each date that foodDays returns for the athlete and this food is coloured in the theme
    // colour.
    for (const QDate& d : meals::foodDays(UserDb, CurrentUserID, foodId)) CalView->setDayColor(d, mark);
}
