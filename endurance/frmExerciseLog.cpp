// The endurance log: opening, loading a workout, and the lists filled at load.

#include "endurance/frmExerciseLog.h"

#include "base/failure.h"
#include "base/filesmark.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/theme.h"
#include "endurance/librarydata.h"
#include "endurance/questionnairepanel.h"
#include "endurance/speed.h"
#include "endurance/workoutdata.h"
#include "planner/planner.h"
#include "planner/calendarentries.h"
#include "planner/pictures.h"
#include "platform/db/database.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

// Opens the endurance log and loads one workout into it. The constructor builds the controls,
// connects the handlers, fills the fixed lists and reads the database lists once, stamped with a
// FilesMark. Form_Load then rereads those lists only if either file has changed, lays out the
// grids and loads either a template (new entry) or the stored workout. The Fields, Intervals and
// Heart Rate pages and the questionnaire panel are built on first use. Until then, loaded values
// wait as queued fills or held answers and go on in order when the page or panel is made, so
// loading code must go through onPage or psych() rather than touch controls that may still be
// null.
void ShowExerciseLog() {
    frmExerciseLog* log = nullptr;
    {
        // The busy cursor covers only getting the window, which may build and load it, and ends
        // before the modal wait starts.
        msg::BusyCursor busy;  // while the window loads
        log = frmExerciseLog::instance();
    }
    msg::execModal(log);
}

// Holds the database lists that the load needs but no box keeps, together with the mark taken just
// before they were read.
struct frmExerciseLog::FileLists {
    FilesMark mark;  // when they were read
    // What the load takes besides the lists it fills.
    std::optional<std::pair<qint64, qint64>> heartRateLimits;
    QStringList planNames;
    endurance::ExercisePictures pictures;

    // The mark is taken before any read, so a write to either file that lands during the reads
    // still makes current() false later, and the lists are read again.
    static FileLists stamped() {
        FileLists f;
        f.mark = FilesMark::now();
        return f;
    }
    bool current() const { return mark == FilesMark::now(); }
};

frmExerciseLog::~frmExerciseLog() = default;

// Builds the window and then loads it; the Unloaded overload builds it without running Form_Load.
frmExerciseLog::frmExerciseLog() : frmExerciseLog(forms::Unloaded{}) { loadBuilt(); }

frmExerciseLog::frmExerciseLog(forms::Unloaded) : Window(mainWindow()) {
    buildLayout();
    connectHandlers();
    // The back colours were given as the controls were made (buildLayout; a
    // spare window is built again when the colour changes). The title and
    // times stand on the theme's colour.
    for (QLabel* l : {lblExercise, lblTime, Label1_30, Label1_31}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
    }
    SS3->setHeaderBackColor(oleColor(FormBackColor));
    formatLapGrid();
    fillFixedLists();
    // A failure here is not shown. fileLists_ stays null, so FillCombos in Form_Load reads the
    // lists again, and a second failure reaches loadBuilt's ShowFailure.
    try {
        fillFileLists();
    } catch (const std::exception&) {
        fileLists_.reset();  // the load reads them again, and reports what fails
    }
}

