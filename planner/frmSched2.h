#pragma once
// The day planner: the main window's only child window. Its month calendar's
// day is the working day of every log; around it the day's schedule, the
// activities that can be added, the day's log note, water and calorie balance.
//
// Split by concern: frmSched2.cpp (window, settings, calendar events),
// frmSched2_dayview.cpp (day view, calendar entries and marks),
// frmSched2_activities.cpp (add, view, delete), frmSched2_balance.cpp (balance
// and water), frmSched2_log.cpp (day log), frmSched2_lists.cpp (day items and
// activity lists).

#include "base/forms.h"
#include <QDate>
#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace calendar {
class MonthCalendar;
}
namespace dayview {
class Appointment;
class DayView;
}  // namespace dayview
namespace edits {
class NumberEdit;
class RichTextBox;
}  // namespace edits
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs {
class TabStrip;
}

class frmSched2 : public Window<frmSched2, QWidget> {
    Q_OBJECT
public:
    // The planner, loaded on first use (its load finds this instance). The
    // window template's plain instance() would skip the load, so it is hidden.
    static frmSched2* loadedPlanner();
    static frmSched2* instance() = delete;

    // ---- controls
    tabs::TabStrip* Tab1 = nullptr;
    calendar::MonthCalendar* CalView = nullptr;
    // Schedule tab
    lists::ComboBox* cbointerval = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdView = nullptr;
    dayview::DayView* DayView = nullptr;
    lists::ListBox* lstItems = nullptr;
    // Strength Training tab
    QLabel* Image1 = nullptr;
    QLabel* Label8 = nullptr;
    lists::ComboBox* cboMuscleGroup = nullptr;
    QPushButton* cmdAddWorkout = nullptr;
    QRadioButton* optType[2] = {};
    lists::ListBox* lstWorkouts = nullptr;
    QLabel* lblDescription = nullptr;
    // Exercise/Sports tab
    QRadioButton* optendurance[3] = {};
    QPushButton* cmdAddEndurance = nullptr;
    lists::ListBox* ListView1 = nullptr;
    QLabel* lblDesc2 = nullptr;
    // Log Book tab
    QFrame* SSPanel2 = nullptr;
    QToolButton* FB1[7] = {};
    QLabel* Text2 = nullptr;
    lists::ComboBox* Combo2 = nullptr;  // font
    lists::ComboBox* Combo3 = nullptr;  // size
    lists::ComboBox* Combo4 = nullptr;  // colour
    edits::RichTextBox* RTB = nullptr;
    // Balance panel
    QFrame* Panel1 = nullptr;
    edits::NumberEdit* txtWater = nullptr;
    QLineEdit* txtCalsIn = nullptr;
    QLineEdit* txtCalsOut = nullptr;
    QLineEdit* txtBMR = nullptr;
    QLineEdit* txtCalsNet = nullptr;
    QLineEdit* txtlbs = nullptr;
    QLabel* lblCalsNet = nullptr;
    QLabel* lblLbs = nullptr;

    // ---- main window's commands on the planner
    int calendarLayout() const;
    void setCalendarLayout(int layout);  // 0 one month, 3 several months
    void setFirstDayOfWeek(int day);     // 0 Sunday .. 6 Saturday
    void applyTheme();
    // Selects tab 1..4 ("Schedule", "Strength Training", "Exercise/Sports", "Log Book").
    void selectTab(int tab);
    // Turns element i of the exercise-list filter on (0 Training, 1 Sports, 2 All).
    void setEnduranceFilter(int index);
    // Refills the muscle-group filter and selects "All" (after the athlete's information changed).
    void reloadMuscleGroups();
    // Refills the exercise list with every exercise (after the exercise library changed).
    void reloadExercises();
    // Refills the workout list by the muscle-group filter, or with every
    // strength workout (after the workout library changed).
    void refreshWorkouts(bool everyStrengthWorkout);

    // ---- public operations
    void FormatLog();
    void LoadNotes();
    void LoadToday();
    void LoadWater();
    void SaveLog();
    // Stores the day log when it holds unsaved changes (day change, close, sign-out, exit).
    void SavePendingLog();
    bool logPending() const { return logPending_; }

    // Module procedures of the planner, run on this window.
    void LoadDayView();
    void LoadDayItems();
    void UpdateDayBalance();
    void LoadCalendarImages(const QDate& day, int mode);
    qint64 GetDayCaloriesOut();

    // ---- event handlers
    void Form_Load();
    void CalView_BeforeChange();
    void CalView_Changed();
    void CalView_DblClick(const QDate& day);
    void CalView_MouseDown(Qt::MouseButton button, const QPoint& pos);
    void DayView_TimeSelected(const QDateTime& slot);
    void DayView_Click();
    void DayView_DblClick();
    void DayView_MouseMove(const QPoint& pos);
    void DayView_TimeChanged(dayview::Appointment* appointment);
    void cbointerval_Click();
    void cmdAddEndurance_Click();
    void cmdAddWorkout_Click();
    void cmdView_Click();
    void cmdDelete_Click();
    void txtWater_Change();
    void FB1_Click(int index);
    void RTB_Change();
    void RTB_SelChange();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void lstItems_DblClick();
    void ListView1_Click();
    void optendurance_Click(int index);
    void cboMuscleGroup_Click();
    void optType_Click(int index);
    void lstWorkouts_Click();

    bool deletingActivity() const { return deletingActivity_; }

    // How the calendar's pop-up menu is shown; tests replace it.
    inline static std::function<void(QMenu*, const QPoint&)> popupRunner;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSlot<frmSched2>;
    frmSched2();
    ~frmSched2() override;
    QWidget* buildSchedulePage();
    QWidget* buildStrengthPage();
    QWidget* buildExercisePage();
    QWidget* buildLogPage();
    QFrame* buildBalancePanel();
    void connectEvents();
    void openEntry(const QString& type);
    void setAddEnduranceEnabled();
    void fillMuscleGroups();
    void fillExerciseList(const QString& category);
    void fillWorkoutList(const QString& type, const QString& muscleGroup, bool trimNames);
    void applyLogBar();
    // Shows a database failure in a message box.

    QMdiSubWindow* window_ = nullptr;
    bool loaded_ = false;
    bool deletingActivity_ = false;
    bool waterLoading_ = false;
    bool logLoading_ = false;
    bool logPending_ = false;
    bool syncingBar_ = false;
    QDate logDay_;  // the day whose note the log box shows
};
