// The trend charts' frame: their controls on the Graph tabs, the chart
// set-up with value tips and scroll bars, the chart types, the twins on the
// main Graph tab, the tab clicks and the chart date ranges with their links.

#include "trends/trendcharts.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/procedures.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <limits>

namespace trends {

namespace {

// Indexed by area in the order of the Nutrition to Wellness constants. The names build control
// names such as chrtStrength, HScrollStrength and cboStrengthChartType.
const char* const AreaNames[4] = {"Nutrition", "Exercise", "Strength", "Wellness"};
// Short names build the date boxes' names, such as txtStrStartDate, and the names of the link
// labels and check boxes.
const char* const Short[4] = {"Nut", "Exe", "Str", "Wel"};
// The Graph sub-tab of each area strip.
const int GraphTab[4] = {3, 2, 2, 4};
// The TotalsTab page of each area, used when a twin chart is clicked.
const int MainTab[4] = {2, 3, 4, 5};

// Built anew for each call and used both to prepare and to show tips, so the two always agree.
chart::TipStyle tipStyle() {
    chart::TipStyle s;
    s.fontSize = 10;
    s.offset = 10;
    s.anchorCode = 2;
    s.decimals = 4;
    s.batched = true;
    s.countdown = chart::TipStyle::Countdown::RestartOnHit;
    return s;
}

// Finds a control of the dialog by object name. A missing one throws with its name instead of
// leaving a null pointer.
template <class T>
T* named(QWidget* in, const QString& name) {
    T* found = in->findChild<T*>(name);
    if (!found) throw std::runtime_error("The daily summary has no control " + name.toStdString());
    return found;
}

}  // namespace

void connectTrendCharts(summary::SummaryWindows& windows) {
    // The controller is parented to the summary dialog, which owns and deletes it; nothing else
    // keeps the pointer.
    windows.charts.connect = [](summary::SummaryWindow& w) { new TrendCharts(w); };
    windows.charts.layout = [](summary::SummaryWindow& w) {
        // Finds the controller by object name. Before connect has run there is none, and nothing
        // is drawn.
        if (TrendCharts* t = TrendCharts::of(w)) t->prepareAndPlot();
    };
}

TrendCharts::TrendCharts(summary::SummaryWindow& window) : QObject(window.summaryDialog()), w_(window) {
    // Named before anything else so of() can find it. The controls must exist before the handlers
    // are connected to them.
    setObjectName(QStringLiteral("TrendCharts"));
    buildControls();
    connectHandlers();
}

TrendCharts* TrendCharts::of(summary::SummaryWindow& window) {
    // Searches the dialog's children by object name, giving null when no controller was made.
    return window.summaryDialog()->findChild<TrendCharts*>(QStringLiteral("TrendCharts"));
}

// Runs one step and shows any std::exception as a failure without passing it on, so the caller
// goes on after a failed step.
void TrendCharts::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
}

// The filling flag lives in the summary window, so these handlers and the window's own combo code
// share one flag.
bool TrendCharts::filling() const { return w_.fillingCombos(); }
void TrendCharts::setFilling(bool on) { w_.setFillingCombos(on); }
// True while combos fill or the form loads; the area handlers skip their redraws then.
bool TrendCharts::quiet() const { return w_.fillingCombos() || w_.formLoading(); }

// The area's start and end boxes as they read now.
Range TrendCharts::range(int area) const { return {startBox[area]->value(), endBox[area]->value()}; }

// ---------------------------------------------------------------- controls

