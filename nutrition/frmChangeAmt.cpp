/*
 * A modal dialog that changes the amount and measure of one logged food. showModal runs Form_Load
 * on the hand-over globals and then shows the dialog. cmdChange_Click validates the new amount and
 * gets the rescaling from nutrition::quantityChange using both measures' conversions. It then
 * finds the stored row through findAmountRow, saves the change, and puts the resulting line into
 * PassedText. The measure list offers only units of the old measure's kind.
 */
#include "nutrition/frmChangeAmt.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/numberboxes.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/nutritioncalc.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {
// An amount as the logged-food line shows it (a number in the regional form).
double amountOf(const QString& text) {
    // Reads the number in the regional form first and falls back to txt::val only when the locale
    // cannot read the text.
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? v : txt::val(text);
}

// The largest amount a logged food may have, in any measure.
constexpr double MaxAmount = 100000;

void reportChangeError(const std::exception& e) {
    // Every failure here is shown as a refusal with the "Message" caption.
    ShowFailure(QStringLiteral("error : "), e, QStringLiteral("Message"), Failure::Refusal);
}
}  // namespace

int frmChangeAmt::showModal() {
    frmChangeAmt* dialog = instance();
    // Form_Load runs before each showing, so the fields reflect the current hand-over values.
    dialog->Form_Load();
    return msg::execModal(dialog);
}

void nutrition::ShowChangeAmount() { frmChangeAmt::showModal(); }

frmChangeAmt::frmChangeAmt() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmChangeAmt"));
    setWindowTitle(QStringLiteral("Change Amount"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont bold = font();
    bold.setPointSize(8);
    bold.setBold(true);
    setFont(bold);

    lblFood = ui::label(this, QStringLiteral("lblFood"), QStringLiteral("Meals"), ui::Twips{135, 105, 6375, 330});
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(12);
    big.setBold(true);
    lblFood->setFont(big);
    QPalette white = lblFood->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblFood->setPalette(white);
    Label1[0] = ui::label(this, QStringLiteral("Label1_0"), QStringLiteral("Original Amount"),
                          ui::Twips{135, 600, 1560, 285});
    lblAmount = ui::label(this, QStringLiteral("lblAmount"), QStringLiteral("1"), ui::Twips{1725, 600, 750, 285});
    lblMeasure = ui::label(this, QStringLiteral("lblMeasure"), QStringLiteral("Serving"),
                           ui::Twips{2520, 600, 2055, 285});
    Label1[1] = ui::label(this, QStringLiteral("Label1_1"), QStringLiteral("New Amount"),
                          ui::Twips{135, 990, 1485, 285});
    for (QLabel* l : {Label1[0], lblAmount, lblMeasure, Label1[1]}) l->setPalette(white);
    txtAmt = ui::make<edits::NumberEdit>(this, QStringLiteral("txtAmt"), ui::Twips{1665, 945, 915, 360});
    txtAmt->setAlignment(Qt::AlignRight);
    txtAmt->setSelectAllOnFocus(true);
    // The range ends at MaxAmount, and NumbersFit in cmdChange_Click refuses anything beyond it.
    txtAmt->setRange(0, MaxAmount);
    txtAmt->setCaption(QStringLiteral("New Amount"));
    cboMeasure = ui::make<lists::ComboBox>(this, QStringLiteral("cboMeasure"), ui::Twips{2640, 960, 1935, 330});
    cmdChange = ui::button(this, QStringLiteral("cmdChange"), QStringLiteral("OK    "), ui::Twips{4800, 540, 1575, 390});
    cmdChange->setDefault(true);
    cmdCancel = ui::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel "), ui::Twips{4800, 990, 1575, 390});
    setTabOrder(txtAmt, cboMeasure);
    setTabOrder(cboMeasure, cmdChange);
    setTabOrder(cmdChange, cmdCancel);
    setFixedSize(pixels(6645), pixels(1590));

    connect(txtAmt, &edits::NumberEdit::change, this, &frmChangeAmt::txtAmt_Change);
    connect(cmdChange, &QPushButton::clicked, this, &frmChangeAmt::cmdChange_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChangeAmt::cmdCancel_Click);
}

void frmChangeAmt::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // Field 2 of the caller's tab-separated line is the name; field 3 holds the amount and
    // measure, which splitAmountField separates.
    lblFood->setText(GetTabField(PassedText, 2));
    const nutrition::AmountAndMeasure old = nutrition::splitAmountField(GetTabField(PassedText, 3));
    lblAmount->setText(old.amount);
    lblMeasure->setText(old.measure);
    // The edit starts at the old amount, so pressing OK without changes only closes the dialog.
    txtAmt->setValue(amountOf(old.amount));
    cboMeasure->clear();
    try {
        // Only units of the old measure's kind are listed; an empty kind leaves the list empty,
        // and a database error is reported while the dialog still opens.
        const QString kind = nutrition::unitKind(MainDb, old.measure);
        if (!kind.isEmpty())
            for (const QString& unit : nutrition::unitsOfKind(MainDb, kind)) cboMeasure->addItem(unit);
    } catch (const std::exception& e) {
        reportChangeError(e);
    }
    SelectListItem(cboMeasure, old.measure);
    txtAmt->setFocus();
    QApplication::restoreOverrideCursor();
}

