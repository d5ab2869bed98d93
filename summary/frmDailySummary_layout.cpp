// The daily summary's controls: the range boxes and buttons at the top, and
// the pages of its seven tabs with their grids, filters and chart areas.

#include "base/controls.h"
#include "base/procedures.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "planner/planner.h"
#include "summary/frmDailySummary.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The window's fixed size in twips; buildFrame turns both into pixels at its end and fixes the
// window to them.
constexpr int FormWidth = 11880;
constexpr int FormHeight = 8595;

// Labels on the window's own background: a plain 9-point face and white text through the palette.
// adjustSize then fits the label to its caption, so the width given in `at` is not what the label
// keeps.
QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& caption, const ui::Twips& at) {
    QLabel* l = ui::label(parent, name, caption, at);
    QFont f(QStringLiteral("MS Sans Serif"), 9);
    f.setBold(false);
    l->setFont(f);
    QPalette white = l->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(white);
    l->adjustSize();
    return l;
}

// Every date box of the window starts on SelectedDay() with the long day format and a face that is
// not bold. `at` is left out only where a layout places the box, as on the Log Book tab.
edits::DateEdit* dateBox(QWidget* parent, const QString& name, std::optional<ui::Twips> at = {}) {
    auto* d = ui::make<edits::DateEdit>(parent, name, at);
    QFont f = d->font();
    f.setBold(false);
    d->setFont(f);
    d->setDisplayFormat(QStringLiteral("ddd, MMMM d, yyyy"));
    d->setValue(SelectedDay());
    return d;
}

// All nine grids of the window (SS1, SS2, the two nutrition grids, exercise, strength and the
// three wellness grids) are made here, so a change here reaches each of them.
grid::Grid* tableGrid(QWidget* parent, const QString& name, const ui::Twips& at) {
    auto* g = ui::make<grid::Grid>(parent, name, at);
    // The grid's own font, not the window's bold one; where the classic
    // narrow faces are missing a condensed face keeps the designed widths.
    QFont f = g->font();
    f.setBold(false);
    QStringList families = f.families();
    // Appended last, the condensed face is used only when none of the font's own families is
    // found.
    families << QStringLiteral("DejaVu Sans Condensed");
    f.setFamilies(families);
    g->setFont(f);
    g->setDefaultHeaderTexts(false);
    // A text a cell cuts (a long food name, a day value of many decimals)
    // shows whole in its tip.
    g->setCutTextTips();
    return g;
}

// A page of a tab strip: a plain widget named after its strip and caption.
QWidget* page(const QString& strip, const QString& caption) {
    // The page is made without a parent; each caller hands it to a strip's addTab. Spaces leave
    // the name, so "Feel Well" on "tabWellness" gives "tabWellness_FeelWell".
    auto* p = new QWidget;
    p->setObjectName(strip + u'_' + QString(caption).remove(u' '));
    return p;
}

// Only the width is fixed here, from twips. The list is created on the window and gets its place
// later: graphPage moves it onto its page, and buildGraphTab places it itself.
lists::ComboBox* dropDown(QWidget* parent, const QString& name, int widthTwips) {
    auto* c = ui::make<lists::ComboBox>(parent, name);
    c->setFixedWidth(pixels(widthTwips));
    return c;
}

// The Graph sub-tab of an area: its selectors in the left column (and the
// chart type at the right), the chart's range on the top row, the chart and
// the scroll bar that pans it. The trend charts add their detail lists,
// filters and date links (trends/). The wellness sub-tab sits 15 twips lower.
constexpr int GraphChartHeight = 5475;  // what the sub-tab's page leaves under the range rows

