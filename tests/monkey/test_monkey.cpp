// An athlete who does anything at all: random menu items, clicks, picks and
// typing (numbers out of range, quotes, percent signs, very long texts, other
// scripts) in whatever windows are open, every prompt answered at random.
// Nothing may crash or report a failure of its own, and both database files
// must stay whole.
//
// VERBENO_MONKEY_SEEDS (default "1,2") and VERBENO_MONKEY_STEPS (default 300)
// set how long it runs, VERBENO_MONKEY_YEARS (default 1) how much is logged;
// VERBENO_MONKEY_TRACE=1 prints each step as it is taken, so a crash can be
// followed back to the step that caused it, and names the steps that took
// over 100 ms.

#include "base/globals.h"
#include "harness.h"
#include "tools/generate/generator.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <cstdio>

namespace {

int envNumber(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// What an athlete might type into any box.
const QStringList kTexts = {
    "", "0", "1", "-1", "12.5", "-0.001", "1e308", "99999999999999999999", "3,5", "abc", "O'Neil",
    "'; DROP TABLE User_Info; --", "100%", "a_b\\c", "\"quoted\"", "12/31/1899", "2/29/2023", "13/45/2020",
    "25:61", "00:00:00", "Ünïcødé 🍎 текст", QString(300, QChar('x')), "  ", "\t", "1/1/1", "NaN", "inf",
};

// Typing key by key; QTest spells out only ASCII, other letters come as the
// text of a key the keyboard has no name for.
void typeKeys(QWidget* target, const QString& text) {
    QPointer<QWidget> w = target;
    for (int i = 0; i < text.size() && w; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QString letter(c);
            if (c.isHighSurrogate() && i + 1 < text.size()) letter += text[++i];
            QTest::sendKeyEvent(QTest::Click, w, c == '\t' ? Qt::Key_Tab : Qt::Key_unknown, letter, Qt::NoModifier);
        }
    }
}

// Menu items and buttons that leave the machine (the test has no network) or
// end the program (a run would stop at its first pick of one).
bool leavesTheMachine(const QString& name, const QString& caption) {
    static const QStringList words = {"internet", "exchange", "upload", "download", "web", "send", "ftp",
                                      "exit", "mail"};
    const QString both = (name + ' ' + caption).toLower().remove('&');
    for (const QString& w : words)
        if (both.contains(w)) return true;
    return false;
}

class Monkey {
public:
    Monkey(quint32 seed, const QString& folder) : rng_(seed), folder_(folder) {
        trace_ = qEnvironmentVariableIntValue("VERBENO_MONKEY_TRACE") != 0;
    }

