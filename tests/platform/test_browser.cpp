#include "platform/browser/pageview.h"
#include "support/localservers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

void putPicture(const QString& path, QColor colour, QSize size = {40, 30}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

QImage pictureOf(browser::PageView& view, const QString& name) {
    const QVariant r = view.document()->resource(QTextDocument::ImageResource, QUrl(name));
    if (r.userType() == QMetaType::QImage) return r.value<QImage>();
    if (r.userType() == QMetaType::QPixmap) return r.value<QPixmap>().toImage();
    QImage image;
    image.loadFromData(r.toByteArray());
    return image;
}

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        view.resize(500, 300);
        view.show();
    }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Loads an address and waits until it has shown or failed.
    bool load(const QUrl& url) {
        QSignalSpy loaded(&view, &browser::PageView::pageLoaded);
        QSignalSpy failed(&view, &browser::PageView::pageFailed);
        view.setPageUrl(url);
        if (loaded.isEmpty() && failed.isEmpty()) {
            for (int i = 0; i < 100 && loaded.isEmpty() && failed.isEmpty(); ++i) loaded.wait(100);
        }
        return !loaded.isEmpty();
    }
    QTemporaryDir dir;
    browser::PageView view;
};

const QByteArray LongPage =
    "<html><head><title>Diary</title></head><body><p>top</p>" + QByteArray("<p>line</p>").repeated(200) +
    "<p><a name=\"date\"></a>2026-05-04</p>" + QByteArray("<p>line</p>").repeated(50) + "</body></html>";

}  // namespace

TEST_F(BrowserTest, LocalPageShowsItsPicturesAndKeepsItsSource) {
    QDir().mkpath(file("reports"));
    const QByteArray page = "<html><head><title>Nutrition</title></head>\r\n<body><img src=\"pic.png\">\r\n"
                            "<p>Caf\xc3\xa9</p></body></html>\r\n";
    put(file("reports/page.htm"), page);
    putPicture(file("reports/pic.png"), Qt::red);
    putPicture(file("pic.png"), Qt::blue);  // a picture of that name elsewhere is not taken

    ASSERT_TRUE(load(QUrl::fromLocalFile(file("reports/page.htm"))));
    EXPECT_EQ(view.status(), browser::PageView::Status::Loaded);
    EXPECT_EQ(view.content(), QString::fromUtf8(page));
    EXPECT_EQ(view.contentSize(), QString::fromUtf8(page).size());
    EXPECT_EQ(view.content(0, 12), QStringLiteral("<html><head>"));
    EXPECT_EQ(view.pageTitle(), QStringLiteral("Nutrition"));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Caf\u00e9")));
    const QImage picture = pictureOf(view, QStringLiteral("pic.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(QColor(picture.pixel(5, 5)), QColor(Qt::red));
}

TEST_F(BrowserTest, MissingPageReportsFailureAndKeepsNoSource) {
    QSignalSpy failed(&view, &browser::PageView::pageFailed);
    EXPECT_FALSE(load(QUrl::fromLocalFile(file("missing.htm"))));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(view.status(), browser::PageView::Status::Failed);
    EXPECT_TRUE(view.content().isEmpty());
    EXPECT_TRUE(view.errorText().contains(QStringLiteral("missing.htm")));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("could not be shown")));
}

TEST_F(BrowserTest, AnchorsAndLinksAreFollowedInsideTheView) {
    put(file("diary.htm"), LongPage);
    put(file("other.htm"), "<html><body><p>Other page</p><a href=\"diary.htm#date\">back</a></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("diary.htm"))));
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);

    emit view.anchorClicked(QUrl(QStringLiteral("#date")));
    const int atDate = view.verticalScrollBar()->value();
    EXPECT_GT(atDate, 0);

    emit view.anchorClicked(QUrl(QStringLiteral("other.htm")));
    EXPECT_EQ(view.pageUrl(), QUrl::fromLocalFile(file("other.htm")));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Other page")));

    // A link to another page's anchor opens that page at the anchor.
    emit view.anchorClicked(QUrl(QStringLiteral("diary.htm#date")));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), atDate);

    // Reload keeps the place on the page.
    view.reload();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), atDate);
    EXPECT_TRUE(view.content().contains(QStringLiteral("2026-05-04")));
}