// The controls in `lists` were made elsewhere and are moved onto this page. The new date boxes,
// chart and scroll bar are handed back through the reference arguments, so the window's members
// point at them. `dates` and `area` build the names: "Nut" gives txtNutStartDate and lblNutStart,
// and "Nutrition" gives chrtNutrition and HScrollNutrition. `down` lowers the date row, the chart
// and the bar alike.
QWidget* graphPage(const QString& strip, const std::vector<std::pair<QWidget*, ui::Twips>>& lists,
                   edits::DateEdit*& start, edits::DateEdit*& end, chart::Chart*& chart, QScrollBar*& scroll,
                   const QString& area, const QString& dates, int down = 0) {
    QWidget* p = page(strip, QStringLiteral("Graph"));
    // The window's bold face would clip the captions of this crowded page.
    QFont plain(QStringLiteral("Arial"), 9);
    plain.setBold(false);
    p->setFont(plain);
    for (const auto& [w, at] : lists) {
        // Reparent before placing, because ui::place positions the widget inside its new parent.
        w->setParent(p);
        ui::place(w, at);
    }
    QLabel* from = ui::label(p, QStringLiteral("lbl%1Start").arg(dates), QStringLiteral("Start Date"),
                             ui::Twips{3180, 165 + down, 960, 255});
    from->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    start = dateBox(p, QStringLiteral("txt%1StartDate").arg(dates), ui::Twips{4200, 120 + down, 1815, 315});
    // These boxes are 1815 twips wide against 2655 in the frame, so they use the shorter month
    // format.
    start->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    QLabel* to = ui::label(p, QStringLiteral("lbl%1End").arg(dates), QStringLiteral("End Date"),
                           ui::Twips{6165, 165 + down, 900, 255});
    to->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    end = dateBox(p, QStringLiteral("txt%1EndDate").arg(dates), ui::Twips{7140, 120 + down, 1815, 315});
    end->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    chart = ui::make<chart::Chart>(p, QStringLiteral("chrt%1").arg(area), ui::Twips{2160, 960 + down, 8775, GraphChartHeight});
    // The bar starts where the chart ends. With down 15 the chart covers 975 to 6450 twips and the
    // bar starts at 6450.
    scroll = ui::make<QScrollBar>(p, QStringLiteral("HScroll%1").arg(area),
                                  ui::Twips{2160, 960 + down + GraphChartHeight, 8775, 255});
    scroll->setOrientation(Qt::Horizontal);
    return p;
}

// A filter above an area's grid: its label and drop-down list.
lists::ComboBox* filterRow(QWidget* parent, const QString& labelName, const QString& caption, const QString& name,
                           const ui::Twips& label, const ui::Twips& list) {
    // The caption is right-aligned, so it ends against the list placed at `list`.
    QLabel* l = ui::label(parent, labelName, caption, label);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* c = ui::make<lists::ComboBox>(parent, name, list);
    return c;
}

}  // namespace

void frmDailySummary::buildFrame() {
    // The bold face is set on the window before any child exists, so every child inherits it.
    // whiteLabel, dateBox, tableGrid and graphPage then clear or replace it on their own widgets.
    QFont f(QStringLiteral("Arial"), 9, QFont::Bold);
    setFont(f);
    Label1[0] = whiteLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Start Date"), {120, 165, 1000, 255});
    txtStartDate = dateBox(this, QStringLiteral("txtStartDate"), ui::Twips{1200, 120, 2655, 330});
    Label1[1] = whiteLabel(this, QStringLiteral("Label1_1"), QStringLiteral("End Date"), {3960, 165, 900, 255});
    txtEndDate = dateBox(this, QStringLiteral("txtEndDate"), ui::Twips{4920, 120, 2655, 330});
    // The box stays hidden; tdays writes the range's last day into it.
    tmpDate = dateBox(this, QStringLiteral("tmpDate"), ui::Twips{4080, 720, 1500, 330});
    tmpDate->hide();
    cmdFields = ui::button(this, QStringLiteral("cmdFields"), QStringLiteral("Set Fields"), ui::Twips{8040, 98, 1095, 375});
    cmdExport = ui::button(this, QStringLiteral("cmdExport"), QStringLiteral("&Export"), ui::Twips{9360, 98, 1095, 375});
    cmdPrint = ui::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), ui::Twips{10680, 98, 1095, 375});

    TotalsTab = ui::make<tabs::TabStrip>(this, QStringLiteral("TotalsTab"), ui::Twips{120, 600, 11655, 7935});
    // The tabs are added in this order, and their positions follow from it.
    TotalsTab->addTab(QStringLiteral("Summary"), buildSummaryTab());
    TotalsTab->addTab(QStringLiteral("Nutrition"), buildNutritionTab());
    TotalsTab->addTab(QStringLiteral("Exercise"), buildExerciseTab());
    TotalsTab->addTab(QStringLiteral("Strength"), buildStrengthTab());
    TotalsTab->addTab(QStringLiteral("Wellness"), buildWellnessTab());
    TotalsTab->addTab(QStringLiteral("Graph"), buildGraphTab());
    TotalsTab->addTab(QStringLiteral("Log Book"), buildLogBookTab());
    TotalsTab->setSelectedTab(1);
    setFixedSize(pixels(FormWidth), pixels(FormHeight));
}

