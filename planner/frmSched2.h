#pragma once
// The day planner: the main window's only child window. Its month calendar's
// day is the working day of every log.

#include <QWidget>

class QCalendarWidget;
class QTabBar;
class QMdiSubWindow;
template <class Form> class FormSlot;

class frmSched2 : public QWidget {
    Q_OBJECT
public:
    static frmSched2* instance();
    static bool isLoaded();

    QCalendarWidget* CalView = nullptr;
    QTabBar* Tab1 = nullptr;

    // Month layout of the calendar: 0 one month, 3 several months.
    int calendarLayout() const { return calendarLayout_; }
    void setCalendarLayout(int layout);
    void setFirstDayOfWeek(int day);
    void applyTheme();
    // Selects tab 1..4 ("Schedule", "Strength Training", "Exercise/Sports", "Log Book").
    void selectTab(int tab);

    void Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSlot<frmSched2>;
    frmSched2();
    int calendarLayout_ = 0;
    QMdiSubWindow* window_ = nullptr;
};
