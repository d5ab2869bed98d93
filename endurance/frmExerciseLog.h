#pragma once
// Exercise/Sports Planning and Log: one endurance workout (an exercise or a
// sport on one day, one calendar entry of type "Exercise"). The planner opens
// it modally for a new workout (NewEntry, PassedText the exercise) or for an
// existing entry (EntryName, EntryKey); ShowExerciseLog() is that opener.
//
// Tabs: "Performance" (figures, laps, and the inner tabs "Details", "Fields",
// "Intervals", "Heart Rate"), "Psychology" (the questionnaire panel) and
// "History".
//
// The handlers are split by concern: frmExerciseLog.cpp (loading and the
// lists), frmExerciseLog_layout.cpp (controls and their places),
// frmExerciseLog_calc.cpp (speed and calories), frmExerciseLog_intervals.cpp
// (interval plans and laps), frmExerciseLog_fields.cpp (the custom field
// sheet), frmExerciseLog_save.cpp (saving).

#include "base/forms.h"

#include <QDate>
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTimer;
namespace chart { class Chart; }
namespace edits {
class DateEdit;
class MaskedEdit;
class NumberEdit;
class TimeEdit;
}  // namespace edits
namespace endurance {
class QuestionnairePanel;
struct WorkoutRecord;
enum class SpeedEvent;
}  // namespace endurance
namespace grid { class Grid; }
namespace lists { class ComboBox; }
namespace tabs { class TabStrip; }

// Opens the endurance log for the planner's hand-over and waits until it closes.
void ShowExerciseLog();

class frmExerciseLog : public Window<frmExerciseLog> {
    Q_OBJECT
public:
    // ---- top of the window
    QLabel* lblExercise = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1_30 = nullptr;  // "Starts at"
    QLabel* Label1_31 = nullptr;  // "Ends at"
    edits::TimeEdit* txtStartTime = nullptr;
    edits::TimeEdit* txtEndTime = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPreviewExercise = nullptr;
    QTimer* Timer1 = nullptr;
    tabs::TabStrip* Tab1 = nullptr;

    // ---- Performance
    edits::NumberEdit* txtDistance = nullptr;
    edits::NumberEdit* txtPlannedDistance = nullptr;
    lists::ComboBox* cboDistUnit = nullptr;
    edits::MaskedEdit* txtDuration = nullptr;
    edits::MaskedEdit* txtPlannedDuration = nullptr;
    edits::NumberEdit* txtSpeed = nullptr;
    edits::NumberEdit* txtPlannedSpeed = nullptr;
    lists::ComboBox* cboBaseUnit = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdCalcCals = nullptr;
    lists::ComboBox* cboIntensity = nullptr;
    edits::NumberEdit* txtCals = nullptr;
    QLineEdit* txtStartHeart = nullptr;
    QLineEdit* txtEndHeart = nullptr;
    QLineEdit* txtWarmup = nullptr;
    QLineEdit* txtRecovery = nullptr;
    QSpinBox* txtLaps = nullptr;
    grid::Grid* SS3 = nullptr;
    tabs::TabStrip* Tab2 = nullptr;
    // Details
    lists::ComboBox* cboTraining = nullptr;
    QLineEdit* txtEvent = nullptr;
    lists::ComboBox* cboRoute = nullptr;
    lists::ComboBox* cboFacility = nullptr;
    lists::ComboBox* cboEquipment = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    // Fields
    QSpinBox* txtRows = nullptr;
    grid::Grid* SS2 = nullptr;
    QPushButton* SSCommand2 = nullptr;  // "Delete Row"
    QPushButton* SSCommand1 = nullptr;  // "Reset Form"
    // Intervals
    QSpinBox* Spin1 = nullptr;
    lists::ComboBox* cboIntervals = nullptr;
    grid::Grid* SS1 = nullptr;
    QPushButton* cmdClearIntervals = nullptr;
    QPushButton* cmdSaveInterval = nullptr;
    QPushButton* cmdDelInterval = nullptr;
    // Heart Rate
    QPushButton* FB1 = nullptr;
    edits::NumberEdit* txtRHR = nullptr;
    edits::NumberEdit* txtMHR = nullptr;
    edits::NumberEdit* txtAvgHR = nullptr;
    edits::MaskedEdit* txtZone[6] = {};

    // ---- Psychology
    endurance::QuestionnairePanel* Psych = nullptr;

    // ---- History (filled by the history charts)
    lists::ComboBox* cboGraph = nullptr;
    lists::ComboBox* cboStyle_0 = nullptr;
    edits::DateEdit* txtStart = nullptr;
    edits::DateEdit* txtEnd = nullptr;
    QGroupBox* fraTotals = nullptr;
    lists::ComboBox* cboHistUnit = nullptr;
    chart::Chart* Graph1 = nullptr;
    QScrollBar* HScroll = nullptr;
    QPushButton* cmdPrintGraph = nullptr;

    // The exercise's picture number, kept with the picture (the calendar's Image on save).
    QString pictureNumber() const { return pictureNumber_; }

    // ---- procedures
    void FillCombos();
    void LoadInfo();
    void FormatGrid();
    void LoadIntervals();
    void LoadForm();
    void LoadTemplate();
    void loadunits(int row, const QString& fieldName);

    // ---- handlers
    void cmdSave_Click();
    void cmdCalc_Click();
    void cmdCalcCals_Click();
    void speedFigure_Change(endurance::SpeedEvent event);
    void cboIntervals_Change();
    void cboIntervals_Click();
    void cmdClearIntervals_Click();
    void cmdSaveInterval_Click();
    void cmdDelInterval_Click();
    void Spin1_Change();
    void SS1_Change();
    void txtLaps_Change();
    void txtRows_Change();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SS2_DblClick(int col, int row);
    void SS2_KeyPress(int& keyAscii);
    void SS2_KeyDown(int& key, Qt::KeyboardModifiers modifiers);

private:
    friend class FormSlot<frmExerciseLog>;
    frmExerciseLog();
    void Form_Load();
    void buildLayout();
    QWidget* buildPerformanceTab();
    QWidget* buildDetailsTab();
    QWidget* buildFieldsTab();
    QWidget* buildIntervalsTab();
    QWidget* buildHeartRateTab();
    QWidget* buildHistoryTab();
    void connectHandlers();
    void showLapTimes(const QString& lapTimes);

    // Saving (frmExerciseLog_save.cpp).
    bool SaveDate(const QDate& day);
    endurance::WorkoutRecord readWorkout(const QDate& day) const;

    // Sets a row-count box from the program without running its sizing rule.
    static void setCount(QSpinBox* box, int value);

    QDate day_;               // the planner's selected day when the window loaded
    QString pictureNumber_ = QStringLiteral("0");
    bool newEntry_ = false;
};
