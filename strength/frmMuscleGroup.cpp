/*
 * Shows a fixed-size dialog for one catalogue exercise: its main muscle group, and a multi-select
 * list in which its secondary groups can be switched on and off. The constructor lays out the
 * controls, connects the combo and list clicks, and then runs Form_Load. Form_Load fills both
 * lists and picks the starting exercise. Choosing an exercise shows its major group and calls
 * FillMuscleList, which rebuilds the list without that group and marks the stored associations.
 * While that marking runs, marking_ is set so lstMuscleList_Click ignores it. A real click then
 * writes the whole selection back at once.
 */
#include "strength/frmMuscleGroup.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/controlevents.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "profile/musclegroups.h"
#include "strength/catalogue.h"
#include "strength/formparts.h"
#include "strength/frmExercise.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Changes only the WindowText role, so the rest of the label's palette stays as the theme set it.
void whiteText(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
}

// Every database failure in this dialog is shown through here, with the same prefix and as a
// refusal.
void report(const db::Error& e) {
    ShowFailure(QStringLiteral("The muscle groups could not be read or written: "), e, QStringLiteral("Message"),
                Failure::Refusal);
}
}  // namespace

frmMuscleGroup::frmMuscleGroup() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmMuscleGroup"));
    setWindowTitle(QStringLiteral("Muscle Groups Associations"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    strength::useDialogFont(this);
    setFixedSize(pixels(5220), pixels(5505));

    Label3 = ui::label(this, QStringLiteral("Label3"), QStringLiteral("Exercise"), ui::Twips{60, 225, 2130, 270});
    cboExercise = ui::make<lists::ComboBox>(this, QStringLiteral("cboExercise"), ui::Twips{2280, 180, 2805, 330});
    cboExercise->setToolTip(QStringLiteral("Select an exercise to change the association."));
    Label1 = ui::label(this, QStringLiteral("Label1"), QStringLiteral("Main Muscle Group"), ui::Twips{60, 600, 2130, 270});
    // Filled by cboExercise_Click. FillMuscleList compares the list against this label's text to
    // leave the main group out.
    lblMainAss = ui::label(this, QStringLiteral("lblMainAss"), QString(), ui::Twips{2295, 585, 2520, 315});
    lblMainAss->setToolTip(QStringLiteral("The main exercise association."));
    lblMainAss->setAutoFillBackground(true);
    lblMainAss->setFrameShape(QFrame::StyledPanel);
    lblMainAss->setIndent(4);
    // Paints the label with the window's Base colour, so the read-only value looks like an entry
    // field.
    QPalette window = lblMainAss->palette();
    window.setColor(QPalette::Window, palette().color(QPalette::Base));
    lblMainAss->setPalette(window);
    Label4 = ui::label(this, QStringLiteral("Label4"), QStringLiteral("Secondary Group(s)"), ui::Twips{60, 960, 2130, 270});
    lstMuscleList = ui::make<lists::ListBox>(this, QStringLiteral("lstMuscleList"), ui::Twips{2310, 960, 2490, 4305});
    // Simple multi-select: each click toggles one item, and lstMuscleList_Click reads back every
    // selected row.
    lstMuscleList->setMultiSelect(lists::ListBox::Simple);
    lstMuscleList->setToolTip(QStringLiteral("Click to Select/Deselect Muscle Association."));
    Label2 = ui::label(this, QStringLiteral("Label2"),
                       QStringLiteral("* Change the groups by clicking on a group to add or remove it."),
                       ui::Twips{225, 4545, 1995, 795});
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {Label3, Label1, Label4, Label2}) whiteText(l);
    for (QLabel* l : {Label3, Label1, Label4}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    connect(cboExercise, &lists::ComboBox::click, this, &frmMuscleGroup::cboExercise_Click);
    connect(lstMuscleList, &lists::ListBox::click, this, &frmMuscleGroup::lstMuscleList_Click);
    Form_Load();
}

void frmMuscleGroup::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    try {
        // The first fill lists every group. FillMuscleList later rebuilds the list without the
        // main group once an exercise is chosen.
        for (const QString& g : profile::muscleGroups(MainDb)) lstMuscleList->addItem(g);
        for (const QString& e : strength::catalogueNames(MainDb)) cboExercise->addItem(e);
    } catch (const db::Error& e) {
        report(e);
        // Returning here skips choosing a starting exercise, so a read failure leaves the combo
        // without a selection.
        return;
    }
    // When the exercise library opened the dialog, it starts on the name in that library's name
    // box. If the library is not loaded, the name is empty.
    if (PassedText == QStringLiteral("exercise")) {
        const QString name = frmExercise::isLoaded() ? frmExercise::instance()->txtExercise->text() : QString();
        SelectListItem(cboExercise, name);
    } else if (cboExercise->listCount() > 0) {
        cboExercise->setListIndex(0);
    }
}

void frmMuscleGroup::cboExercise_Click() {
    // Cleared first, so an empty choice or a failed read shows no main group.
    lblMainAss->clear();
    if (cboExercise->listIndex() < 0) return;
    try {
        lblMainAss->setText(strength::majorMuscleGroup(MainDb, cboExercise->text()));
    } catch (const db::Error& e) {
        report(e);
        return;
    }
    // Runs only after the label holds the new main group, because the list is built by comparing
    // against that text.
    FillMuscleList();
}

void frmMuscleGroup::FillMuscleList() {
    lstMuscleList->clear();
    try {
        for (const QString& g : profile::muscleGroups(MainDb))
            if (g != lblMainAss->text()) lstMuscleList->addItem(g);
        // While this guard holds marking_, the selection changes below do not reach
        // lstMuscleList_Click, so they never rewrite the stored rows.
        ctl::Quiet marking(marking_);
        for (int i = 0; i < lstMuscleList->listCount(); ++i) lstMuscleList->setSelected(i, false);
        // A stored group equal to the main group finds no row and stays unmarked. A duplicate
        // stored group only marks the same row again.
        for (const QString& g : strength::associatedGroups(MainDb, cboExercise->text())) {
            for (int i = 0; i < lstMuscleList->listCount(); ++i) {
                if (lstMuscleList->list(i) == g) {
                    lstMuscleList->setSelected(i, true);
                    break;
                }
            }
        }
    } catch (const db::Error& e) {
        report(e);
    }
}

void frmMuscleGroup::lstMuscleList_Click() {
    // Skips clicks made during marking and clicks that leave no current item.
    if (marking_ || lstMuscleList->listIndex() < 0) return;
    QStringList chosen;
    for (int i = 0; i < lstMuscleList->listCount(); ++i)
        if (lstMuscleList->selected(i)) chosen << lstMuscleList->list(i);
    try {
        // The whole current selection replaces the exercise's association rows, not just the
        // clicked item. Deselecting everything passes an empty list.
        strength::setAssociatedGroups(MainDb, cboExercise->text(), chosen);
    } catch (const db::Error& e) {
        report(e);
    }
}
