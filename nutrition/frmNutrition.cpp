/*
 * Builds and runs the nutrition log. The left side picks foods from a search box, a group list and
 * a food list with a macro pie for the selected food. The right side shows one day: a date row, a
 * tab per meal slot plus Daily Totals, the foods eaten, a calorie meter, the nutrient grid SS1,
 * and pies for actual and goal shares. readAthlete resets the window to its built state, then
 * fills the tabs, groups, grid and goals. It runs once ahead of any day and again in Form_Load.
 * While loading_ is set, tab and date changes skip tabReload, which clears the day and loads its
 * foods. The meal menu, Graph and Print go through the callbacks held by nutritionWindows().
 */
#include "nutrition/frmNutrition.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "planner/planner.h"
#include "platform/buttons/floodbar.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace nutrition {
// One shared set of window callbacks, made on first use and kept for the program's life.
NutritionWindows& nutritionWindows() {
    static NutritionWindows windows;
    return windows;
}
}  // namespace nutrition

namespace {

// A button with no caption that shows a standard icon and a tooltip.
QPushButton* pictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture, const QString& tip,
                           const ui::Twips& at) {
    QPushButton* b = ui::button(parent, name, QString(), at);
    b->setIcon(ui::standardIcon(picture));
    b->setToolTip(tip);
    return b;
}

}  // namespace

// The busy cursor lasts only for building and loading; it ends before the modal loop starts.
void ShowNutrition() {
    frmNutrition* form = nullptr;
    {
        msg::BusyCursor busy;
        form = frmNutrition::instance();
        form->Form_Load();
        // Form_Load closes the window when loading throws, and then there is nothing to show.
        if (!frmNutrition::isLoaded()) return;  // the load failed and closed it
    }
    msg::execModal(form);
}

frmNutrition::frmNutrition() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmNutrition"));
    setWindowTitle(QStringLiteral("Nutrition"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    // The places below are made for this size, whatever the desktop's font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // The widgets must exist before connectHandlers connects them and before applyFormBackColor
    // reaches them.
    buildPicker();
    buildDay();
    setFixedSize(pixels(12000), pixels(7200));
    connectHandlers();
    // The window colour, given as the controls are made (a spare window is
    // built again when the colour changes).
    applyFormBackColor(this);
    // The grid header and the eaten-foods list header take the window colour, with white text on
    // the list's header.
    const QColor theme = oleColor(FormBackColor);
    SS1->setHeaderBackColor(theme);
    List2->header()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white; padding: 2px; }").arg(theme.name()));

    // Read ahead of any day (see readAthlete). What fails here is read, and
    // reported, by the load.
    athleteRead_.ahead([this] { readAthlete(); });
}

