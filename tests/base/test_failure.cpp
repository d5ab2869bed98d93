// Every window shows its failures through one function: the message and title
// the caller gives, the kind as the icon, one OK button.

#include "base/failure.h"
#include "harness.h"
#include "platform/db/database.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>
#include <stdexcept>

class FailureTest : public AppTest {};

TEST_F(FailureTest, ShowsTheCallersMessageTitleAndKind) {
    // A database error made of a code, the database's description and the statement; only the
    // description may reach the screen.
    const db::Error dbError(1, QStringLiteral("no such table: WeighIn"), QStringLiteral("SELECT 1 FROM WeighIn"));
    const std::runtime_error plain("the disk is full – écrit à moitié");
    // A refused read result carries a status, its message and a line number; its message is shown
    // after the caller's text.
    reader::Result refused =
        reader::Result::refused(reader::Status::Bad, QStringLiteral("Line 3 has no date."), 3);
    struct Case {
        std::function<void()> show;
        QString text;
        int buttons;
        QString title;
    };
    // Each case pairs a call with the text, buttons and title its box must get: errors take the
    // Critical icon, a refusal or refused result Information, a warning Exclamation, and the title
    // is "Message" unless one is given.
    const Case cases[] = {
        // A database error shows the database's description, not the statement.
        {[&] { ShowFailure(dbError); }, "no such table: WeighIn", msg::OkOnly | msg::Critical, "Message"},
        {[&] { ShowFailure(plain); }, QString::fromUtf8("the disk is full – écrit à moitié"),
         msg::OkOnly | msg::Critical, "Message"},
        {[&] { ShowFailure(QStringLiteral("The goals could not be saved: "), dbError, QStringLiteral("Goals")); },
         "The goals could not be saved: no such table: WeighIn", msg::OkOnly | msg::Critical, "Goals"},
        {[&] { ShowFailure(QStringLiteral("Please enter a name."), Failure::Refusal); }, "Please enter a name.",
         msg::OkOnly | msg::Information, "Message"},
        {[&] { ShowFailure(QStringLiteral("Careful."), QStringLiteral("Weigh In"), Failure::Warning); }, "Careful.",
         msg::OkOnly | msg::Exclamation, "Weigh In"},
        {[&] { ShowFailure(QStringLiteral("Nothing was imported. "), refused); },
         "Nothing was imported. Line 3 has no date.", msg::OkOnly | msg::Information, "Message"},
    };
    for (const Case& c : cases) {
        // Registered before each call, since the box is answered while ShowFailure runs.
        responders.expectMessage(c.text);
        c.show();
        ASSERT_FALSE(responders.messages().empty());
        const auto& m = responders.messages().back();
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.buttons, c.buttons) << c.text.toStdString();
        EXPECT_EQ(m.title, c.title) << c.text.toStdString();
    }
    EXPECT_EQ(FailureText(dbError), "no such table: WeighIn");
}

TEST_F(FailureTest, ABusyPointerIsAnArrowWhileTheBoxShowsAndBusyAfterwards) {
    msg::BusyCursor busy;
    Qt::CursorShape during = Qt::WaitCursor;
    // This responder takes the place of the usual one and records the override cursor at the
    // moment the box is shown.
    msg::setMessageResponder([&](const QString&, int, const QString&) {
        during = QApplication::overrideCursor()->shape();
        return int(msg::Ok);
    });
    ShowFailure(QStringLiteral("The day could not be read."));
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Puts the fixture's responders back in place of the one set above, so later boxes are
    // answered as before.
    responders.install();
}