// An exception from Form_Load is shown to the user, and the window is left as far as the load got.
void frmExerciseLog::loadBuilt() {
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmExerciseLog::connectHandlers() {
    using endurance::SpeedEvent;
    connect(cmdSave, &QPushButton::clicked, this, &frmExerciseLog::cmdSave_Click);
    connect(cmdPreviewExercise, &QPushButton::clicked, this, &frmExerciseLog::cmdPreviewExercise_Click);
    connect(cmdCalc, &QPushButton::clicked, this, &frmExerciseLog::cmdCalc_Click);
    connect(cmdCalcCals, &QPushButton::clicked, this, &frmExerciseLog::cmdCalcCals_Click);
    // Each figure box reports which column it belongs to, so speedFigure_Change can recompute
    // whether cmdCalc is enabled.
    connect(txtDistance, &edits::NumberEdit::change, this, [this] { speedFigure_Change(SpeedEvent::Actual); });
    connect(txtDuration, &edits::MaskedEdit::change, this, [this] { speedFigure_Change(SpeedEvent::Actual); });
    connect(txtPlannedDistance, &edits::NumberEdit::change, this, [this] { speedFigure_Change(SpeedEvent::Planned); });
    connect(txtPlannedDuration, &edits::MaskedEdit::change, this,
            [this] { speedFigure_Change(SpeedEvent::Planned); });
    connect(cboDistUnit, &lists::ComboBox::click, this, [this] { speedFigure_Change(SpeedEvent::DistanceUnit); });

    // setCount blocks this signal when the program sets the lap count, so this handler runs only
    // for the user's changes.
    connect(txtLaps, &QSpinBox::valueChanged, this, &frmExerciseLog::txtLaps_Change);
    connect(Tab1, &tabs::TabStrip::click, this, &frmExerciseLog::Tab1_Click);
    connect(Timer1, &QTimer::timeout, this, &frmExerciseLog::Timer1_Timer);
}

QWidget* frmExerciseLog::fieldsTab() { return makePage(FieldsPage); }
QWidget* frmExerciseLog::intervalsTab() { return makePage(IntervalsPage); }
QWidget* frmExerciseLog::heartRateTab() { return makePage(HeartRatePage); }

// Builds an inner page's controls and connections once, then runs the fills queued for it by
// onPage.
QWidget* frmExerciseLog::makePage(InnerPage which) {
    LazyPage& p = inner_[which];
    if (p.made) return p.page;
    // made is set before building, so a queued fill that calls a tab getter or onPage is handled
    // as if the page already exists, and nothing is built twice.
    p.made = true;
    // Made while the page is hidden, so its new controls show with it.
    const bool shown = p.page->isVisible();
    p.page->hide();
    switch (which) {
    case FieldsPage:
        buildFieldsTab(p.page);
        SS2->setHeaderBackColor(oleColor(FormBackColor));
        connect(txtRows, &QSpinBox::valueChanged, this, &frmExerciseLog::txtRows_Change);
        connect(SSCommand1, &QPushButton::clicked, this, &frmExerciseLog::SSCommand1_Click);
        connect(SSCommand2, &QPushButton::clicked, this, &frmExerciseLog::SSCommand2_Click);
        connect(SS2, &grid::Grid::dblClick, this, &frmExerciseLog::SS2_DblClick);
        connect(SS2, &grid::Grid::keyPress, this, &frmExerciseLog::SS2_KeyPress);
        connect(SS2, &grid::Grid::keyDown, this, &frmExerciseLog::SS2_KeyDown);
        break;
    case IntervalsPage:
        buildIntervalsTab(p.page);
        SS1->setHeaderBackColor(oleColor(FormBackColor));
        connect(cboIntervals, &QComboBox::editTextChanged, this, &frmExerciseLog::cboIntervals_Change);
        connect(cboIntervals, &lists::ComboBox::click, this, &frmExerciseLog::cboIntervals_Click);
        connect(cmdClearIntervals, &QPushButton::clicked, this, &frmExerciseLog::cmdClearIntervals_Click);
        connect(cmdSaveInterval, &QPushButton::clicked, this, &frmExerciseLog::cmdSaveInterval_Click);
        connect(cmdDelInterval, &QPushButton::clicked, this, &frmExerciseLog::cmdDelInterval_Click);
        connect(Spin1, &QSpinBox::valueChanged, this, &frmExerciseLog::Spin1_Change);
        connect(SS1, &grid::Grid::change, this, &frmExerciseLog::SS1_Change);
        break;
    case HeartRatePage:
        buildHeartRateTab(p.page);
        connect(FB1, &QPushButton::clicked, this, &frmExerciseLog::FB1_Click);
        break;
    // Present only to cover every enum value; there is no page to build.
    case InnerPageCount:
        break;
    }
    try {
        // The queue is emptied before the fills run. If one fill throws, the fills after it are
        // dropped and are not tried again.
        for (const std::function<void()>& fill : std::exchange(p.held, {})) fill();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Shown again only if it was visible before, so a hidden page stays hidden.
    if (shown) p.page->show();
    return p.page;
}

// Example: if the Heart Rate page has not been made yet, Form_Load queues the RHR and MHR fill and
// LoadInfo then queues the average-heart-rate fill. Both run in that order when heartRateTab()
// first makes the page.
void frmExerciseLog::onPage(InnerPage which, std::function<void()> fill) {
    if (inner_[which].made)
        fill();
    else
        inner_[which].held.push_back(std::move(fill));
}

// The QSignalBlocker keeps txtLaps_Change or Spin1_Change from running, so those handlers do not
// resize a grid that was already filled.
void frmExerciseLog::setCount(QSpinBox* box, int value) {
    // The grid is already sized: only the number shown follows.
    QSignalBlocker quiet(box);
    box->setValue(value);
}

void frmExerciseLog::Form_Load() {
    CenterForm(this);
    // Copied from the hand-over at load time; holdsHeartRate() answers from this copy.
    newEntry_ = NewEntry;
    day_ = SelectedDay();
    if (!PassedText.isEmpty()) lblExercise->setText(PassedText);

    FillCombos();
    FormatGrid();
    LoadIntervals();

    // Nothing is queued when no limits were stored, so the boxes keep their values.
    if (const auto limits = fileLists_->heartRateLimits) {
        onPage(HeartRatePage, [this, limits = *limits] {
            txtRHR->setValue(double(limits.first));
            txtMHR->setValue(double(limits.second));
        });
    }

    if (newEntry_) {
        lblTime->setText(QStringLiteral("To be scheduled."));
        lblExercise->setText(PassedText);
        // With no valid hand-over start, the new workout starts at 09:00.
        const QTime start = NewEntryStart.isValid() ? NewEntryStart.time() : QTime(9, 0);
        txtStartTime->setTime(start);
        // Just under half an hour later.
        txtEndTime->setTime(start.addSecs(1799));
        LoadTemplate();
    } else {
        // An existing entry shows its times in lblTime (set by LoadInfo) instead of in the
        // editable time boxes.
        for (QWidget* w : std::initializer_list<QWidget*>{txtStartTime, txtEndTime, Label1_30, Label1_31}) w->hide();
        LoadEntry();
    }

    // The History tab, made on first use, starts from this day and exercise.
    historyDay_ = day_;
    historyExercise_ = lblExercise->text();
    QApplication::restoreOverrideCursor();
}

// Reads the selected day again, so the title, the workout key and the questionnaire key all follow
// the planner's current selection.
void frmExerciseLog::LoadEntry() {
    day_ = SelectedDay();
    setWindowTitle(QStringLiteral("Exercise/Sports Planning and Log for ") + txt::longDate(day_));
    LoadInfo();
    LoadForm();
    const endurance::PsychKey key{CurrentUserID, day_, lblExercise->text(), EntryKey};
    // With no panel yet, the stored answers are read now and held for psych(). When nothing is
    // stored, nothing is held.
    if (psych_)
        psych_->load(key);
    else if (std::optional<endurance::PsychAnswers> stored =
                 endurance::loadPsych(UserDb, key, endurance::PsychLog::Endurance))
        heldPsych_.push_back(*stored);
}

// Builds the questionnaire panel on first call and returns the same panel afterwards.
endurance::QuestionnairePanel* frmExerciseLog::psych() {
    if (psych_) return psych_;
    psych_ = new endurance::QuestionnairePanel(endurance::PsychLog::Endurance, psychPage_);
    psychPage_->layout()->addWidget(psych_);
    // Every answer of the questionnaire enables Save (which no handler disables).
    connect(psych_, &endurance::QuestionnairePanel::edited, this, [this] { cmdSave->setEnabled(true); });
    // Loads left nothing on the panel until now: their answers go on in turn,
    // as each load would have put them.
    for (const endurance::PsychAnswers& answers : std::exchange(heldPsych_, {})) psych_->setAnswers(answers);
    // A widget added to an already visible page must be shown explicitly; on a hidden page it
    // appears when the page is shown.
    if (psychPage_->isVisible()) psych_->show();
    return psych_;
}

void frmExerciseLog::fillFixedLists() {
    // The questionnaire's rating lists hold their entries from the start.
    cboTraining->clear();
    // The leading empty entry together with the empty edit text means no training type is chosen
    // at first.
    for (const char* t : {"", "Competition", "Practice", "Testing", "Base Training", "Advanced Training",
                          "Off-Season Training"})
        cboTraining->addItem(QString::fromLatin1(t));
    cboTraining->setEditText(QString());

    cboBaseUnit->clear();
    cboBaseUnit->addItem(QStringLiteral("kph"));
    cboBaseUnit->addItem(QStringLiteral("mph"));
    // kph is the starting speed unit until a stored workout selects another.
    cboBaseUnit->setListIndex(0);

    // Earlier texts are filled when the exercise is known (FillCombos).
    for (lists::ComboBox* list : {cboRoute, cboFacility, cboEquipment}) {
        // A single empty entry per box; earlier texts are added on first use by FillCombos.
        list->clear();
        list->addItem(QString());
        list->setEditText(QString());
    }
}

void frmExerciseLog::fillFileLists() {
    // Resetting first means a failing read leaves fileLists_ null, which FillCombos treats as
    // "read again".
    fileLists_.reset();
    FileLists read = FileLists::stamped();

    // These two lists live in the boxes themselves, so when the mark is still current the boxes
    // keep the entries they got at build time.
    cboIntensity->clear();
    // Each intensity level carries its rate as item data; cmdCalcCals passes that data to the
    // calorie calculation.
    for (const auto& [level, rate] : endurance::intensityLevels(UserDb, CurrentUserID)) cboIntensity->addItem(level, rate);
    if (cboIntensity->listCount() > 0) cboIntensity->setListIndex(0);

    cboDistUnit->clear();
    for (const QString& unit : endurance::distanceUnits(MainDb)) cboDistUnit->addItem(unit);

    read.heartRateLimits = endurance::heartRateLimits(UserDb, CurrentUserID);
    read.planNames = endurance::intervalPlanNames(MainDb);
    read.pictures = endurance::ExercisePictures::read(MainDb);
    // Stored only after every read has succeeded.
    fileLists_ = std::make_unique<FileLists>(std::move(read));
}

const QStringList& frmExerciseLog::libraryPlanNames() const { return fileLists_->planNames; }

void frmExerciseLog::FillCombos() {
    // The window read the files' lists as it was built; again if either has been written since.
    if (!fileLists_ || !fileLists_->current()) fillFileLists();

    const struct {
        lists::ComboBox* list;
        endurance::EarlierText which;
    } earlier[] = {{cboRoute, endurance::EarlierText::Route},
                   {cboFacility, endurance::EarlierText::Facility},
                   {cboEquipment, endurance::EarlierText::Equipment}};
    // Earlier texts are only seen in the drop-down list: read when the box is first used.
    for (const auto& e : earlier) {
        // The exercise is copied now, so the query on first use searches for the exercise this
        // load was for.
        e.list->fillOnFirstUse([list = e.list, which = e.which, exercise = PassedText] {
            for (const QString& text : endurance::earlierTexts(UserDb, which, exercise)) list->addItem(text);
        });
    }

    // When the exercise has no picture entry, pictureNumber_ keeps its earlier value, which starts
    // as "0". Example: picture 7 sets "7" and a 32-pixel image, while 0 stores "0" and clears the
    // image.
    if (const std::optional<int> picture = fileLists_->pictures.of(PassedText)) {
        pictureNumber_ = QString::number(*picture);
        Picture1->setPixmap(*picture > 0 ? planner::exercisePicture(*picture, 32) : QPixmap());
    }
}

// Rebuilds the lap grid from the stored lap times. Each row holds its number in a static column 1
// and an hh:mm:ss masked time in column 2.
void frmExerciseLog::showLapTimes(const QString& lapTimes) {
    SS3->setMaxRows(0);  // the laps of the workout shown, none of another
    for (const QString& lap : endurance::splitLapTimes(lapTimes)) {
        const int row = SS3->maxRows() + 1;
        SS3->setMaxRows(row);
        SS3->setText(1, row, QString::number(row));
        SS3->setCellType(1, row, grid::CellType::Static);
        SS3->setMaskCell(2, row, QStringLiteral("99:99:99"));
        SS3->setText(2, row, lap);
    }
    // Three laps give rows 1 to 3 and a lap count of 3, and the count is set without running the
    // sizing handler.
    setCount(txtLaps, SS3->maxRows());
}

// Fills the Performance and Details controls from the stored workout. If no workout is found they
// are left untouched, but its intervals are still read.
void frmExerciseLog::LoadInfo() {
    const endurance::WorkoutKey key{CurrentUserID, day_, EntryName, EntryKey};
    if (const std::optional<endurance::WorkoutRecord> w = endurance::loadWorkout(UserDb, key)) {
        lblExercise->setText(EntryName);
        // The stored times carry the day in front of the time of day.
        auto timeOf = [](const QString& stored) {
            const QDateTime moment = planner::readDateTime(stored);
            if (moment.isValid()) return moment.time();
            const int blank = stored.indexOf(u' ');
            return planner::readTime(blank < 0 ? QString() : stored.mid(blank + 1));
        };
        txtStartTime->setTime(timeOf(w->startTime));
        txtEndTime->setTime(timeOf(w->endTime));
        lblTime->setText(QStringLiteral("Scheduled from ") + txtStartTime->text() + QStringLiteral(" to ") +
                         txtEndTime->text());
        cboRoute->setEditText(w->route);
        cboFacility->setEditText(w->facility);
        cboEquipment->setEditText(w->equipment);
        txtComments->setPlainText(w->comments);
        txtEvent->setText(w->eventName);
        txtDistance->setValue(w->distance);
        SelectListItem(cboDistUnit, w->distanceUnit);
        txtDuration->setText(w->duration);
        txtSpeed->setValue(w->speed);
        SelectListItem(cboBaseUnit, w->speedUnit);
        SelectListItem(cboIntensity, QString::number(w->intensity));
        txtStartHeart->setText(QString::number(w->startHeart));
        txtEndHeart->setText(QString::number(w->endHeart));
        txtWarmup->setText(w->warmup);
        txtRecovery->setText(w->recovery);
        txtPlannedDistance->setValue(w->plannedDistance);
        txtPlannedDuration->setText(w->plannedDuration);
        txtPlannedSpeed->setValue(w->plannedSpeed);
        txtCals->setValue(double(w->cals));
        showLapTimes(w->lapTimes);
        // Zones 0 to 4 hold the heart-rate zone times, and box 5 holds the time back to resting
        // heart rate.
        for (int i = 0; i < 5; ++i) showZoneTime(i, w->zones[i]);
        onPage(HeartRatePage, [this, average = w->avgHR] { txtAvgHR->setValue(double(average)); });
        showZoneTime(5, w->timeToRHR);
        cboTraining->setEditText(w->type);
    }

    QString plan;
    const std::vector<endurance::IntervalRow> rows = endurance::loadWorkoutIntervals(UserDb, key, &plan);
    // With no interval rows, the Intervals page is not touched and nothing is queued for it.
    if (rows.empty()) return;
    // The rows and the plan name are captured by value, so the fill can run long after this call
    // returns.
    onPage(IntervalsPage, [this, rows, plan] {
        SelectListItem(cboIntervals, plan);
        // A plan no longer in the library keeps its name for the next save.
        if (cboIntervals->listIndex() < 0) cboIntervals->setEditText(plan);
        // Shrinking to zero first clears the cells left by any earlier workout before the new rows
        // are sized.
        SS1->setMaxRows(0);
        SS1->setMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            const endurance::IntervalRow& i = rows[r - 1];
            const QString cells[] = {i.set, i.description, i.instruction, i.rest, i.intensity};
            // The five row fields go in order into columns 1 to 5.
            for (int c = 1; c <= 5; ++c) SS1->setText(c, r, cells[c - 1]);
        }
        setCount(Spin1, int(rows.size()));
    });
}
