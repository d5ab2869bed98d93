/*
 * Builds and runs the athlete's planner: an MDI child holding four tabs (schedule, strength
 * training, exercise and log book), a month calendar, and a panel for daily calories and water.
 * loadedPlanner is the way in: it takes the instance from FormSlot and runs Form_Load once, which
 * fills every view for the calendar's day. connectEvents wires the calendar, day-view, list and
 * button signals to the handler methods. When the calendar day changes, the pending log is saved
 * first and then notes, appointments, items, balance and water are reloaded. The free functions at
 * the end let other windows reach the planner, and a file-level static holds the working day,
 * which the destructor clears.
 */
#include "planner/frmSched2.h"
#include "base/failure.h"
#include "base/controls.h"

#include "base/forms.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "planner/activitywindows.h"
#include "planner/calendarentries.h"
#include "planner/frmQuickPick.h"
#include "planner/pictures.h"
#include "planner/planner.h"
#include "planner/plannersettings.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/db/database.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/richtextbox.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace planner {
// A single callback table for the whole program, built on first use. An unset entry means the
// matching window is unavailable, so every caller here tests an entry before calling it.
ActivityWindows& activityWindows() {
    static ActivityWindows windows;
    return windows;
}
}  // namespace planner

frmSched2* frmSched2::loadedPlanner() {
    frmSched2* f = FormSlot<frmSched2>::get();
    // Loading runs once the window exists, so that everything it calls finds
    // this instance.
    if (!f->loaded_) {
        // The flag is set before Form_Load, not after. Code reached from Form_Load may call
        // loadedPlanner again, and with the flag already set those calls return this instance
        // instead of running Form_Load a second time.
        f->loaded_ = true;
        f->Form_Load();
    }
    return f;
}

