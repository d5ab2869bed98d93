/*
 * Support for the window tests. Responders holds queues of scripted answers and, once installed,
 * stands in for message boxes, modal dialogs, file dialogs, progress checks, the end call and
 * beeps; each queue is consumed in order, and any prompt nothing was queued for fails the test and
 * gets a harmless answer. AppTest installs the responders before the data harness's SetUp, and in
 * TearDown deletes leftover windows, checks that every scripted prompt was used and releases the
 * program folder before the databases close. The free helpers type, paste, press Alt mnemonics and
 * aim printing at a file the way a user would.
 */
#include "harness.h"

#include "base/forms.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "shell/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

QString programFile() { return QStringLiteral(VERBENO_EXE); }

void Responders::expectMessage(const QString& textPart, int answer) { messageQueue_.push_back({textPart, answer}); }

void Responders::expectModal(const QString& objectName, std::function<int(QDialog*)> script) {
    modalQueue_.push_back({objectName, std::move(script)});
}

void Responders::expectFile(const QString& path, const QString& filter) { fileQueue_.emplace_back(path, filter); }

// Only one cancel can be pending; a second call replaces the first.
void Responders::cancelProgress(const QString& labelPart, int atStep) { cancel_ = ProgressCancel{labelPart, atStep}; }

void Responders::install() {
    msg::setMessageResponder([this](const QString& text, int buttons, const QString& title) {
        messages_.push_back({text, buttons, title});
        if (messageQueue_.empty()) {
            ADD_FAILURE() << "Unexpected message box: [" << title.toStdString() << "] " << text.toStdString();
            // The low three bits name the button set: a Yes/No prompt gets No and any other prompt
            // gets Ok, so an unexpected prompt is declined rather than confirmed.
            return (buttons & 7) == msg::YesNo || (buttons & 7) == msg::YesNoCancel ? int(msg::No) : int(msg::Ok);
        }
        const ExpectedMessage e = messageQueue_.front();
        messageQueue_.pop_front();
        // Answers are matched in the order they were queued, and only by substring of the shown
        // text.
        EXPECT_TRUE(text.contains(e.part)) << "Message box text: " << text.toStdString()
                                            << "\nexpected to contain: " << e.part.toStdString();
        return e.answer;
    });
    msg::setModalResponder([this](QDialog* dialog) {
        if (modalQueue_.empty()) {
            ADD_FAILURE() << "Unexpected modal dialog: " << dialog->objectName().toStdString();
            dialog->reject();
            return int(QDialog::Rejected);
        }
        ExpectedModal e = std::move(modalQueue_.front());
        modalQueue_.pop_front();
        // A wrong dialog name is recorded as a failure, but the queued script still runs on that
        // dialog.
        EXPECT_EQ(dialog->objectName().toStdString(), e.name.toStdString());
        return e.script(dialog);
    });
    filedlg::setResponder([this](const filedlg::Request& r) {
        if (fileQueue_.empty()) {
            ADD_FAILURE() << "Unexpected file dialog: " << r.title.toStdString();
            return filedlg::Choice();
        }
        const auto [path, filter] = fileQueue_.front();
        fileQueue_.pop_front();
        return filedlg::Choice(path, filter);
    });
    msg::setProgressResponder([this](const QString& label, int, int) {
        // Equal consecutive labels are recorded once, so the list holds each run of progress
        // rather than each step.
        if (progressLabels_.empty() || progressLabels_.back() != label) progressLabels_.push_back(label);
        if (!cancel_ || !label.contains(cancel_->part)) return false;
        // Only calls whose label matches count; the call that brings steps up to atStep answers
        // true, and the reset makes every later call answer false.
        if (++cancel_->steps < cancel_->atStep) return false;
        cancel_.reset();
        return true;
    });
    msg::setEndResponder([this](int) { ++endCalls_; });
    msg::setBeepResponder([this] { ++beeps_; });
}

void Responders::uninstall() {
    msg::clearResponders();
    filedlg::clearResponder();
}

void AppTest::SetUp() {
    // The responders go in first, so any prompt raised while the folder and databases are prepared
    // reaches the queues.
    responders.install();
    DataTest::SetUp();
}

void AppTest::TearDown() {
    // A sign-in the test made keeps spare windows: the next test starts without.
    forms::keepSpares(false);
    // Close every window the test left open, then the databases.
    QList<QPointer<QWidget>> windows;
    // The windows are copied into guarded pointers first, because deleting one window can delete
    // others, which then read as null and are skipped.
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (w && w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
    // Checked only after the windows are gone, since closing one may still raise a scripted
    // prompt.
    EXPECT_TRUE(responders.allUsed()) << "A scripted prompt was never shown";
    responders.uninstall();
    ReleaseProgramFolder();  // a start-up the test ran holds the folder
    DataTest::TearDown();
}

QString saveShot(QWidget* widget, const QString& name) {
    QString dir = qEnvironmentVariable("VERBENO_SHOTS");
    // Shots go under VERBENO_SHOTS, or else a shots folder in the working directory, created when
    // missing; the saved path is returned.
    if (dir.isEmpty()) dir = QDir::current().filePath(QStringLiteral("shots"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

void typeInto(QLineEdit* box, const QString& text) {
    // The window's activation settles first: its focus events would end the edit.
    QApplication::setActiveWindow(box->window());
    QApplication::processEvents();
    box->setFocus();
    // Selecting everything first makes the typed text replace the box's contents rather than add
    // to them.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void pasteInto(QLineEdit* box, const QString& text) {
    QApplication::setActiveWindow(box->window());
    QApplication::processEvents();
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    // The text goes through the clipboard, so any paste handling the box has runs as it would for
    // a user.
    box->paste();
}

void pressAlt(QWidget* window, Qt::Key key) {
    // Mnemonics go through the shortcut map, which needs the window to have the focus.
    QApplication::setActiveWindow(window);
    // Falls back to the window itself when no widget has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key, Qt::AltModifier);
    // A mnemonic presses its button at once and clicks it when it comes up 100 ms later.
    // The click may close and delete the window, so the buttons are watched through guarded pointers.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) buttons.append(b);
    // Waits at most five seconds, polling every 10 ms, until no button is down.
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() &&
           std::any_of(buttons.begin(), buttons.end(), [](const QPointer<QAbstractButton>& b) { return b && b->isDown(); }))
        QTest::qWait(10);
}

void printInto(const QString& path) {
    QPrinter& printer = printing::currentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

void AppTest::clickWithFailingPrinter(QAbstractButton* button) {
    // A file in a folder that does not exist makes the print fail; the empty path afterwards takes
    // the printer's output file away again.
    printInto(file(QStringLiteral("no such folder/print.pdf")));
    responders.expectMessage(QStringLiteral("Error trying to print."));
    button->click();
    EXPECT_TRUE(responders.allUsed()) << "a print that failed said nothing";
    printInto(QString());
}