    int pick(int n) { return n <= 0 ? 0 : int(rng_.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }
    QString text() { return kTexts[pick(int(kTexts.size()))]; }

    // Each step is said as it starts; the time since the last one said is the
    // time the last one took (a dialog's opening included, up to its own first step).
    void say(const QString& what) {
        if (!trace_) return;
        const qint64 ms = clock_.isValid() ? clock_.restart() : (clock_.start(), 0);
        if (ms > 100) std::fprintf(stderr, "monkey %d: ^ that took %lld ms\n", step_, static_cast<long long>(ms));
        std::fprintf(stderr, "monkey %d: %s\n", step_, qPrintable(what));
    }

    // The prompts: any answer the box offers; a dialog gets random steps of its
    // own (up to 29) and maybe a click on one of its buttons, and is closed with
    // Cancel if still open; the printer and file dialogs answer at random.
    void install() {
        msg::setMessageResponder([this](const QString& text, int buttons, const QString&) {
            static const QList<int> answers[] = {{msg::Ok},
                                                 {msg::Ok, msg::Cancel},
                                                 {msg::Abort, msg::Retry, msg::Ignore},
                                                 {msg::Yes, msg::No, msg::Cancel},
                                                 {msg::Yes, msg::No},
                                                 {msg::Retry, msg::Cancel}};
            const QList<int>& offered = answers[qBound(0, buttons & 7, 5)];
            const int answer = offered[pick(int(offered.size()))];
            say(QString("message \"%1\" (%2) answered %3").arg(text.left(60)).arg(buttons).arg(answer));
            // A stop sign says the program or a database failed. The one the
            // run may meet is a chart printed straight to a machine without printers.
            if ((buttons & 0x70) == msg::Critical && !text.startsWith(QStringLiteral("Error trying to print.")))
                ADD_FAILURE() << "Step " << step_ << ": the program failed: " << text.toStdString();
            return answer;
        });
        msg::setModalResponder([this](QDialog* dialog) {
            say("modal " + dialog->objectName());
            if (depth_ >= 2) {
                dialog->reject();
                return dialog->result();
            }
            ++depth_;
            QPointer<QDialog> d = dialog;
            for (int i = 0, n = pick(30); i < n && d && !d->isHidden(); ++i) actIn(d);
            if (d && chance(60)) clickSomething(d);
            --depth_;
            if (!d) return int(QDialog::Rejected);
            const int result = d->result();
            if (d->isVisible()) d->reject();
            return result;
        });
        filedlg::setResponder([this](const filedlg::Request& r) {
            QString path;
            if (r.kind == filedlg::Request::Save && chance(70))
                path = QDir(folder_).filePath(QString("saved-%1%2").arg(step_).arg(
                    r.defaultSuffix.isEmpty() ? QString() : "." + r.defaultSuffix));
            else if (r.kind == filedlg::Request::Open && chance(50))
                path = anyFixture();
            say(QString("file dialog \"%1\" answered \"%2\"").arg(r.title, path));
            return path;
        });
        msg::setEndResponder([this](int) {
            say("the program ends");
            ended_ = true;
        });
        msg::setBeepResponder([] {});
        printing::setPrinterDialogResponder([this](QPrinter& printer) {
            const bool print = chance(50);
            say(print ? "printed" : "printing cancelled");
            if (print) printer.setOutputFileName(QDir(folder_).filePath(QString("printed-%1.pdf").arg(step_)));
            return print;
        });
    }

    void run(int steps) {
        for (step_ = 0; step_ < steps && !ended_; ++step_) {
            if (!signedIn()) {
                signIn();
                continue;
            }
            const QList<QWidget*> windows = openWindows();
            const int roll = pick(100);
            if (roll < 20 || windows.isEmpty())
                triggerMenuItem();
            else if (roll < 25)
                closeWindow(windows[pick(int(windows.size()))]);
            else
                actIn(windows[pick(int(windows.size()))]);
            QApplication::processEvents();
        }
    }

private:
    bool signedIn() const { return frmMain::instance()->Picture1->isVisible(); }

    // The sign-in window gets a few random steps of its own now and then (new
    // athletes, removals, passwords), then an athlete is opened. A run whose
    // athletes all turned away five sign-ins (passwords, all removed) is over.
    void signIn() {
        say("sign in");
        frmOpen* f = frmOpen::instance();
        f->show();
        QPointer<QWidget> window = f;
        for (int i = 0, n = chance(30) ? pick(8) : 0; i < n && window && window->isVisible(); ++i) actIn(window);
        if (signedIn()) return;
        f = frmOpen::instance();
        f->show();
        if (f->Combo1->listCount() > 0) {
            f->Combo1->setListIndex(pick(f->Combo1->listCount()));
            f->Command1->click();
            QApplication::processEvents();
        }
        if (signedIn()) {
            refusedSignIns_ = 0;
        } else if (++refusedSignIns_ >= 5) {
            say("no athlete can be opened: the run is over");
            ended_ = true;
        }
    }

    QList<QWidget*> openWindows() const {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != frmMain::instance() && !qobject_cast<QMenu*>(w)) out << w;
        out << frmMain::instance();
        return out;
    }

