/*
 * Builds and runs the main window: an MDI area for child windows, a menu bar whose items open the
 * program's other windows, the planner calendar's pop-up menu, and a toolbar strip that stays
 * hidden until an athlete signs in. Most menu items are wired by object name through action(), so
 * the names given in buildMenus are the keys that later lookups depend on. Form_Load restores the
 * size, state and back colour from the settings file, and writeGeometry and closeEvent store them
 * again. The totals, meal-planner and shopping-list openers are static slots filled by
 * ConnectWindows; each caller checks a slot before calling it.
 */
#include "shell/frmMain.h"

#include "shell/backup.h"
#include "shell/Calculator.h"
#include "shell/ChangePass.h"
#include "base/forms.h"
#include "shell/frmAboutBox.h"
#include "shell/frmSetupTeams.h"
#include "shell/frmTerms.h"
#include "base/pageviewer.h"
#include "platform/printing/printing.h"
#include "shell/frmOpen.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "endurance/frmExerciseForms.h"
#include "endurance/frmSelections.h"
#include "planner/daytools.h"
#include "planner/frmAppointment.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "nutrition/frmFoodCategories.h"
#include "nutrition/frmFoods.h"
#include "meals/frmMealLibrary.h"
#include "nutrition/frmNutrition.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "profile/frmUserInfo.h"
#include "strength/frmExercise.h"
#include "strength/frmStrengthGoals.h"
#include "strength/frmStrengthWorkouts.h"
#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "meals/frmRecipe.h"
#include "reports/frmBrowser.h"
#include "reports/frmExport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>


// The lambda defers frmMain::instance() until the main frame is asked for, rather than calling it
// at registration.
void InstallMainFrame() {
    setMainFrameProvider([]() -> MainFrame* { return frmMain::instance(); });
}

namespace {

// Toolbar pictures of our own: a rounded tile with a symbol, 32 x 32.
QIcon toolbarIcon(const QString& symbol, const QColor& colour) {
    // The transparent fill lets the toolbar show through the corners outside the rounded tile.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.fillPath(tile, colour);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    // A symbol of two or more characters, such as "kg", gets 13-pixel text to fit the 30-pixel
    // tile; a single character gets 18.
    f.setPixelSize(symbol.size() > 1 ? 13 : 18);
    p.setFont(f);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, symbol);
    return QIcon(pm);
}

// index is the button's key in toolButtons_, the case it selects in FB1_Click and the suffix of
// its object name FB1_<index>; caption is the text under the icon and tip its tooltip.
struct ToolSpec {
    int index;
    const char* caption;
    const char* tip;
    const char* symbol;
    QRgb colour;
};

// Array order is the order on the strip, not index order, and the indices are not contiguous; each
// index listed here has its own case in FB1_Click.
const ToolSpec Tools[] = {
    {0, "Appt", "Schedule", "\u25F7", qRgb(58, 110, 165)},  {3, "Log", "Log Book", "\u270E", qRgb(96, 96, 96)},
    {1, "Strength", "Strength Training", "\u2696", qRgb(150, 3, 11)},
    {2, "Exercise", "Training", "\u2665", qRgb(200, 80, 20)},  {6, "Sports", "Sports", "\u2605", qRgb(40, 130, 60)},
    {4, "Nutrition", "Nutrition", "\u2615", qRgb(51, 153, 153)},
    {5, "Wellness", "Wellness", "\u263A", qRgb(120, 90, 170)},
    {7, "Weigh In", "Weigh In", "kg", qRgb(80, 80, 140)},    {9, "Totals", "Daily Summary", "\u03A3", qRgb(27, 137, 178)},
    {14, "Shop", "Shopping Cart", "$", qRgb(160, 120, 20)},  {12, "Calc", "Calculator", "\u00B1", qRgb(70, 70, 70)},
    {20, "Single", "Single Calendar View", "1", qRgb(58, 110, 165)},
    {21, "Multi", "Multi Calendar View", "3", qRgb(58, 110, 165)},
};

