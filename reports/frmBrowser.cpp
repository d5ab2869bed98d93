/*
 * Builds and runs the exchange browser window. The constructor makes the menus, page view, status
 * panel and frame and wires each menu item. Form_Load, called by ShowBrowser before the modal run,
 * reads the mode word, shows that mode's menu and opens its start page. Each status change of the
 * page view retitles the window and enables just the download items whose markers the loaded page
 * holds. The download handlers take the page source within a size limit, ask the athlete and pass
 * it to the workout or recipe import.
 */
#include "reports/frmBrowser.h"

#include "base/exchange.h"
#include "base/connectionsettings.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "meals/recipeexchange.h"
#include "platform/browser/pageview.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "strength/strengthwindows.h"
#include "strength/workoutpage.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

namespace {

// Used by both download handlers for an exception thrown anywhere in their work.
void reportFailure(const QString& text) { ShowFailure(text, QStringLiteral("Error."), Failure::Warning); }

QString address(const browser::PageView* view) { return view->pageUrl().toDisplayString(); }

}  // namespace

void ShowBrowser() {
    frmBrowser* w = frmBrowser::instance();
    // Form_Load has to run before the modal run: it sets the mode, the caption and the start page.
    w->Form_Load();
    msg::execModal(w);
}

frmBrowser::frmBrowser() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral("Verbeno Browser"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Each menu gets an object name, and its menu action the same name plus "_item", so Form_Load
    // can find a mode's menu with findChild by the name held in its ExchangeMode.
    const auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_item"));
        return m;
    };
    const auto item = [this](QMenu* m, const char* name, const char* caption) {
        QAction* a = m->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuFile = menu("mnuFile", "&File");
    itemPRint = item(mnuFile, "itemPRint", "&Print");
    mnuFile->addSeparator();
    itemExit = item(mnuFile, "itemExit", "E&xit");
    mnuRecipes = menu("mnuRecipes", "&Recipes");
    itemDownloadRecipe = item(mnuRecipes, "itemDownloadRecipe", "&Add to my Recipes");
    mnuAerobics = menu("mnuAerobics", "&Aerobics/Sports Forms");
    itemDownloadTemplate = item(mnuAerobics, "itemDownloadTemplate", "Add &to my Aerobic/Sports Forms");
    mnuWorkOuts = menu("mnuWorkOuts", "&Workouts");
    itemDownloadWorkout = item(mnuWorkOuts, "itemDownloadWorkout", "&Add to my Workouts");
    mnuSetup = menu("mnuSetup", "&Setup");
    itemConnection = item(mnuSetup, "itemConnection", "&Connection Options...");
    // The three download menus start hidden; Form_Load shows the one of the mode.
    for (QMenu* m : {mnuRecipes, mnuAerobics, mnuWorkOuts}) m->menuAction()->setVisible(false);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Frame1 is only sized here; Form_Resize places it.
    Frame1->resize(pixels(765), pixels(855));
    browser = new browser::PageView(this);
    browser->setObjectName(QStringLiteral("browser"));
    // The frame stays behind the page: nothing is drawn in it.
    Frame1->lower();
    pnlStatus = new QLabel(this);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameShape(QFrame::Panel);
    pnlStatus->setFrameShadow(QFrame::Sunken);
    // Client area of the designed window, under its menu bar.
    resize(pixels(11340), pixels(7875) + menuBar->sizeHint().height());

    connect(itemPRint, &QAction::triggered, this, &frmBrowser::itemPRint_Click);
    connect(itemExit, &QAction::triggered, this, &QDialog::close);
    connect(itemDownloadRecipe, &QAction::triggered, this, &frmBrowser::DownloadRecipe);
    connect(itemDownloadTemplate, &QAction::triggered, this, &frmBrowser::DownloadTemplate);
    connect(itemDownloadWorkout, &QAction::triggered, this, &frmBrowser::DownloadWorkout);
    connect(itemConnection, &QAction::triggered, this, &frmBrowser::itemConnection_Click);
    // Every status change of the page, loading, loaded or failed, goes to browser_StatusChange,
    // which keeps the download items in step with the page.
    connect(browser, &browser::PageView::statusChanged, this, &frmBrowser::browser_StatusChange);
}

void frmBrowser::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // Nothing is offered before a page that holds its marker shows.
    offerDownloads({});
    // An unknown word ends the load here: no download menu is shown, the title stays as it was and
    // no page is requested.
    mode_ = reports::exchangeMode(PassedText);
    if (!mode_) return;
    // A missing menu of that name only skips showing it; the caption and the start page still
    // follow.
    QMenu* shown = findChild<QMenu*>(mode_->menu);
    if (shown) shown->menuAction()->setVisible(true);
    setWindowTitle(mode_->caption);
    // The athlete's proxy first, so that the start page goes through it too.
    ApplyConnectionSettings(browser);
    // An unusable setting already becomes the default site inside exchangeSite.
    const QUrl site = reports::exchangeSite(ReadExchangeSettings().web);
    browser->setPageUrl(reports::exchangePage(site, mode_->startPath));
}

