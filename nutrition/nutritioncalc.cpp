/*
 * Arithmetic and text helpers for the nutrition log. They cover macronutrient energy shares for
 * the pies, the calorie meter, RDA percentages and goal values from the athlete's targets. They
 * also build and parse tab-separated food lines and rescale a logged food when its amount changes.
 * Nothing here touches a database or a window: values come in as numbers or FoodRow copies and go
 * out as numbers, optionals or strings, rounded with the txt helpers wherever a shown value is
 * produced.
 */
#include "nutrition/nutritioncalc.h"

#include "platform/text/numtext.h"
#include "profile/dietsplit.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace nutrition {

double FoodRow::nutrient(int r) const {
    // Rows count from 1. Row 0, negative rows and rows past the stored values all give 0 rather
    // than failing.
    if (r < 1 || r > int(nutrients.size())) return 0;
    const std::optional<double>& v = nutrients[std::size_t(r - 1)];
    return v ? *v : 0;
}

std::optional<MacroPercent> macroSplit(double proteinGrams, double fatGrams, double carbGrams) {
    const double p = proteinGrams * ProteinKcalPerGram;
    const double f = fatGrams * FatKcalPerGram;
    const double c = carbGrams * CarbKcalPerGram;
    const double total = p + f + c;
    // The negated test also turns a NaN total into none.
    if (!(total > 0)) return std::nullopt;
    // Example: 10 g each of protein, fat and carbohydrate give 40, 90 and 40 kcal out of 170, so
    // about 23.53 %, 52.94 % and 23.53 %.
    return MacroPercent{p / total * 100, f / total * 100, c / total * 100};
}

std::array<double, 3> pieValues(const std::optional<MacroPercent>& split) {
    if (!split) return {0, 0, 0};
    // The shares are reordered into series order: carbohydrate, fat, protein. Each share is
    // rounded alone, so the three need not add up to 100: 23.53, 52.94 and 23.53 become 24, 53 and
    // 24.
    return {double(txt::toWhole(split->carbs)), double(txt::toWhole(split->fat)),
            double(txt::toWhole(split->protein))};
}

std::array<double, 3> actualPieValues(double proteinGrams, double fatGrams, double carbGrams) {
    double p = proteinGrams, f = fatGrams, c = carbGrams;
    const double m = p * ProteinKcalPerGram + f * FatKcalPerGram + c * CarbKcalPerGram;
    // Only sums above 0 are turned into shares. A sum of 0 or less passes through as its gram
    // value, and all three do when the energy m is 0 or less.
    if (m > 0) {
        if (p > 0) p = p * ProteinKcalPerGram / m * 100;
        if (f > 0) f = f * FatKcalPerGram / m * 100;
        if (c > 0) c = c * CarbKcalPerGram / m * 100;
    }
    return {double(txt::toWhole(c)), double(txt::toWhole(f)), double(txt::toWhole(p))};
}

Meter calorieMeter(double calories, double target) {
    Meter m;
    if (!(calories > 0) || !(target > 0)) return m;
    const qint64 pct = txt::toWhole(calories / target * 100);
    // A ratio that rounds to 100 while the calories are above the target (for example 2001 of
    // 2000) takes the over branch and shows yellow.
    if (calories <= target) {
        m.percent = int(std::clamp<qint64>(pct, 0, 100));
        m.colour = MeterColour::Green;
    } else {
        // Over the target: a full bar; up to 10 % over (110 included) is yellow.
        m.percent = 100;
        // Examples: 2200 of 2000 gives 110 and yellow; 2220 gives 111 and red.
        m.colour = pct <= 110 ? MeterColour::Yellow : MeterColour::Red;
    }
    return m;
}

std::optional<qint64> rdaPercent(double amount, double rda) {
    if (!(amount > 0) || !(rda > 0)) return std::nullopt;
    const double pct = amount / rda * 100;
    // An amount that is huge against a tiny RDA can overflow to infinity, and that case also gives
    // none.
    if (!std::isfinite(pct)) return std::nullopt;
    return txt::toWhole(pct);
}

// Rounding at every addition keeps the running total at 2 decimals, so 0.1 plus 0.2 gives 0.3.
double addToAmount(double total, double value) { return txt::roundHalfEven(total + value, 2); }

std::array<double, 3> foodPieValues(double calories, double proteinGrams, double fatGrams, double carbGrams) {
    // The calories check comes first, so a food with macronutrient grams but no calories still
    // shows 0, 0, 0.
    if (!(calories > 0)) return {0, 0, 0};
    const double p = proteinGrams * ProteinKcalPerGram;
    const double f = fatGrams * FatKcalPerGram;
    const double c = carbGrams * CarbKcalPerGram;
    const double total = p + f + c;
    if (!(total > 0)) return {0, 0, 0};
    // A share is computed only for energy above 0, so a negative gram value shows 0 rather than a
    // negative slice.
    auto share = [total](double energy) { return energy > 0 ? double(txt::toWhole(energy / total * 100)) : 0.0; };
    return {share(c), share(f), share(p)};
}

std::optional<double> rdaShare(double amount, double rda) {
    if (!(amount > 0) || !(rda > 0)) return std::nullopt;
    const double pct = amount / rda * 100;
    if (!std::isfinite(pct)) return std::nullopt;
    // Example: 15 of an RDA of 60 gives 25.00, and amountFromRdaShare(25, 60) gives 15 back.
    return txt::roundHalfEven(pct, 2);
}

std::optional<double> amountFromRdaShare(double percent, double rda) {
    if (!(percent > 0) || !(rda > 0)) return std::nullopt;
    const double amount = rda * percent / 100;
    if (!std::isfinite(amount)) return std::nullopt;
    return txt::roundHalfEven(amount, 2);
}

