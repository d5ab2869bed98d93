#pragma once
// Files written by heart-rate monitors' own programs. Each file layout has one
// reader; the brand the athlete picks names the reader (monitorReader), and
// every brand is listed in one place (monitorfiles.cpp).
//
// A reader takes the whole file and gives the readings as the file spells
// them (the value of a reading is its leading number) and, when the layout
// names one, the sample interval. Lines may end in CR LF, LF or CR; a UTF-8
// byte-order mark and a missing final line end are fine. A file is refused
// whole, with nothing read, when it is larger than 10 MB, holds more than
// 100,000 readings or is no text (it holds NUL bytes); the result's reason
// then says so for the athlete (base/readresult.h).

#include "base/readresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace endurance {

constexpr qint64 MaxMonitorFileBytes = 10LL * 1024 * 1024;
constexpr int MaxMonitorReadings = 100000;

struct MonitorFile {
    QStringList readings;             // a reading never holds a TAB
    std::optional<QString> interval;  // seconds, above 0, as the text of the number
};

using MonitorFileRead = reader::Read<MonitorFile>;

class MonitorFileReader {
public:
    virtual ~MonitorFileReader() = default;
    virtual MonitorFileRead read(const QByteArray& bytes) const = 0;

protected:
    // The file's text without its byte-order mark, or the refusal of a file
    // that is not read at all (too large, no text).
    static reader::Result text(const QByteArray& bytes, QString* out);
    // A file with more readings than MaxMonitorReadings.
    static MonitorFileRead tooManyReadings();

    // The lines of a text one by one, without their ends; a last line without
    // an end counts, an empty text has no line.
    class Lines {
    public:
        explicit Lines(const QString& text) : text_(text) {}
        bool next(QStringView* line);

    private:
        QStringView text_;
        qsizetype at_ = 0;
    };
};

// "Polar": a parameter line "Interval=5" gives the interval in seconds; the
// readings follow the line holding "HRDATA", one a line, the first field of
// TAB-separated values, whatever their value (a 0 is a reading: the strap had
// no signal). An empty line, a line whose first field is not a number, or the
// end of the file ends them. Lines are matched without regard to case.
class PolarFileReader : public MonitorFileReader {
public:
    MonitorFileRead read(const QByteArray& bytes) const override;
};

// Fixed columns: every line holds one reading from its 18th character on (up
// to a TAB); a line that leaves nothing there is passed over. A line holding
// "SESSION" is no reading: the line after it is read in its place.
class FixedColumnFileReader : public MonitorFileReader {
public:
    static constexpr int ReadingColumn = 18;  // from 1
    MonitorFileRead read(const QByteArray& bytes) const override;
};

// The brand list of the heart-rate window: an empty first entry (no brand),
// then the brands whose files can be read.
QStringList monitorBrands();
// The reader of a brand's files; none for the empty brand or an unknown one.
const MonitorFileReader* monitorReader(const QString& brand);

}  // namespace endurance
