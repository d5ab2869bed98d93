// The athlete information window: construction, loading the record, closing.

#include "profile/frmUserInfo.h"

#include "base/failure.h"
#include "base/forms.h"
#include "profile/frmCondition.h"
#include "base/mainframe.h"
#include "profile/frmNewUser.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "platform/buttons/togglegroup.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "profile/profilelists.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>


namespace {
// The designed size of the window (9435 x 6690 twips); it grows where the
// fonts need more room.
constexpr int DesignedWidth = 9435 / TwipsPerPixel;
// Integer division drops any twips short of a whole pixel.
constexpr int DesignedHeight = 6690 / TwipsPerPixel;
}  // namespace

// The order of these steps matters. The tab builders create the fields that the event filter, the
// captions and the handlers use. The size is fixed only once the layout knows its hint. The record
// is loaded only after the handlers are connected, so the loaded values can raise them.
frmUserInfo::frmUserInfo() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmUserInfo"));
    setWindowTitle(QStringLiteral("Athlete Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    SSActiveTabs1 = new tabs::TabStrip(this);
    SSActiveTabs1->setObjectName(QStringLiteral("SSActiveTabs1"));
    const char* captions[] = {"Personal", "Weight", "Nutrition", "Strength/Exercise", "Heart Rate"};
    QWidget* pages[] = {buildPersonalTab(), buildWeightTab(), buildNutritionTab(), buildStrengthTab(),
                        buildHeartRateTab()};
    // Captions and pages pair by position, and SSActiveTabPanel1 keeps each page at its tab
    // position.
    for (int i = 0; i < 5; ++i) {
        SSActiveTabPanel1[i] = pages[i];
        pages[i]->setObjectName(QStringLiteral("SSActiveTabPanel1_%1").arg(i));
        SSActiveTabs1->addTab(QString::fromLatin1(captions[i]), pages[i]);
    }
    cmdSave = new QPushButton(QStringLiteral("&Save "), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    // The tab strip spans both rows of column 0. Save sits at the top of column 1, and the
    // stretching row 1 keeps it there.
    layout->addWidget(SSActiveTabs1, 0, 0, 2, 1);
    layout->addWidget(cmdSave, 0, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);

    const QSize hint = sizeHint();
    // The window is never smaller than its designed size, and larger only where the layout's hint
    // asks for more room.
    setFixedSize(std::max(DesignedWidth, hint.width()), std::max(DesignedHeight, hint.height()));

    // Keys and focus the handlers need beyond the widgets' own signals.
    for (QObject* o : std::initializer_list<QObject*>{txtName, txtAge, txtTrainingHR[0], txtTrainingHR[1], txtWeight2,
                                                      txtTargetWeight, cboFitness})
        o->installEventFilter(this);
    // The ten zone boxes join the filter too, for their mouse releases.
    for (auto* z : txtZ1) z->installEventFilter(this);

    // The names the range refusals call the body figures by; the ranges follow the body units.
    const std::pair<edits::NumberEdit*, const char*> figureNames[] = {
        {txtHeight, "Height"},
        {txtWeight2, "Starting Weight"},
        {txtTargetWeight, "Goal weight"},
        {txtIdealWeight, "Lean Body Mass"},
        {txtBMR, "Basal Metabolic Rate"},
        {txtBMI, "BMI"},
        {txtBodyfat, "Bodyfat %"},
        {txtBodyFatGoal, "Goal bodyfat %"}};
    for (const auto& [box, name] : figureNames) box->setCaption(QString::fromLatin1(name));
    setBodyRanges(true);

    connectHandlers();
    Form_Load();
}

void frmUserInfo::connectHandlers() {
    connect(cmdSave, &QPushButton::clicked, this, &frmUserInfo::cmdSave_Click);
    connect(Command12, &QPushButton::clicked, this, &frmUserInfo::Command12_Click);

    connect(sexGroup_, &buttons::ToggleGroup::click, this, &frmUserInfo::optsex_Click);
    connect(metricGroup_, &buttons::ToggleGroup::click, this, &frmUserInfo::optMetric_Click);
    connect(txtPoints, &edits::NumberEdit::change, this, &frmUserInfo::txtPoints_Change);
    connect(cboDiet, &lists::ComboBox::click, this, &frmUserInfo::cboDiet_Click);
    // All three split boxes redraw the chart on any change to their text.
    for (QLineEdit* box : {txtCarbs, txtFat, txtProtein})
        connect(box, &QLineEdit::textChanged, this, &frmUserInfo::SetGraph);

    connect(calcBMR, &QPushButton::clicked, this, &frmUserInfo::calcBMR_Click);
    connect(cmdBMI, &QPushButton::clicked, this, &frmUserInfo::cmdBMI_Click);
    connect(cmdLBM, &QPushButton::clicked, this, &frmUserInfo::cmdLBM_Click);
    connect(cmdBodyfat, &QPushButton::clicked, this, &frmUserInfo::cmdBodyfat_Click);
    connect(cboFrame, &lists::ComboBox::click, this, &frmUserInfo::cboFrame_Click);
    connect(txtWeight2, &edits::NumberEdit::change, this, &frmUserInfo::txtWeight2_Change);
    connect(txtweight, &QLineEdit::textChanged, this, &frmUserInfo::txtweight_Change);
    connect(cboWeightLoss, &lists::ComboBox::click, this, &frmUserInfo::cboWeightLoss_Click);
    connect(txtDietLoss, &edits::NumberEdit::change, this, &frmUserInfo::txtDietLoss_Change);
    connect(txtExerciseLoss, &edits::NumberEdit::change, this, &frmUserInfo::txtExerciseLoss_Change);

    connect(lstMeals, &lists::ListBox::click, this, &frmUserInfo::lstMeals_Click);
    connect(txtMeal, &QLineEdit::textChanged, this, &frmUserInfo::txtMeal_Change);
    connect(txtMealStartTime, &edits::TimeEdit::change, this, &frmUserInfo::txtMeal_Change);
    connect(cmdAddMeal, &QPushButton::clicked, this, &frmUserInfo::cmdAddMeal_Click);
    connect(cmdNewMeal, &QPushButton::clicked, this, &frmUserInfo::cmdNewMeal_Click);
    connect(cmdMealUp, &QPushButton::clicked, this, &frmUserInfo::cmdMealUp_Click);
    connect(cmdMealDown, &QPushButton::clicked, this, &frmUserInfo::cmdMealDown_Click);
    connect(cmdDelMeal, &QPushButton::clicked, this, &frmUserInfo::cmdDelMeal_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &frmUserInfo::SSCommand2_Click);
    connect(SSCommand3, &QPushButton::clicked, this, &frmUserInfo::SSCommand3_Click);

    connect(txtMuscleGroup, &QLineEdit::textChanged, this, &frmUserInfo::txtMuscleGroup_Change);
    connect(lstGroups, &lists::ListBox::click, this, &frmUserInfo::lstGroups_Click);
    connect(cmdAddMuscleGroup, &QPushButton::clicked, this, &frmUserInfo::cmdAddMuscleGroup_Click);
    connect(cmdDelMuscleGroup, &QPushButton::clicked, this, &frmUserInfo::cmdDelMuscleGroup_Click);
    // Each lambda captures its own index, so one handler serves all ten boxes.
    for (int i = 0; i < 10; ++i)
        connect(txtInt[i], &edits::NumberEdit::change, this, [this, i] { txtInt_Change(i); });
    connect(SSCommand1, &QPushButton::clicked, this, &frmUserInfo::SSCommand1_Click);

    connect(cmdCalculate, &QPushButton::clicked, this, &frmUserInfo::cmdCalculate_Click);
    for (int i = 0; i < 10; ++i) connect(txtZ1[i], &edits::NumberEdit::change, this, [this, i] { ChangeZones(i); });
    for (int i = 0; i < 2; ++i)
        connect(txtTrainingHR[i], &edits::NumberEdit::change, this, [this, i] { txtTrainingHR_Change(i); });
    connect(txtRHR, &edits::NumberEdit::change, this, &frmUserInfo::txtRHR_Change);
    connect(txtMHR, &edits::NumberEdit::change, this, &frmUserInfo::txtMHR_Change);
    connect(txtAge, &edits::NumberEdit::change, this, &frmUserInfo::txtAge_Change);
    connect(cboSetTimer, &lists::ComboBox::click, this, &frmUserInfo::cboSetTimer_Click);
    for (int i = 0; i < 2; ++i) connect(cmdGo[i], &QPushButton::clicked, this, [this, i] { cmdGo_Click(i); });
    // This is the heart-rate timer; closeEvent stops it before anything else.
    connect(tmrHR, &QTimer::timeout, this, &frmUserInfo::tmrHR_Timer);
}

// A text that is not a number gives 0 here.
qint64 frmUserInfo::userId() const { return CurrentUserID.toLongLong(); }

// Fills the window from the database. StartupInProgress is true from before the lists are filled
// until after the caloric burn is loaded. The first-time note comes only after that, and only for
// a new athlete.
void frmUserInfo::Form_Load() {
    CenterForm(this);
    for (QFrame* f : {Frame3, Frame9, Frame2, Frame5, Frame1}) applyFormBackColor(f);
    SS1->setHeaderBackColor(oleColor(FormBackColor));
    StartupInProgress = true;
    // The lists come first, since loadRecord selects their entries by text and by number.
    FillLists();
    FormatGrid();
    loadRecord();
    FillZones();
    FillMuscleGroup();
    LoadMeals();
    LoadNutrientGoals();
    LoadCaloricBurn();
    StartupInProgress = false;
    if (NewAthleteMode) ShowNewUserNote();
}

namespace {
// The number of a column's text for a number field; a Null column leaves the field empty.
void putValue(edits::NumberEdit* field, const db::Row& r, const char* column) {
    const QString name = QString::fromLatin1(column);
    if (r.isNull(name))
        field->setNull();
    else
        field->setValue(r.number(name));
}

int entryWithNumber(lists::ComboBox* list, double value) {
    // Compares the number of each entry's text with the value exactly: an entry "1.5" matches 1.5,
    // and no match gives -1.
    for (int i = 0; i < list->listCount(); ++i)
        if (txt::val(list->list(i)) == value) return i;
    return -1;
}
}  // namespace

// Rows of the athlete's record, in the order that the handlers they raise rely on.
void frmUserInfo::loadRecord() {
    // Only the first matching row is used.
    const db::Rows rows = UserDb.select(QStringLiteral("SELECT * FROM User_Info WHERE User_ID = ?"), {userId()});
    // With no record, the fields keep what they had.
    if (rows.empty()) return;
    const db::Row r = rows.first();

    // The body units come before any body figure: "kg" picks entry 0, and any other text, also
    // none, picks entry 1.
    chooseMetric(r.text(QStringLiteral("personal_measurements")) == QLatin1String("kg") ? 0 : 1);
    // The body units are chosen once, while the athlete is new.
    optMetric[0]->setEnabled(NewAthleteMode);
    optMetric[1]->setEnabled(NewAthleteMode);
    // "lbs" picks entry 0, and anything else picks entry 1.
    chooseWorkoutIn(r.text(QStringLiteral("Workout_In")) == QLatin1String("lbs") ? 0 : 1);
    // Text fields receive their column's text trimmed.
    txtName->setText(r.text(QStringLiteral("Name")).trimmed());
    txtAge->setText(r.text(QStringLiteral("age")).trimmed());
    txtHeight->setText(r.text(QStringLiteral("Height")).trimmed());
    // "F" picks entry 1, and any other text picks entry 0.
    chooseSex(r.text(QStringLiteral("sex")) == QLatin1String("F") ? 1 : 0);

    const QDate start = txt::parseIsoDate(r.text(QStringLiteral("startdate")));
    // A stored, readable start date is shown and locked; otherwise today's date is offered and
    // stays editable.
    if (!r.text(QStringLiteral("startdate")).isEmpty() && start.isValid()) {
        lblStartDate->setValue(start);
        lblStartDate->setEnabled(false);
    } else {
        lblStartDate->setValue(QDate::currentDate());
        lblStartDate->setEnabled(true);
    }
    SelectListItem(cboStrength, r.text(QStringLiteral("StrengthLevel")));
    chkPrefill->setChecked(r.flag(QStringLiteral("Prefill")));
    SelectListItem(Combo1, r.text(QStringLiteral("Purpose")));
    SelectListItem(cboFitness, r.text(QStringLiteral("Current_Condition")));
    const double weeklyLoss = r.number(QStringLiteral("WeightLossPerWeek"));
    // The weekly goal is chosen before the weights, and entryWithNumber gives -1 when no entry
    // holds that number.
    cboWeightLoss->setListIndex(entryWithNumber(cboWeightLoss, weeklyLoss));

    txtweight->setText(r.text(QStringLiteral("CurrentWeight")));
    // The current weight goes in twice: as raw text into txtweight, and as a number into
    // txtWeight2, where a Null column leaves the box empty.
    putValue(txtWeight2, r, "CurrentWeight");
    txtTargetWeight->setText(r.text(QStringLiteral("TargetWeight")));
    // Both weights are in place before the difference and the weight-loss list are worked out.
    UpdateDifference();
    UpdateWeightLossList();
    putValue(txtIdealWeight, r, "IdealWeight");
    // Points and BMR are read from text through txt::val and made whole before they reach their
    // boxes.
    txtPoints->setValue(static_cast<double>(txt::toWhole(txt::val(r.text(QStringLiteral("Targetpoints"))))));
    putValue(txtBodyfat, r, "BodyFat");
    putValue(txtBodyFatGoal, r, "TargetBodyFat");
    lblCals->setText(r.text(QStringLiteral("DietCalsPerDay")));
    lblExercise->setText(r.text(QStringLiteral("TargetExCals")));
    txtBMR->setValue(static_cast<double>(txt::toWhole(txt::val(r.text(QStringLiteral("BMR"))))));
    putValue(txtBMI, r, "BMI");
    // The weekly goal again, also when the list was disabled above.
    cboWeightLoss->setListIndex(-1);
    cboWeightLoss->setListIndex(entryWithNumber(cboWeightLoss, weeklyLoss));
    SelectListItem(cboFrame, r.text(QStringLiteral("FrameSize")));
    const QString dietLoss = r.text(QStringLiteral("DietLoss"));
    txtDietLoss->setValue(txt::val(dietLoss));
    txtExerciseLoss->setValue(static_cast<double>(txt::toWhole(txt::val(r.text(QStringLiteral("ExerciseLoss"))))));
    // When no diet loss is stored, the defaults of 20 and 80 replace the values just set.
    if (dietLoss.isEmpty()) {
        txtDietLoss->setValue(20);
        txtExerciseLoss->setValue(80);
    }
    const QString diet = r.text(QStringLiteral("DietName"));
    if (diet.isEmpty()) {
        // With no stored diet name, position 0 is picked and the stored split is not read.
        cboDiet->setListIndex(0);
    } else {
        SelectListItem(cboDiet, diet);
        // The split boxes are written after the diet is selected, so they end up holding the
        // stored percentages.
        txtCarbs->setText(r.text(QStringLiteral("Carbs")).trimmed());
        txtProtein->setText(r.text(QStringLiteral("protein")).trimmed());
        txtFat->setText(r.text(QStringLiteral("Fat")).trimmed());
    }
}

// Opens the test with the condition list as its target.
void frmUserInfo::Command12_Click() { ShowConditionTest(cboFitness); }

void frmUserInfo::closeEvent(QCloseEvent* event) {
    // Every closing writes the first weigh-in when the athlete has none yet;
    // unsaved edits are dropped.
    tmrHR->stop();
    // The flag keeps the weigh-in from being written twice when a second close arrives.
    if (!closing_) {
        closing_ = true;
        try {
            save_WeighIn();
        } catch (const db::Error& e) {
            // A database failure is reported as a refusal, and the window still closes.
            ShowFailure(QStringLiteral("The first weigh-in could not be written: "), e, QStringLiteral("Message"),
                        Failure::Refusal);
        }
    }
    event->accept();
}

bool frmUserInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Moving between fields, deleting and Esc are no typed characters.
        const bool editingKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_Delete || key->key() == Qt::Key_Escape;
        // The training heart-rate boxes swallow every key except Tab and Backtab; returning true
        // stops the key here.
        if (watched == txtTrainingHR[0] || watched == txtTrainingHR[1])
            return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        const QString text = key->text();
        // Only a single typed character is checked. Editing keys, keys with no text such as the
        // arrows, and multi-character input get -1 and pass.
        const int code = text.size() == 1 && !editingKey ? text[0].unicode() : -1;
        if (watched == txtName && code >= 0) return !profile::nameKeyPasses(code);
        // Age takes only digits and Backspace (8): "-" or "a" is swallowed.
        if (watched == txtAge && code >= 0) return !(code == 8 || (code >= '0' && code <= '9'));
    } else if (event->type() == QEvent::FocusOut) {
        // Focus taken by a popup, such as a list's drop-down, does not count as leaving the field,
        // so the LostFocus handlers wait.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            if (watched == txtWeight2) txtWeight2_LostFocus();
            if (watched == txtTargetWeight) txtTargetWeight_LostFocus();
            if (watched == cboFitness) cboFitness_LostFocus();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Clicking into a zone box or a training heart-rate box reruns its handler with that box's
        // index.
        for (int i = 0; i < 10; ++i)
            if (watched == txtZ1[i]) ChangeZones(i);
        for (int i = 0; i < 2; ++i)
            if (watched == txtTrainingHR[i]) txtTrainingHR_Change(i);
    }
    // Every event not swallowed above goes on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

// Shows up to 15 significant digits without trailing zeros: 2379.3 shows as "2379.3" and 70 as
// "70".
void frmUserInfo::setCaptionNumber(QLabel* label, double value) { label->setText(QString::number(value, 'g', 15)); }