// The object name is what action() finds the item by later; a hidden item still exists and can be
// looked up, connected and enabled.
QAction* addItem(QMenu* menu, const char* name, const char* caption, bool visible = true) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(visible);
    return a;
}

QAction* addSeparator(QMenu* menu, bool visible = true) {
    QAction* s = menu->addSeparator();
    s->setVisible(visible);
    return s;
}

// Both the submenu and its entry in the parent menu carry the name.
QMenu* addMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

frmMain::frmMain() : MainFrame(this) {
    setObjectName(QStringLiteral("frmMain"));
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIArea"));
    mdi_->setBackground(oleColor(static_cast<qint64>(0x8000000C)));
    setCentralWidget(mdi_);
    buildMenus();
    buildToolbar();
    // The frame receives the MDI area, the calendar's pop-up menu and a callback that unloads the
    // sign-in window, but only if that window is loaded.
    setFrameParts(mdi_, mnupopup_, [] {
        if (frmOpen::isLoaded()) frmOpen::instance()->unloadFromCode();
    });
    // Form_Load runs last, once the menus and toolbar exist.
    Form_Load();
}

void frmMain::buildMenus() {
    // The menus stay in the window on every desktop. Offering them to a
    // desktop's own menu bar means asking its session bus first, and starting
    // a bus where none runs, which held the window up by a tenth of a second.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMenuBar* bar = menuBar();
    // Top-level menus are named the same way as submenus, but are added to the bar.
    auto top = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = top("mnuFile", "&File");
    // Open is both hidden and disabled; Sign out starts disabled and is enabled only after
    // itemClose_Click's sign-in window returns.
    QAction* itemOpen = addItem(file, "itemOpen", "&Open...", false);
    itemOpen->setEnabled(false);
    QAction* itemClose = addItem(file, "itemClose", "&Sign out");
    itemClose->setEnabled(false);
    addSeparator(file, false);
    QAction* importSchedule = addItem(file, "itmImportSchedule", "Import Event Schedule...", false);
    QAction* exportCalendar = addItem(file, "itmExportCalendar", "Export Calendar...", false);
    addSeparator(file);
    QAction* printSetup = addItem(file, "itemPrintSetup", "Printer &Setup...");
    addSeparator(file);
    QMenu* util = addMenu(file, "itemDataUtil", "&Database Utilities");
    QAction* backup = addItem(util, "itmBackupDatabase", "&Backup Database...");
    addSeparator(file);
    QMenu* colours = addMenu(file, "itmBackColor", "Back Color...");
    const std::pair<const char*, std::pair<const char*, qint64>> themes[] = {
        {"itmColorGreen", {"Green", ThemeGreen}},         {"itmColorBlue", {"Blue", ThemeBlue}},
        {"itmColorGrey", {"Dark Grey", ThemeDarkGrey}},   {"itmColLightGrey", {"Dark Blue", ThemeDarkBlue}},
        {"itmColBurgundy", {"Steel Blue", ThemeSteelBlue}}, {"itmColBabyBlue", {"Baby Blue", ThemeBabyBlue}},
        {"itmColPurple", {"Purple", ThemePurple}},        {"itmBurgundy", {"Burgundy", ThemeBurgundy}},
    };
    for (const auto& [name, theme] : themes) {
        QAction* a = addItem(colours, name, theme.first);
        const qint64 value = theme.second;
        // The theme value is captured by copy, since the loop's binding does not outlive the loop.
        connect(a, &QAction::triggered, this, [this, value] { chooseTheme(value); });
    }
    addSeparator(file);
    QAction* exit = addItem(file, "itemExit", "E&xit");

    QMenu* diet = top("mnuDiet", "&Nutrition");
    addItem(diet, "itmDailyNutrition", "&Daily Nutrition...");
    addItem(diet, "itmSchedule", "&Meal Planner...");
    addSeparator(diet);
    addItem(diet, "itemFoods", "F&oods Library...");
    addItem(diet, "mnuRecipeBook", "&Recipe Library...");
    addItem(diet, "itmMealLibrary", "&Meal Library...");
    addItem(diet, "mnuWebRecipes", "Recipe &Exchange on the Internet...", false);
    addSeparator(diet);
    addItem(diet, "mnuViewShoppingCart", "Shopping &List...");
    addItem(diet, "itmFoodCategories", "&Manage Categories...");

    QMenu* weights = top("mnuWeightTraining", "&Strength Training");
    addItem(weights, "itemStrengthGoals", "&Goal Builder...");
    addSeparator(weights);
    addItem(weights, "itemExcercises", "&Exercise Library...");
    addItem(weights, "itemManageWorkout", "&Workout Library...");
    addSeparator(weights);
    addItem(weights, "mnuWebWorkout", "Workout Exchange on the &Internet...");

    QMenu* aerobics = top("mnuAerobics", "&Exercise/Sports");
    addItem(aerobics, "itemAerobicList", "&Exercise/Sports Library...");
    addItem(aerobics, "itemManageFields", "&Selections Library...");
    addItem(aerobics, "mnuWebAerobics", "&Exercise/Sports Exchange on the Internet...", false);

    QMenu* datalink = top("mnuDatalink", "&Data Link");
    addItem(datalink, "itmDataExport", "&Export..");
    addItem(datalink, "itmDataImport", "&Import...", false);

    QMenu* athlete = top("mnuAthlete", "A&thlete");
    QAction* preferences = addItem(athlete, "itemPreferences", "&Information...");
    addItem(athlete, "itemPassword", "&Password...");
    addItem(athlete, "itemWeighIn", "&Weigh In...");
    addItem(athlete, "itemTotals", "&Totals...");
    addSeparator(athlete, false);
    addItem(athlete, "itmTeams", "&Setup Teams...", false);
    addItem(athlete, "itemAssociateAthlete", "&Manage Teams...", false);

    QMenu* help = top("mnuHelp", "&Help");
    addItem(help, "itemhelpAbout", "&About...");
    addSeparator(help);
    QAction* contents = addItem(help, "itemHelpContents", "&Contents...");
    QAction* glossary = addItem(help, "itmhelpglos", "&Glossary...");
    QAction* measure = addItem(help, "itmhelpMeasure", "&Measurements...");
    QAction* formulas = addItem(help, "itmhelpFormulas", "&Using Formulas...");
    addSeparator(help);
    addItem(help, "itemTerms", "&Terms of Use...");

    // The planner calendar's pop-up menu: never on the menu bar.
    mnupopup_ = new QMenu(QStringLiteral("mnupopup"), this);
    mnupopup_->setObjectName(QStringLiteral("mnupopup"));
    QAction* copy = addItem(mnupopup_, "itmCopy", "&Copy");
    QAction* paste = addItem(mnupopup_, "itmPaste", "&Paste");
    QAction* remove = addItem(mnupopup_, "itmDelete", "&Delete");
    QMenu* first = addMenu(mnupopup_, "mnuFirst", "First Day of Week");
    // A day's position here, 0 for Sunday up to 6 for Saturday, is what itmDay_Click stores as the
    // first day of the week.
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thrusday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i) {
        QAction* d = first->addAction(QString::fromLatin1(days[i]));
        d->setObjectName(QStringLiteral("itmDay_%1").arg(i));
        connect(d, &QAction::triggered, this, [this, i] { itmDay_Click(i); });
    }

    // Items whose windows this program does not have yet stay disabled until
    // their windows are wired.
    for (const char* name :
         {"itemAerobicList", "itemManageFields",
          "itmCopy", "itmPaste", "itmDelete"})
        action(QString::fromLatin1(name))->setEnabled(false);

    connect(copy, &QAction::triggered, this, &frmMain::itmCopy_Click);
    connect(paste, &QAction::triggered, this, &frmMain::itmPaste_Click);
    connect(remove, &QAction::triggered, this, &frmMain::itmDelete_Click);
    connect(importSchedule, &QAction::triggered, this, &frmMain::itmImportSchedule_Click);
    connect(exportCalendar, &QAction::triggered, this, &frmMain::itmExportCalendar_Click);
    connect(itemClose, &QAction::triggered, this, &frmMain::itemClose_Click);
    connect(exit, &QAction::triggered, this, &frmMain::itemExit_Click);
    connect(backup, &QAction::triggered, this, &frmMain::itmBackupDatabase_Click);
    connect(printSetup, &QAction::triggered, this, &frmMain::itemPrintSetup_Click);
    connect(preferences, &QAction::triggered, this, &frmMain::itemPreferences_Click);
    // The items below are found by the object names given above, so renaming an item there also
    // means changing its lookup here.
    connect(action(QStringLiteral("itemWeighIn")), &QAction::triggered, this, [] { ShowWeighIn(); });
    connect(action(QStringLiteral("itmDataExport")), &QAction::triggered, this, [] { ShowDataExport(); });
    connect(action(QStringLiteral("itmDailyNutrition")), &QAction::triggered, this, [] { ShowNutrition(); });
    connect(action(QStringLiteral("itemTotals")), &QAction::triggered, this, [] {
        // Does nothing until ConnectWindows has filled totalsOpener; the meal-planner and
        // shopping-list items follow the same rule.
        if (totalsOpener) totalsOpener();
    });
    connect(action(QStringLiteral("itemFoods")), &QAction::triggered, this, [] {
        // PassedText is shared: the exchange items set it to a mode word, so it is emptied before
        // the Foods window opens.
        PassedText.clear();
        ShowFoods();
    });
    connect(action(QStringLiteral("itmMealLibrary")), &QAction::triggered, this, [] {
        // ModalCall is a shared flag; the menu path clears it before the library opens.
        ModalCall = false;
        ShowMealLibrary();
    });
    connect(action(QStringLiteral("itmFoodCategories")), &QAction::triggered, this, [] { ShowFoodCategories(); });
    connect(action(QStringLiteral("itmSchedule")), &QAction::triggered, this, [] {
        if (mealPlannerOpener) mealPlannerOpener();
    });
    connect(action(QStringLiteral("mnuViewShoppingCart")), &QAction::triggered, this, [] {
        if (shoppingListOpener) shoppingListOpener();
    });
    connect(action(QStringLiteral("itemPassword")), &QAction::triggered, this, [] { ShowChangePassword(); });
    connect(action(QStringLiteral("itemExcercises")), &QAction::triggered, this,
            [] { msg::execModal(frmExercise::instance()); });
    connect(action(QStringLiteral("itemStrengthGoals")), &QAction::triggered, this,
            [] { msg::execModal(frmStrengthGoals::instance()); });
    connect(action(QStringLiteral("itemManageWorkout")), &QAction::triggered, this, [] {
        ShowWorkoutLibrary();
        // The planner lists the strength workouts by its muscle-group filter.
        if (PlannerLoaded()) frmSched2::loadedPlanner()->refreshWorkouts(false);
    });
    connect(action(QStringLiteral("mnuRecipeBook")), &QAction::triggered, this, [] { ShowRecipeBook(); });
    // The exchange items open the browser in their mode; a download may have added a workout.
    const std::pair<const char*, const char*> exchanges[] = {
        {"mnuWebWorkout", "workout"}, {"mnuWebRecipes", "recipe"}, {"mnuWebAerobics", "aerobic"}};
    // Each item captures its own mode word; PassedText is set before ShowBrowser, and the
    // planner's workout list is reloaded once the browser returns.
    for (const auto& [item, mode] : exchanges) {
        const QString word = QString::fromLatin1(mode);
        connect(action(QString::fromLatin1(item)), &QAction::triggered, this, [word] {
            PassedText = word;
            ShowBrowser();
            if (PlannerLoaded()) frmSched2::loadedPlanner()->refreshWorkouts(false);
        });
    }
    connect(action(QStringLiteral("itmTeams")), &QAction::triggered, this, [] { ShowSetupTeams(); });
    connect(action(QStringLiteral("itemAssociateAthlete")), &QAction::triggered, this, [] { ShowManageTeams(); });
    for (const char* name : {"itemAerobicList", "itemManageFields"}) action(QString::fromLatin1(name))->setEnabled(true);
    connect(action(QStringLiteral("itemAerobicList")), &QAction::triggered, this, [] {
        ShowExerciseForms();
        // The planner lists the library's items again, renamed and deleted ones included.
        if (PlannerLoaded()) frmSched2::loadedPlanner()->reloadExercises();
    });
    connect(action(QStringLiteral("itemManageFields")), &QAction::triggered, this, [] { ShowSelections(); });
    connect(action(QStringLiteral("itemhelpAbout")), &QAction::triggered, this, [] { ShowAboutBox(); });
    connect(action(QStringLiteral("itemTerms")), &QAction::triggered, this, [] { ShowTerms(); });
    connect(contents, &QAction::triggered, this, [this] { itemHelpPage(QStringLiteral("helpfile.htm"), true); });
    connect(glossary, &QAction::triggered, this, [this] { itemHelpPage(QStringLiteral("glossary.htm"), false); });
    connect(measure, &QAction::triggered, this, [this] { itemHelpPage(QStringLiteral("measuring.htm"), false); });
    connect(formulas, &QAction::triggered, this, [this] { itemHelpPage(QStringLiteral("formulas.htm"), false); });
}

