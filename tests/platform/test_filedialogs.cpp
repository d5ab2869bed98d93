// File dialogs: the chosen filter is reported and completes a bare name.

#include "platform/filedialogs/filedialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A widget that counts how often it is painted.
struct Painted : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

struct FileDialogs : ::testing::Test {
    void TearDown() override { filedlg::clearResponder(); }
    // The save dialog of the data export, answered with `path` and `filter`.
    filedlg::Choice save(const QString& path, const QString& filter, filedlg::Request::Kind kind = filedlg::Request::Save) {
        filedlg::setResponder([&](const filedlg::Request&) { return filedlg::Choice(path, filter); });
        filedlg::Request r;
        r.kind = kind;
        r.filter = QStringLiteral("Text file (*.txt);;Excel file (*.xlsx *.xls)");
        r.defaultSuffix = QStringLiteral("txt");
        return filedlg::choose(r);
    }
};

TEST_F(FileDialogs, ABareNameTakesTheExtensionOfTheChosenFilter) {
    struct Case {
        const char* path;
        const char* filter;
        const char* gives;
        const char* chosen;
    };
    const Case cases[] = {
        {"/f/Nutrition March 02 2026", "Excel file", "/f/Nutrition March 02 2026.xlsx", "Excel file (*.xlsx *.xls)"},
        {"/f/a", "Excel file (*.xlsx *.xls)", "/f/a.xlsx", "Excel file (*.xlsx *.xls)"},
        {"/f/a", "", "/f/a.txt", "Text file (*.txt)"},        // the preselected filter
        {"/f/a.xls", "Text file", "/f/a.xls", "Text file (*.txt)"},  // a name's own extension stands
        {"/f/a.b/c", "Excel file", "/f/a.b/c.xlsx", "Excel file (*.xlsx *.xls)"},
        {"", "Excel file", "", ""},                              // cancelled
    };
    for (const Case& c : cases) {
        const filedlg::Choice got = save(QString::fromUtf8(c.path), QString::fromUtf8(c.filter));
        EXPECT_EQ(got.path, QString::fromUtf8(c.gives)) << c.path;
        EXPECT_EQ(got.filter, QString::fromUtf8(c.chosen)) << c.path;
    }
    // An opened file is taken as it is named.
    EXPECT_EQ(save(QStringLiteral("/f/a"), QStringLiteral("Excel file"), filedlg::Request::Open).path, "/f/a");
    // A filter without a plain extension leaves the default suffix.
    EXPECT_EQ(filedlg::filterSuffix(QStringLiteral("Verbeno Database (verbeno.mdb)")), "");
    EXPECT_EQ(filedlg::filterSuffix(QStringLiteral("vCalendar (*.vcs)")), "vcs");
}

// The windows under a closed dialog are painted again before the work its
// answer starts, which would otherwise leave the dialog's picture on them.
TEST(FileDialogWindow, TheWindowUnderAClosedDialogIsPaintedBeforeItsAnswerIsTaken) {
    QTemporaryDir dir;
    QWidget window;
    window.resize(1000, 800);
    auto* under = new Painted;
    under->setParent(&window);
    under->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int before = -1;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        closer.stop();
        QCoreApplication::processEvents();
        before = under->paints;
        dialog->reject();
    });
    closer.start(10);
    filedlg::Request r;
    r.kind = filedlg::Request::Save;
    r.folder = dir.path();
    EXPECT_TRUE(filedlg::choose(r, &window).path.isEmpty());
    ASSERT_GE(before, 0);
    EXPECT_GT(under->paints, before);
}

}  // namespace
