// The web exchange browser against a local exchange: a small site served
// over HTTP (and a local FTP server that receives shared pages). Browsing in
// each mode, the page markers, downloading a workout and a recipe after
// confirming, a page without marker, a missing page, the proxy from the first
// request on, printing, and a recipe's way round: printed, sent with the
// viewer's upload, and downloaded again.

#include "base/exchange.h"
#include "base/frmWebView.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "harness.h"
#include "meals/frmRecipe.h"
#include "meals/frmRecipeIngredient.h"
#include "meals/recipes.h"
#include "platform/browser/pageview.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "reports/frmBrowser.h"
#include "shell/frmMain.h"
#include "support/localservers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Parent folders are made first so nested paths such as workouts/upper.htm can be written; a
// failed open ends this helper with a failure that names the path, and the QFile closes when it
// goes out of scope.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Waits until the page view is done with its request.
bool settled(browser::PageView* view) {
    // The wait gives up after 20 seconds and returns false, which callers wrap in ASSERT_TRUE.
    return QTest::qWaitFor([view] { return view->status() != browser::PageView::Status::Loading; }, 20000);
}

// In every test built on this fixture, Ann is signed in and a small site with workouts, recipes
// and aerobics folders is served over HTTP, with its address stored as the exchange.
class BrowserTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        athlete = addAthlete("Ann");
        signIn(athlete);
        // The temporary folder must exist before any page is written into it.
        ASSERT_TRUE(site.isValid());
        put(at("workouts/index.htm"), "<html><head><title>Shared Workouts</title></head><body>"
                                      "<a href=\"upper.htm\">Upper</a> <a href=\"plain.htm\">Plain</a></body></html>");
        put(at("workouts/upper.htm"), readFile(fixture("workoutpages/good_upper.htm")));
        // Talks about exerciseinfo records but holds none.
        put(at("workouts/plain.htm"),
            "<html><head><title>About sheets</title></head><body>Sheets carry exerciseinfo records.</body></html>");
        put(at("recipes/index.htm"), "<html><head><title>Shared Recipes</title></head><body>Recipes</body></html>");
        // On this aerobics index page, the aerobic-mode test below expects both the template
        // download and the recipe download to be offered.
        put(at("aerobics/index.htm"),
            "<html><head><title>Forms</title></head><body><!--type~Run~--><!--RecipeList~--></body></html>");
        // The server starts only after every page has been written, and its port becomes part of
        // the exchange address.
        ASSERT_TRUE(http.start(site.path())) << http.error().toStdString();
        WriteIni("Program", "ExchangeWeb", QStringLiteral("http://127.0.0.1:%1").arg(http.port()));
    }
    void TearDown() override {
        // The printer is reached through printing::currentPrinter(), and its output file name is
        // cleared here so a later test does not print into this test's PDF path.
        printing::currentPrinter().setOutputFileName(QString());
        AppTest::TearDown();
    }

    // at() and page() name the same file, one as a path on disk and one as the URL the browser
    // requests, so put(at(x)) followed by go(b, page(x)) loads what was just written.
    QString at(const QString& path) const { return QDir(site.path()).filePath(path); }
    QUrl page(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(http.port()).arg(path)); }

    // Opens the browser from a main-window item and runs `script` while it is open.
    void browse(const char* item, std::function<void(frmBrowser*)> script) {
        // The responder must be registered before the item is triggered, because trigger() opens
        // the browser modally and returns only after the script has run and the dialog has closed.
        responders.expectModal("frmBrowser", [script](QDialog* d) {
            auto* b = static_cast<frmBrowser*>(d);
            script(b);
            d->close();
            return int(QDialog::Rejected);
        });
        frmMain::instance()->action(item)->trigger();
    }
    // An ASSERT inside this helper ends only the helper, not the calling script, so the script
    // goes on after a page that failed to settle.
    static void go(frmBrowser* b, const QUrl& url) {
        b->browser->setPageUrl(url);
        ASSERT_TRUE(settled(b->browser));
    }
    // An item is offered when its action is enabled.
    static bool offered(QAction* a) { return a->isEnabled(); }

    qint64 athlete = 0;
    QTemporaryDir site;
    LocalHttpServer http;
};

}  // namespace