TEST_F(BrowserTest, APageFromDiskReadsOnlyPlainFilesOfBoundedSize) {
    // Devices named as a picture or style sheet are not read (they never end);
    // the page shows without them.
    put(file("devices.htm"), "<html><head><link rel=\"stylesheet\" href=\"/dev/zero\"></head><body>"
                             "<img src=\"/dev/zero\"><img src=\"file:///dev/urandom\"><p>Shown</p></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("devices.htm"))));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Shown")));
    EXPECT_TRUE(pictureOf(view, QStringLiteral("/dev/zero")).isNull());
    // A picture past 8 MB is left out; a page past 16 MB is refused.
    QFile big(file("big.png"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(8 * 1024 * 1024 + 1));
    big.close();
    put(file("bigpicture.htm"), "<html><body><img src=\"big.png\"><p>Shown</p></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("bigpicture.htm"))));
    EXPECT_TRUE(pictureOf(view, QStringLiteral("big.png")).isNull());
    QFile page(file("huge.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly) && page.resize(16 * 1024 * 1024 + 1));
    page.close();
    EXPECT_FALSE(load(QUrl::fromLocalFile(file("huge.htm"))));
    EXPECT_EQ(view.errorText(), QStringLiteral("The page is too large."));
}

TEST(PageLinks, AClickLoadsOnlyPagesAndAWebPageNeverALocalFile) {
    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/home/ann/Verbeno/page.htm"));
    const QUrl web(QStringLiteral("http://example.com/pages/page.htm"));
    using browser::LinkStep;
    const struct {
        QUrl page;
        const char* link;
        LinkStep step;
        const char* target;
    } cases[] = {
        {local, "#date", LinkStep::Scroll, "#date"},
        {local, "page.htm#date", LinkStep::Scroll, "file:///home/ann/Verbeno/page.htm#date"},
        {local, "glossary.htm", LinkStep::Load, "file:///home/ann/Verbeno/glossary.htm"},
        {local, "http://example.com/x.htm", LinkStep::Load, "http://example.com/x.htm"},
        {local, "mailto:a@b.c", LinkStep::Ignore, ""},
        {local, "javascript:alert(1)", LinkStep::Ignore, ""},
        {web, "other.htm", LinkStep::Load, "http://example.com/pages/other.htm"},
        {web, "file:///etc/passwd", LinkStep::Ignore, ""},
        {web, "ftp://example.com/x", LinkStep::Ignore, ""},
    };
    for (const auto& c : cases) {
        const browser::LinkFollow f = browser::followOf(c.page, QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(f.step, c.step) << c.link;
        if (c.step != LinkStep::Ignore) {
            EXPECT_EQ(f.target.toString(), QString::fromLatin1(c.target)) << c.link;
        }
    }
}

TEST_F(BrowserTest, NothingOnAPageRuns) {
    put(file("script.htm"),
        "<html><head><script>document.write('INJECTED')</script></head>"
        "<body onload=\"alert('x')\"><p>Visible</p><a href=\"javascript:alert('y')\">link</a></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("script.htm"))));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Visible")));
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("INJECTED")));
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("document.write")));
    emit view.anchorClicked(QUrl(QStringLiteral("javascript:alert('y')")));
    EXPECT_EQ(view.pageUrl(), QUrl::fromLocalFile(file("script.htm")));
}

