// The five tabs of the athlete information window: controls and their places.

#include "platform/buttons/togglegroup.h"
#include "base/controls.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "profile/frmUserInfo.h"
#include "profile/heartzones.h"
#include "profile/profilelists.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Returns the same button, so construction and tooltip fit in one expression.
QPushButton* withTip(QPushButton* b, const QString& tip) {
    b->setToolTip(tip);
    return b;
}

// The object name is set only when one is given; the named labels (Label1_9, lblZone_2 and so on)
// can then be found by objectName, the rest stay anonymous.
QLabel* label(QWidget* parent, const QString& text, const QString& name = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// Takes the label's own font and only turns on bold, so family and size follow the window.
QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Number boxes are right-aligned with a fixed width (64 pixels unless given) and select all on
// focus, so typing replaces the old figure.
edits::NumberEdit* number(QWidget* parent, const QString& name, int width = 64) {
    auto* e = new edits::NumberEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    e->setAlignment(Qt::AlignRight);
    e->setSelectAllOnFocus(true);
    return e;
}

// A minWidth of 0 or less sets no minimum.
lists::ComboBox* combo(QWidget* parent, const QString& name, int minWidth = 0) {
    auto* c = new lists::ComboBox(parent);
    c->setObjectName(name);
    if (minWidth > 0) c->setMinimumWidth(minWidth);
    return c;
}


// A maxLength of 0 or less leaves the QLineEdit's own limit in place.
QLineEdit* textBox(QWidget* parent, const QString& name, int maxLength = 0) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    if (maxLength > 0) t->setMaxLength(maxLength);
    return t;
}

// A section frame that takes the theme colour; its text is white on it.
QFrame* themedFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    // The caption becomes the accessible name only; the visible heading is added by the caller.
    f->setAccessibleName(caption);
    f->setFrameShape(QFrame::StyledPanel);
    // Auto-fill paints the frame's Window colour; only WindowText is changed here, to white, so
    // labels inside inherit white text.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    f->setPalette(p);
    return f;
}

// An unthemed section with a heading.
QFrame* section(QWidget* parent) {
    // Callers add the heading themselves as the first row of the frame's layout.
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// The row has no parent; the layout that adds it takes it. The trailing stretch keeps the widgets
// packed to the left.
QHBoxLayout* sideBySide(std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    for (QWidget* w : widgets) h->addWidget(w);
    if (stretch) h->addStretch(1);
    return h;
}

}  // namespace

