// The History tab: the exercise's workouts between two days, their totals in
// the chosen distance unit and one measure of each as a chart.

#include "base/controls.h"
#include "base/globals.h"
#include "base/printpages.h"
#include "base/procedures.h"
#include "platform/chart/charttip.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/history.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The endurance chart's tip: the value to 4 decimals, right of its point.
const chart::TipStyle TipStyle{.fontSize = 10,
                               .offset = 10,
                               .anchorCode = 2,
                               .decimals = 4,
                               .batched = true,
                               .countdown = chart::TipStyle::Countdown::RestartOnHit};

// Builds a read-only, right-aligned box for a figure the user does not type, 90 wide unless
// another width is given.
QLineEdit* totalBox(QWidget* parent, const QString& name, int width = 90) {
    QLineEdit* t = ui::textBox(parent, name);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setFixedWidth(width);
    return t;
}

}  // namespace

// Graph1 is made only by buildHistoryTab, so a set pointer means the page is already built and it
// is returned as is.
QWidget* frmExerciseLog::historyTab() {
    if (Graph1) return historyPage_;
    // Made while the page is hidden, so its new controls show with it.
    const bool shown = historyPage_->isVisible();
    historyPage_->hide();
    buildHistoryTab(historyPage_);
    connectHistory();
    cboGraph->clear();
    // The chosen index is cast to endurance::HistoryMeasure and also indexes HistoryMeasureNames
    // in RefreshExerciseGraph, so this order goes with those.
    for (const char* g : {"Distance", "Speed", "Duration(hours)", "Intensity", "Average Heart Rate"})
        cboGraph->addItem(QString::fromLatin1(g));
    cboStyle_0->clear();
    cboStyle_0->addItem(QStringLiteral("Bar"));
    cboStyle_0->addItem(QStringLiteral("Line"));
    // Index 1 is Line, matching the kind the chart was given in buildHistoryTab; cboStyle_Click
    // maps 0 to Bar and anything else to Line.
    cboStyle_0->setListIndex(1);
    // Called only after the controls exist and are connected, since it writes to the date boxes,
    // the unit list and the chart.
    setupHistory();
    // The page is shown again only if it was visible before, so a hidden page stays hidden.
    if (shown) historyPage_->show();
    return historyPage_;
}

void frmExerciseLog::buildHistoryTab(QWidget* page) {
    cboGraph = ui::make<lists::ComboBox>(page, QStringLiteral("cboGraph"));
    cboGraph->setMinimumWidth(160);
    cboStyle_0 = ui::make<lists::ComboBox>(page, QStringLiteral("cboStyle_0"));
    cboStyle_0->setMinimumWidth(70);
    txtStart = ui::make<edits::DateEdit>(page, QStringLiteral("txtStart"));
    txtEnd = ui::make<edits::DateEdit>(page, QStringLiteral("txtEnd"));
    cmdPrintGraph = ui::button(page, QStringLiteral("cmdPrintGraph"), QStringLiteral("Print Graph"));

    Frame2 = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("Totals"));
    Frame2->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    txtWorkouts = totalBox(Frame2, QStringLiteral("txtWorkouts"));
    // Totals are shown unrounded: room for fifteen digits.
    txtTTime = totalBox(Frame2, QStringLiteral("txtTTime"), 140);
    txtDist = totalBox(Frame2, QStringLiteral("txtDist"), 140);
    cboHistUnit = ui::make<lists::ComboBox>(Frame2, QStringLiteral("cboHistUnit"));
    cboHistUnit->setMinimumWidth(100);
    txtAvgSpeed = totalBox(Frame2, QStringLiteral("txtAvgSpeed"));
    lblAvgSpeed = ui::label(Frame2, QStringLiteral("lblAvgSpeed"), QString());
    lblAvgSpeed->setMinimumWidth(100);
    txtInt = totalBox(Frame2, QStringLiteral("txtInt"));
    // The frame's caption is bold; its contents are not.
    QFont plain = Frame2->font();
    plain.setBold(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtWorkouts, txtTTime, txtDist, cboHistUnit, txtAvgSpeed,
                                                      lblAvgSpeed, txtInt})
        w->setFont(plain);
    auto* totals = new QGridLayout(Frame2);
    totals->setHorizontalSpacing(8);
    totals->setVerticalSpacing(4);
    // Each totals line is a caption, its box and an optional third widget; a null third entry
    // leaves column 2 of that row empty.
    const struct {
        const char* caption;
        QWidget* box;
        QWidget* after;
    } lines[] = {{"Number of Workouts", txtWorkouts, nullptr},
                 {"Total Time", txtTTime, new QLabel(QStringLiteral("hours"), Frame2)},
                 {"Total Distance", txtDist, cboHistUnit},
                 {"Avg. Speed", txtAvgSpeed, lblAvgSpeed},
                 {"Average Intensity", txtInt, nullptr}};
    int row = 0;
    for (const auto& l : lines) {
        auto* caption = new QLabel(QString::fromLatin1(l.caption), Frame2);
        caption->setFont(plain);
        totals->addWidget(caption, row, 0);
        totals->addWidget(l.box, row, 1);
        if (l.after) {
            l.after->setFont(plain);
            totals->addWidget(l.after, row, 2);
        }
        ++row;
    }

    Graph1 = ui::make<chart::Chart>(page, QStringLiteral("Graph1"));
    // One series, addressed as series 1 by every chart call in this file.
    Graph1->setSeriesCount(1);
    Graph1->setKind(chart::Kind::Line);
    Graph1->setLegendVisible(false);
    Graph1->setSeriesColor(1, QColor(58, 110, 165));
    Graph1->setMinimumSize(500, 260);
    HScroll = ui::make<QScrollBar>(page, QStringLiteral("HScroll"));
    // The scroll bar is tied to the chart later, in setupHistory.
    HScroll->setOrientation(Qt::Horizontal);

    // Captions go in column 0 and their controls in column 1; the stretch on row 5 keeps them
    // packed at the top.
    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(8);
    choices->addWidget(new QLabel(QStringLiteral("View"), page), 0, 0);
    choices->addWidget(cboGraph, 0, 1);
    choices->addWidget(new QLabel(QStringLiteral("Style"), page), 1, 0);
    choices->addWidget(cboStyle_0, 1, 1, Qt::AlignLeft);
    choices->addWidget(new QLabel(QStringLiteral("Start"), page), 2, 0);
    choices->addWidget(txtStart, 2, 1, Qt::AlignLeft);
    choices->addWidget(new QLabel(QStringLiteral("End"), page), 3, 0);
    choices->addWidget(txtEnd, 3, 1, Qt::AlignLeft);
    choices->addWidget(cmdPrintGraph, 4, 1, Qt::AlignLeft);
    choices->setRowStretch(5, 1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(choices);
    upper->addStretch(1);
    upper->addWidget(Frame2);
    // The choices and totals sit above the chart, which takes all the spare height.
    auto* v = new QVBoxLayout(page);
    v->addLayout(upper);
    v->addWidget(Graph1, 1);
    v->addWidget(HScroll);
}

