// The History tab: weight lifted or repetitions per day, for the whole
// workout, a muscle group or an exercise, over a date range.

#include "strength/frmStrengthLog.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/printpages.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "strength/strengthcalc.h"

#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace {
// Key under which SetupHistory adds the pointer tip to Graph1; Graph1_MouseMove and Timer1_Timer
// look the tip up by this same key, and if the keys differ, label() finds nothing and no tip
// shows.
const QString TipLabel = QStringLiteral("OnBar");

// Leaves series 1 with no points, no point labels, no title and no series label, so an earlier
// report does not stay on screen while a new report or field is being picked.
void clearChart(chart::Chart* c) {
    c->clearPointLabels();
    c->setTitle(QString());
    c->setSeriesLabel(1, QString());
    c->setPointCount(1, 0);
}
}  // namespace

// Creates the tip label once, with empty text, attached to point 1 of series 1; Graph1_MouseMove
// later moves it to whichever point the pointer is over.
void frmStrengthLog::SetupHistory() {
    for (const QString& text : strength::reportTexts()) cboReport->addItem(text);
    chart::Label* tip = Graph1->addLabel(TipLabel);
    tip->setText(QString());
    tip->setBorder(false);
    tip->setColors(Qt::black, QColor(255, 255, 192));
    tip->attach(1, 1);
    tip->setFontSize(10);
    tip->setOffset(10);
    Graph1->setLegendVisible(false);
    Graph1->attachScrollBar(HScroll, Qt::Horizontal);
    Graph1->attachScrollBar(VScroll, Qt::Vertical);
    cboStyle_0->addItem(QStringLiteral("Bar"));
    cboStyle_0->addItem(QStringLiteral("Line"));
    // Index 1 is "Line", the second item added, so the graph starts as a line chart.
    cboStyle_0->setListIndex(1);
}

void frmStrengthLog::cboReport_Click() {
    clearChart(Graph1);
    // Emptying and refilling the list is no choice of the user's.
    refillingField_ = true;
    cbofield->clear();
    refillingField_ = false;
    const int report = cboReport->listIndex();
    try {
        // Filters 2 and 1 only fill cbofield, and the graph waits for the user's pick in it. Any
        // other filter draws at once, except when no report is selected (index -1).
        switch (strength::reportFilter(report)) {
        case 2:
            refillingField_ = true;
            for (const QString& name : strength::loggedExercises(UserDb)) cbofield->addItem(name);
            refillingField_ = false;
            lbltype->setText(QStringLiteral("Exercise"));
            break;
        case 1:
            refillingField_ = true;
            for (const QString& name : strength::loggedMuscleGroups(UserDb)) cbofield->addItem(name);
            refillingField_ = false;
            lbltype->setText(QStringLiteral("Muscle Group"));
            break;
        default:
            if (report >= 0) RefreshStrengthGraph();
            break;
        }
    } catch (const std::exception& e) {
        // Without this reset, a throw while listing names would leave the flag set, and
        // cbofield_Click would then ignore every later pick.
        refillingField_ = false;
        ShowFailure(e);
    }
}

void frmStrengthLog::cbofield_Click() {
    if (refillingField_) return;
    clearChart(Graph1);
    try {
        RefreshStrengthGraph();
    } catch (const std::exception& e) {
        // RefreshStrengthGraph switches batching on first, so a throw inside it would otherwise
        // leave the chart batched.
        Graph1->setBatched(false);
        ShowFailure(e);
    }
}

// Redraws through cbofield_Click so the refill guard and the failure handling apply here too.
void frmStrengthLog::cboStyle_Click(int) {
    Graph1->setKind(cboStyle_0->text() == QStringLiteral("Bar") ? chart::Kind::Bar : chart::Kind::Line);
    cbofield_Click();
}

// Resets the chart to one series whose only point is chart::Hole, with Y from 0 to 1 and one empty
// point label. A missing report, or a range with no sets, therefore leaves a blank chart showing
// the empty note.
void frmStrengthLog::RefreshStrengthGraph() {
    msg::BusyCursor busy;
    Graph1->setBatched(true);
    Graph1->setEmptyNote(chart::noEntriesNote(txtStart->value(), txtEnd->value()));
    Graph1->setSeriesCount(1);
    Graph1->setAxisMin(chart::Axis::Y, 0);
    Graph1->setAxisMax(chart::Axis::Y, 1);
    Graph1->clearPointLabels();
    Graph1->addPointLabel(QString());
    Graph1->setPointCount(1, 1);
    Graph1->setValue(1, 1, chart::Hole);
    const int report = cboReport->listIndex();
    if (report < 0) {
        Graph1->setBatched(false);
        return;
    }
    const QString field = cbofield->text();
    const std::vector<strength::DayTotal> totals = strength::dayTotals(
        strength::historySets(UserDb, CurrentUserID, txtStart->value(), txtEnd->value(),
                              strength::reportFilter(report), field),
        strength::isWeightReport(report));
    // Point 1 stays the hole and day k goes to point k+2. Labels are appended after the empty
    // first label, so they line up. With three day totals: points = 4, values sit at points 2, 3
    // and 4, and the X axis ends at 4.
    const int points = static_cast<int>(totals.size()) + 1;
    Graph1->setPointCount(1, points);
    for (int k = 0; k < static_cast<int>(totals.size()); ++k) {
        Graph1->setValue(1, k + 2, static_cast<double>(totals[k].total));
        Graph1->addPointLabel(txt::shortDate(totals[k].day));
    }
    Graph1->setAxisMax(chart::Axis::X, points);
    Graph1->setAxisMax(chart::Axis::Y, strength::chartCeiling(totals));
    Graph1->setPlotMargins(QMargins(65, 10, 10, 10));
    QFont small = Graph1->font();
    small.setPointSize(7);
    Graph1->setXLabelStyle(90, small);
    const QString title = strength::reportTitle(report, field);
    Graph1->setTitle(title);
    Graph1->setSeriesLabel(1, title);
    Graph1->setBatched(false);
}

void frmStrengthLog::cmdPrintGraph_Click() { PrintGraph(Graph1); }

// ---- the value under the pointer, and panning

void frmStrengthLog::Graph1_MouseMove(const QPoint& pos) {
    const chart::Hit hit = Graph1->hitTest(pos);
    // Hole points, such as the padding first point, get no tip. Negative values put the tip below
    // the point instead of above it.
    if (!hit.isHit()) return;
    const double value = Graph1->value(hit.series, hit.point);
    chart::Label* tip = Graph1->label(TipLabel);
    if (!tip || value == chart::Hole) return;
    Graph1->setBatched(true);
    tip->setText(strength::tipText(value));
    tip->attach(hit.series, hit.point);
    tip->setAnchor(value >= 0 ? chart::Anchor::Above : chart::Anchor::Below);
    Graph1->setBatched(false);
    // Each move over a point restarts Timer1; when it fires, Timer1_Timer blanks the tip.
    Timer1->start();
}

void frmStrengthLog::Timer1_Timer() {
    // Stopping first makes the timer fire once per restart.
    Timer1->stop();
    if (chart::Label* tip = Graph1->label(TipLabel)) tip->setText(QString());
}

// The scroll bars only work while the chart is zoomed in; at full view they are disabled.
void frmStrengthLog::Graph1_ZoomChange(bool fullView) {
    HScroll->setEnabled(!fullView);
    VScroll->setEnabled(!fullView);
}
