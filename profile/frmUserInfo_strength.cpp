// Strength/Exercise tab: the shared muscle-group list and the burn rates of
// the ten intensity levels.

#include "base/globals.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "profile/frmUserInfo.h"
#include "profile/intensity.h"
#include "profile/musclegroups.h"
#include "profile/profilelists.h"

#include <QLineEdit>
#include <QPushButton>

// Rebuilds the list from the library's muscle groups, so any earlier selection is dropped.
void frmUserInfo::FillMuscleGroup() {
    lstGroups->clear();
    for (const QString& g : profile::muscleGroups(MainDb)) lstGroups->addItem(g);
}

// Any text, even blanks only, enables Add; the add itself trims the name.
void frmUserInfo::txtMuscleGroup_Change() { cmdAddMuscleGroup->setEnabled(!txtMuscleGroup->text().isEmpty()); }

// Delete is enabled only while a row is selected, since an index of -1 means none.
void frmUserInfo::lstGroups_Click() { cmdDelMuscleGroup->setEnabled(lstGroups->listIndex() >= 0); }

void frmUserInfo::cmdAddMuscleGroup_Click() {
    const QString name = txtMuscleGroup->text().trimmed();
    const profile::MuscleGroupChange outcome = profile::addMuscleGroup(MainDb, name);
    // Only a stored name is appended, without reloading the list; a refused name stays in the box.
    if (outcome == profile::MuscleGroupChange::Done) {
        lstGroups->addItem(name);
        txtMuscleGroup->clear();
    }
    // Shown on success as well as on a refusal.
    msg::info(profile::muscleGroupMessage(outcome, true));
}

void frmUserInfo::cmdDelMuscleGroup_Click() {
    const int i = lstGroups->listIndex();
    // With nothing selected the button is disabled again instead of deleting.
    if (i < 0) {
        cmdDelMuscleGroup->setEnabled(false);
        return;
    }
    const profile::MuscleGroupChange outcome = profile::deleteMuscleGroup(MainDb, lstGroups->list(i));
    // A delete shows no message on success; only a refusal, such as a group still used by an
    // exercise, is reported.
    if (outcome != profile::MuscleGroupChange::Done) {
        msg::info(profile::muscleGroupMessage(outcome, false));
        return;
    }
    // Reloading clears the selection, so Delete is disabled to match.
    FillMuscleGroup();
    cmdDelMuscleGroup->setEnabled(false);
}

void frmUserInfo::LoadCaloricBurn() {
    // The default rows are written at once, whether or not the window is saved.
    profile::seedIntensity(UserDb, userId());
    const QList<double> rates = profile::loadIntensity(UserDb, userId());
    // Fills at most ten boxes; with fewer stored rows the remaining boxes keep their values.
    for (int i = 0; i < rates.size() && i < 10; ++i) txtInt[i]->setValue(rates[i]);
}

void frmUserInfo::SSCommand1_Click() {
    // Only the boxes change; nothing is written to the database here.
    const auto rates = profile::defaultIntensityRates();
    for (int i = 0; i < 10; ++i) txtInt[i]->setValue(rates[i]);
}

void frmUserInfo::txtInt_Change(int index) {
    // A negative rate is raised to 0.
    if (txtInt[index]->value() < 0) txtInt[index]->setValue(0);
}
