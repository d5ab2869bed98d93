#pragma once
// Reader of schedule files: a text file of competitions prepared elsewhere.
//
//   line 1   exactly "VerbenoSchedule"
//   line 2.. name TAB (ignored) TAB date TAB start time TAB end time [TAB ...]
//
// Every line is checked before anything is used: a file with one bad line
// gives no competitions at all and names that line. Every refusal carries
// its sentence for the athlete (base/readresult.h): Empty (nothing in it),
// NotThisKind (the first line is not the marker) or Bad with the line.

#include "base/readresult.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace planner {

inline const QString ScheduleMarker = QStringLiteral("VerbenoSchedule");

struct Competition {
    int line = 0;  // line number in the file, from 1
    QString name;
    QDate date;
    QDateTime start;
    QDateTime end;
};

struct Schedule {
    std::vector<Competition> competitions;
};

using ScheduleRead = reader::Read<Schedule>;

ScheduleRead readSchedule(const QByteArray& bytes);

}  // namespace planner
