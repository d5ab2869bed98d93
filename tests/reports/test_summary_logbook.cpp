// The daily summary's Log Book tab and its Print and Export buttons, as an
// athlete uses them: the notes of several days listed and shown as one page,
// a jump to a day, the range boxes, the text export, printing, and the grid
// export of the shown tab.

#include "base/frmWebView.h"
#include "base/globals.h"
#include "harness.h"
#include "pdftext.h"
#include "planner/planner.h"
#include "platform/browser/pageview.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/grid/grid.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "platform/tabs/tabstrip.h"
#include "reports/summaryreports.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "summary/logic/summarylog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

using Script = std::function<void(frmDailySummary*)>;

const QDate Mar2(2026, 3, 2);

// Fixture for every test here: one athlete, Ann, whose weigh-in on 2026-01-05 comes before every
// day the tests use, signed in with the main window built, so that ShowDailySummary can open the
// summary for her.
class SummaryLogBookTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ConnectWindows();
        annId = addAthlete("Ann");
        // `ann` writes Ann's data rows (weigh-ins, foods, workouts, wellness) for the tests to
        // read back; the tests create it once and reuse it.
        ann = std::make_unique<SummaryLog>(UserDb, annId, "lbs");
        ann->weighIn(QDate(2026, 1, 5), "1750");
        signIn(annId);
        frmMain::instance();
    }
    // Stores a note as the summary reads it: the typed plain text becomes the HTML that
    // QTextDocument makes of it. A `user` of 0 means Ann, so other athletes' notes can be added to
    // check that they stay out of her Log Book.
    void note(const QDate& day, const QString& typed, qint64 user = 0) {
        QTextDocument doc;
        doc.setPlainText(typed);
        // The date is kept as an ISO text such as "2026-03-02", and the user id is bound as a
        // string.
        UserDb.exec("INSERT INTO daily_log (User_ID, \"Date\", Log) VALUES (?, ?, ?)",
                    {QString::number(user ? user : annId), day.toString(Qt::ISODate), doc.toHtml()});
    }
    // A note on every third day of March and April 2026.
    void springNotes() {
        // Mar 2 plus steps of 3 days gives ten March days (2 to 29) and ten April days (1 to 28);
        // the next step lands on May 1 and stops the loop. That makes 20 notes, the last on Apr
        // 28.
        for (QDate d = Mar2; d <= QDate(2026, 4, 30); d = d.addDays(3))
            note(d, "Notes of " + d.toString(Qt::ISODate) + "\nSecond line");
    }
    // Runs `script` inside the modal Daily Summary with Mar 2 as the selected day. The responder
    // shows the dialog and lets it lay out before the script runs, then closes it. `ran` makes a
    // test fail if the dialog never opened.
    void open(const Script& script) {
        SetSelectedDay(Mar2);
        bool ran = false;
        // The responder returns Accepted after closing the dialog itself, so ShowDailySummary
        // comes back as it would after a normal close.
        responders.expectModal("frmDailySummary", [&](QDialog* d) {
            auto* f = static_cast<frmDailySummary*>(d);
            f->show();
            QApplication::processEvents();
            script(f);
            ran = true;
            f->close();
            return int(QDialog::Accepted);
        });
        ShowDailySummary();
        EXPECT_TRUE(ran);
    }
    // Both the list and the page are found by object name, so renaming either widget breaks these
    // lookups.
    static lists::ListBox* list(frmDailySummary* f) { return f->findChild<lists::ListBox*>("lstLogBook"); }
    static browser::PageView* page(frmDailySummary* f) { return f->findChild<browser::PageView*>("wpLogBook"); }
    // Copies the list's texts in order; each one is a day in ISO form such as "2026-03-02".
    static QStringList items(frmDailySummary* f) {
        QStringList l;
        for (int i = 0; i < list(f)->listCount(); ++i) l << list(f)->list(i);
        return l;
    }
    // Tabs are counted from 1. If several tabs share a caption, the last one wins, and the assert
    // stops the test when no tab has that caption.
    static void showTab(frmDailySummary* f, const QString& caption) {
        for (int i = 1; i <= f->TotalsTab->tabCount(); ++i)
            if (f->TotalsTab->tabCaption(i) == caption) f->TotalsTab->setSelectedTab(i);
        ASSERT_EQ(f->TotalsTab->selectedCaption(), caption);
    }
    qint64 annId = 0;
    std::unique_ptr<SummaryLog> ann;
};

