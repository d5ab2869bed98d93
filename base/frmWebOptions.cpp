/*
 * Edits and stores the signed-in athlete's connection settings, and applies them to a browser. The
 * dialog is built and filled from the athlete's web row in its constructor, and done() saves it
 * once by deleting that row and inserting a new one. The HTTP and FTP proxy addresses share one
 * column as tab-separated fields, HTTP first, and so do their ports. ReadWebRow is the one reader,
 * used by the dialog, by ApplyConnectionSettings and by the viewer's upload. EditConnectionOptions
 * runs the dialog modally and then pushes the saved HTTP proxy into the browser.
 */
#include "base/frmWebOptions.h"

#include "base/failure.h"
#include "base/forms.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "platform/browser/pageview.h"
#include "platform/ftp/ftpclient.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QChar Tab = u'\t';
// What the password box shows for a stored password.
const QChar StandInChar = QChar(0x2022);
// Eight mask characters whatever the stored password's length; the edit handler compares the box's
// length against this size to tell a deletion from typing.
const QString StandIn = QString(8, StandInChar);

// A Null column gives no value, so readers can tell it apart from an empty text.
std::optional<QString> optionalText(const db::Row& r, const char* column) {
    if (r.isNull(QString::fromLatin1(column))) return std::nullopt;
    return r.text(QString::fromLatin1(column));
}

}  // namespace


frmWebOptions::frmWebOptions() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmWebOptions"));
    setWindowTitle(QStringLiteral("Connection Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Client area 4950 x 2760 twips.
    setFixedSize(pixels(4950), pixels(2760));

    Frame1 = new QGroupBox(QStringLiteral("Firewall"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(6, 4, width() - 12, height() - 10);

    const auto label = [this](const char* name, const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, Frame1);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, 22);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    // A limit of 0 leaves Qt's default maximum length, so the two FTP boxes take text of any
    // length.
    const auto edit = [this](const char* name, int x, int y, int w, int limit) {
        auto* e = new QLineEdit(Frame1);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(x, y, w, 22);
        if (limit > 0) e->setMaxLength(limit);
        return e;
    };

    // Pixel layout inside the group box: the type, user and password boxes start at 124 and end 10
    // short of its right edge; the address column starts at 52 and is 176 wide, so the port column
    // starts at 52 + 176 + 6 = 234.
    const int left = 10, boxLeft = 124, boxWidth = Frame1->width() - boxLeft - 10;
    const int addressLeft = 52, addressWidth = 176, portLeft = addressLeft + addressWidth + 6;
    const int portWidth = Frame1->width() - portLeft - 10;

    lblType = label("lblType", QStringLiteral("FTP Firewall Type"), left, 22, boxLeft - left - 4);
    cboType = new lists::ComboBox(Frame1);
    cboType->setObjectName(QStringLiteral("cboType"));
    cboType->setEditable(false);
    cboType->setGeometry(boxLeft, 22, boxWidth, 22);
    lblType->setBuddy(cboType);

    lblAddress = label("lblAddress", QStringLiteral("Proxy address"), addressLeft, 46, addressWidth);
    lblPort = label("lblPort", QStringLiteral("Port"), portLeft, 46, portWidth);
    lblHTTP = label("lblHTTP", QStringLiteral("HTTP"), left, 66, addressLeft - left - 4);
    txtProxy = edit("txtProxy", addressLeft, 66, addressWidth, 120);
    txtPort = edit("txtPort", portLeft, 66, portWidth, 9);
    lblFTP = label("lblFTP", QStringLiteral("FTP"), left, 92, addressLeft - left - 4);
    txtFTPProxy = edit("txtFTPProxy", addressLeft, 92, addressWidth, 0);
    txtFTPPort = edit("txtFTPPort", portLeft, 92, portWidth, 0);
    lblUser = label("lblUser", QStringLiteral("Proxy Username"), left, 120, boxLeft - left - 4);
    txtUser = edit("txtUser", boxLeft, 120, boxWidth, 50);
    lblPswd = label("lblPswd", QStringLiteral("Proxy Password"), left, 146, boxLeft - left - 4);
    txtPswd = edit("txtPswd", boxLeft, 146, boxWidth, 12);
    txtPswd->setEchoMode(QLineEdit::Password);

    setTabOrder(cboType, txtProxy);
    setTabOrder(txtProxy, txtPort);
    setTabOrder(txtPort, txtFTPProxy);
    setTabOrder(txtFTPProxy, txtFTPPort);
    setTabOrder(txtFTPPort, txtUser);
    setTabOrder(txtUser, txtPswd);

    connect(cboType, &lists::ComboBox::click, this, &frmWebOptions::cboType_Click);
    // Only textEdited is handled, which setText does not raise, so the setText below does not run
    // this handler again.
    connect(txtPswd, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!passwordKept_) return;
        // The first change replaces the stand-in: a deletion empties the box,
        // typing leaves only what was typed.
        passwordKept_ = false;
        QString typed = text;
        typed.remove(StandInChar);
        // Example: with the eight-character mask shown, typing x gives nine characters and leaves
        // x; a backspace leaves seven, which is shorter, so the box is emptied.
        if (text.size() < StandIn.size()) typed.clear();
        txtPswd->setText(typed);
    });

    // Runs at construction. A close deletes the dialog, so each opening is a new instance that
    // shows the row as it is stored now.
    Form_Load();
}