namespace {
QLabel* label(const QString& caption, QWidget* parent, const QString& name = {}) {
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// A read-only, right-aligned box for one figure of the daily summary. The planner fills it and the
// user cannot type into it.
QLineEdit* balanceBox(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(60);
    e->setMaximumWidth(80);
    return e;
}

QLabel* balanceLabel(const QString& caption, QWidget* parent, const QString& name = {}) {
    QLabel* l = label(caption, parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    l->setPalette(p);
    return l;
}

// Styles a description label as a framed, word-wrapped note on light yellow. autoFillBackground is
// what makes the Window colour actually paint.
void lightYellow(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    p.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    l->setPalette(p);
    l->setAutoFillBackground(true);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(3);
    l->setFrameShape(QFrame::StyledPanel);
}
}  // namespace

namespace {
// The day the planner works on, shared by the handlers and the free functions below. An invalid
// date means no day has been set, and SelectedDay turns that into today.
QDate& workingDay() {
    static QDate day;
    return day;
}
}  // namespace

// Clearing the day here makes SelectedDay fall back to the current date once the planner is gone,
// instead of returning the last day it showed.
frmSched2::~frmSched2() { workingDay() = QDate(); }

frmSched2::frmSched2() {
    setObjectName(QStringLiteral("frmSched2"));
    setWindowTitle(QString());

    // Tabs are added in this order and selectTab numbers them from 1: 1 is Schedule, 2 Strength
    // Training, 3 Exercise/Sports and 4 Log Book.
    Tab1 = new tabs::TabStrip(this);
    Tab1->setObjectName(QStringLiteral("Tab1"));
    Tab1->addTab(QStringLiteral("Schedule"), buildSchedulePage());
    Tab1->addTab(QStringLiteral("Strength Training"), buildStrengthPage());
    Tab1->addTab(QStringLiteral("Exercise/Sports"), buildExercisePage());
    Tab1->addTab(QStringLiteral("Log Book"), buildLogPage());
    // Designed 4200 twips wide; wider when the captions need it.
    Tab1->setFixedWidth(std::max(pixels(4200), Tab1->tabBar()->sizeHint().width() + 8));

    CalView = new calendar::MonthCalendar(this);
    CalView->setObjectName(QStringLiteral("CalView"));
    CalView->setMinimumSize(200, 150);
    Panel1 = buildBalancePanel();

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(3);
    right->addWidget(CalView, 1);
    right->addWidget(Panel1);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    root->addWidget(Tab1);
    root->addLayout(right, 1);
    resize(pixels(11985), pixels(7485));

    // Wiring needs every widget built above. It also copies the calendar's initial day into
    // workingDay.
    connectEvents();

    // The planner sits in the main frame's MDI area without a frame of its own. Closing that
    // subwindow deletes it together with this form.
    window_ = mainFrame()->mdiArea()->addSubWindow(this, Qt::SubWindow | Qt::FramelessWindowHint);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // While the planner exists, theme and first-day changes made elsewhere reach it through these
    // main-frame signals.
    connect(mainFrameEvents(), &MainFrameEvents::themeChanged, this, &frmSched2::applyTheme);
    connect(mainFrameEvents(), &MainFrameEvents::firstDayChanged, this, &frmSched2::setFirstDayOfWeek);
}

QWidget* frmSched2::buildSchedulePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageSchedule"));
    cbointerval = new lists::ComboBox(page);
    cbointerval->setObjectName(QStringLiteral("cbointerval"));
    cbointerval->setMinimumWidth(pixels(1260));
    cmdView = ui::button(page, QStringLiteral("cmdView"), QStringLiteral("&View "));
    cmdDelete = ui::button(page, QStringLiteral("cmdDelete"), QStringLiteral("&Delete "));
    // View and Delete start disabled, and CalView_Changed disables them again whenever the day
    // changes.
    cmdView->setEnabled(false);
    cmdDelete->setEnabled(false);
    DayView = new dayview::DayView(page);
    DayView->setObjectName(QStringLiteral("DayView"));
    DayView->setMinimumHeight(60);
    lstItems = new lists::ListBox(page);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    lstItems->setFixedHeight(pixels(1950));

    auto* top = new QHBoxLayout;
    top->addWidget(cbointerval);
    top->addStretch();
    top->addWidget(cmdView);
    top->addWidget(cmdDelete);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addLayout(top);
    v->addWidget(DayView, 1);
    v->addWidget(lstItems);
    return page;
}

QWidget* frmSched2::buildStrengthPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageStrength"));
    Image1 = label(QString(), page, QStringLiteral("Image1"));
    Image1->setPixmap(planner::exercisePicture(2, 32));
    Label8 = label(QStringLiteral("Muscle Group"), page, QStringLiteral("Label8"));
    cboMuscleGroup = new lists::ComboBox(page);
    cboMuscleGroup->setObjectName(QStringLiteral("cboMuscleGroup"));
    optType[0] = new QRadioButton(QStringLiteral("Workouts"), page);
    optType[1] = new QRadioButton(QStringLiteral("Sports Workouts"), page);
    auto* group = new QButtonGroup(page);
    for (int i = 0; i < 2; ++i) {
        optType[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        group->addButton(optType[i], i);
    }
    // Workouts is the initial choice; group ids 0 and 1 match the index connectEvents passes to
    // optType_Click.
    optType[0]->setChecked(true);
    cmdAddWorkout = ui::button(page, QStringLiteral("cmdAddWorkout"), QStringLiteral("&Add "));
    // Add starts disabled, and LoadToday disables it again on each load.
    cmdAddWorkout->setEnabled(false);
    lstWorkouts = new lists::ListBox(page);
    lstWorkouts->setObjectName(QStringLiteral("lstWorkouts"));
    lstWorkouts->setToolTip(QStringLiteral("Select a workout to add to the current day."));
    lblDescription = label(QString(), page, QStringLiteral("lblDescription"));
    lightYellow(lblDescription);
    lblDescription->setFixedHeight(pixels(1635));

    auto* groupBox = new QVBoxLayout;
    groupBox->addWidget(Label8);
    groupBox->addWidget(cboMuscleGroup);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addLayout(groupBox, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(optType[0]);
    options->addWidget(optType[1]);
    options->addStretch();
    options->addWidget(cmdAddWorkout);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addLayout(top);
    v->addLayout(options);
    v->addWidget(lstWorkouts, 1);
    v->addWidget(lblDescription);
    return page;
}

QWidget* frmSched2::buildExercisePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageExercise"));
    QLabel* show = label(QStringLiteral("Show"), page, QStringLiteral("Label1_3"));
    auto* group = new QButtonGroup(page);
    const char* captions[] = {"Training", "Sports", "All"};
    for (int i = 0; i < 3; ++i) {
        optendurance[i] = new QRadioButton(QString::fromLatin1(captions[i]), page);
        optendurance[i]->setObjectName(QStringLiteral("optendurance_%1").arg(i));
        group->addButton(optendurance[i], i);
    }
    optendurance[2]->setChecked(true);  // the list starts with every exercise
    cmdAddEndurance = ui::button(page, QStringLiteral("cmdAddEndurance"), QStringLiteral("&Add "));
    cmdAddEndurance->setEnabled(false);
    ListView1 = new lists::ListBox(page);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnTitles({QStringLiteral("Icon"), QStringLiteral("Exercise/Sport")});
    ListView1->setColumnWidths({40, 200});
    lblDesc2 = label(QString(), page, QStringLiteral("lblDesc2"));
    lightYellow(lblDesc2);
    lblDesc2->setFixedHeight(pixels(1785));

    auto* top = new QHBoxLayout;
    top->addWidget(show);
    for (QRadioButton* o : optendurance) top->addWidget(o);
    top->addStretch();
    top->addWidget(cmdAddEndurance);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addLayout(top);
    v->addWidget(ListView1, 1);
    v->addWidget(lblDesc2);
    return page;
}

namespace {
// Pictures of the log's formatting bar.
QIcon formatIcon(int index) {
    // Draws on a transparent 20×20 pixmap. Indices 0–2 are styled letters, 3–5 are four alignment
    // lines, and any other index draws the save disk.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    QFont f = p.font();
    f.setPixelSize(14);
    f.setFamily(QStringLiteral("Serif"));
    switch (index) {
    case 0:
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("B"));
        break;
    case 1:
        f.setItalic(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("I"));
        break;
    case 2:
        f.setUnderline(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("U"));
        break;
    case 3:
    case 4:
    case 5:
        for (int row = 0; row < 4; ++row) {
            // Lines alternate between 14 and 10 pixels long. Left-justify starts each line at x=3.
            // Center uses (20-len)/2, giving 3 or 5. Right-justify uses 17-len, giving 3 or 7, so
            // every line ends at x=17.
            const int len = row % 2 ? 10 : 14;
            const int x = index == 3 ? 3 : index == 4 ? (20 - len) / 2 : 17 - len;
            p.drawLine(x, 4 + row * 4, x + len, 4 + row * 4);
        }
        break;
    default:  // save: a disk
        p.setBrush(QColor(58, 110, 165));
        p.drawRoundedRect(QRectF(3, 3, 14, 14), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3.5, 8, 5));
        p.drawRect(QRectF(5.5, 11, 9, 5.5));
        break;
    }
    return QIcon(pm);
}
}  // namespace

