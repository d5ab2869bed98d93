#pragma once
// The HTML viewer: shows a page of the program folder (a report or a help
// page), prints it, makes its text larger or smaller by rewriting the page
// file, and uploads it to the web exchange.
//
// Openers name the page in ReportFileName and decide with ModalCall whether
// the two web-exchange buttons are offered; the functions at the end do both.

#include "base/forms.h"
#include "base/pageviewer.h"
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
namespace browser { class PageView; }
namespace ftp { class Client; enum class Check; }
namespace lists { class ComboBox; }

class frmWebView : public Window<frmWebView> {
    Q_OBJECT
public:

    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdConnection = nullptr;
    QPushButton* cmdSend = nullptr;
    QLabel* Label1 = nullptr;
    lists::ComboBox* cboFontSize = nullptr;
    browser::PageView* browser = nullptr;
    QLabel* PnlState = nullptr;
    ftp::Client* Ftp = nullptr;

    // The shown page's file and address.
    static QString pagePath();
    static QUrl pageAddress();

    void Form_Activate();
    void Form_Resize();
    void cboFontSize_Click();
    void HtmlEdit(int change, int base);
    void cmdPrint_Click();
    void cmdSend_Click();
    void cmdConnection_Click();
    void SendFile();
    // True only when the exchange reports a file of that name; a server that
    // could not be asked is not an existing file (see lastCheck()).
    bool DoesFileExist(const QString& name);
    ftp::Check lastCheck() const { return lastCheck_; }
    void Ftp_StatusChange();
    // How Print prints the page shown: by its own layout when empty.
    void setPagePrint(const PagesMaker& print) { print_ = print; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class FormSlot<frmWebView>;
    frmWebView();

    // The viewer's own work (a read, printing, a size change, an upload),
    // during which its own windows come and go: progress, messages, dialogs.
    class OwnWork;
    int ownWork_ = 0;
    // One of those windows took the activation: coming back reads nothing.
    bool backFromOwnWindow_ = false;

    bool selecting_ = false;      // the window itself selects the list's entry
    bool activatedByShow_ = false;
    ftp::Check lastCheck_;
    PagesMaker print_;
};