void TrendCharts::buildControls() {
    QDialog* f = w_.summaryDialog();
    TotalsTab = named<tabs::TabStrip>(f, QStringLiteral("TotalsTab"));
    tabNutrition = named<tabs::TabStrip>(f, QStringLiteral("tabNutrition"));
    tabExercise = named<tabs::TabStrip>(f, QStringLiteral("tabExercise"));
    tabStrength = named<tabs::TabStrip>(f, QStringLiteral("tabStrength"));
    tabWellness = named<tabs::TabStrip>(f, QStringLiteral("tabWellness"));
    cboNutrition = named<lists::ComboBox>(f, QStringLiteral("cboNutrition"));
    cboGraphChartType = named<lists::ComboBox>(f, QStringLiteral("cboGraphChartType"));
    QWidget* graphTab = named<QWidget>(f, QStringLiteral("TotalsTab_Graph"));
    const char* const strips[4] = {"tabNutrition", "tabExercise", "tabStrength", "tabWellness"};
    // Places for the four area headings on the main Graph tab, with their texts below in area
    // order.
    const ui::Twips headings[4] = {{120, 240, 720, 240}, {5880, 240, 780, 240}, {120, 3840, 615, 240}, {5880, 3840, 840, 240}};
    const char* const headingTexts[4] = {"Nutrition", "Exercise", "Strenth", "Wellness"};
    // Each pass finds the area's chart, twin, scroll bar, chart type combo and date boxes, then
    // adds its heading, date links and tip timer.
    for (int a = 0; a < 4; ++a) {
        const QString area = QString::fromLatin1(AreaNames[a]);
        const QString s = QString::fromLatin1(Short[a]);
        chrt[a] = named<chart::Chart>(f, QStringLiteral("chrt") + area);
        Chart[a] = named<chart::Chart>(f, QStringLiteral("Chart%1").arg(a + 1));
        HScroll[a] = named<QScrollBar>(f, QStringLiteral("HScroll") + area);
        cboChartType[a] = named<lists::ComboBox>(f, QStringLiteral("cbo%1ChartType").arg(area));
        startBox[a] = named<edits::DateEdit>(f, QStringLiteral("txt%1StartDate").arg(s));
        endBox[a] = named<edits::DateEdit>(f, QStringLiteral("txt%1EndDate").arg(s));
        Label1[a] = ui::label(graphTab, QStringLiteral("Label1_%1").arg(10 + a), QString::fromLatin1(headingTexts[a]),
                              headings[a]);
        // The headings use MS Sans Serif at 9.75 points and are sized to their text.
        QFont heading(QStringLiteral("MS Sans Serif"));
        heading.setPointSizeF(9.75);
        Label1[a]->setFont(heading);
        Label1[a]->adjustSize();
        // The links under the range, to the other three areas in their order.
        QWidget* page = named<QWidget>(f, QString::fromLatin1(strips[a]) + QStringLiteral("_Graph"));
        // The Wellness page's link row sits 15 twips lower.
        const int down = a == Wellness ? 15 : 0;
        ui::label(page, QStringLiteral("lbl%1Links").arg(s), QStringLiteral("Also change date in:"),
                  ui::Twips{2880, 630 + down, 2600, 255})
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // k counts only the other areas, so dateLink[a][0] to [2] hold them in area order. For
        // Strength that is Nutrition, Exercise, Wellness, and the first Twips value grows by 1140
        // per box from 5580.
        int k = 0;
        for (int other = 0; other < 4; ++other) {
            if (other == a) continue;
            // Each box is named from both short names, such as chkStrNut, and captioned with the
            // other area's name.
            dateLink[a][k] = ui::checkBox(page, QStringLiteral("chk%1%2").arg(s, QString::fromLatin1(Short[other])),
                                          QString::fromLatin1(AreaNames[other]),
                                          ui::Twips{5580 + 1140 * k, 600 + down, 1095, 255});
            ++k;
        }
        // One timer per area, set to two seconds, hides the tips of both its charts when it fires.
        Timer1[a] = new QTimer(this);
        Timer1[a]->setObjectName(QStringLiteral("Timer1_%1").arg(a));
        Timer1[a]->setInterval(2000);
    }

    // A filter column under the measure: options, two limit boxes with their
    // captions and unit words, Refresh and Set max/min Values.
    struct Filter {
        // Pointers into the member arrays that the column fills: two options, four labels and two
        // boxes.
        QRadioButton** options;
        QLabel** labels;
        QLineEdit** boxes;
        QPushButton** refresh;
        QPushButton** restore;
    };
    // Builds one filter column on a page, moved down by down twips, and stores its widgets through
    // out.
    auto filterColumn = [](QWidget* page, const QString& opt, const QString& label, const QString& box,
                           const QString& refreshName, const QString& restoreName, const Filter& out, int down) {
        out.options[0] = ui::option(page, opt + QStringLiteral("_0"), QStringLiteral("Show All"), ui::Twips{120, 900 + down, 1935, 255});
        out.options[1] = ui::option(page, opt + QStringLiteral("_1"), QStringLiteral("Use Filter"), ui::Twips{120, 1200 + down, 1935, 255});
        // "Show All" starts chosen.
        out.options[0]->setChecked(true);
        // Captions 0 and 2 name the limits, and 1 and 3 are unit words. The water words stay for
        // nutrition and are replaced by the strength and wellness handlers.
        const char* const captions[4] = {"More than or equal to:", "cups of water", "Less than or equal to:", "cups of water"};
        const ui::Twips places[4] = {{120, 1530, 1935, 195}, {1080, 1815, 1080, 195}, {120, 2130, 1935, 195}, {1080, 2415, 1080, 195}};
        for (int i = 0; i < 4; ++i) {
            ui::Twips at = places[i];
            at.top += down;
            out.labels[i] = ui::label(page, QStringLiteral("%1_%2").arg(label).arg(i), QString::fromLatin1(captions[i]), at);
            QFont small = out.labels[i]->font();
            small.setBold(false);
            small.setPointSizeF(8);
            out.labels[i]->setFont(small);
        }
        // The two limit boxes sit at 1740 and 2340 twips down, with Refresh at 2700 and Set
        // max/min Values at 3180 below them.
        for (int i = 0; i < 2; ++i)
            out.boxes[i] = ui::textBox(page, QStringLiteral("%1_%2").arg(box).arg(i), 0, ui::Twips{120, 1740 + 600 * i + down, 855, 285});
        *out.refresh = ui::button(page, refreshName, QStringLiteral("Refresh"), ui::Twips{120, 2700 + down, 1935, 375});
        *out.restore = ui::button(page, restoreName, QStringLiteral("Set max/min Values"), ui::Twips{120, 3180 + down, 1935, 375});
    };

    QWidget* nut = named<QWidget>(f, QStringLiteral("tabNutrition_Graph"));
    cboMealName = named<lists::ComboBox>(f, QStringLiteral("cboMealName"));
    cboNutritionGraph = named<lists::ComboBox>(f, QStringLiteral("cboNutritionGraph"));
    lstNutritionDetail = ui::make<lists::ListBox>(nut, QStringLiteral("lstNutritionDetail"), ui::Twips{120, 840, 1935, 2205});
    // Nutrition's column sits at the designed height, 0 down.
    filterColumn(nut, QStringLiteral("optNut"), QStringLiteral("Label11"), QStringLiteral("txtWater"),
                 QStringLiteral("cmdNutRefresh"), QStringLiteral("cmdNutRestore"),
                 {optNut, Label11, txtWater, &cmdNutRefresh, &cmdNutRestore}, 0);

    cboExercise = named<lists::ComboBox>(f, QStringLiteral("cboExercise"));
    lstExerciseDetail = named<lists::ListBox>(f, QStringLiteral("lstExerciseDetail"));
    cboSpeedUnitExercise = named<lists::ComboBox>(f, QStringLiteral("cboSpeedUnitExercise"));

    QWidget* str = named<QWidget>(f, QStringLiteral("tabStrength_Graph"));
    cboWorkoutName = named<lists::ComboBox>(f, QStringLiteral("cboWorkoutName"));
    cboStrengthGraph = named<lists::ComboBox>(f, QStringLiteral("cboStrengthGraph"));
    lstStrengthDetail = ui::make<lists::ListBox>(str, QStringLiteral("lstStrengthDetail"), ui::Twips{120, 840, 1935, 2205});
    filterColumn(str, QStringLiteral("optStr"), QStringLiteral("label14"), QStringLiteral("txtStr"),
                 QStringLiteral("cmdStrRefresh"), QStringLiteral("cmdStrRestore"),
                 {optStr, label14, txtStr, &cmdStrRefresh, &cmdStrRestore}, 0);
    // The duration boxes share the number boxes' places; the strength handler shows one pair at a
    // time.
    for (int i = 0; i < 2; ++i) {
        txtStrTime[i] = ui::make<edits::MaskedEdit>(str, QStringLiteral("txtStrTime_%1").arg(i), ui::Twips{120, 1740 + 600 * i, 855, 285});
        txtStrTime[i]->setMask(QStringLiteral("##:##"));
        txtStrTime[i]->setText(QStringLiteral("0000"));
    }

    QWidget* wel = named<QWidget>(f, QStringLiteral("tabWellness_Graph"));
    cboWellness = named<lists::ComboBox>(f, QStringLiteral("cboWellness"));
    cboWellnessGraph = named<lists::ComboBox>(f, QStringLiteral("cboWellnessGraph"));
    lstWellnessDetail = ui::make<lists::ListBox>(wel, QStringLiteral("lstWellnessDetail"), ui::Twips{120, 855, 1935, 2205});
    filterColumn(wel, QStringLiteral("optWel"), QStringLiteral("Label12"), QStringLiteral("txtWellness"),
                 QStringLiteral("cmdWelRefresh"), QStringLiteral("cmdWelRestore"),
                 {optWel, Label12, txtWellness, &cmdWelRefresh, &cmdWelRestore}, 15);
    for (int i = 0; i < 2; ++i) {
        // The wakeup boxes take the top of the sleep boxes, which are 15 twips down, and are
        // wider.
        txtWellnessTime[i] =
            ui::make<edits::MaskedEdit>(wel, QStringLiteral("txtWellnessTime_%1").arg(i), ui::Twips{120, 1755 + 600 * i, 990, 285});
        txtWellnessTime[i]->setMask(QStringLiteral("##:## *M"));
        txtWellnessTime[i]->setText(QStringLiteral("0000A"));
    }
    // The wellness unit words sit right of the wider time boxes, up to the chart.
    for (int i : {1, 3}) {
        QFont smaller = Label12[i]->font();
        smaller.setPointSizeF(7);
        Label12[i]->setFont(smaller);
        // Each unit word starts 3 pixels right of the time box and ends 2 pixels before
        // pixels(2160). A box ending at pixel 66 puts the word at 69.
        const int left = txtWellnessTime[0]->geometry().right() + 3;
        Label12[i]->setGeometry(left, Label12[i]->y(), pixels(2160) - 2 - left, Label12[i]->height());
    }

    // Designed hidden: the filter columns and the time boxes.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             optNut[0], optNut[1], Label11[0], Label11[1], Label11[2], Label11[3], txtWater[0], txtWater[1], cmdNutRefresh,
             cmdNutRestore, optStr[0], optStr[1], label14[0], label14[1], label14[2], label14[3], txtStr[0], txtStr[1],
             txtStrTime[0], txtStrTime[1], cmdStrRefresh, cmdStrRestore, optWel[0], optWel[1], Label12[0], Label12[1],
             Label12[2], Label12[3], txtWellness[0], txtWellness[1], txtWellnessTime[0], txtWellnessTime[1], cmdWelRefresh,
             cmdWelRestore})
        hidden->hide();

    // The twins draw their area chart's data; a click on one opens its area, so they do not zoom.
    for (int a = 0; a < 4; ++a) {
        Chart[a]->shareDataWith(chrt[a]);
        Chart[a]->setZoomEnabled(false);
    }
}

