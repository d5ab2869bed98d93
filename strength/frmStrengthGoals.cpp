/*
 * Builds the goal builder dialog and keeps its grid of per-exercise goals in step with the user
 * database. Form_Load fills the three combos, restores the stored settings and lifts, formats the
 * grid, and loads one row per goal line. Each row keeps the exercise id in the zero-width column
 * 0. During the restore, restoring_ stops a strength-class click from overwriting the restored
 * lifts with class defaults. Each edit of an input sets pending_ through markPending. Closing
 * through done or closeEvent saves only while pending_ is set. Generate Goals instead recomputes
 * reps and weight for every matched row and saves straight away.
 */
#include "strength/frmStrengthGoals.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "strength/formparts.h"
#include "strength/goals.h"
#include "strength/strengthcalc.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
using strength::MaxReps;
using strength::MaxWeight;

// Takes any std::exception, so database and calculation failures are shown the same way.
void reportGoalsFailure(const std::exception& e) {
    // Reported with the information sign, as this window always did.
    ShowFailure(QStringLiteral("The strength goals could not be read or written: "), e, QStringLiteral("Message"), Failure::Refusal);
}

// Fifteen significant digits in general format: 72.5 gives "72.5" and 100.0 gives "100", with no
// trailing zeros.
QString numberText(double v) { return QString::number(v, 'g', 15); }
}  // namespace

