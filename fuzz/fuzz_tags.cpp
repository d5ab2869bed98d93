// Data records in page texts ("<!--key~v1~v2-->") and delimited fields:
// GetTagValue, GetDelimitedField, GetTabField and PopToken on any text.
// Input: a key up to a NUL, a delimiter up to a NUL, a field number, the text.

#include "base/procedures.h"
#include "base/globals.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString key = in.text(16);
    const QString delimiter = in.text(4);
    const int n = in.number(-2, 12);
    const QString text = QString::fromUtf8(in.rest());

    PassedText = text;
    const QString value = GetTagValue(key, n);
    if (!value.isEmpty()) FUZZ_EXPECT(text.contains(QStringLiteral("<!--") + key + u'~'));
    (void)GetDelimitedField(text, n, delimiter.isEmpty() ? QStringLiteral("~") : delimiter);
    (void)GetTabField(text, n);

    // Popping tokens eats the text, each step shorter, down to nothing.
    QString rest = text;
    for (int guard = 0; !rest.isEmpty(); ++guard) {
        const qsizetype before = rest.size();
        (void)PopToken(rest, delimiter);
        FUZZ_EXPECT(rest.size() < before && guard <= text.size());
    }
    PassedText.clear();
    return 0;
}
