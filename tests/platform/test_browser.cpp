#include "platform/browser/pageview.h"
#include "platform/messages/messages.h"
#include "support/localservers.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTextBlock>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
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

// A report as the writers make them: a head that leaves its font and centring
// open, then per meal an anchored heading and a table of its foods.
QByteArray longReport(int meals) {
    QByteArray html = "<html><head>\r\n<title>Daily Foods</title>\r\n<body bgcolor=\"#ffffff\">\r\n"
                      "<font color=\"#000000\" size=\"3\" face=\"Arial\">\r\n<div align=center>\r\n";
    for (int m = 0; m < meals; ++m) {
        html += "<p align=left><a name=\"meal" + QByteArray::number(m) + "\"></a><strong>Meal " +
                QByteArray::number(m) + " of the page</strong></p>\r\n";
        html += "<table border=1 CELLSPACING=0 CELLPADDING=0 width=100% align=center >\r\n";
        for (int f = 0; f < 4; ++f)
            html += "<tr><td align=left width=\"120\"><font size=\"1\">Food " + QByteArray::number(f) + " of meal " +
                    QByteArray::number(m) + "</font></td>\r\n<td align=right width=\"40\"><font size=\"1\">" +
                    QByteArray::number(m * 4 + f) + "</font></td></tr>\r\n";
        html += "</table>\r\n";
    }
    return html + "</body></html>\r\n";
}

// The text of the block laid out at height `y` of the view's document.
QString textAt(const browser::PageView& view, qreal y) {
    const int at = view.document()->documentLayout()->hitTest(QPointF(12, y), Qt::FuzzyHit);
    return view.document()->findBlock(at).text();
}

// How many progress steps reading a page takes (the view shows it after).
int readingSteps(browser::PageView& view, const QString& path) {
    int steps = 0;
    msg::setProgressResponder([&](const QString&, int, int) {
        ++steps;
        return false;
    });
    view.setPageUrl(QUrl::fromLocalFile(path));
    msg::setProgressResponder([](const QString&, int, int) { return false; });
    return steps;
}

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

