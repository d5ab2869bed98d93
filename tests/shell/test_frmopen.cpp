/*
 * Tests the sign-in window frmOpen: listing athletes from the user database, the drawn banner,
 * reporting databases that fail to open, the start path where databases open in the background,
 * locating a database in another folder, and how a user close differs from an unload by code. Each
 * test gets the window through frmOpen::instance() against databases the fixture prepared.
 * responders supplies queued answers to file pickers, messages and modal dialogs and counts
 * endProgram calls. Tests that break the databases close MainDb and UserDb or set a wrong
 * DbPassword in the ini, then write "plumbago" back so later opens succeed.
 */
#include "base/databases.h"
#include "base/forms.h"
#include "shell/frmMain.h"
#include "shell/banner.h"
#include "shell/frmOpen.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/lists/combobox.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Adds nothing to AppTest; the name only groups these tests.
class SignInTest : public AppTest {};

// Collects the listed texts in list order, so tests compare order and content in one check.
QStringList entries(lists::ComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->listCount(); ++i) out << c->list(i);
    return out;
}
}  // namespace

TEST_F(SignInTest, EmptyListDisablesOkButKeepsNewAndDelete) {
    frmOpen* f = frmOpen::instance();
    EXPECT_EQ(f->windowTitle(), "Sign In");
    EXPECT_EQ(f->lblVersion->text(), "Version 1    December 14, 2026");
    EXPECT_EQ(f->Combo1->listCount(), 0);
    // With no athletes OK is off, while the other three buttons stay usable.
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(f->command4->isEnabled());
    EXPECT_TRUE(f->command3->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_EQ(f->Command5->toolTip(), "(Optional) Select your database location if you are on a lan.");
}

TEST_F(SignInTest, TheBannerDrawnAheadOnAThreadIsTheSamePicture) {
    const QImage drawnHere = drawnBanner(QSize(475, 165));
    // The drawing has the name in white on the blue.
    EXPECT_GT(drawnHere.pixelColor(5, 5).blue(), drawnHere.pixelColor(5, 5).red());
    // Searches a rectangle of the banner for one pure white pixel, evidence of the name drawn in
    // white.
    bool white = false;
    for (int x = 22; x < 200 && !white; ++x)
        for (int y = 14; y < 78 && !white; ++y) white = drawnHere.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white);

    // After preparing ahead, the window's picture has the label's size and equals a fresh drawing
    // at that size once both share one pixel format.
    frmOpen::prepareBanner();
    frmOpen* f = frmOpen::instance();
    EXPECT_EQ(f->Picture1->pixmap().size(), f->Picture1->size());
    EXPECT_EQ(f->Picture1->pixmap().toImage(), drawnBanner(f->Picture1->size()).convertToFormat(
                                                   f->Picture1->pixmap().toImage().format()));
    // One drawn ahead for another size is not taken.
    PrepareDrawnBanner(QSize(100, 40));
    // Although a 100x40 drawing was prepared last, a 475x165 request still equals the drawing made
    // here, so a size mismatch is not used.
    EXPECT_EQ(productBanner(QSize(475, 165), ":/pictures/none.png").toImage(),
              drawnHere.convertToFormat(productBanner(QSize(475, 165), ":/none.png").toImage().format()));
}

TEST_F(SignInTest, AthletesAreListedByNameWithTheFirstSelected) {
    const qint64 zoe = addAthlete("Zoe");
    const qint64 oneil = addAthlete("O'Neil");
    addAthlete("anna");
    frmOpen* f = frmOpen::instance();
    // Order ignores case: "anna" comes before "O'Neil" and "Zoe"; the apostrophe in a name is kept
    // as typed.
    EXPECT_EQ(entries(f->Combo1), QStringList({"anna", "O'Neil", "Zoe"}));
    EXPECT_EQ(f->Combo1->listIndex(), 0);
    // Each entry carries its athlete id as item data, which is what signing in needs.
    EXPECT_EQ(f->Combo1->itemData(1), oneil);
    EXPECT_EQ(f->Combo1->itemData(2), zoe);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->command3->isEnabled());
    f->show();
    saveShot(f, "frmOpen");
}

