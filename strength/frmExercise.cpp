/*
 * The exercise library window. It lists catalogue exercises or stretches and edits one exercise's
 * details and picture, saving through the strength catalogue functions. The constructor builds the
 * controls, connects them and calls Form_Load(). Pressing an option fills the list. Choosing a row
 * loads its form. Every edit calls EnableSave(), and New/Save/Delete change the database and then
 * the list. Each list row carries its catalogue row number as item data, and save and delete use
 * that number.
 */
#include "strength/frmExercise.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/buttons/togglegroup.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/tabs/tabstrip.h"
#include "profile/musclegroups.h"
#include "strength/catalogue.h"
#include "strength/exercisepicture.h"
#include "strength/formparts.h"
#include "strength/frmMuscleGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// This limit applies to both the description box and the instruction box.
constexpr int MaxDescriptionLength = 254;

void reportExerciseFailure(const std::exception& e) {
    // Reported with the information sign, as this window always did.
    ShowFailure(QStringLiteral("The exercise library could not be read or written: "), e, QStringLiteral("Message"), Failure::Refusal);
}

// A caption standing right-aligned before its control, ending 90 twips left of it.
QLabel* caption(QWidget* parent, int index, const QString& text, int top, int controlLeft) {
    // Example: a control at 2070 gets a caption from 30 to 1980 twips, since its width is 2070 -
    // 120.
    auto* l = ui::label(parent, QStringLiteral("Label1_%1").arg(index), text, ui::Twips{30, top, controlLeft - 120, 240});
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QPlainTextEdit* memo(QWidget* parent, const QString& name, const ui::Twips& at, const QString& tip) {
    auto* box = ui::make<QPlainTextEdit>(parent, name, at);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of inserting a tab character into the text.
    box->setTabChangesFocus(true);
    box->setToolTip(tip);
    strength::limitPlainText(box, MaxDescriptionLength);
    return box;
}
}  // namespace