// Notes on 20 days for Ann and one note for Bob; the Log Book must show only Ann's days and pages,
// and selecting a day must scroll the page to it.
TEST_F(SummaryLogBookTest, OpensOnAllNotesAndJumpsToADay) {
    springNotes();
    note(QDate(2026, 3, 5), "Bob's own note", addAthlete("Bob"));
    open([&](frmDailySummary* f) {
        // The range boxes open on the first and last days that have notes: Mar 2 (also the
        // selected day) to Apr 28.
        EXPECT_EQ(f->txtLogStartDate->value(), Mar2);
        EXPECT_EQ(f->txtLogEndDate->value(), QDate(2026, 4, 28));
        // Nothing is read until the tab shows.
        EXPECT_EQ(list(f)->listCount(), 0);
        EXPECT_FALSE(QFileInfo::exists(file("LogBook.htm")));

        showTab(f, "Log Book");
        const QStringList days = items(f);
        ASSERT_EQ(days.size(), 20);
        EXPECT_EQ(days.first(), "2026-03-02");
        EXPECT_EQ(days.last(), "2026-04-28");
        // An index of -1 means no day is selected when the list is first filled.
        EXPECT_EQ(list(f)->listIndex(), -1);
        browser::PageView* view = page(f);
        EXPECT_EQ(view->pageUrl(), QUrl::fromLocalFile(QDir(folder()).filePath("LogBook.htm")));
        EXPECT_EQ(view->status(), browser::PageView::Status::Loaded);
        // The view shows exactly the LogBook.htm that was written into the data folder, read back
        // as UTF-8.
        EXPECT_EQ(view->content(), QString::fromUtf8(readFile(file("LogBook.htm"))));
        EXPECT_TRUE(view->toPlainText().contains("Notes of 2026-04-28"));
        EXPECT_FALSE(view->toPlainText().contains("Bob's own note"));

        // Lets the page lay out, so that its scroll bar has a real range before the jumps are
        // measured.
        QApplication::processEvents();
        QScrollBar* bar = view->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Index 19 is Apr 28, the last of the 20 days. Its scroll position is kept so that the
        // jump to index 1 (Mar 5) can be checked to land above it but below the top.
        list(f)->setListIndex(19);
        const int last = bar->value();
        EXPECT_GT(last, 0);
        list(f)->setListIndex(1);
        EXPECT_GT(bar->value(), 0);
        EXPECT_LT(bar->value(), last);

        // A later start rebuilds list and page for the new range.
        f->txtLogStartDate->setValue(QDate(2026, 4, 20));
        // From Apr 20, only the notes of Apr 22, 25 and 28 fall in the range.
        EXPECT_EQ(items(f), QStringList({"2026-04-22", "2026-04-25", "2026-04-28"}));
        EXPECT_FALSE(view->toPlainText().contains("Notes of 2026-04-19"));
        // The page heading gives the range of the boxes (Apr 20 to Apr 28), not the first and last
        // noted days (Apr 22 to Apr 28).
        EXPECT_TRUE(view->toPlainText().contains("Apr 20, 2026 to Apr 28, 2026"));
    });
}

// With no notes, both range boxes take the selected day. The tab still writes LogBook.htm even
// though the list stays empty.
TEST_F(SummaryLogBookTest, AthleteWithoutNotesSeesTheSelectedDay) {
    open([&](frmDailySummary* f) {
        EXPECT_EQ(f->txtLogStartDate->value(), Mar2);
        EXPECT_EQ(f->txtLogEndDate->value(), Mar2);
        showTab(f, "Log Book");
        EXPECT_EQ(list(f)->listCount(), 0);
        EXPECT_TRUE(QFileInfo::exists(file("LogBook.htm")));
    });
}

