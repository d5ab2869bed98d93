#pragma once
// Panel used as a flood bar: a sunken bar filled from the left to a
// percentage in a flood colour, with an optional caption centred on it
// (a meter of what is used against a target).

#include <QColor>
#include <QFrame>

namespace buttons {

class FloodBar : public QFrame {
    Q_OBJECT
public:
    explicit FloodBar(QWidget* parent = nullptr);

    // 0 to 100; other values are brought into range.
    int floodPercent() const { return percent_; }
    void setFloodPercent(int percent);
    QColor floodColor() const { return color_; }
    void setFloodColor(const QColor& color);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Without a caption, show the percentage ("75%") on the bar.
    bool showPercent() const { return showPercent_; }
    void setShowPercent(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
    QColor color_{0, 255, 0};
    QString caption_;
    bool showPercent_ = false;
};

}  // namespace buttons
