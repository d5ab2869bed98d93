// The four areas of the trend charts: each one's selectors, detail list,
// value filter with "Set max/min Values", and its plotting procedure.

#include "base/failure.h"
#include "base/globals.h"
#include "platform/edits/maskededit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "trends/trendcharts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace trends {

namespace {

// The chosen entry's text, or an empty string when nothing is chosen, so callers can compare and
// pass it without checking the index.
QString selectedText(const lists::ListBox* list) { return list->listIndex() >= 0 ? list->text() : QString(); }

// Shows or hides each widget in the list.
void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets) w->setVisible(shown);
}

}  // namespace

// ---------------------------------------------------------------- nutrition

void TrendCharts::cboNutritionGraph_Click() {
    guarded([&] {
        // Kept across the rebuild so the same nutrient is chosen again when it is still listed.
        const QString remembered = selectedText(lstNutritionDetail);
        lstNutritionDetail->clear();
        const int measure = cboNutritionGraph->listIndex();
        const std::initializer_list<QWidget*> filter{optNut[0],   optNut[1],   Label11[0],    Label11[1],
                                                    Label11[2],  Label11[3],  txtWater[0],   txtWater[1],
                                                    cmdNutRefresh, cmdNutRestore};
        // Entry 0 lists nutrients with the meal filter, and entry 1 charts water with the value
        // filter. Any other index leaves the list empty and the controls as they were.
        if (measure == 0) {
            lstNutritionDetail->show();
            setShown(filter, false);
            cboMealName->setEnabled(true);
            lstNutritionDetail->addItems(nutrientEntries(UserDb));
            // The first nutrient is chosen with the filling flag set, so any click it raises finds
            // quiet() true and does not redraw. The previous flag is put back, since this may run
            // inside another fill.
            const bool was = filling();
            setFilling(true);
            lstNutritionDetail->setListIndex(0);
            setFilling(was);
        } else if (measure == 1) {
            lstNutritionDetail->hide();
            setShown(filter, true);
            cboMealName->setEnabled(false);
            // Choosing water resets the limit boxes to the range's values each time.
            cmdNutRestore_Click();
        }
        // isHidden asks whether the list was hidden here, which stays right while the Graph page
        // itself is not showing.
        if (!lstNutritionDetail->isHidden())
            for (int i = 0; i < lstNutritionDetail->listCount(); ++i)
                if (lstNutritionDetail->list(i) == remembered && lstNutritionDetail->listIndex() != i)
                    lstNutritionDetail->setListIndex(i);
    });
    // Outside the guard, so the chart is redrawn even when the rebuild failed. It is skipped while
    // combos fill or the form loads.
    if (!quiet()) RefreshGraphNutrition();
}

// The meal changes what the nutrient chart sums, so the whole area is rebuilt as if the measure
// were chosen again.
void TrendCharts::cboMealName_Click() { cboNutritionGraph_Click(); }

void TrendCharts::lstNutritionDetail_Click() {
    if (!quiet()) RefreshGraphNutrition();
}

void TrendCharts::cmdNutRestore_Click() {
    guarded([&] {
        // The limits cover the nutrition chart's date range.
        const Limits l = waterLimits(UserDb, CurrentUserID, range(Nutrition));
        txtWater[0]->setText(l.lower);
        txtWater[1]->setText(l.upper);
    });
}

void TrendCharts::RefreshGraphNutrition() {
    guarded([&] {
        NutritionChoice c;
        // Index 1 of the measure combo is water. The meal is set only past entry 0, so entry 0
        // leaves it empty.
        c.water = cboNutritionGraph->listIndex() == 1;
        c.nutrient = selectedText(lstNutritionDetail);
        if (cboMealName->listIndex() > 0) c.meal = cboMealName->text();
        c.useFilter = optNut[1]->isChecked();
        c.lower = boxNumber(txtWater[0]->text());
        c.upper = boxNumber(txtWater[1]->text());
        // The last argument is true when no meal is chosen or entry 0 is.
        const QString title = nutritionTitle(cboNutritionGraph->text(), selectedText(lstNutritionDetail),
                                             cboMealName->text(), cboMealName->listIndex() <= 0);
        // "Nutrients" without a nutrient chosen has nothing to sum.
        const Series s = !c.water && c.nutrient.isEmpty() ? Series{} : nutritionSeries(UserDb, CurrentUserID, range(Nutrition), c);
        plot(Nutrition, s, title);
    });
}