TEST_F(BrowserTest, WorkoutModeOffersAWorkoutOnlyWhereThePageHoldsOne) {
    // The count taken beforehand lets the test prove that declining adds nothing and that
    // confirming adds exactly one workout.
    const qint64 workouts = MainDb.scalar("SELECT count(*) FROM workouts").toLongLong();
    browse("mnuWebWorkout", [&](frmBrowser* b) {
        EXPECT_EQ(b->windowTitle(), "Workout Exchange");
        EXPECT_TRUE(b->mnuWorkOuts->menuAction()->isVisible());
        EXPECT_FALSE(b->mnuRecipes->menuAction()->isVisible());
        EXPECT_FALSE(b->mnuAerobics->menuAction()->isVisible());
        // Nothing is offered before a page shows.
        EXPECT_FALSE(offered(b->itemDownloadWorkout));
        ASSERT_TRUE(settled(b->browser));
        EXPECT_EQ(b->browser->pageUrl(), page("workouts/index.htm"));
        EXPECT_EQ(b->windowTitle(), "Workout Exchange - Shared Workouts");
        EXPECT_FALSE(offered(b->itemDownloadWorkout));

        // A link to a workout sheet: offered. Declining the download stores nothing.
        emit b->browser->anchorClicked(QUrl("upper.htm"));
        ASSERT_TRUE(settled(b->browser));
        EXPECT_EQ(b->windowTitle(), "Workout Exchange - Verbeno - Upper");
        ASSERT_TRUE(offered(b->itemDownloadWorkout));
        EXPECT_FALSE(offered(b->itemDownloadRecipe));
        // The question holds the page's full URL, so both answers below are given to exactly this
        // text.
        const QString question = "Download the workout page " + page("workouts/upper.htm").toString() + "?";
        responders.expectMessage(question, msg::No);
        b->itemDownloadWorkout->trigger();
        EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM workouts").toLongLong(), workouts);

        // Confirmed: the workout library reads the page whole and asks again with what it holds.
        responders.expectMessage(question, msg::Yes);
        responders.expectMessage("Add the workout \"Upper\" with 3 exercise rows to your workouts?", msg::Yes);
        responders.expectModal("frmStrengthWorkouts", [](QDialog* d) {
            d->close();
            return int(QDialog::Rejected);
        });
        b->itemDownloadWorkout->trigger();
        EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM workouts WHERE Workout_Name = 'Upper'").toInt(), 1);
        EXPECT_TRUE(PassedText.isEmpty());  // a successful import empties it

        // The word alone is no marker.
        go(b, page("workouts/plain.htm"));
        EXPECT_EQ(b->windowTitle(), "Workout Exchange - About sheets");
        EXPECT_FALSE(offered(b->itemDownloadWorkout));

        // A missing page: nothing offered, the caption has no title.
        go(b, page("workouts/upper.htm"));
        EXPECT_TRUE(offered(b->itemDownloadWorkout));
        go(b, page("workouts/missing.htm"));
        // The server answers the missing page with a failure, so the view ends in Failed and the
        // caption keeps its prefix with an empty title.
        EXPECT_EQ(b->browser->status(), browser::PageView::Status::Failed);
        EXPECT_FALSE(offered(b->itemDownloadWorkout));
        EXPECT_EQ(b->windowTitle(), "Workout Exchange - ");
    });
    // Checked after the browser has closed, when the only import that was confirmed has added its
    // one workout.
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM workouts").toLongLong(), workouts + 1);
    // The server records the path of every request it received during the test.
    const QStringList asked = http.requests();
    EXPECT_TRUE(asked.contains("/workouts/index.htm"));
    EXPECT_TRUE(asked.contains("/workouts/missing.htm"));
}

TEST_F(BrowserTest, AWorkoutPageOverTheReadersLimitIsRefusedBeforeAnyQuestion) {
    QByteArray big = readFile(fixture("workoutpages/good_upper.htm"));
    // More than 1 MB of padding is inserted as an HTML comment before </body>, so the page still
    // carries its workout and is offered, but the download is refused with the size message before
    // any question is asked.
    big.insert(big.indexOf("</body>"), "<!-- padding " + QByteArray(1024 * 1024, 'x') + " -->");
    put(at("workouts/big.htm"), big);
    browse("mnuWebWorkout", [&](frmBrowser* b) {
        ASSERT_TRUE(settled(b->browser));
        go(b, page("workouts/big.htm"));
        ASSERT_TRUE(offered(b->itemDownloadWorkout));
        responders.expectMessage("This page is larger than 1 MB and cannot be added.");
        b->itemDownloadWorkout->trigger();
    });
}

