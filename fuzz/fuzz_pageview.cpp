// The page viewer on a page from disk (platform/browser/pageview): a report,
// a help page or a page saved from the exchange, opened from the program
// folder. The page is laid out with its pictures and style sheets, which a
// local page reads from the local files it names, and each of its links is
// judged as a click would follow it, from the page where it lies and as if
// the same page had come from the web. The page is also cut into small parts,
// as a long page is shown: the parts cover it without a gap, and two
// neighbouring parts lay out together.
// Input: the page's bytes.

#include "fuzzinput.h"
#include "platform/browser/pageparts.h"
#include "platform/browser/pageview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

namespace {
QTemporaryDir* folder = nullptr;

// Every link and picture address the laid-out page holds.
QStringList addressesOf(const QTextDocument* document) {
    QStringList out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor()) out << format.anchorHref();
            if (format.isImageFormat()) out << format.toImageFormat().name();
        }
    }
    return out;
}

void checkFollow(const QUrl& page, const QString& address) {
    const browser::LinkFollow follow = browser::followOf(page, QUrl(address));
    if (follow.step != browser::LinkStep::Load) return;
    // Only pages: a local file from a local page, the web from anywhere.
    FUZZ_EXPECT(browser::isWebAddress(follow.target) || (follow.target.isLocalFile() && page.isLocalFile()));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: Qt's font caches outlive a
    // destroyed application and would be reported as leaks at exit.
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = folder->filePath(QStringLiteral("page.htm"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto view = std::make_unique<browser::PageView>();
    view->resize(640, 480);
    view->showFile(path);
    FUZZ_EXPECT(view->status() == browser::PageView::Status::Loaded);
    FUZZ_EXPECT(view->contentSize() <= qsizetype(size));
    // Laying the page out reads its pictures and style sheets.
    view->document()->setTextWidth(600);
    view->document()->size();
    for (const QString& address : addressesOf(view->document())) {
        checkFollow(view->pageUrl(), address);
        checkFollow(QUrl(QStringLiteral("http://example.invalid/pages/page.htm")), address);
    }

    const QString source = view->content();
    for (const auto& parts : {browser::splitPage(source, 16), browser::splitPlainText(source, 16)}) {
        FUZZ_EXPECT(!parts.empty() && parts.front().begin == 0 && parts.back().end == source.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            FUZZ_EXPECT(parts[i].begin < parts[i].end || source.isEmpty());
            if (i + 1 < parts.size()) FUZZ_EXPECT(parts[i].end == parts[i + 1].begin);
            const qsizetype shown = browser::firstShownAt(source, parts[i].begin);
            FUZZ_EXPECT(shown >= 0 && shown <= source.size());
        }
        const int middle = int(parts.size()) / 2;
        QTextDocument together(view.get());  // its pictures and style sheets come as the view's
        together.setHtml(browser::partsHtml(source, parts, middle, std::min(middle + 1, int(parts.size()) - 1)));
        browser::fitPictures(together);  // as the view fits the parts it lays out
        together.setTextWidth(600);
        together.size();
    }
    return 0;
}