QWidget* frmSched2::buildLogPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageLog"));
    SSPanel2 = new QFrame(page);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFrameShape(QFrame::StyledPanel);
    const char* tips[] = {"Bold", "Italic", "Underline", "Left Justify", "Center", "Right Justify", "Save"};
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    // Seven buttons follow the order of tips: 0–2 style, 3–5 alignment and 6 save. The spacing
    // after 2 and 5 separates those groups, and connectEvents passes the same index to FB1_Click.
    for (int i = 0; i < 7; ++i) {
        FB1[i] = new QToolButton(SSPanel2);
        FB1[i]->setObjectName(QStringLiteral("FB1_%1").arg(i));
        FB1[i]->setToolTip(QString::fromLatin1(tips[i]));
        FB1[i]->setIcon(formatIcon(i));
        FB1[i]->setFixedSize(pixels(375), pixels(375));
        FB1[i]->setIconSize(QSize(20, 20));
        bar->addWidget(FB1[i]);
        if (i == 2 || i == 5) bar->addSpacing(6);
    }
    bar->addStretch();
    Text2 = label(QStringLiteral("Text Style && Position"), SSPanel2, QStringLiteral("Text2"));
    // Switching to plain text and then setting the caption again makes the single ampersand show
    // as written.
    Text2->setTextFormat(Qt::PlainText);
    Text2->setText(QStringLiteral("Text Style & Position"));
    Text2->setAutoFillBackground(true);
    QPalette white = Text2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Text2->setPalette(white);
    Text2->setMinimumHeight(pixels(300));
    Combo3 = new lists::ComboBox(SSPanel2);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setToolTip(QStringLiteral("Font Size"));
    Combo2 = new lists::ComboBox(SSPanel2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(QStringLiteral("Font"));
    Combo2->setMinimumContentsLength(12);
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo4 = new lists::ComboBox(SSPanel2);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setToolTip(QStringLiteral("Color"));
    auto* grid = new QGridLayout(SSPanel2);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    // The formatting bar spans both columns. Below it, the caption sits beside the size box and
    // the font box beside the colour box, with the left column taking three parts of any spare
    // width to the right column's two.
    grid->addLayout(bar, 0, 0, 1, 2);
    grid->addWidget(Text2, 1, 0);
    grid->addWidget(Combo3, 1, 1);
    grid->addWidget(Combo2, 2, 0);
    grid->addWidget(Combo4, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    RTB = new edits::RichTextBox(page);
    RTB->setObjectName(QStringLiteral("RTB"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(SSPanel2);
    v->addWidget(RTB, 1);
    return page;
}

QFrame* frmSched2::buildBalancePanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);

    QLabel* water = label(QStringLiteral("Water Intake"), panel, QStringLiteral("Label4"));
    auto* glass = label(QString(), panel, QStringLiteral("Image4"));
    glass->setPixmap(planner::glassPicture(QSize(pixels(450), pixels(675))));
    txtWater = new edits::NumberEdit(panel);
    txtWater->setObjectName(QStringLiteral("txtWater"));
    // Water is counted in glasses, from 0 to 999.
    txtWater->setRange(0, 999);
    txtWater->setCaption(QStringLiteral("Water Intake"));
    txtWater->setFixedWidth(pixels(780));
    txtWater->setSelectAllOnFocus(true);
    QLabel* glasses = label(QStringLiteral("(Glasses)"), panel, QStringLiteral("Label6"));
    auto* waterBox = new QGridLayout;
    waterBox->addWidget(water, 0, 0, 1, 2);
    waterBox->addWidget(glass, 1, 0, 2, 1);
    waterBox->addWidget(txtWater, 1, 1);
    waterBox->addWidget(glasses, 2, 1, Qt::AlignTop);

    QLabel* summary = label(QStringLiteral("Daily Summary"), panel, QStringLiteral("Label7"));
    QFont bold = summary->font();
    bold.setBold(true);
    summary->setFont(bold);
    txtCalsIn = balanceBox(QStringLiteral("txtCalsIn"), panel);
    txtCalsOut = balanceBox(QStringLiteral("txtCalsOut"), panel);
    txtBMR = balanceBox(QStringLiteral("txtBMR"), panel);
    txtCalsNet = balanceBox(QStringLiteral("txtCalsNet"), panel);
    txtlbs = balanceBox(QStringLiteral("txtlbs"), panel);
    lblCalsNet = balanceLabel(QStringLiteral("= N/A"), panel, QStringLiteral("lblCalsNet"));
    lblLbs = balanceLabel(QStringLiteral("lbs"), panel, QStringLiteral("lblLbs"));
    lblLbs->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblLbs->setMinimumWidth(lblLbs->fontMetrics().horizontalAdvance(QStringLiteral("lbs")) + 6);
    // The grid lays out the equation eaten − spent exercising + BMR = net. The last row shows the
    // net both in calories and in pounds.
    auto* sums = new QGridLayout;
    sums->setHorizontalSpacing(4);
    sums->setVerticalSpacing(2);
    sums->addWidget(summary, 0, 1, 1, 2, Qt::AlignHCenter);
    sums->addWidget(balanceLabel(QStringLiteral("Calories Eaten"), panel, QStringLiteral("Label3_5")), 1, 0);
    sums->addWidget(txtCalsIn, 1, 1);
    sums->addWidget(balanceLabel(QStringLiteral("- Calories Spent Exercising"), panel, QStringLiteral("Label3_4")),
                    2, 0);
    sums->addWidget(txtCalsOut, 2, 1);
    sums->addWidget(balanceLabel(QStringLiteral("+ BMR"), panel, QStringLiteral("Label3_0")), 2, 2);
    sums->addWidget(txtBMR, 2, 3);
    sums->addWidget(lblCalsNet, 3, 0);
    sums->addWidget(txtCalsNet, 3, 1);
    sums->addWidget(balanceLabel(QStringLiteral("cals or"), panel, QStringLiteral("Label2")), 3, 2);
    sums->addWidget(txtlbs, 3, 3);
    sums->addWidget(lblLbs, 3, 4);

    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(6, 3, 6, 3);
    h->addLayout(waterBox);
    h->addSpacing(16);
    h->addStretch(1);
    h->addLayout(sums);
    h->addStretch(2);
    return panel;
}

void frmSched2::connectEvents() {
    // A new planner opens on today: that is the working day until the athlete picks another.
    workingDay() = CalView->value();
    connect(CalView, &calendar::MonthCalendar::beforeChange, this, [this] { CalView_BeforeChange(); });
    connect(CalView, &calendar::MonthCalendar::changed, this, [this] { CalView_Changed(); });
    connect(CalView, &calendar::MonthCalendar::dblClick, this, &frmSched2::CalView_DblClick);
    connect(CalView, &calendar::MonthCalendar::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint& pos) { CalView_MouseDown(b, pos); });
    connect(DayView, &dayview::DayView::timeSelected, this, &frmSched2::DayView_TimeSelected);
    connect(DayView, &dayview::DayView::click, this, &frmSched2::DayView_Click);
    connect(DayView, &dayview::DayView::dblClick, this, [this] { DayView_DblClick(); });
    connect(DayView, &dayview::DayView::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint& pos) { DayView_MouseMove(pos); });
    connect(DayView, &dayview::DayView::timeChanged, this, &frmSched2::DayView_TimeChanged);
    connect(cbointerval, &lists::ComboBox::click, this, &frmSched2::cbointerval_Click);
    connect(cmdAddEndurance, &QPushButton::clicked, this, &frmSched2::cmdAddEndurance_Click);
    connect(cmdAddWorkout, &QPushButton::clicked, this, &frmSched2::cmdAddWorkout_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmSched2::cmdView_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSched2::cmdDelete_Click);
    connect(txtWater, &edits::NumberEdit::change, this, &frmSched2::txtWater_Change);
    for (int i = 0; i < 7; ++i) connect(FB1[i], &QToolButton::clicked, this, [this, i] { FB1_Click(i); });
    connect(RTB, &edits::RichTextBox::change, this, &frmSched2::RTB_Change);
    connect(RTB, &edits::RichTextBox::selChange, this, &frmSched2::RTB_SelChange);
    connect(Combo2, &lists::ComboBox::click, this, &frmSched2::Combo2_Click);
    connect(Combo3, &lists::ComboBox::click, this, &frmSched2::Combo3_Click);
    connect(Combo4, &lists::ComboBox::click, this, &frmSched2::Combo4_Click);
    connect(lstItems, &lists::ListBox::dblClick, this, &frmSched2::lstItems_DblClick);
    connect(ListView1, &lists::ListBox::click, this, &frmSched2::ListView1_Click);
    // A key press in the exercise list runs the same handler as a click, so choosing with the
    // keyboard behaves like choosing with the mouse.
    connect(ListView1, &lists::ListBox::keyDown, this, [this] { ListView1_Click(); });
    // Double-clicking an exercise here, or a workout below, adds it just as the matching Add
    // button does.
    connect(ListView1, &lists::ListBox::dblClick, this, &frmSched2::cmdAddEndurance_Click);
    for (int i = 0; i < 3; ++i)
        connect(optendurance[i], &QRadioButton::clicked, this, [this, i] { optendurance_Click(i); });
    connect(cboMuscleGroup, &lists::ComboBox::click, this, &frmSched2::cboMuscleGroup_Click);
    for (int i = 0; i < 2; ++i) connect(optType[i], &QRadioButton::clicked, this, [this, i] { optType_Click(i); });
    connect(lstWorkouts, &lists::ListBox::click, this, &frmSched2::lstWorkouts_Click);
    connect(lstWorkouts, &lists::ListBox::dblClick, this, &frmSched2::cmdAddWorkout_Click);
}

