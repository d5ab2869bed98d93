#pragma once
// What every reader of outside files (monitor files, schedules, workout pages,
// recipes, exchange pages ...) says about the bytes it was given, in one
// shape: a status, the line or the field at fault, and a reason written for
// the athlete. A reader returns Read<Value>: the result and, only when it is
// Ok, the value read. It never touches a widget or the database, so a test or
// a fuzzer can feed it anything; the window shows a refusal with
// ShowFailure(lead, read.result) (base/failure.h).
//
//   reader::Read<Schedule> read = readSchedule(bytes);
//   if (!read.ok()) { ShowFailure(QStringLiteral("Nothing was imported. "), read.result); return; }
//   for (const Competition& c : read.value.competitions) ...

#include <QString>

namespace reader {

enum class Status {
    Ok,
    Empty,        // nothing in it at all
    NotThisKind,  // not a file of the kind asked for (a missing marker, an unknown layout)
    TooLarge,     // larger than the reader takes; refused unread
    TooMany,      // more records than the reader takes
    NotText,      // binary where text was expected
    Bad,          // a line or a field that breaks the format: see line, field and reason
};

struct Result {
    Status status = Status::Ok;
    int line = 0;    // the line at fault, from 1; 0 when no line is
    QString field;   // the field or record at fault; empty when none is
    QString reason;  // a sentence for the athlete; empty when Ok

    bool ok() const { return status == Status::Ok; }

    static Result refused(Status status, const QString& reason, int line = 0, const QString& field = {}) {
        return Result{status, line, field, reason};
    }
};

template <class Value>
struct Read {
    Result result;
    Value value;  // as read when the result is Ok; empty otherwise

    bool ok() const { return result.ok(); }
};

}  // namespace reader
