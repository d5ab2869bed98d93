/*
 * The sign-in dialog builds its widgets in code and paints itself in a fixed blue. It lists the
 * athletes once the databases are open. Form_Load lists them at once, or, while the start-up is
 * still opening the databases, hands listAthletes to a callback. Until then, athletesListedFor
 * makes an early button click do the listing first. Command5 stores a new database folder in the
 * settings, reopens both databases and lists the athletes again. A close from code only closes the
 * window, while a close by the user saves the main window's geometry and ends the program.
 */
#include "shell/frmOpen.h"
#include "base/failure.h"
#include "shell/banner.h"
#include "shell/athletedata.h"

#include "base/databases.h"
#include "base/forms.h"
#include "shell/frmMain.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
// listAthletes shows this with a blank line and the exception's text after it.
const char* const OpenFailure = "Unable to open database, please check your installation.";
// Form_Load sets this as the palette's Window colour, and the labels and group title are styled
// white to stand out against it.
constexpr QRgb SignInBlue = qRgb(58, 110, 165);  // always the default blue, whatever the theme
// The size is given in twips and converted by pixels. The banner label and prepareBanner share it,
// so a banner drawn ahead has the same size as the label that shows it.
QSize BannerSize() { return {pixels(7125), pixels(2475)}; }

}  // namespace


