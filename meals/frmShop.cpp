/*
 * Builds and runs the modal shopping-list window. The constructor lays out the controls in twips
 * and connects each button, the list and the three entry boxes to their handlers. ShowShoppingList
 * then loads the stored items and shows the window. Every handler calls the meals shopping-list
 * store first and changes the list box only after that call returns, so a thrown failure leaves
 * the screen as it was. Each list line carries its row id as item data, and prices_ maps that id
 * to the item's price as a number, because the line itself holds only text.
 */
#include "meals/frmShop.h"

#include "meals/headings.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/numberboxes.h"
#include "base/pageviewer.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "meals/shoppinglist.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The meal windows' heading, in white on the theme's colour.
QLabel* whiteHeading(QWidget* parent, const QString& name, const QString& caption, const ui::Twips& at) {
    // Only the WindowText role of the label's own palette changes, so the large bold font that
    // meals::heading set stays.
    QLabel* l = meals::heading(parent, name, caption, at);
    QPalette white = l->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(white);
    return l;
}

// A label on the theme's colour, with the mnemonic of its box.
QLabel* boxLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* box, const ui::Twips& at) {
    // setBuddy lets the caption's & mnemonic move focus to the box; the date labels pass null and
    // get no buddy.
    QLabel* l = ui::label(parent, name, caption, at);
    QPalette white = l->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(white);
    if (box) l->setBuddy(box);
    return l;
}

}  // namespace

// The busy cursor covers only the load and ends with the inner block, before the modal loop
// starts.
void ShowShoppingList() {
    frmShop* form = nullptr;
    {
        msg::BusyCursor busy;
        form = frmShop::instance();
        form->Form_Load();
        // Form_Load closes the window when reading the list fails, and this return then skips the
        // modal run.
        if (!frmShop::isLoaded()) return;  // the start-up failed and closed it
    }
    msg::execModal(form);
}

// The window is parented to the main window and uses an 8-point font throughout; the headings set
// their own font over it.
frmShop::frmShop() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmShop"));
    setWindowTitle(QStringLiteral("Shopping List"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    Label1 = whiteHeading(this, QStringLiteral("Label1"), QStringLiteral("Shopping List"), ui::Twips{120, 135, 2100, 330});
    cmdClear = ui::button(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"), ui::Twips{2280, 105, 975, 375});
    cmdDelete = ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), ui::Twips{3300, 105, 975, 375});
    cmdPrint = ui::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), ui::Twips{4320, 105, 975, 375});

    lstFoods = ui::make<lists::ListBox>(this, QStringLiteral("lstFoods"), ui::Twips{120, 585, 5175, 3240});
    lstFoods->setToolTip(QStringLiteral("Click to edit."));
    // Widths are given in twips and converted by pixels(): 2550 + 1500 + 1000 = 5050 of the box's
    // 5175 twips, one per tab-separated field.
    lstFoods->setColumnWidths({pixels(2550), pixels(1500), pixels(1000)});
    lstFoods->setColumnTitles({QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Price")});

    txtName = ui::textBox(this, QStringLiteral("txtName"), meals::ShoppingNameLength, ui::Twips{960, 3960, 3240, 315});
    txtName->setToolTip(QStringLiteral("Enter a food name."));
    lblName = boxLabel(this, QStringLiteral("lblName"), QStringLiteral("&Food"), txtName, ui::Twips{120, 3990, 780, 255});
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"), ui::Twips{4320, 3930, 975, 375});
    // As the default button, Add answers Enter from any box, but only while it is enabled.
    cmdAdd->setDefault(true);

    txtAmount = ui::textBox(this, QStringLiteral("txtAmount"), meals::ShoppingAmountLength,
                            ui::Twips{960, 4395, 1800, 315});
    txtAmount->setToolTip(QStringLiteral("Enter a food amount."));
    lblAmount = boxLabel(this, QStringLiteral("lblAmount"), QStringLiteral("Am&ount"), txtAmount,
                         ui::Twips{120, 4425, 780, 255});
    txtPrice = ui::make<edits::NumberEdit>(this, QStringLiteral("txtPrice"), ui::Twips{3720, 4395, 1575, 315});
    // NumbersFit in cmdAdd_Click checks the typed price against this 0 to 1e9 range before
    // anything is stored.
    txtPrice->setRange(0, 1e9);
    txtPrice->setCaption(QStringLiteral("Price"));
    txtPrice->setDecimals(2);
    txtPrice->setSelectAllOnFocus(true);
    txtPrice->setAlignment(Qt::AlignRight);
    lblPrice = boxLabel(this, QStringLiteral("lblPrice"), QStringLiteral("Pr&ice"), txtPrice,
                        ui::Twips{2850, 4425, 840, 255});

    Label2 = whiteHeading(this, QStringLiteral("Label2"), QStringLiteral("Generate Shopping List"),
                     ui::Twips{120, 4920, 5175, 330});
    cboDateStart = ui::make<edits::DateEdit>(this, QStringLiteral("cboDateStart"), ui::Twips{1140, 5370, 2040, 315});
    lblStart = boxLabel(this, QStringLiteral("lblStart"), QStringLiteral("Start Date"), nullptr,
                        ui::Twips{120, 5400, 990, 255});
    cboDateEnd = ui::make<edits::DateEdit>(this, QStringLiteral("cboDateEnd"), ui::Twips{1140, 5790, 2040, 315});
    lblEnd = boxLabel(this, QStringLiteral("lblEnd"), QStringLiteral("End Date"), nullptr,
                      ui::Twips{120, 5820, 990, 255});
    cmdBuildShoppingList = ui::button(this, QStringLiteral("cmdBuildShoppingList"),
                                      QStringLiteral("&Build Shopping List"), ui::Twips{3300, 5370, 1995, 735});

    // Until the load: only Build.
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdClear, cmdPrint}) b->setEnabled(false);
    // The fixed size of 5535 by 6975 twips holds every control placed above.
    setFixedSize(pixels(5535), pixels(6975));
    // Connections are made last, once every widget they name exists.
    connectHandlers();
}