    void triggerMenuItem() {
        QList<QAction*> items;
        for (QAction* a : frmMain::instance()->findChildren<QAction*>())
            if (a->isVisible() && a->isEnabled() && !a->menu() && !a->isSeparator() &&
                !leavesTheMachine(a->objectName(), a->text()))
                items << a;
        if (items.isEmpty()) return;
        QAction* a = items[pick(int(items.size()))];
        say("menu " + a->objectName() + " \"" + a->text() + "\"");
        a->trigger();
    }

    void closeWindow(QWidget* w) {
        if (w == frmMain::instance()) return;  // closing it ends the program: not a step worth repeating
        say("close " + w->objectName());
        w->close();
    }

    template <class T>
    QList<T*> usable(QWidget* window) const {
        QList<T*> out;
        for (T* c : window->findChildren<T*>())
            if (c->isVisible() && c->isEnabled() && c->window() == window) out << c;
        return out;
    }

    void clickSomething(QWidget* window) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : usable<QAbstractButton>(window))
            if (!leavesTheMachine(b->objectName(), b->text())) buttons << b;
        if (buttons.isEmpty()) return;
        QAbstractButton* b = buttons[pick(int(buttons.size()))];
        say("click " + b->objectName() + " \"" + b->text() + "\" in " + window->objectName());
        b->click();
    }

    void typeSomething(QWidget* window) {
        QList<QWidget*> boxes;
        for (QLineEdit* e : usable<QLineEdit>(window))
            if (!e->isReadOnly()) boxes << e;
        for (QPlainTextEdit* e : usable<QPlainTextEdit>(window))
            if (!e->isReadOnly()) boxes << e;
        for (QTextEdit* e : usable<QTextEdit>(window))
            if (!e->isReadOnly()) boxes << e;
        if (boxes.isEmpty()) return;
        QPointer<QWidget> box = boxes[pick(int(boxes.size()))];
        const QString t = text();
        say("type \"" + t.left(40) + "\" into " + box->objectName() + " in " + window->objectName());
        QApplication::setActiveWindow(window);
        box->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
        typeKeys(box, t);
        if (!box) return;
        const int after = pick(4);
        if (after == 0) QTest::keyClick(box, Qt::Key_Tab);
        if (after == 1) QTest::keyClick(box, Qt::Key_Return);
    }

    void pickInList(QWidget* window) {
        QList<QAbstractItemView*> views = usable<QAbstractItemView>(window);
        if (views.isEmpty()) return;
        QAbstractItemView* v = views[pick(int(views.size()))];
        QAbstractItemModel* m = v->model();
        if (!m || m->rowCount(v->rootIndex()) == 0) return;
        const QModelIndex i = m->index(pick(m->rowCount(v->rootIndex())),
                                       pick(qMax(1, m->columnCount(v->rootIndex()))), v->rootIndex());
        v->scrollTo(i);
        const QPoint at = v->visualRect(i).center();
        if (!v->viewport()->rect().contains(at)) return;
        const bool twice = chance(25);
        say(QString("%1 row %2 col %3 of %4 in %5")
                .arg(twice ? "double-click" : "click").arg(i.row()).arg(i.column())
                .arg(v->objectName(), window->objectName()));
        QPointer<QWidget> port = v->viewport();
        QTest::mouseClick(port, Qt::LeftButton, {}, at);
        if (twice && port) QTest::mouseDClick(port, Qt::LeftButton, {}, at);
        if (port && chance(30)) {
            const QString t = text();
            say("type \"" + t.left(40) + "\" into it");
            typeKeys(port, t);
            if (port) QTest::keyClick(port, Qt::Key_Return);
        }
    }

    void chooseInCombo(QWidget* window) {
        QList<QComboBox*> combos = usable<QComboBox>(window);
        if (combos.isEmpty()) return;
        QPointer<QComboBox> c = combos[pick(int(combos.size()))];  // its handler may close the window
        if (c->count() == 0) return;
        const int index = pick(c->count());
        say(QString("choose %1 in %2 in %3").arg(index).arg(c->objectName(), window->objectName()));
        if (auto* lc = qobject_cast<lists::ComboBox*>(c.data())) {
            lc->setListIndex(index);
        } else {
            c->setCurrentIndex(index);
        }
        if (c) emit c->activated(index);
    }

    void chooseTab(QWidget* window) {
        QList<QTabBar*> bars = usable<QTabBar>(window);
        if (bars.isEmpty()) return;
        QTabBar* b = bars[pick(int(bars.size()))];
        if (b->count() == 0) return;
        const int index = pick(b->count());
        say(QString("tab %1 of %2 in %3").arg(index).arg(b->objectName(), window->objectName()));
        b->setCurrentIndex(index);
    }

    void pressKey(QWidget* window) {
        static const Qt::Key keys[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,
                                       Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_F1};
        const Qt::Key k = keys[pick(int(std::size(keys)))];
        QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                              ? QApplication::focusWidget()
                              : window;
        say(QString("key %1 to %2 in %3").arg(int(k), 0, 16).arg(target->objectName(), window->objectName()));
        QTest::keyClick(target, k);
    }

    void actIn(QWidget* window) {
        QPointer<QWidget> w = window;
        switch (pick(6)) {
            case 0: clickSomething(w); break;
            case 1: typeSomething(w); break;
            case 2: pickInList(w); break;
            case 3: chooseInCombo(w); break;
            case 4: chooseTab(w); break;
            default: pressKey(w); break;
        }
    }

    QString anyFixture() {
        QStringList files;
        for (const QString& dir : {QStringLiteral("hrm"), QStringLiteral("recipepages"),
                                   QStringLiteral("workoutpages")})
            for (const QFileInfo& f : QDir(fixture(dir)).entryInfoList(QDir::Files)) files << f.filePath();
        files << QDir(folder_).filePath("missing.file");
        return files[pick(int(files.size()))];
    }

    QRandomGenerator rng_;
    QString folder_;
    bool trace_ = false;
    bool ended_ = false;
    int step_ = 0;
    int depth_ = 0;
    int refusedSignIns_ = 0;
    QElapsedTimer clock_;
};