void frmMain::buildToolbar() {
    // Picture1 is the toolbar strip; buildToolButtons fills it later.
    Picture1 = new QToolBar(QStringLiteral("Toolbar"), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMovable(false);
    Picture1->setFloatable(false);
    Picture1->setIconSize(QSize(32, 32));
    Picture1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Picture1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, Picture1);
    Picture1->hide();  // shown once an athlete is signed in
}

void frmMain::buildToolButtons() {
    // Made when first wanted, not at the start: the strip stays hidden until
    // an athlete is signed in, and drawing its pictures would only hold up
    // the sign-in window.
    if (!toolButtons_.empty()) return;
    // Each button is stored under its index, and its click calls FB1_Click with that index
    // captured by value.
    for (const ToolSpec& t : Tools) {
        auto* b = new QToolButton(Picture1);
        b->setObjectName(QStringLiteral("FB1_%1").arg(t.index));
        b->setText(QString::fromUtf8(t.caption));
        b->setToolTip(QString::fromUtf8(t.tip));
        b->setIcon(toolbarIcon(QString::fromUtf8(t.symbol), QColor(t.colour)));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // pixels() turns the size given in twips into screen pixels, so the buttons stay uniform
        // whatever the caption's length.
        b->setMinimumSize(pixels(705), pixels(750));
        b->setAutoRaise(true);
        Picture1->addWidget(b);
        toolButtons_[t.index] = b;
        const int index = t.index;
        connect(b, &QToolButton::clicked, this, [this, index] { FB1_Click(index); });
    }
}