void TrendCharts::connectHandlers() {
    for (int a = 0; a < 4; ++a) {
        // Each handler gets its area index from the lambda.
        connect(cboChartType[a], &lists::ComboBox::click, this, [this, a] { cboChartType_Click(a); });
        connect(Chart[a], &chart::Chart::clicked, this, [this, a] { Chart_Click(a); });
        // The flag tells dateBox_Change which of the two boxes changed.
        connect(startBox[a], &edits::DateEdit::change, this, [this, a] { dateBox_Change(a, true); });
        connect(endBox[a], &edits::DateEdit::change, this, [this, a] { dateBox_Change(a, false); });
        // Both charts of an area show their tips with the area's one timer.
        for (chart::Chart* c : {chrt[a], Chart[a]}) {
            QTimer* timer = Timer1[a];
            connect(c, &chart::Chart::mouseMoved, this, [c, timer](const QPoint& pos) {
                chart::showTip(c, timer, pos, tipStyle());
            });
        }
        // When the timer fires, the tips of both charts go; only the area chart's call is given
        // the timer.
        connect(Timer1[a], &QTimer::timeout, this, [this, a] {
            chart::hideTip(chrt[a], Timer1[a]);
            chart::hideTip(Chart[a], nullptr);
        });
    }
    connect(cboGraphChartType, &lists::ComboBox::click, this, &TrendCharts::cboGraphChartType_Click);
    connect(TotalsTab, &tabs::TabStrip::click, this, &TrendCharts::TotalsTab_Click);
    tabs::TabStrip* strips[4] = {tabNutrition, tabExercise, tabStrength, tabWellness};
    for (int a = 0; a < 4; ++a) connect(strips[a], &tabs::TabStrip::click, this, [this, a] { subTab_Click(a); });

    // toggled fires for the option turned off and for the one turned on. Only the one turned on
    // redraws, so a switch draws once.
    auto options = [this](QRadioButton* const* pair, void (TrendCharts::*refresh)()) {
        for (int i = 0; i < 2; ++i)
            connect(pair[i], &QRadioButton::toggled, this, [this, refresh](bool on) {
                if (on) (this->*refresh)();
            });
    };
    connect(cboNutritionGraph, &lists::ComboBox::click, this, &TrendCharts::cboNutritionGraph_Click);
    connect(cboMealName, &lists::ComboBox::click, this, &TrendCharts::cboMealName_Click);
    connect(lstNutritionDetail, &lists::ListBox::click, this, &TrendCharts::lstNutritionDetail_Click);
    options(optNut, &TrendCharts::RefreshGraphNutrition);
    // Refresh redraws with the boxes as they stand; the restore button refills them.
    connect(cmdNutRefresh, &QPushButton::clicked, this, &TrendCharts::RefreshGraphNutrition);
    connect(cmdNutRestore, &QPushButton::clicked, this, &TrendCharts::cmdNutRestore_Click);

    connect(cboExercise, &lists::ComboBox::click, this, &TrendCharts::cboExercise_Click);
    connect(lstExerciseDetail, &lists::ListBox::click, this, &TrendCharts::lstExerciseDetail_Click);
    connect(cboSpeedUnitExercise, &lists::ComboBox::click, this, &TrendCharts::cboSpeedUnitExercise_Click);

    connect(cboStrengthGraph, &lists::ComboBox::click, this, &TrendCharts::cboStrengthGraph_Click);
    // A new workout changes the strength details, so it rebuilds the area like a new measure.
    connect(cboWorkoutName, &lists::ComboBox::click, this, &TrendCharts::cboStrengthGraph_Click);
    connect(lstStrengthDetail, &lists::ListBox::click, this, &TrendCharts::lstStrengthDetail_Click);
    options(optStr, &TrendCharts::RefreshGraphStrength);
    connect(cmdStrRefresh, &QPushButton::clicked, this, &TrendCharts::RefreshGraphStrength);
    connect(cmdStrRestore, &QPushButton::clicked, this, &TrendCharts::cmdStrRestore_Click);

    connect(cboWellness, &lists::ComboBox::click, this, &TrendCharts::cboWellness_Click);
    connect(cboWellnessGraph, &lists::ComboBox::click, this, &TrendCharts::cboWellnessGraph_Click);
    connect(lstWellnessDetail, &lists::ListBox::click, this, &TrendCharts::lstWellnessDetail_Click);
    options(optWel, &TrendCharts::RefreshGraphWellness);
    connect(cmdWelRefresh, &QPushButton::clicked, this, &TrendCharts::RefreshGraphWellness);
    connect(cmdWelRestore, &QPushButton::clicked, this, &TrendCharts::cmdWelRestore_Click);

    for (int i = 0; i < 2; ++i) {
        // Water and strength limits become empty when they have no digits. The sleep boxes are
        // cleaned with false.
        connect(txtWater[i], &QLineEdit::textChanged, this, [this, i] { valueBox_Change(txtWater[i], true); });
        connect(txtStr[i], &QLineEdit::textChanged, this, [this, i] { valueBox_Change(txtStr[i], true); });
        connect(txtWellness[i], &QLineEdit::textChanged, this, [this, i] {
            // Only the sleep boxes are numbers; the flag is not touched otherwise.
            if (cboWellnessGraph->listIndex() == HoursOfSleep) valueBox_Change(txtWellness[i], false);
        });
        connect(txtStrTime[i], &edits::MaskedEdit::change, this, [this, i] { txtStrTime_Change(i); });
        connect(txtWellnessTime[i], &edits::MaskedEdit::change, this, [this, i] { txtWellnessTime_Change(i); });
    }
}

