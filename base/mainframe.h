#pragma once
// What the windows below the shell use of the program's main window, without
// depending on it: the parent of every dialog, the MDI area that holds the
// planner, the menu items and pop-up menu the planner's day tools share, and
// the theme and first-day notifications. The shell installs the main window
// at start-up (InstallMainFrame); until then mainFrame() is null.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

class MainFrame {
public:
    explicit MainFrame(QWidget* widget) : widget_(widget) {}
    virtual ~MainFrame() = default;
    // The main window's own widget.
    QWidget* frameWidget() const { return widget_; }
    virtual QMdiArea* mdiArea() const = 0;
    // A menu item by its name (itemOpen, itmCopy ...); null when there is none.
    virtual QAction* action(const QString& name) const = 0;
    virtual QMenu* popupMenu() const = 0;
    // Closes the sign-in window when it is open (a new athlete's first save).
    virtual void closeSignIn() = 0;

private:
    QWidget* widget_;
};

// Notifications of the main window that other windows follow.
class MainFrameEvents : public QObject {
    Q_OBJECT
signals:
    void themeChanged();
    void firstDayChanged(int day);
};

// The main window, created on first use through the installed provider.
MainFrame* mainFrame();
// Its widget: the parent of every dialog (null before the shell installs it).
QWidget* mainWindow();
MainFrameEvents* mainFrameEvents();
void setMainFrameProvider(std::function<MainFrame*()> provider);
