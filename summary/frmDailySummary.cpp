// The daily summary's spine: its load, the two range boxes with their
// checks, the range label and the reload of every table, and the buttons
// whose work other parts do.

#include "summary/frmDailySummary.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/theme.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <functional>
#include <utility>

namespace summary {
SummaryWindows& summaryWindows() {
    static SummaryWindows windows;
    return windows;
}
}  // namespace summary

namespace {
const QString LongRangeQuestion =
    QStringLiteral("Warning, this date range may take a while to calculate, do you wish to continue?");
}

void ShowDailySummary() {
    frmDailySummary* form = nullptr;
    {
        msg::BusyCursor busy;
        form = frmDailySummary::instance();
        form->Form_Load();
    }
    msg::execModal(form);
}

frmDailySummary::frmDailySummary() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmDailySummary"));
    setWindowTitle(QStringLiteral("Daily Summary"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildFrame();
    connectHandlers();
    summary::SummaryWindows& parts = summary::summaryWindows();
    for (const summary::SummaryPart* part : {&parts.nutrition, &parts.wellness, &parts.charts, &parts.logBook})
        runPart(part->connect);
}

void frmDailySummary::connectHandlers() {
    connect(txtStartDate, &edits::DateEdit::change, this, &frmDailySummary::txtStartDate_Change);
    connect(txtEndDate, &edits::DateEdit::change, this, &frmDailySummary::txtEndDate_Change);
    connect(cmdFields, &QPushButton::clicked, this, &frmDailySummary::cmdFields_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDailySummary::cmdPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmDailySummary::cmdExport_Click);
    connect(cboExerciseSports, &lists::ComboBox::click, this, &frmDailySummary::cboExerciseSports_Click);
    connect(cboStrength, &lists::ComboBox::click, this, &frmDailySummary::cboStrength_Click);
    const summary::SummaryWindows& parts = summary::summaryWindows();
    cmdFields->setEnabled(bool(parts.setFields));
    cmdPrint->setEnabled(bool(parts.print));
    cmdExport->setEnabled(bool(parts.exportTable));
}

// The summary's boxes carry no title of their own.

void frmDailySummary::runPart(const std::function<void(summary::SummaryWindow&)>& step) {
    if (!step) return;
    try {
        step(*this);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
}

void frmDailySummary::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    const QColor theme = oleColor(FormBackColor);
    for (grid::Grid* g : {SS1, SS2, SSNutrition, SSNutrients, SSExercise, SSStrength, SSWellness[0], SSWellness[1],
                          SSWellness[2]})
        g->setHeaderBackColor(theme);
    cboGraphChartType->clear();
    cboGraphChartType->addItem(QStringLiteral("Bar"));
    cboGraphChartType->addItem(QStringLiteral("Line"));
    cboGraphChartType->setListIndex(1);
    try {
        summary::prepareDisplayColumns(UserDb);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }

    FormLoading = true;
    const summary::SummaryWindows& parts = summary::summaryWindows();
    SS1Set();
    SS2Set();
    runPart(parts.nutrition.layout);
    SSExerciseSet();
    SSStrengthSet();
    runPart(parts.wellness.layout);
    runPart(parts.logBook.layout);
    txtStartDate->setValue(SelectedDay());
    txtEndDate->setValue(txtStartDate->value());
    DateChange();
    runPart(parts.charts.layout);
    FormLoading = false;
}

void frmDailySummary::txtStartDate_Change() {
    if (FormLoading) return;
    const QDate start = txtStartDate->value();
    const QDate end = txtEndDate->value();
    if (start.daysTo(end) > 31 && msg::msgBox(LongRangeQuestion, msg::YesNo) == msg::No) {
        showShownStart();
        return;
    }
    if (end < start) {
        ShowFailure(QStringLiteral("Please select a start date before the end date"), QString(), Failure::Refusal);
    } else {
        msg::BusyCursor busy;
        // A reload cancelled midway puts the boxes back; the charts keep theirs.
        if (!DateChange()) return;
    }
    copyRangeToCharts(false);
}

void frmDailySummary::txtEndDate_Change() {
    if (FormLoading) return;
    if (txtEndDate->value() < txtStartDate->value())
        ShowFailure(QStringLiteral("Please select an end date after the start date"), QString(), Failure::Refusal);
    else if (!DateChange())
        return;
    copyRangeToCharts(true);
}

void frmDailySummary::showShownStart() {
    // The box shows again the first day of what the tables show; nothing reloads.
    if (!model_) return;
    const QSignalBlocker quiet(txtStartDate);
    txtStartDate->setValue(model_->range.start);
}

void frmDailySummary::copyRangeToCharts(bool end) {
    const QDate day = (end ? txtEndDate : txtStartDate)->value();
    edits::DateEdit* const ends[] = {txtNutEndDate, txtExeEndDate, txtStrEndDate, txtWelEndDate};
    edits::DateEdit* const starts[] = {txtNutStartDate, txtExeStartDate, txtStrStartDate, txtWelStartDate};
    for (edits::DateEdit* box : end ? ends : starts) box->setValue(day);
}

bool frmDailySummary::DateChange() {
    const QDate start = txtStartDate->value();
    const QDate end = txtEndDate->value();
    // Only a range in order is ever built; the boxes' checks keep the others out.
    if (end < start) return true;
    msg::BusyCursor busy;
    if (LoadTotals() || !model_) return true;
    // Cancelled or not read: the tables still show their range, and the boxes show it again.
    const QSignalBlocker quietStart(txtStartDate);
    const QSignalBlocker quietEnd(txtEndDate);
    txtStartDate->setValue(model_->range.start);
    txtEndDate->setValue(model_->range.end);
    return false;
}

void frmDailySummary::showRange(const QDate& start, const QDate& end) {
    lblDateRange->setText(start == end ? txt::longDate(start)
                                       : txt::mediumDate(start) + QStringLiteral("  to  ") + txt::mediumDate(end));
    cutGrids();
}

void frmDailySummary::cutGrids() {
    SS1->setMaxRows(3);
    for (grid::Grid* g : {SSNutrition, SSNutrients, SSExercise, SSStrength, SSWellness[1], SSWellness[2]})
        g->setMaxRows(4);
    SSWellness[0]->setMaxRows(3);
}

double frmDailySummary::tdays() {
    // The days of the boxes' range, both ends counted; the hidden day box ends
    // on the last. A refused pair never reaches the tables, which count the
    // range they show.
    const QDate start = txtStartDate->value();
    const QDate end = txtEndDate->value();
    if (end < start) return model_ ? double(model_->range.days()) : 0;
    tmpDate->setValue(end);
    return double(start.daysTo(end) + 1);
}

float frmDailySummary::ssWidth(int twips) { return summary::charWidth(twips); }

bool frmDailySummary::LoadTotals() {
    summary::Filters filters;
    if (cboExerciseSports->listIndex() > 0) filters.exercise = cboExerciseSports->text();
    if (cboStrength->listIndex() > 0) filters.strength = cboStrength->text();
    const summary::Range range{txtStartDate->value(), txtEndDate->value()};
    // Ten years take a few seconds, and may be cancelled meanwhile. The range
    // is read into a model of its own while the tables go on showing theirs:
    // a cancel or a failure while reading leaves them as they are, at once.
    msg::Progress progress(QStringLiteral("Totalling the days..."), 2 + FillSteps);
    std::optional<summary::Model> read;
    try {
        read = summary::readModel(UserDb, CurrentUserID, range, filters);
        if (!progress.step(1)) return false;
        summary::readFoodRows(UserDb, *read);  // for the Nutrition tab's grids
        if (!progress.step(2)) return false;
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
        return false;
    }
    // Read whole, it takes the tables' place. The figures they showed stay at
    // hand until they are full: cancelled while they fill, they show those
    // again without reading anything.
    std::optional<summary::Model> shown = std::exchange(model_, std::move(read));
    if (!fillTables(shown ? &progress : nullptr)) {
        model_ = std::move(shown);
        const QScopedValueRollback<bool> quiet(puttingBack_, true);
        fillTables(nullptr);
        return false;
    }
    // The per-day table follows the tables once they are full.
    try {
        summary::writeTmpDate(UserDb, *model_);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    return true;
}

bool frmDailySummary::fillTables(msg::Progress* progress) {
    showRange(model_->range.start, model_->range.end);
    caloriesEaten_.reset();
    const summary::SummaryWindows& parts = summary::summaryWindows();
    const std::function<void()> fills[FillSteps] = {
        [&] { runPart(parts.nutrition.reload); },
        [&] { summaryTable(); },
        [&] { exerciseSports(); },
        [&] { strengthTraining(); },
        [&] { runPart(parts.wellness.reload); },
    };
    for (int k = 0; k < FillSteps; ++k) {
        fills[k]();
        // Once the last is filled there is nothing left to cancel.
        if (progress && k + 1 < FillSteps && !progress->step(3 + k)) return false;
    }
    return true;
}

void frmDailySummary::setCaloriesEaten(double calories) {
    caloriesEaten_ = calories;
    balance();
}

void frmDailySummary::summaryColumnsChanged() {
    SS1Set();
    summaryTable();
}

void frmDailySummary::cmdFields_Click() { runPart(summary::summaryWindows().setFields); }
void frmDailySummary::cmdPrint_Click() { runPart(summary::summaryWindows().print); }
void frmDailySummary::cmdExport_Click() { runPart(summary::summaryWindows().exportTable); }

void frmDailySummary::done(int result) {
    // The per-day table holds one athlete's figures only while the window shows them.
    try {
        if (UserDb.isOpen()) summary::clearTmpDate(UserDb);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    QDialog::done(result);
}
