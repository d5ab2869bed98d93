// Weight tab: the four calculators and the weekly goal with its summary.

#include "base/globals.h"
#include "base/numberboxes.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "profile/bodycalc.h"
#include "profile/frmUserInfo.h"
#include "profile/weeklygoal.h"

#include <QLabel>
#include <QLineEdit>

// ---- the figures the window works out: each from boxes that fit their
// ranges (none from a weight the box refuses, none without anything to go on)

std::optional<double> frmUserInfo::bmrFigure() const {
    if (!txtWeight2->fits()) return std::nullopt;
    // The unit caption, not the option, says whether the weight is in kilograms.
    const auto bmr = profile::basalMetabolicRate(txtWeight2->value(), txtAge->value(), femaleChosen(),
                                                 lblkg[0]->text() == QLatin1String("kg"), cboFitness->text());
    if (!bmr) return std::nullopt;
    return static_cast<double>(*bmr);
}

std::optional<double> frmUserInfo::bmiFigure() const {
    if (!txtWeight2->fits() || !txtHeight->fits()) return std::nullopt;
    return profile::bodyMassIndex(txtWeight2->value(), txtHeight->value(), metricChosen());
}

std::optional<double> frmUserInfo::leanMassFigure() const {
    if (!txtWeight2->fits() || !txtHeight->fits()) return std::nullopt;
    return profile::leanBodyMass(txtWeight2->value(), txtHeight->value(), metricChosen(), !femaleChosen(),
                                 cboFrame->listIndex());
}

bool frmUserInfo::computedFiguresFit() {
    WorkOutAgain(txtBMR, [this] { return bmrFigure(); });
    WorkOutAgain(txtBMI, [this] { return bmiFigure(); });
    WorkOutAgain(txtIdealWeight, [this] { return leanMassFigure(); });
    return NumbersFit(bodyBoxes());
}

std::vector<edits::NumberEdit*> frmUserInfo::bodyBoxes() const {
    return {txtHeight, txtWeight2, txtTargetWeight, txtIdealWeight, txtBMR, txtBMI, txtBodyfat, txtBodyFatGoal};
}

void frmUserInfo::setBodyRanges(bool pounds) {
    const profile::BodyRanges r = profile::bodyRanges(pounds);
    const struct {
        edits::NumberEdit* box;
        profile::MeasureRange range;
    } boxes[] = {{txtHeight, r.height},         {txtWeight2, r.weight}, {txtTargetWeight, r.weight},
                 {txtIdealWeight, r.weight},    {txtBMR, profile::BmrRange}, {txtBMI, r.bmi},
                 {txtBodyfat, r.bodyFat},       {txtBodyFatGoal, r.bodyFat}};
    for (const auto& b : boxes) b.box->setRange(b.range.minimum, b.range.maximum);
}

// ---- the calculators: a figure the box cannot hold is refused, never cut

void frmUserInfo::calcBMR_Click() {
    if (!NumbersFit({txtWeight2})) return;
    const auto bmr = bmrFigure();
    if (!bmr || !PutCalculated(txtBMR, *bmr)) return;
    // The summary's first line gives the new figure (without a BMR it sends
    // the athlete to this button).
    CalcLoss();
}

void frmUserInfo::cmdBMI_Click() {
    if (!NumbersFit({txtWeight2, txtHeight})) return;
    if (const auto bmi = bmiFigure()) PutCalculated(txtBMI, *bmi);
}

void frmUserInfo::cmdLBM_Click() {
    if (!NumbersFit({txtWeight2, txtHeight})) return;
    if (const auto lean = leanMassFigure()) PutCalculated(txtIdealWeight, *lean);
}

void frmUserInfo::cmdBodyfat_Click() {
    if (!NumbersFit({txtWeight2, txtIdealWeight})) return;
    const auto fat = profile::bodyFatPercent(txtWeight2->value(), txtIdealWeight->value());
    if (fat.refused) {
        msg::info(QStringLiteral("Please enter a lean body mass."));
        return;
    }
    if (fat.percent) PutCalculated(txtBodyfat, *fat.percent);
}

// Leaving the weight or the condition works the BMR out again, as it comes
// out (a BMR the box cannot hold is the save's to refuse); a weight the box
// refuses is left to its own refusal.
void frmUserInfo::workOutBMR() {
    if (const auto bmr = bmrFigure()) txtBMR->setValue(*bmr);
}

void frmUserInfo::cboFitness_LostFocus() { workOutBMR(); }

void frmUserInfo::cboFrame_Click() {
    // Loading the record shows the stored lean body mass; only a choice recomputes it.
    if (StartupInProgress) return;
    cmdLBM_Click();
}

void frmUserInfo::txtWeight2_Change() {
    txtweight->setText(txtWeight2->isNull() ? QString() : QString::number(txtWeight2->value(), 'g', 15));
}

void frmUserInfo::txtweight_Change() { UpdateDifference(); }

void frmUserInfo::txtWeight2_LostFocus() {
    workOutBMR();
    UpdateDifference();
    UpdateWeightLossList();
    CalcLoss();
}

void frmUserInfo::txtTargetWeight_LostFocus() {
    UpdateDifference();
    UpdateWeightLossList();
    CalcLoss();
}

void frmUserInfo::cboWeightLoss_Click() { CalcLoss(); }

void frmUserInfo::txtDietLoss_Change() {
    const auto shares = profile::afterDietShareEdit({txtDietLoss->value(), txtExerciseLoss->value()});
    if (shares.diet != txtDietLoss->value()) txtDietLoss->setValue(shares.diet);
    txtExerciseLoss->setValue(shares.exercise);
    CalcLoss();
}

void frmUserInfo::txtExerciseLoss_Change() {
    const auto shares = profile::afterExerciseShareEdit({txtDietLoss->value(), txtExerciseLoss->value()});
    if (shares.exercise != txtExerciseLoss->value()) txtExerciseLoss->setValue(shares.exercise);
    CalcLoss();
}

void frmUserInfo::UpdateDifference() {
    lblDifference->setText(QString::number(
        profile::weightDifference(txtWeight2->value(), txtTargetWeight->value()), 'g', 15));
}

void frmUserInfo::UpdateWeightLossList() {
    cboWeightLoss->setEnabled(true);
    if (!profile::weeklyLossListUsable(txtWeight2->value(), txtTargetWeight->value())) {
        cboWeightLoss->setListIndex(-1);
        cboWeightLoss->setEnabled(false);
    }
}

void frmUserInfo::CalcLoss() {
    profile::CalcLossInput in;
    in.goalWeight = txtTargetWeight->value();
    in.weeklyLossText = cboWeightLoss->text();
    in.listEnabled = cboWeightLoss->isEnabled();
    in.metric = metricChosen();
    in.dietShare = txtDietLoss->wholeValue();
    in.exerciseShare = txtExerciseLoss->wholeValue();
    in.bmr = txtBMR->wholeValue();
    in.unitCaption = lblkg[0]->text();
    const profile::CalcLossResult r = profile::calcLoss(in);
    if (!r.computed) return;
    lblCals->setText(r.dietCalories);
    lblExercise->setText(r.exerciseCalories);
    for (QLabel* l : {Label6[1], Label6[0], Label6[3], lblCals, lblExercise}) l->setVisible(r.figuresVisible);
    Label6[0]->setText(r.lessPerDayWords);
    lblmaintain->setText(r.maintainText);
}
