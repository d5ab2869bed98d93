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
#include "summary/summarywindows.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QUrl>

namespace reports::logbook {

namespace {

const QString LongRangeQuestion =
    QStringLiteral("Warning, this date range may take a while to show, do you wish to continue?");

template <class Control>
Control* control(summary::SummaryWindow& w, const char* name) {
    return w.window()->findChild<Control*>(QString::fromLatin1(name));
}

lists::ListBox* list(summary::SummaryWindow& w) { return control<lists::ListBox>(w, "lstLogBook"); }
browser::PageView* view(summary::SummaryWindow& w) { return control<browser::PageView>(w, "wpLogBook"); }

// A page of more than a year of notes takes a while to lay out.
bool longRange(const QDate& start, const QDate& end) { return end > start.addYears(1); }

}  // namespace

QDate logStart(summary::SummaryWindow& w) { return control<edits::DateEdit>(w, "txtLogStartDate")->value(); }
QDate logEnd(summary::SummaryWindow& w) { return control<edits::DateEdit>(w, "txtLogEndDate")->value(); }

void connectTab(summary::SummaryWindow& w) {
    QDialog* window = w.window();
    auto* area = window->findChild<QWidget*>(QStringLiteral("LogBook"));
    if (!area) return;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto* days = ui::make<lists::ListBox>(area, QStringLiteral("lstLogBook"));
    days->setFixedWidth(pixels(2025));
    row->addWidget(days);
    auto* page = ui::make<browser::PageView>(area, QStringLiteral("wpLogBook"));
    row->addWidget(page, 1);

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
    if (longRange(start, end) && msg::msgBox(LongRangeQuestion, msg::YesNo) == msg::No) return;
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
                                                  w.window());
    if (path.isEmpty()) return;
    try {
        msg::BusyCursor busy;
        WriteLogBookText(UserDb, CurrentUserID, CurrentUserName, start, end, path);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
}

}  // namespace reports::logbook