TEST_F(BrowserTest, TheAthletesProxyCarriesTheFirstRequest) {
    // The default exchange site does not exist: only the proxy can answer it.
    WriteIni("Program", "ExchangeWeb", "");
    LocalHttpServer proxy;
    ASSERT_TRUE(proxy.start(site.path())) << proxy.error().toStdString();
    // The proxy serves the same site folder, so it can answer requests for the default exchange
    // host; the row stores its address and port for Ann with proxy type 1.
    MainDb.exec("INSERT INTO web (User_ID, proxyType, server, Port, \"user\", pswd) VALUES (?, 1, ?, ?, '', '')",
                {QString::number(athlete), QStringLiteral("127.0.0.1\t\t"), QStringLiteral("%1\t\t").arg(proxy.port())});
    browse("mnuWebWorkout", [&](frmBrowser* b) {
        ASSERT_TRUE(settled(b->browser));
        EXPECT_EQ(b->browser->status(), browser::PageView::Status::Loaded) << b->browser->errorText().toStdString();
        EXPECT_EQ(b->windowTitle(), "Workout Exchange - Shared Workouts");
    });
    const QStringList asked = proxy.requests();
    ASSERT_FALSE(asked.isEmpty());
    // A request sent through a proxy names the full URL, so the first recorded request shows that
    // the default host's index page was requested through the proxy from the start.
    EXPECT_EQ(asked.first(), "http://www.verbeno.example/workouts/index.htm");
}

TEST_F(BrowserTest, OtherModesTheirCaptionsAndAnUnknownWord) {
    // Both items are hidden, but they still open the browser in their mode.
    ASSERT_FALSE(frmMain::instance()->action("mnuWebAerobics")->isVisible());
    browse("mnuWebAerobics", [&](frmBrowser* b) {
        // The caption set on opening differs from the one the loaded page gives it, so the two
        // checks show both stages.
        EXPECT_EQ(b->windowTitle(), "Exercise/Sports Exchange");
        EXPECT_TRUE(b->mnuAerobics->menuAction()->isVisible());
        ASSERT_TRUE(settled(b->browser));
        EXPECT_EQ(b->windowTitle(), "Aerobic/Sports Forms Exchange - Forms");
        EXPECT_TRUE(offered(b->itemDownloadTemplate));
        EXPECT_TRUE(offered(b->itemDownloadRecipe));
        // Downloading a template shows only this message.
        responders.expectMessage("cannot be added from the exchange yet");
        b->itemDownloadTemplate->trigger();
    });
    EXPECT_EQ(PassedText, "aerobic");  // the mode word stays
    browse("mnuWebRecipes", [&](frmBrowser* b) {
        EXPECT_EQ(b->windowTitle(), "Recipe Exchange");
        EXPECT_TRUE(b->mnuRecipes->menuAction()->isVisible());
        ASSERT_TRUE(settled(b->browser));
        EXPECT_EQ(b->windowTitle(), "Recipe Exchange - Shared Recipes");
        EXPECT_FALSE(offered(b->itemDownloadRecipe));
    });

    // A mode word the browser does not know gives the generic caption, no menus and an empty view,
    // and no page is requested.
    PassedText = "videos";
    responders.expectModal("frmBrowser", [](QDialog* d) {
        auto* b = static_cast<frmBrowser*>(d);
        EXPECT_EQ(b->windowTitle(), "Verbeno Browser");
        EXPECT_EQ(b->browser->status(), browser::PageView::Status::Empty);
        for (QMenu* m : {b->mnuRecipes, b->mnuAerobics, b->mnuWorkOuts}) EXPECT_FALSE(m->menuAction()->isVisible());
        d->close();
        return int(QDialog::Rejected);
    });
    ShowBrowser();
    // The server's log shows that no index page was asked for under the unknown word.
    EXPECT_FALSE(http.requests().contains("/videos/index.htm"));
}

