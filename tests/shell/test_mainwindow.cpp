/*
 * Drives the main window through its menus, toolbar, stored window settings, sign-out and database
 * backup. It checks the results through the ini file, the loaded planner and the messages the
 * harness records. Each test starts from AppTest's fresh program folder. Tests that need an
 * athlete call signInFirst, so the planner is loaded. Modal windows, file dialogs and message
 * boxes are answered from queues filled beforehand through responders, so those calls must come in
 * the order the code under test raises them.
 */
#include "shell/application.h"
#include "shell/backup.h"
#include "base/forms.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "platform/printing/printing.h"
#include "harness.h"
#include "planner/frmSched2.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/tabs/tabstrip.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {
// Fixture for the main-window tests; the backup tests build on it through BackupTest.
class MainWindowTest : public AppTest {
protected:
    // Goes through frmMain::instance() on every call, so a test sees the window that is current
    // even after FormSlot<frmMain>::unload() has replaced it.
    frmMain* main() { return frmMain::instance(); }
    // Adds an athlete before clicking Command1 on the sign-in window, so there is someone to sign
    // in. The tests that call this expect the planner to be loaded afterwards.
    void signInFirst() {
        addAthlete("Ann");
        frmOpen::instance()->Command1->click();
    }
};
}  // namespace

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndHiddenItemsStayHidden) {
    // Each pair is an action's object name and the caption it must carry; the ampersand marks the
    // mnemonic letter in Qt's convention. The names are looked up as they stand, even where they
    // do not match the caption.
    const std::pair<const char*, const char*> items[] = {
        {"itemOpen", "&Open..."}, {"itemClose", "&Sign out"}, {"itemPrintSetup", "Printer &Setup..."},
        {"itmBackupDatabase", "&Backup Database..."}, {"itmColLightGrey", "Dark Blue"},
        {"itmColBurgundy", "Steel Blue"}, {"itemExit", "E&xit"}, {"itmDailyNutrition", "&Daily Nutrition..."},
        {"itemFoods", "F&oods Library..."}, {"itemExcercises", "&Exercise Library..."},
        {"mnuWebWorkout", "Workout Exchange on the &Internet..."}, {"itmDataExport", "&Export.."},
        {"itemPreferences", "&Information..."}, {"itemhelpAbout", "&About..."},
        {"itmhelpFormulas", "&Using Formulas..."}, {"itemTerms", "&Terms of Use..."}, {"itmDay_4", "Thrusday"},
        {"itmCopy", "&Copy"}};
    for (const auto& [name, caption] : items) {
        QAction* a = main()->action(name);
        // ASSERT rather than EXPECT, so a missing action ends the test before text() is called on
        // a null pointer.
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), caption) << name;
    }
    // These actions exist but must stay invisible; itemOpen is in both lists, so it keeps its
    // caption while hidden.
    for (const char* hidden : {"itemOpen", "itmImportSchedule", "itmExportCalendar", "mnuWebRecipes",
                               "mnuWebAerobics", "itmDataImport", "itmTeams", "itemAssociateAthlete"})
        EXPECT_FALSE(main()->action(hidden)->isVisible()) << hidden;
    // With no one signed in yet, Sign out starts disabled.
    EXPECT_FALSE(main()->action("itemClose")->isEnabled());
    QStringList bar;
    // Collects the top-level menu captions in menu-bar order, so both the captions and their order
    // are compared.
    for (QAction* a : main()->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Nutrition", "&Strength Training", "&Exercise/Sports", "&Data Link",
                                "A&thlete", "&Help"}));

    // Pairs of toolbar index and caption. The indexes are not in order and have gaps; only the
    // listed ones are checked.
    const std::pair<int, const char*> buttons[] = {{0, "Appt"},  {3, "Log"},    {1, "Strength"}, {2, "Exercise"},
                                                   {6, "Sports"}, {4, "Nutrition"}, {5, "Wellness"},
                                                   {7, "Weigh In"}, {9, "Totals"}, {14, "Shop"}, {12, "Calc"},
                                                   {20, "Single"}, {21, "Multi"}};
    for (const auto& [index, caption] : buttons) {
        ASSERT_NE(main()->toolButton(index), nullptr) << index;
        EXPECT_EQ(main()->toolButton(index)->text(), caption);
    }
    // Button 9's tooltip differs from its caption.
    EXPECT_EQ(main()->toolButton(9)->toolTip(), "Daily Summary");
    EXPECT_FALSE(main()->Picture1->isVisible());
}

