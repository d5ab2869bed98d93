// The weigh-in window: its controls, loading a date, saving, deleting, the
// latest weigh-in, the photo and the calorie target written on closing.

#include "body/frmWeighIn.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/numberboxes.h"
#include "base/theme.h"
#include "body/bodymeasures.h"
#include "profile/bodycalc.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace {

// cboCondition's items in this order; stored and profile conditions are chosen from them by text
// through SelectListItem.
const char* Conditions[] = {"Sedentary", "Poor", "Fair", "Good", "Very Good", "Excellent", "Superior"};

// What a refusal calls the boxes txtData(0) to txtData(22) (the goals add " goal").
const char* MeasureNames[] = {"Neck", "Shoulders", "Chest", "Stomach", "Waist", "Hips", "Left biceps",
                              "Right biceps", "Left forearm", "Right forearm", "Left thigh", "Right thigh",
                              "Left calf", "Right calf", "Weight", "Bodyfat %", "Chest skinfold",
                              "Abs skinfold", "Triceps skinfold", "Thigh skinfold", "Subscapular skinfold",
                              "Suprailiac skinfold", "Axillary skinfold"};

// The object name is set only when one is given, so most captions carry none and cannot be found
// by name.
QLabel* caption(QWidget* parent, const QString& text, const QString& name = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QLabel* heading(QWidget* parent, const QString& text, const QString& name = {}) {
    QLabel* l = caption(parent, text, name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Every number box is built the same way: fixed width (58 pixels unless given), right-aligned, and
// selecting its text on focus so that typing replaces the old value.
edits::NumberEdit* number(QWidget* parent, const QString& name, int width = 58) {
    auto* e = new edits::NumberEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    e->setAlignment(Qt::AlignRight);
    e->setSelectAllOnFocus(true);
    return e;
}

// Auto-default is off, so a focused button does not become the dialog's default and Enter does not
// press it.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QFrame* panel(QWidget* parent, const QString& name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

}  // namespace

// One opener is shared by every weigh-in window and stays empty until other code assigns it;
// FB1_Click calls it only when it is set.
std::function<void()>& frmWeighIn::calculatorOpener() {
    static std::function<void()> opener;
    return opener;
}

// The controls are built by the Unloaded constructor first, and then Form_Load fills them for the
// selected day.
frmWeighIn::frmWeighIn() : frmWeighIn(forms::Unloaded{}) { Form_Load(); }

// Builds the controls and lists the dates without loading a day, so a window made this way is
// ready ahead and only Form_Load is left to run.
frmWeighIn::frmWeighIn(forms::Unloaded) : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmWeighIn"));
    setWindowTitle(QStringLiteral("Weigh In"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    cboDate = new edits::DateEdit(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    cboDate->setMinimumWidth(130);
    cmdLastWeighIn = pushButton(this, QStringLiteral("cmdLastWeighIn"), QStringLiteral("Get Last Weigh In "));
    cmdPreviewExercise = pushButton(this, QStringLiteral("cmdPreviewExercise"), QStringLiteral("&Print "));
    cmdSave = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save "));
    cmdDelete = pushButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "));
    lstWeighIns = new lists::ListBox(this);
    lstWeighIns->setObjectName(QStringLiteral("lstWeighIns"));
    lstWeighIns->setToolTip(QStringLiteral("Select a weigh in to view past information."));
    lstWeighIns->setFixedWidth(110);
    lblSex = caption(this, QStringLiteral("M"), QStringLiteral("lblSex"));
    // Hidden; it only holds the profile's sex, which Form_Load writes.
    lblSex->hide();

    SSActiveTabs1 = new tabs::TabStrip(this);
    SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
    SSActiveTabs1->addTab(QStringLiteral("Weigh In"), buildWeighInTab());
    SSActiveTabs1->addTab(QStringLiteral("Photo"), buildPhotoTab());
    SSActiveTabs1->addTab(QStringLiteral("History"), buildHistoryTab());

    auto* top = new QHBoxLayout;
    top->addWidget(caption(this, QStringLiteral("Weigh In on")));
    top->addWidget(cboDate);
    top->addStretch(1);
    for (QPushButton* b : {cmdLastWeighIn, cmdPreviewExercise, cmdSave, cmdDelete}) top->addWidget(b);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top, 0, 0, 1, 2);
    layout->addWidget(lstWeighIns, 1, 0);
    layout->addWidget(SSActiveTabs1, 1, 1);
    layout->setColumnStretch(1, 1);
    // Fixed at the layout's size hint, so every tab has to be built before this line.
    setFixedSize(sizeHint());

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // 2000 ms; each timeout runs Timer2_Timer, and done stops the timer when the window closes.
    Timer2->setInterval(2000);

    connectHandlers();
    applyFormBackColor(Frame1);  // a spare window is built again when the colour changes

    // Years of daily dates: a spare lists them ahead, and loading lists them
    // again only when a weigh-in changed since.
    try {
        LoadDates();
        lstWeighIns->doItemsLayout();  // placed now, not when the window first shows
    } catch (const db::Error&) {
        lstWeighIns->clear();
        datesMark_ = {};  // loading lists them
    }
    // The profile and goals too; what fails here is read again, and
    // reported, by the load.
    athleteRead_.ahead([this] { readAthlete(); });
}

// All 23 data boxes, 16 goal boxes and 18 unit labels are made on Frame1 and then placed by index:
// 0 to 13 are girths (labels 0 to 9) and move to Frame3, 14 is weight, 15 is body fat, 16 to 22
// are the skinfolds with labels 10 to 16, and label 17 belongs to height.
QWidget* frmWeighIn::buildWeighInTab() {
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);

    // Conditioning: the theme's colour with white captions.
    Frame1 = panel(page, QStringLiteral("Frame1"));
    QPalette white = Frame1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    // Set on the panel, so every caption made on it inherits white text.
    Frame1->setPalette(white);
    auto* g = new QGridLayout(Frame1);
    g->setVerticalSpacing(3);
    for (int i = 0; i < 23; ++i) txtData[i] = number(Frame1, QStringLiteral("txtData_%1").arg(i));
    // The weigh-in's own boxes start clear, as ClearWeighIn leaves them for the
    // date the window opens on; the goals stay 0 unless a goal is stored.
    for (edits::NumberEdit* box : txtData) box->setValue(0);
    for (int i = 0; i < 16; ++i) {
        txtGoal[i] = number(Frame1, QStringLiteral("txtGoal_%1").arg(i));
        txtGoal[i]->setValue(0);
    }
    for (int i = 0; i < 18; ++i)
        lblMeasure[i] = caption(Frame1, QStringLiteral("in."), QStringLiteral("lblMeasure_%1").arg(i));
    txtHeight = number(Frame1, QStringLiteral("txtHeight"));
    txtBMI = number(Frame1, QStringLiteral("txtBMI"));
    txtVo2 = number(Frame1, QStringLiteral("txtVo2"));
    txtBMI->setValue(0);
    txtVo2->setValue(0);
    // Needs txtHeight, txtBMI and txtVo2 built above, since it captions them as well as the data
    // and goal boxes.
    setCaptions();
    // Four digits; ClearWeighIn writes "0000", and LoadWeighIn formats stored values with the same
    // pattern.
    txtBMR = new edits::MaskedEdit(QStringLiteral("####"), Frame1);
    txtBMR->setObjectName(QStringLiteral("txtBMR"));
    txtBMR->setFixedWidth(58);
    txtBMR->setAlignment(Qt::AlignRight);
    cboCondition = new lists::ComboBox(Frame1);
    cboCondition->setObjectName(QStringLiteral("cboCondition"));
    for (const char* c : Conditions) cboCondition->addItem(QString::fromLatin1(c));
    txtBFMeasure = new QLineEdit(Frame1);
    txtBFMeasure->setObjectName(QStringLiteral("txtBFMeasure"));
    txtBFMeasure->setMaxLength(10);
    command3 = pushButton(Frame1, QStringLiteral("command3"), QStringLiteral("Calc"));
    Command2 = pushButton(Frame1, QStringLiteral("Command2"), QStringLiteral("Calc"));
    calcbmi = pushButton(Frame1, QStringLiteral("calcbmi"), QStringLiteral("Calc"));
    lblWeight = caption(Frame1, QStringLiteral("lbs"), QStringLiteral("lblWeight"));

    // r is the grid row; each row's last addWidget uses r++ to move on to the next row.
    int r = 0;
    g->addWidget(heading(Frame1, QStringLiteral("Conditioning")), r, 0);
    g->addWidget(heading(Frame1, QStringLiteral("Actual")), r, 1);
    g->addWidget(heading(Frame1, QStringLiteral("Goal")), r++, 2);
    g->addWidget(caption(Frame1, QStringLiteral("Weight")), r, 0);
    g->addWidget(txtData[14], r, 1);
    g->addWidget(txtGoal[14], r, 2);
    g->addWidget(lblWeight, r++, 3);
    g->addWidget(caption(Frame1, QStringLiteral("Height")), r, 0);
    g->addWidget(txtHeight, r, 1);
    g->addWidget(lblMeasure[17], r++, 3);
    g->addWidget(caption(Frame1, QStringLiteral("Condition")), r, 0);
    g->addWidget(cboCondition, r++, 1, 1, 3);
    g->addWidget(caption(Frame1, QStringLiteral("Bodyfat %")), r, 0);
    g->addWidget(txtData[15], r, 1);
    g->addWidget(txtGoal[15], r, 2);
    g->addWidget(command3, r++, 3);
    g->addWidget(caption(Frame1, QStringLiteral("BMR")), r, 0);
    g->addWidget(txtBMR, r, 1);
    g->addWidget(Command2, r++, 3);
    g->addWidget(caption(Frame1, QStringLiteral("BMI")), r, 0);
    g->addWidget(txtBMI, r, 1);
    g->addWidget(calcbmi, r++, 3);
    g->addWidget(caption(Frame1, QStringLiteral("v02 Max")), r, 0);
    g->addWidget(txtVo2, r++, 1);
    g->addWidget(heading(Frame1, QStringLiteral("Skinfold Measurements")), r++, 0, 1, 4);
    g->addWidget(caption(Frame1, QStringLiteral("Method")), r, 0);
    g->addWidget(txtBFMeasure, r++, 1, 1, 2);
    const char* skinfolds[] = {"chest", "abs", "triceps", "thigh", "subscapular", "suprailiac", "axillary"};
    // Skinfold i takes data box 16 + i and unit label 10 + i: chest is txtData[16] with
    // lblMeasure[10], and axillary is txtData[22] with lblMeasure[16].
    for (int i = 0; i < 7; ++i) {
        g->addWidget(caption(Frame1, QString::fromLatin1(skinfolds[i])), r, 0);
        g->addWidget(txtData[16 + i], r, 1);
        g->addWidget(lblMeasure[10 + i], r++, 2);
    }
    g->setRowStretch(r, 1);
    outer->addWidget(Frame1);

    // Girths.
    Frame3 = panel(page, QStringLiteral("Frame3"));
    auto* m = new QGridLayout(Frame3);
    m->setVerticalSpacing(3);
    Label2_2 = heading(Frame3, QStringLiteral("Measurements"), QStringLiteral("Label2_2"));
    FB1 = pushButton(Frame3, QStringLiteral("FB1"), QString::fromUtf8("\u00B1"));
    FB1->setToolTip(QStringLiteral("Calculator"));
    FB1->setFixedWidth(32);
    r = 0;
    m->addWidget(Label2_2, r, 0, 1, 5);
    m->addWidget(FB1, r++, 5, Qt::AlignRight);
    m->addWidget(heading(Frame3, QStringLiteral("Actual")), r, 1);
    m->addWidget(heading(Frame3, QStringLiteral("Goal")), r++, 2);
    const char* trunk[] = {"Neck", "Shoulders", "Chest", "Stomach", "Waist", "Hips"};
    for (int i = 0; i < 6; ++i) {
        // Only the parent panel changes; each box keeps its index in txtData and txtGoal.
        txtData[i]->setParent(Frame3);
        txtGoal[i]->setParent(Frame3);
        lblMeasure[i]->setParent(Frame3);
        m->addWidget(caption(Frame3, QString::fromLatin1(trunk[i])), r, 0);
        m->addWidget(txtData[i], r, 1);
        m->addWidget(txtGoal[i], r, 2);
        m->addWidget(lblMeasure[i], r++, 5);
    }
    m->addWidget(heading(Frame3, QStringLiteral("Left")), r, 1, 1, 2, Qt::AlignHCenter);
    m->addWidget(heading(Frame3, QStringLiteral("Right")), r++, 3, 1, 2, Qt::AlignHCenter);
    const char* limbs[] = {"Biceps", "Forearms", "Thighs", "Calves"};
    for (int i = 0; i < 4; ++i) {
        // Each limb uses a left/right pair of boxes: biceps 6 and 7, forearms 8 and 9, thighs 10
        // and 11, calves 12 and 13, matching MeasureNames; one unit label, 6 + i, serves both
        // sides.
        const int left = 6 + 2 * i;
        for (int k : {left, left + 1}) {
            txtData[k]->setParent(Frame3);
            txtGoal[k]->setParent(Frame3);
        }
        lblMeasure[6 + i]->setParent(Frame3);
        m->addWidget(caption(Frame3, QString::fromLatin1(limbs[i])), r, 0);
        m->addWidget(txtData[left], r, 1);
        m->addWidget(txtGoal[left], r, 2);
        m->addWidget(txtData[left + 1], r, 3);
        m->addWidget(txtGoal[left + 1], r, 4);
        m->addWidget(lblMeasure[6 + i], r++, 5);
    }
    m->setRowStretch(r, 1);
    outer->addWidget(Frame3, 1);
    return page;
}

QWidget* frmWeighIn::buildPhotoTab() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    txtPhoto = new QLineEdit(page);
    txtPhoto->setObjectName(QStringLiteral("txtPhoto"));
    txtPhoto->setMaxLength(149);
    txtPhoto->setToolTip(QStringLiteral("Select an image to associate with this exercise."));
    Command1 = pushButton(page, QStringLiteral("Command1"), QStringLiteral("&Browse..."));
    SSCommand1 = pushButton(page, QStringLiteral("SSCommand1"), QStringLiteral("&Remove Photo"));
    Picture1 = new QLabel(page);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setMinimumSize(200, 200);
    // The Ignored size policy keeps a large pixmap from growing the label; pictures are scaled to
    // the label's size instead.
    Picture1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    g->addWidget(caption(page, QStringLiteral("File")), 0, 0);
    g->addWidget(txtPhoto, 0, 1);
    g->addWidget(Command1, 0, 2);
    g->addWidget(SSCommand1, 0, 3);
    g->addWidget(Picture1, 1, 0, 1, 4);
    g->setRowStretch(1, 1);
    g->setColumnStretch(1, 1);
    return page;
}

void frmWeighIn::connectHandlers() {
    connect(cboDate, &edits::DateEdit::change, this, &frmWeighIn::cboDate_Change);
    connect(cboDate, &edits::DateEdit::dateSelected, this, &frmWeighIn::cboDate_DateSelected);
    connect(lstWeighIns, &lists::ListBox::click, this, &frmWeighIn::lstWeighIns_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmWeighIn::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmWeighIn::cmdDelete_Click);
    connect(cmdLastWeighIn, &QPushButton::clicked, this, &frmWeighIn::cmdLastWeighIn_Click);
    connect(cmdPreviewExercise, &QPushButton::clicked, this, &frmWeighIn::cmdPreviewExercise_Click);
    connect(Command1, &QPushButton::clicked, this, &frmWeighIn::Command1_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &frmWeighIn::SSCommand1_Click);
    connect(FB1, &QPushButton::clicked, this, &frmWeighIn::FB1_Click);
    connect(calcbmi, &QPushButton::clicked, this, &frmWeighIn::calcbmi_Click);
    connect(Command2, &QPushButton::clicked, this, &frmWeighIn::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &frmWeighIn::command3_Click);
    connect(SSActiveTabs1, &tabs::TabStrip::click, this, &frmWeighIn::SSActiveTabs1_Click);
    connect(Timer2, &QTimer::timeout, this, &frmWeighIn::Timer2_Timer);

    // Edits enable Save.
    connect(cboCondition, &lists::ComboBox::click, this, &frmWeighIn::edited);
    connect(txtBMR, &edits::MaskedEdit::change, this, &frmWeighIn::edited);
    for (QLineEdit* box : {txtBFMeasure, txtPhoto}) connect(box, &QLineEdit::textChanged, this, &frmWeighIn::edited);
    for (edits::NumberEdit* box : txtData) connect(box, &edits::NumberEdit::change, this, &frmWeighIn::edited);
    for (edits::NumberEdit* box : txtGoal) connect(box, &edits::NumberEdit::change, this, &frmWeighIn::edited);
    for (edits::NumberEdit* box : {txtBMI, txtHeight, txtVo2})
        connect(box, &edits::NumberEdit::change, this, &frmWeighIn::edited);
}

void frmWeighIn::edited() { cmdSave->setEnabled(true); }

void frmWeighIn::Form_Load() {
    CenterForm(this);

    athleteRead_.load([this] { readAthlete(); });
    // Imperial ranges apply when there is no profile or the profile uses pounds; metric ranges
    // apply only to a found profile that does not.
    setRanges(!profile_.found || profile_.pounds);
    if (profile_.found) {
        lblSex->setText(profile_.sex);
        if (profile_.pounds) {
            Label2_2->setText(QStringLiteral("Measurements - inches"));
            lblWeight->setText(QStringLiteral("lbs"));
        } else {
            Label2_2->setText(QStringLiteral("Measurements - centimeters"));
            lblWeight->setText(QStringLiteral("kg"));
            // Metric: girth labels 0 to 9 and height label 17 read cm, and skinfold labels 10 to
            // 16 read mm.
            for (int i = 0; i <= 9; ++i) lblMeasure[i]->setText(QStringLiteral("cm"));
            lblMeasure[17]->setText(QStringLiteral("cm"));
            for (int i = 10; i <= 16; ++i) lblMeasure[i]->setText(QStringLiteral("mm"));
        }
    }
    // The profile's goals, each replaced by a value of a stored goal row; each box set once.
    body::Goals goals = goals_;
    if (profile_.found) {
        // A stored goal wins; the profile's target fills weight (14) and body fat (15) only where
        // no goal is stored.
        if (!goals[14]) goals[14] = profile_.targetWeight;
        if (!goals[15]) goals[15] = profile_.targetBodyFat;
    }
    // Unset goals leave their box at the 0 that buildWeighInTab gave it.
    for (int i = 0; i < body::GoalCount; ++i)
        if (goals[i]) txtGoal[i]->setValue(*goals[i]);

    cboDate->setValue(SelectedDay());  // shows that day's weigh-in
    // The list is rebuilt only when the mark has moved since LoadDates last read it.
    if (body::weighInsMark(UserDb, CurrentUserID) != datesMark_) LoadDates();
}

void frmWeighIn::readAthlete() {
    // With no goal row, every goal is unset, so Form_Load falls back to the profile targets.
    profile_ = body::loadBodyProfile(UserDb, CurrentUserID);
    goals_ = body::loadGoals(UserDb, CurrentUserID).value_or(body::Goals{});
}

void frmWeighIn::setRanges(bool pounds) {
    const profile::BodyRanges r = profile::bodyRanges(pounds);
    // Each box gets its measure's minimum and maximum; goal boxes share the data boxes' ranges,
    // and the skinfolds have no goal boxes.
    auto set = [](edits::NumberEdit* box, const profile::MeasureRange& range) { box->setRange(range.minimum, range.maximum); };
    for (int i = 0; i < body::GirthCount; ++i) {
        set(txtData[i], r.girth);
        set(txtGoal[i], r.girth);
    }
    set(txtData[14], r.weight);
    set(txtGoal[14], r.weight);
    set(txtData[15], r.bodyFat);
    set(txtGoal[15], r.bodyFat);
    for (int i = 16; i < 23; ++i) set(txtData[i], r.skinfold);
    set(txtHeight, r.height);
    set(txtBMI, r.bmi);
    set(txtVo2, r.vo2);
}

void frmWeighIn::setCaptions() {
    // These captions name a box when its value is refused; goal boxes add " goal", so txtGoal[14]
    // reads "Weight goal".
    for (int i = 0; i < 23; ++i) txtData[i]->setCaption(QString::fromLatin1(MeasureNames[i]));
    for (int i = 0; i < body::GoalCount; ++i)
        txtGoal[i]->setCaption(QString::fromLatin1(MeasureNames[i]) + QStringLiteral(" goal"));
    txtHeight->setCaption(QStringLiteral("Height"));
    txtBMI->setCaption(QStringLiteral("BMI"));
    txtVo2->setCaption(QStringLiteral("v02 Max"));
}

// The 23 data boxes, then height, BMI and v02 Max, then the 16 goals: every number box that Save
// checks before storing.
std::vector<edits::NumberEdit*> frmWeighIn::numberBoxes() const {
    std::vector<edits::NumberEdit*> boxes(std::begin(txtData), std::end(txtData));
    boxes.insert(boxes.end(), {txtHeight, txtBMI, txtVo2});
    boxes.insert(boxes.end(), std::begin(txtGoal), std::end(txtGoal));
    return boxes;
}

void frmWeighIn::LoadDates() {
    // The mark is taken before the list is read, so Form_Load can later tell whether the stored
    // weigh-ins have changed.
    datesMark_ = body::weighInsMark(UserDb, CurrentUserID);
    lstWeighIns->clear();
    lstWeighIns->addItems(body::weighInDates(UserDb, CurrentUserID));  // years of daily dates: one insertion
}

// ISO date text, the same form as lstWeighIns' items, so it can be compared with them directly, as
// cmdDelete_Click does.
QString frmWeighIn::GetLocalDate() const { return txt::isoDate(cboDate->value()); }

void frmWeighIn::cboDate_Change() {
    ClearWeighIn();
    LoadWeighIn(GetLocalDate());
}

// std::exchange reads boxesClear_ and resets it, so only the first call after building skips
// zeroing the data boxes; the goal boxes are never cleared here and carry over from date to date.
void frmWeighIn::ClearWeighIn() {
    // A new date starts empty: no value of the date shown before stays behind.
    // The number boxes of a window just built are clear already.
    if (!std::exchange(boxesClear_, false)) {
        for (edits::NumberEdit* box : txtData) box->setValue(0);
        txtBMI->setValue(0);
        txtVo2->setValue(0);
    }
    txtBFMeasure->setText(QString());
    cboCondition->setListIndex(-1);
    txtBMR->setText(QStringLiteral("0000"));
    // Height falls back to the profile's height, not to 0.
    txtHeight->setValue(profile_.height);
    txtPhoto->setText(QString());
    Picture1->clear();
    cmdDelete->setEnabled(false);
    // Save is disabled last, because the setText calls above fire textChanged, which enables Save
    // through edited.
    cmdSave->setEnabled(false);
}

// Does not clear first: cmdLastWeighIn_Click calls it directly, so any field missing from the
// stored row keeps what the window already showed.
void frmWeighIn::LoadWeighIn(const QString& day) {
    // What cannot be read leaves the window as it is.
    std::optional<body::StoredWeighIn> stored;
    // A read error is swallowed and treated like a missing row, so the window keeps its cleared or
    // previous values.
    try {
        stored = body::loadWeighIn(UserDb, CurrentUserID, txt::parseIsoDate(day));
    } catch (const db::Error&) {
    }
    if (stored) {
        const body::StoredWeighIn& w = *stored;
        for (int i = 0; i < body::GirthCount; ++i)
            if (w.girths[i] && *w.girths[i] > 0) txtData[i]->setValue(*w.girths[i]);
        if (w.weight) txtData[14]->setValue(*w.weight);
        if (w.height) txtHeight->setValue(*w.height);
        // When neither the row nor the box gives a height, the profile's height is shown.
        if (txtHeight->value() == 0) txtHeight->setValue(profile_.height);
        SelectListItem(cboCondition, w.condition);
        if (w.bodyFat) txtData[15]->setValue(*w.bodyFat);
        // Shown through the same "0000" pattern as the cleared value.
        if (w.bmr) txtBMR->setText(txt::format(double(*w.bmr), QStringLiteral("0000")));
        if (w.bmi) txtBMI->setValue(*w.bmi);
        if (w.vo2) txtVo2->setValue(*w.vo2);
        txtBFMeasure->setText(w.bodyFatMethod);
        for (int i = 0; i < body::SkinfoldCount; ++i)
            if (w.skinfolds[i]) txtData[16 + i]->setValue(*w.skinfolds[i]);
        txtPhoto->setText(w.photo);
        showPicture(w.photo);
        cmdDelete->setEnabled(true);
    }
    // After the row is shown, profile targets fill only what is still blank: a zero goal weight
    // and an empty condition.
    if (profile_.found) {
        if (txtGoal[14]->value() == 0 && profile_.targetWeight) txtGoal[14]->setValue(*profile_.targetWeight);
        if (cboCondition->text().isEmpty()) SelectListItem(cboCondition, profile_.condition);
    }
    // The loads above fire edit signals; Save is disabled last so that showing stored values does
    // not count as an edit.
    cmdSave->setEnabled(false);
}

// An empty path clears the picture; otherwise the image is scaled to the label's current size,
// keeping its aspect ratio.
void frmWeighIn::showPicture(const QString& path) {
    if (path.isEmpty()) {
        Picture1->clear();
        return;
    }
    QPixmap picture;
    if (!picture.load(path)) return;  // a missing file leaves the picture as it was
    Picture1->setPixmap(picture.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmWeighIn::updateDeleteButton() {
    // Delete is enabled exactly when a weigh-in is stored for the date shown.
    cmdDelete->setEnabled(body::loadWeighIn(UserDb, CurrentUserID, cboDate->value()).has_value());
}

// Selects the list entry whose text is the shown date's ISO text, if there is one.
void frmWeighIn::cboDate_DateSelected() { SelectListItem(lstWeighIns, GetLocalDate()); }

void frmWeighIn::lstWeighIns_Click() {
    const int i = lstWeighIns->listIndex();
    // With no item selected, there is nothing to show.
    if (i < 0) return;
    // Setting the date box is what loads that weigh-in.
    cboDate->setValue(txt::parseIsoDate(lstWeighIns->list(i)));
}

// Reads every box into an entry; BMR stays as text, and girths and skinfolds are read from the
// same indexes the boxes were laid out with.
body::WeighInEntry frmWeighIn::readEntry() const {
    body::WeighInEntry e;
    for (int i = 0; i < body::GirthCount; ++i) e.girths[i] = txtData[i]->value();
    e.weight = txtData[14]->value();
    e.height = txtHeight->value();
    e.bodyFat = txtData[15]->value();
    e.bmi = txtBMI->value();
    e.vo2 = txtVo2->value();
    e.bmrText = txtBMR->text();
    e.condition = cboCondition->text();
    e.bodyFatMethod = txtBFMeasure->text();
    e.photo = txtPhoto->text();
    for (int i = 0; i < body::SkinfoldCount; ++i) e.skinfolds[i] = txtData[16 + i]->value();
    return e;
}

void frmWeighIn::cmdSave_Click() {
    // A BMI the window worked out from a weight since corrected is worked out
    // again from the weight shown; one the athlete typed stays theirs to fix.
    WorkOutAgain(txtBMI, [this] { return bmiOfWeight(); });
    // A box past what a body measures is refused, never stored at its limit.
    if (!NumbersFit(numberBoxes())) return;
    // Every goal box is passed, including those at zero.
    std::array<double, body::GoalCount> goals{};
    for (int i = 0; i < body::GoalCount; ++i) goals[i] = txtGoal[i]->value();
    bool added = false;
    try {
        // Returns whether the save added a new date; only then are the dates listed again and the
        // new one selected.
        added = body::saveWeighIn(UserDb, CurrentUserID, cboDate->value(), readEntry(), goals);
    } catch (const db::Error& e) {
        ShowFailure(QStringLiteral("The weigh-in could not be saved: "), e, QStringLiteral("Message"),
                    Failure::Refusal);
        return;
    }
    if (added) {
        LoadDates();
        cboDate_DateSelected();
    }
    // Checked again against the store, since the save may have created the row.
    updateDeleteButton();
    msg::info(QStringLiteral("Weigh In Saved."));
    cmdSave->setEnabled(false);
}

void frmWeighIn::cmdDelete_Click() {
    // At least one weigh-in must remain, so the last one cannot be deleted.
    if (body::weighInCount(UserDb, CurrentUserID) <= 1) {
        msg::info(QStringLiteral("The Verbeno must have at least one weight in saved."));
        return;
    }
    if (!msg::askYesNo(QStringLiteral("Delete this Weigh In?"))) return;
    const QString day = GetLocalDate();
    body::deleteWeighIn(UserDb, CurrentUserID, cboDate->value());
    // Walks backwards, so removing an item does not shift the items still to be checked.
    for (int i = lstWeighIns->listCount() - 1; i >= 0; --i)
        if (lstWeighIns->list(i) == day) lstWeighIns->removeItem(i);
    // ClearWeighIn also disables Delete and Save, since the date no longer has a row.
    ClearWeighIn();
}

void frmWeighIn::cmdLastWeighIn_Click() {
    // The latest values stand under the date shown; Save stores them for it.
    if (const auto latest = body::latestWeighInDate(UserDb, CurrentUserID)) LoadWeighIn(txt::isoDate(*latest));
    // Enabled after LoadWeighIn has disabled it, so the copied values can be saved for the shown
    // date.
    cmdSave->setEnabled(true);
    // The shown date may differ from the latest one, so Delete depends on whether the shown date
    // has its own row.
    updateDeleteButton();
}

void frmWeighIn::Command1_Click() {
    // Opens in the Images folder under the program folder, with gif as the default suffix.
    const QString path = filedlg::getOpenFileName(QStringLiteral("Open"), QDir(paths::programFolder()).filePath(QStringLiteral("Images")),
                                                  QStringLiteral("GIF (*.gif);;Bitmap (*.bmp);;JPEG (*.jpg *.jpeg)"),
                                                  QStringLiteral("gif"), this);
    // A cancelled dialog returns an empty path and changes nothing.
    if (path.isEmpty()) return;
    txtPhoto->setText(path);
    QPixmap picture;
    // A picture that fails to load keeps its path in txtPhoto, and the failure is only reported.
    if (!picture.load(path)) {
        msg::info(QStringLiteral("The picture could not be loaded: ") + path);
    } else {
        Picture1->setPixmap(picture.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    cmdSave->setEnabled(true);
}

// Save is not enabled here directly: clearing txtPhoto fires textChanged, which calls edited.
void frmWeighIn::SSCommand1_Click() {
    txtPhoto->setText(QString());
    Picture1->clear();
}

void frmWeighIn::FB1_Click() {
    if (calculatorOpener()) calculatorOpener()();
}

// unloading_ makes sure the target is written only once, even if done runs again; the dialog
// closes whether or not the write failed.
void frmWeighIn::done(int result) {
    // Every closing, saved or not, sets the calorie target from the latest weigh-in.
    if (!unloading_) {
        unloading_ = true;
        Timer2->stop();
        try {
            body::updateTargetCalories(UserDb, CurrentUserID);
        } catch (const db::Error& e) {
            ShowFailure(QStringLiteral("The daily calorie target could not be written: "), e, QStringLiteral("Message"),
                        Failure::Refusal);
        }
    }
    QDialog::done(result);
}

void ShowWeighIn() {
    frmWeighIn* w = nullptr;
    {
        // The busy cursor's scope ends before the modal loop, so it shows only while instance()
        // provides the window.
        msg::BusyCursor busy;  // while the window loads
        w = frmWeighIn::instance();
    }
    msg::execModal(w);
}
