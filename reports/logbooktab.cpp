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
#include "platform/tabs/tabstrip.h"
#include "reports/logbook.h"
#include "summary/summarywindows.h"

#include <QDialog>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace reports::logbook {

namespace {

// Finds a child of the summary dialog by object name and type, giving null when there is none.
// Only tabShown checks for null; the other callers expect the control to exist.
template <class Control>
Control* control(summary::SummaryWindow& w, const char* name) {
    return w.summaryDialog()->findChild<Control*>(QString::fromLatin1(name));
}

// lstLogBook and wpLogBook exist only once connectTab has made them.
lists::ListBox* list(summary::SummaryWindow& w) { return control<lists::ListBox>(w, "lstLogBook"); }
browser::PageView* view(summary::SummaryWindow& w) { return control<browser::PageView>(w, "wpLogBook"); }

// True only when the strip exists and its selected caption is exactly "Log Book".
bool tabShown(summary::SummaryWindow& w) {
    const auto* strip = control<tabs::TabStrip>(w, "TotalsTab");
    return strip && strip->selectedCaption() == u"Log Book";
}

}  // namespace

QDate logStart(summary::SummaryWindow& w) { return control<edits::DateEdit>(w, "txtLogStartDate")->value(); }
QDate logEnd(summary::SummaryWindow& w) { return control<edits::DateEdit>(w, "txtLogEndDate")->value(); }

void connectTab(summary::SummaryWindow& w) {
    QDialog* window = w.summaryDialog();
    auto* listArea = window->findChild<QWidget*>(QStringLiteral("LogBookList"));
    auto* pageArea = window->findChild<QWidget*>(QStringLiteral("LogBook"));
    // Without both areas nothing is made or connected.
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

    // The list and the page are made for the boxes' dates when the tab shows:
    // at once when a date changes while it shows, else when it is next shown.
    // Opening the summary sets the dates and reads no note.
    auto stale = std::make_shared<bool>(true);
    // When the tab is hidden the build is only marked as due; when it shows, logDateChange runs
    // and the flag clears. w is captured by reference, and the connections use the summary dialog
    // as their context.
    auto rebuild = [&w, stale] {
        *stale = !tabShown(w);
        if (!*stale) logDateChange(w);
    };
    auto* start = control<edits::DateEdit>(w, "txtLogStartDate");
    auto* end = control<edits::DateEdit>(w, "txtLogEndDate");
    // A start change during the form's load is ignored. An end change always counts, so the end
    // date LogBookSet sets last is what triggers the build.
    QObject::connect(start, &edits::DateEdit::change, window, [&w, rebuild] {
        if (!w.formLoading()) rebuild();
    });
    QObject::connect(end, &edits::DateEdit::change, window, rebuild);
    // Any strip click rebuilds only when the flag is set. Clicking another tab leaves it set, and
    // returning with unchanged dates reads nothing again.
    QObject::connect(control<tabs::TabStrip>(w, "TotalsTab"), &tabs::TabStrip::click, window, [rebuild, stale] {
        if (*stale) rebuild();
    });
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
    // The start date is set before the end date because only the end box's change builds the tab
    // during load. On a read failure both dates fall back to the selected day.
    control<edits::DateEdit>(w, "txtLogStartDate")->setValue(range ? range->first : day);
    control<edits::DateEdit>(w, "txtLogEndDate")->setValue(range ? range->second : day);
}

void logDateChange(summary::SummaryWindow& w) {
    const QDate start = logStart(w);
    const QDate end = logEnd(w);
    msg::BusyCursor busy;
    lists::ListBox* days = list(w);
    browser::PageView* page = view(w);
    // The list is cleared before reading; if reading fails, the page is cleared as well and both
    // stay empty.
    days->clear();
    std::vector<LogNote> notes;
    try {
        notes = loadLogNotes(UserDb, CurrentUserID, start, end);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
        page->clear();
        return;
    }
    QStringList items;
    items.reserve(qsizetype(notes.size()));
    // One item per note, named by its day's anchor, so a day with two notes appears twice.
    for (const LogNote& n : notes) items << logBookAnchor(n.date);
    days->addItems(items);
    try {
        QString source;
        // The page file is written first; its source and a filler that builds the document
        // directly go to the page view.
        const QString file = WriteLogBookPage(CurrentUserName, start, end, notes, &source);
        page->showFilled(QUrl::fromLocalFile(paths::inProgramFolder(file)), source, [&](QTextDocument& doc) {
            fillLogBookDocument(doc, CurrentUserName, start, end, notes);
        });
    } catch (const std::exception& e) {
        // One message, and no page left over from an earlier range.
        ShowFailure(e, QString());
        page->clear();
    }
}

void lstLogBook_Click(summary::SummaryWindow& w) {
    lists::ListBox* days = list(w);
    // With no current row nothing happens.
    if (days->listIndex() == -1) return;
    browser::PageView* page = view(w);
    // The item text is the day's anchor name, since the list holds anchors.
    const QString anchor = days->text();
    const QUrl file = QUrl::fromLocalFile(paths::inProgramFolder(logBookFileName()));
    // The page shown is the log book: scroll, without reading it again.
    if (page->pageUrl().adjusted(QUrl::RemoveFragment) == file && page->status() == browser::PageView::Status::Loaded) {
        page->scrollToAnchor(anchor);
        return;
    }
    QUrl url = file;
    url.setFragment(anchor);
    // Otherwise the page is loaded again from the file with the day's anchor as its fragment.
    page->setPageUrl(url);
}

void DailyLogPrint(summary::SummaryWindow& w) { PrintBrowserPages(view(w)); }

void LogExport(summary::SummaryWindow& w, const QDate& start, const QDate& end) {
    const QString path = filedlg::getSaveFileName(QString(), paths::programFolder(), QStringLiteral("Log book"),
                                                  QStringLiteral("Text file (*.txt)"), QStringLiteral("txt"),
                                                  w.summaryDialog());
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    try {
        msg::BusyCursor busy;
        // WriteLogBookText throws with the reason, and the message is shown here.
        WriteLogBookText(UserDb, CurrentUserID, CurrentUserName, start, end, path);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
}

}  // namespace reports::logbook
