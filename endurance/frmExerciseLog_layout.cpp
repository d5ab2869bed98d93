// The endurance log's controls and their places.

#include "base/controls.h"
#include "base/theme.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/questionnairepanel.h"
#include "endurance/speed.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/sharedvalidator.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Row-count boxes change only by their arrows: typed characters are dropped.
class DiscardTyping : public QObject {
public:
    using QObject::QObject;

protected:
    // Only key presses are filtered; mouse, wheel and all other events pass through.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Arrow, page, tab, escape and return keys still reach the box, so its value can be
            // stepped and focus can move. Returning true for any other key drops it.
            return false;
        default:
            return true;
        }
    }
};

// A count box starts at its minimum and holds its filter as a child, so the filter is deleted
// along with the box.
QSpinBox* countBox(QWidget* parent, const QString& name, int minimum, int maximum) {
    auto* s = ui::make<QSpinBox>(parent, name);
    s->setRange(minimum, maximum);
    s->setValue(minimum);
    s->setFixedWidth(60);
    s->installEventFilter(new DiscardTyping(s));
    return s;
}

// A number box with its range and the caption its refusals name it by.
edits::NumberEdit* number(QWidget* parent, const QString& name, const QString& caption, double minimum,
                          double maximum, int width = 80) {
    auto* e = ui::make<edits::NumberEdit>(parent, name);
    e->setRange(minimum, maximum);
    e->setCaption(caption);
    // Every number box starts at 0 and selects its whole text on focus, so typing replaces the
    // value.
    e->setValue(0);
    e->setAlignment(Qt::AlignRight);
    e->setSelectAllOnFocus(true);
    e->setFixedWidth(width);
    return e;
}

edits::MaskedEdit* duration(QWidget* parent, const QString& name) {
    auto* e = ui::make<edits::MaskedEdit>(parent, name);
    // Durations are hours, minutes and seconds, two digits each.
    e->setMask(QStringLiteral("##:##:##"));
    e->setFixedWidth(80);
    return e;
}

lists::ComboBox* combo(QWidget* parent, const QString& name, bool typing = false, int minWidth = 0) {
    auto* c = ui::make<lists::ComboBox>(parent, name);
    // A box that takes typing gets its line edit directly: setEditable() would
    // also build the drop-down list, which is built anyway when first shown.
    if (typing) c->setLineEdit(new QLineEdit(c));
    // A minWidth of 0 leaves the box's own minimum in place.
    if (minWidth) c->setMinimumWidth(minWidth);
    return c;
}

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    // The label's own font is copied and made bold, keeping its family and size.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