void frmExerciseLog::connectHistory() {
    connect(cboHistUnit, &lists::ComboBox::click, this, &frmExerciseLog::cboHistUnit_Click);
    connect(txtStart, &edits::DateEdit::dateSelected, this, &frmExerciseLog::txtStart_DateSelected);
    // Both dates go to the same handler, so changing either end of the range redraws the chart and
    // the totals.
    connect(txtEnd, &edits::DateEdit::dateSelected, this, &frmExerciseLog::txtStart_DateSelected);
    connect(cboGraph, &lists::ComboBox::click, this, &frmExerciseLog::cboGraph_Click);
    // cboStyle_Click takes an index it does not read; 0 is passed for the single style box.
    connect(cboStyle_0, &lists::ComboBox::click, this, [this] { cboStyle_Click(0); });
    connect(Graph1, &chart::Chart::mouseMoved, this, &frmExerciseLog::Graph1_MouseMove);
    connect(cmdPrintGraph, &QPushButton::clicked, this, &frmExerciseLog::cmdPrintGraph_Click);
}

void frmExerciseLog::setupHistory() {
    // The range starts as the day the window loaded on; the units are those
    // the exercise it loaded was logged in.
    txtStart->setValue(historyDay_);
    txtEnd->setValue(historyDay_);
    cboHistUnit->clear();
    for (const QString& unit : endurance::historyUnits(UserDb, CurrentUserID, historyExercise_))
        cboHistUnit->addItem(unit);
    // If no units are logged for the exercise, the list stays empty and nothing is selected.
    if (cboHistUnit->listCount() > 0) cboHistUnit->setListIndex(0);
    chart::prepareTip(Graph1, TipStyle);
    Graph1->attachScrollBar(HScroll);
}

std::function<double(double, const QString&)> frmExerciseLog::intoHistoryUnit() const {
    // The unit's text is read once, when the function is made, and copied into it, so a later
    // change of unit does not affect a function already handed out. Each distance is converted
    // from its own logged unit into this one.
    return [unit = cboHistUnit->text()](double distance, const QString& from) { return ConvertUnits(distance, from, unit); };
}

