#include "platform/messages/messages.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace msg {

namespace {
MessageResponder& messageResponder() { static MessageResponder r; return r; }
ModalResponder& modalResponder() { static ModalResponder r; return r; }
EndResponder& endResponder() { static EndResponder r; return r; }
BeepResponder& beepResponder() { static BeepResponder r; return r; }
ProgressResponder& progressResponder() { static ProgressResponder r; return r; }

struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
};

std::vector<ButtonSpec> buttonsFor(int flags) {
    switch (flags & 7) {
    case OkCancel: return {{QMessageBox::Ok, Ok}, {QMessageBox::Cancel, Cancel}};
    case AbortRetryIgnore:
        return {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
    case YesNoCancel: return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
    case YesNo: return {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}};
    case RetryCancel: return {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}};
    default: return {{QMessageBox::Ok, Ok}};
    }
}
}  // namespace

int titleBarWidth(const QString& title, const QFont& font) {
    // The window manager writes the title in a bold face of about the desktop
    // font, beside the window's icon and its minimise, maximise and close
    // buttons; a box narrower than that shows the title cut ("Me… ge").
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int buttonsAndIcon = 4 * std::max(24, fm.height() + 10);
    return fm.horizontalAdvance(title) + buttonsAndIcon + 2 * fm.averageCharWidth() + 16;
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, int buttons, const QString& title, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setText(text);
    box->setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (buttons & 0x70) {
    case Critical: box->setIcon(QMessageBox::Critical); break;
    case Question: box->setIcon(QMessageBox::Question); break;
    case Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Information: box->setIcon(QMessageBox::Information); break;
    default: break;
    }
    const auto specs = buttonsFor(buttons);
    QMessageBox::StandardButtons set;
    for (const auto& s : specs) set |= s.button;
    box->setStandardButtons(set);
    box->setDefaultButton(specs.front().button);
    // A short text makes a narrow box; it stays wide enough for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(box->windowTitle(), box->font()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

int msgBox(const QString& text, int buttons, const QString& title) {
    if (messageResponder()) return messageResponder()(text, buttons, title);

    const std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, title, QApplication::activeWindow());
    const auto specs = buttonsFor(buttons);
    const int clicked = box->exec();
    for (const auto& s : specs)
        if (clicked == s.button) return s.answer;
    // Closed with the window button: the cancelling answer where there is one.
    for (const auto& s : specs)
        if (s.answer == Cancel || s.answer == No) return s.answer;
    return specs.front().answer;
}

void info(const QString& text) { msgBox(text, OkOnly | Information, QStringLiteral("Message")); }

bool askYesNo(const QString& text) {
    return msgBox(text, YesNo | Question, QStringLiteral("Action")) == Yes;
}

int execModal(QDialog* dialog) {
    if (modalResponder()) {
        dialog->setModal(true);
        dialog->show();
        return modalResponder()(dialog);
    }
    return dialog->exec();
}

void endProgram(int exitCode) {
    if (endResponder()) {
        endResponder()(exitCode);
        return;
    }
    std::exit(exitCode);
}

void beep() {
    if (beepResponder()) {
        beepResponder()();
        return;
    }
    QApplication::beep();
}

namespace {
int busyDepth = 0;
}