// Ten years of notes: opening the summary over one day asks nothing and reads
// no note; the tab is made when first shown, and a date changed while
// another tab shows is taken when it shows again.
TEST_F(SummaryLogBookTest, ALongHistoryOpensWithoutAQuestionAndIsMadeWhenShown) {
    QStringList noted;
    for (QDate d(2016, 3, 2); d <= Mar2; d = d.addDays(30)) {
        note(d, "Notes of " + d.toString(Qt::ISODate));
        noted << d.toString(Qt::ISODate);
    }
    ASSERT_EQ(noted.size(), 122);
    open([&](frmDailySummary* f) {
        // No question or message while the dialog opens over so many notes.
        EXPECT_TRUE(responders.messages().empty());
        EXPECT_EQ(f->txtLogStartDate->value(), QDate(2016, 3, 2));
        // The end box takes the last noted day, which is on or before Mar 2, 2026, rather than the
        // selected day.
        EXPECT_EQ(f->txtLogEndDate->value().toString(Qt::ISODate), noted.last());
        EXPECT_EQ(list(f)->listCount(), 0);
        EXPECT_FALSE(QFileInfo::exists(file("LogBook.htm")));

        showTab(f, "Log Book");
        EXPECT_EQ(list(f)->listCount(), 122);
        EXPECT_EQ(items(f).first(), "2016-03-02");
        EXPECT_TRUE(page(f)->toPlainText().contains("Notes of " + noted.last()));

        showTab(f, "Summary");
        f->txtLogStartDate->setValue(QDate(2025, 1, 1));
        // The start date is changed while the Summary tab shows, so the list keeps all 122 days
        // until the Log Book is shown again.
        EXPECT_EQ(list(f)->listCount(), 122);
        showTab(f, "Log Book");
        // The first day listed is the first note in January 2025, which is also the first note on
        // or after the new start of Jan 1, 2025.
        EXPECT_EQ(items(f).first(), noted.filter("2025-01").first());
        EXPECT_FALSE(page(f)->toPlainText().contains("Notes of 2016-03-02"));
        // Shown again with nothing changed: nothing made again.
        QFile::remove(file("LogBook.htm"));
        showTab(f, "Summary");
        showTab(f, "Log Book");
        EXPECT_FALSE(QFileInfo::exists(file("LogBook.htm")));
    });
    EXPECT_TRUE(responders.messages().empty());
}

// A folder named LogBook.htm blocks the page from being written. The list is still filled from the
// notes, the view stays empty, and exactly one message names the file.
TEST_F(SummaryLogBookTest, PageThatCannotBeWrittenGivesOneMessageAndNoPage) {
    note(Mar2, "a note");
    ASSERT_TRUE(QDir(folder()).mkdir("LogBook.htm"));  // the page's name is taken by a folder
    open([&](frmDailySummary* f) {
        responders.expectMessage("LogBook.htm");
        showTab(f, "Log Book");
        EXPECT_EQ(items(f), QStringList({"2026-03-02"}));
        EXPECT_TRUE(page(f)->toPlainText().isEmpty());
    });
    EXPECT_EQ(responders.messages().size(), 1u);
}

