// Heart Rate tab: the heart-rate row, the zone calculation with its labels,
// and the resting-pulse countdown.

#include "base/procedures.h"
#include "base/forms.h"
#include "base/globals.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "profile/frmUserInfo.h"
#include "profile/heartzones.h"
#include "profile/profilelists.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Writes one nullable column into a number box: a null column clears the box with setNull instead
// of giving it a number, so a rate never saved stays blank.
void putRate(edits::NumberEdit* field, const db::Row& r, int column) {
    if (r.isNull(column))
        field->setNull();
    else
        field->setValue(r.number(column));
}

void exclaim(const QString& text) { msg::msgBox(text, msg::OkOnly | msg::Exclamation, QStringLiteral("Message")); }
}  // namespace

// Fills the Heart Rate tab from the athlete's hrm_info row, matched on CurrentUserID.
void frmUserInfo::FillZones() {
    const db::Rows rows = UserDb.select(QStringLiteral("SELECT * FROM hrm_info WHERE User_ID = ?"), {CurrentUserID});
    // With no saved row, only the ten zone boxes are filled, from the default bounds; the monitor,
    // the resting, maximum and training rates keep whatever they already show.
    if (rows.empty()) {
        const profile::ZoneBounds bounds = profile::defaultZoneBounds();
        for (int i = 0; i < 10; ++i) txtZ1[i]->setText(QString::number(bounds[i]));
        return;
    }
    const db::Row r = rows.first();
    const QString model = r.text(QStringLiteral("hr_model"));
    // An empty saved model clears the monitor choice (index -1) rather than searching the list for
    // an empty entry.
    if (model.isEmpty())
        cboHRM->setListIndex(-1);
    else
        SelectListItem(cboHRM, model);
    putRate(txtRHR, r, rows.columnIndex(QStringLiteral("RESTING_HR")));
    putRate(txtMHR, r, rows.columnIndex(QStringLiteral("MAXIMUM_HR")));
    putRate(txtTrainingHR[0], r, rows.columnIndex(QStringLiteral("traininglower")));
    putRate(txtTrainingHR[1], r, rows.columnIndex(QStringLiteral("trainingupper")));
    // The zone bounds are the columns at positions 5 to 14.
    for (int i = 0; i < 10 && 5 + i < r.columnCount(); ++i) putRate(txtZ1[i], r, 5 + i);
}

void frmUserInfo::cmdCalculate_Click() {
    const db::Rows rows = UserDb.select(QStringLiteral("SELECT age, sex FROM User_Info WHERE User_ID = ?"), {userId()});
    qint64 age = 0;
    qint64 resting = 0;
    QString sex;
    // With no User_Info row, the message shows but the method carries on with age 0, an empty sex
    // and resting rate 0.
    if (rows.empty()) {
        msg::info(QStringLiteral("There was a problem locating the user info."));
    } else {
        const db::Row r = rows.first();
        // The saved age and sex count; edits since the last save do not.
        if (!r.isNull(0)) {
            age = txt::toWhole(r.number(0));
        } else if (txtAge->text().trimmed().isEmpty()) {
            // Reached only when the saved age is null and the Age box is also blank; nothing on
            // the tab has changed yet.
            exclaim(QStringLiteral("In order to set up Heart Rate Zones, your age must be supplied."));
            return;
        } else {
            age = txtAge->wholeValue();
        }
        // A saved sex wins; otherwise the Personal tab's choice gives "F" for female and "M" for
        // anything else.
        if (!r.isNull(1))
            sex = r.text(1);
        else
            sex = femaleChosen() ? QStringLiteral("F") : QStringLiteral("M");
        // A blank resting-rate box stops the calculation before any box is written; past this
        // point the text is read as a whole number.
        if (txtRHR->text().trimmed().isEmpty()) {
            exclaim(QStringLiteral("In order to set up Heart Rate Zones, your resting heart rate must be supplied."));
            return;
        }
        resting = txtRHR->wholeValue();
    }

    qint64 maximum = txtMHR->wholeValue();
    // A maximum of 0 is replaced by the estimate from sex and age and written back into the box,
    // so it is kept even if the method returns at the condition check below.
    if (maximum == 0) {
        maximum = profile::maxHeartRateBySex(sex, age);
        txtMHR->setValue(static_cast<double>(maximum));
    }
    const auto fractions = profile::trainingFractions(cboFitness->text());
    // Without training fractions for the Personal tab's condition, nothing past the maximum rate
    // changes.
    if (!fractions) {
        msg::info(QStringLiteral("Please select your condition from the Personal tab"));
        return;
    }
    lblTrainingHR[0]->setText(fractions->lowerLabel);
    lblTrainingHR[1]->setText(fractions->upperLabel);

    const profile::ZoneBounds bounds = profile::zoneBounds(resting, maximum);
    // All ten zone boxes are overwritten from the resting and maximum rates, whatever was typed in
    // them.
    for (int i = 0; i < 10; ++i) txtZ1[i]->setValue(static_cast<double>(bounds[i]));
    // Single-precision rates are shown as such (144.5, 149.2).
    const auto range = profile::trainingRange(resting, maximum, *fractions);
    for (int i = 0; i < 2; ++i) txtTrainingHR[i]->setText(QString::number(range[i], 'g', 7));
}