frmExercise::frmExercise() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmExercise"));
    setWindowTitle(QStringLiteral("Exercise Library"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    strength::useDialogFont(this);
    setFixedSize(pixels(9225), pixels(6300));

    Label2[0] = ui::label(this, QStringLiteral("Label2_0"), QStringLiteral("Exercises"), ui::Twips{120, 75, 1500, 285});
    Label2[0]->setFont(strength::headingFont(12));
    strength::setTextColor(Label2[0], Qt::white);
    Label3 = ui::label(this, QStringLiteral("Label3"), QStringLiteral("Show"), ui::Twips{60, 450, 420, 240});
    strength::setTextColor(Label3, Qt::white);
    optExercise[0] = ui::option(this, QStringLiteral("optExercise_0"), QStringLiteral("Exercises"), ui::Twips{555, 450, 1080, 240});
    optExercise[1] = ui::option(this, QStringLiteral("optExercise_1"), QStringLiteral("Stretches"), ui::Twips{1650, 450, 1230, 240});
    // The options no longer exclude each other on their own; the group handles them, and its ids 0
    // and 1 are also the stretches argument of Loadexercises().
    kinds_ = new buttons::ToggleGroup(this);
    for (int i = 0; i < 2; ++i) {
        optExercise[i]->setAutoExclusive(false);
        strength::setTextColor(optExercise[i], Qt::white);
        kinds_->addButton(optExercise[i], i);
    }
    list1 = ui::make<lists::ListBox>(this, QStringLiteral("list1"), ui::Twips{90, 720, 2760, 5400});
    list1->setToolTip(QStringLiteral("Select an exercise to view/edit its details."));

    Frame1 = ui::frame(this, QStringLiteral("Frame1"), QString(), ui::Twips{2940, -45, 7170, 6405});
    Frame1->setFont(strength::headingFont(9));
    Label2[1] = ui::label(Frame1, QStringLiteral("Label2_1"), QStringLiteral("Details"), ui::Twips{135, 105, 1200, 285});
    Label2[1]->setFont(strength::headingFont(12));
    strength::setTextColor(Label2[1], QColor(64, 64, 64));
    cmdNew = ui::button(Frame1, QStringLiteral("cmdNew"), QStringLiteral("&New "), ui::Twips{3405, 90, 900, 360});
    cmdSave = ui::button(Frame1, QStringLiteral("cmdSave"), QStringLiteral("&Save "), ui::Twips{4350, 90, 900, 360});
    cmdDelete = ui::button(Frame1, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "), ui::Twips{5295, 90, 900, 360});
    // Frame1 has the bold heading font and its children would inherit it, so the buttons, and
    // below the tab strip with its pages, are set back to the window font.
    for (QPushButton* b : {cmdNew, cmdSave, cmdDelete}) b->setFont(font());

    Tab1 = ui::make<tabs::TabStrip>(Frame1, QStringLiteral("Tab1"), ui::Twips{90, 480, 6060, 5760});
    Tab1->setFont(font());
    auto* description = new QWidget;
    auto* picture = new QWidget;
    Tab1->addTab(QStringLiteral("Description"), description);
    Tab1->addTab(QStringLiteral("Picture"), picture);
    // The tabs must be built here, before setTabOrder and the connects below, because those use
    // txtExercise, cmdAssociate and the other controls the tabs create.
    buildDescriptionTab(description);
    buildPictureTab(picture);

    setTabOrder(list1, txtExercise);
    connect(kinds_, &buttons::ToggleGroup::click, this, [this](int i, bool on) {
        // Only the option being switched on reloads the list; the one being switched off is
        // ignored.
        if (on) optExercise_Click(i);
    });
    connect(list1, &lists::ListBox::click, this, &frmExercise::list1_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmExercise::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmExercise::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmExercise::cmdDelete_Click);
    connect(cmdAssociate, &QPushButton::clicked, this, &frmExercise::cmdAssociate_Click);
    connect(Command1, &QPushButton::clicked, this, &frmExercise::Command1_Click);
    // Every edit re-checks whether Save may be used, including the edits LoadExercise() makes.
    // That is why list1_Click() disables Save after loading.
    for (QLineEdit* e : {txtExercise, txtLift, txtImage}) connect(e, &QLineEdit::textChanged, this, &frmExercise::EnableSave);
    for (QPlainTextEdit* e : {txtDesc, txtInstruction})
        connect(e, &QPlainTextEdit::textChanged, this, &frmExercise::EnableSave);
    connect(cboEquipment, &QComboBox::editTextChanged, this, &frmExercise::EnableSave);
    for (lists::ComboBox* c : {cboEquipment, cboType, cboLift, cboMuscleGroup})
        connect(c, &lists::ComboBox::click, this, &frmExercise::EnableSave);
    for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced})
        connect(c, &QCheckBox::toggled, this, &frmExercise::EnableSave);

    // Form_Load() runs last, after all connections exist, so pressing option 0 in loadlist()
    // reaches optExercise_Click() and fills the list.
    Form_Load();
}

