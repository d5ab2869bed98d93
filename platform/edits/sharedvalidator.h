#pragma once
// One validator per pattern for the whole program: a QRegularExpressionValidator
// compiles its pattern on first use, so a box made with its own validator pays
// that compile on every window opening. Boxes only read their validator, so
// they can share it. The validators belong to the application object; made
// again should it go and come back.

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace edits {

inline const QValidator* sharedValidator(const QString& pattern) {
    static QHash<QString, QPointer<QRegularExpressionValidator>> made;
    QPointer<QRegularExpressionValidator>& v = made[pattern];
    if (!v) v = new QRegularExpressionValidator(QRegularExpression(pattern), QCoreApplication::instance());
    return v;
}

}  // namespace edits