frmStrengthGoals::frmStrengthGoals() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmStrengthGoals"));
    setWindowTitle(QStringLiteral(" Goal Builder"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    strength::useDialogFont(this);
    setFixedSize(pixels(9285), pixels(4950));

    Label2[0] = ui::label(this, QStringLiteral("Label2_0"), QStringLiteral("Training Information"), ui::Twips{165, 150, 4400, 300});
    Label2[0]->setFont(strength::headingFont(12));
    chkPrefill = ui::checkBox(this, QStringLiteral("chkPrefill"), QStringLiteral("Auto-Fill Workouts with these Goals"),
                              ui::Twips{360, 660, 4300, 330});
    chkPrefill->setToolTip(QStringLiteral("Pre-fill the reps and weight columns in the main window."));

    // Each caption is stored in Label1 at the index it is given, and is right-aligned against the
    // control beside it.
    const auto caption = [this](int index, const QString& text, int top) {
        auto* l = ui::label(this, QStringLiteral("Label1_%1").arg(index), text, ui::Twips{60, top, 1650, 240});
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[index] = l;
    };
    const auto list = [this](const QString& name, int top, const QString& tip) {
        auto* c = ui::make<lists::ComboBox>(this, name, ui::Twips{1800, top, 2670, 330});
        c->setToolTip(tip);
        return c;
    };
    caption(1, QStringLiteral("Your Training Level"), 1095);
    cboLevel = list(QStringLiteral("cboLevel"), 1050, QStringLiteral("Select a training level."));
    caption(6, QStringLiteral("Strength Level"), 1470);
    cboStrengthLevel = list(QStringLiteral("cboStrengthLevel"), 1425, QStringLiteral("Estimate your current strength."));
    caption(0, QStringLiteral("Training Purpose"), 1845);
    cboStrengthPurpose =
        list(QStringLiteral("cboStrengthPurpose"), 1800, QStringLiteral("Select your strength training purpose."));

    Label2[1] = ui::label(this, QStringLiteral("Label2_1"), QStringLiteral("Estimated Maximum Lifts"), ui::Twips{165, 2310, 4400, 300});
    Label2[1]->setFont(strength::headingFont(12));
    const auto liftBox = [this](const QString& name, int top, const QString& tip) {
        auto* t = ui::textBox(this, name, 4, ui::Twips{1800, top, 792, 300});
        // Accepts from zero to four digits only: empty text or a whole number from 0 to 9999.
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), t));
        t->setToolTip(tip);
        return t;
    };
    caption(12, QStringLiteral("Bench Press"), 2760);
    txtBenchPress = liftBox(QStringLiteral("txtBenchPress"), 2730, QStringLiteral("Optional - Enter your best bench press."));
    caption(13, QStringLiteral("Dead Lift"), 3105);
    txtDeadLift = liftBox(QStringLiteral("txtDeadLift"), 3075, QStringLiteral("Optional - Enter your best dead lift."));
    caption(9, QStringLiteral("Squat"), 3450);
    txtSquat = liftBox(QStringLiteral("txtSquat"), 3420, QStringLiteral("Optional - Enter your best squat."));
    // These tops match the lift captions, so each unit label sits beside its box.
    const int tops[3] = {2760, 3105, 3450};
    for (int i = 0; i < 3; ++i)
        lblWeight[i] = ui::label(this, QStringLiteral("lblWeight_%1").arg(i), QStringLiteral("Lbs"),
                                 ui::Twips{2655, tops[i], 450, 240});

    cmdGoals = ui::button(this, QStringLiteral("cmdGoals"), QStringLiteral("&Generate Goals"), ui::Twips{4740, 270, 1600, 375});
    cmdGoals->setToolTip(QStringLiteral("Generate starting goalsl for each exercise."));
    SS1 = ui::make<grid::Grid>(this, QStringLiteral("SS1"), ui::Twips{4740, 690, 4455, 4170});

    setTabOrder(chkPrefill, cboLevel);
    setTabOrder(cboLevel, cboStrengthLevel);
    setTabOrder(cboStrengthLevel, cboStrengthPurpose);
    setTabOrder(cboStrengthPurpose, txtBenchPress);
    setTabOrder(txtBenchPress, txtDeadLift);
    setTabOrder(txtDeadLift, txtSquat);
    setTabOrder(txtSquat, cmdGoals);
    setTabOrder(cmdGoals, SS1);

    connect(cmdGoals, &QPushButton::clicked, this, &frmStrengthGoals::cmdGoals_Click);
    connect(cboStrengthLevel, &lists::ComboBox::click, this, &frmStrengthGoals::cboStrengthLevel_Click);
    // Each user-editable input marks the window pending. The strength-class combo sets pending_ in
    // its own handler, and only when it fills default lifts.
    connect(cboLevel, &lists::ComboBox::click, this, &frmStrengthGoals::markPending);
    connect(cboStrengthPurpose, &lists::ComboBox::click, this, &frmStrengthGoals::markPending);
    connect(chkPrefill, &QCheckBox::toggled, this, &frmStrengthGoals::markPending);
    connect(SS1, &grid::Grid::change, this, &frmStrengthGoals::markPending);
    // These also fire when cboStrengthLevel_Click writes default lifts into the boxes.
    for (QLineEdit* t : {txtBenchPress, txtDeadLift, txtSquat})
        connect(t, &QLineEdit::textChanged, this, &frmStrengthGoals::markPending);

    Form_Load();
}

