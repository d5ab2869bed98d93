// The data export window from Data Link > Export: a category of the athlete's
// rows over a range in the grid, written as TAB text or as a workbook.

#include "base/globals.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "reports/dataexport.h"
#include "reports/frmExport.h"
#include "shell/frmMain.h"
#include "summary/logic/summarylog.h"
#include "workbooks.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QDir>
#include <QFile>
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

// A workbook cell's name: its column's letters and its row number (1, 3 gives "A3").
QString cellName(int col, int row) {
    QString letters;
    for (int c = col; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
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
        const QStringList parts = zipMembers(file("meds.xlsx"), {"xl/workbook.xml", "xl/sharedStrings.xml"});
        ASSERT_EQ(parts.size(), 2);
        EXPECT_TRUE(parts[0].contains("name=\"Wellness - Medication\"")) << parts[0].toStdString();
        EXPECT_TRUE(parts[1].contains("Iron &lt;daily&gt;"));
        EXPECT_TRUE(parts[1].contains("100 mg"));

        // A folder that is not there: the failure names the file.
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


// Spreadsheet programs read the days, the start and end moments, the times of
// day and the durations as values they can sort and calculate with, and the
// Yes/No answers as such; numbers stay numbers, the title row stays text.
TEST_F(DataExportWindowTest, AWorkbookHoldsDaysTimesDurationsAndAnswersAsValues) {
    ann->endurance(Mon, "Run", "00:30:00", 5, 300);
    UserDb.exec("UPDATE Daily_Exercise SET StartTime = '2026-03-02 21:00:00', EndTime = '2026-03-02 21:30:00', "
                "Zone1 = '00:06:00', TimetoRHR = '00:02:30'");
    ann->wellness(Mon, true, false, 7.5, "6:30 AM");
    ann->reading(Mon, "9:05 PM", "Pulse", 62);
    open([&](frmExport* f) {
        struct Case {
            int category;
            const char* file;
            std::vector<std::pair<QString, QString>> cells;  // cell, the start of its line
        };
        const Case cases[] = {
            {0, "run.xlsx",
             {{"A1", "str\t'Date'"},
              {"A2", QString("str\t'User ID %1'").arg(annId)},
              {"B2", "str\t'Ann'"},
              {"C2", "str\t'Exercise/Sports'"},
              {"A3", "datetime\tdatetime.datetime(2026, 3, 2, 0, 0)"},
              {"B3", "str\t'Run'"}}},
            {6, "feel.xlsx",
             {{"A3", "datetime\tdatetime.datetime(2026, 3, 2, 0, 0)"},
              {"B3", "bool\tTrue"},
              {"D3", "bool\tFalse"},
              {"F3", "float\t7.5"},
              {"G3", "time\tdatetime.time(6, 30)"}}},
            {8, "pulse.xlsx",
             {{"A3", "datetime\tdatetime.datetime(2026, 3, 2, 0, 0)"},
              {"B3", "time\tdatetime.time(21, 5)"},
              {"C3", "str\t'Pulse'"},
              {"D3", "int\t62"}}},
        };
        for (const Case& c : cases) {
            f->cboCatagory->setListIndex(c.category);
            responders.expectFile(file(c.file));
            responders.expectMessage("Export Complete.");
            f->cmdExport->click();
            const QStringList book = workbook::cells(file(c.file));
            ASSERT_FALSE(book.isEmpty());
            ASSERT_FALSE(book[0].startsWith("refused")) << book[0].toStdString();
            for (const auto& [name, line] : c.cells)
                EXPECT_TRUE(workbook::cell(book, name).startsWith(line))
                    << c.file << " " << name.toStdString() << ": " << workbook::cell(book, name).toStdString();
        }
        // The workout's moments, durations and numbers by their column.
        f->cboCatagory->setListIndex(0);
        responders.expectFile(file("run.xlsx"));
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        const QStringList book = workbook::cells(file("run.xlsx"));
        auto at = [&](const char* field) {
            for (int c = 1; c <= f->SS1->maxCols(); ++c)
                if (f->SS1->text(c, grid::HeaderRow) == QLatin1String(field)) return workbook::cell(book, cellName(c, 3));
            return QString();
        };
        EXPECT_TRUE(at("StartTime").startsWith("datetime\tdatetime.datetime(2026, 3, 2, 21, 0)")) << at("StartTime").toStdString();
        EXPECT_TRUE(at("EndTime").startsWith("datetime\tdatetime.datetime(2026, 3, 2, 21, 30)")) << at("EndTime").toStdString();
        EXPECT_TRUE(at("duration").startsWith("timedelta\tdatetime.timedelta(seconds=1800)")) << at("duration").toStdString();
        EXPECT_TRUE(at("Zone1").startsWith("timedelta\tdatetime.timedelta(seconds=360)")) << at("Zone1").toStdString();
        EXPECT_TRUE(at("TimetoRHR").startsWith("timedelta\tdatetime.timedelta(seconds=150)")) << at("TimetoRHR").toStdString();
        EXPECT_TRUE(at("Cals").startsWith("int\t300")) << at("Cals").toStdString();
    });
}

// The Excel filter chosen in the save dialog makes a workbook under ".xlsx"
// whatever the name typed (a dot in it included), and a name ending ".xls" is
// written where readers take it, under ".xlsx"; the message names the file
// written where it is not the name typed.
TEST_F(DataExportWindowTest, TheExcelFilterOrAnXlsNameGivesAWorkbookReadersOpen) {
    medication(Mon, "Aspirin", "100 mg");
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES (?, ?, 150)", {QString::number(annId), "2026-03-02"});
    open([&](frmExport* f) {
        f->cboCatagory->setListIndex(5);
        const struct {
            const char* typed;
            const char* filter;
            const char* written;
            bool named;  // by the message; the dialog itself completes a name without a dot
        } workbooks[] = {{"Weigh-ins v1.2", "Excel file", "Weigh-ins v1.2.xlsx", true},
                         {"weighins", "Excel file", "weighins.xlsx", false},
                         {"weighins.txt", "Excel file", "weighins.txt.xlsx", true},
                         {"Weigh-ins v2.XLSX", "Excel file", "Weigh-ins v2.XLSX", false}};
        for (const auto& w : workbooks) {
            responders.expectFile(file(w.typed), w.filter);
            responders.expectMessage("Export Complete.");
            f->cmdExport->click();
            const QString said = responders.messages().back().text;
            EXPECT_EQ(said.contains(file(w.written)), w.named) << said.toStdString();
            EXPECT_EQ(workbook::cells(file(w.written)).value(0), "sheet\tWeigh-in") << w.typed;
        }
        EXPECT_FALSE(QFileInfo::exists(file("Weigh-ins v1.2")));
        EXPECT_FALSE(QFileInfo::exists(file("weighins.txt")));

        // The text filter (or none chosen) keeps text, adding ".txt" to a name without a dot.
        f->cboCatagory->setListIndex(7);
        for (const QString filter : {QString(), QString("Text file")}) {
            responders.expectFile(file("meds"), filter);
            responders.expectMessage("Export Complete.");
            f->cmdExport->click();
            EXPECT_TRUE(readFile(file("meds.txt")).startsWith("Date\tTime\tReading\tDose\r"));
            ASSERT_TRUE(QFile::remove(file("meds.txt")));
        }

        // ".xls": the workbook goes under ".xlsx" and the message says so.
        responders.expectFile(file("old.xls"));
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        EXPECT_TRUE(responders.messages().back().text.contains(file("old.xlsx"))) << responders.messages().back().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file("old.xls")));
        EXPECT_EQ(workbook::cells(file("old.xlsx")).value(0), "sheet\tWellness - Medication");

        // A workbook of that name already there is replaced only when the athlete says so.
        const QByteArray before = readFile(file("old.xlsx"));
        responders.expectFile(file("old.xls"));
        responders.expectMessage("already exists", msg::No);
        f->cmdExport->click();
        EXPECT_EQ(readFile(file("old.xlsx")), before);
    });
}