// OK stays enabled for an amount it will refuse (too large), so the athlete
// reads why; only 0 disables it.
void frmChangeAmt::txtAmt_Change() { cmdChange->setEnabled(!txtAmt->fits() || txtAmt->value() != 0); }

void frmChangeAmt::cmdChange_Click() {
    // An amount past the box's range is refused, never stored at its limit.
    if (!NumbersFit({txtAmt})) return;
    // Refuses 0, which the range allows, and any value that is not above 0.
    if (!(txtAmt->value() > 0)) {
        ShowFailure(QStringLiteral("New Amount takes a number above 0."), Failure::Refusal);
        txtAmt->setFocus();
        txtAmt->selectAll();
        return;
    }
    const double newAmount = txtAmt->value();
    const double oldAmount = amountOf(lblAmount->text());
    const QString oldMeasure = lblMeasure->text();
    // A measure the units do not list keeps its own name.
    const QString newMeasure = cboMeasure->listIndex() < 0 ? oldMeasure : cboMeasure->text();
    // With nothing changed, the dialog closes without touching the database and PassedText stays
    // as it came.
    if (oldAmount == newAmount && newMeasure == oldMeasure) {
        close();
        return;
    }
    const std::optional<nutrition::QuantityChange> change = nutrition::quantityChange(
        newAmount, GetUnitConversion(newMeasure), oldAmount, GetUnitConversion(oldMeasure));
    // With no change, the message is shown and the dialog stays open for another amount.
    if (!change) {
        msg::info(QStringLiteral("The amount cannot be changed: the original and the new amount must both be "
                                 "greater than 0."));
        return;
    }
    nutrition::AmountTarget target;
    target.userId = CurrentUserID;
    target.foodId = PassedFoodID.toLongLong();
    // A date of "0" marks a saved meal, addressed by its key text; otherwise the meal slot number
    // and an ISO date are used.
    if (PassedDate.trimmed() == QStringLiteral("0")) {
        target.savedMeal = PassedMealID.trimmed();
    } else {
        target.mealId = PassedMealID.trimmed().toLongLong();
        const QDate day = nutrition::parseDateText(PassedDate);
        // An unreadable date stops the change before any database access.
        if (!day.isValid()) {
            msg::msgBox(QStringLiteral("error : ") + PassedDate + QStringLiteral(" is not a date."),
                        msg::OkOnly | msg::Information, QStringLiteral("Message"));
            return;
        }
        target.date = txt::isoDate(day);
    }
    try {
        const std::optional<nutrition::FoodRow> row = nutrition::findAmountRow(UserDb, target);
        if (!row) {
            // The row is gone, so the empty PassedText tells the caller to drop the line.
            PassedText.clear();
        } else {
            // The row returned from the save, not the found one, builds the new list line.
            const nutrition::FoodRow saved = nutrition::saveAmountChange(UserDb, *row, newAmount, newMeasure, *change);
            PassedText = nutrition::changedFoodLine(saved);
        }
    } catch (const std::exception& e) {
        // On error, PassedText keeps its incoming value and the dialog stays open.
        reportChangeError(e);
        return;
    }
    close();
}

void frmChangeAmt::cmdCancel_Click() { close(); }
