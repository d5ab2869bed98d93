/*
 * Runs the Change Password dialog for the signed-in athlete. The constructor lays out three
 * password rows, a hint and an OK button, connects each edit's textChanged to a handler, and then
 * calls Form_Load. Form_Load reads the stored hash into storedHash_, which decides whether the
 * current-password row is active. Every text change ends in updateOk, which enables or disables
 * OK. command1_Click checks the current password, asks before removing one, writes the new hash
 * and copies it into UserPassword before closing.
 */
#include "shell/ChangePass.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/passwords.h"
#include "base/theme.h"
#include "platform/messages/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


ChangePass::ChangePass() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("ChangePass"));
    setWindowTitle(QStringLiteral("Change Password"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(340, 196);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    const int labelX = 14, labelW = 150, editX = 170, editW = 150, rowH = 26;
    // Builds one label-and-edit row at height `top`. The pointer references let the same lambda
    // fill each member pair. setBuddy makes the ampersand shortcut in the caption move focus to
    // the edit.
    auto makeRow = [&](QLabel*& label, QLineEdit*& edit, const QString& labelName, const QString& caption,
                       const QString& editName, int top) {
        label = new QLabel(caption, this);
        label->setObjectName(labelName);
        label->setStyleSheet(QStringLiteral("color: white;"));
        label->setGeometry(labelX, top, labelW, rowH);
        edit = new QLineEdit(this);
        edit->setObjectName(editName);
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(passwords::MaxLength);
        edit->setGeometry(editX, top, editW, rowH);
        label->setBuddy(edit);
    };
    makeRow(lblCurrent, txtCurrent, QStringLiteral("lblCurrent"), QStringLiteral("C&urrent Password"),
            QStringLiteral("txtCurrent"), 14);
    makeRow(Label1, Text1, QStringLiteral("Label1"), QStringLiteral("&Password"), QStringLiteral("Text1"), 50);
    makeRow(Label2, Text2, QStringLiteral("Label2"), QStringLiteral("&Confirm Password"), QStringLiteral("Text2"), 86);

    lblHint = new QLabel(QStringLiteral("3 to 8 characters; capitals and small letters differ."), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: white; font-weight: normal;"));
    lblHint->setGeometry(labelX, 118, width() - 2 * labelX, 20);

    command1 = new QPushButton(QStringLiteral("OK    "), this);
    command1->setObjectName(QStringLiteral("command1"));
    command1->setDefault(true);
    // With the fixed width of 340, the button's left edge lands at 340 - 14 - 110 = 216, leaving
    // the same 14-pixel right margin the labels have on the left.
    command1->setGeometry(width() - 14 - 110, 150, 110, 30);

    // Blanks cannot be typed into the new password.
    installKeyFilter(Text1, QStringLiteral(" "));

    connect(Text1, &QLineEdit::textChanged, this, &ChangePass::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &ChangePass::Text2_Change);
    connect(txtCurrent, &QLineEdit::textChanged, this, &ChangePass::txtCurrent_Change);
    connect(command1, &QPushButton::clicked, this, &ChangePass::command1_Click);

    // Runs last because it clears Text1 and reaches updateOk, which reads every edit and the OK
    // button.
    Form_Load();
}

void ChangePass::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    const QVariant stored = UserDb.scalar(QStringLiteral("SELECT Password FROM User_Info WHERE User_ID = ?"),
                                          {CurrentUserID.toLongLong()});
    // A NULL column and an empty text both leave storedHash_ empty, which the dialog treats as
    // having no password.
    storedHash_ = stored.isNull() ? QString() : stored.toString();
    txtCurrent->setEnabled(!storedHash_.isEmpty());
    lblCurrent->setEnabled(!storedHash_.isEmpty());
    Text1->clear();
    // Clearing an already empty edit emits no textChanged, so the handler is called directly to
    // disable Text2 and evaluate OK on the first show.
    Text1_Change();
    if (!storedHash_.isEmpty()) txtCurrent->setFocus();
}

void ChangePass::Text1_Change() {
    // Any edit to the new password discards the confirmation, so Text2 must be retyped after every
    // change to Text1.
    Text2->clear();
    Text2->setEnabled(!Text1->text().trimmed().isEmpty());
    updateOk();
}

void ChangePass::Text2_Change() { updateOk(); }

void ChangePass::txtCurrent_Change() { updateOk(); }

// OK needs the present password (when there is one) and either an empty new
// password (no password) or a password that can be typed at sign-in, confirmed
// letter for letter.
void ChangePass::updateOk() {
    const bool currentGiven = storedHash_.isEmpty() || !txtCurrent->text().isEmpty();
    const QString typed = Text1->text();
    // For example, with Text1 "abc" and Text2 "ab", newOk is false until the confirmation matches
    // exactly.
    const bool newOk = typed.trimmed().isEmpty() || (passwords::acceptable(typed) && Text2->text() == typed);
    command1->setEnabled(currentGiven && newOk);
}

void ChangePass::command1_Click() {
    // Re-checks the gate, so a call while OK is disabled does nothing.
    if (!command1->isEnabled()) return;
    // With no stored hash, no current password is asked for. A wrong one clears the field and
    // keeps the dialog open.
    if (!storedHash_.isEmpty() && !passwords::verify(storedHash_, txtCurrent->text())) {
        msg::info(QStringLiteral("Wrong Password, Please Try Again."));
        txtCurrent->clear();
        txtCurrent->setFocus();
        return;
    }
    // Stored exactly as confirmed: the sign-in compares what is typed without trimming.
    const QString newPassword = Text1->text().trimmed().isEmpty() ? QString() : Text1->text();
    // Removing an existing password needs a Yes. An athlete without a password who saves an empty
    // one again is not asked.
    if (newPassword.isEmpty() && !storedHash_.isEmpty() &&
        !msg::askYesNo(QStringLiteral("Remove the password? The athlete will sign in without one.")))
        return;
    try {
        const QString newHash = passwords::hash(newPassword);
        const int changed = UserDb.exec(QStringLiteral("UPDATE User_Info SET Password = ? WHERE User_ID = ?"),
                                        {newHash, CurrentUserID.toLongLong()});
        // Zero changed rows means no User_Info row matched CurrentUserID. The dialog stays open
        // and UserPassword keeps its old value.
        if (changed == 0) {
            msg::info(QStringLiteral("Can't update user password."));
            return;
        }
        // Keep the in-memory hash in step, so nothing verifies against the old password.
        UserPassword = newHash;
    } catch (const std::exception&) {
        msg::info(QStringLiteral("Can't update user password."));
        return;
    }
    accept();
}

void ShowChangePassword() { msg::execModal(ChangePass::instance()); }