void frmWebOptions::Form_Load() {
    CenterForm(this);
    cboType->clear();
    // One entry per kind from FirewallNone to FirewallPipe in order, so an entry's index is the
    // kind's number as stored in proxyType.
    for (int kind = ftp::FirewallNone; kind <= ftp::FirewallPipe; ++kind) cboType->addItem(ftp::firewallName(kind));
    // Nothing is selected until the row picks a kind; with no row, or a Null type, the boxes stay
    // empty and enabled.
    cboType->setCurrentIndex(-1);

    const WebRow row = ReadWebRow(CurrentUserID.trimmed());
    // With no row for the athlete the boxes stay empty, and closing inserts one.
    if (!row.found) return;
    // Choosing the kind runs its click first, which may empty the boxes.
    if (row.proxyType) cboType->setListIndex(*row.proxyType);
    if (row.server) {
        const QString s = txt::trimBlanks(*row.server);
        // Field 1 is the HTTP address and field 2 the FTP one, in the order Form_Unload writes
        // them.
        txtProxy->setText(GetTabField(s, 1));
        txtFTPProxy->setText(GetTabField(s, 2));
    }
    if (row.port) {
        const QString s = txt::trimBlanks(*row.port);
        txtPort->setText(GetTabField(s, 1));
        txtFTPPort->setText(GetTabField(s, 2));
    }
    if (row.user) txtUser->setText(txt::trimBlanks(*row.user));
    if (row.pswd) {
        storedPassword_ = txt::trimBlanks(*row.pswd);
        // An empty stored password shows an empty box and keeps nothing, so whatever the box holds
        // at closing is saved.
        passwordKept_ = !storedPassword_.isEmpty();
        txtPswd->setText(passwordKept_ ? StandIn : QString());
    }
}

void frmWebOptions::cboType_Click() {
    // The kind is decided by the entry's text, not by its index.
    const bool none = cboType->text() == QStringLiteral("None");
    if (none) {
        // Choosing None empties all six boxes and drops the kept password, so closing saves no
        // addresses and an empty password.
        for (QLineEdit* e : {txtProxy, txtPort, txtFTPProxy, txtFTPPort, txtUser, txtPswd}) e->clear();
        passwordKept_ = false;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txtProxy, txtPort, txtFTPProxy, txtFTPPort, txtUser, txtPswd,
                                                      lblHTTP, lblFTP, lblAddress, lblPort, lblUser, lblPswd})
        w->setEnabled(!none);
}

