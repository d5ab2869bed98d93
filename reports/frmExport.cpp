/*
 * Builds and runs the data export window: labelled date edits, a category list and an Export
 * button above a grid. Form_Load fills the dates and the category list; a category click, or a
 * date change outside Form_Load, reads that category's rows for the range into the grid through
 * loadCategory, which puts the earlier choice back with showLoaded when the read is cancelled.
 * ExportTable offers a name, asks for a file, writes the grid as tab-separated text or a workbook
 * and reports the result. Date changes made while Loading is set start no read; the category's
 * click is held back only by showingLoaded_.
 */
#include "reports/frmExport.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "reports/dataexport.h"
#include "reports/exportfiles.h"
#include "reports/summaryreports.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

void ShowDataExport() {
    frmExport* form = frmExport::instance();
    // Runs on each opening, before the modal run, and sets both dates to the selected day.
    form->Form_Load();
    msg::execModal(form);
}

namespace {

QLabel* whiteLabel(QWidget* parent, const QString& name, const QString& caption, const ui::Twips& at) {
    QLabel* l = ui::label(parent, name, caption, at);
    // The classic face is rarely there; the fallback is wider, so the label
    // takes the room its caption needs.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    l->setFont(f);
    QPalette white = l->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(white);
    // The size is taken after the font is set, so the width fits the caption in that font.
    l->adjustSize();
    return l;
}

}  // namespace

frmExport::frmExport() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Verbeno Export"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1[14] = whiteLabel(this, QStringLiteral("Label1_14"), QStringLiteral("Start Date"), {240, 165, 885, 240});
    txtStartDate = ui::make<edits::DateEdit>(this, QStringLiteral("txtStartDate"), ui::Twips{1260, 120, 1815, 330});
    Label1[15] = whiteLabel(this, QStringLiteral("Label1_15"), QStringLiteral("End Date"), {3225, 165, 840, 240});
    txtEndDate = ui::make<edits::DateEdit>(this, QStringLiteral("txtEndDate"), ui::Twips{4200, 120, 1815, 330});
    Label1[0] = whiteLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Catagory"), {6180, 165, 825, 240});
    cboCatagory = ui::make<lists::ComboBox>(this, QStringLiteral("cboCatagory"), ui::Twips{7140, 128, 2295, 315});
    cboCatagory->setEditable(false);
    cmdExport = ui::button(this, QStringLiteral("cmdExport"), QStringLiteral("&Export  "), ui::Twips{10200, 98, 975, 375});
    SS1 = ui::make<grid::Grid>(this, QStringLiteral("SS1"), ui::Twips{120, 600, 11055, 6255});
    SS1->setDefaultHeaderTexts(false);
    // Column 0 is hidden by a zero width; the data columns are numbered from 1.
    SS1->setColWidth(0, 0);
    SS1->setProtect(true);
    // A cell cut short by its column (the title row keeps its designed widths)
    // shows its whole text when the pointer rests on it.
    SS1->setTextTips(grid::TipMode::Floating, 250, SS1->font(), QColor(255, 255, 192), Qt::black);
    // The tip shows only when the text width plus twips(2 * margin + 2) exceeds the column; a
    // margin of 3 adds twips(8).
    SS1->setTextTipFetch([this](int col, int, grid::Grid::Tip& tip) {
        // The cell draws its text inside the style's margins, beside the grid line.
        const int margin = SS1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, SS1) + 1;
        tip.show = SS1->textWidth(tip.text) + twips(2 * margin + 2) > SS1->colWidth(col);
    });
    // Runs after every control is placed, since it moves the button and resizes the grid and
    // window from their designed geometry.
    fitToTexts();
    setTabOrder(txtEndDate, txtStartDate);
    setTabOrder(txtStartDate, cboCatagory);
    setTabOrder(cboCatagory, SS1);
    setTabOrder(SS1, cmdExport);

    // Both date edits and the category list lead to cboCatagory_Click, so each of them can start a
    // read.
    connect(cboCatagory, &lists::ComboBox::click, this, &frmExport::cboCatagory_Click);
    connect(txtStartDate, &edits::DateEdit::change, this, &frmExport::txtStartDate_Change);
    connect(txtEndDate, &edits::DateEdit::change, this, &frmExport::txtEndDate_Change);
    connect(cmdExport, &QPushButton::clicked, this, &frmExport::cmdExport_Click);
}