void frmSched2::Form_Load() {
    // Runs once per planner, from loadedPlanner.
    deletingActivity_ = false;
    applyTheme();
    DayView->setTimeRange(QTime(0, 1), QTime(0, 0));
    DayView->setFirstVisibleTime(QTime(6, 0));
    // A new entry's key is unique among all of the athlete's entries, not only
    // among the appointments the view holds.
    DayView->setKeySource([this] {
        // Starts at 1 and keeps that value when the database lookup throws a db::Error. The loop
        // then raises it past every key already in the view. Example: the database gives 5 and the
        // view holds keys 3 and 7, so the new key is 8.
        qint64 key = 1;
        try {
            key = planner::nextEntryKey(UserDb, CurrentUserID);
        } catch (const db::Error&) {
        }
        for (const dayview::Appointment* a : DayView->appointments()) key = std::max(key, a->key() + 1);
        return key;
    });
    // The loaders run in this order inside one try. The first exception shows a failure and skips
    // the remaining loaders, but the settings below are still applied and the window is still
    // shown.
    try {
        LoadCalendarImages(QDate(), 0);
        FormatLog();
        LoadNotes();
        LoadToday();
        LoadDayView();
        LoadDayItems();
        UpdateDayBalance();
        LoadWater();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // A new entry's preset start is 09:00 on this fixed date.
    NewEntryStart = QDateTime(QDate(1899, 12, 30), QTime(9, 0));
    QApplication::restoreOverrideCursor();
    const QString tab = ReadIni(QStringLiteral("Program"), QStringLiteral("Tab"));
    // A stored tab is applied only when its value is above zero, so an empty or zero setting
    // leaves the tab strip as it is. selectTab then clamps tabSetting's result to 1–4.
    if (txt::val(tab) > 0) selectTab(planner::tabSetting(tab));
    setFirstDayOfWeek(planner::firstDaySetting(ReadIni(QStringLiteral("Program"), QStringLiteral("FirstDay"))));
    window_->showMaximized();
}

// Resets the parts that do not depend on the chosen day: the muscle groups, the endurance filter
// (set to All, index 2), the five display intervals with the stored choice, and the calendar
// layout.
void frmSched2::LoadToday() {
    cmdAddWorkout->setEnabled(false);
    fillMuscleGroups();

    setEnduranceFilter(2);

    cbointerval->clear();
    for (const char* t : {"Hourly", "Half Hour", "15 Minutes", "10 Minutes", "5 Minutes"})
        cbointerval->addItem(QString::fromLatin1(t));
    // intervalSetting turns the stored text into an index into the five entries just added.
    cbointerval->setListIndex(planner::intervalSetting(ReadIni(QStringLiteral("Program"), QStringLiteral("Interval"))));
    const QString cal = ReadIni(QStringLiteral("Program"), QStringLiteral("Cal"));
    setCalendarLayout(planner::calendarViewSetting(cal, CalView->view()));
}

// All is always the first entry and the one selected. Muscle groups are added only when the
// workout source's callback is set.
void frmSched2::fillMuscleGroups() {
    cboMuscleGroup->clear();
    cboMuscleGroup->addItem(QStringLiteral("All"));
    const planner::WorkoutSources& w = planner::workoutSources();
    if (w.muscleGroups)
        for (const QString& group : w.muscleGroups()) cboMuscleGroup->addItem(group);
    cboMuscleGroup->setListIndex(0);
}

// Refills the groups for callers outside Form_Load, showing any failure instead of letting it
// escape.
void frmSched2::reloadMuscleGroups() {
    try {
        fillMuscleGroups();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::closeEvent(QCloseEvent* event) {
    // The pending log is saved before the layout and tab are written, and the close is always
    // accepted. The next load reads Cal and Tab back.
    SavePendingLog();
    WriteIni(QStringLiteral("Program"), QStringLiteral("Cal"), QString::number(CalView->view()));
    WriteIni(QStringLiteral("Program"), QStringLiteral("Tab"), QString::number(Tab1->selectedTab()));
    event->accept();
}

int frmSched2::calendarLayout() const { return CalView->view(); }

// Only layout 3 is kept; every other value becomes 0. For example, 2 becomes 0.
void frmSched2::setCalendarLayout(int layout) { CalView->setView(layout == 3 ? 3 : 0); }

// Day numbers are clamped to 0–6. For example, 9 becomes 6 and -1 becomes 0.
void frmSched2::setFirstDayOfWeek(int day) { CalView->setFirstDayOfWeek(std::clamp(day, 0, 6)); }

void frmSched2::applyTheme() {
    const QColor theme = oleColor(FormBackColor);
    applyFormBackColor(this);
    CalView->setThemeColor(theme);
    Tab1->setBackColor(theme);
    // Appointment bars already in the day view take the new colour as well.
    for (dayview::Appointment* a : DayView->appointments()) a->setBarColor(theme);
}

// Clamped to the four tabs, so 0 selects tab 1 and 7 selects tab 4.
void frmSched2::selectTab(int tab) { Tab1->setSelectedTab(std::clamp(tab, 1, 4)); }

// ---- calendar events

void frmSched2::CalView_BeforeChange() {
    // The calendar still shows the day being left: its note is stored there.
    SavePendingLog();
}

void frmSched2::CalView_Changed() {
    // workingDay follows the calendar, so SelectedDay and GetCalendarDate report the new day. View
    // and Delete are disabled because any selection belonged to the day left behind.
    workingDay() = CalView->value();
    deletingActivity_ = false;
    cmdDelete->setEnabled(false);
    cmdView->setEnabled(false);
    // The loaders run in the same order as in Form_Load, and a failure shows a message and skips
    // the rest.
    try {
        LoadNotes();
        LoadDayView();
        LoadDayItems();
        UpdateDayBalance();
        LoadWater();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::CalView_DblClick(const QDate& day) {
    // The busy cursor lasts for the whole handler, and frmQuickPick::showModal restores the
    // override cursor before it runs its dialog.
    msg::BusyCursor busy;
    try {
        // A day without a picture has no entry to open, so the quick pick offers what to add.
        // Otherwise the first calendar row for the calendar's selected day and user, in rowid
        // order, is opened.
        if (!CalView->hasPicture(day)) {
            frmQuickPick::showModal();
        } else {
            const db::Rows rows = UserDb.select(
                QStringLiteral("SELECT \"Key\", Name, WorkoutType FROM calendar WHERE \"Date\" = ? AND User_ID = ? "
                               "ORDER BY rowid LIMIT 1"),
                {txt::isoDate(CalView->value()), CurrentUserID});
            if (!rows.empty()) {
                const db::Row r = rows.first();
                // EntryKey, EntryName and PassedText are set before openEntry so the window it
                // opens can read which entry is meant.
                EntryKey = r.text(0);
                EntryName = r.text(1);
                PassedText = EntryName;
                openEntry(r.text(2));
            }
        }
        // The balance is recomputed on both paths after the chooser or the entry window call
        // returns.
        UpdateDayBalance();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// WorkoutType is compared ignoring case. Exercise opens the exercise log and Strength opens the
// strength log, each only when its callback is set; any other type opens nothing.
void frmSched2::openEntry(const QString& type) {
    const planner::ActivityWindows& w = planner::activityWindows();
    if (type.compare(QStringLiteral("Exercise"), Qt::CaseInsensitive) == 0) {
        if (w.exerciseLog) w.exerciseLog();
    } else if (type.compare(QStringLiteral("Strength"), Qt::CaseInsensitive) == 0) {
        if (w.strengthLog) w.strengthLog();
    }
}

void frmSched2::CalView_MouseDown(Qt::MouseButton button, const QPoint& pos) {
    // Only the right button opens the context menu, and its items are enabled for the calendar's
    // current day before it pops up.
    if (button != Qt::RightButton) return;
    MainFrame* main = mainFrame();
    main->action(QStringLiteral("itmPaste"))->setEnabled(CopyMode);
    main->action(QStringLiteral("itmDelete"))->setEnabled(false);
    // Copy and Delete need a marked day, meaning one with a picture, while Paste follows CopyMode.
    const bool marked = CalView->hasPicture(CalView->value());
    main->action(QStringLiteral("itmCopy"))->setEnabled(marked);
    main->action(QStringLiteral("itmDelete"))->setEnabled(marked);
    QMenu* menu = main->popupMenu();
    // When popupRunner is set, it is used in place of the menu's own exec.
    if (popupRunner)
        popupRunner(menu, CalView->mapToGlobal(pos));
    else
        menu->exec(CalView->mapToGlobal(pos));
    // The day view is reloaded after the menu closes, so it shows the entries as they are after
    // any menu command.
    try {
        LoadDayView();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// ---- entry points of the rest of the program

void ShowPlanner() { frmSched2::loadedPlanner(); }

// Does nothing without a loaded planner. The form closes first, so closeEvent saves the log and
// settings; then its MDI subwindow closes, and WA_DeleteOnClose deletes it.
void UnloadPlanner() {
    if (frmSched2::isLoaded()) {
        frmSched2* p = frmSched2::loadedPlanner();
        p->close();
        p->parentWidget()->close();
    }
}

bool PlannerLoaded() { return frmSched2::isLoaded(); }

// isLoaded is checked first so saving the log never creates a planner.
void SavePlannerLog() {
    if (frmSched2::isLoaded()) frmSched2::loadedPlanner()->SavePendingLog();
}

namespace {
// Runs a planner procedure for another window; a database failure is shown
// and the rest of that procedure skipped.
template <class Procedure>
void onPlanner(Procedure procedure) {
    // loadedPlanner creates and loads the planner when none exists, so each wrapper below can open
    // it as a side effect.
    try {
        procedure(frmSched2::loadedPlanner());
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}
}  // namespace

void UpdateDayBalance() {
    onPlanner([](frmSched2* p) { p->UpdateDayBalance(); });
}

void LoadDayItems() {
    onPlanner([](frmSched2* p) { p->LoadDayItems(); });
}

void LoadDayView() {
    onPlanner([](frmSched2* p) { p->LoadDayView(); });
}

void LoadCalendarImages(const QDate& day, int mode) {
    onPlanner([&](frmSched2* p) { p->LoadCalendarImages(day, mode); });
}

// Returns 0 when the planner's lookup throws, because the failure is shown and calories keeps its
// starting value.
qint64 GetDayCaloriesOut() {
    qint64 calories = 0;
    onPlanner([&](frmSched2* p) { calories = p->GetDayCaloriesOut(); });
    return calories;
}

// Like onPlanner, this and the two functions after it create and load the planner if none exists,
// but they do not catch exceptions.
QList<QDate> SelectedCalendarDays() { return frmSched2::loadedPlanner()->CalView->selectedDays(); }

void ShowPlannerTab(int tab) { frmSched2::loadedPlanner()->selectTab(tab); }

// Returns today when no planner day is set, such as before the first planner is created or after
// it is destroyed.
QDate SelectedDay() { return workingDay().isValid() ? workingDay() : QDate::currentDate(); }

// An invalid date leaves the calendar unchanged.
void SetSelectedDay(const QDate& day) {
    if (day.isValid()) frmSched2::loadedPlanner()->CalView->setValue(day);
}

// Formats the selected day with txt::isoDate, the same form CalView_DblClick uses for the calendar
// table's Date column.
QString GetCalendarDate() { return txt::isoDate(SelectedDay()); }
