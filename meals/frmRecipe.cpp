// The recipe book: layout, load, the category and recipe lists, and the food
// browser with its search.

#include "meals/frmRecipe.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "platform/buttons/togglegroup.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The same offset is added to the window height, the frame height, the Add button's top and each
// frame control's top, so the frame's content shifts down together.
constexpr int FrameCaption = 180;  // twips the frame's controls stand lower, under its caption

// The source box takes letters, digits, blanks, "." and "/" (and the editing keys).
class SourceKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // A key press is swallowed when its text is one printable character outside the allowed set.
    // For example, "-" is dropped while "a" or Backspace goes through, since Backspace's text is
    // not printable.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1 && text[0].isPrint() && !allowed(text[0])) return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Only ASCII letters and digits pass, so a letter such as "é" is refused.
    static bool allowed(QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ' ||
               c == u'.' || c == u'/';
    }
};

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, const ui::Twips& at) {
    QLabel* l = ui::label(parent, name, text, at);
    setTextColour(l, Qt::white);
    return l;
}

QFont headingFont(const QFont& base, qreal points) {
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

}  // namespace

// Form_Load is run by the constructor, not here, so opening the book again shows the instance as
// it was left.
void ShowRecipeBook() {
    frmRecipe* w = nullptr;
    {
        msg::BusyCursor busy;
        w = frmRecipe::instance();
    }
    msg::execModal(w);
}

frmRecipe::frmRecipe() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmRecipe"));
    setWindowTitle(QStringLiteral("Recipe Book"));
    // A fixed-size dialog with a title and close button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    // For example, the height is pixels(7560), which is 7380 plus the 180-twip offset.
    setFixedSize(pixels(11460), pixels(7380 + FrameCaption));
    // The browser is built first because the frame's tab order chain includes its widgets.
    // Handlers are connected before Form_Load so the choices made there fill the lists.
    buildFoodBrowser();
    buildRecipeFrame();
    connectHandlers();
    Form_Load();
}

void frmRecipe::buildFoodBrowser() {
    lblIngredients = caption(this, QStringLiteral("lblIngredients"), QStringLiteral("Ingredients"),
                             ui::Twips{120, 90, 2400, 330});
    lblIngredients->setFont(headingFont(font(), 10));
    const char* ribbonCaptions[2] = {"Ingredients ", "All Foods  "};
    const char* ribbonTips[2] = {"Ingredients", "Foods"};
    ribbons_ = new buttons::ToggleGroup(this);
    for (int i = 0; i < 2; ++i) {
        // The two buttons sit 1890 twips apart, at 120 and 2010.
        SSRibbon1[i] = ui::button(this, QStringLiteral("SSRibbon1_%1").arg(i), QString::fromLatin1(ribbonCaptions[i]),
                                  ui::Twips{120 + i * 1890, 480, 1860, 375});
        SSRibbon1[i]->setToolTip(QString::fromLatin1(ribbonTips[i]));
        ribbons_->addButton(SSRibbon1[i], i);
    }
    cboFoodCategory = ui::make<lists::ComboBox>(this, QStringLiteral("cboFoodCategory"), ui::Twips{120, 945, 3750, 330});
    txtSearch = ui::textBox(this, QStringLiteral("txtSearch"), 20, ui::Twips{120, 1365, 2670, 330});
    txtSearch->setToolTip(QStringLiteral("Enter a food to search for."));
    installSearchKeyFilter(txtSearch);
    // Search is the default button for Enter. Form_Load disables it until three characters are
    // typed.
    cmdQuickFind = ui::button(this, QStringLiteral("cmdQuickFind"), QStringLiteral("Sear&ch"),
                              ui::Twips{2850, 1335, 1020, 375});
    cmdQuickFind->setDefault(true);
    FoodList = ui::make<lists::ListBox>(this, QStringLiteral("FoodList"), ui::Twips{120, 1800, 3750, 4995});
    FoodList->setColumnWidths({pixels(2550), pixels(1050)});
    // Add sits under the food list at the same offset as the frame's controls.
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral(" &Add"), ui::Twips{2850, 6900 + FrameCaption, 1020, 375});
}

