// The strength log window: its controls, loading a logged workout or a
// template, the intensity list and the calorie estimate.

#include "strength/frmStrengthLog.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "endurance/calories.h"
#include "endurance/questionnairepanel.h"
#include "endurance/workoutdata.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "strength/strengthcalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {

// A label in Arial 12 bold, white on the theme colour.
QLabel* titleLabel(QWidget* parent, const QString& name, const QString& caption) {
    QLabel* l = ui::label(parent, name, caption);
    // Plain text, so a workout name is never read as markup.
    l->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& caption) {
    QLabel* l = ui::label(parent, name, caption);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// Texts of a tab page stand white on the theme colour.
void whiteTexts(QWidget* page) {
    QPalette p = page->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    page->setPalette(p);
}

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip) {
    QPushButton* b = ui::button(parent, name, caption);
    b->setToolTip(tip);
    // A fixed narrow width keeps the row buttons in a slim column beside the grid.
    b->setFixedWidth(34);
    return b;
}

// Puts a tab's content, built on its first use, into the tab's page.
void fillTab(QWidget* tab, QWidget* content) {
    auto* layout = new QVBoxLayout(tab);
    // Zero margins let the content fill the whole tab page.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // The content is built without a parent and added after the tab may already be visible; a
    // child added to a visible widget must be shown explicitly.
    content->show();
}

bool samePsychKey(const endurance::PsychKey& a, const endurance::PsychKey& b) {
    // Two keys count as the same only when user, day, workout name and entry key all match.
    return a.userId == b.userId && a.day == b.day && a.name == b.name && a.key == b.key;
}

// The time part of a stored start or end: what follows its first blank.
QString timePart(const QString& stored) {
    const int blank = stored.indexOf(u' ');
    // For "day 8:00 AM" the first blank is at 3, which gives "8:00 AM". A value with no blank
    // gives an empty time.
    return blank < 0 ? QString() : stored.mid(blank + 1);
}

// The grid's columns: header and width in twips.
struct ColumnDesign {
    const char* header;
    int width;
};
// Columns[i] designs grid column i + 1. Column 0 is not listed and FormatGrid sets its width to 0.
// The Muscle Group column also has width 0, so it stays hidden.
constexpr ColumnDesign Columns[] = {{"Muscle Group", 0}, {"Exercise", 2600}, {"Set", 400}, {"Reps", 600},
                                    {"", 1100},          {"Intensity", 800}, {"Goal", 1500}, {"Notes", 1500}};

}  // namespace

// The Unloaded constructor builds the window without loading any workout. Form_Load runs only
// through this constructor.
frmStrengthLog::frmStrengthLog() : frmStrengthLog(forms::Unloaded{}) { Form_Load(); }

