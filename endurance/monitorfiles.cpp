/*
 * Gives the shared pieces that every monitor-file reader uses, and the brand table that maps a
 * picked brand to its reader. A reader first calls text() to turn the raw bytes into text or a
 * refusal. It then walks that text line by line with Lines, and returns tooManyReadings() once it
 * passes the reading cap. The brand table is built once, on first use; monitorBrands() gives its
 * names in order and monitorReader() looks a brand up.
 */
#include "endurance/monitorfiles.h"

namespace endurance {

reader::Result MonitorFileReader::text(const QByteArray& bytes, QString* out) {
    // The size is checked before any decoding, so an oversized file is refused without being
    // converted.
    if (bytes.size() > MaxMonitorFileBytes)
        return reader::Result::refused(reader::Status::TooLarge,
                                       QStringLiteral("The file is larger than 10 MB, too large for a heart rate "
                                                      "monitor file. No readings were imported."));
    // This runs on the raw bytes, before UTF-8 decoding, so a single NUL byte anywhere refuses the
    // whole file.
    if (bytes.contains('\0'))
        return reader::Result::refused(reader::Status::NotText,
                                       QStringLiteral("The file is not a text file. No readings were imported."));
    *out = QString::fromUtf8(bytes);
    // Only one leading U+FEFF is dropped; a U+FEFF further on stays in the text.
    if (out->startsWith(QChar(0xFEFF))) out->remove(0, 1);
    // A default Result is the success case, with out holding the text.
    return {};
}

// The refusal carries an empty MonitorFile, so any readings gathered before the cap are dropped.
MonitorFileRead MonitorFileReader::tooManyReadings() {
    return {reader::Result::refused(
                reader::Status::TooMany,
                QStringLiteral("The file holds more than 100,000 heart rate readings. No readings were imported.")),
            {}};
}

bool MonitorFileReader::Lines::next(QStringView* line) {
    // Since at_ always moves past the line end it stopped on, a text ending in a line break gives
    // no empty last line: for "a\n" the second call finds at_ at 2, equal to the size, and stops.
    if (at_ >= text_.size()) return false;
    qsizetype end = at_;
    while (end < text_.size() && text_[end] != u'\n' && text_[end] != u'\r') ++end;
    *line = text_.mid(at_, end - at_);
    at_ = end + 1;
    // For "a\r\nb" the first call stops end at 1 (the CR) and sets at_ to 2, then this step skips
    // the LF to 3, so CR LF counts as one line end; a lone CR or LF moves on by one.
    if (end + 1 < text_.size() && text_[end] == u'\r' && text_[end + 1] == u'\n') ++at_;
    return true;
}

// ---- the brands, in the order the heart-rate window lists them

namespace {

struct Brand {
    QString name;
    const MonitorFileReader* reader;
};

const std::vector<Brand>& brands() {
    static const PolarFileReader polar;
    static const FixedColumnFileReader fixed;
    // Entry 0 is the empty no-brand entry with no reader, and four brands share the one
    // fixed-column reader object.
    static const std::vector<Brand> list = {{QString(), nullptr},
                                            {QStringLiteral("Mio"), &fixed},
                                            {QStringLiteral("Polar"), &polar},
                                            {QStringLiteral("Acumen"), &fixed},
                                            {QStringLiteral("Timex"), &fixed},
                                            {QStringLiteral("Other"), &fixed}};
    return list;
}

}  // namespace

QStringList monitorBrands() {
    QStringList names;
    for (const Brand& b : brands()) names << b.name;
    return names;
}

const MonitorFileReader* monitorReader(const QString& brand) {
    // An empty brand would match entry 0 anyway and give nullptr; returning early skips the
    // search.
    if (brand.isEmpty()) return nullptr;
    for (const Brand& b : brands())
        if (b.name == brand) return b.reader;
    return nullptr;
}

}  // namespace endurance