void frmMain::showToolbar() {
    buildToolButtons();
    Picture1->show();
}

// The buttons are built on demand, so a lookup made before sign-in still finds them; an index not
// in Tools, such as 8, gives nullptr.
QToolButton* frmMain::toolButton(int index) {
    buildToolButtons();
    const auto it = toolButtons_.find(index);
    return it == toolButtons_.end() ? nullptr : it->second;
}

// These are the codes stored under Window/State: 1 minimised, 2 maximised, 0 anything else.
int frmMain::windowStateNumber() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void frmMain::Form_Load() {
    // A default size applies before the stored settings are read, and remains if they give no
    // geometry.
    resize(pixels(9500), pixels(7200));
    StartupInProgress = true;
    setWindowTitle(QStringLiteral("Verbeno"));

    // A stored colour that comes out as 0 falls back to DefaultFormBackColor.
    const qint64 colour = txt::toWhole(txt::val(ReadIni(QStringLiteral("Window"), QStringLiteral("Color"))));
    FormBackColor = colour == 0 ? DefaultFormBackColor : colour;

    const QString stateText = ReadIni(QStringLiteral("Window"), QStringLiteral("State"));
    bool numeric = false;
    int state = stateText.trimmed().toInt(&numeric);
    // Only 0 and 2 are kept. A stored 1 becomes 2, so the program never starts minimised; text
    // that is not a number, or a number out of range, also becomes 2. For example "1" gives
    // maximised and "0" gives a normal window at the stored position.
    if (stateText.isEmpty() || !numeric || state == 1 || state < 0 || state > 2) state = 2;
    if (state == 0) {
        bool okLeft, okTop, okHeight, okWidth;
        const int left = ReadIni(QStringLiteral("Window"), QStringLiteral("Left")).toInt(&okLeft);
        const int top = ReadIni(QStringLiteral("Window"), QStringLiteral("Top")).toInt(&okTop);
        int height = ReadIni(QStringLiteral("Window"), QStringLiteral("Height")).toInt(&okHeight);
        int width = ReadIni(QStringLiteral("Window"), QStringLiteral("Width")).toInt(&okWidth);
        // All four numbers must parse. They are stored in twips and given lower limits before
        // pixels() converts them: a stored height of 4000 is raised to 6000, and a width of 3000
        // to 5000.
        if (okLeft && okTop && okHeight && okWidth) {
            height = std::max(height, 6000);
            width = std::max(width, 5000);
            setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
            setWindowState(Qt::WindowNoState);
        } else {
            // Unreadable geometry: the first start's window.
            state = 2;
        }
    }
    if (state == 2) setWindowState(Qt::WindowMaximized);
}

