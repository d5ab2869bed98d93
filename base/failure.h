#pragma once
// The one way a window tells the athlete that something failed: a database
// error, input the program refuses, a file a reader refused. Windows never
// build their own error boxes: they call ShowFailure with the message and the
// title they want, and it goes through platform/messages, so a test scripts
// the answer like any other message box. The box has one OK button; a busy
// pointer turns back to the arrow while it is shown.
//
//   catch (const std::exception& e) { ShowFailure(e); }
//       the error's own text (for a database error, the database's
//       description), as a stop sign, titled "Message"
//   catch (const std::exception& e) { ShowFailure(QStringLiteral("The workout could not be saved: "), e); }
//       a lead sentence, then the error's text
//   ShowFailure(QStringLiteral("Please enter a name."), Failure::Refusal);
//       refused input: the message as given, as information
//   if (!read.ok()) { ShowFailure(QStringLiteral("This workout cannot be imported. "), read.result); return; }
//       a reader's refusal (base/readresult.h): the lead, then the reader's reason
//
// Every function takes the title last but one and the kind last; the title
// defaults to "Message".

#include "base/readresult.h"

#include <QString>
#include <exception>

// What the box says by its icon: the program or the database failed (a stop
// sign), the athlete's input or file was refused (information), or a warning.
enum class Failure { Error, Refusal, Warning };

// The text of an error for the athlete: a database error's own description,
// otherwise the exception's text (UTF-8).
QString FailureText(const std::exception& e);

void ShowFailure(const QString& message, Failure kind);
void ShowFailure(const QString& message, const QString& title = QStringLiteral("Message"), Failure kind = Failure::Error);
void ShowFailure(const std::exception& e, const QString& title = QStringLiteral("Message"), Failure kind = Failure::Error);
void ShowFailure(const QString& lead, const std::exception& e, const QString& title = QStringLiteral("Message"),
                 Failure kind = Failure::Error);
void ShowFailure(const QString& lead, const reader::Result& result, const QString& title = QStringLiteral("Message"),
                 Failure kind = Failure::Refusal);