// ---------------------------------------------------------------- the frame

void TrendCharts::prepareAndPlot() {
    // A 7-point plain font for the x labels of all eight charts.
    QFont labels = chrt[0]->font();
    labels.setPointSizeF(7);
    labels.setBold(false);
    for (int a = 0; a < 4; ++a) {
        for (chart::Chart* c : {chrt[a], Chart[a]}) {
            // A failed tip set-up is shown, and the chart set-up goes on.
            guarded([&] { chart::prepareTip(c, tipStyle()); });
            c->setXLabelStyle(90, labels);
            QMargins m = c->plotMargins();
            // Room under the plot for the x labels.
            m.setBottom(65);
            c->setPlotMargins(m);
        }
        QFont small = Chart[a]->font();
        small.setPointSizeF(8);
        Chart[a]->setTitleFont(small);
        // Only the area charts get a scroll bar; the twins have none.
        chrt[a]->attachScrollBar(HScroll[a]);
    }
    // Every area is drawn once the charts are set up.
    RefreshGraphNutrition();
    RefreshGraphExercise();
    RefreshGraphStrength();
    RefreshGraphWellness();
}

void TrendCharts::plot(int area, const Series& series, const QString& title) {
    // Busy cursor while the plot is built.
    msg::BusyCursor busy;
    chart::Chart* a = chrt[area];
    // Batching is held on the area chart for the whole update and ended after both charts are set.
    a->setBatched(true);
    const Range days = range(area);
    const QString empty = chart::noEntriesNote(days.start, days.end);
    // Both charts of the area by name, as the plot has it; they share one data
    // set, and whole series and label lists leave each point once.
    for (chart::Chart* c : {a, Chart[area]}) {
        // Each chart gets the note for an empty date range, one series, and the whole value and
        // label lists.
        c->setEmptyNote(empty);
        c->setSeriesCount(1);
        c->setValues(1, series.values);
        c->setPointLabels(series.labels);
        c->setAxisMin(chart::Axis::Y, 0);
        // The y axis runs from 0 to axisTop for the series.
        c->setAxisMax(chart::Axis::Y, axisTop(series));
        // With 7 points the x maximum is 7. With none, NaN goes in rather than 0.
        c->setAxisMax(chart::Axis::X, series.size() > 0 ? double(series.size()) : std::numeric_limits<double>::quiet_NaN());
        c->setTitle(title);
    }
    a->setBatched(false);
}