// Two notes: one with tag-like characters and a tab, and one empty. The export must keep the first
// note's text as typed and still list the empty day.
TEST_F(SummaryLogBookTest, ExportWritesTheNotesOfTheBoxesRange) {
    note(Mar2, "Tempo <run> & swim\n\tcool down");
    note(QDate(2026, 3, 4), "");
    open([&](frmDailySummary* f) {
        showTab(f, "Log Book");
        // Records the save request so the test can check its kind, default name, folder and
        // suffix.
        filedlg::Request asked;
        const QString path = file("Log book.txt");
        filedlg::setResponder([&](const filedlg::Request& r) {
            asked = r;
            return path;
        });
        f->cmdExport->click();
        EXPECT_EQ(asked.kind, filedlg::Request::Save);
        EXPECT_EQ(asked.fileName, "Log book");
        EXPECT_EQ(asked.folder, folder());
        EXPECT_EQ(asked.defaultSuffix, "txt");
        // Lines end in CRLF. Each day begins with two blank lines and a long date line, and the
        // empty note of Mar 4 leaves only its date line followed by a blank.
        EXPECT_EQ(readFile(path), "Log Book Entries for: Ann\r\n"
                                  "Date: Mar 2, 2026 to Mar 4, 2026\r\n\r\n\r\n"
                                  "\r\n\r\nMarch 02, 2026\r\nTempo <run> & swim\r\n\tcool down\r\n"
                                  "\r\n\r\nMarch 04, 2026\r\n\r\n");

        // Cancel: nothing written, nothing said.
        QFile::remove(path);
        // An empty path from the dialog stands for Cancel.
        filedlg::setResponder([](const filedlg::Request&) { return QString(); });
        f->cmdExport->click();
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(responders.messages().empty());
    });
}

// The file dialog's printer is redirected to a PDF file. Printing the shown Log Book must write a
// file that is not empty and report "Report printed."
TEST_F(SummaryLogBookTest, PrintPrintsTheShownPage) {
    note(Mar2, "print me");
    const QString pdf = file("logbook.pdf");
    printing::setPrinterDialogResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    responders.expectMessage("Report printed.");
    open([&](frmDailySummary* f) {
        showTab(f, "Log Book");
        EXPECT_TRUE(f->cmdPrint->isEnabled());
        f->cmdPrint->click();
    });
    // Clears the responder and the printer's output file, so that printing later does not go on
    // writing to this test's PDF.
    printing::clearPrinterDialogResponder();
    printing::currentPrinter().setOutputFileName(QString());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// One workout on Mar 2. The Exercise grid is exported as tab-separated rows ending in CR, and the
// file is checked row by row against the grid's cells.
TEST_F(SummaryLogBookTest, GridExportWritesTheShownTableAsTabText) {
    ann->endurance(Mar2, "Run", "00:30:00", 5, 300);
    open([&](frmDailySummary* f) {
        showTab(f, "Exercise");
        filedlg::Request asked;
        const QString path = file("exercise.txt");
        filedlg::setResponder([&](const filedlg::Request& r) {
            asked = r;
            return path;
        });
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        // The default name carries the tab's caption and both range ends as yyyyMMdd, joined to
        // the data folder.
        EXPECT_EQ(asked.fileName, QDir(folder()).filePath("Daily totals Exercise 20260302 to 20260302.txt"));
        const QStringList rows = QString::fromUtf8(readFile(path)).split('\r');
        // Splitting on CR gives the header, one entry for each grid row, and the text after the
        // last CR.
        ASSERT_EQ(rows.size(), 1 + f->SSExercise->maxRows() + 1);  // header, rows, the text after the last CR
        EXPECT_EQ(rows[0], "Date\tExercise\tDuration\tIntensity\tCalories Burned");
        QStringList fifth;
        // Row 5 of the grid, columns 1 to 5, joined by tabs, must equal entry 5 of the split,
        // since entry 0 is the header.
        for (int c = 1; c <= 5; ++c) fifth << f->SSExercise->text(c, 5);
        EXPECT_EQ(rows[5], fifth.join('\t'));
        EXPECT_TRUE(rows[5].contains("Run"));
        // A successful export reports under the title "Message".
        EXPECT_EQ(responders.messages().back().title, "Message");

        // A folder that is not there: the reason from the export log.
        filedlg::setResponder([&](const filedlg::Request&) { return file("gone/exercise.txt"); });
        responders.expectMessage("The export failed.");
        f->cmdExport->click();
        EXPECT_TRUE(responders.messages().back().text.contains("gone/exercise.txt"));

        // The Readings sub-tab writes its own grid under its title.
        showTab(f, "Wellness");
        // Sub-tab 2 of Wellness is Readings; its grid is SSWellness[1], since that array counts
        // from 0.
        f->tabWellness->setSelectedTab(2);
        filedlg::setResponder([&](const filedlg::Request& r) {
            asked = r;
            return path;
        });
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        EXPECT_EQ(QFileInfo(asked.fileName).fileName(), "Daily totals Wellness Readings 20260302 to 20260302.txt");
        QStringList header;
        // The export must begin with this grid's own header cells, not those of the Feel Well
        // grid.
        for (int c = 1; c <= f->SSWellness[1]->maxCols(); ++c) header << f->SSWellness[1]->text(c, grid::HeaderRow);
        EXPECT_TRUE(QString::fromUtf8(readFile(path)).startsWith(header.join('\t') + '\r'));

        // The Graph sub-tab exports nothing and says nothing.
        showTab(f, "Exercise");
        // The message count before the click; it must not change when Export is clicked on the
        // chart sub-tab.
        const size_t said = responders.messages().size();
        f->tabExercise->setSelectedTab(2);
        f->cmdExport->click();
        EXPECT_EQ(responders.messages().size(), said);
    });
}

}  // namespace

