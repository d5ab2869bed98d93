/*
 * Sends every failure message to one OK-only message box whose icon follows the failure kind. The
 * exception and reader overloads reduce their input to text and go through the overload that takes
 * a title.
 */
#include "base/failure.h"

#include "platform/db/database.h"
#include "platform/messages/messages.h"

#include <QApplication>

namespace {
int iconOf(Failure kind) {
    switch (kind) {
    case Failure::Refusal: return msg::Information;
    case Failure::Warning: return msg::Exclamation;
    case Failure::Error: break;
    }
    // Error, and any value outside the three named kinds, falls out of the switch and gets the
    // stop sign.
    return msg::Critical;
}
}  // namespace

QString FailureText(const std::exception& e) {
    // A database error gives message() rather than what().
    if (const auto* dbError = dynamic_cast<const db::Error*>(&e)) return dbError->message();
    return QString::fromUtf8(e.what());
}

void ShowFailure(const QString& message, Failure kind) { ShowFailure(message, QStringLiteral("Message"), kind); }

void ShowFailure(const QString& message, const QString& title, Failure kind) {
    // A failure in the middle of a busy stretch: the athlete reads the box
    // with the normal pointer, and the busy pointer returns afterwards.
    const bool busy = qApp && QApplication::overrideCursor();
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    msg::msgBox(message, msg::OkOnly | iconOf(kind), title);
    if (busy) QApplication::restoreOverrideCursor();
}

void ShowFailure(const std::exception& e, const QString& title, Failure kind) {
    ShowFailure(FailureText(e), title, kind);
}

void ShowFailure(const QString& lead, const std::exception& e, const QString& title, Failure kind) {
    // The lead is joined with no separator, so it must end with its own space or punctuation.
    ShowFailure(lead + FailureText(e), title, kind);
}

void ShowFailure(const QString& lead, const reader::Result& result, const QString& title, Failure kind) {
    ShowFailure(lead + result.reason, title, kind);
}
