// Weight tab: the four calculators and the weekly goal with its summary.

#include "base/globals.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "profile/bodycalc.h"
#include "profile/frmUserInfo.h"
#include "profile/weeklygoal.h"

#include <QLabel>
#include <QLineEdit>

void frmUserInfo::calcBMR_Click() {
    // The unit caption, not the option, says whether the weight is in kilograms.
    const auto bmr = profile::basalMetabolicRate(txtWeight2->value(), txtAge->value(), femaleChosen(),
                                                 lblkg[0]->text() == QLatin1String("kg"), cboFitness->text());
    if (bmr) txtBMR->setValue(static_cast<double>(*bmr));
}

void frmUserInfo::cmdBMI_Click() {
    const auto bmi = profile::bodyMassIndex(txtWeight2->value(), txtHeight->value(), metricChosen());
    if (bmi) txtBMI->setValue(*bmi);
}

void frmUserInfo::cmdLBM_Click() {
    const auto lean = profile::leanBodyMass(txtWeight2->value(), txtHeight->value(), metricChosen(),
                                            !femaleChosen(), cboFrame->listIndex());
    if (lean) txtIdealWeight->setValue(*lean);
}

void frmUserInfo::cmdBodyfat_Click() {
    const auto fat = profile::bodyFatPercent(txtWeight2->value(), txtIdealWeight->value());
    if (fat.refused) {
        msg::info(QStringLiteral("Please enter a lean body mass."));
        return;
    }
    if (fat.percent) txtBodyfat->setValue(*fat.percent);
}

void frmUserInfo::cboFitness_LostFocus() { calcBMR_Click(); }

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
    calcBMR_Click();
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
