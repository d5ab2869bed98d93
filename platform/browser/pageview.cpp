#include "platform/browser/pageview.h"

#include "platform/messages/messages.h"

#include <QRegularExpression>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace browser {

namespace {

// Limits that keep a hostile or broken site from filling the memory. The
// program's own pages may be longer: a report of ten years of logged foods
// is some 40 MB.
constexpr qint64 MaxPageBytes = 16 * 1024 * 1024;
constexpr qint64 MaxLocalPageBytes = 256 * 1024 * 1024;
constexpr qint64 MaxImageBytes = 8 * 1024 * 1024;
constexpr int MaxImages = 100;
constexpr int TransferTimeoutMs = 30000;

// A long page's parts: two of them lay out in about a tenth of a second
// (report tables take some 1.5 µs a character, plain text far less).
constexpr qsizetype PartChars = 64 * 1024;
constexpr qsizetype PlainPartChars = 1024 * 1024;
constexpr int ShownParts = 2;
// Marks the first thing each part shows while its document is made, so that
// the view knows where the part lies: a noncharacter, which pages do not hold
// as text (one that does shows a replacement character there). QTextDocument
// keeps U+FDD0 and U+FDD1 for frames.
constexpr char16_t PartMark = 0xFDEF;

const char* const TooLarge = "The page is too large.";

// Qt lays a page out in fixed-point numbers that hold up to 2^25 pixels: a
// picture a page sizes past that (height=99999999) made the layout of the
// table after it run without end. A picture is shown at most this large,
// keeping its shape.
constexpr double MaxPictureSide = 16384;

// The size a picture is shown at: the page's width and height, the picture's
// own for one it leaves out (its shape kept when the page gives the other).
QSizeF shownSize(const QTextImageFormat& format, const QSizeF& natural) {
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    const bool known = natural.width() > 0 && natural.height() > 0;
    double width = hasWidth ? format.width() : natural.width();
    double height = hasHeight ? format.height() : natural.height();
    if (hasWidth && !hasHeight) height = known ? width * natural.height() / natural.width() : width;
    if (hasHeight && !hasWidth) width = known ? height * natural.width() / natural.height() : height;
    return {width, height};
}

QString charsetOf(const QString& contentType) {
    const int p = contentType.indexOf(QStringLiteral("charset="), 0, Qt::CaseInsensitive);
    if (p < 0) return {};
    QString cs = contentType.mid(p + 8).section(u';', 0, 0).trimmed();
    if (cs.startsWith(u'"') && cs.endsWith(u'"') && cs.size() >= 2) cs = cs.mid(1, cs.size() - 2);
    return cs;
}

QStringDecoder decoderFor(const QByteArray& bytes, const QString& contentType) {
    const QString charset = charsetOf(contentType);
    if (!charset.isEmpty()) {
        QStringDecoder named(charset.toLatin1().constData());
        if (named.isValid()) return named;
    }
    QStringDecoder html = QStringDecoder::decoderForHtml(bytes);
    if (html.isValid()) return html;
    return QStringDecoder(QStringDecoder::Utf8);
}

QString decodePage(const QByteArray& bytes, const QString& contentType) { return decoderFor(bytes, contentType).decode(bytes); }

// A long page is read, decoded and cut into parts a few megabytes at a time,
// and its first parts laid out, each step shown in the progress (a quarter of
// it for each): on a busy machine the layout of the parts shown takes as long
// as the cutting, and the progress window comes only with a step.
constexpr qsizetype StepBytes = 4 * 1024 * 1024;
int progressTotal(qsizetype bytes) { return int(4 * (bytes / 1024 + 1)); }
int progressAt(int phase, qsizetype done, qsizetype bytes) { return int(phase * (bytes / 1024 + 1) + done / 1024); }

const char* const Cancelled = "Reading the page was cancelled.";

// Reads `size` bytes of a page into place, a piece at a time, each step shown
// in the progress; false when cancelled. A source that holds less stops early.
bool readInSteps(QIODevice& from, qsizetype size, QByteArray& bytes, msg::Progress& progress) {
    bytes = QByteArray(size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < size) {
        const qint64 got = from.read(bytes.data() + done, std::min<qint64>(StepBytes, size - done));
        if (got <= 0) break;
        done += got;
        if (!progress.step(progressAt(0, done, size))) return false;
    }
    bytes.truncate(done);
    return true;
}

bool isPlainText(const QString& contentType) {
    return contentType.startsWith(QStringLiteral("text/plain"), Qt::CaseInsensitive);
}

// Web content we can show: HTML and other text; an unknown type is tried as HTML.
bool isShowable(const QString& contentType) {
    const QString t = contentType.section(u';', 0, 0).trimmed().toLower();
    return t.isEmpty() || t.startsWith(QStringLiteral("text/")) || t.contains(QStringLiteral("html")) ||
           t.contains(QStringLiteral("xml"));
}

QUrl withoutFragment(QUrl url) {
    url.setFragment(QString());
    return url;
}

}  // namespace

