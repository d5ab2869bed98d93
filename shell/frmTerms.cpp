/*
 * Shows the program's terms of use in a fixed-size dialog that belongs to the main window. The
 * constructor builds the window and its one text box, fills the box from termsText, and finally
 * calls Form_Load to centre the window. ShowTerms runs the window's instance as a modal dialog, so
 * the caller waits until the user closes it.
 */
#include "shell/frmTerms.h"

#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "platform/messages/messages.h"

#include <QPlainTextEdit>


// With the main window as its Qt parent, the dialog is placed over that window and is destroyed
// along with it.
frmTerms::frmTerms() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("frmTerms"));
    setWindowTitle(QStringLiteral("Terms of Use"));
    // The flags ask for a dialog with a title bar and a close button only, and hint that it cannot
    // be resized. setFixedSize on the next line enforces that.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is set before the text box is placed, because the box's position is worked out from
    // width() and height().
    setFixedSize(pixels(8910), pixels(4170));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each offset is half of the difference between the window's size and the box's size, so the
    // box has equal margins on opposite sides. For example, a window 10 wider than the box puts
    // the box 5 in from the left edge.
    Text1->setGeometry((width() - pixels(8700)) / 2, (height() - pixels(3900)) / 2, pixels(8700), pixels(3900));
    Text1->setPlainText(termsText());

    // Form_Load is called last, so CenterForm works on the window's final, fixed size.
    Form_Load();
}

void frmTerms::Form_Load() { CenterForm(this); }

// This is static and needs no window, so the text can be read without building the dialog. The
// whole text is a single compile-time literal, and lines are broken with '\n' characters for the
// plain-text box.
QString frmTerms::termsText() {
    return QStringLiteral(
        "TERMS OF USE\n"
        "\n"
        "Please read these terms before you use Verbeno. By using the program you accept them.\n"
        "\n"
        "1. General information only\n"
        "Verbeno is a log book for training and nutrition. The figures it shows (calorie targets, basal "
        "metabolic rate, body-mass index, body fat, heart-rate zones, nutrient goals, strength goals and the "
        "like) are estimates from general formulas. They are general information on nutrition and training. "
        "They are not medical advice, not fitness advice for you in particular, and no substitute for the "
        "advice of a physician, dietitian or qualified coach.\n"
        "\n"
        "2. See your physician first\n"
        "Consult a physician before you start a training programme or change your diet, in particular if you "
        "are over 35, have not exercised for a long time, are pregnant, take medication, or have a heart "
        "condition, high blood pressure, diabetes, joint problems or any other medical condition. Stop "
        "exercising and seek help at once if you feel pain, faintness or shortness of breath.\n"
        "\n"
        "3. No warranty\n"
        "The program and its content are provided \"as is\", without warranty of any kind, express or implied, "
        "including but not limited to the warranties of merchantability, fitness for a particular purpose, "
        "accuracy and non-infringement. Food values, exercise values and formulas may contain errors or be "
        "incomplete.\n"
        "\n"
        "4. Limitation of liability\n"
        "To the extent permitted by law, the publisher and the authors are not liable for any injury, loss or "
        "damage, direct or indirect, that arises from the use of the program, from reliance on its figures or "
        "from the loss of data. Keep backups of your databases (File > Database Utilities > Backup Database).\n"
        "\n"
        "5. Ownership of the content\n"
        "The program, its help pages, pictures, food and exercise libraries and other content are the property "
        "of their publisher and authors and are protected by copyright. The entries you make yourself remain "
        "yours.\n"
        "\n"
        "6. Permitted use\n"
        "You may install and use the program for your own personal, non-commercial training and nutrition "
        "records, and for the athletes you coach. You may not sell, rent or redistribute the program or its "
        "libraries, or remove copyright notices from them.\n"
        "\n"
        "7. Reporting an infringement\n"
        "If you believe that content of the program or of the exchange site infringes your copyright or other "
        "rights, write to the publisher with a description of the work, where it appears, your contact details "
        "and a statement that the information you give is accurate. The content will be examined and removed "
        "where the claim is justified.\n");
}

// This blocks until the dialog is closed, because it runs through msg::execModal.
void ShowTerms() { msg::execModal(frmTerms::instance()); }
