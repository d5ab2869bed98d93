#pragma once
// The daily summary's Log Book tab: the list of the days with a note in the
// tab's own range, the page LogBook.htm of those notes, its printing and its
// text export. Reached through summary::SummaryWindow; the controls are found
// by their names.

#include <QDate>

namespace summary { class SummaryWindow; }

namespace reports::logbook {

// Once, when the summary window is made: the list and the page view go into
// the tab's areas (LogBookList, LogBook) and the tab's handlers are connected.
void connectTab(summary::SummaryWindow& w);
// At the window's load: the range becomes the first and last day with a note
// (the selected day when there is none); the end box's change builds the tab.
void LogBookSet(summary::SummaryWindow& w);
// Refills the list and rewrites and shows the page for the boxes' range.
void logDateChange(summary::SummaryWindow& w);
// The list's click: the page scrolls to the chosen day.
void lstLogBook_Click(summary::SummaryWindow& w);
// Prints the page as shown.
void DailyLogPrint(summary::SummaryWindow& w);
// Writes the notes of the range to a text file the athlete names.
void LogExport(summary::SummaryWindow& w, const QDate& start, const QDate& end);
// The range boxes' dates.
QDate logStart(summary::SummaryWindow& w);
QDate logEnd(summary::SummaryWindow& w);

}  // namespace reports::logbook
