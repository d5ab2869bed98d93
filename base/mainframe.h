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
    virtual ~MainFrame() = default;
    // The main window's own widget.
    QWidget* frameWidget() const { return widget_; }
    QMdiArea* mdiArea() const { return mdi_; }
    // A menu item by its name (itemOpen, itmCopy ...); null when there is none.
    QAction* action(const QString& name) const;
    QMenu* popupMenu() const { return popup_; }
    // Closes the sign-in window when it is open (a new athlete's first save).
    void closeSignIn() const;

protected:
    explicit MainFrame(QWidget* widget) : widget_(widget) {}
    // The main window hands over its parts once it has built them.
    void setFrameParts(QMdiArea* mdi, QMenu* popup, std::function<void()> signInCloser);

private:
    QWidget* widget_;
    QMdiArea* mdi_ = nullptr;
    QMenu* popup_ = nullptr;
    std::function<void()> signInCloser_;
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
