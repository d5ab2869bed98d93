#pragma once
// The program's banner: the shipped picture when there is one, else drawn in
// the classic blue with the name and a pulse line. Shown by the sign-in window
// and the About box.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

QPixmap productBanner(QSize size, const QString& shippedPicture);

// The drawn banner (without a shipped picture). Safe on any thread.
QImage drawnBanner(QSize size);

// Starts drawing the banner of `size` on a thread of its own, so that the
// next productBanner of that size only takes it (the start-up does this for
// the sign-in window while the main window is built). It must be taken
// before the application object goes.
void PrepareDrawnBanner(QSize size);
