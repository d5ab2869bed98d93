#include "base/forms.h"

#include "base/mainframe.h"
#include "platform/lists/combobox.h"
#include "platform/text/numtext.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>

#include <vector>

void CenterForm(QWidget* form) {
    QWidget* main = mainWindow();
    if (!form || !main || form == main) return;
    const QRect m = main->frameGeometry();
    const QSize s = form->frameGeometry().size();
    // Twips are whole multiples of pixels here, so halves round in pixels as in twips.
    qint64 left = txt::toWhole(m.left() + (m.width() - s.width()) / 2.0);
    qint64 top = txt::toWhole(m.top() + (m.height() - s.height()) / 2.0);
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    form->move(static_cast<int>(left), static_cast<int>(top));
}

namespace forms {
namespace {

struct Spare {
    bool (*build)();  // false when the window already has one
    void (*drop)();
};

struct Spares {
    std::vector<Spare> windows;
    bool keeping = false;
    QTimer* idle = nullptr;  // builds one missing spare per tick
    std::size_t next = 0;
};

Spares& spares() {
    static Spares s;
    return s;
}

// Long enough after an opening for its first paint and the athlete's first
// keys; each tick builds one window, so input gets in between.
constexpr int IdleDelayMs = 400;

void buildNext() {
    Spares& s = spares();
    if (!s.keeping) return;
    while (s.next < s.windows.size() && !s.windows[s.next].build()) ++s.next;
    if (++s.next < s.windows.size()) s.idle->start();
}

// Qt makes a control's accessibility object as the control first shows,
// whether or not a screen reader listens, and keeps it as long as the control
// lives: those of the controls that show with the window are made ahead.
void makeAccessibleAhead(QWidget* form) {
    QAccessible::queryAccessibleInterface(form);
    for (QWidget* control : form->findChildren<QWidget*>())
        if (!control->isWindow() && control->isVisibleTo(form)) QAccessible::queryAccessibleInterface(control);
}

}  // namespace

void registerSpare(bool (*build)(), void (*drop)()) {
    Spares& s = spares();
    for (const Spare& w : s.windows)
        if (w.build == build) return;
    s.windows.push_back({build, drop});
}

void keepSpares(bool on) {
    Spares& s = spares();
    static const bool followsTheme = [] {
        // Controls take the window colour as they are made.
        if (MainFrameEvents* events = mainFrameEvents())
            QObject::connect(events, &MainFrameEvents::themeChanged, events, &dropSpares);
        return true;
    }();
    (void)followsTheme;
    s.keeping = on;
    if (on)
        sparesWanted();
    else
        dropSpares();
}

bool keepingSpares() { return spares().keeping; }

void sparesWanted() {
    Spares& s = spares();
    if (!s.keeping || s.windows.empty()) return;
    if (!s.idle) {
        s.idle = new QTimer(QCoreApplication::instance());
        s.idle->setSingleShot(true);
        s.idle->setInterval(IdleDelayMs);
        QObject::connect(s.idle, &QTimer::timeout, s.idle, &buildNext);
    }
    s.next = 0;  // building is skipped for the windows that have one
    s.idle->start();
}

void buildSpares() {
    Spares& s = spares();
    if (!s.keeping) return;
    for (const Spare& w : s.windows) w.build();
}

namespace {

// What Qt sends a hidden window's controls as it is first shown: the moves and
// resizes its layouts made while it was hidden, each control before those it
// holds. Views measure their headers and rows on these, lists their items.
void sendPendingGeometry(QWidget* w) {
    if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent e(w->geometry().topLeft(), w->geometry().topLeft());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    for (QObject* child : w->children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
            sendPendingGeometry(control);
}

}  // namespace

void prepareToShow(QWidget* form) {
    form->ensurePolished();
    // Each control posts itself a polish request as it is made; a button
    // answers it by asking its layout to be redone, which the show would then
    // do for the whole window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    for (lists::ComboBox* box : form->findChildren<lists::ComboBox*>()) box->measureAhead();
    // The moves and resizes sent to the controls can ask for their layouts to
    // be redone (a tab strip places its pages on a resize): laid out until
    // they settle, or the show would do it again.
    QLayout* layout = form->layout();
    if (layout) layout->activate();
    for (int round = 0; round < 3; ++round) {
        sendPendingGeometry(form);
        if (!layout || !layout->activate()) break;
    }
    makeAccessibleAhead(form);
}

void dropSpares() {
    Spares& s = spares();
    if (s.idle) s.idle->stop();
    for (const Spare& w : s.windows) w.drop();
    if (s.keeping) sparesWanted();
}

}  // namespace forms