// With no stored Window keys, the first start opens maximised in the default colour. Closing the
// window then writes all five Window keys, with State "2" for maximised.
TEST_F(MainWindowTest, FirstStartIsMaximisedBlueAndClosingWritesEveryWindowKey) {
    EXPECT_EQ(FormBackColor, 10841658);
    EXPECT_TRUE(main()->windowState() & Qt::WindowMaximized);
    main()->close();
    // The harness counts end-of-program requests; closing the main window must make exactly one.
    EXPECT_EQ(responders.endProgramCalls(), 1);
    for (const char* key : {"State", "Left", "Top", "Height", "Width"}) EXPECT_NE(ReadIni("Window", key), "") << key;
    EXPECT_EQ(ReadIni("Window", "State"), "2");
    // Reads the raw file rather than through ReadIni, to check how the value is written: a space
    // before a positive number and a CRLF line ending. In the theme test, the negative value has
    // its minus sign in that place instead.
    EXPECT_TRUE(readFile(file("olmanda.ini")).contains("Color= 10841658\r\n"));
}

TEST_F(MainWindowTest, StoredStateAndThemeAreRestored) {
    struct Case {
        const char* state;
        const char* height;
        const char* width;
        const char* color;
        bool maximised;
        int expectedHeight, expectedWidth;
        qint64 expectedColor;
    };
    // First case: a stored 3000 high by 4000 wide comes back as 6000 by 5000, and " 721814" with
    // its leading space still parses. Second: large sizes and a negative colour are kept as
    // stored. Third and fourth: State "1" or empty gives a maximised window, and a colour of "0"
    // or "abc" falls back to the default. The expected size is unused when maximised.
    const Case cases[] = {
        {"0", "3000", "4000", " 721814", false, 6000, 5000, 721814},
        {"0", "9000", "12000", "-2147483647", false, 9000, 12000, -2147483647},
        {"1", "9000", "12000", "0", true, 0, 0, 10841658},
        {"", "9000", "12000", "abc", true, 0, 0, 10841658},
    };
    for (const Case& c : cases) {
        WriteIni("Window", "State", c.state);
        WriteIni("Window", "Left", "1500");
        WriteIni("Window", "Top", "750");
        WriteIni("Window", "Height", c.height);
        WriteIni("Window", "Width", c.width);
        WriteIni("Window", "Color", c.color);
        // Unloading makes the next main() build a new window, which reads the keys just written.
        FormSlot<frmMain>::unload();
        frmMain* m = main();
        EXPECT_EQ(bool(m->windowState() & Qt::WindowMaximized), c.maximised) << c.state;
        EXPECT_EQ(FormBackColor, c.expectedColor) << c.color;
        if (!c.maximised) {
            // Stored values are in twips and are divided by 15 for pixels. Left 1500 gives x 100
            // and Top 750 gives y 50; in the first case width 5000 gives 333 (integer division)
            // and height 6000 gives 400.
            EXPECT_EQ(m->geometry(), QRect(100, 50, c.expectedWidth / 15, c.expectedHeight / 15));
        }
    }
    EXPECT_EQ(oleColor(-2147483647), QColor(0, 78, 152));  // the desktop colour of this system
    // 721814 is 0x0B0396: the lowest byte gives red 150, the next green 3 and the highest blue 11.
    EXPECT_EQ(oleColor(721814), QColor(150, 3, 11));
}

