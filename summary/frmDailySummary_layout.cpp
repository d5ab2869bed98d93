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
#include "planner/calendardate.h"
#include "summary/frmDailySummary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int FormWidth = 11880;
constexpr int FormHeight = 8595;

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

edits::DateEdit* dateBox(QWidget* parent, const QString& name, std::optional<ui::Twips> at = {}) {
    auto* d = ui::make<edits::DateEdit>(parent, name, at);
    QFont f = d->font();
    f.setBold(false);
    d->setFont(f);
    d->setDisplayFormat(QStringLiteral("ddd, MMMM d, yyyy"));
    d->setValue(SelectedDay());
    return d;
}

grid::Grid* tableGrid(QWidget* parent, const QString& name, const ui::Twips& at) {
    auto* g = ui::make<grid::Grid>(parent, name, at);
    // The grid's own font, not the window's bold one; where the classic
    // narrow faces are missing a condensed face keeps the designed widths.
    QFont f = g->font();
    f.setBold(false);
    QStringList families = f.families();
    families << QStringLiteral("DejaVu Sans Condensed");
    f.setFamilies(families);
    g->setFont(f);
    g->setDefaultHeaderTexts(false);
    return g;
}

// A page of a tab strip: a plain widget named after its strip and caption.
QWidget* page(const QString& strip, const QString& caption) {
    auto* p = new QWidget;
    p->setObjectName(strip + u'_' + QString(caption).remove(u' '));
    return p;
}

lists::ComboBox* dropDown(QWidget* parent, const QString& name, int widthTwips) {
    auto* c = ui::make<lists::ComboBox>(parent, name);
    c->setFixedWidth(pixels(widthTwips));
    return c;
}

// The Graph sub-tab of an area: its lists in a row, the chart's range, the
// chart and the scroll bar that pans it.
QWidget* graphPage(const QString& strip, const std::vector<QWidget*>& lists, edits::DateEdit*& start,
                   edits::DateEdit*& end, chart::Chart*& chart, QScrollBar*& scroll, const QString& area,
                   const QString& dates) {
    QWidget* p = page(strip, QStringLiteral("Graph"));
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(pixels(120), pixels(90), pixels(120), pixels(90));
    auto* top = new QHBoxLayout;
    for (QWidget* w : lists) {
        w->setParent(p);
        top->addWidget(w);
    }
    top->addStretch(1);
    v->addLayout(top);
    auto* range = new QHBoxLayout;
    range->addWidget(ui::label(p, QStringLiteral("lbl%1Start").arg(dates), QStringLiteral("Start Date")));
    start = dateBox(p, QStringLiteral("txt%1StartDate").arg(dates));
    range->addWidget(start);
    range->addWidget(ui::label(p, QStringLiteral("lbl%1End").arg(dates), QStringLiteral("End Date")));
    end = dateBox(p, QStringLiteral("txt%1EndDate").arg(dates));
    range->addWidget(end);
    range->addStretch(1);
    v->addLayout(range);
    chart = ui::make<chart::Chart>(p, QStringLiteral("chrt%1").arg(area));
    v->addWidget(chart, 1);
    scroll = ui::make<QScrollBar>(p, QStringLiteral("HScroll%1").arg(area));
    scroll->setOrientation(Qt::Horizontal);
    v->addWidget(scroll);
    return p;
}

// A filter above an area's grid: its label and drop-down list.
lists::ComboBox* filterRow(QWidget* parent, const QString& labelName, const QString& caption, const QString& name,
                           const ui::Twips& label, const ui::Twips& list) {
    QLabel* l = ui::label(parent, labelName, caption, label);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* c = ui::make<lists::ComboBox>(parent, name, list);
    return c;
}

}  // namespace

