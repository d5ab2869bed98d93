/*
 * Builds a fixed-size note with bold text and two buttons, painted on a fixed background colour.
 * While the note is up, Form_Load pushes an arrow override cursor. restorePointer pops it and is
 * called from both done and the destructor, and arrowPushed_ keeps each push paired with a single
 * pop.
 */
#include "profile/frmNewUser.h"

#include "base/forms.h"
#include "base/mainframe.h"
#include "base/pageviewer.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr qint64 NoteBackColor = 0x00C0FFFF;  // pale yellow, whatever the theme
}


frmNewUser::frmNewUser() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmNewUser"));
    setWindowTitle(QStringLiteral("Note to First time Users"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(480, 212);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The text is Arial 8.25 pt bold, whatever the application font is.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(QStringLiteral(
        "You can fill out your basic information in the Athlete Information Window and its various categories.  You "
        "can return to this window at a later date to enter more detailed information as your understanding of the "
        "Verbeno grows.  The Athlete Information window is very detailed, if you require further information or "
        "explanations, please take some time to review the included help file to get an understand the extensive "
        "functionality of the Verbeno."));
    // The 130 px of text leave the bottom strip free for the buttons.
    Label1->setGeometry(16, 14, width() - 32, 130);

    Command1 = new QPushButton(QStringLiteral("Read Help"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Read Help is not an automatic default, so Enter goes to Close, the default button.
    Command1->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    // Close sits 16 px from the right and 14 px from the bottom, at (364, 168); Read Help goes 10
    // px to its left, at x 254.
    cmdClose->setGeometry(width() - 16 - 100, height() - 14 - 30, 100, 30);
    Command1->setGeometry(cmdClose->x() - 10 - 100, cmdClose->y(), 100, 30);

    connect(Command1, &QPushButton::clicked, this, &frmNewUser::Command1_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmNewUser::cmdClose_Click);

    Form_Load();
}

// Pops the cursor if the window goes away without passing through done.
frmNewUser::~frmNewUser() { restorePointer(); }

void frmNewUser::Form_Load() {
    CenterForm(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, oleColor(NoteBackColor));
    setPalette(pal);
    // Without auto-fill, the palette's Window colour would not be painted.
    setAutoFillBackground(true);
    // The athlete window may be showing the hourglass while it loads: the
    // normal pointer while the note is up, and back to whatever was before
    // once it closes.
    if (qApp && !arrowPushed_) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        arrowPushed_ = true;
    }
}

void frmNewUser::restorePointer() {
    if (arrowPushed_ && qApp) QApplication::restoreOverrideCursor();
    // The flag is cleared even without an application object, so later calls do nothing.
    arrowPushed_ = false;
}

void frmNewUser::Command1_Click() {
    // The help contents, modally and without the web-exchange buttons; the note stays.
    ShowPageModal(QStringLiteral("helpfile.htm"), /*offerUpload=*/false);
}

// Closing the dialog goes on to done, where the pointer comes back.
void frmNewUser::cmdClose_Click() { close(); }

void frmNewUser::done(int result) {
    // The pointer comes back before the modal run ends.
    restorePointer();
    QDialog::done(result);
}

void ShowNewUserNote() { msg::execModal(frmNewUser::instance()); }
