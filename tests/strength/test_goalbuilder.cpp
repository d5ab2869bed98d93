// The goal builder as an athlete uses it: first opening, class defaults,
// generating goals for a man in pounds and a woman in kilograms, and what a
// load and a close store.

#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "strength/frmStrengthGoals.h"
#include "strength_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
int rowOf(grid::Grid* g, const QString& exercise) {
    for (int r = 1; r <= g->maxRows(); ++r)
        if (g->text(1, r) == exercise) return r;
    return 0;
}
}  // namespace

TEST_F(StrengthWindowTest, GoalBuilderFirstOpeningSavesNothing) {
    const qint64 id = signInAthlete("Ann", "F", "lbs");
    frmStrengthGoals* w = frmStrengthGoals::instance();
    EXPECT_EQ(w->windowTitle(), " Goal Builder");
    EXPECT_EQ(w->cboStrengthPurpose->text(), "Fitness/Toning");
    EXPECT_EQ(w->cboLevel->listIndex(), -1);
    EXPECT_EQ(w->cboStrengthLevel->listIndex(), -1);
    EXPECT_EQ(w->txtBenchPress->text(), "");
    ASSERT_EQ(w->SS1->maxRows(), 29);
    EXPECT_EQ(w->SS1->text(1, 1), "Barbell Curl");
    EXPECT_EQ(w->SS1->text(1, grid::HeaderRow), "Exercise");
    EXPECT_EQ(w->SS1->text(3, grid::HeaderRow), "Weight (lbs)");
    EXPECT_EQ(rowOf(w->SS1, "Plank"), 0);
    EXPECT_EQ(rowOf(w->SS1, "Calf Stretch"), 0);
    EXPECT_EQ(w->SS1->text(2, 1), "");
    EXPECT_FALSE(w->changesPending());
    w->close();
    EXPECT_EQ(userCount("SELECT count(*) FROM strength_goals"), 0);
    EXPECT_TRUE(UserDb.select("SELECT Prefill, StrengthPurpose FROM User_Info WHERE User_ID = ?", {id})[0].isNull(1));
}

TEST_F(StrengthWindowTest, GoalBuilderGeneratesForAManInPounds) {
    const qint64 id = signInAthlete("Bob", "M", "lbs", 30);
    UserDb.exec("UPDATE User_Info SET Strength = 'Strong', benchpress = 180 WHERE User_ID = ?", {id});
    frmStrengthGoals* w = frmStrengthGoals::instance();
    // The stored lift wins over the class default at opening.
    EXPECT_EQ(w->cboStrengthLevel->text(), "Strong");
    EXPECT_EQ(w->txtBenchPress->text(), "180");
    EXPECT_EQ(w->lblWeight[0]->text(), "lbs");
    SelectListItem(w->cboStrengthLevel, QStringLiteral("Weak"));
    EXPECT_EQ(w->txtBenchPress->text(), "50");
    EXPECT_EQ(w->txtDeadLift->text(), "75");
    EXPECT_EQ(w->txtSquat->text(), "60");
    w->txtBenchPress->setText("185");
    SelectListItem(w->cboLevel, QStringLiteral("Beginner"));
    SelectListItem(w->cboStrengthPurpose, QStringLiteral("Bodybuilding"));
    w->chkPrefill->setChecked(true);
    w->cmdGoals->click();
    const int bench = rowOf(w->SS1, "Bench Press");
    ASSERT_GT(bench, 0);
    EXPECT_EQ(w->SS1->text(2, bench), "12");
    EXPECT_EQ(w->SS1->text(3, bench), "165");  // 99% of 185 = 183, weak -15, steps of 5
    EXPECT_EQ(w->SS1->text(3, rowOf(w->SS1, "Barbell Curl")), "55");
    EXPECT_EQ(w->SS1->text(3, rowOf(w->SS1, "Pull-Up")), "15");  // no reference lift
    EXPECT_EQ(userCount("SELECT count(*) FROM strength_goals WHERE User_ID = ?", {id}), 29);
    const db::Rows goal = UserDb.select(
        "SELECT Reps, weight, weight_unit, exercise_id FROM strength_goals WHERE User_ID = ? AND exercise = 'Bench Press'",
        {id});
    ASSERT_EQ(goal.size(), 1);
    EXPECT_EQ(goal[0].number(0), 12);
    EXPECT_EQ(goal[0].number(1), 165);
    EXPECT_EQ(goal[0].text(2), "lbs");
    EXPECT_EQ(goal[0].integer(3),
              MainDb.scalar("SELECT Exercise_ID FROM strength_exercises WHERE exercise = 'Bench Press'").toLongLong());
    const db::Rows info = UserDb.select(
        "SELECT Prefill, StrengthLevel, StrengthPurpose, Strength, benchpress, deadlift, squat FROM User_Info WHERE User_ID = ?",
        {id});
    EXPECT_EQ(info[0].integer(0), -1);
    EXPECT_EQ(info[0].text(1) + "|" + info[0].text(2) + "|" + info[0].text(3), "Beginner|Bodybuilding|Weak");
    EXPECT_EQ(info[0].number(4), 185);
    EXPECT_EQ(info[0].number(6), 60);

    // An edit after generating is saved when the window closes; an empty weight as 0.
    w->SS1->setText(3, bench, "");
    emit w->SS1->change(3, bench);
    w->close();
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM strength_goals WHERE User_ID = ? AND exercise = 'Bench Press'", {id})
                  .toDouble(),
              0);

    // Next opening: refusing to overwrite changes nothing, and neither does closing.
    frmStrengthGoals* again = frmStrengthGoals::instance();
    EXPECT_EQ(again->SS1->text(2, rowOf(again->SS1, "Bench Press")), "12");
    EXPECT_TRUE(again->chkPrefill->isChecked());
    responders.expectMessage("Overwrite existing exercise goals?", msg::No);
    again->cmdGoals->click();
    EXPECT_EQ(responders.messages().back().title, "Action");
    again->close();
    EXPECT_EQ(userCount("SELECT count(*) FROM strength_goals WHERE User_ID = ?", {id}), 29);
    EXPECT_EQ(UserDb.scalar("SELECT Reps FROM strength_goals WHERE User_ID = ? AND exercise = 'Bench Press'", {id})
                  .toDouble(),
              12);
}