void TrendCharts::cboChartType_Click(int area) {
    // Entry 0 is Bar and any other entry Line; only the area chart changes, not its twin.
    chrt[area]->setKind(cboChartType[area]->listIndex() == 0 ? chart::Kind::Bar : chart::Kind::Line);
}

void TrendCharts::cboGraphChartType_Click() {
    // The same choice applies to all four twins at once.
    const chart::Kind kind = cboGraphChartType->listIndex() == 0 ? chart::Kind::Bar : chart::Kind::Line;
    for (chart::Chart* c : Chart) c->setKind(kind);
}

void TrendCharts::Chart_Click(int area) {
    tabs::TabStrip* strips[4] = {tabNutrition, tabExercise, tabStrength, tabWellness};
    guarded([&] {
        // The main tab is switched first, then the area's Graph page within it.
        TotalsTab->setSelectedTab(MainTab[area]);
        strips[area]->setSelectedTab(GraphTab[area]);
    });
}

void TrendCharts::TotalsTab_Click() {
    guarded([&] {
        // Redraws only when the chosen tab is an area whose own strip already shows Graph, both
        // matched by caption.
        const QString caption = TotalsTab->selectedCaption();
        if (caption == u"Nutrition" && tabNutrition->selectedCaption() == u"Graph") RefreshGraphNutrition();
        if (caption == u"Exercise" && tabExercise->selectedCaption() == u"Graph") RefreshGraphExercise();
        if (caption == u"Strength" && tabStrength->selectedCaption() == u"Graph") RefreshGraphStrength();
        if (caption == u"Wellness" && tabWellness->selectedCaption() == u"Graph") RefreshGraphWellness();
    });
}

