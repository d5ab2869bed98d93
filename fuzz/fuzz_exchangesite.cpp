// The web exchange as the browser reads it: the exchange's web address from
// the settings file ([Program] ExchangeWeb), the start page of each mode on
// that site, the mode word handed to the browser, and the download markers of
// a page that came from the site.
// Input: the setting (NUL-ended), the mode word (NUL-ended), then the page.

#include "fuzzinput.h"
#include "reports/exchangesite.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString setting = in.text(300);
    const QString word = in.text(16);
    const QString page = QString::fromUtf8(in.rest());

    // Whatever the setting holds, the browser gets an http(s) site with a
    // host and no user, query or fragment.
    const QUrl site = reports::exchangeSite(setting);
    const QString scheme = site.scheme().toLower();
    FUZZ_EXPECT(site.isValid());
    FUZZ_EXPECT(scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
    FUZZ_EXPECT(!site.host().isEmpty() && site.userInfo().isEmpty() && !site.hasQuery() && !site.hasFragment());

    // A mode is one of the three words, exactly; its start page stays on the site.
    const std::optional<reports::ExchangeMode> mode = reports::exchangeMode(word);
    if (mode) FUZZ_EXPECT(mode->word == word);
    for (const QString& w : {QStringLiteral("workout"), QStringLiteral("recipe"), QStringLiteral("aerobic")}) {
        const std::optional<reports::ExchangeMode> m = reports::exchangeMode(w);
        FUZZ_EXPECT(m.has_value());
        const QUrl start = reports::exchangePage(site, m->startPath);
        FUZZ_EXPECT(start.isValid());
        FUZZ_EXPECT(start.scheme() == site.scheme() && start.host() == site.host() && start.port() == site.port());
        QString base = site.path();
        while (base.endsWith(u'/')) base.chop(1);
        FUZZ_EXPECT(start.path() == base + m->startPath);
        FUZZ_EXPECT(!start.hasQuery() && !start.hasFragment() && start.userInfo().isEmpty());
    }

    // A download is offered exactly when its marker stands in the page's first characters.
    const reports::PageOffers offers = reports::pageOffers(page);
    const QString head = page.left(reports::MarkerWindow);
    FUZZ_EXPECT(offers.recipe == head.contains(QStringLiteral("<!--RecipeList")));
    FUZZ_EXPECT(offers.form == head.contains(QStringLiteral("<!--type")));
    FUZZ_EXPECT(offers.workout == head.contains(QStringLiteral("<!--exerciseinfo")));
    return 0;
}
