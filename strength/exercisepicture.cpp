/*
 * Shows an exercise picture in a framed white label, scaled down to fit. showPicture() stores the
 * path and reload() decodes the file again each time. fit() runs after every reload and resize,
 * and scales from the decoded original, so repeated resizing loses no quality.
 */
#include "strength/exercisepicture.h"

#include <QImageReader>
#include <QResizeEvent>

ExercisePicture::ExercisePicture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Without this, the label's minimum size would follow the pixmap, and the picture could keep
    // the window from shrinking it.
    setMinimumSize(1, 1);
}

void ExercisePicture::showPicture(const QString& path) {
    path_ = path;
    reload();
}

void ExercisePicture::reload() {
    image_ = QImage();
    if (!path_.isEmpty()) {
        QImageReader reader(path_);
        // The picture is turned according to the orientation stored in the file.
        reader.setAutoTransform(true);
        // Pictures are small; a huge file is not decoded.
        if (reader.size().isValid() && reader.size().width() * qint64(reader.size().height()) <= 40'000'000)
            image_ = reader.read();
    }
    fit();
}

void ExercisePicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void ExercisePicture::fit() {
    if (image_.isNull()) {
        clear();
        return;
    }
    const QSize room = contentsRect().size();
    QImage shown = image_;
    // Pictures are only shrunk, never enlarged.
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(QPixmap::fromImage(shown));
}
