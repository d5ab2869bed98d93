/*
 * Builds and drives the fixed-size dialog for printing the daily nutrition reports.
 * ShowNutritionPrint takes the dialog from frmPrint::instance() and calls Form_Load before each
 * modal showing, so every opening resets both dates, refills the report list and reloads the
 * nutrient lists from the database. Print checks the range, writes the chosen report under a busy
 * cursor with a progress that can be cancelled, and then shows the page. The two list boxes move
 * "name<TAB>measure" entries between available and chosen, and every move saves the chosen list at
 * once, so the stored order is the right-hand list's order.
 */
#include "reports/frmPrint.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/mainframe.h"
#include "base/pageviewer.h"
#include "base/procedures.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "reports/nutrientchoice.h"
#include "reports/nutritionreports.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The values match the order of the combo items that Form_Load adds: index 0 is "Daily Foods" and
// index 1 is "Daily Totals".
enum ReportKind { DailyFoods = 0, DailyTotals = 1 };
}  // namespace

void ShowNutritionPrint(const QDate& logDay) {
    frmPrint* dialog = frmPrint::instance();
    dialog->Form_Load(logDay);
    msg::execModal(dialog);
}

frmPrint::frmPrint() : Window(mainWindow()) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print Daily Nutrition"));
    // Drops the title-bar help button and asks for a fixed-size frame, which goes with the
    // setFixedSize call below.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    Label2 = ui::label(this, QStringLiteral("Label2"), QStringLiteral("Report"), ui::Twips{150, 195, 780, 255});
    Combo1 = ui::make<lists::ComboBox>(this, QStringLiteral("Combo1"), ui::Twips{960, 150, 4425, 315});
    Command1 = ui::button(this, QStringLiteral("Command1"), QStringLiteral("&Print"), ui::Twips{6375, 120, 1215, 375});
    // As the default button, Print is also triggered by Enter from the date boxes.
    Command1->setDefault(true);

    Frame3D1 = ui::frame(this, QStringLiteral("Frame3D1"), QStringLiteral("Select Date(s)"),
                         ui::Twips{150, 630, 7440, 1305});
    lblStartDate = ui::label(Frame3D1, QStringLiteral("lblStartDate"), QStringLiteral("&Start Date"),
                             ui::Twips{210, 600, 1005, 255});
    txtStartDate = ui::make<edits::DateEdit>(Frame3D1, QStringLiteral("txtStartDate"), ui::Twips{1230, 555, 2130, 330});
    // The buddy makes the label's &S mnemonic move focus to the start date box; the same holds for
    // &E and the end date box.
    lblStartDate->setBuddy(txtStartDate);
    lblEndDate = ui::label(Frame3D1, QStringLiteral("lblEndDate"), QStringLiteral("&End Date"),
                           ui::Twips{3825, 600, 945, 255});
    txtEndDate = ui::make<edits::DateEdit>(Frame3D1, QStringLiteral("txtEndDate"), ui::Twips{4800, 555, 2130, 330});
    lblEndDate->setBuddy(txtEndDate);

    // The nutrient picker lies below the dialog's client area.
    Frame10 = ui::frame(this, QStringLiteral("Frame10"), QStringLiteral("Select up to 8 nutrients to print"),
                        ui::Twips{150, 2115, 7440, 2115});
    lstNutrients = ui::make<lists::ListBox>(Frame10, QStringLiteral("lstNutrients"), ui::Twips{120, 300, 2925, 1680});
    cmdAdd = ui::button(Frame10, QStringLiteral("cmdAdd"), QStringLiteral("Add >>"), ui::Twips{3180, 660, 1080, 375});
    cmdRemove = ui::button(Frame10, QStringLiteral("cmdRemove"), QStringLiteral("<< Remove"),
                           ui::Twips{3180, 1140, 1080, 375});
    lstIncludedNutrients = ui::make<lists::ListBox>(Frame10, QStringLiteral("lstIncludedNutrients"),
                                                    ui::Twips{4395, 300, 2925, 1680});
    // The same two widths go to both lists. The second column has no title, and the entries both
    // lists receive are "name<TAB>measure" texts from loadNutrientChoice.
    const QList<int> widths{pixels(2000), pixels(700)};
    lstNutrients->setColumnWidths(widths);
    lstNutrients->setColumnTitles({QStringLiteral("Available Nutrients"), QString()});
    lstIncludedNutrients->setColumnWidths(widths);
    lstIncludedNutrients->setColumnTitles({QStringLiteral("Nutrients to Monitor"), QString()});
    // Extended selection lets several entries move at once, which is why the add and remove loops
    // walk every selected row.
    for (lists::ListBox* l : {lstNutrients, lstIncludedNutrients}) l->setMultiSelect(lists::ListBox::Extended);
    // Both buttons start disabled. Only a click that leaves a current row enables one, and each
    // move disables it again.
    cmdAdd->setEnabled(false);
    cmdRemove->setEnabled(false);

    setFixedSize(pixels(7785), pixels(2085));

    connect(Command1, &QPushButton::clicked, this, &frmPrint::Command1_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmPrint::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmPrint::cmdRemove_Click);
    connect(lstNutrients, &lists::ListBox::click, this, &frmPrint::lstNutrients_Click);
    connect(lstIncludedNutrients, &lists::ListBox::click, this, &frmPrint::lstIncludedNutrients_Click);
    // A double-click goes through the same handlers as the buttons, including their limit and
    // save.
    connect(lstNutrients, &lists::ListBox::dblClick, this, &frmPrint::cmdAdd_Click);
    connect(lstIncludedNutrients, &lists::ListBox::dblClick, this, &frmPrint::cmdRemove_Click);
}

