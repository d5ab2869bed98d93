#pragma once
// What the reports add to the daily summary window: its Log Book tab (the
// notes of a range as a page, printed and exported as text) and its Print and
// Export buttons (the printout pages of the shown tab, the chart prints, the
// grid export). The shell connects them at start-up.

class QString;
namespace grid { struct ExportResult; }

namespace reports {

void ConnectSummaryReports();

// Tells how a grid export to `path` went: "Export Complete." (naming the file
// when it is not the `chosen` one), "The export failed." with the file and the
// reason, or nothing when the athlete cancelled it.
void reportExport(const QString& path, const grid::ExportResult& result, const QString& chosen);

}  // namespace reports

namespace summary { class SummaryWindow; }
class QDate;
struct PrintSheet;

namespace reports {

// Print on a tab that shows a table: writes the tab's page and shows it.
void printTab(summary::SummaryWindow& w, const QString& tab, const QString& sub);
// What the viewer's Print prints of the Summary tab's page: its grid and the
// calorie balance as the window shows them.
PrintSheet summaryPrintSheet(summary::SummaryWindow& w);

// A page of more than a year of days takes a while to lay out: asks first.
// False when the athlete answers No.
bool confirmLongPage(const QDate& start, const QDate& end);

}  // namespace reports
