#pragma once
// Exercise/Sports Planning and Log: one endurance workout (an exercise or a
// sport on one day, one calendar entry of type "Exercise"). The planner opens
// it modally for a new workout (NewEntry, PassedText the exercise) or for an
// existing entry (EntryName, EntryKey); ShowExerciseLog() is that opener.
//
// Tabs: "Performance" (figures, laps, and the inner tabs "Details", "Fields",
// "Intervals", "Heart Rate"), "Psychology" (the questionnaire panel) and
// "History". The Psychology and History tabs make their controls when they
// are first chosen (or asked for through psych() and historyTab()), so the
// window opens with only what its first view shows.
//
// The handlers are split by concern: frmExerciseLog.cpp (loading and the
// lists), frmExerciseLog_layout.cpp (controls and their places),
// frmExerciseLog_calc.cpp (speed and calories), frmExerciseLog_intervals.cpp
// (interval plans and laps), frmExerciseLog_fields.cpp (the custom field
// sheet), frmExerciseLog_save.cpp (saving).

#include "base/forms.h"

#include "endurance/heartrate.h"
#include "endurance/questionnaire.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
struct FieldRow;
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
    // The inner pages "Fields", "Intervals" and "Heart Rate" make their
    // controls (null until then) when first chosen or asked for here; what
    // the load put on a page before then goes on, in order, as it is made.
    QWidget* fieldsTab();
    QWidget* intervalsTab();
    QWidget* heartRateTab();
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

    // ---- Psychology: the questionnaire, made on first use. Answers a load
    // reads before then are shown when it is made.
    endurance::QuestionnairePanel* psych();

    // ---- History: one exercise's workouts over a range, totals and chart.
    // The controls below are null until the tab is first chosen or
    // historyTab() is called, which makes them and sets them up as the
    // window's load would have.
    QWidget* historyTab();
    lists::ComboBox* cboGraph = nullptr;
    lists::ComboBox* cboStyle_0 = nullptr;
    edits::DateEdit* txtStart = nullptr;
    edits::DateEdit* txtEnd = nullptr;
    QGroupBox* Frame2 = nullptr;  // "Totals"
    QLineEdit* txtWorkouts = nullptr;
    QLineEdit* txtTTime = nullptr;
    QLineEdit* txtDist = nullptr;
    lists::ComboBox* cboHistUnit = nullptr;
    QLineEdit* txtAvgSpeed = nullptr;
    QLabel* lblAvgSpeed = nullptr;
    QLineEdit* txtInt = nullptr;
    chart::Chart* Graph1 = nullptr;
    QScrollBar* HScroll = nullptr;
    QPushButton* cmdPrintGraph = nullptr;

    // The exercise's picture number, kept with the picture (the calendar's Image on save).
    QString pictureNumber() const { return pictureNumber_; }

    // ---- the heart-rate window's workout (frmExerciseLog_heartrate.cpp)
    // Whose readings: the athlete, the day and this workout's name and key
    // (no key while the workout is new).
    endurance::HeartRateKey heartRateKey() const;
    // A new workout's readings are held here and stored with each day it is
    // saved on; an existing workout's are stored at once by the heart-rate window.
    bool holdsHeartRate() const { return newEntry_; }
    const std::optional<endurance::HeartRateData>& heldHeartRate() const { return heartRate_; }
    void holdHeartRate(const endurance::HeartRateData& data) { heartRate_ = data; }
    // Zone times and the average heart rate worked out from the readings.
    void showHeartRate(const endurance::ZoneSummary& summary);
    // A zone time into its box; a box takes one more hour digit for each a
    // time of 100 hours or more needs, so no time is cut into another.
    void showZoneTime(int zone, const QString& time);
    void FB1_Click();

    // ---- procedures
    // Loads the logged workout the hand-over names (the planner's selected
    // day, EntryName, EntryKey) into the built window, as opening it does.
    void LoadEntry();
    void FillCombos();
    void LoadInfo();
    void FormatGrid();
    void formatLapGrid();  // as the window is built: the laps' columns never change
    void LoadIntervals();
    void LoadForm();
    void LoadTemplate();
    void loadunits(int row, const QString& fieldName);

    // ---- handlers
    void cmdSave_Click();
    void cmdPreviewExercise_Click();  // frmExerciseLog_report.cpp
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
    // History (frmExerciseLog_history.cpp)
    void ShowHistory();
    void RefreshExerciseGraph(int measure);
    void Tab1_Click();
    void cboHistUnit_Click();
    void txtStart_DateSelected();
    void cboGraph_Click();
    void cboStyle_Click(int index);
    void Graph1_MouseMove(const QPoint& pos);
    void Timer1_Timer();
    void cmdPrintGraph_Click();

    ~frmExerciseLog() override;

private:
    friend class FormSlot<frmExerciseLog>;
    static constexpr bool KeepsSpare = true;
    frmExerciseLog();
    explicit frmExerciseLog(forms::Unloaded);
    void loadBuilt();
    // The lists the load fills from the two files are read as the window is
    // built (so a spare has them ready); the load reads them again only when
    // either file has been written since.
    struct FileLists;
    std::unique_ptr<FileLists> fileLists_;
    void fillFileLists();
    const QStringList& libraryPlanNames() const;  // the interval plans of the library, as read
    // The lists whose entries never change, filled as the window is built.
    void fillFixedLists();
    void Form_Load();
    void buildLayout();
    QWidget* buildPerformanceTab();
    QWidget* buildDetailsTab();
    void buildFieldsTab(QWidget* page);
    void buildIntervalsTab(QWidget* page);
    void buildHeartRateTab(QWidget* page);
    void buildHistoryTab(QWidget* page);
    void connectHandlers();
    void showLapTimes(const QString& lapTimes);
    void connectHistory();
    // Distances into the unit of the History tab's totals.
    std::function<double(double, const QString&)> intoHistoryUnit() const;
    void setupHistory();

    // Saving (frmExerciseLog_save.cpp).
    bool SaveDate(const QDate& day);
    endurance::WorkoutRecord readWorkout(const QDate& day) const;

    // Sets a row-count box from the program without running its sizing rule.
    static void setCount(QSpinBox* box, int value);

    QDate day_;               // the planner's selected day when the window loaded
    QString pictureNumber_ = QStringLiteral("0");
    bool newEntry_ = false;
    std::optional<endurance::HeartRateData> heartRate_;

    // Inner pages made on first use.
    enum InnerPage { FieldsPage, IntervalsPage, HeartRatePage, InnerPageCount };
    struct LazyPage {
        QWidget* page = nullptr;
        bool made = false;
        std::vector<std::function<void()>> held;  // run in turn as the page is made
    };
    LazyPage inner_[InnerPageCount];
    QWidget* makePage(InnerPage which);
    // Runs `fill` on the page's controls: at once when the page is made, else as it is made.
    void onPage(InnerPage which, std::function<void()> fill);
    void showFields(const std::vector<endurance::FieldRow>& rows);
    void loadTemplateOf(const QString& exercise);

    // Tabs made on first use: their empty pages, and what the load left for them.
    QWidget* psychPage_ = nullptr;
    endurance::QuestionnairePanel* psych_ = nullptr;
    std::vector<endurance::PsychAnswers> heldPsych_;  // in the order loaded
    QWidget* historyPage_ = nullptr;
    QDate historyDay_;          // the selected day when the window loaded
    QString historyExercise_;   // the exercise the window loaded
};
