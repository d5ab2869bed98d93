/*
 * Reads a workout sheet's HTML, as written by templatesheet.cpp or by a workout log, back into a
 * WorkoutPage. Each value comes from a comment record located with findTag and split with
 * tagValues. The single records are read first, then the six column records, then one exerciseinfo
 * record per row in page order. Any failed check returns a refused reader::Result naming the
 * record and carrying a message for the athlete; value is filled only when the whole page has been
 * read.
 */
#include "strength/workoutpage.h"

#include "platform/text/numtext.h"
#include "strength/datatags.h"

#include <cmath>

namespace strength {

namespace {

// The status defaults to Bad and the position is always 0; only the size and row-count limits pass
// another status.
WorkoutPageRead refuse(const QString& field, const QString& reason, reader::Status status = reader::Status::Bad) {
    WorkoutPageRead r;
    r.result = reader::Result::refused(status, reason, 0, field);
    return r;
}

// A record runs to its own "-->": another record's opening before it means
// its close is missing.
bool closedInPlace(const FoundTag& tag) { return tag.text.indexOf(QStringLiteral("<!--"), 4) < 0; }

QString notClosed(const QString& tag) {
    return QStringLiteral("The \"%1\" record of the page is not closed with \"-->\".").arg(tag);
}

// This tells an absent record from one whose opening exists but which findTag did not return; the
// latter is reported as not closed.
QString missing(const QString& tag, const QString& page) {
    const QString opening = QStringLiteral("<!--") + tag + u'~';
    if (!page.contains(opening)) return QStringLiteral("The page has no \"%1\" record.").arg(tag);
    return notClosed(tag);
}

// The parsed value is kept only if it is finite; NaN or infinity becomes 0.
double leadingNumber(const QString& text) {
    const double v = txt::val(text);
    return std::isfinite(v) ? v : 0.0;
}

// An index past the end gives an empty string, so short records read as blank fields instead of
// failing.
QString value(const QStringList& values, int i) { return i < values.size() ? values[i] : QString(); }

// The fields are: 0 muscle group, 1 name, 2–4 levels, 5 type, 6 description, 7 lift percentage and
// 8 lift. The record is used only when its name equals the row's exercise ignoring case; otherwise
// the name is cleared and every other field keeps its default.
PageExercise readExercise(const QStringList& v, const QString& rowExercise) {
    PageExercise e;
    e.name = value(v, 1);
    e.matches = !rowExercise.isEmpty() && e.name.compare(rowExercise, Qt::CaseInsensitive) == 0;
    if (!e.matches) {
        e.name.clear();
        return e;
    }
    e.muscleGroup = value(v, 0);
    e.beginner = value(v, 2) == QStringLiteral("Y");
    e.intermediate = value(v, 3) == QStringLiteral("Y");
    e.advanced = value(v, 4) == QStringLiteral("Y");
    e.type = value(v, 5);
    // An over-long description is cut, not refused.
    e.description = value(v, 6).left(MaxExerciseDescriptionLength);
    e.percLift = leadingNumber(value(v, 7));
    e.lift = value(v, 8);
    return e;
}

}  // namespace

// This is only a substring test anywhere in the source, not a parse.
bool looksLikeWorkoutPage(const QString& source) { return source.contains(QStringLiteral("exerciseinfo")); }

WorkoutPageRead parseWorkoutPage(const QByteArray& bytes) {
    // Bytes are checked before decoding. The QString overload checks the length in characters
    // again, which covers text passed in directly.
    if (bytes.size() > MaxWorkoutPageSize)
        return refuse(QStringLiteral("page"), QStringLiteral("The page is larger than 1 MB."),
                      reader::Status::TooLarge);
    return parseWorkoutPage(QString::fromUtf8(bytes));
}

WorkoutPageRead parseWorkoutPage(const QString& source) {
    if (source.size() > MaxWorkoutPageSize)
        return refuse(QStringLiteral("page"), QStringLiteral("The page is larger than 1 MB."),
                      reader::Status::TooLarge);

    WorkoutPage page;
    QStringList single[5];
    const char* const singles[5] = {"name", "description", "beg", "int", "adv"};
    for (int i = 0; i < 5; ++i) {
        const QString tag = QString::fromLatin1(singles[i]);
        const std::optional<FoundTag> found = findTag(source, tag);
        // A workout log's sheet carries no level records: its levels are not set.
        if (!found && i >= 2 && source.indexOf(QStringLiteral("<!--") + tag + QStringLiteral("~")) < 0) continue;
        if (!found) return refuse(tag, missing(tag, source));
        if (!closedInPlace(*found)) return refuse(tag, notClosed(tag));
        single[i] = tagValues(found->text);
    }
    page.name = value(single[0], 0);
    if (page.name.isEmpty()) return refuse(QStringLiteral("name"), QStringLiteral("The workout on the page has no name."));
    // An over-long name is refused, whereas an over-long description below is only truncated.
    if (page.name.size() > MaxWorkoutNameLength)
        return refuse(QStringLiteral("name"),
                      QStringLiteral("The workout name is longer than %1 characters.").arg(MaxWorkoutNameLength));
    page.description = value(single[1], 0).left(MaxWorkoutDescriptionLength);
    page.beginner = value(single[2], 0) == QStringLiteral("Y");
    page.intermediate = value(single[3], 0) == QStringLiteral("Y");
    page.advanced = value(single[4], 0) == QStringLiteral("Y");

    // A library sheet names its Intensity column `goal` and its Goal column
    // `comments`; a workout log's sheet has an `intensity` record and names its
    // Goal column `goal`.
    const bool logSheet = source.contains(QStringLiteral("<!--intensity~"));
    const char* const librarySheetTags[6] = {"exercise", "set", "reps", "weight", "goal", "comments"};
    const char* const logSheetTags[6] = {"exercise", "set", "reps", "weight", "intensity", "goal"};
    // After this choice, column 4 holds the Intensity texts and column 5 the Goal texts for both
    // kinds of sheet.
    const char* const* rowTags = logSheet ? logSheetTags : librarySheetTags;
    QStringList columns[6];
    for (int i = 0; i < 6; ++i) {
        const QString tag = QString::fromLatin1(rowTags[i]);
        const std::optional<FoundTag> found = findTag(source, tag);
        if (!found) return refuse(tag, missing(tag, source));
        if (!closedInPlace(*found)) return refuse(tag, notClosed(tag));
        columns[i] = tagValues(found->text);
    }
    // The row count is the number of fields in the exercise record, and every other column must
    // match it. Five exercises with four reps fields are refused with "The "reps" record has 4
    // fields for 5 exercise rows."
    const qsizetype count = columns[0].size();
    if (count > MaxWorkoutPageRows)
        return refuse(QStringLiteral("exercise"),
                      QStringLiteral("The page has more than %1 exercise rows.").arg(MaxWorkoutPageRows),
                      reader::Status::TooMany);
    for (int i = 1; i < 6; ++i)
        if (columns[i].size() != count)
            return refuse(QString::fromLatin1(rowTags[i]),
                          QStringLiteral("The \"%1\" record has %2 fields for %3 exercise rows.")
                              .arg(QString::fromLatin1(rowTags[i]))
                              .arg(columns[i].size())
                              .arg(count));

    // from moves past each record found, so row r takes the r-th exerciseinfo record in page
    // order, which is the one the sheet writes after that table row.
    qsizetype from = 0;
    for (qsizetype r = 0; r < count; ++r) {
        PageRow row;
        row.exercise = columns[0][r];
        if (row.exercise.size() > MaxExerciseNameLength)
            return refuse(QStringLiteral("exercise"),
                          QStringLiteral("The exercise name of row %1 is longer than %2 characters.")
                              .arg(r + 1)
                              .arg(MaxExerciseNameLength));
        row.set = columns[1][r];
        row.reps = columns[2][r];
        row.weight = columns[3][r];
        row.goal = columns[4][r];
        row.comments = columns[5][r];
        const std::optional<FoundTag> info = findTag(source, QStringLiteral("exerciseinfo"), from);
        // If an opening still exists after from but no complete record is found, the row is
        // reported as not closed rather than missing.
        if (!info && source.indexOf(QStringLiteral("<!--exerciseinfo~"), from) >= 0)
            return refuse(QStringLiteral("exerciseinfo"),
                          QStringLiteral("The exercise record of row %1 is not closed with \"-->\".").arg(r + 1));
        // With 3 rows and 2 records, the loop stops at r = 2 with "The page has 3 exercise rows
        // but only 2 exercise records."
        if (!info)
            return refuse(QStringLiteral("exerciseinfo"),
                          QStringLiteral("The page has %1 exercise rows but only %2 exercise records.")
                              .arg(count)
                              .arg(r));
        if (!closedInPlace(*info))
            return refuse(QStringLiteral("exerciseinfo"),
                          QStringLiteral("The exercise record of row %1 is not closed with \"-->\".").arg(r + 1));
        from = info->end;
        // A record naming another exercise is kept with matches false rather than refused.
        row.info = readExercise(tagValues(info->text), row.exercise);
        page.rows.push_back(std::move(row));
    }

    WorkoutPageRead read;
    read.value = std::move(page);
    return read;
}

}  // namespace strength
