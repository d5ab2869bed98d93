/*
 * Holds the main window behind a provider function that the shell installs, so lower windows reach
 * it and its parts without linking to it.
 */
#include "base/mainframe.h"

#include <QAction>
#include <QWidget>

namespace {
// A function-local static is built on first call, so it exists whatever the order of static
// initialisation.
std::function<MainFrame*()>& provider() {
    static std::function<MainFrame*()> p;
    return p;
}
}  // namespace

QAction* MainFrame::action(const QString& name) const {
    for (QAction* a : widget_->findChildren<QAction*>(name))
        if (a->objectName() == name) return a;
    return nullptr;
}

void MainFrame::closeSignIn() const {
    if (signInCloser_) signInCloser_();
}

void MainFrame::setFrameParts(QMdiArea* mdi, QMenu* popup, std::function<void()> signInCloser) {
    mdi_ = mdi;
    popup_ = popup;
    signInCloser_ = std::move(signInCloser);
}

// The provider is called on every request; before one is installed the result is null.
MainFrame* mainFrame() { return provider() ? provider()() : nullptr; }

QWidget* mainWindow() {
    MainFrame* frame = mainFrame();
    return frame ? frame->frameWidget() : nullptr;
}

MainFrameEvents* mainFrameEvents() {
    static MainFrameEvents events;
    return &events;
}

void setMainFrameProvider(std::function<MainFrame*()> provider_) { provider() = std::move(provider_); }
