/*
 * Maps a mode word to its fixed menu, captions and start path, checks the exchange-site setting
 * before it serves as the base address, joins that base with a start path, and scans the head of a
 * page's source for the three download markers. The browser window calls exchangeMode and
 * exchangeSite at load, exchangePage for the first address, and pageOffers on each loaded page.
 */
#include "reports/exchangesite.h"

#include "base/exchange.h"

namespace reports {

std::optional<ExchangeMode> exchangeMode(const QString& word) {
    // A function-local static table, built on first call; a match returns a copy of its entry.
    static const ExchangeMode modes[] = {
        {QStringLiteral("workout"), QStringLiteral("mnuWorkOuts"), QStringLiteral("Workout Exchange"),
         QStringLiteral("Workout Exchange"), QStringLiteral("/workouts/index.htm")},
        {QStringLiteral("recipe"), QStringLiteral("mnuRecipes"), QStringLiteral("Recipe Exchange"),
         QStringLiteral("Recipe Exchange"), QStringLiteral("/recipes/index.htm")},
        {QStringLiteral("aerobic"), QStringLiteral("mnuAerobics"), QStringLiteral("Exercise/Sports Exchange"),
         QStringLiteral("Aerobic/Sports Forms Exchange"), QStringLiteral("/aerobics/index.htm")},
    };
    // The comparison is exact and case-sensitive, so "Recipe" or " recipe" gives no mode.
    for (const ExchangeMode& m : modes)
        if (m.word == word) return m;
    return std::nullopt;
}

QUrl exchangeSite(const QString& setting) {
    // StrictMode leaves a malformed address invalid instead of corrected.
    const QUrl url(setting.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // User info, a query or a fragment would be kept on every page exchangePage builds from the
    // site, so any of them gives the default, as does an empty setting.
    if (url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
        !url.host().isEmpty() && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment())
        return url;
    return QUrl(QString::fromLatin1(DefaultExchangeWeb));
}

QUrl exchangePage(const QUrl& site, const QString& path) {
    QUrl page = site;
    QString base = site.path();
    while (base.endsWith(u'/')) base.chop(1);
    page.setPath(base + path);
    return page;
}

PageOffers pageOffers(const QString& source) {
    const QString head = source.left(MarkerWindow);
    return {head.contains(QStringLiteral("<!--RecipeList")), head.contains(QStringLiteral("<!--type")),
            head.contains(QStringLiteral("<!--exerciseinfo"))};
}

}  // namespace reports
