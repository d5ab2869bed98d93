// The weigh-in window's History tab (one measure over a range, with the
// hover tip and printing), its three calculators and its page.

#include "body/frmWeighIn.h"

#include "base/pageviewer.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/numberboxes.h"
#include "base/printpages.h"
#include "body/bodymeasures.h"
#include "profile/bodycalc.h"
#include "body/bodypages.h"
#include "body/historychart.h"
#include "platform/chart/charttip.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Returns the History page still empty and fills it later: the strip's beforeTabChange hook calls
// graph() when the tab about to show is captioned "History", so the chart and its controls are
// built only if the athlete opens that tab.
QWidget* frmWeighIn::buildHistoryTab() {
    // The tab's controls (the chart the dearest of the window) are made when
    // it is first selected, before it shows.
    historyPage_ = new QWidget;
    // The tab is matched by caption, not index. The bool* argument is left alone, so the change
    // always goes ahead, and repeat selections cost nothing because graph() returns at once after
    // the first build.
    connect(SSActiveTabs1, &tabs::TabStrip::beforeTabChange, this, [this](int tab, bool*) {
        if (SSActiveTabs1->tabCaption(tab) == QStringLiteral("History")) graph();
    });
    return historyPage_;
}

// Graph1 doubles as the built flag. Graph, the hover tip, its timer and printing all reach the
// chart through graph(), so none of them meets a null chart. Needs buildHistoryTab to have set
// historyPage_ first.
chart::Chart* frmWeighIn::graph() {
    if (Graph1) return Graph1;
    QWidget* page = historyPage_;
    auto* g = new QGridLayout(page);
    txtStartDate = new edits::DateEdit(page);
    txtStartDate->setObjectName(QStringLiteral("txtStartDate"));
    txtEndDate = new edits::DateEdit(page);
    txtEndDate->setObjectName(QStringLiteral("txtEndDate"));
    cboGraph = new lists::ComboBox(page);
    cboGraph->setObjectName(QStringLiteral("cboGraph"));
    cboGraph->setMinimumWidth(120);
    // The order of body::chartMeasures() is the order Graph() indexes: index 0 gets the weight
    // unit in its header, indexes from 3 get the girth unit, and 1 and 2 get none.
    for (const QString& measure : body::chartMeasures()) cboGraph->addItem(measure);
    cmdPrintGraph = new QPushButton(QStringLiteral("Print Graph"), page);
    cmdPrintGraph->setObjectName(QStringLiteral("cmdPrintGraph"));
    cmdPrintGraph->setAutoDefault(false);
    Graph1 = new chart::Chart(page);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setSeriesCount(1);
    Graph1->setKind(chart::Kind::Line);
    Graph1->setLegendVisible(false);
    Graph1->setSeriesColor(1, QColor(58, 110, 165));
    Graph1->setMinimumSize(420, 300);
    // The same body::WeighInTip is passed to chart::showTip on every mouse move.
    chart::prepareTip(Graph1, body::WeighInTip);

    g->addWidget(new QLabel(QStringLiteral("Start Date"), page), 0, 0);
    g->addWidget(txtStartDate, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("End Date"), page), 0, 2);
    g->addWidget(txtEndDate, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Graph"), page), 0, 4);
    g->addWidget(cboGraph, 0, 5);
    g->addWidget(cmdPrintGraph, 0, 6);
    // The chart spans row 1 across columns 0-7. Column 7 is empty and takes the stretch, so the
    // date and measure controls stay packed to the left.
    g->addWidget(Graph1, 1, 0, 1, 8);
    g->setColumnStretch(7, 1);
    g->setRowStretch(1, 1);

    // Changing the measure or either date redraws through cboGraph_Click.
    connect(cboGraph, &lists::ComboBox::click, this, &frmWeighIn::cboGraph_Click);
    connect(txtStartDate, &edits::DateEdit::dateSelected, this, &frmWeighIn::cboGraph_Click);
    connect(txtEndDate, &edits::DateEdit::dateSelected, this, &frmWeighIn::cboGraph_Click);
    connect(Graph1, &chart::Chart::mouseMoved, this, &frmWeighIn::Graph1_MouseMove);
    connect(cmdPrintGraph, &QPushButton::clicked, this, &frmWeighIn::cmdPrintGraph_Click);
    return Graph1;
}

