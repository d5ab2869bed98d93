/*
 * Stores and reads strength workout templates in the library database: a header row in `workouts`
 * and its set rows in `Workout_exercises`, linked by Workout_ID and kept in grid order.
 * createTemplate and updateTemplate check the header first. Then, inside one db::Transaction, they
 * write the header row and hand the set rows to writeRows, which replaces them all. Grid cells go
 * into the database through storedWhole, storedWeight and storedNote, and loadTemplateRows turns
 * them back into text with cellText.
 */
#include "strength/workouts.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <cmath>
#include <limits>

namespace strength {

namespace {
constexpr int MaxNoteLength = 50;

QString cellText(const db::Row& r, const QString& column) {
    const QVariant v = r.value(column);
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// A level flag is stored as "Y" or as a null string; loadTemplateHeader sets a level only on
// exactly "Y".
QString level(bool on) { return on ? QStringLiteral("Y") : QString(); }

// Replaces every set row of a template: the old rows are deleted, then the new ones are inserted
// in vector order, which loadTemplateRows gets back by ordering on rowid. It opens no transaction
// of its own, so callers wrap it together with the header write.
void writeRows(db::Database& library, qint64 id, const QString& name, const std::vector<SetRow>& rows) {
    library.exec(QStringLiteral("DELETE FROM Workout_exercises WHERE Workout_ID = ?"), {id});
    for (const SetRow& r : rows)
        library.exec(QStringLiteral("INSERT INTO Workout_exercises (Workout_ID, Workout_Name, muscle_group, exercise, "
                                    "Sets, Reps, weight, Intensity, Goal, Comments) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {id, name, r.muscleGroup, r.exercise, storedWhole(r.set), storedWhole(r.reps),
                      storedWeight(r.weight), r.intensity, storedNote(r.goal), storedNote(r.notes)});
}

// The muscle group is tested first, so a header lacking both is refused as NoMuscleGroup. A name
// of only whitespace counts as empty, while the muscle group is not trimmed.
TemplateRefusal checkHeader(const TemplateHeader& header) {
    if (header.muscleGroup.isEmpty()) return TemplateRefusal::NoMuscleGroup;
    if (header.name.trimmed().isEmpty()) return TemplateRefusal::NoName;
    return TemplateRefusal::None;
}
}  // namespace

QStringList workoutNames(const db::Database& library, const QString& type, const QString& muscleGroup) {
    // An empty muscle group means no filter on it.
    if (muscleGroup.isEmpty())
        return db::texts(library, QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = ?"), {type},
                         db::Nulls::Skipped);
    return db::texts(library,
                     QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = ? AND muscle_group = ?"),
                     {type, muscleGroup}, db::Nulls::Skipped);
}

QString workoutDescription(const db::Database& library, const QString& name) {
    // With several workouts of one name, the earliest-inserted row's description is returned; the
    // name is compared untrimmed.
    const db::Rows rows = library.select(
        QStringLiteral("SELECT workout_desc FROM workouts WHERE Workout_Name = ? ORDER BY rowid LIMIT 1"), {name});
    return rows.empty() ? QString() : rows.first().text(0);
}


QString templateLiftingUnit(const db::Database& users, const QString& userId) {
    const db::Rows rows =
        users.select(QStringLiteral("SELECT Workout_In FROM User_Info WHERE User_ID = ?"), {userId.trimmed()});
    return rows.empty() ? QStringLiteral("kg") : rows.first().text(0);
}

std::vector<TemplateEntry> listTemplates(const db::Database& library, bool sports) {
    std::vector<TemplateEntry> entries;
    // DISTINCT applies to name and id together, and the list is ordered by the stored name before
    // each name is trimmed.
    for (const db::Row r : library.select(QStringLiteral("SELECT DISTINCT Workout_Name, Workout_ID FROM workouts "
                                                         "WHERE wtype = ? ORDER BY Workout_Name"),
                                          {sports ? QStringLiteral("sports") : QStringLiteral("strength")}))
        entries.push_back({r.text(0).trimmed(), r.integer(1)});
    return entries;
}

std::optional<TemplateHeader> loadTemplateHeader(const db::Database& library, qint64 id) {
    const db::Rows rows = library.select(QStringLiteral("SELECT * FROM workouts WHERE Workout_ID = ?"), {id});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    TemplateHeader h;
    h.name = r.text(QStringLiteral("Workout_Name"));
    h.description = r.text(QStringLiteral("workout_desc"));
    h.muscleGroup = r.text(QStringLiteral("muscle_group"));
    h.beginner = r.text(QStringLiteral("Beginner")) == QStringLiteral("Y");
    h.intermediate = r.text(QStringLiteral("Intermediate")) == QStringLiteral("Y");
    h.advanced = r.text(QStringLiteral("Advanced")) == QStringLiteral("Y");
    return h;
}

std::vector<SetRow> loadTemplateRows(const db::Database& library, qint64 id) {
    std::vector<SetRow> rows;
    for (const db::Row r : library.select(
             QStringLiteral("SELECT * FROM Workout_exercises WHERE Workout_ID = ? ORDER BY rowid"), {id}))
        rows.push_back({cellText(r, QStringLiteral("muscle_group")), cellText(r, QStringLiteral("exercise")),
                        cellText(r, QStringLiteral("Sets")), cellText(r, QStringLiteral("Reps")),
                        cellText(r, QStringLiteral("weight")), cellText(r, QStringLiteral("Intensity")),
                        cellText(r, QStringLiteral("Goal")), cellText(r, QStringLiteral("Comments"))});
    return rows;
}

bool templateNameExists(const db::Database& library, const QString& name) {
    // There is no wtype condition, so a name taken by a sports template also counts for a strength
    // one.
    return library.scalar(QStringLiteral("SELECT count(*) FROM workouts WHERE Workout_Name = ?"), {name.trimmed()})
               .toLongLong() > 0;
}

QString templateRefusalMessage(TemplateRefusal refusal) {
    switch (refusal) {
    case TemplateRefusal::NoMuscleGroup: return QStringLiteral("Please select a mucle group to save this workout.");
    case TemplateRefusal::NoName: return QStringLiteral("Please enter a name for this workout.");
    case TemplateRefusal::NameExists:
        return QStringLiteral("A workout with this name already exists.  Please rename your workout.");
    case TemplateRefusal::None: break;
    }
    return {};
}

CreateOutcome createTemplate(db::Database& library, const TemplateHeader& header, bool sports,
                             const std::vector<SetRow>& rows) {
    CreateOutcome out;
    // The header is checked before the transaction starts; a refused outcome keeps id 0.
    out.refusal = checkHeader(header);
    if (out.refusal != TemplateRefusal::None) return out;
    const QString name = header.name.trimmed();
    // The name check and the insert run inside the same transaction; the refusal path returns
    // without commit.
    db::Transaction t(library);
    if (templateNameExists(library, name)) {
        out.refusal = TemplateRefusal::NameExists;
        return out;
    }
    library.exec(QStringLiteral("INSERT INTO workouts (Workout_Name, workout_desc, muscle_group, wtype, Beginner, "
                                "Intermediate, Advanced) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {name, header.description, header.muscleGroup,
                  sports ? QStringLiteral("sports") : QStringLiteral("strength"), level(header.beginner),
                  level(header.intermediate), level(header.advanced)});
    out.id = library.lastInsertId();
    // With no rows, writeRows is skipped, since a brand-new id has no set rows to delete.
    if (!rows.empty()) writeRows(library, out.id, name, rows);
    t.commit();
    return out;
}

TemplateRefusal updateTemplate(db::Database& library, qint64 id, const TemplateHeader& header,
                               const std::vector<SetRow>& rows) {
    const TemplateRefusal refusal = checkHeader(header);
    if (refusal != TemplateRefusal::None) return refusal;
    const QString name = header.name.trimmed();
    db::Transaction t(library);
    // Unlike createTemplate, this checks no name for duplicates and leaves wtype out of the SET
    // list, so the type stays. The description is trimmed before it is stored.
    library.exec(QStringLiteral("UPDATE workouts SET Workout_Name = ?, workout_desc = ?, muscle_group = ?, "
                                "Beginner = ?, Intermediate = ?, Advanced = ? WHERE Workout_ID = ?"),
                 {name, header.description.trimmed(), header.muscleGroup, level(header.beginner),
                  level(header.intermediate), level(header.advanced), id});
    // This runs even for an empty vector, which leaves the template with no set rows.
    writeRows(library, id, name, rows);
    t.commit();
    return TemplateRefusal::None;
}

void deleteTemplate(db::Database& library, qint64 id) {
    db::Transaction t(library);
    library.exec(QStringLiteral("DELETE FROM Workout_exercises WHERE Workout_ID = ?"), {id});
    library.exec(QStringLiteral("DELETE FROM workouts WHERE Workout_ID = ?"), {id});
    t.commit();
}

qint64 storedWhole(const QString& text) {
    // A non-finite value stores 0. Other values are clamped to the qint32 range before
    // txt::toWhole, so 1e12 becomes 2147483647 first.
    const double v = txt::val(text);
    if (!std::isfinite(v)) return 0;
    const double limit = std::numeric_limits<qint32>::max();
    return txt::toWhole(std::clamp(v, -limit, limit));
}

double storedWeight(const QString& text) {
    const double v = txt::val(text);
    return std::isfinite(v) ? v : 0.0;
}

// The text is cut to 50 characters before trimming, so spaces at the cut are dropped and the
// result may be shorter than 50.
QString storedNote(const QString& text) { return text.left(MaxNoteLength).trimmed(); }

}  // namespace strength