// A page filled by its writer: shown whole with its source, address and
// pictures, scrolled to a fragment's anchor; the document it replaces is let go.
TEST_F(BrowserTest, AFilledPageShowsLikeALoadedOne) {
    putPicture(file("pic.png"), Qt::red);
    const QString source = QStringLiteral("<html><body>as written</body></html>");
    auto fill = [](QTextDocument& doc) {
        doc.setHtml(QStringLiteral("<img src=\"pic.png\">") + QString::fromUtf8(LongPage));
    };
    QSignalSpy loaded(&view, &browser::PageView::pageLoaded);
    QUrl url = QUrl::fromLocalFile(file("filled.htm"));
    view.showFilled(url, source, fill);
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(view.status(), browser::PageView::Status::Loaded);
    EXPECT_EQ(view.pageUrl(), url);
    EXPECT_EQ(view.content(), source);
    EXPECT_EQ(view.partCount(), 1);
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("2026-05-04")));
    QCoreApplication::processEvents();
    EXPECT_EQ(pictureOf(view, QStringLiteral("pic.png")).size(), QSize(40, 30));
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);

    const QPointer<QTextDocument> first = view.document();
    url.setFragment(QStringLiteral("date"));
    view.showFilled(url, source, fill);
    QCoreApplication::processEvents();
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST_F(BrowserTest, APageFromDiskReadsOnlyPlainFilesOfBoundedSize) {
    // Devices named as a picture or style sheet are not read (they never end);
    // the page shows without them.
    put(file("devices.htm"), "<html><head><link rel=\"stylesheet\" href=\"/dev/zero\"></head><body>"
                             "<img src=\"/dev/zero\"><img src=\"file:///dev/urandom\"><p>Shown</p></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("devices.htm"))));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Shown")));
    EXPECT_TRUE(pictureOf(view, QStringLiteral("/dev/zero")).isNull());
    // A picture past 8 MB is left out; a page past 256 MB is refused.
    QFile big(file("big.png"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(8 * 1024 * 1024 + 1));
    big.close();
    put(file("bigpicture.htm"), "<html><body><img src=\"big.png\"><p>Shown</p></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("bigpicture.htm"))));
    EXPECT_TRUE(pictureOf(view, QStringLiteral("big.png")).isNull());
    QFile page(file("huge.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly) && page.resize(256 * 1024 * 1024 + 1));
    page.close();
    EXPECT_FALSE(load(QUrl::fromLocalFile(file("huge.htm"))));
    EXPECT_EQ(view.errorText(), QStringLiteral("The page is too large."));
}

TEST_F(BrowserTest, ALongPageIsLaidOutInPartsAndReadToItsEnd) {
    const QByteArray page = longReport(3000);
    put(file("long.htm"), page);
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("long.htm"))));
    EXPECT_EQ(view.content(), QString::fromUtf8(page));
    EXPECT_EQ(view.pageTitle(), "Daily Foods");
    ASSERT_GT(view.partCount(), 10);
    // Two parts are laid out, not the page.
    EXPECT_EQ(view.firstShownPart(), 0);
    EXPECT_TRUE(view.toPlainText().contains("Meal 0 of the page"));
    EXPECT_FALSE(view.toPlainText().contains("Meal 2999 of the page"));
    EXPECT_LT(view.document()->characterCount() * 10, page.size());

    // Reading on: the view moves on by a part at a time, what was at the top of
    // the view staying there, and reaches the page's end.
    QScrollBar* bar = view.verticalScrollBar();
    int moves = 0;
    for (int step = 0; step < 20000 && !view.toPlainText().contains("Meal 2999 of the page"); ++step) {
        const int part = view.firstShownPart();
        const int next = bar->value() + bar->pageStep();
        const QString shown = textAt(view, next);
        bar->setValue(next);
        if (view.firstShownPart() == part) continue;
        ++moves;
        EXPECT_EQ(view.firstShownPart(), part + 1);
        EXPECT_EQ(textAt(view, bar->value()), shown) << "at the move to part " << part + 1;
        EXPECT_EQ(view.pageTitle(), "Daily Foods");
    }
    EXPECT_EQ(view.firstShownPart(), view.partCount() - 2);
    EXPECT_GE(moves, view.partCount() - 2);

    // Back up: the part before comes back, the view again where it was.
    const int last = view.firstShownPart();
    bar->setValue(bar->pageStep() * 2);
    while (view.firstShownPart() == last && bar->value() > 0) {
        const int previous = bar->value() - bar->pageStep() / 2;
        const QString shown = textAt(view, std::max(previous, 0));
        bar->setValue(previous);
        if (view.firstShownPart() != last) {
            EXPECT_EQ(textAt(view, bar->value()), shown);
        }
    }
    EXPECT_EQ(view.firstShownPart(), last - 1);

    // The page's ends, and an anchor in its middle.
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &home);
    EXPECT_EQ(view.firstShownPart(), 0);
    EXPECT_EQ(bar->value(), 0);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &end);
    EXPECT_TRUE(view.toPlainText().contains("Food 3 of meal 2999"));
    EXPECT_EQ(bar->value(), bar->maximum());
    // Both parts shown are laid out to their ends: every heading takes its line.
    int headings = 0;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
        if (!b.text().startsWith("Meal ")) continue;
        ++headings;
        EXPECT_GT(view.document()->documentLayout()->blockBoundingRect(b).height(), 0) << b.text().toStdString();
    }
    EXPECT_GT(headings, 100);
    view.scrollToAnchor("meal1500");
    EXPECT_TRUE(view.toPlainText().contains("Meal 1500 of the page"));
    EXPECT_EQ(textAt(view, bar->value() + 2).trimmed(), "Meal 1500 of the page");
}

TEST_F(BrowserTest, ReadingALongPageShowsItsProgressAndMayBeCancelled) {
    put(file("long.htm"), longReport(3000));
    for (const int cancelAt : {1, 3, 4}) {  // reading, decoding, cutting into parts
        int steps = 0;
        msg::setProgressResponder([&](const QString& label, int, int) {
            EXPECT_EQ(label, "Reading long.htm...");
            return ++steps == cancelAt;
        });
        EXPECT_FALSE(load(QUrl::fromLocalFile(file("long.htm")))) << cancelAt;
        EXPECT_EQ(view.errorText(), "Reading the page was cancelled.");
        EXPECT_TRUE(view.content().isEmpty());
        EXPECT_EQ(view.partCount(), 0);
    }
    // The parts shown are laid out within the progress too (on a busy machine
    // that takes as long as the cutting): the reader may stop there.
    const int layoutStep = readingSteps(view, file("long.htm")) - 1;
    ASSERT_GT(layoutStep, 4);
    int steps = 0;
    msg::setProgressResponder([&](const QString&, int, int) { return ++steps == layoutStep; });
    view.clear();
    EXPECT_FALSE(load(QUrl::fromLocalFile(file("long.htm"))));
    EXPECT_EQ(view.errorText(), "Reading the page was cancelled.");
    EXPECT_TRUE(view.content().isEmpty());
    EXPECT_EQ(view.partCount(), 0);
    EXPECT_FALSE(view.toPlainText().contains("Meal 0 of the page"));
    msg::setProgressResponder([](const QString&, int, int) { return false; });
    EXPECT_TRUE(load(QUrl::fromLocalFile(file("long.htm"))));
    msg::clearResponders();
}

