#pragma once
// What other windows use of the athlete's connection settings
// (base/frmWebOptions.h): the HTTP proxy handed to a page view.

namespace browser { class PageView; }

// Shows the connection settings dialog, then hands the saved HTTP proxy to `browser`.
void EditConnectionOptions(browser::PageView* browser);
// Gives `browser` the signed-in athlete's HTTP proxy; without a row it keeps its own.
void ApplyConnectionSettings(browser::PageView* browser);
