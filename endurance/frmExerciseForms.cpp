/*
 * Builds and drives the library window. The option pair picks a category, the list shows its item
 * names, and the detail boxes and grid SS1 edit the chosen item. A list click loads the item and
 * its template from MainDb. Save gathers the boxes and the grid into endurance::saveLibraryItem,
 * passing the selected list name as the old name so that a rename replaces the old rows. New (also
 * Esc) clears everything, and Delete removes the selected item unless it is the reserved one.
 */
#include "endurance/frmExerciseForms.h"

#include "base/controls.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "endurance/exerciselibrary.h"
#include "planner/pictures.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace {

// A multi-line box keeps at most `limit` characters, however the text came in.
void limitLength(QPlainTextEdit* box, int limit) {
    // Reacting to textChanged catches typing and pasting alike. The truncation fires the signal
    // once more, and that call returns at the size check.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit] {
        const QString text = box->toPlainText();
        if (text.size() <= limit) return;
        box->setPlainText(text.left(limit));
        QTextCursor c = box->textCursor();
        c.movePosition(QTextCursor::End);
        // setPlainText leaves the cursor at the start, so it is put back at the end, where typing
        // continues.
        box->setTextCursor(c);
    });
}

QPlainTextEdit* multiLineBox(QWidget* parent, const QString& name, const ui::Twips& at) {
    auto* box = ui::make<QPlainTextEdit>(parent, name, at);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus instead of inserting a tab character, so the tab order set in the
    // constructor works inside these boxes.
    box->setTabChangesFocus(true);
    limitLength(box, endurance::MaxItemTextLength);
    return box;
}

// Captions on the theme colour.
void lightText(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

}  // namespace

