// The logged-food line of the nutrition log and the line the amount change
// hands back (nutrition/nutritioncalc): the log, the change-amount dialog and
// the clipboard read their fields back by position (GetTabField,
// splitAmountField), so each field must come back as it went in.
// Input: the Food_ID, the name and measure (NUL-ended), then the amount,
// points and nutrients, each a presence byte and eight bytes of a double.

#include "base/procedures.h"
#include "fuzzinput.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutritioncalc.h"
#include "platform/text/numtext.h"

namespace {
std::optional<double> maybe(fuzz::Input& in) {
    const bool present = in.byte() & 1;
    const double v = in.real();
    return present ? std::optional<double>(v) : std::nullopt;
}

QString numberOrEmpty(const std::optional<double>& v) { return v ? txt::numberText(*v) : QString(); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    nutrition::FoodRow row;
    qint64 id = 0;
    for (int i = 0; i < 8; ++i) id = id << 8 | in.byte();
    row.foodId = id;
    // Names are stored trimmed, without TAB, CR or LF; measures come from the
    // units list or from a recipe page's TAB-separated fields, so hold none either.
    row.name = nutrition::foodName(in.text(80));
    row.measure = nutrition::storedName(in.text(24));
    row.amount = maybe(in);
    row.points = maybe(in);
    const int nutrients = in.number(0, 40);
    for (int i = 0; i < nutrients; ++i) row.nutrients.push_back(maybe(in));
    const bool round2 = in.byte() & 1;

    const nutrition::AmountAndMeasure amount{numberOrEmpty(row.amount), row.measure.trimmed()};
    auto checkHead = [&](const QString& line) {
        FUZZ_EXPECT(GetTabField(line, 1).toLongLong() == row.foodId);
        FUZZ_EXPECT(GetTabField(line, 2) == row.name);
        const nutrition::AmountAndMeasure read = nutrition::splitAmountField(GetTabField(line, 3));
        // GetTabField trims the blank a Null amount leaves, so a Null amount
        // before a measure that itself starts like a number ("8 oz") cannot
        // be told from the amount 8; every other field comes back as it went in.
        if (!row.amount && nutrition::startsLikeAmount(amount.measure)) {
            FUZZ_EXPECT(amount.measure.startsWith(read.amount) && amount.measure.endsWith(read.measure));
            return;
        }
        FUZZ_EXPECT(read.amount == amount.amount);
        FUZZ_EXPECT(read.measure == amount.measure);
    };

    const QString logged = nutrition::loggedFoodLine(row, round2);
    FUZZ_EXPECT(logged.split(u'\t').size() == 8);
    checkHead(logged);
    // The five numbers read back as the values shown (a Null as 0).
    const QStringList fields = logged.split(u'\t');
    const double values[] = {row.calories(), row.protein(), row.fat(), row.carbs(), row.points.value_or(0)};
    for (int i = 0; i < 5; ++i) {
        const double shown = round2 ? txt::roundHalfEven(values[i], 2) : values[i];
        FUZZ_EXPECT(fields[3 + i] == txt::numberText(shown));
    }

    const QString changed = nutrition::changedFoodLine(row);
    checkHead(changed);
    // Eight fields and a nutrient for each list row from the fifth, each
    // closed by a TAB.
    FUZZ_EXPECT(changed.endsWith(u'\t'));
    FUZZ_EXPECT(changed.split(u'\t').size() == 9 + std::max(0, nutrients - 4));
    return 0;
}
