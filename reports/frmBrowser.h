#pragma once
// The web exchange browser: shows the exchange's pages (workouts, recipes,
// exercise and sports forms that athletes shared) and offers the download
// that a shown page holds. The mode word in PassedText chooses the menu, the
// caption and the start page; PassedText keeps it afterwards unless a
// download replaced it.
//
// A page offers a download only when it holds its marker; the athlete
// confirms each download, naming the page's address, before anything is
// stored. The HTTP proxy of the athlete's connection settings applies from
// the first request on.

#include "base/forms.h"
#include "reports/exchangesite.h"

#include <QDialog>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
namespace browser { class PageView; }

class frmBrowser : public Window<frmBrowser> {
    Q_OBJECT
public:
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuRecipes = nullptr;
    QMenu* mnuAerobics = nullptr;
    QMenu* mnuWorkOuts = nullptr;
    QMenu* mnuSetup = nullptr;
    QAction* itemPRint = nullptr;
    QAction* itemExit = nullptr;
    QAction* itemDownloadRecipe = nullptr;
    QAction* itemDownloadTemplate = nullptr;
    QAction* itemDownloadWorkout = nullptr;
    QAction* itemConnection = nullptr;
    browser::PageView* browser = nullptr;
    QLabel* pnlStatus = nullptr;
    QGroupBox* Frame1 = nullptr;

    void Form_Load();
    void Form_Resize();
    void browser_StatusChange();
    void DownloadWorkout();
    void DownloadRecipe();
    void DownloadTemplate();
    void itemPRint_Click();
    void itemConnection_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class FormSlot<frmBrowser>;
    frmBrowser();
    void offerDownloads(const reports::PageOffers& offers);
    // The shown page's source when it may be taken: not larger than `limit`.
    std::optional<QString> pageSource(qsizetype limit);

    std::optional<reports::ExchangeMode> mode_;
};

// The exchange menu items: shows the browser modally in a mode ("workout",
// "recipe", "aerobic"), which it reads from PassedText.
void ShowBrowser();
