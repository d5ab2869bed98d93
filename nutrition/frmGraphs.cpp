/*
 * Shows the Nutrition Graphs window, which charts one or two logged nutrient columns summed per
 * day over a date range, as lines or bars. ShowGraphs gets the form, runs Form_Load under a busy
 * cursor and opens it modally. Form_Load sets both dates to one day, prepares the series colours,
 * tip and style list, and fills the nutrient boxes through SetupGraph. Each nutrient or date
 * choice calls RefreshNutrientGraph, which queries dailyColumnSums and rebuilds points, labels,
 * title and Y maximum inside one batch. resizeEvent lays out the header, frame, chart and scroll
 * bars whenever the window is resized.
 */
#include "nutrition/frmGraphs.h"

#include "base/failure.h"
#include "base/controls.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/printpages.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Colours of series 1 and 2, by index 0 and 1.
const QColor SeriesColours[2] = {QColor(58, 110, 165), QColor(214, 39, 40)};
// The tip shows whole numbers below its point; only a point met starts its countdown.
const chart::TipStyle TipStyle{.fontSize = 8,
                               .offset = 10,
                               .anchorCode = 16,
                               .pattern = QStringLiteral("####0"),
                               .batched = true,
                               .countdown = chart::TipStyle::Countdown::OnHit};

// Right-aligned white caption. It has no twips position, because the header layout places it.
QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& caption) {
    QLabel* l = ui::label(parent, name, caption);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette white = l->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(white);
    return l;
}

}  // namespace

void ShowGraphs() {
    frmGraphs* form = nullptr;
    {
        msg::BusyCursor busy;
        form = frmGraphs::instance();
        form->Form_Load();
    }
    msg::execModal(form);
}

// The window can be maximized, unlike the foods dialog.
frmGraphs::frmGraphs() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmGraphs"));
    setWindowTitle(QStringLiteral("Nutrition Graphs"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    // The choices above the chart, in their designed two rows: start and end
    // dates and Print; the two nutrients and the style. A layout gives each
    // box the room its text needs (the longest dates included) at any font.
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("header"));
    txtStartDate = ui::make<edits::DateEdit>(header_, QStringLiteral("txtStartDate"));
    txtEndDate = ui::make<edits::DateEdit>(header_, QStringLiteral("txtEndDate"));
    for (edits::DateEdit* d : {txtStartDate, txtEndDate}) d->setDisplayFormat(QStringLiteral("dddd, MMMM d, yyyy"));
    cmdPrint = ui::button(header_, QStringLiteral("cmdPrint"), QStringLiteral("&Print "));
    cbodisplay[0] = ui::make<lists::ComboBox>(header_, QStringLiteral("cbodisplay_0"));
    cbodisplay[1] = ui::make<lists::ComboBox>(header_, QStringLiteral("cbodisplay_1"));
    cboStyle = ui::make<lists::ComboBox>(header_, QStringLiteral("cboStyle_0"));
    auto* choices = new QGridLayout(header_);
    choices->setContentsMargins(pixels(45), pixels(75), pixels(45), 0);
    choices->setHorizontalSpacing(pixels(45));
    choices->setVerticalSpacing(pixels(30));
    choices->addWidget(whiteLabel(header_, QStringLiteral("lblStart"), QStringLiteral("Start Date")), 0, 0);
    choices->addWidget(txtStartDate, 0, 1);
    choices->addWidget(whiteLabel(header_, QStringLiteral("lblEnd"), QStringLiteral("End Date")), 0, 2);
    choices->addWidget(txtEndDate, 0, 3);
    choices->addWidget(cmdPrint, 0, 5);
    choices->addWidget(whiteLabel(header_, QStringLiteral("lblGraph1"), QStringLiteral("Graph 1")), 1, 0);
    choices->addWidget(cbodisplay[0], 1, 1);
    choices->addWidget(whiteLabel(header_, QStringLiteral("lblGraph2"), QStringLiteral("Graph 2")), 1, 2);
    choices->addWidget(cbodisplay[1], 1, 3);
    choices->addWidget(whiteLabel(header_, QStringLiteral("lblStyle"), QStringLiteral("Graph Style")), 1, 4);
    choices->addWidget(cboStyle, 1, 5);
    // Columns 1 and 3 take the spare width, so the date and nutrient boxes grow. Print in row 0
    // and the style box in row 1 share column 5.
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(3, 1);
    cboStyle->setMinimumWidth(pixels(1005));

    // Initial geometry only; resizeEvent replaces it.
    SSFrame1 = ui::frame(this, QStringLiteral("SSFrame1"), QString(), ui::Twips{45, 855, 9390, 4740});
    Label1 = ui::label(SSFrame1, QStringLiteral("Label1"),
                       QStringLiteral("Left Button - Hold down to drag a zoom rectangle on the graph. Right Button - "
                                      "Zoom Out"),
                       ui::Twips{90, 120, 9000, 225});
    Graph1 = ui::make<chart::Chart>(SSFrame1, QStringLiteral("Graph1"), ui::Twips{75, 375, 8955, 4080});
    HScroll = ui::make<QScrollBar>(SSFrame1, QStringLiteral("HScroll"), ui::Twips{75, 4455, 8955, 225});
    HScroll->setOrientation(Qt::Horizontal);
    VScroll = ui::make<QScrollBar>(SSFrame1, QStringLiteral("VScroll"), ui::Twips{9030, 375, 225, 4065});
    VScroll->setOrientation(Qt::Vertical);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The tip is hidden two seconds after its countdown starts.
    Timer1->setInterval(2000);

    // As designed, or wider when the choices need it.
    const int wide = std::max(pixels(9480), header_->minimumSizeHint().width());
    // The window keeps this width as its minimum, so the header choices never overlap.
    resize(wide, pixels(5625));
    setMinimumSize(wide, pixels(4500));

    // The lambda passes the box's index; cbodisplay_Click ignores it.
    for (int i = 0; i < 2; ++i)
        connect(cbodisplay[i], &lists::ComboBox::click, this, [this, i] { cbodisplay_Click(i); });
    connect(txtStartDate, &edits::DateEdit::dateSelected, this, &frmGraphs::txtDate_DateSelected);
    connect(txtEndDate, &edits::DateEdit::dateSelected, this, &frmGraphs::txtDate_DateSelected);
    connect(cboStyle, &lists::ComboBox::click, this, &frmGraphs::cboStyle_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGraphs::cmdPrint_Click);
    connect(Graph1, &chart::Chart::mouseMoved, this, &frmGraphs::Graph1_MouseMove);
    connect(Timer1, &QTimer::timeout, this, &frmGraphs::Timer1_Timer);
}

