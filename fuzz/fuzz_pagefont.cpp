// Page text sizes: the base size of any page and rewriting its font sizes.
// Input: a change (first byte), then the page's bytes.

#include "base/pagefontsize.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const int change = in.number(-3, 3);
    const QByteArray page = in.rest();
    const int base = pagefont::baseSize(page);
    FUZZ_EXPECT(base >= 1 && base <= 9);
    const QByteArray out = pagefont::rewritePage(page, change, base);
    // Every line comes back, each ended with CR LF.
    FUZZ_EXPECT(pagefont::splitLines(out).size() == pagefont::splitLines(page).size());
    FUZZ_EXPECT(out.isEmpty() || out.endsWith("\r\n"));
    return 0;
}
