#pragma once
// Test harness: every test runs in a fresh temporary program folder with the
// responders installed, so message boxes, modal dialogs, file dialogs and the
// end of the program are scripted. A prompt the test did not expect fails it.

#include "dataharness.h"

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <gtest/gtest.h>

class Responders {
public:
    struct Message {
        QString text;
        int buttons;
        QString title;
    };

    // Next message box: its text must contain `textPart`; answered with `answer`.
    void expectMessage(const QString& textPart, int answer = 1);
    // Next modal dialog: `script` drives it and returns its result code.
    void expectModal(const QString& objectName, std::function<int(QDialog*)> script);
    // Next file dialog answers with `path` (empty: cancelled), with the filter
    // named by its beginning ("Excel file") chosen, or the first one.
    void expectFile(const QString& path, const QString& filter = {});
    // The next work with a progress window whose label contains `labelPart`
    // is cancelled at its `atStep`-th step (counted from 1).
    void cancelProgress(const QString& labelPart, int atStep = 1);
    // Labels the progress windows of the work so far would have shown (a label
    // repeated by consecutive steps is listed once).
    const std::vector<QString>& progressLabels() const { return progressLabels_; }

    const std::vector<Message>& messages() const { return messages_; }
    int endProgramCalls() const { return endCalls_; }
    int beeps() const { return beeps_; }
    bool allUsed() const {
        return messageQueue_.empty() && modalQueue_.empty() && fileQueue_.empty() && !cancel_;
    }

    void install();
    void uninstall();

private:
    struct ExpectedMessage {
        QString part;
        int answer;
    };
    struct ExpectedModal {
        QString name;
        std::function<int(QDialog*)> script;
    };
    std::deque<ExpectedMessage> messageQueue_;
    std::deque<ExpectedModal> modalQueue_;
    std::deque<std::pair<QString, QString>> fileQueue_;
    struct ProgressCancel {
        QString part;
        int atStep;
        int steps = 0;
    };
    std::optional<ProgressCancel> cancel_;
    std::vector<QString> progressLabels_;
    std::vector<Message> messages_;
    int endCalls_ = 0;
    int beeps_ = 0;
};

// Fixture of the window tests: a fresh program folder with both databases
// (see DataTest) and the responders installed; windows the test left open are
// closed afterwards, and a scripted prompt that never came fails the test.
class AppTest : public DataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks a print button with the printer aimed at a folder that does not
    // exist: the print must fail and say "Error trying to print.". Prompts the
    // click asks before the print are expected by the caller first.
    void clickWithFailingPrinter(QAbstractButton* button);

    Responders responders;
};

// The program file (build/verbeno), for tests that start the program itself.
QString programFile();

// Saves a widget's picture for looking at it (under $VERBENO_SHOTS or the build folder).
QString saveShot(QWidget* widget, const QString& name);

class QLineEdit;
// Typing as the athlete does: the box gets the focus, its text is selected
// and `text` is typed over it key by key (the box's validator sees each key).
void typeInto(QLineEdit* box, const QString& text);
// Pasting over the box's whole text from the clipboard.
void pasteInto(QLineEdit* box, const QString& text);
// Alt + `key` on the window, as the athlete presses a button's mnemonic
// (&Save is Alt+S) without leaving the box that has the focus.
void pressAlt(QWidget* window, Qt::Key key);

// The program's printer prints into the PDF file `path` until the next call;
// an empty path leaves it nowhere to print. A path in a folder that does not
// exist makes every print fail.
void printInto(const QString& path);