void frmRecipe::buildRecipeFrame() {
    const int top = FrameCaption;
    Frame1 = ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("Recipe Info"),
                       ui::Twips{4020, 30, 7320, 7290 + FrameCaption});
    // The frame's own caption text is white too.
    setTextColour(Frame1, Qt::white);
    lblRecipe = caption(Frame1, QStringLiteral("lblRecipe"), QStringLiteral("Recipe"), ui::Twips{150, 120 + top, 7020, 390});
    lblRecipe->setFont(headingFont(font(), 12));

    caption(Frame1, QStringLiteral("lblCategory"), QStringLiteral("Category"), ui::Twips{150, 630 + top, 1080, 300});
    cboCategory = ui::make<lists::ComboBox>(Frame1, QStringLiteral("cboCategory"), ui::Twips{1260, 600 + top, 2340, 330});
    cboCategory->setToolTip(QStringLiteral("Select a recipe category."));
    caption(Frame1, QStringLiteral("lblName"), QStringLiteral("Name"), ui::Twips{3720, 630 + top, 600, 300});
    cboRecipe = ui::make<lists::ComboBox>(Frame1, QStringLiteral("cboRecipe"), ui::Twips{4350, 600 + top, 2820, 330});

    caption(Frame1, QStringLiteral("lblSource"), QStringLiteral("Source"), ui::Twips{150, 1065 + top, 1080, 300});
    // The filter is parented to txtSource, so it goes away with the box.
    txtSource = ui::textBox(Frame1, QStringLiteral("txtSource"), meals::MaxSourceLength, ui::Twips{1260, 1035 + top, 3060, 330});
    txtSource->setToolTip(QStringLiteral("Enter the source of this recipe."));
    txtSource->installEventFilter(new SourceKeyFilter(txtSource));
    QLabel* yieldLabel =
        caption(Frame1, QStringLiteral("lblYield"), QStringLiteral("Serves/&Yields"), ui::Twips{4410, 1065 + top, 1620, 300});
    yieldLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtYield = ui::make<edits::NumberEdit>(Frame1, QStringLiteral("txtYield"), ui::Twips{6090, 1035 + top, 1080, 330});
    txtYield->setRange(0, 10000);
    txtYield->setCaption(QStringLiteral("Serves/Yields"));
    // The label's buddy lets its "&Y" mnemonic move focus to the yield box.
    yieldLabel->setBuddy(txtYield);

    caption(Frame1, QStringLiteral("lblIngredientList"), QStringLiteral("Ingredients"), ui::Twips{150, 1500 + top, 1500, 300});
    list1 = ui::make<lists::ListBox>(Frame1, QStringLiteral("list1"), ui::Twips{150, 1800 + top, 5820, 2010});
    list1->setToolTip(QStringLiteral("Lists the ingredients in this recipe."));
    list1->setColumnWidths({pixels(1230), pixels(2760), pixels(1500)});
    cmdEdit = ui::button(Frame1, QStringLiteral("cmdEdit"), QStringLiteral("&Edit "), ui::Twips{6060, 1800 + top, 1110, 375});
    cmdEdit->setToolTip(QStringLiteral("Edit Selected Ingredient"));
    cmdDelete = ui::button(Frame1, QStringLiteral("cmdDelete"), QStringLiteral("&Remove"), ui::Twips{6060, 2250 + top, 1110, 375});
    cmdDelete->setToolTip(QStringLiteral("Remove Ingredient"));

    caption(Frame1, QStringLiteral("lblInstructions"), QStringLiteral("Instructions"), ui::Twips{150, 3900 + top, 1500, 300});
    txtInstructions = ui::make<QPlainTextEdit>(Frame1, QStringLiteral("txtInstructions"), ui::Twips{150, 4200 + top, 7020, 1500});
    txtInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With Tab changing focus, Tab moves on instead of typing a tab into the instructions.
    txtInstructions->setTabChangesFocus(true);
    ui::limitPlainText(txtInstructions, meals::MaxInstructionsLength);

    const struct {
        edits::NumberEdit** box;
        const char* name;
        const char* label;
    } totals[] = {{&txtCals, "txtCals", "Calories"}, {&txtProtein, "txtProtein", "Protein"}, {&txtFat, "txtFat", "Fat"},
                  {&txtCarbs, "txtCarbs", "Carbs"},  {&txtPoints, "txtPoints", "Points"}};
    // Each label name is the box name with "txt" replaced by "lbl", for example "txtCals" to
    // "lblCals". Columns start at 150 and step 1200 twips. The boxes are read-only and take no
    // focus.
    for (int i = 0; i < 5; ++i) {
        const int left = 150 + i * 1200;
        caption(Frame1, QStringLiteral("lbl") + QString::fromLatin1(totals[i].name).mid(3), QString::fromLatin1(totals[i].label),
                ui::Twips{left, 5790 + top, 1110, 300});
        auto* box = ui::make<edits::NumberEdit>(Frame1, QString::fromLatin1(totals[i].name), ui::Twips{left, 6090 + top, 1110, 330});
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        *totals[i].box = box;
    }

    const struct {
        QPushButton** button;
        const char* name;
        const char* text;
    } buttons[] = {{&cmdClear, "cmdClear", "&New "},
                   {&cmdSaveRecipe, "cmdSaveRecipe", "&Save "},
                   {&cmdDeleteRecipe, "cmdDeleteRecipe", "&Delete "},
                   {&cmdPreviewRecipe, "cmdPreviewRecipe", "&Print "}};
    // The four buttons sit at 2610, 3750, 4890 and 6030 twips.
    for (int i = 0; i < 4; ++i)
        *buttons[i].button = ui::button(Frame1, QString::fromLatin1(buttons[i].name), QString::fromLatin1(buttons[i].text),
                                        ui::Twips{2610 + i * 1140, 6780 + top, 1080, 375});

    QWidget* order[] = {cboCategory, cboRecipe, txtSource, txtYield, list1, cmdEdit, cmdDelete, txtInstructions,
                        cmdClear, cmdSaveRecipe, cmdDeleteRecipe, cmdPreviewRecipe, SSRibbon1[0], SSRibbon1[1],
                        cboFoodCategory, txtSearch, cmdQuickFind, FoodList, cmdAdd};
    // Each control is chained to the next: the recipe frame's controls first, then the food
    // browser.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmRecipe::connectHandlers() {
    connect(ribbons_, &buttons::ToggleGroup::click, this, &frmRecipe::SSRibbon1_Click);
    connect(cboFoodCategory, &lists::ComboBox::click, this, &frmRecipe::cboFoodCategory_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmRecipe::txtSearch_Change);
    connect(cmdQuickFind, &QPushButton::clicked, this, &frmRecipe::cmdQuickFind_Click);
    connect(FoodList, &lists::ListBox::click, this, &frmRecipe::FoodList_Click);
    connect(FoodList, &lists::ListBox::dblClick, this, &frmRecipe::FoodList_DblClick);
    connect(cmdAdd, &QPushButton::clicked, this, &frmRecipe::cmdAdd_Click);
    connect(cboCategory, &lists::ComboBox::click, this, &frmRecipe::cboCategory_Click);
    connect(cboRecipe, &lists::ComboBox::click, this, &frmRecipe::cboRecipe_Click);
    connect(list1, &lists::ListBox::click, this, &frmRecipe::list1_Click);
    connect(list1, &lists::ListBox::dblClick, this, &frmRecipe::list1_DblClick);
    connect(cmdEdit, &QPushButton::clicked, this, &frmRecipe::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRecipe::cmdDelete_Click);
    // Editing the instructions, the source or the yield enables Save through titleChanged.
    connect(txtInstructions, &QPlainTextEdit::textChanged, this, &frmRecipe::titleChanged);
    connect(txtSource, &QLineEdit::textChanged, this, &frmRecipe::titleChanged);
    connect(txtYield, &edits::NumberEdit::change, this, &frmRecipe::titleChanged);
    connect(cmdClear, &QPushButton::clicked, this, &frmRecipe::cmdClear_Click);
    connect(cmdSaveRecipe, &QPushButton::clicked, this, &frmRecipe::cmdSaveRecipe_Click);
    connect(cmdDeleteRecipe, &QPushButton::clicked, this, &frmRecipe::cmdDeleteRecipe_Click);
    connect(cmdPreviewRecipe, &QPushButton::clicked, this, &frmRecipe::cmdPreviewRecipe_Click);
}