class MonkeyTest : public AppTest {};

}  // namespace

TEST_F(MonkeyTest, AnythingAtAllKeepsTheProgramUpAndItsFilesWhole) {
    QList<quint32> seeds;
    for (const QString& s : qEnvironmentVariable("VERBENO_MONKEY_SEEDS", "1,2").split(',', Qt::SkipEmptyParts))
        seeds << s.trimmed().toUInt();
    const int steps = envNumber("VERBENO_MONKEY_STEPS", 300);
    // Two athletes with a year of everything logged (or VERBENO_MONKEY_YEARS), up to today.
    generate::Options o;
    o.home = folder();
    o.athletes = 2;
    o.years = envNumber("VERBENO_MONKEY_YEARS", 1);
    o.libraryFoods = 0;
    generate::run(o);
    for (quint32 seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Monkey monkey(seed, folder());
        monkey.install();
        frmMain::instance()->show();
        QApplication::processEvents();
        monkey.run(steps);
        for (db::Database* d : {&MainDb, &UserDb}) {
            if (d->isOpen()) {
                EXPECT_EQ(d->scalar("PRAGMA integrity_check").toString(), "ok");
            }
        }
        // Leave the program as a fresh start finds it: every window closed, nobody signed in.
        msg::setModalResponder([](QDialog* d) { d->reject(); return int(QDialog::Rejected); });
        msg::setMessageResponder([](const QString&, int b, const QString&) {
            return (b & 7) == msg::YesNo || (b & 7) == msg::YesNoCancel ? int(msg::No) : int(msg::Ok);
        });
        QList<QPointer<QWidget>> open;  // closing one window may delete another
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != frmMain::instance()) open << w;
        for (const QPointer<QWidget>& w : open)
            if (w) w->close();
        QApplication::processEvents();
        if (QAction* out = frmMain::instance()->action("itemClose"); out && out->isEnabled()) out->trigger();
        QApplication::processEvents();
        printing::clearPrinterDialogResponder();
        responders.install();
    }
}
