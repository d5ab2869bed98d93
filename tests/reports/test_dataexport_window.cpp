// The data export window from Data Link > Export: a category of the athlete's
// rows over a range in the grid, written as TAB text or as a workbook.

#include "base/globals.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "reports/dataexport.h"
#include "reports/frmExport.h"
#include "shell/frmMain.h"
#include "summary/logic/summarylog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace {

const QDate Mon(2026, 3, 2);
const QDate Tue(2026, 3, 3);

// Members of a workbook (a zip archive), read with Python's standard library.
QStringList zipMembers(const QString& archive, const QStringList& members) {
    QProcess p;
    p.start("python3", QStringList{"-c",
                                   "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                   "sys.stdout.write('\\x01'.join(z.read(m).decode() for m in sys.argv[2:]))",
                                   archive} +
                           members);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QChar(1));
}

class DataExportWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        annId = addAthlete("Ann");
        ann = std::make_unique<SummaryLog>(UserDb, annId);
        signIn(annId);
        frmMain::instance();
        SetSelectedDay(Mon);
    }
    void open(const std::function<void(frmExport*)>& script) {
        bool ran = false;
        responders.expectModal("frmExport", [&](QDialog* d) {
            script(static_cast<frmExport*>(d));
            ran = true;
            d->close();
            return int(QDialog::Rejected);
        });
        QAction* item = frmMain::instance()->action("itmDataExport");
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_TRUE(ran);
    }
    void medication(const QDate& day, const QString& name, const QString& dose) {
        UserDb.exec("INSERT INTO wellness_readings (User_ID, \"Date\", \"time\", Reading, dose, \"Type\") "
                    "VALUES (?, ?, '8:00 AM', ?, ?, 1)",
                    {annId, txt::isoDate(day), name, dose});
    }
    static QStringList row(grid::Grid* g, int r) {
        QStringList l;
        for (int c = 1; c <= g->maxCols(); ++c) l << g->text(c, r);
        return l;
    }
    qint64 annId = 0;
    std::unique_ptr<SummaryLog> ann;
};

TEST_F(DataExportWindowTest, OpensOnTheSelectedDaysWorkoutsAndFollowsCategoryAndDates) {
    ann->endurance(Mon, "Run", "00:30:00", 5, 300);
    ann->endurance(Tue, "Swim", "00:45:00", 4, 400);
    open([&](frmExport* f) {
        EXPECT_EQ(f->windowTitle(), "Verbeno Export");
        EXPECT_EQ(f->txtStartDate->value(), Mon);
        EXPECT_EQ(f->txtEndDate->value(), Mon);
        EXPECT_EQ(f->cboCatagory->listCount(), 9);
        EXPECT_EQ(f->cboCatagory->text(), "Exercise/Sports");
        EXPECT_EQ(f->SS1->maxCols(), UserDb.columnNames("Daily_Exercise").size() - 1);
        EXPECT_EQ(f->SS1->colsFrozen(), 2);
        EXPECT_EQ(f->SS1->text(1, grid::HeaderRow), "Date");
        EXPECT_EQ(row(f->SS1, 1).mid(0, 4), QStringList({QString("User ID %1").arg(annId), "Ann", "Exercise/Sports", ""}));
        ASSERT_EQ(f->SS1->maxRows(), 2);
        EXPECT_EQ(f->SS1->text(2, 2), "Run");

        f->txtEndDate->setValue(Tue);
        ASSERT_EQ(f->SS1->maxRows(), 3);
        EXPECT_EQ(f->SS1->text(2, 3), "Swim");
        // A column is at least as wide as its widest text.
        EXPECT_GE(f->SS1->colWidth(2), f->SS1->textWidth("Swim"));

        // Every category loads its own fields under the title row and exports them.
        const QString path = file("category.txt");
        filedlg::setResponder([&](const filedlg::Request&) { return path; });
        for (int i = 0; i < 9; ++i) {
            f->cboCatagory->setListIndex(i);
            const QString caption = reports::exportCategories()[i];
            EXPECT_EQ(f->SS1->text(3, 1), caption);
            const QStringList fields = reports::loadExportRows(UserDb, i, CurrentUserID, Mon, Tue).fields;
            EXPECT_EQ(f->SS1->maxCols(), fields.size());
            responders.expectMessage("Export Complete.");
            f->cmdExport->click();
            const QStringList lines = QString::fromUtf8(readFile(path)).split('\r');
            ASSERT_GE(lines.size(), 3) << caption.toStdString();
            EXPECT_EQ(lines[0], fields.join('\t'));
            EXPECT_TRUE(lines[1].startsWith(QString("User ID %1\tAnn\t%2").arg(annId).arg(caption)));
        }
        EXPECT_EQ(row(f->SS1, 0), QStringList({"Date", "Time", "Reading", "Value"}));
    });
}

TEST_F(DataExportWindowTest, ExportsTabTextOrAWorkbookByTheChosenName) {
    medication(Mon, "Aspirin", "100 mg");
    medication(Mon, "Iron <daily>", "1 tab");
    open([&](frmExport* f) {
        f->cboCatagory->setListIndex(7);
        filedlg::Request asked;
        QString chosen = file("meds.txt");
        filedlg::setResponder([&](const filedlg::Request& r) {
            asked = r;
            return chosen;
        });
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        EXPECT_EQ(asked.kind, filedlg::Request::Save);
        EXPECT_EQ(asked.fileName, QDir(folder()).filePath("Wellness Medication March 02 2026 to March 02 2026"));
        EXPECT_EQ(readFile(chosen), QString("Date\tTime\tReading\tDose\r"
                                            "User ID %1\tAnn\tWellness - Medication\t\r"
                                            "3/2/2026\t8:00 AM\tAspirin\t100 mg\r"
                                            "3/2/2026\t8:00 AM\tIron <daily>\t1 tab\r")
                                        .arg(annId)
                                        .toUtf8());

        // ".XLS" in capitals gives a workbook too, its sheet named after the category.
        chosen = file("meds.XLS");
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        const QStringList parts = zipMembers(chosen, {"xl/workbook.xml", "xl/sharedStrings.xml"});
        ASSERT_EQ(parts.size(), 2);
        EXPECT_TRUE(parts[0].contains("name=\"Wellness - Medication\"")) << parts[0].toStdString();
        EXPECT_TRUE(parts[1].contains("Iron &lt;daily&gt;"));
        EXPECT_TRUE(parts[1].contains("100 mg"));

        // A folder that is not there: the failure with the reason the export log holds.
        chosen = file("gone/meds.xlsx");
        responders.expectMessage("The export failed.");
        f->cmdExport->click();
        EXPECT_TRUE(responders.messages().back().text.contains("gone/meds.xlsx"));
        EXPECT_FALSE(QFileInfo::exists(chosen));

        // Cancel: nothing written, nothing said.
        const size_t said = responders.messages().size();
        chosen.clear();
        f->cmdExport->click();
        EXPECT_EQ(responders.messages().size(), said);
    });
}

}  // namespace