QWidget* frmUserInfo::buildPersonalTab() {
    // The page is made without a parent; whoever places it as a tab takes it.
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);

    Frame3 = themedFrame(page, QStringLiteral("Frame3"), QStringLiteral("Personal Information"));
    auto* personal = new QGridLayout(Frame3);
    personal->setVerticalSpacing(5);
    // Each row is filled at r, and the last add of a row advances r, so rows can be inserted
    // without renumbering.
    int r = 0;
    personal->addWidget(heading(Frame3, QStringLiteral("Personal Information")), r++, 0, 1, 3);
    // Only elements 5 and 9 are built below; the other eight stay null, so code reaching into
    // Label1 must skip them.
    for (int i = 0; i < 10; ++i) Label1[i] = nullptr;

    txtName = textBox(Frame3, QStringLiteral("txtName"), 40);
    auto* nameLabel = label(Frame3, QStringLiteral("&Name"));
    // The buddy makes the &Name mnemonic move focus to the name box.
    nameLabel->setBuddy(txtName);
    personal->addWidget(nameLabel, r, 0);
    personal->addWidget(txtName, r++, 1, 1, 2);

    optsex[0] = new QRadioButton(QStringLiteral("&Male"), Frame3);
    optsex[1] = new QRadioButton(QStringLiteral("&Female"), Frame3);
    sexGroup_ = new buttons::ToggleGroup(this);
    for (int i = 0; i < 2; ++i) {
        optsex[i]->setObjectName(QStringLiteral("optsex_%1").arg(i));
        // Auto-exclusivity is off; each button is registered with the group under its array index,
        // 0 for male and 1 for female.
        optsex[i]->setAutoExclusive(false);
        sexGroup_->addButton(optsex[i], i);
    }
    personal->addWidget(label(Frame3, QStringLiteral("Sex")), r, 0);
    personal->addLayout(sideBySide({optsex[0], optsex[1]}), r++, 1, 1, 2);

    txtAge = number(Frame3, QStringLiteral("txtAge"), 50);
    personal->addWidget(label(Frame3, QStringLiteral("Age")), r, 0);
    personal->addLayout(sideBySide({txtAge}), r++, 1, 1, 2);

    // The height caption starts in inches and the weight caption below in pounds, the US/Imperial
    // captions.
    Label1[9] = label(Frame3, QStringLiteral("Height - in"), QStringLiteral("Label1_9"));
    txtHeight = number(Frame3, QStringLiteral("txtHeight"));
    personal->addWidget(Label1[9], r, 0);
    personal->addLayout(sideBySide({txtHeight}), r++, 1, 1, 2);

    Label1[5] = label(Frame3, QStringLiteral("Starting Weight - lbs"), QStringLiteral("Label1_5"));
    txtWeight2 = number(Frame3, QStringLiteral("txtWeight2"));
    lblStartDate = new edits::DateEdit(Frame3);
    lblStartDate->setObjectName(QStringLiteral("lblStartDate"));
    personal->addWidget(Label1[5], r, 0);
    personal->addLayout(sideBySide({txtWeight2, label(Frame3, QStringLiteral("as of")), lblStartDate}), r++, 1, 1, 2);

    cboFitness = combo(Frame3, QStringLiteral("cboFitness"), 120);
    Command12 = ui::button(Frame3, QStringLiteral("Command12"), QStringLiteral("Test..."));
    personal->addWidget(label(Frame3, QStringLiteral("Condition")), r, 0);
    personal->addLayout(sideBySide({cboFitness, Command12}), r++, 1, 1, 2);

    Combo1 = combo(Frame3, QStringLiteral("Combo1"), 170);
    Combo1->setSorted(true);
    personal->addWidget(label(Frame3, QStringLiteral("Purpose")), r, 0);
    personal->addLayout(sideBySide({Combo1}), r++, 1, 1, 2);

    // Here 0 is Metric and 1 US/Imperial; the Strength tab's optWorkoutIn uses the opposite order.
    optMetric[0] = new QRadioButton(QStringLiteral("Metric"), Frame3);
    optMetric[1] = new QRadioButton(QStringLiteral("US/Imperial"), Frame3);
    metricGroup_ = new buttons::ToggleGroup(this);
    for (int i = 0; i < 2; ++i) {
        optMetric[i]->setObjectName(QStringLiteral("optMetric_%1").arg(i));
        optMetric[i]->setAutoExclusive(false);
        metricGroup_->addButton(optMetric[i], i);
    }
    personal->addWidget(label(Frame3, QStringLiteral("Measurements")), r, 0);
    personal->addLayout(sideBySide({optMetric[0], optMetric[1]}), r++, 1, 1, 2);
    // The empty row after the last one takes the spare height, keeping the fields packed at the
    // top.
    personal->setRowStretch(r, 1);
    personal->setColumnStretch(2, 1);
    // Personal information and the diet section share the width 5 to 4.
    outer->addWidget(Frame3, 5);

    auto* diet = section(page);
    auto* d = new QGridLayout(diet);
    d->setVerticalSpacing(5);
    r = 0;
    d->addWidget(heading(diet, QStringLiteral("Diet")), r++, 0, 1, 4);
    cboDiet = combo(diet, QStringLiteral("cboDiet"), 190);
    d->addWidget(label(diet, QStringLiteral("Select a diet")), r++, 0, 1, 4);
    d->addWidget(cboDiet, r++, 0, 1, 4);
    txtProtein = textBox(diet, QStringLiteral("txtProtein"));
    txtProtein->setToolTip(QStringLiteral("Select the % protein for your diet."));
    txtFat = textBox(diet, QStringLiteral("txtFat"));
    txtFat->setToolTip(QStringLiteral("Select the % fat for your diet."));
    txtCarbs = textBox(diet, QStringLiteral("txtCarbs"));
    txtCarbs->setToolTip(QStringLiteral("Select the % carbs for your diet."));
    // The three arrays run in the same order: protein yellow, fat green, carbohydrates blue.
    QLineEdit* boxes[3] = {txtProtein, txtFat, txtCarbs};
    const char* captions[3] = {"Protein", "Fat", "Carbohydrates"};
    const QColor swatch[3] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        Shape1[i] = new QFrame(diet);
        Shape1[i]->setObjectName(QStringLiteral("Shape1_%1").arg(i));
        Shape1[i]->setFixedSize(12, 12);
        Shape1[i]->setFrameShape(QFrame::Box);
        // Auto-fill is needed for the 12 by 12 swatch to show its Window colour.
        Shape1[i]->setAutoFillBackground(true);
        QPalette p = Shape1[i]->palette();
        p.setColor(QPalette::Window, swatch[i]);
        Shape1[i]->setPalette(p);
        boxes[i]->setFixedWidth(44);
        boxes[i]->setAlignment(Qt::AlignRight);
        d->addWidget(Shape1[i], r, 0);
        d->addWidget(label(diet, QString::fromLatin1(captions[i])), r, 1);
        d->addLayout(sideBySide({boxes[i], label(diet, QStringLiteral("%"))}), r++, 2);
    }
    d->addWidget(label(diet, QStringLiteral(" or enter percentages.")), r++, 1, 1, 3);
    // The pie lists the series as carbs, fat, protein, the reverse of the boxes above, yet each
    // keeps its swatch colour: carbs blue, fat green, protein yellow.
    Graph1 = new chart::Chart(diet);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setMinimumSize(200, 150);
    // Series setup runs between setBatched(true) and setBatched(false); series are numbered from
    // 1, hence the s - 1 indexes.
    Graph1->setBatched(true);
    Graph1->setKind(chart::Kind::Pie);
    Graph1->setTitle(QStringLiteral("Percent of Calories Breakdown"));
    Graph1->setSeriesCount(3);
    const char* series[3] = {"Carbs", "Fat", "Protein"};
    const QColor colours[3] = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 255, 0)};
    // The starting slices are 40 carbs, 30 fat and 30 protein, together 100.
    const double designed[3] = {40, 30, 30};
    for (int s = 1; s <= 3; ++s) {
        Graph1->setPointCount(s, 1);
        Graph1->setSeriesLabel(s, QString::fromLatin1(series[s - 1]));
        Graph1->setSeriesColor(s, colours[s - 1]);
        Graph1->setValue(s, 1, designed[s - 1]);
    }
    Graph1->setBatched(false);
    d->addWidget(Graph1, r++, 0, 1, 4);
    auto* pointsLabel = label(diet, QStringLiteral("If you use a points system, enter your target points value:"));
    pointsLabel->setWordWrap(true);
    txtPoints = number(diet, QStringLiteral("txtPoints"), 50);
    d->addWidget(pointsLabel, r, 0, 1, 3);
    // The points box sits in column 3, level with the bottom of the wrapped label.
    d->addWidget(txtPoints, r++, 3, Qt::AlignBottom);
    d->setColumnStretch(2, 1);
    d->setRowStretch(r, 1);
    outer->addWidget(diet, 4);
    return page;
}