void frmStrengthGoals::Form_Load() {
    CenterForm(this);
    SS1->setHeaderBackColor(oleColor(FormBackColor));
    // The combos must hold their items before the stored level, purpose and class can be selected
    // below.
    FillGoalCombos();
    try {
        // With no stored settings, the combos keep their defaults and WeightUnit is left as it
        // was.
        if (const std::optional<strength::GoalSettings> s = strength::loadGoalSettings(UserDb, CurrentUserID)) {
            // Set before FormatGrid, which writes the unit into the weight header and the three
            // unit labels.
            WeightUnit = s->unit;
            age_ = s->age;
            txtBenchPress->setText(s->bench);
            txtDeadLift->setText(s->deadlift);
            txtSquat->setText(s->squat);
            // Set after the lift texts are restored. If selecting the stored class fires
            // cboStrengthLevel_Click, the handler then returns instead of replacing those texts.
            restoring_ = true;
            if (s->level) SelectListItem(cboLevel, *s->level);
            if (s->purpose) SelectListItem(cboStrengthPurpose, *s->purpose);
            if (s->strengthClass) SelectListItem(cboStrengthLevel, *s->strengthClass);
            // The stored flag is numeric; any nonzero value checks the box.
            if (s->prefill) chkPrefill->setChecked(*s->prefill != 0);
        }
        FormatGrid();
        // Cleared after the grid is formatted. The catch clears it too, so a failed load does not
        // block later class clicks.
        restoring_ = false;

        const std::vector<strength::GoalLine> lines = strength::loadGoalLines(MainDb, UserDb, CurrentUserID);
        SS1->setRedraw(false);
        // Grid rows are numbered from 1, so row r shows lines[r - 1].
        SS1->setMaxRows(static_cast<int>(lines.size()));
        for (int r = 1; r <= SS1->maxRows(); ++r) {
            const strength::GoalLine& l = lines[r - 1];
            // The id in column 0 is what cmdGoals_Click uses to find each row's rule fields.
            SS1->setText(0, r, QString::number(l.exerciseId));
            SS1->setText(1, r, l.exercise);
            SS1->setCellType(1, r, grid::CellType::Static);
            // Reps accept whole numbers from 0 to MaxReps, and weight a bounded number up to
            // MaxWeight.
            SS1->setIntegerCell(2, r, 0, MaxReps);
            SS1->setFloatCell(3, r, 2, 0, MaxWeight);
            // Rows without a stored goal keep empty reps and weight. SaveGoals writes "0" into an
            // empty weight when it saves.
            if (l.hasGoal) {
                SS1->setText(2, r, l.reps);
                SS1->setText(3, r, l.weight);
            }
        }
        SS1->setRedraw(true);
    } catch (const std::exception& e) {
        restoring_ = false;
        SS1->setRedraw(true);
        reportGoalsFailure(e);
    }
    // Protection is switched on even when the load failed.
    SS1->setProtect(true);
    // What the load itself set is not an edit of the athlete's.
    pending_ = false;
}

void frmStrengthGoals::FillGoalCombos() {
    for (const QString& l : strength::trainingLevels()) cboLevel->addItem(l);
    for (const QString& p : strength::trainingPurposes()) cboStrengthPurpose->addItem(p);
    // Purpose starts on its first entry. Level and strength class stay unselected unless the
    // stored settings pick them.
    cboStrengthPurpose->setListIndex(0);
    for (const QString& c : strength::strengthClasses()) cboStrengthLevel->addItem(c);
}

void frmStrengthGoals::FormatGrid() {
    SS1->setMaxCols(3);
    // Empties the grid, so the load adds rows to a clean grid.
    SS1->setMaxRows(0);
    // Column 0 gets width 0, which keeps the exercise id out of sight.
    const double widths[4] = {0, 1800, 800, 1500};
    for (int c = 0; c <= 3; ++c) SS1->setColWidth(c, widths[c]);
    SS1->setRowHeight(grid::HeaderRow, 300);
    SS1->setText(1, grid::HeaderRow, QStringLiteral("Exercise"));
    SS1->setText(2, grid::HeaderRow, QStringLiteral("Reps"));
    // With the unit "kg", for example, the header reads "Weight (kg)".
    SS1->setText(3, grid::HeaderRow, QStringLiteral("Weight (") + WeightUnit + u')');
    for (QLabel* l : lblWeight) l->setText(WeightUnit);
}

double frmStrengthGoals::SetReps(const QString& type) const {
    // The purpose goes to the reps rule by its index; the level and strength class go by their
    // text.
    return strength::repsGoal(cboStrengthPurpose->listIndex(), cboLevel->text(), cboStrengthLevel->text(), type);
}

double frmStrengthGoals::SetWeight(double percLift, const QString& lift) const {
    strength::WeightRule rule;
    rule.level = cboLevel->text();
    rule.strengthClass = cboStrengthLevel->text();
    rule.female = UserSex == QStringLiteral("F");
    // The class's age amount is for athletes under 35; an unknown age counts as under.
    rule.ageAmount = age_ <= 0 || age_ < 35;
    rule.kg = WeightUnit == QStringLiteral("kg");
    // The lifts go in the order bench, deadlift, squat.
    rule.lifts = {txt::val(txtBenchPress->text()), txt::val(txtDeadLift->text()), txt::val(txtSquat->text())};
    return strength::weightGoal(rule, percLift, lift);
}

