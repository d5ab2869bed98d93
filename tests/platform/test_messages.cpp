// Message boxes are wide enough for their title bar, however short the text;
// long work shows its progress.

#include "platform/messages/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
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