frmExerciseForms::frmExerciseForms() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmExerciseForms"));
    setWindowTitle(QStringLiteral("Exercise/Sports Library"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(pixels(11550), pixels(8220));

    lblShow = ui::label(this, QStringLiteral("lblShow"), QStringLiteral("Show"), ui::Twips{120, 120, 900, 285});
    optendurance[0] = ui::option(this, QStringLiteral("optendurance_0"), QStringLiteral("Training"),
                                 ui::Twips{120, 420, 1350, 330});
    optendurance[1] = ui::option(this, QStringLiteral("optendurance_1"), QStringLiteral("Sports"),
                                 ui::Twips{1530, 420, 1290, 330});
    lblExercise =
        ui::label(this, QStringLiteral("lblExercise"), QStringLiteral("Training/Sports"), ui::Twips{120, 870, 2700, 285});
    QFont bold = lblExercise->font();
    bold.setBold(true);
    lblExercise->setFont(bold);
    lstEndurance = ui::make<lists::ListBox>(this, QStringLiteral("lstEndurance"), ui::Twips{120, 1170, 2700, 6900});
    lstEndurance->setToolTip(QStringLiteral("Select an exercise/sport to view details."));
    for (QWidget* w : {static_cast<QWidget*>(lblShow), static_cast<QWidget*>(optendurance[0]),
                       static_cast<QWidget*>(optendurance[1]), static_cast<QWidget*>(lblExercise)})
        lightText(w);

    cmdNew = ui::button(this, QStringLiteral("cmdNew"), QStringLiteral("&New "), ui::Twips{3000, 120, 1200, 420});
    cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save "), ui::Twips{4320, 120, 1200, 420});
    cmdDelete =
        ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "), ui::Twips{5640, 120, 1200, 420});

    fraDetails = ui::frame(this, QStringLiteral("fraDetails"), QStringLiteral("Details"), ui::Twips{3000, 660, 8430, 7410});
    lblName = ui::label(fraDetails, QStringLiteral("lblName"), QStringLiteral("Name"), ui::Twips{150, 300, 1800, 285});
    txtExerciseName = ui::textBox(fraDetails, QStringLiteral("txtExerciseName"), endurance::MaxItemNameLength,
                                  ui::Twips{150, 585, 5400, 360});
    txtExerciseName->setToolTip(QStringLiteral("Enter a name for this training/sport item."));
    installNameKeyFilter(txtExerciseName);
    lblIcon = ui::label(fraDetails, QStringLiteral("lblIcon"), QStringLiteral("Icon"), ui::Twips{5700, 300, 900, 285});
    cboImage = ui::make<lists::ComboBox>(fraDetails, QStringLiteral("cboImage"), ui::Twips{5700, 570, 1200, 390});
    cboImage->setIconSize(QSize(planner::PictureSize, planner::PictureSize));
    lblDescription = ui::label(fraDetails, QStringLiteral("lblDescription"), QStringLiteral("Description"),
                               ui::Twips{150, 1050, 1800, 285});
    txtComments = multiLineBox(fraDetails, QStringLiteral("txtComments"), ui::Twips{150, 1335, 3990, 1110});
    lblHistory =
        ui::label(fraDetails, QStringLiteral("lblHistory"), QStringLiteral("History"), ui::Twips{4290, 1050, 1800, 285});
    txtHistory = multiLineBox(fraDetails, QStringLiteral("txtHistory"), ui::Twips{4290, 1335, 3990, 1110});
    for (QWidget* w : std::initializer_list<QWidget*>{fraDetails, lblName, lblIcon, lblDescription, lblHistory})
        lightText(w);
    // The grid and its buttons must exist before Form_Load, which formats the grid and disables
    // cmdAdd and the move buttons.
    buildFieldControls(fraDetails);

    setTabOrder(txtExerciseName, cboImage);
    setTabOrder(cboImage, txtComments);
    setTabOrder(txtComments, txtHistory);

    // clicked fires only on user clicks, so the setChecked in Form_Load does not run the handler.
    connect(optendurance[0], &QRadioButton::clicked, this, [this] { optendurance_Click(0, optendurance[0]->isChecked()); });
    connect(optendurance[1], &QRadioButton::clicked, this, [this] { optendurance_Click(1, optendurance[1]->isChecked()); });
    connect(lstEndurance, &lists::ListBox::click, this, &frmExerciseForms::lstEndurance_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmExerciseForms::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmExerciseForms::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmExerciseForms::cmdDelete_Click);
    // textChanged also fires on setText and clear, so selecting an item enables Save and New
    // disables it through details_Change.
    connect(txtExerciseName, &QLineEdit::textChanged, this, &frmExerciseForms::details_Change);
    connect(txtComments, &QPlainTextEdit::textChanged, this, &frmExerciseForms::details_Change);
    connect(txtHistory, &QPlainTextEdit::textChanged, this, &frmExerciseForms::details_Change);
    connect(cboImage, &lists::ComboBox::click, this, &frmExerciseForms::details_Change);

    // Form_Load runs at construction, after every control and connection exists.
    Form_Load();
}

QString frmExerciseForms::category() const {
    // Any state other than option 0 being checked counts as Sports.
    return optendurance[0]->isChecked() ? endurance::CategoryTraining : endurance::CategorySports;
}

void frmExerciseForms::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    optendurance[0]->setChecked(true);
    // The first fill keeps the stored order; the option handlers later refill the list sorted by
    // name.
    for (const QString& name : endurance::libraryNames(MainDb, endurance::CategoryTraining, false))
        lstEndurance->addItem(name);
    FormatGrid();
    // Entry i-1 of the combo shows picture i. This is why saveExercise stores listIndex + 1 and a
    // list click selects image - 1.
    for (int i = 1; i <= planner::ExercisePictureCount; ++i) {
        const int entry = cboImage->addItem(QString());
        cboImage->setItemPicture(entry, planner::exercisePicture(i));
    }
    // No picture is selected at first; New later picks entry 0, the first picture.
    cboImage->setCurrentIndex(-1);
    // Nothing to save, delete or add to before an item is chosen or typed.
    for (QPushButton* b : {cmdSave, cmdDelete, cmdAdd, cmdDeleteField, cmdUp, cmdDown}) b->setEnabled(false);
}

void frmExerciseForms::keyPressEvent(QKeyEvent* event) {
    // Esc is the New button's key; it never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdNew_Click();
        return;
    }
    // Every other key keeps the base window's handling.
    Window::keyPressEvent(event);
}

void frmExerciseForms::optendurance_Click(int index, bool value) {
    // The details are cleared first, so nothing of the old category stays in the boxes after the
    // list is refilled.
    cmdNew_Click();
    // Only a checked option 0 means Training; a click on option 1 reads Sports.
    const bool training = index == 0 && value;
    const QStringList names =
        endurance::libraryNames(MainDb, training ? endurance::CategoryTraining : endurance::CategorySports, true);
    lstEndurance->clear();
    for (const QString& name : names) lstEndurance->addItem(name);
}

void frmExerciseForms::cmdNew_Click() {
    // Clearing the list selection makes the next save a new item, since saveExercise passes an old
    // name only for a selected entry.
    lstEndurance->setListIndex(-1);
    // Zero rows empties the template grid.
    SS1->setMaxRows(0);
    txtExerciseName->clear();
    txtComments->clear();
    txtHistory->clear();
    // A new item starts with the first picture, which is stored as image 1.
    cboImage->setListIndex(0);
    txtExerciseName->setFocus();
    // The template buttons stay off until a list click or a save turns cmdAdd back on.
    for (QPushButton* b : {cmdAdd, cmdDeleteField, cmdUp, cmdDown}) b->setEnabled(false);
}

