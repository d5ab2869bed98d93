#include "strength/formparts.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace strength {

void limitPlainText(QPlainTextEdit* box, int maxLength) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength) return;
        const int position = std::min(box->textCursor().position(), maxLength);
        box->setPlainText(text.left(maxLength));
        QTextCursor c = box->textCursor();
        c.setPosition(position);
        box->setTextCursor(c);
    });
}

void setTextColor(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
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
