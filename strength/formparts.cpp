/*
 * Small helpers that set fonts, text colour and length limits on the strength windows' controls.
 */
#include "strength/formparts.h"

#include "base/controls.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace strength {

void limitPlainText(QPlainTextEdit* box, int maxLength) { ui::limitPlainText(box, maxLength); }

void setTextColor(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    // Both roles are set, so the colour applies whichever role a given control draws its text
    // with.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    control->setPalette(p);
}

void useDialogFont(QWidget* form) {
    QFont f = form->font();
    f.setPointSizeF(8.25);
    form->setFont(f);
}

QFont headingFont(double points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

}  // namespace strength