// ---------------------------------------------------------------- exercise

void TrendCharts::cboExercise_Click() {
    // Taken before the filling check, so even a call during filling records the measure to choose
    // again later.
    rememberedMeasure_ = selectedText(lstExerciseDetail);
    if (filling()) return;
    guarded([&] {
        // Set by dateBox_Change while the exercise start date changes; that is the only time the
        // exercise names are rebuilt for the new range.
        if (ExerciseStartChanged) {
            rememberedExercise_ = cboExercise->listIndex() >= 0 ? cboExercise->text() : QString();
            cboExercise->clear();
            cboExercise->addItem(QStringLiteral("All"));
            for (const QString& name : exerciseNames(UserDb, CurrentUserID, range(Exercise))) cboExercise->addItem(name);
            // Entry 0 is "All", so a remembered exercise no longer in range falls back to it.
            // Filling was off to get here, so switching it off again restores it.
            setFilling(true);
            cboExercise->setListIndex(0);
            setFilling(false);
            for (int i = 1; i < cboExercise->listCount(); ++i)
                if (cboExercise->list(i) == rememberedExercise_) {
                    setFilling(true);
                    cboExercise->setListIndex(i);
                    setFilling(false);
                    break;
                }
        }
        // The measure list never changes: its entry stays chosen.
        for (int i = 0; i < lstExerciseDetail->listCount(); ++i)
            if (lstExerciseDetail->list(i) == rememberedMeasure_) {
                if (lstExerciseDetail->listIndex() != i) lstExerciseDetail->setListIndex(i);
                break;
            }
    });
    // Redrawn on every call that passes the filling check, whether or not the names were rebuilt.
    RefreshGraphExercise();
}

void TrendCharts::lstExerciseDetail_Click() {
    // The speed unit combo is enabled only for measures measureHasUnit accepts, even while combos
    // fill. With no measure chosen, the index passed is -1.
    cboSpeedUnitExercise->setEnabled(measureHasUnit(lstExerciseDetail->listIndex()));
    if (!filling()) RefreshGraphExercise();
}

void TrendCharts::cboSpeedUnitExercise_Click() {
    if (!filling()) RefreshGraphExercise();
}

void TrendCharts::RefreshGraphExercise() {
    guarded([&] {
        ExerciseChoice c;
        // Entry 0 is "All" and leaves the exercise empty.
        if (cboExercise->listIndex() > 0) c.exercise = cboExercise->text();
        c.measure = lstExerciseDetail->listIndex();
        c.unit = cboSpeedUnitExercise->listIndex() >= 0 ? cboSpeedUnitExercise->text() : QString();
        const QString title = exerciseTitle(c.exercise, selectedText(lstExerciseDetail), c.unit, c.measure);
        // With no measure chosen an empty series is plotted, which still sets the chart's note and
        // title.
        plot(Exercise, c.measure < 0 ? Series{} : exerciseSeries(UserDb, CurrentUserID, range(Exercise), c), title);
    });
}

// ---------------------------------------------------------------- strength

