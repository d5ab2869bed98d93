/*
 * Two coach dialogs over the team table of the user database. frmSetupTeams adds and deletes team
 * names and reloads its list from the database after each change. frmManageTeams shows one athlete
 * at a time and selects the teams that athlete is tagged with; each selection change writes the
 * full set of selected teams back. In both lists each item carries its team id under Qt::UserRole,
 * which maps a selection back to a database row. The loading_ flag stops selection changes the
 * code makes itself from being written back. ShowSetupTeams and ShowManageTeams run the dialogs
 * modally.
 */
#include "shell/frmSetupTeams.h"
#include "shell/athletedata.h"
#include "shell/teamdata.h"
#include "base/controls.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// This is the maximum length of the name entry in both dialogs.
constexpr int TeamNameLength = 50;

// Sizes are given in twips and converted by pixels. The flags give a fixed-size dialog with only a
// title and a close button.
void makeFixedDialog(QDialog* d, const QString& name, const QString& caption, int widthTwips, int heightTwips) {
    d->setObjectName(name);
    d->setWindowTitle(caption);
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    d->setFixedSize(pixels(widthTwips), pixels(heightTwips));
}

QLabel* whiteLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}


// The item shows the name and keeps the team id under Qt::UserRole. Passing the list to the
// constructor appends the item to it.
void addGroupItem(QListWidget* list, const teams::Team& team) {
    auto* item = new QListWidgetItem(team.name, list);
    item->setData(Qt::UserRole, team.id);
}
}  // namespace

// ---- frmSetupTeams


frmSetupTeams::frmSetupTeams() : Window(frmMain::instance()) {
    makeFixedDialog(this, QStringLiteral("frmSetupTeams"), QStringLiteral("Setup Coaches"), 8325, 3450);

    Label2 = whiteLabel(QStringLiteral("Coach Name"), QStringLiteral("Label2"), this);
    Label2->setGeometry(12, 12, 260, 18);
    txtTeam = new QLineEdit(this);
    txtTeam->setObjectName(QStringLiteral("txtTeam"));
    txtTeam->setMaxLength(TeamNameLength);
    txtTeam->setGeometry(12, 32, 260, 26);
    Label2->setBuddy(txtTeam);

    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral(" &Add"));
    cmdAdd->setGeometry(12, 68, 100, 30);
    cmdDelete = ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDelete->setToolTip(QStringLiteral("Delete Meal"));
    cmdDelete->setGeometry(122, 68, 100, 30);

    lstGroups = new QListWidget(this);
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    lstGroups->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list fills the window to the right of the 288-pixel entry column, with 12-pixel margins.
    lstGroups->setGeometry(288, 12, width() - 288 - 12, height() - 24);

    connect(txtTeam, &QLineEdit::textChanged, this, &frmSetupTeams::txtTeam_Change);
    connect(lstGroups, &QListWidget::itemSelectionChanged, this, &frmSetupTeams::lstGroups_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSetupTeams::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSetupTeams::cmdDelete_Click);

    Form_Load();
}

void frmSetupTeams::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    loadGroups();
    // Add needs a name, Delete a selected entry.
    cmdAdd->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void frmSetupTeams::loadGroups() {
    lstGroups->clear();
    // This list is ordered by name; frmManageTeams lists the teams by id.
    for (const teams::Team& team : teams::listByName(UserDb)) addGroupItem(lstGroups, team);
}

void frmSetupTeams::txtTeam_Change() { cmdAdd->setEnabled(!txtTeam->text().isEmpty()); }

void frmSetupTeams::lstGroups_Click() { cmdDelete->setEnabled(!lstGroups->selectedItems().isEmpty()); }

void frmSetupTeams::cmdAdd_Click() {
    // The name is stored trimmed, so it is also looked up trimmed: "Coach A " is "Coach A".
    const QString name = txtTeam->text().trimmed();
    // add returns false for a name that already exists; the entry then keeps its text so it can be
    // edited.
    if (!teams::add(UserDb, name)) {
        msg::info(QStringLiteral("This team already exists."));
        return;
    }
    loadGroups();
    txtTeam->clear();
    cmdAdd->setEnabled(false);
    txtTeam->setFocus();
    msg::info(QStringLiteral("Team/Group Added."));
}

void frmSetupTeams::cmdDelete_Click() {
    QListWidgetItem* item = lstGroups->currentItem();
    // A current item can remain after the selection is cleared, so the item must also be selected.
    if (!item || !item->isSelected()) return;
    // The team id comes from the item data, not from the displayed name.
    teams::remove(UserDb, item->data(Qt::UserRole).toLongLong());
    loadGroups();
    cmdDelete->setEnabled(false);
    msg::info(QStringLiteral("Team/Group Deleted."));
}