QWidget* frmUserInfo::buildWeightTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    // The four unit labels start as "lbs" on the page and are moved below: 0 to 2 into the goal
    // section, 3 into the weight-change section.
    for (int i = 0; i < 4; ++i) {
        lblkg[i] = label(page, QStringLiteral("lbs"), QStringLiteral("lblkg_%1").arg(i));
        lblkg[i]->setMinimumWidth(24);
    }

    auto* goal = section(page);
    auto* g = new QGridLayout(goal);
    g->addWidget(heading(goal, QStringLiteral("Weight Goal")), 0, 0, 1, 3);
    txtweight = textBox(goal, QStringLiteral("txtweight"));
    // The starting weight is shown here but can't be edited on this tab.
    txtweight->setEnabled(false);
    txtweight->setFixedWidth(64);
    txtweight->setAlignment(Qt::AlignRight);
    txtTargetWeight = number(goal, QStringLiteral("txtTargetWeight"));
    lblDifference = label(goal, QString(), QStringLiteral("lblDifference"));
    lblDifference->setMinimumWidth(64);
    lblDifference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The framed, right-aligned empty label reads like a box but can't be typed into.
    lblDifference->setFrameShape(QFrame::StyledPanel);
    for (QWidget* w : {static_cast<QWidget*>(lblkg[0]), static_cast<QWidget*>(lblkg[1]), static_cast<QWidget*>(lblkg[2])})
        w->setParent(goal);
    g->addWidget(label(goal, QStringLiteral("My starting weight is")), 1, 0);
    g->addWidget(txtweight, 1, 1);
    g->addWidget(lblkg[0], 1, 2);
    g->addWidget(label(goal, QStringLiteral("My goal is to weigh")), 2, 0);
    g->addWidget(txtTargetWeight, 2, 1);
    g->addWidget(lblkg[1], 2, 2);
    g->addWidget(label(goal, QStringLiteral("Difference")), 3, 0);
    g->addWidget(lblDifference, 3, 1);
    g->addWidget(lblkg[2], 3, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    grid->addWidget(goal, 0, 0);

    auto* change = section(page);
    auto* c = new QGridLayout(change);
    c->addWidget(heading(change, QStringLiteral("Weight Change")), 0, 0, 1, 4);
    cboWeightLoss = combo(change, QStringLiteral("cboWeightLoss"), 70);
    lblkg[3]->setParent(change);
    txtDietLoss = number(change, QStringLiteral("txtDietLoss"), 44);
    txtExerciseLoss = number(change, QStringLiteral("txtExerciseLoss"), 44);
    c->addWidget(label(change, QStringLiteral("Loss per week")), 1, 0);
    c->addLayout(sideBySide({cboWeightLoss, lblkg[3]}), 1, 1, 1, 3);
    c->addWidget(label(change, QStringLiteral("with diet")), 2, 0);
    c->addLayout(sideBySide({txtDietLoss, label(change, QStringLiteral("%"))}), 2, 1, 1, 3);
    c->addWidget(label(change, QStringLiteral("with exercise")), 3, 0);
    c->addLayout(sideBySide({txtExerciseLoss, label(change, QStringLiteral("%"))}), 3, 1, 1, 3);
    c->setRowStretch(4, 1);
    grid->addWidget(change, 1, 0);

    auto* fat = section(page);
    auto* f = new QGridLayout(fat);
    f->addWidget(heading(fat, QStringLiteral("% Bodyfat")), 0, 0, 1, 3);
    cboFrame = combo(fat, QStringLiteral("cboFrame"), 90);
    txtIdealWeight = number(fat, QStringLiteral("txtIdealWeight"));
    txtBMR = number(fat, QStringLiteral("txtBMR"));
    txtBMI = number(fat, QStringLiteral("txtBMI"));
    txtBodyfat = number(fat, QStringLiteral("txtBodyfat"));
    txtBodyFatGoal = number(fat, QStringLiteral("txtBodyFatGoal"));
    cmdLBM = ui::button(fat, QStringLiteral("cmdLBM"), QStringLiteral("Calc"));
    calcBMR = withTip(ui::button(fat, QStringLiteral("calcBMR"), QStringLiteral("Calc")), QStringLiteral("Calculate your BMR."));
    cmdBMI = ui::button(fat, QStringLiteral("cmdBMI"), QStringLiteral("Calc"));
    cmdBodyfat = ui::button(fat, QStringLiteral("cmdBodyfat"), QStringLiteral("Calc"));
    for (QPushButton* b : {cmdLBM, calcBMR, cmdBMI, cmdBodyfat}) b->setFixedWidth(50);
    // One table row per line of the section, in order from grid row 1 under the heading; a null
    // calc puts no button in column 2.
    struct Line {
        const char* caption;
        QWidget* field;
        QWidget* calc;
    } lines[] = {{"Frame Size", cboFrame, nullptr},
                 {"Lean Body Mass", txtIdealWeight, cmdLBM},
                 {"Basal Metabolic Rate", txtBMR, calcBMR},
                 {"BMI", txtBMI, cmdBMI},
                 {"% bodyfat is", txtBodyfat, cmdBodyfat},
                 {"My goal % bodyfat is", txtBodyFatGoal, nullptr}};
    int r = 1;
    for (const Line& l : lines) {
        f->addWidget(label(fat, QString::fromLatin1(l.caption)), r, 0);
        f->addWidget(l.field, r, 1);
        if (l.calc) f->addWidget(l.calc, r, 2);
        ++r;
    }
    f->setRowStretch(r, 1);
    // The bodyfat section spans both of the left column's rows.
    grid->addWidget(fat, 0, 1, 2, 1);

    Frame9 = themedFrame(page, QStringLiteral("Frame9"), QStringLiteral(" In order to do this you must consule"));
    auto* s = new QVBoxLayout(Frame9);
    s->setSpacing(3);
    s->addWidget(heading(Frame9, QStringLiteral("Summary")));
    // The summary starts with its designed words and a 0 figure until a BMR is worked out.
    lblmaintain = label(Frame9, QStringLiteral("0 calories to maintain your weight.  To lose 1 lbs per week"),
                        QStringLiteral("lblmaintain"));
    lblCals = label(Frame9, QString(), QStringLiteral("lblCals"));
    lblExercise = label(Frame9, QString(), QStringLiteral("lblExercise"));
    Label6[1] = label(Frame9, QStringLiteral("you will need to eat"), QStringLiteral("Label6_1"));
    Label6[0] = label(Frame9, QStringLiteral("calories less per day and burn"), QStringLiteral("Label6_0"));
    Label6[3] = label(Frame9, QStringLiteral("calories with exercise each day."), QStringLiteral("Label6_3"));
    // Label6[2] stays null; only 1, 0 and 3 are built.
    Label6[2] = nullptr;
    for (QLabel* l : {lblCals, lblExercise}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    // The first line runs on under itself where it is long (no BMR yet: what to do about it).
    lblmaintain->setWordWrap(true);
    QLabel* takes = label(Frame9, QStringLiteral("With your conditioning level, it takes"));
    takes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblmaintain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QHBoxLayout* first = sideBySide({takes, lblmaintain}, false);
    // The stretch goes to lblmaintain, so it takes the remaining width and wraps there.
    first->setStretch(1, 1);
    s->addLayout(first);
    // In this order the line reads "you will need to eat <lblCals> calories less per day and burn
    // <lblExercise> calories with exercise each day."
    s->addLayout(sideBySide({Label6[1], lblCals, Label6[0], lblExercise, Label6[3]}));
    // The summary runs under both columns, which share the width equally.
    grid->addWidget(Frame9, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* frmUserInfo::buildNutritionTab() {
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);

    auto* meals = section(page);
    auto* m = new QGridLayout(meals);
    m->setVerticalSpacing(5);
    m->addWidget(heading(meals, QStringLiteral("Meal Setup")), 0, 0, 1, 3);
    // Meal names are limited to 12 characters.
    txtMeal = textBox(meals, QStringLiteral("txtMeal"), 12);
    txtMealStartTime = new edits::TimeEdit(meals);
    txtMealStartTime->setObjectName(QStringLiteral("txtMealStartTime"));
    txtMealStartTime->setFixedWidth(80);
    chkShowMeal = new QCheckBox(QStringLiteral("Show this meal in daily schedule"), meals);
    chkShowMeal->setObjectName(QStringLiteral("chkShowMeal"));
    cmdAddMeal = ui::button(meals, QStringLiteral("cmdAddMeal"), QStringLiteral("&Add/Update"));
    cmdNewMeal = ui::button(meals, QStringLiteral("cmdNewMeal"), QStringLiteral("&New Meal"));
    lstMeals = new lists::ListBox(meals);
    lstMeals->setObjectName(QStringLiteral("lstMeals"));
    lstMeals->setColumnTitles({QStringLiteral("Meal"), QStringLiteral("StartTime"), QStringLiteral("Show")});
    {
        // Designed for "StartTime" and a time such as "12:30PM" in 72 pixels;
        // a larger font widens every column alike.
        const int time = std::max(lstMeals->columnWidthFor(QStringLiteral("12:30PM")),
                                  lstMeals->columnWidthFor(QStringLiteral("StartTime")) + 4);
        // The factor never falls below 1, so columns never shrink under their designed 90, 72 and
        // 40 pixels. If the time column needs 90 pixels, grow is 1.25 and the widths become 113,
        // 90 and 50.
        const double grow = std::max(1.0, time / 72.0);
        lstMeals->setColumnWidths({int(std::ceil(90 * grow)), int(std::ceil(72 * grow)), int(std::ceil(40 * grow))});
    }
    cmdMealUp = withTip(ui::button(meals, QStringLiteral("cmdMealUp"), QStringLiteral("&Up")), QStringLiteral("Move Meal Up"));
    cmdMealDown = withTip(ui::button(meals, QStringLiteral("cmdMealDown"), QStringLiteral("D&own")), QStringLiteral("Move Meal Down"));
    cmdDelMeal = withTip(ui::button(meals, QStringLiteral("cmdDelMeal"), QStringLiteral("&Delete")), QStringLiteral("Delete Meal"));
    // Add/Update, Up, Down and Delete start disabled; only New Meal is enabled.
    for (QPushButton* b : {cmdAddMeal, cmdMealUp, cmdMealDown, cmdDelMeal}) b->setEnabled(false);
    m->addWidget(label(meals, QStringLiteral("Meal Name")), 1, 0);
    m->addWidget(txtMeal, 1, 1, 1, 2);
    m->addWidget(label(meals, QStringLiteral("I eat this meal at")), 2, 0);
    m->addLayout(sideBySide({txtMealStartTime}), 2, 1, 1, 2);
    m->addWidget(chkShowMeal, 3, 0, 1, 3);
    m->addLayout(sideBySide({cmdAddMeal, cmdNewMeal}), 4, 0, 1, 3);
    m->addWidget(lstMeals, 5, 0, 1, 3);
    m->addLayout(sideBySide({cmdMealUp, cmdMealDown, cmdDelMeal}), 6, 0, 1, 3);
    // The meal list takes any spare height in the section.
    m->setRowStretch(5, 1);
    outer->addWidget(meals, 4);

    Frame2 = themedFrame(page, QStringLiteral("Frame2"), QStringLiteral("Nutrition"));
    auto* n = new QVBoxLayout(Frame2);
    auto* title = heading(Frame2, QStringLiteral("Nutrient Goals, Recommended Dietary Allowances (RDA)"));
    title->setWordWrap(true);
    n->addWidget(title);
    SS1 = new grid::Grid(Frame2);
    SS1->setObjectName(QStringLiteral("SS1"));
    // The goals grid takes the spare height above the two buttons.
    n->addWidget(SS1, 1);
    SSCommand2 = ui::button(Frame2, QStringLiteral("SSCommand2"), QStringLiteral("Set Daily Goals to RDA"));
    SSCommand3 = ui::button(Frame2, QStringLiteral("SSCommand3"), QStringLiteral("Calculate Macro-Nutrients"));
    n->addLayout(sideBySide({SSCommand2, SSCommand3}));
    outer->addWidget(Frame2, 5);
    return page;
}

QWidget* frmUserInfo::buildStrengthTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* info = section(page);
    auto* i = new QGridLayout(info);
    i->addWidget(heading(info, QStringLiteral("Training Info")), 0, 0, 1, 3);
    cboStrength = combo(info, QStringLiteral("cboStrength"), 110);
    optWorkoutIn[0] = new QRadioButton(QStringLiteral("US/Imperial"), info);
    // Here 0 is US/Imperial and 1 Metric, the reverse of optMetric on the Personal tab.
    optWorkoutIn[1] = new QRadioButton(QStringLiteral("Metric"), info);
    workoutGroup_ = new buttons::ToggleGroup(this);
    for (int k = 0; k < 2; ++k) {
        optWorkoutIn[k]->setObjectName(QStringLiteral("optWorkoutIn_%1").arg(k));
        optWorkoutIn[k]->setAutoExclusive(false);
        workoutGroup_->addButton(optWorkoutIn[k], k);
    }
    chkPrefill = new QCheckBox(QStringLiteral("Fill reps and weights from my goals"), info);
    chkPrefill->setObjectName(QStringLiteral("chkPrefill"));
    i->addWidget(label(info, QStringLiteral("Training Level")), 1, 0);
    i->addLayout(sideBySide({cboStrength}), 1, 1);
    i->addWidget(label(info, QStringLiteral("Train In")), 2, 0);
    i->addLayout(sideBySide({optWorkoutIn[0], optWorkoutIn[1]}), 2, 1);
    i->addWidget(chkPrefill, 3, 0, 1, 2);
    i->setRowStretch(4, 1);
    grid->addWidget(info, 0, 0);

    auto* groups = section(page);
    auto* g = new QGridLayout(groups);
    g->addWidget(heading(groups, QStringLiteral("Muscle Groups Setup")), 0, 0, 1, 2);
    txtMuscleGroup = textBox(groups, QStringLiteral("txtMuscleGroup"), 20);
    cmdAddMuscleGroup = ui::button(groups, QStringLiteral("cmdAddMuscleGroup"), QStringLiteral(" Add"));
    lstGroups = new lists::ListBox(groups);
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    // Muscle groups are kept sorted; Add and Delete start disabled.
    lstGroups->setSorted(true);
    cmdDelMuscleGroup = ui::button(groups, QStringLiteral("cmdDelMuscleGroup"), QStringLiteral("Delete"));
    cmdAddMuscleGroup->setEnabled(false);
    cmdDelMuscleGroup->setEnabled(false);
    g->addWidget(label(groups, QStringLiteral("Muscle Group")), 1, 0, 1, 2);
    g->addWidget(txtMuscleGroup, 2, 0);
    g->addWidget(cmdAddMuscleGroup, 2, 1);
    g->addWidget(lstGroups, 3, 0);
    g->addWidget(cmdDelMuscleGroup, 3, 1, Qt::AlignTop);
    g->setRowStretch(3, 1);
    grid->addWidget(groups, 1, 0);

    Frame5 = themedFrame(page, QStringLiteral("Frame5"), QStringLiteral("Muscle Groups"));
    auto* b = new QGridLayout(Frame5);
    b->setVerticalSpacing(4);
    b->addWidget(heading(Frame5, QStringLiteral("Caloric Burn Rates")), 0, 0, 1, 3);
    b->addWidget(label(Frame5, QStringLiteral("Cals/hr/lb")), 1, 1);
    b->addWidget(label(Frame5, QStringLiteral("Example")), 1, 2);
    // Ten intensity rows fill grid rows 2 to 11, each with its label, burn-rate box and example;
    // Restore Defaults goes to row 12.
    for (int k = 0; k < 10; ++k) {
        txtInt[k] = number(Frame5, QStringLiteral("txtInt_%1").arg(k), 50);
        b->addWidget(label(Frame5, profile::intensityLabel(k)), k + 2, 0);
        b->addWidget(txtInt[k], k + 2, 1);
        b->addWidget(label(Frame5, profile::intensityExample(k)), k + 2, 2);
    }
    SSCommand1 = ui::button(Frame5, QStringLiteral("SSCommand1"), QStringLiteral("Restore Defaults"));
    b->addWidget(SSCommand1, 12, 0, 1, 3, Qt::AlignLeft);
    b->setRowStretch(13, 1);
    b->setColumnStretch(2, 1);
    // The burn-rate frame spans both rows of the right column, beside the training and
    // muscle-group sections.
    grid->addWidget(Frame5, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* frmUserInfo::buildHeartRateTab() {
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);

    Frame1 = themedFrame(page, QStringLiteral("Frame1"), QStringLiteral("Heart Rate Information"));
    auto* info = new QVBoxLayout(Frame1);
    info->addWidget(heading(Frame1, QStringLiteral("Heart Rate Information")));
    info->addWidget(label(Frame1, QStringLiteral("Heart Rate Monitor Type")));
    cboHRM = combo(Frame1, QStringLiteral("cboHRM"), 120);
    cboHRM->setToolTip(QStringLiteral("Select the Manufacturer of your heart rate monitor.  This is used for "
                                      "importing data from a PC-linkable HRM."));
    info->addLayout(sideBySide({cboHRM}));
    info->addSpacing(8);
    // The countdown starts at "60"; tmrHR_Timer reads this text as its count, so it must hold only
    // a whole number.
    lblCountDown = label(Frame1, QStringLiteral("60"), QStringLiteral("lblCountDown"));
    QFont big(QStringLiteral("Arial Black"));
    big.setPointSize(48);
    lblCountDown->setFont(big);
    lblCountDown->setAlignment(Qt::AlignCenter);
    info->addWidget(lblCountDown);
    info->addWidget(label(Frame1, QStringLiteral("Timer Interval")));
    cboSetTimer = combo(Frame1, QStringLiteral("cboSetTimer"), 80);
    // Entries are added in order, so the list index handed to countdownSeconds matches the
    // position here.
    for (const QString& e : profile::timerEntries()) cboSetTimer->addItem(e);
    cmdGo[0] = ui::button(Frame1, QStringLiteral("cmdGo_0"), QStringLiteral("Start"));
    cmdGo[1] = ui::button(Frame1, QStringLiteral("cmdGo_1"), QStringLiteral("Stop"));
    // Only one of Start and Stop is shown at a time; cmdGo_Click swaps them.
    cmdGo[1]->hide();
    info->addLayout(sideBySide({cboSetTimer, cmdGo[0], cmdGo[1]}));
    info->addStretch(1);
    tmrHR = new QTimer(this);
    tmrHR->setObjectName(QStringLiteral("tmrHR"));
    // The timer is not started here; each one-second timeout takes one off the countdown.
    tmrHR->setInterval(1000);
    outer->addWidget(Frame1, 2);

    auto* zones = section(page);
    auto* z = new QGridLayout(zones);
    z->setVerticalSpacing(4);
    int r = 0;
    z->addWidget(heading(zones, QStringLiteral("Heart Rate Zones")), r++, 0, 1, 5);
    txtRHR = number(zones, QStringLiteral("txtRHR"), 50);
    txtMHR = number(zones, QStringLiteral("txtMHR"), 50);
    z->addWidget(label(zones, QStringLiteral("Resting Heart Rate (RHR)")), r, 0, 1, 2);
    z->addLayout(sideBySide({txtRHR, label(zones, QStringLiteral("beats per minute"))}), r++, 2, 1, 3);
    z->addWidget(label(zones, QStringLiteral("Maximum Heart Rate (MHR)")), r, 0, 1, 2);
    z->addLayout(sideBySide({txtMHR}), r++, 2, 1, 3);
    cmdCalculate = withTip(ui::button(zones, QStringLiteral("cmdCalculate"), QStringLiteral("Calculate MHR and Training Zones")), QStringLiteral("Click to calculate heart rate zones"));
    // Calculate stays disabled until txtRHR_Change sees a positive resting rate.
    cmdCalculate->setEnabled(false);
    z->addWidget(cmdCalculate, r++, 0, 1, 5, Qt::AlignLeft);
    z->addWidget(label(zones, QStringLiteral("Start BPM")), r, 1);
    z->addWidget(label(zones, QStringLiteral("End BPM")), r++, 3);
    for (int k = 0; k < 5; ++k) {
        // Box 2k is the zone's start in column 1 and box 2k+1 its end in column 3, with lblZone[k]
        // beside them, the pairing ChangeZones relies on.
        txtZ1[2 * k] = number(zones, QStringLiteral("txtZ1_%1").arg(2 * k), 50);
        txtZ1[2 * k + 1] = number(zones, QStringLiteral("txtZ1_%1").arg(2 * k + 1), 50);
        lblZone[k] = label(zones, profile::designedZoneCaption(k), QStringLiteral("lblZone_%1").arg(k));
        z->addWidget(label(zones, QStringLiteral("Zone %1").arg(k + 1)), r, 0);
        z->addWidget(txtZ1[2 * k], r, 1);
        z->addWidget(label(zones, QStringLiteral("to")), r, 2, Qt::AlignCenter);
        z->addWidget(txtZ1[2 * k + 1], r, 3);
        z->addWidget(lblZone[k], r++, 4);
    }
    for (int k = 0; k < 10; ++k) txtZ1[k]->setToolTip(profile::zoneFieldTip(k));

    auto* training = new QFrame(zones);
    training->setFrameShape(QFrame::StyledPanel);
    auto* t = new QGridLayout(training);
    t->addWidget(heading(training, QStringLiteral("Training Zone Heart Rate")), 0, 0, 1, 2);
    const char* designed[2] = {"Lower Rate", "Upper Rate"};
    for (int k = 0; k < 2; ++k) {
        lblTrainingHR[k] = label(training, QString::fromLatin1(designed[k]), QStringLiteral("lblTrainingHR_%1").arg(k));
        // The width fits "Upper - 100%" plus 4 pixels, so a percentage caption doesn't push the
        // rate box sideways.
        lblTrainingHR[k]->setMinimumWidth(lblTrainingHR[k]->fontMetrics().horizontalAdvance(QStringLiteral("Upper - 100%")) + 4);
        txtTrainingHR[k] = number(training, QStringLiteral("txtTrainingHR_%1").arg(k), 56);
        t->addWidget(lblTrainingHR[k], k + 1, 0);
        t->addWidget(txtTrainingHR[k], k + 1, 1);
    }
    t->setColumnStretch(2, 1);
    z->addWidget(training, r++, 0, 1, 5);
    // The row after the training frame takes the spare height; column 4, the zone captions, takes
    // the spare width.
    z->setRowStretch(r, 1);
    z->setColumnStretch(4, 1);
    outer->addWidget(zones, 3);
    return page;
}
