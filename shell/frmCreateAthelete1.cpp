/*
 * Runs the two-step Create Athlete wizard: step one asks for a name and sex, step two for a
 * purpose from AthletePurposes, and Finish writes the athlete and keeps the new key in
 * CurrentUserID. Both steps live on one window: showStep swaps which controls are visible and
 * stepTwo_ remembers the step. The enabled state of Next/Finish is recomputed after each edit,
 * radio click and list click. DialogCancelled reports the outcome: cleared on Finish, set on
 * Cancel or on any close that was not accepted.
 */
#include "shell/frmCreateAthelete1.h"
#include "base/failure.h"
#include "shell/athletedata.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


// The list shows the purposes in this order, and Finish stores the chosen item's text, not its
// position.
QStringList AthletePurposes() {
    return {QStringLiteral("Personal Fitness"),  QStringLiteral("Weight Loss"),       QStringLiteral("Sports Training"),
            QStringLiteral("Nutrition"),         QStringLiteral("Strength Training"), QStringLiteral("Aerobic Training"),
            QStringLiteral("Sports Stats"),      QStringLiteral("Sports Training-Pro")};
}

frmCreateAthelete1::frmCreateAthelete1() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("frmCreateAthelete1"));
    setWindowTitle(QStringLiteral("Create Athlete"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(420, 220);

    const QString white = QStringLiteral("color: white;");
    // Label1[0] prompts for the name, Label1[2] for the sex and Label1[1] for the purpose;
    // Label1[1] is placed over Label1[0] because only one step shows at a time.
    for (int i = 0; i < 3; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setStyleSheet(white);
        Label1[i]->setWordWrap(true);
    }
    Label1[0]->setText(QStringLiteral("Please enter your name."));
    Label1[0]->setGeometry(20, 14, 380, 22);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(30);
    Text1->setToolTip(QStringLiteral("Enter your name."));
    Text1->setGeometry(20, 38, 380, 26);
    Label1[2]->setText(QStringLiteral("Please select your sex."));
    Label1[2]->setGeometry(20, 76, 380, 22);
    // The group keeps the two radios exclusive; neither starts checked, so Next stays disabled
    // until a sex is picked.
    auto* sexes = new QButtonGroup(this);
    Option1[0] = new QRadioButton(QStringLiteral("&Male"), this);
    Option1[1] = new QRadioButton(QStringLiteral("&Female"), this);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setStyleSheet(white);
        Option1[i]->setGeometry(20 + i * 110, 100, 100, 24);
        sexes->addButton(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, &frmCreateAthelete1::Option1_Click);
    }
    // Step two's prompt and list occupy the rows of step one's prompt and name box.
    Label1[1]->setGeometry(20, 14, 380, 44);
    Combo1 = new lists::ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Enter the purpose for using the Verbeno."));
    Combo1->setGeometry(20, 64, 380, 26);

    const char* captions[] = {"&Next >", "Cancel", "< &Back"};
    // Array order is Next/Finish, Cancel, Back; the lefts place Back to the left of Next, with
    // Cancel at the right.
    const int lefts[] = {214, 312, 116};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setGeometry(lefts[i], 172, 90, 30);
        // The index is captured by value, so each button reports its own slot to Command1_Click.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);

    connect(Text1, &QLineEdit::textChanged, this, &frmCreateAthelete1::Text1_Change);
    connect(Combo1, &lists::ComboBox::click, this, &frmCreateAthelete1::Combo1_Click);
    Form_Load();
}

void frmCreateAthelete1::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    DialogCancelled = false;
    // Form_Load runs once, from the constructor; the purposes are appended to the list, not
    // replaced.
    for (const QString& p : AthletePurposes()) Combo1->addItem(p);
    Label1[1]->setText(QStringLiteral("Please select your main reason for using the ") + QStringLiteral("Verbeno") +
                       QStringLiteral("."));
    // The wizard opens on step one with Next disabled, since the name is empty and no sex is
    // checked.
    showStep(false);
    Command1[0]->setEnabled(false);
}

