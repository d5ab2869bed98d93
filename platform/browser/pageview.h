#pragma once
// A page view: shows an HTML page from a local file or from the web.
//
//  - Local pages (file URLs) load at once; their relative pictures and style
//    sheets resolve next to the page. A local page never reaches the network.
//    Only plain files are read, a page up to 256 MB (the program's own long
//    reports) and a picture or style sheet up to 8 MB (a page naming /dev/zero
//    shows without it).
//  - Web pages (http, https) are fetched with QNetworkAccessManager, through the
//    HTTP proxy when one is set; their pictures follow when they arrive. A web
//    page never reads local files, and a page over 16 MB is refused however
//    the server sends it (at once, in pieces, with or without its length).
//  - A long page is laid out in parts (platform/browser/pageparts.h): the view
//    holds two neighbouring parts and moves on by a part as the reader scrolls
//    past the first, so showing a page costs the same however long it is.
//    Ctrl+Home and Ctrl+End go to the page's first and last parts, an anchor
//    brings its part; the source, the title and printing are the whole page's.
//  - Reading a long page shows its progress (a window over the view's own
//    while that one is the modal window, which keeps its close box and Esc:
//    see msg::Progress) and may be cancelled: the page shown before stays.
//  - Nothing on a page runs: there is no script engine.
//  - The raw source of the shown page is kept (content()).
//  - Links are followed inside the view; "#name" jumps to the anchor.

#include "platform/browser/pageparts.h"
#include "platform/printing/printing.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
namespace msg { class Progress; }

namespace browser {

class PageView : public QTextBrowser {
    Q_OBJECT
public:
    enum class Status { Empty, Loading, Loaded, Failed };
    Q_ENUM(Status)

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // Loads the page at an address: a file URL, a local path, or an http(s) URL.
    // A fragment ("page.htm#date") scrolls to that anchor once the page shows.
    void setPageUrl(const QUrl& url);
    void showFile(const QString& path);
    // Shows a local page whose document `fill` makes instead of the page being
    // read back from its file, laid out whole: a page whose writer knows its
    // content, too long for the HTML reader to show at once (a log book of
    // years). `source` is the page's text as the file holds it (content()). A
    // fragment scrolls to its anchor, as with setPageUrl().
    void showFilled(const QUrl& url, const QString& source, const std::function<void(QTextDocument&)>& fill);
    // Shows the page at `url` as its file is now, reading the file only when
    // the view does not already show that version of it: it shows another
    // page, or the file's size or modification time changed since it was
    // read. A version whose reading the athlete cancelled is not read again
    // here. Web addresses load as with setPageUrl(). True when a load began.
    bool showLatest(const QUrl& url);
    QUrl pageUrl() const { return url_; }
    // Loads the current page again from its source, keeping the scroll position.
    void reload() override;

    // A load that was cancelled while a page showed leaves that page and its
    // status (Loaded), with the cancel in errorText() and pageFailed().
    Status status() const { return status_; }
    // Why the last load failed (empty otherwise).
    QString errorText() const { return error_; }
    // The page's title element ("" when it has none).
    QString pageTitle() const;

    // Raw source of the shown page, as text; empty while nothing is shown.
    QString content() const { return source_; }
    QString content(int start, int length) const { return source_.mid(start, length); }
    int contentSize() const { return static_cast<int>(source_.size()); }

    // HTTP proxy for web pages. An empty server means a direct connection; a
    // port outside 1..65535 uses 80. Until either is set the application's
    // default proxy applies.
    void setProxyServerHTTP(const QString& server);
    void setProxyPortHTTP(int port);
    QString proxyServerHTTP() const { return proxyServer_; }
    int proxyPortHTTP() const { return proxyPort_; }

    // Pictures of a web page still on their way.
    int pendingResources() const { return static_cast<int>(pendingImages_.size()); }