void frmRecipe::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // The ingredient list takes the theme's colour too; its lines stay readable in white.
    QPalette themed = list1->palette();
    themed.setColor(QPalette::Base, oleColor(FormBackColor));
    themed.setColor(QPalette::Text, Qt::white);
    list1->setPalette(themed);

    for (QPushButton* b : {cmdQuickFind, cmdAdd, cmdEdit, cmdDelete, cmdSaveRecipe, cmdDeleteRecipe}) b->setEnabled(false);
    cmdClear->setEnabled(true);
    cmdPreviewRecipe->setEnabled(true);
    // list1's enabled state serves as the "recipe loaded" flag. It stays off until a recipe's
    // title loads.
    list1->setEnabled(false);
    txtYield->setValue(1);
    zeroTotals();
    // Points are zeroed on their own, because zeroTotals leaves them alone.
    txtPoints->setValue(0);
    try {
        cboFoodCategory->clear();
        for (const nutrition::FoodGroup& g : nutrition::loadFoodGroups(MainDb, QStringLiteral("Foods")))
            cboFoodCategory->addItem(g.group, g.groupId);
        // Pressing "Ingredients " selects the category of that name and lists its foods.
        ribbons_->setPressed(0);
        cboCategory->clear();
        for (const nutrition::FoodGroup& g : nutrition::loadFoodGroups(MainDb, QStringLiteral("Recipes")))
            cboCategory->addItem(g.group, g.groupId);
    } catch (const std::exception& e) {
        // On a failure, the category choice below is skipped and the recipe lists stay empty.
        ShowFailure(QStringLiteral("The recipe book could not be read: "), e);
        return;
    }
    // Choosing the first category runs cboCategory_Click, which lists its recipes and loads the
    // first one.
    if (cboCategory->listCount() > 0) cboCategory->setListIndex(0);
}