TEST_F(SignInTest, AnUnreadableDatabaseIsReportedOnceWithItsFileAndReason) {
    struct Case {
        const char* fault;
        std::function<void(const QDir&)> make;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"wrong key", [](const QDir&) { WriteIni("Program", "DbPassword", "wrong"); }, "verbeno.mdb",
         "is not a database"},
        {"malformed file",
         [](const QDir& home) {
             // Replaces the user file with 8192 bytes of 'x', which cannot open as a database.
             QFile f(home.filePath("verbenouser.mdb"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(8192, 'x'));
         },
         "verbenouser.mdb", "is not a database"},
        {"missing file", [](const QDir& home) { QFile::remove(home.filePath("verbenouser.mdb")); }, "verbenouser.mdb",
         "file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case closes both databases and rebuilds the program folder before applying its own
        // fault.
        MainDb.close();
        UserDb.close();
        PrepareProgramFolder();
        c.make(QDir(folder()));
        const size_t before = responders.messages().size();
        responders.expectMessage("Unable to open database, please check your installation.");
        frmOpen* f = frmOpen::instance();
        // Counting from before shows the fault produced exactly one message, not none and not one
        // per failed open.
        ASSERT_EQ(responders.messages().size(), before + 1) << "the fault was reported more than once, or never";
        const auto& m = responders.messages().back();
        EXPECT_EQ(m.title, "Message");
        // The message names the failing file by full path and the reason the open gave.
        EXPECT_TRUE(m.text.contains(file(c.file))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(c.reason)) << m.text.toStdString();
        EXPECT_EQ(f->Combo1->listCount(), 0);
        EXPECT_FALSE(f->Command1->isEnabled());
        EXPECT_TRUE(f->Command5->isEnabled());
        // Deleting the window lets the next case build a fresh one; the key is restored and both
        // files removed before the next rebuild.
        delete f;
        WriteIni("Program", "DbPassword", "plumbago");
        QFile::remove(file("verbeno.mdb"));
        QFile::remove(file("verbenouser.mdb"));
    }
}

// At the start the keys are still being derived when the window is built: it
// shows at once and lists the athletes when they are there. A click that comes
// before waits for them and acts as on the listed window; a fault is reported
// once, after the window is up.
TEST_F(SignInTest, AtTheStartTheAthletesFollowTheWindowAndAnEarlyClickWaitsForThem) {
    addAthlete("Zoe");
    addAthlete("anna");
    // Mirrors the start: databases close, opening begins in the background, and the window is
    // built while that may still run.
    auto beginAsTheStartDoes = [] {
        MainDb.close();
        UserDb.close();
        BeginOpeningDatabases();
        return frmOpen::instance();
    };
    // Polls every 5 ms, processing events, until something is listed or the time is spent; for
    // 10000 that is up to 2000 rounds.
    auto listedWithin = [](frmOpen* f, int ms) {
        for (int waited = 0; f->Combo1->listCount() == 0 && waited < ms; waited += 5) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
        return f->Combo1->listCount() > 0;
    };

    frmOpen* f = beginAsTheStartDoes();
    // An empty list is only expected while opening is still under way; a fast open may already be
    // done.
    if (DatabasesOpeningUnderWay()) {
        EXPECT_EQ(f->Combo1->listCount(), 0);
    }
    ASSERT_TRUE(listedWithin(f, 10000));
    EXPECT_EQ(entries(f->Combo1), QStringList({"anna", "Zoe"}));
    EXPECT_EQ(f->Combo1->listIndex(), 0);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(UserDb.isOpen());
    delete f;

    // OK at once: signs the first athlete in, as on the listed window.
    f = beginAsTheStartDoes();
    f->Command1->click();
    EXPECT_EQ(CurrentUserName, "anna");
    EXPECT_FALSE(frmOpen::isLoaded());
    // Flushes the deferred delete so the next instance() builds a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Files that do not open, OK at once: the fault is said once, and OK does nothing more.
    WriteIni("Program", "DbPassword", "wrong");
    responders.expectMessage("Unable to open database, please check your installation.");
    const size_t before = responders.messages().size();
    f = beginAsTheStartDoes();
    f->Command1->click();
    while (DatabasesOpeningUnderWay()) QTest::qWait(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(responders.messages().size(), before + 1);
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_TRUE(frmOpen::isLoaded());
    WriteIni("Program", "DbPassword", "plumbago");
}

TEST_F(SignInTest, LocateDatabaseSwitchesToAnotherFolder) {
    addAthlete("Here");
    QTemporaryDir other;
    // A second folder gets both files; the athletes are inserted inside a scope so the handle
    // closes before the window reopens the file.
    CreateDatabaseFile(other.filePath("verbeno.mdb"), "library");
    CreateDatabaseFile(other.filePath("verbenouser.mdb"), "user");
    {
        db::Database d = db::Database::open(other.filePath("verbenouser.mdb"), "plumbago");
        d.exec("INSERT INTO User_Info (Name) VALUES ('There'), ('Elsewhere')");
    }
    frmOpen* f = frmOpen::instance();
    ASSERT_EQ(entries(f->Combo1), QStringList({"Here"}));

    // Cancelled, or a file that is not there: nothing changes, nothing is said.
    responders.expectFile("");
    f->Command5->click();
    responders.expectFile(other.filePath("missing.mdb"));
    f->Command5->click();
    EXPECT_EQ(ReadIni("Program", "Path"), "");
    EXPECT_EQ(entries(f->Combo1), QStringList({"Here"}));

    responders.expectFile(other.filePath("verbeno.mdb"));
    responders.expectMessage("Database Located.");
    f->Command5->click();
    // The saved Path is the folder with a trailing slash, the list is reloaded from there in name
    // order and UserDbPath follows.
    EXPECT_EQ(ReadIni("Program", "Path"), other.path() + "/");
    EXPECT_EQ(entries(f->Combo1), QStringList({"Elsewhere", "There"}));
    EXPECT_EQ(UserDbPath, other.filePath("verbenouser.mdb"));
}

TEST_F(SignInTest, LocateDatabaseInAFolderWithoutTheUserFileKeepsTheWindowOpen) {
    addAthlete("Here");
    QTemporaryDir other;
    CreateDatabaseFile(other.filePath("verbeno.mdb"), "library");
    frmOpen* f = frmOpen::instance();
    responders.expectFile(other.filePath("verbeno.mdb"));
    responders.expectMessage("Database Located.");
    // Only the library file is there, so after "Database Located." the user file fails; the list
    // empties, OK turns off and the program keeps running.
    responders.expectMessage("could not be opened");
    f->Command5->click();
    EXPECT_EQ(f->Combo1->listCount(), 0);
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_EQ(responders.endProgramCalls(), 0);
    EXPECT_TRUE(frmOpen::isLoaded());
}

TEST_F(SignInTest, ClosingByTheUserSavesTheMainWindowGeometryAndEnds) {
    frmMain* main = frmMain::instance();
    main->setGeometry(30, 40, 800, 600);
    frmOpen* f = frmOpen::instance();
    f->show();
    f->close();
    EXPECT_EQ(responders.endProgramCalls(), 1);
    EXPECT_EQ(ReadIni("Window", "State"), "0");
    // Positions are saved as the main window's pixels times 15: height 600 gives 9000 and width
    // 800 gives 12000.
    EXPECT_EQ(ReadIni("Window", "Left"), QString::number(main->geometry().x() * 15));
    EXPECT_EQ(ReadIni("Window", "Top"), QString::number(main->geometry().y() * 15));
    EXPECT_EQ(ReadIni("Window", "Height"), "9000");
    EXPECT_EQ(ReadIni("Window", "Width"), "12000");
    EXPECT_EQ(readFile(file("olmanda.ini")).count("\r\n"), 6);  // section line and five keys
}

TEST_F(SignInTest, EscapeIsAUserClose) {
    frmOpen* f = frmOpen::instance();
    f->show();
    // Escape counts as a user close, so the program is ended once.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(responders.endProgramCalls(), 1);
}

TEST_F(SignInTest, UnloadingFromCodeWritesNothingAndGoesOn) {
    frmOpen* f = frmOpen::instance();
    f->show();
    // Unloading from code ends nothing and writes no window settings; after deferred deletes run,
    // the window is no longer loaded.
    f->unloadFromCode();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(responders.endProgramCalls(), 0);
    EXPECT_EQ(ReadIni("Window", "State"), "");
    EXPECT_FALSE(frmOpen::isLoaded());
}

TEST_F(SignInTest, FormsCentreOverTheMainWindowButNeverOffItsEdges) {
    frmMain* main = frmMain::instance();
    main->setGeometry(100, 100, 800, 600);
    QWidget small;
    small.resize(200, 100);
    CenterForm(&small);
    const QRect m = main->frameGeometry();
    // The form's frame is centred over the main window's frame by halving the size difference.
    EXPECT_EQ(small.pos(), QPoint(m.left() + (m.width() - small.frameGeometry().width()) / 2,
                                  m.top() + (m.height() - small.frameGeometry().height()) / 2));
    QWidget wide;
    wide.resize(3000, 2000);
    CenterForm(&wide);
    // Centring 3000 wide over a window at left 100 and about 800 wide would give about 100 + (800
    // - 3000) / 2 = -1000, so the position is held at (0, 0) instead.
    EXPECT_EQ(wide.pos(), QPoint(0, 0));
}
