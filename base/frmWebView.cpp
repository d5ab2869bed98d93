/*
 * Shows a report or help page from the program folder in a resizable viewer, which can print it,
 * change its text size by rewriting the file, and upload it to the web exchange over FTP. The
 * opener functions at the end set ReportFileName and ModalCall before fetching the viewer, because
 * each activation rereads them to choose the page and to hide the upload buttons. OwnWork counts
 * the viewer's own work. event() uses that count with backFromOwnWindow_ and activatedByShow_, so
 * coming back from the viewer's own messages and dialogs, or the activation that follows a show,
 * does not read the page again. Uploads take the exchange address from ReadExchangeSettings and
 * the firewall from the athlete's web row.
 */
#include "base/frmWebView.h"

#include "base/exchange.h"
#include "base/forms.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "base/pagefontsize.h"
#include "base/printpages.h"
#include "platform/browser/pageview.h"
#include "platform/ftp/ftpclient.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "base/frmWebOptions.h"

#include <QEvent>
#include <QShowEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <utility>

namespace {

// An entry's index plus one is the page size it stands for, 1 to 5; cboFontSize_Click relies on
// this.
const QStringList FontSizes = {QStringLiteral("Smallest"), QStringLiteral("Smaller"), QStringLiteral("Medium"),
                               QStringLiteral("Larger"), QStringLiteral("Largest")};
constexpr int MediumEntry = 2;

// A port from a stored text; 0 (the default port) when it is none.
int portNumber(const QString& text) {
    const double value = txt::val(text);
    // Anything outside 1 to 65535 gives 0: both 70000 and 0 mean the default port.
    return value >= 1 && value <= 65535 ? static_cast<int>(txt::toWhole(value)) : 0;
}

}  // namespace


// Adds one to ownWork_ while it lives and removes it when it ends, so instances can nest. Copying
// is forbidden, so no copy can remove the same one twice.
class frmWebView::OwnWork {
public:
    explicit OwnWork(frmWebView& viewer) : viewer_(viewer) { ++viewer_.ownWork_; }
    ~OwnWork() { --viewer_.ownWork_; }
    OwnWork(const OwnWork&) = delete;
    OwnWork& operator=(const OwnWork&) = delete;

private:
    frmWebView& viewer_;
};

// Built from ReportFileName at each call, so setting that global changes which file every step
// shows, rewrites and sends.
QString frmWebView::pagePath() { return paths::inProgramFolder(ReportFileName); }
QUrl frmWebView::pageAddress() { return QUrl::fromLocalFile(pagePath()); }

