// Pictures of the strength log's tabs, for looking at them.

#include "base/frmWebView.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "../strengthlog_support.h"

#include <QMessageBox>

namespace {
const QDate Day(2026, 3, 10);
}

TEST_F(StrengthLogTest, PicturesOfEveryTab) {
    // Six Squat entries three days apart, from the day back to 15 days before, with reps 8 to 13
    // and weight 100 to 150, so the history tab has data to draw.
    addWeighIn(Day, 180);
    for (int i = 0; i < 6; ++i)
        UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", muscle_group, exercise, Sets, Reps, "
                    "weight, worder) VALUES (?, ?, 'Leg Day', '90', 'Legs', 'Squat', '1', ?, ?, 1)",
                    {user, Day.addDays(-i * 3).toString(Qt::ISODate), 8 + i, 100 + 10 * i});
    openPlanner();
    pickDay(Day);
    addWorkout("Leg Day", [&](frmStrengthLog* f) {
        f->show();
        f->txtDuration->setText("01:30");
        f->cboIntensity->setListIndex(4);
        QApplication::processEvents();
        saveShot(f, "strength_workout");
        f->Tab1->setSelectedTab(2);
        QApplication::processEvents();
        saveShot(f, "strength_psychology");
        f->Tab1->setSelectedTab(3);
        // A start 20 days back covers all six entries; the signal is emitted explicitly so
        // handlers tied to dateSelected run for the new start.
        f->txtStart->setValue(Day.addDays(-20));
        emit f->txtStart->dateSelected(Day.addDays(-20));
        QApplication::processEvents();
        saveShot(f, "strength_history");
        f->close();
    });
}

TEST_F(StrengthLogTest, PictureOfAWorkoutSheet) {
    CurrentUserName = "Ann";
    // A slash in the name and an ampersand and angle brackets in the description, so the sheet
    // shows how such text comes out.
    const qint64 id = addTemplate("Upper/Lower A", "Pull & <push>, then the legs");
    for (int set = 1; set <= 3; ++set) addTemplateSet(id, "Back", "Farmer's Walk", set, 10, 22.5, "7", "Grip", "chalk");
    addTemplateSet(id, "Legs", "Squat", 1, 5, 140, "8", "Depth", "belt");
    // A set with only reps and weight, for an exercise the catalogue may lack.
    addTemplateSet(id, "Arms", "Mystery Curl", 1, 8, 0);
    openPlanner();
    pickDay(Day);
    addWorkout("Upper/Lower A", [this](frmStrengthLog* f) {
        // Registered before the preview click, which opens the sheet as a modal dialog.
        responders.expectModal("frmWebView", [](QDialog* d) {
            d->show();
            d->resize(900, 640);
            QApplication::processEvents();
            saveShot(d, "strength_sheet");
            d->close();
            return int(QDialog::Rejected);
        });
        f->cmdPreviewWeights->click();
        f->close();
    });
}

TEST_F(StrengthLogTest, PictureOfARefusedSetFigure) {
    // Reps past the range typed into a set, and Enter: the cell keeps the
    // typed figure selected beside the message it showed.
    openPlanner();
    pickDay(Day);
    addShownWorkout("Leg Day", [this](frmStrengthLog* f) {
        f->SS1->setActiveCell(frmStrengthLog::ColReps, 1);
        f->SS1->setFocus();
        // Types 12000 into the reps cell, which is past the 0 to 9999 range.
        for (const char c : {'1', '2', '0', '0', '0'}) QTest::keyClick(QApplication::focusWidget(), c);
        // Expected before Enter, so the refusal message is answered and the cell is left as it
        // stands.
        responders.expectMessage("Reps takes a number from 0 to 9999.");
        // The cell editor is kept so that Escape can be sent to it later.
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        saveShot(f, "strength_refused_reps");
        // The message was answered by the responder and never shown, so it is built again from its
        // recorded text just for the picture.
        const std::unique_ptr<QMessageBox> said = msg::makeMessageBox(responders.messages().back().text,
                                                                      msg::OkOnly | msg::Information, "Message");
        said->show();
        QApplication::processEvents();
        saveShot(said.get(), "strength_refused_reps_message");
        said->close();
        // Dropped by Esc, the log closes without refusing the figure again.
        QTest::keyClick(editor, Qt::Key_Escape);
        f->close();
    });
}