bool isWebAddress(const QUrl& url) {
    const QString s = url.scheme().toLower();
    return s == QStringLiteral("http") || s == QStringLiteral("https");
}

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    document()->setUndoRedoEnabled(false);
    network_ = new QNetworkAccessManager(this);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::followLink);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::scrolled);
}

PageView::~PageView() { cancelRequests(); }

void PageView::showFile(const QString& path) { setPageUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())); }

void PageView::setPageUrl(const QUrl& address) {
    QUrl url = address;
    // A bare path names a local file.
    if (url.scheme().isEmpty() && !url.path().isEmpty()) url = QUrl::fromLocalFile(QFileInfo(url.path()).absoluteFilePath());
    cancelRequests();
    if (url.isLocalFile())
        loadLocal(url, false);
    else if (isWebAddress(url))
        loadRemote(url, false);
    else
        fail(url, QStringLiteral("Addresses of this kind cannot be shown."));
}

PageView::FileVersion PageView::versionOf(const QUrl& url) {
    FileVersion version;
    version.url = withoutFragment(url);
    const QFileInfo info(url.toLocalFile());
    version.exists = info.exists();
    if (version.exists) {
        version.size = info.size();
        version.modified = info.lastModified().toMSecsSinceEpoch();
    }
    return version;
}

bool PageView::showLatest(const QUrl& url) {
    if (url.isLocalFile() && read_ == versionOf(url) && (readCancelled_ || withoutFragment(url_) == read_.url)) {
        if (url.hasFragment() && pageShown_) scrollToAnchor(url.fragment());
        return false;
    }
    setPageUrl(url);
    return true;
}

void PageView::reload() {
    if (url_.isEmpty()) return;
    cancelRequests();
    if (url_.isLocalFile())
        loadLocal(url_, true);
    else
        loadRemote(url_, true);
}

QString PageView::pageTitle() const { return document()->metaInformation(QTextDocument::DocumentTitle); }

void PageView::setProxyServerHTTP(const QString& server) {
    proxyServer_ = server.trimmed();
    proxySet_ = true;
    applyProxy();
}

void PageView::setProxyPortHTTP(int port) {
    proxyPort_ = port;
    proxySet_ = true;
    applyProxy();
}

void PageView::applyProxy() {
    if (!proxySet_) return;
    if (proxyServer_.isEmpty()) {
        network_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    const quint16 port = (proxyPort_ > 0 && proxyPort_ <= 65535) ? static_cast<quint16>(proxyPort_) : 80;
    network_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxyServer_, port));
}

