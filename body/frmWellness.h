#pragma once
// Wellness: the signed-in athlete's journal for the day in the date box (how
// the athlete felt, goals accomplished, sleep, wake-up time) with the day's
// readings and medications, a History chart and a printout. The record waits
// for Save; readings and medications are stored by their own buttons.
//
// Split by concern: frmWellness.cpp (controls, the day's record, Clear,
// Delete, Get Last Wellness Record), frmWellness_entries.cpp (the readings and
// medications panels), frmWellness_history.cpp (History tab and the page).

#include "base/forms.h"
#include "body/wellnessdata.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
namespace buttons { class ToggleGroup; }
namespace chart { class Chart; }
namespace edits {
class DateEdit;
class NumberEdit;
class TimeEdit;
}  // namespace edits
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs { class TabStrip; }

class frmWellness : public Window<frmWellness> {
    Q_OBJECT
public:
    // ---- on the window
    edits::DateEdit* cboDate = nullptr;
    QPushButton* cmdNew = nullptr;              // "&Clear  "
    QPushButton* cmdPreviewExercise = nullptr;  // "&Print "
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    tabs::TabStrip* Tab1 = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- "Wellness" tab: the record
    QPushButton* cmdLastWellness = nullptr;
    QRadioButton* opt1[2] = {};  // "Yes", "No"
    QRadioButton* opt2[2] = {};
    QPlainTextEdit* txtFeelWell = nullptr;
    QPlainTextEdit* txtAccomplish = nullptr;
    edits::NumberEdit* txtSleep = nullptr;
    edits::TimeEdit* TxtWakeup = nullptr;

    // ---- readings
    lists::ComboBox* cboReading = nullptr;
    edits::TimeEdit* txtTime = nullptr;
    edits::NumberEdit* txtReading = nullptr;
    QPushButton* cmdAddReading = nullptr;
    QPushButton* cmdDelReading = nullptr;
    QPushButton* cmdClearReading = nullptr;
    lists::ListBox* lstReadings = nullptr;
    // ---- medications
    QLineEdit* txtMed = nullptr;
    edits::TimeEdit* txtMedTime = nullptr;
    QLineEdit* txtDose = nullptr;
    QPushButton* cmdAddMed = nullptr;
    QPushButton* cmdDelMed = nullptr;
    QPushButton* cmdClearmed = nullptr;
    lists::ListBox* lstMeds = nullptr;

    // ---- "History" tab
    edits::DateEdit* txtStartDate = nullptr;
    edits::DateEdit* txtEndDate = nullptr;
    lists::ComboBox* cboGraph = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdPrintGraph = nullptr;
    chart::Chart* Graph1 = nullptr;

    // ---- procedures
    void Form_Load();
    void LoadWellness(const QString& day);
    void SaveWellness();
    void clearWellness();
    QString GetLocalDate() const;
    void Graph(int index);
    void PrintWellness(const QString& stem);

    // ---- handlers
    void cboDate_Change();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdNew_Click();
    void cmdLastWellness_Click();
    void cmdPreviewExercise_Click();
    void edited();
    // readings and medications
    void checkReadingAdd();
    void checkMedicationAdd();
    void lstReadings_Click();
    void lstMeds_Click();
    void cmdAddReading_Click();
    void cmdAddMed_Click();
    void cmdDelReading_Click();
    void cmdDelMed_Click();
    void cmdClearReading_Click();
    void cmdClearmed_Click();
    // history
    void Tab1_Click();
    void cboGraph_Click();
    void Graph1_MouseMove(const QPoint& pos);
    void Timer1_Timer();
    void cmdPrintGraph_Click();

    // The answers chosen: 0 "Yes", 1 "No", -1 none.
    int feelWellAnswer() const;
    int accomplishAnswer() const;

protected:
    // Esc presses Clear; the KeyUp of the medication time and the click into
    // the medication name re-check the medication's Add button.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormSlot<frmWellness>;
    frmWellness();
    void buildWellnessTab(QWidget* page);
    void buildHistoryTab(QWidget* page);
    void connectHandlers();
    // The record's controls to their empty state; `lists` also empties both lists.
    void clearRecord(bool lists);
    // The record's controls from a day's stored record; false without one.
    bool fillRecord(const QDate& day);
    // Adds the day's stored entries to a list, each line knowing its row.
    void addEntries(lists::ListBox* list, body::EntryType type, const QDate& day);
    body::WellnessEntry readingFromPanel() const;
    body::WellnessEntry medicationFromPanel() const;

    buttons::ToggleGroup* feelGroup_ = nullptr;
    buttons::ToggleGroup* goalsGroup_ = nullptr;
};

// Shows the wellness window modally (the caller sets the busy pointer first).
void ShowWellness();