QWidget* frmDailySummary::buildSummaryTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Summary"));
    // This page keeps the name "TotalsTab2" and not the "TotalsTab_Summary" that page() gave it.
    p->setObjectName(QStringLiteral("TotalsTab2"));
    SS1 = tableGrid(p, QStringLiteral("SS1"), {120, 120, 11415, 5775});
    SS1->setColHeaderRows(2);
    // showRange overwrites this caption with the range's dates each time the tables fill.
    lblDateRange = ui::label(p, QStringLiteral("lblDateRange"), QStringLiteral("Date Range"), ui::Twips{360, 5955, 11055, 255});
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8.25);
    small.setBold(false);
    lblDateRange->setFont(small);
    SS2 = tableGrid(p, QStringLiteral("SS2"), {360, 6225, 11055, 1215});
    SS2->setColHeaderRows(2);
    return p;
}

QWidget* frmDailySummary::buildNutritionTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Nutrition"));
    tabNutrition = ui::make<tabs::TabStrip>(p, QStringLiteral("tabNutrition"), ui::Twips{120, 120, 11295, 7260});
    // The two sub-pages differ only in names: each ternary picks the label's name, the grid's name
    // and the member that receives the grid.
    for (const QString& caption : {QStringLiteral("Nutrition"), QStringLiteral("Nutrients")}) {
        QWidget* sub = page(QStringLiteral("tabNutrition"), caption);
        ui::label(sub, caption == u"Nutrition" ? QStringLiteral("Label6_0") : QStringLiteral("Label6_1"),
                  QStringLiteral("Meal"), ui::Twips{495, 165, 1095, 255});
        grid::Grid* g = tableGrid(sub, caption == u"Nutrition" ? QStringLiteral("SSNutrition")
                                                              : QStringLiteral("SSNutrients"),
                                  {120, 540, 10815, 6225});
        (caption == u"Nutrition" ? SSNutrition : SSNutrients) = g;
        tabNutrition->addTab(caption, sub);
    }
    // These three lists start on the window; graphPage then moves them onto the Graph sub-tab.
    cboMealName = dropDown(this, QStringLiteral("cboMealName"), 1935);
    cboNutritionGraph = dropDown(this, QStringLiteral("cboNutritionGraph"), 1935);
    cboNutritionChartType = dropDown(this, QStringLiteral("cboNutritionChartType"), 1815);
    tabNutrition->addTab(QStringLiteral("Graph"),
                         graphPage(QStringLiteral("tabNutrition"),
                                   {{cboMealName, {120, 120, 1935, 315}}, {cboNutritionGraph, {120, 480, 1935, 315}},
                                    {cboNutritionChartType, {9180, 120, 1815, 315}}},
                                   txtNutStartDate, txtNutEndDate, chrtNutrition, HScrollNutrition,
                                   QStringLiteral("Nutrition"), QStringLiteral("Nut")));
    // One meal filter over the Nutrition and Nutrients sub-tabs.
    cboNutrition = ui::make<lists::ComboBox>(tabNutrition, QStringLiteral("cboNutrition"));
    // Pages start below the tab bar, so the list is lowered by the bar's height plus 120 twips.
    // That puts it on the pages' Meal row, just right of the labels, which end at 495 + 1095 =
    // 1590 twips.
    const int bar = tabNutrition->tabBar()->sizeHint().height();
    cboNutrition->setGeometry(pixels(1680), bar + pixels(120), pixels(2415), cboNutrition->sizeHint().height());
    // raise keeps the list above the pages, which were added to the strip after it.
    cboNutrition->raise();
    return p;
}

QWidget* frmDailySummary::buildExerciseTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Exercise"));
    tabExercise = ui::make<tabs::TabStrip>(p, QStringLiteral("tabExercise"), ui::Twips{120, 120, 11295, 7260});
    QWidget* sub = page(QStringLiteral("tabExercise"), QStringLiteral("Exercise"));
    // LoadTotals filters on this list's text only when an entry after the first is chosen
    // (listIndex above 0).
    cboExerciseSports = filterRow(sub, QStringLiteral("lblExercise"), QStringLiteral("Exercise"),
                                  QStringLiteral("cboExerciseSports"), {120, 165, 1200, 255}, {1440, 120, 3615, 315});
    SSExercise = tableGrid(sub, QStringLiteral("SSExercise"), {120, 540, 10815, 6225});
    tabExercise->addTab(QStringLiteral("Exercise"), sub);
    cboExercise = dropDown(this, QStringLiteral("cboExercise"), 1935);
    // Unlike the other controls passed to graphPage, the detail list is a tall box (2205 twips),
    // with the speed unit list beside it.
    lstExerciseDetail = ui::make<lists::ListBox>(this, QStringLiteral("lstExerciseDetail"));
    cboSpeedUnitExercise = dropDown(this, QStringLiteral("cboSpeedUnitExercise"), 1095);
    cboExerciseChartType = dropDown(this, QStringLiteral("cboExerciseChartType"), 1755);
    tabExercise->addTab(QStringLiteral("Graph"),
                        graphPage(QStringLiteral("tabExercise"),
                                  {{cboExercise, {120, 120, 1935, 315}}, {lstExerciseDetail, {120, 480, 1935, 2205}},
                                   {cboSpeedUnitExercise, {2160, 480, 1095, 315}},
                                   {cboExerciseChartType, {9180, 120, 1815, 315}}},
                                  txtExeStartDate, txtExeEndDate, chrtExercise, HScrollExercise, QStringLiteral("Exercise"), QStringLiteral("Exe")));
    return p;
}