// ---- frmManageTeams


frmManageTeams::frmManageTeams() : Window(frmMain::instance()) {
    makeFixedDialog(this, QStringLiteral("frmManageTeams"), QStringLiteral("Manage Athletes"), 7050, 5010);
    const int inner = width() - 24;

    Label3 = whiteLabel(QStringLiteral("Coach"), QStringLiteral("Label3"), this);
    Label3->setGeometry(12, 10, inner, 18);
    combo1 = new lists::ComboBox(this);
    combo1->setObjectName(QStringLiteral("combo1"));
    combo1->setEditable(false);
    combo1->setToolTip(QStringLiteral("Select an exercise to change the association."));
    combo1->setGeometry(12, 30, inner, 26);

    lstGroups = new QListWidget(this);
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    // MultiSelection makes each click toggle one item, so an athlete can have several teams
    // without modifier keys.
    lstGroups->setSelectionMode(QAbstractItemView::MultiSelection);
    lstGroups->setToolTip(QStringLiteral("Click to Select/Deselect Teams"));
    lstGroups->setGeometry(12, 64, inner, 184);

    // Entry and buttons for athlete names; they have no action, so they stay disabled.
    Label2 = whiteLabel(QStringLiteral("Athlete Name"), QStringLiteral("Label2"), this);
    Label2->setGeometry(12, 256, 250, 18);
    txtTeam = new QLineEdit(this);
    txtTeam->setObjectName(QStringLiteral("txtTeam"));
    txtTeam->setMaxLength(TeamNameLength);
    txtTeam->setGeometry(12, 276, 250, 26);
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral(" &Add"));
    cmdAdd->setGeometry(272, 274, 88, 30);
    cmdDelete = ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDelete->setToolTip(QStringLiteral("Delete Meal"));
    cmdDelete->setGeometry(370, 274, 88, 30);
    for (QWidget* w : {static_cast<QWidget*>(txtTeam), static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdDelete)})
        w->setEnabled(false);

    connect(combo1, &lists::ComboBox::click, this, &frmManageTeams::combo1_Click);
    connect(lstGroups, &QListWidget::itemSelectionChanged, this, &frmManageTeams::lstGroups_Click);

    Form_Load();
}

void frmManageTeams::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // loading_ stays set while the lists are filled, so selection signals from the refill write
    // nothing.
    loading_ = true;
    lstGroups->clear();
    for (const teams::Team& team : teams::listById(UserDb)) addGroupItem(lstGroups, team);
    combo1->clear();
    for (const athletes::Athlete& a : athletes::listById(UserDb)) combo1->addItem(a.name, a.id);
    combo1->setCurrentIndex(-1);
    loading_ = false;
    // The first athlete is selected after loading_ is cleared, so the window opens on that
    // athlete.
    if (combo1->listCount() > 0) combo1->setListIndex(0);
}

void frmManageTeams::combo1_Click() {
    loading_ = true;
    // clearSelection and setSelected emit itemSelectionChanged, and loading_ keeps lstGroups_Click
    // from writing those changes back. For an athlete tagged with teams 3 and 7, only the items
    // holding ids 3 and 7 end up selected.
    lstGroups->clearSelection();
    if (combo1->listIndex() >= 0) {
        for (const qint64 group : teams::tagsOf(UserDb, combo1->itemData(combo1->listIndex()))) {
            for (int i = 0; i < lstGroups->count(); ++i) {
                if (lstGroups->item(i)->data(Qt::UserRole).toLongLong() == group) {
                    lstGroups->item(i)->setSelected(true);
                    break;
                }
            }
        }
    }
    loading_ = false;
}

void frmManageTeams::lstGroups_Click() {
    // Nothing is written without a current item, a chosen athlete, or while the code is changing
    // the selection itself.
    if (loading_ || !lstGroups->currentItem() || combo1->listIndex() < 0) return;
    const qint64 id = combo1->itemData(combo1->listIndex());
    std::vector<qint64> tags;
    for (int i = 0; i < lstGroups->count(); ++i)
        if (lstGroups->item(i)->isSelected()) tags.push_back(lstGroups->item(i)->data(Qt::UserRole).toLongLong());
    // The selected set replaces the athlete's tags. If 3 and 7 are selected and the user clicks 5,
    // this writes {3, 5, 7}, in list order.
    teams::setTags(UserDb, id, tags);
}

void ShowSetupTeams() { msg::execModal(frmSetupTeams::instance()); }
void ShowManageTeams() { msg::execModal(frmManageTeams::instance()); }