void TrendCharts::cboStrengthGraph_Click() {
    guarded([&] {
        // Kept across the rebuild so the same detail is chosen again when listed.
        const QString remembered = selectedText(lstStrengthDetail);
        lstStrengthDetail->clear();
        lstStrengthDetail->show();
        // Every filter control starts hidden and the list shown. The branches below show what the
        // chosen measure needs.
        setShown({optStr[0], optStr[1], txtStrTime[0], txtStrTime[1], label14[0], label14[1], label14[2], label14[3],
                  txtStr[0], txtStr[1], cmdStrRefresh, cmdStrRestore},
                 false);
        const int measure = cboStrengthGraph->listIndex();
        const QString workout = cboWorkoutName->listIndex() > 0 ? cboWorkoutName->text() : QString();
        // These three use the value filter instead of the list: time boxes for Duration, number
        // boxes for the other two.
        if (measure == StrengthCalories || measure == Duration || measure == StrengthIntensity) {
            lstStrengthDetail->hide();
            const bool timed = measure == Duration;
            setShown({optStr[0], optStr[1], label14[0], label14[1], label14[2], label14[3], cmdStrRefresh, cmdStrRestore}, true);
            setShown({txtStr[0], txtStr[1]}, !timed);
            setShown({txtStrTime[0], txtStrTime[1]}, timed);
            // The unit word goes beside both limit boxes. Only Intensity has no leading space.
            const QString unit = measure == StrengthCalories ? QStringLiteral(" Cals Burned")
                                 : timed                      ? QStringLiteral(" hours")
                                                              : QStringLiteral("Intensity");
            label14[1]->setText(unit);
            label14[3]->setText(unit);
            // Done before cmdStrRestore_Click fills the time boxes.
            if (timed) prepareStrengthDurations(UserDb, CurrentUserID, range(Strength));
            cmdStrRestore_Click();
        } else if (measure == Completed) {
            // Fixed choices for the completed measure.
            lstStrengthDetail->addItems({QStringLiteral("All"), QStringLiteral("Only completed"), QStringLiteral("Only uncompleted")});
        } else if (measure >= 0) {
            // Any other measure lists its details for the chosen workout, or for an empty workout
            // at entry 0. The first detail is chosen quietly when there are any.
            const QStringList details = strengthDetails(UserDb, CurrentUserID, measure, workout);
            lstStrengthDetail->addItems(details);
            if (!details.isEmpty()) {
                const bool was = filling();
                setFilling(true);
                lstStrengthDetail->setListIndex(0);
                setFilling(was);
            }
        }
        // Intensity is not excluded here, but its list is hidden and empty, so the loop finds
        // nothing.
        if (measure != StrengthCalories && measure != Duration) {
            for (int i = 0; i < lstStrengthDetail->listCount(); ++i)
                if (lstStrengthDetail->list(i) == remembered) {
                    if (lstStrengthDetail->listIndex() != i) lstStrengthDetail->setListIndex(i);
                    break;
                }
        }
        // When there is still no choice, as after the fixed Completed entries, the first entry is
        // chosen here with the filling flag off.
        if (lstStrengthDetail->listCount() > 0 && lstStrengthDetail->listIndex() < 0) lstStrengthDetail->setListIndex(0);
    });
    // Skipped while combos fill or the form loads.
    if (!quiet()) RefreshGraphStrength();
}

void TrendCharts::lstStrengthDetail_Click() {
    if (!quiet()) RefreshGraphStrength();
}

void TrendCharts::cmdStrRestore_Click() {
    guarded([&] {
        const int measure = cboStrengthGraph->listIndex();
        const QString workout = cboWorkoutName->listIndex() > 0 ? cboWorkoutName->text() : QString();
        // An empty result leaves both boxes as they are.
        const std::optional<Limits> l = strengthLimits(UserDb, CurrentUserID, range(Strength), measure, workout);
        if (!l) return;
        if (measure == Duration) {
            txtStrTime[0]->setText(l->lower);
            txtStrTime[1]->setText(l->upper);
        } else {
            txtStr[0]->setText(l->lower);
            txtStr[1]->setText(l->upper);
        }
    });
}

void TrendCharts::txtStrTime_Change(int index) {
    guarded([&] {
        // The raw text is cleaned with cleanDurationBox and written back only when cleaning
        // changed it, so a box that is already clean is left alone.
        const QString raw = txtStrTime[index]->rawText();
        const QString kept = cleanDurationBox(raw);
        if (kept != raw) txtStrTime[index]->setText(kept);
    });
}

void TrendCharts::RefreshGraphStrength() {
    guarded([&] {
        StrengthChoice c;
        c.measure = cboStrengthGraph->listIndex();
        if (cboWorkoutName->listIndex() > 0) c.workout = cboWorkoutName->text();
        c.detailIndex = lstStrengthDetail->listIndex();
        c.detail = selectedText(lstStrengthDetail);
        c.useFilter = optStr[1]->isChecked();
        // Duration limits come from the time boxes as hours. Other measures read the number boxes.
        if (c.measure == Duration) {
            c.lower = durationBoxHours(txtStrTime[0]->rawText());
            c.upper = durationBoxHours(txtStrTime[1]->rawText());
        } else {
            c.lower = boxNumber(txtStr[0]->text());
            c.upper = boxNumber(txtStr[1]->text());
        }
        const QString title = strengthTitle(c.workout, cboStrengthGraph->text(), c.measure, c.detail, c.detailIndex);
        // A measure by muscle group or exercise without one chosen has nothing to add up.
        const bool needsDetail = c.measure >= RepsByWorkout && (c.measure - RepsByWorkout) % 3 != 0;
        const bool none = c.measure < 0 || (needsDetail && c.detailIndex < 0);
        plot(Strength, none ? Series{} : strengthSeries(UserDb, CurrentUserID, range(Strength), c), title);
    });
}

