#pragma once
// The main window: the MDI frame that holds the day planner.

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;
template <class Form> class FormSlot;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static frmMain* instance();
    static bool isLoaded();

    QMdiArea* mdiArea() const { return mdi_; }
    QAction* action(const QString& name) const;

    // Window state as stored in the settings file: 0 normal, 1 minimised, 2 maximised.
    int windowStateNumber() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormSlot<frmMain>;
    frmMain();
    void buildMenus();

    QMdiArea* mdi_ = nullptr;
    QMenu* mnuFile_ = nullptr;
};