QWidget* frmDailySummary::buildStrengthTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Strength"));
    tabStrength = ui::make<tabs::TabStrip>(p, QStringLiteral("tabStrength"), ui::Twips{120, 120, 11295, 7260});
    QWidget* sub = page(QStringLiteral("tabStrength"), QStringLiteral("Strength"));
    cboStrength = filterRow(sub, QStringLiteral("lblWorkouts"), QStringLiteral("Workouts"), QStringLiteral("cboStrength"),
                            {120, 165, 1200, 255}, {1440, 120, 3615, 315});
    SSStrength = tableGrid(sub, QStringLiteral("SSStrength"), {120, 540, 10815, 6225});
    tabStrength->addTab(QStringLiteral("Strength"), sub);
    cboWorkoutName = dropDown(this, QStringLiteral("cboWorkoutName"), 1935);
    cboStrengthGraph = dropDown(this, QStringLiteral("cboStrengthGraph"), 1935);
    cboStrengthChartType = dropDown(this, QStringLiteral("cboStrengthChartType"), 1755);
    tabStrength->addTab(QStringLiteral("Graph"),
                        graphPage(QStringLiteral("tabStrength"),
                                  {{cboWorkoutName, {120, 120, 1935, 315}}, {cboStrengthGraph, {120, 480, 1935, 315}},
                                   {cboStrengthChartType, {9180, 120, 1815, 315}}},
                                  txtStrStartDate, txtStrEndDate, chrtStrength, HScrollStrength, QStringLiteral("Strength"), QStringLiteral("Str")));
    return p;
}

QWidget* frmDailySummary::buildWellnessTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Wellness"));
    tabWellness = ui::make<tabs::TabStrip>(p, QStringLiteral("tabWellness"), ui::Twips{120, 120, 11295, 7260});
    // Feel Well: the two answer filters above the journal days.
    QWidget* feel = page(QStringLiteral("tabWellness"), QStringLiteral("Feel Well"));
    // One entry per answer frame: `options` is the member array the loop fills, and `left` is the
    // frame's x position in twips.
    struct Answers {
        const char* caption;
        const char* name;
        QRadioButton** options;
        int left;
    };
    for (const Answers& a : {Answers{"Feel Well", "optFeelWell", optFeelWell, 120},
                             Answers{"Accomplish Goals?", "optAccomp", optAccomp, 3840}}) {
        // mid(3) removes "opt", so the frames are named fraFeelWell and fraAccomp.
        QGroupBox* box = ui::frame(feel, QStringLiteral("fra%1").arg(QString::fromLatin1(a.name).mid(3)),
                                   QString::fromLatin1(a.caption), ui::Twips{a.left, 60, 3600, 555});
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(6, 0, 6, 0);
        const char* captions[3] = {"Yes", "No", "Show All"};
        for (int i = 0; i < 3; ++i) {
            // The options are named e.g. optFeelWell_0 to optFeelWell_2. The index in each array
            // follows the order of the captions.
            a.options[i] = ui::option(box, QStringLiteral("%1_%2").arg(QString::fromLatin1(a.name)).arg(i),
                                      QString::fromLatin1(captions[i]));
            row->addWidget(a.options[i]);
        }
        // "Show All" starts checked, so neither answer narrows the journal days at first.
        a.options[2]->setChecked(true);
    }
    // The frames end at 60 + 555 = 615 twips, so this grid starts at 700. It is 6065 tall to end
    // at 6765, where the grids of the other sub-tabs end (540 + 6225).
    SSWellness[0] = tableGrid(feel, QStringLiteral("SSWellness_0"), {120, 700, 10815, 6065});
    tabWellness->addTab(QStringLiteral("Feel Well"), feel);
    // i = 1 makes the Readings page (cboReadings, SSWellness_1) and i = 2 the Medication page. The
    // grid index follows the sub-tab.
    for (int i = 1; i <= 2; ++i) {
        const QString caption = i == 1 ? QStringLiteral("Readings") : QStringLiteral("Medication");
        QWidget* sub = page(QStringLiteral("tabWellness"), caption);
        lists::ComboBox* c = filterRow(sub, QStringLiteral("lbl%1").arg(caption), caption,
                                       QStringLiteral("cbo%1").arg(caption), {120, 165, 1200, 255}, {1440, 120, 3615, 315});
        (i == 1 ? cboReadings : cboMedication) = c;
        SSWellness[i] = tableGrid(sub, QStringLiteral("SSWellness_%1").arg(i), {120, 540, 10815, 6225});
        tabWellness->addTab(caption, sub);
    }
    cboWellness = dropDown(this, QStringLiteral("cboWellness"), 1935);
    cboWellnessGraph = dropDown(this, QStringLiteral("cboWellnessGraph"), 1935);
    cboWellnessChartType = dropDown(this, QStringLiteral("cboWellnessChartType"), 1755);
    tabWellness->addTab(QStringLiteral("Graph"),
                        graphPage(QStringLiteral("tabWellness"),
                                  {{cboWellness, {120, 135, 1935, 315}}, {cboWellnessGraph, {120, 495, 1935, 315}},
                                   {cboWellnessChartType, {9180, 135, 1815, 315}}},
                                  txtWelStartDate, txtWelEndDate, chrtWellness, HScrollWellness, QStringLiteral("Wellness"),
                                  QStringLiteral("Wel"), 15));
    return p;
}

