#pragma once
// The program's banner: the shipped picture when there is one, else drawn in
// the classic blue with the name and a pulse line. Shown by the sign-in window
// and the About box.

#include <QPixmap>
#include <QSize>
#include <QString>

QPixmap productBanner(QSize size, const QString& shippedPicture);
