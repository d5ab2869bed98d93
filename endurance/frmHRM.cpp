/*
 * Builds and runs the Heart Rate Monitor window. buildLayout creates the widgets, the constructor
 * wires their signals, and Form_Load finds the workout's key and loads any readings kept so far.
 * The key comes from the open exercise log, or from the globals when the log is closed. readings_
 * holds the list's strings in the same order as lstHRM, and every add or delete changes both
 * before SaveHRM stores them and GraphHRM redraws the chart from readings_. Closing through done
 * saves one last time.
 */
#include "endurance/frmHRM.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/printpages.h"
#include "base/theme.h"
#include "endurance/frmExerciseLog.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A bold caption that heads one group of boxes.
QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A label whose mnemonic moves the focus to its box.
QLabel* buddy(QWidget* parent, const QString& text, QWidget* box) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(box);
    return l;
}

}  // namespace

frmHRM::frmHRM() : Window(mainWindow()) {
    buildLayout();
    connect(cmdAdd, &QPushButton::clicked, this, &frmHRM::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmHRM::cmdDelete_Click);
    connect(Command1, &QPushButton::clicked, this, &frmHRM::Command1_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmHRM::cmdPrint_Click);
    connect(lstHRM, &lists::ListBox::click, this, &frmHRM::lstHRM_Click);
    connect(txtBPM, &QLineEdit::textChanged, this, &frmHRM::txtBPM_Change);
    // QLineEdit has no focus-out signal, so eventFilter watches this box for FocusOut and calls
    // txtInterval_LostFocus.
    txtInterval->installEventFilter(this);
    connect(cboHRM, &lists::ComboBox::click, this, &frmHRM::cboHRM_Click);
    connect(Command2, &QPushButton::clicked, this, &frmHRM::Command2_Click);
    // Form_Load reads the database. If it fails, the failure is shown and the window is still
    // built with whatever it had so far.
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmHRM::buildLayout() {
    setObjectName(QStringLiteral("frmHRM"));
    setWindowTitle(QStringLiteral("Heart Rate Monitor"));
    // Drops the help button and asks for a fixed-size frame; setFixedSize at the end of
    // buildLayout fixes the actual size.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);

    cboHRM = ui::make<lists::ComboBox>(this, QStringLiteral("cboHRM"));
    cboHRM->setEditable(false);
    cboHRM->setMinimumWidth(110);
    txtInterval = ui::textBox(this, QStringLiteral("txtInterval"), 5);
    // The default sample interval stays unless the kept readings bring their own.
    txtInterval->setText(QStringLiteral("5"));
    txtInterval->setFixedWidth(60);
    Command2 = ui::button(this, QStringLiteral("Command2"), QStringLiteral("&Import..."));
    Command2->setToolTip(QStringLiteral("Import a HRM file."));
    txtBPM = ui::textBox(this, QStringLiteral("txtBPM"), 3);
    txtBPM->setToolTip(QStringLiteral("Enter HRM reading"));
    txtBPM->setFixedWidth(60);
    cmdAdd = ui::button(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdAdd->setToolTip(QStringLiteral("Add to HRM list"));
    // Add starts disabled; txtBPM_Change enables it only once the box holds a reading above 0.
    cmdAdd->setEnabled(false);
    // As the default button, Add is clicked by Enter in the sample box.
    cmdAdd->setDefault(true);
    lstHRM = ui::make<lists::ListBox>(this, QStringLiteral("lstHRM"));
    lstHRM->setToolTip(QStringLiteral("List of Heart Rate Readings"));
    lstHRM->setFixedWidth(190);
    cmdDelete = ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Del"));
    cmdDelete->setToolTip(QStringLiteral("Remove from HRM list."));
    cmdDelete->setEnabled(false);
    Command1 = ui::button(this, QStringLiteral("Command1"), QStringLiteral("C&lear"));
    Command1->setToolTip(QStringLiteral("Clear the HRM List."));

    fraGraph = ui::frame(this, QStringLiteral("fraGraph"), QStringLiteral("Heart RateGraph"));
    Graph1 = ui::make<chart::Chart>(fraGraph, QStringLiteral("Graph1"));
    Graph1->setSeriesCount(1);
    Graph1->setKind(chart::Kind::Line);
    Graph1->setLegendVisible(false);
    // Series are numbered from 1, as setValue(1, ...) in GraphHRM also assumes.
    Graph1->setSeriesColor(1, QColor(200, 30, 45));
    Graph1->setAxisTitle(chart::Axis::X, QStringLiteral("Elapsed Time (minutes)"));
    Graph1->setAxisTitle(chart::Axis::Y, QStringLiteral("Beats per Minute"));
    Graph1->setXLabelStyle(0, QFont(QStringLiteral("Arial"), 7));
    Graph1->setMinimumSize(460, 330);
    cmdPrint = ui::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print..."));
    cmdPrint->setToolTip(QStringLiteral("Print the HRM graph."));

    auto* data = new QGridLayout;
    data->setHorizontalSpacing(8);
    data->addWidget(heading(this, QStringLiteral("Heart Rate Data")), 0, 0, 1, 3);
    data->addWidget(new QLabel(QStringLiteral("HRM Type"), this), 1, 0);
    data->addWidget(cboHRM, 1, 1, 1, 2);
    data->addWidget(buddy(this, QStringLiteral("Sample &Rate"), txtInterval), 2, 0);
    data->addWidget(txtInterval, 2, 1);
    data->addWidget(new QLabel(QStringLiteral("seconds"), this), 2, 2);
    data->addWidget(Command2, 3, 1, 1, 2, Qt::AlignLeft);

    auto* manual = new QGridLayout;
    manual->setHorizontalSpacing(8);
    manual->addWidget(heading(this, QStringLiteral("Manual Entry")), 0, 0, 1, 3);
    manual->addWidget(buddy(this, QStringLiteral("&Sample"), txtBPM), 1, 0);
    manual->addWidget(txtBPM, 1, 1);
    manual->addWidget(cmdAdd, 1, 2);
    manual->addWidget(lstHRM, 2, 0, 1, 3);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdDelete);
    listButtons->addWidget(Command1);
    listButtons->addStretch(1);
    manual->addLayout(listButtons, 3, 0, 1, 3);
    manual->setRowStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(data);
    left->addSpacing(14);
    left->addLayout(manual, 1);

    auto* graph = new QVBoxLayout(fraGraph);
    graph->addWidget(Graph1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(fraGraph, 1);
    right->addWidget(cmdPrint, 0, Qt::AlignRight);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(14);
    outer->addLayout(left);
    outer->addLayout(right, 1);
    // Fixed at the layout's preferred size, but never smaller than 760 by 440.
    setFixedSize(sizeHint().expandedTo(QSize(760, 440)));
}

void frmHRM::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // The captions stand on the theme's colour.
    for (QLabel* l : findChildren<QLabel*>()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
    }
    // log_ is null when the exercise log is not open. In that case the key comes from the globals
    // for the selected day and entry, and SaveHRM writes straight to the stored row without
    // showing a summary.
    log_ = frmExerciseLog::isLoaded() ? frmExerciseLog::instance() : nullptr;
    key_ = log_ ? log_->heartRateKey() : endurance::HeartRateKey{CurrentUserID, SelectedDay(), EntryName, EntryKey};
    setWindowTitle(QStringLiteral("Heart Rate Monitor Info for ") + key_.name + QStringLiteral(" on ") +
                   txt::longDate(key_.day));
    fillBrands();
    emptyReadings();

    // The readings kept so far: a new workout's in the log, an existing one's in its row.
    std::optional<endurance::HeartRateData> kept;
    // A log that holds readings is asked first; otherwise the stored row is read. If kept stays
    // empty, the window is left as emptyReadings made it.
    if (log_ && log_->holdsHeartRate())
        kept = log_->heldHeartRate();
    else
        kept = endurance::loadHeartRate(UserDb, key_);
    if (kept) {
        // A null interval leaves the box's default of 5 in place.
        if (!kept->interval.isNull()) txtInterval->setText(kept->interval);
        showReadings(kept->readings);
    }
    // Drawn only after the interval is set, because the x labels are derived from it.
    GraphHRM();
}

// The sample interval is read from the box on every call, so the chart and the summary use
// whatever the box holds at that moment.
double frmHRM::interval() const { return endurance::readingValue(txtInterval->text()); }

QString frmHRM::ConvertMin(double count) const { return endurance::ConvertMin(count, interval()); }

// Replacing readings_ and the list together keeps list index and readings_ index equal, which
// cmdDelete_Click depends on.
void frmHRM::showReadings(const QStringList& readings) {
    readings_ = readings;
    lstHRM->clear();
    lstHRM->addItems(readings_);
}

// The window without readings: an empty list, box and chart, Add and Delete off.
void frmHRM::emptyReadings() {
    readings_.clear();
    lstHRM->clear();
    txtBPM->clear();
    cmdAdd->setEnabled(false);
    cmdDelete->setEnabled(false);
    resetChart();
}

void frmHRM::resetChart() {
    Graph1->setBatched(true);
    Graph1->clearPointLabels();
    Graph1->setPointCount(1, 0);
    Graph1->setTitle(QString());
    Graph1->setBatched(false);
}

// Plots one point per reading on a 0 to n x axis and a 0 to 250 y axis. For example, 3 readings
// give points 1, 2 and 3 with the x maximum at 3. With no readings, only the reset chart remains.
void frmHRM::GraphHRM() {
    msg::BusyCursor busy;
    resetChart();
    const int n = int(readings_.size());
    if (n == 0) return;
    const QStringList labels = endurance::elapsedLabels(n, interval());
    Graph1->setBatched(true);
    Graph1->setAxisMin(chart::Axis::X, 0);
    Graph1->setAxisMax(chart::Axis::X, n);
    Graph1->setAxisMin(chart::Axis::Y, 0);
    Graph1->setAxisMax(chart::Axis::Y, 250);
    Graph1->setPointCount(1, n);
    for (int k = 0; k < n; ++k) {
        // Chart points start at 1, so reading k goes to point k+1 while labels[k] is its label;
        // elapsedLabels was asked for exactly n labels.
        Graph1->setValue(1, k + 1, endurance::readingValue(readings_[k]));
        Graph1->addPointLabel(labels[k]);
    }
    Graph1->setTitle(key_.name + QStringLiteral(" - Heart Rate for ") + txt::isoDate(key_.day));
    Graph1->setBatched(false);
}

void frmHRM::SaveHRM() {
    // Below the minimum, nothing is stored and the log is not updated. Deleting down below that
    // count therefore leaves the previously kept list in place.
    if (readings_.size() < endurance::MinHeartRateReadings) return;
    try {
        // The summary is worked out before anything is stored, so a throw from zoneBounds or
        // summarizeReadings leaves both the log and the row unchanged.
        const endurance::ZoneSummary summary = endurance::summarizeReadings(
            readings_, interval(), endurance::zoneBounds(UserDb, CurrentUserID));
        // The interval is kept as typed text, together with the readings in list order.
        const endurance::HeartRateData data{txtInterval->text(), readings_};
        if (log_ && log_->holdsHeartRate())
            log_->holdHeartRate(data);
        else
            endurance::saveHeartRate(UserDb, key_, data);
        // The zone times and average reach the log's Heart Rate tab only while the log window is
        // open.
        if (log_) log_->showHeartRate(summary);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The heart rate readings could not be saved: "), e);
    }
}

void frmHRM::cmdAdd_Click() {
    if (endurance::readingValue(txtBPM->text()) <= 0) return;  // Enter with nothing to add
    // The same normalized string goes into both the list and readings_, so the two stay in step.
    const QString reading = endurance::typedReading(txtBPM->text());
    readings_ << reading;
    lstHRM->addItem(reading);
    cmdAdd->setEnabled(false);
    txtBPM->clear();
    txtBPM->setFocus();
    // Each change is kept first and drawn afterwards; a failed save is shown, but the chart still
    // redraws.
    SaveHRM();
    GraphHRM();
}

void frmHRM::cmdDelete_Click() {
    // With no selection the index is negative, so Delete is only disabled again.
    const int index = lstHRM->listIndex();
    if (index < 0) {
        cmdDelete->setEnabled(false);
        return;
    }
    // The same index is valid in both, because every change updates readings_ and the list
    // together.
    readings_.removeAt(index);
    lstHRM->removeItem(index);
    txtBPM->clear();
    cmdDelete->setEnabled(false);
    cmdAdd->setEnabled(false);
    SaveHRM();
    GraphHRM();
}

void frmHRM::Command1_Click() {
    // Any answer but Yes leaves the list, the box and the chart as they were.
    if (msg::msgBox(QStringLiteral("Clear the HRM List?"), msg::YesNo | msg::Question, QStringLiteral("Action")) !=
        msg::Yes)
        return;
    // Only the window empties: what was kept stays until the next change.
    emptyReadings();
    txtBPM->setFocus();
}

void frmHRM::cmdPrint_Click() { PrintGraph(Graph1); }

void frmHRM::lstHRM_Click() { cmdDelete->setEnabled(lstHRM->listIndex() >= 0); }

void frmHRM::txtBPM_Change() { cmdAdd->setEnabled(endurance::readingValue(txtBPM->text()) > 0); }

void frmHRM::txtInterval_LostFocus() {
    // A sample interval is a time: one that is not above 0 becomes a second.
    if (interval() <= 0) txtInterval->setText(QStringLiteral("1"));
}

bool frmHRM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInterval && event->type() == QEvent::FocusOut) txtInterval_LostFocus();
    // Every event still goes on to Window, so the box handles its own focus change as usual.
    return Window::eventFilter(watched, event);
}

void frmHRM::done(int result) {
    // Every closing keeps the readings once more.
    if (!unloading_) {
        // Set before saving, so the closing save runs once even if done is reached again.
        unloading_ = true;
        SaveHRM();
    }
    QDialog::done(result);
}