frmWebView::frmWebView() : Window(mainWindow()), lastCheck_(ftp::Check::Missing) {
    setObjectName(QStringLiteral("frmWebView"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    const auto button = [this](const char* name, const QString& caption, int left, int top, int width, int height) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
        // No button becomes the default, so Enter in the dialog presses none of them.
        b->setAutoDefault(false);
        return b;
    };
    // Positions and sizes are given in twips and converted by pixels().
    cmdPrint = button("cmdPrint", QStringLiteral("&Print  "), 90, 45, 840, 360);
    cmdConnection = button("cmdConnection", QStringLiteral("&Connection Setup"), 960, 45, 1680, 360);
    cmdSend = button("cmdSend", QStringLiteral("&Share on the Web "), 2670, 45, 1725, 360);

    Label1 = new QLabel(QStringLiteral("Font Size"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    Label1->setGeometry(pixels(8760), pixels(120), pixels(825), pixels(240));

    cboFontSize = new lists::ComboBox(this);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    cboFontSize->setEditable(false);
    cboFontSize->setGeometry(pixels(9705), pixels(83), pixels(1575), pixels(330));
    Label1->setBuddy(cboFontSize);

    browser = new browser::PageView(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setGeometry(pixels(60), pixels(420), pixels(11220), pixels(7215));

    PnlState = new QLabel(this);
    PnlState->setObjectName(QStringLiteral("PnlState"));
    PnlState->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PnlState->setAutoFillBackground(true);
    PnlState->setBackgroundRole(QPalette::Button);
    // At least 240 twips, or the font's height plus 4 if that is taller, so the status text fits.
    PnlState->setFixedHeight(std::max(pixels(240), PnlState->fontMetrics().height() + 4));

    Ftp = new ftp::Client(this);
    Ftp->setObjectName(QStringLiteral("Ftp"));

    // Client area of the designed 11370 x 7950 window.
    resize(pixels(11370) - 2, pixels(7950) - 10);

    connect(cboFontSize, &lists::ComboBox::click, this, &frmWebView::cboFontSize_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmWebView::cmdPrint_Click);
    connect(cmdSend, &QPushButton::clicked, this, &frmWebView::cmdSend_Click);
    connect(cmdConnection, &QPushButton::clicked, this, &frmWebView::cmdConnection_Click);
    // The upload's progress is shown in the status panel.
    connect(Ftp, &ftp::Client::statusChanged, this, &frmWebView::Ftp_StatusChange);
}

bool frmWebView::event(QEvent* e) {
    // A deactivation during own work means one of the viewer's own windows took the focus.
    if (e->type() == QEvent::WindowDeactivate && ownWork_ > 0) backFromOwnWindow_ = true;
    // The activation that follows a show is skipped once, because showEvent already ran
    // Form_Activate. Otherwise Form_Activate runs only when no own work is going on. During own
    // work a return clears the flag, so it stays set only when the window is still up as the work
    // ends; the next Form_Activate then consumes it and reads nothing.
    if (e->type() == QEvent::WindowActivate) {
        // The showing itself already ran the activation; while the viewer's
        // own work runs, its windows come and go and the work goes on.
        if (activatedByShow_)
            activatedByShow_ = false;
        else if (ownWork_ == 0)
            Form_Activate();
        else
            backFromOwnWindow_ = false;
    }
    return QDialog::event(e);
}

void frmWebView::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only shows made by the program run Form_Activate here; after a spontaneous show, the
    // activation that follows runs it.
    if (e->spontaneous()) return;
    Form_Activate();
    // Set after Form_Activate so that the next WindowActivate is skipped once.
    activatedByShow_ = true;
}

void frmWebView::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmWebView::Form_Activate() {
    CenterForm(this);
    applyFormBackColor(this);
    // ModalCall is read at each activation, so openers must set it before the viewer is shown.
    if (ModalCall) {
        cmdSend->hide();
        cmdConnection->hide();
    }
    // The page as its file is now, read only when it changed since it was
    // shown (or its reading was cancelled): coming back from the viewer's own
    // windows reads nothing.
    if (!std::exchange(backFromOwnWindow_, false)) {
        // The read counts as own work, so any window it opens does not start another activation.
        const OwnWork reading(*this);
        browser->showLatest(pageAddress());
    }
    cboFontSize->clear();
    for (const QString& s : FontSizes) cboFontSize->addItem(s);
    // Showing "Medium" changes nothing on the page, whatever size it is at.
    selecting_ = true;
    cboFontSize->setListIndex(MediumEntry);
    selecting_ = false;
}

void frmWebView::Form_Resize() {
    // The status panel spans the bottom edge; the browser keeps its left margin on both sides and
    // stops 2 pixels above the panel.
    PnlState->setGeometry(0, height() - PnlState->height(), width(), PnlState->height());
    int w = browser->width(), h = browser->height();
    // The width follows the window only above 100 twips and the height only above 1050 twips, so a
    // tiny window keeps the browser's size; neither goes below 1 pixel.
    if (twips(width()) > 100) w = width() - 2 * browser->x();
    if (twips(height()) > 1050) h = PnlState->y() - browser->y() - 2;
    browser->resize(std::max(w, 1), std::max(h, 1));
}

void frmWebView::cboFontSize_Click() {
    if (selecting_) return;
    const OwnWork work(*this);
    QFile page(pagePath());
    if (!page.open(QIODevice::ReadOnly)) {
        msg::info(QStringLiteral("The text size cannot be changed: the page %1 cannot be read.").arg(ReportFileName));
        return;
    }
    // The base size sits on the third line, the head's font tag, after the
    // charset line when the page has one.
    QByteArray head;
    // At most four lines are read, which is enough to hold the charset line and the font tag.
    for (int i = 0; i < 4 && !page.atEnd(); ++i) head += page.readLine();
    page.close();
    const int base = pagefont::baseSize(head);
    // Example: with a base of 3, Larger (index 3) gives a change of 3 + 1 - 3 = 1, and Medium
    // gives 0.
    HtmlEdit(cboFontSize->listIndex() + 1 - base, base);
}

void frmWebView::HtmlEdit(int change, int base) {
    QString error;
    if (!pagefont::rewritePageFile(pagePath(), change, base, &error)) {
        msg::info(QStringLiteral("The text size cannot be changed.\n") + error);
        return;
    }
    // If the page is already shown it is reloaded so the rewritten file is read; otherwise it is
    // loaded.
    if (browser->pageUrl() == pageAddress())
        browser->reload();
    else
        browser->setPageUrl(pageAddress());
}

void frmWebView::cmdPrint_Click() {
    const OwnWork work(*this);
    // A page maker that has been set prints its own pages; otherwise the browser prints what it
    // shows.
    if (print_)
        PrintPages(print_, this);
    else
        PrintBrowserPages(browser);
}

void frmWebView::cmdConnection_Click() {
    const OwnWork work(*this);
    EditConnectionOptions(browser);
}

void frmWebView::cmdSend_Click() {
    const OwnWork work(*this);
    // Disconnects first so that the settings below take effect on a new connection.
    Ftp->disconnectFromServer();

    const WebRow row = ReadWebRow(CurrentUserID.trimmed());
    // With no row there is no firewall; a row whose type is Null leaves the client's firewall type
    // as it was.
    if (!row.found)
        Ftp->setFirewallType(ftp::FirewallNone);
    else if (row.proxyType)
        Ftp->setFirewallType(*row.proxyType);

    const ExchangeSettings exchange = ReadExchangeSettings();
    Ftp->setHostName(exchange.host);
    Ftp->setPort(exchange.port);
    // The exchange takes anonymous logins only, the e-mail address as the password.
    Ftp->setUserName(QStringLiteral("anonymous"));
    Ftp->setPassword(exchange.email);
    Ftp->setRemoteFolder(exchange.folder);
    // The firewall: its address and port are the FTP fields (the second) of the row.
    const QString server = row.server ? txt::trimBlanks(*row.server) : QString();
    const QString port = row.port ? txt::trimBlanks(*row.port) : QString();
    // With no firewall every firewall setting is cleared, so nothing carries over from an earlier
    // send.
    if (Ftp->firewallType() == ftp::FirewallNone) {
        Ftp->setFirewallHost(QString());
        Ftp->setFirewallPort(0);
        Ftp->setFirewallUser(QString());
        Ftp->setFirewallPassword(QString());
    } else {
        // Example: a stored server of a, tab, b gives host b, and a port of 8080, tab, 2121 gives
        // 2121.
        Ftp->setFirewallHost(GetTabField(server, 2));
        Ftp->setFirewallPort(portNumber(GetTabField(port, 2)));
        Ftp->setFirewallUser(row.user.value_or(QString()));
        Ftp->setFirewallPassword(row.pswd.value_or(QString()));
    }

    // The busy cursor lasts until this method returns, which includes all of SendFile.
    msg::BusyCursor busy;
    if (!Ftp->connectToServer()) {
        msg::info(QStringLiteral("Could not connect to the Web Exchange. Nothing was sent.\n") + Ftp->lastError());
        return;
    }
    // SendFile takes over the open connection.
    SendFile();
}

void frmWebView::SendFile() {
    const QString local = pagePath();
    // The local file is checked before the server is asked anything.
    if (!FileExists(local)) {
        msg::info(QStringLiteral("File not found to send."));
        return;
    }
    // DoesFileExist also records its result in lastCheck_, which the next test reads. A file of
    // that name already on the exchange is never overwritten.
    if (DoesFileExist(ReportFileName)) {
        msg::info(ReportFileName +
                  QStringLiteral(" already exists on the Web Exchange.  Please rename your file and try again."));
        Ftp->disconnectFromServer();
        return;
    }
    if (lastCheck_ == ftp::Check::Failed) {
        // The error is taken before disconnecting, so the message shows it as it stood after the
        // check.
        const QString why = Ftp->lastError();
        Ftp->disconnectFromServer();
        msg::info(QStringLiteral("Whether %1 is already on the Web Exchange could not be found out. Nothing was sent.\n")
                      .arg(ReportFileName) +
                  why);
        return;
    }
    if (!Ftp->upload(local, ReportFileName)) {
        const QString why = Ftp->lastError();
        Ftp->disconnectFromServer();
        msg::info(QStringLiteral("Your file could not be sent to the Web Exchange.\n") + why);
        return;
    }
    Ftp->disconnectFromServer();
    // Clears the progress text of the finished upload.
    PnlState->clear();
    msg::info(QStringLiteral("Thank you for your submission.  Your file was successfully sent to the Web Exchange.  "
                             "It may take up to several days before your file will be available for other people "
                             "to download."));
}

bool frmWebView::DoesFileExist(const QString& name) {
    // The name is trimmed, and the result is kept so SendFile can tell an unanswered check from a
    // missing file.
    lastCheck_ = Ftp->remoteFileExists(name.trimmed());
    return lastCheck_ == ftp::Check::Exists;
}

void frmWebView::Ftp_StatusChange() { PnlState->setText(Ftp->statusText()); }

// With no page maker, Print uses the browser's own layout.
void ShowPageModal(const QString& fileName, bool offerUpload) { ShowPageModal(fileName, offerUpload, {}); }

void ShowPageModal(const QString& fileName, bool offerUpload, const PagesMaker& print) {
    // The one viewer may be open beside the main window with a help page: it
    // starts afresh for this page.
    if (frmWebView::isLoaded() && frmWebView::instance()->isVisible() && !frmWebView::instance()->isModal())
        FormSlot<frmWebView>::unload();
    // Both globals are set before instance(), so the viewer reads them when it is shown.
    ReportFileName = fileName;
    // Without the upload offer, the two web-exchange buttons are hidden.
    ModalCall = !offerUpload;
    frmWebView* viewer = frmWebView::instance();
    viewer->setPagePrint(print);
    // Returns when the dialog closes, and a close deletes it; the print maker is therefore cleared
    // only if isLoaded finds the viewer still there.
    msg::execModal(viewer);
    // The window may be gone (closed and deleted) by now.
    if (frmWebView::isLoaded()) frmWebView::instance()->setPagePrint({});
    ModalCall = false;
}

void ShowPageModeless(const QString& fileName) {
    ReportFileName = fileName;
    // A modeless viewer never offers the upload buttons.
    ModalCall = true;
    frmWebView* viewer = frmWebView::instance();
    viewer->setPagePrint({});
    // Made modeless so that it opens beside the main window without blocking it; ShowPageModal
    // unloads such a viewer before its next modal use.
    viewer->setModal(false);
    // When the viewer is hidden, show() runs showEvent and so Form_Activate at once, which reads
    // ModalCall before it is reset below.
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // The viewer has read the flag; other windows must not see it still set.
    ModalCall = false;
}
