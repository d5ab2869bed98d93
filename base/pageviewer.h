#pragma once
// What other windows use of the page viewer (base/frmWebView.h): showing a
// page of the program folder, a report or a help page.

#include "base/printpages.h"

#include <QString>

// Shows a page of the program folder and returns when the viewer is closed.
// With `offerUpload` the viewer offers the web-exchange buttons; ModalCall is
// False afterwards. (Report writers and Help > Glossary, Measurements, Using Formulas.)
void ShowPageModal(const QString& fileName, bool offerUpload);
// The same for a printout whose printed pages its writer lays out: the
// viewer's Print prints what `print` makes instead of the page as shown.
void ShowPageModal(const QString& fileName, bool offerUpload, const PagesMaker& print);
// Shows a page beside the main window and returns at once, without the
// web-exchange buttons (Help > Contents).
void ShowPageModeless(const QString& fileName);
