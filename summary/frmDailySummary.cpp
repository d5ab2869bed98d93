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
#include <QSignalBlocker>
#include <functional>
#include <iterator>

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
    const std::optional<summary::Range> shown = model_ ? std::optional(model_->range) : std::nullopt;
    showRange(start, end);
    msg::BusyCursor busy;
    if (LoadTotals(true) || !shown) return true;
    // Cancelled: the range the tables showed comes back, in the boxes too.
    {
        const QSignalBlocker quietStart(txtStartDate);
        const QSignalBlocker quietEnd(txtEndDate);
        txtStartDate->setValue(shown->start);
        txtEndDate->setValue(shown->end);
    }
    showRange(shown->start, shown->end);
    LoadTotals(false);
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

bool frmDailySummary::LoadTotals(bool cancellable) {
    summary::Filters filters;
    if (cboExerciseSports->listIndex() > 0) filters.exercise = cboExerciseSports->text();
    if (cboStrength->listIndex() > 0) filters.strength = cboStrength->text();
    model_.reset();
    caloriesEaten_.reset();
    // Ten years take a few seconds: each step tells how far the reload has come.
    const summary::SummaryWindows& parts = summary::summaryWindows();
    const std::function<void()> steps[] = {
        [&] { model_ = summary::buildModel(UserDb, CurrentUserID, {txtStartDate->value(), txtEndDate->value()}, filters); },
        [&] { summary::readFoodRows(UserDb, *model_); },  // for the Nutrition tab's grids
        [&] { runPart(parts.nutrition.reload); },
        [&] { summaryTable(); },
        [&] { exerciseSports(); },
        [&] { strengthTraining(); },
        [&] { runPart(parts.wellness.reload); },
    };
    constexpr int Reading = 2;  // the first steps read the logs; a failure there ends the reload
    msg::Progress progress(QStringLiteral("Totalling the days..."), int(std::size(steps)));
    for (int k = 0; k < int(std::size(steps)); ++k) {
        if (k < Reading) {
            try {
                steps[k]();
            } catch (const std::exception& e) {
                ShowFailure(e, QString());
                model_.reset();
                return true;
            }
        } else {
            steps[k]();
        }
        if (cancellable && !progress.step(k + 1)) return false;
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
