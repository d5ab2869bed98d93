// The day log on the "Log Book" tab: a rich-text note per day with its
// formatting bar. The note is stored when the day changes, when Save is
// pressed, and when the planner closes (sign-out, end of the program), so no
// typed note is lost. Its pending flag is the planner's own.

#include "planner/frmSched2.h"

#include "base/failure.h"
#include "base/globals.h"
#include "planner/daylog.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/edits/richtextbox.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

namespace {
// Index-matched with LogColourNames and with Combo4's rows: row i stands for LogColours[i].
const QColor LogColours[4] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
const char* const LogColourNames[4] = {"Black", "Red", "Green", "Blue"};
const char* const LogSizes[] = {"8", "10", "12", "14", "18", "24", "36"};
}  // namespace

void frmSched2::FormatLog() {
    // syncingBar_ makes the Combo*_Click handlers ignore the selections set while the bar is
    // refilled.
    syncingBar_ = true;
    Combo2->clear();
    int chosen = -1;
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        Combo2->addItem(family);
        // The match ignores letter case. If several families match, the last one listed wins.
        if (family.toLower() == QStringLiteral("ms sans serif")) chosen = Combo2->listCount() - 1;
    }
    // Without the classic face, the note starts in the system's own font.
    if (chosen < 0) chosen = Combo2->findText(QApplication::font().family());
    // With neither face found, the first family is used, and an empty list leaves no font chosen.
    if (chosen < 0 && Combo2->listCount() > 0) chosen = 0;
    Combo2->setListIndex(chosen);
    Combo3->clear();
    for (const char* s : LogSizes) Combo3->addItem(QString::fromLatin1(s));
    Combo3->setListIndex(0);
    Combo4->clear();
    for (const char* c : LogColourNames) Combo4->addItem(QString::fromLatin1(c));
    Combo4->setListIndex(0);
    syncingBar_ = false;

    // logLoading_ keeps RTB_Change from marking the cleared box as pending. applyLogBar then gives
    // new typing the bar's font, size 8 and black.
    logLoading_ = true;
    RTB->setText(QString());
    RTB->setRichText(QString());
    applyLogBar();
    RTB->setSelBold(false);
    logLoading_ = false;
    logPending_ = false;
}

void frmSched2::applyLogBar() {
    if (!Combo2->text().isEmpty()) RTB->setSelFontName(Combo2->text());
    if (Combo3->listIndex() >= 0) RTB->setSelFontSize(Combo3->text().toDouble());
    if (Combo4->listIndex() >= 0 && Combo4->listIndex() < 4) RTB->setSelColor(LogColours[Combo4->listIndex()]);
}

// An empty or missing note blanks the box and gives it the bar's formatting. logDay_ records the
// day loaded, so SaveLog writes to that day even after the calendar has moved on.
void frmSched2::LoadNotes() {
    const QDate day = CalView->value();
    const std::optional<QString> note = planner::loadDayLog(UserDb, CurrentUserID, day);
    logLoading_ = true;
    if (note && !note->isEmpty()) {
        RTB->setRichText(*note);
    } else {
        RTB->setText(QString());
        RTB->setRichText(QString());
        applyLogBar();
    }
    logLoading_ = false;
    logDay_ = day;
    logPending_ = false;
}

void frmSched2::SaveLog() {
    // Falls back to the calendar's day only when no note has been loaded yet.
    const QDate day = logDay_.isValid() ? logDay_ : CalView->value();
    planner::saveDayLog(UserDb, CurrentUserID, day, RTB->richText());
    // Reached only when saveDayLog did not throw. After a failure the note stays pending and is
    // tried again later.
    logPending_ = false;
}

