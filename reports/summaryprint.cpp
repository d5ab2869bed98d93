// The daily summary's Print button on a tab that shows a table: the page of
// the shown tab, written from the grids as they stand and shown in the page
// viewer.

#include "base/failure.h"
#include "base/globals.h"
#include "base/pageviewer.h"
#include "base/printtable.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "reports/summaryprintouts.h"
#include "reports/summaryreports.h"
#include "summary/summarywindows.h"

#include <QDialog>
#include <QRadioButton>
#include <memory>

namespace reports {

namespace {

template <class Control>
Control* printControl(summary::SummaryWindow& w, const QString& name) {
    return w.summaryDialog()->findChild<Control*>(name);
}

GridTexts texts(summary::SummaryWindow& w, const QString& name) {
    const auto* g = printControl<grid::Grid>(w, name);
    if (!g) return {};
    GridTexts t(g->maxCols(), g->maxRows());
    const int firstHeader = g->colHeaderRows() > 1 ? grid::HeaderRow2 : grid::HeaderRow;
    for (int r = firstHeader; r <= g->maxRows(); ++r)
        for (int c = 0; c <= g->maxCols(); ++c) t.set(c, r, g->text(c, r));
    return t;
}

// The shown entry of a filter list; "" for its first entry ("Show all").
QString filter(summary::SummaryWindow& w, const char* name) {
    const auto* list = printControl<lists::ComboBox>(w, QString::fromLatin1(name));
    if (!list || list->listIndex() <= 0) return {};
    return list->text();
}

// "All", "Yes" or "No" of an option array (element 2, 0, else).
QString choice(summary::SummaryWindow& w, const char* name) {
    auto checked = [&](int i) {
        const auto* o = printControl<QRadioButton>(w, QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
        return o && o->isChecked();
    };
    if (checked(2)) return QStringLiteral("All");
    if (checked(0)) return QStringLiteral("Yes");
    return QStringLiteral("No");
}

PrintHead head(summary::SummaryWindow& w, const QString& picture, bool wide, const QString& title,
               const QString& description) {
    PrintHead h;
    h.picture = picture;
    h.wide = wide;
    h.title = title;
    h.athlete = CurrentUserName;
    h.from = printControl<edits::DateEdit>(w, QStringLiteral("txtStartDate"))->value();
    h.to = printControl<edits::DateEdit>(w, QStringLiteral("txtEndDate"))->value();
    h.descriptionRows << descriptionRow(description);
    return h;
}

PrintHead areaHead(summary::SummaryWindow& w, Area area, const QString& description,
                   const QStringList& choiceRows = {}) {
    const PrintHead h = head(w, {}, false, {}, {});
    return reports::areaHead(area, CurrentUserName, h.from, h.to, description, choiceRows);
}

PrintHead summaryHead(summary::SummaryWindow& w) {
    return head(w, QStringLiteral("totals.jpg"), true, QStringLiteral("Summary Totals"), QStringLiteral("Summary"));
}

}  // namespace

PrintSheet summaryPrintSheet(summary::SummaryWindow& w) {
    return summarySheet(summaryHead(w), QStringLiteral("Summary"), texts(w, QStringLiteral("SS1")),
                        texts(w, QStringLiteral("SS2")));
}

void printTab(summary::SummaryWindow& w, const QString& tab, const QString& sub) {
    const QDate from = printControl<edits::DateEdit>(w, QStringLiteral("txtStartDate"))->value();
    const QDate to = printControl<edits::DateEdit>(w, QStringLiteral("txtEndDate"))->value();
    // Each page is written from what the grids show, in one piece. The summary
    // and nutrition grids are printed as tables the printer lays out itself,
    // in parts across when they are wider than the sheet.
    // Years of foods make a page of a hundred megabytes: the writing shows how
    // far it has come and may be cancelled, leaving the earlier page.
    std::function<QString(const ReportSteps&)> write;
    PagesMaker print;
    auto printed = [&print](PrintSheet sheet) {
        auto kept = std::make_shared<const PrintSheet>(std::move(sheet));
        print = [kept](QPrinter& printer) { return sheetPages(kept, printer); };
    };
    if (tab == u"Summary") {
        write = [&](const ReportSteps& steps) {
            const PrintHead h = summaryHead(w);
            const GridTexts summary = texts(w, QStringLiteral("SS1"));
            const GridTexts balance = texts(w, QStringLiteral("SS2"));
            printed(summarySheet(h, QStringLiteral("Summary"), summary, balance));
            return WritePrintout(QStringLiteral("summaryTotal"), summaryPageLines(h, summary, balance), steps);
        };
    } else if (tab == u"Nutrition") {
        write = [&](const ReportSteps& steps) {
            const QString meal = filter(w, "cboNutrition");
            const QString description = meal.isEmpty() ? QStringLiteral("All meals") : meal;
            const PrintHead h =
                head(w, QStringLiteral("nutrition.jpg"), false, QStringLiteral("Nutrition Totals"), description);
            const GridTexts foods = texts(w, QStringLiteral("SSNutrition"));
            const GridTexts nutrients = texts(w, QStringLiteral("SSNutrients"));
            printed(nutritionSheet(h, description, foods, nutrients));
            // Making the lines is the first half of the progress, writing them the second.
            const auto half = [&steps](int phase) -> ReportSteps {
                return [&steps, phase](int done, int total) { return steps(phase * total + done, 2 * total); };
            };
            return WritePrintout(QStringLiteral("nutritionTotal"),
                                 nutritionPageLines(h, foods, nutrients, half(0)), half(1));
        };
    } else {
        struct Choice {
            const char* tab;
            const char* sub;
            Area area;
            const char* grid;
            const char* list;
        };
        static const Choice choices[] = {
            {"Exercise", "Exercise", Area::Exercise, "SSExercise", "cboExerciseSports"},
            {"Strength", "Strength", Area::Strength, "SSStrength", "cboStrength"},
            {"Wellness", "Feel Well", Area::FeelWell, "SSWellness_0", nullptr},
            {"Wellness", "Readings", Area::Readings, "SSWellness_1", "cboReadings"},
            {"Wellness", "Medication", Area::Medication, "SSWellness_2", "cboMedication"},
        };
        for (const Choice& c : choices) {
            if (tab != QLatin1String(c.tab) || sub != QLatin1String(c.sub)) continue;
            write = [&w, c](const ReportSteps& steps) {
                const QStringList rows =
                    c.area == Area::FeelWell
                        ? QStringList{choiceRow(QStringLiteral("Feel Well"), choice(w, "optFeelWell"), false),
                                      choiceRow(QStringLiteral("Accomplished Goals"), choice(w, "optAccomp"), true)}
                        : QStringList{};
                const QString description = c.list ? filter(w, c.list) : QString();
                return WritePrintout(areaPageStem(c.area),
                                     areaPageLines(c.area, areaHead(w, c.area, description, rows),
                                                   texts(w, QString::fromLatin1(c.grid))),
                                     steps);
            };
        }
    }
    if (!write) return;
    if (!confirmLongPage(from, to)) return;
    QString page;
    try {
        msg::BusyCursor busy;
        msg::Progress progress(QStringLiteral("Writing the printout..."), 0);
        page = write([&progress](int done, int total) {
            progress.setTotal(total);
            return progress.step(done);
        });
    } catch (const std::exception& e) {
        // One message, and no viewer over an old page of that name.
        ShowFailure(e, QString());
        return;
    }
    if (page.isEmpty()) return;  // cancelled
    ShowPageModal(page, false, print);
}

}  // namespace reports