void frmExport::fitToTexts() {
    // The faces here are wider than the classic one: the category list takes
    // the room of its longest caption and the button that of its own, the
    // button moves right as far as the list needs, and the window (with the
    // grid) grows by what then no longer fits.
    for (const QString& caption : reports::exportCategories()) cboCatagory->addItem(caption);
    // The list is filled only to measure its size hint and emptied again; Form_Load fills it for
    // use.
    cboCatagory->resize(std::max(cboCatagory->width(), cboCatagory->sizeHint().width()), cboCatagory->height());
    cboCatagory->clear();
    const int gap = pixels(120);
    // The button keeps its designed x unless the widened list reaches it; it then sits one gap
    // right of the list.
    cmdExport->setGeometry(std::max(cmdExport->x(), cboCatagory->geometry().right() + 1 + gap), cmdExport->y(),
                           std::max(cmdExport->width(), cmdExport->sizeHint().width()), cmdExport->height());
    // The designed right margin: width 11250 less the button's left 10200 and width 975, that is
    // 75.
    const int margin = pixels(11250 - 10200 - 975);
    // The window keeps its designed width unless the moved button plus that margin needs more; the
    // grid takes any extra width, and the height stays fixed.
    const int width = std::max(pixels(11250), cmdExport->geometry().right() + 1 + margin);
    SS1->resize(width - SS1->x() - margin, SS1->height());
    setFixedSize(width, pixels(6975));
}

void frmExport::Form_Load() {
    CenterForm(this);
    msg::BusyCursor busy;
    applyFormBackColor(this);
    // Keeps the two date changes below from each starting a read.
    Loading = true;
    txtStartDate->setValue(SelectedDay());
    // The range starts as one day: the end takes the start's value.
    txtEndDate->setValue(txtStartDate->value());
    cboCatagory->clear();
    for (const QString& caption : reports::exportCategories()) cboCatagory->addItem(caption);
    cboCatagory->setListIndex(0);
    Loading = false;
}

void frmExport::cboCatagory_Click() {
    // A click made while showLoaded puts the earlier category back loads nothing, so restoring
    // after a cancel cannot start another read.
    if (!showingLoaded_) loadCategory();
}

void frmExport::txtStartDate_Change() {
    if (!Loading) cboCatagory_Click();
}

void frmExport::txtEndDate_Change() {
    if (!Loading) cboCatagory_Click();
}

void frmExport::cmdExport_Click() { ExportTable(); }

void frmExport::widen(int col, double textWidth) {
    // A column widens only when the text exceeds 90% of its width, and never narrows: at width
    // 100, a text of 95 sets 104.5, while one of 85 leaves it.
    if (float(0.9 * SS1->colWidth(col)) < textWidth) SS1->setColWidth(col, 1.1 * textWidth);
}

void frmExport::showLoaded() {
    // Before the first complete load there is nothing to put back.
    if (loadedCategory_ < 0) return;
    // The caller's Loading is saved and restored, so this also works while Form_Load has it set.
    const bool loading = Loading;
    Loading = true;
    showingLoaded_ = true;
    txtStartDate->setValue(loadedStart_);
    txtEndDate->setValue(loadedEnd_);
    cboCatagory->setListIndex(loadedCategory_);
    showingLoaded_ = false;
    Loading = loading;
}

namespace {

grid::ValueKind cellKind(reports::FieldKind kind) {
    switch (kind) {
    case reports::FieldKind::Date: return grid::ValueKind::Date;
    case reports::FieldKind::DateTime: return grid::ValueKind::DateTime;
    case reports::FieldKind::Time: return grid::ValueKind::Time;
    case reports::FieldKind::Duration: return grid::ValueKind::Duration;
    case reports::FieldKind::YesNo: return grid::ValueKind::YesNo;
    case reports::FieldKind::General: break;
    }
    return grid::ValueKind::General;
}

}  // namespace

