// File dialogs: the chosen filter is reported and completes a bare name.

#include "platform/filedialogs/filedialogs.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
