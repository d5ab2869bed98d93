// The Log Book tab of the daily summary: list, page, print and text export.

#include "reports/logbooktab.h"

#include "base/controls.h"
#include "base/failure.h"
#include "base/globals.h"
#include "base/printpages.h"
#include "base/procedures.h"
#include "planner/planner.h"
#include "platform/browser/pageview.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "reports/logbook.h"
#include "reports/summaryreports.h"
#include "summary/summarywindows.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QUrl>

namespace reports::logbook {

namespace {

template <class Control>
Control* control(summary::SummaryWindow& w, const char* name) {
    return w.summaryDialog()->findChild<Control*>(QString::fromLatin1(name));
}

lists::ListBox* list(summary::SummaryWindow& w) { return control<lists::ListBox>(w, "lstLogBook"); }
browser::PageView* view(summary::SummaryWindow& w) { return control<browser::PageView>(w, "wpLogBook"); }

}  // namespace

QDate logStart(summary::SummaryWindow& w) { return control<edits::DateEdit>(w, "txtLogStartDate")->value(); }
QDate logEnd(summary::SummaryWindow& w) { return control<edits::DateEdit>(w, "txtLogEndDate")->value(); }

void connectTab(summary::SummaryWindow& w) {
    QDialog* window = w.summaryDialog();
    auto* listArea = window->findChild<QWidget*>(QStringLiteral("LogBookList"));
    auto* pageArea = window->findChild<QWidget*>(QStringLiteral("LogBook"));
    if (!listArea || !pageArea) return;
    // Each fills its area.
    auto fill = [](QWidget* area, QWidget* control) {
        auto* box = new QVBoxLayout(area);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(control);
    };
    auto* days = ui::make<lists::ListBox>(listArea, QStringLiteral("lstLogBook"));
    fill(listArea, days);
    auto* page = ui::make<browser::PageView>(pageArea, QStringLiteral("wpLogBook"));
    fill(pageArea, page);

    auto* start = control<edits::DateEdit>(w, "txtLogStartDate");
    auto* end = control<edits::DateEdit>(w, "txtLogEndDate");
    QObject::connect(start, &edits::DateEdit::change, window, [&w] {
        if (!w.formLoading()) logDateChange(w);
    });
    QObject::connect(end, &edits::DateEdit::change, window, [&w] { logDateChange(w); });
    QObject::connect(days, &lists::ListBox::click, window, [&w] { lstLogBook_Click(w); });
}

void LogBookSet(summary::SummaryWindow& w) {
    std::optional<std::pair<QDate, QDate>> range;
    try {
        range = logBookRange(UserDb, CurrentUserID);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    const QDate day = SelectedDay();
    control<edits::DateEdit>(w, "txtLogStartDate")->setValue(range ? range->first : day);
    control<edits::DateEdit>(w, "txtLogEndDate")->setValue(range ? range->second : day);
}

void logDateChange(summary::SummaryWindow& w) {
    const QDate start = logStart(w);
    const QDate end = logEnd(w);
    if (!confirmLongPage(start, end)) return;
    msg::BusyCursor busy;
    lists::ListBox* days = list(w);
    browser::PageView* page = view(w);
    days->clear();
    try {
        QStringList items;
        for (const QDate& d : logBookDays(UserDb, CurrentUserID, start, end)) items << logBookAnchor(d);
        days->addItems(items);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    try {
        const QString file = WriteLogBookPage(UserDb, CurrentUserID, CurrentUserName, start, end);
        page->setPageUrl(QUrl::fromLocalFile(paths::inProgramFolder(file)));
    } catch (const std::exception& e) {
        // One message, and no page left over from an earlier range.
        ShowFailure(e, QString());
        page->clear();
    }
}

void lstLogBook_Click(summary::SummaryWindow& w) {
    lists::ListBox* days = list(w);
    if (days->listIndex() == -1) return;
    browser::PageView* page = view(w);
    const QString anchor = days->text();
    const QUrl file = QUrl::fromLocalFile(paths::inProgramFolder(logBookFileName()));
    // The page shown is the log book: scroll, without reading it again.
    if (page->pageUrl().adjusted(QUrl::RemoveFragment) == file && page->status() == browser::PageView::Status::Loaded) {
        page->scrollToAnchor(anchor);
        return;
    }
    QUrl url = file;
    url.setFragment(anchor);
    page->setPageUrl(url);
}

void DailyLogPrint(summary::SummaryWindow& w) { PrintBrowserPages(view(w)); }

void LogExport(summary::SummaryWindow& w, const QDate& start, const QDate& end) {
    const QString path = filedlg::getSaveFileName(QString(), paths::programFolder(), QStringLiteral("Log book"),
                                                  QStringLiteral("Text file (*.txt)"), QStringLiteral("txt"),
                                                  w.summaryDialog());
    if (path.isEmpty()) return;
    try {
        msg::BusyCursor busy;
        WriteLogBookText(UserDb, CurrentUserID, CurrentUserName, start, end, path);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
}

}  // namespace reports::logbook