void frmExerciseLog::buildLayout() {
    setObjectName(QStringLiteral("frmExerciseLog"));
    setWindowTitle(QStringLiteral("Exercise/Sports Planning and Log"));
    // Removes the help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The theme's back colour, given before the controls are made so they
    // take it on as they are made rather than in a pass over them all.
    applyFormBackColor(this);

    Picture1 = ui::make<QLabel>(this, QStringLiteral("Picture1"));
    Picture1->setFixedSize(40, 40);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setFrameShape(QFrame::StyledPanel);
    lblExercise = ui::label(this, QStringLiteral("lblExercise"), QString());
    lblExercise->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lblTime = ui::label(this, QStringLiteral("lblTime"), QString());
    Label1_30 = ui::label(this, QStringLiteral("Label1_30"), QStringLiteral("Starts at"));
    Label1_31 = ui::label(this, QStringLiteral("Label1_31"), QStringLiteral("Ends at"));
    txtStartTime = ui::make<edits::TimeEdit>(this, QStringLiteral("txtStartTime"));
    txtEndTime = ui::make<edits::TimeEdit>(this, QStringLiteral("txtEndTime"));
    // Both time boxes share one width, and their defaults span one hour, from 8:00 to 9:00.
    for (edits::TimeEdit* t : {txtStartTime, txtEndTime}) t->setFixedWidth(90);
    txtStartTime->setTime(QTime(8, 0));
    txtEndTime->setTime(QTime(9, 0));
    cmdSave = ui::button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save "));
    cmdPreviewExercise = ui::button(this, QStringLiteral("cmdPreviewExercise"), QStringLiteral("&Print "));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 paces the History chart's tip: chart::showTip and Timer1_Timer both use it, with a
    // 2000 ms interval.
    Timer1->setInterval(2000);

    auto* top = new QHBoxLayout;
    top->addWidget(Picture1);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(lblExercise);
    titles->addWidget(lblTime);
    top->addLayout(titles, 1);
    // Each caption sits above its time box, start on the left and end on the right.
    auto* times = new QGridLayout;
    times->setVerticalSpacing(2);
    times->addWidget(Label1_30, 0, 0);
    times->addWidget(txtStartTime, 1, 0);
    times->addWidget(Label1_31, 0, 1);
    times->addWidget(txtEndTime, 1, 1);
    top->addLayout(times);
    top->addSpacing(12);
    // The buttons line up with the bottom of the time boxes.
    top->addWidget(cmdSave, 0, Qt::AlignBottom);
    top->addWidget(cmdPreviewExercise, 0, Qt::AlignBottom);

    Tab1 = ui::make<tabs::TabStrip>(this, QStringLiteral("Tab1"));
    // The tabs keep the plain window colour, on which their many captions read well.
    Tab1->setBackColor(QApplication::palette().color(QPalette::Window));
    // The Performance page is built now, together with its own inner tabs.
    Tab1->addTab(QStringLiteral("Performance"), buildPerformanceTab());
    // Pages whose controls are made when the tab is first chosen.
    psychPage_ = new QWidget;
    (new QVBoxLayout(psychPage_))->setContentsMargins(0, 0, 0, 0);
    Tab1->addTab(QStringLiteral("Psychology"), psychPage_);
    historyPage_ = new QWidget;
    historyPage_->setObjectName(QStringLiteral("History"));
    Tab1->addTab(QStringLiteral("History"), historyPage_);
    // The numbers passed here count the tabs from 1, so 2 is Psychology and 3 is History. Each
    // call comes before the switch, so the page has its controls when it shows. historyTab is
    // called on every visit but builds only once.
    connect(Tab1, &tabs::TabStrip::beforeTabChange, this, [this](int tab, bool*) {
        if (tab == 2) psych();
        if (tab == 3) historyTab();
    });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addLayout(top);
    outer->addWidget(Tab1, 1);
    // The window opens at no less than 840 by 660, and larger if its contents need more.
    resize(std::max(840, sizeHint().width()), std::max(660, sizeHint().height()));
}

