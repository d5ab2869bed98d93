#pragma once
// "Schedule Appointment": creates a new appointment (EntryKey empty) or
// changes the appointment whose key is in EntryKey. Shown modally; closing it
// saves nothing.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
namespace edits {
class DateEdit;
class TimeEdit;
}  // namespace edits
namespace lists {
class ComboBox;
}

class frmAppointment : public QDialog {
    Q_OBJECT
public:
    // Creates the dialog for the current EntryKey and shows it modally.
    static int showModal();

    edits::DateEdit* cboDate = nullptr;
    edits::TimeEdit* txtStartTime = nullptr;
    edits::TimeEdit* txtEndTime = nullptr;
    lists::ComboBox* cboType = nullptr;
    QPlainTextEdit* txtAppt = nullptr;
    QPushButton* cmdSave = nullptr;

    // The dialog's date as "YYYY-MM-DD".
    QString GetLocalDate() const;

    void Form_Load();
    void cmdSave_Click();
    void txtAppt_Change();

private:
    frmAppointment();
    bool existing_ = false;
};