// A read stopped at any step leaves the page shown before as it was: its
// text, its parts, where it was scrolled to, its address and its status.
TEST_F(BrowserTest, ACancelledReadKeepsThePageShownBefore) {
    put(file("shown.htm"), longReport(1500));
    put(file("other.htm"), longReport(2000));
    put(file("short.txt"), "A short plain page\r\n");
    msg::setProgressResponder([](const QString&, int, int) { return false; });
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("shown.htm"))));
    view.scrollToAnchor("meal700");
    const QString text = view.toPlainText();
    const int scroll = view.verticalScrollBar()->value();
    const int first = view.firstShownPart();
    const int parts = view.partCount();
    ASSERT_GT(first, 0);

    // The last step but one comes before the layout.
    const int layoutOfOther = readingSteps(view, file("other.htm")) - 1;
    const int layoutOfShown = readingSteps(view, file("shown.htm")) - 1;
    const int layoutOfPlain = readingSteps(view, file("short.txt")) - 1;
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("shown.htm"))));
    view.scrollToAnchor("meal700");
    ASSERT_EQ(view.toPlainText(), text);
    ASSERT_EQ(view.verticalScrollBar()->value(), scroll);
    const struct {
        const char* page;
        const char* when;
        int cancelAt;
    } cases[] = {
        {"other.htm", "reading", 1},
        {"other.htm", "decoding", 2},
        {"other.htm", "cutting into parts", 3},
        {"other.htm", "laying out", layoutOfOther},
        {"shown.htm", "laying out the same page", layoutOfShown},
        {"short.txt", "laying out a plain page", layoutOfPlain},
    };
    for (const auto& c : cases) {
        int steps = 0;
        msg::setProgressResponder([&](const QString&, int, int) { return ++steps == c.cancelAt; });
        QSignalSpy failed(&view, &browser::PageView::pageFailed);
        EXPECT_FALSE(load(QUrl::fromLocalFile(file(c.page)))) << c.when;
        ASSERT_EQ(failed.size(), 1) << c.when;
        EXPECT_EQ(failed[0][0].toUrl(), QUrl::fromLocalFile(file(c.page))) << c.when;
        EXPECT_EQ(view.errorText(), "Reading the page was cancelled.") << c.when;
        EXPECT_EQ(view.status(), browser::PageView::Status::Loaded) << c.when;
        EXPECT_EQ(view.pageUrl(), QUrl::fromLocalFile(file("shown.htm"))) << c.when;
        EXPECT_EQ(view.content(), QString::fromUtf8(longReport(1500))) << c.when;
        EXPECT_EQ(view.toPlainText(), text) << c.when;
        EXPECT_EQ(view.partCount(), parts) << c.when;
        EXPECT_EQ(view.firstShownPart(), first) << c.when;
        EXPECT_EQ(view.verticalScrollBar()->value(), scroll) << c.when;
    }
    // The page kept still moves on by parts as it is scrolled.
    view.scrollToAnchor("meal1400");
    EXPECT_TRUE(view.toPlainText().contains("Meal 1400 of the page"));
    msg::clearResponders();
}

