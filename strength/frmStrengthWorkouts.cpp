// The workout library window: layout, load, the template list and the
// exercise picker.

#include "strength/frmStrengthWorkouts.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/buttons/togglegroup.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "profile/musclegroups.h"
#include "strength/catalogue.h"
#include "strength/formparts.h"
#include "strength/frmExercise.h"
#include "strength/workoutpage.h"
#include "strength/workouts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Longest description txtComments accepts, enforced through strength::limitPlainText.
constexpr int MaxWorkoutDescriptionLength = 200;
constexpr int FrameCaption = 255;  // twips the template frame's controls stand lower, under its caption

// Every database step in this file reports through here and then carries on. The window stays
// open, with lists or fields only partly filled.
void reportWorkoutsFailure(const std::exception& e) {
    // Reported with the information sign, as this window always did.
    ShowFailure(QStringLiteral("The workout library could not be read or written: "), e, QStringLiteral("Message"), Failure::Refusal);
}

// Same as ui::label, but set in the 8.25-point heading font.
QLabel* boldLabel(QWidget* parent, const QString& name, const QString& text, const ui::Twips& at) {
    auto* l = ui::label(parent, name, text, at);
    l->setFont(strength::headingFont(8.25));
    return l;
}
}  // namespace

// Builds the left column first: the type list, the template list, the exercise or stretch options
// and the picker. Then it builds the template frame, disables editing until a template is loaded,
// sets the tab order and connects the handlers. Form_Load runs last, once every widget it touches
// exists.
frmStrengthWorkouts::frmStrengthWorkouts() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmStrengthWorkouts"));
    setWindowTitle(QStringLiteral("Workout Library"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    strength::useDialogFont(this);
    // The template frame's caption takes a line of its own above its controls.
    setFixedSize(pixels(11625), pixels(6825 + FrameCaption));

    Label2[1] = boldLabel(this, QStringLiteral("Label2_1"), QStringLiteral("Workouts"), ui::Twips{75, 75, 1500, 270});
    Label1[3] = ui::label(this, QStringLiteral("Label1_3"), QStringLiteral("Type"), ui::Twips{60, 450, 600, 270});
    Label1[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboType = ui::make<lists::ComboBox>(this, QStringLiteral("cboType"), ui::Twips{720, 420, 2310, 330});
    lstWorkouts = ui::make<lists::ListBox>(this, QStringLiteral("lstWorkouts"), ui::Twips{135, 810, 2895, 2175});
    lstWorkouts->setToolTip(QStringLiteral("Select a workout to view the details."));
    Label2[0] = boldLabel(this, QStringLiteral("Label2_0"), QStringLiteral("Exercises"), ui::Twips{90, 3045, 1500, 270});
    Label3 = ui::label(this, QStringLiteral("Label3"), QStringLiteral("Show"), ui::Twips{135, 3345, 500, 270});
    optExercise[0] = ui::option(this, QStringLiteral("optExercise_0"), QStringLiteral("Exercises"), ui::Twips{645, 3345, 1140, 270});
    optExercise[1] = ui::option(this, QStringLiteral("optExercise_1"), QStringLiteral("Stretches"), ui::Twips{1785, 3345, 1140, 270});
    // Each option is registered with its index as id. optExercise_Click passes that id on as
    // Loadexercises' stretches value: 0 for exercises, 1 for stretches. Qt's own auto-exclusion is
    // switched off on both options, leaving their pairing to kinds_.
    kinds_ = new buttons::ToggleGroup(this);
    for (int i = 0; i < 2; ++i) {
        optExercise[i]->setAutoExclusive(false);
        kinds_->addButton(optExercise[i], i);
    }
    cmdNewExercise = ui::button(this, QStringLiteral("cmdNewExercise"), QStringLiteral("New &Exercise"), ui::Twips{120, 3645, 1425, 360});
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add "), ui::Twips{2235, 3645, 795, 360});
    list1 = ui::make<lists::ListBox>(this, QStringLiteral("list1"), ui::Twips{105, 4035, 2925, 2715});
    list1->setToolTip(QStringLiteral("Select an exercise to add to a workout."));

    buildTemplateFrame();

    // lstWorkouts_Click later enables print, delete and the grid; list1_Click enables Add only
    // once a template and an exercise are both selected.
    for (QPushButton* b : {cmdAdd, cmdSave, cmdDeleteWorkout, cmdPrint, cmdUp, cmdDown, cmdAddSet, cmdRemoveSet})
        b->setEnabled(false);
    SS1->setEnabled(false);
    // Each widget is chained to the next: the template frame's fields and tools come first, then
    // the left column, then the frame's command buttons.
    QWidget* order[] = {txtWorkout, cboMuscleGroup, txtComments, chkBeginner, chkIntermediate, chkAdvanced, SS1,
                        cmdPhoto, cmdUp, cmdDown, cmdAddSet, cmdRemoveSet, cboType, lstWorkouts, optExercise[0],
                        optExercise[1], cmdNewExercise, cmdAdd, list1, cmdClear, cmdSave, cmdDeleteWorkout, cmdPrint};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(cboType, &lists::ComboBox::click, this, &frmStrengthWorkouts::cboType_Click);
    connect(lstWorkouts, &lists::ListBox::click, this, &frmStrengthWorkouts::lstWorkouts_Click);
    // The group reports both presses and releases; only a press reloads the picker, so each switch
    // loads it once.
    connect(kinds_, &buttons::ToggleGroup::click, this, [this](int i, bool on) {
        if (on) optExercise_Click(i);
    });
    connect(list1, &lists::ListBox::click, this, &frmStrengthWorkouts::list1_Click);
    connect(list1, &lists::ListBox::dblClick, this, &frmStrengthWorkouts::list1_DblClick);
    connect(cmdNewExercise, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdNewExercise_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdAdd_Click);
    connect(cmdAddSet, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdAddSet_Click);
    connect(cmdRemoveSet, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdRemoveSet_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdDown_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdClear_Click);
    connect(cmdDeleteWorkout, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdDeleteWorkout_Click);
    connect(cmdPhoto, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdPhoto_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmStrengthWorkouts::cmdPrint_Click);
    connect(SS1, &grid::Grid::click, this, &frmStrengthWorkouts::SS1_Click);
    connect(SS1, &grid::Grid::editMode, this, &frmStrengthWorkouts::SS1_EditMode);
    connect(SS1, &grid::Grid::keyPress, this, &frmStrengthWorkouts::SS1_KeyPress);
    // The name, description and muscle group use nameOrGroupChanged, which needs no level. The
    // three level boxes use levelChanged, which also needs one box ticked. Editing the description
    // with no level ticked can therefore still enable Save.
    connect(txtWorkout, &QLineEdit::textChanged, this, &frmStrengthWorkouts::nameOrGroupChanged);
    connect(txtComments, &QPlainTextEdit::textChanged, this, &frmStrengthWorkouts::nameOrGroupChanged);
    connect(cboMuscleGroup, &lists::ComboBox::click, this, &frmStrengthWorkouts::nameOrGroupChanged);
    for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced})
        connect(c, &QCheckBox::toggled, this, &frmStrengthWorkouts::levelChanged);

    Form_Load();
}