// Values are stored in twips, the reverse of pixels(); the geometry is written even when the
// window is maximised, in which case it is the maximised rectangle.
void frmMain::writeGeometry() {
    const QRect g = geometry();
    WriteIni(QStringLiteral("Window"), QStringLiteral("State"), QString::number(windowStateNumber()));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Left"), QString::number(twips(g.x())));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Top"), QString::number(twips(g.y())));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Height"), QString::number(twips(g.height())));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Width"), QString::number(twips(g.width())));
}

namespace {
// The colour as stored: a blank before a value of 0 or more, a minus sign before a negative one.
QString signedText(qint64 value) {
    // For example, -5 is stored as "-5" and 42 as " 42".
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}
}  // namespace

// The colour is written first, then themeChanged is emitted, so windows listening on
// mainFrameEvents can recolour from FormBackColor.
void frmMain::SetColor() {
    WriteIni(QStringLiteral("Window"), QStringLiteral("Color"), signedText(FormBackColor));
    emit mainFrameEvents()->themeChanged();
}

void frmMain::chooseTheme(qint64 value) {
    FormBackColor = value;
    SetColor();
}

// The geometry is stored before the planner unloads; State and Color are written again after it,
// so these values are the last ones written to those keys.
void frmMain::closeEvent(QCloseEvent* event) {
    writeGeometry();
    // The planner saves its own settings as it closes.
    UnloadPlanner();
    WriteIni(QStringLiteral("Window"), QStringLiteral("State"), QString::number(windowStateNumber()));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Color"), signedText(FormBackColor));
    event->accept();
    // The close is accepted before the program is ended.
    msg::endProgram();
}