// The page as its file is now: read again only when the file changed since
// it was read (its size or its modification time), or when the view shows
// another page; a version whose reading was cancelled is left alone.
TEST_F(BrowserTest, ShowLatestReadsAPageOnlyWhenItsFileChanged) {
    const QUrl page = QUrl::fromLocalFile(file("page.htm"));
    put(file("page.htm"), "<html><body><p>First</p></body></html>");
    QSignalSpy started(&view, &browser::PageView::loadStarted);
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("First"));
    EXPECT_FALSE(view.showLatest(page));
    EXPECT_FALSE(view.showLatest(page));
    EXPECT_EQ(started.size(), 1);

    // Longer; then as long, written later.
    put(file("page.htm"), "<html><body><p>Second</p></body></html>");
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("Second"));
    put(file("page.htm"), "<html><body><p>Thirdd</p></body></html>");
    QFile touched(file("page.htm"));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("Thirdd"));
    EXPECT_FALSE(view.showLatest(page));
    EXPECT_EQ(started.size(), 3);

    // Another page shown: back to this one.
    put(file("other.htm"), "<html><body><p>Other</p></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("other.htm"))));
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("Thirdd"));

    // A changed version whose reading is cancelled: the page before stays, and
    // asking again does not start that reading anew; a further change does.
    put(file("page.htm"), "<html><body><p>Fourth version</p></body></html>");
    msg::setProgressResponder([](const QString&, int, int) { return true; });
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("Thirdd"));
    const qsizetype before = started.size();
    EXPECT_FALSE(view.showLatest(page));
    EXPECT_EQ(started.size(), before);
    msg::clearResponders();
    put(file("page.htm"), "<html><body><p>Fifth version</p></body></html>");
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("Fifth version"));

    // A file that is missing is said so once, and shown once it is there.
    QFile::remove(file("page.htm"));
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_EQ(view.status(), browser::PageView::Status::Failed);
    EXPECT_FALSE(view.showLatest(page));
    put(file("page.htm"), "<html><body><p>Back</p></body></html>");
    EXPECT_TRUE(view.showLatest(page));
    EXPECT_TRUE(view.toPlainText().contains("Back"));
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

// The sizes of the pictures the view's document holds, in order.
QList<QSizeF> pictureSizes(const QTextDocument& doc) {
    QList<QSizeF> sizes;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat())
                sizes << QSizeF(f.toImageFormat().width(), f.toImageFormat().height());
    return sizes;
}

TEST_F(BrowserTest, APictureSizedPastWhatALayoutHoldsIsShownSmallerInItsShape) {
    // A picture sized past 2^25 pixels, then a table holding another: Qt's
    // layout ran without end. Each is shown at most 16384 pixels on a side,
    // its shape kept, whether the page gives both sides, one, or names a
    // picture that is not there; a picture of sane size is left alone.
    putPicture(file("wide.png"), Qt::red, {40, 30});
    put(file("page.htm"), "<html><body><img src=\"missing.png\" height=99999999>"
                          "<table><tr><td>y <img src=\"wide.png\" width=99999999></td>"
                          "<td><img src=\"wide.png\" width=40000000 height=20000000></td>"
                          "<td><img src=\"wide.png\" width=80 height=60></td></tr></table></body></html>");
    ASSERT_TRUE(load(QUrl::fromLocalFile(file("page.htm"))));
    view.document()->setTextWidth(600);
    EXPECT_GT(view.document()->size().height(), 0);
    EXPECT_EQ(pictureSizes(*view.document()),
              QList<QSizeF>({{16384, 16384}, {16384, 12288}, {16384, 8192}, {80, 60}}));
}

TEST_F(BrowserTest, AWebPageOverTheLimitIsRefusedHoweverItComesAndOneUnderItShowsAtOnce) {
    // Past 16 MB: refused whether the server says its length or not. (Its bulk
    // is a comment, which lays out at once.)
    QDir().mkpath(file("site"));
    put(file("site/big.htm"), "<html><body><p>Too long</p><!--" + QByteArray(17 * 1024 * 1024, 'x') + "--></body></html>");
    const QByteArray fits = longReport(18000);
    ASSERT_LT(fits.size(), 16 * 1024 * 1024);
    put(file("site/fits.htm"), fits);
    LocalHttpServer server;
    ASSERT_TRUE(server.start(file("site"))) << server.error().toStdString();
    const QString site = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());
    for (const char* address : {"big.htm", "big.htm?nolength"}) {
        EXPECT_FALSE(load(QUrl(site + address))) << address;
        EXPECT_EQ(view.status(), browser::PageView::Status::Failed) << address;
        EXPECT_EQ(view.errorText(), "The page is too large.") << address;
        EXPECT_TRUE(view.toPlainText().contains("This page could not be shown.")) << address;
        EXPECT_TRUE(view.content().isEmpty()) << address;
    }

    // A page under the limit shows its first parts, the program answering
    // meanwhile; the longest pause is a guard only (the whole page took minutes).
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    for (const char* address : {"fits.htm", "fits.htm?nolength"}) {
        clock.start();
        last = longest = 0;
        beat.start(10);
        ASSERT_TRUE(load(QUrl(site + address))) << address << view.errorText().toStdString();
        beat.stop();
        EXPECT_EQ(view.contentSize(), fits.size()) << address;
        EXPECT_GT(view.partCount(), 100) << address;
        EXPECT_TRUE(view.toPlainText().contains("Meal 0 of the page")) << address;
        EXPECT_LT(view.document()->characterCount() * 100, fits.size()) << address;
        EXPECT_LT(longest, 10000) << address;
    }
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