void frmDailySummary::buildFrame() {
    QFont f(QStringLiteral("Arial"), 9, QFont::Bold);
    setFont(f);
    Label1[0] = whiteLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Start Date"), {120, 165, 1000, 255});
    txtStartDate = dateBox(this, QStringLiteral("txtStartDate"), ui::Twips{1200, 120, 2655, 330});
    Label1[1] = whiteLabel(this, QStringLiteral("Label1_1"), QStringLiteral("End Date"), {3960, 165, 900, 255});
    txtEndDate = dateBox(this, QStringLiteral("txtEndDate"), ui::Twips{4920, 120, 2655, 330});
    tmpDate = dateBox(this, QStringLiteral("tmpDate"), ui::Twips{4080, 720, 1500, 330});
    tmpDate->hide();
    cmdFields = ui::button(this, QStringLiteral("cmdFields"), QStringLiteral("Set Fields"), ui::Twips{8040, 98, 1095, 375});
    cmdExport = ui::button(this, QStringLiteral("cmdExport"), QStringLiteral("&Export"), ui::Twips{9360, 98, 1095, 375});
    cmdPrint = ui::button(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), ui::Twips{10680, 98, 1095, 375});

    TotalsTab = ui::make<tabs::TabStrip>(this, QStringLiteral("TotalsTab"), ui::Twips{120, 600, 11655, 7935});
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
    p->setObjectName(QStringLiteral("TotalsTab2"));
    SS1 = tableGrid(p, QStringLiteral("SS1"), {120, 120, 11415, 5775});
    SS1->setColHeaderRows(2);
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
    cboMealName = dropDown(this, QStringLiteral("cboMealName"), 1935);
    cboNutritionGraph = dropDown(this, QStringLiteral("cboNutritionGraph"), 1935);
    cboNutritionChartType = dropDown(this, QStringLiteral("cboNutritionChartType"), 1815);
    tabNutrition->addTab(QStringLiteral("Graph"),
                         graphPage(QStringLiteral("tabNutrition"), {cboMealName, cboNutritionGraph, cboNutritionChartType},
                                   txtNutStartDate, txtNutEndDate, chrtNutrition, HScrollNutrition,
                                   QStringLiteral("Nutrition"), QStringLiteral("Nut")));
    // One meal filter over the Nutrition and Nutrients sub-tabs.
    cboNutrition = ui::make<lists::ComboBox>(tabNutrition, QStringLiteral("cboNutrition"));
    const int bar = tabNutrition->tabBar()->sizeHint().height();
    cboNutrition->setGeometry(pixels(1680), bar + pixels(120), pixels(2415), cboNutrition->sizeHint().height());
    cboNutrition->raise();
    return p;
}

QWidget* frmDailySummary::buildExerciseTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Exercise"));
    tabExercise = ui::make<tabs::TabStrip>(p, QStringLiteral("tabExercise"), ui::Twips{120, 120, 11295, 7260});
    QWidget* sub = page(QStringLiteral("tabExercise"), QStringLiteral("Exercise"));
    cboExerciseSports = filterRow(sub, QStringLiteral("lblExercise"), QStringLiteral("Exercise"),
                                  QStringLiteral("cboExerciseSports"), {120, 165, 1200, 255}, {1440, 120, 3615, 315});
    SSExercise = tableGrid(sub, QStringLiteral("SSExercise"), {120, 540, 10815, 6225});
    tabExercise->addTab(QStringLiteral("Exercise"), sub);
    cboExercise = dropDown(this, QStringLiteral("cboExercise"), 2415);
    lstExerciseDetail = ui::make<lists::ListBox>(this, QStringLiteral("lstExerciseDetail"));
    lstExerciseDetail->setFixedSize(pixels(2415), pixels(1095));
    cboSpeedUnitExercise = dropDown(this, QStringLiteral("cboSpeedUnitExercise"), 1215);
    cboExerciseChartType = dropDown(this, QStringLiteral("cboExerciseChartType"), 1215);
    tabExercise->addTab(QStringLiteral("Graph"),
                        graphPage(QStringLiteral("tabExercise"),
                                  {cboExercise, lstExerciseDetail, cboSpeedUnitExercise, cboExerciseChartType},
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
    cboWorkoutName = dropDown(this, QStringLiteral("cboWorkoutName"), 2415);
    cboStrengthGraph = dropDown(this, QStringLiteral("cboStrengthGraph"), 2415);
    cboStrengthChartType = dropDown(this, QStringLiteral("cboStrengthChartType"), 1215);
    tabStrength->addTab(QStringLiteral("Graph"),
                        graphPage(QStringLiteral("tabStrength"), {cboWorkoutName, cboStrengthGraph, cboStrengthChartType},
                                  txtStrStartDate, txtStrEndDate, chrtStrength, HScrollStrength, QStringLiteral("Strength"), QStringLiteral("Str")));
    return p;
}

QWidget* frmDailySummary::buildWellnessTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Wellness"));
    tabWellness = ui::make<tabs::TabStrip>(p, QStringLiteral("tabWellness"), ui::Twips{120, 120, 11295, 7260});
    // Feel Well: the two answer filters above the journal days.
    QWidget* feel = page(QStringLiteral("tabWellness"), QStringLiteral("Feel Well"));
    struct Answers {
        const char* caption;
        const char* name;
        QRadioButton** options;
        int left;
    };
    for (const Answers& a : {Answers{"Feel Well", "optFeelWell", optFeelWell, 120},
                             Answers{"Accomplish Goals?", "optAccomp", optAccomp, 3840}}) {
        QGroupBox* box = ui::frame(feel, QStringLiteral("fra%1").arg(QString::fromLatin1(a.name).mid(3)),
                                   QString::fromLatin1(a.caption), ui::Twips{a.left, 60, 3600, 555});
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(6, 0, 6, 0);
        const char* captions[3] = {"Yes", "No", "Show All"};
        for (int i = 0; i < 3; ++i) {
            a.options[i] = ui::option(box, QStringLiteral("%1_%2").arg(QString::fromLatin1(a.name)).arg(i),
                                      QString::fromLatin1(captions[i]));
            row->addWidget(a.options[i]);
        }
        a.options[2]->setChecked(true);
    }
    SSWellness[0] = tableGrid(feel, QStringLiteral("SSWellness_0"), {120, 700, 10815, 6065});
    tabWellness->addTab(QStringLiteral("Feel Well"), feel);
    for (int i = 1; i <= 2; ++i) {
        const QString caption = i == 1 ? QStringLiteral("Readings") : QStringLiteral("Medication");
        QWidget* sub = page(QStringLiteral("tabWellness"), caption);
        lists::ComboBox* c = filterRow(sub, QStringLiteral("lbl%1").arg(caption), caption,
                                       QStringLiteral("cbo%1").arg(caption), {120, 165, 1200, 255}, {1440, 120, 3615, 315});
        (i == 1 ? cboReadings : cboMedication) = c;
        SSWellness[i] = tableGrid(sub, QStringLiteral("SSWellness_%1").arg(i), {120, 540, 10815, 6225});
        tabWellness->addTab(caption, sub);
    }
    cboWellness = dropDown(this, QStringLiteral("cboWellness"), 1815);
    cboWellnessGraph = dropDown(this, QStringLiteral("cboWellnessGraph"), 2415);
    cboWellnessChartType = dropDown(this, QStringLiteral("cboWellnessChartType"), 1215);
    tabWellness->addTab(QStringLiteral("Graph"),
                        graphPage(QStringLiteral("tabWellness"), {cboWellness, cboWellnessGraph, cboWellnessChartType},
                                  txtWelStartDate, txtWelEndDate, chrtWellness, HScrollWellness, QStringLiteral("Wellness"), QStringLiteral("Wel")));
    return p;
}

