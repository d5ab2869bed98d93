/*
 * Asks for the name of a new saved meal, recipe, workout or food group, taking its title and label
 * from the entry in Modes whose word equals NameDialogMode. showModal runs Form_Load before the
 * modal loop, and Form_Load resets answered_ and applies the mode. OK refuses a name that a saved
 * meal already has. Otherwise it writes the trimmed name to both NameDialogMode and PassedText.
 * Cancel, the close box and Esc all go through cancelAnswer, which clears both globals, but only
 * if no answer was recorded for this showing.
 */
#include "nutrition/frmMealSave.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/keyfilters.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutritionwindows.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// word is compared with NameDialogMode; caption becomes the window title and label the text left
// of the name box.
struct Mode {
    const char* word;
    const char* caption;
    const char* label;
};
// Any other mode keeps the design's captions: a saved meal's.
constexpr Mode Modes[] = {
    {"workout", "New Workout", "Workout Name"},
    {"recipe", "New Recipe", "Recipe Name"},
    {"foods", "New Food Group", "Food Group"},
};
}  // namespace

// The one window from instance() is reused, so Form_Load must run on every showing to reset the
// answer and the captions.
int frmMealSave::showModal() {
    frmMealSave* dialog = instance();
    dialog->Form_Load();
    return msg::execModal(dialog);
}

void nutrition::ShowNamePrompt() { frmMealSave::showModal(); }

frmMealSave::frmMealSave() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmMealSave"));
    setWindowTitle(QStringLiteral("Save Meal"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // The label ends where the name box begins, whatever its caption.
    lblName = ui::label(this, QStringLiteral("lblName"), QStringLiteral("Meal Name"), ui::Twips{105, 660, 1305, 285});
    lblName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette white = lblName->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblName->setPalette(white);
    txtMealName = ui::textBox(this, QStringLiteral("txtMealName"), 50, ui::Twips{1470, 615, 3015, 315});
    installNameKeyFilter(txtMealName);
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("OK   "), ui::Twips{4650, 150, 1215, 375});
    cmdAdd->setDefault(true);
    cmdCancel = ui::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel "), ui::Twips{4650, 615, 1215, 375});
    setTabOrder(txtMealName, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);
    setFixedSize(pixels(6030), pixels(1440));

    connect(txtMealName, &QLineEdit::textChanged, this, &frmMealSave::txtMealName_Change);
    connect(cmdAdd, &QPushButton::clicked, this, &frmMealSave::cmdAdd_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMealSave::cmdCancel_Click);
}

void frmMealSave::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // Lets this showing record one answer; without the reset, a reused window would skip
    // cancelAnswer and keep the last name.
    answered_ = false;
    // Only an entry whose word matches sets the title and label; with no match they are left as
    // they are.
    for (const Mode& m : Modes) {
        if (NameDialogMode == QLatin1String(m.word)) {
            setWindowTitle(QString::fromLatin1(m.caption));
            lblName->setText(QString::fromLatin1(m.label));
        }
    }
    // Sets the OK button's state from whatever the box holds before any typing.
    txtMealName_Change();
    txtMealName->setFocus();
    // Restores the application's normal cursor for the prompt.
    QApplication::restoreOverrideCursor();
}

// Any text enables OK, even spaces only; the trim happens in cmdAdd_Click.
void frmMealSave::txtMealName_Change() { cmdAdd->setEnabled(!txtMealName->text().isEmpty()); }

void frmMealSave::cmdAdd_Click() {
    const QString name = txtMealName->text().trimmed();
    try {
        // If the lookup throws, the failure is shown and the dialog stays open with no answer
        // recorded.
        if (nutrition::savedMealExists(MainDb, name)) {
            msg::info(QStringLiteral("Meal already exists, please choose another name."));
            return;
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // Both globals get the name, and answered_ is set before close(), so the closeEvent that
    // follows leaves them alone.
    NameDialogMode = name;
    PassedText = name;
    answered_ = true;
    close();
}

void frmMealSave::cmdCancel_Click() {
    cancelAnswer();
    close();
}

// Runs at most once per showing: after OK or an earlier cancel, answered_ is true and later calls
// return at once.
void frmMealSave::cancelAnswer() {
    if (answered_) return;
    PassedText.clear();
    NameDialogMode.clear();
    answered_ = true;
}

// The close box and Esc are Cancel.
void frmMealSave::closeEvent(QCloseEvent* event) {
    cancelAnswer();
    Window::closeEvent(event);
}

// Esc arrives here; it clears the answer like Cancel before the dialog closes.
void frmMealSave::reject() {
    cancelAnswer();
    Window::reject();
}
