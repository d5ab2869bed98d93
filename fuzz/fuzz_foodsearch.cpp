// The food search of the nutrition log: the typed words (searchTerms) and the
// library query they make (searchFoods), on a library of foods whose names
// come from the input.
// Input: the typed text (NUL-ended), a category byte (0: every category),
// then up to eight food names, each NUL-ended.

#include "fuzzinput.h"
#include "nutrition/foodlibrary.h"
#include "platform/db/database.h"

#include <QSet>

namespace {
const qint64 Groups[] = {1, 2, nutrition::SavedMealsGroup};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString typed = in.text(64);
    const int groupByte = in.number(0, 3);
    const std::optional<qint64> group = groupByte ? std::optional<qint64>(Groups[groupByte - 1]) : std::nullopt;
    struct Food {
        qint64 id, group;
        QString name;
    };
    std::vector<Food> foods;
    for (int i = 0; i < 8 && !in.empty(); ++i)
        foods.push_back({i + 1, Groups[i % 3], nutrition::foodName(in.text(64))});

    // The words: none below three characters; otherwise the first word and
    // the rest, which together are the trimmed text.
    const std::optional<nutrition::SearchTerms> terms = nutrition::searchTerms(typed);
    const QString trimmed = typed.trimmed();
    FUZZ_EXPECT(terms.has_value() == (trimmed.size() >= 3));
    if (!terms) return 0;
    FUZZ_EXPECT(!terms->first.isEmpty() && !terms->first.contains(u' '));
    FUZZ_EXPECT((terms->rest.isEmpty() ? terms->first : terms->first + u' ' + terms->rest) == trimmed);

    // The database layer keys every connection; an empty key is refused.
    db::Database library =
        db::Database::open(QStringLiteral(":memory:"), QStringLiteral("fuzz"), db::Database::OpenMode::CreateIfMissing);
    library.exec(QStringLiteral("CREATE TABLE food_groups (Group_ID INTEGER PRIMARY KEY, \"Group\" TEXT COLLATE NOCASE)"));
    library.exec(QStringLiteral("CREATE TABLE foods (Food_ID INTEGER PRIMARY KEY, Group_ID INTEGER, Name TEXT COLLATE "
                                "NOCASE, amount DOUBLE, Measure TEXT COLLATE NOCASE)"));
    for (const qint64 g : Groups)
        library.exec(QStringLiteral("INSERT INTO food_groups VALUES (?, ?)"), {g, QStringLiteral("Group %1").arg(g)});
    for (const Food& f : foods)
        library.exec(QStringLiteral("INSERT INTO foods VALUES (?, ?, ?, 1, 'cup')"), {f.id, f.group, f.name});

    const QList<nutrition::FoundFood> found = nutrition::searchFoods(library, *terms, group);
    QSet<qint64> ids;
    for (const nutrition::FoundFood& f : found) {
        ids.insert(f.foodId);
        // Only names that hold both words (the search ignores letter case),
        // only of the category asked for, never a saved meal otherwise.
        FUZZ_EXPECT(f.name.contains(terms->first, Qt::CaseInsensitive));
        FUZZ_EXPECT(f.name.contains(terms->rest, Qt::CaseInsensitive));
        FUZZ_EXPECT(group ? f.groupId == *group : f.groupId != nutrition::SavedMealsGroup);
        // The list line keeps its fields apart.
        const QStringList fields = nutrition::foundFoodLine(f, true).split(u'\t');
        FUZZ_EXPECT(fields.size() == 4 && fields[0] == f.name && fields[3] == QString::number(f.groupId));
    }
    FUZZ_EXPECT(ids.size() == found.size());
    // Every name that holds both words as typed is found: a "%", "_" or "\"
    // in the words is a letter like any other.
    for (const Food& f : foods) {
        const bool wanted = group ? f.group == *group : f.group != nutrition::SavedMealsGroup;
        if (wanted && f.name.contains(terms->first) && f.name.contains(terms->rest)) FUZZ_EXPECT(ids.contains(f.id));
    }
    return 0;
}
