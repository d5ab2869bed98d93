#pragma once
// Cutting list texts that do not fit, so that two different texts never read
// the same once cut. A list cuts a long text in the middle, which keeps both
// ends, or at its end, which keeps its beginning. Two foods such as "Chicken
// breast, meat only, roasted" and "Chicken breast, meat and skin, roasted"
// share both ends and would read alike cut in the middle; two such as "Chicken
// breast tenders, breaded, cooked" and "... raw" share their beginning and
// would read alike cut at the end. Those keep instead the words where they
// differ from each other and give up part of their shared beginning
// ("Chicken b…only, roasted").

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace lists {

// The text entry `row` of `texts` shows in `width` pixels: whole where it
// fits, else cut where `mode` says so that it reads differently from every
// other text cut.
QString distinctElided(const QStringList& texts, qsizetype row, const QFontMetrics& metrics, int width,
                       Qt::TextElideMode mode = Qt::ElideMiddle);

}  // namespace lists
