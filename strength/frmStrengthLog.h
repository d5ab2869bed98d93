#pragma once
// "Strength Training Log": one strength workout of the planner's selected day,
// set by set. Opened modally by the planner, either for a new workout built
// from a workout template (NewEntry, the template's name in PassedText) or for
// an existing calendar entry (EntryKey, EntryName).
//
// Split by concern: frmStrengthLog.cpp (window, loading, intensity and
// calories), frmStrengthLog_grid.cpp (the exercise picker and set grid
// editing), frmStrengthLog_save.cpp (saving on one or many days),
// frmStrengthLog_history.cpp (the History tab's chart),
// frmStrengthLog_sheet.cpp (the workout sheet and the exercise information).

#include "base/filesmark.h"
#include "base/forms.h"
#include "endurance/questionnaire.h"
#include "strength/strengthdata.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
namespace chart { class Chart; }
namespace endurance { class QuestionnairePanel; }
namespace edits {
class DateEdit;
class MaskedEdit;
class TimeEdit;
}  // namespace edits
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs { class TabStrip; }

class frmStrengthLog : public Window<frmStrengthLog> {
    Q_OBJECT
public:
    // Columns of the set grid.
    enum Column { ColGroup = 1, ColExercise, ColSet, ColReps, ColWeight, ColIntensity, ColGoal, ColNotes };

    // ---- the window
    QLabel* lblWorkout = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* Label1_4 = nullptr;  // "Starts at"
    QLabel* Label1_5 = nullptr;  // "Ends at"
    edits::TimeEdit* txtStartTime = nullptr;
    edits::TimeEdit* txtEndTime = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPreviewWeights = nullptr;
    tabs::TabStrip* Tab1 = nullptr;

    // ---- Workout tab
    QRadioButton* optExercise[2] = {};
    lists::ListBox* list1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    grid::Grid* SS1 = nullptr;
    QPushButton* cmdPhoto = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdAddSet = nullptr;
    QPushButton* cmdRemoveSet = nullptr;
    edits::MaskedEdit* txtDuration = nullptr;
    lists::ComboBox* cboIntensity = nullptr;
    QLabel* lblDesc = nullptr;
    QLabel* lblCal = nullptr;
    QCheckBox* chkComplete = nullptr;

    // ---- Psychology tab: the post-workout questionnaire (its controls keep
    // their names: optGoals_0, txtGoals, cboRating_0 ... txtRating). Built
    // when the tab is first chosen (or by psychology()); null until then.
    endurance::QuestionnairePanel* Psychology = nullptr;
    endurance::QuestionnairePanel* psychology();

    // ---- History tab: built when the tab is first chosen (or by
    // historyPage()); its controls are null until then.
    QWidget* historyPage();
    lists::ComboBox* cboReport = nullptr;
    lists::ComboBox* cbofield = nullptr;
    QLabel* lbltype = nullptr;
    edits::DateEdit* txtStart = nullptr;
    edits::DateEdit* txtEnd = nullptr;
    lists::ComboBox* cboStyle_0 = nullptr;
    QPushButton* cmdPrintGraph = nullptr;
    chart::Chart* Graph1 = nullptr;
    QScrollBar* HScroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- loading (frmStrengthLog.cpp)
    void Form_Load();
    void FormatGrid();
    void LoadStrength();
    void LoadStrengthTemplate();
    void LoadPsych();
    void FormatData();
    void cboIntensity_Click();
    void txtDuration_Change();
    void Tab1_Click();
    // The name under which the workout is saved: the calendar entry's own name
    // for a logged workout, the template's for a new one.
    QString workoutName() const;

    // ---- picker and set grid (frmStrengthLog_grid.cpp)
    void optExercise_Click(int index);
    void list1_Click();
    void list1_DblClick();
    void cmdAdd_Click();
    void cmdAddSet_Click();
    void cmdRemoveSet_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void CheckMoveButtons();
    void SS1_Click(int col, int row);
    void SS1_KeyPress(int& keyAscii);
    void SetEdited();
    // The grid's rows as texts, row 1 first.
    std::vector<strength::SetRow> gridRows() const;
    void addGridRow(const strength::SetRow& row, bool logged);

    // ---- saving (frmStrengthLog_save.cpp)
    void cmdSave_Click();

    // ---- history (frmStrengthLog_history.cpp)
    void SetupHistory();
    void RefreshStrengthGraph();
    void cboReport_Click();
    void cbofield_Click();
    void cboStyle_Click(int index);
    void cmdPrintGraph_Click();
    void Graph1_MouseMove(const QPoint& pos);
    void Graph1_ZoomChange(bool fullView);
    void Timer1_Timer();

    // ---- workout sheet and exercise information (frmStrengthLog_sheet.cpp)
    void CreateHTML();
    void cmdPreviewWeights_Click();
    void cmdPhoto_Click();

private:
    friend class FormSlot<frmStrengthLog>;
    static constexpr bool KeepsSpare = true;
    frmStrengthLog();
    explicit frmStrengthLog(forms::Unloaded);
    void loadBuilt() { Form_Load(); }
    QWidget* buildWorkoutPage();
    QWidget* buildHistoryPage();
    void connectHandlers();
    // Shows a database or file failure in a message box.
    // Writes one day of the workout with its calendar row and questionnaire;
    // false when the day was refused or failed (already reported).
    bool SaveDate(const QDate& day);
    // False, with the refusal shown and the cell selected, when a set's
    // repetitions or weight is no number a set can have.
    bool setFiguresFit();

    // What the log reads of the athlete and the library before any workout: the
    // settings, the grid's columns and intensities, the list of exercises. A
    // spare reads them while the program is idle; the load reads them again
    // only when either file has changed since (or another athlete signed in).
    void readAthlete();
    ReadAhead athleteRead_;
    bool readingAhead_ = false;  // failures go to the caller, not to a message

    strength::AthleteSettings athlete_;
    bool logged_ = false;  // an existing calendar entry, not a new workout
    bool weighsInKg_ = false;
    bool refillingField_ = false;
    QWidget* psychologyPage_ = nullptr;
    QWidget* historyPage_ = nullptr;
    // Workouts whose answers were loaded before the questionnaire was built.
    std::vector<endurance::PsychKey> pendingPsych_;
};

// Shows the strength log modally for the hand-over state the planner set.
void ShowStrengthLog();
