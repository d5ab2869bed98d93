// The wellness window: its controls, the day's record, Save, Delete, Clear
// and Get Last Wellness Record.

#include "body/frmWellness.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/numberboxes.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "body/historychart.h"
#include "platform/chart/charttip.h"
#include "planner/planner.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The cap reasonBox enforces on each reason box as text changes.
constexpr int ReasonLength = 100;

// A multi-line reason box with its scroll bar always shown, where Tab moves the focus instead of
// typing a tab.
QPlainTextEdit* reasonBox(QWidget* parent, const QString& name) {
    auto* box = ui::make<QPlainTextEdit>(parent, name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setFixedHeight(pixels(615));
    // A reason holds at most 100 characters.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() <= ReasonLength) return;
        // For example, pasting 130 characters keeps the first 100. setPlainText fires textChanged
        // again, but this time the size check returns at once, so the trimming runs only one level
        // deep.
        box->setPlainText(text.left(ReasonLength));
        box->moveCursor(QTextCursor::End);
    });
    return box;
}

QLabel* smallLabel(QWidget* parent, const QString& name, const QString& text) {
    // Arial at 8.25 points, used for the "Time of Day" and "Reading" captions.
    QLabel* l = ui::label(parent, name, text);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    l->setFont(f);
    return l;
}

QLabel* headingLabel(QWidget* parent, const QString& name, const QString& text) {
    // Arial 12 bold, used for the Readings and Medications headings.
    QLabel* l = ui::label(parent, name, text);
    l->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    return l;
}

// A small frame holding a Yes/No pair one above the other.
QFrame* answerFrame(QWidget* parent, const QString& name, QRadioButton* (&options)[2], const QString& optionName) {
    // Fills the caller's options array by reference: slot 0 is Yes and slot 1 is No. The toggle
    // groups use ids 0 and 1 for these, and fillRecord turns true into 0.
    auto* f = ui::make<QFrame>(parent, name);
    auto* v = new QVBoxLayout(f);
    v->setContentsMargins(6, 2, 6, 2);
    v->setSpacing(0);
    options[0] = ui::option(f, optionName + QStringLiteral("_0"), QStringLiteral("Yes"));
    options[1] = ui::option(f, optionName + QStringLiteral("_1"), QStringLiteral("No"));
    v->addWidget(options[0]);
    v->addWidget(options[1]);
    return f;
}

}  // namespace