void frmExport::loadCategory() {
    const int category = cboCatagory->listIndex();
    const QDate start = txtStartDate->value();
    const QDate end = txtEndDate->value();
    reports::ExportRows rows;
    try {
        // The total counts the days of the range, at least 1: one day gives 1, a week gives 7, and
        // an end before the start still gives 1.
        msg::Progress progress(QStringLiteral("Reading the rows of \"%1\"...").arg(cboCatagory->text()),
                               std::max(1, int(start.daysTo(end)) + 1));
        // Each step's answer from the progress window is handed back to the reader.
        rows = reports::loadExportRows(UserDb, category, CurrentUserID, start, end,
                                       [&progress](int done, int) { return progress.step(done); });
    } catch (const std::exception& e) {
        // A failed read returns before the grid is touched, and the controls are not put back.
        ShowFailure(e);
        return;
    }
    if (rows.cancelled) {
        // A cancel puts the controls back to what the grid shows.
        showLoaded();
        return;
    }
    const int n = int(rows.fields.size());
    SS1->setRedraw(false);
    // Zero columns first, so the previous category's columns go before the new count is set.
    SS1->setMaxCols(0);
    SS1->setMaxCols(n);
    // Row 1 is the title row; the record rows are added after it.
    SS1->setMaxRows(1);
    SS1->setColsFrozen(rows.frozen);
    for (int c = 1; c <= n; ++c) {
        SS1->setText(c, grid::HeaderRow, rows.fields[c - 1]);
        widen(c, SS1->textWidth(rows.fields[c - 1]));
        SS1->setColValueKind(c, cellKind(rows.kinds[std::size_t(c - 1)]));
    }
    // The title row names the athlete and the category whatever the column
    // below holds: plain text, also in a workbook.
    const QString title[] = {QStringLiteral("User ID ") + CurrentUserID, CurrentUserName, cboCatagory->text()};
    for (int c = 1; c <= 3; ++c) {
        SS1->setText(c, 1, title[c - 1]);
        SS1->setCellType(c, 1, grid::CellType::Static);
    }
    // Record rows start at row 2, below the title row.
    SS1->setMaxRows(1 + int(rows.rows.size()));
    // The widest text of a column decides its width.
    std::vector<double> widest(std::size_t(n) + 1, 0.0);
    for (int r = 0; r < int(rows.rows.size()); ++r) {
        const QStringList& cells = rows.rows[std::size_t(r)];
        // A row with fewer cells than fields leaves the rest blank; extra cells are ignored and
        // empty texts are not set.
        for (int c = 1; c <= n && c <= cells.size(); ++c) {
            const QString& t = cells[c - 1];
            if (t.isEmpty()) continue;
            SS1->setText(c, r + 2, t);
            widest[std::size_t(c)] = std::max(widest[std::size_t(c)], SS1->textWidth(t));
        }
    }
    // widest is indexed by column number, so element 0 stays unused.
    for (int c = 1; c <= n; ++c) widen(c, widest[std::size_t(c)]);
    SS1->setRedraw(true);
    // Recorded only after a complete load, so a cancel or a failure keeps the earlier values for
    // showLoaded.
    loadedCategory_ = category;
    loadedStart_ = start;
    loadedEnd_ = end;
}

void frmExport::ExportTable() {
    // The offer is built from the controls, not from the values the grid was loaded with.
    const QString offered = reports::dataExportName(paths::programFolder(), cboCatagory->text(),
                                                    txtStartDate->value(), txtEndDate->value());
    const QString textFilter = QStringLiteral("Text file (*.txt)");
    const QString excelFilter = QStringLiteral("Excel file (*.xlsx *.xls)");
    const filedlg::Choice chosen = filedlg::getSaveFile(QString(), paths::programFolder(), offered,
                                                        textFilter + QStringLiteral(";;") + excelFilter,
                                                        QStringLiteral("txt"), this);
    // An empty path writes nothing.
    if (chosen.path.isEmpty()) return;
    // The Excel filter asks for a workbook whatever the name holds (a dot in
    // "Weigh-ins v1.2" keeps the dialog from adding the filter's extension).
    const bool workbook = reports::wantsSpreadsheet(chosen.path, chosen.filter == excelFilter);
    // A workbook is written in the current format, which spreadsheet programs
    // read only under its own extension.
    const QString path = workbook ? reports::workbookFileName(chosen.path) : chosen.path;
    // Existence is checked here only when the name was changed, since the written file then
    // differs from the one chosen.
    if (path != chosen.path && QFileInfo::exists(path) &&
        !msg::askYesNo(QStringLiteral("The workbook is written as \"%1\", which already exists. Do you want to replace it?")
                           .arg(QDir::toNativeSeparators(path))))
        return;
    grid::ExportResult result;
    {
        // The block bounds the busy cursor and the progress window, so both are gone before
        // reportExport shows anything.
        msg::BusyCursor busy;
        const QString name = QFileInfo(path).fileName();
        msg::Progress progress(QStringLiteral("Writing \"%1\"...").arg(name), SS1->maxRows());
        grid::ExportStage shown = grid::ExportStage::Rows;
        // Tracks the total the progress window holds, starting at the grid's row count and
        // following any other total the exporter reports.
        int steps = SS1->maxRows();
        const grid::ExportProgress step = [&](int done, int total, grid::ExportStage stage) {
            // Any stage other than the last one shown switches the label to the packing text.
            if (stage != shown) {
                shown = stage;
                progress.setLabel(QStringLiteral("Packing \"%1\"...").arg(name));
            }
            if (total != steps) progress.setTotal(steps = total);
            return progress.step(done);
        };
        // Text goes out with a tab between cells and a carriage return between lines, with the
        // column headers and the shown texts; both forms write to the export log.
        if (workbook)
            result = SS1->exportToSpreadsheet(path, cboCatagory->text(), reports::exportLogPath(), step);
        else
            result = SS1->exportToTextFile(path, QString(), QStringLiteral("\t"), QStringLiteral("\r"),
                                           grid::ExportColHeaders | grid::ExportShownText, reports::exportLogPath(),
                                           step);
    }
    reports::reportExport(path, result, chosen.path);
}
