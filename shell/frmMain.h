#pragma once
// The main window: the MDI frame that holds the day planner, with the menu bar,
// the toolbar strip and the colour themes.

#include "base/forms.h"
#include "base/mainframe.h"

#include <QMainWindow>
#include <functional>
#include <map>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;

// Makes the main window the program's MainFrame (at start-up and in tests).
void InstallMainFrame();

class frmMain : public Window<frmMain, QMainWindow>, public MainFrame {
    Q_OBJECT
public:
    // A toolbar button by its index in the FB1 array.
    QToolButton* toolButton(int index) const;
    QToolBar* Picture1 = nullptr;  // the toolbar strip

    // Window state as stored in the settings file: 0 normal, 1 minimised, 2 maximised.
    int windowStateNumber() const;

    // Opens the daily summary (Athlete > Totals, the toolbar's Totals); set by ConnectWindows.
    inline static std::function<void()> totalsOpener;
    // Open Nutrition > Meal Planner, and Nutrition > Shopping List with the
    // toolbar's Shop; set by ConnectWindows.
    inline static std::function<void()> mealPlannerOpener;
    inline static std::function<void()> shoppingListOpener;

    void Form_Load();
    void SetColor();
    void FB1_Click(int index);
    void itemClose_Click();
    void itemExit_Click();
    void itmDay_Click(int index);
    // The planner's day tools.
    void itmCopy_Click();
    void itmPaste_Click();
    void itmDelete_Click();
    void itmImportSchedule_Click();
    void itmExportCalendar_Click();
    void itmBackupDatabase_Click();
    void itemPrintSetup_Click();
    void itemPreferences_Click();
    void itemHelpPage(const QString& page, bool modeless);

    // A user's close: saves state and theme, then ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSlot<frmMain>;
    frmMain();
    void buildMenus();
    void buildToolbar();
    void chooseTheme(qint64 value);
    void writeGeometry();

    QMdiArea* mdi_ = nullptr;
    QMenu* mnupopup_ = nullptr;
    std::map<int, QToolButton*> toolButtons_;
};