// An export that cannot be written says so and names the file, also when the
// export log cannot be written either; it never reports completion.
TEST_F(DataExportWindowTest, AnExportThatCannotBeWrittenNamesTheFile) {
    medication(Mon, "Aspirin", "100 mg");
    ASSERT_TRUE(QDir(folder()).mkdir("export.log"));  // the log is no file that can be written
    ASSERT_TRUE(QDir(folder()).mkdir("taken.txt"));
    open([&](frmExport* f) {
        f->cboCatagory->setListIndex(7);
        for (const QString& path : {file("gone/meds.txt"), file("gone/meds.xlsx"), file("taken.txt")}) {
            responders.expectFile(path);
            responders.expectMessage("The export failed.");
            f->cmdExport->click();
            const QString said = responders.messages().back().text;
            EXPECT_TRUE(said.contains(path)) << said.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(file("gone")));
    });
}

// Long work can be cancelled: a cancelled export leaves no file (and an
// earlier one as it was), a cancelled reading leaves the grid, the category
// and the dates as they were.
TEST_F(DataExportWindowTest, CancelledWorkLeavesNoFileAndTheGridAsItWas) {
    for (int d = 0; d < 3; ++d) ann->endurance(Mon.addDays(d), "Run", "00:30:00", 5, 300 + d);
    open([&](frmExport* f) {
        f->txtEndDate->setValue(Tue);
        ASSERT_EQ(f->SS1->maxRows(), 3);
        for (const char* name : {"runs.txt", "runs.xlsx"}) {
            responders.expectFile(file(name));
            responders.cancelProgress("Writing");
            f->cmdExport->click();
            EXPECT_FALSE(QFileInfo::exists(file(name))) << name;
        }
        // A workbook is packed after its rows are written: a step of its own,
        // where a cancel too leaves nothing, neither the file nor a part of it.
        responders.expectFile(file("runs.xlsx"));
        responders.expectMessage("Export Complete.");
        f->cmdExport->click();
        EXPECT_EQ(std::vector<QString>(responders.progressLabels().end() - 2, responders.progressLabels().end()),
                  std::vector<QString>({"Writing \"runs.xlsx\"...", "Packing \"runs.xlsx\"..."}));
        EXPECT_EQ(workbook::cells(file("runs.xlsx")).value(0), "sheet\tExercise Sports");
        // Cancelled as its packing starts and once it is packed whole: an
        // earlier workbook stays as it was.
        const QByteArray before = readFile(file("runs.xlsx"));
        for (const int step : {1, 2}) {
            responders.expectFile(file("runs.xlsx"));
            responders.cancelProgress("Packing", step);
            f->cmdExport->click();
            EXPECT_EQ(readFile(file("runs.xlsx")), before) << step;
        }
        ASSERT_TRUE(QFile::remove(file("runs.xlsx")));
        for (const int step : {1, 2}) {
            responders.expectFile(file("runs.xlsx"));
            responders.cancelProgress("Packing", step);
            f->cmdExport->click();
            EXPECT_FALSE(QFileInfo::exists(file("runs.xlsx"))) << step;
        }
        QFile earlier(file("runs.txt"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("kept") == 4);
        earlier.close();
        responders.expectFile(file("runs.txt"));
        responders.cancelProgress("Writing");
        f->cmdExport->click();
        EXPECT_EQ(readFile(file("runs.txt")), "kept");
        // Nothing half made is left beside it.
        EXPECT_EQ(QDir(folder()).entryList({"*runs*"}, QDir::Files | QDir::Hidden), QStringList{"runs.txt"});

        responders.cancelProgress("Reading");
        f->txtEndDate->setValue(Tue.addDays(1));
        EXPECT_EQ(f->txtEndDate->value(), Tue);
        EXPECT_EQ(f->SS1->maxRows(), 3);
        responders.cancelProgress("Reading");
        f->cboCatagory->setListIndex(6);
        EXPECT_EQ(f->cboCatagory->listIndex(), 0);
        EXPECT_EQ(f->SS1->text(2, 3), "Run");
        EXPECT_EQ(f->SS1->text(3, 1), "Exercise/Sports");
    });
}


// Every caption shows whole, also in a larger desktop font: the category list
// holds its longest caption and the button its own, both inside the window
// beside each other and above the grid; a title cell cut short by its column
// shows its whole text as a tip, a cell that shows whole shows none.
TEST_F(DataExportWindowTest, CaptionsFitAndACutCellShowsItsWholeTextAsATip) {
    ann->endurance(Mon, "Run", "00:30:00", 5, 300);
    CurrentUserName = "Annabelle Montgomery-Fitzgerald";
    const QFont desktop = QApplication::font();
    for (const double scale : {1.0, 1.25}) {
        QFont larger = desktop;
        larger.setPointSizeF(desktop.pointSizeF() * scale);
        QApplication::setFont(larger);
        open([&](frmExport* f) {
            f->show();
            QApplication::processEvents();
            const QWidget* row[] = {f->Label1[14], f->txtStartDate, f->Label1[15], f->txtEndDate,
                                    f->Label1[0],  f->cboCatagory,  f->cmdExport};
            for (std::size_t i = 0; i < std::size(row); ++i) {
                EXPECT_TRUE(f->rect().contains(row[i]->geometry())) << row[i]->objectName().toStdString() << " " << scale;
                EXPECT_LT(row[i]->geometry().bottom(), f->SS1->y());
                if (i > 0) EXPECT_LT(row[i - 1]->geometry().right(), row[i]->x()) << row[i]->objectName().toStdString();
            }
            EXPECT_TRUE(f->rect().contains(f->SS1->geometry())) << scale;
            EXPECT_GE(f->cboCatagory->width(), f->cboCatagory->sizeHint().width()) << scale;
            EXPECT_GE(f->cmdExport->width(), f->cmdExport->sizeHint().width()) << scale;
            EXPECT_GE(f->width(), 750);
            EXPECT_EQ(f->SS1->textTip(2, 1), std::optional<QString>("Annabelle Montgomery-Fitzgerald"));
            EXPECT_EQ(f->SS1->textTip(2, 2), std::nullopt);  // "Run"
        });
    }
    QApplication::setFont(desktop);
}

}  // namespace