void frmNutrition::buildPicker() {
    // The three arrays are read together by index, and that index is also each button's id in the
    // toggle group.
    const char* captions[4] = {"Foods    ", "Meals ", "Recipes ", "Menus "};
    const char* tips[4] = {"Foods", "Meals", "Recipes", "Restaurants"};
    const ui::Twips places[4] = {{60, 105, 1080, 375}, {1170, 495, 1080, 375}, {60, 495, 1080, 375},
                                 {1170, 105, 1080, 375}};
    ribbons_ = new buttons::ToggleGroup(this);
    for (int i = 0; i < 4; ++i) {
        SSRibbon1[i] = ui::button(this, QStringLiteral("SSRibbon1_%1").arg(i), QString::fromLatin1(captions[i]),
                                  places[i]);
        SSRibbon1[i]->setToolTip(QString::fromLatin1(tips[i]));
        ribbons_->addButton(SSRibbon1[i], i);
    }
    // The log opens on the foods of the library.
    {
        // Pressing the first button must not emit the group's click signal.
        const QSignalBlocker quiet(ribbons_);
        ribbons_->setPressed(0);
    }

    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("  Add"), ui::Twips{2295, 105, 915, 375});
    cmdAdd->setIcon(ui::standardIcon(QStyle::SP_ArrowRight));
    cmdDelMeal = ui::button(this, QStringLiteral("cmdDelMeal"), QStringLiteral("De&lete"),
                            ui::Twips{2295, 495, 915, 375});
    cmdDelMeal->setToolTip(QStringLiteral("Delete Selected Food"));
    // Hidden from the start; nothing in this file shows it.
    cmdDelMeal->hide();

    lblFoods = ui::label(this, QStringLiteral("lblFoods"), QStringLiteral("Foods"), ui::Twips{60, 915, 3135, 330});
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(12);
    big.setBold(true);
    lblFoods->setFont(big);
    QPalette white = lblFoods->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblFoods->setPalette(white);

    txtSearch = ui::textBox(this, QStringLiteral("txtSearch"), 20, ui::Twips{60, 1275, 2130, 330});
    installSearchKeyFilter(txtSearch);
    cmdSearch = ui::button(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"), ui::Twips{2250, 1260, 945, 360});
    cmdSearch->setDefault(true);
    // Starts disabled; txtSearch_Change is connected to every change of the search text.
    cmdSearch->setEnabled(false);

    Combo1 = ui::make<lists::ComboBox>(this, QStringLiteral("Combo1"), ui::Twips{60, 1635, 3135, 315});

    list1 = ui::make<lists::ListBox>(this, QStringLiteral("list1"), ui::Twips{60, 1965, 3135, 3780});
    list1->setToolTip(QStringLiteral("Select a food item to add to the current day."));
    // Widths for the Food, Amount and Group columns.
    list1->setColumnWidths({pixels(1900), pixels(950), pixels(1000)});
    list1->setColumnTitles({QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Group")});
    // A food reads from its beginning: a name too long is cut at its end
    // (where two would then read alike, at the words that tell them apart)
    // and shows whole as a tip.
    list1->setTextElideMode(Qt::ElideRight);

    Chart = nutrition::makeMacroPie(this, QStringLiteral("Chart"), QStringLiteral("Selected Food Percentages"),
                    QStringLiteral("Percent of macro-nutrients for the selected food."), ui::Twips{60, 5820, 3135, 1320});
}

void frmNutrition::buildDay() {
    // The day panel lies right of the picker (from 3240 twips) and fills the window's height.
    Panel1 = ui::make<QFrame>(this, QStringLiteral("Panel1"), ui::Twips{3240, 0, 8760, 7200});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Button);

    Label3 = ui::label(Panel1, QStringLiteral("Label3"), QStringLiteral("Date"), ui::Twips{90, 120, 420, 255});
    cboDate = ui::make<edits::DateEdit>(Panel1, QStringLiteral("cboDate"), ui::Twips{555, 75, 2730, 330});
    cboDate->setDisplayFormat(QStringLiteral("dddd, MMMM d, yyyy"));
    cmdDateminus = pictureButton(Panel1, QStringLiteral("cmdDateminus"), QStyle::SP_ArrowLeft, QString(),
                                 ui::Twips{3330, 60, 300, 345});
    cmdDatePlus = pictureButton(Panel1, QStringLiteral("cmdDatePlus"), QStyle::SP_ArrowRight, QString(),
                                ui::Twips{3630, 60, 300, 345});
    cmdGraph = ui::button(Panel1, QStringLiteral("cmdGraph"), QStringLiteral("&Graph"), ui::Twips{3990, 45, 960, 375});
    cmdPrint = ui::button(Panel1, QStringLiteral("cmdPrint"), QStringLiteral("&Print  "), ui::Twips{4995, 45, 960, 375});
    cmdChange = ui::button(Panel1, QStringLiteral("cmdChange"), QStringLiteral("&Amount"),
                           ui::Twips{6000, 45, 960, 375});
    cmdChange->setToolTip(QStringLiteral("Change amount of seleted food."));
    cmdClear = ui::button(Panel1, QStringLiteral("cmdClear"), QStringLiteral("&Delete"), ui::Twips{7005, 45, 960, 375});
    cmdClear->setToolTip(QStringLiteral("Delete Selected Food"));
    cmdSaveMeal = pictureButton(Panel1, QStringLiteral("cmdSaveMeal"), QStyle::SP_DialogSaveButton,
                                QStringLiteral("Save to  Meal Library"), ui::Twips{8010, 45, 600, 375});

    // Needs every button in the date row created first, since it moves them all.
    layoutDateRow();

    Tab1 = ui::make<tabs::TabStrip>(Panel1, QStringLiteral("Tab1"), ui::Twips{90, 480, 8520, 4125});
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Tab1Content"));
    List2 = ui::make<lists::ListBox>(content, QStringLiteral("List2"), ui::Twips{60, 60, 8340, 3240});
    // The first column, Food_ID, has width 0, so the id is kept but not seen.
    List2->setColumnWidths({0, pixels(2550), pixels(1250), pixels(850), pixels(1000), pixels(700), pixels(900),
                            pixels(750)});
    List2->setColumnTitles({QStringLiteral("Food_ID"), QStringLiteral("Food"), QStringLiteral("Amount"),
                            QStringLiteral("Calories"), QStringLiteral("Protein(g)"), QStringLiteral("Fat(g)"),
                            QStringLiteral("Carbs(g)"), QStringLiteral("Points")});
    List2->header()->setStretchLastSection(false);
    Label5 = ui::label(content, QStringLiteral("Label5"), QStringLiteral("Calorie Meter"),
                       ui::Twips{75, 3345, 1275, 300});
    calmeter = ui::make<buttons::FloodBar>(content, QStringLiteral("calmeter"), ui::Twips{1410, 3375, 6990, 240});
    calmeter->setToolTip(QStringLiteral("If you are within your caloric goal the meter is green.  If you are over by "
                                        "up to 10% the meter is yellow, if you are over by more than 10% the meter is "
                                        "red."));
    // The tab strip shows one shared content widget for every tab; only the tab chosen changes
    // what it lists.
    Tab1->setSharedContent(content);
    Tab1->addTab(QString());  // the designed first tab

    SS1 = ui::make<grid::Grid>(Panel1, QStringLiteral("SS1"), ui::Twips{90, 4680, 5865, 2445});
    Chart2 = nutrition::makeMacroPie(Panel1, QStringLiteral("Chart2"), QStringLiteral("Actual Diet Percentages"),
                     QStringLiteral("Actual Macro-Nutrient Percentages for the selected meal."),
                     ui::Twips{6000, 4665, 2670, 1215});
    Chart3 = nutrition::makeMacroPie(Panel1, QStringLiteral("Chart3"), QStringLiteral("Diet Goal Percentages"),
                     QStringLiteral("This graph shows your dietary goal for the percent of macro-nutrients consumed."),
                     ui::Twips{6000, 5910, 2670, 1215});

    // Three one-second timers, one per chart; connectHandlers connects each timer's timeout to
    // hiding its chart's tip.
    QTimer** timers[3] = {&Timer1, &Timer2, &Timer3};
    for (int i = 0; i < 3; ++i) {
        *timers[i] = new QTimer(this);
        (*timers[i])->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        (*timers[i])->setInterval(1000);
    }

    // The actions call copyMeal, pasteMeal and deleteMeal through nutritionWindows(); see
    // connectHandlers.
    mnupopup = new QMenu(QStringLiteral("mnupopup"), this);
    mnupopup->setObjectName(QStringLiteral("mnupopup"));
    mnuCopy = mnupopup->addAction(QStringLiteral("&Copy Meal"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuPaste = mnupopup->addAction(QStringLiteral("&Paste Meal"));
    mnuPaste->setObjectName(QStringLiteral("mnuPaste"));
    mnuDelete = mnupopup->addAction(QStringLiteral("&Delete Meal"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
}

void frmNutrition::layoutDateRow() {
    // The date box takes the width of the longest date it can show
    // ("Wednesday, September 30, 2026"); the day steps follow it and the
    // buttons share what is left of the row, each still wide enough for its
    // caption, up to the designed right edge.
    const int gap = pixels(45);
    // The date box can widen to its size hint but never shrinks below its designed width.
    cboDate->resize(std::max(cboDate->width(), cboDate->sizeHint().width()), cboDate->height());
    int x = cboDate->geometry().right() + 1 + gap;
    for (QPushButton* step : {cmdDateminus, cmdDatePlus}) {
        step->move(x, step->y());
        x += step->width();
    }
    x += gap;
    QPushButton* const captioned[] = {cmdGraph, cmdPrint, cmdChange, cmdClear};
    const int right = cmdSaveMeal->geometry().right() + 1;
    // The width left for the four captioned buttons once the save button and four gaps are taken
    // from the row.
    const int room = right - x - cmdSaveMeal->width() - 4 * gap;
    for (QPushButton* b : captioned) {
        // Each caption's width is measured without its & marker or its padding spaces, plus 180
        // twips of margin.
        const int caption = b->fontMetrics().horizontalAdvance(b->text().remove(u'&').trimmed()) + pixels(180);
        // Width is the designed width capped at a quarter of the room, but never below the
        // caption. For example, designed 64 px, room 200 px and caption 56 px give min(64, 50) =
        // 50, then max(56, 50) = 56.
        b->setGeometry(x, b->y(), std::max(caption, std::min(b->width(), room / 4)), b->height());
        x = b->geometry().right() + 1 + gap;
    }
    // The save button stays at its designed right edge unless the buttons before it push it
    // further right.
    cmdSaveMeal->move(std::max(x, right - cmdSaveMeal->width()), cmdSaveMeal->y());
}

void frmNutrition::connectHandlers() {
    connect(ribbons_, &buttons::ToggleGroup::click, this, &frmNutrition::SSRibbon1_Click);
    connect(Combo1, &lists::ComboBox::click, this, &frmNutrition::Combo1_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmNutrition::cmdAdd_Click);
    connect(cmdDelMeal, &QPushButton::clicked, this, &frmNutrition::cmdDelMeal_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmNutrition::cmdSearch_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmNutrition::txtSearch_Change);
    connect(list1, &lists::ListBox::click, this, &frmNutrition::list1_Click);
    connect(list1, &lists::ListBox::dblClick, this, &frmNutrition::list1_DblClick);
    connect(list1, &lists::ListBox::mouseDown, this, &frmNutrition::list1_MouseDown);
    connect(list1, &lists::ListBox::mouseUp, this, &frmNutrition::list1_MouseUp);

    connect(cboDate, &edits::DateEdit::change, this, &frmNutrition::cboDate_Change);
    connect(cmdDateminus, &QPushButton::clicked, this, &frmNutrition::cmdDateminus_Click);
    connect(cmdDatePlus, &QPushButton::clicked, this, &frmNutrition::cmdDatePlus_Click);
    connect(cmdGraph, &QPushButton::clicked, this, &frmNutrition::cmdGraph_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmNutrition::cmdPrint_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmNutrition::cmdChange_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmNutrition::cmdClear_Click);
    connect(cmdSaveMeal, &QPushButton::clicked, this, &frmNutrition::cmdSaveMeal_Click);
    connect(Tab1, &tabs::TabStrip::click, this, &frmNutrition::Tab1_Click);
    connect(List2, &lists::ListBox::click, this, &frmNutrition::List2_Click);
    connect(List2, &lists::ListBox::dblClick, this, &frmNutrition::List2_DblClick);
    // The modifier keys are dropped; List2_MouseDown takes only the button and the position.
    connect(List2, &lists::ListBox::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) { List2_MouseDown(button, pos); });

    const nutrition::NutritionWindows& w = nutrition::nutritionWindows();
    // The callback is looked up on every trigger, so one set after this point is still used; an
    // unset callback does nothing.
    connect(mnuCopy, &QAction::triggered, this, [] {
        if (nutrition::nutritionWindows().copyMeal) nutrition::nutritionWindows().copyMeal();
    });
    connect(mnuPaste, &QAction::triggered, this, [] {
        if (nutrition::nutritionWindows().pasteMeal) nutrition::nutritionWindows().pasteMeal();
    });
    connect(mnuDelete, &QAction::triggered, this, [] {
        if (nutrition::nutritionWindows().deleteMeal) nutrition::nutritionWindows().deleteMeal();
    });
    // Windows that do not exist yet cannot be opened.
    cmdGraph->setEnabled(bool(w.graphs));
    cmdPrint->setEnabled(bool(w.print));

    struct Tip {
        chart::Chart* chart;
        QTimer* timer;
        int anchor;
    };
    // Moving the mouse over a chart shows its tip and uses that chart's own timer; the timer's
    // timeout hides only that tip.
    for (const Tip& t : {Tip{Chart, Timer1, 1}, Tip{Chart3, Timer2, 17}, Tip{Chart2, Timer3, 17}}) {
        connect(t.chart, &chart::Chart::mouseMoved, this,
                [this, t](const QPoint& pos) { ShowChartTip(t.chart, t.timer, t.anchor, pos); });
        connect(t.timer, &QTimer::timeout, this, [this, t] { HideChartTip(t.chart, t.timer); });
    }
}

// The day in cboDate as an ISO date string.
QString frmNutrition::GetLocalDate() const { return txt::isoDate(cboDate->value()); }

// The meal slot's id comes from the selected tab's tag. The Daily Totals tab has no tag, so it
// gives no id.
std::optional<qint64> frmNutrition::selectedMealId() const {
    const QString tag = Tab1->tabTag(Tab1->selectedTab()).trimmed();
    if (tag.isEmpty()) return std::nullopt;
    return tag.toLongLong();
}

bool frmNutrition::dailyTotalsSelected() const { return !selectedMealId().has_value(); }

void frmNutrition::Form_Load() {
    try {
        CenterForm(this);
        setWindowTitle(QStringLiteral("Nutrition for ") + txt::longDate(SelectedDay()));

        // Anything this throws, including a failure from the earlier reading, reaches the catch
        // below, which reports it and closes the window.
        athleteRead_.load([this] { readAthlete(); });
        // Selecting the StartMealName tab must not reload a day yet. Tabs count from 1, and when
        // several captions match, the last one stays selected.
        loading_ = true;
        if (!StartMealName.isEmpty()) {
            for (int t = 1; t <= Tab1->tabCount(); ++t)
                if (Tab1->tabCaption(t) == StartMealName) Tab1->setSelectedTab(t);
        }
        loading_ = false;
        // Setting the day reloads the selected tab.
        cboDate->setValue(SelectedDay());
    } catch (const std::exception& e) {
        // Cleared on failure too, so later tab clicks and date changes reload again.
        loading_ = false;
        ShowFailure(e);
        close();
    }
    QApplication::restoreOverrideCursor();
}

void frmNutrition::readAthlete() {
    // The earlier value is restored on success and on failure, so a read inside Form_Load leaves
    // loading_ as Form_Load set it.
    const bool wasLoading = std::exchange(loading_, true);  // no tab change reloads a day
    // What an earlier reading set up goes first: the window as built has one
    // tab, no groups, an empty grid and no goal shares.
    while (Tab1->tabCount() > 1) Tab1->removeTab(Tab1->tabCount());
    // The designed tab 1 is kept but loses its caption and meal id.
    Tab1->setTabCaption(1, QString());
    Tab1->setTabTag(1, QString());
    Combo1->clear();
    SS1->setMaxRows(0);
    // Batching lets the three goal slices be zeroed in one update.
    Chart3->setBatched(true);
    for (int s = 1; s <= 3; ++s) Chart3->setValue(s, 1, 0);
    Chart3->setBatched(false);
    try {
        SetupNutrition();
        FormatGrid();
        SetTotals();
    } catch (...) {
        loading_ = wasLoading;
        throw;
    }
    loading_ = wasLoading;
}

void frmNutrition::SetupNutrition() {
    // The calorie meter starts green at 0 percent for every athlete read.
    calmeter->setFloodColor(QColor(0, 255, 0));
    calmeter->setFloodPercent(0);

    const QList<nutrition::MealSlot> meals = nutrition::loadMealTabs(UserDb, CurrentUserID);
    for (int i = 0; i < meals.size(); ++i) {
        // The first meal slot takes the designed tab, and each later slot adds a tab. For example,
        // Breakfast (id 3) and Lunch (id 5) give tab 1 "Breakfast" tagged "3", tab 2 "Lunch"
        // tagged "5", then tab 3 "Daily Totals" with no tag.
        const int tab = i == 0 ? 1 : Tab1->addTab(meals[i].meal);
        Tab1->setTabCaption(tab, meals[i].meal);
        Tab1->setTabTag(tab, QString::number(meals[i].mealId));
    }
    // Without any meal slot the designed tab stands for the whole day.
    if (meals.isEmpty())
        Tab1->setTabCaption(1, QStringLiteral("Daily Totals"));
    else
        Tab1->addTab(QStringLiteral("Daily Totals"));

    // Entry 0, with item data 0, is the one SearchFoods treats as every group.
    Combo1->addItem(QStringLiteral("Search All Groups"), 0);
    for (const nutrition::FoodGroup& g : nutrition::loadFoodGroups(MainDb, QStringLiteral("Foods")))
        Combo1->addItem(g.group, g.groupId);
    // Since the all-groups entry is always added first, a list with nothing chosen opens on it.
    if (Combo1->listIndex() < 0 && Combo1->listCount() > 0) Combo1->setListIndex(0);

    // With no targets the goal pie keeps the zeros readAthlete set. Slices 1, 2 and 3 are carbs,
    // fat and protein, and each absent value stays 0.
    if (const std::optional<nutrition::Targets> t = nutrition::loadTargets(UserDb, CurrentUserID)) {
        Chart3->setBatched(true);
        if (t->carbs) Chart3->setValue(1, 1, *t->carbs);
        if (t->fat) Chart3->setValue(2, 1, *t->fat);
        if (t->protein) Chart3->setValue(3, 1, *t->protein);
        Chart3->setBatched(false);
    }

    // The tips of all three pies use 7-point text and an offset of 10.
    for (chart::Chart* c : {Chart, Chart2, Chart3}) chart::prepareTip(c, {.fontSize = 7, .offset = 10});
}

// The value FormatNutrientGrid returns is kept in rda_.
void frmNutrition::FormatGrid() { rda_ = nutrition::FormatNutrientGrid(SS1); }

void frmNutrition::SetTotals() {
    // The targets are read again here. Without them, column 3 of the grid stays empty.
    const std::optional<nutrition::Targets> t = nutrition::loadTargets(UserDb, CurrentUserID);
    if (!t) return;
    const nutrition::GoalOverride goals = nutrition::goalsFromTargets(*t);
    // Row 1, column 3 gets the calorie goal, or an empty cell when there is none.
    SS1->setText(3, 1, goals.calories.value_or(QString()));
    if (goals.grams) {
        // Gram goals go to rows 2 to 4 of column 3, but only to rows the grid has.
        for (int i = 0; i < 3 && i + 2 <= SS1->maxRows(); ++i)
            SS1->setText(3, i + 2, txt::numberText((*goals.grams)[std::size_t(i)]));
    }
}

void frmNutrition::clearform() {
    List2->clear();
    // Every grid row's amount column is set to 0, and the selected-food pie is set to zero for all
    // three shares.
    for (int r = 1; r <= SS1->maxRows(); ++r) setAmountCell(r, 0.0);
    nutrition::setMacroPie(Chart, {0, 0, 0});
    list1->setListIndex(-1);
}

void frmNutrition::setAmountCell(int row, const std::optional<double>& value) {
    // An empty optional gives an empty cell rather than 0.
    SS1->setText(2, row, value ? txt::numberText(*value) : QString());
}

double frmNutrition::gridAmount(int row) const {
    // The cells hold what this window wrote: numbers in the regional form.
    bool ok = false;
    // The text is read as a number in the regional format first; when that fails, txt::val reads
    // it instead.
    const double v = QLocale().toDouble(SS1->text(2, row), &ok);
    return ok ? v : txt::val(SS1->text(2, row));
}

void frmNutrition::Tab1_Click() {
    // Tab clicks made while loading_ is set, by Form_Load or readAthlete, do not reload the day.
    if (!loading_) tabReload();
}

void frmNutrition::cboDate_Change() {
    if (!loading_) tabReload();
}

void frmNutrition::tabReload() {
    try {
        // The day's food list, amounts and pie are cleared first, so foods from another day or tab
        // never remain.
        clearform();
        LoadTodayFoods();
    } catch (const std::exception& e) {
        // A failure is reported, and the button states below are still set.
        ShowFailure(e);
    }
    // Change and Delete stay disabled until a food is chosen again.
    cmdChange->setEnabled(false);
    cmdClear->setEnabled(false);
    // Saving a meal is disabled on Daily Totals; on a meal tab the save button keeps whatever
    // state it had.
    if (dailyTotalsSelected()) cmdSaveMeal->setEnabled(false);
}