void frmShop::connectHandlers() {
    connect(cmdAdd, &QPushButton::clicked, this, &frmShop::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmShop::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmShop::cmdClear_Click);
    connect(cmdBuildShoppingList, &QPushButton::clicked, this, &frmShop::cmdBuildShoppingList_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmShop::cmdPrint_Click);
    connect(lstFoods, &lists::ListBox::click, this, &frmShop::lstFoods_Click);
    connect(txtName, &QLineEdit::textChanged, this, &frmShop::txtName_Change);
    connect(txtAmount, &QLineEdit::textChanged, this, &frmShop::txtAmount_Change);
    connect(txtPrice, &edits::NumberEdit::change, this, &frmShop::txtPrice_Change);
}

void frmShop::keyPressEvent(QKeyEvent* event) {
    // Esc is the Clear button's key (it asks first); it never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdClear->isEnabled()) cmdClear_Click();
        return;
    }
    // Every other key goes to the base window's own handling.
    Window::keyPressEvent(event);
}

// Must be called after instance() and before the window is shown. It sets the defaults, then fills
// the list from the stored items. A read failure is reported, the window is closed and Print stays
// disabled.
void frmShop::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    txtPrice->setValue(0);
    // A week from the working day, until the athlete picks other days.
    cboDateStart->setValue(SelectedDay());
    // The start day D and the end day D + 6 span seven days counted inclusively, for example the
    // 3rd to the 9th.
    cboDateEnd->setValue(SelectedDay().addDays(6));
    try {
        for (const meals::ShoppingItem& item : meals::loadShoppingList(UserDb, CurrentUserID))
            addLine(item.rowId, meals::shoppingLine(item, meals::priceText(item.price)), item.price);
    } catch (const std::exception& e) {
        ShowFailure(e);
        close();
        return;
    }
    // Print is turned on only once loading has succeeded, even when the list is empty.
    cmdPrint->setEnabled(true);
    // The label keeps its &i mnemonic and gains the regional currency symbol read from sCurrency.
    lblPrice->setText(QStringLiteral("Pr&ice ") + GetIntlSetting(QStringLiteral("sCurrency")));
    // Clear is enabled only when at least one line was loaded.
    cmdClear->setEnabled(lstFoods->listCount() > 0);
}

// The row id is stored both as the line's item data and as the prices_ key. A nullopt price is
// kept as nullopt and later empties the price box.
void frmShop::addLine(qint64 rowId, const QString& line, const std::optional<double>& price) {
    lstFoods->addItem(line, rowId);
    prices_.insert(rowId, price);
}

// The prices_ entry is removed before the line, while itemData(index) still names that line's row.
void frmShop::removeLine(int index) {
    // No other line is chosen on the way.
    lstFoods->setListIndex(-1);
    prices_.remove(lstFoods->itemData(index));
    lstFoods->removeItem(index);
}

// A row without an entry in prices_ also yields nullopt.
std::optional<double> frmShop::linePrice(int index) const {
    return prices_.value(lstFoods->itemData(index), std::nullopt);
}

// ---- one item

