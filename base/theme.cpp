/*
 * Turns OLE colour values into QColor through colors::fromOle and fills a window's background with
 * the theme colour FormBackColor.
 */
#include "base/theme.h"

#include "base/globals.h"
#include "platform/colors/olecolor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor oleColor(qint64 value) { return colors::fromOle(value); }

void applyFormBackColor(QWidget* form) {
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, oleColor(FormBackColor));
    form->setPalette(pal);
    form->setAutoFillBackground(true);
}
