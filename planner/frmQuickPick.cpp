/*
 * Builds the "Quick Pick" chooser for the planner. Six picture buttons, each paired with a
 * clickable caption, are laid out in a grid, and both widgets of a pair call cmdPick_Click with
 * the same index. A choice whose callback in planner::activityWindows() is unset is disabled at
 * construction, and cmdPick_Click tests the callback again before calling it. Indices 1 and 2
 * switch the loaded planner's tab instead of opening a window, and index 5 opens the appointment
 * dialog. The dialog deletes itself when it closes.
 */
#include "planner/frmQuickPick.h"
#include "base/forms.h"

#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "planner/activitywindows.h"
#include "planner/frmAppointment.h"
#include "planner/frmSched2.h"
#include "planner/pictures.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

int frmQuickPick::showModal() {
    auto* dialog = new frmQuickPick;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    CenterForm(dialog);
    // Restores the override cursor before the dialog runs, so the chooser does not appear under a
    // busy cursor.
    QApplication::restoreOverrideCursor();
    return msg::execModal(dialog);
}

// The planner's window becomes the parent only when a planner is loaded. isLoaded is tested first
// because loadedPlanner would otherwise create and load one.
frmQuickPick::frmQuickPick() : QDialog(frmSched2::isLoaded() ? frmSched2::loadedPlanner()->window() : nullptr) {
    setObjectName(QStringLiteral("frmQuickPick"));
    setWindowTitle(QStringLiteral("Quick Pick"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    applyFormBackColor(this);
    const planner::ActivityWindows& w = planner::activityWindows();
    const char* captions[] = {"&Nutrition", "&Strength Training", "&Exercise", "&Wellness", "&Weigh In",
                              "&Appointment"};
    const QPixmap pictures[] = {planner::itemPicture(planner::PictureMeal, 32), planner::exercisePicture(2, 32),
                                planner::exercisePicture(4, 32), planner::itemPicture(planner::PictureWellness, 32),
                                planner::itemPicture(planner::PictureWeighIn, 32),
                                planner::itemPicture(planner::PictureClock, 32)};
    // Windows that do not exist yet cannot be chosen.
    const bool available[] = {bool(w.nutrition), true, true, bool(w.wellness), bool(w.weighIn), true};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 6; ++i) {
        cmdPick[i] = new QToolButton(this);
        cmdPick[i]->setObjectName(QStringLiteral("cmdPick_%1").arg(i));
        cmdPick[i]->setIcon(QIcon(pictures[i]));
        cmdPick[i]->setIconSize(QSize(32, 32));
        // pixels() takes the designed size in twips, as the planner's own tab-width comment shows.
        cmdPick[i]->setFixedSize(pixels(585), pixels(570));
        Label1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setFlat(true);
        Label1[i]->setStyleSheet(QStringLiteral("text-align: left; padding: 2px;"));
        Label1[i]->setAutoDefault(false);
        cmdPick[i]->setEnabled(available[i]);
        Label1[i]->setEnabled(available[i]);
        grid->addWidget(cmdPick[i], i, 0);
        grid->addWidget(Label1[i], i, 1);
        // The picture and its caption share one handler, so clicking either widget of a row makes
        // the same choice.
        connect(cmdPick[i], &QToolButton::clicked, this, [this, i] { cmdPick_Click(i); });
        connect(Label1[i], &QPushButton::clicked, this, [this, i] { cmdPick_Click(i); });
    }
    Label2 = new QLabel(QStringLiteral("Select an Item to Schedule"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(Label2, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Uses the designed size unless the layout needs more room in either direction.
    resize(std::max(pixels(2220), sizeHint().width()), std::max(pixels(4110), sizeHint().height()));
}

void frmQuickPick::cmdPick_Click(int index) {
    // An empty EntryKey makes the appointment dialog create a new appointment rather than change
    // an existing one.
    EntryKey.clear();
    // With WA_DeleteOnClose, Qt deletes the dialog later, so the rest of this method still runs on
    // a live object after close().
    close();
    const planner::ActivityWindows& w = planner::activityWindows();
    switch (index) {
    case 0:
        if (w.nutrition) w.nutrition();
        break;
    case 1:
    case 2:
        // Planner tabs are numbered from 1, so index 1 selects tab 2 (Strength Training) and index
        // 2 selects tab 3 (Exercise/Sports).
        frmSched2::loadedPlanner()->selectTab(index + 1);
        break;
    case 3:
        if (w.wellness) w.wellness();
        break;
    case 4:
        if (w.weighIn) w.weighIn();
        break;
    case 5:
        frmAppointment::showModal();
        break;
    default:
        break;
    }
}
