// Personal tab: the choice lists, the unit and sex options, the points
// target and the diet split with its chart.

#include "base/procedures.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "profile/dietsplit.h"
#include "profile/frmUserInfo.h"
#include "profile/profilelists.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void frmUserInfo::FillLists() {
    for (const QString& e : profile::conditionEntries()) cboFitness->addItem(e);
    for (const QString& e : profile::weeklyLossEntries()) cboWeightLoss->addItem(e);
    for (const QString& e : profile::purposeEntries()) Combo1->addItem(e);
    for (const QString& e : profile::monitorEntries()) cboHRM->addItem(e);
    for (const QString& e : profile::strengthLevelEntries()) cboStrength->addItem(e);
    for (const QString& e : profile::dietNames()) cboDiet->addItem(e);
    // No items are added to cboSetTimer here; it only has its index set.
    cboSetTimer->setListIndex(2);
    for (const QString& e : profile::frameEntries()) cboFrame->addItem(e);
    cboFrame->setListIndex(0);
}

void frmUserInfo::chooseMetric(int index) { metricGroup_->setPressed(index); }
void frmUserInfo::chooseSex(int index) { sexGroup_->setPressed(index); }
void frmUserInfo::chooseWorkoutIn(int index) { workoutGroup_->setPressed(index); }
// Index 0 of the unit group is metric and index 1 of the sex group is female; optMetric_Click
// reads index 1 as imperial.
bool frmUserInfo::metricChosen() const { return metricGroup_->pressedIndex() == 0; }
bool frmUserInfo::femaleChosen() const { return sexGroup_->pressedIndex() == 1; }

void frmUserInfo::optMetric_Click(int, bool) {
    // Only captions change; no value already entered is converted.
    const bool imperial = metricGroup_->pressedIndex() == 1;
    Label1[9]->setText(imperial ? QStringLiteral("Height - in") : QStringLiteral("Height - cm"));
    Label1[5]->setText(imperial ? QStringLiteral("Starting Weight - lbs") : QStringLiteral("Starting Weight - kg"));
    for (QLabel* unit : lblkg) unit->setText(imperial ? QStringLiteral("lbs") : QStringLiteral("kg"));
    // Besides the captions, the allowed body ranges switch with the unit.
    setBodyRanges(imperial);
}

void frmUserInfo::optsex_Click(int index, bool value) {
    if (!value) return;  // the released element
    // The body fat goal starts at 15 for index 0 and at 22 for the other choice.
    txtBodyFatGoal->setValue(index == 0 ? 15 : 22);
}

void frmUserInfo::txtPoints_Change() {
    const qint64 points = txtPoints->wholeValue();
    const qint64 kept = profile::pointsInRange(points);
    // setValue is called only when the value was out of range, so the change it raises finds the
    // value in range and goes no further.
    if (kept != points) txtPoints->setValue(static_cast<double>(kept));
}

void frmUserInfo::cboDiet_Click() {
    const auto shares = profile::dietShares(cboDiet->listIndex());
    // When dietShares gives nothing for the index, the three boxes keep what they held.
    if (!shares) return;
    txtCarbs->setText(QString::number(shares->carbs));
    txtProtein->setText(QString::number(shares->protein));
    txtFat->setText(QString::number(shares->fat));
}

void frmUserInfo::SetGraph() {
    // Above 100 in all, the chart keeps what it showed.
    const auto values = profile::dietChartValues(txtCarbs->text(), txtProtein->text(), txtFat->text());
    if (!values) return;
    // Batching covers all three one-point series, carbs, protein and fat in the order of values.
    Graph1->setBatched(true);
    Graph1->setSeriesCount(3);
    for (int s = 1; s <= 3; ++s) {
        Graph1->setPointCount(s, 1);
        Graph1->setValue(s, 1, (*values)[s - 1]);
    }
    Graph1->setBatched(false);
}