QWidget* frmExerciseLog::buildPerformanceTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Performance"));

    // Distances are limited to 0–100000 in both the actual and the planned box.
    txtDistance = number(page, QStringLiteral("txtDistance"), QStringLiteral("Distance"), 0, 100000);
    txtPlannedDistance = number(page, QStringLiteral("txtPlannedDistance"), QStringLiteral("Planned distance"), 0, 100000);
    cboDistUnit = combo(page, QStringLiteral("cboDistUnit"), false, 90);
    txtDuration = duration(page, QStringLiteral("txtDuration"));
    txtPlannedDuration = duration(page, QStringLiteral("txtPlannedDuration"));
    // Speeds and heart rates a workout can have; nothing is negative.
    txtSpeed = number(page, QStringLiteral("txtSpeed"), QStringLiteral("Speed"), 0, endurance::MaxSpeed);
    txtPlannedSpeed = number(page, QStringLiteral("txtPlannedSpeed"), QStringLiteral("Planned speed"), 0, endurance::MaxSpeed);
    cboBaseUnit = combo(page, QStringLiteral("cboBaseUnit"), false, 90);
    cmdCalc = ui::button(page, QStringLiteral("cmdCalc"), QStringLiteral("Calc"));
    cmdCalcCals = ui::button(page, QStringLiteral("cmdCalcCals"), QStringLiteral("Calc"));
    for (QPushButton* b : {cmdCalc, cmdCalcCals}) b->setFixedWidth(56);
    cboIntensity = combo(page, QStringLiteral("cboIntensity"), false, 70);
    txtCals = number(page, QStringLiteral("txtCals"), QStringLiteral("Calories Burned"), 0, 9999, 70);
    // Heart rates take at most 3 characters.
    txtStartHeart = ui::textBox(page, QStringLiteral("txtStartHeart"), 3);
    txtEndHeart = ui::textBox(page, QStringLiteral("txtEndHeart"), 3);
    for (QLineEdit* t : {txtStartHeart, txtEndHeart}) {
        t->setFixedWidth(50);
        // The validator takes digits only, and "\\d*" also allows an empty box.
        t->setValidator(edits::sharedValidator(QStringLiteral("\\d*")));
    }
    txtWarmup = ui::textBox(page, QStringLiteral("txtWarmup"), 20);
    txtRecovery = ui::textBox(page, QStringLiteral("txtRecovery"), 20);
    // Up to 28 laps; each step adds or removes a row in SS3 through txtLaps_Change.
    txtLaps = countBox(page, QStringLiteral("txtLaps"), 0, 28);
    SS3 = ui::make<grid::Grid>(page, QStringLiteral("SS3"));
    SS3->setFixedWidth(190);

    // The columns are caption, actual, planned, unit and a calc button, with the headings in row
    // 0.
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(8);
    figures->setVerticalSpacing(6);
    figures->addWidget(heading(page, QStringLiteral("Actual")), 0, 1);
    figures->addWidget(heading(page, QStringLiteral("Planned")), 0, 2);
    figures->addWidget(caption(page, QStringLiteral("Distance")), 1, 0);
    figures->addWidget(txtDistance, 1, 1);
    figures->addWidget(txtPlannedDistance, 1, 2);
    figures->addWidget(cboDistUnit, 1, 3);
    figures->addWidget(caption(page, QStringLiteral("Duration")), 2, 0);
    figures->addWidget(txtDuration, 2, 1);
    figures->addWidget(txtPlannedDuration, 2, 2);
    figures->addWidget(caption(page, QStringLiteral("hh:mm:ss")), 2, 3);
    figures->addWidget(caption(page, QStringLiteral("Speed")), 3, 0);
    figures->addWidget(txtSpeed, 3, 1);
    figures->addWidget(txtPlannedSpeed, 3, 2);
    figures->addWidget(cboBaseUnit, 3, 3);
    figures->addWidget(cmdCalc, 3, 4);
    figures->addWidget(caption(page, QStringLiteral("Intensity")), 4, 0);
    figures->addWidget(cboIntensity, 4, 1);
    figures->addWidget(caption(page, QStringLiteral("Calories Burned:")), 5, 0);
    figures->addWidget(txtCals, 5, 1);
    figures->addWidget(cmdCalcCals, 5, 2, Qt::AlignLeft);
    // The stretch under the last row keeps the figures at the top.
    figures->setRowStretch(6, 1);

    auto* body = new QGridLayout;
    body->setHorizontalSpacing(8);
    body->setVerticalSpacing(6);
    // r moves on after each line, so every caption stays on the row of its box.
    int r = 0;
    body->addWidget(caption(page, QStringLiteral("Average Heart Rate")), r, 0);
    body->addWidget(txtStartHeart, r, 1);
    body->addWidget(caption(page, QStringLiteral("bpm")), r++, 2);
    body->addWidget(caption(page, QStringLiteral("Max Heart Rate")), r, 0);
    body->addWidget(txtEndHeart, r, 1);
    body->addWidget(caption(page, QStringLiteral("bpm")), r++, 2);
    body->addWidget(caption(page, QStringLiteral("Warm-up")), r, 0);
    // The warm-up and recovery boxes span both the value column and the "bpm" column.
    body->addWidget(txtWarmup, r++, 1, 1, 2);
    body->addWidget(caption(page, QStringLiteral("Recovery")), r, 0);
    body->addWidget(txtRecovery, r++, 1, 1, 2);
    body->setRowStretch(r, 1);

    auto* laps = new QVBoxLayout;
    auto* lapCount = new QHBoxLayout;
    lapCount->addWidget(caption(page, QStringLiteral("Laps")));
    lapCount->addWidget(txtLaps);
    lapCount->addStretch(1);
    laps->addLayout(lapCount);
    laps->addWidget(SS3, 1);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(18);
    upper->addLayout(figures);
    upper->addLayout(body);
    // The stretch pushes the lap count and grid to the right edge.
    upper->addStretch(1);
    upper->addLayout(laps);

    Tab2 = ui::make<tabs::TabStrip>(page, QStringLiteral("Tab2"));
    // Details, tab 1, is built now.
    Tab2->addTab(QStringLiteral("Details"), buildDetailsTab());
    // The other inner pages are made when first chosen.
    const struct {
        const char* caption;
        const char* name;
    } later[InnerPageCount] = {{"Fields", "Fields"}, {"Intervals", "Intervals"}, {"Heart Rate", "HeartRate"}};
    for (int i = 0; i < InnerPageCount; ++i) {
        inner_[i].page = new QWidget;
        inner_[i].page->setObjectName(QString::fromLatin1(later[i].name));
        Tab2->addTab(QString::fromLatin1(later[i].caption), inner_[i].page);
    }
    connect(Tab2, &tabs::TabStrip::beforeTabChange, this, [this](int tab, bool*) {
        // Tabs 2 up to 1 + InnerPageCount map to inner page tab − 2, so tab 2 asks for page 0,
        // Fields. Details, tab 1, needs nothing.
        if (tab >= 2 && tab < 2 + InnerPageCount) makePage(InnerPage(tab - 2));
    });

    auto* v = new QVBoxLayout(page);
    v->addLayout(upper);
    v->addWidget(Tab2, 1);
    return page;
}