// A theme item writes its colour to the ini file as soon as it is chosen. Exit ends the program
// without writing the window keys, so State stays empty.
TEST_F(MainWindowTest, ChoosingAThemeWritesItAtOnceAndExitSavesNothingElse) {
    main()->action("itmColPurple")->trigger();
    EXPECT_EQ(FormBackColor, 8671054);
    EXPECT_EQ(ReadIni("Window", "Color"), "8671054");
    main()->action("itmColLightGrey")->trigger();
    // The light grey item stores the system-colour value -2147483647, which oleColor maps to the
    // desktop colour.
    EXPECT_TRUE(readFile(file("olmanda.ini")).contains("Color=-2147483647\r\n"));
    main()->action("itemExit")->trigger();
    EXPECT_EQ(responders.endProgramCalls(), 1);
    EXPECT_EQ(ReadIni("Window", "State"), "");
}

TEST_F(MainWindowTest, SignOutReturnsToTheSignInWindowAndBack) {
    signInFirst();
    // Enabled directly because QAction::trigger does nothing on a disabled action.
    main()->action("itemClose")->setEnabled(true);
    ASSERT_TRUE(frmSched2::isLoaded());
    // Selects tab 3 so the saved Program/Tab value can be told apart from a default.
    frmSched2::loadedPlanner()->selectTab(3);
    // The responder runs while the sign-in window is up, after sign-out has reset the title,
    // hidden Picture1, disabled Sign out and unloaded the planner. Clicking Command1 there signs
    // the same athlete back in.
    responders.expectModal("frmOpen", [this](QDialog* d) {
        EXPECT_EQ(main()->windowTitle(), "Verbeno");
        EXPECT_FALSE(main()->Picture1->isVisible());
        EXPECT_FALSE(main()->action("itemClose")->isEnabled());
        EXPECT_FALSE(frmSched2::isLoaded());
        static_cast<frmOpen*>(d)->Command1->click();
        return int(QDialog::Accepted);
    });
    main()->action("itemClose")->trigger();
    EXPECT_EQ(ReadIni("Program", "Tab"), "3");  // the planner saved its tab as it closed
    EXPECT_TRUE(main()->action("itemClose")->isEnabled());
    // After signing in, the athlete's name is appended to the title after " - ".
    EXPECT_EQ(main()->windowTitle(), "Verbeno - Ann");
    EXPECT_TRUE(frmSched2::isLoaded());
}

TEST_F(MainWindowTest, ToolbarSwitchesPlannerTabsAndCalendarLayoutAndClearsEntryKey) {
    signInFirst();
    frmSched2* planner = frmSched2::loadedPlanner();
    // Pairs of toolbar button index and the planner tab it selects; buttons 2 and 6 both select
    // tab 3.
    const std::pair<int, int> tabs[] = {{1, 2}, {2, 3}, {3, 4}, {6, 3}};
    for (const auto& [button, tab] : tabs) {
        // Set to a non-empty value before every click, so each click is seen to clear it.
        EntryKey = "12";
        main()->toolButton(button)->click();
        EXPECT_EQ(planner->Tab1->selectedTab(), tab) << "button " << button;
        EXPECT_EQ(EntryKey, "");
    }
    // Leaves the maximised state and sets a fixed size, so the screenshot always has the same
    // size.
    main()->showNormal();
    main()->resize(1000, 700);
    saveShot(main(), "frmMain");
    // Button 21 ("Multi") sets calendar layout 3, and button 20 ("Single") sets it back to 0.
    main()->toolButton(21)->click();
    EXPECT_EQ(planner->calendarLayout(), 3);
    main()->toolButton(20)->click();
    EXPECT_EQ(planner->calendarLayout(), 0);
}

