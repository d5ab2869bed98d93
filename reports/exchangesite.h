#pragma once
// The web exchange as the browser sees it: the three modes it opens in, the
// start page of each on the exchange's web site (setting [Program]
// ExchangeWeb), and the markers by which a shown page offers a download.

#include <QString>
#include <QUrl>
#include <optional>

namespace reports {

struct ExchangeMode {
    QString word;         // "workout", "recipe", "aerobic"
    QString menu;         // the window's menu for the mode
    QString caption;      // the window's caption at load
    QString prefix;       // the caption before " - " and the page title while browsing
    QString startPath;    // the start page on the exchange's site
};
// The mode of a mode word; none for any other word.
std::optional<ExchangeMode> exchangeMode(const QString& word);

// The exchange's web site from the setting: an http or https address with a
// host; anything else gives the default site.
QUrl exchangeSite(const QString& setting);
// A page of the site: the site's own path, then `path`.
QUrl exchangePage(const QUrl& site, const QString& path);

// Pages are searched for markers in their first characters only.
constexpr int MarkerWindow = 100000;

// Which downloads a shown page offers: a recipe ("<!--RecipeList"), an
// exercise or sports form ("<!--type") or a workout ("<!--exerciseinfo"),
// each marker found exactly, in the first MarkerWindow characters.
struct PageOffers {
    bool recipe = false;
    bool form = false;
    bool workout = false;
};
PageOffers pageOffers(const QString& source);

}  // namespace reports