void TrendCharts::subTab_Click(int area) {
    guarded([&] {
        tabs::TabStrip* strips[4] = {tabNutrition, tabExercise, tabStrength, tabWellness};
        const bool graph = strips[area]->selectedCaption() == u"Graph";
        // The nutrition graph is rebuilt through its measure click, and the other areas through
        // theirs below.
        if (area == Nutrition) {
            // The tables' meal filter lies over the strip: never over the graph's controls.
            cboNutrition->setVisible(!graph);
            if (graph) cboNutritionGraph_Click();
        }
        // Leaving Graph redraws nothing.
        if (!graph) return;
        if (area == Exercise) cboExercise_Click();
        if (area == Strength) cboStrengthGraph_Click();
        if (area == Wellness) cboWellnessGraph_Click();
    });
}

// ---------------------------------------------------------------- date ranges

void TrendCharts::dateBox_Change(int area, bool start) {
    // ExerciseStartChanged is raised only while the exercise start box is being handled, so
    // cboExercise_Click rebuilds the exercise names for the new start.
    const bool exerciseStart = area == Exercise && start;
    if (exerciseStart) ExerciseStartChanged = true;
    // The area is rebuilt first; then its dates go out through the links.
    chartTabTest(area);
    // While dates are being copied, a change arriving from a linked box rebuilds only its own
    // area. With Nutrition linked to Exercise and Exercise linked to Wellness, a Nutrition change
    // leaves Wellness as it is.
    if (DateLinking) return;
    DateLinking = true;
    int k = 0;
    for (int other = 0; other < 4; ++other) {
        if (other == area) continue;
        // Both dates are copied whichever one changed. A failed copy is shown, and the next link
        // is tried.
        if (dateLink[area][k++]->isChecked()) {
            guarded([&] {
                startBox[other]->setValue(startBox[area]->value());
                endBox[other]->setValue(endBox[area]->value());
            });
        }
    }
    // The flag drops only after every link has been copied.
    DateLinking = false;
    if (exerciseStart) ExerciseStartChanged = false;
}