// Builds a fixed-size dialog owned by the main window. Both tabs must be built before
// connectHandlers, because it connects the History controls as well. Form_Load runs last; its
// setting of the date box is meant to show that day through cboDate_Change, which is already
// connected by then.
frmWellness::frmWellness() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmWellness"));
    setWindowTitle(QStringLiteral("Wellness"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    QLabel* dateLabel = ui::label(this, QStringLiteral("Label18"), QStringLiteral("Date"));
    // Only the Date caption is drawn in white, since it sits on the themed window background and
    // not on a tab page.
    QPalette white = dateLabel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    dateLabel->setPalette(white);
    cboDate = ui::make<edits::DateEdit>(this, QStringLiteral("cboDate"));
    cboDate->setFixedWidth(pixels(2820));
    cmdNew = ui::button(this, QStringLiteral("cmdNew"), QStringLiteral("&Clear  "));
    cmdPreviewExercise = ui::button(this, QStringLiteral("cmdPreviewExercise"), QStringLiteral("&Print "));
    cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save "));
    cmdDelete = ui::button(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "));

    Tab1 = ui::make<tabs::TabStrip>(this, QStringLiteral("Tab1"));
    auto* wellnessPage = new QWidget;
    wellnessPage->setObjectName(QStringLiteral("Tab1_Wellness"));
    auto* historyPage = new QWidget;
    historyPage->setObjectName(QStringLiteral("Tab1_History"));
    Tab1->addTab(QStringLiteral("Wellness"), wellnessPage);
    Tab1->addTab(QStringLiteral("History"), historyPage);
    buildWellnessTab(wellnessPage);
    buildHistoryTab(historyPage);

    auto* top = new QHBoxLayout;
    top->addWidget(dateLabel);
    top->addWidget(cboDate);
    top->addStretch(1);
    for (QPushButton* b : {cmdNew, cmdPreviewExercise, cmdSave, cmdDelete}) {
        b->setMinimumWidth(pixels(885));
        top->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(pixels(90), pixels(105), pixels(90), pixels(90));
    layout->addLayout(top);
    layout->addWidget(Tab1, 1);
    // The designed size, or more where the texts need it.
    const QSize hint = sizeHint();
    // For example, if the size hint is wider than pixels(8985), the hint's width is used.
    // Otherwise the designed size is kept.
    setFixedSize(std::max(pixels(8985), hint.width()), std::max(pixels(7620), hint.height()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A one-second timer whose timeout runs Timer1_Timer.
    Timer1->setInterval(1000);

    connectHandlers();
    Form_Load();
}

void frmWellness::buildWellnessTab(QWidget* page) {
    auto* g = new QGridLayout(page);
    g->setVerticalSpacing(4);
    cmdLastWellness =
        ui::button(page, QStringLiteral("cmdLastWellness"), QStringLiteral("Get Last Wellness Record "));
    g->addWidget(cmdLastWellness, 0, 0, 1, 6, Qt::AlignRight);

    // The record.
    g->addWidget(ui::label(page, QStringLiteral("Label7"), QStringLiteral("Did you feel well today?")), 1, 0, 1, 2);
    g->addWidget(answerFrame(page, QStringLiteral("SSPanel1"), opt1, QStringLiteral("opt1")), 1, 2);
    g->addWidget(ui::label(page, QStringLiteral("Label6"), QStringLiteral("Reason")), 1, 3, Qt::AlignRight | Qt::AlignTop);
    txtFeelWell = reasonBox(page, QStringLiteral("txtFeelWell"));
    g->addWidget(txtFeelWell, 1, 4, 1, 2);
    g->addWidget(ui::label(page, QStringLiteral("Label4"), QStringLiteral("Did you accomplish your goals?")), 2, 0, 1, 2);
    g->addWidget(answerFrame(page, QStringLiteral("Frame1"), opt2, QStringLiteral("opt2")), 2, 2);
    g->addWidget(ui::label(page, QStringLiteral("Label8"), QStringLiteral("Reason")), 2, 3, Qt::AlignRight | Qt::AlignTop);
    txtAccomplish = reasonBox(page, QStringLiteral("txtAccomplish"));
    g->addWidget(txtAccomplish, 2, 4, 1, 2);
    g->addWidget(ui::label(page, QStringLiteral("Label1"), QStringLiteral("Hours of Sleep")), 3, 0);
    txtSleep = ui::make<edits::NumberEdit>(page, QStringLiteral("txtSleep"));
    txtSleep->setRange(0, 24);
    txtSleep->setCaption(QStringLiteral("Hours of Sleep"));
    txtSleep->setAlignment(Qt::AlignRight);
    txtSleep->setSelectAllOnFocus(true);
    txtSleep->setFixedWidth(pixels(885));
    g->addWidget(txtSleep, 3, 1, Qt::AlignLeft);
    g->addWidget(ui::label(page, QStringLiteral("Label2_0"), QStringLiteral("Wakeup Time")), 4, 0);
    TxtWakeup = ui::make<edits::TimeEdit>(page, QStringLiteral("TxtWakeup"));
    TxtWakeup->setFixedWidth(pixels(1200));
    g->addWidget(TxtWakeup, 4, 1, Qt::AlignLeft);

    // The groups report 0 for Yes and 1 for No. SaveWellness takes a negative pressedIndex as no
    // answer.
    feelGroup_ = new buttons::ToggleGroup(this);
    feelGroup_->addButton(opt1[0], 0);
    feelGroup_->addButton(opt1[1], 1);
    goalsGroup_ = new buttons::ToggleGroup(this);
    goalsGroup_->addButton(opt2[0], 0);
    goalsGroup_->addButton(opt2[1], 1);

    // Readings: kind, time and value beside their buttons and the day's list.
    g->addWidget(headingLabel(page, QStringLiteral("Label2_12"), QStringLiteral("Readings")), 5, 0, 1, 2);
    auto* r = new QGridLayout;
    r->addWidget(smallLabel(page, QStringLiteral("Label2_2"), QStringLiteral("Reading")), 0, 0, Qt::AlignRight);
    cboReading = ui::make<lists::ComboBox>(page, QStringLiteral("cboReading"));
    cboReading->setMinimumWidth(pixels(2190));
    r->addWidget(cboReading, 0, 1);
    r->addWidget(smallLabel(page, QStringLiteral("Label2_3"), QStringLiteral("Time of Day")), 1, 0, Qt::AlignRight);
    txtTime = ui::make<edits::TimeEdit>(page, QStringLiteral("txtTime"));
    txtTime->setFixedWidth(pixels(1200));
    r->addWidget(txtTime, 1, 1, Qt::AlignLeft);
    r->addWidget(ui::label(page, QStringLiteral("Label5"), QStringLiteral("Value")), 2, 0, Qt::AlignRight);
    txtReading = ui::make<edits::NumberEdit>(page, QStringLiteral("txtReading"));
    txtReading->setRange(-100000, 100000);
    txtReading->setCaption(QStringLiteral("Value"));
    txtReading->setAlignment(Qt::AlignRight);
    txtReading->setSelectAllOnFocus(true);
    txtReading->setFixedWidth(pixels(1200));
    r->addWidget(txtReading, 2, 1, Qt::AlignLeft);
    cmdAddReading = ui::button(page, QStringLiteral("cmdAddReading"), QStringLiteral(" &Add"));
    cmdDelReading = ui::button(page, QStringLiteral("cmdDelReading"), QStringLiteral("D&elete"));
    cmdClearReading = ui::button(page, QStringLiteral("cmdClearReading"), QStringLiteral("C&lear"));
    r->addWidget(cmdAddReading, 0, 2);
    r->addWidget(cmdDelReading, 1, 2);
    r->addWidget(cmdClearReading, 2, 2);
    r->setRowStretch(3, 1);
    lstReadings = ui::make<lists::ListBox>(page, QStringLiteral("lstReadings"));
    lstReadings->setColumnTitles({QStringLiteral("Reading"), QStringLiteral("Time"), QStringLiteral("Value")});
    // Designed for a time such as "12:45 PM" in 70 pixels; a larger font
    // widens every column alike, so the times never lose their AM or PM.
    const double grow = std::max(1.0, lstReadings->columnWidthFor(QStringLiteral("12:45 PM")) / 70.0);
    const auto scaled = [grow](int pixelsAtDesign) { return int(std::ceil(pixelsAtDesign * grow)); };
    lstReadings->setColumnWidths({scaled(190), scaled(70), scaled(60)});
    lstReadings->setMinimumWidth(scaled(340));
    lstReadings->setFixedHeight(pixels(1755));
    r->addWidget(lstReadings, 0, 3, 4, 1);
    r->setColumnStretch(3, 1);
    g->addLayout(r, 6, 0, 1, 6);

    // Medications: name, time and dose, the same way.
    g->addWidget(headingLabel(page, QStringLiteral("Label2_14"), QStringLiteral("Medications")), 7, 0, 1, 2);
    auto* m = new QGridLayout;
    m->addWidget(ui::label(page, QStringLiteral("Label9"), QStringLiteral("Medication")), 0, 0, Qt::AlignRight);
    txtMed = ui::textBox(page, QStringLiteral("txtMed"), 30);
    txtMed->setMinimumWidth(pixels(2190));
    m->addWidget(txtMed, 0, 1);
    m->addWidget(smallLabel(page, QStringLiteral("Label2_4"), QStringLiteral("Time of Day")), 1, 0, Qt::AlignRight);
    txtMedTime = ui::make<edits::TimeEdit>(page, QStringLiteral("txtMedTime"));
    txtMedTime->setFixedWidth(pixels(1200));
    m->addWidget(txtMedTime, 1, 1, Qt::AlignLeft);
    m->addWidget(ui::label(page, QStringLiteral("Label3"), QStringLiteral("Dose")), 2, 0, Qt::AlignRight);
    txtDose = ui::textBox(page, QStringLiteral("txtDose"), 50);
    m->addWidget(txtDose, 2, 1);
    cmdAddMed = ui::button(page, QStringLiteral("cmdAddMed"), QStringLiteral(" A&dd"));
    cmdDelMed = ui::button(page, QStringLiteral("cmdDelMed"), QStringLiteral("De&lete"));
    cmdClearmed = ui::button(page, QStringLiteral("cmdClearmed"), QStringLiteral("C&lear"));
    m->addWidget(cmdAddMed, 0, 2);
    m->addWidget(cmdDelMed, 1, 2);
    m->addWidget(cmdClearmed, 2, 2);
    m->setRowStretch(3, 1);
    lstMeds = ui::make<lists::ListBox>(page, QStringLiteral("lstMeds"));
    lstMeds->setColumnTitles({QStringLiteral("Medication"), QStringLiteral("Time"), QStringLiteral("Dosage")});
    // The medication list uses the same scale as the readings, so both lists grow alike.
    lstMeds->setColumnWidths({scaled(150), scaled(70), scaled(100)});
    lstMeds->setMinimumWidth(scaled(340));
    lstMeds->setFixedHeight(pixels(1755));
    m->addWidget(lstMeds, 0, 3, 4, 1);
    m->setColumnStretch(3, 1);
    g->addLayout(m, 8, 0, 1, 6);

    // Add waits for its fields.
    cmdAddReading->setEnabled(false);
    cmdAddMed->setEnabled(false);
    // Both panels line their labels up.
    for (QGridLayout* panel : {r, m}) panel->setColumnMinimumWidth(0, 80);
    g->setColumnStretch(5, 1);
    setTabOrder(cmdLastWellness, opt1[0]);
}

// Edits to the record's answers, reasons, sleep and wakeup enable Save. The reading fields call
// checkReadingAdd. For a medication, the dose calls checkMedicationAdd on textChanged, while its
// time and name do so through eventFilter.
void frmWellness::connectHandlers() {
    connect(cboDate, &edits::DateEdit::change, this, &frmWellness::cboDate_Change);
    connect(cmdSave, &QPushButton::clicked, this, &frmWellness::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmWellness::cmdDelete_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmWellness::cmdNew_Click);
    connect(cmdLastWellness, &QPushButton::clicked, this, &frmWellness::cmdLastWellness_Click);
    connect(cmdPreviewExercise, &QPushButton::clicked, this, &frmWellness::cmdPreviewExercise_Click);
    connect(feelGroup_, &buttons::ToggleGroup::click, this, &frmWellness::edited);
    connect(goalsGroup_, &buttons::ToggleGroup::click, this, &frmWellness::edited);
    for (QPlainTextEdit* box : {txtFeelWell, txtAccomplish})
        connect(box, &QPlainTextEdit::textChanged, this, &frmWellness::edited);
    connect(txtSleep, &edits::NumberEdit::change, this, &frmWellness::edited);
    connect(TxtWakeup, &edits::TimeEdit::change, this, &frmWellness::edited);

    connect(cboReading, &lists::ComboBox::click, this, &frmWellness::checkReadingAdd);
    connect(txtTime, &edits::TimeEdit::change, this, &frmWellness::checkReadingAdd);
    connect(txtReading, &edits::NumberEdit::change, this, &frmWellness::checkReadingAdd);
    connect(txtDose, &QLineEdit::textChanged, this, &frmWellness::checkMedicationAdd);
    txtMedTime->installEventFilter(this);
    txtMed->installEventFilter(this);
    connect(lstReadings, &lists::ListBox::click, this, &frmWellness::lstReadings_Click);
    connect(lstMeds, &lists::ListBox::click, this, &frmWellness::lstMeds_Click);
    connect(cmdAddReading, &QPushButton::clicked, this, &frmWellness::cmdAddReading_Click);
    connect(cmdAddMed, &QPushButton::clicked, this, &frmWellness::cmdAddMed_Click);
    connect(cmdDelReading, &QPushButton::clicked, this, &frmWellness::cmdDelReading_Click);
    connect(cmdDelMed, &QPushButton::clicked, this, &frmWellness::cmdDelMed_Click);
    connect(cmdClearReading, &QPushButton::clicked, this, &frmWellness::cmdClearReading_Click);
    connect(cmdClearmed, &QPushButton::clicked, this, &frmWellness::cmdClearmed_Click);

    // These History controls come from buildHistoryTab, which must have run already.
    connect(Tab1, &tabs::TabStrip::click, this, &frmWellness::Tab1_Click);
    connect(cboGraph, &lists::ComboBox::click, this, &frmWellness::cboGraph_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmWellness::cboGraph_Click);
    connect(Graph1, &chart::Chart::mouseMoved, this, &frmWellness::Graph1_MouseMove);
    connect(Timer1, &QTimer::timeout, this, &frmWellness::Timer1_Timer);
    connect(cmdPrintGraph, &QPushButton::clicked, this, &frmWellness::cmdPrintGraph_Click);
}

// cboGraph holds "Hours of Sleep" at index 0, so each reading kind sits one place after its place
// in cboReading. The tip is prepared before any mouse move can reach the chart.
void frmWellness::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // The theme colours the window around the tabs; the tab pages keep the
    // plain colour their texts are written for.
    Tab1->setBackColor(QApplication::palette().color(QPalette::Window));
    for (const QString& kind : body::readingKinds()) cboReading->addItem(kind);
    cboGraph->addItem(QStringLiteral("Hours of Sleep"));
    for (const QString& kind : body::readingKinds()) cboGraph->addItem(kind);
    chart::prepareTip(Graph1, body::WellnessTip);
    cboDate->setValue(SelectedDay());  // shows that day
}

// The ISO text of the date box, which LoadWellness parses back into a date.
QString frmWellness::GetLocalDate() const { return txt::isoDate(cboDate->value()); }

void frmWellness::edited() { cmdSave->setEnabled(true); }

int frmWellness::feelWellAnswer() const { return feelGroup_->pressedIndex(); }
int frmWellness::accomplishAnswer() const { return goalsGroup_->pressedIndex(); }

// The clearing also matters for the lists: addEntries only appends, so without it the previous
// day's readings and medications would stay shown.
void frmWellness::cboDate_Change() {
    // Unsaved edits of the day shown before are dropped.
    cmdNew_Click();
    LoadWellness(GetLocalDate());
}

// Returns false when the day has no stored record, and the boxes then keep their cleared values.
// An answer with no stored value leaves its group as it was; after clearRecord that is Yes.
bool frmWellness::fillRecord(const QDate& day) {
    const auto record = body::loadWellness(UserDb, CurrentUserID, day);
    if (!record) return false;
    if (record->feelWell) feelGroup_->setPressed(*record->feelWell ? 0 : 1);
    txtFeelWell->setPlainText(record->feelWellReason);
    if (record->accomplish) goalsGroup_->setPressed(*record->accomplish ? 0 : 1);
    txtAccomplish->setPlainText(record->accomplishReason);
    txtSleep->setValue(record->sleep);
    TxtWakeup->setText(record->wakeup);
    return true;
}

void frmWellness::addEntries(lists::ListBox* list, body::EntryType type, const QDate& day) {
    // Appends the day's entries of one type, each with its id, and never clears the list first.
    for (const body::WellnessEntry& e : body::dayEntries(UserDb, CurrentUserID, day, type))
        list->addItem(e.line(), e.id);
}

void frmWellness::LoadWellness(const QString& day) {
    const QDate d = txt::parseIsoDate(day);
    // Delete is enabled only when a record was found. Otherwise it stays as clearRecord left it,
    // disabled.
    if (fillRecord(d)) cmdDelete->setEnabled(true);
    addEntries(lstReadings, body::EntryType::Reading, d);
    addEntries(lstMeds, body::EntryType::Medication, d);
    // Save is disabled last because filling the boxes fires their change signals, and those call
    // edited(), which enables it.
    cmdSave->setEnabled(false);
}

// Only the record fields are stored here; the readings and medications lists are not touched. An
// answer index of 0 stores true and 1 stores false.
void frmWellness::SaveWellness() {
    body::WellnessRecord r;
    if (feelWellAnswer() >= 0) r.feelWell = feelWellAnswer() == 0;
    r.feelWellReason = txtFeelWell->toPlainText();
    if (accomplishAnswer() >= 0) r.accomplish = accomplishAnswer() == 0;
    r.accomplishReason = txtAccomplish->toPlainText();
    r.sleep = txtSleep->value();
    r.wakeup = TxtWakeup->text();
    body::saveWellness(UserDb, CurrentUserID, cboDate->value(), r);
}

void frmWellness::cmdSave_Click() {
    // Sleep must fit 0 to 24. On a db::Error the refusal is shown and Save stays enabled, so the
    // athlete can try again.
    if (!NumbersFit({txtSleep})) return;
    try {
        SaveWellness();
    } catch (const db::Error& e) {
        ShowFailure(QStringLiteral("The wellness record could not be saved: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
        return;
    }
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(true);
    msg::info(QStringLiteral("Record Saved."));
}

void frmWellness::cmdDelete_Click() {
    // Nothing protects this call against a database error, unlike the one in cmdSave_Click.
    if (!msg::askYesNo(QStringLiteral("Delete this Wellness record?"))) return;
    // Only the record goes; the day's readings and medications stay stored.
    body::deleteWellness(UserDb, CurrentUserID, cboDate->value());
    // The boxes and lists are cleared from view, even though the entries stay stored.
    cmdNew_Click();
}

// Both answers go back to Yes (index 0), not to unanswered. The lists flag decides whether the
// shown readings and medications are emptied. The Add buttons are left as they were.
void frmWellness::clearRecord(bool lists) {
    feelGroup_->setPressed(0);
    goalsGroup_->setPressed(0);
    txtFeelWell->clear();
    txtAccomplish->clear();
    txtSleep->setValue(0);
    TxtWakeup->setText(QString());
    txtMed->clear();
    txtDose->clear();
    txtTime->setText(QString());
    txtMedTime->setText(QString());
    if (lists) {
        lstMeds->clear();
        lstReadings->clear();
    }
    cboReading->setListIndex(-1);
    txtReading->setValue(0);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdDelReading, cmdDelMed}) b->setEnabled(false);
}

void frmWellness::cmdNew_Click() { clearRecord(true); }

// Keeps the lists, because cmdLastWellness_Click empties and refills them itself after copying.
void frmWellness::clearWellness() { clearRecord(false); }

void frmWellness::cmdLastWellness_Click() {
    clearWellness();
    const auto latest = body::latestWellnessDate(UserDb, CurrentUserID);
    // Without any stored record, the boxes stay cleared and Save stays disabled.
    if (!latest) return;
    fillRecord(*latest);
    // The latest day's readings and medications are stored on the day shown
    // at once (a kind or name the day has already is not copied); the lists
    // then show the day's own entries, each once.
    body::copyEntries(UserDb, CurrentUserID, *latest, cboDate->value());
    // Both lists are emptied before refilling, because addEntries appends.
    lstReadings->clear();
    lstMeds->clear();
    addEntries(lstReadings, body::EntryType::Reading, cboDate->value());
    addEntries(lstMeds, body::EntryType::Medication, cboDate->value());
    cmdDelReading->setEnabled(false);
    cmdDelMed->setEnabled(false);
    // Save is enabled so the copied record can be stored under the day shown.
    cmdSave->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void frmWellness::keyPressEvent(QKeyEvent* event) {
    // A plain Escape clears the window instead of letting QDialog's default reject and close it.
    // Escape with any modifier still falls through to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdNew->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmWellness::eventFilter(QObject* watched, QEvent* event) {
    // The event is always passed on to QDialog, so the watched boxes still get their keys and
    // clicks.
    if ((watched == txtMedTime && event->type() == QEvent::KeyRelease) ||
        (watched == txtMed && event->type() == QEvent::MouseButtonRelease))
        checkMedicationAdd();
    return QDialog::eventFilter(watched, event);
}

void ShowWellness() {
    frmWellness* w = nullptr;
    {
        msg::BusyCursor busy;  // while the window loads
        w = frmWellness::instance();
    }
    msg::execModal(w);
}