// ---- lists

std::optional<qint64> frmRecipe::recipeId() const {
    const int i = cboRecipe->listIndex();
    if (i < 0) return std::nullopt;
    return cboRecipe->itemData(i);
}

std::optional<qint64> frmRecipe::categoryId() const {
    const int i = cboCategory->listIndex();
    if (i < 0) return std::nullopt;
    return cboCategory->itemData(i);
}

// cboRecipe_Click sets this flag when a title loads. Form_Load and cboCategory_Click clear it.
// FoodList_Click requires it before enabling Add.
bool frmRecipe::recipeLoaded() const { return list1->isEnabled(); }

void frmRecipe::zeroTotals() {
    // Points are not reset here.
    for (edits::NumberEdit* b : {txtCals, txtProtein, txtFat, txtCarbs}) b->setValue(0);
}

// A failure in listing recipes is shown, and the rest of the reset still runs. Choosing the first
// recipe at the end loads it.
void frmRecipe::cboCategory_Click() {
    lblRecipe->setText(QStringLiteral("Recipe"));
    cboRecipe->clear();
    if (const std::optional<qint64> group = categoryId()) {
        try {
            for (const meals::RecipeEntry& r : meals::recipesOfCategory(MainDb, *group))
                cboRecipe->addItem(r.name, r.recipeId);
        } catch (const std::exception& e) {
            ShowFailure(QStringLiteral("The recipes could not be read: "), e);
        }
    }
    list1->clear();
    list1->setEnabled(false);
    txtInstructions->clear();
    txtSource->clear();
    zeroTotals();
    if (cboRecipe->listCount() > 0) cboRecipe->setListIndex(0);
}