void PageView::loadLocal(const QUrl& url, bool keepScroll) {
    setStatus(Status::Loading);
    emit loadStarted(url);
    // Taken before reading: a file that changes meanwhile is read again.
    read_ = versionOf(url);
    readCancelled_ = false;
    const QString path = url.toLocalFile();
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        fail(url, QStringLiteral("The file %1 does not exist.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(url, QStringLiteral("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    // A page is a plain file of bounded size; a device or a huge file is refused.
    const qint64 size = file.size();
    if (size > MaxLocalPageBytes) {
        fail(url, QString::fromLatin1(TooLarge));
        return;
    }
    msg::Progress progress(QStringLiteral("Reading %1...").arg(QFileInfo(path).fileName()), progressTotal(size), this);
    // Read into place; a file that holds more than it said (as some do) goes on.
    QByteArray bytes;
    if (!readInSteps(file, size, bytes, progress)) {
        readCancelled(url);
        return;
    }
    while (bytes.size() <= MaxLocalPageBytes) {
        const QByteArray chunk = file.read(StepBytes);
        if (chunk.isEmpty()) break;
        bytes += chunk;
    }
    if (bytes.size() > MaxLocalPageBytes) {
        fail(url, QString::fromLatin1(TooLarge));
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    showSource(url, bytes, suffix == QStringLiteral("txt") ? QStringLiteral("text/plain") : QStringLiteral("text/html"),
               keepScroll, progress);
}

void PageView::loadRemote(const QUrl& url, bool keepScroll) {
    setStatus(Status::Loading);
    emit loadStarted(url);
    read_ = {};
    QNetworkRequest request(withoutFragment(url));
    request.setTransferTimeout(TransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Verbeno"));
    QNetworkReply* reply = network_->get(request);
    pageReply_ = reply;
    const QString fragment = url.fragment();
    // A page past the limit is refused as soon as its size shows: its length
    // announced, or what has come so far. A fast server may send it all before
    // any of these run, so the finished page is measured once more.
    const auto refuseWhenLarge = [reply](qint64 size) {
        if (size <= MaxPageBytes) return;
        reply->setProperty("tooLarge", true);
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuseWhenLarge] {
        refuseWhenLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [refuseWhenLarge](qint64 received, qint64) { refuseWhenLarge(received); });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, keepScroll, fragment] { remoteFinished(reply, fragment, keepScroll); });
}

void PageView::remoteFinished(QNetworkReply* reply, const QString& fragment, bool keepScroll) {
    reply->deleteLater();
    if (reply != pageReply_) return;  // an older request
    pageReply_ = nullptr;
    QUrl url = reply->url();  // after redirects
    if (!fragment.isEmpty()) url.setFragment(fragment);
    if (reply->property("tooLarge").toBool() || reply->bytesAvailable() > MaxPageBytes) {
        fail(url, QString::fromLatin1(TooLarge));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(url, reply->errorString());
        return;
    }
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (!isShowable(type)) {
        fail(url, QStringLiteral("This address does not hold a page (%1).").arg(type));
        return;
    }
    // Read out a piece at a time, as a file is: copying a page of megabytes
    // out of the reply takes a while on a busy machine.
    const qint64 size = reply->bytesAvailable();
    msg::Progress progress(QStringLiteral("Reading %1...").arg(url.fileName()), progressTotal(size), this);
    QByteArray bytes;
    if (!readInSteps(*reply, size, bytes, progress)) {
        readCancelled(url);
        return;
    }
    showSource(url, bytes, type, keepScroll, progress);
}

void PageView::showSource(const QUrl& url, const QByteArray& bytes, const QString& contentType, bool keepScroll,
                          msg::Progress& progress) {
    const bool samePage = keepScroll && url_ == url;
    const int scroll = samePage ? verticalScrollBar()->value() : 0;
    const int first = samePage ? first_ : 0;
    const qsizetype size = bytes.size();
    // Decoded into place, a piece at a time.
    QStringDecoder decoder = decoderFor(bytes, contentType);
    QString source(decoder.requiredSpace(size), Qt::Uninitialized);
    QChar* end = source.data();
    for (qsizetype at = 0; at < size; at += StepBytes) {
        end = decoder.appendToBuffer(end, QByteArrayView(bytes).sliced(at, std::min(StepBytes, size - at)));
        if (!progress.step(progressAt(1, at + StepBytes, size))) {
            readCancelled(url);
            return;
        }
    }
    source.truncate(end - source.constData());
    const bool plain = isPlainText(contentType);
    bool stopped = false;
    std::vector<PagePart> parts =
        plain ? splitPlainText(source, PlainPartChars)
              : splitPage(source, PartChars, [&](qsizetype done) {
                    stopped = !progress.step(progressAt(2, done * size / std::max<qsizetype>(source.size(), 1), size));
                    return !stopped;
                });
    if (stopped) {
        readCancelled(url);
        return;
    }
    // The page shown so far, set back when the reader stops at the last step.
    const QUrl urlBefore = url_;
    QString sourceBefore = std::move(source_);
    std::vector<PagePart> partsBefore = std::move(parts_);
    const bool plainBefore = plainText_;
    const int firstBefore = first_;
    const QHash<QUrl, QImage> imagesBefore = webImages_;
    const QSet<QUrl> requestedBefore = requestedImages_;
    if (!samePage) {
        webImages_.clear();
        requestedImages_.clear();
    }
    url_ = url;
    source_ = std::move(source);
    plainText_ = plain;
    parts_ = std::move(parts);
    if (parts_.size() <= 1) parts_.clear();
    // The parts shown are laid out at once; the steps around it keep the
    // window up to date and let the reader stop there.
    if (!showParts(first, scroll, [&] { return progress.step(progressAt(3, size / 2, size)); })) {
        url_ = urlBefore;
        source_ = std::move(sourceBefore);
        parts_ = std::move(partsBefore);
        plainText_ = plainBefore;
        first_ = firstBefore;
        webImages_ = imagesBefore;
        requestedImages_ = requestedBefore;
        readCancelled(url);
        return;
    }
    error_.clear();
    pageShown_ = true;
    progress.step(progressAt(3, size, size));

    const QString anchor = url.fragment();
    if (!anchor.isEmpty()) {
        scrollToAnchor(anchor);
        QTimer::singleShot(0, this, [this, anchor] { scrollToAnchor(anchor); });
    } else if (scroll > 0) {
        QTimer::singleShot(0, this, [this, scroll, first = first_] {
            if (first_ == first) verticalScrollBar()->setValue(scroll);
        });
    }
    setStatus(Status::Loaded);
    emit pageLoaded(url);
    if (isWebAddress(url)) fetchRemoteImages();
}

std::unique_ptr<QTextDocument> PageView::filledDocument(const QUrl& base,
                                                        const std::function<void(QTextDocument&)>& fill) {
    const QTextDocument* shown = document();
    auto doc = std::make_unique<QTextDocument>(this);  // its pictures come through loadResource()
    doc->setDefaultFont(shown->defaultFont());
    doc->setDefaultStyleSheet(shown->defaultStyleSheet());
    doc->setDefaultTextOption(shown->defaultTextOption());
    doc->setDocumentMargin(shown->documentMargin());
    doc->setUseDesignMetrics(shown->useDesignMetrics());
    doc->setIndentWidth(shown->indentWidth());
    doc->setUndoRedoEnabled(false);
    doc->setBaseUrl(base);
    fill(*doc);
    doc->setBaseUrl(base);
    doc->setMetaInformation(QTextDocument::DocumentUrl, base.toString());
    return doc;
}

void PageView::showDocument(std::unique_ptr<QTextDocument> doc) {
    const QPointer<QTextDocument> old = document();  // the view deletes the one it made itself
    setDocument(doc.release());
    // One filled here before is ours to delete.
    if (old && old->parent() == this) delete old;
}

void PageView::readCancelled(const QUrl& url) {
    readCancelled_ = true;
    if (!pageShown_) {
        fail(url, QString::fromLatin1(Cancelled));
        return;
    }
    error_ = QString::fromLatin1(Cancelled);
    setStatus(Status::Loaded);
    emit pageFailed(url, error_);
}

void PageView::showFilled(const QUrl& url, const QString& source, const std::function<void(QTextDocument&)>& fill) {
    cancelRequests();
    setStatus(Status::Loading);
    emit loadStarted(url);
    webImages_.clear();
    requestedImages_.clear();
    url_ = url;
    read_ = {};
    error_.clear();
    source_ = source;
    plainText_ = false;
    parts_.clear();
    first_ = 0;
    firstPartAt_ = -1;
    secondPartAt_ = -1;
    // Filled apart and then shown: a document the view shows is laid out
    // again at every insertion, which costs several times the filling.
    showDocument(filledDocument(withoutFragment(url), fill));
    pageShown_ = true;

    const QString anchor = url.fragment();
    if (!anchor.isEmpty()) {
        scrollToAnchor(anchor);
        QTimer::singleShot(0, this, [this, anchor] { scrollToAnchor(anchor); });
    }
    setStatus(Status::Loaded);
    emit pageLoaded(url);
}

int PageView::partCount() const {
    if (status_ != Status::Loaded) return 0;
    return parts_.empty() ? 1 : int(parts_.size());
}

int PageView::lastShownPart() const {
    return parts_.empty() ? 0 : std::min(first_ + ShownParts - 1, int(parts_.size()) - 1);
}

bool PageView::showParts(int first, int scroll, const std::function<bool()>& beforeLayout) {
    const QUrl base = withoutFragment(url_);
    QString text;
    int marks = 0;
    if (parts_.empty()) {
        first_ = 0;
        text = source_;
    } else {
        first_ = std::clamp(first, 0, std::max(0, int(parts_.size()) - ShownParts));
        text = partsHtml(source_, parts_, first_, lastShownPart());
        text.replace(QChar(PartMark), QChar(QChar::ReplacementCharacter));
        // Marks at the first thing shown of the parts after the page's first.
        const qsizetype shift = parts_[std::size_t(first_)].context.size() - parts_[std::size_t(first_)].begin;
        for (int part = lastShownPart(); part >= std::max(first_, 1); --part) {
            const qsizetype at = parts_[std::size_t(part)].begin + shift;
            text.insert(plainText_ ? at : firstShownAt(text, at), QChar(PartMark));
            ++marks;
        }
    }
    movingParts_ = true;
    std::unique_ptr<QTextDocument> doc = filledDocument(base, [this, &text](QTextDocument& doc) {
        if (plainText_) {
            doc.setPlainText(text);
            return;
        }
        doc.setHtml(fitPercentColumns(text));
        // Before the first layout, which a picture sized past what it holds would never end.
        fitPictures(doc);
    });
    if (beforeLayout && !beforeLayout()) {
        movingParts_ = false;
        return false;
    }
    showDocument(std::move(doc));
    // Moving between parts needs the heights of those shown: they are laid out
    // at once (a part takes a small fraction of a second), before the marks
    // come out again (a change in a document laid out only in part would leave
    // the rest unlaid), and the scroll bar takes their whole height.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    if (!parts_.empty()) layout->documentSize();
    // The second part shown begins at the last mark.
    secondPartAt_ = -1;
    firstPartAt_ = -1;
    for (int k = 0; k < marks; ++k) {
        QTextCursor mark = document()->find(QString(QChar(PartMark)));
        if (mark.isNull()) break;
        const int at = mark.selectionStart();
        mark.removeSelectedText();
        if (k == 0 && first_ > 0)
            firstPartAt_ = at;
        else
            secondPartAt_ = at;
    }
    if (!parts_.empty()) emit layout->documentSizeChanged(layout->documentSize());
    verticalScrollBar()->setValue(scroll);
    movingParts_ = false;
    if (!parts_.empty() && isWebAddress(url_) && status_ == Status::Loaded) fetchRemoteImages();
    return true;
}

qreal PageView::partTop(int at) const {
    if (at < 0) return 0;
    const QTextBlock block = document()->findBlock(at);
    return block.isValid() ? document()->documentLayout()->blockBoundingRect(block).top() : 0;
}

void PageView::scrolled(int value) {
    if (parts_.empty() || movingParts_ || secondPartAt_ < 0) return;
    const int screen = std::max(viewport()->height(), 1);
    // Past the first part shown by a screen: on by a part, the view where it was.
    const qreal second = partTop(secondPartAt_);
    if (lastShownPart() < int(parts_.size()) - 1 && value > second + screen) {
        const qreal offset = value - second;
        showParts(first_ + 1, 0);
        verticalScrollBar()->setValue(int(partTop(firstPartAt_) + offset));
        return;
    }
    // Back within a screen of the top: back by a part.
    if (first_ > 0 && value < screen) {
        const qreal offset = value - partTop(firstPartAt_);
        showParts(first_ - 1, 0);
        verticalScrollBar()->setValue(int(partTop(secondPartAt_) + offset));
    }
}

void PageView::keyPressEvent(QKeyEvent* e) {
    // The page's ends are those of its first and last parts.
    if (!parts_.empty() && e->modifiers().testFlag(Qt::ControlModifier) &&
        (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
        const bool end = e->key() == Qt::Key_End;
        showParts(end ? int(parts_.size()) : 0, 0);
        verticalScrollBar()->setValue(end ? verticalScrollBar()->maximum() : 0);
        e->accept();
        return;
    }
    QTextBrowser::keyPressEvent(e);
}

void PageView::scrollToAnchor(const QString& name) {
    if (!parts_.empty() && !name.isEmpty()) {
        const QRegularExpression named(QStringLiteral("<a\\b[^>]*\\bname\\s*=\\s*[\"']?") +
                                           QRegularExpression::escape(name) + QStringLiteral("[\"'\\s>]"),
                                       QRegularExpression::CaseInsensitiveOption);
        const qsizetype at = source_.indexOf(named);
        if (at >= 0) {
            const auto in = std::upper_bound(parts_.begin(), parts_.end(), at,
                                             [](qsizetype offset, const PagePart& p) { return offset < p.begin; });
            const int part = int(in - parts_.begin()) - 1;
            if (part < first_ || part > lastShownPart()) showParts(part, 0);
        }
    }
    QTextBrowser::scrollToAnchor(name);
}

void PageView::clear() {
    read_ = {};
    pageShown_ = false;
    parts_.clear();
    secondPartAt_ = firstPartAt_ = -1;
    QTextBrowser::clear();
}

std::unique_ptr<QTextDocument> PageView::partsDocument(int first, int last) {
    // The view is the document's parent for its pictures and style sheets.
    auto doc = std::make_unique<QTextDocument>(this);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(document()->defaultFont());
    const QUrl base = withoutFragment(url_);
    doc->setBaseUrl(base);
    const QString text = parts_.empty() ? source_ : partsHtml(source_, parts_, first, last);
    if (plainText_)
        doc->setPlainText(text);
    else
        doc->setHtml(fitPercentColumns(text));
    doc->setBaseUrl(base);
    fitPictures(*doc);
    return doc;
}

void PageView::fail(const QUrl& url, const QString& error) {
    url_ = url;
    source_.clear();
    parts_.clear();
    plainText_ = false;
    pageShown_ = false;
    error_ = error;
    document()->setBaseUrl(QUrl());
    setHtml(QStringLiteral("<p><b>This page could not be shown.</b></p><p>%1</p><p>%2</p>")
                .arg(url.toDisplayString().toHtmlEscaped(), error.toHtmlEscaped()));
    setStatus(Status::Failed);
    emit pageFailed(url, error);
}

void PageView::setStatus(Status s) {
    if (status_ == s) return;
    status_ = s;
    emit statusChanged(s);
}

void PageView::cancelRequests() {
    if (pageReply_) {
        QNetworkReply* r = pageReply_;
        pageReply_ = nullptr;
        r->abort();
    }
    const auto images = pendingImages_.keys();
    pendingImages_.clear();
    for (QNetworkReply* r : images) r->abort();
}

QUrl PageView::resolve(const QUrl& name) const { return name.isRelative() ? url_.resolved(name) : name; }

void PageView::fetchRemoteImages() {
    QSet<QString> names;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) names.insert(format.toImageFormat().name());
        }
    }
    // The pictures of the parts shown; a part shown later asks for its own,
    // the page's first MaxImages in all.
    for (const QString& name : names) {
        const QUrl target = resolve(QUrl(name));
        if (!isWebAddress(target) || requestedImages_.contains(target) || requestedImages_.size() >= MaxImages) continue;
        requestedImages_.insert(target);
        QNetworkRequest request(target);
        request.setTransferTimeout(TransferTimeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = network_->get(request);
        pendingImages_.insert(reply, target);
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > MaxImageBytes) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            if (!pendingImages_.contains(reply)) return;
            const QUrl target = pendingImages_.take(reply);
            if (reply->error() == QNetworkReply::NoError && reply->bytesAvailable() <= MaxImageBytes) {
                QImage image;
                if (image.loadFromData(reply->readAll())) {
                    webImages_.insert(target, image);
                    document()->addResource(QTextDocument::ImageResource, target, image);
                    // A picture's own shape may make the page's one size of it too large.
                    fitPictures(*document());
                    document()->markContentsDirty(0, document()->characterCount());
                }
            }
            if (pendingImages_.isEmpty()) emit resourcesLoaded();
        });
    }
    if (pendingImages_.isEmpty()) emit resourcesLoaded();
}