// Closing the window while a goal cell holds a number it refuses: the
// refusal comes first, as it would for a save; the window stays open with
// the cell, and the goals it saves as it closes are not saved meanwhile.
TEST_F(StrengthWindowTest, GoalBuilderClosedWithARefusedCellStaysOpenWithIt) {
    const qint64 id = signInAthlete("Dan", "M", "lbs");
    frmStrengthGoals* w = frmStrengthGoals::instance();
    SelectListItem(w->cboLevel, QStringLiteral("Beginner"));
    w->cmdGoals->click();
    const int bench = rowOf(w->SS1, "Bench Press");
    ASSERT_EQ(w->SS1->text(2, bench), "10");
    w->SS1->setText(3, bench, "100");
    emit w->SS1->change(3, bench);  // a change the close would save
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->SS1->setActiveCell(2, bench);
    w->SS1->setFocus();
    for (const char c : {'1', '0', '0', '0', '0'}) QTest::keyClick(QApplication::focusWidget(), c);  // the first opens the cell
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    responders.expectMessage("Reps takes a number from 0 to 9999.");
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(responders.allUsed());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(frmStrengthGoals::isLoaded());
    ASSERT_TRUE(w->SS1->isEditing());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->selectedText(), "10000");
    const QString saved = "SELECT weight FROM strength_goals WHERE User_ID = ? AND exercise = 'Bench Press'";
    EXPECT_NE(UserDb.scalar(saved, {id}).toDouble(), 100);
    // Corrected, the window closes and saves what was typed.
    QTest::keyClicks(editor, "15");
    EXPECT_TRUE(w->close());
    EXPECT_EQ(UserDb.scalar("SELECT Reps FROM strength_goals WHERE User_ID = ? AND exercise = 'Bench Press'", {id})
                  .toDouble(),
              15);
    EXPECT_EQ(UserDb.scalar(saved, {id}).toDouble(), 100);
}

TEST_F(StrengthWindowTest, GoalBuilderGeneratesForAWomanInKilograms) {
    const qint64 id = signInAthlete("Cleo", "F", "kg", 0);
    frmStrengthGoals* w = frmStrengthGoals::instance();
    EXPECT_EQ(w->SS1->text(3, grid::HeaderRow), "Weight (kg)");
    EXPECT_EQ(w->lblWeight[2]->text(), "kg");
    SelectListItem(w->cboStrengthLevel, QStringLiteral("Very Strong"));
    EXPECT_EQ(w->txtBenchPress->text(), "102");
    EXPECT_EQ(w->txtDeadLift->text(), "170");
    EXPECT_EQ(w->txtSquat->text(), "136");
    SelectListItem(w->cboLevel, QStringLiteral("Advanced"));
    w->cmdGoals->click();
    // 102 kg is 224.4 lb: 99% 222, +15 +15, times 0.8 = 202, steps of 5 + 5 = 205 lb = 93 kg.
    const int bench = rowOf(w->SS1, "Bench Press");
    EXPECT_EQ(w->SS1->text(2, bench), "16");
    EXPECT_EQ(w->SS1->text(3, bench), "93");
    EXPECT_EQ(UserDb.scalar("SELECT weight_unit FROM strength_goals WHERE User_ID = ? AND exercise = 'Squat'", {id})
                  .toString(),
              "kg");
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM strength_goals WHERE User_ID = ? AND exercise = 'Squat'", {id})
                  .toDouble(),
              120);
    // The lift boxes take digits only.
    w->txtSquat->clear();
    QTest::keyClicks(w->txtSquat, "1a2.5");
    EXPECT_EQ(w->txtSquat->text(), "125");
}