QWidget* frmExerciseLog::buildDetailsTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Details"));
    cboTraining = combo(page, QStringLiteral("cboTraining"), true, 200);
    txtEvent = ui::textBox(page, QStringLiteral("txtEvent"), 50);
    cboRoute = combo(page, QStringLiteral("cboRoute"), true, 200);
    cboFacility = combo(page, QStringLiteral("cboFacility"), true, 200);
    cboEquipment = combo(page, QStringLiteral("cboEquipment"), true, 200);
    txtComments = ui::make<QPlainTextEdit>(page, QStringLiteral("txtComments"));
    // Tab moves out of the notes box rather than inserting a tab character.
    txtComments->setTabChangesFocus(true);
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(txtComments, &QPlainTextEdit::textChanged, txtComments, [t = txtComments] {
        // Notes are held to 254 characters, so pasting 300 keeps the first 254. Signals are
        // blocked while the text is cut, so the cut does not run this handler again, and the
        // cursor is put at the end.
        if (t->toPlainText().size() <= 254) return;
        QSignalBlocker quiet(t);
        t->setPlainText(t->toPlainText().left(254));
        t->moveCursor(QTextCursor::End);
    });

    auto* g = new QGridLayout(page);
    g->setHorizontalSpacing(8);
    int r = 0;
    // Each row pairs a caption in column 0 with its control in column 1.
    for (auto [text, w] : {std::pair<const char*, QWidget*>{"Training Type", cboTraining}, {"Event Name", txtEvent},
                           {"Location", cboRoute}, {"Facility/Course", cboFacility}, {"Equipment", cboEquipment}}) {
        g->addWidget(caption(page, QString::fromLatin1(text)), r, 0);
        g->addWidget(w, r++, 1);
    }
    g->addWidget(caption(page, QStringLiteral("Notes")), 0, 2, Qt::AlignTop);
    // The notes box spans all five rows in column 3, with its caption at the top of column 2.
    g->addWidget(txtComments, 0, 3, r, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(r, 1);
    return page;
}

void frmExerciseLog::buildFieldsTab(QWidget* page) {
    // The field sheet can have from 0 up to 20 rows.
    txtRows = countBox(page, QStringLiteral("txtRows"), 0, 20);
    SS2 = ui::make<grid::Grid>(page, QStringLiteral("SS2"));
    SSCommand2 = ui::button(page, QStringLiteral("SSCommand2"), QStringLiteral("Delete Row"));
    SSCommand1 = ui::button(page, QStringLiteral("SSCommand1"), QStringLiteral("Reset Form"));
    auto* side = new QVBoxLayout;
    auto* rows = new QHBoxLayout;
    rows->addWidget(caption(page, QStringLiteral("Rows")));
    rows->addWidget(txtRows);
    side->addLayout(rows);
    side->addWidget(SSCommand2);
    side->addWidget(SSCommand1);
    side->addStretch(1);
    auto* h = new QHBoxLayout(page);
    // The sheet takes the width, and the row count and buttons sit to its right.
    h->addWidget(SS2, 1);
    h->addLayout(side);
}

