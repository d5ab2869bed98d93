#pragma once
// Message boxes, modal dialogs and the end of the program go through here, so
// that tests can script the answers (responders) instead of blocking.
//
// Button and icon flags and answers keep the classic numbering, so a caller
// writes msgBox(text, YesNo | Question, "Action") and tests for Yes.

#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QFont;
class QMessageBox;
class QWidget;

namespace msg {

enum Buttons : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};

enum Answer : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Shows a message box and returns the answer. The parent is the active window.
int msgBox(const QString& text, int buttons = OkOnly, const QString& title = {});

// The box msgBox() shows, made but not shown (for pictures and tests). It is
// never narrower than its title needs in the window's title bar.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, int buttons, const QString& title,
                                            QWidget* parent = nullptr);
// The width a window needs for its title bar to show `title` whole.
int titleBarWidth(const QString& title, const QFont& font);

// The two house styles: information/refusal ("Message") and Yes/No question ("Action").
void info(const QString& text);
bool askYesNo(const QString& text);

// Runs a dialog modally and returns its result code (QDialog::Accepted / Rejected).
int execModal(QDialog* dialog);

// Ends the program at once (no settings saved). Returns only under a test
// responder, so callers write `endProgram(); return;`.
void endProgram(int exitCode = 0);

// Short system sound.
void beep();

// Busy pointer that nests: the pointer returns to normal when the last holder ends.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Work that may last more than about a second shows how far it has come and
// can be cancelled. The window appears only once the work has run for a
// moment, so short work shows nothing; while it shows, the program repaints
// and the athlete can press Cancel (other windows take no input meanwhile).
// The caller counts its steps and stops when step() returns false, leaving
// nothing half done.
//
// Work that a window does while it is the modal one (a viewer reading its
// page) may name it as the owner: the progress window then stands over it,
// and the owner keeps its close box and Esc while the rest of it takes no
// input. Either cancels the work, and once the work has stopped (the Progress
// is gone) the window closes or gets its Esc as it would have. An owner that
// is not the modal window changes nothing: the work is like any other.
class Progress {
public:
    Progress(const QString& label, int total, QWidget* owner = nullptr);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` of the total are finished; false once the athlete has cancelled.
    bool step(int done);
    bool cancelled() const { return cancelled_; }
    void setLabel(const QString& label);
    void setTotal(int total);

private:
    struct Window;
    class OwnerKeys;
    std::unique_ptr<OwnerKeys> owner_;
    std::unique_ptr<Window> window_;
    QString label_;
    int total_ = 0;
    bool cancelled_ = false;
    qint64 started_ = 0;
    qint64 shown_ = 0;
};

// ---- test responders (production code never sets these)
// The progress responder sees every step (label, done, total); true cancels.
using ProgressResponder = std::function<bool(const QString& label, int done, int total)>;
using MessageResponder = std::function<int(const QString& text, int buttons, const QString& title)>;
using ModalResponder = std::function<int(QDialog* dialog)>;
using EndResponder = std::function<void(int exitCode)>;
using BeepResponder = std::function<void()>;

void setMessageResponder(MessageResponder r);
void setModalResponder(ModalResponder r);
void setEndResponder(EndResponder r);
void setBeepResponder(BeepResponder r);
void setProgressResponder(ProgressResponder r);
void clearResponders();

}  // namespace msg