void frmPrint::Form_Load(const QDate& logDay) {
    CenterForm(this);
    txtStartDate->setValue(logDay);
    txtEndDate->setValue(logDay);
    Combo1->clear();
    Combo1->addItem(QStringLiteral("Nutrition - Daily Foods"));
    Combo1->addItem(QStringLiteral("Nutrition - Daily Totals"));
    // Preselects the first report on every opening, so Command1_Click normally sees index 0 or 1.
    Combo1->setListIndex(DailyFoods);
    LoadNutrients();
}

void frmPrint::Command1_Click() {
    // With no item chosen the index is -1, and Print returns without a message.
    const int kind = Combo1->listIndex();
    if (kind != DailyFoods && kind != DailyTotals) return;
    // A range that ends before it starts holds no day: said, as the daily summary says it.
    if (txtEndDate->value() < txtStartDate->value()) {
        ShowFailure(QStringLiteral("Please select an end date after the start date"), QString(), Failure::Refusal);
        // Focus goes to the end box, the one the athlete is expected to change.
        txtEndDate->setFocus();
        return;
    }
    QString page;
    {
        // The busy cursor and the progress live only in this block, so both are gone before the
        // page viewer opens.
        msg::BusyCursor busy;
        // ModalCall stays true while the report is written and the page is shown. It is reset on
        // the failure path and also after ShowPageModal returns.
        ModalCall = true;
        // Years of foods take a while: the writing shows how far it has come
        // and may be cancelled, leaving the earlier page.
        msg::Progress progress(QStringLiteral("Writing ") + Combo1->text() + QStringLiteral("..."), 0);
        // Each report step sets the total and then the position, for example done 30 of total 120.
        // Whatever progress.step returns goes back to the report writer.
        const reports::ReportSteps steps = [&progress](int done, int total) {
            progress.setTotal(total);
            return progress.step(done);
        };
        try {
            const QDate from = txtStartDate->value(), to = txtEndDate->value();
            // Both reports get the same arguments; only the chosen kind decides which one writes
            // the page.
            page = kind == DailyFoods
                       ? reports::DailyNutritionReport(UserDb, CurrentUserID, from, to, GetCalendarDate(), steps)
                       : reports::DailyTotalsReport(UserDb, CurrentUserID, from, to, GetCalendarDate(), steps);
        } catch (const std::exception& e) {
            ModalCall = false;
            ShowFailure(e);
            return;
        }
    }
    // Shown without the web-exchange buttons.
    if (!page.isEmpty()) ShowPageModal(page, false);
    // Also reached when the page is empty, so the flag is always cleared on the normal path.
    ModalCall = false;
}

void frmPrint::LoadNutrients() {
    // Both lists are cleared first so that reopening does not duplicate entries. If loading
    // throws, both stay empty.
    lstNutrients->clear();
    lstIncludedNutrients->clear();
    try {
        const reports::NutrientChoice choice = reports::loadNutrientChoice(UserDb, MainDb, CurrentUserID);
        // Chosen entries keep their stored order; available ones follow the library's order.
        for (const QString& e : choice.chosen) lstIncludedNutrients->addItem(e);
        for (const QString& e : choice.available) lstNutrients->addItem(e);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmPrint::savenutrients() {
    QStringList chosen;
    // The right-hand list's row order becomes the saved Ordered index 0, 1, 2 and so on.
    for (int i = 0; i < lstIncludedNutrients->listCount(); ++i) chosen << lstIncludedNutrients->list(i);
    try {
        reports::saveNutrientChoice(UserDb, CurrentUserID, chosen);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmPrint::cmdAdd_Click() {
    // At the limit nothing moves, but the choice is still saved. Example: with 6 chosen, 4
    // selected and a limit of 8, the first 2 selected in list order move and the other 2 stay
    // selected.
    if (lstIncludedNutrients->listCount() < reports::MaxChosenNutrients) {
        // Selected entries beyond the limit stay where they are.
        for (int i = 0; i < lstNutrients->listCount() &&
                        lstIncludedNutrients->listCount() < reports::MaxChosenNutrients;) {
            // The index only advances past rows that stay, because removeItem shifts the next row
            // down into position i.
            if (!lstNutrients->selected(i)) {
                ++i;
                continue;
            }
            lstIncludedNutrients->addItem(lstNutrients->list(i));
            lstNutrients->removeItem(i);
        }
        // The button is disabled only inside this branch; at the limit it keeps its state.
        cmdAdd->setEnabled(false);
    }
    // Saves even when nothing moved.
    savenutrients();
}

void frmPrint::cmdRemove_Click() {
    // Removal has no limit; every selected row moves back, found the same way as in cmdAdd_Click.
    for (int i = 0; i < lstIncludedNutrients->listCount();) {
        if (!lstIncludedNutrients->selected(i)) {
            ++i;
            continue;
        }
        lstNutrients->addItem(lstIncludedNutrients->list(i));
        lstIncludedNutrients->removeItem(i);
    }
    cmdRemove->setEnabled(false);
    savenutrients();
}

// Enabled exactly when the list has a current row.
void frmPrint::lstNutrients_Click() { cmdAdd->setEnabled(lstNutrients->listIndex() != -1); }

void frmPrint::lstIncludedNutrients_Click() { cmdRemove->setEnabled(lstIncludedNutrients->listIndex() != -1); }
