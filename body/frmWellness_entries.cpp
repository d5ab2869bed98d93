// The wellness window's readings and medications: each Add, change and
// Delete is stored at once, one row per line.

#include "body/frmWellness.h"

#include "base/failure.h"
#include "base/forms.h"
#include "base/globals.h"
#include "base/numberboxes.h"
#include "base/procedures.h"
#include "platform/db/database.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/text/numtext.h"

#include <QLineEdit>
#include <QPushButton>

// Add is enabled only when a reading kind is chosen and a time is entered; a value of 0 is
// accepted.
void frmWellness::checkReadingAdd() {
    cmdAddReading->setEnabled(cboReading->listIndex() >= 0 && !txtTime->text().isEmpty());
}

// All three medication fields must be non-empty; the dose is free text and is not checked further.
void frmWellness::checkMedicationAdd() {
    cmdAddMed->setEnabled(!txtMed->text().isEmpty() && !txtDose->text().isEmpty() && !txtMedTime->text().isEmpty());
}

void frmWellness::lstReadings_Click() {
    const int i = lstReadings->listIndex();
    if (i < 0) {
        cmdDelReading->setEnabled(false);
        return;
    }
    cmdDelReading->setEnabled(true);
    // The line's tab fields 1 to 3 go back into the panel for editing, so a following Add changes
    // this line's row instead of adding a new one.
    const QString line = lstReadings->list(i);
    SelectListItem(cboReading, GetTabField(line, 1));
    txtTime->setText(GetTabField(line, 2));
    txtReading->setValue(txt::val(GetTabField(line, 3)));
}

void frmWellness::lstMeds_Click() {
    const int i = lstMeds->listIndex();
    if (i < 0) {
        cmdDelMed->setEnabled(false);
        return;
    }
    cmdDelMed->setEnabled(true);
    const QString line = lstMeds->list(i);
    txtMed->setText(GetTabField(line, 1));
    txtMedTime->setText(GetTabField(line, 2));
    txtDose->setText(GetTabField(line, 3));
}

// The id is left at its default here; storeEntry sets it from the chosen line or from the added
// row.
body::WellnessEntry frmWellness::readingFromPanel() const {
    body::WellnessEntry e;
    e.type = body::EntryType::Reading;
    e.name = cboReading->text();
    e.time = txtTime->text();
    e.value = txtReading->value();
    return e;
}

body::WellnessEntry frmWellness::medicationFromPanel() const {
    body::WellnessEntry e;
    e.type = body::EntryType::Medication;
    e.name = txtMed->text();
    e.time = txtMedTime->text();
    e.dose = txtDose->text();
    return e;
}

namespace {

// Stores the entry: it changes the chosen line's row, or adds a row and a line.
// The day's record is stored with it, as the window shows it.
void storeEntry(frmWellness* w, lists::ListBox* list, body::WellnessEntry entry) {
    // The list is touched only after the commit, so a db::Error thrown before that point leaves
    // the list lines and their ids as they were.
    const QDate day = w->cboDate->value();
    const int chosen = list->listIndex();
    db::Transaction t(UserDb);
    if (chosen >= 0) {
        entry.id = list->itemData(chosen);
        // When changeEntry reports false, the entry is added as a new row instead, and the chosen
        // line below then takes that new id.
        if (!body::changeEntry(UserDb, day, entry)) entry.id = body::addEntry(UserDb, CurrentUserID, day, entry);
    } else {
        entry.id = body::addEntry(UserDb, CurrentUserID, day, entry);
    }
    // The day's record is saved inside the same transaction, so the entry and the record are
    // committed together.
    w->SaveWellness();
    // A reading of the resting heart rate kind also stores its value as the user's resting heart
    // rate.
    if (entry.type == body::EntryType::Reading && entry.name == body::restingHeartRateKind())
        body::setRestingHeartRate(UserDb, CurrentUserID, entry.value);
    t.commit();
    if (chosen >= 0) {
        list->setList(chosen, entry.line());
        list->setItemData(chosen, entry.id);
    } else {
        list->addItem(entry.line(), entry.id);
    }
}

}  // namespace

void frmWellness::cmdAddReading_Click() {
    // Adding stores the day's record too.
    if (!NumbersFit({txtReading, txtSleep})) return;
    try {
        storeEntry(this, lstReadings, readingFromPanel());
    } catch (const db::Error& e) {
        ShowFailure(QStringLiteral("The reading could not be saved: "), e, QStringLiteral("Message"), Failure::Refusal);
        return;
    }
    cboReading->setListIndex(-1);
    txtTime->setText(QString());
    txtReading->setValue(0);
    cmdSave->setEnabled(true);
    cboReading->setFocus();
}

void frmWellness::cmdAddMed_Click() {
    if (!NumbersFit({txtSleep})) return;
    try {
        storeEntry(this, lstMeds, medicationFromPanel());
    } catch (const db::Error& e) {
        ShowFailure(QStringLiteral("The medication could not be saved: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
        return;
    }
    txtMed->clear();
    txtMedTime->setText(QString());
    txtDose->clear();
    cmdSave->setEnabled(true);
    txtMed->setFocus();
}

// The row is deleted at once, outside any transaction and without waiting for Save; Delete then
// stays disabled until another line is chosen.
void frmWellness::cmdDelReading_Click() {
    const int i = lstReadings->listIndex();
    if (i < 0) return;
    body::deleteEntry(UserDb, lstReadings->itemData(i));
    lstReadings->removeItem(i);
    cboReading->setListIndex(-1);
    txtTime->setText(QString());
    txtReading->setValue(0);
    cmdDelReading->setEnabled(false);
}

void frmWellness::cmdDelMed_Click() {
    const int i = lstMeds->listIndex();
    if (i < 0) return;
    body::deleteEntry(UserDb, lstMeds->itemData(i));
    lstMeds->removeItem(i);
    txtMed->clear();
    txtMedTime->setText(QString());
    txtDose->clear();
    cmdDelMed->setEnabled(false);
}

void frmWellness::cmdClearReading_Click() {
    // Only the selection, time and value are cleared; the reading kind stays chosen, so Add can be
    // pressed again for a new row of the same kind.
    lstReadings->setListIndex(-1);
    txtTime->setText(QString());
    txtReading->setValue(0);
    cboReading->setFocus();
}

void frmWellness::cmdClearmed_Click() {
    lstMeds->setListIndex(-1);
    txtMed->clear();
    txtMedTime->setText(QString());
    txtDose->clear();
    txtMed->setFocus();
}