void frmStrengthGoals::cboStrengthLevel_Click() {
    // Ignores the class selection made while stored settings are restored.
    if (restoring_) return;
    const std::optional<strength::Lifts> lifts =
        strength::classLifts(cboStrengthLevel->text(), WeightUnit == QStringLiteral("kg"));
    // A class with no default lifts leaves the boxes and pending_ untouched.
    if (!lifts) return;
    txtBenchPress->setText(numberText(lifts->bench));
    txtDeadLift->setText(numberText(lifts->deadlift));
    txtSquat->setText(numberText(lifts->squat));
    // Set directly because setText emits no change signal when a box already holds the same text.
    pending_ = true;
}

void frmStrengthGoals::cmdGoals_Click() {
    try {
        // The question is asked only when goals are already stored; any answer but Yes leaves the
        // grid unchanged.
        if (strength::hasGoals(UserDb, CurrentUserID) &&
            msg::msgBox(QStringLiteral("Overwrite existing exercise goals?"), msg::YesNo | msg::Question,
                        QStringLiteral("Action")) != msg::Yes)
            return;
        {
            // The busy cursor lasts only for this block, so it is gone before SaveGoals runs.
            msg::BusyCursor busy;
            const QHash<qint64, strength::GoalLine> fields = strength::goalRuleFields(MainDb);
            SS1->setRedraw(false);
            for (int r = 1; r <= SS1->maxRows(); ++r) {
                // Rows are matched by the id in column 0. A row whose exercise has no rule fields
                // keeps its current reps and weight.
                const auto it = fields.constFind(SS1->text(0, r).toLongLong());
                if (it == fields.constEnd()) continue;
                SS1->setText(2, r, numberText(SetReps(it->type)));
                SS1->setText(3, r, numberText(SetWeight(it->percLift, it->lift)));
            }
            SS1->setRedraw(true);
        }
    } catch (const std::exception& e) {
        // On failure, redraw is turned back on and nothing is saved.
        SS1->setRedraw(true);
        reportGoalsFailure(e);
        return;
    }
    // Generated goals are saved straight away, whether or not anything else was edited.
    SaveGoals();
}

void frmStrengthGoals::SaveGoals() {
    strength::GoalSave save;
    save.level = cboLevel->text();
    save.purpose = cboStrengthPurpose->text();
    save.strengthClass = cboStrengthLevel->text();
    save.bench = txtBenchPress->text();
    save.deadlift = txtDeadLift->text();
    save.squat = txtSquat->text();
    save.prefill = chkPrefill->isChecked();
    save.unit = WeightUnit;
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        // An empty weight becomes "0" in the grid itself, so the grid shows what is stored.
        if (SS1->text(3, r).isEmpty()) SS1->setText(3, r, QStringLiteral("0"));
        // Each saved row carries the id, exercise, reps and weight in grid column order.
        save.rows.push_back({SS1->text(0, r), SS1->text(1, r), SS1->text(2, r), SS1->text(3, r)});
    }
    try {
        strength::saveGoals(UserDb, CurrentUserID, save);
    } catch (const std::exception& e) {
        reportGoalsFailure(e);
    }
}

void frmStrengthGoals::saveIfPending() {
    if (!pending_) return;
    // Cleared before saving, so when both done and closeEvent run, only the first one saves.
    pending_ = false;
    SaveGoals();
}

void frmStrengthGoals::done(int result) {
    saveIfPending();
    // Pending edits are saved before the base class finishes closing.
    Window::done(result);
}

void frmStrengthGoals::closeEvent(QCloseEvent* event) {
    saveIfPending();
    Window::closeEvent(event);
}