void frmCreateAthelete1::showStep(bool two) {
    stepTwo_ = two;
    Label1[0]->setVisible(!two);
    Text1->setVisible(!two);
    Label1[2]->setVisible(!two);
    Option1[0]->setVisible(!two);
    Option1[1]->setVisible(!two);
    Label1[1]->setVisible(two);
    Combo1->setVisible(two);
    Command1[2]->setVisible(two);
    Command1[0]->setText(two ? QStringLiteral("&Finish") : QStringLiteral("&Next >"));
}

void frmCreateAthelete1::updateNext() {
    // On step two the list decides instead, through Combo1_Click. Here the name is tested as
    // typed; it is trimmed only when Next is pressed.
    if (stepTwo_) return;
    Command1[0]->setEnabled(!Text1->text().isEmpty() && (Option1[0]->isChecked() || Option1[1]->isChecked()));
}

void frmCreateAthelete1::Text1_Change() { updateNext(); }
void frmCreateAthelete1::Option1_Click() { updateNext(); }

void frmCreateAthelete1::Combo1_Click() {
    // A list index of -1 means no purpose is chosen, so Finish stays disabled.
    if (stepTwo_) Command1[0]->setEnabled(Combo1->listIndex() > -1);
}

void frmCreateAthelete1::Command1_Click(int index) {
    // Every button clears the flag first; only Cancel and a close that is not accepted set it
    // again.
    DialogCancelled = false;
    if (index == 1) {
        DialogCancelled = true;
        // The result is set to Rejected before close(), so closeEvent sees a result that is not
        // accepted.
        done(QDialog::Rejected);
        close();
        return;
    }
    if (index == 2) {
        // Back does nothing on step one, where it is hidden anyway.
        if (!stepTwo_) return;
        showStep(false);
        // Step one's name and sex were already valid to reach step two, and they are kept, so Next
        // is enabled at once.
        Command1[0]->setEnabled(true);
        return;
    }
    // The same trimmed name is used for both duplicate checks and for the new row.
    const QString name = Text1->text().trimmed();
    // A database that cannot be read or written (never opened, locked by
    // another computer) is reported; the wizard stays on its step.
    try {
        // A failure leaves the wizard on its current step, with the controls as they were.
        nextOrFinish(name);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The athlete could not be created: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
    }
}

void frmCreateAthelete1::nextOrFinish(const QString& name) {
    if (!stepTwo_) {
        // A duplicate name keeps the wizard on step one, so the user can change it.
        if (athletes::nameTaken(UserDb, name)) {
            msg::info(QStringLiteral("This user already exists.  Please try another name or remove existing athlete."));
            return;
        }
        showStep(true);
        // The purpose choice is cleared on each entry to step two, so going Back and Next again
        // means choosing once more.
        Combo1->setListIndex(-1);
        Command1[0]->setEnabled(false);
        return;
    }
    // Finish: a name taken meanwhile (another computer on the same files) is refused too.
    if (athletes::nameTaken(UserDb, name)) {
        msg::info(QStringLiteral("This user already exists.  Please try another name or remove existing athlete."));
        showStep(false);
        Command1[0]->setEnabled(true);
        return;
    }
    // The purpose is stored as the selected item's caption.
    const QString purpose = Combo1->text();
    // Finish is reachable only with a radio checked, so anything but Male is stored as "F". The
    // number that create returns becomes CurrentUserID as text.
    CurrentUserID = QString::number(
        athletes::create(UserDb, name, purpose, Option1[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F")));
    DialogCancelled = false;
    // Accepted is set before close(), so closeEvent leaves DialogCancelled false.
    done(QDialog::Accepted);
    close();
}

// Escape and other rejections go through close(), so closeEvent runs and marks the wizard
// cancelled.
void frmCreateAthelete1::reject() { close(); }

void frmCreateAthelete1::closeEvent(QCloseEvent* event) {
    // Any close without an Accepted result, the title bar's close button included, counts as
    // cancelled.
    if (result() != QDialog::Accepted) DialogCancelled = true;
    event->accept();
}