frmOpen::frmOpen() : Window(frmMain::instance()) {
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(QStringLiteral("Sign In"));
    // Fixed single border, 7515 x 5100 twips.
    setFixedSize(pixels(7515), pixels(5100));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(QRect(QPoint(pixels(180), pixels(120)), BannerSize()));
    Picture1->setPixmap(productBanner(Picture1->size(), QStringLiteral(":/pictures/banner.png")));

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setStyleSheet(QStringLiteral("color: white;"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The widgets form a column under the banner, each one starting at the previous one's bottom()
    // + 1, because QRect::bottom is the last row inside the rectangle, so moving the banner moves
    // the whole column.
    lblVersion->setGeometry(Picture1->x(), Picture1->geometry().bottom() + 1, Picture1->width(), 18);

    Frame3D1 = new QGroupBox(QStringLiteral("Sign In"), this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    Frame3D1->setStyleSheet(QStringLiteral("QGroupBox { color: white; font-weight: bold; }"));
    Frame3D1->setGeometry(Picture1->x(), lblVersion->geometry().bottom() + 1, Picture1->width(), 106);

    Label1 = new QLabel(QStringLiteral("&Select Athlete"), Frame3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    Label1->setGeometry(16, 20, 200, 20);

    Combo1 = new lists::ComboBox(Frame3D1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    // The combo keeps a 16-pixel margin on each side of the group box, the same margin the three
    // buttons below use.
    Combo1->setGeometry(16, 40, Frame3D1->width() - 32, 26);
    Label1->setBuddy(Combo1);

    const int buttonWidth = 110, buttonTop = 72, buttonHeight = 28;
    Command1 = new QPushButton(QStringLiteral("OK"), Frame3D1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    command4 = new QPushButton(QStringLiteral("&New"), Frame3D1);
    command4->setObjectName(QStringLiteral("command4"));
    command3 = new QPushButton(QStringLiteral("&Delete"), Frame3D1);
    command3->setObjectName(QStringLiteral("command3"));
    // This spreads three 110-pixel buttons across the inner width. For a 400-pixel group: inner
    // 368, gap (368 - 330) / 2 = 19, so the buttons start at 16, 145 and 274 and end at 384.
    // Integer division can leave one pixel spare on the right.
    const int gap = (Frame3D1->width() - 32 - 3 * buttonWidth) / 2;
    Command1->setGeometry(16, buttonTop, buttonWidth, buttonHeight);
    command4->setGeometry(16 + buttonWidth + gap, buttonTop, buttonWidth, buttonHeight);
    command3->setGeometry(16 + 2 * (buttonWidth + gap), buttonTop, buttonWidth, buttonHeight);

    Command5 = new QPushButton(QStringLiteral("&Locate Database"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("(Optional) Select your database location if you are on a lan."));
    // This button is right-aligned with the same margin the banner keeps on the left, 4 pixels
    // under the group box.
    Command5->setGeometry(width() - Picture1->x() - 150, Frame3D1->geometry().bottom() + 4, 150, 28);

    connect(Combo1, &lists::ComboBox::click, this, &frmOpen::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOpen::Command1_Click);
    connect(command4, &QPushButton::clicked, this, &frmOpen::command4_Click);
    connect(command3, &QPushButton::clicked, this, &frmOpen::command3_Click);
    connect(Command5, &QPushButton::clicked, this, &frmOpen::Command5_Click);

    // Form_Load runs last, so every widget it touches already exists.
    Form_Load();
}

void frmOpen::prepareBanner() { PrepareDrawnBanner(BannerSize()); }

void frmOpen::Form_Load() {
    CenterForm(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(SignInBlue));
    setPalette(pal);
    setAutoFillBackground(true);

    lblVersion->setText(QStringLiteral("Version 1    December 14, 2026"));
    // The start derives the files' keys meanwhile: the window shows at once
    // and lists the athletes when the keys are there.
    if (DatabasesOpeningUnderWay()) {
        // The QPointer and the checks drop the callback if this window was deleted, unloaded or
        // replaced by another instance before the databases finished opening.
        WhenDatabasesOpeningDone([self = QPointer<frmOpen>(this)] {
            if (self && isLoaded() && instance() == self) self->listAthletes();
        });
        return;
    }
    listAthletes();
}

void frmOpen::listAthletes() {
    // The flag is set before the attempt, so a failed open is not retried by later clicks. They
    // act on the window as the failure left it: an empty list and OK disabled.
    if (athletesListed_) return;
    athletesListed_ = true;
    // One report per fault: when the databases do not open, the athletes
    // cannot be listed either, and saying so again would tell nothing new.
    try {
        // Both steps share one try, so a failure in either clears the list and disables OK.
        OpenDatabases();
        LoadUsers();
    } catch (const std::exception& e) {
        Combo1->clear();
        Command1->setEnabled(false);
        ShowFailure(QString::fromLatin1(OpenFailure) + QStringLiteral("\n\n"), e, QStringLiteral("Message"),
                    Failure::Refusal);
    }
    // This runs whether or not opening failed.
    UpdateDatabase();
}

bool frmOpen::athletesListedFor(const QAbstractButton* clicked) {
    if (athletesListed_) return true;
    listAthletes();
    // A null button, as Locate Database passes, always goes on. Otherwise the click proceeds only
    // if the listing left that button enabled.
    return !clicked || clicked->isEnabled();
}

void frmOpen::LoadUsers() {
    Combo1->clear();
    const std::vector<athletes::Athlete> list = athletes::listByName(UserDb);
    if (!list.empty()) {
        for (const athletes::Athlete& a : list) Combo1->addItem(a.name, a.id);
        // The first athlete is preselected, so OK can be pressed without choosing.
        if (Combo1->listCount() > 0) Combo1->setListIndex(0);
    } else {
        // An empty athlete table leaves OK disabled; New still works.
        Command1->setEnabled(false);
    }
}

void frmOpen::UpdateDatabase() {}

void frmOpen::Combo1_Click() {
    // A listIndex of -1 means no athlete is chosen, and then OK and Delete are both disabled.
    const bool selected = Combo1->listIndex() > -1;
    Command1->setEnabled(selected);
    command3->setEnabled(selected);
}


void frmOpen::Command5_Click() {
    // The result is ignored: locating the database must work even after the listing failed,
    // because it is the way to point the program at working files.
    athletesListedFor(nullptr);
    const QString chosen = filedlg::getOpenFileName(QStringLiteral("Locate Database"), paths::programFolder(),
                                                    QStringLiteral("Verbeno Database (verbeno.mdb)"),
                                                    QStringLiteral("mdb"), this);
    if (chosen.isEmpty()) return;
    if (!FileExists(chosen)) return;
    // Only the folder counts: it must hold both database files.
    const QString folder = QFileInfo(chosen).absolutePath() + QDir::separator();
    WriteIni(QStringLiteral("Program"), QStringLiteral("Path"), folder);
    // Both handles are closed so that OpenDatabases opens them afresh.
    MainDb.close();
    UserDb.close();
    // This message appears before the reopen, so it is shown even when the open below fails.
    msg::info(QStringLiteral("Database Located."));
    try {
        OpenDatabases();
        LoadUsers();
    } catch (const std::exception& e) {
        Combo1->clear();
        Command1->setEnabled(false);
        // On this failure Delete is disabled too, and the message names the folder that was tried.
        command3->setEnabled(false);
        msg::info(QStringLiteral("The databases in %1 could not be opened: %2").arg(folder, QString::fromUtf8(e.what())));
    }
}

void frmOpen::unloadFromCode() {
    // The flag is set before closing so closeEvent skips the settings write and the end of the
    // program. done(Accepted) ends a running modal exec.
    unloadingFromCode_ = true;
    done(QDialog::Accepted);
    close();
}

// Escape and the title-bar close both go through close with the flag unset, so they count as the
// user's close and end the program.
void frmOpen::reject() { close(); }

void frmOpen::closeEvent(QCloseEvent* event) {
    if (unloadingFromCode_) {
        event->accept();
        return;
    }
    // Closed by the user: keep the main window's geometry and end the program.
    frmMain* main = frmMain::instance();
    const QRect g = main->geometry();
    WriteIni(QStringLiteral("Window"), QStringLiteral("State"), QString::number(main->windowStateNumber()));
    // Geometry is stored in twips, converted back from the main window's pixel rectangle.
    WriteIni(QStringLiteral("Window"), QStringLiteral("Left"), QString::number(twips(g.x())));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Top"), QString::number(twips(g.y())));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Height"), QString::number(twips(g.height())));
    WriteIni(QStringLiteral("Window"), QStringLiteral("Width"), QString::number(twips(g.width())));
    event->accept();
    msg::endProgram();
}