QWidget* frmDailySummary::buildGraphTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Graph"));
    ui::label(p, QStringLiteral("lblGraphChartType"), QStringLiteral("Chart Type"), ui::Twips{8520, 165, 1140, 255})
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboGraphChartType = dropDown(p, QStringLiteral("cboGraphChartType"), 1815);
    // dropDown only set the width; the list is placed here, with no graphPage to place it.
    ui::place(cboGraphChartType, {9720, 120, 1815, 315});
    // A two-by-two array of charts: the array's index 0 to 3 names Chart1 to Chart4, filled left
    // to right and then top to bottom.
    const ui::Twips places[4] = {{120, 600, 5655, 3135}, {5880, 600, 5655, 3135}, {120, 4200, 5655, 3135},
                                 {5880, 4200, 5655, 3135}};
    for (int i = 0; i < 4; ++i) Chart[i] = ui::make<chart::Chart>(p, QStringLiteral("Chart%1").arg(i + 1), places[i]);
    return p;
}

QWidget* frmDailySummary::buildLogBookTab() {
    // The list of days down the left; the range boxes over the page on the right.
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Log Book"));
    // Unlike the other tabs, this page is placed by layouts, so its parts follow the page's size
    // instead of fixed twips.
    auto* row = new QHBoxLayout(p);
    row->setContentsMargins(pixels(120), pixels(120), pixels(120), pixels(90));
    LogBookList = ui::make<QWidget>(p, QStringLiteral("LogBookList"));
    // The list of days keeps a fixed 2025-twip width, and the right column takes the rest of the
    // width through its stretch of 1.
    LogBookList->setFixedWidth(pixels(2025));
    row->addWidget(LogBookList);
    auto* right = new QVBoxLayout;
    auto* dates = new QHBoxLayout;
    // A fixed 1680-twip gap before the Start Date label.
    dates->addSpacing(pixels(3960 - 2280));
    dates->addWidget(ui::label(p, QStringLiteral("lblLogStart"), QStringLiteral("Start Date")));
    // No position is passed: the row's layout places the box. It still starts on SelectedDay()
    // like every dateBox.
    txtLogStartDate = dateBox(p, QStringLiteral("txtLogStartDate"));
    dates->addWidget(txtLogStartDate);
    dates->addSpacing(pixels(150));
    dates->addWidget(ui::label(p, QStringLiteral("lblLogEnd"), QStringLiteral("End Date")));
    txtLogEndDate = dateBox(p, QStringLiteral("txtLogEndDate"));
    dates->addWidget(txtLogEndDate);
    // The stretch keeps the labels and boxes together at the left of the row.
    dates->addStretch(1);
    right->addLayout(dates);
    LogBook = ui::make<QWidget>(p, QStringLiteral("LogBook"));
    // Stretch 1 gives the page area all the height left under the date row.
    right->addWidget(LogBook, 1);
    row->addLayout(right, 1);
    return p;
}