TEST_F(MainWindowTest, FirstDayOfWeekIsStoredAndApplied) {
    signInFirst();
    main()->action("itmDay_4")->trigger();
    EXPECT_EQ(ReadIni("Program", "FirstDay"), "4");
    // Qt's DayOfWeek counts from Monday as 1, which is why the stored "4" and the calendar's 4
    // agree.
    EXPECT_EQ(frmSched2::loadedPlanner()->CalView->firstDayOfWeek(), 4);  // Thursday
}

namespace {
// Adds backupTo for the backup tests. The chosen path is queued for the save dialog before the
// menu item is triggered, since the dialog takes its answer from that queue.
class BackupTest : public MainWindowTest {
protected:
    void backupTo(const QString& path) {
        responders.expectFile(path);
        main()->action("itmBackupDatabase")->trigger();
    }
};
}  // namespace

TEST_F(BackupTest, CopiesBothFilesAndKeepsWorking) {
    const qint64 id = addAthlete("Ann");
    QTemporaryDir target;
    responders.expectMessage("Backup Complete.");
    backupTo(target.filePath("old.mdb"));
    db::Database lib = db::Database::open(target.filePath("old.mdb"), "plumbago");
    db::Database user = db::Database::open(target.filePath("verbenouser.mdb"), "plumbago");
    EXPECT_EQ(user.scalar("SELECT Name FROM User_Info WHERE User_ID = ?", {id}).toString(), "Ann");
    EXPECT_EQ(lib.scalar("SELECT count(*) FROM Nutrients").toInt(), 37);
    // The live user database must stay open and writable after the copy.
    EXPECT_TRUE(UserDb.isOpen());
    UserDb.exec("INSERT INTO User_Info (Name) VALUES ('After')");
    // QDir::Hidden is included so that any hidden temporary file left behind would also be listed.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.mdb", "verbenouser.mdb"}));
}