QWidget* frmDailySummary::buildGraphTab() {
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Graph"));
    auto* g = new QGridLayout(p);
    g->setContentsMargins(pixels(120), pixels(90), pixels(120), pixels(90));
    auto* top = new QHBoxLayout;
    top->addWidget(ui::label(p, QStringLiteral("lblGraphChartType"), QStringLiteral("Chart Type")));
    cboGraphChartType = dropDown(p, QStringLiteral("cboGraphChartType"), 1215);
    top->addWidget(cboGraphChartType);
    top->addStretch(1);
    g->addLayout(top, 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i) {
        Chart[i] = ui::make<chart::Chart>(p, QStringLiteral("Chart%1").arg(i + 1));
        g->addWidget(Chart[i], 1 + i / 2, i % 2);
    }
    g->setRowStretch(1, 1);
    g->setRowStretch(2, 1);
    return p;
}

QWidget* frmDailySummary::buildLogBookTab() {
    // The list of days down the left; the range boxes over the page on the right.
    QWidget* p = page(QStringLiteral("TotalsTab"), QStringLiteral("Log Book"));
    auto* row = new QHBoxLayout(p);
    row->setContentsMargins(pixels(120), pixels(120), pixels(120), pixels(90));
    LogBookList = ui::make<QWidget>(p, QStringLiteral("LogBookList"));
    LogBookList->setFixedWidth(pixels(2025));
    row->addWidget(LogBookList);
    auto* right = new QVBoxLayout;
    auto* dates = new QHBoxLayout;
    dates->addSpacing(pixels(3960 - 2280));
    dates->addWidget(ui::label(p, QStringLiteral("lblLogStart"), QStringLiteral("Start Date")));
    txtLogStartDate = dateBox(p, QStringLiteral("txtLogStartDate"));
    dates->addWidget(txtLogStartDate);
    dates->addSpacing(pixels(150));
    dates->addWidget(ui::label(p, QStringLiteral("lblLogEnd"), QStringLiteral("End Date")));
    txtLogEndDate = dateBox(p, QStringLiteral("txtLogEndDate"));
    dates->addWidget(txtLogEndDate);
    dates->addStretch(1);
    right->addLayout(dates);
    LogBook = ui::make<QWidget>(p, QStringLiteral("LogBook"));
    right->addWidget(LogBook, 1);
    row->addLayout(right, 1);
    return p;
}