// Runs only when History is the selected tab. graph() comes first so the date boxes and the combo
// exist before they are set.
void frmWeighIn::SSActiveTabs1_Click() {
    if (SSActiveTabs1->selectedCaption() != QStringLiteral("History")) return;
    graph();
    // The History tab starts on the whole span of weigh-ins and the weight.
    if (lstWeighIns->listCount() == 0) return;
    // Row 0 becomes the end date and the last row the start date, which treats the weigh-in list
    // as newest first. With no weigh-ins the dates are left as they are.
    txtEndDate->setValue(txt::parseIsoDate(lstWeighIns->list(0)));
    txtStartDate->setValue(txt::parseIsoDate(lstWeighIns->list(lstWeighIns->listCount() - 1)));
    cboGraph->setListIndex(0);
}

void frmWeighIn::cboGraph_Click() {
    const int index = cboGraph->listIndex();
    // -1 means no measure is selected, and then nothing is drawn.
    if (index != -1) Graph(index);
}

// For example, measure index 0 with the weight label "kg" gives the header "<measure> - kg". The
// points come from the database for the current user between the two dates, and the axis scale
// comes from those same points.
void frmWeighIn::Graph(int index) {
    const QString measure = cboGraph->list(index);
    QString header = measure;
    if (index == 0) header += QStringLiteral(" - ") + lblWeight->text();
    if (index >= 3) header += QStringLiteral(" - ") + lblMeasure[0]->text();
    const auto points =
        body::weighInSeries(UserDb, CurrentUserID, measure, txtStartDate->value(), txtEndDate->value());
    body::DrawHistory(graph(), header, points, body::weighInScale(points), txtStartDate->value(), txtEndDate->value());
}

void frmWeighIn::Graph1_MouseMove(const QPoint& pos) {
    // Timer2 is passed in so the tip can be hidden later; its tick calls Timer2_Timer, which hides
    // it.
    chart::showTip(graph(), Timer2, pos, body::WeighInTip);
}

void frmWeighIn::Timer2_Timer() { chart::hideTip(graph(), Timer2); }

void frmWeighIn::cmdPrintGraph_Click() { PrintGraph(graph()); }

// ---- calculators: the result lands in its box like a typed value; a weight
// the box refuses is never worked from, and a result the box cannot hold is
// refused, never cut

std::optional<double> frmWeighIn::bmiOfWeight() const {
    // A weight whose text the box refuses gives no BMI. Pounds are assumed only when the weight
    // label reads exactly "lbs".
    if (!txtData[14]->fits()) return std::nullopt;
    return body::weighInBmi(txtData[14]->value(), profile_.height, lblWeight->text() == QStringLiteral("lbs"));
}

void frmWeighIn::calcbmi_Click() {
    // A weight out of its range stops the calculation before anything is worked out.
    if (!NumbersFit({txtData[14]})) return;
    if (const auto bmi = bmiOfWeight()) PutCalculated(txtBMI, *bmi);
}

void frmWeighIn::Command2_Click() {
    if (!NumbersFit({txtData[14]})) return;
    // Sex is read from the hidden label ("F" means female). This call tests for metric ("kg"),
    // while bmiOfWeight tests for "lbs". Without a result nothing changes.
    const auto bmr = body::weighInBmr(txtData[14]->value(), profile_.age, lblSex->text() == QStringLiteral("F"),
                                      lblWeight->text() == QStringLiteral("kg"), cboCondition->text());
    if (!bmr) return;
    // The BMR box holds four digits.
    if (CalculatedFits(QStringLiteral("BMR"), txt::val(*bmr), *bmr, profile::BmrRange.minimum, profile::BmrRange.maximum))
        txtBMR->setText(*bmr);
}

void frmWeighIn::command3_Click() {
    if (!NumbersFit({txtData[14]})) return;
    // The body fat is worked out from the weight shown and the lean mass the profile held when the
    // window opened, and it goes into txtData[15], the body-fat box.
    const auto fat = body::weighInBodyFat(txtData[14]->value(), profile_.leanMass);
    if (fat) PutCalculated(txtData[15], *fat);
}

// ---- the page of the date shown, as stored

void frmWeighIn::cmdPreviewExercise_Click() {
    // The units are taken from the girth label, the height label (lblMeasure[17]) and the weight
    // label, so the page uses the same units as the window.
    const body::BodyUnits units{lblMeasure[0]->text(), lblMeasure[17]->text(), lblWeight->text()};
    QString page;
    try {
        // The page is written from the stored weigh-in for the date box's date, not from the
        // boxes, so unsaved edits do not appear. Any std::exception is shown as a refusal and no
        // page opens.
        page = body::writeWeighInPage(UserDb, CurrentUserID, cboDate->value(), SelectedDay(),
                                      QStringLiteral("Weigh In"), units);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The weigh-in page could not be written: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
        return;
    }
    ShowPageModal(page, false);
}