void frmStrengthWorkouts::buildTemplateFrame() {
    // The frame is FrameCaption twips taller than the 6825 its controls need, matching the window
    // height set above.
    Frame1 = ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("Strength Training Planner"),
                       ui::Twips{3120, 0, 8505, 6825 + FrameCaption});
    // Only WindowText turns white, which is the palette role the frame caption uses.
    QPalette white = Frame1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Frame1->setPalette(white);
    lblWorkout = boldLabel(Frame1, QStringLiteral("lblWorkout"), QStringLiteral("Workout Details"), ui::Twips{165, 135 + FrameCaption, 2400, 270});
    cmdClear = ui::button(Frame1, QStringLiteral("cmdClear"), QStringLiteral("&New "), ui::Twips{4995, 90 + FrameCaption, 840, 375});
    cmdClear->setToolTip(QStringLiteral("Clear Workout"));
    cmdSave = ui::button(Frame1, QStringLiteral("cmdSave"), QStringLiteral("&Save"), ui::Twips{5865, 90 + FrameCaption, 840, 375});
    cmdSave->setToolTip(QStringLiteral("Save Workout"));
    cmdDeleteWorkout = ui::button(Frame1, QStringLiteral("cmdDeleteWorkout"), QStringLiteral("&Delete"), ui::Twips{6735, 90 + FrameCaption, 870, 375});
    cmdDeleteWorkout->setToolTip(QStringLiteral("Delete Workout"));
    cmdPrint = ui::button(Frame1, QStringLiteral("cmdPrint"), QStringLiteral("&Print "), ui::Twips{7635, 90 + FrameCaption, 780, 375});
    cmdPrint->setToolTip(QStringLiteral("Print"));

    // Stores each caption in Label1 at the given index. Indexes 0, 1, 2 and 4 are filled here;
    // Label1[3], the "Type" caption, is made in the constructor.
    const auto caption = [this](int index, const QString& text, int top) {
        auto* l = ui::label(Frame1, QStringLiteral("Label1_%1").arg(index), text, ui::Twips{60, top + FrameCaption, 1260, 270});
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[index] = l;
        return l;
    };
    caption(0, QStringLiteral("Name"), 555);
    txtWorkout = ui::textBox(Frame1, QStringLiteral("txtWorkout"), 50, ui::Twips{1395, 540 + FrameCaption, 4710, 315});
    installNameKeyFilter(txtWorkout);
    caption(4, QStringLiteral(" Muscle Group"), 915);
    cboMuscleGroup = ui::make<lists::ComboBox>(Frame1, QStringLiteral("cboMuscleGroup"), ui::Twips{1395, 900 + FrameCaption, 2175, 330});
    caption(2, QStringLiteral("Description"), 1275);
    txtComments = ui::make<QPlainTextEdit>(Frame1, QStringLiteral("txtComments"), ui::Twips{1395, 1260 + FrameCaption, 4710, 525});
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComments->setTabChangesFocus(true);
    strength::limitPlainText(txtComments, MaxWorkoutDescriptionLength);
    caption(1, QStringLiteral("Suitable for"), 1875);
    chkBeginner = ui::checkBox(Frame1, QStringLiteral("chkBeginner"), QStringLiteral("Beginner"), ui::Twips{1395, 1875 + FrameCaption, 1080, 270});
    chkIntermediate = ui::checkBox(Frame1, QStringLiteral("chkIntermediate"), QStringLiteral("Intermediate"), ui::Twips{2475, 1875 + FrameCaption, 1440, 270});
    chkAdvanced = ui::checkBox(Frame1, QStringLiteral("chkAdvanced"), QStringLiteral("Advanced"), ui::Twips{3960, 1875 + FrameCaption, 1200, 270});

    // Small tool buttons on the same row as the level boxes, left to right by their left edge in
    // twips. The glyphs are given as UTF-8 escapes, hence fromUtf8 below.
    const struct {
        QPushButton** button;
        const char* name;
        const char* glyph;
        const char* tip;
        int left;
    } tools[] = {
        {&cmdPhoto, "cmdPhoto", "i", "Show exercise information", 6585},
        {&cmdUp, "cmdUp", "\u25B2", "Move Exercise Up", 6945},
        {&cmdDown, "cmdDown", "\u25BC", "Move Exercise Down", 7320},
        {&cmdAddSet, "cmdAddSet", "+", "Insert Set", 7680},
        {&cmdRemoveSet, "cmdRemoveSet", "\u2212", "Remove Set", 8040},
    };
    for (const auto& t : tools) {
        *t.button = ui::button(Frame1, QString::fromLatin1(t.name), QString::fromUtf8(t.glyph), ui::Twips{t.left, 1875 + FrameCaption, 360, 345});
        (*t.button)->setToolTip(QString::fromLatin1(t.tip));
    }
    QFont bold = cmdPhoto->font();
    bold.setBold(true);
    cmdPhoto->setFont(bold);

    SS1 = ui::make<grid::Grid>(Frame1, QStringLiteral("SS1"), ui::Twips{105, 2295 + FrameCaption, 8310, 4470});
    // White text for the frame's captions and level boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{lblWorkout, Label1[0], Label1[4], Label1[2], Label1[1], chkBeginner,
                                                      chkIntermediate, chkAdvanced})
        strength::setTextColor(w, Qt::white);
}