QVariant PageView::loadResource(int type, const QUrl& name) {
    const QUrl target = resolve(name);
    // A web page gets its pictures from the network only (they arrive as
    // document resources); a local page reads local files only. The empty
    // value also keeps the document from reading a file on its own.
    const QVariant nothing = type == QTextDocument::ImageResource ? QVariant(QImage()) : QVariant(QString());
    if (type == QTextDocument::ImageResource && webImages_.contains(target)) return webImages_.value(target);
    if (!url_.isLocalFile() || !target.isLocalFile()) return nothing;
    // Plain files only, of bounded size: a page naming /dev/zero or a huge
    // file as a picture shows without it instead of reading it without end.
    const QString path = target.toLocalFile();
    if (!QFileInfo(path).isFile()) return nothing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nothing;
    const QByteArray bytes = file.read(MaxImageBytes + 1);
    if (bytes.size() > MaxImageBytes) return nothing;
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return decodePage(bytes, {});
    return bytes;
}

void PageView::doSetSource(const QUrl& name, QTextDocument::ResourceType) { setPageUrl(resolve(name)); }

printing::Outcome printPage(PageView& view, QPrinter& printer, const printing::PageLine& line) {
    const int parts = view.partCount();
    if (parts <= 1) return printing::printDocument(*view.document(), printer, line);
    // Pieces of many parts: fewer sheets begun anew, each piece still small.
    constexpr int PartsPerPiece = 8;
    const int pieces = (parts + PartsPerPiece - 1) / PartsPerPiece;
    return printing::printDocuments(
        pieces,
        [&view, parts](int piece) {
            return view.partsDocument(piece * PartsPerPiece, std::min(parts, (piece + 1) * PartsPerPiece) - 1);
        },
        printer, line);
}