void frmSched2::SavePendingLog() {
    // Skipped when nothing changed or no user is signed in.
    if (!logPending_ || CurrentUserID.isEmpty()) return;
    try {
        SaveLog();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::FB1_Click(int index) {
    QFont sample = Text2->font();
    // Buttons 0 to 2 toggle bold, italic and underline on both the selection and the sample label.
    // Buttons 3 to 5 set the alignment, so 4 centres. Any other index saves the note.
    switch (index) {
    case 0:
        RTB->setSelBold(!RTB->selBold());
        sample.setBold(!sample.bold());
        break;
    case 1:
        RTB->setSelItalic(!RTB->selItalic());
        sample.setItalic(!sample.italic());
        break;
    case 2:
        RTB->setSelUnderline(!RTB->selUnderline());
        sample.setUnderline(!sample.underline());
        break;
    case 3:
    case 4:
    case 5: {
        const Qt::Alignment a = index == 3 ? Qt::AlignLeft : index == 4 ? Qt::AlignHCenter : Qt::AlignRight;
        RTB->setSelAlignment(a);
        Text2->setAlignment(a | Qt::AlignVCenter);
        break;
    }
    default:
        try {
            SaveLog();
        } catch (const std::exception& e) {
            ShowFailure(e);
        }
        RTB->setFocus();
        // Returns before the pending mark below, since SaveLog has just cleared it.
        return;
    }
    Text2->setFont(sample);
    logPending_ = true;  // formatting changes the note as well
    RTB->setFocus();
}

void frmSched2::RTB_Change() {
    // Loads and times when BusyFlag is set do not count as edits. Reapplying the bar lets typed
    // text take its font, size and colour.
    if (logLoading_ || BusyFlag) return;
    applyLogBar();
    logPending_ = true;
}

void frmSched2::RTB_SelChange() {
    if (logLoading_) return;
    // Shows the selection's format in the bar. syncingBar_ stops the combo handlers from writing
    // these selections back to the text.
    syncingBar_ = true;
    const double size = RTB->selFontSize();
    // Size entries are matched by text: 12.0 becomes "12" and matches, while 10.5 finds no entry
    // and the size combo keeps its row.
    const int sizeEntry = Combo3->findText(QString::number(size));
    if (size > 0 && sizeEntry >= 0) Combo3->setListIndex(sizeEntry);
    const QColor colour = RTB->selColor();
    for (int i = 0; i < 4; ++i)
        if (colour.isValid() && colour.rgb() == LogColours[i].rgb()) Combo4->setListIndex(i);
    const int fontEntry = Combo2->findText(RTB->selFontName());
    if (!RTB->selFontName().isEmpty() && fontEntry >= 0) Combo2->setListIndex(fontEntry);
    QFont sample = Text2->font();
    sample.setBold(RTB->selBold());
    sample.setItalic(RTB->selItalic());
    sample.setUnderline(RTB->selUnderline());
    Text2->setFont(sample);
    const Qt::Alignment a = RTB->selAlignment();
    // Mixed or justified alignment leaves the sample label's alignment as it was.
    if (a == Qt::AlignLeft || a == Qt::AlignHCenter || a == Qt::AlignRight) Text2->setAlignment(a | Qt::AlignVCenter);
    syncingBar_ = false;
}

void frmSched2::Combo2_Click() {
    if (syncingBar_ || Combo2->text().isEmpty()) return;
    RTB->setSelFontName(Combo2->text());
    // With nothing selected only the typing format changes, so the note is not marked as changed.
    if (RTB->selLength() > 0) logPending_ = true;
}

void frmSched2::Combo3_Click() {
    if (syncingBar_ || Combo3->listIndex() < 0) return;
    RTB->setSelFontSize(Combo3->text().toDouble());
    if (RTB->selLength() > 0) logPending_ = true;
}

void frmSched2::Combo4_Click() {
    const int i = Combo4->listIndex();
    if (syncingBar_ || i < 0 || i > 3) return;
    RTB->setSelColor(LogColours[i]);
    QPalette p = Text2->palette();
    // The sample label is recoloured as well, so it shows the chosen colour.
    p.setColor(QPalette::WindowText, LogColours[i]);
    Text2->setPalette(p);
    if (RTB->selLength() > 0) logPending_ = true;
}