void frmStrengthWorkouts::Form_Load() {
    CenterForm(this);
    applyFormBackColor(Frame1);
    SS1->setHeaderBackColor(QColor());
    // "kg" stays the unit if reading the user's lifting unit throws.
    WeightUnit = QStringLiteral("kg");
    try {
        WeightUnit = strength::templateLiftingUnit(UserDb, CurrentUserID);
    } catch (const std::exception& e) {
        reportWorkoutsFailure(e);
    }
    // The grid is formatted before any template rows can be shown in it.
    FormatGrid();
    FillCombos();
    kinds_->setPressed(0);
    cboType->setListIndex(0);
    // Only text that passes the workout-page check is imported. Clearing it afterwards keeps a
    // later open of the window from importing the same page again.
    if (strength::looksLikeWorkoutPage(PassedText)) {
        ImportWorkout();
        PassedText.clear();
    }
}

// Item order matters: cboType_Click asks for sports templates when any index other than 0,
// "Workouts", is selected.
void frmStrengthWorkouts::FillCombos() {
    cboType->addItem(QStringLiteral("Workouts"));
    cboType->addItem(QStringLiteral("Sports Workouts"));
    try {
        for (const QString& g : profile::muscleGroups(MainDb)) cboMuscleGroup->addItem(g);
    } catch (const std::exception& e) {
        reportWorkoutsFailure(e);
    }
}