void frmShop::cmdAdd_Click() {
    // A price past what the box takes is refused, never stored at its limit.
    if (!NumbersFit({txtPrice})) return;
    // A chosen line means its item is being changed; with no line chosen (-1) a new item is added.
    const int selected = lstFoods->listIndex();
    // The typed item carries row id 0. The new line is built from the stored item that is
    // returned, with its real row id and price.
    const meals::ShoppingItem typed{0, txtName->text(), txtAmount->text(), txtPrice->value()};
    meals::ShoppingItem stored;
    try {
        // A chosen line is being changed: its own row gives way, not its namesakes'.
        stored = selected >= 0 ? meals::replaceShoppingItem(UserDb, CurrentUserID, lstFoods->itemData(selected), typed)
                               : meals::addShoppingItem(UserDb, CurrentUserID, typed);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // The old line is removed only after the store succeeded, then the stored item's line is added
    // through addLine.
    if (selected >= 0) removeLine(selected);
    addLine(stored.rowId, meals::shoppingLine(stored, meals::priceText(stored.price)), stored.price);
    // No line is chosen any more, so Delete is turned off; the price box keeps its value.
    cmdDelete->setEnabled(false);
    txtName->clear();
    txtAmount->clear();
    cmdClear->setEnabled(lstFoods->listCount() > 0);
}

void frmShop::cmdDelete_Click() {
    // With nothing chosen, only the boxes are cleared and the buttons reset.
    const int selected = lstFoods->listIndex();
    if (selected >= 0) {
        try {
            // The stored row goes first; the line is removed only when the delete did not throw.
            meals::deleteShoppingItem(UserDb, CurrentUserID, lstFoods->itemData(selected));
        } catch (const std::exception& e) {
            ShowFailure(e);
            return;
        }
        removeLine(selected);
    }
    txtName->clear();
    txtAmount->clear();
    cmdDelete->setEnabled(false);
    cmdClear->setEnabled(false);
}

// The click copies the chosen item back into the boxes for editing.
void frmShop::lstFoods_Click() {
    const int selected = lstFoods->listIndex();
    if (selected < 0) return;
    const QString line = lstFoods->list(selected);
    // Fields 1 and 2 of the tab-separated line refill the name and amount.
    txtName->setText(GetTabField(line, 1));
    txtAmount->setText(GetTabField(line, 2));
    // The price comes from prices_ rather than the shown text, because generated lines show
    // GeneratedPrice instead of a number.
    if (const std::optional<double> price = linePrice(selected))
        txtPrice->setValue(*price);
    else
        txtPrice->setNull();
    cmdDelete->setEnabled(true);
    // Setting the boxes fires their change handlers, which enable Add; this turns it off again, so
    // a click alone never stores the item again.
    cmdAdd->setEnabled(false);
    txtName->setFocus();
    txtName->selectAll();
}

// Add needs only a non-blank name; the amount may be empty.
void frmShop::txtName_Change() { cmdAdd->setEnabled(!txtName->text().trimmed().isEmpty()); }

void frmShop::txtAmount_Change() {
    // Editing the amount needs both fields to be non-blank: name "Milk" with amount "  " leaves
    // Add off.
    cmdAdd->setEnabled(!txtName->text().trimmed().isEmpty() && !txtAmount->text().trimmed().isEmpty());
}

void frmShop::txtPrice_Change() { cmdAdd->setEnabled(!txtName->text().trimmed().isEmpty()); }

// ---- the whole list

void frmShop::cmdClear_Click() {
    // Answering No leaves everything unchanged.
    if (msg::msgBox(QStringLiteral("Clear shopping list?"), msg::YesNo | msg::Question, QStringLiteral("Action")) !=
        msg::Yes)
        return;
    try {
        // The stored list is cleared before the screen, so a failure leaves every line shown.
        meals::clearShoppingList(UserDb, CurrentUserID);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    lstFoods->clear();
    prices_.clear();
    txtName->clear();
    txtAmount->clear();
    txtPrice->setValue(0);
    cmdDelete->setEnabled(false);
    cmdClear->setEnabled(false);
    txtName->setFocus();
}

void frmShop::cmdBuildShoppingList_Click() {
    // The question is asked only when lines exist; with an empty list, clearFirst is false without
    // asking.
    const bool clearFirst =
        lstFoods->listCount() > 0 &&
        msg::msgBox(QStringLiteral("Clear existing items before generating shopping list?"),
                    msg::YesNo | msg::Question, QStringLiteral("Action")) == msg::Yes;
    std::optional<QList<meals::ShoppingItem>> added;
    try {
        // The busy cursor lasts only for the store call and ends before any message box appears.
        msg::BusyCursor busy;
        added = meals::buildShoppingList(UserDb, CurrentUserID, cboDateStart->value(), cboDateEnd->value(), clearFirst);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // The screen is cleared once the store call has succeeded, even when nothing was added, so it
    // matches the stored list.
    if (clearFirst) {
        lstFoods->clear();
        prices_.clear();
    }
    // A nullopt result means no foods were found in the chosen days.
    if (!added) {
        msg::msgBox(QStringLiteral("No foods found."), msg::OkOnly | msg::Information, QStringLiteral("Message"));
        return;
    }
    // Repainting is held off while the lines go in, then turned back on.
    lstFoods->setUpdatesEnabled(false);
    for (const meals::ShoppingItem& item : *added)
        addLine(item.rowId, meals::shoppingLine(item, meals::GeneratedPrice), item.price);
    lstFoods->setUpdatesEnabled(true);
    cmdPrint->setEnabled(true);
}

void frmShop::cmdPrint_Click() {
    QStringList lines;
    // The report takes the lines as shown, in list order.
    for (int i = 0; i < lstFoods->listCount(); ++i) lines << lstFoods->list(i);
    try {
        meals::WriteShoppingList(lines, CurrentUserName, QDate::currentDate(), GetCalendarDate());
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // The page viewer opens the written report only when writing it did not throw.
    ShowPageModal(ReportFileName, false);
}
