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

#include <QLabel>
#include <QPushButton>

void ShowDataExport() {
    frmExport* form = frmExport::instance();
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
    SS1->setColWidth(0, 0);
    SS1->setProtect(true);
    setFixedSize(pixels(11250), pixels(6975));
    setTabOrder(txtEndDate, txtStartDate);
    setTabOrder(txtStartDate, cboCatagory);
    setTabOrder(cboCatagory, SS1);
    setTabOrder(SS1, cmdExport);

    connect(cboCatagory, &lists::ComboBox::click, this, &frmExport::cboCatagory_Click);
    connect(txtStartDate, &edits::DateEdit::change, this, &frmExport::txtStartDate_Change);
    connect(txtEndDate, &edits::DateEdit::change, this, &frmExport::txtEndDate_Change);
    connect(cmdExport, &QPushButton::clicked, this, &frmExport::cmdExport_Click);
}

void frmExport::Form_Load() {
    CenterForm(this);
    msg::BusyCursor busy;
    applyFormBackColor(this);
    Loading = true;
    txtStartDate->setValue(SelectedDay());
    txtEndDate->setValue(txtStartDate->value());
    cboCatagory->clear();
    for (const QString& caption : reports::exportCategories()) cboCatagory->addItem(caption);
    cboCatagory->setListIndex(0);
    Loading = false;
}

void frmExport::cboCatagory_Click() { loadCategory(); }

void frmExport::txtStartDate_Change() {
    if (!Loading) cboCatagory_Click();
}

void frmExport::txtEndDate_Change() {
    if (!Loading) cboCatagory_Click();
}

void frmExport::cmdExport_Click() { ExportTable(); }

void frmExport::widen(int col, const QString& text) {
    const double w = SS1->textWidth(text);
    if (float(0.9 * SS1->colWidth(col)) < w) SS1->setColWidth(col, 1.1 * w);
}

void frmExport::loadCategory() {
    const int category = cboCatagory->listIndex();
    reports::ExportRows rows;
    try {
        rows = reports::loadExportRows(UserDb, category, CurrentUserID, txtStartDate->value(), txtEndDate->value());
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    const int n = int(rows.fields.size());
    SS1->setRedraw(false);
    SS1->setMaxCols(0);
    SS1->setMaxCols(n);
    SS1->setMaxRows(1);
    SS1->setColsFrozen(rows.frozen);
    for (int c = 1; c <= n; ++c) {
        SS1->setText(c, grid::HeaderRow, rows.fields[c - 1]);
        widen(c, rows.fields[c - 1]);
    }
    SS1->setText(1, 1, QStringLiteral("User ID ") + CurrentUserID);
    SS1->setText(2, 1, CurrentUserName);
    SS1->setText(3, 1, cboCatagory->text());
    SS1->setMaxRows(1 + int(rows.rows.size()));
    // The widest text of a column decides its width: measure each text once.
    std::vector<double> widest(std::size_t(n) + 1, 0.0);
    for (int r = 0; r < int(rows.rows.size()); ++r) {
        const QStringList& cells = rows.rows[std::size_t(r)];
        for (int c = 1; c <= n && c <= cells.size(); ++c) {
            const QString& t = cells[c - 1];
            SS1->setText(c, r + 2, t);
            if (!t.isEmpty()) widest[std::size_t(c)] = std::max(widest[std::size_t(c)], SS1->textWidth(t));
        }
    }
    for (int c = 1; c <= n; ++c)
        if (float(0.9 * SS1->colWidth(c)) < widest[std::size_t(c)]) SS1->setColWidth(c, 1.1 * widest[std::size_t(c)]);
    SS1->setRedraw(true);
}

void frmExport::ExportTable() {
    const QString offered = reports::dataExportName(paths::programFolder(), cboCatagory->text(),
                                                    txtStartDate->value(), txtEndDate->value());
    const QString path = filedlg::getSaveFileName(QString(), paths::programFolder(), offered,
                                                  QStringLiteral("Text file (*.txt);;Excel file (*.xls *.xlsx)"),
                                                  QStringLiteral("txt"), this);
    if (path.isEmpty()) return;
    bool done = false;
    {
        msg::BusyCursor busy;
        if (reports::wantsSpreadsheet(path))
            done = SS1->exportToSpreadsheet(path, cboCatagory->text(), reports::exportLogPath());
        else
            done = SS1->exportToTextFile(path, QString(), QStringLiteral("\t"), QStringLiteral("\r"),
                                         grid::ExportColHeaders | grid::ExportShownText, reports::exportLogPath());
    }
    reports::reportExport(done);
}
