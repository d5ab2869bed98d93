#include "base/mainframe.h"

namespace {
std::function<MainFrame*()>& provider() {
    static std::function<MainFrame*()> p;
    return p;
}
}  // namespace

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