void frmExercise::buildDescriptionTab(QWidget* page) {
    constexpr int field = 2070;
    Label1[0] = caption(page, 0, QStringLiteral("Exercise"), 240, field);
    // The name box takes at most 50 characters.
    txtExercise = ui::textBox(page, QStringLiteral("txtExercise"), 50, ui::Twips{field, 195, 3195, 330});
    txtExercise->setToolTip(QStringLiteral("Enter a name for the exercise."));
    installNameKeyFilter(txtExercise);

    Label1[2] = caption(page, 2, QStringLiteral("Major Muscle Group"), 630, field);
    cboMuscleGroup = ui::make<lists::ComboBox>(page, QStringLiteral("cboMuscleGroup"), ui::Twips{field, 600, 2100, 330});
    cboMuscleGroup->setToolTip(QStringLiteral("Select a muscle group."));
    cmdAssociate = ui::button(page, QStringLiteral("cmdAssociate"), QStringLiteral("Minor Groups..."),
                              ui::Twips{4230, 600, 1650, 330});
    cmdAssociate->setEnabled(false);
    cmdAssociate->setToolTip(QStringLiteral("Associate this exercise with other muscle groups."));

    Label1[3] = caption(page, 3, QStringLiteral("Type of Movement"), 1005, field);
    cboType = ui::make<lists::ComboBox>(page, QStringLiteral("cboType"), ui::Twips{field, 975, 1740, 330});
    cboType->setToolTip(QStringLiteral("Select the exercise type."));

    Label1[4] = caption(page, 4, QStringLiteral("Description"), 1350, field);
    txtDesc = memo(page, QStringLiteral("txtDesc"), ui::Twips{field, 1350, 3800, 765},
                   QStringLiteral("Enter a description of the exercise."));
    installKeyFilter(txtDesc, QStringLiteral("\"*"));
    Label1[9] = caption(page, 9, QStringLiteral("Instruction"), 2160, field);
    txtInstruction = memo(page, QStringLiteral("txtInstruction"), ui::Twips{field, 2160, 3800, 750},
                          QStringLiteral("Enter instructions for this exercise."));

    Label1[1] = caption(page, 1, QStringLiteral("Equipment"), 2955, field);
    cboEquipment = ui::make<lists::ComboBox>(page, QStringLiteral("cboEquipment"), ui::Twips{field, 2955, 3800, 330});
    cboEquipment->setEditable(true);
    // Equipment can be typed freely without being added to the list; saving reads the combo's
    // current text.
    cboEquipment->setInsertPolicy(QComboBox::NoInsert);

    Label1[6] = caption(page, 6, QStringLiteral("Main Associated Lift"), 3330, field);
    cboLift = ui::make<lists::ComboBox>(page, QStringLiteral("cboLift"), ui::Twips{field, 3330, 2655, 330});
    cboLift->setToolTip(QStringLiteral("Select the compound lift that involves the most similar muscles to the "
                                       "exercise that you are editing."));

    Label1[5] = caption(page, 5, QStringLiteral("% of Associated Lift"), 3705, field);
    // Two characters hold the whole 0 to 99 range of the percentage.
    txtLift = ui::textBox(page, QStringLiteral("txtLift"), 2, ui::Twips{field, 3705, 630, 330});
    txtLift->setToolTip(QStringLiteral("Enter the relative percent of effort required to complete the lift as "
                                       "compared to the associated lift.(0 to 99%)"));
    installKeyFilter(txtLift, QStringLiteral("\"*"));
    Label1[7] = ui::label(page, QStringLiteral("Label1_7"), QStringLiteral("(0 to 99%)"), ui::Twips{2760, 3735, 1200, 270});

    Frame3 = ui::frame(page, QStringLiteral("Frame3"), QStringLiteral("Recommended Level(s) for this exercise"),
                       ui::Twips{field, 4080, 3800, 1230});
    chkBeginner = ui::checkBox(Frame3, QStringLiteral("chkBeginner"), QStringLiteral("Beginner"), ui::Twips{780, 285, 1500, 270});
    chkIntermediate = ui::checkBox(Frame3, QStringLiteral("chkIntermediate"), QStringLiteral("Intermediate"),
                                   ui::Twips{780, 570, 1500, 270});
    chkAdvanced = ui::checkBox(Frame3, QStringLiteral("chkAdvanced"), QStringLiteral("Advanced"), ui::Twips{780, 855, 1500, 270});
}

void frmExercise::buildPictureTab(QWidget* page) {
    Label1[8] = ui::label(page, QStringLiteral("Label1_8"), QStringLiteral("Name"), ui::Twips{90, 135, 540, 300});
    // The picture name box takes up to 149 characters, enough for a full path chosen with the
    // browse button.
    txtImage = ui::textBox(page, QStringLiteral("txtImage"), 149, ui::Twips{660, 105, 4680, 330});
    txtImage->setToolTip(QStringLiteral("Select an image to associate with this exercise."));
    Command1 = ui::button(page, QStringLiteral("Command1"), QStringLiteral("..."), ui::Twips{5460, 105, 405, 330});
    browser = ui::make<ExercisePicture>(page, QStringLiteral("browser"), ui::Twips{60, 540, 5865, 4725});
}

void frmExercise::Form_Load() {
    CenterForm(this);
    // applyFormBackColor() sets the window colour; the line below then gives the tab pages the
    // ordinary window colour again.
    applyFormBackColor(this);
    // The tab pages keep the ordinary window colour, so their black captions stay readable.
    Tab1->setBackColor(QApplication::palette().color(QPalette::Window));
    // The combos are filled before loadlist() presses an option, so the first exercise loaded can
    // already be matched against their items.
    SetCombos();
    loadlist();
}

