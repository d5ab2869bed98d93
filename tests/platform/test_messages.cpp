// Message boxes are wide enough for their title bar, however short the text;
// long work shows its progress.

#include "platform/messages/messages.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MessageBox, ItsWidthKeepsTheTitleWhole) {
    const struct {
        const char* text;
        int buttons;
        const char* title;
    } cases[] = {
        {"Record Saved.", msg::OkOnly | msg::Information, "Message"},  // the wellness window's save
        {"Delete this Wellness record?", msg::YesNo | msg::Question, "Action"},
        {"Ok", msg::OkOnly, "Athlete Information Not Found For This Day"},
        {"", msg::OkOnly, "Message"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QMessageBox> box = msg::makeMessageBox(c.text, c.buttons, c.title);
        box->show();
        QApplication::processEvents();
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_GE(box->width(), msg::titleBarWidth(c.title, box->font())) << c.title;
        // Room for the title's letters and the title bar's three buttons at the least.
        QFont bold = box->font();
        bold.setBold(true);
        EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(c.title) + 3 * 24) << c.title;
        // The text itself still shows whole.
        const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(c.text)) << c.text;
        box->close();
    }
}

// Long work: nothing shows for a short while, then a window that repaints and
// takes the athlete's Cancel, which the work sees at its next step.
TEST(Progress, ShowsAfterAMomentAndTakesCancel) {
    msg::clearResponders();
    msg::Progress progress(QStringLiteral("Writing the report..."), 1000000);
    QElapsedTimer clock;
    clock.start();
    bool sawWindowEarly = false;
    QPointer<QProgressDialog> seen;
    QTimer::singleShot(900, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) seen = d;
        if (seen) seen->cancel();
    });
    int i = 0;
    while (progress.step(++i) && clock.elapsed() < 10000) {
        if (clock.elapsed() < 300)
            for (QWidget* w : QApplication::topLevelWidgets())
                sawWindowEarly |= qobject_cast<QProgressDialog*>(w) && w->isVisible();
        QThread::msleep(2);
    }
    EXPECT_FALSE(sawWindowEarly);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->labelText(), QStringLiteral("Writing the report..."));
    EXPECT_TRUE(progress.cancelled());
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(progress.step(i + 1));  // stays cancelled
}

// Work a modal window does for itself (a viewer reading its page): the
// window keeps its close box and Esc, which stop the work, and closes once the
// work has stopped, not in the middle of it; the rest of it takes no input
// meanwhile. The progress window stands over it without blocking it.
TEST(Progress, AModalOwnerKeepsItsCloseBoxAndEsc) {
    msg::clearResponders();
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "close box");
        QDialog owner;
        auto* edit = new QLineEdit(&owner);
        auto* button = new QPushButton(QStringLiteral("&Go"), &owner);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        int rejected = 0;
        QObject::connect(&owner, &QDialog::rejected, [&] { ++rejected; });
        owner.setModal(true);
        owner.show();
        QApplication::setActiveWindow(&owner);
        edit->setFocus();
        {
            msg::Progress progress(QStringLiteral("Reading page.htm..."), 1000000, edit);
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_G, Qt::AltModifier);
            QTest::keyClicks(edit, QStringLiteral("typed"));
            EXPECT_EQ(clicks, 0);
            EXPECT_TRUE(edit->text().isEmpty());
            if (!byEsc) {
                // The progress window, when it comes, is the owner's and leaves it open to input.
                QPointer<QProgressDialog> shown;
                QElapsedTimer clock;
                clock.start();
                for (int i = 1; !shown && clock.elapsed() < 5000; ++i) {
                    ASSERT_TRUE(progress.step(i));
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) shown = d;
                    QThread::msleep(5);
                }
                ASSERT_TRUE(shown);
                EXPECT_EQ(shown->parentWidget(), &owner);
                EXPECT_EQ(shown->windowModality(), Qt::NonModal);
                EXPECT_TRUE(owner.close() == false);
            } else {
                QTest::keyClick(edit, Qt::Key_Escape);
            }
            EXPECT_TRUE(owner.isVisible());
            EXPECT_FALSE(progress.step(2));
            EXPECT_TRUE(progress.cancelled());
            QCoreApplication::processEvents();
            EXPECT_TRUE(owner.isVisible());
            EXPECT_EQ(rejected, 0);
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(owner.isVisible());
        EXPECT_EQ(rejected, 1);
        EXPECT_EQ(clicks, 0);
    }

    // An owner that is not the modal window: the work is like any other.
    QDialog plain;
    plain.show();
    msg::Progress progress(QStringLiteral("Reading page.htm..."), 100, &plain);
    EXPECT_TRUE(plain.close());
    EXPECT_TRUE(progress.step(1));
}