void frmRecipe::cboRecipe_Click() {
    zeroTotals();
    list1->clear();
    const std::optional<qint64> id = recipeId();
    // With no recipe chosen, the lists and totals stay cleared and the heading returns to
    // "Recipe".
    if (!id) {
        lblRecipe->setText(QStringLiteral("Recipe"));
        return;
    }
    lblRecipe->setText(cboRecipe->text());
    try {
        const std::optional<meals::RecipeTitle> title = meals::loadRecipeTitle(MainDb, *id);
        // When no title row is found, list1 stays disabled and the buttons keep their state.
        if (!title) return;
        list1->setEnabled(true);
        txtYield->setValue(title->yield);
        txtSource->setText(title->source);
        // Windows line breaks are turned into "\n" for the plain text box.
        txtInstructions->setPlainText(meals::instructionsForDisplay(title->instructions).replace(QStringLiteral("\r\n"),
                                                                                                   QStringLiteral("\n")));
        for (const meals::Ingredient& i : meals::loadIngredients(MainDb, *id))
            list1->addItem(meals::ingredientLine(i), i.foodId);
        if (const std::optional<qint64> group = categoryId()) {
            // The totals are looked up by category id and recipe name. If nothing is found, they
            // stay zero.
            if (const std::optional<meals::StoredTotals> t = meals::loadRecipeFoodTotals(MainDb, *group, cboRecipe->text())) {
                txtCals->setValue(t->calories);
                txtProtein->setValue(t->protein);
                txtFat->setValue(t->fat);
                txtCarbs->setValue(t->carbs);
                txtPoints->setValue(t->points);
            }
        }
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The recipe could not be read: "), e);
        return;
    }
    cmdPreviewRecipe->setEnabled(true);
    cmdDeleteRecipe->setEnabled(true);
    // This runs after the fields are filled. Setting the source and instructions emits
    // textChanged, titleChanged turns that into an enabled Save, and this line disables it again.
    for (QPushButton* b : {cmdSaveRecipe, cmdEdit, cmdDelete}) b->setEnabled(false);
}

void frmRecipe::cboFoodCategory_Click() {
    const int i = cboFoodCategory->listIndex();
    if (i < 0) return;
    try {
        // A failure leaves the food list as it was.
        fillFoodList(meals::foodsOfCategory(MainDb, cboFoodCategory->itemData(i)));
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The foods could not be read: "), e);
    }
}

// The list is rebuilt with repainting off and shown in one repaint. Each line keeps its food id as
// item data.
void frmRecipe::fillFoodList(const QList<meals::FoodLine>& foods) {
    msg::BusyCursor busy;
    FoodList->setUpdatesEnabled(false);
    FoodList->clear();
    for (const meals::FoodLine& f : foods) FoodList->addItem(f.line, f.foodId);
    FoodList->setUpdatesEnabled(true);
}

void frmRecipe::SSRibbon1_Click(int index, bool value) {
    // Only the press acts, not the release. Index 0 selects the category named "Ingredients"; the
    // other picks the first category.
    if (!value) return;
    if (index == 0)
        SelectListItem(cboFoodCategory, QStringLiteral("Ingredients"));
    else if (cboFoodCategory->listCount() > 0)
        cboFoodCategory->setListIndex(0);
}

// ---- the food browser

void frmRecipe::txtSearch_Change() {
    cmdAdd->setEnabled(false);
    // Typing always disables Add. Search needs three or more characters.
    cmdQuickFind->setEnabled(txtSearch->text().size() >= 3);
}

void frmRecipe::cmdQuickFind_Click() {
    FoodList->clear();
    cmdAdd->setEnabled(false);
    // The search uses trimmed text. For example, "  ab " trims to "ab" and stops here, leaving the
    // food list empty.
    const QString text = txtSearch->text().trimmed();
    if (text.size() < 3) return;
    QList<meals::FoodLine> found;
    try {
        msg::BusyCursor busy;
        found = meals::searchFoodsByName(MainDb, text);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The foods could not be searched: "), e);
        return;
    }
    if (found.isEmpty()) {
        // The library is offered the untrimmed text with its commas removed.
        if (msg::askYesNo(QStringLiteral("Food not found, add it to the foods database?")))
            nutrition::showFoodsLibrary(txtSearch->text().remove(u','));
        return;
    }
    fillFoodList(found);
}

void frmRecipe::FoodList_Click() {
    // Choosing a food releases any ingredient choice. Add needs both a chosen food and a loaded
    // recipe.
    list1->setListIndex(-1);
    cmdAdd->setEnabled(FoodList->listIndex() >= 0 && recipeLoaded());
}

void frmRecipe::FoodList_DblClick() {
    if (FoodList->listIndex() >= 0) cmdAdd_Click();
}

void frmRecipe::list1_Click() {
    // Edit and Remove follow whether an ingredient is chosen.
    const bool selected = list1->listIndex() >= 0;
    cmdEdit->setEnabled(selected);
    cmdDelete->setEnabled(selected);
}

void frmRecipe::list1_DblClick() { cmdEdit_Click(); }

// Any edit of the source, yield or instructions enables Save.
void frmRecipe::titleChanged() { cmdSaveRecipe->setEnabled(true); }