// ---------------------------------------------------------------- wellness

void TrendCharts::cboWellness_Click() {
    // The combo, the detail list and wellnessNames_ are cleared together, since wellnessNames_
    // holds, for each combo entry by index, the name RefreshGraphWellness sends.
    guarded([&] {
        cboWellnessGraph->clear();
        lstWellnessDetail->clear();
        wellnessNames_.clear();
        const int group = cboWellness->listIndex();
        if (group == FeelWellGroup) {
            // The fixed measures have no stored name, so an empty one keeps wellnessNames_ in step
            // with the combo.
            for (const char* m : {"Accomplish Goals", "Feel Well", "Hours of sleep", "Wakeup Time"}) {
                cboWellnessGraph->addItem(QString::fromLatin1(m));
                wellnessNames_.push_back(QString());
            }
        } else if (group == ReadingsGroup) {
            // A reading shows one text and stores another, and the stored one goes into the
            // chart's choice.
            for (const ReadingEntry& e : readingEntries(UserDb, CurrentUserID, range(Wellness))) {
                cboWellnessGraph->addItem(e.shown);
                wellnessNames_.push_back(e.stored);
            }
        } else if (group == MedicationGroup) {
            const QStringList names = medicationNames(UserDb, CurrentUserID, range(Wellness));
            // With no medication in range the combo gets no entry, so the chart is redrawn here.
            // Measure -1 makes RefreshGraphWellness plot an empty series.
            if (names.isEmpty()) RefreshGraphWellness();
            for (const QString& name : names) {
                cboWellnessGraph->addItem(name);
                wellnessNames_.push_back(name);
            }
        }
        // Any other group index leaves the combo empty.
        if (cboWellnessGraph->listCount() > 0) cboWellnessGraph->setListIndex(0);
    });
}

void TrendCharts::cboWellnessGraph_Click() {
    guarded([&] {
        // Kept across the rebuild so a detail such as "Yes" or "Sum" stays chosen when it is
        // listed again.
        const QString remembered = selectedText(lstWellnessDetail);
        lstWellnessDetail->clear();
        lstWellnessDetail->show();
        // Every filter control, unit word and number box is reset and hidden first. The branches
        // show what the measure needs.
        setShown({optWel[0], optWel[1], Label12[0], Label12[1], Label12[2], Label12[3]}, false);
        Label12[1]->setText(QString());
        Label12[3]->setText(QString());
        setShown({txtWellness[0], txtWellness[1], txtWellnessTime[0], txtWellnessTime[1]}, false);
        txtWellness[0]->setText(QString());
        txtWellness[1]->setText(QString());
        setShown({cmdWelRefresh, cmdWelRestore}, false);
        const int group = cboWellness->listIndex();
        const int measure = cboWellnessGraph->listIndex();
        // These two measures filter by All, Yes or No. Sleep and wakeup below use the value filter
        // instead of a list.
        if (group == FeelWellGroup && (measure == AccomplishGoals || measure == FeelWell)) {
            lstWellnessDetail->addItems({QStringLiteral("All"), QStringLiteral("Yes"), QStringLiteral("No")});
        } else if (group == FeelWellGroup && (measure == HoursOfSleep || measure == WakeupTime)) {
            lstWellnessDetail->hide();
            const bool sleep = measure == HoursOfSleep;
            setShown({optWel[0], optWel[1], Label12[0], Label12[1], Label12[2], Label12[3], cmdWelRefresh, cmdWelRestore}, true);
            const QString unit = sleep ? QStringLiteral(" hours of sleep") : QStringLiteral(" wakeup time");
            Label12[1]->setText(unit);
            Label12[3]->setText(unit);
            // Sleep uses the number boxes, wakeup the time boxes.
            setShown({txtWellness[0], txtWellness[1]}, sleep);
            setShown({txtWellnessTime[0], txtWellnessTime[1]}, !sleep);
            cmdWelRestore_Click();
        } else if (group == ReadingsGroup || group == MedicationGroup) {
            // Both groups get the same two details, with the first chosen quietly.
            lstWellnessDetail->addItems({QStringLiteral("Individual"), QStringLiteral("Sum")});
            setFilling(true);
            lstWellnessDetail->setListIndex(0);
            setFilling(false);
        }
        // The remembered detail is chosen again when listed, else the first one, with the filling
        // flag on. lstWellnessDetail_Click then does not redraw, and the single redraw comes
        // below.
        if (lstWellnessDetail->listCount() > 0) {
            setFilling(true);
            int chosen = -1;
            for (int i = 0; i < lstWellnessDetail->listCount() && chosen < 0; ++i)
                if (lstWellnessDetail->list(i) == remembered) chosen = i;
            lstWellnessDetail->setListIndex(chosen >= 0 ? chosen : 0);
            setFilling(false);
        }
    });
    // Skipped while combos fill or the form loads.
    if (!quiet()) RefreshGraphWellness();
}