void frmExerciseLog::ShowHistory() {
    const std::vector<endurance::HistoryRow> rows =
        endurance::historyRows(UserDb, CurrentUserID, lblExercise->text(), txtStart->value(), txtEnd->value());
    // Every distance is converted into the chosen unit before totalling, and the totals are then
    // turned into the texts the boxes show.
    const endurance::TotalsTexts t = endurance::totalsTexts(endurance::historyTotals(rows, intoHistoryUnit()));
    txtWorkouts->setText(t.workouts);
    txtTTime->setText(t.hours);
    txtDist->setText(t.distance);
    txtAvgSpeed->setText(t.averageSpeed);
    txtInt->setText(t.averageIntensity);
}

void frmExerciseLog::RefreshExerciseGraph(int measure) {
    // The busy cursor stays until the method returns.
    msg::BusyCursor busy;
    const auto which = endurance::HistoryMeasure(measure);
    const std::vector<endurance::HistoryRow> rows =
        endurance::historyRows(UserDb, CurrentUserID, lblExercise->text(), txtStart->value(), txtEnd->value());
    const endurance::HistorySeries series = endurance::historySeries(rows, which, intoHistoryUnit());

    // Changes are batched so the chart redraws once, when batching is turned off at the end.
    Graph1->setBatched(true);
    Graph1->setEmptyNote(chart::noEntriesNote(txtStart->value(), txtEnd->value()));
    Graph1->clearPointLabels();
    // Setting the count to zero first removes the earlier points before the new count is given.
    Graph1->setPointCount(1, 0);
    const int n = int(series.values.size());
    Graph1->setPointCount(1, n);
    for (int k = 0; k < n; ++k) {
        // A workout with no value for the measure becomes a hole in the line rather than a zero.
        // Points are numbered from 1.
        Graph1->setValue(1, k + 1, series.values[k].value_or(chart::Hole));
        Graph1->addPointLabel(series.labels[k]);
    }
    Graph1->setAxisMin(chart::Axis::Y, 0);
    // The y axis runs from 0 to the series' top value, and the x axis has one step per workout: 12
    // workouts give an x maximum of 12.
    Graph1->setAxisMax(chart::Axis::Y, series.yMax);
    Graph1->setAxisMax(chart::Axis::X, n);
    // Point labels are turned 90 degrees and set in a small font so that many labels fit under the
    // chart.
    Graph1->setXLabelStyle(90, QFont(QStringLiteral("Arial"), 7));
    Graph1->setSeriesLabel(1, endurance::HistoryMeasureNames[measure]);
    // The average-speed label supplies the speed unit for the title, for example "km/h".
    Graph1->setTitle(endurance::historyTitle(lblExercise->text(), which, cboHistUnit->text(), lblAvgSpeed->text()));
    Graph1->setBatched(false);
}

void frmExerciseLog::Tab1_Click() {
    // Only a click on the History tab refreshes; clicks on other tabs do nothing.
    if (Tab1->selectedCaption() != QStringLiteral("History")) return;
    ShowHistory();
    // If no view is chosen yet, the first one, Distance, is selected.
    if (cboGraph->listIndex() < 0) cboGraph->setListIndex(0);
}

void frmExerciseLog::cboHistUnit_Click() {
    // The speed unit follows the distance unit, so "km" gives "km/h". This runs even when History
    // is not shown, so the label is already right when it is.
    if (cboHistUnit->listIndex() >= 0) lblAvgSpeed->setText(cboHistUnit->text() + QStringLiteral("/h"));
    if (Tab1->selectedCaption() != QStringLiteral("History")) return;
    ShowHistory();
    cboGraph_Click();
}

void frmExerciseLog::txtStart_DateSelected() {
    cboGraph_Click();
    // The chart is redrawn in any case, but the totals only while History is shown.
    if (Tab1->selectedCaption() == QStringLiteral("History")) ShowHistory();
}

void frmExerciseLog::cboGraph_Click() {
    const int index = cboGraph->listIndex();
    // An unselected index (-1) or an out-of-range index draws nothing.
    if (index < 0 || index >= endurance::HistoryMeasureNames.size()) return;
    RefreshExerciseGraph(index);
}

void frmExerciseLog::cboStyle_Click(int) {
    // Index 0 gives bars; any other index, -1 included, gives lines. The chart is then redrawn for
    // the current view.
    Graph1->setKind(cboStyle_0->listIndex() == 0 ? chart::Kind::Bar : chart::Kind::Line);
    cboGraph_Click();
}

void frmExerciseLog::Graph1_MouseMove(const QPoint& pos) {
    // The tip is shown along with Timer1, whose handler Timer1_Timer hides it again; buildLayout
    // sets the timer's interval to 2000 ms.
    chart::showTip(Graph1, Timer1, pos, TipStyle);
}

void frmExerciseLog::Timer1_Timer() { chart::hideTip(Graph1, Timer1); }

void frmExerciseLog::cmdPrintGraph_Click() { PrintGraph(Graph1); }