// The end date starts equal to the start date, so the first range is one day.
void frmGraphs::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    // The log's day, or the planner's when the log is not open.
    const QDate day = frmNutrition::isLoaded() ? frmNutrition::instance()->cboDate->value() : SelectedDay();
    txtStartDate->setValue(day);
    txtEndDate->setValue(txtStartDate->value());

    // Kind, series colours, tip and style list are set inside one batch, which ends after the
    // scroll bars are attached.
    Graph1->setBatched(true);
    Graph1->setKind(chart::Kind::Line);
    Graph1->setSeriesCount(2);
    for (int s = 1; s <= 2; ++s) Graph1->setSeriesColor(s, SeriesColours[s - 1]);
    chart::prepareTip(Graph1, TipStyle);
    cboStyle->clear();
    cboStyle->addItem(QStringLiteral("Bar"));
    cboStyle->addItem(QStringLiteral("Line"));
    // Index 1 is "Line", which matches the kind set above.
    cboStyle->setListIndex(1);
    SetupGraph();
    SetupScrollBars();
    Graph1->setBatched(false);
    QApplication::restoreOverrideCursor();
}

// A NaN Y maximum leaves the scale to the chart. Both boxes are cleared first. With no logged
// foods they stay empty, and RefreshNutrientGraph then draws nothing. Each graph column is added
// to both boxes.
void frmGraphs::SetupGraph() {
    Graph1->setXLabelStyle(-45, QFont(QStringLiteral("Arial"), 7));
    Graph1->setAxisMax(chart::Axis::Y, std::nan(""));
    for (lists::ComboBox* list : cbodisplay) list->clear();
    try {
        // An athlete who never logged a food has nothing to chart.
        if (!nutrition::hasLoggedFoods(UserDb, CurrentUserID)) return;
        for (const QString& column : nutrition::graphColumns(UserDb))
            for (lists::ComboBox* list : cbodisplay) list->addItem(column);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// Both bars are handed to the chart, which drives them.
void frmGraphs::SetupScrollBars() {
    // The bars pan the chart only while it is zoomed in.
    Graph1->attachScrollBar(HScroll, Qt::Horizontal);
    Graph1->attachScrollBar(VScroll, Qt::Vertical);
}

// Each DaySums holds one date and one sum per requested column, in the order name1, name2.
void frmGraphs::RefreshNutrientGraph() {
    const QString name1 = cbodisplay[0]->text();
    const QString name2 = cbodisplay[1]->text();
    // The second nutrient is drawn only beside a first one.
    if (name1.isEmpty()) return;
    QStringList columns{name1};
    if (!name2.isEmpty()) columns << name2;
    std::vector<nutrition::DaySums> days;
    try {
        msg::BusyCursor busy;
        days = nutrition::dailyColumnSums(UserDb, CurrentUserID, txt::isoDate(txtStartDate->value()),
                                          txt::isoDate(txtEndDate->value()), columns);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    Graph1->setBatched(true);
    Settitle();
    Graph1->setEmptyNote(chart::noEntriesNote(txtStartDate->value(), txtEndDate->value()));
    Graph1->clearPointLabels();
    const int n = int(days.size());
    Graph1->setPointCount(1, n);
    // Without a second nutrient, series 2 gets no points and draws nothing.
    Graph1->setPointCount(2, name2.isEmpty() ? 0 : n);
    double max = 0;
    for (int i = 0; i < n; ++i) {
        const nutrition::DaySums& d = days[std::size_t(i)];
        Graph1->addPointLabel(txt::shortDate(txt::parseIsoDate(d.date)));
        // Sum s belongs to series s + 1.
        for (int s = 0; s < int(d.sums.size()); ++s) {
            Graph1->setValue(s + 1, i + 1, d.sums[std::size_t(s)]);
            max = std::max(max, d.sums[std::size_t(s)]);
        }
    }
    // One maximum over both series; without any value the chart picks its own.
    Graph1->setAxisMax(chart::Axis::Y, max > 0 ? 1.1 * max : std::nan(""));
    Graph1->setXLabelStyle(-45, QFont(QStringLiteral("Arial"), 7));
    Graph1->setBatched(false);
}

// Example: "Protein" and "Fat" give the title "Protein  and  Fat". One name alone is the title,
// and the legend shows only when both are chosen.
void frmGraphs::Settitle() {
    const QString name1 = cbodisplay[0]->text();
    const QString name2 = cbodisplay[1]->text();
    Graph1->setSeriesLabel(1, name1);
    Graph1->setSeriesLabel(2, name2);
    QString title = name1;
    if (!name2.isEmpty() && !title.isEmpty()) title += QStringLiteral("  and  ");
    title += name2;
    Graph1->setTitle(title);
    Graph1->setLegendVisible(!name1.isEmpty() && !name2.isEmpty());
}

void frmGraphs::cbodisplay_Click(int) { RefreshNutrientGraph(); }

void frmGraphs::txtDate_DateSelected() { RefreshNutrientGraph(); }

// Index 0 is Bar and index 1 is Line; no other index changes the kind.
void frmGraphs::cboStyle_Click() {
    if (cboStyle->listIndex() == 0) Graph1->setKind(chart::Kind::Bar);
    else if (cboStyle->listIndex() == 1) Graph1->setKind(chart::Kind::Line);
}

// Prints only after a printer is chosen.
void frmGraphs::cmdPrint_Click() {
    if (!printing::choosePrinter(printing::currentPrinter(), this)) return;
    PrintGraph(Graph1);
}

void frmGraphs::Graph1_MouseMove(const QPoint& pos) {
    chart::showTip(Graph1, Timer1, pos, TipStyle);
}

void frmGraphs::Timer1_Timer() { chart::hideTip(Graph1, Timer1); }

// The guard covers a resize that arrives before the constructor has built the frame.
void frmGraphs::resizeEvent(QResizeEvent* event) {
    Window::resizeEvent(event);
    if (!SSFrame1) return;
    // The choices across the top; the frame fills the window below them; the chart fills the frame.
    const int top = std::max(pixels(855), header_->sizeHint().height() + pixels(45));
    header_->setGeometry(0, 0, width(), top);
    const int margin = pixels(45);
    // The frame keeps at least 100 pixels each way when the window is very small.
    const QRect frame(margin, top, std::max(100, width() - 2 * margin), std::max(100, height() - top - margin));
    SSFrame1->setGeometry(frame);
    const int bar = pixels(225);
    // The chart sits 75 twips from the left and 375 from the top, under Label1. Its right and
    // bottom edges leave room for one scroll bar and a 45-twips margin.
    const QRect area(pixels(75), pixels(375), frame.width() - pixels(75) - bar - pixels(45),
                     frame.height() - pixels(375) - bar - pixels(45));
    Graph1->setGeometry(area);
    // QRect::bottom() and right() are the last pixel inside, so +1 puts the bars just beside the
    // chart.
    HScroll->setGeometry(area.left(), area.bottom() + 1, area.width(), bar);
    VScroll->setGeometry(area.right() + 1, area.top(), bar, area.height());
}