void TrendCharts::lstWellnessDetail_Click() {
    // Checks only the filling flag, not form loading.
    if (!filling()) RefreshGraphWellness();
}

void TrendCharts::cmdWelRestore_Click() {
    guarded([&] {
        // Only the Feel Well group has value limits to restore.
        if (cboWellness->listIndex() != FeelWellGroup) return;
        const int measure = cboWellnessGraph->listIndex();
        if (measure == HoursOfSleep) {
            const Limits l = sleepLimits(UserDb, CurrentUserID, range(Wellness));
            txtWellness[0]->setText(l.lower);
            txtWellness[1]->setText(l.upper);
        } else if (measure == WakeupTime) {
            const Limits l = wakeupLimits(UserDb, CurrentUserID, range(Wellness));
            txtWellnessTime[0]->setText(l.lower);
            txtWellnessTime[1]->setText(l.upper);
        }
    });
}

void TrendCharts::txtWellnessTime_Change(int index) {
    guarded([&] {
        const QString raw = txtWellnessTime[index]->rawText();
        const QString kept = cleanTimeBox(raw);
        if (kept != raw) txtWellnessTime[index]->setText(kept);
    });
}

void TrendCharts::RefreshGraphWellness() {
    guarded([&] {
        WellnessChoice c;
        c.group = cboWellness->listIndex();
        c.measure = cboWellnessGraph->listIndex();
        // The stored name for the chosen entry. It stays empty for the fixed measures or for an
        // index outside wellnessNames_.
        if (c.measure >= 0 && c.measure < int(wellnessNames_.size())) c.name = wellnessNames_[std::size_t(c.measure)];
        // No detail chosen counts as detail 0.
        c.detail = std::max(0, lstWellnessDetail->listIndex());
        c.useFilter = optWel[1]->isChecked();
        // All four limits are read whatever the measure. The wakeup limits are hours taken from
        // the time boxes.
        c.sleepLower = boxNumber(txtWellness[0]->text());
        c.sleepUpper = boxNumber(txtWellness[1]->text());
        c.wakeLower = timeBoxHour(txtWellnessTime[0]->rawText());
        c.wakeUpper = timeBoxHour(txtWellnessTime[1]->rawText());
        std::optional<QString> detail;
        // The detail stays unset when the list is empty, as for sleep and wakeup. It is an empty
        // string when entries are listed but none is chosen.
        if (lstWellnessDetail->listCount() > 0) detail = selectedText(lstWellnessDetail);
        const QString title = wellnessTitle(cboWellness->text(), cboWellnessGraph->listIndex() >= 0 ? cboWellnessGraph->text() : QString(), detail);
        // Without a group or measure an empty series is plotted, still with its title.
        const bool none = c.group < 0 || c.measure < 0;
        plot(Wellness, none ? Series{} : wellnessSeries(UserDb, CurrentUserID, range(Wellness), c), title);
    });
}

}  // namespace trends