void frmExercise::SetCombos() {
    // The fixed lists start with an empty entry, so "no type" or "no lift" is a choice.
    for (const QString& t : strength::exerciseTypes()) cboType->addItem(t);
    for (const QString& l : strength::referenceLifts()) cboLift->addItem(l);
    cboEquipment->clear();
    cboEquipment->addItem(QString());
    // If the equipment query fails, the failure is reported and the window still opens, with only
    // the blank entry.
    try {
        for (const QString& e : strength::equipmentList(MainDb)) cboEquipment->addItem(e);
    } catch (const std::exception& e) {
        reportExerciseFailure(e);
    }
}

void frmExercise::loadlist() {
    try {
        for (const QString& g : profile::muscleGroups(MainDb)) cboMuscleGroup->addItem(g);
    } catch (const std::exception& e) {
        reportExerciseFailure(e);
    }
    kinds_->setPressed(0);
}

// A nonzero argument lists stretches; 0 lists the other typed exercises.
void frmExercise::Loadexercises(int stretches) {
    list1->clear();
    try {
        for (const strength::CatalogueEntry& e : strength::listCatalogue(MainDb, stretches != 0))
            list1->addItem(e.name, e.id);
    } catch (const std::exception& e) {
        reportExerciseFailure(e);
    }
}

void frmExercise::optExercise_Click(int index) {
    Loadexercises(index);
    // The first row is chosen so the details show something at once; an empty list leaves the form
    // as it was.
    if (list1->listCount() > 0) list1->setListIndex(0);
}

void frmExercise::list1_Click() {
    // A list index of -1 means no row is chosen: the Delete and Minor Groups buttons stay disabled
    // and the form is not reloaded.
    const bool chosen = list1->listIndex() >= 0;
    cmdAssociate->setEnabled(chosen);
    cmdDelete->setEnabled(chosen);
    if (chosen) LoadExercise();
    cmdSave->setEnabled(false);
}

void frmExercise::LoadExercise() {
    txtExercise->clear();
    txtDesc->clear();
    txtInstruction->clear();
    txtImage->clear();
    // Every field except the percentage is emptied first, so a failed or empty lookup leaves those
    // fields blank.
    for (lists::ComboBox* c : {cboMuscleGroup, cboType, cboLift, cboEquipment}) c->setListIndex(-1);
    cboEquipment->setEditText(QString());
    for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced}) c->setChecked(false);

    const QString name = GetTabField(list1->text(), 1).trimmed();
    std::optional<strength::ExerciseForm> e;
    try {
        e = strength::findExercise(MainDb, name);
    } catch (const std::exception& err) {
        reportExerciseFailure(err);
        return;
    }
    // With no catalogue row of that name, the form stays empty.
    if (!e) return;
    txtExercise->setText(e->name);
    SelectListItem(cboMuscleGroup, e->muscleGroup);
    SelectListItem(cboType, e->type);
    SelectListItem(cboLift, e->lift);
    txtDesc->setPlainText(e->description);
    txtInstruction->setPlainText(e->instruction);
    cboEquipment->setEditText(e->equipment);
    txtLift->setText(e->percLift);
    chkBeginner->setChecked(e->beginner);
    chkIntermediate->setChecked(e->intermediate);
    chkAdvanced->setChecked(e->advanced);
    const QString path = strength::exercisePicturePath(e->image, paths::programFolder());
    // An empty path, meaning no stored picture, clears both the picture name and the picture.
    // Otherwise the box shows the stored text as it is (a bare file name or a full path) while the
    // picture comes from the resolved path.
    if (path.isEmpty()) {
        browser->showPicture(QString());
        txtImage->clear();
    } else {
        txtImage->setText(e->image);
        browser->showPicture(path);
    }
}

void frmExercise::clearform() {
    // No chosen row is what makes the next save create a new exercise instead of overwriting the
    // one that was shown.
    list1->setListIndex(-1);
    txtExercise->clear();
    txtDesc->clear();
    txtInstruction->clear();
    txtLift->clear();
    txtImage->clear();
    for (lists::ComboBox* c : {cboType, cboLift, cboMuscleGroup}) c->setListIndex(-1);
    cboEquipment->setEditText(QString());
    // A new exercise starts at the Beginner level, so a level is already set.
    chkBeginner->setChecked(true);
    chkIntermediate->setChecked(false);
    chkAdvanced->setChecked(false);
    // The picture shown stays until another is chosen or shown.
    Label2[1]->setText(QStringLiteral("Details"));
}