void TrendCharts::chartTabTest(int area) {
    // Nothing is rebuilt while the form loads.
    if (w_.formLoading()) return;
    guarded([&] {
        switch (area) {
        case Nutrition: cboNutritionGraph_Click(); break;
        case Exercise: cboExercise_Click(); break;
        case Strength: cboStrengthGraph_Click(); break;
        case Wellness:
            // Groups after ReadingsGroup get their whole measure list rebuilt for the new dates.
            // The others keep it and rebuild only the detail list.
            if (cboWellness->listIndex() > ReadingsGroup) cboWellness_Click();
            else cboWellnessGraph_Click();
            break;
        }
    });
}

// ---------------------------------------------------------------- value boxes

void TrendCharts::valueBox_Change(QLineEdit* box, bool emptyWithoutDigits) {
    // Set only around the rewrite below, so the change that setText raises is swallowed here once.
    if (ValueBoxEditing) {
        ValueBoxEditing = false;
        return;
    }
    const int caret = box->cursorPosition();
    const QString cleaned = cleanValueBox(box->text(), emptyWithoutDigits);
    if (cleaned != box->text()) {
        // An empty result leaves the flag off, so the change from clearing the box runs the
        // cleaning again on the empty text.
        if (!cleaned.isEmpty()) ValueBoxEditing = true;
        box->setText(cleaned);
    }
    // The caret is kept where it was, limited to the new length: caret 5 in a text cleaned to 3
    // characters goes to 3. A caret at 0 is left alone.
    if (caret > 0) box->setCursorPosition(std::min(caret, int(box->text().size())));
}

}  // namespace trends