BusyCursor::BusyCursor() {
    if (busyDepth++ == 0 && qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    if (--busyDepth == 0 && qApp) QApplication::restoreOverrideCursor();
}

struct Progress::Window {
    // Made when it shows; an owner that goes takes it along.
    QPointer<QProgressDialog> dialog;
    ~Window() { delete dialog.data(); }
};

namespace {
// Work shorter than this shows no window; once shown, the window is brought up
// to date (and the program repaints) this often, not at every step.
constexpr qint64 showAfterMs = 700;
constexpr qint64 refreshEveryMs = 50;
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// What a person does to a window: a window waiting for its work takes none of
// it, or its controls would run on what the work has half made.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}
}  // namespace

// The owner's close box and Esc while the work runs; the rest of its input is
// dropped. Both are handed on once the work is over (this object gone).
class Progress::OwnerKeys : public QObject {
public:
    OwnerKeys(QWidget* window, bool& cancelled) : window_(window), cancelled_(cancelled) {
        qApp->installEventFilter(this);
    }
    ~OwnerKeys() override {
        qApp->removeEventFilter(this);
        if (!window_) return;
        if (closeAsked_)
            QTimer::singleShot(0, window_.data(), [window = window_] {
                if (window) window->close();
            });
        else if (escTo_)
            QCoreApplication::postEvent(escTo_.data(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    QWidget* window() const { return window_; }
    // The progress window, kept over the owner when the athlete brings the
    // owner up (to reach its close box): a window manager need not do so.
    void keepAbove(QWidget* progress) { above_ = progress; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!window_ || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != window_) return false;
        if (e->type() == QEvent::WindowActivate && widget == window_ && above_) {
            above_->raise();
            return false;
        }
        if (e->type() == QEvent::Close && widget == window_) {
            closeAsked_ = true;
            cancelled_ = true;
            e->ignore();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                escTo_ = widget;
                cancelled_ = true;
            }
            return true;
        }
        // No shortcut of the window fires; the key itself comes here next.
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        return isInput(e->type());
    }

private:
    QPointer<QWidget> window_;
    bool& cancelled_;
    bool closeAsked_ = false;
    QPointer<QWidget> escTo_;
    QPointer<QWidget> above_;
};

Progress::Progress(const QString& label, int total, QWidget* owner) : label_(label), total_(total), started_(nowMs()) {
    if (owner && qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QApplication::activeModalWidget() == owner->window())
        owner_ = std::make_unique<OwnerKeys>(owner->window(), cancelled_);
}

Progress::~Progress() {
    // The window first: the owner's close, handed on, finds no progress over it.
    window_.reset();
    owner_.reset();
}

void Progress::setLabel(const QString& label) {
    label_ = label;
    if (window_ && window_->dialog) window_->dialog->setLabelText(label);
}

void Progress::setTotal(int total) {
    total_ = total;
    if (window_ && window_->dialog) window_->dialog->setMaximum(std::max(total, 0));
}

bool Progress::step(int done) {
    if (cancelled_) return false;
    if (progressResponder()) {
        // The responder may also close the owner, which cancels too.
        const bool cancel = progressResponder()(label_, done, total_);
        cancelled_ = cancelled_ || cancel;
        return !cancelled_;
    }
    if (!qApp) return true;
    const qint64 now = nowMs();
    if (!window_) {
        if (now - started_ < showAfterMs) return true;
        window_ = std::make_unique<Window>();
        // Over its owner, which stays open to its close box: the owner, being
        // the modal window, already keeps the other windows from input.
        QWidget* owner = owner_ ? owner_->window() : nullptr;
        window_->dialog = new QProgressDialog(owner);
        QProgressDialog& d = *window_->dialog;
        d.setWindowTitle(QStringLiteral("Message"));
        d.setLabelText(label_);
        d.setCancelButtonText(QStringLiteral("Cancel"));
        d.setRange(0, std::max(total_, 0));
        d.setMinimumDuration(0);
        d.setAutoClose(false);
        d.setAutoReset(false);
        d.setWindowModality(owner ? Qt::NonModal : Qt::ApplicationModal);
        d.setMinimumWidth(titleBarWidth(d.windowTitle(), d.font()));
        d.setValue(std::clamp(done, 0, std::max(total_, 0)));
        d.show();
        if (owner_) owner_->keepAbove(&d);
        shown_ = 0;
    }
    if (now - shown_ >= refreshEveryMs) {
        shown_ = now;
        if (window_->dialog) window_->dialog->setValue(std::clamp(done, 0, std::max(total_, 0)));
        QApplication::processEvents();
        // A window gone with its owner ends the work too.
        cancelled_ = cancelled_ || !window_->dialog || window_->dialog->wasCanceled();
    }
    return !cancelled_;
}

void setMessageResponder(MessageResponder r) { messageResponder() = std::move(r); }
void setModalResponder(ModalResponder r) { modalResponder() = std::move(r); }
void setEndResponder(EndResponder r) { endResponder() = std::move(r); }
void setBeepResponder(BeepResponder r) { beepResponder() = std::move(r); }
void setProgressResponder(ProgressResponder r) { progressResponder() = std::move(r); }

void clearResponders() {
    messageResponder() = nullptr;
    modalResponder() = nullptr;
    endResponder() = nullptr;
    beepResponder() = nullptr;
    progressResponder() = nullptr;
}

}  // namespace msg