TEST_F(BrowserTest, PrintHeadsEveryPageWithItsNumberAndTitleAndSaysWhenItFailed) {
    QByteArray lines;
    // Two hundred paragraphs make the page long enough to print on several pages, so the header is
    // checked on more than one.
    for (int i = 0; i < 200; ++i) lines += "<p>Set " + QByteArray::number(i) + " of the long workout</p>";
    put(at("workouts/long.htm"), "<html><head><title>Long Day</title></head><body>" + lines + "</body></html>");
    const QString pdf = file("printed.pdf");
    browse("mnuWebWorkout", [&](frmBrowser* b) {
        ASSERT_TRUE(settled(b->browser));
        go(b, page("workouts/long.htm"));
        // Output goes to a PDF file so the printed text can be read back with pdftotext
        // afterwards.
        printing::currentPrinter().setOutputFormat(QPrinter::PdfFormat);
        printing::currentPrinter().setOutputFileName(pdf);
        responders.expectMessage("Report printed");
        b->itemPRint->trigger();
        // A printer that cannot start the document: the print was abandoned and says so.
        printing::currentPrinter().setOutputFileName(file("no/such/folder/printed.pdf"));
        // The message is expected to begin with this text when the printer cannot open its output
        // in a folder that does not exist.
        responders.expectMessage("The page was not printed: ");
        b->itemPRint->trigger();
    });
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The check needs pdftotext on the PATH and fails with a hint when it is missing.
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext missing: run scripts/setup.sh (poppler-utils)";
    QProcess p;
    p.start(pdftotext, {pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so counting them gives the number of pages.
    const int pages = text.count("\f");
    ASSERT_GE(pages, 2);
    for (int i = 1; i <= pages; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2 - Long Day").arg(i).arg(pages))) << i;
}

namespace {

class RecipeRoundTrip : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        // The FTP server's root is the site's recipes folder, so an upload lands where the HTTP
        // server then serves it, under recipes/.
        ftp.addUser("anonymous@exchange.example", "athlete@example.com");
        ASSERT_TRUE(ftp.start(at("recipes"))) << ftp.error().toStdString();
        // The exchange settings are pointed at the local FTP server's port, with the email set to
        // the password given to its user.
        ExchangeSettings s = ReadExchangeSettings();
        s.host = "127.0.0.1";
        s.port = ftp.port();
        s.email = "athlete@example.com";
        WriteExchangeSettings(s);
    }
    LocalFtpServer ftp;
};

}  // namespace

TEST_F(RecipeRoundTrip, APrintedRecipeIsSentAndComesBackFromTheExchange) {
    // A recipe as the recipe book makes it.
    frmRecipe* book = frmRecipe::instance();
    // The recipe is filed under "Side Dishes", which is what the download question names later.
    SelectListItem(book->cboCategory, QStringLiteral("Side Dishes"));
    // frmMealSave gives the new recipe its name, and the recipe book confirms with "Recipe Added."
    responders.expectModal("frmMealSave", [](QDialog* d) {
        d->findChild<QLineEdit*>("txtMealName")->setText("Ann's Greens");
        d->findChild<QPushButton*>("cmdAdd")->click();
        return int(QDialog::Accepted);
    });
    responders.expectMessage("Recipe Added.");
    book->cmdClear->click();
    // addFood searches the library, takes the first hit and adds it through the ingredient dialog
    // with the given amount and measure.
    const auto addFood = [&](const QString& search, const QString& amount, const QString& measure) {
        book->txtSearch->setText(search);
        book->cmdQuickFind->click();
        book->FoodList->setListIndex(0);
        responders.expectModal("frmRecipeIngredient", [=](QDialog* d) {
            auto* e = static_cast<frmRecipeIngredient*>(d);
            e->txtAmount->setText(amount);
            SelectListItem(e->cboMeasure, measure);
            e->cmdAdd->click();
            return int(QDialog::Accepted);
        });
        book->cmdAdd->click();
    };
    addFood("Kale, raw", "2", "cup");
    addFood("Olive oil", "2", "tsp");
    book->txtYield->setValue(3);
    book->txtInstructions->setPlainText("Wash.\n\nToss with the oil.");
    responders.expectMessage("Recipe Saved.");
    book->cmdSaveRecipe->click();
    // The recipe's food row is kept so that, after it comes back from the exchange, every column
    // but the first can be compared.
    const db::Rows before = MainDb.select("SELECT * FROM foods WHERE Name = 'Ann''s Greens'");
    ASSERT_EQ(before.size(), 1);

    // Printed, then sent with the viewer's upload.
    responders.expectModal("frmWebView", [](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    book->cmdPreviewRecipe->click();
    // The preview writes the recipe page to ReportFileName in the test folder, and those bytes are
    // what the upload must deliver.
    const QByteArray printed = readFile(file(ReportFileName));
    responders.expectMessage("Thank you for your submission.");
    responders.expectModal("frmWebView", [](QDialog* d) {
        static_cast<frmWebView*>(d)->cmdSend->click();
        d->close();
        return int(QDialog::Rejected);
    });
    // The viewer's send button uploads the page; the file on the exchange is named after the
    // recipe and must match the preview byte for byte.
    ShowPageModal(ReportFileName, true);
    EXPECT_EQ(readFile(at("recipes/Ann's Greens.htm")), printed);

    // While the recipe book has it, the download is refused.
    const QUrl shared = page("recipes/Ann's Greens.htm");
    browse("mnuWebRecipes", [&](frmBrowser* b) {
        ASSERT_TRUE(settled(b->browser));
        go(b, shared);
        ASSERT_TRUE(offered(b->itemDownloadRecipe));
        // The download is refused by name while a recipe of that name is still in the book, and
        // the message says that nothing was added.
        responders.expectMessage("Your recipe book already has a recipe named \"Ann's Greens\". Nothing was added.");
        b->itemDownloadRecipe->trigger();
    });

    // Deleted here, it comes back whole from the exchange after the athlete agrees.
    responders.expectMessage("Delete Recipe?", msg::Yes);
    responders.expectMessage("Recipe Deleted.");
    book->cmdDeleteRecipe->click();
    book->close();
    browse("mnuWebRecipes", [&](frmBrowser* b) {
        ASSERT_TRUE(settled(b->browser));
        go(b, shared);
        EXPECT_EQ(b->windowTitle(), "Recipe Exchange - Ann's Greens");
        // The confirmation names the page's full URL and the category the recipe will go into.
        responders.expectMessage("Add the recipe \"Ann's Greens\" from " + shared.toDisplayString() +
                                     " to your recipe book under \"Side Dishes\"?",
                                 msg::Yes);
        responders.expectMessage("Recipe Added.");
        b->itemDownloadRecipe->trigger();
    });
    const db::Rows title = MainDb.select("SELECT recipe_id, Category, yield, Instructions FROM recipe_titles "
                                         "WHERE Recipe_name = 'Ann''s Greens'");
    ASSERT_EQ(title.size(), 1);
    // The re-added recipe keeps the category, the yield of 3, and instructions whose "\n" line
    // breaks come back as "\r\n".
    EXPECT_EQ(title.first().integer(1), 42);
    EXPECT_EQ(title.first().number(2), 3);
    EXPECT_EQ(title.first().text(3), "Wash.\r\n\r\nToss with the oil.");
    QStringList items;
    for (const meals::Ingredient& i : meals::loadIngredients(MainDb, title.first().integer(0)))
        items << meals::ingredientLine(i);
    // Each ingredient line reads as amount and measure, a tab, the food name and a trailing tab.
    EXPECT_EQ(items, QStringList({"2 cup\tKale, raw\t", "2 tsp\tOlive oil\t"}));
    const db::Rows after = MainDb.select("SELECT * FROM foods WHERE Name = 'Ann''s Greens'");
    ASSERT_EQ(after.size(), 1);
    // Column 0 is skipped, and every other column of the food row must match its value from before
    // the round trip.
    for (int c = 1; c < after.columnCount(); ++c)
        EXPECT_EQ(after.first().value(c), before.first().value(c)) << after.columnNames()[c].toStdString();

    // A page that is not a recipe offers nothing.
    browse("mnuWebRecipes", [&](frmBrowser* b) {
        ASSERT_TRUE(settled(b->browser));
        EXPECT_FALSE(offered(b->itemDownloadRecipe));
    });
}
