#pragma once
// Open and save file dialogs through one place, with a test responder.

#include <QString>
#include <functional>

class QWidget;

namespace filedlg {

struct Request {
    enum Kind { Open, Save, Folder } kind = Open;
    QString title;
    QString folder;         // starting folder
    QString fileName;       // proposed file name (save)
    QString filter;         // Qt filter text, e.g. "Verbeno Database (verbeno.mdb)"
    QString defaultSuffix;  // added when the user types a name without one
};

// Returns the chosen path, or the empty text when the user cancelled.
QString run(const Request& request, QWidget* parent = nullptr);

QString getOpenFileName(const QString& title, const QString& folder, const QString& filter,
                        const QString& defaultSuffix = {}, QWidget* parent = nullptr);
QString getSaveFileName(const QString& title, const QString& folder, const QString& fileName,
                        const QString& filter, const QString& defaultSuffix = {}, QWidget* parent = nullptr);

using Responder = std::function<QString(const Request&)>;
void setResponder(Responder r);
void clearResponder();

}  // namespace filedlg