void frmWebOptions::Form_Unload() {
    const QString id = CurrentUserID.trimmed();
    if (id.isEmpty()) return;  // nobody signed in: nothing to keep
    // Both addresses are written only when the HTTP box has text: h and f become h, tab, f, tab.
    // An empty HTTP box stores an empty text even when the FTP box has one. Ports follow the same
    // rule.
    const QString server =
        txtProxy->text().isEmpty() ? QString() : txtProxy->text() + Tab + txtFTPProxy->text() + Tab;
    const QString port = txtPort->text().isEmpty() ? QString() : txtPort->text() + Tab + txtFTPPort->text() + Tab;
    // The stored password is written back unchanged unless the user edited the box.
    const QString password = passwordKept_ ? storedPassword_ : txtPswd->text();
    // With no entry selected the row stores kind 0.
    const int kind = cboType->listIndex() >= 0 ? cboType->listIndex() : 0;
    try {
        // The delete and the insert run in one transaction that is committed only after both
        // succeed, so all of the athlete's rows are replaced by the single new one.
        db::Transaction t = MainDb.transaction();
        MainDb.exec(QStringLiteral("DELETE FROM web WHERE User_ID = ?"), {id});
        MainDb.exec(QStringLiteral("INSERT INTO web (User_ID, proxyType, server, Port, \"user\", pswd) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {id, kind, server, port, txtUser->text(), password});
        t.commit();
    } catch (const db::Error& e) {
        // The failure is only reported; done() goes on and the dialog still closes.
        ShowFailure(QStringLiteral("The connection settings could not be saved.\n"), e, QStringLiteral("Message"),
                    Failure::Refusal);
    }
}

void frmWebOptions::done(int result) {
    // Saves once per instance even if done() is reached twice. A later opening is a new instance,
    // so its saved_ starts false again.
    if (!saved_) {
        saved_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

WebRow ReadWebRow(const QString& userId) {
    WebRow row;
    // When several rows match, only the first is read.
    const db::Rows rows = MainDb.select(QStringLiteral("SELECT * FROM web WHERE User_ID = ?"), {userId});
    if (rows.empty()) return row;
    const db::Row r = rows.first();
    row.found = true;
    if (!r.isNull(QStringLiteral("proxyType"))) row.proxyType = static_cast<int>(r.integer(QStringLiteral("proxyType")));
    row.server = optionalText(r, "server");
    row.port = optionalText(r, "Port");
    row.user = optionalText(r, "user");
    row.pswd = optionalText(r, "pswd");
    return row;
}

// Only the HTTP fields reach the browser; the FTP fields serve the upload.
void ApplyConnectionSettings(browser::PageView* browser) {
    const WebRow row = ReadWebRow(CurrentUserID.trimmed());
    if (!row.found || !browser) return;
    if (row.server) browser->setProxyServerHTTP(GetTabField(txt::trimBlanks(*row.server), 1));
    if (row.port) {
        // The leading number of the text; one that no port can have counts as none.
        const double port = txt::val(GetTabField(txt::trimBlanks(*row.port), 1));
        // Example: 8080 gives port 8080, while 70000 is out of range and gives 0.
        browser->setProxyPortHTTP(port >= 0 && port <= 65535 ? static_cast<int>(txt::toWhole(port)) : 0);
    }
    // A Null or 0 kind overrides what the lines above set, so the browser is left with no proxy.
    if (!row.proxyType || *row.proxyType == 0) {
        browser->setProxyServerHTTP(QString());
        browser->setProxyPortHTTP(0);
    }
}

void EditConnectionOptions(browser::PageView* browser) {
    // The dialog saves its row as it closes, so the settings read next are the ones just chosen.
    msg::execModal(frmWebOptions::instance());
    ApplyConnectionSettings(browser);
}