    // A long page's parts (1 for a page laid out whole, 0 when nothing shows)
    // and the first of the two the view holds.
    int partCount() const;
    int firstShownPart() const { return first_; }
    // The page text of parts `first` to `last` as their own document, with the
    // page's pictures (for printing the whole page part after part).
    std::unique_ptr<QTextDocument> partsDocument(int first, int last);
    // Scrolls to an anchor of the page, bringing its part first.
    void scrollToAnchor(const QString& name);
    // Empties the view (the page's source stays readable).
    void clear();

signals:
    void loadStarted(const QUrl& url);
    void pageLoaded(const QUrl& url);
    void pageFailed(const QUrl& url, const QString& error);
    void statusChanged(browser::PageView::Status status);
    // A web page's pictures have all arrived (or failed).
    void resourcesLoaded();

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A new document for the view, filled by `fill`, not shown yet.
    std::unique_ptr<QTextDocument> filledDocument(const QUrl& base, const std::function<void(QTextDocument&)>& fill);
    // Shows `doc` in place of the document shown.
    void showDocument(std::unique_ptr<QTextDocument> doc);
    // A read stopped by the athlete: the page shown before stays.
    void readCancelled(const QUrl& url);
    void followLink(const QUrl& link);
    void loadLocal(const QUrl& url, bool keepScroll);
    void loadRemote(const QUrl& url, bool keepScroll);
    void remoteFinished(QNetworkReply* reply, const QString& fragment, bool keepScroll);
    void showSource(const QUrl& url, const QByteArray& bytes, const QString& contentType, bool keepScroll,
                    msg::Progress& progress);
    void fail(const QUrl& url, const QString& error);
    void setStatus(Status s);
    void fetchRemoteImages();
    void applyProxy();
    void cancelRequests();
    QUrl resolve(const QUrl& name) const;
    // Lays out parts from `first` on and scrolls to `scroll`. `beforeLayout`,
    // when given, is asked once the parts' document is made and before it is
    // shown and laid out (the step of a page being read): false stops there,
    // the document shown before still in the view (the parts shown are
    // first_'s, to be set back), and showParts() returns false.
    bool showParts(int first, int scroll, const std::function<bool()>& beforeLayout = {});
    void scrolled(int value);
    // The top of the block at document position `at` (0 for none).
    qreal partTop(int at) const;
    int lastShownPart() const;

    // A local file as it was when read: a version of it.
    struct FileVersion {
        QUrl url;  // without a fragment; empty: none
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0;  // ms since the epoch
        bool operator==(const FileVersion&) const = default;
    };
    static FileVersion versionOf(const QUrl& url);

    QUrl url_;
    // The version of the local file last read (none after a web page, a filled
    // one or clear()), and whether that read was cancelled.
    FileVersion read_;
    bool readCancelled_ = false;
    bool pageShown_ = false;  // a page shows (not a failure, nothing)
    QString source_;
    QString error_;
    Status status_ = Status::Empty;
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> pageReply_;
    QHash<QNetworkReply*, QUrl> pendingImages_;
    QHash<QUrl, QImage> webImages_;  // the web page's pictures that came
    QSet<QUrl> requestedImages_;
    bool plainText_ = false;
    std::vector<PagePart> parts_;    // empty: the page is laid out whole
    int first_ = 0;
    // Where the parts shown begin in the document (-1: the page's top, or none).
    int firstPartAt_ = -1;
    int secondPartAt_ = -1;
    bool movingParts_ = false;
    bool proxySet_ = false;
    QString proxyServer_;
    int proxyPort_ = 0;
};

// Prints the page a view shows, the whole of a long one (part after part).
printing::Outcome printPage(PageView& view, QPrinter& printer, const printing::PageLine& line = printing::pageLine);

// True for the addresses a page view loads from the network.
bool isWebAddress(const QUrl& url);

// What a click on `link` on the page at `page` does: scroll that page to an
// anchor (target's fragment), load `target`, or nothing. A web page never
// leads into the local files; mail, script and other addresses are not followed.
enum class LinkStep { Ignore, Scroll, Load };
struct LinkFollow {
    LinkStep step = LinkStep::Ignore;
    QUrl target;
};
LinkFollow followOf(const QUrl& page, const QUrl& link);

// The page as it is laid out: in a table row whose cells ask for more than
// 100% of the width in all, each percentage is scaled down in proportion, as
// web browsers do (the page's own text is kept as it is).
QString fitPercentColumns(const QString& html);

// Shows every picture the document's page sizes past what Qt's layout can
// hold (2^25 pixels) at most 16384 pixels on a side, in its shape: a
// document is fitted so before it is first laid out.
void fitPictures(QTextDocument& doc);

}  // namespace browser