frmStrengthLog::frmStrengthLog(forms::Unloaded) : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmStrengthLog"));
    setWindowTitle(QStringLiteral("Strength Training Log"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblWorkout = titleLabel(this, QStringLiteral("lblWorkout"), QStringLiteral("Workout"));
    // Placeholder text; Form_Load or LoadStrength replaces it.
    lblTime = titleLabel(this, QStringLiteral("lblTime"), QStringLiteral("Scheduled for 8:00 AM to 9:00 AM"));
    Label1_4 = whiteLabel(this, QStringLiteral("Label1_4"), QStringLiteral("Starts at"));
    Label1_5 = whiteLabel(this, QStringLiteral("Label1_5"), QStringLiteral("Ends at"));
    txtStartTime = ui::make<edits::TimeEdit>(this, QStringLiteral("txtStartTime"));
    txtEndTime = ui::make<edits::TimeEdit>(this, QStringLiteral("txtEndTime"));
    // Default times, replaced by the load for new entries and for logged ones with stored times.
    txtStartTime->setTime(QTime(8, 0));
    txtEndTime->setTime(QTime(9, 0));
    for (auto* t : {txtStartTime, txtEndTime}) t->setFixedWidth(pixels(1300));
    cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save "));
    cmdPreviewWeights = ui::button(this, QStringLiteral("cmdPreviewWeights"), QStringLiteral("&Print "));

    Tab1 = ui::make<tabs::TabStrip>(this, QStringLiteral("Tab1"));
    Tab1->addTab(QStringLiteral("Workout"), buildWorkoutPage());
    // The questionnaire and the chart are built when their tab is first chosen.
    psychologyPage_ = new QWidget;
    psychologyPage_->setObjectName(QStringLiteral("tabPsychology"));
    Tab1->addTab(QStringLiteral("Psychology"), psychologyPage_);
    historyPage_ = new QWidget;
    historyPage_->setObjectName(QStringLiteral("tabHistory"));
    Tab1->addTab(QStringLiteral("History"), historyPage_);

    auto* head = new QGridLayout;
    head->setHorizontalSpacing(8);
    head->addWidget(lblWorkout, 0, 0);
    head->addWidget(lblTime, 1, 0);
    head->setColumnStretch(0, 1);
    head->addWidget(Label1_4, 0, 1, Qt::AlignRight);
    head->addWidget(txtStartTime, 0, 2);
    head->addWidget(Label1_5, 1, 1, Qt::AlignRight);
    head->addWidget(txtEndTime, 1, 2);
    head->addWidget(cmdSave, 0, 3);
    head->addWidget(cmdPreviewWeights, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(head);
    layout->addWidget(Tab1, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Two-second interval; the timer is not started here.
    Timer1->setInterval(2000);

    // Each dimension takes whichever is larger, the design size or the layout's size hint, so no
    // control is squeezed.
    setFixedSize(std::max(pixels(14400), sizeHint().width()), std::max(pixels(8400), sizeHint().height()));
    connectHandlers();
    // The window colour (a spare window is built again when it changes).
    applyFormBackColor(this);
    Tab1->setBackColor(oleColor(FormBackColor));
    SS1->setHeaderBackColor(oleColor(FormBackColor));

    // Read ahead of any workout (see Form_Load). What fails here is read, and
    // reported, by the load.
    readingAhead_ = true;
    athleteRead_.ahead([this] { readAthlete(); });
    // The flag is set only for the duration of the read-ahead call.
    readingAhead_ = false;
}

QWidget* frmStrengthLog::buildWorkoutPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageWorkout"));
    whiteTexts(page);

    // The exercise picker.
    auto* showLabel = ui::label(page, QStringLiteral("lblShow"), QStringLiteral("Show"));
    optExercise[0] = ui::option(page, QStringLiteral("optExercise_0"), QStringLiteral("Exercises"));
    optExercise[1] = ui::option(page, QStringLiteral("optExercise_1"), QStringLiteral("Stretches"));
    list1 = ui::make<lists::ListBox>(page, QStringLiteral("list1"));
    list1->setColumnTitles({QStringLiteral("Exercises")});
    list1->setToolTip(QStringLiteral("Select a workout to add to the current day."));
    list1->setFixedWidth(pixels(3000));
    cmdAdd = ui::button(page, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    // The Add button starts disabled.
    cmdAdd->setEnabled(false);
    auto* picker = new QVBoxLayout;
    auto* filter = new QHBoxLayout;
    filter->addWidget(showLabel);
    filter->addWidget(optExercise[0]);
    filter->addWidget(optExercise[1]);
    filter->addStretch(1);
    picker->addLayout(filter);
    picker->addWidget(list1, 1);
    picker->addWidget(cmdAdd);

    // The set grid and its row buttons.
    SS1 = ui::make<grid::Grid>(page, QStringLiteral("SS1"));
    // 8500 is the sum of the design widths in Columns: 2600 + 400 + 600 + 1100 + 800 + 1500 +
    // 1500. The extra 400 leaves room beyond them.
    SS1->setMinimumWidth(pixels(8500 + 400));
    cmdPhoto = toolButton(page, QStringLiteral("cmdPhoto"), QStringLiteral("i"), QStringLiteral("Show exercise information"));
    cmdUp = toolButton(page, QStringLiteral("cmdUp"), QStringLiteral("\u25B2"), QStringLiteral("Move Exercise Up"));
    cmdDown = toolButton(page, QStringLiteral("cmdDown"), QStringLiteral("\u25BC"), QStringLiteral("Move Exercise Down"));
    cmdAddSet = toolButton(page, QStringLiteral("cmdAddSet"), QStringLiteral("+"), QStringLiteral("Insert Set"));
    cmdRemoveSet = toolButton(page, QStringLiteral("cmdRemoveSet"), QStringLiteral("\u2212"), QStringLiteral("Remove Set"));
    // The move and set buttons start disabled; only the information button is usable at once.
    for (QPushButton* b : {cmdUp, cmdDown, cmdAddSet, cmdRemoveSet}) b->setEnabled(false);
    auto* rowButtons = new QVBoxLayout;
    for (QPushButton* b : {cmdPhoto, cmdUp, cmdDown, cmdAddSet, cmdRemoveSet}) rowButtons->addWidget(b);
    rowButtons->addStretch(1);

    // Duration, intensity, calories, description and completion.
    txtDuration = new edits::MaskedEdit(QStringLiteral("##:##"), page);
    txtDuration->setObjectName(QStringLiteral("txtDuration"));
    txtDuration->setToolTip(QStringLiteral("hh:mm"));
    txtDuration->setFixedWidth(pixels(900));
    auto* durationLabel = ui::label(page, QStringLiteral("lblDuration"), QStringLiteral("&Duration"));
    // With the label as buddy, Alt+D moves focus into the duration box.
    durationLabel->setBuddy(txtDuration);
    auto* hint = ui::label(page, QStringLiteral("lblDurationHint"), QStringLiteral("hh:mm"));
    cboIntensity = ui::make<lists::ComboBox>(page, QStringLiteral("cboIntensity"));
    cboIntensity->setMinimumWidth(pixels(900));
    auto* intensityLabel = ui::label(page, QStringLiteral("lblIntensity"), QStringLiteral("&Intensity"));
    intensityLabel->setBuddy(cboIntensity);
    auto* calLabel = ui::label(page, QStringLiteral("lblCalCaption"), QStringLiteral("Calories Burned:"));
    lblCal = ui::label(page, QStringLiteral("lblCal"), QStringLiteral("0"));
    lblCal->setMinimumWidth(pixels(900));
    chkComplete = ui::checkBox(page, QStringLiteral("chkComplete"), QStringLiteral("Workout is Complete"));
    auto* descLabel = ui::label(page, QStringLiteral("lblDescCaption"), QStringLiteral("Description"));
    lblDesc = whiteLabel(page, QStringLiteral("lblDesc"), QString());
    lblDesc->setTextFormat(Qt::PlainText);
    lblDesc->setWordWrap(true);
    lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDesc->setFrameShape(QFrame::StyledPanel);
    lblDesc->setMinimumHeight(pixels(600));

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(8);
    figures->addWidget(durationLabel, 0, 0);
    figures->addWidget(txtDuration, 0, 1);
    figures->addWidget(hint, 0, 2);
    figures->addWidget(intensityLabel, 0, 3);
    figures->addWidget(cboIntensity, 0, 4);
    figures->addWidget(calLabel, 0, 5);
    figures->addWidget(lblCal, 0, 6);
    figures->addWidget(chkComplete, 0, 7);
    figures->setColumnStretch(8, 1);
    figures->addWidget(descLabel, 1, 0, Qt::AlignTop);
    // The description spans the eight columns after its caption, below the figures row.
    figures->addWidget(lblDesc, 1, 1, 1, 8);

    auto* layout = new QGridLayout(page);
    // The picker spans both rows of column 0, beside both the grid and the figures.
    layout->addLayout(picker, 0, 0, 2, 1);
    layout->addWidget(SS1, 0, 1);
    layout->addLayout(rowButtons, 0, 2);
    layout->addLayout(figures, 1, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    return page;
}

endurance::QuestionnairePanel* frmStrengthLog::psychology() {
    // The panel is built once; later calls return the same panel.
    if (Psychology) return Psychology;
    Psychology = new endurance::QuestionnairePanel(endurance::PsychLog::Strength);
    whiteTexts(Psychology);
    fillTab(psychologyPage_, Psychology);
    // The answers of every workout loaded meanwhile, in their order: a load
    // that finds no row leaves what the one before it showed.
    for (const endurance::PsychKey& key : std::exchange(pendingPsych_, {})) Psychology->load(key);
    return Psychology;
}

QWidget* frmStrengthLog::historyPage() {
    // A non-null cboReport means the page was already built, so the connections below are made
    // only once.
    if (cboReport) return historyPage_;
    fillTab(historyPage_, buildHistoryPage());
    connect(cboReport, &lists::ComboBox::click, this, &frmStrengthLog::cboReport_Click);
    connect(cbofield, &lists::ComboBox::click, this, &frmStrengthLog::cbofield_Click);
    connect(cboStyle_0, &lists::ComboBox::click, this, [this] { cboStyle_Click(0); });
    connect(txtStart, &edits::DateEdit::dateSelected, this, &frmStrengthLog::cbofield_Click);
    connect(txtEnd, &edits::DateEdit::dateSelected, this, &frmStrengthLog::cbofield_Click);
    connect(cmdPrintGraph, &QPushButton::clicked, this, &frmStrengthLog::cmdPrintGraph_Click);
    connect(Graph1, &chart::Chart::mouseMoved, this, &frmStrengthLog::Graph1_MouseMove);
    connect(Graph1, &chart::Chart::zoomChanged, this, &frmStrengthLog::Graph1_ZoomChange);
    SetupHistory();
    return historyPage_;
}

QWidget* frmStrengthLog::buildHistoryPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageHistory"));
    whiteTexts(page);
    cboReport = ui::make<lists::ComboBox>(page, QStringLiteral("cboReport"));
    cboReport->setMinimumWidth(pixels(3200));
    cbofield = ui::make<lists::ComboBox>(page, QStringLiteral("cbofield"));
    cbofield->setMinimumWidth(pixels(3000));
    lbltype = ui::label(page, QStringLiteral("lbltype"), QStringLiteral("Info"));
    txtStart = ui::make<edits::DateEdit>(page, QStringLiteral("txtStart"));
    txtEnd = ui::make<edits::DateEdit>(page, QStringLiteral("txtEnd"));
    cboStyle_0 = ui::make<lists::ComboBox>(page, QStringLiteral("cboStyle_0"));
    cmdPrintGraph = ui::button(page, QStringLiteral("cmdPrintGraph"), QStringLiteral("Print Graph"));
    Graph1 = ui::make<chart::Chart>(page, QStringLiteral("Graph1"));
    Graph1->setMinimumSize(pixels(9000), pixels(4500));
    HScroll = ui::make<QScrollBar>(page, QStringLiteral("HScroll"));
    HScroll->setOrientation(Qt::Horizontal);
    VScroll = ui::make<QScrollBar>(page, QStringLiteral("VScroll"));
    VScroll->setOrientation(Qt::Vertical);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(8);
    choices->addWidget(ui::label(page, QStringLiteral("lblView"), QStringLiteral("View")), 0, 0);
    choices->addWidget(cboReport, 0, 1);
    choices->addWidget(lbltype, 0, 2);
    choices->addWidget(cbofield, 0, 3);
    choices->addWidget(ui::label(page, QStringLiteral("lblStyle"), QStringLiteral("Style")), 0, 4);
    choices->addWidget(cboStyle_0, 0, 5);
    choices->addWidget(ui::label(page, QStringLiteral("lblStart"), QStringLiteral("Start")), 1, 0);
    choices->addWidget(txtStart, 1, 1);
    choices->addWidget(ui::label(page, QStringLiteral("lblEnd"), QStringLiteral("End")), 1, 2);
    choices->addWidget(txtEnd, 1, 3);
    choices->addWidget(cmdPrintGraph, 1, 5);
    choices->setColumnStretch(6, 1);

    auto* layout = new QGridLayout(page);
    layout->addLayout(choices, 0, 0, 1, 2);
    layout->addWidget(Graph1, 1, 0);
    layout->addWidget(VScroll, 1, 1);
    layout->addWidget(HScroll, 2, 0);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    return page;
}

void frmStrengthLog::connectHandlers() {
    connect(cmdSave, &QPushButton::clicked, this, &frmStrengthLog::cmdSave_Click);
    connect(cmdPreviewWeights, &QPushButton::clicked, this, &frmStrengthLog::cmdPreviewWeights_Click);
    connect(Tab1, &tabs::TabStrip::click, this, &frmStrengthLog::Tab1_Click);
    for (int i = 0; i < 2; ++i)
        connect(optExercise[i], &QRadioButton::clicked, this, [this, i] { optExercise_Click(i); });
    connect(list1, &lists::ListBox::click, this, &frmStrengthLog::list1_Click);
    connect(list1, &lists::ListBox::dblClick, this, &frmStrengthLog::list1_DblClick);
    connect(cmdAdd, &QPushButton::clicked, this, &frmStrengthLog::cmdAdd_Click);
    connect(cmdAddSet, &QPushButton::clicked, this, &frmStrengthLog::cmdAddSet_Click);
    connect(cmdRemoveSet, &QPushButton::clicked, this, &frmStrengthLog::cmdRemoveSet_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmStrengthLog::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmStrengthLog::cmdDown_Click);
    connect(cmdPhoto, &QPushButton::clicked, this, &frmStrengthLog::cmdPhoto_Click);
    connect(SS1, &grid::Grid::click, this, &frmStrengthLog::SS1_Click);
    connect(SS1, &grid::Grid::keyPress, this, &frmStrengthLog::SS1_KeyPress);
    // A grid edit and a click on the completion box both mark the workout edited.
    connect(SS1, &grid::Grid::change, this, &frmStrengthLog::SetEdited);
    connect(chkComplete, &QCheckBox::clicked, this, &frmStrengthLog::SetEdited);
    connect(txtDuration, &edits::MaskedEdit::change, this, &frmStrengthLog::txtDuration_Change);
    connect(cboIntensity, &lists::ComboBox::click, this, &frmStrengthLog::cboIntensity_Click);
    connect(Timer1, &QTimer::timeout, this, &frmStrengthLog::Timer1_Timer);
}

// A logged entry is named by EntryName. A new one uses the label, which Form_Load sets from
// PassedText.
QString frmStrengthLog::workoutName() const { return logged_ ? EntryName : lblWorkout->text(); }

// ---- loading

void frmStrengthLog::Form_Load() {
    CenterForm(this);
    // Anything that is not a new entry is loaded as a logged workout.
    logged_ = !NewEntry;
    try {
        athleteRead_.load([this] { readAthlete(); });
        // WeightUnit is taken from the athlete settings only after they have been read.
        WeightUnit = athlete_.weightUnit;
        if (logged_) {
            setWindowTitle(QStringLiteral("Strength Training Log for ") + txt::longDate(SelectedDay()));
            // A logged workout hides the time boxes and their captions; lblTime shows the stored
            // times instead.
            for (QWidget* w : {static_cast<QWidget*>(txtStartTime), static_cast<QWidget*>(txtEndTime),
                               static_cast<QWidget*>(Label1_4), static_cast<QWidget*>(Label1_5)})
                w->hide();
            lblWorkout->setText(EntryName);
            LoadStrength();
            LoadPsych();
        } else {
            lblTime->setText(QStringLiteral("To be scheduled."));
            lblWorkout->setText(PassedText);
            // Without a valid requested start, a new entry starts at 9:00.
            const QTime start = NewEntryStart.time().isValid() ? NewEntryStart.time() : QTime(9, 0);
            txtStartTime->setTime(start);
            // 0.02083 of a day: just under half an hour.
            txtEndTime->setTime(start.addMSecs(1799712));
            LoadStrengthTemplate();
        }
    } catch (const std::exception& e) {
        // Failures while loading are shown, and the cursor below is restored either way.
        ShowFailure(e);
    }
    QApplication::restoreOverrideCursor();
}

void frmStrengthLog::readAthlete() {
    athlete_ = strength::athleteSettings(UserDb, CurrentUserID);
    weighsInKg_ = endurance::weighsInKilograms(UserDb, CurrentUserID);
    FormatGrid();
    // Reading the athlete also formats the grid and the intensity list, and starts the picker on
    // Exercises.
    optExercise[0]->setChecked(true);
    optExercise_Click(0);
}

void frmStrengthLog::FormatGrid() {
    SS1->setMaxCols(8);
    SS1->setColWidth(0, 0);
    for (int c = 1; c <= 8; ++c) {
        const ColumnDesign& d = Columns[c - 1];
        // A header never wider than its column: a wider one widens it.
        const double header = d.width > 0 ? SS1->textWidth(QString::fromLatin1(d.header)) + 180 : 0;
        SS1->setColWidth(c, std::max<double>(d.width, header));
        SS1->setText(c, grid::HeaderRow, QString::fromLatin1(d.header));
    }
    // With the unit "lbs", for example, the header reads "Weight(lbs)".
    SS1->setText(ColWeight, grid::HeaderRow, QStringLiteral("Weight(") + athlete_.weightUnit + u')');
    SS1->setRowHeight(grid::HeaderRow, 300);

    cboIntensity->clear();
    // Each level keeps its rate as item data; cboIntensity_Click reads the rate back by the
    // selected index.
    for (const auto& [level, rate] : endurance::intensityLevels(UserDb, CurrentUserID))
        cboIntensity->addItem(level, rate);
    // An empty list leaves no selection, and cboIntensity_Click then returns without computing.
    if (cboIntensity->listCount() > 0) cboIntensity->setListIndex(0);
}

void frmStrengthLog::addGridRow(const strength::SetRow& row, bool logged) {
    // Each call appends one row after the last.
    const int r = SS1->maxRows() + 1;
    SS1->setMaxRows(r);
    SS1->setText(ColGroup, r, row.muscleGroup);
    SS1->setText(ColExercise, r, row.exercise);
    SS1->setText(ColSet, r, row.set);
    SS1->setIntegerCell(ColReps, r, 0, strength::MaxReps);
    SS1->setText(ColReps, r, row.reps);
    // Logged rows get a float weight cell, and template rows a number cell; both are bounded by
    // MaxWeight.
    if (logged)
        SS1->setFloatCell(ColWeight, r, 2, 0, strength::MaxWeight);
    else
        SS1->setNumberCell(ColWeight, r, 0, strength::MaxWeight);
    SS1->setText(ColWeight, r, row.weight);
    SS1->setTextCell(ColIntensity, r);
    SS1->setText(ColIntensity, r, row.intensity);
    SS1->setText(ColGoal, r, row.goal);
    SS1->setText(ColNotes, r, row.notes);
}

void frmStrengthLog::LoadStrength() {
    // Empties the grid so rows from an earlier load do not remain.
    SS1->setMaxRows(0);
    const QDate day = SelectedDay();
    const strength::LoggedSets logged = strength::loadLoggedSets(UserDb, CurrentUserID, day, EntryName, EntryKey);
    const std::optional<strength::CalendarFields> fields =
        strength::loadCalendarFields(UserDb, CurrentUserID, day, EntryName, EntryKey);
    QString start = logged.start;
    QString end = logged.end;
    // When sets are logged, their workout name replaces the label. Only when none are logged do
    // the calendar entry's times stand in.
    if (!logged.sets.empty()) {
        lblWorkout->setText(logged.name);
    } else if (fields) {
        // A workout without sets still has its entry's times.
        start = fields->start;
        end = fields->end;
    }
    // The times change only when at least one is stored. Otherwise the boxes keep their earlier
    // values, which are hidden for logged workouts.
    if (!start.isEmpty() || !end.isEmpty()) {
        txtStartTime->setText(timePart(start));
        txtEndTime->setText(timePart(end));
        // Built from what the time boxes show after setText, not from the raw stored values.
        lblTime->setText(QStringLiteral("Scheduled for ") + txtStartTime->text() + QStringLiteral(" to ") +
                         txtEndTime->text());
    }
    SS1->setRedraw(false);
    for (const strength::SetRow& row : logged.sets) addGridRow(row, true);
    SS1->setRedraw(true);
    if (fields) {
        chkComplete->setChecked(fields->complete);
        txtDuration->setText(fields->duration);
        // The stored completion, duration, intensity and calories are restored only when the
        // calendar entry was found.
        SelectListItem(cboIntensity, fields->intensity);
        lblCal->setText(txt::numberText(fields->calories));
    }
    // The loaded values count as unedited.
    ChangesPending = false;
    FormatData();
}

void frmStrengthLog::LoadPsych() {
    // The key uses workoutName, so a logged entry is matched by EntryName and a new one by its
    // label.
    const endurance::PsychKey key{CurrentUserID, SelectedDay(), workoutName(), EntryKey};
    if (Psychology) {
        Psychology->load(key);
        return;
    }
    // Loading the same workout again shows the same answers.
    if (pendingPsych_.empty() || !samePsychKey(pendingPsych_.back(), key)) pendingPsych_.push_back(key);
}

void frmStrengthLog::LoadStrengthTemplate() {
    SS1->setMaxRows(0);
    const strength::WorkoutTemplate t =
        strength::loadTemplate(MainDb, UserDb, CurrentUserID, lblWorkout->text(), athlete_.prefill != 0);
    // When no template is found, lblDesc keeps whatever text it already had.
    if (t.found) lblDesc->setText(t.description);
    SS1->setRedraw(false);
    for (const strength::SetRow& row : t.sets) addGridRow(row, false);
    SS1->setRedraw(true);
    FormatData();
}

void frmStrengthLog::FormatData() {
    const int rows = SS1->maxRows();
    // An empty grid has no cells to format.
    if (rows < 1) return;
    SS1->setCellType(grid::Block(ColGroup, 1, ColGroup, rows), grid::CellType::Static);
    SS1->setLocked(grid::Block(ColSet, 1, ColGoal, rows), false);
    SS1->setProtect(false);
    SS1->setHAlign(grid::Block(ColIntensity, 1, ColIntensity, rows), grid::Align::Right);
    // The goal column is shaded light grey, apart from the editable figures.
    SS1->setBackColor(grid::Block(ColGoal, 1, ColGoal, rows), QColor(0xE0, 0xE0, 0xE0));
    // Exercise names and intensities in words ("Moderate") show whole.
    SS1->fitColWidth(ColExercise);
    SS1->fitColWidth(ColIntensity);
}

// ---- intensity and calories

void frmStrengthLog::cboIntensity_Click() {
    try {
        // Without a recorded body weight for the day, the estimate is computed with 0.
        const double weight = endurance::bodyWeight(UserDb, CurrentUserID, SelectedDay()).value_or(0.0);
        const int level = cboIntensity->listIndex();
        // With no intensity chosen, the label keeps its last value.
        if (level < 0) return;
        const double hours = TimeToHours(txtDuration->text());
        // The body weight is converted to pounds when the athlete weighs in kilograms. The rate is
        // the selected level's item data.
        lblCal->setText(QString::number(endurance::caloriesBurned(endurance::weightInPounds(weight, weighsInKg_), hours,
                                                                  cboIntensity->itemData(level))));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmStrengthLog::txtDuration_Change() {
    // A duration edit marks the workout edited and recomputes the calories at once.
    SetEdited();
    cboIntensity_Click();
}

void frmStrengthLog::Tab1_Click() {
    // Choosing Psychology for the first time builds the panel and replays the queued loads.
    if (Tab1->selectedCaption() == QStringLiteral("Psychology")) psychology();
    if (Tab1->selectedCaption() != QStringLiteral("History")) return;
    // The first choice of History builds the page. Every choice resets both dates to the selected
    // day and picks the first report.
    historyPage();
    txtStart->setValue(SelectedDay());
    txtEnd->setValue(SelectedDay());
    cboReport->setListIndex(0);
}

// The log window's instance is shown modally.
void ShowStrengthLog() { msg::execModal(frmStrengthLog::instance()); }
