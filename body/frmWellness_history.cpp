// The wellness window's History tab (hours of sleep or one reading kind over
// a range) and its page.

#include "body/frmWellness.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/pageviewer.h"
#include "base/globals.h"
#include "base/printpages.h"
#include "base/procedures.h"
#include "body/bodypages.h"
#include "body/historychart.h"
#include "platform/chart/charttip.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

void frmWellness::buildHistoryTab(QWidget* page) {
    auto* g = new QGridLayout(page);
    txtStartDate = ui::make<edits::DateEdit>(page, QStringLiteral("txtStartDate"));
    txtEndDate = ui::make<edits::DateEdit>(page, QStringLiteral("txtEndDate"));
    cboGraph = ui::make<lists::ComboBox>(page, QStringLiteral("cboGraph"));
    cboGraph->setMinimumWidth(pixels(3000));
    cmdRefresh = ui::button(page, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh"));
    cmdPrintGraph = ui::button(page, QStringLiteral("cmdPrintGraph"), QStringLiteral("Print Graph"));
    Graph1 = ui::make<chart::Chart>(page, QStringLiteral("Graph1"));
    // The single series is number 1, the number that setSeriesColor and DrawHistory's setValues
    // use.
    Graph1->setSeriesCount(1);
    Graph1->setKind(chart::Kind::Line);
    Graph1->setLegendVisible(false);
    Graph1->setSeriesColor(1, QColor(120, 90, 170));
    QMargins margins = Graph1->plotMargins();
    margins.setLeft(60);  // a fixed room for the value axis
    Graph1->setPlotMargins(margins);

    g->addWidget(ui::label(page, QStringLiteral("Label10"), QStringLiteral("Start Date")), 0, 0);
    g->addWidget(txtStartDate, 0, 1);
    g->addWidget(ui::label(page, QStringLiteral("Label11"), QStringLiteral("End Date")), 0, 2);
    g->addWidget(txtEndDate, 0, 3);
    g->addWidget(ui::label(page, QStringLiteral("Label12"), QStringLiteral("Graph")), 1, 0);
    g->addWidget(cboGraph, 1, 1, 1, 3);
    g->addWidget(cmdRefresh, 1, 4);
    g->addWidget(cmdPrintGraph, 1, 5);
    // The chart spans all seven columns of row 2; column 6 and row 2 take all the extra room, so
    // the chart grows with the window.
    g->addWidget(Graph1, 2, 0, 1, 7);
    g->setColumnStretch(6, 1);
    g->setRowStretch(2, 1);
}

void frmWellness::Tab1_Click() {
    // The History tab starts on the week before the day shown, with the sleep.
    if (Tab1->selectedCaption() != QStringLiteral("History")) return;
    txtEndDate->setValue(cboDate->value());
    txtStartDate->setValue(cboDate->value().addDays(-7));
    // Index 0 is the sleep series, as Graph treats it.
    cboGraph->setListIndex(0);
}

void frmWellness::cboGraph_Click() {
    const int index = cboGraph->listIndex();
    if (index >= 0) Graph(index);
}

void frmWellness::Graph(int index) {
    const QString measure = cboGraph->list(index);
    const QDate from = txtStartDate->value();
    const QDate to = txtEndDate->value();
    // Index 0 is always the hours of sleep; any other index uses the combo's text as the reading
    // kind, so the sleep must stay first in the combo.
    const auto points = index == 0 ? body::sleepSeries(UserDb, CurrentUserID, from, to)
                                   : body::readingSeries(UserDb, CurrentUserID, measure, from, to);
    // The y end is 1.1 times the rounded-up maximum: a highest value of 7.5 hours gives 8, and so
    // 8.8.
    body::DrawHistory(Graph1, measure, points, body::wellnessScale(points), from, to);
}

void frmWellness::Graph1_MouseMove(const QPoint& pos) {
    // WellnessTip restarts the countdown on every move; when Timer1 fires, Timer1_Timer hides the
    // tip.
    chart::showTip(Graph1, Timer1, pos, body::WellnessTip);
}

void frmWellness::Timer1_Timer() { chart::hideTip(Graph1, Timer1); }

void frmWellness::cmdPrintGraph_Click() { PrintGraph(Graph1); }

void frmWellness::PrintWellness(const QString& stem) {
    QStringList readings, medications;
    // The page takes the lines as the lists show them, not as re-read from the database, together
    // with the date box's day and SelectedDay().
    for (int i = 0; i < lstReadings->listCount(); ++i) readings << lstReadings->list(i);
    for (int i = 0; i < lstMeds->listCount(); ++i) medications << lstMeds->list(i);
    QString page;
    try {
        page = body::writeWellnessPage(UserDb, CurrentUserID, cboDate->value(), SelectedDay(), stem, readings,
                                       medications);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The wellness page could not be written: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
        return;
    }
    ShowPageModal(page, false);
}

void frmWellness::cmdPreviewExercise_Click() { PrintWellness(QStringLiteral("Wellness")); }
