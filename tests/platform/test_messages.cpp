// Message boxes are wide enough for their title bar, however short the text.

#include "platform/messages/messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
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
