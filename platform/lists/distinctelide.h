#pragma once
// Cutting list texts that do not fit, so that two different texts never read
// the same once cut. A list cuts a long text in the middle, which keeps both
// ends; two foods such as "Chicken breast, meat only, roasted" and "Chicken
// breast, meat and skin, roasted" share both ends and would read alike. Those
// keep instead the words where they differ from each other and give up part
// of their shared beginning ("Chicken b…only, roasted").

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace lists {

// The text entry `row` of `texts` shows in `width` pixels: whole where it
// fits, else cut so that it reads differently from every other text cut.
QString distinctElided(const QStringList& texts, qsizetype row, const QFontMetrics& metrics, int width);

}  // namespace lists