// Clears the rows, description and levels of the shown template, but not its name or muscle group.
// It then refills the list with each template's name, keeping its id as item data;
// lstWorkouts_Click and cmdDeleteWorkout_Click read that id back. The list is left with no
// selection and Save disabled.
void frmStrengthWorkouts::cboType_Click() {
    SS1->setMaxRows(0);
    txtComments->clear();
    for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced}) c->setChecked(false);
    lstWorkouts->clear();
    try {
        for (const strength::TemplateEntry& t : strength::listTemplates(MainDb, cboType->listIndex() != 0))
            lstWorkouts->addItem(t.name, t.id);
    } catch (const std::exception& e) {
        reportWorkoutsFailure(e);
    }
    lstWorkouts->setListIndex(-1);
    cmdSave->setEnabled(false);
}

void frmStrengthWorkouts::Loadexercises(int stretches) {
    list1->clear();
    try {
        for (const QString& name : strength::pickerExercises(MainDb, stretches != 0)) list1->addItem(name);
    } catch (const std::exception& e) {
        reportWorkoutsFailure(e);
    }
    // Selects the first exercise when there is one. An empty or unreadable list stays unselected.
    if (list1->listCount() > 0) list1->setListIndex(0);
}

void frmStrengthWorkouts::optExercise_Click(int index) { Loadexercises(index); }

// Add needs a picked exercise, a selected template and an enabled grid.
void frmStrengthWorkouts::list1_Click() {
    cmdAdd->setEnabled(list1->listIndex() >= 0 && lstWorkouts->listIndex() >= 0 && SS1->isEnabled());
}

void frmStrengthWorkouts::list1_DblClick() {
    // Goes through the same checks as the Add button, since it only acts while Add is enabled.
    if (cmdAdd->isEnabled()) cmdAdd_Click();
}

void frmStrengthWorkouts::cmdNewExercise_Click() {
    msg::execModal(frmExercise::instance());
    // Reloads the picker for whichever option is pressed now, so an exercise just created in
    // frmExercise can appear.
    Loadexercises(kinds_->pressedIndex() == 0 ? 0 : 1);
}

