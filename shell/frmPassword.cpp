/*
 * A modal password prompt over the main window. Form_Load presets DialogCancelled to true, and
 * only command1_Click sets it to false, when the typed text passes passwords::verify against
 * UserPassword. AskAthletePassword runs the dialog and returns that flag inverted, so closing the
 * window any other way counts as a refusal.
 */
#include "shell/frmPassword.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/passwords.h"
#include "base/theme.h"
#include "platform/messages/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


frmPassword::frmPassword() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Enter Password"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(300, 110);

    Label3 = new QLabel(QStringLiteral("&Password"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(16, 18, 80, 24);
    Label3->setStyleSheet(QStringLiteral("color: white;"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    // Input is cut off at 8 characters.
    Text1->setMaxLength(8);
    Text1->setGeometry(100, 16, 184, 26);
    Label3->setBuddy(Text1);

    command1 = new QPushButton(QStringLiteral("OK"), this);
    command1->setObjectName(QStringLiteral("command1"));
    command1->setDefault(true);
    command1->setGeometry(100, 64, 88, 28);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(196, 64, 88, 28);

    connect(Text1, &QLineEdit::textChanged, this, &frmPassword::Text1_Change);
    connect(command1, &QPushButton::clicked, this, &frmPassword::command1_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::cmdCancel_Click);
    Form_Load();
}

void frmPassword::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    DialogCancelled = true;
    // OK starts enabled; once text is typed, it needs at least three non-space characters to stay
    // enabled.
    command1->setEnabled(true);
}

void frmPassword::Text1_Change() { command1->setEnabled(Text1->text().trimmed().size() >= 3); }

void frmPassword::command1_Click() {
    // A click while OK is disabled does nothing.
    if (!command1->isEnabled()) return;
    if (!passwords::verify(UserPassword, Text1->text())) {
        msg::info(QStringLiteral("Wrong Password, Please Try Again."));
        // A wrong password clears the field and keeps the dialog open; the shown code sets no
        // limit on attempts.
        Text1->clear();
        Text1->setFocus();
        return;
    }
    DialogCancelled = false;
    accept();
    close();
}

void frmPassword::cmdCancel_Click() {
    DialogCancelled = true;
    reject();
    close();
}

bool AskAthletePassword() {
    msg::execModal(frmPassword::instance());
    return !DialogCancelled;
}
