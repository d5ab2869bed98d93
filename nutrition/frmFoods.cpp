/*
 * Builds the Foods Library dialog, fills its category and food lists, and loads a chosen food into
 * the editor. The constructor lays out every control at twips positions, then wires the signals.
 * ShowFoods gets the form from frmFoods::instance(), runs Form_Load under a busy cursor and opens
 * it modally. Pressing a type button fills cboGroups with that type's categories, and picking a
 * category fills lstFoods with its foods. Clicking a food runs LoadFoodData, which fills the name,
 * amount, measures, energy, points, nutrient grid and pie. The enabled state of cmdSave marks
 * unsaved edits, and loadedGroup_ keeps the loaded food's category for saving from the search
 * view.
 */
#include "nutrition/frmFoods.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Slice colours by index 0 to 2, used for chart series 1 to 3 (Carbs, Fat, Protein) in
// buildDetails.
const QColor SliceColours[3] = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 255, 0)};
// The same text serves as the list heading and as the category type passed to loadCategories.
const QString FoodsType = QStringLiteral("Foods");
const QString MenusType = QStringLiteral("Menus");

// Makes a ui::label at the given twips position and changes only the WindowText role of its
// palette, so the caption is drawn in white.
QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& caption, const ui::Twips& at) {
    QLabel* l = ui::label(parent, name, caption, at);
    QPalette white = l->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(white);
    return l;
}