namespace {

// For each table tab and sub-tab, Print writes that table's page and opens the viewer on it.
// Charts ask first, a page that cannot be written gives one message, and a range of over a year
// asks before the page is written.
TEST_F(SummaryLogBookTest, PrintShowsThePageOfTheShownTable) {
    ann->endurance(Mar2, "Run <fast>", "00:30:00", 5, 300);
    open([&](frmDailySummary* f) {
        struct Case {
            const char* tab;
            int sub;  // sub-tab number, 0: none
            const char* page;
            const char* shows;  // a text of the page
        };
        // Each case names the file the viewer must be given and a piece of HTML it must contain.
        // The workout name "Run <fast>" must appear escaped.
        const Case cases[] = {
            {"Summary", 0, "summaryTotal.htm", "Summary Totals for: </td><td align=left width=250>Ann</b>"},
            {"Nutrition", 1, "nutritionTotal.htm", "All meals"},
            {"Nutrition", 2, "nutritionTotal.htm", "Average/Items"},
            {"Exercise", 1, "ExerciseTotal.htm", "Run &lt;fast&gt;"},
            {"Strength", 1, "StrengthTotal.htm", "All Strength Training"},
            {"Wellness", 1, "FeelwellTotal.htm", "Feel Well: </td><td align=left>All"},
            {"Wellness", 2, "ReadingsTotal.htm", "All Readings"},
            {"Wellness", 3, "MedicationTotal.htm", "All Medication"},
        };
        for (const Case& c : cases) {
            showTab(f, c.tab);
            if (QString(c.tab) == "Nutrition") f->tabNutrition->setSelectedTab(c.sub);
            if (QString(c.tab) == "Exercise") f->tabExercise->setSelectedTab(c.sub);
            if (QString(c.tab) == "Strength") f->tabStrength->setSelectedTab(c.sub);
            if (QString(c.tab) == "Wellness") f->tabWellness->setSelectedTab(c.sub);
            QString shown;
            responders.expectModal("frmWebView", [&](QDialog* d) {
                // ReportFileName is read while the viewer is open. ModalCall must be true inside
                // the viewer and false again once Print returns.
                shown = ReportFileName;
                EXPECT_TRUE(ModalCall);
                d->close();
                return int(QDialog::Rejected);
            });
            f->cmdPrint->click();
            EXPECT_EQ(shown, c.page);
            EXPECT_FALSE(ModalCall);
            EXPECT_TRUE(QString::fromUtf8(readFile(file(c.page))).contains(c.shows)) << c.page;
        }

        // A chart asks first; No prints nothing and shows no viewer.
        showTab(f, "Exercise");
        f->tabExercise->setSelectedTab(2);
        responders.expectMessage("Are you sure you want to print?", msg::No);
        f->cmdPrint->click();
        showTab(f, "Graph");
        responders.expectMessage("this prints the charts on 4 sheets of paper", msg::No);
        f->cmdPrint->click();

        // On Yes a printer that cannot take a chart is said, once for the four charts too.
        showTab(f, "Exercise");
        f->tabExercise->setSelectedTab(2);
        responders.expectMessage("Are you sure you want to print?", msg::Yes);
        // After a Yes, clickWithFailingPrinter is used so that printing the chart fails.
        clickWithFailingPrinter(f->cmdPrint);
        showTab(f, "Graph");
        const size_t before = responders.messages().size();
        responders.expectMessage("this prints the charts on 4 sheets of paper", msg::Yes);
        clickWithFailingPrinter(f->cmdPrint);
        // The question plus a single failure message, even though Graph prints four charts.
        EXPECT_EQ(responders.messages().size(), before + 2);

        // A page that cannot be written: one message, no viewer.
        ASSERT_TRUE(QFile::remove(file("summaryTotal.htm")));
        // A folder in place of summaryTotal.htm makes writing fail. Exactly one message follows,
        // and the folder is removed so later prints can write the page.
        ASSERT_TRUE(QDir(folder()).mkdir("summaryTotal.htm"));
        showTab(f, "Summary");
        const size_t said = responders.messages().size();
        responders.expectMessage("summaryTotal.htm");
        f->cmdPrint->click();
        EXPECT_EQ(responders.messages().size(), said + 1);
        ASSERT_TRUE(QDir(folder()).rmdir("summaryTotal.htm"));

        // Over more than a year the page is written only after a Yes.
        responders.expectMessage("may take a while to calculate", msg::Yes);
        // Mar 1, 2025 is more than a year before the end of the range, so changing the start box
        // already asks "may take a while to calculate", answered Yes here.
        f->txtStartDate->setValue(Mar2.addYears(-1).addDays(-1));
        responders.expectMessage("may take a while to show", msg::No);
        f->cmdPrint->click();
        EXPECT_FALSE(QFileInfo::exists(file("summaryTotal.htm")));
        responders.expectMessage("may take a while to show", msg::Yes);
        responders.expectModal("frmWebView", [](QDialog* d) {
            d->close();
            return int(QDialog::Rejected);
        });
        f->cmdPrint->click();
        EXPECT_TRUE(QFileInfo::exists(file("summaryTotal.htm")));
    });
}

// Years of foods make a page of a hundred megabytes: its writing shows its
// progress, and a cancel at any step leaves the earlier page whole and shows
// no viewer.
TEST_F(SummaryLogBookTest, ACancelledPrintoutLeavesTheEarlierPage) {
    // Foods on Mar 1 and Mar 2. Each case first prints the Mar 2 page, then cancels the writing of
    // a Mar 1 to Mar 2 page at one step and checks that the earlier file is untouched.
    ann->food(Mar2, 2345);
    ann->food(Mar2.addDays(-1), 1987);
    open([&](frmDailySummary* f) {
        const auto printClosingTheViewer = [&] {
            responders.expectModal("frmWebView", [](QDialog* d) {
                d->close();
                return int(QDialog::Rejected);
            });
            f->cmdPrint->click();
        };
        struct Case {
            const char* tab;
            const char* page;
            int cancelAt;  // the step of the writing cancelled
        };
        // The foods' page steps through its rows, then through its lines;
        // its last step comes when every line is written, before the page is
        // put in place.
        const Case cases[] = {{"Summary", "summaryTotal.htm", 1},
                              {"Nutrition", "nutritionTotal.htm", 1},
                              {"Nutrition", "nutritionTotal.htm", 2}};
        for (const Case& c : cases) {
            f->txtStartDate->setValue(Mar2);
            showTab(f, c.tab);
            printClosingTheViewer();
            // The page of the Mar 2 range, kept for comparison after the cancelled print.
            const QByteArray earlier = readFile(file(c.page));
            ASSERT_TRUE(earlier.contains("Mar 2, 2026")) << c.page;

            f->txtStartDate->setValue(Mar2.addDays(-1));  // a page that would differ
            // A marker name; if it is still set after the cancel, no viewer was opened and
            // ReportFileName was left alone.
            ReportFileName = "other.htm";
            responders.cancelProgress("Writing the printout", c.cancelAt);
            f->cmdPrint->click();  // no viewer
            // allUsed shows that the progress with that label was reached and cancelled at the
            // requested step.
            EXPECT_TRUE(responders.allUsed()) << c.page << " " << c.cancelAt;
            EXPECT_EQ(readFile(file(c.page)), earlier) << c.page << " " << c.cancelAt;
            EXPECT_EQ(ReportFileName, "other.htm");
            // Counts the files in the folder, hidden ones included, whose names contain the page's
            // name. A count of 1 means the cancelled writing left no second file beside the page.
            EXPECT_EQ(QDir(folder()).entryList({"*.htm*", ".*"}, QDir::Files | QDir::Hidden).filter(c.page).size(), 1);

            // Printing again without a cancel writes the Mar 1 page and points ReportFileName back
            // at the real page.
            printClosingTheViewer();
            EXPECT_TRUE(readFile(file(c.page)).contains("Mar 1, 2026")) << c.page;
            EXPECT_EQ(ReportFileName, c.page);
        }
        EXPECT_TRUE(std::find(responders.progressLabels().begin(), responders.progressLabels().end(),
                              "Writing the printout...") != responders.progressLabels().end());
    });
}

}  // namespace