// An existing user copy in the target folder raises the overwrite question. No cancels and leaves
// everything as it was; Yes replaces it.
TEST_F(BackupTest, ExistingCopyIsReplacedOnlyOnYes) {
    QTemporaryDir target;
    QFile marker(target.filePath("verbenouser.mdb"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("old copy");
    marker.close();
    responders.expectMessage("The Verbeno database already exists in this directory.  Do you wish to overwrite it?",
                             msg::No);
    responders.expectMessage("Backup Operation Cancelled");
    backupTo(target.filePath("verbeno.mdb"));
    EXPECT_EQ(readFile(target.filePath("verbenouser.mdb")), "old copy");
    EXPECT_FALSE(QFile::exists(target.filePath("verbeno.mdb")));

    // Only part of the text is given here, so an expected message can be matched by a piece of it.
    responders.expectMessage("already exists", msg::Yes);
    responders.expectMessage("Backup Complete.");
    backupTo(target.filePath("verbeno.mdb"));
    // The marker text has been replaced by a real database, which now opens.
    EXPECT_NO_THROW(db::Database::open(target.filePath("verbenouser.mdb"), "plumbago"));
}

TEST_F(BackupTest, LiveFilesAndTheirFoldersAreRefusedAndCancelDoesNothing) {
    // An empty path stands for a cancelled file dialog; no message is queued, so none may appear.
    responders.expectFile("");
    main()->action("itmBackupDatabase")->trigger();
    const QByteArray before = readFile(file("verbeno.mdb"));
    // Three paths are refused: the live library itself, another name in the live folder, and a
    // path that reaches the live file through "./x/../". So the check works on resolved paths, not
    // on the text.
    for (const QString& path : {file("verbeno.mdb"), file("copy.mdb"), QDir(folder()).filePath("./x/../verbeno.mdb")}) {
        responders.expectMessage("Please select another directory.");
        backupTo(path);
    }
    // The refusals must leave the live library byte for byte unchanged.
    EXPECT_EQ(readFile(file("verbeno.mdb")), before);
    QTemporaryDir target;
    responders.expectMessage("Please select another directory.");
    backupTo(target.filePath("verbenouser.mdb"));  // the library copy would land on the user copy
}

TEST_F(BackupTest, FailureIsReportedAsFailure) {
    responders.expectMessage("Problem backing up database. ");
    // A path below /proc cannot be written, so the backup fails.
    backupTo("/proc/verbeno-not-writable/verbeno.mdb");
    // Checks every recorded message, so a success report after the failure would also be caught.
    for (const auto& m : responders.messages()) EXPECT_NE(m.text, "Backup Complete.");
}

TEST_F(MainWindowTest, HelpPagesOpenInTheViewerAndPrinterSetupCancelsQuietly) {
    for (const char* page : {"helpfile.htm", "glossary.htm", "measuring.htm", "formulas.htm"})
        EXPECT_TRUE(QFile::exists(file(page))) << page << " is shipped into the program folder";
    const std::pair<const char*, const char*> modal[] = {
        {"itmhelpglos", "glossary.htm"}, {"itmhelpMeasure", "measuring.htm"}, {"itmhelpFormulas", "formulas.htm"}};
    for (const auto& [item, page] : modal) {
        // Each of these items opens the viewer modally. During the call, ModalCall is set and
        // ReportFileName names the page; after the viewer closes, ModalCall is cleared again.
        responders.expectModal("frmWebView", [page = QString(page)](QDialog* d) {
            EXPECT_TRUE(ModalCall);
            EXPECT_EQ(ReportFileName, page);
            d->close();
            return int(QDialog::Rejected);
        });
        main()->action(item)->trigger();
        EXPECT_FALSE(ModalCall) << item;
    }
    main()->action("itemHelpContents")->trigger();  // beside the main window, returns at once
    EXPECT_EQ(ReportFileName, "helpfile.htm");

    // The responder answers the printer dialog as if cancelled. Nothing is expected from the menu
    // item then: no message is queued. The responder is cleared so it does not carry into later
    // tests.
    printing::setPrinterDialogResponder([](QPrinter&) { return false; });
    main()->action("itemPrintSetup")->trigger();
    printing::clearPrinterDialogResponder();
}

TEST_F(MainWindowTest, AnErrorNoHandlerCaughtIsShownNotFatal) {
    responders.expectMessage("This action could not be finished: no such table: nowhere");
    // RunReportingErrors catches the error from the failing select. It shows it with the prefix
    // and the database's own text, and returns false.
    EXPECT_FALSE(RunReportingErrors([] {
        UserDb.select("SELECT * FROM nowhere");
        return true;
    }));
    // A function that succeeds passes its true through, and no second message appears.
    EXPECT_TRUE(RunReportingErrors([] { return true; }));
    EXPECT_EQ(responders.messages().size(), 1u);
}

TEST_F(BackupTest, AFailedSecondCopyLeavesTheEarlierBackupWhole) {
    QTemporaryDir target;
    responders.expectMessage("Backup Complete.");
    backupTo(target.filePath("verbeno.mdb"));
    const QByteArray earlierLibrary = readFile(target.filePath("verbeno.mdb"));
    const QByteArray earlierUser = readFile(target.filePath("verbenouser.mdb"));
    // Changes the library, so a new library copy would differ from the earlier one. Matching bytes
    // below then show that the earlier file was not replaced.
    MainDb.exec("INSERT INTO muscle_groups (\"Group\") VALUES ('Neck')");
    // With the user database closed, its copy fails after the overwrite has already been agreed
    // to.
    UserDb.close();  // the user database cannot be copied now
    responders.expectMessage("already exists", msg::Yes);
    responders.expectMessage("Problem backing up database. ");
    backupTo(target.filePath("verbeno.mdb"));
    EXPECT_EQ(readFile(target.filePath("verbeno.mdb")), earlierLibrary);
    EXPECT_EQ(readFile(target.filePath("verbenouser.mdb")), earlierUser);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"verbeno.mdb", "verbenouser.mdb"}));  // and nothing half made beside them
}