// Uses 4.184 kilojoules per calorie, so 1000 kJ gives 239.01.
double kilojoulesToCalories(double kilojoules) { return txt::roundHalfEven(kilojoules / 4.184, 2); }

GoalOverride goalsFromTargets(const Targets& t) {
    GoalOverride g;
    // The calorie text is set for any stored target, including 0 or a negative value. Only the
    // gram goals need the target above 0.
    if (t.targetCals) g.calories = txt::numberText(*t.targetCals);
    if (t.targetCals && *t.targetCals > 0) {
        // A Null percentage is passed on as 0.
        const profile::MacroGrams grams = profile::macroGrams(*t.targetCals, t.protein.value_or(0), t.fat.value_or(0),
                                                              t.carbs.value_or(0));
        g.grams = std::array<double, 3>{grams.protein, grams.fat, grams.carbs};
    }
    return g;
}

double meterTarget(const std::optional<double>& latestBmr) {
    return latestBmr ? double(txt::toWhole(*latestBmr)) : 0.0;
}

namespace {
QString numberOrEmpty(const std::optional<double>& v) { return v ? txt::numberText(*v) : QString(); }

// A Null amount leaves an empty number, so the field starts with the blank before the measure.
// splitAmountField relies on that blank.
QString amountField(const FoodRow& row) { return numberOrEmpty(row.amount) + u' ' + row.measure; }
}  // namespace

QString loggedFoodLine(const FoodRow& row, bool round2) {
    auto number = [round2](double v) { return txt::numberText(round2 ? txt::roundHalfEven(v, 2) : v); };
    // A Null points value shows as 0, as a Null nutrient does through calories() and the other
    // accessors.
    const double points = row.points.value_or(0);
    return QStringList{QString::number(row.foodId), row.name, amountField(row), number(row.calories()),
                       number(row.protein()), number(row.fat()), number(row.carbs()), number(points)}
        .join(u'\t');
}

QString changedFoodLine(const FoodRow& row) {
    QString line = QString::number(row.foodId) + u'\t' + row.name + u'\t' + amountField(row) + u'\t';
    // Unlike loggedFoodLine, the first four nutrient values come before points. Missing ones still
    // get an empty field, so later positions stay put.
    for (int r = 1; r <= 4; ++r) {
        line += numberOrEmpty(r <= int(row.nutrients.size()) ? row.nutrients[std::size_t(r - 1)] : std::nullopt);
        line += u'\t';
    }
    line += numberOrEmpty(row.points) + u'\t';
    // daily_nutrition position 13 on: nutrient list row 5 on.
    for (std::size_t i = 4; i < row.nutrients.size(); ++i) line += numberOrEmpty(row.nutrients[i]) + u'\t';
    return line;
}

bool startsLikeAmount(const QString& field) {
    // Only the first blank-separated word is tested.
    const QString first = field.trimmed().section(u' ', 0, 0);
    if (first.isEmpty()) return false;
    const QChar c = first.front();
    if (c.isDigit() || c == u'.' || c == u'-' || c == u'+') return true;
    // What the line writes for an amount that is no finite number.
    return first.compare(QStringLiteral("inf"), Qt::CaseInsensitive) == 0 ||
           first.compare(QStringLiteral("nan"), Qt::CaseInsensitive) == 0;
}

AmountAndMeasure splitAmountField(const QString& field) {
    // A line made here keeps the blank of a Null amount before the measure; a
    // field read back through GetTabField has lost it, so a field that starts
    // with a word ("fl oz") is a measure alone, not the amount "fl".
    if (field.startsWith(u' ') || !startsLikeAmount(field)) return {QString(), field.trimmed()};
    const QString t = field.trimmed();
    const int blank = t.indexOf(u' ');
    // Examples: "1.5 fl oz" gives "1.5" and "fl oz"; " g" gives no amount and "g"; "2" gives the
    // amount "2" and no measure.
    if (blank < 0) return {t, QString()};
    return {t.left(blank), t.mid(blank + 1).trimmed()};
}

QString storedName(const QString& name) {
    QString s = name;
    s.remove(u'\t');
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

QDate parseDateText(const QString& text) {
    const QString t = text.trimmed();
    QDate d = txt::parseIsoDate(t);
    if (d.isValid()) return d;
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    // A short format with a two-digit year is widened so that a typed four-digit year parses. The
    // next attempt keeps the original two-digit form.
    if (!f.contains(QStringLiteral("yyyy"))) f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    d = QLocale().toDate(t, f);
    if (!d.isValid()) d = QLocale().toDate(t, QLocale::ShortFormat);
    // The date stays invalid when neither the ISO form nor either regional form matches.
    return d;
}

std::optional<QuantityChange> quantityChange(double newAmount, double newFactor, double oldAmount,
                                             double oldFactor) {
    const double newQty = newAmount * newFactor;
    const double oldQty = oldAmount * oldFactor;
    // The negated tests also reject NaN. A zero old quantity is refused, so scaleValue never
    // divides by 0.
    if (!std::isfinite(newQty) || !std::isfinite(oldQty) || !(newQty > 0) || !(oldQty > 0)) return std::nullopt;
    return QuantityChange{newQty, oldQty};
}

std::optional<double> scaleValue(const std::optional<double>& value, const QuantityChange& change) {
    if (!value) return std::nullopt;
    // Example: 100 kcal for 1 cup at factor 240, changed to 2 cups, gives 100 × 480 / 240 = 200.
    const double scaled = txt::roundHalfEven(*value * change.newQuantity / change.oldQuantity, 2);
    return std::isfinite(scaled) ? scaled : *value;
}

}  // namespace nutrition
