#pragma once
// The picture area of the exercise windows: shows an exercise's picture file,
// scaled to fit and read from the file every time it is shown, so a changed
// file never shows a stale copy. A missing or unreadable file leaves it empty.

#include <QLabel>
#include <QString>

class ExercisePicture : public QLabel {
    Q_OBJECT
public:
    explicit ExercisePicture(QWidget* parent = nullptr);
    // Shows the file at `path`; the empty path empties the area.
    void showPicture(const QString& path);
    void reload();
    QString picturePath() const { return path_; }
    bool hasPicture() const { return !image_.isNull(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QString path_;
    QImage image_;
};
