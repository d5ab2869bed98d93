/*
 * Builds the single main window, an MDI frame with a File menu, reached only through FormSlot so
 * that every instance() call returns the current open window, loading a new one after a close.
 * Exit from the menu and closing the window both end the program through msg::endProgram.
 */
#include "core/frmMain.h"

#include "core/forms.h"
#include "core/globals.h"
#include "platform/messages/messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>

frmMain* frmMain::instance() { return FormSlot<frmMain>::get(); }
bool frmMain::isLoaded() { return FormSlot<frmMain>::loaded(); }

frmMain::frmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Verbeno"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdi_);
    resize(1000, 700);
    buildMenus();
}

void frmMain::buildMenus() {
    mnuFile_ = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));

    QAction* itemOpen = mnuFile_->addAction(QStringLiteral("&Open..."));
    itemOpen->setObjectName(QStringLiteral("itemOpen"));
    // Open is added hidden and disabled, and Sign out disabled; they can still be reached by name
    // through action().
    itemOpen->setVisible(false);
    itemOpen->setEnabled(false);

    QAction* itemClose = mnuFile_->addAction(QStringLiteral("&Sign out"));
    itemClose->setObjectName(QStringLiteral("itemClose"));
    itemClose->setEnabled(false);

    mnuFile_->addSeparator();
    QAction* itemExit = mnuFile_->addAction(QStringLiteral("E&xit"));
    itemExit->setObjectName(QStringLiteral("itemExit"));
    // Exit ends the program at once; nothing else is saved.
    connect(itemExit, &QAction::triggered, this, [] { msg::endProgram(); });
}

// Finds any descendant action by its object name, such as "itemClose"; the result is null when
// none has that name.
QAction* frmMain::action(const QString& name) const { return findChild<QAction*>(name); }

int frmMain::windowStateNumber() const {
    // Minimised is tested first, so a maximised window that is minimised gives 1.
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The close is accepted before the program ends, so the window is not kept open.
    event->accept();
    msg::endProgram();
}