void frmMain::itemExit_Click() {
    // Exit keeps the settings as they were, but a typed day log is not lost.
    SavePlannerLog();
    msg::endProgram();
}

void frmMain::itmDay_Click(int index) {
    // FirstDay is stored as 0 for Sunday through 6 for Saturday, and listeners are told the new
    // index.
    WriteIni(QStringLiteral("Program"), QStringLiteral("FirstDay"), QString::number(index));
    emit mainFrameEvents()->firstDayChanged(index);
}

void frmMain::itmCopy_Click() { planner::CopyDay(); }

void frmMain::itmPaste_Click() { planner::PasteDay(); }

void frmMain::itmDelete_Click() { planner::DeleteDay(); }

void frmMain::itmImportSchedule_Click() { planner::ImportSchedule(); }

void frmMain::itmExportCalendar_Click() { planner::ExportCalendar(); }

void frmMain::itmBackupDatabase_Click() { BackupDatabases(); }

void frmMain::itemPrintSetup_Click() {
    // Cancel keeps the printer as it was; nothing is said.
    printing::choosePrinter(printing::currentPrinter(), this);
}

// Only Contents opens modeless; the glossary, measurements and formulas pages open modally.
void frmMain::itemHelpPage(const QString& page, bool modeless) {
    if (modeless)
        ShowPageModeless(page);
    else
        ShowPageModal(page, false);
}

