/*
 * Copies or moves the food selected in the foods library's list into another food group chosen
 * from Combo1. Form_Load refills Combo1 from moveTargets on each showing. OK reads the library's
 * selection at click time, so a library that has closed or lost its selection is reported as the
 * food being gone. CopyMode picks the copy path, and every other case moves the food after a
 * yes/no question. A move also removes the food's row from the library list and sets MoveFoodName
 * to "complete"; the dialog closes only after a finished copy or move.
 */
#include "nutrition/frmMoveFood.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmFoods.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {
// Passed to oleColor in Form_Load for the window's background.
constexpr qint64 DesktopColour = 0x80000001;  // the system's desktop colour

// The food chosen in the foods library: copied and moved by its own row.
std::optional<qint64> chosenFood() {
    // No food when the foods library window is not loaded or its list has no selected row.
    if (!frmFoods::isLoaded()) return std::nullopt;
    const lists::ListBox* list = frmFoods::instance()->lstFoods;
    if (list->listIndex() < 0) return std::nullopt;
    // The item data of the selected row identifies the food for copyFood and moveFood.
    return list->itemData(list->listIndex());
}

void reportGone() { msg::info(QStringLiteral("This food is no longer in the foods library.")); }
}  // namespace

// Form_Load runs before the modal loop, so each showing lists the current target groups.
int frmMoveFood::showModal() {
    frmMoveFood* dialog = instance();
    dialog->Form_Load();
    return msg::execModal(dialog);
}

frmMoveFood::frmMoveFood() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmMoveFood"));
    setWindowTitle(QStringLiteral("Move Food"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    Label1 = ui::label(this, QStringLiteral("Label1"), QStringLiteral("Select destination group."),
                       ui::Twips{240, 240, 4080, 285});
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    Combo1 = ui::make<lists::ComboBox>(this, QStringLiteral("Combo1"), ui::Twips{240, 660, 4080, 315});
    command1 = ui::button(this, QStringLiteral("command1"), QStringLiteral("OK    "), ui::Twips{4680, 240, 1695, 375});
    command1->setDefault(true);
    cmdCancel = ui::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel "), ui::Twips{4680, 720, 1695, 375});
    setFixedSize(pixels(6615), pixels(1875));

    // OK is enabled whenever a group row is chosen and disabled when the choice is cleared.
    connect(Combo1, &lists::ComboBox::click, this, &frmMoveFood::Combo1_Click);
    connect(command1, &QPushButton::clicked, this, &frmMoveFood::command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMoveFood::cmdCancel_Click);
}

void frmMoveFood::Form_Load() {
    CenterForm(this);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, oleColor(DesktopColour));
    setPalette(back);
    // Cleared first so a reused window does not list the groups twice.
    Combo1->clear();
    try {
        // A failure is shown, but the dialog still opens with whatever groups were added before
        // it.
        for (const nutrition::FoodGroup& g : nutrition::moveTargets(MainDb)) Combo1->addItem(g.group, g.groupId);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    QApplication::restoreOverrideCursor();
}

void frmMoveFood::Combo1_Click() { command1->setEnabled(Combo1->listIndex() >= 0); }

void frmMoveFood::command1_Click() {
    const int chosen = Combo1->listIndex();
    // With no group chosen OK does nothing and the dialog stays open.
    if (chosen < 0) return;
    const qint64 group = Combo1->itemData(chosen);
    const std::optional<qint64> food = chosenFood();
    if (!food) {
        reportGone();
        return;
    }
    try {
        if (CopyMode) {
            // A false result from copyFood is reported the same way as a food that is missing from
            // the library.
            if (!nutrition::copyFood(MainDb, *food, group)) {
                reportGone();
                return;
            }
            msg::info(QStringLiteral("The food has been copied."));
        } else {
            // Answering No leaves the food in place and the dialog open.
            if (!msg::askYesNo(QStringLiteral("Are you sure you want to permanently move ") + MoveFoodName +
                               QStringLiteral(" to the group ") + Combo1->text() + u'?'))
                return;
            if (!nutrition::moveFood(MainDb, *food, group)) {
                reportGone();
                return;
            }
            // The food left the category the library shows.
            lists::ListBox* list = frmFoods::instance()->lstFoods;
            // This is the same library row chosenFood read, because the modal dialog keeps the
            // library's selection unchanged in between.
            const int moved = list->listIndex();
            // The selection is cleared before the row is removed, so no other row becomes selected
            // in its place.
            list->setListIndex(-1);
            list->removeItem(moved);
            msg::info(QStringLiteral("The food has been moved."));
            // Tells the code that opened the dialog that the move happened.
            MoveFoodName = QStringLiteral("complete");
        }
    } catch (const std::exception& e) {
        // After a failure the dialog stays open so another group can be tried.
        ShowFailure(e);
        return;
    }
    close();
}

void frmMoveFood::cmdCancel_Click() { close(); }