namespace {

// The summary printed from the viewer: every column of the grid is on paper
// (the grid is wider than a sheet upright), with its figures and the calorie
// balance, read back from the PDF; a cancel while printing leaves no file.
// The foods, in parts across, show their days and the total rows' labels on
// every part's page.
TEST_F(SummaryLogBookTest, APrintedSummaryHoldsEveryColumnOfTheGrid) {
    // Two days of every kind of data, so every column of the summary grid has figures to print.
    const QDate Mar3(2026, 3, 3);
    for (const QDate& d : {Mar2, Mar3}) {
        ann->wellness(d, true, false, 7.5, "6:30 AM");
        ann->water(d, 64);
        ann->food(d, 2345);
        ann->endurance(d, "Run", "01:05:00", 6, 612);
        ann->strength(d, "Upper body", "00:47:00", 7, 389, true, {12, 10, 8});
    }
    const QString pdf = file("summary.pdf");
    printing::setPrinterDialogResponder([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A4 upright, which the comment above gives as narrower than the grid.
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    });
    // Headers are read from the grids while the dialog is open, and checked against the PDFs after
    // it closes.
    QStringList captions, groups, nutrients;
    QString foodDay;
    const QString foodsPdf = file("foods.pdf");
    open([&](frmDailySummary* f) {
        f->txtEndDate->setValue(Mar3);
        showTab(f, "Summary");
        for (int c = 1; c <= f->SS1->maxCols(); ++c) {
            captions << f->SS1->text(c, grid::HeaderRow2);
            groups << f->SS1->text(c, grid::HeaderRow);
        }
        // Opens the viewer from the summary and presses the viewer's own Print, which goes through
        // the printer dialog responder and so to the PDF.
        auto printFromViewer = [&] {
            responders.expectModal("frmWebView", [](QDialog* d) {
                qobject_cast<frmWebView*>(d)->cmdPrint->click();
                d->close();
                return int(QDialog::Rejected);
            });
            f->cmdPrint->click();
        };
        // Cancelling the first step of the progress labelled "Printing" must leave no PDF behind.
        responders.cancelProgress("Printing", 1);
        printFromViewer();
        EXPECT_FALSE(QFileInfo::exists(pdf));
        responders.expectMessage("Report printed.");
        printFromViewer();

        // The foods with every nutrient shown, however many.
        showTab(f, "Nutrition");
        // Nutrient headers from column 3 on; the first two columns are left out of the check.
        for (int c = 3; c <= f->SSNutrients->maxCols(); ++c) nutrients << f->SSNutrients->text(c, grid::HeaderRow);
        // Cell at column 1, row 5 of the foods grid; the test expects a day there and looks for it
        // on every part of the printout.
        foodDay = f->SSNutrition->text(1, 5);
        // The summary PDF is moved aside so the foods printout can use the same output name. It is
        // then renamed to foodsPdf, and the summary is put back.
        QFile::rename(pdf, foodsPdf + ".summary");
        responders.expectMessage("Report printed.");
        printFromViewer();
        QFile::rename(pdf, foodsPdf);
        QFile::rename(foodsPdf + ".summary", pdf);
    });
    printing::clearPrinterDialogResponder();
    printing::currentPrinter().setOutputFileName(QString());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = pdfText(pdf);
    // At least 12 columns, so the test covers a grid wider than the sheet.
    ASSERT_GE(captions.size(), 12);
    // Each word of a header is looked for on its own, so the header need not appear in the PDF
    // text as one run.
    for (const QString& caption : captions)
        for (const QString& word : caption.split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(text.contains(word)) << caption.toStdString();
    for (const QString& group : groups)
        for (const QString& word : group.split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(text.contains(word)) << group.toStdString();
    EXPECT_TRUE(text.contains("Summary Totals for: Ann"));
    EXPECT_TRUE(text.contains("2026-03-03"));
    EXPECT_TRUE(text.contains("Calories Burned Exercising"));
    // The last column's figures: the strength workouts of the days.
    EXPECT_TRUE(text.contains("389")) << text.toStdString();

    const QString foods = pdfText(foodsPdf);
    ASSERT_GE(nutrients.size(), 10);
    for (const QString& nutrient : nutrients)
        for (const QString& word : nutrient.split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(foods.contains(word)) << nutrient.toStdString();
    EXPECT_TRUE(foods.contains("Nutrition Totals for: Ann"));
    EXPECT_TRUE(foods.contains("Average/Items"));

    // Every part across reads on its own: the day of each food and the labels
    // of the total rows stand at its left, as in the first.
    const QRegularExpressionMatch inParts =
        QRegularExpression("The table is printed in (\\d) parts across the pages:").match(pdfText(foodsPdf, 1));
    ASSERT_TRUE(inParts.hasMatch()) << pdfText(foodsPdf, 1).toStdString();
    const int parts = inParts.captured(1).toInt();
    ASSERT_FALSE(foodDay.isEmpty());
    // Each part's page must say "part p of n" and carry the food's day.
    for (int p = 1; p <= parts; ++p) {
        const QString page = pdfText(foodsPdf, p);
        EXPECT_TRUE(page.contains(QString("part %1 of %2").arg(p).arg(parts))) << page.left(200).toStdString();
        const std::vector<PdfWord> words = pdfWords(foodsPdf, p);
        // 1e9 stands for no match. Otherwise it ends as the smallest left position of the day's
        // words on this page.
        double leftmost = 1e9;
        for (const PdfWord& w : words)
            if (w.text == foodDay) leftmost = std::min(leftmost, w.left);
        ASSERT_LT(leftmost, 1e9) << "no day on part " << p << ": " << page.toStdString();
        // Each label must stand within one PDF unit of the day's left edge, so the labels line up
        // under the days on every part.
        for (const QString label : {"Total", "Average/Day", "Average/Items"})
            EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                                    [&](const PdfWord& w) { return w.text == label && std::abs(w.left - leftmost) < 1; }))
                << label.toStdString() << " not under the days on part " << p << ": " << page.toStdString();
    }
}

}  // namespace
