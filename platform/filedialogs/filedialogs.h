#pragma once
// Open and save file dialogs through one place, with a test responder.
//
// A save dialog with several filters reports the one the athlete chose, and
// a name typed without an extension takes that filter's (the first pattern's
// extension, "*.xlsx" gives "xlsx"), or the default suffix when the filter
// names none. The same completion applies to a responder's answer, so a test
// sees the name the athlete's dialog would have given.

#include <QString>
#include <functional>

class QWidget;

namespace filedlg {

struct Request {
    enum Kind { Open, Save, Folder } kind = Open;
    QString title;
    QString folder;         // starting folder
    QString fileName;       // proposed file name (save)
    QString filter;         // Qt filter text, e.g. "Text file (*.txt);;Excel file (*.xlsx *.xls)"
    QString defaultSuffix;  // added when the user types a name without one and the filter gives none
};

// What the athlete chose: a path (empty when cancelled) and the filter that was
// chosen, written as in the request's filter text.
struct Choice {
    QString path;
    QString filter;
    Choice() = default;
    // A responder may answer with a path alone: the filter shown first is taken,
    // as the dialog preselects it. A filter named by its beginning ("Excel file")
    // stands for the first of the request's filters that begins so.
    Choice(const QString& chosenPath, const QString& chosenFilter = {}) : path(chosenPath), filter(chosenFilter) {}
    Choice(const char* chosenPath) : path(QString::fromUtf8(chosenPath)) {}
};

// Shows the dialog (or asks the responder) and completes the answer as above.
Choice choose(const Request& request, QWidget* parent = nullptr);
// The chosen path alone, or the empty text when the user cancelled.
QString run(const Request& request, QWidget* parent = nullptr);

QString getOpenFileName(const QString& title, const QString& folder, const QString& filter,
                        const QString& defaultSuffix = {}, QWidget* parent = nullptr);
QString getSaveFileName(const QString& title, const QString& folder, const QString& fileName,
                        const QString& filter, const QString& defaultSuffix = {}, QWidget* parent = nullptr);
// The same save dialog, telling which filter was chosen.
Choice getSaveFile(const QString& title, const QString& folder, const QString& fileName, const QString& filter,
                   const QString& defaultSuffix = {}, QWidget* parent = nullptr);

// The extension a filter entry offers first ("Excel file (*.xlsx *.xls)" gives
// "xlsx"); empty when its first pattern is no plain "*.ext".
QString filterSuffix(const QString& filterEntry);

using Responder = std::function<Choice(const Request&)>;
void setResponder(Responder r);
void clearResponder();

}  // namespace filedlg
