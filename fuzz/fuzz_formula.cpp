// Grid formulas: any text must parse to a value or an error, checking a text
// must agree with working it out, and renumbering rows must keep a formula's
// shape. Input: a formula text (UTF-8).

#include "fuzzinput.h"
#include "platform/grid/formula.h"

#include <cmath>

using namespace grid::formula;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Cells hold numbers by position; every seventh is itself an error.
    const CellValue cells = [](int col, int row) -> Value {
        if ((col * 31 + row) % 7 == 0) return {0, Error::BadReference};
        return {double(col * 100 + row) / 8, Error::None};
    };
    const Value v = evaluate(text, cells);
    FUZZ_EXPECT(v.ok() ? std::isfinite(v.number) : v.number == 0);
    // Working a formula out and checking it must agree on whether it parses.
    FUZZ_EXPECT(isValid(text) == (v.error != Error::Syntax));

    // Moving rows changes cell names only: a formula that parsed still parses.
    const QString moved = remapRows(text, [](int row) { return row % 5 == 0 ? 0 : row < 1000000 ? row + 3 : row; });
    if (v.error != Error::Syntax) FUZZ_EXPECT(isValid(moved));
    (void)errorText(v.error);
    return 0;
}
