// Pictures of the daily summary's Log Book tab with its page, of the summary
// printout in the page viewer, and of the data export window.

#include "base/globals.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "reports/frmExport.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "summary/logic/summarylog.h"
#include "tools/generate/generator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextDocument>

// The data covers a weigh-in, four log book notes, two endurance workouts and a wellness entry,
// all written before sign-in so the windows open with them already present.
TEST_F(AppTest, SummaryReportsPictures) {
    ConnectWindows();
    const qint64 id = addAthlete("Pat Lee", "F");
    SummaryLog pat(UserDb, id);
    pat.weighIn(QDate(2026, 2, 1), "1650");
    const char* notes[] = {"Easy 5k along the river.\nLegs felt heavy after Sunday's long ride; keep it easy tomorrow.",
                           "Intervals: 6 x 800 m at 5k pace, 400 m jog between.\nHit every split <3:20 & felt strong.",
                           "Rest day. Stretching and foam roller.",
                           "Long ride, 80 km with the club.\nFuelled every 40 minutes.\n\nSlight knee ache at the end."};
    for (int i = 0; i < 4; ++i) {
        QTextDocument doc;
        doc.setPlainText(QString::fromUtf8(notes[i]));
        // Each note is stored as the HTML a QTextDocument makes from its plain text, on 2, 4, 6
        // and 8 March (2 + 2 * i); the notes include line breaks, an empty line, "<" and "&".
        UserDb.exec("INSERT INTO daily_log (User_ID, \"Date\", Log) VALUES (?, ?, ?)",
                    {QString::number(id), QDate(2026, 3, 2 + 2 * i).toString(Qt::ISODate), doc.toHtml()});
    }
    pat.endurance(QDate(2026, 3, 2), "Run", "00:30:00", 5, 300);
    pat.endurance(QDate(2026, 3, 3), "Swim", "00:45:00", 4, 400);
    pat.wellness(QDate(2026, 3, 2), true, true, 7.5);
    signIn(id);
    frmMain::instance()->show();
    SetSelectedDay(QDate(2026, 3, 2));

    responders.expectModal("frmDailySummary", [this](QDialog* d) {
        auto* f = static_cast<frmDailySummary*>(d);
        f->show();
        // Tab 7 and list index 2 choose the Log Book page shown in the first shot.
        f->TotalsTab->setSelectedTab(7);
        f->findChild<lists::ListBox*>("lstLogBook")->setListIndex(2);
        QApplication::processEvents();
        saveShot(f, "summary_logbook");
        // Before printing, the window goes back to tab 1 and the end date is set to 3 March; the
        // viewer's responder is registered first because cmdPrint opens it modally.
        f->TotalsTab->setSelectedTab(1);
        f->txtEndDate->setValue(QDate(2026, 3, 3));
        responders.expectModal("frmWebView", [](QDialog* v) {
            v->resize(900, 600);
            QApplication::processEvents();
            saveShot(v, "summary_printout");
            v->close();
            return int(QDialog::Rejected);
        });
        f->cmdPrint->click();
        f->close();
        return int(QDialog::Accepted);
    });
    ShowDailySummary();

    // The export window is opened from the main window's menu item and pictured twice: once as it
    // opens, with its end date set to 3 March, and once with category 6 selected.
    responders.expectModal("frmExport", [](QDialog* d) {
        auto* f = static_cast<frmExport*>(d);
        f->show();
        f->txtEndDate->setValue(QDate(2026, 3, 3));
        QApplication::processEvents();
        saveShot(f, "data_export");
        f->cboCatagory->setListIndex(6);
        QApplication::processEvents();
        saveShot(f, "data_export_feelwell");
        f->close();
        return int(QDialog::Rejected);
    });
    frmMain::instance()->action("itmDataExport")->trigger();
}

// The data export window over three years of generated foods, as it opens and
// scrolled to its right-most column, and the questionnaires scrolled likewise;
// the foods, workouts, wellness answers and readings written as workbooks.
TEST_F(AppTest, DataExportOfALongNutritionRangePictures) {
    const QDate last(2026, 3, 31);
    // One athlete with three years of generated data ending 31 March 2026, using a fixed seed so
    // every run yields the same data, and with no library foods.
    generate::run({.home = folder(), .athletes = 1, .years = 3, .seed = 5, .last = last, .libraryFoods = 0});
    // The generated athlete is found as the highest User_ID.
    signIn(UserDb.scalar("SELECT max(User_ID) FROM User_Info").toLongLong());
    frmMain::instance()->show();
    SetSelectedDay(last);
    responders.expectModal("frmExport", [&](QDialog* d) {
        auto* f = static_cast<frmExport*>(d);
        f->show();
        // A start date three years back plus one day, 1 April 2023, makes the range cover exactly
        // the three generated years up to 31 March 2026.
        f->txtStartDate->setValue(last.addYears(-3).addDays(1));
        f->cboCatagory->setListIndex(2);
        QApplication::processEvents();
        // saveShot returns the picture's path, and its folder also receives the exported
        // workbooks.
        const QString shots = QFileInfo(saveShot(f, "data_export_nutrition_long")).absolutePath();
        // The export as the athlete writes it, beside the pictures, for a look
        // in a spreadsheet program.
        responders.expectFile(QDir(shots).filePath("data_export_nutrition_long"), "Excel file");
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        // Making a cell in the last column active scrolls the grid to its right-most column for
        // the shot.
        f->SS1->setActiveCell(f->SS1->maxCols(), 1);
        QApplication::processEvents();
        saveShot(f, "data_export_nutrition_long_right");
        // The longest caption of the list.
        f->cboCatagory->setListIndex(1);
        f->SS1->setActiveCell(f->SS1->maxCols(), 1);
        QApplication::processEvents();
        saveShot(f, "data_export_psychology_right");
        // Categories 0, 6 and 8 are exported too, each to a workbook named by its index, for
        // example data_export_6.xlsx.
        for (const int category : {0, 6, 8}) {
            f->cboCatagory->setListIndex(category);
            responders.expectFile(QDir(shots).filePath(QString("data_export_%1.xlsx").arg(category)));
            responders.expectMessage("Export Complete.");
            f->cmdExport->click();
        }
        f->close();
        return int(QDialog::Rejected);
    });
    frmMain::instance()->action("itmDataExport")->trigger();
}
