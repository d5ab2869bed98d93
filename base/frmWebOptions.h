#pragma once
// Connection settings of the signed-in athlete for the web exchange: the HTTP
// proxy of the browser, the FTP proxy and firewall kind of the page upload,
// and the proxy login. One `web` row per athlete, rewritten when the dialog closes.

#include "base/connectionsettings.h"
#include "base/forms.h"
#include <QDialog>
#include <QString>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
namespace browser { class PageView; }
namespace lists { class ComboBox; }

class frmWebOptions : public Window<frmWebOptions> {
    Q_OBJECT
public:

    QGroupBox* Frame1 = nullptr;
    lists::ComboBox* cboType = nullptr;
    QLineEdit* txtProxy = nullptr;
    QLineEdit* txtPort = nullptr;
    QLineEdit* txtFTPProxy = nullptr;
    QLineEdit* txtFTPPort = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtPswd = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblHTTP = nullptr;
    QLabel* lblFTP = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* lblUser = nullptr;
    QLabel* lblPswd = nullptr;

    void Form_Load();
    void cboType_Click();
    // Closing saves: the athlete's row is replaced by what the dialog shows.
    void Form_Unload();

public slots:
    void done(int result) override;

private:
    friend class FormSlot<frmWebOptions>;
    frmWebOptions();

    QString storedPassword_;
    // The password box shows a stand-in for the stored password until the
    // user changes it; the password itself never goes into the box.
    bool passwordKept_ = false;
    bool saved_ = false;
};

// The athlete's `web` row as stored; a column that is Null has no value.
struct WebRow {
    bool found = false;
    std::optional<int> proxyType;
    std::optional<QString> server;
    std::optional<QString> port;
    std::optional<QString> user;
    std::optional<QString> pswd;
};
WebRow ReadWebRow(const QString& userId);