void frmUserInfo::ChangeZones(int index) {
    // An index outside 0 to 9 or an empty box leaves every caption as it is; a failed percentage
    // does the same.
    if (index < 0 || index > 9 || txtZ1[index]->isNull()) return;
    const auto p = profile::reservePercent(static_cast<double>(txtZ1[index]->wholeValue()), txtRHR->value(),
                                           txtMHR->value(), true);
    if (!p) return;
    // Boxes pair up by zone: 2k is the start and 2k+1 the end of lblZone[k]. Index 7, for example,
    // goes to lblZone[3] as its end bound.
    QLabel* label = lblZone[index / 2];
    // The caption is rebuilt from the label's current text, so the start and end edits of one zone
    // update the same caption in turn; no result leaves the text alone.
    const auto caption = profile::zoneCaption(label->text(), index % 2 == 0, *p);
    if (caption) label->setText(*caption);
}

void frmUserInfo::txtTrainingHR_Change(int index) {
    if (txtTrainingHR[index]->isNull()) return;
    const auto p = profile::reservePercent(txtTrainingHR[index]->value(), txtRHR->value(), txtMHR->value(), false);
    if (!p) return;
    // When reservePercent gives 65 for the lower box, the caption reads "Lower - 65%".
    lblTrainingHR[index]->setText((index == 0 ? QStringLiteral("Lower - ") : QStringLiteral("Upper - ")) +
                                  QString::number(*p) + u'%');
}

void frmUserInfo::txtRHR_Change() {
    // Calculate is enabled only for a positive resting rate; values outside 0 to 250 are set back
    // to the nearest bound, so 300 becomes 250.
    cmdCalculate->setEnabled(txtRHR->value() > 0);
    if (txtRHR->value() > 250)
        txtRHR->setValue(250);
    else if (txtRHR->value() < 0)
        txtRHR->setValue(0);
}

void frmUserInfo::txtMHR_Change() {
    if (txtMHR->value() > 250)
        txtMHR->setValue(250);
    else if (txtMHR->value() < 0)
        txtMHR->setValue(0);
}

// Every age edit overwrites the maximum rate, including one the athlete typed.
void frmUserInfo::txtAge_Change() { txtMHR->setValue(profile::maxHeartRateFromAge(txtAge->value())); }

// ---- resting-pulse countdown

void frmUserInfo::cboSetTimer_Click() {
    // A result of 0 or less leaves the countdown label showing its last number.
    const int seconds = profile::countdownSeconds(cboSetTimer->listIndex());
    if (seconds > 0) lblCountDown->setText(QString::number(seconds));
}

void frmUserInfo::cmdGo_Click(int index) {
    // Start (index 0) does not reset the count, so a run resumes from the number shown; Stop swaps
    // the buttons back and resets the label to the chosen length.
    if (index == 0) {
        tmrHR->start();
        cmdGo[0]->hide();
        cmdGo[1]->show();
    } else {
        tmrHR->stop();
        cmdGo[0]->show();
        cmdGo[1]->hide();
        cboSetTimer_Click();
    }
}

void frmUserInfo::tmrHR_Timer() {
    // The label's text is the only counter: each one-second tick reads it, takes one off and
    // writes it back until it reads exactly "0".
    if (lblCountDown->text() != QLatin1String("0")) {
        lblCountDown->setText(QString::number(txt::toWhole(txt::val(lblCountDown->text())) - 1));
        return;
    }
    // Run out: the length shows again, "Stop" stays until it is clicked.
    tmrHR->stop();
    cboSetTimer_Click();
    msg::beep();
}
