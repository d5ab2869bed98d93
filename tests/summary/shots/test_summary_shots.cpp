// Pictures of the daily summary over a month of generated logs: every tab,
// the sub-tabs of Nutrition and Wellness, and both tabs of Set Fields.

#include "base/globals.h"
#include "harness.h"
#include "summary/summarywindowtest.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "summary/frmFields.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace {
using SummaryShots = SummaryWindowTest;
}  // namespace

// Signs in a generated athlete with one year of logs (seed 5) ending 2026-03-31 with that day
// selected; toolbar button 9 then opens the summary, and the script registered for it takes every
// picture.
TEST_F(SummaryShots, DailySummaryPictures) {
    signInGenerated(1, 5);
    responders.expectModal("frmDailySummary", [this](QDialog* d) {
        auto* f = static_cast<frmDailySummary*>(d);
        // From 1 March to the selected 31 March is within the 31 days that raise no warning, so no
        // message is expected here.
        f->txtStartDate->setValue(QDate(2026, 3, 1));
        const struct {
            int tab;
            const char* name;
        } pages[] = {{1, "summary_1_summary"}, {3, "summary_3_exercise"}, {4, "summary_4_strength"},
                     {2, "summary_2_nutrition"}, {5, "summary_5_wellness"}, {6, "summary_6_graph"}};
        // Each tab is selected and processEvents lets it paint before saveShot; the pictures are
        // taken in the table's order, not by tab number.
        for (const auto& p : pages) {
            f->TotalsTab->setSelectedTab(p.tab);
            QApplication::processEvents();
            saveShot(f, QString::fromLatin1(p.name));
        }
        const struct {
            tabs::TabStrip* strip;
            int tab;
            const char* name;
        } subPages[] = {{f->tabNutrition, 2, "summary_2b_nutrients"},
                        {f->tabWellness, 2, "summary_5b_readings"},
                        {f->tabWellness, 3, "summary_5c_medication"}};
        for (const auto& p : subPages) {
            // A sub-tab shows only under its parent, so Nutrition (tab 2) or Wellness (tab 5) of
            // TotalsTab is selected before the inner strip.
            f->TotalsTab->setSelectedTab(p.strip == f->tabNutrition ? 2 : 5);
            p.strip->setSelectedTab(p.tab);
            QApplication::processEvents();
            saveShot(f, QString::fromLatin1(p.name));
        }
        // Returning to the Summary tab before cmdFields opens Set Fields as a nested modal, which
        // the inner responder answers.
        f->TotalsTab->setSelectedTab(1);
        responders.expectModal("frmFields", [](QDialog* dialog) {
            auto* fields = static_cast<frmFields*>(dialog);
            // The nested dialog is shown and painted before its first picture; tab 2 of its strip
            // gives the second.
            dialog->show();
            QApplication::processEvents();
            saveShot(fields, QStringLiteral("summary_7_setfields_wellness"));
            fields->tabFields->setSelectedTab(2);
            QApplication::processEvents();
            saveShot(fields, QStringLiteral("summary_7b_setfields_nutrients"));
            fields->close();
            return int(QDialog::Rejected);
        });
        f->cmdFields->click();
        f->close();
        return int(QDialog::Accepted);
    });
    frmMain::instance()->toolButton(9)->click();
}

// Nine years of a generated athlete: the long dates, the large totals and the
// unrounded day values of every tab's tables, and the balance under the
// Summary grid.
TEST_F(SummaryShots, DailySummaryOfNineYearsPictures) {
    signInGenerated(9, 7);
    responders.expectModal("frmDailySummary", [this](QDialog* d) {
        auto* f = static_cast<frmDailySummary*>(d);
        // The message is registered before setValue because moving the start back nine years
        // raises it at once.
        responders.expectMessage("Warning, this date range may take a while to calculate", 6);
        f->txtStartDate->setValue(QDate(2017, 4, 1));
        for (const auto& [tab, name] :
             {std::pair{1, "summary_9y_1_summary"}, std::pair{2, "summary_9y_2_nutrition"},
              std::pair{3, "summary_9y_3_exercise"}, std::pair{4, "summary_9y_4_strength"},
              std::pair{5, "summary_9y_5_wellness"}}) {
            f->TotalsTab->setSelectedTab(tab);
            QApplication::processEvents();
            saveShot(f, QString::fromLatin1(name));
        }
        // Wellness is still selected from the loop's last pass, so only its inner strip is
        // switched.
        for (const auto& [tab, name] : {std::pair{2, "summary_9y_5b_readings"}, std::pair{3, "summary_9y_5c_medication"}}) {
            f->tabWellness->setSelectedTab(tab);
            QApplication::processEvents();
            saveShot(f, QString::fromLatin1(name));
        }
        f->close();
        return int(QDialog::Accepted);
    });
    frmMain::instance()->toolButton(9)->click();
}

// A new athlete's summary: nothing logged, the balance's two rows.
TEST_F(AppTest, DailySummaryOfANewAthletePictures) {
    // A freshly added athlete has nothing logged, so opening the summary raises "No BMR found",
    // expected before the click.
    signIn(addAthlete("Newcomer"));
    // The main window is created before the day is selected and its toolbar is used, as in
    // signInGenerated.
    frmMain::instance();
    SetSelectedDay(QDate(2026, 3, 31));
    responders.expectMessage("No BMR found");
    responders.expectModal("frmDailySummary", [](QDialog* d) {
        auto* f = static_cast<frmDailySummary*>(d);
        // Lets the empty tables and the balance paint before the picture.
        QApplication::processEvents();
        saveShot(f, QStringLiteral("summary_new_athlete"));
        f->close();
        return int(QDialog::Accepted);
    });
    frmMain::instance()->toolButton(9)->click();
}
