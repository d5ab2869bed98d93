#include "base/forms.h"

#include "base/mainframe.h"
#include "platform/text/numtext.h"

void CenterForm(QWidget* form) {
    QWidget* main = mainWindow();
    if (!form || !main || form == main) return;
    const QRect m = main->frameGeometry();
    const QSize s = form->frameGeometry().size();
    // Twips are whole multiples of pixels here, so halves round in pixels as in twips.
    qint64 left = txt::toWhole(m.left() + (m.width() - s.width()) / 2.0);
    qint64 top = txt::toWhole(m.top() + (m.height() - s.height()) / 2.0);
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    form->move(static_cast<int>(left), static_cast<int>(top));
}
