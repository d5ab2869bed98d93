// The recipe book's food search: the typed text and the library query it
// makes (searchFoodsByName), on a library of foods whose names come from the
// input.
// Input: the typed text (NUL-ended), then up to eight food names, each NUL-ended.

#include "base/globals.h"
#include "fuzzinput.h"
#include "meals/recipes.h"
#include "platform/db/database.h"

#include <QSet>

namespace {
const qint64 Groups[] = {1, 2, LibraryMealGroupID};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString typed = in.text(64);
    struct Food {
        qint64 id, group;
        QString name;
    };
    std::vector<Food> foods;
    for (int i = 0; i < 8 && !in.empty(); ++i) foods.push_back({i + 1, Groups[i % 3], in.text(64)});

    // The database layer keys every connection; an empty key is refused.
    db::Database library =
        db::Database::open(QStringLiteral(":memory:"), QStringLiteral("fuzz"), db::Database::OpenMode::CreateIfMissing);
    library.exec(QStringLiteral("CREATE TABLE foods (Food_ID INTEGER PRIMARY KEY, Group_ID INTEGER, Name TEXT COLLATE "
                                "NOCASE, amount DOUBLE, Measure TEXT COLLATE NOCASE)"));
    for (const Food& f : foods)
        library.exec(QStringLiteral("INSERT INTO foods VALUES (?, ?, ?, 1, 'cup')"), {f.id, f.group, f.name});

    const QList<meals::FoodLine> found = meals::searchFoodsByName(library, typed);
    const QString text = typed.trimmed();
    // Nothing is searched below three characters.
    if (text.size() < 3) {
        FUZZ_EXPECT(found.isEmpty());
        return 0;
    }
    QSet<qint64> ids;
    for (const meals::FoodLine& f : found) {
        ids.insert(f.foodId);
        const Food& food = foods[std::size_t(f.foodId - 1)];
        // Only names that hold the text (letter case aside), never a saved meal;
        // the line starts with the name and a TAB.
        FUZZ_EXPECT(food.name.contains(text, Qt::CaseInsensitive));
        FUZZ_EXPECT(food.group != LibraryMealGroupID);
        FUZZ_EXPECT(f.line.startsWith(food.name + u'\t'));
    }
    FUZZ_EXPECT(ids.size() == found.size());
    // Every name that holds the text as typed is found: "%", "_" and "\" are letters like any other.
    for (const Food& f : foods)
        if (f.group != LibraryMealGroupID && f.name.contains(text)) FUZZ_EXPECT(ids.contains(f.id));
    return 0;
}