void frmExerciseLog::buildIntervalsTab(QWidget* page) {
    // The sets box runs from 1 to 50.
    Spin1 = countBox(page, QStringLiteral("Spin1"), 1, 50);
    cboIntervals = combo(page, QStringLiteral("cboIntervals"), true, 260);
    SS1 = ui::make<grid::Grid>(page, QStringLiteral("SS1"));
    cmdClearIntervals = ui::button(page, QStringLiteral("cmdClearIntervals"), QStringLiteral("New"));
    cmdClearIntervals->setToolTip(QStringLiteral("Clear Intervals"));
    cmdSaveInterval = ui::button(page, QStringLiteral("cmdSaveInterval"), QStringLiteral("Save"));
    cmdSaveInterval->setToolTip(QStringLiteral("Save Interval Template"));
    cmdDelInterval = ui::button(page, QStringLiteral("cmdDelInterval"), QStringLiteral("Delete"));
    cmdDelInterval->setToolTip(QStringLiteral("Delete Interval Template"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(caption(page, QStringLiteral("Sets")));
    bar->addWidget(Spin1);
    bar->addSpacing(12);
    // The plan name box takes the bar's spare width.
    bar->addWidget(cboIntervals, 1);
    bar->addWidget(cmdClearIntervals);
    bar->addWidget(cmdSaveInterval);
    bar->addWidget(cmdDelInterval);
    auto* v = new QVBoxLayout(page);
    v->addLayout(bar);
    v->addWidget(SS1, 1);
}

void frmExerciseLog::buildHeartRateTab(QWidget* page) {
    FB1 = ui::button(page, QStringLiteral("FB1"), QStringLiteral("Enter/Import Heart Rate Data "));
    FB1->setToolTip(QStringLiteral("Heart Rate Monitor"));
    // Each heart-rate box runs from 0 to endurance::MaxHeartRate.
    txtRHR = number(page, QStringLiteral("txtRHR"), QStringLiteral("Resting Heart Rate"), 0, endurance::MaxHeartRate, 60);
    txtMHR = number(page, QStringLiteral("txtMHR"), QStringLiteral("Maximum Heart Rate"), 0, endurance::MaxHeartRate, 60);
    txtAvgHR = number(page, QStringLiteral("txtAvgHR"), QStringLiteral("Average HR"), 0, endurance::MaxHeartRate, 60);
    // There are six time boxes: zones 1 to 5 at indexes 0 to 4, and the time to return to RHR at
    // 5.
    for (int i = 0; i < 6; ++i) txtZone[i] = duration(page, QStringLiteral("txtZone_%1").arg(i));

    auto* limits = new QGridLayout;
    // The import button spans both the caption column and the value column.
    limits->addWidget(FB1, 0, 0, 1, 2);
    limits->addWidget(caption(page, QStringLiteral("Resting Heart Rate (RHR)")), 1, 0);
    limits->addWidget(txtRHR, 1, 1);
    limits->addWidget(caption(page, QStringLiteral("Maximum Heart Rate (MHR)")), 2, 0);
    limits->addWidget(txtMHR, 2, 1);
    limits->addWidget(caption(page, QStringLiteral("Average HR(calculated)")), 3, 0);
    limits->addWidget(txtAvgHR, 3, 1);
    limits->setRowStretch(4, 1);
    auto* zones = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        zones->addWidget(caption(page, QStringLiteral("Zone %1").arg(i + 1)), i, 0);
        zones->addWidget(txtZone[i], i, 1);
    }
    // The sixth box, index 5, holds the time to return to resting heart rate, below the five
    // zones.
    zones->addWidget(caption(page, QStringLiteral("Time to return to RHR")), 5, 0);
    zones->addWidget(txtZone[5], 5, 1);
    zones->setRowStretch(6, 1);
    auto* h = new QHBoxLayout(page);
    h->addLayout(limits);
    h->addSpacing(30);
    h->addLayout(zones);
    h->addStretch(1);
}
