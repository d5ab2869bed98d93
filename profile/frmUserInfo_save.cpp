// Saving the athlete information and the first weigh-in written from the profile.

#include "base/mainframe.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/numberboxes.h"
#include "planner/activitywindows.h"
#include "planner/planner.h"
#include "platform/buttons/togglegroup.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "profile/frmUserInfo.h"
#include "profile/profilesave.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

profile::ProfileForm readForm(const frmUserInfo* f) {
    profile::ProfileForm p;
    p.name = f->txtName->text();
    p.metric = f->optMetric[0]->isChecked();
    p.workoutMetric = f->optWorkoutIn[1]->isChecked();
    p.female = f->optsex[1]->isChecked();
    p.age = f->txtAge->value();
    p.height = f->txtHeight->value();
    p.startingWeight = f->txtWeight2->value();
    p.purpose = f->Combo1->text();
    p.condition = f->cboFitness->text();
    p.dietName = f->cboDiet->text();
    p.carbs = f->txtCarbs->text();
    p.protein = f->txtProtein->text();
    p.fat = f->txtFat->text();
    p.points = f->txtPoints->value();
    p.goalWeight = f->txtTargetWeight->value();
    p.leanMass = f->txtIdealWeight->value();
    p.bmr = f->txtBMR->value();
    p.bmi = f->txtBMI->value();
    p.bodyFat = f->txtBodyfat->value();
    p.bodyFatGoal = f->txtBodyFatGoal->value();
    p.frameSize = f->cboFrame->text();
    p.weeklyLoss = f->cboWeightLoss->text();
    p.dietShare = f->txtDietLoss->value();
    p.exerciseShare = f->txtExerciseLoss->value();
    p.dietCalories = f->lblCals->text();
    p.exerciseCalories = f->lblExercise->text();
    p.strengthLevel = f->cboStrength->text();
    p.prefill = f->chkPrefill->isChecked();
    for (int i = 0; i < 10; ++i) p.rates[i] = f->txtInt[i]->value();
    p.monitor = f->cboHRM->text();
    p.resting = f->txtRHR->value();
    p.maximum = f->txtMHR->value();
    for (int i = 0; i < 2; ++i) p.training[i] = f->txtTrainingHR[i]->value();
    for (int i = 0; i < 10; ++i) p.zones[i] = f->txtZ1[i]->value();
    for (int r = 1; r <= f->SS1->maxRows(); ++r) {
        p.goals << f->SS1->text(2, r);
        p.rdas << f->SS1->text(3, r);
    }
    return p;
}

}  // namespace

void frmUserInfo::cmdSave_Click() {
    const profile::SaveRefusal refusal = profile::checkProfile(readForm(this), UserDb, userId());
    if (refusal != profile::SaveRefusal::None) {
        msg::info(profile::refusalMessage(refusal));
        return;
    }
    // A body figure past what a body measures is refused, never stored at its limit.
    if (!computedFiguresFit()) return;
    const bool newAthlete = NewAthleteMode;
    if (newAthlete) {
        // The first weigh-in holds the BMR and the BMI computed from the
        // values on screen, so it never shows a BMI of 0 beside a weight and
        // a height.
        if (txtBMR->value() == 0)
            if (const auto bmr = bmrFigure(); bmr && !PutCalculated(txtBMR, *bmr)) return;
        if (txtBMI->value() == 0)
            if (const auto bmi = bmiFigure(); bmi && !PutCalculated(txtBMI, *bmi)) return;
    }
    {
        msg::BusyCursor busy;
        const QDate today = QDate::currentDate();
        if (newAthlete) lblStartDate->setValue(today);
        profile::SaveOutcome out;
        try {
            out = profile::saveProfile(UserDb, MainDb, userId(), readForm(this), newAthlete, today);
        } catch (const db::Error& e) {
            ShowFailure(QStringLiteral("The athlete information could not be saved: "), e, QStringLiteral("Message"),
                        Failure::Refusal);
            return;
        }
        if (out.refusal != profile::SaveRefusal::None) {
            msg::info(profile::refusalMessage(out.refusal));
            return;
        }
        CurrentUserName = out.name;
        CurrentUserID = QString::number(out.userId);
        // The fields show the whole numbers stored.
        txtRHR->setValue(static_cast<double>(out.resting));
        txtMHR->setValue(static_cast<double>(out.maximum));
        for (int r = 1; r <= SS1->maxRows(); ++r)
            for (int c = 2; c <= 3; ++c)
                if (SS1->text(c, r).trimmed().isEmpty()) SS1->setText(c, r, QStringLiteral("0"));
        if (!txtName->text().isEmpty())
            mainWindow()->setWindowTitle(QStringLiteral("Verbeno") + QStringLiteral(" ") + txtName->text());
    }
    if (!newAthlete) {
        msg::info(QStringLiteral("Information Saved."));
        return;
    }
    msg::info(QStringLiteral("New Athlete Information Saved."));
    close();
    mainFrame()->closeSignIn();
    ShowPlanner();
    NewAthleteMode = false;
    // A new athlete goes on to the first weigh-in.
    if (const auto& weighIn = planner::activityWindows().weighIn) weighIn();
}

void frmUserInfo::save_WeighIn() {
    if (txtBMR->value() == 0) workOutBMR();
    // Written from the profile as stored: edits that were never saved do not
    // become a weigh-in. A new athlete's save writes it from the same values
    // it stores.
    const auto stored = profile::storedFirstWeighIn(UserDb, userId());
    if (stored) profile::writeFirstWeighIn(UserDb, CurrentUserID, *stored, QDate::currentDate());
}