void frmExercise::EnableSave() {
    // Save becomes available only when there is a name, a type, a major muscle group and at least
    // one level.
    cmdSave->setEnabled(!txtExercise->text().isEmpty() && !cboType->text().isEmpty() &&
                        !cboMuscleGroup->text().isEmpty() &&
                        (chkBeginner->isChecked() || chkIntermediate->isChecked() || chkAdvanced->isChecked()));
}

void frmExercise::cmdNew_Click() {
    clearform();
    if (Tab1->selectedTab() == 1) txtExercise->setFocus();
}

void frmExercise::cmdSave_Click() {
    strength::ExerciseForm f;
    f.name = txtExercise->text();
    f.muscleGroup = cboMuscleGroup->text();
    f.type = cboType->text();
    f.description = txtDesc->toPlainText();
    f.instruction = txtInstruction->toPlainText();
    f.equipment = cboEquipment->currentText();
    f.lift = cboLift->text();
    f.percLift = txtLift->text();
    f.image = txtImage->text();
    f.beginner = chkBeginner->isChecked();
    f.intermediate = chkIntermediate->isChecked();
    f.advanced = chkAdvanced->isChecked();
    // checkExercise() refuses the form on its own, apart from the button state, so a Save enabled
    // by choosing a picture still cannot store an exercise with no name or no level.
    const strength::ExerciseRefusal refusal = strength::checkExercise(f);
    if (refusal != strength::ExerciseRefusal::None) {
        msg::info(strength::exerciseRefusalMessage(refusal));
        return;
    }
    const int selected = list1->listIndex();
    try {
        // The chosen row's item data is the catalogue row number to overwrite; with no row chosen
        // there is no number, and saveExercise() inserts a new row.
        strength::saveExercise(MainDb, selected >= 0 ? std::optional<qint64>(list1->itemData(selected)) : std::nullopt, f);
    } catch (const std::exception& e) {
        reportExerciseFailure(e);
        return;
    }
    const QString shown = txtExercise->text();
    if (selected < 0) {
        // A new exercise needs a fresh list with its row number, so the list for the option
        // pressed now is reloaded. An existing one only has its row's text replaced, keeping the
        // position and number.
        Loadexercises(kinds_->pressedIndex() == 0 ? 0 : 1);
    } else {
        list1->setList(selected, shown);
    }
    // The saved name is chosen again by text. A new exercise of the other kind is not in the list
    // just loaded.
    SelectListItem(list1, shown);
    cmdSave->setEnabled(false);
    msg::info(QStringLiteral("Exercise Saved."));
}

void frmExercise::cmdDelete_Click() {
    // The question comes before the selection check, so with no row chosen the user answers it and
    // is then told nothing is selected.
    if (!msg::askYesNo(QStringLiteral("This exercise may be associated with multiple muscle groups.  Deleting it will "
                                      "remove all of these associations.  Do you want to continue?")))
        return;
    const int i = list1->listIndex();
    if (i < 0) {
        msg::info(QStringLiteral("No exercise selected to delete."));
        return;
    }
    try {
        // The row number removes the catalogue row, and the row's text names the associations to
        // remove.
        strength::deleteExercise(MainDb, list1->itemData(i), list1->list(i));
    } catch (const std::exception& e) {
        reportExerciseFailure(e);
        return;
    }
    list1->removeItem(i);
    clearform();
    // After the delete, the first remaining row is chosen, which reloads the form; an empty list
    // leaves it cleared.
    if (list1->listCount() > 0) list1->setListIndex(0);
}

void frmExercise::cmdAssociate_Click() {
    // PassedText tells the muscle group window which mode to open in. It is cleared after the
    // modal window closes, so later openings do not inherit it.
    PassedText = QStringLiteral("exercise");
    msg::execModal(frmMuscleGroup::instance());
    PassedText.clear();
}

void frmExercise::Command1_Click() {
    const QString chosen = filedlg::getOpenFileName(
        QStringLiteral("Exercise Picture"), QDir(paths::programFolder()).filePath(QStringLiteral("Images")),
        QStringLiteral("GIF (*.gif);;Bitmap (*.bmp);;JPEG (*.jpg)"), QStringLiteral("gif"), this);
    if (chosen.isEmpty()) return;
    txtImage->setText(chosen);
    browser->showPicture(chosen);
    // Setting the text already ran EnableSave(); enabling Save here afterwards makes it available
    // even when other required fields are empty.
    cmdSave->setEnabled(true);
}
