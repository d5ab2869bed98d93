// The day-item list and the activity lists of the planner's tabs.

#include "planner/frmSched2.h"

#include "base/globals.h"
#include "planner/activitywindows.h"
#include "planner/pictures.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/db/database.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void frmSched2::LoadDayItems() {
    lstItems->clear();
    const QString day = txt::isoDate(CalView->value());
    auto addItem = [this](const QString& text, qint64 number, int picture) {
        const int row = lstItems->addItem(text, number);
        lstItems->setItemPicture(row, planner::itemPicture(picture));
    };
    const db::Rows weighIns = UserDb.select(
        QStringLiteral("SELECT 1 FROM WeighIn WHERE User_ID = ? AND \"Date\" = ?"), {CurrentUserID, day});
    for (int i = 0; i < weighIns.size(); ++i) addItem(QStringLiteral("Weigh In"), 0, planner::PictureWeighIn);
    const db::Rows wellness = UserDb.select(
        QStringLiteral("SELECT 1 FROM Wellness WHERE User_ID = ? AND \"Date\" = ?"), {CurrentUserID, day});
    for (int i = 0; i < wellness.size(); ++i) addItem(QStringLiteral("Wellness"), 0, planner::PictureWellness);
    const db::Rows meals = UserDb.select(QStringLiteral("SELECT meal, Meal_ID FROM setup_meals WHERE User_ID = ? "
                                                        "AND Show <> 0 ORDER BY \"Position\""),
                                         {CurrentUserID.toLongLong()});
    for (const db::Row r : meals) addItem(r.text(0), r.integer(1), planner::PictureMeal);
}

void frmSched2::lstItems_DblClick() {
    const int i = lstItems->listIndex();
    if (i < 0) return;
    const planner::ActivityWindows& w = planner::activityWindows();
    const QString text = lstItems->list(i);
    msg::BusyCursor busy;
    if (text == QStringLiteral("Wellness")) {
        if (w.wellness) w.wellness();
    } else if (text == QStringLiteral("Weigh In")) {
        if (w.weighIn) w.weighIn();
    } else if (lstItems->itemData(i) != 0) {
        StartMealName = text;
        if (w.nutrition) w.nutrition();
    }
}

// ---- exercise list

void frmSched2::fillExerciseList(const QString& sql) {
    ListView1->clear();
    const db::Rows rows = MainDb.select(sql);
    for (const db::Row r : rows) {
        const int row = ListView1->addItem(u'\t' + r.text(0));
        ListView1->setItemPicture(row, planner::exercisePicture(int(txt::toWhole(txt::val(r.text(1))))));
    }
}

void frmSched2::setEnduranceFilter(int index) {
    const int i = std::clamp(index, 0, 2);
    optendurance[i]->setChecked(true);
    optendurance_Click(i);
}

void frmSched2::optendurance_Click(int index) {
    cmdAddEndurance->setEnabled(false);
    QString sql;
    if (index == 0)
        sql = QStringLiteral("SELECT DISTINCT exercise, Image FROM endurance_exercises WHERE category = 'training' "
                             "ORDER BY exercise");
    else if (index == 1)
        sql = QStringLiteral("SELECT DISTINCT exercise, Image FROM endurance_exercises WHERE category = 'sports' "
                             "ORDER BY exercise");
    else
        sql = QStringLiteral("SELECT DISTINCT exercise, Image FROM endurance_exercises ORDER BY exercise");
    try {
        fillExerciseList(sql);
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmSched2::setAddEnduranceEnabled() {
    cmdAddEndurance->setEnabled(ListView1->listIndex() >= 0 && bool(planner::activityWindows().exerciseLog));
}

void frmSched2::ListView1_Click() {
    lblDesc2->clear();
    setAddEnduranceEnabled();
    const int i = ListView1->listIndex();
    if (i < 0) return;
    try {
        const db::Rows rows = MainDb.select(
            QStringLiteral("SELECT \"Desc\" FROM endurance_exercises WHERE exercise = ? ORDER BY rowid LIMIT 1"),
            {ListView1->list(i).section(u'\t', 1).trimmed()});
        if (!rows.empty()) lblDesc2->setText(rows.first().text(0));
    } catch (const std::exception& e) {
        reportError(e);
    }
}

// ---- strength workout list

void frmSched2::fillWorkoutList(const QString& sql, bool trimNames) {
    lstWorkouts->clear();
    const db::Rows rows = MainDb.select(sql);
    for (const db::Row r : rows) {
        if (r.isNull(0)) continue;
        lstWorkouts->addItem(trimNames ? r.text(0).trimmed() : r.text(0));
    }
    if (lstWorkouts->listCount() > 0) lstWorkouts->setListIndex(0);
}

void frmSched2::cboMuscleGroup_Click() {
    if (cboMuscleGroup->listIndex() < 0) return;
    cmdAddWorkout->setEnabled(false);
    lblDescription->clear();
    const QString group = cboMuscleGroup->text();
    if (group.isEmpty()) return;
    try {
        lstWorkouts->clear();
        const db::Rows rows =
            group == QStringLiteral("All")
                ? MainDb.select(QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = 'strength'"))
                : MainDb.select(QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = 'strength' "
                                               "AND muscle_group = ?"),
                                {group});
        for (const db::Row r : rows)
            if (!r.isNull(0)) lstWorkouts->addItem(r.text(0));
        if (lstWorkouts->listCount() > 0) lstWorkouts->setListIndex(0);
    } catch (const std::exception&) {
        // A group whose workouts cannot be read leaves the list empty.
    }
    // The group's workouts are strength workouts: show that option without
    // listing every strength workout again.
    optType[0]->setChecked(true);
}

void frmSched2::optType_Click(int index) {
    cmdAddWorkout->setEnabled(false);
    try {
        fillWorkoutList(index == 0 ? QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = 'strength'")
                                   : QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = 'sports'"),
                        true);
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmSched2::lstWorkouts_Click() {
    lblDescription->clear();
    const int i = lstWorkouts->listIndex();
    cmdAddWorkout->setEnabled(i >= 0 && bool(planner::activityWindows().strengthLog));
    if (i < 0) return;
    try {
        const db::Rows rows = MainDb.select(
            QStringLiteral("SELECT workout_desc FROM workouts WHERE Workout_Name = ? ORDER BY rowid LIMIT 1"),
            {lstWorkouts->text()});
        if (!rows.empty()) lblDescription->setText(rows.first().text(0));
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmSched2::reloadExercises() {
    cmdAddWorkout->setEnabled(false);
    try {
        fillExerciseList(
            QStringLiteral("SELECT DISTINCT exercise, Image FROM endurance_exercises ORDER BY exercise"));
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmSched2::refreshWorkouts(bool everyStrengthWorkout) {
    const QString group = cboMuscleGroup->text();
    try {
        if (everyStrengthWorkout || group == QStringLiteral("All")) {
            fillWorkoutList(QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts WHERE wtype = 'strength'"), false);
        } else if (!group.isEmpty()) {
            lstWorkouts->clear();
            const db::Rows rows = MainDb.select(QStringLiteral("SELECT DISTINCT Workout_Name FROM workouts "
                                                               "WHERE wtype = 'strength' AND muscle_group = ?"),
                                                {group});
            for (const db::Row r : rows)
                if (!r.isNull(0)) lstWorkouts->addItem(r.text(0));
            if (lstWorkouts->listCount() > 0) lstWorkouts->setListIndex(0);
        }
    } catch (const std::exception& e) {
        reportError(e);
    }
}