void frmExerciseForms::details_Change() {
    // Names made only of blanks keep Save off, matching saveLibraryItem, which refuses an empty
    // stored name.
    cmdSave->setEnabled(!txtExerciseName->text().trimmed().isEmpty());
}

void frmExerciseForms::lstEndurance_Click() {
    const int i = lstEndurance->listIndex();
    // Without a selected entry the click changes nothing.
    if (i < 0) return;
    const QString name = lstEndurance->list(i);
    // The grid and picture are reset first. loadSheet returns without touching the grid when the
    // item has no template rows, and an item without a picture must leave the combo empty.
    SS1->setMaxRows(0);
    cboImage->setListIndex(-1);
    txtExerciseName->setText(name);
    txtComments->clear();
    // The item of this name in the category shown: a sport may share its
    // name with a training exercise.
    if (const auto item = endurance::loadLibraryItem(MainDb, name, category())) {
        txtComments->setPlainText(item->description);
        // A picture number outside the combo leaves it empty; image 3 selects entry 2.
        if (item->image > 0 && item->image <= cboImage->listCount()) cboImage->setListIndex(item->image - 1);
        txtHistory->setPlainText(item->history);
    }
    cmdAdd->setEnabled(true);
    loadSheet(name, category());
    cmdDelete->setEnabled(true);
}

void frmExerciseForms::cmdSave_Click() { saveExercise(); }

void frmExerciseForms::saveExercise() {
    // The selection is read before saving. It decides whether the save renames an existing entry
    // or adds a new one.
    const int selected = lstEndurance->listIndex();
    endurance::LibraryItem item;
    item.name = txtExerciseName->text();
    item.category = category();
    item.description = txtComments->toPlainText();
    item.history = txtHistory->toPlainText();
    // Combo entry i stores picture i+1; no selection stores 0, which is saved as NULL.
    item.image = cboImage->listIndex() >= 0 ? cboImage->listIndex() + 1 : 0;
    std::vector<endurance::TemplateField> fields;
    // Grid rows 1 to maxRows become template fields in display order, with columns 1 to 3 as name,
    // value and units.
    for (int r = 1; r <= SS1->maxRows(); ++r) fields.push_back({SS1->text(1, r), SS1->text(2, r), SS1->text(3, r)});

    const endurance::SaveResult result = endurance::saveLibraryItem(
        MainDb, selected >= 0 ? lstEndurance->list(selected) : QString(), item, fields);
    // An empty stored name returns without a message.
    if (result == endurance::SaveResult::EmptyName) return;
    if (result == endurance::SaveResult::NameTaken) {
        msg::info(QStringLiteral("An Exercise/Sport of this name already exists in this category.  "
                                 "Please choose another name."));
        return;
    }
    // The list shows the name as stored: " Run " appears as "Run".
    const QString name = endurance::storedItemName(item.name);
    if (selected < 0) {
        // addItem returns the new entry's index, which becomes the selection. A second save then
        // updates this item instead of adding it again.
        lstEndurance->setListIndex(lstEndurance->addItem(name));
    } else {
        lstEndurance->setList(selected, name);
    }
    cmdSave->setEnabled(false);
    cmdAdd->setEnabled(true);
    msg::info(QStringLiteral("Exercise Information Saved."));
}

void frmExerciseForms::cmdDelete_Click() {
    const int i = lstEndurance->listIndex();
    if (i < 0) return;
    const QString name = lstEndurance->list(i);
    // The name is compared with the list text exactly, so only "Intervals" in that letter case is
    // protected.
    if (endurance::isReservedItem(name)) {
        msg::info(QStringLiteral("Intervals are a reserved exercise and cannot be deleted."));
        return;
    }
    if (!msg::askYesNo(QStringLiteral("Delete this Exercise/Sport?"))) return;
    endurance::deleteLibraryItem(MainDb, name, category());
    lstEndurance->setListIndex(-1);
    lstEndurance->removeItem(i);
    cmdDelete->setEnabled(false);
    // cmdNew_Click clears the boxes and grid of the deleted item; then the first remaining entry,
    // if any, becomes the selection.
    cmdNew_Click();
    if (lstEndurance->listCount() > 0) lstEndurance->setListIndex(0);
}

void ShowExerciseForms() { msg::execModal(frmExerciseForms::instance()); }
