#include "platform/filedialogs/filedialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace filedlg {

namespace {
Responder& responder() { static Responder r; return r; }
}

QString run(const Request& request, QWidget* parent) {
    if (responder()) return responder()(request);
    if (!parent) parent = QApplication::activeWindow();
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    switch (request.kind) {
    case Request::Open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case Request::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
        break;
    case Request::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString getOpenFileName(const QString& title, const QString& folder, const QString& filter,
                        const QString& defaultSuffix, QWidget* parent) {
    Request r;
    r.kind = Request::Open;
    r.title = title;
    r.folder = folder;
    r.filter = filter;
    r.defaultSuffix = defaultSuffix;
    return run(r, parent);
}

QString getSaveFileName(const QString& title, const QString& folder, const QString& fileName,
                        const QString& filter, const QString& defaultSuffix, QWidget* parent) {
    Request r;
    r.kind = Request::Save;
    r.title = title;
    r.folder = folder;
    r.fileName = fileName;
    r.filter = filter;
    r.defaultSuffix = defaultSuffix;
    return run(r, parent);
}

void setResponder(Responder r) { responder() = std::move(r); }
void clearResponder() { responder() = nullptr; }

}  // namespace filedlg
