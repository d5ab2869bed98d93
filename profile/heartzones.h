#pragma once
// Heart-rate figures of the athlete profile: maximum heart rate, the training
// range by condition and the five training zones as fractions of the
// heart-rate reserve (maximum minus resting rate), with the texts shown
// beside them. Pure calculations; whole numbers round a half to even.

#include <QString>
#include <array>
#include <optional>

namespace profile {

// Maximum heart rate set whenever the age changes: 220 - age.
double maxHeartRateFromAge(double age);
// Maximum heart rate by sex: "M" 214 - 0.8 x age, "F" 209 - 0.7 x age, any other sex 0.
qint64 maxHeartRateBySex(const QString& sex, qint64 age);

// Zone bounds in field order: lower and upper of zones 1 to 5. A zone's upper
// bound and the next zone's lower bound are the same number.
using ZoneBounds = std::array<qint64, 10>;
ZoneBounds zoneBounds(qint64 resting, qint64 maximum);
// Shown when the athlete has no heart-rate row yet.
ZoneBounds defaultZoneBounds();

// Training range of a condition, as fractions of the reserve (single
// precision) and the captions of the two fields.
struct TrainingFractions {
    float lower;
    float upper;
    QString lowerLabel;
    QString upperLabel;
};
// None when the condition is not one of the seven levels.
std::optional<TrainingFractions> trainingFractions(const QString& condition);
// Lower and upper rate of the training range, not rounded (144.5 stays 144.5).
std::array<float, 2> trainingRange(qint64 resting, qint64 maximum, const TrainingFractions& f);

// Percentage of the reserve that a rate stands for, rounded; none when the
// maximum equals the resting rate. With `floorAtZero` a negative result is 0.
std::optional<qint64> reservePercent(double rate, double resting, double maximum, bool floorAtZero);

// The zone caption "(lower-upper%)" with one side replaced by `percent`: the
// lower side for a lower bound, the upper side for an upper bound. None when
// the caption lacks its "(", "-" or "%".
std::optional<QString> zoneCaption(const QString& caption, bool lowerBound, qint64 percent);

// Tool tip of zone field `index` (0..9) with its formula.
QString zoneFieldTip(int index);

// Designed zone captions "(40-52%)" ... "(88-100%)".
QString designedZoneCaption(int zone);

}  // namespace profile
