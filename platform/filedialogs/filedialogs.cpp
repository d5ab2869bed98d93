#include "platform/filedialogs/filedialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace filedlg {

namespace {
Responder& responder() { static Responder r; return r; }

QStringList filterEntries(const QString& filter) {
    return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

// The request's filter entry a chosen filter stands for: the entry itself, the
// first that begins with it, or the first entry when none was named.
QString chosenEntry(const QStringList& entries, const QString& chosen) {
    if (entries.isEmpty()) return chosen;
    if (chosen.isEmpty()) return entries.first();
    for (const QString& e : entries)
        if (e == chosen) return e;
    for (const QString& e : entries)
        if (e.startsWith(chosen)) return e;
    return chosen;
}

QString suffixFor(const Request& request, const QString& entry) {
    const QString fromFilter = filterSuffix(entry);
    return fromFilter.isEmpty() ? request.defaultSuffix : fromFilter;
}

Choice complete(const Request& request, Choice choice) {
    if (choice.path.isEmpty()) return {};
    choice.filter = chosenEntry(filterEntries(request.filter), choice.filter);
    const QFileInfo named(choice.path);
    if (request.kind == Request::Save && !named.fileName().trimmed().isEmpty() && named.suffix().isEmpty()) {
        const QString suffix = suffixFor(request, choice.filter);
        if (!suffix.isEmpty()) choice.path += u'.' + suffix;
    }
    return choice;
}

// The windows under a closed dialog are painted again at once: the work the
// answer starts (an export, a backup) would otherwise leave the dialog's
// picture on them until it ends. Each widget there is painted, not only the
// window: a window's own repaint leaves out the children it takes for
// unchanged, and the window system's word that they were uncovered comes
// only once events are read again.
void repaintUnder(const QRect& covered) {
    auto mark = [&covered](QWidget* w) {
        const QRect part = QRect(w->mapFromGlobal(covered.topLeft()), covered.size()) & w->rect();
        if (!part.isEmpty()) w->update(part);
        return !part.isEmpty();
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !mark(window)) continue;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible()) mark(child);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

Choice showDialog(const Request& request, QWidget* parent) {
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
    // The dialog completes a bare name itself: with the extension of the
    // filter shown at the time, which the athlete may change.
    const QStringList entries = filterEntries(request.filter);
    const QString first = suffixFor(request, chosenEntry(entries, {}));
    if (!first.isEmpty()) dialog.setDefaultSuffix(first);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& entry) {
        dialog.setDefaultSuffix(suffixFor(request, entry));
    });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    repaintUnder(dialog.frameGeometry());
    if (!accepted || dialog.selectedFiles().isEmpty()) return {};
    return Choice(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}
}  // namespace

QString filterSuffix(const QString& filterEntry) {
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\s*\\*\\.([A-Za-z0-9]+)[\\s)]"));
    const QRegularExpressionMatch m = firstPattern.match(filterEntry);
    return m.hasMatch() ? m.captured(1) : QString();
}

Choice choose(const Request& request, QWidget* parent) {
    return complete(request, responder() ? responder()(request) : showDialog(request, parent));
}

QString run(const Request& request, QWidget* parent) { return choose(request, parent).path; }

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

Choice getSaveFile(const QString& title, const QString& folder, const QString& fileName, const QString& filter,
                   const QString& defaultSuffix, QWidget* parent) {
    Request r;
    r.kind = Request::Save;
    r.title = title;
    r.folder = folder;
    r.fileName = fileName;
    r.filter = filter;
    r.defaultSuffix = defaultSuffix;
    return choose(r, parent);
}

QString getSaveFileName(const QString& title, const QString& folder, const QString& fileName,
                        const QString& filter, const QString& defaultSuffix, QWidget* parent) {
    return getSaveFile(title, folder, fileName, filter, defaultSuffix, parent).path;
}

void setResponder(Responder r) { responder() = std::move(r); }
void clearResponder() { responder() = nullptr; }

}  // namespace filedlg