// Arial at the given point size and weight, used for the headings and the details frame caption.
QFont arial(int points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

// Stores the name in the global PassedText for Form_Load to put into txtFood, then opens the
// library.
void nutrition::showFoodsLibrary(const QString& newFoodName) {
    PassedText = newFoodName;
    ShowFoods();
}

// The busy cursor's scope covers only fetching and loading the form, and it ends before the modal
// loop starts.
void ShowFoods() {
    frmFoods* form = nullptr;
    {
        msg::BusyCursor busy;
        form = frmFoods::instance();
        form->Form_Load();
    }
    msg::execModal(form);
}

// Reached only through FormSlot. Both halves of the window are built before connectHandlers runs,
// so changes made while building reach no handler.
frmFoods::frmFoods() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmFoods"));
    setWindowTitle(QStringLiteral("Foods Library"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    buildList();
    buildDetails();
    // Fixed size in twips, converted with pixels(); MSWindowsFixedSizeDialogHint above matches it.
    setFixedSize(pixels(10890), pixels(6720));
    connectHandlers();
}

void frmFoods::buildList() {
    lblFoods = whiteLabel(this, QStringLiteral("lblFoods"), QStringLiteral("Foods"), ui::Twips{135, 135, 1500, 285});
    lblFoods->setFont(arial(12, true));

    // The two type buttons join foodTypes_ with ids 0 and 1. Its click(index, value) signal drives
    // cmdFoodType_Click, and pressedIndex() returns these ids.
    foodTypes_ = new buttons::ToggleGroup(this);
    cmdFoodType[0] = ui::button(this, QStringLiteral("cmdFoodType_0"), QStringLiteral("Foods "),
                                ui::Twips{135, 510, 870, 360});
    cmdFoodType[0]->setToolTip(QStringLiteral("Display the list of food categories"));
    cmdFoodType[1] = ui::button(this, QStringLiteral("cmdFoodType_1"), QStringLiteral("Menus "),
                                ui::Twips{1005, 510, 915, 360});
    cmdFoodType[1]->setToolTip(QStringLiteral("Display the list of restaurant categories"));
    for (int i = 0; i < 2; ++i) foodTypes_->addButton(cmdFoodType[i], i);

    txtSearch = ui::textBox(this, QStringLiteral("txtSearch"), 20, ui::Twips{135, 930, 1755, 330});
    installSearchKeyFilter(txtSearch);
    cmdSearch = ui::button(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"), ui::Twips{1950, 915, 930, 360});
    // Search is the default button, so Enter runs it. It stays disabled until txtSearch_Change
    // sees at least three characters.
    cmdSearch->setDefault(true);
    cmdSearch->setEnabled(false);

    cboGroups = ui::make<lists::ComboBox>(this, QStringLiteral("cboGroups"), ui::Twips{135, 1305, 3165, 315});
    cboGroups->setToolTip(QStringLiteral("Select a food group."));
    // The search view selects no category: the box says the list spans them all.
    cboGroups->setPlaceholderText(QStringLiteral("Search All Groups"));
    // Each line holds tab-separated fields. Column widths are converted from twips; the zero width
    // hides the fourth field.
    lstFoods = ui::make<lists::ListBox>(this, QStringLiteral("lstFoods"), ui::Twips{120, 1665, 3240, 5010});
    lstFoods->setToolTip(QStringLiteral("Select a food."));
    // The search view's fourth field, the category's Group_ID, is not shown.
    lstFoods->setColumnWidths({pixels(1950), pixels(900), pixels(1100), 0});
    // Both views keep their headings; the group is filled in the search view.
    lstFoods->setColumnTitles({QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Group")});
}

void frmFoods::buildDetails() {
    Frame3 = ui::frame(this, QStringLiteral("Frame3"), QStringLiteral("Food Details"), ui::Twips{3480, 0, 7365, 6690});
    Frame3->setFont(arial(9, true));
    // The frame serves as a plain QWidget parent for every detail control below.
    QWidget* f = Frame3;
    // The frame's own font is for its caption only.
    auto plain = [this](QWidget* w) { w->setFont(font()); };

    Label2_1 = whiteLabel(f, QStringLiteral("Label2_1"), QStringLiteral("Details"), ui::Twips{120, 285, 1200, 315});
    Label2_1->setFont(arial(12, true));
    cmdNew = ui::button(f, QStringLiteral("cmdNew"), QStringLiteral("&New "), ui::Twips{2820, 240, 900, 360});
    cmdSave = ui::button(f, QStringLiteral("cmdSave"), QStringLiteral("&Save "), ui::Twips{3735, 240, 900, 360});
    cmdDelete = ui::button(f, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "), ui::Twips{4650, 240, 900, 360});
    cmdMove = ui::button(f, QStringLiteral("cmdMove"), QStringLiteral("&Move "), ui::Twips{5565, 240, 900, 360});
    cmdCopy = ui::button(f, QStringLiteral("cmdCopy"), QStringLiteral("&Copy "), ui::Twips{6480, 240, 810, 360});
    for (QPushButton* b : {cmdNew, cmdSave, cmdDelete, cmdMove, cmdCopy}) plain(b);
    // Nothing to save, move or delete until a food is chosen or typed.
    for (QPushButton* b : {cmdSave, cmdDelete, cmdMove}) b->setEnabled(false);

    // Captions in the frame use the white label with the form's font, not the frame's bold caption
    // font.
    auto caption = [&](const QString& name, const QString& text, const ui::Twips& at) {
        QLabel* l = whiteLabel(f, name, text, at);
        plain(l);
        return l;
    };
    caption(QStringLiteral("Label12_0"), QStringLiteral("Food"), ui::Twips{120, 690, 900, 255});
    txtFood = ui::textBox(f, QStringLiteral("txtFood"), 50, ui::Twips{1080, 660, 3600, 315});
    txtFood->setToolTip(QStringLiteral("Enter a food name."));
    installNameKeyFilter(txtFood);
    caption(QStringLiteral("Label12_1"), QStringLiteral("Amount"), ui::Twips{120, 1020, 900, 255});
    txtAmount = ui::make<edits::NumberEdit>(f, QStringLiteral("txtAmount"), ui::Twips{1080, 990, 720, 315});
    cboMeasure = ui::make<lists::ComboBox>(f, QStringLiteral("cboMeasure"), ui::Twips{1830, 990, 2160, 315});
    cboMeasure->setToolTip(QStringLiteral("Select a measurement."));
    caption(QStringLiteral("Label12_2"), QStringLiteral("Energy"), ui::Twips{120, 1350, 900, 255});
    // txtData[1] is the energy field and txtData[0] the points field, the same indices
    // txtData_Change receives.
    txtData[1] = ui::make<edits::NumberEdit>(f, QStringLiteral("txtData_1"), ui::Twips{1080, 1335, 735, 300});
    caption(QStringLiteral("Label12_3"), QStringLiteral("calories"), ui::Twips{1860, 1350, 840, 255});
    cmdCalcKJ = ui::button(f, QStringLiteral("cmdCalcKJ"), QStringLiteral("kj to cals"), ui::Twips{2730, 1320, 900, 330});
    cmdCalcKJ->setToolTip(
        QStringLiteral("Enter a kj amount in the calories field and then press this button to convert to calories."));
    caption(QStringLiteral("Label12_38"), QStringLiteral("Points"), ui::Twips{120, 1665, 900, 255});
    txtData[0] = ui::make<edits::NumberEdit>(f, QStringLiteral("txtData_0"), ui::Twips{1080, 1650, 735, 300});
    for (QWidget* w : std::initializer_list<QWidget*>{txtFood, txtAmount, cboMeasure, txtData[0], txtData[1], cmdCalcKJ})
        plain(w);
    // Right alignment and select-all on focus apply to the three numeric edits only.
    for (edits::NumberEdit* e : {txtAmount, txtData[0], txtData[1]}) {
        e->setAlignment(Qt::AlignRight);
        e->setSelectAllOnFocus(true);
    }

    // Changes between setBatched(true) and setBatched(false) are applied together. Series are
    // numbered from 1. Each series has one point set to 0, so the pie is empty until a food loads.
    Chart = ui::make<chart::Chart>(f, QStringLiteral("Chart"), ui::Twips{4830, 660, 2490, 1350});
    plain(Chart);
    Chart->setBatched(true);
    Chart->setKind(chart::Kind::Pie);
    Chart->setLegendVisible(false);
    Chart->setSeriesCount(3);
    const char* series[3] = {"Carbs", "Fat", "Protein"};
    for (int s = 1; s <= 3; ++s) {
        Chart->setPointCount(s, 1);
        Chart->setSeriesLabel(s, QString::fromLatin1(series[s - 1]));
        Chart->setSeriesColor(s, SliceColours[s - 1]);
        Chart->setValue(s, 1, 0);
    }
    Chart->setBatched(false);
    Chart->setToolTip(QStringLiteral("Percent of calories from carbohydrate (blue), fat (green) and protein (yellow)."));

    // The grid's columns and rows are set later by FormatGrid, which Form_Load calls.
    SS1 = ui::make<grid::Grid>(f, QStringLiteral("SS1"), ui::Twips{105, 2070, 7215, 4575});
    plain(SS1);
    // The one-second timer is handed to chart::showTip, and its timeout hides the tip through
    // Timer1_Timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

// Every signal is connected once, here. The txtData lambda captures i so that txtData_Change knows
// which field changed.
void frmFoods::connectHandlers() {
    connect(foodTypes_, &buttons::ToggleGroup::click, this, &frmFoods::cmdFoodType_Click);
    connect(cboGroups, &lists::ComboBox::click, this, &frmFoods::cboGroups_Click);
    connect(lstFoods, &lists::ListBox::click, this, &frmFoods::lstFoods_Click);
    connect(cboMeasure, &lists::ComboBox::click, this, &frmFoods::cboMeasure_Click);
    connect(Chart, &chart::Chart::mouseMoved, this, &frmFoods::Chart_MouseMove);
    connect(Timer1, &QTimer::timeout, this, &frmFoods::Timer1_Timer);
    connect(SS1, &grid::Grid::editMode, this, &frmFoods::SS1_EditMode);
    connect(txtAmount, &edits::NumberEdit::change, this, &frmFoods::txtAmount_Change);
    for (int i = 0; i < 2; ++i) connect(txtData[i], &edits::NumberEdit::change, this, [this, i] { txtData_Change(i); });
    connect(txtFood, &QLineEdit::textChanged, this, &frmFoods::txtFood_Change);
    connect(cmdCalcKJ, &QPushButton::clicked, this, &frmFoods::cmdCalcKJ_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmFoods::cmdSave_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmFoods::txtSearch_Change);
    connect(cmdSearch, &QPushButton::clicked, this, &frmFoods::cmdSearch_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmFoods::cmdNew_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmFoods::cmdCopy_Click);
    connect(cmdMove, &QPushButton::clicked, this, &frmFoods::cmdMove_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmFoods::cmdDelete_Click);
}

// True exactly when no category is selected. cmdSearch_Click enters this view by setting the index
// to -1.
bool frmFoods::searchView() const { return cboGroups->listIndex() < 0; }

// A failure in FormatGrid or FillUnits is reported, and loading still goes on to press the Foods
// button.
void frmFoods::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    chart::prepareTip(Chart, {.fontSize = 7, .offset = 10});
    try {
        FormatGrid();
        FillUnits(QString());
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Selects the Foods type, index 0.
    foodTypes_->setPressed(0);
    QApplication::restoreOverrideCursor();
    // A food that a search did not find: ready to be added under its name.
    if (!PassedText.isEmpty()) txtFood->setText(PassedText);
}

// A toggle reports both the released and the pressed button, and only the press (value true) does
// any work. The type is read from pressedIndex(), not from index. The list and categories are
// cleared first. Each category goes in with its groupId as item data. If loading fails, the box
// stays empty and nothing is selected, so searchView() is true.
void frmFoods::cmdFoodType_Click(int index, bool value) {
    Q_UNUSED(index);
    if (!value) return;
    lstFoods->clear();
    const bool foods = foodTypes_->pressedIndex() == 0;
    lblFoods->setText(foods ? FoodsType : MenusType);
    cboGroups->clear();
    try {
        for (const nutrition::FoodGroup& g : nutrition::loadCategories(MainDb, foods ? FoodsType : MenusType))
            cboGroups->addItem(g.group, g.groupId);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Selects the first category when there is one.
    if (cboGroups->listCount() > 0) cboGroups->setListIndex(0);
}

// Does nothing in the search view. A selected food's editor is cleared, but an unselected new food
// being typed keeps its fields, so it can be saved into the new category. Move and Delete are
// disabled because no food stays selected.
void frmFoods::cboGroups_Click() {
    if (cboGroups->listIndex() < 0) return;
    msg::BusyCursor busy;
    cmdMove->setEnabled(false);
    cmdDelete->setEnabled(false);
    if (lstFoods->listIndex() >= 0) {
        cmdSave->setEnabled(false);
        cmdNew_Click();
    }
    lstFoods->clear();
    // Repainting is off while filling, and the columns are fitted once at the end.
    lstFoods->setUpdatesEnabled(false);
    try {
        for (const nutrition::FoodListEntry& e :
             nutrition::loadFoodList(MainDb, cboGroups->itemData(cboGroups->listIndex())))
            lstFoods->addItem(e.line, e.foodId);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    lstFoods->fitColumns(0);
    lstFoods->setUpdatesEnabled(true);
}

// LoadFoodData may call cmdNew_Click, which sets the list index to -1, hence the second check.
// Save is disabled last because filling the fields fires the change handlers that enable it, for
// example txtFood_Change on a non-empty name.
void frmFoods::lstFoods_Click() {
    if (lstFoods->listIndex() < 0) return;
    LoadFoodData();
    // A food that is no longer there left the editor empty.
    if (lstFoods->listIndex() < 0) return;
    cmdMove->setEnabled(true);
    cmdDelete->setEnabled(true);
    cmdSave->setEnabled(false);
}

// The pie is zeroed first. If loading throws, the failure is shown and the previous field values
// stay in place.
void frmFoods::LoadFoodData() {
    const int picked = lstFoods->listIndex();
    if (picked < 0) return;
    nutrition::setMacroPie(Chart, {0, 0, 0});
    std::optional<nutrition::LibraryFood> food;
    try {
        food = nutrition::loadFoodById(MainDb, lstFoods->itemData(picked));
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // In a category, only a food of that category.
    if (food && !searchView() && food->groupId != cboGroups->itemData(cboGroups->listIndex())) food.reset();
    if (!food) {
        // Deleted or moved meanwhile: nothing to edit.
        cmdNew_Click();
        return;
    }
    // Kept for cmdSave_Click, which uses it in the search view.
    loadedGroup_ = food->groupId;
    const nutrition::FoodRow& row = food->row;
    txtFood->setText(row.name);
    txtFood->setCursorPosition(0);
    // A missing amount shows an empty field rather than 0; the points field below works the same
    // way.
    if (row.amount) txtAmount->setValue(*row.amount);
    else txtAmount->setNull();
    try {
        // Limits the measure list to units of the stored measure's kind; SelectListItem then picks
        // the stored unit in that list.
        FillUnits(row.measure);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    SelectListItem(cboMeasure, row.measure);
    txtData[1]->setValue(row.calories());
    // Grid row r is nutrient list row r + 1; an unknown value shows an empty cell.
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        const std::size_t i = std::size_t(r);
        const std::optional<double> v = i < row.nutrients.size() ? row.nutrients[i] : std::nullopt;
        SS1->setText(2, r, v ? txt::numberText(*v) : QString());
    }
    // The pie values are derived from the calories and the protein, fat and carbohydrate of the
    // row.
    nutrition::setMacroPie(Chart, nutrition::foodPieValues(row.calories(), row.protein(), row.fat(), row.carbs()));
    if (row.points) txtData[0]->setValue(*row.points);
    else txtData[0]->setNull();
    // Refills the percent column from the new amounts and rda_.
    updatePercentColumn();
}

// The list is cleared first, so any current selection is lost. An empty name lists every food
// measure.
void frmFoods::FillUnits(const QString& unitName) {
    cboMeasure->clear();
    if (unitName.isEmpty()) {
        for (const QString& unit : nutrition::foodMeasures(MainDb)) cboMeasure->addItem(unit);
        return;
    }
    // The units of the measure's kind; a unit the library does not list offers none.
    const QString kind = nutrition::unitKind(MainDb, unitName);
    if (kind.isEmpty()) return;
    for (const QString& unit : nutrition::unitsOfKind(MainDb, kind)) cboMeasure->addItem(unit);
}

// A measure change counts as an edit only when the food has a name, as in enableSaveOnEdit.
void frmFoods::cboMeasure_Click() {
    if (!txtFood->text().isEmpty()) cmdSave->setEnabled(true);
}

// Timer1 is passed so showTip can start the countdown that hides the tip.
void frmFoods::Chart_MouseMove(const QPoint& pos) { chart::showTip(Chart, Timer1, pos, {.anchorCode = 1}); }

void frmFoods::Timer1_Timer() { chart::hideTip(Chart, Timer1); }