LinkFollow followOf(const QUrl& page, const QUrl& link) {
    // "#date" on this page: jump to the anchor.
    if (link.scheme().isEmpty() && link.host().isEmpty() && link.path().isEmpty() && link.hasFragment())
        return {LinkStep::Scroll, link};
    const QUrl target = link.isRelative() ? page.resolved(link) : link;
    if (withoutFragment(target) == withoutFragment(page) && target.hasFragment()) return {LinkStep::Scroll, target};
    // A web page may not lead into the local files; other kinds of address
    // (mail, scripts) are not followed.
    if (target.isLocalFile() && !page.isLocalFile()) return {};
    if (!target.isLocalFile() && !isWebAddress(target)) return {};
    return {LinkStep::Load, target};
}

void PageView::followLink(const QUrl& link) {
    const LinkFollow follow = followOf(url_, link);
    if (follow.step == LinkStep::Scroll)
        scrollToAnchor(follow.target.fragment());
    else if (follow.step == LinkStep::Load)
        setPageUrl(follow.target);
}

void fitPictures(QTextDocument& doc) {
    struct Fit {
        int position, length;
        QTextImageFormat format;
    };
    std::vector<Fit> fits;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat charFormat = fragment.charFormat();
            if (!charFormat.isImageFormat()) continue;
            QTextImageFormat format = charFormat.toImageFormat();
            // Only a size the page gives can be too large: a picture's own is
            // bounded by what can be read.
            if (!format.hasProperty(QTextFormat::ImageWidth) && !format.hasProperty(QTextFormat::ImageHeight)) continue;
            QSizeF natural;
            if (!format.hasProperty(QTextFormat::ImageWidth) || !format.hasProperty(QTextFormat::ImageHeight)) {
                const QVariant picture = doc.resource(QTextDocument::ImageResource, QUrl(format.name()));
                if (picture.canConvert<QImage>()) natural = picture.value<QImage>().size();
            }
            const QSizeF size = shownSize(format, natural);
            const double side = std::max(size.width(), size.height());
            if (std::isfinite(side) && side <= MaxPictureSide) continue;
            const double scale = std::isfinite(side) ? MaxPictureSide / side : 0;
            const auto fitted = [scale](double v) {
                return std::isfinite(v) && scale > 0 ? std::clamp(v * scale, 0.0, MaxPictureSide) : MaxPictureSide;
            };
            format.setWidth(fitted(size.width()));
            format.setHeight(fitted(size.height()));
            fits.push_back({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&doc);
    for (const Fit& fit : fits) {
        cursor.setPosition(fit.position);
        cursor.setPosition(fit.position + fit.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(fit.format);
    }
}

QString fitPercentColumns(const QString& html) {
    static const QRegularExpression row(QStringLiteral("<tr\\b.*?(?=<tr\\b|</table|$)"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellWidth(QStringLiteral("(<t[dh]\\b[^>]*?\\bwidth\\s*=\\s*\"?)(\\d+(?:\\.\\d+)?)%"),
                                              QRegularExpression::CaseInsensitiveOption);
    // A cell spanning several columns gives no width to any of them (the
    // layout would otherwise spread it evenly over the columns it spans).
    static const QRegularExpression spanningWidth(
        QStringLiteral("(<t[dh]\\b(?=[^>]*\\bcolspan\\s*=)[^>]*?)\\s+width\\s*=\\s*\"?\\d+(?:\\.\\d+)?%\"?"),
        QRegularExpression::CaseInsensitiveOption);
    if (!html.contains(u'%')) return html;
    if (html.contains(QStringLiteral("colspan"), Qt::CaseInsensitive)) {
        QString plain = html;
        plain.replace(spanningWidth, QStringLiteral("\\1"));
        if (plain != html) return fitPercentColumns(plain);
    }
    QString out;
    out.reserve(html.size());
    qsizetype done = 0;
    QRegularExpressionMatchIterator rows = row.globalMatch(html);
    while (rows.hasNext()) {
        const QRegularExpressionMatch r = rows.next();
        const QString text = r.captured(0);
        double total = 0;
        QRegularExpressionMatchIterator cells = cellWidth.globalMatch(text);
        while (cells.hasNext()) total += cells.next().captured(2).toDouble();
        if (total <= 100) continue;
        out += html.mid(done, r.capturedStart() - done);
        QString fitted;
        qsizetype at = 0;
        cells = cellWidth.globalMatch(text);
        while (cells.hasNext()) {
            const QRegularExpressionMatch c = cells.next();
            fitted += text.mid(at, c.capturedStart() - at) + c.captured(1) +
                      QString::number(c.captured(2).toDouble() * 100.0 / total, 'f', 2) + u'%';
            at = c.capturedEnd();
        }
        out += fitted + text.mid(at);
        done = r.capturedEnd();
    }
    return out + html.mid(done);
}

}  // namespace browser