// A click with no selection (-1) changes nothing. A missing header leaves the name, description,
// muscle group and levels as they were, but the rows are still replaced.
void frmStrengthWorkouts::lstWorkouts_Click() {
    const int i = lstWorkouts->listIndex();
    if (i < 0) return;
    loadedPosition_ = i;
    importedUnsaved_ = false;
    SS1->setMaxRows(0);
    const qint64 id = lstWorkouts->itemData(i);
    try {
        if (const std::optional<strength::TemplateHeader> h = strength::loadTemplateHeader(MainDb, id)) {
            SelectListItem(cboMuscleGroup, h->muscleGroup);
            txtWorkout->setText(h->name);
            txtComments->setPlainText(h->description);
            for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced}) c->setChecked(false);
            chkBeginner->setChecked(h->beginner);
            chkIntermediate->setChecked(h->intermediate);
            chkAdvanced->setChecked(h->advanced);
        }
        showRows(strength::loadTemplateRows(MainDb, id));
    } catch (const std::exception& e) {
        reportWorkoutsFailure(e);
    }
    // These run even when loading threw, so a failed load still leaves the template printable,
    // deletable and editable.
    cmdPrint->setEnabled(true);
    cmdDeleteWorkout->setEnabled(true);
    SS1->setEnabled(true);
    // Filling the name, description and level boxes fires nameOrGroupChanged and levelChanged,
    // which can enable Save. Disabling it here makes a freshly loaded template count as unchanged.
    cmdSave->setEnabled(false);
}

bool frmStrengthWorkouts::hasName() const { return !txtWorkout->text().isEmpty(); }

void frmStrengthWorkouts::nameOrGroupChanged() {
    cmdSave->setEnabled(hasName() && !cboMuscleGroup->text().isEmpty());
}

void frmStrengthWorkouts::levelChanged() {
    cmdSave->setEnabled(hasName() && !cboMuscleGroup->text().isEmpty() &&
                        (chkBeginner->isChecked() || chkIntermediate->isChecked() || chkAdvanced->isChecked()));
}

// Starts a blank template: no list selection, empty fields, no rows, the grid disabled and the
// import flag cleared.
void frmStrengthWorkouts::cmdClear_Click() {
    lstWorkouts->setListIndex(-1);
    txtWorkout->clear();
    txtComments->clear();
    cboMuscleGroup->setListIndex(-1);
    cmdDeleteWorkout->setEnabled(false);
    cmdSave->setEnabled(false);
    SS1->setMaxRows(0);
    for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced}) c->setChecked(false);
    SS1->setEnabled(false);
    importedUnsaved_ = false;
    txtWorkout->setFocus();
}

// The template's id comes from the list's item data. If the delete throws, the list and fields
// stay as they were.
void frmStrengthWorkouts::cmdDeleteWorkout_Click() {
    const int i = lstWorkouts->listIndex();
    if (i < 0) {
        msg::info(QStringLiteral("Please select a workout to delete."));
        cmdDeleteWorkout->setEnabled(false);
        return;
    }
    if (!msg::askYesNo(QStringLiteral("Delete this workout?"))) return;
    try {
        strength::deleteTemplate(MainDb, lstWorkouts->itemData(i));
    } catch (const std::exception& e) {
        reportWorkoutsFailure(e);
        return;
    }
    lstWorkouts->removeItem(i);
    cmdDeleteWorkout->setEnabled(false);
    SS1->setEnabled(false);
    cmdAdd->setEnabled(false);
    lstWorkouts->setListIndex(-1);
    txtWorkout->clear();
    txtComments->clear();
    lblWorkout->setText(QStringLiteral("Workout"));
    cboMuscleGroup->setListIndex(-1);
    SS1->setMaxRows(0);
    for (QCheckBox* c : {chkBeginner, chkIntermediate, chkAdvanced}) c->setChecked(false);
    // After a delete, the first remaining template is selected when the list is not empty.
    if (lstWorkouts->listCount() > 0) lstWorkouts->setListIndex(0);
}

void ShowWorkoutLibrary() {
    frmStrengthWorkouts* w = nullptr;
    {
        // The busy cursor lasts only while the window is created, and it ends before the modal
        // loop starts.
        msg::BusyCursor busy;  // while the window loads
        w = frmStrengthWorkouts::instance();
    }
    msg::execModal(w);
}

// Form_Load imports a page only when it finds one in PassedText. Clearing it after the window
// closes keeps the page from reaching a later opening.
void ImportWorkoutPage(const QString& pageSource) {
    PassedText = pageSource;
    ShowWorkoutLibrary();
    PassedText.clear();
}