void frmBrowser::resizeEvent(QResizeEvent* e) {
    // The base handler runs first, then the children are laid out for the new size.
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmBrowser::Form_Resize() {
    const int menu = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menu);
    // The status panel is at least pixels(270) tall, taller when its font's height plus 4 needs
    // more.
    const int status = std::max(pixels(270), pnlStatus->fontMetrics().height() + 4);
    pnlStatus->setGeometry(0, height() - status, width(), status);
    const int left = pixels(45);
    const int top = menu + pixels(90);
    // The page fills the space below the menu's offset and above the status panel, kept at least 1
    // by 1 so a tiny window never gives a negative size.
    browser->setGeometry(left, top, std::max(width() - 2 * left, 1), std::max(height() - status - top - 2, 1));
    // Frame1 is placed from the right edge, at the page's top.
    Frame1->move(width() - pixels(885) + pixels(120), top);
}

void frmBrowser::offerDownloads(const reports::PageOffers& offers) {
    itemDownloadRecipe->setEnabled(offers.recipe);
    itemDownloadTemplate->setEnabled(offers.form);
    itemDownloadWorkout->setEnabled(offers.workout);
}

void frmBrowser::browser_StatusChange() {
    const browser::PageView::Status status = browser->status();
    // A page on its way offers nothing; the caption follows the page that came (or failed).
    if (status == browser::PageView::Status::Loaded || status == browser::PageView::Status::Failed) {
        // Without a mode the title is left untouched.
        if (mode_) setWindowTitle(mode_->prefix + QStringLiteral(" - ") + browser->pageTitle());
    }
    // Only the first MarkerWindow characters are read, the same window pageOffers searches; any
    // other status disables all three items.
    if (status == browser::PageView::Status::Loaded)
        offerDownloads(reports::pageOffers(browser->content(0, reports::MarkerWindow)));
    else
        offerDownloads({});
}

std::optional<QString> frmBrowser::pageSource(qsizetype limit) {
    // While a page is loading or after it failed, nothing is returned and nothing is shown.
    if (browser->status() != browser::PageView::Status::Loaded) return std::nullopt;
    if (browser->contentSize() > limit) {
        // The limit shows in whole megabytes by integer division, so 5,767,168 bytes reads as "5
        // MB".
        ShowFailure(QStringLiteral("This page is larger than %1 MB and cannot be added.").arg(limit / (1024 * 1024)),
                    Failure::Refusal);
        return std::nullopt;
    }
    // The whole content is read here, where the marker scan read only its head.
    return browser->content(0, browser->contentSize());
}

void frmBrowser::DownloadWorkout() {
    try {
        // No source means the page was not loaded or too large; the too-large case has already
        // told the athlete.
        const std::optional<QString> source = pageSource(strength::MaxWorkoutPageSize);
        if (!source) return;
        if (!msg::askYesNo(QStringLiteral("Download the workout page %1?\n\nThe workout library shows what it holds "
                                          "before anything is stored.")
                               .arg(address(browser))))
            return;
        // The workout import takes over from here; anything it throws lands in the catch below.
        ImportWorkoutPage(*source);
    } catch (const std::exception&) {
        reportFailure(QStringLiteral("There was an error retrieving/saving this workout."));
    }
}

void frmBrowser::DownloadRecipe() {
    try {
        const std::optional<QString> source = pageSource(meals::MaxRecipePageSize);
        if (!source) return;
        // The recipe goes parse, plan against MainDb, refusal check, question, store; each earlier
        // step can stop it, and storing comes last.
        const meals::RecipePageRead read = meals::parseRecipePage(*source);
        if (!read.ok()) {
            ShowFailure(QStringLiteral("This recipe cannot be added. "), read.result);
            return;
        }
        const meals::RecipeImportPlan plan = meals::planRecipeImport(MainDb, read.value);
        if (const std::optional<QString> why = meals::recipeImportRefusal(read.value, plan)) {
            ShowFailure(*why, Failure::Refusal);
            return;
        }
        if (!msg::askYesNo(meals::recipeImportQuestion(address(browser), read.value, plan))) return;
        meals::storeRecipeImport(MainDb, read.value);
        msg::info(QStringLiteral("Recipe Added."));
    } catch (const std::exception&) {
        reportFailure(QStringLiteral("There was an error retrieving/saving this recipe."));
    }
}

void frmBrowser::DownloadTemplate() {
    msg::info(QStringLiteral("Exercise and sports forms cannot be added from the exchange yet."));
}

void frmBrowser::itemPRint_Click() {
    const QString title = browser->pageTitle();
    // The footer lambda holds the title taken before printing, so each page's line is the page
    // line, " - ", then that title.
    const printing::Outcome outcome = browser::printPage(
        *browser, printing::currentPrinter(),
        [title](int page, int pages) { return printing::pageLine(page, pages) + QStringLiteral(" - ") + title; });
    switch (outcome.kind) {
    case printing::Outcome::Printed:
        msg::info(QStringLiteral("Report printed"));
        break;
    case printing::Outcome::Nothing:
        msg::info(QStringLiteral("There is nothing on this page to print."));
        break;
    case printing::Outcome::Failed:
        ShowFailure(QStringLiteral("The page was not printed: ") + outcome.error);
        break;
    case printing::Outcome::Cancelled:
        // A cancel shows nothing.
        break;
    }
}

void frmBrowser::itemConnection_Click() { EditConnectionOptions(browser); }