// Signing out resets the title, drops the spare windows that ConnectWindows asked to keep, unloads
// the planner and hides the toolbar before the sign-in window runs modally.
void frmMain::itemClose_Click() {
    setWindowTitle(QStringLiteral("Verbeno"));
    forms::keepSpares(false);
    UnloadPlanner();
    Picture1->hide();
    action(QStringLiteral("itemClose"))->setEnabled(false);
    msg::execModal(frmOpen::instance());
    // Back here only when an athlete was opened or created.
    action(QStringLiteral("itemClose"))->setEnabled(true);
}

void frmMain::FB1_Click(int index) {
    // EntryKey is cleared before every button, so a window that a button opens starts without the
    // previous entry's key.
    EntryKey.clear();
    switch (index) {
    case 0:  // Appt: a new appointment
        frmAppointment::showModal();
        break;
    case 1:  // Strength
    case 2:  // Exercise
    case 3:  // Log
        // The tab follows from the index: Strength 1 selects tab 2, Exercise 2 selects tab 3 and
        // Log 3 selects tab 4. Sports selects tab 3 as well, but with endurance filter 1 rather
        // than 0.
        frmSched2::loadedPlanner()->selectTab(index + 1);
        frmSched2::loadedPlanner()->setEnduranceFilter(0);
        break;
    case 5:  // Wellness
        ShowWellness();
        LoadDayItems();
        break;
    case 7:  // Weigh In: only for a day that has come
        // Only future days are refused; today is allowed.
        if (SelectedDay() > QDate::currentDate()) {
            msg::info(QStringLiteral("Please select a Weigh In date in the past or today."));
            break;
        }
        ShowWeighIn();
        break;
    case 6:  // Sports
        frmSched2::loadedPlanner()->selectTab(3);
        frmSched2::loadedPlanner()->setEnduranceFilter(1);
        break;
    case 4:  // Nutrition: on the default meal; the day's balance afterwards
        StartMealName.clear();
        ShowNutrition();
        UpdateDayBalance();
        break;
    case 9:  // Totals: the daily summary over the selected day
        if (totalsOpener) totalsOpener();
        break;
    case 14:  // Shop: the shopping list
        if (shoppingListOpener) shoppingListOpener();
        break;
    case 12:  // Calc: beside the main window, above it while the user works elsewhere
        ShowCalculator();
        break;
    case 20:  // Single
        // Layout 0 is the single calendar and 3 is the multi-calendar view.
        frmSched2::loadedPlanner()->setCalendarLayout(0);
        break;
    case 21:  // Multi
        frmSched2::loadedPlanner()->setCalendarLayout(3);
        break;
    default:
        break;
    }
}

void frmMain::itemPreferences_Click() {
    // The information window opens for the signed-in athlete, not for a new one.
    NewAthleteMode = false;
    {
        // The busy cursor covers only building the window, and ends before it shows modally.
        msg::BusyCursor busy;  // while the window loads
        frmUserInfo::instance();
    }
    msg::execModal(frmUserInfo::instance());
    // The muscle groups may have changed: the planner's filter lists them again.
    frmSched2::loadedPlanner()->reloadMuscleGroups();
    LoadDayItems();
}