TEST_F(BrowserTest, WebPagesComeOverHttpWithTheirPicturesButNoLocalFiles) {
    QDir().mkpath(file("site/workouts"));
    putPicture(file("site/workouts/bar.png"), Qt::green);
    putPicture(file("secret.png"), Qt::red);
    const QByteArray page = "<html><head><title>Workouts</title></head><body><img src=\"bar.png\">"
                            "<img src=\"" + QUrl::fromLocalFile(file("secret.png")).toEncoded() +
                            "\"><p>Bench</p></body></html>";
    put(file("site/workouts/index.htm"), page);
    LocalHttpServer server;
    ASSERT_TRUE(server.start(file("site"))) << server.error().toStdString();

    QSignalSpy pictures(&view, &browser::PageView::resourcesLoaded);
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/workouts/index.htm").arg(server.port()));
    ASSERT_TRUE(load(address)) << view.errorText().toStdString();
    EXPECT_EQ(view.content(), QString::fromUtf8(page));
    EXPECT_EQ(view.pageTitle(), QStringLiteral("Workouts"));
    if (view.pendingResources() > 0) {
        ASSERT_TRUE(pictures.wait(10000));
    }
    const QImage bar = pictureOf(view, QStringLiteral("bar.png"));
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(QColor(bar.pixel(1, 1)), QColor(Qt::green));
    EXPECT_TRUE(pictureOf(view, QUrl::fromLocalFile(file("secret.png")).toString()).isNull());

    // A link from a web page into the local files is not followed.
    emit view.anchorClicked(QUrl::fromLocalFile(file("secret.png")));
    EXPECT_EQ(view.pageUrl(), address);

    EXPECT_FALSE(load(QUrl(QStringLiteral("http://127.0.0.1:%1/nothing.htm").arg(server.port()))));
    EXPECT_EQ(view.status(), browser::PageView::Status::Failed);
    EXPECT_FALSE(view.errorText().isEmpty());
}

TEST_F(BrowserTest, WebPagesGoThroughTheHttpProxyWhenOneIsSet) {
    put(file("page.htm"), "<html><body><p>Through the proxy</p></body></html>");
    LocalHttpServer proxy;
    ASSERT_TRUE(proxy.start(dir.path())) << proxy.error().toStdString();

    view.setProxyServerHTTP(QStringLiteral("127.0.0.1"));
    view.setProxyPortHTTP(proxy.port());
    EXPECT_EQ(view.proxyServerHTTP(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(view.proxyPortHTTP(), proxy.port());
    // The host does not exist: only the proxy can answer.
    ASSERT_TRUE(load(QUrl(QStringLiteral("http://exchange.invalid/page.htm")))) << view.errorText().toStdString();
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Through the proxy")));
    EXPECT_TRUE(proxy.requests().contains(QStringLiteral("http://exchange.invalid/page.htm")));

    // An empty proxy server means a direct connection.
    view.setProxyServerHTTP(QString());
    view.setProxyPortHTTP(0);
    EXPECT_FALSE(load(QUrl(QStringLiteral("http://exchange.invalid/page.htm"))));
    ASSERT_TRUE(load(QUrl(QStringLiteral("http://127.0.0.1:%1/page.htm").arg(proxy.port()))));
    EXPECT_TRUE(proxy.requests().contains(QStringLiteral("/page.htm")));
}

TEST(PageLayout, RowsAskingForMoreThanTheWholeWidthAreScaledDown) {
    using browser::fitPercentColumns;
    const struct {
        const char* page;
        const char* shown;
    } cases[] = {
        // 128% in all: each cell keeps its share of the whole width.
        {"<table><tr><td width=64%>a</td><td width=64%>b</td></tr></table>",
         "<table><tr><td width=50.00%>a</td><td width=50.00%>b</td></tr></table>"},
        {"<tr><th width=\"150%\">a</th></tr><tr><td width=40%>b</td></tr>",
         "<tr><th width=\"100.00%\">a</th></tr><tr><td width=40%>b</td></tr>"},
        // Rows within the width, pixel widths and tables without widths stay as they are.
        {"<table width=100%><tr><td width=25%>a</td><td width=75%>b</td></tr></table>",
         "<table width=100%><tr><td width=25%>a</td><td width=75%>b</td></tr></table>"},
        {"<tr><td width=300>a</td><td width=400>b</td></tr>", "<tr><td width=300>a</td><td width=400>b</td></tr>"},
        {"<p>50% off</p>", "<p>50% off</p>"},
        // A cell over several columns gives them no width of its own.
        {"<tr><td align=left colspan=6 width=100%>t</td></tr><tr><td width=20%>a</td></tr>",
         "<tr><td align=left colspan=6>t</td></tr><tr><td width=20%>a</td></tr>"},
    };
    for (const auto& c : cases) EXPECT_EQ(fitPercentColumns(c.page), QString::fromUtf8(c.shown)) << c.page;
}
