#pragma once
// The diet split chart of the athlete information window: three one-point
// series ("Carbs", "Fat", "Protein") drawn as a pie of the day's calories
// under the header "Percent of Calories Breakdown".

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

namespace profile {

class DietChart : public QWidget {
    Q_OBJECT
public:
    explicit DietChart(QWidget* parent = nullptr);

    // Point 1 of series 1 to 3, in series order (carbohydrate, fat, protein).
    double value(int series) const { return values_[series]; }
    std::array<double, 3> values() const { return values_; }
    void setValues(const std::array<double, 3>& values);

    QString header() const { return header_; }
    QString seriesLabel(int series) const;
    static QColor seriesColor(int series);

    QSize sizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<double, 3> values_{40, 30, 30};
    QString header_ = QStringLiteral("Percent of Calories Breakdown");
};

}  // namespace profile
